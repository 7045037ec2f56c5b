/*
 * Queues write tasks on BaseFile's task queue and checks the order in which they start, complete
 * and are released. A GateFile journals its start on its own thread and can be held or made to
 * throw there, while Receiver journals each completion with its status. Both write into one
 * mutex-guarded Journal, so its lines give a single order across threads. Completions arrive
 * through the test thread's event loop, so a test has to go through waitUntil before it can see
 * them.
 */
#include "io/files/basefile.h"
#include "io/files/otherfile.h"

#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSemaphore>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using zoktest::waitUntil;

// What happened, in order, across the test thread and the tasks' threads.
class Journal
{
public:
    void add(const QString& line)
    {
        QMutexLocker lock(&mutex);
        lines << line;
    }
    QStringList get() const
    {
        // Hands out a copy taken under the lock, so a caller can search it while tasks go on
        // adding lines.
        QMutexLocker lock(&mutex);
        return lines;
    }

private:
    mutable QMutex mutex;
    QStringList lines;
};

// A write task that notes when its transfer starts and can be held there.
class GateFile : public OtherFile
{
public:
    GateFile(const QString& name, Journal& journal, int group = 1) : name(name), journal(journal), group(group)
    {
        // QThread emits started on the new thread, and the direct connection counts there at once
        // instead of waiting for the creator's event loop. The counter is atomic because the test
        // reads it from another thread.
        QObject::connect(
            this, &QThread::started, this, [this] { ++threadStarts; }, Qt::DirectConnection);
    }

    std::function<void()> atStart; ///< runs on the task's thread before the first frame
    std::atomic<int> threadStarts{0};
    const QString name;

    int groupId() override { return group; }

protected:
    int writeStep(QByteArray frame) override
    {
        // The flag limits the entry and the hook to the first frame. The hook runs ahead of the
        // base class's step, so a hook that throws ends the task before any frame is passed on.
        if (!begun) {
            begun = true;
            journal.add(QStringLiteral("start ") + name);
            if (atStart)
                atStart();
        }
        return OtherFile::writeStep(frame);
    }

private:
    Journal& journal;
    int group;
    bool begun = false;
};

class Receiver : public QObject
{
    Q_OBJECT

public:
    explicit Receiver(Journal& journal) : journal(journal) {}
    int count = 0;

public slots:
    void slotCompleted(std::shared_ptr<BaseFile> file)
    {
        ++count;
        // A completed file that is no GateFile is logged as "?"; task a ending with status 1 gives
        // "completed a 1".
        auto* gate = dynamic_cast<GateFile*>(file.get());
        journal.add(
            QStringLiteral("completed %1 %2").arg(gate ? gate->name : QStringLiteral("?")).arg(file->getStatus()));
    }

private:
    Journal& journal;
};

// The string is matched against the slot's signature at run time, so it must change together with
// slotCompleted.
const char* const SLOT_COMPLETED = SLOT(slotCompleted(std::shared_ptr<BaseFile>));

class FileManagerTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    Journal journal;
    Receiver receiver{journal};

    std::shared_ptr<GateFile> task(const QString& name, int group = 1)
    {
        return std::make_shared<GateFile>(name, journal, group);
    }
    int queueWrite(const std::shared_ptr<GateFile>& file)
    {
        // The last 0 leaves out OPTION_SYNCHRONOUS: the call returns with the task queued, and its
        // result of 0 says only that it was accepted.
        return file->write(dir.filePath(file->name), QByteArray("content of ") + file->name.toUtf8(), &receiver,
                           SLOT_COMPLETED, 0);
    }
};

} // namespace

TEST_F(FileManagerTest, queuedWritesRunOneAfterAnotherInTheirOrder)
{
    auto a = task(QStringLiteral("a"));
    auto b = task(QStringLiteral("b"));
    auto c = task(QStringLiteral("c"));
    ASSERT_EQ(queueWrite(a), 0);
    ASSERT_EQ(queueWrite(b), 0);
    ASSERT_EQ(queueWrite(c), 0);
    ASSERT_TRUE(waitUntil([&] { return receiver.count == 3; }));
    // Each starts only after its predecessor's completion reached the creator's slot.
    EXPECT_EQ(journal.get(),
              (QStringList{"start a", "completed a 1", "start b", "completed b 1", "start c", "completed c 1"}));
    for (const char* name : {"a", "b", "c"}) {
        QFile written(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), QByteArray("content of ") + name);
    }
}

TEST_F(FileManagerTest, runningOrFinishedHeadIsNeverStartedAgain)
{
    QSemaphore hold;
    auto a = task(QStringLiteral("a"));
    a->atStart = [&] { hold.acquire(); };
    auto b = task(QStringLiteral("b"));
    auto c = task(QStringLiteral("c"));

    ASSERT_EQ(queueWrite(a), 0);
    ASSERT_TRUE(waitUntil([&] { return journal.get().contains(QStringLiteral("start a")); }));
    ASSERT_EQ(queueWrite(b), 0); // while the head runs
    hold.release();
    // wait() blocks the test thread without running its event loop, so the thread of a has ended
    // while its completion is still undelivered. That is the gap in which c is queued, and the
    // count of 0 below confirms it.
    ASSERT_TRUE(a->wait(20000));
    ASSERT_EQ(queueWrite(c), 0); // the head's thread has ended, its completion is not delivered yet
    EXPECT_EQ(receiver.count, 0);

    ASSERT_TRUE(waitUntil([&] { return receiver.count == 3; }));
    EXPECT_EQ(a->threadStarts.load(), 1);
    EXPECT_EQ(journal.get(),
              (QStringList{"start a", "completed a 1", "start b", "completed b 1", "start c", "completed c 1"}));
}

