#include "io/checkmovrel.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "system/userinfo.h"
#include "testsupport/logrecords.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

namespace {

using zoktest::waitUntil;

void setSetting(const char* key, const QVariant& value)
{
    Settings::getInstance()->setValue(QLatin1String(key), value);
}

void setCheckFrequency(int days)
{
    SelectionList list = Settings::getInstance()
                             ->getValue(QStringLiteral("Update/The frequency of update check"))
                             .value<SelectionList>();
    list.setCurrent(days);
    setSetting("Update/The frequency of update check", QVariant::fromValue(list));
}

// Reaches the protected steps of the launcher.
class Launcher : public CheckMovrel
{
public:
    using CheckMovrel::canUpdateChecking;
    using CheckMovrel::checkCloseZok2Request;
    using CheckMovrel::getStatusFilePath;
    using CheckMovrel::initStart;
    using CheckMovrel::parseStatusContains;
    using CheckMovrel::updateProgress;
};

// The program's folder, with the stand-in updater unless asked otherwise.
class ProgramFolder
{
public:
    explicit ProgramFolder(bool withUpdater = true) : dir(zoktest::sandboxRoot() + QStringLiteral("/program-XXXXXX"))
    {
        System::getInstance()->initialize(QFile::encodeName(dir.filePath(QStringLiteral("ZOK2"))).constData());
        if (withUpdater) {
            QFile::copy(QStringLiteral(ZOK_TEST_DATA_DIR "/movrel/movrel2_stub.sh"), updater());
            QFile::setPermissions(updater(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    QString updater() const { return dir.filePath(QStringLiteral("movrel2")); }

    /// The status lines the stand-in writes into the status file when started.
    void setStatusLines(const QByteArray& lines) const
    {
        QFile file(updater() + QStringLiteral(".status"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(lines);
    }

    QList<QStringList> starts() const
    {
        QList<QStringList> result;
        for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("movrel2.args.*")}, QDir::Files)) {
            if (name.endsWith(QLatin1String(".tmp")))
                continue;
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            lines.removeLast();
            result << lines;
        }
        return result;
    }

    QList<QStringList> waitForStarts(int count) const
    {
        waitUntil([&] { return starts().size() >= count; });
        return starts();
    }

    QTemporaryDir dir;
};

struct Signals
{
    int newVersion = 0;
    int closeRequests = 0;
    QStringList statusBar;
    QStringList warnings;
};

// The launcher raises these on its watching thread: each is received on this thread (the context
// objects live here), where the test reads what was seen.
void watch(CheckMovrel& launcher, Signals& seen)
{
    QObject::connect(&launcher, &CheckMovrel::signalNewVersionAvailable, &launcher, [&seen] { ++seen.newVersion; });
    QObject::connect(&launcher, &CheckMovrel::signalCloseZok2Request, &launcher, [&seen] { ++seen.closeRequests; });
    QObject::connect(&launcher, &CheckMovrel::signalStatusBarInfo, &launcher,
                     [&seen](const QString& t) { seen.statusBar << t; });
    UserInfo::initInstance(nullptr);
    QObject::connect(UserInfo::getInstance(), &UserInfo::sigShowMessageWarn, &launcher,
                     [&seen](const QString& message, const QString&, const QString& title) {
                         seen.warnings << title + QStringLiteral(": ") + message;
                     });
}

QString tempPath(const QString& name)
{
    return QDir(System::getTempPath()).absoluteFilePath(name);
}

} // namespace

TEST(CheckMovrel, checkAndUpdateGiveTheUpdaterItsCommandLine)
{
    ProgramFolder program;
    program.setStatusLines("DONE\n");
    setSetting("Library/Data base dir", QStringLiteral("/data/korvan/db"));
    setCheckFrequency(-1); // never due: only a forced check runs

    CheckMovrel launcher;
    launcher.checkUpdate(false);
    EXPECT_TRUE(program.starts().isEmpty());
    launcher.checkUpdate(true);
    ASSERT_TRUE(launcher.wait(30000));
    const QString status = tempPath(QStringLiteral("movrel_status"));
    const QString common =
        QStringLiteral("--app_bits=64|--statusfile=%1|--lockfile=%2|--dbpath=/data/korvan/db|--debug")
            .arg(status, System::getLockFilePath());
    QList<QStringList> starts = program.waitForStarts(1);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].join(QLatin1Char('|')), common + QStringLiteral("|--metascript=meta|--check|--no-gui"));

