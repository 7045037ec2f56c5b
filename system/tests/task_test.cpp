/*
 * Runs Task bodies on worker threads and checks what the owner's thread gets to see: progress,
 * signals, exceptions and stops. Most tests start a BodyTask, wait for it, and then deliver the
 * queued calls by hand with sendPostedEvents() or deliverUntilThrown(), because no event loop is
 * running to do it. Results are compared only after that delivery. The stop tests wait for
 * bodyEntered before they act, and the last ones cover work a body hands to the user-interface
 * thread.
 */
#include "system/task.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <atomic>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>

namespace {

// Delivers the task's queued calls on this (the owner's) thread until one of them throws E.
template <typename E> std::optional<E> deliverUntilThrown(QObject* receiver)
{
    // The bound turns an exception that does not arrive into an empty result instead of an endless
    // loop. An exception of another type than E is not caught here and fails the test.
    for (int round = 0; round < 16; ++round) {
        try {
            QCoreApplication::sendPostedEvents(receiver, 0);
        } catch (const E& raised) {
            // Returned as a copy, so a BaseException can be examined after the catch block has
            // ended. For const char* only the pointer is copied.
            return raised;
        }
    }
    return std::nullopt;
}

// A task whose body is given by the test and runs inside the catch ladder.
class BodyTask : public Task
{
public:
    explicit BodyTask(std::function<void()> body) : Task(QStringLiteral("body"), QString(), 10), body(std::move(body))
    {
    }
    // The stop has to happen here and not in the base destructor: by then the body member and the
    // overrides of this class would be gone while the thread might still use them.
    ~BodyTask() override
    {
        if (isRunning())
            terminate();
    }

    // Written on the worker thread and polled by the owner, hence atomic.
    std::atomic<bool> bodyEntered{false};
    bool terminatedHook = false;
    // Stays null until finishedMethod() has run, so comparing it with the current thread checks
    // both that it ran and where.
    QThread* finishedOn = nullptr;

protected:
    void run() override
    {
        // The text names this method in the message that unknown exceptions are turned into, which
        // a later test compares word for word.
        runGuarded(ZOK_TASK_UNKNOWN_EXCEPTION("void BodyTask::run()"), [this] {
            bodyEntered = true;
            body();
        });
    }
    void runTerminated() override { terminatedHook = true; }
    void finishedMethod() override { finishedOn = QThread::currentThread(); }

private:
    std::function<void()> body;
};

// Polls without a time limit, so the task must have been started before.
void waitUntil(const std::atomic<bool>& flag)
{
    while (!flag)
        QThread::msleep(1);
}

} // namespace

