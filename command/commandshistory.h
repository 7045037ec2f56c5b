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
    /// The project was saved: the current step becomes its clean point.
    void setCleanPoint();
    /// The step at which the project is clean, or -1 when no step of the list is.
    int getCleanIndex() const { return cleanIndex; }
    std::shared_ptr<cmd::Base> commandAt(int index) const { return commands.value(index); }

protected:
    void checkAndUpdateProjectFlags(std::shared_ptr<cmd::Base> command);

private:
    ProjectPtr projectOf(const std::shared_ptr<cmd::Base>& command) const;
    /// After the index moved: lowers the mark at the clean point, raises it elsewhere.
    void followCleanPoint(const std::shared_ptr<cmd::Base>& command);
    std::shared_ptr<cmd::Base> reversalOf(const std::shared_ptr<cmd::Base>& step) const;

    CommandManager* commandManager = nullptr;
    ProjectPtr project; // the project the history belongs to, when known
    QList<std::shared_ptr<cmd::Base>> commands;
    int currentIndex = 0;
    int cleanIndex = 0;
    /// Commands that turned a clean project into a changed one: (flag before, change bits).
    QHash<std::shared_ptr<cmd::Base>, QPair<quint32, quint32>> dirtyingTable;
};
