// The batch DXF export of the program entry on a real main window with a display: switchboard
// projects open without a tab, every sheet goes to a DXF file beside its project that ezdxf reads and
// audits, and files that open no project (damaged, unknown) are listed in the report and never stand
// in for another project.

#include "mainframeopensupport.h"
#include "mainframeprojectsupport.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/damagedprojectsupport.h"
#include "core/model/tests/sheetdxftestsupport.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFont>

namespace {

// The report has the same name in each run and lies beside the first project, so a later run in
// that folder uses the same path.
const QString REPORT = QStringLiteral("dxfExportReport.txt");
// The headings are compared with the report letter by letter, so they must follow the exporter's
// wording exactly.
const QString HEADING = QString::fromUtf8("Wykryto problemy w projektach (brak kompozycji bibliotecznej):");
const QString DAMAGED_HEADING =
    QString::fromUtf8("Wykryto uszkodzone dane w projektach (pominięte lub niepełne kompozycje):");
const QString NOT_EXPORTED_HEADING = QString::fromUtf8("Projekty i arkusze, których nie wyeksportowano:");
// The first lines a non-empty report may have. Objects in one source file are initialised from top
// to bottom, so the headings used here must be defined above.
const QStringList HEADINGS{HEADING, DAMAGED_HEADING,
                           QString::fromUtf8("Arkusze, których nie udało się odświeżyć (zapisane bez odświeżenia):"),
                           NOT_EXPORTED_HEADING};

/// The stored form of a switchboard project of that name with sheets "Sheet 0" ... each holding a text,
/// and the compositions given.
QByteArray sheetsBody(const QString& name, int sheets, const QList<CompositionPtr>& compositions = {})
{
    // The title of a sheet carries its index, which lets a test tell from the DXF text which sheet
    // was written. With 0 sheets the project is stored without one.
    const ProjectPtr made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, name);
    for (const CompositionPtr& composition : compositions)
        made->addComposition(composition, false);
    for (int i = 0; i < sheets; ++i) {
        auto sheet = std::make_shared<Sheet>(made.get(), 4);
        sheet->setSheetName(QStringLiteral("Sheet %1").arg(i));
        sheet->addComponent(
            std::make_shared<TextSheet>(QStringLiteral("Title %1").arg(i), QFont(QStringLiteral("Arial")), Qt::black));
        made->addSheet(sheet);
    }
    return opentest::body(made);
}

QStringList dxfFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name);
}

// A file that cannot be opened gives a null string, which compares equal to an empty one. A test
// that expects an empty report must therefore check separately that the file exists.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Runs the export on a window with real files in one folder. The answerer is there to prove a
// negative: it would click Ok on a box, and tests check that it has seen none.
class MainFrameBatchDxfGl : public ::testing::Test
{
protected:
    MainFrameBatchDxfGl() : answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok))
    {
        settings.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
        settings.set(QStringLiteral("Project/Work with 3D view"), true);
        window->setEntryWaitLimit(60000);
    }

    // Waits until no file is being read any more, because the folder and the window are destroyed
    // right after this.
    void TearDown() override { ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000); }

    // "x" need not exist; its path is used just to get the parent folder.
    QString folder() const { return QFileInfo(files.path(QStringLiteral("x"))).absolutePath(); }
    // Returns the path even when writing failed, in which case it is empty and the failure is
    // already recorded. baseName cuts at the first dot, so "Panel.ykp" holds a project named
    // "Panel".
    QString project(const QString& name, int sheets)
    {
        const QString path = files.write(name, ZOKFile::ProjectFile, sheetsBody(QFileInfo(name).baseName(), sheets));
        EXPECT_FALSE(path.isEmpty()) << name.toStdString();
        return path;
    }

    /// ezdxf reads the file and its audit finds no error.
    static void expectAudited(const QString& path)
    {
        // Starts at -1 so that a script that did not run cannot pass for a clean audit.
        int exitCode = -1;
        const QString out = sheetdxftest::runPython(sheetdxftest::auditScript, {path}, &exitCode);
        EXPECT_EQ(exitCode, 0) << path.toStdString() << "\n" << out.toStdString();
    }

    zoktest::SettingsScope settings;
    projecttest::ProjectWindow window;
    opentest::Files files;
    zoktest::ModalAnswerer answerer;
};

