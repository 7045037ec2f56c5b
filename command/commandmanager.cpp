/*
 * Queues commands, runs them and records the undoable ones in the project's history. A command
 * handed to execute waits until executeNext, working on the manager's own thread, moves it to the
 * running set; its end signal leads to executionFinished or executionTerminated, which free its
 * place and look at the queue again. Temporary commands are also listed per owner until they are
 * confirmed, singly or as one step, or rejected by running their reversal. queueLock guards the
 * queue, the running set and the temporary lists, historyLock the histories and designerLock the
 * active designers.
 */
#include "command/commandmanager.h"

#include "command/cmd/commandcontainer.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/x/designer/designer.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

CommandManager::CommandManager()
{
    // Qt can carry an argument through a queued signal between threads only if its type is
    // registered.
    cmd::Base::registerMetaTypes();
    qRegisterMetaType<ProjectPtr>("ProjectPtr");
    qRegisterMetaType<Designer*>("Designer*");
}

CommandManager::~CommandManager() = default;

// -------------------------------------------------------------------------------------- handing over

void CommandManager::execute(std::shared_ptr<cmd::Base> command)
{
    if (!command) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Trying to execute NULL command."));
        return;
    }
    command->setCommandManager(this);

    Designer* designer = command->getDesigner();
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    // Every change asks, undoable or not; undo and redo take back or repeat a change that asked.
    if (project && !command->isUndoRegoExecute() && command->asksOnPublishedProject() &&
        project->hasPublishedSheet(nullptr)) {
        const auto answer = UserInfo::questionYES_NO(
            tr("Project is published"),
            tr("Any modification on this project will cause removing previously assigned unique sheet number. Do "
               "you want to proceed?"),
            QMessageBox::Yes);
        if (answer == UserInfo::UI_NO) {
            // A false flag means the work has already been done, as with previews joined by
            // confirmTemporaryAsOne. Refusing must then take it back at once, outside the queue; a
            // command that has not run is simply not queued.
            if (!command->canExecuteFirstTime())
                if (auto reversed = command->getReversed())
                    reversed->executeNow();
            return;
        }
        project->clearPublicAttribute();
    }

    {
        QMutexLocker lock(&queueLock);
        waitingQueue.append(command);
        // A temporary command stands in both lists: the queue runs it, and temporaryList keeps it
        // until it is confirmed or rejected. It belongs to the owner set at this moment.
        if (command->isTemporary()) {
            temporaryList.append(command);
            temporaryOwners.insert(command.get(), temporaryOwner);
        }
    }
    // The whole chain of follow-ups is announced now, although only its first command is queued;
    // executionFinished starts the others one after another.
    for (auto link = command; link; link = link->getFinishedCommand())
        emit commandAdded(link);

    // An exception of this very command reaches the caller; see executeNext.
    std::shared_ptr<cmd::Base> outer = handedOver;
    handedOver = command;
    // execute can be entered again from inside a running command, so the outer value is put back
    // on leaving, also when executeNext throws.
    struct Restore
    {
        std::shared_ptr<cmd::Base>& slot;
        std::shared_ptr<cmd::Base> value;
        ~Restore() { slot = value; }
    } restore{handedOver, outer};
    executeNext();
}

