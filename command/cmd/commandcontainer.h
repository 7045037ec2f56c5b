#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

namespace cmd {

/// A command made of other commands, run in order as one history step; undo runs the parts'
/// reversals, last part first.
class EDITKIT_EXPORT CommandContainer : public Base
{
    Q_OBJECT

public:
    CommandContainer(Designer* designer, bool executeFirstTime);
    /// Takes the list when every part has the first part's undoable flag and group bits; otherwise
    /// stays empty (logged as a warning).
    CommandContainer(const QList<std::shared_ptr<Base>>& parts, Designer* designer, bool executeFirstTime);
    ~CommandContainer() override;

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    void setCommandManager(CommandManager* manager) override;
    ExecutionStatus execute() override;
    bool hasPartialEffect() const override { return partSucceeded; }
    /// A container that runs leaves the counting to its parts.
    bool notesItsChanges() const override { return canExecuteFirstTime(); }

    void append(std::shared_ptr<Base> part);
    void clearCommands();
    QList<std::shared_ptr<Base>> getCommands() const { return parts; }
    int count() const { return parts.size(); }

private:
    /// Runs one part (or follow-up) through the manager and waits for it; collects its error text.
    void runPart(const std::shared_ptr<Base>& command, QStringList& errors);

    QList<std::shared_ptr<Base>> parts;
    bool partSucceeded = false;
};

} // namespace cmd
