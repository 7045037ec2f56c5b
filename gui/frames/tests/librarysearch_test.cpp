// Library search on the pages: the title matching with its tolerances and whole-phrase flag, the
// keyword and catalogue-number matching, the result groups a page clones its matches into, the
// results page with its group buttons, narrowing and the scroll to the most important group.
#include "librarypagetestsupport.h"

#include "core/model/projects/parameters/parameter.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <random>

using pagetest::TestPage;

namespace {

// One row of the table below: the arguments given to contain and the answer expected. The title is
// fixed in the test, so a row can be judged against "Terminal block 2.5 grey" alone.
struct TitleCase
{
    // Number of letter edits a phrase word may be away from a title word. "gray" becomes "grey"
    // with one change and passes at 1; "grays" also needs its last letter dropped, so it fails at
    // 1 and passes at 2.
    int tolerance;
    // When true, the phrase is looked for as one piece: "block 2.5" stands in the title in that
    // order, while "2.5 block" fails although both of its words are there.
    bool wholePhrase;
    const char* phrase;
    bool match;
};

// Fixture without state; it exists to carry the parameter type. GoogleTest registers its instances
// with the prefix Table/, so the plain TEST cases further down can use the same suite name without
// a clash of fixture classes.
class LibrarySearchTitleTest : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(LibrarySearchTitleTest, matchesTheTitleByToleranceAndWholePhrase)
{
    const TitleCase c = GetParam();
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    // Bit 1 turns on the title, bit 2 the keywords and bit 4 the catalogue number. With 1 alone a
    // row can match through nothing but the title.
    page.search = 1;
    LibraryTreeWidgetItem* item = page.addItem(pagetest::library(QStringLiteral("Lib")),
                                               pagetest::entry(QStringLiteral("Terminal block 2.5 grey")));
    // A fatal assertion, because the next line hands the item to contain; a missing item ends the
    // row here.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(page.contain(item, QString::fromUtf8(c.phrase), c.tolerance, c.wholePhrase), c.match)
        << "tolerance " << c.tolerance << " whole " << c.wholePhrase << " phrase '" << c.phrase << "'";
}

// Rows that differ in one argument show the rules side by side. Raising the tolerance can also
// lose a match: at 0 "lock" is found inside "block", at 1 it is not. The last row shows that a
// tolerance does not bridge a letter missing inside a whole phrase: "termina block" stays unfound
// at 1.
INSTANTIATE_TEST_SUITE_P(Table, LibrarySearchTitleTest,
                         ::testing::Values(TitleCase{0, false, "grey term", true},
                                           TitleCase{0, true, "block 2.5", true},
                                           TitleCase{0, true, "2.5 block", false}, TitleCase{1, false, "blok", true},
                                           TitleCase{1, false, "gray", true}, TitleCase{1, false, "grays", false},
                                           TitleCase{2, false, "grays", true},
                                           // Every word must be found, case ignored; extra spaces are no words.
                                           TitleCase{0, false, "  GREY   terminal ", true},
                                           TitleCase{0, false, "grey brown", false},
                                           // A positive tolerance compares from the start of each title word.
                                           TitleCase{1, false, "lock", false}, TitleCase{0, false, "lock", true},
                                           TitleCase{1, true, "termina block", false}));

// Case and diacritics are folded on both sides, so a plain title is found by an accented phrase
// ("Schutzleiterklemme" by "schütz") as well as the other way round. Folding costs no tolerance:
// most of these rows match at 0.
TEST(LibrarySearchTitleTest, titlesAndPhrasesCompareWithoutCaseOrDiacritics)
{
    struct Case
    {
        // Title and phrase are UTF-8 bytes and must go through QString::fromUtf8; read as Latin-1
        // they would fall apart into other letters.
        const char* title;
        const char* phrase;
        int tolerance;
        bool match;
    };
    // At tolerance 1, "ZLACZKI" differs from the folded "zlaczka" in its last letter and passes,
    // while "ZLICZKI" differs in two places and fails. Folding can also change the length: "ß" is
    // compared as "ss", so "strassen" finds "Straßenleuchte" at 0. "szyny" at 0 fails because the
    // title holds "szyna" and no edit is allowed.
    const Case cases[] = {
        {"Złączka szynowa", "złączka", 0, true},
        {"Złączka szynowa", "ZLACZKA", 0, true},
        {"Złączka szynowa", "zlaczka", 1, true},
        {"Złączka szynowa", "ZLACZKI", 1, true}, // one letter differs
        {"Złączka szynowa", "ZLICZKI", 1, false},
        {"Złączka szynowa", "SZYNOWA złą", 0, true},
        {"Rozłącznik izolacyjny 3P 63A", "rozlacznik 63a", 0, true},
        {"Szyna TS 35x7,5", "szyna ts 35", 0, true},
        {"Szyna TS 35x7,5", "szyny", 0, false},
        {"Schütz 3P 25A", "schutz", 0, true},
        {"Schütz 3P 25A", "SCHÜTZ 3p", 0, true},
        {"Schutzleiterklemme", "schütz", 0, true},
        {"Straßenleuchte", "strassen", 0, true},
        {"Выключатель-разъединитель 3P", "ВЫКЛЮЧАТЕЛЬ-разъединитель", 0, true},
        {"Выключатель-разъединитель 3P", "выключатель", 1, true},
        {"Ёмкость", "емкость", 0, true},
        {"Клемма PE 4 mm²", "клемма pe 4 mm2", 0, true},
    };
    for (const Case& c : cases) {
        // A new page for each row, so that no title from an earlier row is in the tree. The search
        // bits are left as TestPage sets them; the matches below need the title bit among them.
        TestPage page(LibraryPage::General | LibraryPage::Model3D);
        LibraryTreeWidgetItem* item =
            page.addItem(pagetest::library(QStringLiteral("Lib")), pagetest::entry(QString::fromUtf8(c.title)));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(page.contain(item, QString::fromUtf8(c.phrase), c.tolerance, false), c.match)
            << c.title << " / " << c.phrase << " at " << c.tolerance;
    }
}

// Edits are counted for each phrase word against a title word, after folding. All rows run at
// tolerance 1 without the whole-phrase flag.
TEST(LibrarySearchTitleTest, oneLetterDroppedAddedOrChangedInsideAWordIsFoundAtToleranceOne)
{
    struct Case
    {
        const char* phrase;
        bool match;
    };
    // Folded, the first title word is "rozlacznik". "rozlcznik" lacks one "a", which is one edit;
    // "roxlcznik" lacks it and also has "x" for "z", which makes two and fails. In the last row
    // the first word would pass, but "wkładka" has no counterpart in the title and one missing
    // word rejects the phrase.
    const Case cases[] = {
        {"rozlcznik izolacyjny", true}, // a letter dropped early in the word
        {"rozącznik izolacyjny", true}, // the stroked letter dropped, the other one folded
        {"rozlaczik izolacyjny", true},          {"rozlaczznik izolacyjny", true}, // a letter added
        {"rozlacznik izolacyjmy", true},                                           // a letter changed
        {"roxlcznik izolacyjny", false},                                           // two edits in one word
        {"rozlcznik izolacyjny wkładka", false},                                   // a word the title lacks
    };
    for (const Case& c : cases) {
        TestPage page(LibraryPage::General | LibraryPage::Model3D);
        LibraryTreeWidgetItem* item = page.addItem(pagetest::library(QStringLiteral("Lib")),
                                                   pagetest::entry(QString::fromUtf8("Rozłącznik izolacyjny 3P 63A")));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(page.contain(item, QString::fromUtf8(c.phrase), 1, false), c.match) << c.phrase;
    }
}

TEST(LibrarySearchTitleTest, aTypoInOneWordIsFoundWhenTheOtherWordsMatch)
{
    // Seeded: titles of random words; the phrase is two of them, one with a letter dropped, added or
    // changed at a random place (a drop or an addition after the first letter, which holds the word
    // to the start of a title word).
    std::mt19937 random(1410);
    // Both bounds are included. The numbers from mt19937 are fixed by the C++ standard, but the
    // mapping done by uniform_int_distribution is not, so a failing round may have other words
    // with another standard library.
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto letter = [&] { return QChar(ushort('a' + pick(0, 25))); };
    // One page serves the 300 rounds and its items pile up. That does no harm, since contain is
    // asked about the item of the current round alone.
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    const auto lib = pagetest::library(QStringLiteral("Lib"));
    for (int round = 0; round < 300; ++round) {
        QStringList words;
        for (int w = 0; w < 4; ++w) {
            QString word;
            // The length, 3 to 10, is drawn once when the loop starts. The lower bound matters for
            // the drop below: a word of three letters still keeps two.
            for (int i = pick(3, 10); i > 0; --i)
                word += letter();
            words << word;
        }
        LibraryTreeWidgetItem* item = page.addItem(lib, pagetest::entry(words.join(QLatin1Char(' '))));
        ASSERT_NE(item, nullptr);
        // Drawn before the edit, because the second phrase word is chosen relative to this index.
        const int typoWord = pick(0, 3);
        QString typo = words.at(typoWord);
        // The three kinds of edit take turns, so 300 rounds give 100 of each.
        switch (round % 3) {
        case 0:
            // Index 0 is left out, so the first letter stays. The highest index is size - 1, the
            // last letter.
            typo.remove(pick(1, typo.size() - 1), 1);
            break;
        case 1:
            // Position size is allowed here and appends the letter; position 0 is left out for the
            // same reason as with the drop.
            typo.insert(pick(1, typo.size()), letter());
            break;
        default: {
            // A change may hit the first letter too, since it keeps the length and the other
            // letters in their places.
            const int at = pick(0, typo.size() - 1);
            QChar other = letter();
            // Drawn again until it differs from the letter it replaces; otherwise the round would
            // search for an unchanged word and test nothing about tolerance.
            while (other == typo.at(at))
                other = letter();
            typo[at] = other;
        }
        }
        // Adding 1 to 3 modulo 4 gives an index other than typoWord: from 3 with a draw of 2 it is
        // 5 % 4 = 1. The word with the typo is put in upper case, so the edit is found together
        // with case folding, and the two words may stand in another order than in the title.
        const QString phrase = typo.toUpper() + QLatin1Char(' ') + words.at((typoWord + pick(1, 3)) % 4);
        EXPECT_TRUE(page.contain(item, phrase, 1, false))
            << words.join(QLatin1Char(' ')).toStdString() << " / " << phrase.toStdString();
    }
}

TEST(LibrarySearchTitleTest, keywordsCompareWithoutCaseOrDiacritics)
{
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    // Keywords alone are searched. The title "Bar" shares no word with the phrases, so a match can
    // come from the keywords only.
    page.search = 2;
    LibraryTreeWidgetItem* item =
        page.addItem(pagetest::library(QStringLiteral("Lib")),
                     pagetest::entry(QStringLiteral("Bar"), {},
                                     {{QStringLiteral("keywords"), QStringLiteral("Listwa zaciskowa N")}}));
    EXPECT_TRUE(page.contain(item, QStringLiteral("LISTWA zaciskowa"), 0, false));
    // "zaciskową" folds to "zaciskowa", which the keywords hold. "listwy" below is one letter away
    // from "Listwa" and fails, as the keyword text must contain the word itself.
    EXPECT_TRUE(page.contain(item, QStringLiteral("zaciskową"), 0, false));
    EXPECT_FALSE(page.contain(item, QStringLiteral("listwy"), 0, false));
}

// Base of the tests that count calls of cloneMatched. The counter is shared by all pages through a
// static method, so it must be reset before each test or the numbers would depend on which tests
// ran earlier.
class LibrarySearchTest : public ::testing::Test
{
protected:
    void SetUp() override { LibraryPage::resetCloneMatchedCallCount(); }
};

TEST_F(LibrarySearchTest, keywordsAndCatalogueNumbersMatchEveryWordInAnyOrder)
{
    // The catalogue number is stored as an ordinary entry parameter. Its key is taken from
    // Parameter, so the test entries use the same key as the rest of the program.
    const QString serial = Parameter::getSerialNumberParameterKey();
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    auto lib = pagetest::library(QStringLiteral("Lib"));
    LibraryTreeWidgetItem* rail =
        page.addItem(lib, pagetest::entry(QStringLiteral("Rail"), {},
                                          {{QStringLiteral("keywords"), QStringLiteral("35mm DIN rail")}}));
    LibraryTreeWidgetItem* breaker =
        page.addItem(lib, pagetest::entry(QStringLiteral("Breaker"), {}, {{serial, QStringLiteral("5SY63021")}}));
    LibraryTreeWidgetItem* plain = page.addItem(lib, pagetest::entry(QStringLiteral("Plain")));

    page.search = 2; // keywords only: the title does not count
    // Each word is looked for as a piece of the text: "din" in "DIN" and "35" in "35mm", in an
    // order other than the stored one. "din 36" below fails on its second word.
    EXPECT_TRUE(page.contain(rail, QStringLiteral("din 35"), 0, false));
    // The tab separates words just as a space does.
    EXPECT_TRUE(page.contain(rail, QStringLiteral("rail\tdin"), 2, true)) << "tolerance and whole phrase play no part";
    EXPECT_FALSE(page.contain(rail, QStringLiteral("din 36"), 0, false));
    EXPECT_FALSE(page.contain(breaker, QStringLiteral("3021"), 0, false)) << "catalogue bit is off";
    EXPECT_FALSE(page.contain(plain, QStringLiteral("plain"), 0, false)) << "name bit is off";

    page.search = 4; // catalogue number only
    EXPECT_TRUE(page.contain(breaker, QStringLiteral("3021"), 0, false));
    // "5sy" and "3021" are both pieces of "5SY63021", although the 6 between them is not in the
    // phrase.
    EXPECT_TRUE(page.contain(breaker, QStringLiteral("5sy 3021"), 0, false));
    EXPECT_FALSE(page.contain(rail, QStringLiteral("din"), 0, false));

    // With two bits set, one matching source is enough: the rail has no catalogue number here and
    // the breaker no keywords, yet both are found.
    page.search = 2 | 4;
    EXPECT_TRUE(page.contain(rail, QStringLiteral("rail"), 0, false));
    EXPECT_TRUE(page.contain(breaker, QStringLiteral("63021"), 0, false));
    // A phrase of white space only never matches on keywords or catalogue numbers.
    EXPECT_FALSE(page.contain(rail, QStringLiteral("   "), 0, false));
    EXPECT_FALSE(page.contain(breaker, QStringLiteral(" \t "), 0, false));
    // Items without entry (branches, private files) never match on parameters.
    EXPECT_FALSE(page.isContainParameter(pagetest::topLevel(page, QStringLiteral("Lib")), QStringLiteral("Lib"), 6));
}

TEST_F(LibrarySearchTest, thePassesOfOneSearchAgreeOnKeywordsAndAChangedTreeIsSearchedAgain)
{
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    // Titles and keywords together, so that "din" reaches "Din clip" by its title and "Rail" by
    // its keywords.
    page.search = 1 | 2;
    auto lib = pagetest::library(QStringLiteral("Lib"));
    page.addItem(lib,
                 pagetest::entry(QStringLiteral("Rail"), {}, {{QStringLiteral("keywords"), QStringLiteral("din")}}));
    page.addItem(lib, pagetest::entry(QStringLiteral("Din clip")));
    page.addItem(lib, pagetest::entry(QStringLiteral("Plate")));
    // Reads the titles of the members and then deletes the groups, so a list may be passed in once
    // and must not be used afterwards. Deleting a group deletes its children too, which is why the
    // texts are copied first. Sorting makes the comparison independent of the order of the groups
    // and members.
    auto names = [](const QList<LibraryTreeWidgetItem*>& groups) {
        QStringList result;
        for (auto* group : groups)
            for (int i = 0; i < group->childCount(); ++i)
                result << group->child(i)->text(0);
        qDeleteAll(groups);
        result.sort();
        return result;
    };
    const QStringList both{QStringLiteral("Din clip"), QStringLiteral("Rail")};
    EXPECT_EQ(names(page.cloneMatched(QStringLiteral("din"), 0, true)), both);
    // A second pass with the same phrase and a looser title match. The keyword match of "Rail"
    // must hold here as it did in the strict pass.
    EXPECT_EQ(names(page.cloneMatched(QStringLiteral("din"), 1, false)), both);
    // "dim" is one letter away from "Din", so the title matches at tolerance 1. Keywords take no
    // tolerance; if the result for "din" were used again, "Rail" would wrongly be listed.
    EXPECT_EQ(names(page.cloneMatched(QStringLiteral("dim"), 1, false)), QStringList{QStringLiteral("Din clip")})
        << "a new phrase looks the keywords up again";

    // Same phrase, rebuilt tree: the keywords of the new entries count, not those of the old ones.
    page.clear();
    // "Plate" now stands first, where "Rail" stood before clear. A keyword result remembered by
    // position for the unchanged phrase "din" would return the wrong item here.
    page.addItem(lib, pagetest::entry(QStringLiteral("Plate")));
    page.addItem(lib,
                 pagetest::entry(QStringLiteral("Rail 2"), {}, {{QStringLiteral("keywords"), QStringLiteral("din")}}));
    EXPECT_EQ(names(page.cloneMatched(QStringLiteral("din"), 0, true)), QStringList{QStringLiteral("Rail 2")});
    page.sortItems();
    EXPECT_EQ(names(page.cloneMatched(QStringLiteral("din"), 0, false)), QStringList{QStringLiteral("Rail 2")});
    // The phrase stays the same and only the search bits change. "Rail 2" has no "din" in its
    // title, so nothing may be left.
    page.search = 1;
    EXPECT_TRUE(names(page.cloneMatched(QStringLiteral("din"), 0, false)).isEmpty()) << "keywords bit off";
}

TEST_F(LibrarySearchTest, retitledItemsAreSearchedByTheirNewTitles)
{
    const QString serial = Parameter::getSerialNumberParameterKey();
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    auto lib = pagetest::library(QStringLiteral("Lib"));
    page.addItem(lib, pagetest::entry(QStringLiteral("Breaker"), {}, {{serial, QStringLiteral("5SY6")}}));
    // The copies belong to the caller, hence the qDeleteAll after each use in this test.
    QList<LibraryTreeWidgetItem*> groups = page.cloneMatched(QStringLiteral("breaker"), 0, false);
    EXPECT_EQ(groups.size(), 1);
    qDeleteAll(groups);

    // Setting the mode alone does not retitle the items already in the tree;
    // updateCompositionNameMode does. In mode 1 the item shows its catalogue number, "5SY6", in
    // place of "Breaker".
    page.mode = 1;
    page.updateCompositionNameMode();
    groups = page.cloneMatched(QStringLiteral("breaker"), 0, false);
    EXPECT_TRUE(groups.isEmpty()) << "the old title no longer counts";
    qDeleteAll(groups);
    groups = page.cloneMatched(QStringLiteral("5sy"), 0, false);
    // Fatal, since the next line reads groups[0] and would index an empty list.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]->child(0)->text(0), QStringLiteral("5SY6"));
    qDeleteAll(groups);
}

TEST_F(LibrarySearchTest, aSortedTreeFindsTheSameAndChangesAfterTheSortCount)
{
    const QString serial = Parameter::getSerialNumberParameterKey();
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    page.search = 1 | 4;
    auto lib = pagetest::library(QStringLiteral("Lib"));
    // Added in reverse alphabetical order on purpose: the sort swaps the two items, so texts still
    // tied to the old positions would give "5SY6" to the wrong one.
    page.addItem(lib, pagetest::entry(QStringLiteral("Zbreaker"), {}, {{serial, QStringLiteral("5SY6")}}));
    page.addItem(lib, pagetest::entry(QStringLiteral("Breaker"), {}, {{serial, QStringLiteral("5SX2")}}));
    // Unlike the helper of the test before, this one does not sort, because the order of the
    // matches is part of what is checked. It also deletes the groups it was given.
    auto names = [](const QList<LibraryTreeWidgetItem*>& groups) {
        QStringList result;
        for (auto* group : groups)
            for (int i = 0; i < group->childCount(); ++i)
                result << group->child(i)->text(0);
        qDeleteAll(groups);
        return result;
    };
    EXPECT_EQ(names(page.cloneMatched(QStringLiteral("5sy"), 0, false)), QStringList{QStringLiteral("Zbreaker")});
    page.sortItems();
    EXPECT_EQ(names(page.cloneMatched(QStringLiteral("5sy"), 0, false)), QStringList{QStringLiteral("Zbreaker")});
    // "braker" becomes "breaker" with one added letter. "Zbreaker" stays out, as a positive
    // tolerance compares from the start of a title word.
    EXPECT_EQ(names(page.cloneMatched(QStringLiteral("braker"), 1, false)), QStringList{QStringLiteral("Breaker")})
        << "the sorted order, each item with its own texts";
    // Added after the sort, so it stands behind "Zbreaker" although it would sort first. The
    // expected list below shows this order, which tells that a search neither sorts the tree nor
    // misses the late item.
    page.addItem(lib, pagetest::entry(QStringLiteral("Brakerr"), {}, {{serial, QStringLiteral("5SY9")}}));
    EXPECT_EQ(names(page.cloneMatched(QStringLiteral("5sy"), 0, false)),
              (QStringList{QStringLiteral("Zbreaker"), QStringLiteral("Brakerr")}));
    page.sortItems();
    // After sort and retitling the titles are "5SY9", "5SX2" and "5SY6". The phrase "braker"
    // therefore finds neither "Breaker" nor "Brakerr" any more.
    page.mode = 1;
    page.updateCompositionNameMode();
    EXPECT_EQ(names(page.cloneMatched(QStringLiteral("5sx"), 0, false)), QStringList{QStringLiteral("5SX2")});
    EXPECT_TRUE(names(page.cloneMatched(QStringLiteral("braker"), 1, false)).isEmpty()) << "the old titles are gone";
}

TEST_F(LibrarySearchTest, matchesOfOneLibraryShareAGroupWithTheirPathsAsToolTips)
{
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    // The second argument is the priority of the library. It comes back as OrderRole of the group,
    // by which the results page later chooses where to scroll.
    auto lib = pagetest::library(QStringLiteral("Terminals"), 9);
    page.setLibrary(lib);
    page.addItem(lib,
                 pagetest::entry(QStringLiteral("Terminal grey"), {QStringLiteral("Rail"), QStringLiteral("Screw")}));
    page.addItem(lib, pagetest::entry(QStringLiteral("Terminal blue"), {QStringLiteral("Spring")}));
    page.addItem(lib, pagetest::entry(QStringLiteral("Fuse"), {QStringLiteral("Spring")}));
    page.addItem(pagetest::library(QStringLiteral("Other lib"), 2), pagetest::entry(QStringLiteral("Terminal red")));

    QList<LibraryTreeWidgetItem*> groups = page.cloneMatched(QStringLiteral("terminal"), 0, false);
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 1);
    // One group per library with a match. "Fuse" shares the "Spring" branch with a match but does
    // not match itself, so the first group has two members and not three.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0]->text(0), QStringLiteral("Terminals"));
    EXPECT_EQ(groups[0]->data(0, LibraryPage::OrderRole).toInt(), 9) << "the library priority";
    ASSERT_EQ(groups[0]->childCount(), 2);
    EXPECT_EQ(groups[0]->child(0)->text(0), QStringLiteral("Terminal grey"));
    // The copy has lost its place in the tree, so its tool tip keeps it: the library name and the
    // branches, joined with slashes.
    EXPECT_EQ(groups[0]->child(0)->toolTip(0), QStringLiteral("Terminals/Rail/Screw"));
    // The copy keeps its type and its entry data; without them a result would be a bare title that
    // no longer leads to the entry.
    EXPECT_EQ(groups[0]->child(0)->type(), LibraryPage::EntryType);
    EXPECT_TRUE(groups[0]->child(0)->data(0, LibraryPage::EntryRole).isValid());
    EXPECT_EQ(groups[0]->child(1)->toolTip(0), QStringLiteral("Terminals/Spring"));
    EXPECT_EQ(groups[1]->text(0), QStringLiteral("Other lib"));
    EXPECT_EQ(groups[1]->data(0, LibraryPage::OrderRole).toInt(), 2);
    for (auto* group : groups) {
        EXPECT_EQ(group->treeWidget(), nullptr) << "groups are made outside any tree";
        delete group;
    }
}

