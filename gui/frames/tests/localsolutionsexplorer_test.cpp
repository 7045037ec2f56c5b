/*
 * Runs the two sources of example solutions, a plain folder layout and an SQLite index, against
 * folders and databases built for each test. In both, readMetadata fills the lists of categories
 * and filters and sets the page count; getSolutionRecords then returns one page of at most 25
 * records and updates the current page and the count, which later checks read from the same
 * explorer. The folder tests vary the metadata files and look at the records and the log. The
 * database tests write rows with SQL and compare names, paths and the error messages sent through
 * UserInfo. Both parts end up feeding cut and altered files, where the explorer has to survive
 * whatever it reads.
 */
#include "gui/frames/solutionsViewer/localsolutionsexplorerfiles.h"
#include "solutionstestsupport.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"
#include "testsupport/logrecords.h"
#include "testsupport/testenv.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace solutionstest;

namespace {

// Keeps the order of the records, so comparing with a list of names checks the sorting as well.
QStringList names(const QList<SolutionRecordData>& records)
{
    QStringList out;
    for (const SolutionRecordData& record : records)
        out << record.name;
    return out;
}

// Puts the name before the rest, because a section header such as [SHEET_1] in the rest would
// otherwise claim the name for its own section.
QByteArray metadata(const QString& name, const QByteArray& rest = QByteArray())
{
    return "name=" + name.toUtf8() + "\n" + rest;
}

} // namespace

// ---- the folder layout

class FolderExplorer : public ::testing::Test
{
protected:
    ProgramFolder program;
    // Sets the language for the time the object lives; a test may declare another one in its body,
    // which then applies until that test ends.
    InterfaceLanguage polish{QLocale::Polish};
    zoktest::LogRecords log;
};

TEST_F(FolderExplorer, fiftyOneSolutionsMakeThreePagesWithOneOnTheLast)
{
    const QString solutions = program.makeSolutions();
    // Two digits with a leading zero make the text order equal to the number order: s00 to s50, so
    // "Solution 50" is known to be the last record.
    for (int i = 0; i < 51; ++i)
        makeSolution(solutions, QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')),
                     metadata(QStringLiteral("Solution %1").arg(i, 2, 10, QLatin1Char('0'))));

    LocalSolutionsExplorerFiles explorer;
    // Both lists start with an old entry, to show that readMetadata empties what it is given and
    // does not append to it.
    QList<SolutionCategory> categories{SolutionCategory{1, QStringLiteral("old"), {}}};
    QList<SolutionFilter> filters{SolutionFilter{}};
    explorer.readMetadata(categories, filters);
    EXPECT_TRUE(categories.isEmpty());
    EXPECT_TRUE(filters.isEmpty());
    // 51 folders at 25 a page give two full pages and a third with one record.
    EXPECT_EQ(explorer.getPagesCount(), 3);
    EXPECT_EQ(explorer.getCurrentPage(), 1);

    EXPECT_EQ(explorer.getSolutionRecords(1, QString(), QVariant(), {}).size(), 25);
    EXPECT_EQ(explorer.getSolutionRecords(2, QString(), QVariant(), {}).size(), 25);
    const QList<SolutionRecordData> last = explorer.getSolutionRecords(3, QString(), QVariant(), {});
    ASSERT_EQ(last.size(), 1);
    EXPECT_EQ(last[0].name, QStringLiteral("Solution 50"));
    EXPECT_EQ(explorer.getPagesCount(), 3);
    // Listing a page makes it the current one, so the value follows the last call and not
    // readMetadata.
    EXPECT_EQ(explorer.getCurrentPage(), 3);

    // A page below 1 lists page 1; a page past the end is empty but keeps the real count.
    EXPECT_EQ(names(explorer.getSolutionRecords(0, QString(), QVariant(), {})).first(), QStringLiteral("Solution 00"));
    // The current page is the corrected 1 and not the 0 asked for. Page 7 below is taken as it is:
    // only the lower end is corrected.
    EXPECT_EQ(explorer.getCurrentPage(), 1);
    EXPECT_TRUE(explorer.getSolutionRecords(7, QString(), QVariant(), {}).isEmpty());
    EXPECT_EQ(explorer.getCurrentPage(), 7);
    EXPECT_EQ(explorer.getPagesCount(), 3);
}

