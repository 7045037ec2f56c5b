#pragma once

#include "editkit_export.h"

#include "system/task.h"

#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class CommandManager;
class Designer;

namespace cmd {

/// Where a command's execute runs.
enum CommandExecTime : qint32 {
    EXEC_OWN_THREAD = 0,    ///< on the command's own thread; model changes go through synchronize
    EXEC_CALLER_THREAD = 1, ///< in the thread that hands the command to the manager
};

/// What execute reports.
enum ExecutionStatus : qint32 {
    EXECUTED = 0x01,
    NOT_EXECUTED = 0x08, ///< nothing done: not recorded
    FAILED = 0x80,       ///< failed; the error text says why
};

/// Bits of Base::getStatus.
enum StatusBits : qint32 {
    STATUS_DONE = 0x01,
    STATUS_NOT_EXECUTED = 0x08,
    STATUS_RUNNING = 0x10,
    STATUS_FINISHED = 0x20,
    STATUS_TERMINATED = 0x40,
    STATUS_FAILED = 0x80,
};

/// Group bits every ordinary edit carries.
constexpr qint32 GROUP_EDIT = 0x04;

class Base;

/// A member function of a command run on the user-interface thread by synchronize.
using BasePtr = void (Base::*)();

/// The base of every undoable edit of a project (see the class comment in base.cpp for the life of
/// a command). Always owned through std::shared_ptr; every signal carries the command itself.
class EDITKIT_EXPORT Base : public Task, public std::enable_shared_from_this<Base>
{
    Q_OBJECT

public:
    Base();
    explicit Base(Designer* designer);
    ~Base() override;

    /// Registers "std::shared_ptr<Base>", "std::shared_ptr<cmd::Base>" and "BasePtr" (idempotent).
    static void registerMetaTypes();

    // ---- virtual operations, in this order
    /// The command that takes this edit back, or empty when there is nothing to take back.
    virtual std::shared_ptr<Base> getReversed() = 0;
    virtual void dispose();
    virtual void prepare();
    /// Non-empty (this command) when it has absorbed the following command.
    virtual std::shared_ptr<Base> compensation(std::shared_ptr<Base> following);
    virtual void setCommandManager(CommandManager* manager);
    /// Runs the command at once in the calling thread, outside the manager.
    virtual ExecutionStatus executeNow();
    /// True when there is nothing to record.
    virtual bool isEmpty();
    virtual void connectCommandManagerSignals();
    virtual void disconnectCommandManagerSignals();
    virtual ExecutionStatus execute() = 0;
    /// True when a failed run still changed the project (a container with a part that succeeded):
    /// such a failure is recorded so that it can be undone.
    virtual bool hasPartialEffect() const { return false; }
    /// True when a run of this command changes nothing that the model is not told of: what it changes
    /// it notes on the model itself, or its parts run as commands of their own. Every other run, and
    /// every recording of a command that does not run (its change was made beforehand), counts in
    /// editRuns.
    virtual bool notesItsChanges() const { return false; }

    /// How many runs of commands that do not note their changes started so far, in every thread; and
    /// in the calling thread alone.
    static quint64 editRuns();
    static quint64 editRunsOnThisThread();
    /// Counts a run (or a recording without a run) of this command in editRuns unless it notes its
    /// changes.
    void countEditRun() const;

    // ---- running
    /// The start step, execute and the end step in the calling thread. An exception of execute ends
    /// the command as failed (status 0xA0, the exception's text as error text) and is thrown on.
    void synchronizeStart();
    /// Calls the member function on the user-interface thread (the thread this object belongs to)
    /// and returns when it has run. Returns at once, without calling it, once the program shuts
    /// down or a stop was requested.
    void synchronize(BasePtr method);
    /// As above for any callable.
    void synchronize(const std::function<void()>& work);
    /// Waits, serving events, until the command has ended; then clears temporary.
    void confirm();
    /// Asks a command running on its own thread to stop. The thread stops at its next checkpoint
    /// (synchronize, shouldStop), runs runTerminated, ends with status 0x48 and emits
    /// commandTerminated. Does not wait.
    void terminateCommand();
    /// Waits until no execution holds the command (do not call on the user-interface thread while a
    /// command of exec time 0 may still need a rendezvous).
    void block();
    ExecutionStatus callExecute() { return execute(); }
    /// True once a stop was requested or the program shuts down: long steps return 8 then.
    bool shouldStop() const;
    bool isStopRequested() const { return stopRequested.load(); }