TEST_F(LibrarySearchTest, topLevelMatchesGoToTheLibraryOrPageGroupAndHiddenItemsAreLeftOut)
{
    TestPage page(LibraryPage::General | LibraryPage::Electric);
    page.setToolTip(QStringLiteral("Electrical symbols"));
    auto lib = pagetest::library(QStringLiteral("Symbols"));
    // Electric symbols stand at the top level; without a picture they stay there.
    LibraryTreeWidgetItem* a = page.addItem(pagetest::entry(QStringLiteral("Coil A")));
    LibraryTreeWidgetItem* b = page.addItem(pagetest::entry(QStringLiteral("Coil B")));
    ASSERT_TRUE(a && b);
    // "Coil B" matches the phrase as well, so its absence below can come only from its being
    // hidden.
    b->setHidden(true);

    QList<LibraryTreeWidgetItem*> groups = page.cloneMatched(QStringLiteral("coil"), 0, false);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]->text(0), QStringLiteral("Electrical symbols")) << "a page without library: its tool tip";
    EXPECT_EQ(groups[0]->data(0, LibraryPage::OrderRole).toInt(), 1050);
    ASSERT_EQ(groups[0]->childCount(), 1);
    EXPECT_EQ(groups[0]->child(0)->text(0), QStringLiteral("Coil A"));
    EXPECT_EQ(groups[0]->child(0)->toolTip(0), QStringLiteral("Electrical symbols"));
    qDeleteAll(groups);

    // The same tree is searched again. With a library set, its name takes the place of the tool
    // tip as the title of the group for top-level matches.
    page.setLibrary(lib);
    groups = page.cloneMatched(QStringLiteral("coil"), 0, false);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]->text(0), QStringLiteral("Symbols"));
    qDeleteAll(groups);
}