// Calls then at most once: with true when commandFinished names this command, with false when it
// was not accepted or was destroyed unrun. True says only that the command has ended, since
// commandFinished is also emitted after a termination or an exception. If the context is destroyed
// first, Qt drops the connections and then is not called.
void CommandManager::executeThen(const std::shared_ptr<cmd::Base>& command, QObject* context,
                                 std::function<void(bool ended)> then)
{
    if (!command || !context) {
        if (then)
            then(false);
        return;
    }
    struct Pending
    {
        // Weak on purpose: the connections hold this struct, so a strong pointer would keep the
        // command alive and its destroyed signal would not come.
        std::weak_ptr<cmd::Base> command;
        std::function<void(bool)> then;
        QMetaObject::Connection added, finished, destroyed;
        bool taken = false;
        bool done = false;

        void end(bool ended)
        {
            if (done)
                return;
            // Set before the callback runs, so another end arriving meanwhile is ignored.
            done = true;
            QObject::disconnect(added);
            QObject::disconnect(finished);
            QObject::disconnect(destroyed);
            std::function<void(bool)> f = std::move(then);
            if (f)
                f(ended);
        }
    };
    auto pending = std::make_shared<Pending>();
    pending->command = command;
    pending->then = std::move(then);
    // Used only to compare addresses, not to reach the command.
    const cmd::Base* raw = command.get();
    pending->added =
        connect(this, &CommandManager::commandAdded, context, [pending, raw](std::shared_ptr<cmd::Base> added) {
            if (added.get() == raw)
                pending->taken = true;
        });
    pending->finished =
        connect(this, &CommandManager::commandFinished, context, [pending](std::shared_ptr<cmd::Base> finished) {
            const std::shared_ptr<cmd::Base> mine = pending->command.lock();
            if (mine && finished.get() == mine.get())
                pending->end(true);
        });
    // A command dropped from the queue unrun never reports an end: its destruction does. The follow-up
    // then runs from the event loop, not from inside the command's destructor.
    QPointer<QObject> guard(context);
    pending->destroyed = connect(command.get(), &QObject::destroyed, context, [guard, pending] {
        if (guard)
            QMetaObject::invokeMethod(
                guard.data(), [pending] { pending->end(false); }, Qt::QueuedConnection);
    });

    // Acceptance can only be reported while execute runs. The guard ends that listening
    // afterwards, also when execute throws.
    struct StopListening
    {
        std::shared_ptr<Pending> pending;
        ~StopListening() { QObject::disconnect(pending->added); }
    } stop{pending};
    execute(command);
    // A user's refusal in execute returns without commandAdded, which is how it is noticed here.
    // This counts on the signal being delivered during the call, so the context has to live on the
    // calling thread.
    if (!pending->taken)
        pending->end(false);
}

void CommandManager::executeNext()
{
    if (QThread::currentThread() != thread()) {
        // A container's part ended on the container's thread: queue starts belong to this thread.
        QMetaObject::invokeMethod(
            this, [this]() { executeNext(); }, Qt::QueuedConnection);
        return;
    }
    if (draining) {
        // Called from inside a command this loop started: the loop looks again when it returns, so
        // the stack does not grow with the queue.
        drainAgain = true;
        return;
    }
    {
        // Clears the flag on leaving the block, also by exception; left set, it would make each
        // later call return early and the queue would stand still. The block closes before the
        // tree refresh because that does nothing while draining.
        struct Drain
        {
            bool& flag;
            ~Drain() { flag = false; }
        } drain{draining};
        draining = true;
        do {
            // Cleared before looking at the queue, so that a request made by a command during this
            // round leads to another round.
            drainAgain = false;
            std::shared_ptr<cmd::Base> started;
            try {
                // started is emptied after each success, so in the handler below it names only the
                // command whose own start failed.
                while (startHead(started))
                    started.reset();
            } catch (...) {
                if (started)
                    dropThrown(started);
                // If command A, while running, hands over B, the nested call returns at once and
                // handedOver is A again by the time this loop starts B. An exception from B is
                // therefore logged and not thrown at the caller of A.
                if (started && started == handedOver) {
                    // The caller gets the exception; the rest of the queue goes on afterwards.
                    QMetaObject::invokeMethod(
                        this, [this]() { executeNext(); }, Qt::QueuedConnection);
                    throw;
                }
                drainAgain = true; // a command started for an earlier caller: logged by dropThrown
            }
        } while (drainAgain);
    }
    flushRefreshProjectTree();
}