TEST_F(MainFrameBatchDxfGl, aOneSheetProjectGivesOneAuditedDxfNamedLikeTheProjectAndAnEmptyReport)
{
    const QString board = project(QStringLiteral("Board.ykp"), 1);

    EXPECT_TRUE(window->exportToDxf({board}).isEmpty());

    EXPECT_EQ(dxfFiles(folder()), QStringList{QStringLiteral("Board.dxf")});
    expectAudited(files.path(QStringLiteral("Board.dxf")));
    // Existence is checked on its own, because reading a missing report would also give an empty
    // string.
    EXPECT_TRUE(QFileInfo::exists(files.path(REPORT)));
    EXPECT_EQ(readText(files.path(REPORT)), QString()) << "a report lists problems only when there are some";
    EXPECT_TRUE(window->isBatchMode()) << "later failed loads are still recorded, not asked about";
    EXPECT_TRUE(answerer.seen.isEmpty());
}

TEST_F(MainFrameBatchDxfGl, sheetsAreNumberedFromTheSecondOnAndEachFileHoldsItsOwnSheet)
{
    const QString first = project(QStringLiteral("Panel.ykp"), 3);
    const QString second = project(QStringLiteral("Small.ykp"), 1);

    // Two projects in one run show that the numbering starts afresh: the single sheet of the
    // second goes to Small.dxf, without a number.
    window->exportToDxf({first, second});

    // Three sheets give Panel, Panel1 and Panel2. The dot sorts before the digit 1, so the file
    // without a number comes first and the list follows the sheet order.
    EXPECT_EQ(dxfFiles(folder()), (QStringList{QStringLiteral("Panel.dxf"), QStringLiteral("Panel1.dxf"),
                                               QStringLiteral("Panel2.dxf"), QStringLiteral("Small.dxf")}));
    // In the order of the sorted files. "Title 0" occurs twice because the first sheet of either
    // project bears it.
    const QStringList expectedTitle{QStringLiteral("Title 0"), QStringLiteral("Title 1"), QStringLiteral("Title 2"),
                                    QStringLiteral("Title 0")};
    const QStringList written = dxfFiles(folder());
    for (int i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(written.at(i).toStdString());
        const QString text = readText(files.path(written.at(i)));
        EXPECT_TRUE(text.contains(expectedTitle.at(i)));
        // Titles are compared by value and not by position, so the second "Title 0" does not count
        // as foreign text in Panel.dxf or Small.dxf.
        for (const QString& other : expectedTitle)
            if (other != expectedTitle.at(i))
                EXPECT_FALSE(text.contains(other)) << other.toStdString();
    }
    expectAudited(files.path(QStringLiteral("Panel2.dxf")));
    EXPECT_EQ(readText(files.path(REPORT)), QString());
    EXPECT_LE(window.manager.getAllProjects().size(), 1) << "each project is closed once the next one stands";
}

// If the output name were made by replacing a lower-case ".ykp", "Cab.YKP" would stay as it is and
// the DXF would be written over the project. The bytes before and after are compared for that
// reason.
TEST_F(MainFrameBatchDxfGl, anUpperCaseExtensionNeverOverwritesTheProjectFile)
{
    const QString cab = project(QStringLiteral("Cab.YKP"), 1);
    const QByteArray before = opentest::Files::read(cab);
    // Two failed reads would also compare equal, so the first one must have returned something.
    ASSERT_FALSE(before.isEmpty());

    window->exportToDxf({cab});

    EXPECT_EQ(opentest::Files::read(cab), before);
    EXPECT_EQ(dxfFiles(folder()), QStringList{QStringLiteral("Cab.dxf")});
    expectAudited(files.path(QStringLiteral("Cab.dxf")));
}

TEST_F(MainFrameBatchDxfGl, aProjectWithoutSheetsIsLoggedAndClosedWithoutAFile)
{
    // Created before the run, so that it catches the message the export logs.
    zoktest::LogRecords log;
    const QString empty = project(QStringLiteral("Empty.ykp"), 0);

    window->exportToDxf({empty});

    EXPECT_TRUE(dxfFiles(folder()).isEmpty());
    // The count is exactly one: the project is reported once, with its absolute path.
    EXPECT_EQ(log.count(EMessage::INFO, QString::fromUtf8("Projekt nie zawiera arkusza wydruku: ") +
                                            QFileInfo(empty).absoluteFilePath()),
              1);
    EXPECT_TRUE(window.manager.getAllProjects().isEmpty());
}