TEST_F(LibrarySearchTest, aMatchingGroupIsCopiedWithItsMembersAndMatchingMembersAgain)
{
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    auto lib = pagetest::library(QStringLiteral("Lib"));
    page.addGroupItem(lib, pagetest::entry(QStringLiteral("Socket set")), {QStringLiteral("Sockets")},
                      QStringLiteral("Socket set"));
    // The path ends with the title of the group item, which makes the entry a child of that item
    // and not of the "Sockets" branch.
    page.addItem(lib, pagetest::entry(QStringLiteral("Socket 1")),
                 {QStringLiteral("Sockets"), QStringLiteral("Socket set")});
    page.addItem(lib, pagetest::entry(QStringLiteral("Frame")),
                 {QStringLiteral("Sockets"), QStringLiteral("Socket set")});

    QList<LibraryTreeWidgetItem*> groups = page.cloneMatched(QStringLiteral("socket"), 0, false);
    ASSERT_EQ(groups.size(), 1);
    // The group copy and the separate copy of "Socket 1". "Frame" does not match, so it appears
    // just once, inside the group copy.
    ASSERT_EQ(groups[0]->childCount(), 2);
    EXPECT_EQ(groups[0]->child(0)->text(0), QStringLiteral("Socket set"));
    EXPECT_EQ(groups[0]->child(0)->childCount(), 2) << "the group copy holds its members";
    EXPECT_EQ(groups[0]->child(1)->text(0), QStringLiteral("Socket 1"));
    EXPECT_EQ(groups[0]->child(1)->toolTip(0), QStringLiteral("Lib/Sockets/Socket set"));
    qDeleteAll(groups);
}

