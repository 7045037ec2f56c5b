// Sessions that end badly, end to end: the real programs run as child processes from a copy of the
// program folder, and the error-report program they start sends to a stand-in of the reporting service.
#include "gui/frames/mainframe/choicesetting.h"
#include "runner/tests/errorreportsupport.h"
#include "system/application.h"
#include "system/errraportmanager.h"
#include "system/serviceaddress.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "testsupport/httpstandin.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <csignal>
#include <list>
#include <sys/types.h>

namespace {

using zoktest::formField;

const QString SENDING = QStringLiteral("System/Error handle/Sending raports");
const QString ENDED_WITH_REPORT = QStringLiteral("System.Last session ended with error report");
const QString SESSION_CLOSE_OK = QStringLiteral("System.Last session close ok");

QStringList dumps()
{
    return QDir(System::getTempPath()).entryList({QStringLiteral("*.dmp")}, QDir::Files);
}

bool settingOnDisk(const QString& key)
{
    Settings::getInstance()->sync(); // takes in what the children wrote
    return Settings::getInstance()->getValue(key).toBool();
}

/// A copy of the built programs and their translations in a temporary folder, so that a program
/// that starts another one from its own folder never starts (or is mistaken for) the build's. Every
/// process still running from the copy is killed when it goes.
class ProgramFolder
{
public:
    ProgramFolder()
    {
        const QDir built(QStringLiteral(ZOK2_PROGRAM_DIR));
        for (const char* name : {"ZOK2", "ZOK2_er"}) {
            const QString target = path(QLatin1String(name));
            ok = ok && QFile::copy(built.absoluteFilePath(QLatin1String(name)), target) &&
                 QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::ExeOwner);
        }
        QDirIterator lang(built.absoluteFilePath(QStringLiteral("lang")), QDir::Files);
        ok = ok && QDir(folder.path()).mkdir(QStringLiteral("lang"));
        while (ok && lang.hasNext()) {
            const QString source = lang.next();
            ok = QFile::copy(source, path(QStringLiteral("lang/") + QFileInfo(source).fileName()));
        }
    }

    ~ProgramFolder() { killAll(); }

    bool isReady() const { return ok && folder.isValid(); }
    QString path(const QString& name) const { return QDir(folder.path()).absoluteFilePath(name); }

    /// Ids of the running processes whose program lies in this folder.
    QList<pid_t> processes() const
    {
        QList<pid_t> found;
        const QString prefix = QFileInfo(folder.path()).canonicalFilePath() + QLatin1Char('/');
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const pid_t pid = entry.toInt(&number);
            if (!number)
                continue;
            const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
            if (exe.startsWith(prefix) && !isZombie(pid))
                found << pid;
        }
        return found;
    }

    /// Whether an error-report program of this folder runs.
    bool reportProgramRuns() const
    {
        for (pid_t pid : processes()) {
            if (QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)).endsWith(QLatin1String("/ZOK2_er")))
                return true;
        }
        return false;
    }

    void killAll() const
    {
        for (pid_t pid : processes())
            ::kill(pid, SIGKILL);
        zoktest::waitUntil([this] { return processes().isEmpty(); }, 10000);
    }

private:
    static bool isZombie(pid_t pid)
    {
        const QByteArray stat = zoktest::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
        const int close = stat.lastIndexOf(')');
        return close < 0 || stat.mid(close + 2, 1) == "Z";
    }

    QTemporaryDir folder;
    bool ok = true;
};

class CrashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programs.isReady());
        ASSERT_TRUE(standIn.start());
        environment.insert(QLatin1String(ServiceAddress::ENVIRONMENT_VARIABLE), standIn.address(QString()));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        settings.restoreLater(SENDING);
        settings.restoreLater(ENDED_WITH_REPORT);
        storeChoice(SENDING, 1);
        // The last session closed in order: a first start has no report to send.
        settings.set(SESSION_CLOSE_OK, true);
        settings.set(ENDED_WITH_REPORT, false);
        Settings::getInstance()->sync();
        clearReportFiles();
    }

    void TearDown() override
    {
        for (QProcess& process : children) {
            process.kill();
            process.waitForFinished(30000);
        }
        programs.killAll();
        clearReportFiles();
    }

    static void clearReportFiles()
    {
        QDir folder(System::getTempPath());
        for (const QString& name : folder.entryList(QDir::Files)) {
            if (name.endsWith(QLatin1String(".dmp")) || name.startsWith(QLatin1String(ErrRaportManager::FILE_PREFIX)))
                folder.remove(name);
        }
    }

    /// The requests that posted an error report (the main program's welcome page asks the same
    /// service for its news).
    QList<QByteArray> reports() const
    {
        QList<QByteArray> found;
        for (const QByteArray& request : standIn.requests) {
            if (request.startsWith("POST " + QByteArray(ErrRaportManager::REPORT_PATH) + " "))
                found << request;
        }
        return found;
    }

    /// Starts the main program and waits until its session has begun (the window shown and the
    /// session marked as not closed in order).
    void startSession(QProcess& process)
    {
        start(process, QStringLiteral("ZOK2"));
        ASSERT_TRUE(zoktest::waitUntil(
            [&] { return !settingOnDisk(SESSION_CLOSE_OK) || process.state() != QProcess::Running; }, 60000));
        ASSERT_EQ(process.state(), QProcess::Running) << process.readAllStandardError().toStdString();
    }

    void start(QProcess& process, const QString& program, const QStringList& arguments = {})
    {
        process.setProcessEnvironment(environment);
        process.start(programs.path(program), arguments);
        ASSERT_TRUE(process.waitForStarted(30000)) << process.errorString().toStdString();
    }

    /// A child process of the test, killed (if still running) when the test ends.
    QProcess& child() { return children.emplace_back(); }

    ProgramFolder programs;
    std::list<QProcess> children;
    zoktest::HttpStandIn standIn{zoktest::HttpStandIn::page("status=ok\nreport_id=9", "text/plain")};
    zoktest::SettingsScope settings;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(CrashTest, theStartAfterAKilledSessionSendsAReportOfThePreviousSession)
{
    QProcess& killed = child();
    ASSERT_NO_FATAL_FAILURE(startSession(killed));
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(30000));
    EXPECT_FALSE(programs.reportProgramRuns()) << "a killed program starts nothing itself";

    QProcess& next = child();
    ASSERT_NO_FATAL_FAILURE(start(next, QStringLiteral("ZOK2")));
    ASSERT_TRUE(zoktest::waitUntil([&] { return !reports().isEmpty(); }, 60000))
        << next.readAllStandardError().toStdString();
    EXPECT_TRUE(formField(reports().first(), "exceptionMsg")
                    .startsWith("Previous application process was unexpectedly terminated\n"));
    EXPECT_EQ(formField(reports().first(), "backTrace"), QByteArray()) << "no stack of the report program";
    EXPECT_TRUE(programs.reportProgramRuns());
    EXPECT_EQ(next.state(), QProcess::Running);
}

