#pragma once

// Helpers for the command tests of this and every later command library: waiting for the manager to
// drain, a stub command with a visible effect, a bench of a real CommandManager and HistoryManager,
// and project snapshots compared across execute, undo and redo.

#include "command/cmd/base.h"
#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/tests/objectstreams.h"
#include "core/x/tests/viewtestsupport.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace cmdtest {

/// Serves events until the condition holds or the generous timeout passed; returns the condition.
inline bool waitFor(const std::function<bool()>& condition, int timeoutMs = 30000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

/// Waits until nothing waits or runs in the manager (temporary commands may stay listed).
inline bool waitDrained(CommandManager& manager)
{
    return waitFor([&] { return manager.runningCount() == 0 && manager.waitingCount() == 0; });
}

/// Counts a command's signal on the test's thread. QSignalSpy records on the thread that emits,
/// which for a command with its own thread is not the thread that reads the count.
class SignalCounter : public QObject
{
public:
    template <typename Signal> SignalCounter(const cmd::Base* sender, Signal signal)
    {
        connect(sender, signal, this, [this]() { ++counted; });
    }
    int count() const { return counted; }

private:
    int counted = 0;
};

/// What stub commands did, in order; shared by a command and its reversals.
struct Ledger
{
    std::atomic<int> value{0};
    QMutex mutex;
    QStringList log;
    std::atomic<int> runs{0};
    std::atomic<int> reversalsBuilt{0};

    void note(const QString& entry)
    {
        QMutexLocker lock(&mutex);
        log << entry;
    }
    QStringList entries()
    {
        QMutexLocker lock(&mutex);
        return log;
    }
};

/// A gate a stub command waits at until the test opens it.
struct Gate
{
    QSemaphore semaphore;
    std::atomic<bool> reached{false};
    void open() { semaphore.release(1000000); }
};

/// A command that adds delta to the ledger (its reversal takes it off). Exec time, groups, result,
/// a throw, a gate and a rendezvous step are chosen by the test.
class StubCommand : public cmd::Base
{
public:
    StubCommand(std::shared_ptr<Ledger> ledger, int delta, Designer* designer = nullptr,
                cmd::CommandExecTime execTime = cmd::EXEC_CALLER_THREAD, qint32 group = cmd::GROUP_EDIT)
        : Base(designer), ledger(std::move(ledger)), delta(delta)
    {
        setName(QStringLiteral("stub %1").arg(delta));
        setExecTime(execTime);
        setGroup(group);
    }

    std::shared_ptr<cmd::Base> getReversed() override
    {
        if (noReversal)
            return {};
        ledger->reversalsBuilt.fetch_add(1);
        auto reversed = std::make_shared<StubCommand>(ledger, -delta, designer, getCommandExecTime(), getGroup());
        reversed->gate = reversalGate;
        reversed->bits = bits;
        reversed->viaSynchronize = viaSynchronize;
        reversed->absorbs = absorbs;
        reversed->refreshOnDispose = refreshOnDispose;
        reversed->setReverse(!isReverse());
        return reversed;
    }

    std::shared_ptr<cmd::Base> compensation(std::shared_ptr<cmd::Base> following) override
    {
        auto other = std::dynamic_pointer_cast<StubCommand>(following);
        if (!absorbs || !other)
            return {};
        delta += other->delta;
        return shared_from_this();
    }

    void prepare() override
    {
        setPrepared(true);
        setDisposed(false);
    }

    void dispose() override
    {
        Base::dispose();
        if (refreshOnDispose)
            refreshProjectTree();
    }

    cmd::ExecutionStatus execute() override
    {
        int marker = 0;
        stackAddress.store(reinterpret_cast<quintptr>(&marker));
        executingThread.store(QThread::currentThread());
        ledger->runs.fetch_add(1);
        if (gate) {
            gate->reached.store(true);
            while (!gate->semaphore.tryAcquire(1, 20))
                if (shouldStop())
                    return cmd::NOT_EXECUTED;
        }
        if (throws)
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0, QStringLiteral("stub threw"));
        if (result == cmd::FAILED) {
            setErrorString(QStringLiteral("stub failed %1").arg(delta));
            return cmd::FAILED;
        }
        if (result == cmd::NOT_EXECUTED)
            return cmd::NOT_EXECUTED;
        auto apply = [this] {
            effectThread.store(QThread::currentThread());
            ledger->value.fetch_add(delta);
            ledger->note(QString::number(delta));
        };
        if (viaSynchronize) {
            synchronize(apply);
            if (shouldStop())
                return cmd::NOT_EXECUTED;
        } else {
            apply();
        }
        markProjectChanged(bits);
        if (hand)
            hand(*this);
        return cmd::EXECUTED;
    }

    using Base::isActive;
    using Base::makeReversedRelationalCommands;
    using Base::refreshProjectTree;

    std::shared_ptr<Ledger> ledger;
    int delta = 0;
    cmd::ExecutionStatus result = cmd::EXECUTED;
    bool throws = false;
    bool noReversal = false;
    bool viaSynchronize = false;
    bool absorbs = false;
    bool refreshOnDispose = false;
    qint32 bits = 0x01;
    std::shared_ptr<Gate> gate;
    std::shared_ptr<Gate> reversalGate;     // the gate of the reversals built from this command
    std::function<void(StubCommand&)> hand; // runs at the end of a successful execute
    std::atomic<quintptr> stackAddress{0};
    std::atomic<QThread*> executingThread{nullptr};
    std::atomic<QThread*> effectThread{nullptr};
};