TEST_F(LibrarySearchTest, privateMatchesGoToThePrivateGroupOfOrderFive)
{
    TestPage page(LibraryPage::Private);
    // Private files need readable containers; ready items stand in for them here.
    auto* folder = new LibraryTreeWidgetItem(LibraryPage::BranchType);
    folder->setText(0, QStringLiteral("Doors"));
    // Passing the folder as parent puts the file below it, so adding the folder to the page brings
    // the file along.
    auto* file = new LibraryTreeWidgetItem(folder, LibraryPage::CompositionFileType);
    file->setText(0, QStringLiteral("door left"));
    file->setData(0, LibraryPage::CompositionFileRole, QStringLiteral("/x/Doors/door left.ycf"));
    auto* top = new LibraryTreeWidgetItem(LibraryPage::ProjectFileType);
    top->setText(0, QStringLiteral("door box"));
    page.addItem(folder);
    page.addItem(top);

    QList<LibraryTreeWidgetItem*> groups = page.cloneMatched(QStringLiteral("door"), 0, false);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0]->text(0), QStringLiteral("<Private library>"));
    EXPECT_EQ(groups[0]->data(0, LibraryPage::OrderRole).toInt(), 5);
    ASSERT_EQ(groups[0]->childCount(), 2);
    EXPECT_EQ(groups[0]->child(0)->toolTip(0), QStringLiteral("<Private library>/Doors"));
    // The file path must survive the copying, since a private item has no entry that could lead to
    // its file.
    EXPECT_EQ(groups[0]->child(0)->data(0, LibraryPage::CompositionFileRole).toString(),
              QStringLiteral("/x/Doors/door left.ycf"));
    EXPECT_EQ(groups[0]->child(1)->toolTip(0), QStringLiteral("<Private library>"));
    qDeleteAll(groups);
}

