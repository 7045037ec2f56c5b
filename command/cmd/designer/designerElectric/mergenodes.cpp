/*
 * Folds several scheme nodes into one and takes them apart again, through two commands that
 * reverse each other by handing on a record. Merging moves wire ends and element connections to
 * the merged node, takes the old nodes out and notes their wire ends and scheme indexes; unmerging
 * uses those notes to put everything back. An unmerge that starts without old nodes, and not in
 * place, splits the node into clones, one for a connection, and fills the record itself. The
 * reverse flag decides whether a run saves wire shapes or restores them.
 */
#include "command/cmd/designer/designerElectric/mergenodes.h"

#include "command/cmd/designer/designerElectric/schemeTools/schemetoolsupport.h"
#include "core/model/models/figures/segment.h"

#include <cmath>

namespace cmd {

namespace {

using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;
using ElementPtr = std::shared_ptr<ElectricElement>;

// Segments shorter than this give no usable direction when a split looks for the way into a wire.
constexpr double tolerance = 1e-5;

/// Moves the element's connection from one node to another at the same index of its node list; the
/// node left keeps the element in its own set, as the undo walks those sets.
void moveElementConnection(const ElementPtr& element, const NodePtr& from, const NodePtr& to)
{
    // Read before the disconnect takes the node off the list. The new node gets the same place, so
    // [a, from, c] becomes [a, to, c] and the element's node order holds.
    const int index = element->getConnectedNodes().indexOf(from);
    if (index < 0)
        return;
    element->disconnectNode(from);
    from->getConnectedComponents()->insert(element);
    element->insertElectricNode(index, to);
    to->setVisible(element->isVisible() && !element->isGrouped());
}

/// Puts the node at a scheme index (appends when the index is unknown); nothing when it is there.
void putBack(ElectricScheme& scheme, const NodePtr& node, int index)
{
    if (scheme.getElectricNodes().contains(node))
        return;
    // An index past the end is clamped: with 4 nodes in the scheme, 9 becomes 4 and the node goes
    // last.
    if (index < 0)
        scheme.addElectricNode(node);
    else
        scheme.insertElectricNode(qBound(0, index, scheme.getElectricNodes().size()), node);
}

int takeOut(ElectricScheme& scheme, Designer* designer, const NodePtr& node)
{
    schemecmd::unselect(designer, node);
    // Must be read before the removal. It is -1 for a node the scheme does not hold, which putBack
    // later takes as "append".
    const int index = scheme.getElectricNodes().indexOf(node);
    scheme.removeElectricNode(node);
    return index;
}

} // namespace

// ---- MergeNodes -------------------------------------------------------------------------------

MergeNodes::MergeNodes(const QList<std::shared_ptr<ElectricNode>>& nodes, Designer* designer, bool inPlace)
    : Base(designer), scheme(schemecmd::schemeOf(designer)), inPlace(inPlace)
{
    setName(tr("Merge nodes"));
    setGroup(GROUP_EDIT);
    record.nodes = nodes;
}

MergeNodes::MergeNodes(std::shared_ptr<ElectricNode> first, std::shared_ptr<ElectricNode> second, Designer* designer,
                       bool inPlace)
    : MergeNodes(QList<std::shared_ptr<ElectricNode>>{first, second}, designer, inPlace)
{
}

std::shared_ptr<Base> MergeNodes::getReversed()
{
    auto reversed = std::make_shared<UnmergeNodes>(record.mergedNode, designer, inPlace);
    // The reversal works on the same nodes, merged node and wire, so objects keep their identity
    // through undo and redo. The flipped flag tells it which direction it runs in.
    reversed->record = record;
    reversed->setReverse(!isReverse());
    return reversed;
}

void MergeNodes::dispose()
{
    if (designer)
        designer->refresh();
    setDisposed(true);
}

void MergeNodes::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus MergeNodes::execute()
{
    // Both refusals, a missing scheme and too many element nodes, come before the first change, so
    // a failed merge leaves the scheme as it was.
    if (!mergeNodes()) {
        setErrorString(tr("Cannot merge electric nodes"));
        return FAILED;
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

bool MergeNodes::mergeNodes()
{
    if (!scheme)
        return false;
    QList<NodePtr>& nodes = record.nodes;
    NodePtr elementNode;
    bool tooMany = false;
    for (const auto& node : nodes) {
        if (!node || !node->isElementChild())
            continue;
        // One merged node can stand in for a single element node, so the scan stops at the second
        // one.
        if (elementNode) {
            tooMany = true;
            break;
        }
        elementNode = node;
    }

    if (tooMany) {
        if (!inPlace || nodes.size() != 2)
            return false;
        // In place, two element nodes are joined by a wire of their own.
        auto& wire = record.wire;
        // The wire is made once and kept in the record; a later run puts the same wire back on its
        // two nodes.
        if (!wire) {
            wire = ElectricWire::makeFromNodes(nodes.first(), nodes.last(), Segment::VERTICAL);
        } else {
            wire->setNodeNo(nodes.first(), 0);
            wire->setNodeNo(nodes.last(), 1);
        }
        scheme->addElectricWire(wire);
        return true;
    }

    // Shapes are saved before the nodes move, because moving a node stretches the wires on it. In
    // place no old node moves, so there is nothing to save.
    const bool forward = !isReverse();
    if (forward && !inPlace)
        record.saveShapes(nodes);
    auto& merged = record.mergedNode;
    // Made by the first run and reused afterwards. In place it takes the first node's position;
    // otherwise an element node's position wins, and without one the mean is used: nodes at (0,0),
    // (4,0) and (2,6) give (2,2).
    if (!merged) {
        Vec2f at;
        if (inPlace && !nodes.isEmpty()) {
            at = nodes.first()->getPosition();
        } else if (elementNode) {
            at = elementNode->getPosition();
        } else if (!nodes.isEmpty()) {
            float sx = 0.0f, sy = 0.0f;
            for (const auto& node : nodes) {
                sx += node->x();
                sy += node->y();
            }
            at = Vec2f(sx / float(nodes.size()), sy / float(nodes.size()));
        }
        merged = std::make_shared<ElectricNode>(at);
    }
    merged->setElementChild(bool(elementNode));

    const schemecmd::SchemeOrder order(scheme);
    // Both lists get one entry per node, in the order of record.nodes, because unmerging reads all
    // three by the same index.
    record.wireEnds.clear();
    record.nodeIndexes.clear();
    for (const auto& node : nodes) {
        const Vec2f was = node->getPosition();
        if (!inPlace)
            node->translate(merged->getPosition() - was, false);
        QList<QPair<WirePtr, int>> ends;
        for (const auto& c : order.connected(node)) {
            if (c->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
                const auto wire = std::static_pointer_cast<ElectricWire>(c);
                bool held = false;
                // Both ends of a wire that closes on this node move to the merged node.
                for (int end = 0; end < 2; ++end) {
                    if (wire->getNodeNo(end) == node) {
                        wire->setNodeNo(merged, end);
                        ends.append({wire, end});
                        held = true;
                    }
                }
                // The node's set listed a wire that has no end on it, so the entry is dropped and
                // no end is noted.
                if (!held)
                    node->getConnectedComponents()->remove(c);
            } else if (c->isFromElementFamilyType()) {
                moveElementConnection(std::static_pointer_cast<ElectricElement>(c), node, merged);
            } else {
                c->disconnectNode(node);
                // As with elements, the node left keeps the component in its set, where unmerging
                // looks for what to move back.
                node->getConnectedComponents()->insert(c);
                c->connectNode(merged);
            }
        }
        record.wireEnds.append(ends);
        // Each index is counted after the earlier nodes have left: nodes at 2 and 5 are noted as 2
        // and 4. Putting them back in reverse order, 4 and then 2, restores 2 and 5.
        record.nodeIndexes.append(takeOut(*scheme, designer, node));
        // Its connections have moved on by now. Unmerging reads this position as the place the
        // node returns to.
        if (!inPlace)
            node->setPosition(was);
    }
    // A forward merge appends the merged node; the undo of an unmerge returns it to the index
    // noted when it was taken out.
    putBack(*scheme, merged, forward ? -1 : record.mergedIndex);
    if (!forward && !inPlace)
        record.restoreShapes();
    return true;
}

// ---- UnmergeNodes -----------------------------------------------------------------------------

UnmergeNodes::UnmergeNodes(std::shared_ptr<ElectricNode> mergedNode, Designer* designer, bool inPlace)
    : Base(designer), scheme(schemecmd::schemeOf(designer)), inPlace(inPlace)
{
    setName(tr("Unmerge nodes"));
    setGroup(GROUP_EDIT);
    record.mergedNode = std::move(mergedNode);
}

std::shared_ptr<Base> UnmergeNodes::getReversed()
{
    // After a split the recorded nodes are the clones, so the undo merges exactly those.
    auto reversed = std::make_shared<MergeNodes>(record.nodes, designer, inPlace);
    reversed->record = record;
    reversed->setReverse(!isReverse());
    return reversed;
}

void UnmergeNodes::dispose()
{
    if (designer)
        designer->refresh();
    refreshProjectTree();
    setDisposed(true);
}

void UnmergeNodes::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus UnmergeNodes::execute()
{
    const ExecutionStatus result = unmergeNodes();
    // A split that finds nothing to separate reports NOT_EXECUTED and must not mark the scheme as
    // changed.
    if (result == EXECUTED)
        markElectricalSchemeChanged();
    return result;
}

ExecutionStatus UnmergeNodes::unmergeNodes()
{
    if (!scheme)
        return NOT_EXECUTED;
    // Set when an in-place merge joined two element nodes. No node was replaced then, so removing
    // the wire is the whole undo.
    if (record.wire) {
        // The reversal of a joining wire.
        for (int end = 0; end < 2; ++end)
            if (const auto node = record.wire->getNodeNo(end))
                node->getConnectedComponents()->remove(record.wire);
        schemecmd::unselect(designer, record.wire);
        scheme->removeElectricWire(record.wire);
        return EXECUTED;
    }
    const NodePtr merged = record.mergedNode;
    if (!merged)
        return EXECUTED;
    // With no old nodes on record the node is split by its connections. The redo of a split has
    // the clones on record and takes the path below, so the same clones return.
    if (!inPlace && record.nodes.isEmpty())
        return splitNode();

    const schemecmd::SchemeOrder order(scheme);
    const Vec2f at = merged->getPosition();
    QList<Vec2f> positions;
    for (int i = 0; i < record.nodes.size(); ++i) {
        const NodePtr& node = record.nodes.at(i);
        positions.append(node->getPosition());
        // The node starts at the merged position, so wire ends change hands on the spot; the
        // translate after the loop carries them to the old place.
        if (!inPlace)
            node->setPosition(at);
        if (i < record.wireEnds.size()) {
            // The noted pairs tell apart ends that now share one node: a wire that joined A and B
            // has end 0 under A and end 1 under B.
            for (const auto& end : record.wireEnds.at(i)) {
                if (end.first->getNodeNo(end.second) == merged) {
                    merged->getConnectedComponents()->insert(end.first);
                    end.first->setNodeNo(node, end.second);
                }
            }
        } else {
            // Without notes for this node, the end is looked up on its wires; a negative index
            // means the wire is not on the merged node.
            for (const auto& wire : order.wires(node)) {
                const int end = wire->getNodeIndex(merged);
                if (end >= 0)
                    wire->setNodeNo(node, end);
            }
        }
        for (const auto& c : order.connected(node)) {
            if (c->isFromElementFamilyType())
                moveElementConnection(std::static_pointer_cast<ElectricElement>(c), merged, node);
            else if (c->getType() != ElectricComponent::ELECTRIC_WIRE_TYPE &&
                     c->getType() != ElectricComponent::ELECTRIC_NODE_TYPE) {
                c->disconnectNode(merged);
                merged->getConnectedComponents()->insert(c);
                c->connectNode(node);
            }
        }
    }
    // The merged node leaves first, so that the old nodes get their own ids back; they return to
    // their indexes, the last one taken out first.
    record.mergedIndex = takeOut(*scheme, designer, merged);
    for (int i = record.nodes.size() - 1; i >= 0; --i)
        putBack(*scheme, record.nodes.at(i), record.nodeIndexes.value(i, -1));
    // The move stretches the wires on the nodes; the node then takes its place exactly, as moving back
    // from the merged node by the difference can round.
    if (!inPlace)
        for (int i = 0; i < record.nodes.size(); ++i) {
            record.nodes.at(i)->translate(positions.at(i) - at, false);
            record.nodes.at(i)->setPosition(positions.at(i));
        }
    // Comes after the nodes are in place, as the translate above would stretch shapes restored
    // earlier.
    if (isReverse() && !inPlace)
        record.restoreShapes();
    return EXECUTED;
}

ExecutionStatus UnmergeNodes::splitNode()
{
    const NodePtr merged = record.mergedNode;
    // A node with one connection or none has nothing to separate.
    if (merged->getConnectedComponentsCount() <= 1)
        return NOT_EXECUTED;
    // Saved before the clones pull the wire ends away, for the undo to restore.
    record.saveShapes({merged});
    const schemecmd::SchemeOrder order(scheme);
    // Twice the snapping radius: with a radius of 5, a wire's clone moves 10 away from the old
    // spot.
    const float step = 2.0f * scheme->nodeSnappingRadius;
    record.wireEnds.clear();
    record.nodeIndexes.clear();
    for (const auto& c : order.connected(merged)) {
        if (c->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
            const auto wire = std::static_pointer_cast<ElectricWire>(c);
            const int end = wire->getNodeIndex(merged);
            if (end < 0)
                continue;
            auto node = std::static_pointer_cast<ElectricNode>(merged->clone());
            wire->setNodeNo(node, end);
            merged->getConnectedComponents()->remove(wire);
            record.nodes.append(node);
            record.wireEnds.append(QList<QPair<WirePtr, int>>{qMakePair(wire, end)});
            // A new clone had no earlier index; -1 keeps the lists in step until the undo notes
            // real ones.
            record.nodeIndexes.append(-1);
            scheme->addElectricNode(node);
            // Into the wire along its end segment: the nearest segment from that end that has length.
            const auto& segments = *wire->getSegments();
            gp_Vec direction;
            bool found = false;
            for (int k = 0; k < segments.size() && !found; ++k) {
                // The search starts at the end being split: of three segments, end 0 tries 0, 1, 2
                // and the other end 2, 1, 0.
                const auto& segment = segments.at(end == 0 ? k : segments.size() - 1 - k);
                if (!segment || segment->asVector().Magnitude() < tolerance)
                    continue;
                // At the far end the vector is turned round to point into the wire: a last segment
                // from (0,0) to (8,0) gives the direction (-1,0).
                direction = end == 0 ? segment->asVector() : segment->asVector().Reversed();
                found = true;
            }
            // A zero vector cannot be normalised, so when every segment is too short the clone
            // stays on the old spot.
            if (found) {
                direction.Normalize();
                node->translate(Vec2f(float(direction.X()) * step, float(direction.Y()) * step), false);
            }
        } else if (c->isFromElementFamilyType()) {
            const auto element = std::static_pointer_cast<ElectricElement>(c);
            auto node = std::static_pointer_cast<ElectricNode>(merged->clone());
            // Read before the removal, so that the clone takes the merged node's place in the
            // element's list. Unlike a wire's clone it is not moved and stays at the element's
            // connection point.
            const int index = element->getConnectedNodes().indexOf(merged);
            element->removeElectricNode(merged, false);
            merged->getConnectedComponents()->insert(element);
            element->insertElectricNode(index < 0 ? element->getConnectedNodes().size() : index, node);
            record.nodes.append(node);
            // An element's clone carries no wire end; the empty entry keeps this list aligned with
            // the nodes.
            record.wireEnds.append(QList<QPair<WirePtr, int>>());
            record.nodeIndexes.append(-1);
            scheme->addElectricNode(node);
        }
    }
    // The clones were appended behind the merged node, so the index noted here is the one it had
    // before the split.
    record.mergedIndex = takeOut(*scheme, designer, merged);
    return EXECUTED;
}

} // namespace cmd