TEST_F(FolderExplorer, searchKeepsNamesHoldingEveryWordInAnyCase)
{
    const QString solutions = program.makeSolutions();
    makeSolution(solutions, QStringLiteral("a"), metadata(QStringLiteral("Door 2 cabinet")));
    makeSolution(solutions, QStringLiteral("b"), metadata(QStringLiteral("2 DOORS")));
    makeSolution(solutions, QStringLiteral("c"), metadata(QStringLiteral("Door only")));
    makeSolution(solutions, QStringLiteral("d"), metadata(QStringLiteral("Box 12")));
    LocalSolutionsExplorerFiles explorer;

    // "door" is found inside "DOORS" too. "Door only" lacks the 2 and "Box 12" lacks the door, so
    // both stay out, and the two left come sorted by name.
    EXPECT_EQ(names(explorer.getSolutionRecords(1, QStringLiteral("door 2"), QVariant(), {})),
              (QStringList{QStringLiteral("2 DOORS"), QStringLiteral("Door 2 cabinet")}));
    // A search of spaces holds no word, so nothing is demanded of the names and all four are
    // listed.
    EXPECT_EQ(names(explorer.getSolutionRecords(1, QStringLiteral("  "), QVariant(), {})).size(), 4);
    EXPECT_TRUE(explorer.getSolutionRecords(1, QStringLiteral("door 7"), QVariant(), {}).isEmpty());
    // The page count follows the search: no match means no pages, not one empty page.
    EXPECT_EQ(explorer.getPagesCount(), 0);
    // Category and filters mean nothing to this layout.
    EXPECT_EQ(explorer.getSolutionRecords(1, QString(), 5, {QVariant(1), QVariant(2)}).size(), 4);
}

TEST_F(FolderExplorer, incompleteFoldersAreSkippedWithAWarningButCountedByReadMetadata)
{
    const QString solutions = program.makeSolutions();
    makeSolution(solutions, QStringLiteral("good"), metadata(QStringLiteral("Good")));
    // The last argument leaves out the project file. The next folder gets empty metadata and is
    // reported as having no metadata file.
    makeSolution(solutions, QStringLiteral("noproject"), metadata(QStringLiteral("No project")), false);
    makeSolution(solutions, QStringLiteral("nometa"), QByteArray());
    // Brings the number of folders to 27, just over one page, so that counting folders (2 pages)
    // and counting valid solutions (1 page) give different answers.
    for (int i = 0; i < 24; ++i)
        QDir(solutions).mkpath(QStringLiteral("empty%1").arg(i));

    LocalSolutionsExplorerFiles explorer;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    explorer.readMetadata(categories, filters);
    EXPECT_EQ(explorer.getPagesCount(), 2); // 27 folders, valid or not

    // The listing opens the folders and replaces the rough count of readMetadata with that of the
    // one valid solution.
    EXPECT_EQ(names(explorer.getSolutionRecords(1, QString(), QVariant(), {})), QStringList{QStringLiteral("Good")});
    EXPECT_EQ(explorer.getPagesCount(), 1);
    // A count of exactly one also shows that readMetadata did not warn: it ran before over the
    // same folders.
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Rozwiązanie noproject nie zawiera pliku projektu!")), 1);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Rozwiązanie nometa nie zawiera pliku meta danych!")), 1);
}