/// A results page filled from two library pages and the private page.
class ResultsPageTest : public LibrarySearchTest
{
protected:
    void SetUp() override
    {
        // The base SetUp resets the call counter, on which the narrowing test relies.
        LibrarySearchTest::SetUp();
        // The priorities 40 and 10 are opposed to the order in which the groups appear: "Low" is
        // added first, so the most important group is not at the top and a scroll to it can be
        // seen.
        auto high = pagetest::library(QStringLiteral("High"), 40);
        auto low = pagetest::library(QStringLiteral("Low"), 10);
        // Counts down, so the members stand in reverse order until the page is sorted.
        for (int i = 29; i >= 0; --i)
            general.addItem(low, pagetest::entry(QStringLiteral("Terminal low %1").arg(i)));
        general.addItem(high, pagetest::entry(QStringLiteral("Terminal high")));
        general.addItem(high, pagetest::entry(QStringLiteral("Termination plate")));
        auto* file = new LibraryTreeWidgetItem(LibraryPage::CompositionFileType);
        file->setText(0, QStringLiteral("My terminal"));
        privatePage.addItem(file);
        // Small enough that the more than thirty rows do not fit; the scroll test needs a scroll
        // bar with a range.
        results.resize(300, 120);
    }

    // Asks both pages and hands the groups to the results page, which shows them as its top-level
    // items; they must not be deleted here. One search raises the call counter by two.
    void search(const QString& phrase)
    {
        QList<LibraryTreeWidgetItem*> groups = general.cloneMatched(phrase, 0, false);
        groups += privatePage.cloneMatched(phrase, 0, false);
        results.addIFoundedItems(groups);
    }

