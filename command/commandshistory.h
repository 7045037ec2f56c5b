#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/project.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

class CommandManager;

/// The undo and redo history of one project. It also moves the project's changed mark: the first
/// change of a clean project raises it, and the mark falls again when the history returns to the
/// step at which the project was last clean (created, loaded or saved).
///
/// Every state the history can bring the project to (every position of its index) has a step id of
/// its own, which the project is told while it stands there (Project::setHistoryStep): a save notes
/// the step it wrote, and the history takes exactly that step as the clean one. A change made outside
/// the history, or a run stopped half way, leaves the project in a state no position stands for: every
/// position then gets a new id, so that no undo or redo reaches the saved step again.
class EDITKIT_EXPORT CommandsHistory
{
public:
    explicit CommandsHistory(CommandManager* manager, ProjectPtr project = ProjectPtr());
    virtual ~CommandsHistory();

    /// Records a finished command (not when its status has 0x08, nor a failure without effect).
    void appendCommand(std::shared_ptr<cmd::Base> command);
    void undo();
    void redo();
    bool isUndo() const { return currentIndex > 0; }
    bool isRedo() const { return currentIndex < commands.size(); }
    QString undoName() const;
    QString redoName() const;
    int getCommandsCount() const { return commands.size(); }
    int getCurrentIndex() const { return currentIndex; }
    void clearCommandList();
    /// The project was saved: the current step becomes its clean point. A save that marks the project
    /// (Project::markSaved) has the same effect the next time the history is used.
    void setCleanPoint();
    /// The step at which the project is clean, or -1 when no step of the list is.
    int getCleanIndex() const;
    /// The id of the position the index stands on (the one told to the project while no undo or redo
    /// is under way).
    quint64 currentStepId() const;
    std::shared_ptr<cmd::Base> commandAt(int index) const { return commands.value(index); }
    /// The manager's report that a command of this history's project ended: an undo or redo run moves
    /// the changed mark with the change bits it has set meanwhile.
    void commandEnded(const std::shared_ptr<cmd::Base>& command);
    /// The manager's report that a command was stopped before its end. A run that changed nothing
    /// leaves the history as it was before (a stopped undo or redo did not happen); one that left the
    /// project half changed loses its own step, and the project counts as changed from then on.
    void commandStopped(const std::shared_ptr<cmd::Base>& command);

protected:
    void checkAndUpdateProjectFlags(std::shared_ptr<cmd::Base> command);

private:
    ProjectPtr projectOf(const std::shared_ptr<cmd::Base>& command) const;
    /// After the index moved: lowers the mark at the clean point, raises it elsewhere.
    void followCleanPoint(const std::shared_ptr<cmd::Base>& command);
    std::shared_ptr<cmd::Base> reversalOf(const std::shared_ptr<cmd::Base>& step) const;
    /// False, with the warning titled "Undo" or "Redo", while a running command keeps the command (or,
    /// without one, a command of the step's groups) from starting.
    bool mayStart(const std::shared_ptr<cmd::Base>& command, qint32 group, bool undoing) const;
    /// What happened to the project since the history last looked: a change outside the history
    /// renews every step id; a save makes the step it wrote the clean one.
    void catchUp() const;
    /// Gives every position a new id: the project is in a state none of them stood for.
    void renewStepIds() const;
    /// Tells the project the step it stands on (none while an undo or redo is under way).
    void publishStep() const;
    static quint64 newStepId();

    CommandManager* commandManager = nullptr;
    ProjectPtr project; // the project the history belongs to, when known
    QList<std::shared_ptr<cmd::Base>> commands;
    int currentIndex = 0;
    /// One id per position of the index (commands.size() + 1 of them).
    mutable QList<quint64> stepIds;
    /// The id of the clean position; 0 (no id) when none is clean.
    mutable quint64 cleanStep = 0;
    mutable quint64 seenSaves = 0; // the project's save count when the history last looked
    mutable quint64 seenLoose = 0; // and its count of changes outside the history
    /// An undo or redo run handed to the manager and not yet ended.
    struct Run
    {
        std::shared_ptr<cmd::Base> replaced; // the step its slot held before
        bool redo = false;
    };
    QHash<std::shared_ptr<cmd::Base>, Run> runs;
    /// Commands that turned a clean project into a changed one: (flag before, change bits).
    QHash<std::shared_ptr<cmd::Base>, QPair<quint32, quint32>> dirtyingTable;
};