TEST_F(FolderExplorer, recordsAreFilledFromTheMetadataAndTheFolder)
{
    const QString solutions = program.makeSolutions();
    makeSolution(solutions, QStringLiteral("one"),
                 "name=First\ndate=2021-05-04 12:30:00\n[SHEET_1]\nname=Front sheet\n");
    // The comma is not kept: the name is expected back as "Second with comma", whole and not cut
    // at the comma.
    makeSolution(solutions, QStringLiteral("two"), "name=Second, with comma\n");
    // A date of spaces counts as no date and gives the same "--" as a missing one.
    makeSolution(solutions, QStringLiteral("three"), "name=Third\ndate=   \n");
    const QList<SolutionRecordData> records = LocalSolutionsExplorerFiles().getSolutionRecords(1, QString(), {}, {});
    // The records come by name: First, Second, Third. By folder name the order would be one,
    // three, two, so the indexes used below depend on the sorting.
    ASSERT_EQ(records.size(), 3);

    const SolutionRecordData& first = records[0];
    EXPECT_EQ(first.name, QStringLiteral("First"));
    // The time is cut off and the date alone is shown.
    EXPECT_EQ(first.publishedDate, QStringLiteral("2021-05-04"));
    EXPECT_EQ(first.sheetName, QStringLiteral("Front sheet"));
    EXPECT_EQ(first.projectFilePath, QDir(solutions).absoluteFilePath(QStringLiteral("one/project.ykp")));
    EXPECT_EQ(first.thumbnail3DPath, QDir(solutions).absoluteFilePath(QStringLiteral("one/thumb_3d.png")));
    EXPECT_EQ(first.thumbnailElectricPath, QDir(solutions).absoluteFilePath(QStringLiteral("one/thumb_electric.png")));
    EXPECT_EQ(first.thumbnailSheetPath, QDir(solutions).absoluteFilePath(QStringLiteral("one/thumb_sheet.png")));
    // A folder has neither a web address nor a server number, so these two keep their empty
    // values; the database layout fills them.
    EXPECT_TRUE(first.url.isEmpty());
    EXPECT_EQ(first.serverId, 0);

    EXPECT_EQ(records[1].name, QStringLiteral("Second with comma"));
    EXPECT_EQ(records[1].publishedDate, QStringLiteral("--"));
    EXPECT_EQ(records[1].sheetName, QStringLiteral("--"));
    EXPECT_EQ(records[2].publishedDate, QStringLiteral("--"));
}

TEST_F(FolderExplorer, theLaterFolderOfTwoWithOneNameWins)
{
    const QString solutions = program.makeSolutions();
    makeSolution(solutions, QStringLiteral("Alpha"), metadata(QStringLiteral("Same")));
    // The name is the same in both folders and can be listed once. "beta" comes after "Alpha"
    // whether or not case counts in the folder order, so which one is later does not depend on
    // that.
    makeSolution(solutions, QStringLiteral("beta"), metadata(QStringLiteral("Same")));
    const QList<SolutionRecordData> records = LocalSolutionsExplorerFiles().getSolutionRecords(1, QString(), {}, {});
    ASSERT_EQ(records.size(), 1);
    EXPECT_TRUE(records[0].projectFilePath.contains(QStringLiteral("/beta/")));
}

TEST_F(FolderExplorer, outsidePolandTheInstalledSolutionsAreReadAsInPoland)
{
    const QString solutions = program.makeSolutions();
    makeSolution(solutions, QStringLiteral("a"), metadata(QStringLiteral("A")));
    // Hides the Polish setting of the fixture until the test ends.
    InterfaceLanguage english(QLocale::English);
    LocalSolutionsExplorerFiles explorer;
    QList<SolutionCategory> categories{SolutionCategory{}};
    QList<SolutionFilter> filters{SolutionFilter{}};
    explorer.readMetadata(categories, filters);
    EXPECT_TRUE(categories.isEmpty()) << "the folder layout has no categories";
    EXPECT_TRUE(filters.isEmpty());
    EXPECT_EQ(explorer.getPagesCount(), 1);
    EXPECT_EQ(explorer.getCurrentPage(), 1);
    // The message that there are no solutions for other places than Poland must not appear.
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Brak dostępnych rozwiązań dla innych lokalizacji niż Polska")),
              0);
    EXPECT_EQ(explorer.getSolutionRecords(1, QString(), {}, {}).size(), 1);
}

TEST_F(FolderExplorer, withoutTheFolderBothOperationsOnlyLog)
{
    // makeSolutions was not called, so the program folder has no solutions folder.
    LocalSolutionsExplorerFiles explorer;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    explorer.readMetadata(categories, filters);
    EXPECT_TRUE(explorer.getSolutionRecords(2, QString(), {}, {}).isEmpty());
    EXPECT_EQ(explorer.getPagesCount(), 0);
    // Page 2 was asked for, but without the folder the call ends before the page is taken over.
    EXPECT_EQ(explorer.getCurrentPage(), 0);
    // One message from readMetadata and one from the listing.
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Katalog przykładowych rozwiązań nie istnieje!")), 2);
}