inline std::shared_ptr<StubCommand> stub(const std::shared_ptr<Ledger>& ledger, int delta, Designer* designer = nullptr,
                                         cmd::CommandExecTime execTime = cmd::EXEC_CALLER_THREAD,
                                         qint32 group = cmd::GROUP_EDIT)
{
    return std::make_shared<StubCommand>(ledger, delta, designer, execTime, group);
}

/// Hands the manager a command of the groups that runs on its own thread, changes nothing and holds at
/// its gate until the test opens it; returns once it is held there. Meanwhile commands that share one
/// of its groups may not start.
inline std::shared_ptr<StubCommand> holdRunning(CommandManager& manager, qint32 group, Designer* designer = nullptr)
{
    auto running = stub(std::make_shared<Ledger>(), 0, designer, cmd::EXEC_OWN_THREAD, group);
    running->gate = std::make_shared<Gate>();
    running->setUndoable(false);
    running->bits = 0;
    manager.execute(running);
    EXPECT_TRUE(waitFor([&] { return running->gate->reached.load(); }));
    return running;
}

/// The steps every bench of a manager, a history and a project takes: the owner has the members
/// manager, history and project.
template <typename Owner> struct BenchSteps
{
    CommandsHistory* projectHistory() { return self().history.getProjectHistory(self().project); }

    /// Hands the command over and waits until the manager is idle again.
    void run(const std::shared_ptr<cmd::Base>& command)
    {
        self().manager.execute(command);
        EXPECT_TRUE(waitDrained(self().manager));
    }
    void undo()
    {
        projectHistory()->undo();
        EXPECT_TRUE(waitDrained(self().manager));
    }
    void redo()
    {
        projectHistory()->redo();
        EXPECT_TRUE(waitDrained(self().manager));
    }

private:
    Owner& self() { return static_cast<Owner&>(*this); }
};

/// A real CommandManager and HistoryManager with a project, a designer of the chosen type registered
/// as active, and the history of the project made current.
struct Bench : BenchSteps<Bench>
{
    explicit Bench(ProjectPtr project = viewtest::makeProject(), Designer::DesignerType type = Designer::DESIGNER_3D)
        : project(project), history(&manager), designer(project, type)
    {
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        manager.addActiveDesigner(&designer);
    }
    ~Bench() { waitDrained(manager); }

    ProjectPtr project;
    CommandManager manager;
    HistoryManager history;
    viewtest::RecordingDesigner designer;
};

/// The project as bytes (its own serialize) plus the display and selection state that the file
/// lacks: visibility, user visibility and transparency of every composition, the groups' flags,
/// sheet components' visibility, and the project's front-elements flag.
struct Snapshot
{
    QByteArray bytes;
    QStringList display;

    bool operator==(const Snapshot& other) const { return bytes == other.bytes && display == other.display; }
    bool operator!=(const Snapshot& other) const { return !(*this == other); }
};

/// The project as its own writer stores it in the file (a stream of version 12, as every file's).
inline QByteArray storedBytes(Project& project)
{
    return objectstest::storedBytes(project, QDataStream::Qt_4_6);
}

inline Snapshot snapshot(Project& project)
{
    Snapshot shot;
    shot.bytes = storedBytes(project);
    for (const auto& composition : project.getAllCompositions())
        shot.display << QStringLiteral("c %1 v%2 u%3 t%4 s%5")
                            .arg(composition->getCompositionName())
                            .arg(composition->Hideable::isVisible())
                            .arg(composition->getUserVisibility())
                            .arg(composition->isTransparencyOn())
                            .arg(composition->isSelected());
    for (const auto& group : project.getCompositionGroups())
        shot.display << QStringLiteral("g %1 v%2").arg(group->getName()).arg(group->Hideable::isVisible());
    for (const auto& sheet : *project.getSheets())
        for (const auto& component : *sheet->getComponents())
            shot.display << QStringLiteral("s v%1").arg(component->Hideable::isVisible());
    shot.display << QStringLiteral("fronts %1").arg(project.isFrontElementsHide());
    return shot;
}

/// The snapshot without the compositions' selection: for windows that move the selection on to the
/// next item after an edit, which no undo gives back.
inline Snapshot snapshotWithoutSelection(Project& project)
{
    Snapshot shot = snapshot(project);
    for (QString& line : shot.display)
        if (line.startsWith(QLatin1String("c ")))
            line.truncate(line.lastIndexOf(QLatin1String(" s")));
    return shot;
}

inline ::testing::AssertionResult sameSnapshot(const Snapshot& expected, const Snapshot& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    if (expected.bytes != actual.bytes)
        failure << "project bytes differ (" << expected.bytes.size() << " vs " << actual.bytes.size() << " bytes); ";
    if (expected.display != actual.display)
        failure << "display state differs: expected [" << expected.display.join(QStringLiteral(", ")).toStdString()
                << "] got [" << actual.display.join(QStringLiteral(", ")).toStdString() << "]";
    return failure;
}

/// Runs the command through the bench's real manager and history as execute, undo, redo, undo and
/// checks that undo gives back the state from before and redo the state after the first run. The
/// state is taken by shoot (the project snapshot unless the test adds what lies outside it).
inline void checkUndoRedo(Bench& bench, const std::shared_ptr<cmd::Base>& command,
                          const std::function<Snapshot()>& shoot, bool expectChange = true)
{
    const Snapshot before = shoot();
    bench.run(command);
    const Snapshot after = shoot();
    if (expectChange) {
        EXPECT_NE(before, after) << "the command changed nothing: " << command->getName().toStdString();
    }
    ASSERT_TRUE(bench.projectHistory()->isUndo()) << "not recorded: " << command->getName().toStdString();
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot())) << "after the first undo";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shoot())) << "after redo";
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot())) << "after the second undo";
}

} // namespace cmdtest
