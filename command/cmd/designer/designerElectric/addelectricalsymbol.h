#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class Composition;
class ElectricSymbol;

namespace cmd {

/// Gives a composition of the project's own an electric symbol (in the slot of the symbol's type) and
/// an element with its connection nodes on the scheme of every electric-scheme designer of the
/// container. Library compositions and filled slots are refused (nothing done, not recorded). The
/// first run records its scheme changes as post-relation commands; later runs replay them. Reversed by
/// RemoveElectricalSymbol.
class EDITKIT_EXPORT AddElectricalSymbol : public Base
{
    Q_OBJECT

public:
    AddElectricalSymbol(std::shared_ptr<ElectricSymbol> symbol, std::shared_ptr<Composition> composition,
                        Designer* designer, DesignerContainerWidget* designerContainer);

    /// A RemoveElectricalSymbol that remembers this addition's scheme changes, so that a redo brings
    /// back the very element and node objects.
    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

private:
    std::shared_ptr<ElectricSymbol> symbol;
    std::shared_ptr<Composition> composition;
    DesignerContainerWidget* designerContainer = nullptr;
};

/// Takes the composition's elements off the schemes of the container's electric-scheme designers and
/// empties the symbol's slot. Reversed by AddElectricalSymbol (new elements and nodes).
class EDITKIT_EXPORT RemoveElectricalSymbol : public Base
{
    Q_OBJECT

public:
    RemoveElectricalSymbol(std::shared_ptr<ElectricSymbol> symbol, std::shared_ptr<Composition> composition,
                           Designer* designer, DesignerContainerWidget* designerContainer);

    /// An AddElectricalSymbol that replays the scheme changes of the addition this removal undoes (the
    /// same element and node objects), or a fresh addition when there is none.
    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

private:
    friend class AddElectricalSymbol;

    std::shared_ptr<ElectricSymbol> symbol;
    std::shared_ptr<Composition> composition;
    DesignerContainerWidget* designerContainer = nullptr;
    /// The scheme changes of the addition this removal undoes.
    QList<std::shared_ptr<Base>> additionParts;
};

} // namespace cmd