    // The button set on the row of a group, or null when the row has no widget or one of another
    // class.
    QToolButton* buttonOf(QTreeWidgetItem* group)
    {
        return qobject_cast<QToolButton*>(results.getTreeWidget()->itemWidget(group, 0));
    }

    TestPage general{LibraryPage::General | LibraryPage::Model3D};
    TestPage privatePage{LibraryPage::Private};
    TestPage results{LibraryPage::Found};
};

TEST_F(ResultsPageTest, groupsShowTheirTitleOnAButtonThatFoldsThem)
{
    search(QStringLiteral("termin"));
    TreeWidgetOnLabel* tree = results.getTreeWidget();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    QStringList titles;
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* group = tree->topLevelItem(i);
        EXPECT_TRUE(group->text(0).isEmpty()) << "the title moves to the button";
        EXPECT_TRUE(group->isExpanded());
        QToolButton* button = buttonOf(group);
        ASSERT_NE(button, nullptr);
        titles << button->text();
    }
    // Groups come in the order in which they were found, not by priority: "Low" with 10 stands
    // before "High" with 40.
    EXPECT_EQ(titles,
              (QStringList{QStringLiteral("Low"), QStringLiteral("High"), QStringLiteral("<Private library>")}));

    QTreeWidgetItem* low = tree->topLevelItem(0);
    QToolButton* button = buttonOf(low);
    // A real click through the event handling of the button, so its connection to the tree item is
    // tested too and not just the state of the item.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(low->isExpanded());
    EXPECT_EQ(button->arrowType(), Qt::RightArrow);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(low->isExpanded());
    EXPECT_EQ(button->arrowType(), Qt::DownArrow);
    // Folding by other ways turns the arrow too.
    low->setExpanded(false);
    EXPECT_EQ(button->arrowType(), Qt::RightArrow);

    // Sorting keeps the group order (titles are empty) and sorts inside each group.
    ASSERT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Terminal low 29"));
    results.sortItems();
    EXPECT_EQ(buttonOf(tree->topLevelItem(1))->text(), QStringLiteral("High"));
    // Numbers inside titles sort by value: 0, 1, 2 and so on up to 10 at index 10. Plain text
    // order would run 0, 1, 10 and put "Terminal low 10" at index 2.
    EXPECT_EQ(tree->topLevelItem(0)->child(2)->text(0), QStringLiteral("Terminal low 2"));
    EXPECT_EQ(tree->topLevelItem(0)->child(10)->text(0), QStringLiteral("Terminal low 10"));
}

