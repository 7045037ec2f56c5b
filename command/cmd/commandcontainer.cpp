/*
 * Bundles several commands into one that runs them in sequence, each followed by its chain of
 * finished commands. The list constructor and append() derive the thread mode, undoable flag and
 * group from the parts. execute() hands each link to runPart(), which goes through the manager
 * when there is one and collects error texts, while partSucceeded records that some link took
 * effect. getReversed() looks at the failure status of the parts, so it belongs after a run.
 */
#include "command/cmd/commandcontainer.h"

#include "command/commandmanager.h"
#include "core/x/designer/designer.h"
#include "system/logger/emessage.h"

#include <QEventLoop>
#include <QStringList>

namespace cmd {

CommandContainer::CommandContainer(Designer* designer, bool executeFirstTime) : Base(designer)
{
    setGroup(GROUP_EDIT);
    setUndoable(false);
    setExecuteFirstTime(executeFirstTime);
}

CommandContainer::CommandContainer(const QList<std::shared_ptr<Base>>& list, Designer* designer, bool executeFirstTime)
    : Base(designer)
{
    setGroup(GROUP_EDIT);
    setUndoable(false);
    setExecuteFirstTime(executeFirstTime);
    if (list.isEmpty() || !list.first())
        return;
    const bool firstUndoable = list.first()->isUndoable();
    const qint32 firstGroup = list.first()->getGroup();
    for (const auto& part : list) {
        if (!part || part->isUndoable() != firstUndoable || part->getGroup() != firstGroup) {
            ZOK_LOG(EMessage::WARN,
                    QStringLiteral("Polecenia o różnych grupach lub cofalności: kontener pozostaje pusty"));
            return;
        }
    }
    setUndoable(firstUndoable);
    setGroup(firstGroup);
    parts = list;
    // One part with a thread of its own is enough to give the whole container one, since runPart()
    // blocks until such a part has ended.
    for (const auto& part : parts)
        if (part->getCommandExecTime() == EXEC_OWN_THREAD)
            setExecTime(EXEC_OWN_THREAD);
    if (getName().isEmpty())
        setName(parts.first()->getName());
}

CommandContainer::~CommandContainer()
{
    parts.clear();
}

void CommandContainer::append(std::shared_ptr<Base> part)
{
    if (!part)
        return;
    if (CommandManager* manager = getCommandManager())
        for (auto link = part; link; link = link->getFinishedCommand())
            manager->addCommandToTaskViewer(link);
    if (part->getCommandExecTime() == EXEC_OWN_THREAD)
        setExecTime(EXEC_OWN_THREAD);
    // The part appended last decides the undoable flag, while group bits accumulate: the first
    // part's group replaces the constructor's GROUP_EDIT, and groups 1 and 4 together give 5.
    setUndoable(part->isUndoable());
    // The container runs its parts: it may start only beside commands that none of them conflicts with.
    setGroup(parts.isEmpty() ? part->getGroup() : (getGroup() | part->getGroup()));
    // When the last part takes the new one into itself, the new one is not stored and count()
    // stays the same.
    if (!parts.isEmpty() && parts.last()->compensation(part)) {
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("Kompensacja polecenia %1 udana").arg(part->getName()));
        return;
    }
    part->setCommandManager(getCommandManager());
    if (parts.isEmpty() && getName().isEmpty())
        setName(part->getName());
    parts.append(part);
}

void CommandContainer::clearCommands()
{
    parts.clear();
    setExecTime(EXEC_CALLER_THREAD);
}

void CommandContainer::setCommandManager(CommandManager* manager)
{
    // Read before the base call replaces the pointer. Only the step from no manager to a manager
    // announces the parts; append() announces those that come later, so none is listed twice by a
    // repeated call.
    const bool hadManager = getCommandManager() != nullptr;
    Base::setCommandManager(manager);
    for (const auto& part : parts)
        part->setCommandManager(manager);
    if (!hadManager && manager)
        for (const auto& part : parts)
            for (auto link = part; link; link = link->getFinishedCommand())
                manager->addCommandToTaskViewer(link);
}

void CommandContainer::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void CommandContainer::dispose()
{
    setDisposed(true);
    if (isActive(designer) && designer)
        designer->refresh();
}

void CommandContainer::runPart(const std::shared_ptr<Base>& command, QStringList& errors)
{
    CommandManager* manager = getCommandManager();
    const bool ownThread = command->getCommandExecTime() == EXEC_OWN_THREAD;
    QEventLoop loop;
    QMetaObject::Connection finished;
    QMetaObject::Connection terminated;
    if (ownThread) {
        finished = connect(command.get(), &Base::commandFinished, &loop, &QEventLoop::quit);
        terminated = connect(command.get(), &Base::commandTerminated, &loop, &QEventLoop::quit);
    }
    command->setUndoable(false);
    if (!manager) {
        // Without a manager (executeNow of a container) the parts run at once here.
        const ExecutionStatus result = command->executeNow();
        if (result == FAILED)
            errors << command->getErrorString();
        else if (result == EXECUTED)
            partSucceeded = true;
    } else if (manager->executeCommand(command, false)) {
        // The connections above exist before the command starts, so an early end is not lost. A
        // command that has ended needs no loop, and the status is read only after wait() returns.
        if (ownThread && command->getStatus() < STATUS_FINISHED)
            loop.exec();
        if (ownThread)
            command->wait();
        const qint32 status = command->getStatus();
        // The status is a set of bits and failure is tested first, so a command with both bits set
        // counts as failed.
        if (status & STATUS_FAILED)
            errors << command->getErrorString();
        else if (status & STATUS_DONE)
            partSucceeded = true;
        // A part's dispose refreshes views: it runs on the user-interface thread even when the
        // container works on a thread of its own.
        synchronize([&command]() { command->dispose(); });
    } else {
        command->setAsExecuted();
        command->setExecuteFirstTime(true);
        partSucceeded = true;
    }
    if (ownThread) {
        disconnect(finished);
        disconnect(terminated);
    }
    markProjectChanged(command->getChangeBits());
}

ExecutionStatus CommandContainer::execute()
{
    partSucceeded = false;
    QStringList errors;
    for (const auto& part : parts) {
        // The next link is read after the current one has run, so a follow-up set during that run
        // is still picked up. A failed link does not end the loop: its error text is kept and the
        // result becomes FAILED at the end.
        for (auto link = part; link; link = link->getFinishedCommand()) {
            // A stop request takes effect only between links and only on the container's own
            // thread. Links that ran before stay done, which partSucceeded shows.
            if (shouldStop() && getCommandExecTime() == EXEC_OWN_THREAD)
                return NOT_EXECUTED;
            runPart(link, errors);
        }
    }
    if (!errors.isEmpty()) {
        setErrorString(errors.join(QStringLiteral("\n")));
        return FAILED;
    }
    return EXECUTED;
}

std::shared_ptr<Base> CommandContainer::getReversed()
{
    auto reversed = std::make_shared<CommandContainer>(designer, true);
    reversed->setCommandManager(getCommandManager());
    // Parts A, B, C give the reversals of C, B, A, because a later part may build on what an
    // earlier one changed.
    for (int i = parts.size() - 1; i >= 0; --i) {
        // A part that failed changed nothing: there is nothing of it to take back.
        if (parts.at(i)->getStatus() & STATUS_FAILED)
            continue;
        if (auto partReversal = parts.at(i)->getReversed())
            reversed->append(partReversal);
    }
    // append() may have named the container after its first reversal, which belongs to the last
    // part; the name of this container replaces that.
    reversed->setName(getName());
    return reversed;
}

} // namespace cmd
