// The parts of the technical description items tree that need no sheet view: the equal-instance
// counter against the sheet's own walk on mixed hierarchies, the sort key of the index texts and the
// amount read back from a cell.
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/compositioncounter.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/projecttestsupport.h"
#include "gui/toolbox/component/csheettechnicaldescitems.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using projecttest::composition;
using projecttest::virtualComposition;
using projecttest::withChildren;

std::shared_ptr<PLabel> label(const QString& key, const QString& value)
{
    return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, key, value);
}

/// Every target of the list and below it, counted by the counter and by the sheet, both ways.
void expectSameCounts(const QList<CompositionPtr>& list, const QList<CompositionPtr>& targets)
{
    Sheet sheet;
    CompositionCounter counter(list);
    for (bool compare : {false, true}) {
        for (const CompositionPtr& target : targets) {
            const QList<CompositionPath> expected = sheet.countCompositions(target, &list, compare);
            EXPECT_EQ(counter.count(target, compare), expected)
                << target->getCompositionName().toStdString() << " compare " << compare;
        }
    }
}

TEST(CompositionCounting, matchesTheSheetWalkOnNestedMatchesVirtualAndUserHolders)
{
    auto project = projecttest::OpenProject::make();
    auto target = composition(QStringLiteral("device"), 5);
    const auto same = [&](const char* name) {
        auto c = composition(QString::fromLatin1(name), 5);
        c->setCUID(target->getCUID());
        return c;
    };
    auto outer = withChildren(same("outer"), {same("inner")});
    auto other = same("other value");
    other->addParameter(label(QStringLiteral("k"), QStringLiteral("v")));
    auto otherWithInner = withChildren(same("other value with inner"), {same("inner of other")});
    otherWithInner->addParameter(label(QStringLiteral("k"), QStringLiteral("w")));
    auto foreignLibrary = withChildren(composition(QStringLiteral("foreign"), 7), {same("in foreign")});
    auto virtualHolder = withChildren(virtualComposition(QStringLiteral("virtual")), {same("in virtual")});
    virtualHolder->setCUID(foreignLibrary->getCUID());
    auto user =
        withChildren(composition(QStringLiteral("user")), {same("in user"), composition(QStringLiteral("p"), 9)});
    // A user holder inside a match of another CUID's walk: reached for its own CUID only.
    auto userInUser = withChildren(composition(QStringLiteral("outer user")), {user});
    for (const auto& c : {target, outer, other, otherWithInner, foreignLibrary, virtualHolder, userInUser})
        project->addComposition(c, false);
    target->addParameter(label(QStringLiteral("k"), QStringLiteral("v")));

    const QList<CompositionPtr> list = project->getCompositions(false);
    QList<CompositionPtr> targets = list;
    for (const auto& c : list)
        targets.append(c->getAllLevelsCompositions(false));
    expectSameCounts(list, targets);
    EXPECT_EQ(CompositionCounter(list).count(target, true).size(), 2);
    EXPECT_TRUE(virtualHolder->isVirtual());
}

TEST(CompositionCounting, matchesTheSheetWalkOnRandomProjects)
{
    std::mt19937 random(73);
    for (int round = 0; round < 20; ++round) {
        auto project = projecttest::OpenProject::make();
        QList<CompositionPtr> all;
        // Three library items, parameters from two values, holders of every kind, up to three levels.
        const auto make = [&](int depth, const auto& self) -> CompositionPtr {
            const int kind = int(random() % 6);
            CompositionPtr c;
            if (kind < 3) {
                c = composition(QStringLiteral("lib%1").arg(kind), 3);
                c->setCUID(all.isEmpty() || random() % 2 ? c->getCUID()
                                                         : all.at(int(random() % all.size()))->getCUID());
                if (random() % 2)
                    c->addParameter(
                        label(QStringLiteral("k"), random() % 2 ? QStringLiteral("a") : QStringLiteral(" a ")));
                else if (random() % 2)
                    c->addParameter(label(QStringLiteral("k"), QStringLiteral("b")));
            } else if (kind == 3) {
                c = virtualComposition(QStringLiteral("virtual"));
            } else {
                c = composition(QStringLiteral("user"));
            }
            all.append(c);
            if (depth < 3) {
                const int children = int(random() % 3);
                for (int i = 0; i < children; ++i)
                    c->addComposition(self(depth + 1, self), false, true);
            }
            return c;
        };
        for (int i = 0; i < 8; ++i)
            project->addComposition(make(0, make), false);
        const QList<CompositionPtr> list = project->getCompositions(false);
        expectSameCounts(list, all);
    }
}

TEST(CompositionCounting, nullTargetsAndUnknownIdentitiesCountNothing)
{
    CompositionCounter counter({composition(QStringLiteral("a"), 1), nullptr});
    EXPECT_TRUE(counter.count(nullptr, true).isEmpty());
    EXPECT_TRUE(counter.count(composition(QStringLiteral("b"), 2), false).isEmpty());
    EXPECT_EQ(counter.getCandidateCount(), 1);
}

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
    EXPECT_TRUE(CSheetTechnicalDescItems::indexLessThan(lower, higher));
    EXPECT_FALSE(CSheetTechnicalDescItems::indexLessThan(higher, lower));
}

INSTANTIATE_TEST_SUITE_P(Orders, IndexTexts,
                         ::testing::Values(IndexOrder{"2", "10"}, IndexOrder{"9", "11"}, IndexOrder{"2.9", "2.10"},
                                           IndexOrder{"1.12", "2.1"}, IndexOrder{"", "1"}, IndexOrder{"2", "2.1"},
                                           IndexOrder{"3", "#err1"}, IndexOrder{"#err1", "#err2"}));

TEST(IndexTexts, equalTextsAreNotLess)
{
    EXPECT_FALSE(CSheetTechnicalDescItems::indexLessThan(QStringLiteral("2.1"), QStringLiteral("2.1")));
    EXPECT_FALSE(CSheetTechnicalDescItems::indexLessThan(QString(), QString()));
}

TEST(AmountTexts, readTheFirstRunOfDigits)
{
    const QList<QPair<QString, int>> cases{{"12 units", 12}, {"12pcs", 12}, {"abc", 0},        {"", 0},
                                           {"x7y8", 7},      {"007", 7},    {"99999999999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CSheetTechnicalDescItems::readAmount(c.first), c.second) << c.first.toStdString();
}

} // namespace
