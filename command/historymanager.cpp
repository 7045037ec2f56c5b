/*
 * Keeps one undo history per project in a map, plus a raw pointer to the current one that owns
 * nothing. A project needs its history created before it can become current; clearing, removing or
 * reporting a save for a project without one does nothing.
 */
#include "command/historymanager.h"

#include "command/commandshistory.h"
#include "system/exceptions/baseexception.h"

HistoryManager::HistoryManager(CommandManager* manager) : commandManager(manager) {}

HistoryManager::~HistoryManager() = default;

void HistoryManager::createProjectHistory(ProjectPtr project)
{
    auto history = std::make_shared<CommandsHistory>(commandManager, project);
    // A second call for the same project replaces its entry, so the earlier undo steps are no
    // longer reachable here.
    histories[project] = history;
    currentHistory = history.get();
}

void HistoryManager::changeCurrentProject(ProjectPtr project)
{
    if (!project) {
        currentHistory = nullptr;
        return;
    }
    auto found = histories.find(project);
    if (found == histories.end()) {
        // Cleared before the throw, so a caller that catches it is not left on the previous
        // project's history.
        currentHistory = nullptr;
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0,
                  QStringLiteral("Brak historii dla projektu"));
    }
    currentHistory = found->second.get();
}

CommandsHistory* HistoryManager::getProjectHistory(ProjectPtr project) const
{
    auto found = histories.find(project);
    return found == histories.end() ? nullptr : found->second.get();
}

void HistoryManager::clearProjectHistory(ProjectPtr project)
{
    if (CommandsHistory* history = getProjectHistory(project))
        history->clearCommandList();
}

void HistoryManager::removeProjectHistory(ProjectPtr project)
{
    if (!project)
        return;
    auto found = histories.find(project);
    if (found == histories.end())
        return;
    // Must precede the erase, which may destroy the history this pointer refers to.
    if (currentHistory == found->second.get())
        currentHistory = nullptr;
    histories.erase(found);
}

void HistoryManager::projectSaved(ProjectPtr project)
{
    if (CommandsHistory* history = getProjectHistory(project))
        history->setCleanPoint();
}