// Progress is position * 100 / end, truncated: 1 of 3 gives 33. An end of -1 gives -1 at either
// position tested. In the last row 2147483647 * 100 does not fit an int, and the result stops at
// the largest int instead of wrapping.
TEST(Task, progressFollowsPositionOverEnd)
{
    struct Case
    {
        qint64 end;
        qint64 pos;
        int progress;
    };
    const Case cases[] = {
        {50, 0, 0},   {50, 25, 50}, {3, 1, 33}, // truncating
        {-1, 25, -1}, {-1, 0, -1},  {1, std::numeric_limits<qint32>::max(), std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        Task task(QStringLiteral("n"), QStringLiteral("d"), static_cast<int>(c.end));
        task.setPos(c.pos);
        EXPECT_EQ(task.getProgress(), c.progress) << "end " << c.end << " pos " << c.pos;
    }
}

// An end of zero would make the percentage a division by zero.
TEST(Task, progressWithEndZeroIsZeroNotACrash)
{
    Task task(QStringLiteral("n"), QStringLiteral("d"), 0);
    task.setPos(25);
    EXPECT_EQ(task.getProgress(), 0);
}

// Bit 32 and above are dropped, leaving 50 and 25, so progress is 25 * 100 / 50 = 50. The qint64
// cast comes before the shift because shifting a 32-bit int by 32 is undefined.
TEST(Task, positionAndEndKeepTheLow32Bits)
{
    Task task;
    task.setEnd((qint64(1) << 32) | 50);
    task.setPos((qint64(7) << 32) | 25);
    EXPECT_EQ(task.getEnd(), 50);
    EXPECT_EQ(task.getPos(), 25);
    EXPECT_EQ(task.getProgress(), 50);
}

TEST(Task, descriptionChangeIsSignalledNameChangeIsNot)
{
    Task task;
    QStringList descriptions;
    QObject::connect(&task, &Task::descriptionChange, [&](const QString& text) { descriptions << text; });
    task.setName(QStringLiteral("Import"));
    EXPECT_TRUE(descriptions.isEmpty());
    task.setDescription(QStringLiteral("Reading: a.step"));
    EXPECT_EQ(descriptions, QStringList{QStringLiteral("Reading: a.step")});
    EXPECT_EQ(task.getName(), QStringLiteral("Import"));
    EXPECT_EQ(task.getDescripton(), QStringLiteral("Reading: a.step"));
}

TEST(Task, startAndFinishAreReportedOnTheOwnersThread)
{
    BodyTask task([] {});
    task.setID(17);
    QList<Task*> started;
    QList<quint32> finished;
    QObject::connect(&task, &Task::taskStarted, [&](Task* t) { started << t; });
    QObject::connect(&task, &Task::taskFinished, [&](quint32 id) { finished << id; });

    task.start();
    ASSERT_TRUE(task.wait());
    // The worker's reports wait as posted events for the task object; without this call the lists
    // would still be empty although the thread has ended.
    QCoreApplication::sendPostedEvents(&task, 0);

    EXPECT_EQ(started, QList<Task*>{&task});
    EXPECT_EQ(finished, QList<quint32>{17});
    EXPECT_EQ(task.finishedOn, QThread::currentThread());
}

// Emitting on the owner's thread makes the calls direct, so the counters change at once and no
// events need delivering.
TEST(Task, startAndFinishSignalsOfATaskThatRunsNoThread)
{
    BodyTask task([] {});
    int started = 0;
    int finished = 0;
    QObject::connect(&task, &Task::taskStarted, [&](Task*) { ++started; });
    QObject::connect(&task, &Task::taskFinished, [&](quint32) { ++finished; });

    emit task.sigStarted();
    EXPECT_EQ(started, 1);
    emit task.sigFinished();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(task.finishedOn, QThread::currentThread());
}

// Both forms of throwing end the same way for the owner: a BaseException arrives with its message
// and subcode intact.
TEST(Task, baseExceptionThrownInRunIsRaisedOnTheOwnersThread)
{
    for (bool byPointer : {false, true}) {
        BodyTask task([byPointer] {
            // Static because a pointer to it is thrown: the object has to outlive the body that
            // throws it.
            static BaseException kept(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 5,
                                      QStringLiteral("by pointer"), 1, QStringLiteral("f"), QStringLiteral("g"));
            if (byPointer)
                throw &kept;
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 7, QStringLiteral("disk gone"));
        });
        task.start();
        ASSERT_TRUE(task.wait());

        const auto raised = deliverUntilThrown<BaseException>(&task);
        ASSERT_TRUE(raised.has_value());
        if (byPointer) {
            EXPECT_EQ(raised->getMessage(), QStringLiteral("by pointer"));
            EXPECT_EQ(raised->getSubcode(), 5);
        } else {
            EXPECT_EQ(raised->getMessage(), QStringLiteral("disk gone"));
            EXPECT_EQ(raised->getType(), BaseException::TYPE_OUTPUT);
            EXPECT_EQ(raised->getSubcode(), 7);
        }
    }
}

TEST(Task, textsAndUnknownThrowsAreRaisedAsTexts)
{
    struct Case
    {
        std::function<void()> body;
        std::string text;
    };
    // Only the text literal keeps its wording. A number, a std::exception and a null BaseException
    // pointer all become the unknown-exception message, so "boom" is lost, and the null pointer is
    // not dereferenced.
    const Case cases[] = {
        {[] { throw "bad frame"; }, "bad frame"},
        {[] { throw 42; }, "Unknown exception in Thread: void BodyTask::run()"},
        {[] { throw std::runtime_error("boom"); }, "Unknown exception in Thread: void BodyTask::run()"},
        {[] { throw static_cast<BaseException*>(nullptr); }, "Unknown exception in Thread: void BodyTask::run()"},
    };
    for (const Case& c : cases) {
        BodyTask task(c.body);
        task.start();
        ASSERT_TRUE(task.wait());
        const auto raised = deliverUntilThrown<const char*>(&task);
        ASSERT_TRUE(raised.has_value()) << c.text;
        // Converted to std::string so that the characters are compared and not the addresses.
        EXPECT_EQ(std::string(*raised), c.text);
    }
}

TEST(Task, taskEndedByAnExceptionStillReportsItsEnd)
{
    BodyTask task([] { throw 1; });
    int finished = 0;
    QObject::connect(&task, &Task::taskFinished, [&](quint32) { ++finished; });
    task.start();
    ASSERT_TRUE(task.wait());
    ASSERT_TRUE(deliverUntilThrown<const char*>(&task).has_value());
    // The exception broke off the first delivery, so a second one is needed to bring any report
    // still waiting in the queue.
    QCoreApplication::sendPostedEvents(&task, 0);
    EXPECT_EQ(finished, 1);
}

/// The body of a task that works until it is asked to stop, as every worker checks between steps.
void workUntilAsked()
{
    // The sleep keeps the loop from using a whole processor while it waits for the request.
    while (!QThread::currentThread()->isInterruptionRequested())
        QThread::msleep(1);
}

