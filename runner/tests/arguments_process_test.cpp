// The command line of the real program: ZOK2 started as a child process with the test's settings and
// private folders; what it prints on standard output and standard error, and its exit code.
#include "runner/programarguments.h"
#include "runner/tests/runnertestsupport.h"

#include "io/files/zokfile.h"
#include "system/system.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"
#include "testsupport/zokfile_testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct Outcome
{
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs build/bin/ZOK2 in the folder with the arguments; a child that does not end in time is killed.
Outcome runProgram(const QString& folder, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(ZOK2_PROGRAM_DIR "/ZOK2"), arguments);
    Outcome outcome;
    if (!process.waitForStarted(30000))
        return outcome;
    outcome.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    if (!outcome.finished) {
        process.kill();
        process.waitForFinished(30000);
    }
    outcome.exitCode = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}

} // namespace

// Every row ends the program before it takes the single-instance lock: it prints one text, the
// information asked for on standard output with exit code 0, a refusal on standard error with exit
// code 1, so that a script tells them apart.
TEST(ArgumentsProcessTest, informationEndsWithZeroAndRefusalsGoToStandardErrorWithOne)
{
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QDir dir(work.path());
    ASSERT_TRUE(zokfiletest::writeFile(dir.filePath("c.Ycf"), "x"));
    ASSERT_TRUE(dir.mkdir("p.ykp"));
    ASSERT_TRUE(dir.mkdir("libraries"));
    for (int version : {12, 41, 3})
        ASSERT_TRUE(zokfiletest::writeFile(dir.filePath(QStringLiteral("libraries/l%1.ydb").arg(version)),
                                           runnertest::libraryWithVersion(version)));
    zoktest::SettingsScope settings;
    settings.set("Library/Data base dir", dir.filePath("libraries"));
    Settings::getInstance()->sync();

    ProgramArguments named(QString(), {}, {});
    named.setProgramName(QStringLiteral("ZOK2"));
    const QByteArray help = named.getHelpText().toUtf8() + '\n';

    struct Case
    {
        QStringList arguments;
        QByteArray printed;
        bool refusal;
    };
    const QList<Case> cases = {
        {{"-z"}, "No such option: z\n", true},
        {{"-q", "--sheet=A4", "p.ykp"}, "No such option: sheet\n", true},
        {{"--.*"}, "No such option: .*\n", true},
        {{"c.Ycf"}, "ERROR: Unsupported file format: Ycf\n", true},
        {{"part.step"}, "ERROR: Unsupported file format: step\n", true},
        {{"p.ykp"}, "ERROR: Unknown command: \"p.ykp\"\n", true},
        {{"--preview", "MODEL"}, "ERROR: Unknown command: \"MODEL\"\n", true},
        {{"--version"}, "ZOK2: 5322, Library: 41\n", false},
        {{"-V", "--help", "c.Ycf"}, "ZOK2: 5322, Library: 41\n", false},
        {{"--help"}, help, false},
    };
    ASSERT_TRUE(zokfiletest::writeFile(dir.filePath("part.step"), "ISO-10303-21;"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Outcome outcome = runProgram(work.path(), c.arguments);
        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.exitCode, c.refusal ? 1 : 0);
        // The program log shares standard output with the information: it is looked for among the log
        // lines, once, and none of the other kinds of text is printed beside it.
        const QString out = QString::fromUtf8(outcome.out);
        const QString err = QString::fromUtf8(outcome.err);
        const QString& where = c.refusal ? err : out;
        EXPECT_EQ(where.count(QString::fromUtf8(c.printed)), 1) << where.toStdString();
        for (const char* marker : {"No such option", "ERROR: ", "ZOK2: ", "Usage: "}) {
            if (!c.printed.contains(marker))
                EXPECT_FALSE(out.contains(QLatin1String(marker)) || err.contains(QLatin1String(marker)))
                    << out.toStdString() << err.toStdString();
            else if (c.refusal)
                EXPECT_FALSE(out.contains(QLatin1String(marker))) << "not on standard output: " << out.toStdString();
        }
    }
}