// Only the head of the queue is considered, which keeps the order of handing over: a blocked head
// also holds back later commands of unrelated groups. Returns false when the queue is empty or its
// head must wait.
bool CommandManager::startHead(std::shared_ptr<cmd::Base>& started)
{
    std::shared_ptr<cmd::Base> command;
    {
        QMutexLocker lock(&queueLock);
        if (waitingQueue.isEmpty())
            return false;
        command = waitingQueue.first();
        const qint32 group = command->getGroup();
        // Groups are bit masks, and one shared bit is a conflict. A head with group 6 waits while
        // a command with group 4 runs (6 & 4 is 4) but may start beside one with group 1 (6 & 1 is
        // 0). Group 0 does not wait for others.
        if (group != 0)
            for (const auto& running : runningSet)
                if (running->getGroup() & group)
                    return false;
        ZOK_LOG(EMessage::INFO, QStringLiteral("=========================== Start polecenia: ") + command->getName());
        // Done under the same lock as the test above, so no other thread can start a conflicting
        // command in between.
        waitingQueue.removeFirst();
        runningSet.insert(command);
    }
    // Noted before the signal and the run, so that an exception from either can be traced to this
    // command.
    started = command;
    if (command->isUndoRegoExecute() && command->getDesigner())
        emit startExecuteUndoRedoCommand(command->getDesigner());
    executeCommand(command, true);
    return true;
}

bool CommandManager::executeCommand(std::shared_ptr<cmd::Base> command, bool connect)
{
    // The work of such a command is already done. It is counted and announced, then passed
    // straight to executionFinished, which puts it into the history without running it.
    if (!command->canExecuteFirstTime()) {
        command->countEditRun();
        emit commandExecuted(command);
        executionFinished(command);
        return false;
    }
    // Connected before the start, because a command on the caller's thread may end before
    // synchronizeStart returns.
    if (connect)
        connectEnd(command);
    command->prepare();
    switch (command->getCommandExecTime()) {
    case cmd::EXEC_OWN_THREAD:
        // A command with its own thread is announced through commandExecuted only at its end, by
        // longCommandFinished; one on the caller's thread is announced just before it runs.
        QObject::connect(command.get(), &cmd::Base::commandFinished, this, &CommandManager::longCommandFinished);
        command->start(QThread::InheritPriority);
        return true;
    case cmd::EXEC_CALLER_THREAD:
        emit commandExecuted(command);
        command->synchronizeStart();
        return true;
    default:
        ZOK_LOG(EMessage::ERR, QStringLiteral("Brak obsługi!!!"));
        return true;
    }
}

// Each connection made here must be removed by disconnectEnd when the command ends. Qt keeps
// duplicate connections, so a second run with the old ones in place would have its end handled
// twice.
void CommandManager::connectEnd(const std::shared_ptr<cmd::Base>& command)
{
    QObject::connect(command.get(), &cmd::Base::commandFinished, this, &CommandManager::executionFinished);
    QObject::connect(command.get(), &cmd::Base::commandTerminated, this, &CommandManager::executionTerminated);
}

void CommandManager::disconnectEnd(const std::shared_ptr<cmd::Base>& command)
{
    QObject::disconnect(command.get(), &cmd::Base::commandFinished, this, &CommandManager::executionFinished);
    QObject::disconnect(command.get(), &cmd::Base::commandTerminated, this, &CommandManager::executionTerminated);
}

// Cleans up after a command whose start threw. The end signals are cut first, so that a late one
// cannot bring the command to executionFinished, and it is not appended to the history here.
// Looking at the queue again is left to executeNext.
void CommandManager::dropThrown(const std::shared_ptr<cmd::Base>& command)
{
    disconnectEnd(command);
    ZOK_LOG(EMessage::ERR,
            QStringLiteral("Wyjątek w poleceniu %1: %2").arg(command->getName(), command->getErrorString()));
    emit showWarning(command->getErrorString());
    command->dispose();
    {
        QMutexLocker lock(&queueLock);
        runningSet.remove(command);
    }
    emit commandFinished(command);
}

bool CommandManager::canExecute(std::shared_ptr<cmd::Base> command)
{
    return command && canExecuteGroups(command->getGroup());
}

