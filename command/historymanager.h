#pragma once

#include "editkit_export.h"

#include "core/model/projects/project.h"

#include <map>
#include <memory>

class CommandManager;
class CommandsHistory;

/// Keeps one undo history per open project and knows the current one.
class EDITKIT_EXPORT HistoryManager
{
public:
    explicit HistoryManager(CommandManager* manager);
    virtual ~HistoryManager();
    HistoryManager(const HistoryManager&) = default;
    HistoryManager& operator=(const HistoryManager&) = default;

    /// A new history for the project (replacing an earlier one), made current.
    void createProjectHistory(ProjectPtr project);
    /// Null makes no history current; a project without history throws "Brak historii dla projektu".
    void changeCurrentProject(ProjectPtr project);
    CommandsHistory* getCurrentProjectHistory() const { return currentHistory; }
    CommandsHistory* getProjectHistory(ProjectPtr project) const;
    void clearProjectHistory(ProjectPtr project);
    void removeProjectHistory(ProjectPtr project);
    /// The project was saved: its history's current step becomes the clean point.
    void projectSaved(ProjectPtr project);

private:
    CommandManager* commandManager = nullptr;
    // Histories are shared by copies of the manager.
    std::map<ProjectPtr, std::shared_ptr<CommandsHistory>, std::owner_less<ProjectPtr>> histories;
    CommandsHistory* currentHistory = nullptr;
};