// The metadata files are outside input: damaged ones give a record or none, never a crash, and an
// oversized one is not read at all.
TEST_F(FolderExplorer, damagedMetadataFilesGiveRecordsOrNoneWithoutACrash)
{
    const QString solutions = program.makeSolutions();
    // A sound file with letters outside ASCII, a section, a list and a typed key, so that cuts and
    // altered bytes can fall into each kind of content.
    const QByteArray good = "name=Sample \xc5\xbc\xc3\xb3\xc5\x82w\ndate=2020-01-01 10:00\n[SHEET_1]\nname=S\n"
                            "list=a,b,\"c\"\n@Variant(\\0\\0\\0\\x7f)=1\n";
    QList<QByteArray> variants;
    // Cuts at each third byte, starting with the empty file; some fall inside a letter of two
    // bytes or inside a section header.
    for (int cut = 0; cut < good.size(); cut += 3)
        variants << good.left(cut);
    quint32 seed = 77;
    for (int i = 0; i < 60; ++i) {
        QByteArray mutated = good;
        for (int flips = 0; flips < 4; ++flips) {
            // A small generator of its own. Unsigned arithmetic wraps around by definition, so the
            // same damaged files arise on each platform and a failure can be repeated.
            seed = seed * 1103515245u + 12345u;
            // The place comes from the bits above the lowest eight, reduced to the size of the
            // text, and the new value from the top byte. Being unsigned, the remainder is a valid
            // index.
            mutated[int((seed >> 8) % quint32(mutated.size()))] = char(seed >> 24);
        }
        variants << mutated;
    }
    variants << QByteArray("name=@Variant(\\0\\0\\0\\n\\xff\\xff\\xff\\xf0)\n");
    variants << QByteArray("[[[[\n=\n==\n\\\n");
    for (int i = 0; i < variants.size(); ++i)
        makeSolution(solutions, QStringLiteral("v%1").arg(i, 3, 10, QLatin1Char('0')), variants[i]);
    // Larger than the explorer reads.
    makeSolution(solutions, QStringLiteral("huge"),
                 "name=Huge\n" + QByteArray(int(LocalSolutionsExplorerFiles::MAX_METADATA_BYTES), 'x'));

    LocalSolutionsExplorerFiles explorer;
    int listed = 0;
    // Fewer than a hundred folders fill at most four pages, so eight pages reach all records
    // whatever the number of readable ones.
    for (int page = 1; page <= 8; ++page)
        listed += explorer.getSolutionRecords(page, QString(), {}, {}).size();
    EXPECT_GT(listed, 0);
    // The file does name its solution in the first line, so the missing name shows that it was not
    // read. That line is what takes the file over the limit, by ten bytes.
    EXPECT_FALSE(explorer.getSolutionsMap().contains(QStringLiteral("Huge")));
    // At least one, not exactly one, since the folder is met again by the repeated listings.
    EXPECT_GE(log.count(EMessage::WARN, QStringLiteral("huge")), 1);
}

// ---- the SQLite index

class DatabaseExplorer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database tests watch the error signal of the UserInfo instance, which therefore has
        // to exist before a spy is attached.
        ensureUserInfo();
        solutions = program.makeSolutions();
        dbPath = solutions + QStringLiteral("/metadata.db");
    }

    // Writes the tables and then the rows, so it fits a database that does not exist yet; later
    // additions call writeDatabase without the schema. A failed assertion leaves this method only,
    // and the test goes on.
    void write(const QByteArray& rows) { ASSERT_TRUE(writeDatabase(dbPath, schema() + rows)); }

    /// Two categories, two attributes of two values each, and projects placed among them.
    QByteArray catalogue()
    {
        QByteArray rows;
        // The columns are the row number, the id and the name. Explorer calls use the id (10, 20),
        // while the linking tables below use the row number (1, 2).
        rows += "INSERT INTO Category VALUES (1, 10, 'Zones'), (2, 20, 'Apartments');\n";
        // Filters are named by the id in the second column, 100 or 200. AttributeValue refers to
        // the row number in its own second column, so value 202 "grey" belongs to row 2, "Colour".
        rows += "INSERT INTO AttributeName VALUES (1, 100, 'Voltage'), (2, 200, 'Colour');\n";
        rows += "INSERT INTO AttributeValue VALUES (1, 1, 101, '230 V'), (2, 1, 102, '400 V'), (3, 2, 201, 'white'),"
                " (4, 2, 202, 'grey');\n";
        rows += projectRow(1, QStringLiteral("Alpha board"));
        rows += projectRow(2, QStringLiteral("Beta board"));
        rows += projectRow(3, QStringLiteral("Gamma box"));
        // This name and the next hold characters with a meaning in SQL: a quote, and the two
        // wildcards of LIKE.
        rows += projectRow(4, QStringLiteral("O'Neil cabinet"));
        rows += projectRow(5, QStringLiteral("100% safe_box"));
        rows += "INSERT INTO ProjectCategory VALUES (1, 1), (2, 1), (3, 2), (4, 2), (5, 1);\n";
        // 1: 230 V white; 2: 400 V grey; 3: 230 V grey; 4: 400 V white; 5: none
        rows += "INSERT INTO ProjectAttribute VALUES (1, 1), (1, 3), (2, 2), (2, 4), (3, 1), (3, 4), (4, 2), (4, 3);\n";
        return rows;
    }

    ProgramFolder program;
    zoktest::LogRecords log;
    QString solutions;
    QString dbPath;
};

