// ZOK2 as a child process (offscreen): the running-instance query, the updater's lock, the log level
// switches, the hidden runs, the restart after an update, the second instance's hand-over and the
// cleaning of report files by the instance that holds the lock.

#include "runner/openlaterwatcher.h"
#include "runner/tests/runnertestsupport.h"

#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include "system/application.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

// Starts the built program with chosen arguments and judges it from outside, by exit code, log
// growth, stored settings and files left on disk. A test prepares settings and files, syncs the
// settings so that the child process can read them, notes the log size, runs the child and then
// looks at what changed. The fixture's SetUp gives each test an orderly last session, no updater
// stamp and no hand-over file, and its TearDown ends a child that is still alive. The derived
// fixture runs a copy of the program from its own folder. The start script's test uses no fixture,
// just bash.
const QString CLOSE_OK = QStringLiteral("System.Last session close ok");
const QString ERROR_REPORT = QStringLiteral("System.Last session ended with error report");
const QString RESTART = QStringLiteral("MOVREL_PROGRAM_RESTART");
// Applies to each wait separately: one run waits up to this long for the start and again for the
// end.
constexpr int CHILD_TIMEOUT_MS = 90000;

QString program()
{
    return QStringLiteral(ZOK2_PROGRAM_DIR "/ZOK2");
}

QString logPath()
{
    return QDir(System::getUserAppDataPath()).absoluteFilePath(QStringLiteral("logger.log"));
}

QString tempFile(const QString& name)
{
    return QDir(System::getTempPath()).absoluteFilePath(name);
}

// Size in bytes, 0 while no log exists yet. Take it before the child starts, because logSince()
// uses it as the offset to read from.
qint64 logSize()
{
    return QFileInfo(logPath()).size();
}

// What the program log gained since the given size.
QString logSince(qint64 size)
{
    // A log that cannot be opened gives an empty string, so a check that expects a line fails
    // instead of passing unnoticed.
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // With a size of 1200 taken before the run and a log of 1500 bytes now, the last 300 bytes are
    // returned.
    file.seek(size);
    return QString::fromUtf8(file.readAll());
}

QVariant storedValue(const QString& key)
{
    Settings::getInstance()->sync(); // takes what the child wrote
    return Settings::getInstance()->getValue(key);
}

// A failed ASSERT leaves just this helper, and the calling test goes on. The file is closed on
// return, so its bytes are on disk before a child is started.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// Holds the single-instance lock as a running instance would, for the test's lifetime.
class InstanceLock
{
public:
    InstanceLock()
    {
        // O_CLOEXEC matters here: a flock belongs to the open file, so a child that inherited the
        // descriptor would keep the lock alive after this object has closed it.
        fd = ::open(QFile::encodeName(Application::getInstanceLockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC,
                    0600);
        // LOCK_NB makes a lock held elsewhere show up at once as isLocked() == false instead of
        // blocking the test.
        locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    }
    ~InstanceLock()
    {
        // Closing the descriptor releases the lock; the file itself stays, since its existence
        // alone does not mean that an instance runs.
        if (fd >= 0)
            ::close(fd);
    }
    bool isLocked() const { return locked; }

private:
    int fd = -1;
    bool locked = false;
};

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A session left "not closed" would make a child start the real report program.
        settings.set(CLOSE_OK, true);
        settings.set(ERROR_REPORT, false);
        settings.set(RESTART, false);
        settings.set("Confirmation messages showing/Quit", false);
        // No update check: its task would still run when an interrupt comes, and a running task makes
        // the window ask before it closes.
        settings.set("Update/The frequency of update check", runnertest::updateCheckNever());
        // The child is another process and reads the stored settings, so they must be written out
        // before it starts.
        Settings::getInstance()->sync();
        // A fresh stamp left by an earlier test would make the child exit with 3.
        QFile::remove(System::getLockFilePath());
        QFile::remove(OpenLaterWatcher::getHandOverPath());
    }
    void TearDown() override
    {
        // Reached with a live child when an ASSERT ended the test early. Left running, it could
        // hold the instance lock and write settings during the next test.
        if (child.state() != QProcess::NotRunning) {
            child.kill();
            child.waitForFinished(CHILD_TIMEOUT_MS);
        }
        QFile::remove(System::getLockFilePath());
        QFile::remove(OpenLaterWatcher::getHandOverPath());
    }

    void start(const QStringList& arguments, const QString& workingDir = QString())
    {
        // Begins with the test's own environment because setProcessEnvironment() replaces
        // everything the child would otherwise inherit.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        if (!workingDir.isEmpty())
            child.setWorkingDirectory(workingDir);
        child.start(program(), arguments);
        ASSERT_TRUE(child.waitForStarted(CHILD_TIMEOUT_MS)) << child.errorString().toStdString();
    }

    /// Runs the program to its end; the exit code, or -1 when it did not end normally in time.
    int run(const QStringList& arguments, const QString& workingDir = QString())
    {
        start(arguments, workingDir);
        // The exit code means something only after a normal end. A crash, a timeout or a failed
        // start gives -1, which no test here expects.
        if (!child.waitForFinished(CHILD_TIMEOUT_MS) || child.exitStatus() != QProcess::NormalExit)
            return -1;
        return child.exitCode();
    }

    zoktest::SettingsScope settings;
    QProcess child;
};

