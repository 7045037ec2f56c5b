#include "gui/frames/management/tasks/taskbarprogress.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/management/tasks/taskviewer.h"
#include "gui/widgets/qtoverload/progressbar.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"
#include "gui/widgets/taskwidget.h"
#include "io/files/otherfile.h"
#include "support/commandtestsupport.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/filelog.h"
#include "system/task.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMutex>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Start order of the held tasks of one test.
struct StartLog
{
    QMutex mutex;
    QStringList names;
    void note(const QString& name)
    {
        QMutexLocker lock(&mutex);
        names << name;
    }
    QStringList all()
    {
        QMutexLocker lock(&mutex);
        return names;
    }
};

// A task that runs until the test lets it go; it notes its start and may report progress first. It
// waits in a sleep, a point where a forced stop can take effect.
class HeldTask : public Task
{
public:
    HeldTask(const QString& name, int end, StartLog* log = nullptr) : Task(name, QStringLiteral("held"), end), log(log)
    {
    }
    ~HeldTask() override
    {
        release();
        wait();
    }

    void release() { released.store(true); }
    std::atomic<int> progressOnStart{0};
    std::atomic<bool> reached{false};

protected:
    void run() override
    {
        if (log)
            log->note(getName());
        setPos(progressOnStart.load());
        reached.store(true);
        // Works until released or asked to stop, as every worker checks between its steps.
        while (!released.load() && !isCancelRequested())
            QThread::msleep(2);
    }

private:
    std::atomic<bool> released{false};
    StartLog* log = nullptr;
};

class TaskManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QMainWindow>();
        dock = new StatusDockWidget(window.get());
        dock->init();
        window->addDockWidget(Qt::BottomDockWidgetArea, dock);
        manager = new TaskManager(window.get(), dock);
    }
    void TearDown() override
    {
        for (const auto& task : tasks)
            task->release();
        for (const auto& task : tasks)
            task->wait();
        delete manager;
        tasks.clear();
        window.reset();
    }

    HeldTask* held(const QString& name, int end = 10)
    {
        tasks.push_back(std::make_unique<HeldTask>(name, end, &starts));
        return tasks.back().get();
    }
    TaskViewer* viewer() const { return manager->getViewer(); }
    bool running(HeldTask* task) const { return task->isRunning() && task->reached.load(); }
    // Presses the row's cancel button, as the user does.
    void pressCancel(Task* task)
    {
        TaskWidget* row = viewer()->getRow(task->getID());
        ASSERT_TRUE(row);
        QTest::mouseClick(row->getToolButton(), Qt::LeftButton);
    }

    std::unique_ptr<QMainWindow> window;
    StatusDockWidget* dock = nullptr;
    TaskManager* manager = nullptr;
    StartLog starts;
    std::vector<std::unique_ptr<HeldTask>> tasks;
};

} // namespace

TEST_F(TaskManagerTest, startedTaskGetsARowAndPolledProgress)
{
    HeldTask* task = held(QStringLiteral("Copy"), 8);
    task->progressOnStart = 3;
    manager->addTask(task);
    EXPECT_EQ(manager->getCountTask(), 0) << "the row comes with the thread's start";
    task->start();
    ZOK_TRY_VERIFY(manager->getCountTask() == 1, 10000);
    EXPECT_EQ(manager->getActiveTask(task->getID()), task);
    EXPECT_EQ(manager->getTaskId(task), task->getID());
    TaskWidget* row = viewer()->getRow(task->getID());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getMaximum(), 8);
    // The polling thread brings the task's position to its row.
    ZOK_TRY_VERIFY(row->getValue() == 3, 10000);
    EXPECT_EQ(TaskViewer::progressBar->value(), 3);

    task->setDescription(QStringLiteral("second half"));
    ZOK_TRY_VERIFY(row->getLabel()->text() == QStringLiteral("Copy: second half"), 10000);

    task->release();
    ZOK_TRY_VERIFY(manager->getCountTask() == 0, 10000);
    EXPECT_EQ(row->getValue(), 1);
    EXPECT_EQ(row->getMaximum(), 1);
    EXPECT_EQ(task->getPos(), 1);
    EXPECT_EQ(task->getEnd(), 1);
}

