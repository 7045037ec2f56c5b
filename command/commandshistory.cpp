#include "command/commandshistory.h"

#include "command/commandmanager.h"
#include "core/x/designer/designer.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/userinfo.h"

#include <QCoreApplication>

namespace {

int historyLength()
{
    const QVariant value = Settings::getInstance()->getValue(QStringLiteral("General/History length"));
    if (value.canConvert<TypeInt>())
        return value.value<TypeInt>().getValue();
    return value.toInt();
}

} // namespace

CommandsHistory::CommandsHistory(CommandManager* manager, ProjectPtr project)
    : commandManager(manager), project(std::move(project))
{
    // A project that differs from its file from the start (one brought back from a crash session) has
    // no state in its history that equals the file: no undo may take its changed mark away.
    if (this->project && this->project->isChangedAny())
        cleanIndex = -1;
}

CommandsHistory::~CommandsHistory() = default;

ProjectPtr CommandsHistory::projectOf(const std::shared_ptr<cmd::Base>& command) const
{
    if (command && command->getDesigner())
        if (ProjectPtr owner = command->getDesigner()->getProject())
            return owner;
    return project;
}

void CommandsHistory::appendCommand(std::shared_ptr<cmd::Base> command)
{
    if (!command)
        return;
    const qint32 status = command->getStatus();
    if (status & cmd::STATUS_NOT_EXECUTED)
        return;
    // A failure that changed nothing has nothing to undo.
    if ((status & cmd::STATUS_FAILED) && !command->hasPartialEffect())
        return;

    while (commands.size() > currentIndex)
        dirtyingTable.remove(commands.takeLast());
    if (cleanIndex > currentIndex)
        cleanIndex = -1; // the saved state was undone and is now overwritten

    commands.append(command);
    while (historyLength() < commands.size()) {
        dirtyingTable.remove(commands.takeFirst());
        cleanIndex = cleanIndex > 0 ? cleanIndex - 1 : -1;
    }
    currentIndex = commands.size();
    checkAndUpdateProjectFlags(command);
}

std::shared_ptr<cmd::Base> CommandsHistory::reversalOf(const std::shared_ptr<cmd::Base>& step) const
{
    std::shared_ptr<cmd::Base> reversed = step ? step->getReversed() : nullptr;
    if (!reversed)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
                  QStringLiteral("Reversed command is NULL: %1").arg(step ? step->getName() : QString()));
    return reversed;
}

void CommandsHistory::undo()
{
    if (currentIndex <= 0)
        return;
    const std::shared_ptr<cmd::Base> step = commands.at(currentIndex - 1);
    std::shared_ptr<cmd::Base> reversed = reversalOf(step);
    if (commandManager && !commandManager->canExecute(reversed)) {
        ZOK_LOG(EMessage::DEBUG,
                QStringLiteral("Operacja cofnięcia - polecenie nie może zostać w tej chwili wykonane!"));
        if (UserInfo* info = UserInfo::getInstance())
            info->showMessageWarn(
                QCoreApplication::translate("CommandsHistory", "Command cannot be executed at this point!"), QString(),
                QCoreApplication::translate("CommandsHistory", "Undo"));
        return;
    }
    --currentIndex;
    reversed->setUndoRedoExecute(true);
    reversed->setUndoable(false);
    commands[currentIndex] = reversed;
    dirtyingTable.remove(step);
    if (commandManager)
        commandManager->execute(reversed);
    followCleanPoint(step);
}

void CommandsHistory::redo()
{
    if (currentIndex >= commands.size())
        return;
    const std::shared_ptr<cmd::Base> step = commands.at(currentIndex);
    std::shared_ptr<cmd::Base> reversed = reversalOf(step);
    if (commandManager && !commandManager->canExecute(reversed)) {
        ZOK_LOG(EMessage::DEBUG,
                QStringLiteral("Operacja ponowienia - polecenie nie może zostać w tej chwili wykonane!"));
        if (UserInfo* info = UserInfo::getInstance())
            info->showMessageWarn(
                QCoreApplication::translate("CommandsHistory", "Command cannot be executed at this point!"), QString(),
                QCoreApplication::translate("CommandsHistory", "Redo"));
        return;
    }
    reversed->setUndoRedoExecute(true);
    reversed->setUndoable(false);
    dirtyingTable.remove(step);
    commands[currentIndex] = reversed;
    if (commandManager)
        commandManager->execute(reversed);
    ++currentIndex;
    followCleanPoint(reversed);
}

void CommandsHistory::followCleanPoint(const std::shared_ptr<cmd::Base>& command)
{
    ProjectPtr owner = projectOf(command);
    if (!owner)
        return;
    if (currentIndex == cleanIndex) {
        owner->resetChangedFlag();
        if (commandManager)
            commandManager->updateProjectChangedFlag(owner);
        return;
    }
    checkAndUpdateProjectFlags(command);
}

void CommandsHistory::checkAndUpdateProjectFlags(std::shared_ptr<cmd::Base> command)
{
    ProjectPtr owner = projectOf(command);
    if (!owner)
        return;
    const quint32 before = owner->getChangedFlag();
    const quint32 bits = static_cast<quint32>(command->getChangeBits());
    owner->updateChangedFlag(bits);
    if (before == 0 && bits != 0) {
        if (commandManager)
            commandManager->updateProjectChangedFlag(owner);
        dirtyingTable.insert(command, qMakePair(before, bits));
    }
}

QString CommandsHistory::undoName() const
{
    return currentIndex > 0 ? commands.at(currentIndex - 1)->getName() : QString();
}

QString CommandsHistory::redoName() const
{
    return currentIndex < commands.size() ? commands.at(currentIndex)->getName() : QString();
}

void CommandsHistory::clearCommandList()
{
    commands.clear();
    dirtyingTable.clear();
    currentIndex = 0;
    cleanIndex = (project && project->getChangedFlag() != 0) ? -1 : 0;
}

void CommandsHistory::setCleanPoint()
{
    cleanIndex = currentIndex;
}