TEST_F(ResultsPageTest, narrowingRemovesMismatchesAndEmptiedGroups)
{
    search(QStringLiteral("term"));
    TreeWidgetOnLabel* tree = results.getTreeWidget();
    ASSERT_EQ(tree->topLevelItemCount(), 3);

    // Marks the items that do not match and returns whether a match is left; the tree changes only
    // in removeSigned. Of the 33 found items "Termination plate" alone holds "termination".
    EXPECT_TRUE(results.signMismatched(QStringLiteral("termination"), 0, false));
    results.removeSigned();
    // "Low" and the private group have lost their last members and go with them, so that no empty
    // button row stays behind.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(buttonOf(tree->topLevelItem(0))->text(), QStringLiteral("High"));
    ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral("Termination plate"));

    // Nothing matches: nothing is removed until removeSigned, which then empties the page.
    EXPECT_FALSE(results.signMismatched(QStringLiteral("terminationx"), 0, false));
    EXPECT_EQ(tree->topLevelItemCount(), 1);
    results.removeSigned();
    EXPECT_TRUE(results.isEmpty());
    // A second removal without marks is harmless.
    results.removeSigned();
    // The two calls come from the single search at the start, one for each page. Narrowing works
    // on the copies that the results page already holds.
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 2) << "narrowing asks no page";
}

