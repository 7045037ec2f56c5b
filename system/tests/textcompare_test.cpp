#include "system/utils/textcompare.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

TEST(NaturalOrder, comparisonTable)
{
    struct Case
    {
        const char* a;
        const char* b;
        int insensitive;
        int sensitive;
    };
    const Case cases[] = {
        {"file2", "file10", -1, -1},
        {"file10", "file11", -1, -1},
        {"file10", "file2", 1, 1},
        {"a", "b", -1, -1},
        {"x01", "x1", -1, -1}, // a run that begins with zero compares like a fraction
        {"x1", "x01", 1, 1},
        {"A", "a", 0, -1}, // case only matters to the case-sensitive order
        {"b", "A", 1, 1},
        {"  name ", "name", 0, 0},
        {"", "", 0, 0},
        {"", "a", -1, -1},
        {"a#1", "a#2", 0, 0}, // texts that reach "#" together are equal
        {"a#", "ab", 1, 1},
        {"ab", "a#", -1, -1},
        {"item 2 b", "item 2 a", 1, 1},
        {"v1.10", "v1.9", 1, 1},
        {"abc", "abcd", -1, -1},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromLatin1(c.a);
        const QString b = QString::fromLatin1(c.b);
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(naturalCompare(a, b, Qt::CaseInsensitive), c.insensitive);
        EXPECT_EQ(naturalCompare(a, b, Qt::CaseSensitive), c.sensitive);
        EXPECT_EQ(caseInsensitiveNaturalOrderLessThen(a, b), c.insensitive < 0);
        EXPECT_EQ(caseSensitiveNaturalOrderLessThen(a, b), c.sensitive < 0);
    }
}

TEST(NaturalOrder, sortsNamesByTheirNumbers)
{
    QStringList names = {QStringLiteral("item10"), QStringLiteral("Item2"), QStringLiteral("item1"),
                         QStringLiteral("item11")};
    std::sort(names.begin(), names.end(), caseInsensitiveNaturalOrderLessThen);
    EXPECT_EQ(names, (QStringList{QStringLiteral("item1"), QStringLiteral("Item2"), QStringLiteral("item10"),
                                  QStringLiteral("item11")}));
}

TEST(Levenshtein, positionalDifferenceCount)
{
    struct Case
    {
        const char* a;
        const char* b;
        int count;
    };
    const Case cases[] = {
        {"abc", "abd", 1}, {"abc", "abcde", 2}, {"abcde", "abc", 0}, {"", "xyz", 3},
        {"", "", 0},       {"abc", "abc", 0},   {"xabc", "abc", 3},  {"Abc", "abc", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(levenshtein(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.count) << c.a << " / " << c.b;
}

TEST(SearchFolding, lowerCaseWithoutDiacriticsInEveryLanguage)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Rozłącznik izolacyjny", "rozlacznik izolacyjny"},
        {"ŻÓŁĆ źdźbło", "zolc zdzblo"},
        {"Schütz Größe", "schutz grosse"},
        {"Ёлка Выключатель-разъединитель", "елка выключатель-разъединитель"},
        {"Złączka 2,5 mm²", "zlaczka 2,5 mm2"},
        {"MCB B16 1P", "mcb b16 1p"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foldedForSearch(QString::fromUtf8(c.first)), QString::fromUtf8(c.second)) << c.first;
}
