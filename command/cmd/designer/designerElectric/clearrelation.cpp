#include "command/cmd/designer/designerElectric/clearrelation.h"

#include "command/cmd/designer/designerElectric/makerelation.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"

namespace cmd {

namespace {

bool connectsByNode(const std::shared_ptr<ElectricComponent>& component)
{
    return component && component->isFromElementFamilyType();
}

bool connectsByEnd(const std::shared_ptr<ElectricComponent>& component)
{
    return component && component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE;
}

} // namespace

ClearRelation::ClearRelation(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricComponent> component,
                             Designer* designer)
    : Base(designer), node(std::move(node)), component(std::move(component))
{
    if (connectsByEnd(this->component))
        endIndex = std::static_pointer_cast<ElectricWire>(this->component)->getNodeIndex(this->node);
}

ClearRelation::ClearRelation(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricWire> wire, int endIndex,
                             Designer* designer)
    : Base(designer), node(std::move(node)), component(std::move(wire)), endIndex(endIndex)
{
}

std::shared_ptr<Base> ClearRelation::getReversed()
{
    if (connectsByNode(component)) {
        auto reversed =
            std::make_shared<MakeRelation>(node, std::static_pointer_cast<ElectricElement>(component), designer);
        reversed->setNodePosition(nodePosition);
        return reversed;
    }
    if (connectsByEnd(component))
        return std::make_shared<MakeRelation>(node, std::static_pointer_cast<ElectricWire>(component), endIndex,
                                              designer);
    return {};
}

ExecutionStatus ClearRelation::execute()
{
    if (connectsByNode(component)) {
        if (node) {
            const int at = component->getConnectedNodes().indexOf(node);
            if (at >= 0)
                nodePosition = at;
            component->disconnectNode(node);
            // The element clears the node's mark; a node that still serves another element keeps it.
            node->setElementChild(node->isElementChild());
            markElectricalSchemeChanged();
        }
    } else if (connectsByEnd(component)) {
        component->disconnectNode(endIndex);
        markElectricalSchemeChanged();
    }
    return EXECUTED;
}

} // namespace cmd
