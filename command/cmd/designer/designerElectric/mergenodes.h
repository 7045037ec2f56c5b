#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "command/cmd/designer/designerElectric/schemeTools/schemeshapes.h"

#include <QList>
#include <QPair>

#include <memory>

class ElectricNode;
class ElectricScheme;
class ElectricWire;
class Segment;

namespace cmd {

/// What a merge and the unmerge that takes it back share: the nodes, the merged node, the joining wire,
/// and the record that lets either one put the scheme back exactly (node indexes, wire ends, element
/// node indexes, the shapes of the wires that moved nodes reshaped).
struct EDITKIT_EXPORT NodeMergeRecord
{
    QList<std::shared_ptr<ElectricNode>> nodes;
    std::shared_ptr<ElectricNode> mergedNode;
    std::shared_ptr<ElectricWire> wire;
    /// Scheme indexes of the old nodes when the merge took them out (in list order), and of the
    /// merged node when the unmerge took it out; -1 where unknown.
    QList<int> nodeIndexes;
    int mergedIndex = -1;
    /// Per old node: the wire ends it held (wire, end).
    QList<QList<QPair<std::shared_ptr<ElectricWire>, int>>> wireEnds;
    /// The wires whose shape the forward command changed, as they were before.
    WireShapes shapes;

    /// Remembers the shapes of the wires ending at the nodes (before a forward command moves them).
    void saveShapes(const QList<std::shared_ptr<ElectricNode>>& around) { shapes = WireShapes::around(around); }
    /// Gives the remembered wires their remembered segments and points back.
    void restoreShapes() const { shapes.put(); }
};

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

    std::shared_ptr<ElectricNode> getMergedNode() const { return record.mergedNode; }
    QList<std::shared_ptr<ElectricNode>> getNodes() const { return record.nodes; }
    std::shared_ptr<ElectricWire> getWire() const { return record.wire; }

private:
    friend class UnmergeNodes;
    bool mergeNodes();

    std::shared_ptr<ElectricScheme> scheme;
    bool inPlace = false;
    NodeMergeRecord record;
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

    std::shared_ptr<ElectricNode> getMergedNode() const { return record.mergedNode; }
    QList<std::shared_ptr<ElectricNode>> getNodes() const { return record.nodes; }

private:
    friend class MergeNodes;
    ExecutionStatus unmergeNodes();
    ExecutionStatus splitNode();

    std::shared_ptr<ElectricScheme> scheme;
    bool inPlace = false;
    NodeMergeRecord record;
};

} // namespace cmd