TEST_F(TaskManagerTest, unregisteredTasksAreIgnored)
{
    HeldTask* stranger = held(QStringLiteral("Stranger"));
    EXPECT_EQ(manager->getTaskId(stranger), TaskManager::noTaskId);
    EXPECT_EQ(manager->getTaskId(nullptr), TaskManager::noTaskId);
    EXPECT_EQ(manager->getActiveTask(0), nullptr);

    // A description from an unregistered task reaches no row.
    QObject::connect(stranger, &Task::descriptionChange, manager, &TaskManager::slotChangeDescritptonActiveTask);
    HeldTask* known = held(QStringLiteral("Known"));
    manager->addTask(known);
    known->start();
    ZOK_TRY_VERIFY(manager->getCountTask() == 1, 10000);
    const QString before = viewer()->getRow(known->getID())->getLabel()->text();
    stranger->setDescription(QStringLiteral("foreign"));
    EXPECT_EQ(viewer()->getRow(known->getID())->getLabel()->text(), before);
    EXPECT_FALSE(FileLog::getFileLogContains().contains(QStringLiteral("foreign")));

    // A direct call without a sending task changes nothing either.
    manager->slotChangeDescritptonActiveTask(QStringLiteral("nobody"));
    EXPECT_EQ(viewer()->getRow(known->getID())->getLabel()->text(), before);
}

TEST_F(TaskManagerTest, secondCommandManagerIsRefused)
{
    CommandManager first;
    CommandManager second;
    manager->attachCommandManager(&first);
    try {
        manager->attachCommandManager(&second);
        FAIL() << "a second manager was accepted";
    } catch (const BaseException& exception) {
        EXPECT_EQ(exception.getMessage(),
                  QStringLiteral("This instance of TaskManager has CommandManager attached already"));
    }
    EXPECT_EQ(manager->getCommandManager(), &first);
}

// Commands arrive through the command manager's announcement: only those with a thread of their own
// get a row, and the registry keeps such a command alive until its task has finished.
TEST_F(TaskManagerTest, threadedCommandsGetRowsAndStayAlive)
{
    cmdtest::Bench bench;
    manager->attachCommandManager(&bench.manager);
    QObject::connect(&bench.manager, &CommandManager::commandAdded, manager,
                     qOverload<std::shared_ptr<cmd::Base>>(&TaskManager::addTask));
    auto ledger = std::make_shared<cmdtest::Ledger>();

    auto inline_ = cmdtest::stub(ledger, 1, &bench.designer, cmd::EXEC_CALLER_THREAD);
    bench.manager.execute(inline_);
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    EXPECT_EQ(manager->getCountTask(), 0);
    EXPECT_TRUE(viewer()->getRows().isEmpty());

    auto threaded = cmdtest::stub(ledger, 10, &bench.designer, cmd::EXEC_OWN_THREAD);
    threaded->gate = std::make_shared<cmdtest::Gate>();
    std::shared_ptr<cmdtest::Gate> gate = threaded->gate;
    std::weak_ptr<cmd::Base> watch = threaded;
    bench.manager.execute(threaded);
    threaded.reset();
    ASSERT_TRUE(zoktest::waitUntil([&] { return gate->reached.load(); }, 10000));
    ZOK_TRY_VERIFY(manager->getCountTask() == 1, 10000);
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(viewer()->getRows().size(), 1);

    gate->open();
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    ZOK_TRY_VERIFY(manager->getCountTask() == 0, 10000);
    EXPECT_EQ(ledger->value.load(), 11);
}