// Asks only about running commands, not waiting ones, and group 0 is free to run. The answer can
// be out of date once the lock is released; the binding test is the one in startHead.
bool CommandManager::canExecuteGroups(qint32 group)
{
    if (group == 0)
        return true;
    QMutexLocker lock(&queueLock);
    for (const auto& running : runningSet)
        if (running->getGroup() & group)
            return false;
    return true;
}

// ---------------------------------------------------------------------------------------- the end

void CommandManager::executionFinished(std::shared_ptr<cmd::Base> command)
{
    if (!command)
        return;
    {
        QMutexLocker lock(&queueLock);
        stoppedProjects.remove(command.get()); // asked to stop, but it ended on its own
    }
    // A threaded command may outlive its designer's active time. It then takes the last branch,
    // which leaves out the history and any follow-up; commands on the caller's thread are not held
    // to this.
    if (command->getCommandExecTime() != cmd::EXEC_OWN_THREAD || isActive(command->getDesigner())) {
        if (command->canExecuteFirstTime()) {
            // Recorded before dispose, while the command still has what it holds for the run.
            appendComandToHM(command);
            {
                QMutexLocker lock(&queueLock);
                disconnectEnd(command);
                if (command->getStatus() & cmd::STATUS_FAILED)
                    emit showWarning(command->getErrorString());
            }
            command->dispose();
            // A follow-up starts directly, not through the queue, and is not entered in the
            // running set. The entry of the command that began the chain stays there and keeps
            // blocking its groups.
            if (auto next = command->getFinishedCommand()) {
                next->setCommandManager(this);
                executeCommand(next, true);
            } else {
                // At the end of a chain the parent is the one to release and report, since
                // startHead entered that command. Without a living parent the command stands for
                // itself.
                std::shared_ptr<cmd::Base> done = command->getParentCommand().lock();
                if (!done)
                    done = command;
                {
                    QMutexLocker lock(&queueLock);
                    runningSet.remove(done);
                }
                emit commandFinished(done);
                executeNext();
            }
        } else {
            command->setAsExecuted();
            // The false flag served to skip one run. Set back to true, it lets a later run of this
            // command really do the work.
            command->setExecuteFirstTime(true);
            {
                QMutexLocker lock(&queueLock);
                runningSet.remove(command);
            }
            appendComandToHM(command);
            emit commandFinished(command);
            executeNext();
        }
        ZOK_LOG(EMessage::INFO, QStringLiteral("=========================== Koniec polecenia: ") + command->getName());
    } else {
        {
            QMutexLocker lock(&queueLock);
            disconnectEnd(command);
            if (command->getStatus() & cmd::STATUS_FAILED)
                emit showWarning(command->getErrorString());
        }
        // The result is discarded here: the command frees its resources and its place in the
        // running set, so the queue can move on.
        command->dispose();
        {
            QMutexLocker lock(&queueLock);
            runningSet.remove(command);
        }
        emit commandFinished(command);
        executeNext();
    }
    flushRefreshProjectTree();
}

void CommandManager::longCommandFinished(std::shared_ptr<cmd::Base> command)
{
    if (!command)
        return;
    // Made anew at each threaded start, so it is removed after one use.
    QObject::disconnect(command.get(), &cmd::Base::commandFinished, this, &CommandManager::longCommandFinished);
    emit commandExecuted(command);
}