TEST_F(FileManagerTest, taskNotHeldByItsCreatorLivesUntilItsCompletion)
{
    QSemaphore hold;
    std::weak_ptr<GateFile> watched;
    {
        auto a = task(QStringLiteral("a"));
        a->atStart = [&] { hold.acquire(); };
        // The weak pointer observes the task without keeping it alive; once the block ends,
        // whatever still holds the task is not the test.
        watched = a;
        ASSERT_EQ(a->write(dir.filePath(QStringLiteral("a")), QByteArray("x"), BaseFile::Callback(), 0), 0);
    }
    ASSERT_TRUE(waitUntil([&] { return journal.get().contains(QStringLiteral("start a")); }));
    EXPECT_FALSE(watched.expired());
    hold.release();
    EXPECT_TRUE(waitUntil([&] { return watched.expired(); }));
}

TEST_F(FileManagerTest, otherGroupRunsBesideARunningTask)
{
    QSemaphore fromSecondGroup;
    std::atomic<bool> metInParallel{false};
    auto first = task(QStringLiteral("first"), 1);
    // The first task waits for a permit that the second alone gives. If they ran one after the
    // other, tryAcquire would time out after 20 seconds and return false, so the test would fail
    // instead of hanging.
    first->atStart = [&] { metInParallel = fromSecondGroup.tryAcquire(1, 20000); };
    auto second = task(QStringLiteral("second"), 2);
    second->atStart = [&] { fromSecondGroup.release(); };

    ASSERT_EQ(queueWrite(first), 0);
    ASSERT_EQ(queueWrite(second), 0);
    ASSERT_TRUE(waitUntil([&] { return receiver.count == 2; }));
    EXPECT_TRUE(metInParallel.load());
}

TEST_F(FileManagerTest, taskEndedByForeignExceptionStillCompletesAndTheQueueMovesOn)
{
    // The second one throws an int, which a handler for std::exception does not catch.
    const std::vector<std::function<void()>> throwers = {
        [] { throw std::runtime_error("bad frame"); },
        [] { throw 42; },
    };
    int round = 0;
    for (const auto& thrower : throwers) {
        // The number keeps the rounds apart: "completed next1 1" from the first cannot satisfy the
        // wait for "completed next2 1".
        const QString tag = QString::number(++round);
        auto failing = task(QStringLiteral("failing") + tag);
        failing->atStart = thrower;
        auto next = task(QStringLiteral("next") + tag);
        ASSERT_EQ(queueWrite(failing), 0);
        ASSERT_EQ(queueWrite(next), 0);
        ASSERT_TRUE(waitUntil([&] { return journal.get().contains(QStringLiteral("completed next%1 1").arg(tag)); }))
            << journal.get().join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(journal.get().contains(QStringLiteral("completed failing%1 2").arg(tag)));
        ASSERT_TRUE(failing->getException());
        EXPECT_EQ(failing->getException()->getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_FALSE(QFile::exists(dir.filePath(failing->name)));
    }
}

TEST_F(FileManagerTest, exceptionOfTheCallbackIsReportedAndTheQueueMovesOn)
{
    auto a = task(QStringLiteral("a"));
    // The task's own slot would raise the failure in the event loop; listen to the signal instead.
    QObject::disconnect(a.get(), SIGNAL(signalException(BaseException)), a.get(), nullptr);
    QStringList reported;
    // With receiver as context the lambda runs on the test thread, where reported is also read, so
    // the list needs no lock.
    QObject::connect(a.get(), QOverload<BaseException>::of(&Task::signalException), &receiver,
                     [&](BaseException e) { reported << e.getMessage(); });
    ASSERT_EQ(a->write(
                  dir.filePath(QStringLiteral("a")), QByteArray("x"),
                  [](std::shared_ptr<BaseFile>) {
                      ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNEXPECTED, 1,
                                QStringLiteral("receiver broke"));
                  },
                  0),
              0);
    auto b = task(QStringLiteral("b"));
    ASSERT_EQ(queueWrite(b), 0);
    // Only b reports to the receiver, since a has its own callback; hence a count of 1 and no
    // "completed a" line.
    ASSERT_TRUE(waitUntil([&] { return receiver.count == 1 && !reported.isEmpty(); }));
    EXPECT_EQ(reported, QStringList{QStringLiteral("receiver broke")});
    EXPECT_EQ(journal.get().last(), QStringLiteral("completed b 1"));
}

#include "filemanager_test.moc"