    setSetting("Update/Using unstable versions", true);
    launcher.runUpdate();
    ASSERT_TRUE(launcher.wait(30000));
    starts = program.waitForStarts(2);
    ASSERT_EQ(starts.size(), 2);
    QStringList update = starts[0].contains(QStringLiteral("--run")) ? starts[0] : starts[1];
    EXPECT_EQ(update.join(QLatin1Char('|')),
              common + QStringLiteral("|--metascript=meta-testing|--update|--no-gui|--run"));
    // The stand-in kept the lock file fresh, as the real updater does.
    EXPECT_TRUE(QFile::exists(System::getLockFilePath()));
}

TEST(CheckMovrel, updaterStartedAloneOrForItsWindow)
{
    ProgramFolder program;
    CheckMovrel launcher;
    launcher.startUpdater();
    QList<QStringList> starts = program.waitForStarts(1);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_TRUE(starts[0].contains(QStringLiteral("--statusfile="))); // no status file before any check
    EXPECT_TRUE(starts[0].contains(QStringLiteral("--update")));
    EXPECT_FALSE(launcher.isRunning());

    launcher.runGui();
    starts = program.waitForStarts(2);
    ASSERT_EQ(starts.size(), 2);
    EXPECT_TRUE(starts.contains(QStringList{QStringLiteral("--gui"), QStringLiteral("--statusfile=")}));
}

TEST(CheckMovrel, statusLinesGiveProgressAndDescription)
{
    struct Case
    {
        const char* name;
        const char* lines;
        int position;
        int end;
        const char* description;
    };
    const Case cases[] = {
        {"download", "INFO TOTALSIZE 10485760\nINFO DOWNLOADED 5242880\nPROGRESS 45 Downloading files\n", 45, 100,
         "Downloading files (5.0MB/10.0MB)"},
        {"info lines swapped", "INFO DOWNLOADED 5242880\nINFO TOTALSIZE 10485760\nPROGRESS 45 Downloading files\n", 45,
         100, "Downloading files"},
        {"preparing", "PROGRESS 0 Preparing", 0, 0, "Preparing"},
        {"no number", "PROGRESS x Checking", 0, 0, "Checking"},
        {"case of the keyword", "progress 50 Lower\nPROGRESS 20 Upper", 20, 100, "Upper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launcher launcher;
        launcher.initStart();
        launcher.parseStatusContains(QByteArray(c.lines));
        launcher.updateProgress();
        EXPECT_EQ(launcher.getPos(), c.position);
        EXPECT_EQ(launcher.getEnd(), c.end);
        EXPECT_EQ(launcher.getDescripton(), QString::fromUtf8(c.description));
    }

    Launcher launcher;
    launcher.parseStatusContains("UPDATE_STAT 123456 7\nUPDATED False\n");
    EXPECT_EQ(launcher.getBytesToDownloadCount(), 123456);
    EXPECT_TRUE(launcher.isNewVersionAvailable());
    launcher.parseStatusContains("UPDATED True\n");
    EXPECT_EQ(launcher.getBytesToDownloadCount(), 0);
    EXPECT_FALSE(launcher.isNewVersionAvailable());
    EXPECT_FALSE(launcher.isUpdateWaitingForclose());
    launcher.parseStatusContains("CLOSE\n");
    launcher.checkCloseZok2Request();
    EXPECT_TRUE(launcher.isUpdateWaitingForclose());
}

TEST(CheckMovrel, finishedCheckTellsWhetherANewVersionExists)
{
    struct Case
    {
        const char* lines;
        int newVersion;
        bool upToDate;
    };
    const Case cases[] = {
        {"UPDATED False\nDONE\n", 1, false},
        {"UPDATED True\nDONE\n", 0, true},
        {"DONE\n", 0, true},
        {"ERROR no connection\nDONE\n", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        ProgramFolder program;
        program.setStatusLines(c.lines);
        CheckMovrel launcher;
        Signals seen;
        watch(launcher, seen);
        launcher.checkUpdate(true);
        ASSERT_TRUE(launcher.wait(30000));
        QCoreApplication::processEvents();
        EXPECT_EQ(seen.newVersion, c.newVersion);
        EXPECT_EQ(seen.statusBar,
                  c.upToDate ? QStringList{QStringLiteral("Current version is up to date")} : QStringList());
        EXPECT_EQ(launcher.getCurrentStatus(), CheckMovrel::IDLE);
    }
}

TEST(CheckMovrel, updaterErrorIsShownAndEndsTheWatching)
{
    ProgramFolder program;
    program.setStatusLines("PROGRESS 10 Downloading\nERROR Server unreachable\n");
    CheckMovrel launcher;
    Signals seen;
    watch(launcher, seen);
    launcher.runUpdate();
    ASSERT_TRUE(launcher.wait(30000));
    QCoreApplication::processEvents();
    EXPECT_EQ(launcher.getErrorText(), QStringLiteral(" Server unreachable"));
    EXPECT_EQ(seen.warnings, QStringList{QStringLiteral("Updater:  Server unreachable")});
    EXPECT_EQ(launcher.getCurrentStatus(), CheckMovrel::IDLE);
}

TEST(CheckMovrel, closeRequestIsRepeatedUntilTheLauncherStops)
{
    ProgramFolder program;
    program.setStatusLines("PROGRESS 100 Installing\nCLOSE\n");
    Signals seen;
    {
        CheckMovrel launcher;
        watch(launcher, seen);
        launcher.runUpdate();
        ASSERT_TRUE(waitUntil([&] { return seen.closeRequests >= 1; }));
        EXPECT_TRUE(launcher.isUpdateWaitingForclose());
        EXPECT_TRUE(launcher.isRunning()); // polling on, every five minutes
        // A second start while watching does nothing.
        launcher.runUpdate();
        EXPECT_EQ(program.starts().size(), 1);
    } // the destructor ends the long wait at once
    EXPECT_EQ(seen.closeRequests, 1);
}

TEST(CheckMovrel, cancelEndsTheLongWaitForTheCloseAtOnceWithoutForce)
{
    ProgramFolder program;
    program.setStatusLines("PROGRESS 100 Installing\nCLOSE\n");
    CheckMovrel launcher;
    Signals seen;
    watch(launcher, seen);
    QSignalSpy terminated(&launcher, &Task::sigTerminated);
    launcher.runUpdate();
    ASSERT_TRUE(waitUntil([&] { return seen.closeRequests >= 1; }));

    QElapsedTimer clock;
    clock.start();
    launcher.cancel();
    ASSERT_TRUE(launcher.wait(10000));
    EXPECT_LT(clock.elapsed(), CheckMovrel::CLOSE_POLL_INTERVAL_MS) << "not the five-minute poll";
    EXPECT_EQ(terminated.count(), 0) << "stopped at its safe point, not by force";
    EXPECT_EQ(launcher.getCurrentStatus(), CheckMovrel::IDLE);
}

TEST(CheckMovrel, updaterThatCannotStartIsAnError)
{
    ProgramFolder program(false);
    CheckMovrel launcher;
    Signals seen;
    watch(launcher, seen);
    launcher.checkUpdate(true);
    const QString expected =
        QStringLiteral("Movrel starts error from path: %1: No such file or directory").arg(program.updater());
    EXPECT_EQ(launcher.getErrorText(), expected);
    ASSERT_TRUE(launcher.wait(30000)); // its watching loop ends on the first poll
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.warnings, QStringList{QStringLiteral("Updater: ") + expected});
    EXPECT_TRUE(seen.statusBar.isEmpty());

    CheckMovrel alone;
    alone.startUpdater();
    EXPECT_EQ(alone.getCurrentStatus(), CheckMovrel::ERROR_OCCURRED);
    EXPECT_EQ(alone.getErrorText(), expected);
}

TEST(CheckMovrel, aMissingUpdaterIsNotedOnceAndShownToNobodyUnlessTheUserAsked)
{
    zoktest::LogRecords log;
    setCheckFrequency(1);
    ProgramFolder program(false);
    const QString error =
        QStringLiteral("Movrel starts error from path: %1: No such file or directory").arg(program.updater());
    Signals seen;
    // Two starts of the program: the check at start-up and the start without a window.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        setSetting("UPDATER_LAST_CHECKING_TIME", QDateTime());
        CheckMovrel launcher;
        watch(launcher, seen);
        launcher.checkUpdate(false);
        ASSERT_TRUE(launcher.wait(30000)) << "the watching loop ends on its first poll";
        CheckMovrel alone;
        alone.startUpdater();
        EXPECT_EQ(alone.getCurrentStatus(), CheckMovrel::ERROR_OCCURRED);
        EXPECT_EQ(alone.getErrorText(), error);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.warnings.isEmpty()) << seen.warnings.join(QLatin1Char('\n')).toStdString();
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Movrel starts error")), 0);
        EXPECT_EQ(log.count(EMessage::INFO, program.updater()), 1);
    }

