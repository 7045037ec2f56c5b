#include "signals_childprocess.h"

#include "system/debug/dumpwriter.h"
#include "system/errraportmanager.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/types.h>

using childprocess::Helper;
using childprocess::ProgramFolder;

namespace {

QStringList filesInTemp(const QString& pattern)
{
    return QDir(System::getTempPath()).entryList({pattern}, QDir::Files);
}

} // namespace

TEST(Signals, interruptsCloseTheWindowsThenForceThenEndTheProcess)
{
    Helper child({QStringLiteral("interrupt")});
    ASSERT_TRUE(child.waitForOutput(QStringLiteral("ready\n")));
    const pid_t pid = static_cast<pid_t>(child.pid());

    ::kill(pid, SIGINT);
    ASSERT_TRUE(child.waitForOutput(QStringLiteral("window closed"))) << child.output().toStdString();
    EXPECT_TRUE(child.output().contains(QStringLiteral("SIGNAL 2: Interrupt")));
    EXPECT_FALSE(child.output().contains(QStringLiteral("Forcing application terminate")));

    ::kill(pid, SIGINT);
    ASSERT_TRUE(child.waitForOutput(QStringLiteral("Forcing application terminate"))) << child.output().toStdString();
    EXPECT_EQ(child.output().count(QStringLiteral("SIGNAL 2: Interrupt")), 2);
    EXPECT_EQ(child.output().count(QStringLiteral("window closed")), 1);

    ::kill(pid, SIGINT);
    ASSERT_TRUE(child.finish());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit); // ended by the signal's default action
}

// SIGTERM and SIGHUP (a log-out, a shut-down, a service manager) are an orderly end, not a crash, once
// the program sets a termination handler: the request reaches the user-interface thread, runs the handler
// once, and the process ends by itself with code 0, leaving no dump and starting no report. Without a
// handler the signal ends the process at once, as it always did.
TEST(Signals, terminationSignalsEndTheProgramInOrderOnceAHandlerIsSet)
{
    const struct
    {
        int signal;
        const char* record;
        bool handler;
    } cases[] = {
        {SIGTERM, "SIGNAL 15: Terminate", true},
        {SIGHUP, "SIGNAL 1: Hangup", true},
        {SIGTERM, "SIGNAL 15: Terminate", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.record) + (c.handler ? ", handler" : ", no handler"));
        const QStringList dumpsBefore = filesInTemp(QStringLiteral("*.dmp"));
        ProgramFolder program;
        Helper child({QStringLiteral("terminate"), QLatin1String(c.handler ? "handler" : "")}, program.path());
        ASSERT_TRUE(child.waitForOutput(QStringLiteral("ready\n")));
        const pid_t pid = static_cast<pid_t>(child.pid());
        ::kill(pid, c.signal);
        if (!c.handler) {
            ASSERT_TRUE(child.finish());
            EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << "ended by the signal's default action";
            EXPECT_FALSE(child.output().contains(QLatin1String(c.record)));
            EXPECT_EQ(filesInTemp(QStringLiteral("*.dmp")), dumpsBefore) << "no crash dump";
            continue;
        }
        ASSERT_TRUE(child.waitForOutput(QStringLiteral("loop ended"))) << child.output().toStdString();
        ::kill(pid, c.signal); // a second request on the way out changes nothing
        ASSERT_TRUE(child.finish());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0) << child.output().toStdString();
        EXPECT_TRUE(child.output().contains(QLatin1String(c.record))) << child.output().toStdString();
        EXPECT_EQ(child.output().count(QStringLiteral("terminating %1").arg(c.signal)), 1)
            << child.output().toStdString();
        EXPECT_EQ(filesInTemp(QStringLiteral("*.dmp")), dumpsBefore) << "no crash dump";
        EXPECT_TRUE(program.starts().isEmpty()) << "no error-report program";
    }
}