void CommandManager::executionTerminated(std::shared_ptr<cmd::Base> command)
{
    if (!command)
        return;
    if (command->canExecuteFirstTime()) {
        {
            QMutexLocker lock(&queueLock);
            disconnectEnd(command);
        }
        QObject::disconnect(command.get(), &cmd::Base::commandFinished, this, &CommandManager::longCommandFinished);
        command->dispose();
    } else {
        command->setExecuteFirstTime(true);
    }
    bool stoppedByDesigner = false;
    std::weak_ptr<Project> stoppedProject;
    {
        QMutexLocker lock(&queueLock);
        runningSet.remove(command);
        // An entry exists only if terminateCommands or dropCommandsOf asked for the stop; other
        // terminations take the project from the designer.
        const auto stopped = stoppedProjects.find(command.get());
        if (stopped != stoppedProjects.end()) {
            stoppedByDesigner = true;
            stoppedProject = stopped.value();
            stoppedProjects.erase(stopped);
        }
    }
    // Only the stopped command's own step goes (one that left the project half changed): the rest of
    // the project's history stays. A command stopped because its designer closes uses the project
    // taken then: the designer may be gone by now.
    if (historyManager) {
        ProjectPtr project;
        if (stoppedByDesigner) {
            // Held weakly in the meantime, so a project that is already gone gives null and the
            // history step below is skipped.
            project = stoppedProject.lock();
        } else {
            Designer* designer = command->getDesigner();
            project = designer ? designer->getProject() : ProjectPtr();
        }
        if (CommandsHistory* history = project ? historyManager->getProjectHistory(project) : nullptr) {
            {
                QMutexLocker lock(&historyLock);
                history->commandStopped(command);
            }
            emit changeHistory();
        }
    }
    emit commandFinished(command);
    executeNext();
    ZOK_LOG(EMessage::INFO,
            QStringLiteral("=========================== Wykonywanie polecenia przerwane przez użytkownika: ") +
                command->getName());
    flushRefreshProjectTree();
}

void CommandManager::appendComandToHM(std::shared_ptr<cmd::Base> command)
{
    if (!command)
        return;
    bool changed = false;
    {
        QMutexLocker lock(&historyLock);
        if (CommandsHistory* history = historyOf(command)) {
            // A new step needs a command that is undoable, permanent and not empty, so a preview
            // gets in only after its confirmation. An undo or redo that fails this test adds no
            // step but tells the history that it has ended.
            if (command->isUndoable() && !command->isTemporary() && !command->isEmpty()) {
                history->appendCommand(command);
                changed = true;
            } else if (command->isUndoRegoExecute()) {
                history->commandEnded(command);
            }
        }
    }
    // Emitted after the lock: a slot may well ask the manager something.
    if (changed)
        emit changeHistory();
}

// Prefers the history of the command's own project and falls back to the current project's when
// the command has no designer or project. Null without a history manager. Callers hold historyLock
// while they use the result.
CommandsHistory* CommandManager::historyOf(const std::shared_ptr<cmd::Base>& command) const
{
    if (!historyManager || !command)
        return nullptr;
    Designer* designer = command->getDesigner();
    if (ProjectPtr project = designer ? designer->getProject() : ProjectPtr())
        return historyManager->getProjectHistory(project);
    return historyManager->getCurrentProjectHistory();
}

// ------------------------------------------------------------------------------------- temporaries

void CommandManager::confirm(std::shared_ptr<cmd::Base> command)
{
    if (!command)
        return;
    command->confirm();
    // Locked by hand because each branch must release the lock before going on: execute takes
    // queueLock itself.
    queueLock.lock();
    // A finished preview has already done its work, so confirming it only writes it into the
    // history and does not run it again.
    if ((command->getStatus() & cmd::STATUS_FINISHED) && temporaryList.contains(command)) {
        temporaryList.removeAll(command);
        queueLock.unlock();
        appendComandToHM(command);
    } else if (command->getStatus() & cmd::STATUS_NOT_EXECUTED) {
        if (temporaryList.contains(command)) {
            ZOK_LOG(EMessage::WARN,
                    QStringLiteral("Zadanie tymczasowe o statusie NOT_EXECUTED: sytuacja nie powinna mieć miejsca"));
            temporaryList.removeAll(command);
        }
        queueLock.unlock();
        execute(command);
    } else {
        queueLock.unlock();
    }
}

