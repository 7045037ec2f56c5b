// ZOK2 started as the user starts it, on an X display: the main window maps and shows a painted
// interface over the fixture library, nothing else stays on screen, and an interrupt ends the session
// in order. The hidden run maps no window at all. Each test gives the program an X server of its own,
// so windows of tests that run at the same time on the shared display never count.

#include "x11windows.h"

#include "runner/tests/runnertestsupport.h"

#include "librarydocksupport.h"
#include "mainframecompositionfilessupport.h"

#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include "core/model/projects/complexproject.h"
#include "core/model/projects/pmsession.h"
#include "core/model/tests/damagedprojectsupport.h"
#include "system/application.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using x11test::colourCount;
using x11test::describe;

constexpr int CHILD_TIMEOUT_MS = 120000;
const QString MAIN_WINDOW_TITLE = QStringLiteral("ZOK 2");

QString program()
{
    return QStringLiteral(ZOK2_PROGRAM_DIR "/ZOK2");
}

QVariant storedValue(const QString& key)
{
    Settings::getInstance()->sync(); // takes what the child wrote
    return Settings::getInstance()->getValue(key);
}

class StartX11Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(display.isReady()) << "Xvfb did not start";
        settings.set("System.Last session close ok", true);
        settings.set("System.Last session ended with error report", false);
        settings.set("Confirmation messages showing/Quit", false);
        // No update check: its task would still run when the interrupt comes, and a running task makes
        // the window ask before it closes.
        settings.set("Update/The frequency of update check", runnertest::updateCheckNever());
        settings.restoreLater(QStringLiteral("MainFrame.state"));
        settings.restoreLater(QStringLiteral("MainFrame.geometry"));
        settings.restoreLater(QStringLiteral("MainFrame.Library.Splitter.State"));
        Settings::getInstance()->restoreValue(QStringLiteral("MainFrame.state"));
        Settings::getInstance()->sync();
    }
    void TearDown() override
    {
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(CHILD_TIMEOUT_MS);
        }
    }

    void start(const QStringList& arguments, const QString& executable = program())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.remove(QStringLiteral("XAUTHORITY")); // the shared display's cookies; ours has none
        // The news view brings the web engine, whose threads keep dynamic thread-local blocks that
        // LeakSanitizer's exit scan cannot walk (its tracer faults and the program ends with 1). The
        // program's leaks are the in-process tests' business; here only its behaviour counts.
        if (zoktest::builtWithAddressSanitizer()) {
            const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               options + (options.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
        }
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The program's output, kept by the test's own log folder for a failure's explanation.
        child.setStandardOutputFile(outputPath());
        child.start(executable, arguments);
        ASSERT_TRUE(child.waitForStarted(CHILD_TIMEOUT_MS)) << child.errorString().toStdString();
    }

    static QString outputPath()
    {
        return QDir(zoktest::sandboxRoot()).absoluteFilePath(QStringLiteral("zok2-output.txt"));
    }
    /// The end of what the program wrote, for failure messages.
    static std::string outputTail()
    {
        const QByteArray all = zoktest::readFile(outputPath());
        return all.right(3000).toStdString();
    }

    QList<x11test::TopLevel> viewable() const { return x11test::viewableTopLevels(display.name()); }

    x11test::PrivateDisplay display;
    zoktest::SettingsScope settings;
    runnertest::CappedProcess child;
};

