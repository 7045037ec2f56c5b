/*
 * Gives a composition its electric symbol and draws it on the schemes of the container's electric
 * designers, and takes both away again. Both commands have two paths: a first run works out the
 * changes scheme by scheme, runs them at once and records them as relation commands, while a
 * replay runs the recorded ones, so undo and redo handle the same element and node objects. Adding
 * fills the symbol's slot before elements go on; removing empties it after they come off.
 */
#include "command/cmd/designer/designerElectric/addelectricalsymbol.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/designer/designerElectric/makerelation.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/x/designer/designer.h"

namespace cmd {

namespace {

// Picks the composition's slot: true for FIRST_SYMBOL, false for any other type. It dereferences
// the symbol, so callers test for null first.
bool firstSlot(const std::shared_ptr<ElectricSymbol>& symbol)
{
    return symbol->getSymbolType() == ElectricSymbol::FIRST_SYMBOL;
}

// A null container gives an empty list; the commands then change just the composition's slot and
// record no scheme changes.
QList<Designer*> schemeDesigners(DesignerContainerWidget* container)
{
    QList<Designer*> designers;
    if (container)
        for (Designer* designer : container->getDesignersList())
            if (designer && designer->getDesignerType() == Designer::DESIGNER_ELECTRIC)
                designers.append(designer);
    return designers;
}

} // namespace

AddElectricalSymbol::AddElectricalSymbol(std::shared_ptr<ElectricSymbol> symbol,
                                         std::shared_ptr<Composition> composition, Designer* designer,
                                         DesignerContainerWidget* designerContainer)
    : Base(designer), symbol(std::move(symbol)), composition(std::move(composition)),
      designerContainer(designerContainer)
{
    setName(tr("Add electrical symbol"));
    setGroup(GROUP_EDIT);
}

// The removal reads its scheme changes from its pre-relation commands. The flag matters when this
// addition recorded none: without it the removal would search the schemes itself and take off an
// element that this addition never placed.
std::shared_ptr<Base> AddElectricalSymbol::getReversed()
{
    auto removal = std::make_shared<RemoveElectricalSymbol>(symbol, composition, designer, designerContainer);
    makeReversedRelationalCommands(removal);
    removal->replaysOnly = true;
    return removal;
}

ExecutionStatus AddElectricalSymbol::execute()
{
    // The null tests must come first, since firstSlot() reads the symbol. A filled slot also stops
    // a second run in a row: the symbol has to be removed before it can be added again.
    if (!symbol || !composition || composition->isFromLibrary() || composition->hasElectricSymbol(firstSlot(symbol)))
        return NOT_EXECUTED;

    // On a replay the element, nodes and relations already exist inside the recorded commands, so
    // neither the names nor the layout are worked out again.
    if (replaysOnly || !getPostRelationCommands().isEmpty()) {
        composition->setElectricSymbol(symbol, symbol->getSymbolType());
        executePostRelationCommands();
        return EXECUTED;
    }

    // Every terminal is named from the symbol's list: a shorter list is refused before anything changes.
    if (symbol->getNodeNames().size() < symbol->getNodePositions().size()) {
        // This element serves the error text alone and goes on no scheme. With 3 node positions, 2
        // names fail here, while 4 names pass.
        auto element = std::make_shared<ElectricElement>();
        element->setElectricSymbol(symbol);
        element->setParentComposition(composition);
        setErrorString(GroupElectricalElements::unnamedNodesError(element, tr("Cannot add electrical symbol")));
        return FAILED;
    }

    // From here on hasElectricSymbol() is true for this slot, and the elements made below refer to
    // a symbol their composition already has.
    composition->setElectricSymbol(symbol, symbol->getSymbolType());
    for (Designer* target : schemeDesigners(designerContainer)) {
        auto element = std::make_shared<ElectricElement>();
        element->setElectricSymbol(symbol);
        element->setParentComposition(composition);
        // Labels and bounds must be ready before the add is constructed: its single-element layout
        // reads the element's global rectangle but does not load labels or rebuild bounds itself.
        element->loadLabelsFromParameters();
        element->rebuildBoundingRect();

        // The constructor already moves the element beside the scheme's content, so the node
        // positions taken from it below are final.
        auto addElement = std::make_shared<AddElectricComponent>(element, target, true);
        addElement->executeNow();
        markProjectChanged(addElement->getChangeBits());
        addPostRelationCommand(addElement);

        // At the symbol's node positions under the placement the add gave the element, named as the
        // symbol names them.
        for (const auto& node : GroupElectricalElements::nodesFromSymbol(element)) {
            // No layout here: a node has to stay at the terminal position worked out from the
            // placed element.
            auto addNode = std::make_shared<AddElectricComponent>(node, target, false);
            addNode->executeNow();
            markProjectChanged(addNode->getChangeBits());
            addPostRelationCommand(addNode);

            // Made after both ends are on the scheme. With 3 nodes, a designer's scheme gets 1 + 3
            // + 3 = 7 recorded commands, replayed as a group.
            auto relation = std::make_shared<MakeRelation>(node, element, target);
            relation->executeNow();
            addPostRelationCommand(relation);
        }
    }
    return EXECUTED;
}

RemoveElectricalSymbol::RemoveElectricalSymbol(std::shared_ptr<ElectricSymbol> symbol,
                                               std::shared_ptr<Composition> composition, Designer* designer,
                                               DesignerContainerWidget* designerContainer)
    : Base(designer), symbol(std::move(symbol)), composition(std::move(composition)),
      designerContainer(designerContainer)
{
    setName(tr("Remove electrical symbol"));
    setGroup(GROUP_EDIT);
}

// Mirrors the addition's reversal: the flag makes the new addition replay what it was handed, even
// if that is nothing, instead of creating new elements.
std::shared_ptr<Base> RemoveElectricalSymbol::getReversed()
{
    auto addition = std::make_shared<AddElectricalSymbol>(symbol, composition, designer, designerContainer);
    makeReversedRelationalCommands(addition);
    addition->replaysOnly = true;
    return addition;
}

ExecutionStatus RemoveElectricalSymbol::execute()
{
    // An empty slot means there is nothing to remove, so a second run in a row does nothing.
    if (!symbol || !composition || !composition->hasElectricSymbol(firstSlot(symbol)))
        return NOT_EXECUTED;
    if (replaysOnly || !getPreRelationCommands().isEmpty()) {
        executePreRelationCommands();
    } else {
        for (Designer* target : schemeDesigners(designerContainer)) {
            std::shared_ptr<ElectricScheme> scheme = target->getElectricScheme();
            // A designer without a scheme, or whose scheme has no element for this composition, is
            // passed over and records nothing.
            std::shared_ptr<ElectricElement> element = scheme ? scheme->getElectricElement(composition) : nullptr;
            if (!element)
                continue;
            auto remove =
                std::make_shared<RemoveElectricComponent>(QList<std::shared_ptr<ElectricComponent>>{element}, target);
            remove->executeNow();
            markProjectChanged(remove->getChangeBits());
            addPreRelationCommand(remove);
        }
    }
    // Runs on both paths and even if no scheme had an element, so that the slot is free for the
    // reversal, which refuses a filled one.
    composition->removeElectricSymbol(firstSlot(symbol));
    return EXECUTED;
}

} // namespace cmd