// With no error-report program next to the executable the process still ends with code 1, the report
// stays and the setting is left alone.
TEST(Signals, missingErrorReportProgramStillEndsTheProcess)
{
    childprocess::storeSetting(QStringLiteral("System.Last session ended with error report"), false);
    ProgramFolder program(false);
    Helper child({QStringLiteral("throw"), QStringLiteral("text")}, program.path());
    ASSERT_TRUE(child.finish());
    EXPECT_EQ(child.exitCode(), 1);
    const QString out = child.output();
    const int at = out.indexOf(QStringLiteral("Path: "));
    ASSERT_GE(at, 0) << out.toStdString();
    const QString report = out.mid(at + 6, out.indexOf(QLatin1Char('\n'), at) - at - 6);
    EXPECT_TRUE(QFileInfo(report).fileName().startsWith(QStringLiteral("ZOK2_er_")));
    EXPECT_TRUE(QFile::exists(report));
    EXPECT_FALSE(childprocess::storedSetting(QStringLiteral("System.Last session ended with error report")).toBool());
}

// The entry of the fatal-error path is a test-and-set: threads that meet fatal errors at once leave
// one report and one start of the error-report program.
TEST(Signals, concurrentFatalErrorsLeaveOneReport)
{
    ProgramFolder program;
    Helper child({QStringLiteral("fatal-race")}, program.path());
    ASSERT_TRUE(child.finish());
    EXPECT_EQ(child.exitCode(), 1);
    EXPECT_EQ(child.output().count(QStringLiteral("Running ER! ")), 1) << child.output().toStdString();
    EXPECT_EQ(child.output().count(QStringLiteral("Path: ")), 1);
    EXPECT_EQ(child.output().count(QStringLiteral("Obsługa programu po wystąpieniu błędu: system/signals")), 1);
    const QList<QStringList> starts = program.waitForStarts();
    EXPECT_EQ(starts.size(), 1);
    EXPECT_EQ(filesInTemp(QStringLiteral("ZOK2_er_*")).size(), 1);
}

// The batch modes of the program have nobody to read a report: an exception or a crash ends the run
// with code 1 and one line on standard error, and no error-report program is started.
TEST(Signals, anUnattendedRunTellsItsFailureOnStandardErrorAndStartsNoReportProgram)
{
    struct Case
    {
        QStringList arguments;
        const char* line;
    };
    const Case cases[] = {
        {{QStringLiteral("throw"), QStringLiteral("base")}, "ZOK2: base failure\n"},
        {{QStringLiteral("throw"), QStringLiteral("std")}, "ZOK2: std failure\n"},
        {{QStringLiteral("crash"), QStringLiteral("segv")}, "ZOK2: SIGSEGV: Segmentation violation\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ProgramFolder program;
        Helper child(c.arguments, program.path(), true);
        ASSERT_TRUE(child.finish());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 1);
        EXPECT_TRUE(child.errors().contains(QString::fromUtf8(c.line))) << child.errors().toStdString();
        EXPECT_FALSE(child.output().contains(QStringLiteral("Running ER!"))) << child.output().toStdString();
        EXPECT_TRUE(program.neverStarted());
    }
}

TEST(Signals, crashWritesADumpStartsTheReportProgramAndEndsWithCodeOne)
{
    struct Case
    {
        const char* how;
        const char* reason;
    };
    const Case cases[] = {
        {"segv", "reason: SIGSEGV"},
        {"abort", "reason: SIGABRT"},
        {"overflow", "reason: SIGSEGV"}, // needs the alternate stack
        {"thread", "reason: SIGSEGV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        for (const QString& old : filesInTemp(QStringLiteral("*.dmp")))
            QFile::remove(QDir(System::getTempPath()).filePath(old));
        ProgramFolder program;
        Helper child({QStringLiteral("crash"), QString::fromLatin1(c.how)}, program.path());
        ASSERT_TRUE(child.finish());
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 1);

        const QStringList dumps = filesInTemp(QStringLiteral("*.dmp"));
        ASSERT_EQ(dumps.size(), 1);
        const QString dump = QDir(System::getTempPath()).absoluteFilePath(dumps.first());
        QFile file(dump);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.startsWith(DumpWriter::HEADER));
        EXPECT_TRUE(text.contains(c.reason)) << text.left(300).constData();
        EXPECT_TRUE(text.contains("\nframes:\n"));
        EXPECT_TRUE(text.endsWith("end\n"));

        const QList<QStringList> starts = program.waitForStarts();
        ASSERT_EQ(starts.size(), 1);
        EXPECT_EQ(starts.first(), QStringList{dump});
    }
}
