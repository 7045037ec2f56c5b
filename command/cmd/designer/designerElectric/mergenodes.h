#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class ElectricNode;
class ElectricScheme;
class ElectricWire;

namespace cmd {

/// Joins several nodes of a scheme into one ("Merge nodes"): every wire end and element of them moves
/// to the merged node, which takes each old node's place in the element's node list, and the old
/// nodes leave the scheme. Off the in-place mode the merged node stands on the one element node (or
/// at the mean position) and the old nodes are moved onto it; two element nodes are refused with
/// 0x80 "Cannot merge electric nodes". In place, nothing moves and two element nodes are joined by a
/// new wire instead. The reversal is UnmergeNodes on the same objects.
class EDITKIT_EXPORT MergeNodes : public Base
{
    Q_OBJECT

public:
    MergeNodes(const QList<std::shared_ptr<ElectricNode>>& nodes, Designer* designer, bool inPlace);
    MergeNodes(std::shared_ptr<ElectricNode> first, std::shared_ptr<ElectricNode> second, Designer* designer,
               bool inPlace);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    std::shared_ptr<ElectricNode> getMergedNode() const { return mergedNode; }
    QList<std::shared_ptr<ElectricNode>> getNodes() const { return nodes; }
    std::shared_ptr<ElectricWire> getWire() const { return wire; }

private:
    friend class UnmergeNodes;
    bool mergeNodes();

    std::shared_ptr<ElectricScheme> scheme;
    QList<std::shared_ptr<ElectricNode>> nodes;
    std::shared_ptr<ElectricNode> mergedNode;
    std::shared_ptr<ElectricWire> wire;
    bool inPlace = false;
    /// Per old node and element: the index of the old node in the element's node list.
    QList<QList<int>> elementIndexes;
};

/// Takes a merged node apart ("Unmerge nodes"): as the reversal of a merge, back into the nodes it was
/// made of at their places in every element's node list; asked for one node, into a fresh node per wire
/// end (moved twice the scheme's nodeSnappingRadius into its wire) and per element. A node with one
/// connection or none is left alone and the result is 8 (nothing recorded).
class EDITKIT_EXPORT UnmergeNodes : public Base
{
    Q_OBJECT

public:
    UnmergeNodes(std::shared_ptr<ElectricNode> mergedNode, Designer* designer, bool inPlace);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    std::shared_ptr<ElectricNode> getMergedNode() const { return mergedNode; }
    QList<std::shared_ptr<ElectricNode>> getNodes() const { return nodes; }

private:
    friend class MergeNodes;
    ExecutionStatus unmergeNodes(bool splitting);

    std::shared_ptr<ElectricScheme> scheme;
    QList<std::shared_ptr<ElectricNode>> nodes;
    std::shared_ptr<ElectricNode> mergedNode;
    std::shared_ptr<ElectricWire> wire;
    bool inPlace = false;
    QList<QList<int>> elementIndexes;
};

} // namespace cmd
