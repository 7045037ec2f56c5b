#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class ElectricComponent;
class ElectricElement;
class ElectricNode;
class ElectricWire;

namespace cmd {

/// Fuses the nodes that lie at one place ("Merge overlapping nodes"): free nodes and a single element
/// terminal become one new node that takes the old node's place in each element's node list; two or
/// more terminals stay and are chained by wires of no length to each other and to the new node.
/// Always returns 1; undo and redo replay the record of the first run with the same objects.
class EDITKIT_EXPORT MergeOverlappingNodes : public Base
{
    Q_OBJECT

public:
    /// The whole scheme (used by getReversed).
    explicit MergeOverlappingNodes(Designer* designer);
    /// The nodes of these components (their terminals, a wire's ends); an empty list means all nodes.
    MergeOverlappingNodes(const QList<std::shared_ptr<ElectricComponent>>& components, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    /// Per place: the nodes fused away there; the new node at the same index (empty when none).
    QList<QList<std::shared_ptr<ElectricNode>>> getGroups() const { return groups; }
    QList<std::shared_ptr<ElectricNode>> getNewNodes() const { return newNodes; }
    QList<std::shared_ptr<ElectricWire>> getCreatedWires() const { return createdWires; }

private:
    void firstRun();
    void undo();
    void redo();

    QList<std::shared_ptr<ElectricComponent>> components;
    /// The nodes to examine, in the order the components give them.
    QList<std::shared_ptr<ElectricNode>> nodesToExamine;
    QList<QList<std::shared_ptr<ElectricNode>>> groups;
    QList<std::shared_ptr<ElectricNode>> newNodes;
    QList<std::shared_ptr<ElectricWire>> createdWires;
    /// The fused nodes in order of removal with their index in the node list at that moment.
    QList<std::shared_ptr<ElectricNode>> removedNodes;
    QList<int> removedIndexes;
    bool executed = false;
};

} // namespace cmd
