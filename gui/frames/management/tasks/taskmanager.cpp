#include "gui/frames/management/tasks/taskmanager.h"

#include "command/cmd/base.h"
#include "command/commandmanager.h"
#include "gui/frames/management/tasks/taskviewer.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/system.h"
#include "system/task.h"

#include <QDeadlineTimer>
#include <QMainWindow>
#include <QMutexLocker>
#include <QTimer>

#include <cxxabi.h>
#include <exception>

TaskManager::TaskManager()
{
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Niedozwolony konstruktor"));
}

TaskManager::TaskManager(QMainWindow* window, StatusDockWidget* statusDock) : QThread(window)
{
    viewer = new TaskViewer(window, statusDock);
    // Without a main window nothing else owns the viewer.
    if (!window)
        viewer->setParent(this);
    connect(viewer, &TaskViewer::signalCloseTask, this, &TaskManager::slotClose);
    connect(this, &TaskManager::signalUpdate, this, &TaskManager::slotUpdate);
    connect(this, &TaskManager::signalUpdateMainProgress, viewer, &TaskViewer::updateMainProgress);
}

TaskManager::~TaskManager()
{
    // The polling thread sleeps on the wait condition: wake it and let it end its pass, rather than
    // killing it while it may hold the list's mutex.
    {
        QMutexLocker lock(&listMutex);
        stopRequested = true;
        stopCondition.wakeAll();
    }
    wait();
    for (const auto& record : qAsConst(activeList))
        if (record.second)
            disconnect(record.second, nullptr, this, nullptr);
    for (const auto& queue : qAsConst(queueTable))
        for (Task* task : queue)
            disconnect(task, nullptr, this, nullptr);
    // The commands held here may be the last references to them: they go with the list below, after the
    // lists their end would update.
    for (const auto& command : qAsConst(commandList))
        disconnect(command.get(), nullptr, this, nullptr);
}

void TaskManager::attachCommandManager(CommandManager* manager)
{
    if (commandManager)
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("This instance of TaskManager has CommandManager attached already"));
    commandManager = manager;
}

int TaskManager::getCountTask() const
{
    QMutexLocker lock(&listMutex);
    return activeList.size();
}

Task* TaskManager::getActiveTask(quint32 id) const
{
    QMutexLocker lock(&listMutex);
    Task* task = activeById.value(id);
    return task && task->getID() == id ? task : nullptr;
}

quint32 TaskManager::getTaskId(Task* task) const
{
    if (!task)
        return noTaskId;
    QMutexLocker lock(&listMutex);
    for (const auto& record : activeList)
        if (record.second == task)
            return record.first;
    return noTaskId;
}

void TaskManager::connectTask(Task* task)
{
    connect(task, &QObject::destroyed, this, &TaskManager::slotTaskDestroyed, Qt::UniqueConnection);
    connect(task, &Task::descriptionChange, this, &TaskManager::slotChangeDescritptonActiveTask, Qt::UniqueConnection);
}

void TaskManager::addTask(Task* task)
{
    if (!task)
        return;
    connect(task, &Task::taskStarted, this, &TaskManager::slotAddActiveTask, Qt::UniqueConnection);
    connect(task, &Task::taskFinished, this, &TaskManager::slotFinished, Qt::UniqueConnection);
    connectTask(task);
}

void TaskManager::addTask(std::shared_ptr<cmd::Base> cmd)
{
    if (!cmd || cmd->getCommandExecTime() != cmd::EXEC_OWN_THREAD)
        return;
    commandList.append(cmd);
    addTask(static_cast<Task*>(cmd.get()));
}

void TaskManager::addTaskToQueue(Task* task, QueueType queueType)
{
    if (!task)
        return;
    connect(task, &Task::taskFinished, this, &TaskManager::slotFinished, Qt::UniqueConnection);
    connect(task, &Task::taskFinished, this, &TaskManager::slotFinishedTaskFromQueue, Qt::UniqueConnection);
    connectTask(task);

    QList<Task*> queue = queueTable.value(queueType);
    task->setType(queueType);
    queue.append(task);
    slotAddActiveTask(task);
    queueTable.insert(queueType, queue);
    if (queue.size() == 1)
        task->start();
}

void TaskManager::slotAddActiveTask(Task* task)
{
    if (!task)
        return;
    const quint32 id = viewer->add(task->getName(), task->getDescripton(), task->getEnd());
    task->setID(id);
    {
        QMutexLocker lock(&listMutex);
        activeList.append(qMakePair(id, QPointer<Task>(task)));
        activeById.insert(id, task);
    }
    startPolling();
}

void TaskManager::startPolling()
{
    {
        QMutexLocker lock(&listMutex);
        if (pollingActive || stopRequested)
            return;
        pollingActive = true;
    }
    // A thread that has just decided to end may still be returning from run; start does nothing on
    // a running thread, so let it go first.
    wait();
    start();
}

