/*
 * Connects one node to a component of the element family, by a place in its node list, or to a
 * wire, by the index of one of its ends. The component is held through its base type, and the same
 * two type checks pick the branch when running and when building the reversal, so both agree on
 * what was connected. A run with no node, or with a component of another type, reports success and
 * changes nothing.
 */
#include "command/cmd/designer/designerElectric/makerelation.h"

#include "command/cmd/designer/designerElectric/clearrelation.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"

namespace cmd {

namespace {

bool connectsByNode(const std::shared_ptr<ElectricComponent>& component)
{
    // Complex elements are treated like elements: a removal cuts their connections too, and its undo
    // must be able to make them again.
    return component && component->isFromElementFamilyType();
}

bool connectsByEnd(const std::shared_ptr<ElectricComponent>& component)
{
    return component && component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE;
}

} // namespace

MakeRelation::MakeRelation(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricElement> element,
                           Designer* designer)
    : Base(designer), node(std::move(node)), component(std::move(element))
{
}

MakeRelation::MakeRelation(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricWire> wire, int endIndex,
                           Designer* designer)
    : Base(designer), node(std::move(node)), component(std::move(wire)), endIndex(endIndex)
{
}

std::shared_ptr<Base> MakeRelation::getReversed()
{
    if (connectsByNode(component))
        return std::make_shared<ClearRelation>(node, component, designer);
    if (connectsByEnd(component))
        return std::make_shared<ClearRelation>(node, std::static_pointer_cast<ElectricWire>(component), endIndex,
                                               designer);
    return {};
}

ExecutionStatus MakeRelation::execute()
{
    if (!node)
        return EXECUTED;
    // The type check has to come before the static cast, which verifies nothing itself.
    if (connectsByNode(component))
        connectElementNode(std::static_pointer_cast<ElectricElement>(component), node, nodePosition);
    else if (connectsByEnd(component))
        component->connectNode(node, endIndex);
    else
        return EXECUTED;
    markElectricalSchemeChanged();
    return EXECUTED;
}

void MakeRelation::connectElementNode(const std::shared_ptr<ElectricElement>& element,
                                      const std::shared_ptr<ElectricNode>& node, int position)
{
    if (!element || !node)
        return;
    const int size = element->getConnectedNodes().size();
    // A place outside the list appends: with three connected nodes, 0 to 2 insert, while -1 and 3
    // go through connectNode.
    if (position < 0 || position >= size) {
        element->connectNode(node);
        return;
    }
    element->insertElectricNode(position, node);
    // The inserted node follows its element's visibility, so it stays hidden on a hidden element.
    node->setVisible(element->isVisible());
}

} // namespace cmd