    // ---- state
    QString getName() const { return Task::getName(); }
    qint32 getGroup() const { return group.load(); }
    void setGroup(qint32 value) { group.store(value); }
    qint32 getChangeBits() const { return changeBits.load(); }
    bool isUndoable() const { return undoable.load(); }
    void setUndoable(bool value) { undoable.store(value); }
    bool isTemporary() const { return temporary.load(); }
    /// Whether the manager asks before the command changes a published project ("Project is
    /// published"). Off for the updates that only follow the model (projections, recut holes) and for
    /// the taking back of a preview; undo and redo runs never ask.
    bool asksOnPublishedProject() const { return publicationQuestion.load(); }
    void setAsksOnPublishedProject(bool value) { publicationQuestion.store(value); }
    /// Marks this command and its finished command.
    void setTemporary(bool value);
    bool isPrepared() const { return prepared.load(); }
    bool isDisposed() const { return disposed.load(); }
    bool isUndoRegoExecute() const { return undoRedoExecute.load(); }
    void setUndoRedoExecute(bool value) { undoRedoExecute.store(value); }
    qint32 getStatus() const { return status.load(); }
    void clearStatus()
    {
        status.store(STATUS_NOT_EXECUTED);
        thrown.store(false);
    }
    void setAsExecuted() { status.store(STATUS_FINISHED); }
    bool canExecuteFirstTime() const { return executeFirstTime.load(); }
    void setExecuteFirstTime(bool value) { executeFirstTime.store(value); }
    Designer* getDesigner() const { return designer; }
    CommandManager* getCommandManager() const { return commandManager; }
    QString getErrorString() const;
    void setErrorString(const QString& text);
    CommandExecTime getCommandExecTime() const { return execTime.load(); }
    void setExecTime(CommandExecTime value) { execTime.store(value); }
    std::shared_ptr<Base> getFinishedCommand() const { return finishedCommand; }
    /// Stores the follow-up command, makes this one its parent and gives it this manager.
    void setFinishedCommand(std::shared_ptr<Base> command);
    std::weak_ptr<Base> getParentCommand() const { return parentCommand; }
    bool getUpdateContext() const { return updateContext; }
    void setUpdateContext(bool value) { updateContext = value; }
    bool isReverse() const { return reverse; }
    void setReverse(bool value) { reverse = value; }
    /// True when the run ended by an exception (the error text holds its message).
    bool hasThrown() const { return thrown.load(); }
    QList<std::shared_ptr<Base>> getPreRelationCommands() const { return preRelationCommands; }
    QList<std::shared_ptr<Base>> getPostRelationCommands() const { return postRelationCommands; }
    void addPreRelationCommand(std::shared_ptr<Base> command) { preRelationCommands.append(std::move(command)); }
    void addPostRelationCommand(std::shared_ptr<Base> command) { postRelationCommands.append(std::move(command)); }

signals:
    void commandExecuted(std::shared_ptr<Base> command);
    void commandTerminated(std::shared_ptr<Base> command);
    void commandFinished(std::shared_ptr<Base> command);
    void synchronizationRequested(BasePtr method);
    /// Queued to the owner's thread by synchronize; the work waits in the command.
    void rendezvousRequested();

public slots:
    /// Calls the member function on this command.
    void _synchronizedCall(BasePtr method);

private slots:
    /// The user-interface half of synchronize: runs the waiting work and wakes the worker.
    void serveRendezvous();

protected:
    void run() override;
    void runTerminated() override;
    /// A cancel of the task row stops the command as terminateCommand does.
    void onCancelRequested() override;