TEST_F(ResultsPageTest, narrowingAGroupCopyAndItsMembersTogetherIsSafe)
{
    TestPage groups(LibraryPage::General | LibraryPage::Model3D);
    auto lib = pagetest::library(QStringLiteral("Lib"));
    groups.addGroupItem(lib, pagetest::entry(QStringLiteral("Socket set")), {}, QStringLiteral("Socket set"));
    groups.addItem(lib, pagetest::entry(QStringLiteral("Socket 1")), {QStringLiteral("Socket set")});
    groups.addItem(lib, pagetest::entry(QStringLiteral("Socket 2")), {QStringLiteral("Socket set")});
    results.addIFoundedItems(groups.cloneMatched(QStringLiteral("socket"), 0, false));
    // The group copy, its two members, and the separate copies of "Socket 1" and "Socket 2" make
    // five items; the "Lib" group above them is not counted.
    ASSERT_EQ(results.getLowLevelItems(results.getTreeWidget()->invisibleRootItem()).size(), 5);

    // The group copy and the members inside it are all marked; the members go first.
    EXPECT_TRUE(results.signMismatched(QStringLiteral("socket 2"), 0, false));
    // Deleting a tree item deletes its children as well. If the group copy went before its marked
    // members, the pointers to those members would be left dangling.
    results.removeSigned();
    const QList<LibraryTreeWidgetItem*> left = results.getLowLevelItems(results.getTreeWidget()->invisibleRootItem());
    // "Socket 2" was there twice. The copy inside the group copy goes with it and the separate
    // copy remains.
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0]->text(0), QStringLiteral("Socket 2"));
}

TEST_F(ResultsPageTest, scrollsToTheGroupOfGreatestOrder)
{
    search(QStringLiteral("termin"));
    // The scroll bar gets its range when the view is laid out, so the page is shown and the
    // pending events are handled before anything is measured.
    results.show();
    QCoreApplication::processEvents();
    TreeWidgetOnLabel* tree = results.getTreeWidget();
    QTreeWidgetItem* high = tree->topLevelItem(1);
    ASSERT_EQ(buttonOf(high)->text(), QStringLiteral("High"));
    // Without a range the scroll could not move the view, and the check at the end would say
    // nothing about the chosen group.
    ASSERT_GT(tree->verticalScrollBar()->maximum(), 0) << "the view must be able to scroll";
    results.scrollToTopLevelItem();
    // The point lies just below the upper edge of the view, so the row found there is the first
    // visible one. Before the scroll that would be "Low".
    EXPECT_EQ(tree->itemAt(QPoint(5, 2)), high) << "order 40 wins over 10 and the private 5";
}

TEST_F(ResultsPageTest, noGroupWithAnOrderScrollsNothing)
{
    auto* group = new LibraryTreeWidgetItem(LibraryPage::BranchType);
    // An order below zero does not count as a scroll target, so the page has a group but none to
    // go to.
    group->setData(0, LibraryPage::OrderRole, -1);
    new LibraryTreeWidgetItem(group, LibraryPage::EntryType);
    results.addIFoundedItems({group});
    // An empty list of groups must add nothing; the count at the end stays 1.
    results.addIFoundedItems({});
    results.scrollToTopLevelItem();
    EXPECT_EQ(results.getTreeWidget()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(results.getTreeWidget()->topLevelItemCount(), 1);
}

} // namespace