TEST(Task, cancelAsksTheBodyToStopAndReportsTheStopBeforeTheEnd)
{
    BodyTask task(workUntilAsked);
    QStringList events;
    QObject::connect(&task, &Task::sigTerminated, [&](Task* t) {
        EXPECT_EQ(t, &task);
        events << QStringLiteral("terminated");
    });
    QObject::connect(&task, &Task::taskFinished, [&](quint32) { events << QStringLiteral("finished"); });
    task.start();
    // Makes sure the request meets a body that is already working, not a thread still starting up.
    waitUntil(task.bodyEntered);

    task.cancel();
    EXPECT_TRUE(task.isCancelRequested());
    ASSERT_TRUE(task.wait(30000)) << "the body ends at its next check";
    QCoreApplication::sendPostedEvents(&task, 0);

    EXPECT_TRUE(task.terminatedHook);
    // The order matters: a listener learns that the task was stopped before it learns that it
    // ended.
    EXPECT_EQ(events, (QStringList{QStringLiteral("terminated"), QStringLiteral("finished")}));
    EXPECT_EQ(task.finishedOn, QThread::currentThread());
    task.cancel(); // a task that has ended is not reported again
    QCoreApplication::sendPostedEvents(&task, 0);
    EXPECT_EQ(events.size(), 2);
}

TEST(Task, terminateWaitsForTheBodyAndNeverKillsAThreadThatHoldsALock)
{
    // A thread killed inside a locked region leaves the lock taken for good.
    QMutex shared;
    // The lock is held for the whole body and released only when the body returns by itself, which
    // makes the mutex a witness of how the thread ended.
    BodyTask task([&shared] {
        QMutexLocker lock(&shared);
        workUntilAsked();
    });
    int terminated = 0;
    QObject::connect(&task, &Task::sigTerminated, [&](Task*) { ++terminated; });
    task.start();
    waitUntil(task.bodyEntered);

    task.terminate();

    // No wait() comes before this, so terminate() itself must have blocked until the thread was
    // done.
    EXPECT_TRUE(task.isFinished());
    // tryLock() fails at once if the mutex is still held, where lock() would hang the test.
    EXPECT_TRUE(shared.tryLock()) << "the body left its locked region itself";
    shared.unlock();
    EXPECT_TRUE(task.terminatedHook);
    QCoreApplication::sendPostedEvents(&task, 0);
    EXPECT_EQ(terminated, 1) << "the end that follows reports no second stop";
}

TEST(Task, waitingOnTheInterfaceThreadServesTheWorkTheBodyHandsToIt)
{
    // The body needs the user-interface thread (an off-screen surface is made there) while that thread
    // waits for the task without serving its event loop.
    QThread* servedOn = nullptr;
    // Two requests in a row show that the wait goes on serving after the first.
    BodyTask task([&servedOn] {
        Task::runOnUserInterfaceThread([&servedOn] { servedOn = QThread::currentThread(); });
        Task::runOnUserInterfaceThread([] {});
    });
    task.start();
    ASSERT_TRUE(task.wait(30000)) << "the wait served the body's requests";
    EXPECT_EQ(servedOn, QThread::currentThread());
    QCoreApplication::sendPostedEvents(nullptr, 0); // the queued deliveries find the work done
}

TEST(Task, workHandedToTheInterfaceThreadRunsFromItsEventLoopWithWhatTheBodyMade)
{
    // The user-interface thread serves its event loop, not a wait for the task: the work reaches it through
    // the queued call, and what the body filled in before it handed the work over is seen whole there
    // (under ThreadSanitizer: the hand-over is ordered by a lock the checker sees).
    QThread* servedOn = nullptr;
    QStringList seen;
    std::atomic<bool> handedBack{false};
    BodyTask task([&] {
        QStringList made;
        for (int part = 0; part < 64; ++part)
            made.append(QStringLiteral("part %1").arg(part));
        // The work refers to the local list made, so this call has to hold the body here until the
        // work has run.
        Task::runOnUserInterfaceThread([&] {
            servedOn = QThread::currentThread();
            seen = made;
        });
        handedBack = true;
    });
    task.start();
    QElapsedTimer clock;
    clock.start();
    // Events are processed in slices of at most about 10 ms so that the time limit is checked
    // regularly. Calling wait() here would serve the request itself and bypass the event loop.
    while (!handedBack && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(handedBack) << "the event loop served the body's request";
    ASSERT_TRUE(task.wait(30000));
    EXPECT_EQ(servedOn, QThread::currentThread());
    ASSERT_EQ(seen.size(), 64);
    EXPECT_EQ(seen.last(), QStringLiteral("part 63"));
}

// Uses a plain Task with its built-in body, on the heap so that the moment of destruction is
// chosen by the test.
TEST(Task, destroyingARunningTaskStopsIt)
{
    auto* task = new Task(QStringLiteral("demo"), QString(), 100);
    int terminated = 0;
    QObject::connect(task, &Task::sigTerminated, [&](Task*) { ++terminated; });
    task->start();
    ASSERT_TRUE(task->isRunning());
    delete task; // the demonstration body stops at its next step, not after its four seconds
    // Checked right after the delete with no event delivery, so the signal must have been emitted
    // during destruction. The handler ignores its pointer, as the task is being torn down.
    EXPECT_EQ(terminated, 1);
}
