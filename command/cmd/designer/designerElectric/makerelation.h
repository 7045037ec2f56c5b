#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class ElectricComponent;
class ElectricElement;
class ElectricNode;
class ElectricWire;

namespace cmd {

/// Connects one node to an element, a group or a complex element (by node) or to one end of a wire
/// (by end index). The smallest reversible step of the scheme's node bookkeeping: it only runs inside
/// another command (as a relation command or through executeNow) and marks nothing; its owner does.
/// Its reversal is a ClearRelation of the same node, component and end index.
class EDITKIT_EXPORT MakeRelation : public Base
{
    Q_OBJECT

public:
    /// End index -1. A group or complex element is given as the element it derives from.
    MakeRelation(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricElement> element, Designer* designer);
    /// The index is kept as given; a wire ignores an index other than 0 and 1.
    MakeRelation(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricWire> wire, int endIndex,
                 Designer* designer);

    /// Empty for a component that is neither of the element family nor a wire.
    std::shared_ptr<Base> getReversed() override;
    /// Always 1.
    ExecutionStatus execute() override;

    std::shared_ptr<ElectricNode> getNode() const { return node; }
    std::shared_ptr<ElectricComponent> getComponent() const { return component; }
    int getEndIndex() const { return endIndex; }
    /// Where the node goes in an element's node list (-1: at the end). The reversal of a ClearRelation
    /// carries the place the node had, so that the element's node order comes back unchanged.
    void setNodePosition(int value) { nodePosition = value; }
    int getNodePosition() const { return nodePosition; }

    /// Connects the node to the element at that place of its node list (appended for -1), as the
    /// element's connectNode does.
    static void connectElementNode(const std::shared_ptr<ElectricElement>& element,
                                   const std::shared_ptr<ElectricNode>& node, int position);

private:
    std::shared_ptr<ElectricNode> node;
    std::shared_ptr<ElectricComponent> component;
    int endIndex = -1;
    int nodePosition = -1;
};

} // namespace cmd
