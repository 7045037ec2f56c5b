#include "system/utils/textcompare.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <random>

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

TEST(AnchoredPrefixDistance, editsAgainstTheBestBeginningWithTheFirstLettersHeldTogether)
{
    struct Case
    {
        const char* text;
        const char* word;
        int limit;
        int distance;
    };
    const Case cases[] = {
        {"CONTACTOR", "CONT", 2, 0},       // a beginning of the text
        {"CONTACTOR", "CONTACTR", 2, 1},   // a letter dropped
        {"CONTACTOR", "CONTACTORS", 2, 1}, // a letter added at the end
        {"CONTACTOR", "KONTACTORS", 2, 2}, // the first letter changed and one added
        {"CONTACTOR", "CNT", 2, 1},        // a beginning with a letter dropped
        {"ROZLACZNIK", "ROZLCZNIK", 1, 1},
        {"ROZLACZNIK", "ROZACZNIK", 1, 1},
        {"ROZLACZNIK", "ROXZLACZNIK", 1, 1},
        {"ROZLACZNIK", "RAZLACZNIK", 1, 1},
        {"BLOCK", "LOCK", 1, 2}, // the word is held to the start of the text: no match inside it
        {"BLOCK", "LOCK", 2, 2},
        {"GREY", "GRAYS", 2, 2},
        {"GREY", "QQQQQQQQ", 2, 3}, // above the limit: limit + 1
        {"A", "ABC", 5, 2},
        {"", "AB", 5, 2},
        {"ABC", "", 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(anchoredPrefixDistance(QString::fromLatin1(c.text), QString::fromLatin1(c.word), c.limit), c.distance)
            << c.text << " / " << c.word << " limit " << c.limit;
}

TEST(AnchoredPrefixDistance, oneLetterDroppedAddedOrChangedCountsOneAnywhereAfterTheFirst)
{
    // Seeded: random words, one edit at a random place; a change may hit the first letter, a drop or
    // an addition any letter after it (dropping the first letter would make "lock" a typo of "block").
    std::mt19937 random(141);
    const auto letter = [&] { return QChar(ushort('A' + std::uniform_int_distribution<int>(0, 25)(random))); };
    for (int round = 0; round < 2000; ++round) {
        const int length = std::uniform_int_distribution<int>(2, 12)(random);
        QString text;
        for (int i = 0; i < length; ++i)
            text += letter();
        const QString title = text + QStringLiteral("XYZ").left(round % 4); // the word may be a beginning
        QString word = text;
        const int kind = round % 3;
        if (kind == 0) {
            const int at = std::uniform_int_distribution<int>(1, length - 1)(random);
            word.remove(at, 1);
        } else if (kind == 1) {
            const int at = std::uniform_int_distribution<int>(1, length)(random);
            word.insert(at, letter());
        } else {
            const int at = std::uniform_int_distribution<int>(0, length - 1)(random);
            QChar other = letter();
            while (other == word.at(at))
                other = letter();
            word[at] = other;
        }
        EXPECT_LE(anchoredPrefixDistance(title, word, 1), 1) << title.toStdString() << " / " << word.toStdString();
        EXPECT_EQ(anchoredPrefixDistance(title, text, 1), 0) << title.toStdString();
    }
}
