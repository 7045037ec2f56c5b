/*
 * Checks the single-instance lock and the error report of a failing program against real child
 * processes, because a lock freed by a kill and a program that ends itself cannot be watched from
 * inside the test process. A helper child is told by its arguments what to do, and the tests judge
 * it by its output, its exit code and what it leaves in files and settings. The test of the lock
 * file's time stamp needs no child: it writes the file itself and asks for the verdict in this
 * process.
 */
#include "signals_childprocess.h"

#include "system/application.h"
#include "system/errraportmanager.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>

using childprocess::Helper;
using childprocess::ProgramFolder;

TEST(Application, secondInstanceSeesTheLockUntilTheFirstIsKilled)
{
    EXPECT_FALSE(Application::isRunning());
    {
        Helper first({QStringLiteral("hold-lock")});
        // The child prints this word once it holds the lock. Asking before that would race its
        // start and could find no lock yet.
        ASSERT_TRUE(first.waitForOutput(QStringLiteral("locked"))) << first.errors().toStdString();

        EXPECT_TRUE(Application::isRunning());
        Helper second({QStringLiteral("second-instance")});
        ASSERT_TRUE(second.finish());
        EXPECT_EQ(second.exitCode(), 0);
        const QStringList lines = second.output().split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(QStringLiteral("running"))) << second.output().toStdString();
        // The leading newline ties the message to the start of a line, so it must follow some
        // earlier output.
        EXPECT_TRUE(second.output().contains(QStringLiteral("\nApplication lock failed! Additional message: ")))
            << second.output().toStdString();

        // SIGKILL: no destructor runs, the kernel alone frees the lock.
        first.raw().kill();
        // The kill returns before the process is gone; the end has to be awaited here, or the
        // question below could still find the lock held.
        ASSERT_TRUE(first.finish());
    }
    EXPECT_FALSE(Application::isRunning());
    // The same command that reported a running instance above must now take the lock itself, which
    // shows that nothing stale is left behind by the killed child.
    Helper third({QStringLiteral("second-instance")});
    ASSERT_TRUE(third.finish());
    const QStringList lines = third.output().split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("not running"))) << third.output().toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("locked"))) << third.output().toStdString();
}

// The file holds a time in seconds since the epoch. A stamp less than 10 s old means a live lock,
// and so does one in the future, even 1e300; text that gives no finite number means none.
TEST(Application, isLockFromFileTellsAFreshStampFromAStaleOne)
{
    const QString path = System::getLockFilePath();
    struct Case
    {
        const char* name;
        qint64 ageSeconds; // used when content is null
        const char* content;
        bool expected;
    };
    const Case cases[] = {
        {"9 s old", 9, nullptr, true},
        {"10 s old", 10, nullptr, false},
        {"in the future", -100, nullptr, true},
        {"fraction just below 10 s", 9, ".75", true},
        {"no number", 0, "abc", false},
        {"empty", 0, "", false},
        {"not a finite number", 0, "nan", false},
        {"huge", 0, "1e300", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A second boundary between writing and reading changes the age: try again then.
        for (int attempt = 0; attempt < 5; ++attempt) {
            // Whole seconds, compared again after the call: an answer given across a second
            // boundary is thrown away, since a 9 s old stamp may have turned 10 s old by then.
            const qint64 before = QDateTime::currentMSecsSinceEpoch() / 1000;
            QByteArray content = c.content ? QByteArray(c.content) : QByteArray::number(before - c.ageSeconds);
            // A fraction alone is joined to the computed second: with before at 1000 and an age of
            // 9, ".75" becomes "991.75".
            if (c.content && content.startsWith('.'))
                content.prepend(QByteArray::number(before - c.ageSeconds));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content);
            file.close();
            const bool answer = Application::isLockFromFile();
            if (QDateTime::currentMSecsSinceEpoch() / 1000 != before)
                continue;
            EXPECT_EQ(answer, c.expected);
            break;
        }
    }
    // A missing file must read as no lock, and removing it keeps the last case's stamp from
    // reaching other tests.
    QFile::remove(path);
    EXPECT_FALSE(Application::isLockFromFile());
}

// Each kind of failure that escapes an event handler ends the child through the error report.
TEST(Application, failureInAnEventHandlerEndsTheProgramWithAReport)
{
    // The type and message are those expected in the report. A thrown BaseException keeps its own
    // type, by value or by pointer; the other kinds are reported as TYPE_UNEXPECTED.
    struct Case
    {
        const char* kind;
        int type;
        const char* message;
    };
    const Case cases[] = {
        {"base", BaseException::TYPE_MISSING, "base failure"},
        {"base-pointer", BaseException::TYPE_REPORT, "pointer failure"},
        {"text", BaseException::TYPE_UNEXPECTED, "text failure"},
        {"std", BaseException::TYPE_UNEXPECTED, "std failure"},
        {"unknown", BaseException::TYPE_UNEXPECTED, "unknown type exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Reset for each case, so that the true value read at the end can only come from this
        // child.
        childprocess::storeSetting(QStringLiteral("System.Last session ended with error report"), false);
        ProgramFolder program;
        Helper child({QStringLiteral("throw"), QString::fromLatin1(c.kind)}, program.path());
        ASSERT_TRUE(child.finish());
        // The child must leave by an ordinary exit with code 1, not by a crash signal.
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 1);

        // The report program is started once, with the report's path as its single argument; that
        // path leads to the file loaded below.
        const QList<QStringList> starts = program.waitForStarts();
        ASSERT_EQ(starts.size(), 1);
        ASSERT_EQ(starts.first().size(), 1);
        const QString report = starts.first().first();
        EXPECT_TRUE(QFile::exists(report));
        const QString out = child.output();
        EXPECT_TRUE(out.contains(QStringLiteral("Running ER! ") + program.errorReportProgram() + QLatin1Char('\n')))
            << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("Path: ") + report + QLatin1Char('\n'))) << out.toStdString();
        EXPECT_TRUE(
            childprocess::storedSetting(QStringLiteral("System.Last session ended with error report")).toBool());

        ErrRaportManager manager;
        ASSERT_TRUE(manager.loadRaportFile(report));
        const auto data = manager.getReportData();
        EXPECT_EQ(data.value(QStringLiteral("exceptionType")), QByteArray::number(c.type));
        // The stored message ends with a newline that the thrown text did not have.
        EXPECT_EQ(data.value(QStringLiteral("exceptionMsg")), QByteArray(c.message) + '\n');
    }
}