TEST_F(MainFrameBatchDxfGl, aFileThatOpensNoProjectIsListedAndNoOtherProjectIsExportedUnderItsName)
{
    const QString good = project(QStringLiteral("Good.ykp"), 1);
    const QByteArray whole = opentest::Files::read(good);
    // Half of a valid file: it exists and starts properly but ends too early. The missing file
    // below covers the other case, a path with nothing behind it.
    const QString broken = files.writeRaw(QStringLiteral("Broken.ykp"), whole.left(whole.size() / 2));
    const QString missing = files.path(QStringLiteral("Missing.ykp"));

    // The good project comes first, so it has been opened by the time the other two fail. An
    // export that took whatever project is open would write Broken.dxf or Missing.dxf, which the
    // file list below rules out.
    const QStringList problems = window->exportToDxf({good, broken, missing});

    EXPECT_EQ(dxfFiles(folder()), QStringList{QStringLiteral("Good.dxf")});
    const QString report = readText(files.path(REPORT));
    // Files that opened nothing are listed under a heading of their own, not as missing library parts.
    EXPECT_TRUE(report.startsWith(NOT_EXPORTED_HEADING + QStringLiteral("\n"))) << report.toStdString();
    EXPECT_FALSE(report.contains(HEADING)) << report.toStdString();
    EXPECT_TRUE(report.contains(QFileInfo(broken).absoluteFilePath())) << report.toStdString();
    EXPECT_TRUE(report.contains(missing)) << report.toStdString();
    EXPECT_FALSE(report.contains(QFileInfo(good).absoluteFilePath())) << report.toStdString();
    EXPECT_TRUE(answerer.seen.isEmpty()) << "nobody answers a box in a batch run: the reasons go to the log";
    // The problems follow the order of the arguments, with the good project leaving no entry, so
    // the broken file is at 0 and the missing one at 1.
    ASSERT_EQ(problems.size(), 2) << problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(problems.at(0).startsWith(QFileInfo(broken).absoluteFilePath() + QStringLiteral(": ")));
    EXPECT_TRUE(problems.at(1).startsWith(missing + QStringLiteral(": ")));
}

TEST_F(MainFrameBatchDxfGl, relativePathsAreTakenFromTheStartFolderAndTheReportLandsBesideTheFirstFile)
{
    const QString board = project(QStringLiteral("Rel.ykp"), 1);
    const QString start = QDir::currentPath();
    // Relative to the folder the process runs in, not to the folder of the project, so the export
    // has to resolve it before it derives the output paths.
    const QString relative = QDir(start).relativeFilePath(board);

    window->exportToDxf({relative});

    // The current folder is shared by the whole process; a run that changed it would shift the
    // meaning of other relative paths.
    EXPECT_EQ(QDir::currentPath(), start) << "the process's folder stays";
    EXPECT_TRUE(QFileInfo::exists(files.path(QStringLiteral("Rel.dxf"))));
    EXPECT_TRUE(QFileInfo::exists(files.path(REPORT)));
}

// Runs the export over many damaged variants of one project. It does not say which of them open,
// just that a run ends in time, asks nothing, leaves its input alone and writes a well-formed
// report.
TEST_F(MainFrameBatchDxfGl, truncatedAndMutatedProjectFilesEndWithinTheBoundWithoutTouchingThem)
{
    const QByteArray body = sheetsBody(QStringLiteral("Fuzz"), 2);
    const QList<QByteArray> damaged = opentest::damagedProjects(files, body, 1);
    // Makes sure the loop below has variants to work on; with an empty list the test would pass
    // without checking anything.
    ASSERT_GT(damaged.size(), 3);

    // Well below the 60000 ms allowed for a whole run, which leaves room for opening, exporting
    // and closing on top of the wait.
    window->setEntryWaitLimit(20000);
    for (int i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        const QString path = files.writeRaw(QStringLiteral("D%1.ykp").arg(i), damaged.at(i));
        QElapsedTimer clock;
        clock.start();
        window->exportToDxf({path});
        EXPECT_LT(clock.elapsed(), 60000);
        EXPECT_EQ(opentest::Files::read(path), damaged.at(i)) << "the project file is only read";
        EXPECT_TRUE(answerer.seen.isEmpty());
        // A mutation the reader does not notice opens as a project like any other.
        const QString report = readText(files.path(REPORT));
        // section with 0, 0 returns the text before the first line break, so a report that is not
        // empty must begin with a known heading.
        EXPECT_TRUE(report.isEmpty() || HEADINGS.contains(report.section(QLatin1Char('\n'), 0, 0)))
            << report.toStdString();
    }
}