TEST_F(DatabaseExplorer, readMetadataListsCategoriesAndFiltersByName)
{
    write(catalogue());
    LocalSolutionsExplorerDatabase explorer;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    explorer.readMetadata(categories, filters);

    // "Apartments" was inserted second but comes first, as the list is sorted by name.
    ASSERT_EQ(categories.size(), 2);
    EXPECT_EQ(categories[0].name, QStringLiteral("Apartments"));
    EXPECT_EQ(categories[0].id.toInt(), 20);
    EXPECT_EQ(categories[1].name, QStringLiteral("Zones"));
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0].name, QStringLiteral("Colour"));
    EXPECT_EQ(filters[0].id.toInt(), 200);
    // The values of a filter follow their ids, 201 before 202; by name "grey" would come first.
    EXPECT_EQ(filters[0].values.values(), (QStringList{QStringLiteral("white"), QStringLiteral("grey")}));
    EXPECT_EQ(filters[0].values.keys().first().toInt(), 201);
    EXPECT_EQ(filters[1].values.size(), 2);
}

TEST_F(DatabaseExplorer, aCategoryListsOnlyItsProjects)
{
    write(catalogue());
    LocalSolutionsExplorerDatabase explorer;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    explorer.readMetadata(categories, filters);

    EXPECT_EQ(names(explorer.getSolutionRecords(1, QString(), 20, {})),
              (QStringList{QStringLiteral("Gamma box"), QStringLiteral("O'Neil cabinet")}));
    // The category id may come as text. It matches 10 and gives projects 1, 2 and 5.
    EXPECT_EQ(names(explorer.getSolutionRecords(1, QString(), QStringLiteral("10"), {})).size(), 3);
    // An invalid QVariant means no category and lists all five projects.
    EXPECT_EQ(names(explorer.getSolutionRecords(1, QString(), QVariant(), {})).size(), 5);
    EXPECT_EQ(explorer.getPagesCount(), 1);
}

// Values of one attribute are alternatives, while different attributes must all be met. A category
// then cuts the result further: grey fits projects 2 and 3, category 10 holds 1, 2 and 5, which
// leaves "Beta board".
TEST_F(DatabaseExplorer, valuesOfTwoAttributesNeedOneValueOfEach)
{
    write(catalogue());
    LocalSolutionsExplorerDatabase explorer;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    explorer.readMetadata(categories, filters);

    struct Case
    {
        QList<QVariant> values;
        QStringList expected;
    };
    // For 101 and 202: 230 V fits projects 1 and 3, grey fits 2 and 3, so 3 remains, "Gamma box".
    // For 101, 102 and 201 either voltage fits projects 1 to 4, and white keeps 1 and 4.
    const QList<Case> cases{
        {{101}, {QStringLiteral("Alpha board"), QStringLiteral("Gamma box")}},
        {{101, 102},
         {QStringLiteral("Alpha board"), QStringLiteral("Beta board"), QStringLiteral("Gamma box"),
          QStringLiteral("O'Neil cabinet")}},
        {{101, 202}, {QStringLiteral("Gamma box")}},
        {{101, 102, 201}, {QStringLiteral("Alpha board"), QStringLiteral("O'Neil cabinet")}},
        {{999}, {}}, // no such value: grouped under attribute 0, which nothing carries
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(explorer.getSolutionRecords(1, QString(), QVariant(), c.values)), c.expected)
            << c.values.size();
    // With a category the filters narrow the category.
    EXPECT_EQ(names(explorer.getSolutionRecords(1, QString(), 10, {202})), QStringList{QStringLiteral("Beta board")});
}