// Turns the previews of the current owner into a single history step. Three previews become one
// container under the given name, so one undo takes back all three; a single preview is used
// directly, and with none nothing happens.
void CommandManager::confirmTemporaryAsOne(const QString& name, bool undoable, Designer* designer)
{
    temporaryLock.lock();
    QList<std::shared_ptr<cmd::Base>> temporaries;
    {
        QMutexLocker lock(&queueLock);
        temporaries = ownedTemporaries(temporaryOwner);
        // Taken off the list under the same lock that collected them, so they cannot be confirmed
        // or rejected a second time.
        forgetTemporaries(temporaries);
    }
    if (temporaries.size() == 1) {
        auto command = temporaries.first();
        command->confirm();
        // Makes executeCommand skip the run, as the preview's effect is already there.
        // executionFinished then turns the flag back on, so a redo does run.
        command->setExecuteFirstTime(false);
        command->setUndoable(undoable);
        command->setName(name);
        // Released before execute, which can ask the user and emit signals whose slots may come
        // back to this manager.
        temporaryLock.unlock();
        execute(command);
    } else if (temporaries.size() > 1) {
        auto container = std::make_shared<cmd::CommandContainer>(designer, false);
        for (const auto& command : temporaries) {
            command->confirm();
            container->append(command);
        }
        container->setName(name);
        container->setUndoable(undoable);
        container->setExecuteFirstTime(false);
        temporaryLock.unlock();
        execute(container);
    } else {
        temporaryLock.unlock();
    }
}

// What happens depends on how far the command has got: finished work is undone by its reversal,
// running work is first left to end, and work not yet started is only taken off its list.
void CommandManager::reject(std::shared_ptr<cmd::Base> command)
{
    if (!command)
        return;
    queueLock.lock();
    const qint32 status = command->getStatus();
    if (!command->canExecuteFirstTime() || (status & cmd::STATUS_FINISHED)) {
        auto reversed = command->getReversed();
        if (command->isTemporary())
            temporaryList.removeAll(command);
        queueLock.unlock();
        if (reversed) {
            // Taking back a preview must neither add an undo step nor ask about the published
            // project.
            reversed->setUndoable(false);
            reversed->setAsksOnPublishedProject(false);
        }
        // A command without a reversal passes null here, which execute logs and ignores.
        execute(reversed);
        return;
    }
    if (status & cmd::STATUS_RUNNING) {
        // Work in progress cannot be reversed yet, so rejectAfterFinished repeats the rejection
        // once the command reports its end.
        QObject::connect(command.get(), &cmd::Base::commandFinished, this, &CommandManager::rejectAfterFinished);
        queueLock.unlock();
        return;
    }
    if (status & cmd::STATUS_NOT_EXECUTED) {
        if (temporaryList.contains(command)) {
            ZOK_LOG(EMessage::WARN,
                    QStringLiteral("Zadanie tymczasowe o statusie NOT_EXECUTED: sytuacja nie powinna mieć miejsca"));
            temporaryList.removeAll(command);
        } else {
            waitingQueue.removeAll(command);
        }
    }
    queueLock.unlock();
}

void CommandManager::rejectAfterFinished(std::shared_ptr<cmd::Base> command)
{
    if (!command)
        return;
    // Removed first, so that a later run of the same command is not rejected as well.
    QObject::disconnect(command.get(), &cmd::Base::commandFinished, this, &CommandManager::rejectAfterFinished);
    reject(command);
}

void CommandManager::rejectAllTemporary()
{
    const QObject* owner = nullptr;
    {
        QMutexLocker lock(&queueLock);
        // Copied so that the lock is free again when rejectTemporaryOf takes it.
        owner = temporaryOwner;
    }
    rejectTemporaryOf(owner);
}

void CommandManager::rejectTemporaryOf(const QObject* owner)
{
    QList<std::shared_ptr<cmd::Base>> temporaries;
    {
        QMutexLocker lock(&queueLock);
        temporaries = ownedTemporaries(owner);
    }
    QList<std::shared_ptr<cmd::Base>> kept;
    for (const auto& command : temporaries) {
        // When compensation returns true, the last kept command also stands for this one. If the
        // first of three previews takes in the other two, only one reversal runs.
        if (!kept.isEmpty() && kept.last()->compensation(command))
            continue;
        kept.append(command);
    }
    // Newest first, because a reversal expects the state its command left behind: A, B and C are
    // taken back as C, B, A.
    for (int i = kept.size() - 1; i >= 0; --i)
        reject(kept.at(i));
    QMutexLocker lock(&queueLock);
    // Covers the whole list, since the previews taken in by an earlier one did not pass through
    // reject.
    forgetTemporaries(temporaries);
}

