// ZOK2 as a child process on an X display of the test's own, running the batch DXF export: it writes
// the sheets of every project it can open and lists the damaged ones, each of which also makes a line
// on standard error and a non-zero exit (the program's argument check refuses files that do not exist
// or are of other kinds before). Nobody answers a box in this run: it must end by itself. The same run
// without any display is batchexport_test.cpp.

#include "x11windows.h"

#include "mainframeopensupport.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "runner/openlaterwatcher.h"
#include "runner/tests/runnertestsupport.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QProcess>

#include <csignal>

namespace {

constexpr int CHILD_TIMEOUT_MS = 120000;

class BatchExportX11Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A session left "not closed" would make the child start the report program.
        ASSERT_TRUE(display.isReady()) << "Xvfb did not start";
        settings.set("System.Last session close ok", true);
        settings.set("System.Last session ended with error report", false);
        settings.set("MOVREL_PROGRAM_RESTART", false);
        settings.set("Update/The frequency of update check", runnertest::updateCheckNever());
        Settings::getInstance()->sync();
        // The updater's lock would keep the program from starting; a hand-over file would be read.
        QFile::remove(System::getLockFilePath());
        QFile::remove(OpenLaterWatcher::getHandOverPath());
    }
    void TearDown() override
    {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(CHILD_TIMEOUT_MS);
        }
    }

    /// The program's exit code, or -1000 when it did not end by itself in time.
    int run(const QStringList& arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.remove(QStringLiteral("XAUTHORITY")); // the shared display's cookies; ours has none
        child.setProcessEnvironment(environment);
        child.start(QStringLiteral(ZOK2_PROGRAM_DIR "/ZOK2"), arguments);
        if (!child.waitForStarted(CHILD_TIMEOUT_MS) || !child.waitForFinished(CHILD_TIMEOUT_MS) ||
            child.exitStatus() != QProcess::NormalExit)
            return -1000;
        output = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
        return child.exitCode();
    }

    /// A switchboard project file with that many sheets, each holding a text.
    QString projectFile(const QString& name, int sheets)
    {
        const ProjectPtr made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QFileInfo(name).baseName());
        for (int i = 0; i < sheets; ++i) {
            auto sheet = std::make_shared<Sheet>(made.get(), 4);
            sheet->addComponent(
                std::make_shared<TextSheet>(QStringLiteral("Plan %1").arg(i), QFont(), QColor(Qt::black)));
            made->addSheet(sheet);
        }
        return files.write(name, ZOKFile::ProjectFile, opentest::body(made));
    }

    x11test::PrivateDisplay display;
    zoktest::SettingsScope settings;
    opentest::Files files;
    QProcess child;
    QString output;
};

TEST_F(BatchExportX11Test, theExportWritesEveryReadableProjectsSheetsListsTheOtherFilesAndEnds)
{
    const QString site = projectFile(QStringLiteral("Site.ykp"), 2);
    ASSERT_FALSE(site.isEmpty());
    const QByteArray whole = opentest::Files::read(site);
    const QString broken = files.writeRaw(QStringLiteral("Broken.ykp"), whole.left(whole.size() / 2));
    EXPECT_EQ(run({QStringLiteral("--exportToDxf"), broken, site}), 1) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("ZOK2: %1: ").arg(broken))) << output.toStdString();

    const QDir folder = QFileInfo(site).absoluteDir();
    EXPECT_EQ(folder.entryList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Site.dxf"), QStringLiteral("Site1.dxf")}))
        << output.toStdString();
    QFile report(folder.filePath(QStringLiteral("dxfExportReport.txt")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(report.readAll());
    EXPECT_TRUE(text.contains(broken)) << text.toStdString();
    EXPECT_FALSE(text.contains(site)) << text.toStdString();
    EXPECT_EQ(opentest::Files::read(site), whole);
}

// The user's window of the same profile is open: the export runs without a display beside it, exits 0 with
// its DXF file, writes no dump and hands the window nothing, which opens no project.
TEST_F(BatchExportX11Test, besideTheUsersOpenWindowTheExportRunsOnItsOwn)
{
    const QString site = projectFile(QStringLiteral("Site.ykp"), 1);
    ASSERT_FALSE(site.isEmpty());
    settings.set("Confirmation messages showing/Quit", false);
    Settings::getInstance()->sync();
    const QString windowOutput = files.path(QStringLiteral("window-output.txt"));
    QProcess window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display.name());
    environment.remove(QStringLiteral("XAUTHORITY"));
    window.setProcessEnvironment(environment);
    window.setProcessChannelMode(QProcess::MergedChannels);
    window.setStandardOutputFile(windowOutput);
    window.start(QStringLiteral(ZOK2_PROGRAM_DIR "/ZOK2"), QStringList());
    ASSERT_TRUE(window.waitForStarted(CHILD_TIMEOUT_MS));
    const auto mapped = [&] {
        for (const auto& w : x11test::viewableTopLevels(display.name()))
            if (w.title == QStringLiteral("ZOK 2") && !w.geometry.isEmpty())
                return true;
        return false;
    };
    ASSERT_TRUE(
        zoktest::waitUntil([&] { return mapped() || window.state() == QProcess::NotRunning; }, CHILD_TIMEOUT_MS) &&
        window.state() == QProcess::Running);
    const QStringList dumpsBefore =
        QDir(System::getTempPath()).entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Name);

    QProcessEnvironment headless = QProcessEnvironment::systemEnvironment();
    headless.remove(QStringLiteral("DISPLAY"));
    headless.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(headless);
    child.start(QStringLiteral(ZOK2_PROGRAM_DIR "/ZOK2"), {QStringLiteral("--exportToDxf"), site});
    ASSERT_TRUE(child.waitForStarted(CHILD_TIMEOUT_MS) && child.waitForFinished(CHILD_TIMEOUT_MS));
    const QString exportOutput = QString::fromUtf8(child.readAllStandardOutput() + child.readAllStandardError());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << exportOutput.toStdString();
    EXPECT_TRUE(QFile::exists(QFileInfo(site).absoluteDir().filePath(QStringLiteral("Site.dxf"))));
    EXPECT_EQ(QDir(System::getTempPath()).entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Name), dumpsBefore);
    EXPECT_FALSE(QFile::exists(OpenLaterWatcher::getHandOverPath()));
    EXPECT_EQ(window.state(), QProcess::Running);

    ::kill(static_cast<pid_t>(window.processId()), SIGTERM);
    EXPECT_TRUE(window.waitForFinished(CHILD_TIMEOUT_MS));
    QFile log(windowOutput);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString windowLog = QString::fromUtf8(log.readAll());
    EXPECT_FALSE(windowLog.contains(QStringLiteral("Opening project"))) << "the window opened nothing";
}

} // namespace