TEST_F(DatabaseExplorer, searchTextIsBoundNeverPartOfTheStatement)
{
    write(catalogue());
    LocalSolutionsExplorerDatabase explorer;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    explorer.readMetadata(categories, filters);
    // Attached after readMetadata, so the count taken at the end concerns the listings alone. A
    // statement broken by a search text would raise it.
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);

    struct Case
    {
        QString search;
        QStringList expected;
    };
    // The wildcards stand for themselves. As LIKE patterns "%" and "_" would fit all five names,
    // and "a_b" would fit the "a b" in "Alpha board"; here they find the one name that holds them,
    // or none.
    const QList<Case> cases{
        {QStringLiteral("o'neil"), {QStringLiteral("O'Neil cabinet")}},
        {QStringLiteral("BOARD a"), {QStringLiteral("Alpha board"), QStringLiteral("Beta board")}},
        {QStringLiteral("100%"), {QStringLiteral("100% safe_box")}},
        {QStringLiteral("%"), {QStringLiteral("100% safe_box")}},
        {QStringLiteral("_"), {QStringLiteral("100% safe_box")}},
        {QStringLiteral("a_b"), {}},
        {QStringLiteral("'; DROP TABLE Project; --"), {}},
        {QStringLiteral("   "),
         {QStringLiteral("100% safe_box"), QStringLiteral("Alpha board"), QStringLiteral("Beta board"),
          QStringLiteral("Gamma box"), QStringLiteral("O'Neil cabinet")}},
        // The whole text equal to a sheet name is an alternative to the name words.
        {QStringLiteral("sheet"),
         {QStringLiteral("100% safe_box"), QStringLiteral("Alpha board"), QStringLiteral("Beta board"),
          QStringLiteral("Gamma box"), QStringLiteral("O'Neil cabinet")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(explorer.getSolutionRecords(1, c.search, QVariant(), {})), c.expected)
            << c.search.toStdString();
    EXPECT_EQ(errors.count(), 0);
    // The quote once more, now together with a category, so that the text and the id are passed in
    // one statement.
    EXPECT_EQ(names(explorer.getSolutionRecords(1, QStringLiteral("o'neil"), 20, {})).size(), 1);
}

TEST_F(DatabaseExplorer, pathsAreResolvedInsideTheFolderAndOthersAreSkippedWithAWarning)
{
    QByteArray rows = projectRow(1, QStringLiteral("Inside"));
    // An absolute path is not refused for being absolute: project 5, whose absolute path lies
    // inside the folder, is listed. What counts is where the path ends up.
    rows += "INSERT INTO Project VALUES (2, 'Absolute outside', '', '', '/etc/passwd', '', '', '', '');\n";
    rows += "INSERT INTO Project VALUES (3, 'Climbing out', '', '', '../../secret.ykp', '', '', '', '');\n";
    // The project path is fine here and one picture lies outside; that is enough to drop the whole
    // record.
    rows += "INSERT INTO Project VALUES (4, 'Picture outside', '', '', 'p4/project.ykp', '', '/tmp/x.png', '', '');\n";
    rows += QStringLiteral("INSERT INTO Project VALUES (5, 'Absolute inside', '', '', '%1/p5/project.ykp', '', '', '',"
                           " '');\n")
                .arg(solutions)
                .toUtf8();
    write(rows);
    // A link inside the folder that leads out of it counts as outside.
    QDir(solutions).mkpath(QStringLiteral("p6"));
    QFile::link(QStringLiteral("/etc/hostname"), solutions + QStringLiteral("/p6/project.ykp"));
    // Adds a row to the database that write has already created, hence without the schema, which
    // would create the tables a second time.
    ASSERT_TRUE(writeDatabase(dbPath, "INSERT INTO Project VALUES (6, 'Linked out', '', '', 'p6/project.ykp', '', "
                                      "'', '', '');\n"));

    LocalSolutionsExplorerDatabase explorer;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    explorer.readMetadata(categories, filters);
    const QList<SolutionRecordData> records = explorer.getSolutionRecords(1, QString(), QVariant(), {});
    // Sorted by name, so records[0] is "Absolute inside" and records[1] is "Inside" in the checks
    // below.
    ASSERT_EQ(names(records), (QStringList{QStringLiteral("Absolute inside"), QStringLiteral("Inside")}));
    EXPECT_EQ(records[1].projectFilePath, QDir(solutions).absoluteFilePath(QStringLiteral("p1/project.ykp")));
    EXPECT_EQ(records[1].thumbnailSheetPath, QDir(solutions).absoluteFilePath(QStringLiteral("p1/thumb_sheet.png")));
    // The server number is the id of the project in the database.
    EXPECT_EQ(records[1].serverId, 1);
    EXPECT_EQ(records[1].url, QStringLiteral("u/1"));
    EXPECT_EQ(records[1].publishedDate, QStringLiteral("2021-03-02"));
    EXPECT_EQ(records[0].projectFilePath, solutions + QStringLiteral("/p5/project.ykp"));
    // One warning for each record left out: the absolute path, the climbing path, the picture and
    // the link.
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("spoza katalogu")), 4);
}

