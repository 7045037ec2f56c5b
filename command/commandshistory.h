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
    /// A save since the history last looked makes the present step the clean one.
    void catchUpWithSaves();

    CommandManager* commandManager = nullptr;
    ProjectPtr project; // the project the history belongs to, when known
    QList<std::shared_ptr<cmd::Base>> commands;
    int currentIndex = 0;
    int cleanIndex = 0;
    quint64 seenSaves = 0; // the project's save count when the history last looked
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