// Queues: one running task per type, first in first out, types side by side; the rows show at once.
TEST_F(TaskManagerTest, queuesRunOneTaskPerTypeInOrder)
{
    HeldTask* first = held(QStringLiteral("A1"));
    HeldTask* second = held(QStringLiteral("A2"));
    HeldTask* third = held(QStringLiteral("A3"));
    HeldTask* other = held(QStringLiteral("B1"));
    manager->addTaskToQueue(first, 1);
    manager->addTaskToQueue(second, 1);
    manager->addTaskToQueue(third, 1);
    manager->addTaskToQueue(other, 0);
    EXPECT_EQ(manager->getCountTask(), 4) << "queued rows show while their tasks wait";
    EXPECT_EQ(second->getType(), 1);
    EXPECT_EQ(other->getType(), 0);

    ZOK_TRY_VERIFY(running(first) && running(other), 10000);
    EXPECT_FALSE(second->isRunning());
    EXPECT_FALSE(third->isRunning());

    // Cancelling a waiting task does nothing; its row keeps zero progress.
    pressCancel(third);
    EXPECT_FALSE(third->isRunning());
    EXPECT_EQ(manager->getCountTask(), 4);
    EXPECT_EQ(viewer()->getRow(third->getID())->getValue(), 0);

    first->release();
    ZOK_TRY_VERIFY(running(second), 10000);
    EXPECT_FALSE(third->isRunning());
    EXPECT_EQ(manager->getCountTask(), 3);

    // Cancelling the running task stops it, its row shows complete and the next one starts.
    const quint32 secondId = second->getID();
    pressCancel(second);
    ZOK_TRY_VERIFY(!second->isRunning(), 10000);
    ZOK_TRY_VERIFY(running(third), 10000);
    EXPECT_EQ(viewer()->getRow(secondId)->getValue(), 1);
    EXPECT_EQ(viewer()->getRow(secondId)->getMaximum(), 1);

    third->release();
    other->release();
    ZOK_TRY_VERIFY(manager->getCountTask() == 0, 10000);
    QStringList queueOne = starts.all();
    EXPECT_EQ(queueOne.removeAll(QStringLiteral("B1")), 1);
    EXPECT_EQ(queueOne, (QStringList{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")}));
}

// Finished rows go one by one, each removeDelayMs after its own finish, in the order of finishing;
// then the bar, the task-bar progress and the pop-up go too.
TEST_F(TaskManagerTest, finishedRowsGoInOrderAfterTheirDelay)
{
    std::vector<HeldTask*> order = {held(QStringLiteral("one")), held(QStringLiteral("two")),
                                    held(QStringLiteral("three"))};
    for (HeldTask* task : order) {
        manager->addTask(task);
        task->start();
    }
    ZOK_TRY_VERIFY(manager->getCountTask() == 3, 10000);
    viewer()->showAllProgress();
    ASSERT_TRUE(TaskViewer::fp && TaskViewer::fp->isVisible());
    ASSERT_TRUE(viewer()->getTaskbarProgress());

    QElapsedTimer clock;
    clock.start();
    std::vector<quint32> ids;
    std::vector<qint64> finished;
    // Finish them in reverse creation order so that the order of finishing is the one that counts.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        HeldTask* task = *it;
        ids.push_back(task->getID());
        task->release();
        ZOK_TRY_VERIFY(manager->getActiveTask(ids.back()) == nullptr, 10000);
        finished.push_back(clock.elapsed());
    }
    std::vector<qint64> removed(ids.size(), -1);
    std::vector<quint32> removalOrder;
    ASSERT_TRUE(zoktest::waitUntil(
        [&] {
            for (size_t i = 0; i < ids.size(); ++i)
                if (removed[i] < 0 && !viewer()->getRow(ids[i])) {
                    removed[i] = clock.elapsed();
                    removalOrder.push_back(ids[i]);
                }
            return removalOrder.size() == ids.size();
        },
        20000));
    EXPECT_EQ(removalOrder, ids);
    for (size_t i = 0; i < ids.size(); ++i) {
        // Timers may fire a little early (coarse timers allow 5 %).
        EXPECT_GE(removed[i] - finished[i], TaskManager::removeDelayMs * 9 / 10) << "row " << i;
    }
    EXPECT_FALSE(TaskViewer::progressBar);
    EXPECT_FALSE(viewer()->getTaskbarProgress());
    EXPECT_FALSE(TaskViewer::fp->isVisible());
}

// The polling thread ends after a pass that finds no record; a later registration starts it again,
// also right after an earlier thread has ended.
TEST_F(TaskManagerTest, pollingRestartsForLaterTasks)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        HeldTask* task = held(QStringLiteral("round %1").arg(round), 10);
        task->progressOnStart = round + 1;
        manager->addTask(task);
        task->start();
        ZOK_TRY_VERIFY(manager->getCountTask() == 1, 10000);
        EXPECT_TRUE(manager->isRunning());
        TaskWidget* row = viewer()->getRow(task->getID());
        ASSERT_TRUE(row);
        ZOK_TRY_VERIFY(row->getValue() == round + 1, 10000);
        task->release();
        ZOK_TRY_VERIFY(manager->getCountTask() == 0 && manager->isFinished(), 10000);
    }
}

// A task whose end is unknown: busy bar while it runs, complete on its end.
TEST_F(TaskManagerTest, unknownEndEndsComplete)
{
    HeldTask* task = held(QStringLiteral("Import"), 0);
    manager->addTask(task);
    task->start();
    ZOK_TRY_VERIFY(manager->getCountTask() == 1, 10000);
    EXPECT_EQ(TaskViewer::progressBar->maximum(), 0);
    EXPECT_FALSE(TaskViewer::progressBar->isTextVisible());
    const quint32 id = task->getID();
    task->release();
    ZOK_TRY_VERIFY(manager->getCountTask() == 0, 10000);
    EXPECT_EQ(viewer()->getRow(id)->getValue(), 1);
    EXPECT_EQ(viewer()->getRow(id)->getMaximum(), 1);
    EXPECT_EQ(viewer()->getTaskbarProgress()->maximum(), 1);
    EXPECT_EQ(viewer()->getTaskbarProgress()->value(), 1);
}

