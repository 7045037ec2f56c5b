// The parts of the technical description items tree that need no sheet view: the sort key of the
// index texts and the amount read back from a cell.
#include "gui/toolbox/component/csheettechnicaldescitems.h"

#include <gtest/gtest.h>

namespace {

// One pair of index texts, with lower expected to sort strictly before higher.
struct IndexOrder
{
    const char* lower;
    const char* higher;
};

class IndexTexts : public ::testing::TestWithParam<IndexOrder>
{
};

TEST_P(IndexTexts, sortByTheirNumbers)
{
    const QString lower = QString::fromLatin1(GetParam().lower);
    const QString higher = QString::fromLatin1(GetParam().higher);
    // Both directions are checked, because a comparison that holds both ways is no valid order for
    // sorting.
    EXPECT_TRUE(CSheetTechnicalDescItems::indexLessThan(lower, higher));
    EXPECT_FALSE(CSheetTechnicalDescItems::indexLessThan(higher, lower));
}

// Parts compare as numbers: "2.9" comes before "2.10" because 9 < 10, while a plain text
// comparison would reverse them. An empty text comes first, a prefix precedes its extension, and
// "#err" texts follow the numbers.
INSTANTIATE_TEST_SUITE_P(Orders, IndexTexts,
                         ::testing::Values(IndexOrder{"2", "10"}, IndexOrder{"9", "11"}, IndexOrder{"2.9", "2.10"},
                                           IndexOrder{"1.12", "2.1"}, IndexOrder{"", "1"}, IndexOrder{"2", "2.1"},
                                           IndexOrder{"3", "#err1"}, IndexOrder{"#err1", "#err2"}));

// A sort predicate must be false for equal keys.
TEST(IndexTexts, equalTextsAreNotLess)
{
    EXPECT_FALSE(CSheetTechnicalDescItems::indexLessThan(QStringLiteral("2.1"), QStringLiteral("2.1")));
    EXPECT_FALSE(CSheetTechnicalDescItems::indexLessThan(QString(), QString()));
}

TEST(AmountTexts, readTheFirstRunOfDigits)
{
    // Reading stops at the first non-digit after the run, so "x7y8" gives 7. The value 99999999999
    // does not fit an int and gives 0, like a text without digits.
    const QList<QPair<QString, int>> cases{{"12 units", 12}, {"12pcs", 12}, {"abc", 0},        {"", 0},
                                           {"x7y8", 7},      {"007", 7},    {"99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CSheetTechnicalDescItems::readAmount(c.first), c.second) << c.first.toStdString();
}

} // namespace
