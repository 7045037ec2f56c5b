// The programs of the thread-checked build check themselves the same way wherever they are started: by
// scripts/sanitize.sh, by the build (which runs the starter content generator it made), by ctest on its
// own or by hand. Each case starts this test program again with no TSAN_OPTIONS in its environment.
#include "system/task.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QProcess>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <thread>

#if defined(__SANITIZE_THREAD__)
#define ZOK_THREAD_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZOK_THREAD_CHECKED 1
#endif
#endif

namespace {

const char CHILD_MODE[] = "ZOK2_THREAD_CHECK_CHILD_MODE";

struct ChildRun
{
    bool ended = false;
    int exitCode = -1;
    QByteArray errors;
};

ChildRun runChild(const char* mode)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("TSAN_OPTIONS"));
    environment.insert(QString::fromLatin1(CHILD_MODE), QString::fromLatin1(mode));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ThreadCheckedChild.DISABLED_runsTheModeItWasGiven"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ChildRun run;
    if (!child.waitForStarted(30000))
        return run;
    run.ended = child.waitForFinished(300000) && child.exitStatus() == QProcess::NormalExit;
    run.exitCode = child.exitCode();
    run.errors = child.readAllStandardError();
    return run;
}

class JoinedTask : public Task
{
public:
    JoinedTask() : Task(QStringLiteral("join"), QString(), -1) {}

protected:
    void run() override { touched.store(true); }

public:
    std::atomic<bool> touched{false};
};

// What the toolkit hands over between threads under its own locks, out of the checker's sight, as the
// starter content generator does: work for the toolkit's thread pool (image scaling uses it), a finished
// task joined and freed, and an object made on a thread the toolkit did not start, freed on this one.
void handOverThroughTheToolkit()
{
    std::atomic<int> pooled{0};
    for (int i = 0; i < 8; ++i)
        QThreadPool::globalInstance()->start([&pooled] { pooled.fetch_add(1); });
    QThreadPool::globalInstance()->waitForDone();

    for (int i = 0; i < 4; ++i) {
        auto task = std::make_unique<JoinedTask>();
        task->start();
        task->wait();
        task.reset();
    }

    std::unique_ptr<QObject> madeElsewhere;
    std::thread([&madeElsewhere] { madeElsewhere = std::make_unique<QFile>(); }).join();
    madeElsewhere.reset();
    std::printf("handed over %d\n", pooled.load());
}

// Two threads write one field with nothing between them: a race of our own code.
void raceOnAField()
{
    int field = 0;
    std::thread first([&field] { field = 1; });
    std::thread second([&field] { field = 2; });
    first.join();
    second.join();
    std::printf("field %d\n", field);
}

} // namespace

TEST(ThreadCheckedChild, DISABLED_runsTheModeItWasGiven)
{
    const QByteArray mode = qgetenv(CHILD_MODE);
    if (mode == "toolkit")
        handOverThroughTheToolkit();
    else if (mode == "race")
        raceOnAField();
    else
        FAIL() << "unknown mode " << mode.constData();
}

TEST(ThreadCheckedRun, withoutTheRunsOptionsOnlyRacesOfOurOwnCodeAreReported)
{
#ifndef ZOK_THREAD_CHECKED
    GTEST_SKIP() << "only the thread-checked build checks its programs";
#endif
    struct Case
    {
        const char* mode;
        int exitCode;           // 66: the checker's code for a program it reported on
        const char* mustReport; // a frame the report names; nullptr: no report at all
    };
    const Case cases[] = {
        {"toolkit", 0, nullptr},
        {"race", 66, "raceOnAField"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.mode);
        const ChildRun run = runChild(each.mode);
        ASSERT_TRUE(run.ended) << run.errors.constData();
        EXPECT_EQ(run.exitCode, each.exitCode) << run.errors.constData();
        if (each.mustReport) {
            EXPECT_TRUE(run.errors.contains("WARNING: ThreadSanitizer: data race")) << run.errors.constData();
            EXPECT_TRUE(run.errors.contains(each.mustReport)) << run.errors.constData();
        } else {
            EXPECT_FALSE(run.errors.contains("WARNING: ThreadSanitizer")) << run.errors.constData();
        }
    }
}