void TaskManager::run()
{
    listMutex.lock();
    bool locked = true;
    try {
        while (!stopRequested) {
            const QDeadlineTimer sleep(pollIntervalMs);
            while (!stopRequested && !sleep.hasExpired())
                stopCondition.wait(&listMutex, sleep);
            if (stopRequested)
                break;
            QList<quint32> ids;
            ids.reserve(activeList.size());
            for (const auto& record : qAsConst(activeList))
                ids.append(record.first);
            listMutex.unlock();
            locked = false;
            for (quint32 id : qAsConst(ids))
                emit signalUpdate(id);
            emit signalUpdateMainProgress();
            listMutex.lock();
            locked = true;
            if (activeList.isEmpty())
                break;
        }
    } catch (abi::__forced_unwind&) {
        if (locked)
            listMutex.unlock();
        throw;
    } catch (...) {
        // Nothing may leave a thread's body: the process would end. The registry stops polling; the
        // next registration starts a new thread.
        if (System::isProgramRunning())
            ZOK_LOG(EMessage::ERR, QStringLiteral("Exception from void TaskManager::run()"));
        if (!locked)
            listMutex.lock();
    }
    pollingActive = false;
    listMutex.unlock();
}

void TaskManager::slotUpdate(quint32 id)
{
    if (Task* task = getActiveTask(id))
        viewer->update(id, static_cast<quint32>(task->getPos()), task->getEnd());
}

void TaskManager::slotFinished(quint32 id)
{
    if (Task* task = getActiveTask(id)) {
        task->setPos(1);
        task->setEnd(1);
    }
    removeTask(id);
    showFinished(id);
}

void TaskManager::showFinished(quint32 id)
{
    finishedIds.append(id);
    viewer->update(id, 1, 1);
    QTimer::singleShot(removeDelayMs, Qt::PreciseTimer, this, &TaskManager::slotFinishedWithDelay);
}

void TaskManager::slotFinishedWithDelay()
{
    if (!finishedIds.isEmpty())
        viewer->remove(finishedIds.takeFirst());
}

void TaskManager::removeTask(quint32 id)
{
    QPointer<Task> task;
    bool found = false;
    {
        QMutexLocker lock(&listMutex);
        for (int i = 0; i < activeList.size(); ++i) {
            if (activeList.at(i).first == id) {
                task = activeList.at(i).second;
                activeList.removeAt(i);
                activeById.remove(id);
                found = true;
                break;
            }
        }
    }
    if (!found) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("!!!HANDLE: ") +
                    QStringLiteral("Nie znaleziono watku do usuniecia: void TaskManager::removeTask(quint32 id)"));
        return;
    }
    if (!task)
        return;
    for (int i = 0; i < commandList.size(); ++i) {
        if (static_cast<Task*>(commandList.at(i).get()) == task.data()) {
            // The command may be the sender whose signal is being delivered: let it go once the
            // delivery is over.
            std::shared_ptr<cmd::Base> held = commandList.takeAt(i);
            QMetaObject::invokeMethod(
                this, [held]() mutable { held.reset(); }, Qt::QueuedConnection);
            break;
        }
    }
}

void TaskManager::slotChangeDescritptonActiveTask(QString desc)
{
    auto* task = qobject_cast<Task*>(sender());
    if (!task)
        return;
    const quint32 id = getTaskId(task);
    if (id != noTaskId)
        viewer->changeDescripton(id, desc);
}

void TaskManager::slotFinishedTaskFromQueue(quint32 id)
{
    Q_UNUSED(id);
    auto* task = qobject_cast<Task*>(sender());
    if (!task)
        return;
    const QueueType type = task->getType();
    auto it = queueTable.find(type);
    if (it == queueTable.end()) {
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Nie znaleziono zadania z kolejki!!! Typ kolejki:") + QString::number(type));
        return;
    }
    it->removeOne(task);
    if (!it->isEmpty())
        it->first()->start();
}

void TaskManager::slotClose(quint32 id)
{
    QList<QPointer<Task>> candidates;
    {
        QMutexLocker lock(&listMutex);
        for (const auto& record : qAsConst(activeList))
            if (record.first == id)
                candidates.append(record.second);
    }
    for (const QPointer<Task>& task : qAsConst(candidates)) {
        if (task && task->isRunning()) {
            task->cancel();
            return;
        }
    }
}

void TaskManager::slotTaskDestroyed(QObject* object)
{
    // The task's own pointer is already cleared here; its record is the one whose guard went null.
    QList<quint32> lost;
    {
        QMutexLocker lock(&listMutex);
        for (int i = activeList.size() - 1; i >= 0; --i)
            if (!activeList.at(i).second) {
                lost.prepend(activeList.at(i).first);
                activeById.remove(activeList.at(i).first);
                activeList.removeAt(i);
            }
    }
    for (quint32 id : qAsConst(lost))
        showFinished(id);
    for (auto it = queueTable.begin(); it != queueTable.end(); ++it) {
        int index = -1;
        for (int i = 0; i < it->size() && index < 0; ++i)
            if (static_cast<QObject*>(it->at(i)) == object)
                index = i;
        if (index < 0)
            continue;
        it->removeAt(index);
        if (index == 0 && !it->isEmpty())
            it->first()->start();
    }
}