    // An updater that is there but cannot run is broken: that is shown even when nobody asked.
    QFile::copy(QStringLiteral(ZOK_TEST_DATA_DIR "/movrel/movrel2_stub.sh"), program.updater());
    QFile::setPermissions(program.updater(), QFile::ReadOwner | QFile::WriteOwner);
    setSetting("UPDATER_LAST_CHECKING_TIME", QDateTime());
    CheckMovrel broken;
    watch(broken, seen);
    broken.checkUpdate(false);
    ASSERT_TRUE(broken.wait(30000));
    QCoreApplication::processEvents();
    EXPECT_EQ(
        seen.warnings,
        QStringList{
            QStringLiteral("Updater: Movrel starts error from path: %1: Permission denied").arg(program.updater())});
}

TEST(CheckMovrel, checkIsDueByCalendarDays)
{
    const QDate today(2024, 3, 15);
    const QDateTime morning(today, QTime(0, 1));
    const QDateTime evening(today, QTime(23, 59));
    struct Case
    {
        const char* name;
        int frequency;
        QDateTime lastCheck;
        QDateTime now;
        bool due;
    };
    const Case cases[] = {
        {"yesterday 23:59, now 00:01", 1, QDateTime(today.addDays(-1), QTime(23, 59)), morning, true},
        {"today 00:01, now 23:59", 1, morning, evening, false},
        {"weekly, six days", 7, QDateTime(today.addDays(-6), QTime(0, 0)), evening, false},
        {"weekly, seven days", 7, QDateTime(today.addDays(-7), QTime(23, 59)), morning, true},
        {"never", -1, QDateTime(today.addDays(-400), QTime(0, 0)), morning, false},
        {"never checked", 30, QDateTime(), morning, true},
    };
    Launcher launcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSetting("START_AFTER_UPDATED", false);
        setCheckFrequency(c.frequency);
        setSetting("UPDATER_LAST_CHECKING_TIME", c.lastCheck);
        EXPECT_EQ(launcher.canUpdateChecking(c.now), c.due);
    }
    setSetting("START_AFTER_UPDATED", true); // right after an update a check is always due
    EXPECT_TRUE(launcher.canUpdateChecking(morning));
}

