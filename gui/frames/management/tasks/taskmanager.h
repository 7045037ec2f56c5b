#pragma once

#include "workbench_export.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <memory>

class CommandManager;
class QMainWindow;
class StatusDockWidget;
class Task;
class TaskViewer;

namespace cmd {
class Base;
}

/// The registry of everything that runs in the background. Every registered task gets a progress row
/// in the task viewer; while any task is registered, the registry's own thread (run) asks every
/// 500 ms for the progress of each one. A finished task's row shows completion and goes 2000 ms later.
/// Tasks placed in a queue run one at a time per queue type, in the order in which they were queued.
/// All slots run on the user-interface thread.
class WORKBENCH_EXPORT TaskManager : public QThread
{
    Q_OBJECT

public:
    /// Key of a task queue; the value is also stored in the task (Task::setType).
    using QueueType = int;

    /// Identifier that stands for "no task" (getTaskId); no row is ever given it.
    static constexpr quint32 noTaskId = 9999;
    /// Time between two polling passes.
    static constexpr int pollIntervalMs = 500;
    /// Time a finished task's row stays on screen.
    static constexpr int removeDelayMs = 2000;

    TaskManager(QMainWindow* window, StatusDockWidget* statusDock);
    ~TaskManager() override;

    /// Stores the command manager; a second call throws and keeps the first one.
    void attachCommandManager(CommandManager* manager);
    CommandManager* getCommandManager() const { return commandManager; }

    /// Number of registered tasks that have not finished.
    int getCountTask() const;
    /// The registered, unfinished task whose getID is id, or null.
    Task* getActiveTask(quint32 id) const;
    /// The identifier of the registered task, or noTaskId.
    quint32 getTaskId(Task* task) const;

    TaskViewer* getViewer() const { return viewer; }

public slots:
    /// Registers a task that the caller starts; its row is made when its thread has started.
    void addTask(Task* task);
    /// Registers a command that runs on its own thread; a command run in the caller's thread is not
    /// registered. The registry keeps the command alive until its task has finished.
    void addTask(std::shared_ptr<cmd::Base> cmd);
    /// Queues and registers a task; the registry starts it when its turn comes.
    void addTaskToQueue(Task* task, QueueType queueType);
    /// Passes the sending task's new description to its row.
    void slotChangeDescritptonActiveTask(QString desc);

signals:
    /// Polling thread: once per registered task and pass.
    void signalUpdate(quint32 id);
    /// Polling thread: at the end of each pass.
    void signalUpdateMainProgress();

protected:
    /// The polling loop.
    void run() override;

private slots:
    void slotUpdate(quint32 id);
    void slotFinished(quint32 id);
    void slotFinishedWithDelay();
    void slotAddActiveTask(Task* task);
    void slotFinishedTaskFromQueue(quint32 id);
    void slotClose(quint32 id);

private:
    /// Not allowed: throws.
    TaskManager();

    void removeTask(quint32 id);
    /// Shows the row complete and removes it removeDelayMs later, after the rows finished before it.
    void showFinished(quint32 id);
    void startPolling();
    void connectTask(Task* task);
    /// A registered or queued task object was destroyed: its record ends as if it had finished and
    /// its queue moves on.
    void slotTaskDestroyed(QObject* object);

    TaskViewer* viewer = nullptr;
    QList<quint32> finishedIds;
    CommandManager* commandManager = nullptr;
    QList<std::shared_ptr<cmd::Base>> commandList;
    // A task may be deleted by its owner while registered: the records must notice.
    QList<QPair<quint32, QPointer<Task>>> activeList;
    // The same records by identifier, for the lookups of a polling pass.
    QHash<quint32, QPointer<Task>> activeById;
    QHash<QueueType, QList<Task*>> queueTable;

    // Guards activeList against the polling thread, and the polling state below.
    mutable QMutex listMutex;
    QWaitCondition stopCondition;
    bool stopRequested = false;
    // True from the start of a polling thread until it has decided, under listMutex, to end.
    bool pollingActive = false;
};
