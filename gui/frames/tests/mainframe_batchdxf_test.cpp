// The batch DXF export of the program entry without a display: the names of the files it writes, an
// empty list, complex projects, and switchboard projects, which the export opens without a tab (whose
// 3D view would need a display).

#include "gui/frames/tests/mainframeopensupport.h"
#include "gui/frames/tests/mainframeprojectsupport.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/sheetdxftestsupport.h"
#include "gui/frames/projectgui.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Checks the batch export at two levels. The first test asks the static path function for output
// names alone, without a window. The fixture's tests write project files, pass their paths to
// exportToDxf on a window, and then read the outcome from the DXF files in the folder, the report,
// the log and the message boxes that were answered. Projects and sheets are built in memory and
// saved first, because the export takes paths and opens the files itself.
TEST(MainFrameBatchDxfNames, theOutputIsTheProjectsFolderAndCompleteBaseNameNeverTheProjectFile)
{
    struct Case
    {
        const char* project;
        int index;
        const char* output;
    };
    // Index 0 leaves the base name as it is, and a later index is appended without a separator.
    // Only the last suffix is replaced, whatever its case: a.ykp.b.ykp with index 3 becomes
    // a.ykp.b3.dxf, and the folder old.ykp.d keeps its name.
    const Case cases[] = {
        {"/w/Board.ykp", 0, "/w/Board.dxf"},
        {"/w/Board.ykp", 2, "/w/Board2.dxf"},
        {"/w/Cab.YKP", 0, "/w/Cab.dxf"},
        {"/w/Site.ydp", 1, "/w/Site1.dxf"},
        {"/w/old.ykp.d/Board.ykp", 0, "/w/old.ykp.d/Board.dxf"},
        {"/w/a.ykp.b.ykp", 3, "/w/a.ykp.b3.dxf"},
        {"/w/noextension", 0, "/w/noextension.dxf"},
        {"/w/Board.dxf", 1, "/w/Board1.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        const QString output = MainFrame::batchDxfPath(QString::fromUtf8(c.project), c.index);
        EXPECT_EQ(output, QString::fromUtf8(c.output));
        EXPECT_TRUE(QFileInfo(output).isAbsolute());
    }
}

class MainFrameBatchDxf : public ::testing::Test
{
protected:
    // The body runs after the members are built, so the window already exists when the list of
    // recent projects is emptied. A message box is answered with Ok and kept in answerer.seen,
    // which lets a test check that none came up.
    MainFrameBatchDxf() : answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok))
    {
        settings.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
        window->setEntryWaitLimit(30000);
    }

    // The list of files being read is static, so a leftover would reach the next test. TearDown
    // runs before the fixture's members are destroyed, so the window still exists during the wait.
    void TearDown() override { ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000); }

    /// A complex project file of that name with that many sheets.
    QString complexFile(const QString& name, int sheets)
    {
        const ProjectPtr made = opentest::makeProject(Project::COMPLEX_PROJECT, QFileInfo(name).baseName());
        for (int i = 0; i < sheets; ++i) {
            auto sheet = std::make_shared<Sheet>(made.get(), 4);
            sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("Site plan"), QFont(), QColor(Qt::black)));
            made->addSheet(sheet);
        }
        return files.write(name, ZOKFile::ComplexProjectFile, opentest::body(made));
    }

    // Members are destroyed in reverse order: the answerer first, then the files, the window, and
    // the settings scope last.
    zoktest::SettingsScope settings;
    projecttest::ProjectWindow window;
    opentest::Files files;
    zoktest::ModalAnswerer answerer;
};

TEST_F(MainFrameBatchDxf, anEmptyListDoesNothingAndWritesNoReport)
{
    zoktest::LogRecords log;
    window->exportToDxf({});
    // Without a project there is no project folder, so a stray report is looked for in the working
    // directory. A file of that name left there earlier would fail this check too.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("dxfExportReport.txt"))));
    EXPECT_FALSE(window->isBatchMode());
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Export to dxf files")), 0);
}