void CommandManager::setTemporaryOwner(const QObject* owner)
{
    QMutexLocker lock(&queueLock);
    temporaryOwner = owner;
}

const QObject* CommandManager::getTemporaryOwner()
{
    QMutexLocker lock(&queueLock);
    return temporaryOwner;
}

// The caller must hold queueLock, as this walks the shared lists without locking.
QList<std::shared_ptr<cmd::Base>> CommandManager::ownedTemporaries(const QObject* owner) const
{
    // Without an owner every preview is meant (the manager used without panels); a command added
    // without an owner belongs to whoever ends the previews.
    QList<std::shared_ptr<cmd::Base>> owned;
    for (const auto& command : temporaryList) {
        const QObject* of = temporaryOwners.value(command.get(), nullptr);
        if (!owner || !of || of == owner)
            owned.append(command);
    }
    return owned;
}

// Also needs queueLock held by the caller.
void CommandManager::forgetTemporaries(const QList<std::shared_ptr<cmd::Base>>& commands)
{
    for (const auto& command : commands) {
        temporaryList.removeAll(command);
        temporaryOwners.remove(command.get());
    }
    // Commands that left the list elsewhere (confirmed or rejected one by one) leave no owner behind.
    for (auto it = temporaryOwners.begin(); it != temporaryOwners.end();) {
        bool listed = false;
        for (const auto& command : temporaryList)
            if (command.get() == it.key()) {
                listed = true;
                break;
            }
        it = listed ? std::next(it) : temporaryOwners.erase(it);
    }
}

// Sets the owner for the length of a scope and remembers the one before, so nested scopes restore
// each other's owners in turn. A null manager makes the scope do nothing.
CommandManager::TemporaryOwnerScope::TemporaryOwnerScope(CommandManager* manager, const QObject* owner)
    : manager(manager), previous(manager ? manager->getTemporaryOwner() : nullptr)
{
    if (manager)
        manager->setTemporaryOwner(owner);
}

CommandManager::TemporaryOwnerScope::~TemporaryOwnerScope()
{
    if (manager)
        manager->setTemporaryOwner(previous);
}

void CommandManager::terminateCommands(Designer* designer)
{
    QList<std::shared_ptr<cmd::Base>> running;
    {
        QMutexLocker lock(&queueLock);
        for (const auto& command : runningSet)
            if (command->getDesigner() == designer) {
                running.append(command);
                // The project is noted before the stop is asked for, since executionTerminated may
                // come when the designer can no longer be used.
                stoppedProjects.insert(command.get(), designer ? designer->getProject() : ProjectPtr());
            }
        waitingQueue.clear();
    }
    // Called without queueLock, because the handler of the end signal, executionTerminated, takes
    // that lock.
    for (const auto& command : running)
        command->terminateCommand();
}

void CommandManager::dropCommandsOf(const QList<Designer*>& designers)
{
    if (designers.isEmpty())
        return;
    QList<std::shared_ptr<cmd::Base>> running;
    QList<std::shared_ptr<cmd::Base>> dropped; // released after the lock: their destruction reports their end
    {
        QMutexLocker lock(&queueLock);
        for (const auto& command : runningSet)
            if (designers.contains(command->getDesigner())) {
                running.append(command);
                stoppedProjects.insert(command.get(), command->getDesigner()->getProject());
            }
        // Only the commands of the given designers leave the queue; the others keep their order.
        for (auto it = waitingQueue.begin(); it != waitingQueue.end();)
            if (designers.contains((*it)->getDesigner())) {
                dropped.append(*it);
                it = waitingQueue.erase(it);
            } else {
                ++it;
            }
    }
    for (const auto& command : running)
        command->terminateCommand();
    // An undo or redo dropped unrun took nothing back: its history puts the step back as it was.
    bool historyChanged = false;
    for (const auto& command : dropped) {
        if (!command->isUndoRegoExecute())
            continue;
        QMutexLocker lock(&historyLock);
        if (CommandsHistory* history = historyOf(command)) {
            history->commandStopped(command);
            historyChanged = true;
        }
    }
    if (historyChanged)
        emit changeHistory();
}

