#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class Composition;
class ElectricSymbol;

namespace cmd {

/// Gives a composition of the project's own an electric symbol (in the slot of the symbol's type) and
/// an element with its connection nodes, named as the symbol names them, on the scheme of every
/// electric-scheme designer of the container. Library compositions and filled slots are refused
/// (nothing done, not recorded); a symbol that names fewer nodes than it has fails before anything
/// changes. The first run records its scheme changes as post-relation commands; later runs replay
/// them. Reversed by RemoveElectricalSymbol.
class EDITKIT_EXPORT AddElectricalSymbol : public Base
{
    Q_OBJECT

public:
    AddElectricalSymbol(std::shared_ptr<ElectricSymbol> symbol, std::shared_ptr<Composition> composition,
                        Designer* designer, DesignerContainerWidget* designerContainer);

    /// A RemoveElectricalSymbol handed this addition's scheme changes, reversed, so that it takes off
    /// the very element and node objects (and its own reversal brings them back).
    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

private:
    friend class RemoveElectricalSymbol;

    std::shared_ptr<ElectricSymbol> symbol;
    std::shared_ptr<Composition> composition;
    DesignerContainerWidget* designerContainer = nullptr;
    /// Set on the reversal of a removal: the scheme changes are the handed relation commands, even
    /// when there are none (the removal found no element), and nothing is made afresh.
    bool replaysOnly = false;
};

/// Takes the composition's elements off the schemes of the container's electric-scheme designers and
/// empties the symbol's slot. The first run records its removals as pre-relation commands; later runs
/// replay them. Reversed by an AddElectricalSymbol that brings the very element and node objects back
/// at their places.
class EDITKIT_EXPORT RemoveElectricalSymbol : public Base
{
    Q_OBJECT

public:
    RemoveElectricalSymbol(std::shared_ptr<ElectricSymbol> symbol, std::shared_ptr<Composition> composition,
                           Designer* designer, DesignerContainerWidget* designerContainer);

    /// An AddElectricalSymbol handed this removal's scheme changes, reversed.
    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

private:
    friend class AddElectricalSymbol;

    std::shared_ptr<ElectricSymbol> symbol;
    std::shared_ptr<Composition> composition;
    DesignerContainerWidget* designerContainer = nullptr;
    /// Set on the reversal of an addition: see AddElectricalSymbol::replaysOnly.
    bool replaysOnly = false;
};

} // namespace cmd
