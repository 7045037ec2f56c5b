#pragma once

// The editkit library (command/): every change to a project as an undoable command. The command
// manager and its queue, the per-project undo history, the commands of compositions, schemes and
// sheets, the clipboard and the ERP recipe.

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/project.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class Designer;
class CommandsHistory;
class HistoryManager;

/// The one place through which every command runs: it asks before the first change of a published
/// project, queues commands, starts the head of the queue when no running command shares a group bit
/// with it, runs it in the caller's thread or on its own thread, records it in its project's history,
/// keeps the temporary (preview) commands until they are confirmed or rejected, and the set of
/// designers still open.
class EDITKIT_EXPORT CommandManager : public QObject
{
    Q_OBJECT

public:
    CommandManager();
    ~CommandManager() override;

    /// The entry point for every command.
    void execute(std::shared_ptr<cmd::Base> command);
    /// Executes the command and calls then once with this manager's own end report of this very command
    /// (it runs at once or after queueing): true when it finished or was stopped; false at once when the
    /// manager never took it (the publication question answered No), or later when it was dropped from
    /// the queue unrun. Nothing is called once context is gone.
    void executeThen(const std::shared_ptr<cmd::Base>& command, QObject* context, std::function<void(bool ended)> then);
    /// Starts (true) or only records (false: applied before) the command; connect ties its end
    /// signals to the manager. Also the way a container runs its parts.
    bool executeCommand(std::shared_ptr<cmd::Base> command, bool connect);
    /// True when its group bits share no bit with a running command's (group 0 always may run).
    bool canExecute(std::shared_ptr<cmd::Base> command);
    /// The same for a command of these group bits that is not built yet.
    bool canExecuteGroups(qint32 group);

    void confirm(std::shared_ptr<cmd::Base> command);
    /// Confirms the temporary commands of the current temporary owner (with none set: all of them) as
    /// one undo step.
    void confirmTemporaryAsOne(const QString& name, bool undoable, Designer* designer);
    void reject(std::shared_ptr<cmd::Base> command);
    /// Rejects the temporary commands of the current temporary owner (with none set: all of them).
    void rejectAllTemporary();
    /// Rejects the temporary commands that owner added (and those of no owner).
    void rejectTemporaryOf(const QObject* owner);
    /// The panel whose previews the temporary commands added from now on are; the panel in work sets
    /// itself here, so that one panel's OK, Cancel or end never takes another panel's previews.
    void setTemporaryOwner(const QObject* owner);
    const QObject* getTemporaryOwner();

    /// Makes owner the temporary owner for its lifetime, then gives the previous one back.
    class EDITKIT_EXPORT TemporaryOwnerScope
    {
    public:
        TemporaryOwnerScope(CommandManager* manager, const QObject* owner);
        ~TemporaryOwnerScope();
        TemporaryOwnerScope(const TemporaryOwnerScope&) = delete;
        TemporaryOwnerScope& operator=(const TemporaryOwnerScope&) = delete;

    private:
        CommandManager* manager;
        const QObject* previous;
    };
    /// Drops the waiting commands and stops the running commands of the designer.
    void terminateCommands(Designer* designer);
    /// Drops the waiting commands of the given designers (those of other designers stay queued) and
    /// stops their running ones: the designers are about to go with their project tab.
    void dropCommandsOf(const QList<Designer*>& designers);

    bool containCommandQueue(qint32 group);
    bool containExecuted(qint32 group);
    /// The waiting queue, the running set and the temporary list are all empty.
    bool queueEmpty();
    int runningCount();
    int waitingCount();
    int temporaryCount();

    void addActiveDesigner(Designer* designer);
    void removeActiveDesigner(Designer* designer);
    bool isActive(Designer* designer);
    /// The registered designers that show the project, in no particular order.
    QList<Designer*> activeDesignersOf(const Project* project);

    /// Throws when a history manager is attached already.
    void setHistoryManager(HistoryManager* manager);
    HistoryManager* getHistoryManager() const { return historyManager; }

    void updateProjectChangedFlag(ProjectPtr project);
    /// While a command runs the request is collected and emitted once when it ends.
    void emitRefreshProjectTree();
    void addCommandToTaskViewer(std::shared_ptr<cmd::Base> command);

signals:
    void commandAdded(std::shared_ptr<cmd::Base> command);
    void commandExecuted(std::shared_ptr<cmd::Base> command);
    void commandFinished(std::shared_ptr<cmd::Base> command);
    void refreshProjectTree();
    void showWarning(QString text);
    void changeHistory();
    void startExecuteUndoRedoCommand(Designer* designer);
    void projectChangedFlagChanged(ProjectPtr project);
    void sigCmdRemoveDesigner(Designer* designer);
    void sigCmdAddDesigner(Designer* designer);

public slots:
    void executionTerminated(std::shared_ptr<cmd::Base> command);
    void executionFinished(std::shared_ptr<cmd::Base> command);
    void appendComandToHM(std::shared_ptr<cmd::Base> command);
    void rejectAfterFinished(std::shared_ptr<cmd::Base> command);
    void longCommandFinished(std::shared_ptr<cmd::Base> command);

private:
    /// Starts heads of the queue while they may run, in a loop (never recursively); off the
    /// manager's thread it hands the work to that thread.
    void executeNext();
    /// Starts the head when it may run; false when nothing was started.
    bool startHead(std::shared_ptr<cmd::Base>& started);
    void connectEnd(const std::shared_ptr<cmd::Base>& command);
    void disconnectEnd(const std::shared_ptr<cmd::Base>& command);
    /// A command whose execute threw in the caller's thread: out of the running set, disposed,
    /// commandFinished; the queue goes on.
    void dropThrown(const std::shared_ptr<cmd::Base>& command);
    /// The history of the command's project (of the current project for a command without one).
    CommandsHistory* historyOf(const std::shared_ptr<cmd::Base>& command) const;
    /// Emits the collected project-tree refresh when no command runs any more.
    void flushRefreshProjectTree();

    QList<std::shared_ptr<cmd::Base>> waitingQueue;
    QSet<std::shared_ptr<cmd::Base>> runningSet;
    QList<std::shared_ptr<cmd::Base>> temporaryList;
    /// The owner each temporary command was added under, and the owner of those added now (queue lock).
    QHash<const cmd::Base*, const QObject*> temporaryOwners;
    const QObject* temporaryOwner = nullptr;
    /// The temporary commands the current owner may confirm or reject, in their order (queue lock held).
    QList<std::shared_ptr<cmd::Base>> ownedTemporaries(const QObject* owner) const;
    /// Takes the commands out of the temporary list and their owners (queue lock held).
    void forgetTemporaries(const QList<std::shared_ptr<cmd::Base>>& commands);
    HistoryManager* historyManager = nullptr;
    QSet<Designer*> activeDesigners;
    /// The project of each command that terminateCommands stopped, taken while its designer was still
    /// there: the designer may be deleted before the stopped command reports its end. Queue lock.
    QHash<const cmd::Base*, std::weak_ptr<Project>> stoppedProjects;
    QMutex queueLock;
    QMutex temporaryLock;
    QMutex designerLock;
    /// Guards the history appends; apart from the queue lock so that a slot of the signals the
    /// history emits may still ask the manager about its queue.
    QMutex historyLock;

    bool draining = false; // executeNext's loop runs (manager thread only)
    bool drainAgain = false;
    std::shared_ptr<cmd::Base> handedOver; // the command of the execute call on the stack
    std::atomic<bool> refreshPending{false};
};
