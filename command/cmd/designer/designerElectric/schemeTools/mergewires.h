#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class ElectricNode;
class ElectricScheme;
class ElectricWire;

namespace cmd {

/// Joins the two wires that meet at a free node into one wire and removes the node. Always run inside
/// another command (executeNow or as a relation command); marks nothing. The reversal (reverse flag set)
/// puts both wires and the node back at their former list positions; redo brings the same merged wire
/// object back.
class EDITKIT_EXPORT MergeWires : public Base
{
    Q_OBJECT

public:
    MergeWires(std::shared_ptr<ElectricNode> node, Designer* designer, std::shared_ptr<ElectricScheme> scheme);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// 1 when it merged (or undid or redid a merge); 8 when there was nothing to merge: the node has not
    /// exactly two connections, is an element terminal, the wires share both ends, or a far end is empty.
    ExecutionStatus execute() override;

    /// True when the two wires may be joined at the node: both given, and every node they share is that
    /// node.
    static bool canMerge(const std::shared_ptr<ElectricWire>& first, const std::shared_ptr<ElectricWire>& second,
                         const std::shared_ptr<ElectricNode>& node);

    bool isExecuted() const { return executed; }
    std::shared_ptr<ElectricNode> getNode() const { return node; }
    std::shared_ptr<ElectricWire> getFirstWire() const { return firstWire; }
    std::shared_ptr<ElectricWire> getSecondWire() const { return secondWire; }
    std::shared_ptr<ElectricWire> getMergedWire() const { return mergedWire; }
    bool isFirstWireReversed() const { return firstReversed; }
    bool isSecondWireReversed() const { return secondReversed; }

protected:
    /// canMerge of the command's two wires and node.
    bool canMerge() const;

private:
    ExecutionStatus firstRun();
    ExecutionStatus undoMerge();
    ExecutionStatus redoMerge();
    /// Remembers where the node and the two wires stand in the scheme's lists.
    void recordPositions();

    bool executed = false;
    bool firstReversed = false;
    bool secondReversed = false;
    std::shared_ptr<ElectricNode> node;
    std::shared_ptr<ElectricWire> firstWire;
    std::shared_ptr<ElectricWire> secondWire;
    std::shared_ptr<ElectricScheme> scheme;
    std::shared_ptr<ElectricWire> mergedWire;
    int nodePosition = -1;
    int firstPosition = -1;
    int secondPosition = -1;
};

} // namespace cmd