// Status files come from another program: damaged or oversized content is parsed within bounds.
TEST(CheckMovrel, damagedAndOversizedStatusFilesAreReadWithinBounds)
{
    Launcher launcher;
    launcher.initStart();
    const QByteArray good = "INFO TOTALSIZE 10485760\nINFO DOWNLOADED 5242880\nPROGRESS 45 Downloading files\n";
    QList<QByteArray> damaged;
    for (int cut = 0; cut <= good.size(); cut += 7)
        damaged << good.left(cut);
    damaged << QByteArray("PROGRESS 99999999999999999999 x\nINFO TOTALSIZE -5\nINFO DOWNLOADED\n")
            << QByteArray("\xff\xfe\x00PROGRESS\x00 12", 14) << QByteArray(4096, '\n')
            << QByteArray("INFO DOWNLOADED 7 Downloading\nPROGRESS 1 downloading");
    for (const QByteArray& content : damaged) {
        launcher.parseStatusContains(content);
        launcher.updateProgress();
        EXPECT_GE(launcher.getEnd(), -1);
    }

    // A status file that grew beyond the read limit: its newest lines count.
    QByteArray big;
    while (big.size() < 3 * CheckMovrel::MAX_STATUS_BYTES)
        big += "PROGRESS 1 Old line padding padding padding padding padding padding\n";
    big += "PROGRESS 77 Newest\n";
    ProgramFolder program;
    program.setStatusLines(big);
    CheckMovrel watcher;
    watcher.runUpdate();
    // The position and the description are two updates of the watching thread: wait for both.
    EXPECT_TRUE(waitUntil([&] {
        return watcher.getPos() == 77 && watcher.getDescripton() == QStringLiteral("Newest");
    })) << watcher.getPos()
        << " " << watcher.getDescripton().toStdString();
}

TEST(CheckMovrel, changingTheUpdateChannelRemovesTheUpdatersScripts)
{
    const QDir folder = QFileInfo(System::getUserAppDataPath()).dir();
    const auto makeFiles = [&folder] {
        folder.mkpath(QStringLiteral("scripts/nested"));
        for (const char* name : {"scripts/nested/a.py", "registry", "script_registry"}) {
            QFile file(folder.absoluteFilePath(QLatin1String(name)));
            file.open(QIODevice::WriteOnly);
        }
    };
    setSetting("Update/Using unstable versions", false);
    CheckMovrel launcher;
    makeFiles();
    launcher.reloadSettings(); // unchanged: nothing happens
    EXPECT_TRUE(QFile::exists(folder.absoluteFilePath(QStringLiteral("registry"))));

    setSetting("Update/Using unstable versions", true);
    launcher.reloadSettings();
    EXPECT_TRUE(launcher.isUnstableVersion());
    EXPECT_FALSE(folder.exists(QStringLiteral("scripts")));
    EXPECT_FALSE(folder.exists(QStringLiteral("registry")));
    EXPECT_FALSE(folder.exists(QStringLiteral("script_registry")));
}