    /// True when the designer-activity check is off, else when the manager lists the designer.
    bool isActive(Designer* target) const;
    void refreshProjectTree();

    void markView3DChanged() { markProjectChanged(0x01); }
    void markElectricalSchemeChanged() { markProjectChanged(0x02); }
    void markSheetChanged() { markProjectChanged(0x04); }
    void markTableExportChanged() { markProjectChanged(0x08); }
    void markValuationChanged() { markProjectChanged(0x10); }
    void markProjectInfoChanged() { markProjectChanged(0x20); }
    void markProjectChanged(qint32 bits) { changeBits.fetch_or(bits); }

    void executePreRelationCommands();
    void executePostRelationCommands();
    void makeReversedRelationalCommands(std::shared_ptr<Base> target);
    void clearPreRelationCommands() { preRelationCommands.clear(); }
    void clearPostRelationCommands() { postRelationCommands.clear(); }

    void setPrepared(bool value) { prepared.store(value); }
    void setDisposed(bool value) { disposed.store(value); }

    Designer* designer = nullptr;

private:
    /// Start step: locks the execution mutex, checks, marks running and emits commandExecuted.
    void _excecute_pre();
    /// End step: status from the result, commandFinished, unlocks.
    void executePost(ExecutionStatus result);
    /// Ends a run whose execute threw: failed, with the text, unlocked.
    void endThrown(const QString& text);
    std::shared_ptr<Base> self();

    std::atomic<qint32> group{0};
    std::atomic<qint32> changeBits{0};
    std::atomic<bool> undoable{true};
    std::atomic<bool> temporary{false};
    std::atomic<bool> publicationQuestion{true};
    std::atomic<bool> prepared{false};
    std::atomic<bool> disposed{false};
    std::atomic<bool> undoRedoExecute{false};
    std::atomic<qint32> status{STATUS_NOT_EXECUTED};
    std::atomic<bool> executeFirstTime{true};
    std::atomic<bool> activityCheck{true};
    std::atomic<CommandExecTime> execTime{EXEC_CALLER_THREAD};
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> thrown{false};
    CommandManager* commandManager = nullptr;
    mutable QMutex errorMutex; // guards errorString
    QString errorString;
    std::shared_ptr<Base> finishedCommand;
    std::weak_ptr<Base> parentCommand;
    bool updateContext = true;
    bool reverse = false;
    QList<std::shared_ptr<Base>> preRelationCommands;
    QList<std::shared_ptr<Base>> postRelationCommands;

    QMutex executionMutex; // held by one execution, start step to end step

    // The rendezvous of synchronize: one outstanding call per command.
    QMutex syncMutex;
    QWaitCondition syncDone;
    quint64 syncTicket = 0;         // number of the last call handed to the user-interface thread
    quint64 syncServed = 0;         // number of the last call that thread has run
    quint64 syncRunning = 0;        // the call the user-interface thread is running now, or 0
    std::function<void()> syncWork; // the work of the call syncTicket
    bool syncAbandoned = false;     // the worker stopped waiting; a late call is skipped
};

/// Hash of the raw pointer, for the manager's and the history's tables.
EDITKIT_EXPORT uint qHash(const std::shared_ptr<Base>& command, uint seed = 0);

} // namespace cmd

/// The interface through which a command reaches every designer open for a project (the project tab).
class EDITKIT_EXPORT DesignerContainerWidget
{
public:
    DesignerContainerWidget() = default;
    DesignerContainerWidget(const DesignerContainerWidget&) {}
    DesignerContainerWidget& operator=(const DesignerContainerWidget&) { return *this; }
    virtual ~DesignerContainerWidget();

    virtual QList<Designer*> getDesignersList() const = 0;
};

Q_DECLARE_METATYPE(std::shared_ptr<cmd::Base>)
Q_DECLARE_METATYPE(cmd::BasePtr)