// A composition block damaged in each of three ways, and a model holding a shape that would run the
// kernel away: the DXF of the rest is written, the composition is named on its own line and in the
// report under the heading of damaged data, and the run counts as failed.
TEST_F(MainFrameBatchDxfGl, aDamagedPartIsNamedAndTheRestIsExported)
{
    using namespace damagedprojects;
    // name labels the trace, body is the stored project, and part is the composition that the
    // problem line and the report must name.
    struct Case
    {
        QString name;
        QByteArray body;
        QString part;
    };
    QList<Case> cases;
    for (const Damage how : {Damage::FlippedByte, Damage::ParameterStringLength, Damage::BlockLength}) {
        // Built anew for each kind of damage, because damage changes the bytes in place. Member 1
        // is "rail", the second composition, so "front" before it stays intact.
        QByteArray body =
            sheetsBody(QStringLiteral("Board"), 1, {coded(QStringLiteral("front")), coded(QStringLiteral("rail"))});
        damage(body, membersOf(body).at(1), QStringLiteral("rail"), how);
        cases.append({QString::fromLatin1(nameOf(how)), body, QStringLiteral("rail")});
    }
    // Here the stored bytes are left as they were written and the trouble lies in the shape
    // itself. The enclosure is the only composition, so the sheet with its text is what remains to
    // be exported.
    for (const StoredSet& set : {setOf(doublingCompound(60)), nanTrimmedCurve()}) {
        auto enclosure = coded(QStringLiteral("enclosure"));
        enclosure->addModel(modelHolding(set));
        cases.append({QStringLiteral("a runaway shape"), sheetsBody(QStringLiteral("Board"), 1, {enclosure}),
                      QStringLiteral("enclosure")});
    }
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases.at(i);
        SCOPED_TRACE(c.name.toStdString());
        // The project is called Board.ykp in all cases, so each one gets a folder of its own, B0,
        // B1 and so on. Otherwise a Board.dxf or a report from an earlier case could satisfy the
        // checks.
        ASSERT_TRUE(QDir().mkpath(files.path(QStringLiteral("B%1").arg(i))));
        const QString path = files.write(QStringLiteral("B%1/Board.ykp").arg(i), ZOKFile::ProjectFile, c.body);
        ASSERT_FALSE(path.isEmpty());

        const QStringList problems = window->exportToDxf({path});

        const QString dxf = QFileInfo(path).absoluteDir().filePath(QStringLiteral("Board.dxf"));
        ASSERT_TRUE(QFileInfo::exists(dxf)) << "the rest is exported";
        expectAudited(dxf);
        EXPECT_TRUE(readText(dxf).contains(QStringLiteral("Title 0")));
        // One damaged part gives one line; a sound neighbour such as "front" must not be listed.
        ASSERT_EQ(problems.size(), 1) << problems.join(QLatin1Char('\n')).toStdString();
        // The returned line reads path, then composition "rail", then the reason. The reason
        // itself is not compared.
        EXPECT_TRUE(problems.first().startsWith(QFileInfo(path).absoluteFilePath() +
                                                QStringLiteral(": composition \"") + c.part + QStringLiteral("\": ")))
            << problems.first().toStdString();
        const QString report = readText(QFileInfo(path).absoluteDir().filePath(REPORT));
        EXPECT_TRUE(report.startsWith(DAMAGED_HEADING + QStringLiteral("\n"))) << report.toStdString();
        // The report uses a shorter form than the returned line: the path, a colon and the bare
        // name of the part.
        EXPECT_TRUE(report.contains(QFileInfo(path).absoluteFilePath() + QStringLiteral(": ") + c.part))
            << report.toStdString();
        EXPECT_TRUE(answerer.seen.isEmpty());
    }
}

} // namespace