TEST_F(StartX11Test, MainWindowMapsPaintedAndAnInterruptEndsTheSessionInOrder)
{
    docktest::DockLibrary library;
    ASSERT_TRUE(library.ready());
    Settings::getInstance()->sync();

    const QImage empty = x11test::grabRoot(display.name());
    ASSERT_FALSE(empty.isNull());
    ASSERT_TRUE(viewable().isEmpty()) << describe(viewable()).toStdString();

    start({});
    x11test::TopLevel mainWindow;
    const bool mapped = zoktest::waitUntil(
        [&] {
            for (const auto& w : viewable())
                if (w.title == MAIN_WINDOW_TITLE && !w.geometry.isEmpty()) {
                    mainWindow = w;
                    return true;
                }
            return child.state() == QProcess::NotRunning;
        },
        CHILD_TIMEOUT_MS);
    ASSERT_TRUE(mapped && mainWindow.window != 0)
        << "no main window; mapped: " << describe(viewable()).toStdString() << "; program exit " << child.exitCode()
        << "; output:\n"
        << outputTail() << "\nX server " << display.name().toStdString() << ":\n"
        << display.serverOutput().toStdString();

    // Painted: the window's area gets a real interface (many colours) that the empty root lacks.
    const QRect area = mainWindow.geometry.intersected(empty.rect());
    ASSERT_FALSE(area.isEmpty());
    QImage shown;
    const bool painted = zoktest::waitUntil(
        [&] {
            shown = x11test::grabRoot(display.name()).copy(area);
            return colourCount(shown, 16) >= 16 && shown != empty.copy(area);
        },
        CHILD_TIMEOUT_MS);
    EXPECT_TRUE(painted) << "colours in the window's area: " << colourCount(shown, 1000);

    // The kernel's STEP and IGES toolkits come with the first such file, not with the start.
    const QByteArray maps =
        zoktest::readFile(QStringLiteral("/proc/%1/maps").arg(static_cast<qint64>(child.processId())));
    ASSERT_FALSE(maps.isEmpty());
    for (const char* library : {"libTKSTEP", "libTKIGES", "libTKXSBase", "zok2exchange"})
        EXPECT_FALSE(maps.contains(library)) << library << " is loaded at start";
    // The news view and its web engine come after the window, with the view's library.
    EXPECT_TRUE(zoktest::waitUntil(
        [&] {
            const QByteArray now =
                zoktest::readFile(QStringLiteral("/proc/%1/maps").arg(static_cast<qint64>(child.processId())));
            return now.contains("libnewsview") && now.contains("libQt5WebEngineCore");
        },
        CHILD_TIMEOUT_MS))
        << "the news view did not come";

    // The main window stands alone: the splash is gone and no question or message waits.
    QList<x11test::TopLevel> others;
    for (const auto& w : viewable())
        if (w.window != mainWindow.window)
            others << w;
    EXPECT_TRUE(others.isEmpty()) << "other windows: " << describe(others).toStdString();

    ::kill(static_cast<pid_t>(child.processId()), SIGINT); // the first interrupt closes every window
    ASSERT_TRUE(child.waitForFinished(CHILD_TIMEOUT_MS))
        << "still running; windows: " << describe(viewable()).toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << outputTail();
    EXPECT_TRUE(storedValue(QStringLiteral("System.Last session close ok")).toBool());
    EXPECT_FALSE(storedValue(QStringLiteral("MainFrame.state")).toByteArray().isEmpty()) << "window state stored";
    EXPECT_FALSE(Application::isRunning());
}

// The window maps before the library files are read, and its library dock lists them once they are: the
// program's log records the show before the first library file and a build of the dock's pages with the
// fixture's entries after the last one.
TEST_F(StartX11Test, TheMainWindowMapsBeforeTheLibraryFilesAndItsDockListsThemAfter)
{
    docktest::DockLibrary library;
    ASSERT_TRUE(library.ready());
    Settings::getInstance()->sync();
    // The program's log in the settings folder the child shares with the test.
    const QString logPath = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/KORVAN/ZOK2/logger.log");
    const int logBefore = zoktest::readFile(logPath).size();
    const auto runLog = [&] { return QString::fromUtf8(zoktest::readFile(logPath).mid(logBefore)); };

    start({});
    bool mapped = false;
    ASSERT_TRUE(zoktest::waitUntil(
        [&] {
            for (const auto& w : viewable())
                mapped = mapped || (w.title == MAIN_WINDOW_TITLE && !w.geometry.isEmpty());
            return mapped || child.state() == QProcess::NotRunning;
        },
        CHILD_TIMEOUT_MS));
    ASSERT_TRUE(mapped) << "no main window; output:\n" << outputTail();
    // The load ends with a build of the dock, whose last page is the one of other parts.
    const QString loadedLine = QString::fromUtf8("Zakończono ładowanie bibliotek");
    const auto dockBuiltAfterLoad = [&] {
        const QString log = runLog();
        const int loaded = log.indexOf(loadedLine);
        return loaded >= 0 && log.indexOf(QStringLiteral("Library page other: "), loaded) > loaded;
    };
    ASSERT_TRUE(zoktest::waitUntil(dockBuiltAfterLoad, CHILD_TIMEOUT_MS)) << "the libraries did not load; output:\n"
                                                                          << outputTail();

    const QString log = runLog();
    const int shown = log.indexOf(QStringLiteral("Main window shown"));
    const int firstFile = log.indexOf(QStringLiteral("Loading library: "));
    const int loaded = log.indexOf(loadedLine);
    ASSERT_GE(shown, 0) << log.toStdString();
    EXPECT_LT(shown, firstFile) << "a library file was read before the window was shown";
    const QStringList bases = QDir(library.folderPath()).entryList({QStringLiteral("*.ydb")});
    ASSERT_GE(bases.size(), 2);
    for (const QString& base : bases)
        EXPECT_GT(log.indexOf(QStringLiteral("Loading library: ") + base), shown) << base.toStdString();
    // The dock's build after the load lists entries.
    int listed = 0;
    const QRegularExpression pageLine(QStringLiteral("Library page (\\w+): (\\d+) entries"));
    for (auto match = pageLine.globalMatch(log, loaded); match.hasNext();)
        listed += match.next().captured(2).toInt();
    EXPECT_GT(listed, 0) << log.mid(loaded).toStdString();

    ::kill(static_cast<pid_t>(child.processId()), SIGINT);
    ASSERT_TRUE(child.waitForFinished(CHILD_TIMEOUT_MS));
    EXPECT_EQ(child.exitCode(), 0) << outputTail();
}