TEST_F(CrashTest, aCrashEndsWithOneAndTheReportProgramSendsItsDump)
{
    standIn.setHolding(true); // an accepted report would delete the dump before it is looked at
    QProcess& crashed = child();
    ASSERT_NO_FATAL_FAILURE(startSession(crashed));
    ::kill(static_cast<pid_t>(crashed.processId()), SIGSEGV);
    ASSERT_TRUE(crashed.waitForFinished(30000));
    EXPECT_EQ(crashed.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(crashed.exitCode(), 1);

    ASSERT_TRUE(zoktest::waitUntil([&] { return !reports().isEmpty(); }, 60000))
        << crashed.readAllStandardError().toStdString();
    const QStringList written = dumps();
    ASSERT_EQ(written.size(), 1) << written.join(", ").toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.dmp$"))
            .match(written.first())
            .hasMatch())
        << written.first().toStdString();
    const QByteArray request = reports().first();
    EXPECT_TRUE(formField(request, "exceptionMsg").startsWith("Application crashed\n"));
    EXPECT_TRUE(formField(request, "backTrace").contains("SIGSEGV")) << "the dump travels with the report";
    EXPECT_TRUE(settingOnDisk(ENDED_WITH_REPORT));
    // The report program started from the crash does not inherit the single-instance lock.
    EXPECT_TRUE(programs.reportProgramRuns());
    EXPECT_FALSE(Application::isRunning());
}

TEST_F(CrashTest, aStartingMainProgramLeavesTheFilesOfARunningReportProgram)
{
    storeChoice(SENDING, 0); // the report program shows its dialog and waits for the user
    Settings::getInstance()->sync();
    const QDir temp(System::getTempPath());
    const QString dump = temp.absoluteFilePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".dmp");
    const QString stale = temp.absoluteFilePath(QStringLiteral("ZOK2_er_stale"));
    for (const QString& path : {dump, stale}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("left behind\n");
    }
    QProcess& reporter = child();
    start(reporter, QStringLiteral("ZOK2_er"), {dump});
    // Its own report file appears beside the stale one once it has prepared the report.
    const auto ownReports = [&] {
        return temp.entryList({QStringLiteral("ZOK2_er_*")}, QDir::Files)
            .filter(QRegularExpression("^ZOK2_er_(?!stale$)"));
    };
    ASSERT_TRUE(zoktest::waitUntil([&] { return !ownReports().isEmpty(); }, 60000));

    QProcess& main = child();
    ASSERT_NO_FATAL_FAILURE(startSession(main));

    EXPECT_FALSE(QFileInfo::exists(stale)) << "the lock holder cleans what nobody holds";
    EXPECT_TRUE(QFileInfo::exists(dump));
    EXPECT_EQ(ownReports().size(), 1);
    EXPECT_EQ(reporter.state(), QProcess::Running);
}

TEST_F(CrashTest, theReportProgramSendsADumpAndRecordsTheReport)
{
    const QString dump =
        QDir(System::getTempPath()).absoluteFilePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".dmp");
    {
        QFile file(dump);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ZOK2 crash dump\nreason: SIGSEGV: Segmentation violation\n");
    }
    QProcess& reporter = child();
    start(reporter, QStringLiteral("ZOK2_er"), {dump});

    ASSERT_TRUE(zoktest::waitUntil([&] { return !reports().isEmpty(); }))
        << reporter.readAllStandardError().toStdString();
    const QByteArray request = reports().first();
    EXPECT_TRUE(formField(request, "exceptionMsg").startsWith("Application crashed\n"));
    EXPECT_TRUE(formField(request, "backTrace").contains("reason: SIGSEGV")) << "the dump travels with the report";
    EXPECT_TRUE(settingOnDisk(ENDED_WITH_REPORT));
    // The program now waits for the answer to its restart question.
    EXPECT_EQ(reporter.state(), QProcess::Running);
    reporter.kill();
    ASSERT_TRUE(reporter.waitForFinished(30000));
    EXPECT_TRUE(reporter.readAllStandardOutput().contains("Creating report from minidump\n"));
}

} // namespace