// --------------------------------------------------------------------------------------- questions

bool CommandManager::containCommandQueue(qint32 group)
{
    // Looks at waiting commands only, while containExecuted looks at running ones. A mask of 0
    // matches nothing in either.
    QMutexLocker lock(&queueLock);
    for (const auto& command : waitingQueue)
        if (command->getGroup() & group)
            return true;
    return false;
}

bool CommandManager::containExecuted(qint32 group)
{
    QMutexLocker lock(&queueLock);
    for (const auto& command : runningSet)
        if (command->getGroup() & group)
            return true;
    return false;
}

bool CommandManager::queueEmpty()
{
    QMutexLocker lock(&queueLock);
    // Previews count too: after the last run has ended, one that is neither confirmed nor rejected
    // still makes this false.
    return waitingQueue.isEmpty() && runningSet.isEmpty() && temporaryList.isEmpty();
}

int CommandManager::runningCount()
{
    QMutexLocker lock(&queueLock);
    return runningSet.size();
}

int CommandManager::waitingCount()
{
    QMutexLocker lock(&queueLock);
    return waitingQueue.size();
}

int CommandManager::temporaryCount()
{
    QMutexLocker lock(&queueLock);
    return temporaryList.size();
}

void CommandManager::addActiveDesigner(Designer* designer)
{
    QMutexLocker lock(&designerLock);
    // Membership decides in executionFinished whether the result of a threaded command is still
    // recorded.
    activeDesigners.insert(designer);
}

void CommandManager::removeActiveDesigner(Designer* designer)
{
    {
        QMutexLocker lock(&designerLock);
        activeDesigners.remove(designer);
    }
    // Emitted after the lock is released, so a slot can call isActive or activeDesignersOf without
    // blocking.
    emit changeHistory();
}

bool CommandManager::isActive(Designer* designer)
{
    QMutexLocker lock(&designerLock);
    return activeDesigners.contains(designer);
}

QList<Designer*> CommandManager::activeDesignersOf(const Project* project)
{
    QMutexLocker lock(&designerLock);
    QList<Designer*> designers;
    // The project serves only for comparing addresses; a null one gives an empty list.
    for (Designer* designer : qAsConst(activeDesigners))
        if (designer && project && designer->getProject().get() == project)
            designers.append(designer);
    return designers;
}

void CommandManager::setHistoryManager(HistoryManager* manager)
{
    // A history manager can be attached once; a further call throws and keeps the first.
    if (historyManager)
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("HistoryManager is already attached to this CommandManager instance"));
    historyManager = manager;
}

void CommandManager::updateProjectChangedFlag(ProjectPtr project)
{
    emit projectChangedFlagChanged(project);
}

void CommandManager::emitRefreshProjectTree()
{
    // Set before the thread test, so the request is kept even if it cannot be served now. Five
    // requests made while a command runs end in one signal after it.
    refreshPending.store(true);
    if (QThread::currentThread() != thread())
        QMetaObject::invokeMethod(
            this, [this]() { flushRefreshProjectTree(); }, Qt::QueuedConnection);
    else
        flushRefreshProjectTree();
}

void CommandManager::flushRefreshProjectTree()
{
    // While the queue is being drained or a command runs, the request stays pending; executeNext
    // and the end handlers call this again.
    if (QThread::currentThread() != thread() || draining || runningCount() != 0)
        return;
    // Reads and clears the flag in one step before the signal, so a request made by a slot sets it
    // anew and is not lost.
    if (refreshPending.exchange(false))
        emit refreshProjectTree();
}

void CommandManager::addCommandToTaskViewer(std::shared_ptr<cmd::Base> command)
{
    // Only announces the command to listeners; it is neither queued nor run by this call.
    emit commandAdded(command);
}
