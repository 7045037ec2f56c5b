#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class ElectricComponent;
class ElectricNode;
class ElectricWire;

namespace cmd {

/// Cuts the connection of one node to an element, a group or a complex element (by node) or to one end
/// of a wire (by end index). Runs only inside another command and marks nothing. Its reversal is a
/// MakeRelation of the same node, component and end index.
class EDITKIT_EXPORT ClearRelation : public Base
{
    Q_OBJECT

public:
    /// For a wire the end index is looked up now: the end the node holds at this moment, or -1 when it
    /// holds neither (then the command and its reversal change nothing). -1 for every other kind.
    ClearRelation(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricComponent> component,
                  Designer* designer);
    /// The index is kept as given.
    ClearRelation(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricWire> wire, int endIndex,
                  Designer* designer);

    /// Empty for a component that is neither of the element family nor a wire.
    std::shared_ptr<Base> getReversed() override;
    /// Always 1.
    ExecutionStatus execute() override;

    std::shared_ptr<ElectricNode> getNode() const { return node; }
    std::shared_ptr<ElectricComponent> getComponent() const { return component; }
    int getEndIndex() const { return endIndex; }
    /// The place the node had in the element's node list when the command last ran; -1 before.
    int getNodePosition() const { return nodePosition; }

private:
    std::shared_ptr<ElectricNode> node;
    std::shared_ptr<ElectricComponent> component;
    int endIndex = -1;
    int nodePosition = -1;
};

} // namespace cmd