// ------------------------------------------------------------------------------------ running-instance query

TEST_F(StartupTest, SingleArgumentBeginningWithRAnswersTheRunningQuestion)
{
    struct Case
    {
        const char* argument;
        bool lockHeld;
        int exitCode;
    };
    // "readme" and "rx" show that the first letter decides, not the whole word. The exit code is
    // the answer: 0 when the lock is free, 1 when it is held.
    const Case cases[] = {{"r", false, 0}, {"readme", false, 0}, {"r", true, 1}, {"rx", true, 1}};
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the lock is free again before the next case. The "rx"
        // case could not take it while the lock of the case before was still open.
        std::unique_ptr<InstanceLock> lock;
        if (c.lockHeld) {
            lock = std::make_unique<InstanceLock>();
            ASSERT_TRUE(lock->isLocked());
        }
        const qint64 before = logSize();
        EXPECT_EQ(run({QString::fromLatin1(c.argument)}), c.exitCode) << c.argument << " held " << c.lockHeld;
        EXPECT_EQ(logSize(), before) << "the query logs nothing: " << c.argument;
    }
}

// ------------------------------------------------------------------------------------ updater's lock file

TEST_F(StartupTest, UpdaterLockStampDecidesWhetherTheProgramStarts)
{
    struct Case
    {
        const char* name;
        // The stamp's age in seconds when the program reads it, or its fixed text.
        qint64 age;
        // When not empty, this is written as it stands and the age is ignored.
        QByteArray text;
        int exitCode;
    };
    // With the clock at 10000, the first three stamps are 9997, 13600 and 9940. The recent one and
    // the future one stop the program with 3; the old one and the unreadable one let it start.
    const Case cases[] = {
        {"3 s old", 3, {}, 3},
        {"in the future", -3600, {}, 3},
        {"60 s old", 60, {}, 0},
        {"not a number", 0, QByteArray("soon"), 0},
    };
    for (const Case& c : cases) {
        // Computes the stamp anew at each call, so its age stays at c.age however long the run
        // takes.
        const auto stamp = [&c] {
            return c.text.isEmpty() ? QByteArray::number(QDateTime::currentSecsSinceEpoch() - c.age) : c.text;
        };
        writeFile(System::getLockFilePath(), stamp());
        // As a working updater does, the stamp is rewritten (atomically) while the program starts, so that
        // its age does not depend on how long a busy machine takes to start the program.
        std::atomic<bool> running{true};
        // The thread uses locals of this loop pass by reference, so it must be joined before the
        // pass ends. Put no ASSERT between here and the join: it would return with the thread
        // still joinable, and destroying such a thread terminates the whole test program.
        std::thread updater([&] {
            while (running) {
                QSaveFile file(System::getLockFilePath());
                if (file.open(QIODevice::WriteOnly)) {
                    file.write(stamp());
                    file.commit();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
        });
        const qint64 before = logSize();
        const int exitCode = run({QStringLiteral("--check-running")});
        // Clear the flag first, or join() would wait forever. The join takes up to one sleep of
        // 200 ms, and after it no stamp of this case can overwrite the next one's.
        running = false;
        updater.join();
        EXPECT_EQ(exitCode, c.exitCode) << c.name;
        if (c.exitCode == 3)
            EXPECT_EQ(logSize(), before) << "nothing logged while the updater works: " << c.name;
        else
            EXPECT_TRUE(logSince(before).contains(QStringLiteral("ZOK2 rev version: 5322"))) << c.name;
    }
}

// ------------------------------------------------------------------------------------ log level

TEST_F(StartupTest, SwitchesOverrideTheLogLevel)
{
    struct Case
    {
        QStringList switches;
        bool infoKept;
        bool debugKept;
    };
    // -d is given in every case: alone it lets debug lines through, with -v the log stops at info,
    // and with -q info lines are dropped too.
    const Case cases[] = {
        {{QStringLiteral("-d")}, true, true},
        {{QStringLiteral("-v"), QStringLiteral("-d")}, true, false},
        {{QStringLiteral("-q"), QStringLiteral("-d")}, false, false},
    };
    for (const Case& c : cases) {
        const qint64 before = logSize();
        // An ASSERT, since the log of a run that failed says nothing about the filter.
        ASSERT_EQ(run(c.switches + QStringList{QStringLiteral("--check-running")}), 0);
        const QString added = logSince(before);
        // The filter applies from the switches on: look after the first line the main window logs.
        const int constructor = added.indexOf(QStringLiteral("MainFrame::MainFrame"));
        // Stays empty when the constructor's line was not logged, so a case that expects debug
        // lines then fails.
        const QString after = constructor < 0 ? QString() : added.mid(constructor);
        const QString name = c.switches.join(QLatin1Char(' '));
        EXPECT_EQ(added.contains(QStringLiteral("INFO main: ZOK2 rev version: 5322")), c.infoKept)
            << name.toStdString();
        EXPECT_EQ(after.contains(QStringLiteral("] DEBUG ")), c.debugKept) << name.toStdString();
        if (!c.infoKept) {
            EXPECT_FALSE(after.contains(QStringLiteral("] INFO "))) << name.toStdString();
        }
    }
}

// ------------------------------------------------------------------------------------ modes

TEST_F(StartupTest, HiddenRunsBuildTheWindowAndEndWithoutASession)
{
    for (const char* argument : {"--check-running", "--run-after-update"}) {
        // Set to true before each run, so that finding false afterwards proves that this run reset
        // it.
        settings.set(ERROR_REPORT, true);
        Settings::getInstance()->sync();
        const qint64 before = logSize();
        EXPECT_EQ(run({QString::fromLatin1(argument)}), 0) << argument;
        const QString added = logSince(before);
        EXPECT_TRUE(added.contains(QStringLiteral("ZOK2 rev version: 5322"))) << argument;
        EXPECT_TRUE(added.contains(QStringLiteral("MainFrame::MainFrame"))) << argument;
        EXPECT_TRUE(storedValue(CLOSE_OK).toBool()) << "no event loop ran: " << argument;
        EXPECT_FALSE(storedValue(ERROR_REPORT).toBool()) << "reset at every start: " << argument;
    }
}

TEST_F(StartupTest, RunAfterUpdateWithTheRestartFlagStartsNormallyAndClearsIt)
{
    settings.set(RESTART, true);
    Settings::getInstance()->sync();
    // Uses start() and not run(): with the restart flag set the program opens a normal session,
    // which does not end by itself.
    start({QStringLiteral("--run-after-update")});
    // The session flag goes to false right before the event loop.
    ZOK_TRY_VERIFY(!storedValue(CLOSE_OK).toBool() || child.state() == QProcess::NotRunning, CHILD_TIMEOUT_MS);
    // The wait above also stops when the child has died, which saves the full timeout; this line
    // tells the two outcomes apart.
    ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
    EXPECT_FALSE(storedValue(RESTART).toBool());

    ::kill(static_cast<pid_t>(child.processId()), SIGINT); // closes every window as the user would
    ASSERT_TRUE(child.waitForFinished(CHILD_TIMEOUT_MS));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    // It was false while the session ran, so true now shows that the window closed in order and
    // not merely that the process ended.
    EXPECT_TRUE(storedValue(CLOSE_OK).toBool());
    EXPECT_FALSE(Application::isRunning());
}

// ------------------------------------------------------------------------------------ second instance

TEST_F(StartupTest, SecondInstanceHandsItsFilesOverAndLeavesReportFiles)
{
    const QString folder = QDir(zoktest::sandboxRoot()).absoluteFilePath(QStringLiteral("second"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeFile(folder + QStringLiteral("/y.ykp"), "project");
    writeFile(folder + QStringLiteral("/x.ycf"), "composition");
    writeFile(tempFile(QStringLiteral("ZOK2_er_running")), "report");
    writeFile(tempFile(QStringLiteral("running.dmp")), "dump");

    InstanceLock lock;
    ASSERT_TRUE(lock.isLocked());
    // The names are relative and the child's working directory is the folder, so the program
    // itself has to make them absolute. Exit code 2 marks the run that found the lock taken.
    EXPECT_EQ(run({QStringLiteral("y.ykp"), QStringLiteral("x.ycf")}, folder), 2);

    // The hand-over file has one path per line in the local 8-bit encoding; skipping empty parts
    // drops what follows the last line break.
    const QStringList lines =
        QString::fromLocal8Bit(zoktest::readFile(OpenLaterWatcher::getHandOverPath())).split('\n', Qt::SkipEmptyParts);
    // Compares the order as well as the names. The paths must be absolute because the instance
    // that reads them may have another working directory.
    EXPECT_EQ(lines, QStringList({QDir(folder).absoluteFilePath(QStringLiteral("y.ykp")),
                                  QDir(folder).absoluteFilePath(QStringLiteral("x.ycf"))}));
    // Only the instance that holds the lock cleans.
    EXPECT_TRUE(QFileInfo::exists(tempFile(QStringLiteral("ZOK2_er_running"))));
    EXPECT_TRUE(QFileInfo::exists(tempFile(QStringLiteral("running.dmp"))));
    // TearDown does not remove these files, and a later test's child that gets the lock would find
    // them.
    QFile::remove(tempFile(QStringLiteral("ZOK2_er_running")));
    QFile::remove(tempFile(QStringLiteral("running.dmp")));
}

TEST_F(StartupTest, LockHolderCleansReportFilesExceptLockedOnes)
{
    writeFile(tempFile(QStringLiteral("ZOK2_er_old")), "report");
    writeFile(tempFile(QStringLiteral("old.dmp")), "dump");
    writeFile(tempFile(QStringLiteral("held.dmp")), "dump");
    // A read-only descriptor is enough for flock. The lock belongs to this open file, so an
    // attempt by the child through its own descriptor is refused.
    const int held = ::open(QFile::encodeName(tempFile(QStringLiteral("held.dmp"))).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    // No InstanceLock is taken in this test, so the child gets the lock and is the one that
    // cleans.
    EXPECT_EQ(run({QStringLiteral("--check-running")}), 0);
    EXPECT_FALSE(QFileInfo::exists(tempFile(QStringLiteral("ZOK2_er_old"))));
    EXPECT_FALSE(QFileInfo::exists(tempFile(QStringLiteral("old.dmp"))));
    EXPECT_TRUE(QFileInfo::exists(tempFile(QStringLiteral("held.dmp"))));
    ::close(held);
    QFile::remove(tempFile(QStringLiteral("held.dmp")));
}

} // namespace

namespace {

// ------------------------------------------------------------------------------------ start script

TEST(RunScriptTest, WithoutADisplayItSaysHowToStartAndFails)
{
    const QString script = QDir(QStringLiteral(ZOK_TEST_DATA_DIR "/../../../scripts")).absoluteFilePath("run.sh");
    ASSERT_TRUE(QFileInfo::exists(script)) << script.toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables have to go, since either one may point to the desktop on which the tests are
    // run.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess shell;
    shell.setProcessEnvironment(environment);
    shell.start(QStringLiteral("bash"), {script});
    ASSERT_TRUE(shell.waitForFinished(CHILD_TIMEOUT_MS));
    EXPECT_EQ(shell.exitCode(), 1);
    // Compares the whole error output, so a changed wording or an additional line fails too.
    EXPECT_EQ(shell.readAllStandardError(), QByteArray("Use a desktop session or run: xvfb-run bash scripts/run.sh\n"));
    EXPECT_TRUE(shell.readAllStandardOutput().isEmpty()) << "nothing installed or built";
}

} // namespace

namespace {

// ------------------------------------------------------------------------------------ previous session

// A copy of ZOK2 whose error-report program is a script that records how it was started.
class PreviousSessionTest : public StartupTest
{
protected:
    void SetUp() override
    {
        StartupTest::SetUp();
        folder = QDir(zoktest::sandboxRoot()).absoluteFilePath(QStringLiteral("copied-program"));
        // QFile::copy() does not overwrite, and a record from an earlier run would count as a
        // start of this one.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(QFile::copy(program(), folder + QStringLiteral("/ZOK2")));
        record = folder + QStringLiteral("/started.txt");
        // The script appends one line per start with the number of its arguments, so two starts
        // without arguments leave "arguments: 0" twice.
        writeFile(folder + QStringLiteral("/ZOK2_er"),
                  QByteArray("#!/bin/sh\necho \"arguments: $#\" >> \"") + QFile::encodeName(record) + "\"\n");
        // A newly written file is not executable, and the program could not start the script
        // without the owner's execute right.
        QFile::setPermissions(folder + QStringLiteral("/ZOK2_er"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // Stores how the previous session is said to have ended, then runs the copy to its end. It
    // does not go through start(), which launches the program in its original folder.
    int runCopy(bool closedInOrder, bool reportLeft)
    {
        settings.set(CLOSE_OK, closedInOrder);
        settings.set(ERROR_REPORT, reportLeft);
        Settings::getInstance()->sync();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(environment);
        // A mode that starts the report at once and ends by itself (no updater in the copied folder); the
        // batch modes start none (batchexport_test.cpp).
        child.start(folder + QStringLiteral("/ZOK2"), {QStringLiteral("--check-updates")});
        if (!child.waitForFinished(CHILD_TIMEOUT_MS) || child.exitStatus() != QProcess::NormalExit)
            return -1;
        return child.exitCode();
    }

    QStringList recordedStarts() const
    {
        return QString::fromLatin1(zoktest::readFile(record)).split('\n', Qt::SkipEmptyParts);
    }

    QString folder;
    QString record;
};

TEST_F(PreviousSessionTest, OnlyASessionThatNeitherClosedNorLeftAReportGetsTheReportProgram)
{
    // Sessions that need no report first: a start they caused would be recorded before the last one's.
    EXPECT_EQ(runCopy(true, false), 0);
    // Not closed, but a report was already made: the report program must stay out, and the run
    // must reset the flag.
    EXPECT_EQ(runCopy(false, true), 0);
    EXPECT_FALSE(storedValue(ERROR_REPORT).toBool()) << "the flag speaks of the one session before";
    EXPECT_EQ(runCopy(false, false), 0);
    // The script is a process of its own and may write its line after the program has ended, hence
    // the wait.
    ZOK_TRY_VERIFY(!recordedStarts().isEmpty(), CHILD_TIMEOUT_MS);
    // Exactly one line means that the third run started the script once and the two before it did
    // not.
    EXPECT_EQ(recordedStarts(), QStringList{QStringLiteral("arguments: 0")});
}

} // namespace
