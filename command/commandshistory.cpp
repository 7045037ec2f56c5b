#include "command/commandshistory.h"

#include "command/commandmanager.h"
#include "core/x/designer/designer.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/userinfo.h"

#include <QCoreApplication>

#include <atomic>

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
    stepIds.append(newStepId());
    // A project that differs from its file from the start (one brought back from a crash session) has
    // no state in its history that equals the file: no undo may take its changed mark away.
    if (!(this->project && this->project->isChangedAny()))
        cleanStep = stepIds.first();
    if (this->project) {
        seenSaves = this->project->getSaveCount();
        seenLoose = this->project->getLooseChangeCount();
    }
    publishStep();
}

CommandsHistory::~CommandsHistory() = default;

quint64 CommandsHistory::newStepId()
{
    // Unique in the process: a history made anew for a project never meets the ids of the one before.
    static std::atomic<quint64> last{0};
    return ++last;
}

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

quint64 CommandsHistory::currentStepId() const
{
    return stepIds.value(currentIndex);
}

void CommandsHistory::publishStep() const
{
    if (project)
        project->setHistoryStep(runs.isEmpty() ? currentStepId() : 0);
}

void CommandsHistory::renewStepIds() const
{
    for (quint64& id : stepIds)
        id = newStepId();
    publishStep();
}

void CommandsHistory::catchUp() const
{
    if (!project)
        return;
    if (project->getLooseChangeCount() != seenLoose) {
        seenLoose = project->getLooseChangeCount();
        renewStepIds();
    }
    if (project->getSaveCount() != seenSaves) {
        seenSaves = project->getSaveCount();
        const Project::SavePoint written = project->getLastSave();
        if (written.historyStep != 0)
            cleanStep = written.historyStep; // no longer a position when it was changed since
        else if (written.generation == project->getChangeGeneration() && runs.isEmpty())
            cleanStep = currentStepId(); // written off any step, and nothing changed since
        else
            cleanStep = 0;
    }
}

int CommandsHistory::getCleanIndex() const
{
    catchUp();
    return cleanStep == 0 ? -1 : stepIds.indexOf(cleanStep);
}

void CommandsHistory::appendCommand(std::shared_ptr<cmd::Base> command)
{
    if (!command)
        return;
    catchUp();
    const qint32 status = command->getStatus();
    if (status & cmd::STATUS_NOT_EXECUTED)
        return;
    // A failure that changed nothing has nothing to undo.
    if ((status & cmd::STATUS_FAILED) && !command->hasPartialEffect())
        return;

    // The undone steps are overwritten, and with them their positions (the saved one among them).
    while (commands.size() > currentIndex) {
        dirtyingTable.remove(commands.takeLast());
        stepIds.removeLast();
    }

    commands.append(command);
    stepIds.append(newStepId());
    while (historyLength() < commands.size()) {
        dirtyingTable.remove(commands.takeFirst());
        stepIds.removeFirst();
    }
    currentIndex = commands.size();
    publishStep();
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
    catchUp();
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
    // The mark follows once the reversal has run (commandEnded): it may wait in the manager's queue,
    // and a reversal dropped there unrun undoes nothing (commandStopped).
    runs.insert(reversed, Run{step, false});
    publishStep();
    if (commandManager)
        commandManager->execute(reversed);
    else
        commandEnded(reversed);
}

void CommandsHistory::redo()
{
    if (currentIndex >= commands.size())
        return;
    catchUp();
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
    publishStep();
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
    catchUp();
    runs.erase(found);
    publishStep();
    followCleanPoint(command);
}

void CommandsHistory::commandStopped(const std::shared_ptr<cmd::Base>& command)
{
    if (!command)
        return;
    catchUp();
    ProjectPtr owner = projectOf(command);
    const quint32 bits = static_cast<quint32>(command->getChangeBits());
    const auto found = runs.find(command);
    if (found == runs.end()) {
        // A new command is recorded only when it ends: the steps before it stay. What it changed
        // before it stopped matches no step, so no undo may lower the mark.
        if (bits != 0 && owner) {
            renewStepIds();
            checkAndUpdateProjectFlags(command);
        }
        return;
    }
    const Run run = found.value();
    runs.erase(found);
    const int slot = commands.indexOf(command);
    if (slot < 0) {
        publishStep();
        return;
    }
    if (bits == 0) {
        // Stopped before it changed anything: the undo or redo did not happen.
        commands[slot] = run.replaced;
        if (!run.redo && currentIndex == slot)
            currentIndex = slot + 1;
        else if (run.redo && currentIndex == slot + 1)
            currentIndex = slot;
        publishStep();
        followCleanPoint(run.replaced);
        return;
    }
    // Half done: its step can be neither undone nor redone.
    dirtyingTable.remove(commands.takeAt(slot));
    stepIds.removeAt(slot + 1);
    if (currentIndex > slot)
        --currentIndex;
    renewStepIds();
    checkAndUpdateProjectFlags(command);
}

void CommandsHistory::followCleanPoint(const std::shared_ptr<cmd::Base>& command)
{
    ProjectPtr owner = projectOf(command);
    if (!owner)
        return;
    // While another undo or redo is under way the project stands on no step yet: the last run to end
    // decides.
    if (runs.isEmpty() && cleanStep != 0 && currentStepId() == cleanStep) {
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
    owner->updateChangedFlag(bits, Project::BY_HISTORY);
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
    catchUp();
    commands.clear();
    dirtyingTable.clear();
    runs.clear();
    currentIndex = 0;
    stepIds = {newStepId()};
    cleanStep = (project && project->getChangedFlag() != 0) ? 0 : stepIds.first();
    publishStep();
}

void CommandsHistory::setCleanPoint()
{
    catchUp();
    cleanStep = currentStepId();
}
