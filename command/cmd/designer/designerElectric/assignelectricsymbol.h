#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/models/electricsymbol.h"

#include <QHash>
#include <QList>

#include <memory>

class Composition;
class ElectricElement;
class ElectricNode;
class ElectricScheme;

namespace cmd {

/// Gives a composition another symbol of one type and rebuilds its element on every scheme of the
/// project: the element keeps its centre, its connection nodes are replaced by nodes at the new
/// symbol's node positions, named as the new symbol names them (undo brings the very nodes back), and its
/// labels come from the new symbol. An element still connected on a scheme refuses the change before
/// anything changes. The reverse flag selects the direction: a reversal puts the replaced symbol back.
class EDITKIT_EXPORT AssignElectricSymbol : public Base
{
    Q_OBJECT

public:
    /// Per scheme (held by the project), the nodes in the order they were taken off or made.
    using NodeLists = QHash<const ElectricScheme*, QList<std::shared_ptr<ElectricNode>>>;

    AssignElectricSymbol(std::shared_ptr<Composition> composition, std::shared_ptr<ElectricSymbol> symbol,
                         ElectricSymbol::SymbolType symbolType, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;
    /// 1 done; 8 when the new symbol has the id of the current one. Throws BaseException when the
    /// composition's element is connected on a scheme.
    ExecutionStatus execute() override;

protected:
    void updateSymbols();

private:
    std::shared_ptr<Composition> composition;
    std::shared_ptr<ElectricSymbol> newSymbol;
    ElectricSymbol::SymbolType symbolType = ElectricSymbol::FIRST_SYMBOL;
    std::shared_ptr<ElectricSymbol> replacedSymbol;
    NodeLists removedNodes;
    NodeLists nodesToRestore;
    /// Where each node stood in its scheme's node list when a run took it off, handed on from run to
    /// run, so that a node put back takes its former place.
    QHash<const ElectricNode*, int> schemePlaces;
    /// Where each element stood before this run moved it, and where the run before put it: a reversal
    /// puts an element back exactly, not by a translation that rounds.
    QHash<const ElectricElement*, Vec2f> positionsBefore;
    QHash<const ElectricElement*, Vec2f> positionsToRestore;
};

/// Detaches a composition's symbol of one type from its library: the symbol's id becomes -1, so that it
/// counts as the project's own; the reversal (reverse flag set) gives the old id back. Library
/// compositions and compositions without a symbol of the type are refused (nothing done, not recorded).
class EDITKIT_EXPORT PullSymbolFromLibrary : public Base
{
    Q_OBJECT

public:
    PullSymbolFromLibrary(std::shared_ptr<Composition> composition, ElectricSymbol::SymbolType symbolType,
                          Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;
    ExecutionStatus execute() override;

private:
    std::shared_ptr<Composition> composition;
    ElectricSymbol::SymbolType symbolType = ElectricSymbol::FIRST_SYMBOL;
    int savedSymbolId = -1;
};

} // namespace cmd