// After a crash the welcome page asks whether to restore the session, and the crashed session gets the
// report program, whose window stays on top: it waits until the question is answered, so that it
// never hides the question's buttons.
TEST_F(StartX11Test, TheReportOfACrashedSessionWaitsUntilTheRestoreQuestionIsAnswered)
{
    docktest::DockLibrary library;
    ASSERT_TRUE(library.ready());
    // A copy of the program whose report program only records that it was started.
    const QString folder = QDir(zoktest::sandboxRoot()).absoluteFilePath(QStringLiteral("restore-program"));
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(program(), folder + QStringLiteral("/ZOK2")));
    const QString started = folder + QStringLiteral("/report-started");
    {
        QFile script(folder + QStringLiteral("/ZOK2_er"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QByteArray("#!/bin/sh\ntouch \"") + QFile::encodeName(started) + "\"\n");
    }
    QFile::setPermissions(folder + QStringLiteral("/ZOK2_er"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // What a killed program leaves: a session with a project, not closed in order, no report.
    settings.set("Sessions/Use session system", true);
    settings.set("System.Last session close ok", false);
    settings.set("System.Last session ended with error report", false);
    Settings::getInstance()->sync();
    auto project = std::make_shared<ComplexProject>();
    project->initProject();
    project->setProjectName(QStringLiteral("Hall A"));
    auto session = std::make_shared<PMSession>();
    session->setProjects({project});
    ASSERT_FALSE(session->save().isEmpty());
    const auto removeSessions = [] {
        const QDir dir(System::getSessionPath());
        for (const QString& name :
             dir.entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(dir.filePath(name));
    };

    start({}, folder + QStringLiteral("/ZOK2"));
    bool asked = false;
    zoktest::waitUntil(
        [&] {
            for (const auto& w : viewable())
                if (w.title == QStringLiteral("Restore session?"))
                    asked = true;
            return asked || child.state() == QProcess::NotRunning;
        },
        CHILD_TIMEOUT_MS);
    ASSERT_TRUE(asked) << "no restore question; mapped: " << describe(viewable()).toStdString() << "; output:\n"
                       << outputTail();
    EXPECT_FALSE(QFile::exists(started)) << "the report program started while the question is open";

    ::kill(static_cast<pid_t>(child.processId()), SIGINT); // closes the question as the user would: No
    ZOK_TRY_VERIFY(QFile::exists(started), CHILD_TIMEOUT_MS);

    child.kill();
    child.waitForFinished(CHILD_TIMEOUT_MS);
    removeSessions();
}

// SIGTERM (a log-out, a shut-down, a service manager) ends the program in order. With unsaved work the
// session stays open for the next start, which asks whether to restore it and starts no error report;
// with everything saved the session is closed and nothing is asked. A copy of the program is run whose
// report program only records that it was started.
class TerminationX11Test : public StartX11Test
{
protected:
    void SetUp() override
    {
        StartX11Test::SetUp();
        if (HasFatalFailure())
            return;
        folder = QDir(zoktest::sandboxRoot()).absoluteFilePath(QStringLiteral("terminate-program"));
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(program(), folder + QStringLiteral("/ZOK2")));
        reportStarted = folder + QStringLiteral("/report-started");
        QFile script(folder + QStringLiteral("/ZOK2_er"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QByteArray("#!/bin/sh\ntouch \"") + QFile::encodeName(reportStarted) + "\"\n");
        script.close();
        QFile::setPermissions(script.fileName(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        settings.set("Sessions/Use session system", true);
        // The writer's copy every second tells the test that the project is open.
        settings.set("Sessions/Auto save delay", QVariant::fromValue(TypeInt(1, 0, 1000, 30)));
        Settings::getInstance()->sync();
        removeSessions();
        dumpsBefore = dumps();
    }
    void TearDown() override
    {
        StartX11Test::TearDown();
        removeSessions();
    }

    static void removeSessions()
    {
        const QDir dir(System::getSessionPath());
        for (const QString& name :
             dir.entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(dir.filePath(name));
    }
    static QStringList dumps()
    {
        return QDir(System::getTempPath()).entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Name);
    }

    /// Waits until the running program's session holds one project with that many compositions.
    bool waitForSessionOf(int compositions)
    {
        return zoktest::waitUntil(
                   [&] {
                       PMSession stored;
                       if (!stored.load(false) || stored.getProjects().size() != 1)
                           return child.state() == QProcess::NotRunning;
                       return stored.getProjects().first()->getCompositions(false).size() == compositions;
                   },
                   CHILD_TIMEOUT_MS) &&
               child.state() == QProcess::Running;
    }

    /// Sends SIGTERM and expects the orderly end: exit code 0, no dump, no report program.
    void terminateInOrder()
    {
        ::kill(static_cast<pid_t>(child.processId()), SIGTERM);
        ASSERT_TRUE(child.waitForFinished(CHILD_TIMEOUT_MS)) << outputTail();
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << outputTail();
        EXPECT_EQ(dumps(), dumpsBefore) << "no crash dump";
        EXPECT_FALSE(QFile::exists(reportStarted)) << "no error report";
        EXPECT_FALSE(Application::isRunning());
    }

    QString folder;
    QString reportStarted;
    QStringList dumpsBefore;
    opentest::Files files;
};

TEST_F(TerminationX11Test, UnsavedWorkIsOfferedAgainByTheNextStartWithoutAnErrorReport)
{
    // A composition file opens into a new project: unsaved work.
    const QString part = files.write(QStringLiteral("part.ycf"), ZOKFile::CompositionFile,
                                     filestest::body(filestest::boxComposition(QStringLiteral("Panel part"))));
    ASSERT_FALSE(part.isEmpty());
    start({part}, folder + QStringLiteral("/ZOK2"));
    ASSERT_TRUE(waitForSessionOf(1)) << "the project did not open; output:\n" << outputTail();

    terminateInOrder();
    EXPECT_FALSE(storedValue(QStringLiteral("System.Last session close ok")).toBool());
    EXPECT_TRUE(storedValue(QStringLiteral("System.Last session ended with error report")).toBool());
    PMSession stored;
    ASSERT_TRUE(stored.load(true));
    EXPECT_EQ(stored.getProjectsCount(), 1);
    EXPECT_FALSE(stored.isClosed());

    // The next start asks, and the ended session gets no report program.
    start({}, folder + QStringLiteral("/ZOK2"));
    bool asked = false;
    zoktest::waitUntil(
        [&] {
            for (const auto& w : viewable())
                asked = asked || w.title == QStringLiteral("Restore session?");
            return asked || child.state() == QProcess::NotRunning;
        },
        CHILD_TIMEOUT_MS);
    ASSERT_TRUE(asked) << "no restore question; mapped: " << describe(viewable()).toStdString() << "; output:\n"
                       << outputTail();
    ::kill(static_cast<pid_t>(child.processId()), SIGINT); // closes the question as the user would: No
    // A report due would have been started once the question was answered, before the main window maps.
    bool mapped = false;
    zoktest::waitUntil(
        [&] {
            for (const auto& w : viewable())
                mapped = mapped || (w.title == MAIN_WINDOW_TITLE && !w.geometry.isEmpty());
            return mapped || child.state() == QProcess::NotRunning;
        },
        CHILD_TIMEOUT_MS);
    ASSERT_TRUE(mapped) << "no main window; output:\n" << outputTail();
    terminateInOrder();
    EXPECT_FALSE(QFile::exists(reportStarted)) << "the report program started for an orderly end";
}

TEST_F(TerminationX11Test, WithEverythingSavedTheNextStartOffersNothing)
{
    const ProjectPtr made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Saved"));
    const QString saved = files.write(QStringLiteral("Saved.ykp"), ZOKFile::ProjectFile, opentest::body(made));
    ASSERT_FALSE(saved.isEmpty());
    const QByteArray before = opentest::Files::read(saved);
    start({saved}, folder + QStringLiteral("/ZOK2"));
    ASSERT_TRUE(waitForSessionOf(0)) << "the project did not open; output:\n" << outputTail();

    terminateInOrder();
    EXPECT_TRUE(storedValue(QStringLiteral("System.Last session close ok")).toBool());
    EXPECT_FALSE(storedValue(QStringLiteral("System.Last session ended with error report")).toBool());
    // What the welcome page asks by: the newest session is closed.
    PMSession stored;
    ASSERT_TRUE(stored.load(true));
    EXPECT_TRUE(stored.isClosed());
    EXPECT_EQ(opentest::Files::read(saved), before) << "nothing was written over the project";
}

// A project read stuck for good (as one in the modelling kernel that never returns) does not keep the
// ended program, and with it the single-instance lock, so that the next start would show nothing: the end
// waits a bounded time for it and then ends the process at once.
TEST_F(TerminationX11Test, AReadThatNeverEndsDoesNotKeepTheEndedProgram)
{
    const ProjectPtr made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Stuck"));
    const QString stuck = files.write(QStringLiteral("Stuck.ykp"), ZOKFile::ProjectFile, opentest::body(made));
    ASSERT_FALSE(stuck.isEmpty());
    const QString stalled = QDir(zoktest::sandboxRoot()).absoluteFilePath(QStringLiteral("read-stalled"));
    QFile::remove(stalled);
    qputenv("ZOK2_TEST_STALL_PROJECT_READ", QFile::encodeName(stalled));
    start({stuck}, folder + QStringLiteral("/ZOK2"));
    qunsetenv("ZOK2_TEST_STALL_PROJECT_READ");
    ASSERT_TRUE(zoktest::waitUntil([&] { return QFile::exists(stalled) || child.state() == QProcess::NotRunning; },
                                   CHILD_TIMEOUT_MS));
    ASSERT_EQ(child.state(), QProcess::Running) << outputTail();
    ASSERT_TRUE(Application::isRunning());

    terminateInOrder();
    EXPECT_TRUE(QString::fromStdString(outputTail()).contains(QStringLiteral("it ends at once"))) << outputTail();
}

// The shapes that would run the kernel away (a compound doubling the level below 60 times, a trimmed
// curve's NaN parameter) in a model, of a project and of a composition file, opened at the window with
// its address space capped: a walk of their 2^60 occurrences would never end and a read allocating for
// them would fail; the file opens with the model refused (a project's open says so in its box) and the
// window goes on. The refusal costs the window less than a second of processor time more than the open
// of the same file with a sound model does: the time bound (20 s) of a reader that ran away would show
// as the stuck thread's processor time, whatever the load of the machine.
TEST_F(TerminationX11Test, ARunawayShapeOpensRefusedAtTheWindowInBoundedMemoryWithinASecond)
{
    using namespace damagedprojects;
    // The window with its threads, its OpenGL driver and the web engine of the news view maps about
    // 8 GiB of address space at its start; a read allocating for a doubled compound needs exabytes.
    constexpr qint64 cap = qint64(16) << 30;
    int n = 0;
    // The processor time of the window, from its start to its end by the test once the file is open
    // (for a damaged project: once its box tells of the damage).
    const auto openCost = [&](const StoredSet& set, bool inProject, bool damaged) {
        auto enclosure = damagedprojects::coded(QStringLiteral("enclosure"));
        enclosure->addModel(modelHolding(set));
        QString path;
        if (inProject) {
            const ProjectPtr made = opentest::makeProject(Project::SWITCHBOARD_PROJECT, QStringLiteral("Runaway"));
            made->addComposition(enclosure, false);
            path = files.write(QStringLiteral("runaway%1.ykp").arg(++n), ZOKFile::ProjectFile, opentest::body(made));
        } else {
            path = files.write(QStringLiteral("runaway%1.ycf").arg(++n), ZOKFile::CompositionFile,
                               filestest::body(enclosure));
        }
        EXPECT_FALSE(path.isEmpty());
        removeSessions();
        settings.set("System.Last session close ok", true);
        Settings::getInstance()->sync();

        const double before = runnertest::endedChildrenCpuSeconds();
        child.capAddressSpace(cap);
        start({path}, folder + QStringLiteral("/ZOK2"));
        if (inProject && damaged) {
            // The open's one box about the damage, which waits for the user.
            const QString title = QStringLiteral("Open project %1").arg(path);
            bool told = false;
            zoktest::waitUntil(
                [&] {
                    for (const auto& w : viewable())
                        told = told || w.title == title;
                    return told || child.state() == QProcess::NotRunning;
                },
                CHILD_TIMEOUT_MS);
            EXPECT_TRUE(told) << "no box about the damage; windows: " << describe(viewable()).toStdString()
                              << "; output:\n"
                              << outputTail();
        } else {
            EXPECT_TRUE(waitForSessionOf(1)) << "the file did not open; output:\n" << outputTail();
        }
        EXPECT_EQ(child.state(), QProcess::Running) << outputTail();
        if (damaged)
            EXPECT_TRUE(QString::fromStdString(outputTail()).contains(QStringLiteral("enclosure"))) << outputTail();
        child.kill();
        EXPECT_TRUE(child.waitForFinished(CHILD_TIMEOUT_MS));
        return runnertest::endedChildrenCpuSeconds() - before;
    };
    const StoredSet box = setOf(BRepPrimAPI_MakeBox(100, 200, 300).Shape());
    const struct
    {
        const char* what;
        StoredSet set;
    } shapes[] = {{"the doubling compound", setOf(doublingCompound(60))}, {"a NaN trimmed curve", nanTrimmedCurve()}};
    for (const bool inProject : {true, false}) {
        const std::string where = inProject ? " in a project" : " in a composition file";
        double sound = 0;
        {
            SCOPED_TRACE("a sound model" + where);
            sound = openCost(box, inProject, false);
        }
        for (const auto& shape : shapes) {
            SCOPED_TRACE(shape.what + where);
            const double runaway = openCost(shape.set, inProject, true);
            EXPECT_LT(runaway - sound, runnertest::builtWithSanitizer() ? 5.0 : 1.0)
                << "the sound model's open " << sound << " s, the refusal's " << runaway << " s";
        }
    }
}

TEST_F(StartX11Test, CheckRunningMapsNoWindow)
{
    x11test::MapWatch watch(display.name());
    ASSERT_TRUE(watch.isOpen());
    // The watch must see a window that does map, or an empty record would prove nothing.
    const unsigned long marker = watch.mapMarker();
    const auto markerSeen = [&] {
        for (const auto& w : watch.mappedSoFar())
            if (w.window == marker)
                return true;
        return false;
    };
    ZOK_TRY_VERIFY(markerSeen(), CHILD_TIMEOUT_MS);

    start({QStringLiteral("--check-running")});
    ASSERT_TRUE(child.waitForFinished(CHILD_TIMEOUT_MS));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    QList<x11test::TopLevel> mapped;
    for (const auto& w : watch.mappedSoFar())
        if (w.window != marker)
            mapped << w;
    EXPECT_TRUE(mapped.isEmpty()) << "mapped: " << describe(mapped).toStdString();
}

TEST_F(StartX11Test, SettingsModeShowsOnlyTheDialogAndAnInterruptRejectsIt)
{
    x11test::MapWatch watch(display.name());
    ASSERT_TRUE(watch.isOpen());
    start({QStringLiteral("--settings")});
    QList<x11test::TopLevel> shown;
    const bool up = zoktest::waitUntil(
        [&] {
            shown = viewable();
            return !shown.isEmpty() || child.state() == QProcess::NotRunning;
        },
        CHILD_TIMEOUT_MS);
    ASSERT_TRUE(up && !shown.isEmpty()) << "no dialog; program exit " << child.exitCode() << "; output:\n"
                                        << outputTail();

    ::kill(static_cast<pid_t>(child.processId()), SIGINT); // closes the dialog as the user would: rejected
    ASSERT_TRUE(child.waitForFinished(CHILD_TIMEOUT_MS));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    for (const auto& w : watch.mappedSoFar()) {
        EXPECT_NE(w.title, MAIN_WINDOW_TITLE) << "the settings mode builds no main window";
        EXPECT_FALSE(w.title.contains(QLatin1String("running"))) << "nor a splash: " << w.title.toStdString();
    }
}

} // namespace