TEST_F(DatabaseExplorer, pagesHoldTwentyFiveRecords)
{
    QByteArray rows;
    for (int i = 1; i <= 26; ++i)
        rows += projectRow(i, QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')));
    write(rows);
    LocalSolutionsExplorerDatabase explorer;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    explorer.readMetadata(categories, filters);

    // Page numbers below 1 become 1, as in the folder layout.
    EXPECT_EQ(explorer.getSolutionRecords(-3, QString(), {}, {}).size(), 25);
    EXPECT_EQ(explorer.getCurrentPage(), 1);
    EXPECT_EQ(explorer.getPagesCount(), 2);
    EXPECT_EQ(names(explorer.getSolutionRecords(2, QString(), {}, {})), QStringList{QStringLiteral("P26")});
    EXPECT_TRUE(explorer.getSolutionRecords(3, QString(), {}, {}).isEmpty());
    EXPECT_EQ(explorer.getCurrentPage(), 3);
    // The empty page 3 does not change the count, which comes from the 26 records. A search
    // without a match does, and gives 0.
    EXPECT_EQ(explorer.getPagesCount(), 2);
    EXPECT_TRUE(explorer.getSolutionRecords(1, QStringLiteral("nothing"), {}, {}).isEmpty());
    EXPECT_EQ(explorer.getPagesCount(), 0);
}

// Listings of one explorer from several threads at once: each gets its own connection and whole
// results, and the page numbers of a listing belong to it.
TEST_F(DatabaseExplorer, overlappingListingsFromSeveralThreadsStayConsistent)
{
    QByteArray rows;
    // Exactly four full pages, so page 5 is the empty one. Three digits keep the names in number
    // order.
    for (int i = 1; i <= 100; ++i)
        rows += projectRow(i, QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')));
    write(rows);
    LocalSolutionsExplorerDatabase explorer;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    explorer.readMetadata(categories, filters);

    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    // The lambda takes t by value, because the loop goes on changing it while the thread runs; the
    // explorer and the counter are shared by reference.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 15; ++round) {
                // Threads start on different pages and move through 1 to 5, three times in 15
                // rounds, so listings of different pages overlap.
                const int page = (t + round) % 5 + 1;
                // Takes the records and page numbers from one returned value. Reading
                // getCurrentPage afterwards could give the page of another thread.
                const LocalSolutionsExplorerBase::Listing listing = explorer.list(page, QString(), {}, {});
                const int expected = page <= 4 ? 25 : 0;
                if (listing.records.size() != expected || listing.currentPage != page || listing.pagesCount != 4)
                    ++wrong;
                // The first name tells the page: on page 3 it is (3 - 1) * 25 + 1 = 51, "P051". A
                // full page of the wrong records would pass the size check above.
                if (expected && listing.records.first().name !=
                                    QStringLiteral("P%1").arg((page - 1) * 25 + 1, 3, 10, QLatin1Char('0')))
                    ++wrong;
            }
        });
    // The threads use local variables of the test, so they must have ended before the counter is
    // read and those variables go away.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    // No connection of the worker threads is left behind.
    int left = 0;
    // Qt keeps connection names for the whole process, so a connection that a worker failed to
    // remove would still be listed here after its thread has ended.
    for (const QString& name : QSqlDatabase::connectionNames())
        left += name.contains(QStringLiteral("-list-")) ? 1 : 0;
    EXPECT_EQ(left, 0);
}

