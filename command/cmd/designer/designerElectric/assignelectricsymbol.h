#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QHash>
#include <QList>

#include <memory>

class Composition;
class ElectricNode;
class ElectricScheme;
class ElectricSymbol;

namespace cmd {

/// Gives a composition another symbol of one type and rebuilds its element on every scheme of the
/// project: the element keeps its centre, its connection nodes are replaced by nodes at the new
/// symbol's node positions (undo brings the very nodes back) and its labels come from the new symbol.
/// An element still connected on a scheme refuses the change before anything changes.
class EDITKIT_EXPORT AssignElectricSymbol : public Base
{
    Q_OBJECT

public:
    /// Per scheme (held by the project), the nodes in the order they were taken off or made.
    using NodeLists = QHash<const ElectricScheme*, QList<std::shared_ptr<ElectricNode>>>;

    AssignElectricSymbol(std::shared_ptr<Composition> composition, std::shared_ptr<ElectricSymbol> symbol,
                         int symbolType, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    /// 1 done; 8 when the new symbol has the id of the current one.
    ExecutionStatus execute() override;

protected:
    void updateSymbols();

private:
    std::shared_ptr<Composition> composition;
    std::shared_ptr<ElectricSymbol> newSymbol;
    int symbolType = 0;
    std::shared_ptr<ElectricSymbol> replacedSymbol;
    NodeLists removedNodes;
    NodeLists nodesToRestore;
};

} // namespace cmd
