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
    if (this->project)
        seenSaves = this->project->getSaveCount();
}

CommandsHistory::~CommandsHistory() = default;

ProjectPtr CommandsHistory::projectOf(const std::shared_ptr<cmd::Base>& command) const
{
    // The history's own project first: a command stopped because its designer closed reaches here
    // after the designer has gone.
    if (project)
        return project;
    if (command && command->getDesigner())
        return command->getDesigner()->getProject();
    return nullptr;
}

void CommandsHistory::catchUpWithSaves()
{
    if (project && project->getSaveCount() != seenSaves) {
        seenSaves = project->getSaveCount();
        cleanIndex = currentIndex;
    }
}

int CommandsHistory::getCleanIndex() const
{
    if (project && project->getSaveCount() != seenSaves)
        return currentIndex;
    return cleanIndex;
}

void CommandsHistory::appendCommand(std::shared_ptr<cmd::Base> command)
{
    if (!command)
        return;
    catchUpWithSaves();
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

bool CommandsHistory::mayStart(const std::shared_ptr<cmd::Base>& command, qint32 group, bool undoing) const
{
    if (!commandManager || (command ? commandManager->canExecute(command) : commandManager->canExecuteGroups(group)))
        return true;
    ZOK_LOG(EMessage::DEBUG,
            undoing ? QStringLiteral("Operacja cofnięcia - polecenie nie może zostać w tej chwili wykonane!")
                    : QStringLiteral("Operacja ponowienia - polecenie nie może zostać w tej chwili wykonane!"));
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageWarn(
            QCoreApplication::translate("CommandsHistory", "Command cannot be executed at this point!"), QString(),
            undoing ? QCoreApplication::translate("CommandsHistory", "Undo")
                    : QCoreApplication::translate("CommandsHistory", "Redo"));
    return false;
}

void CommandsHistory::undo()
{
    if (currentIndex <= 0)
        return;
    catchUpWithSaves();
    const std::shared_ptr<cmd::Base> step = commands.at(currentIndex - 1);
    // Asked before the reversal is built: building one may already touch the project. A reversal
    // nearly always shares its step's groups; one that does not is asked again once it is built.
    if (!mayStart(nullptr, step->getGroup(), true))
        return;
    std::shared_ptr<cmd::Base> reversed = reversalOf(step);
    if (!mayStart(reversed, 0, true))
        return;
    --currentIndex;
    reversed->setUndoRedoExecute(true);
    reversed->setUndoable(false);
    commands[currentIndex] = reversed;
    dirtyingTable.remove(step);
    runs.insert(reversed, Run{step, false});
    if (commandManager)
        commandManager->execute(reversed);
    followCleanPoint(step);
}

void CommandsHistory::redo()
{
    if (currentIndex >= commands.size())
        return;
    catchUpWithSaves();
    const std::shared_ptr<cmd::Base> step = commands.at(currentIndex);
    if (!mayStart(nullptr, step->getGroup(), false))
        return;
    std::shared_ptr<cmd::Base> reversed = reversalOf(step);
    if (!mayStart(reversed, 0, false))
        return;
    reversed->setUndoRedoExecute(true);
    reversed->setUndoable(false);
    dirtyingTable.remove(step);
    commands[currentIndex] = reversed;
    ++currentIndex;
    // The change bits of the redo are known only once it has run (queued, or on its own thread, that
    // is later): the manager reports its end (commandEnded).
    runs.insert(reversed, Run{step, true});
    if (commandManager)
        commandManager->execute(reversed);
    else
        commandEnded(reversed);
}

void CommandsHistory::commandEnded(const std::shared_ptr<cmd::Base>& command)
{
    const auto found = runs.find(command);
    if (found == runs.end())
        return;
    const bool redo = found->redo;
    runs.erase(found);
    if (redo)
        followCleanPoint(command);
}

void CommandsHistory::commandStopped(const std::shared_ptr<cmd::Base>& command)
{
    if (!command)
        return;
    catchUpWithSaves();
    ProjectPtr owner = projectOf(command);
    const quint32 bits = static_cast<quint32>(command->getChangeBits());
    const auto found = runs.find(command);
    if (found == runs.end()) {
        // A new command is recorded only when it ends: the steps before it stay. What it changed
        // before it stopped matches no step, so no undo may lower the mark.
        if (bits != 0 && owner) {
            cleanIndex = -1;
            checkAndUpdateProjectFlags(command);
        }
        return;
    }
    const Run run = found.value();
    runs.erase(found);
    const int slot = commands.indexOf(command);
    if (slot < 0)
        return;
    if (bits == 0) {
        // Stopped before it changed anything: the undo or redo did not happen.
        commands[slot] = run.replaced;
        if (!run.redo && currentIndex == slot)
            currentIndex = slot + 1;
        else if (run.redo && currentIndex == slot + 1)
            currentIndex = slot;
        followCleanPoint(run.replaced);
        return;
    }
    // Half done: its step can be neither undone nor redone.
    dirtyingTable.remove(commands.takeAt(slot));
    if (currentIndex > slot)
        --currentIndex;
    cleanIndex = -1;
    checkAndUpdateProjectFlags(command);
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
    catchUpWithSaves();
    commands.clear();
    dirtyingTable.clear();
    runs.clear();
    currentIndex = 0;
    cleanIndex = (project && project->getChangedFlag() != 0) ? -1 : 0;
}

void CommandsHistory::setCleanPoint()
{
    if (project)
        seenSaves = project->getSaveCount();
    cleanIndex = currentIndex;
}