TEST_F(DatabaseExplorer, aCorruptFileShowsThatTheDatabaseCannotBeOpened)
{
    // The file begins like an SQLite database and goes on with one repeated byte, so it exists and
    // is not empty but cannot be read as one.
    writeFile(dbPath, QByteArray("SQLite format 3") + QByteArray(4000, '\x5a'));
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
    LocalSolutionsExplorerDatabase explorer;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    explorer.readMetadata(categories, filters);
    ASSERT_GE(errors.count(), 1);
    EXPECT_TRUE(errors.at(0).at(0).toString().startsWith(QStringLiteral("Solution database cannot be opened! ")))
        << errors.at(0).at(0).toString().toStdString();
    // Longer than the fixed text, so a reason follows it.
    EXPECT_GT(errors.at(0).at(0).toString().size(), QStringLiteral("Solution database cannot be opened! ").size());
    EXPECT_EQ(errors.at(0).at(2).toString(), QStringLiteral("Solutions explorer"));
    EXPECT_TRUE(categories.isEmpty());
    // A failed readMetadata does not prevent a later listing; it gives an empty list and a page
    // count of 0.
    EXPECT_TRUE(explorer.getSolutionRecords(1, QString(), {}, {}).isEmpty());
    EXPECT_EQ(explorer.getPagesCount(), 0);
}

TEST_F(DatabaseExplorer, missingTablesShowTheDriversErrorAndListNothing)
{
    // A sound database, written without the schema: it opens, and the errors come from the
    // queries.
    ASSERT_TRUE(writeDatabase(dbPath, "CREATE TABLE Other (x INTEGER);\n"));
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
    LocalSolutionsExplorerDatabase explorer;
    QList<SolutionCategory> categories;
    QList<SolutionFilter> filters;
    explorer.readMetadata(categories, filters);
    EXPECT_EQ(errors.count(), 2); // categories and attribute names
    EXPECT_TRUE(explorer.getSolutionRecords(1, QString(), {}, {}).isEmpty());
    // The listing adds one error to the two from readMetadata and stops there.
    EXPECT_EQ(errors.count(), 3);
    EXPECT_EQ(explorer.getPagesCount(), 0);
}

// The index is outside input: truncated and mutated files give an error or a listing, never a crash.
TEST_F(DatabaseExplorer, damagedDatabaseFilesGiveAnErrorOrAListing)
{
    write(catalogue());
    const QByteArray good = zoktest::readFile(dbPath);
    // Makes sure that the file is big enough for the cuts below, of which two are counted back
    // from its end.
    ASSERT_GT(good.size(), 1000);
    QList<QByteArray> variants;
    // From the empty file through cuts within and after the 100-byte header of SQLite to a file
    // that lacks its last byte. A cut longer than the file would give the whole file.
    for (int cut : {0, 10, 100, 512, 1024, 2048, good.size() - 100, good.size() - 1})
        variants << good.left(cut);
    quint32 seed = 1977;
    for (int i = 0; i < 40; ++i) {
        QByteArray mutated = good;
        for (int flips = 0; flips < 8; ++flips) {
            seed = seed * 1664525u + 1013904223u;
            // Same scheme as with the metadata files: the place from the middle and upper bits,
            // the value from the top byte, both the same on each run.
            mutated[int((seed >> 4) % quint32(mutated.size()))] = char(seed >> 24);
        }
        variants << mutated;
    }
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
    for (const QByteArray& bytes : variants) {
        // The earlier variant goes first, so that nothing of it can remain behind a shorter one.
        QFile::remove(dbPath);
        writeFile(dbPath, bytes);
        // A new explorer for each file, so that nothing read from one variant is used with the
        // next.
        LocalSolutionsExplorerDatabase explorer;
        QList<SolutionCategory> categories;
        QList<SolutionFilter> filters;
        explorer.readMetadata(categories, filters);
        QList<QVariant> values;
        // The listing gets the ids that the damaged file itself delivered, so odd values travel on
        // into the second query.
        for (const SolutionFilter& filter : filters)
            values << filter.values.keys();
        // Without a readable category the listing runs over all projects instead.
        const QVariant category = categories.isEmpty() ? QVariant() : categories.first().id;
        const QList<SolutionRecordData> records = explorer.getSolutionRecords(1, QStringLiteral("a"), category, values);
        // The catalogue holds five projects, and damage must not multiply them. Fewer, or none, is
        // a valid outcome.
        EXPECT_LE(records.size(), 5);
    }
    // Some variants must have been refused; otherwise the damage would have been too slight to
    // test the error path.
    EXPECT_GT(errors.count(), 0);
}