// A task object deleted while registered leaves no dangling record, and its queue moves on.
TEST_F(TaskManagerTest, deletedTaskLeavesNoRecord)
{
    auto doomed = std::make_unique<HeldTask>(QStringLiteral("doomed"), 5, &starts);
    HeldTask* next = held(QStringLiteral("next"));
    manager->addTaskToQueue(doomed.get(), 0);
    manager->addTaskToQueue(next, 0);
    ZOK_TRY_VERIFY(doomed->reached.load(), 10000);
    const quint32 id = doomed->getID();
    doomed.reset();
    EXPECT_EQ(manager->getActiveTask(id), nullptr);
    EXPECT_EQ(manager->getCountTask(), 1);
    ZOK_TRY_VERIFY(running(next), 10000);
    // Polling goes on without touching the dead task.
    TaskWidget* row = viewer()->getRow(next->getID());
    ASSERT_TRUE(row);
    next->setPos(4);
    ZOK_TRY_VERIFY(row->getValue() == 4, 10000);
}

// The registry ends its polling thread by waking it; it never kills it.
TEST_F(TaskManagerTest, destructionWhilePollingEndsTheThread)
{
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Without a main window the registry owns its viewer, which goes with it.
        auto registry = std::make_unique<TaskManager>(nullptr, dock);
        HeldTask* task = held(QStringLiteral("polled %1").arg(round));
        QSignalSpy passes(registry.get(), &TaskManager::signalUpdateMainProgress);
        registry->addTask(task);
        task->start();
        ZOK_TRY_VERIFY(registry->getCountTask() == 1 && registry->isRunning(), 10000);
        if (round > 0) { // also in the sleep after at least one pass
            ZOK_TRY_VERIFY(passes.count() > 0, 10000);
        }
        registry.reset();
        EXPECT_FALSE(TaskViewer::activate) << "the display ended with its viewer";
        EXPECT_FALSE(TaskViewer::progressBar);
    }
}

// A registry that goes while it holds the last reference to a threaded command (a window closed with a
// command it never saw end) frees the command after its own lists: the command's end must not reach them.
TEST_F(TaskManagerTest, aRegistryDestroyedWithTheLastReferenceToACommandFreesItWithoutReadingItsLists)
{
    cmdtest::Bench bench;
    auto ledger = std::make_shared<cmdtest::Ledger>();
    auto registry = std::make_unique<TaskManager>(nullptr, dock);
    {
        // A task that ran and went leaves the registry's lists with storage of their own.
        auto earlier = std::make_unique<HeldTask>(QStringLiteral("earlier"), 5);
        registry->addTask(earlier.get());
        earlier->start();
        ZOK_TRY_VERIFY(registry->getCountTask() == 1, 10000);
    }
    EXPECT_EQ(registry->getCountTask(), 0);
    auto threaded = cmdtest::stub(ledger, 1, &bench.designer, cmd::EXEC_OWN_THREAD);
    std::weak_ptr<cmd::Base> watch = threaded;
    registry->addTask(std::shared_ptr<cmd::Base>(threaded));
    threaded.reset();
    ASSERT_FALSE(watch.expired()) << "the registry keeps it";
    registry.reset();
    EXPECT_TRUE(watch.expired());
}

namespace {

// A file write that stops after its first frame, in a sleep where a forced stop can take effect,
// until the test lets it go.
class StalledWrite : public OtherFile
{
public:
    ~StalledWrite() override { released.store(true); }
    std::atomic<bool> stalled{false};
    std::atomic<bool> released{false};
    int dataFrame() override { return 16; }

protected:
    int writeStep(QByteArray frame) override
    {
        const int written = OtherFile::writeStep(frame);
        stalled.store(true);
        while (!released.load() && !isCancelRequested())
            QThread::msleep(2);
        return written;
    }
};

} // namespace

TEST_F(TaskManagerTest, cancellingAFileWriteKeepsTheTarget)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("panel.csv"));
    const QByteArray original("a;b;c\n1;2;3\n");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(original);
    }

    auto write = std::make_shared<StalledWrite>();
    const QByteArray replacement(4096, 'x');
    ASSERT_EQ(write->write(target, replacement, BaseFile::Callback(), 0), 0);
    manager->addTask(write.get());
    ZOK_TRY_VERIFY(write->stalled.load() && manager->getCountTask() == 1, 10000);

    pressCancel(write.get());
    ZOK_TRY_VERIFY(!write->isRunning(), 10000);
    ZOK_TRY_VERIFY(manager->getCountTask() == 0, 10000);
    EXPECT_EQ(zoktest::readFile(target), original);
    EXPECT_NE(write->getStatus() & BaseFile::STATUS_COMPLETE, BaseFile::STATUS_COMPLETE);

    std::weak_ptr<BaseFile> gone = write;
    write.reset();
    ZOK_TRY_VERIFY(gone.expired(), 10000);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("panel.csv")});
    EXPECT_EQ(zoktest::readFile(target), original);
}