TEST_F(MainFrameBatchDxf, aComplexProjectsSheetsGoBesideItAndOneWithoutSheetsIsLogged)
{
    zoktest::LogRecords log;
    const QString site = complexFile(QStringLiteral("Site.ydp"), 2);
    const QString bare = complexFile(QStringLiteral("Bare.ydp"), 0);
    ASSERT_FALSE(site.isEmpty());
    ASSERT_FALSE(bare.isEmpty());
    // Read before the export and compared afterwards, to show that the source project is not
    // rewritten.
    const QByteArray siteBytes = opentest::Files::read(site);

    window->exportToDxf({site, bare});

    // Two sheets have the indices 0 and 1, which gives Site.dxf and Site1.dxf. The project without
    // sheets adds no file.
    const QDir folder = QFileInfo(site).absoluteDir();
    EXPECT_EQ(folder.entryList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Site.dxf"), QStringLiteral("Site1.dxf")}));
    EXPECT_EQ(opentest::Files::read(site), siteBytes);
    EXPECT_EQ(log.count(EMessage::INFO, QString::fromUtf8("Projekt nie zawiera arkusza wydruku: ") +
                                            QFileInfo(bare).absoluteFilePath()),
              1);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Export to dxf files: %1, %2").arg(site, bare)), 1);
    EXPECT_TRUE(window.manager.getAllProjects().isEmpty()) << "the site closed for the next file, the bare one itself";
    EXPECT_TRUE(answerer.seen.isEmpty());
}

TEST_F(MainFrameBatchDxf, aSwitchboardProjectIsExportedWithoutATabOrADisplayAndLeavesAnEmptyReport)
{
    const ProjectPtr made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Board"));
    for (int i = 0; i < 2; ++i) {
        auto sheet = std::make_shared<Sheet>(made.get(), 4);
        sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("Front %1").arg(i), QFont(), QColor(Qt::black)));
        made->addSheet(sheet);
    }
    const QString board = files.write(QStringLiteral("Board.ykp"), ZOKFile::ProjectFile, opentest::body(made));
    ASSERT_FALSE(board.isEmpty());
    // Counted before the export, so that the later check measures the difference and does not
    // depend on tabs the window already has.
    const int tabsBefore = window->findChildren<ProjectGUI*>().size();

    const QStringList problems = window->exportToDxf({board});

    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    const QDir folder = QFileInfo(board).absoluteDir();
    EXPECT_EQ(folder.entryList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Board.dxf"), QStringLiteral("Board1.dxf")}));
    for (const QString& name : {QStringLiteral("Board.dxf"), QStringLiteral("Board1.dxf")}) {
        // Starts at -1 so that a script that never ran cannot pass for one that ended with 0.
        int exitCode = -1;
        const QString out = sheetdxftest::runPython(sheetdxftest::auditScript, {folder.filePath(name)}, &exitCode);
        EXPECT_EQ(exitCode, 0) << name.toStdString() << "\n" << out.toStdString();
    }
    QFile report(folder.filePath(QStringLiteral("dxfExportReport.txt")));
    // Opening must succeed first: reading a missing file would also give an empty array, and the
    // comparison below would pass without a report.
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    EXPECT_EQ(report.readAll(), QByteArray()) << "nothing to report";
    EXPECT_EQ(window->findChildren<ProjectGUI*>().size(), tabsBefore) << "no tab was made";
    EXPECT_TRUE(answerer.seen.isEmpty());
}

TEST_F(MainFrameBatchDxf, anUnknownExtensionOpensNothingAndIsListed)
{
    const QString site = complexFile(QStringLiteral("Site.ydp"), 1);
    const QString other = files.writeRaw(QStringLiteral("notes.txt"), QByteArray("not a project"));

    // The refused file comes first, so the DXF file of the second shows that the export goes on
    // after it.
    window->exportToDxf({other, site});

    const QDir folder = QFileInfo(site).absoluteDir();
    EXPECT_EQ(folder.entryList({QStringLiteral("*.dxf")}, QDir::Files), QStringList{QStringLiteral("Site.dxf")});
    QFile report(folder.filePath(QStringLiteral("dxfExportReport.txt")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    EXPECT_TRUE(text.contains(QFileInfo(other).absoluteFilePath())) << text.toStdString();
    EXPECT_FALSE(text.contains(QFileInfo(site).absoluteFilePath())) << text.toStdString();
    EXPECT_EQ(opentest::Files::read(other), QByteArray("not a project"));
}

} // namespace
