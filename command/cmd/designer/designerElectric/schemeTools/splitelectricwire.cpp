/*
 * Cuts a wire at those given nodes that lie on it and replaces it in the scheme with the resulting
 * pieces. The first run builds the pieces and keeps them together with the original wire; undo and
 * redo then just swap these same objects in and out of the scheme. Three things have to stay in
 * step at each swap: the scheme's wire list, the connected sets of the end nodes and the
 * selection. The scheme's segment list is updated once at the end of each swap.
 */
#include "command/cmd/designer/designerElectric/schemeTools/splitelectricwire.h"

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"

#include <QSet>

#include <algorithm>

namespace cmd {

namespace {

// Distance below which a node counts as standing on a wire's end: 0.000005 is near, 0.00002 is
// not.
constexpr double TOLERANCE = 1e-5;

std::shared_ptr<SelectionManager> selectorOf(Designer* designer)
{
    if (!designer || !designer->getProject())
        return nullptr;
    return designer->getProject()->selector();
}

// Without a selection manager the component clears its own selected state. The component must not
// be null.
void unselect(const std::shared_ptr<SelectionManager>& selector, const std::shared_ptr<ElectricComponent>& component)
{
    if (selector)
        selector->unselectElectricComponent(component);
    else
        component->unselect();
}

/// True when the node is closer than the tolerance to that end. An empty end counts as far away: the
/// clean-up splits wires before it gives them their missing ends.
bool nearEnd(const std::shared_ptr<ElectricWire>& wire, int index, const std::shared_ptr<ElectricNode>& node)
{
    const auto end = wire->getNodeNo(index);
    return end && (end == node || double(node->distance(*end)) < TOLERANCE);
}

// Changes just the connected sets of the end nodes; the wire keeps its own references to them.
// That is how undo and redo can take a wire off its nodes and later register it at the same ones.
// Empty ends are passed over.
void registerAtEnds(const std::shared_ptr<ElectricWire>& wire, bool add)
{
    for (const int i : {0, 1}) {
        if (const auto end = wire->getNodeNo(i)) {
            if (add)
                end->getConnectedComponents()->insert(wire);
            else
                end->getConnectedComponents()->remove(wire);
        }
    }
}

} // namespace

SplitElectricWire::SplitElectricWire(std::shared_ptr<ElectricWire> wire,
                                     const QList<std::shared_ptr<ElectricNode>>& nodes, Designer* designer)
    : Base(designer), wire(std::move(wire)), nodes(nodes)
{
    setName(tr("Split wire"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

SplitElectricWire::SplitElectricWire(std::shared_ptr<ElectricWire> wire, std::shared_ptr<ElectricNode> node,
                                     Designer* designer)
    : SplitElectricWire(std::move(wire), QList<std::shared_ptr<ElectricNode>>{std::move(node)}, designer)
{
}

// The reverse flag is tested before executed, because a reversed command carries executed over
// from the command it undoes. The scheme is marked as changed only after a run that succeeded.
ExecutionStatus SplitElectricWire::execute()
{
    const auto scheme = designer ? designer->getElectricScheme() : nullptr;
    if (!scheme || !wire)
        return FAILED;
    ExecutionStatus result = NOT_EXECUTED;
    if (isReverse())
        result = undoSplit(scheme);
    else if (executed)
        result = redoSplit(scheme);
    else
        result = firstRun(scheme);
    if (result == EXECUTED)
        markElectricalSchemeChanged();
    return result;
}

// Works through a growing list: a cut empties the slot of the current wire and appends its two
// halves, which the loop reaches later. With nodes A and B on wire W, cutting at A gives [null,
// W1, W2]; if B lies on W2, the list becomes [null, W1, null, W3, W4], and W1, W3 and W4 remain.
ExecutionStatus SplitElectricWire::firstRun(const std::shared_ptr<ElectricScheme>& scheme)
{
    QList<std::shared_ptr<ElectricWire>> pieces{wire};
    // A node cuts once at most; after that it is an end of both halves.
    QSet<const ElectricNode*> used;
    for (int i = 0; i < pieces.size(); ++i) {
        // A copy of the pointer, since the appends below may move the list's storage and the slot
        // itself is reset.
        const auto current = pieces.at(i);
        if (!current)
            continue;
        for (const auto& node : nodes) {
            if (!node || used.contains(node.get()))
                continue;
            const auto cut = current->getSegmentWithNode(node);
            // The node must lie on a segment and be neither an end node nor within the tolerance
            // of one, which would leave a piece of almost no length.
            if (!cut || current->getNodeIndex(node) >= 0 || nearEnd(current, 0, node) || nearEnd(current, 1, node))
                continue;
            used.insert(node.get());
            auto first = std::make_shared<ElectricWire>();
            auto second = std::make_shared<ElectricWire>();
            first->copyAttributes(current);
            second->copyAttributes(current);
            // The cut is made at the node's own position, so both halves meet exactly there even
            // if the node stands slightly off the segment.
            const gp_Pnt at(node->x(), node->y(), 0.0);
            auto head = std::make_shared<Segment>(cut->getFirstPoint(), at, true);
            auto tail = std::make_shared<Segment>(at, cut->getLastPoint(), true);
            // Both halves take over the orientation of the cut segment instead of having it worked
            // out from their own, possibly very short, extent.
            head->setOrientation(cut->getOrientation());
            tail->setOrientation(cut->getOrientation());
            if (const auto start = current->getNodeNo(0))
                first->setNodeNo(start, 0);
            first->setNodeNo(node, 1);
            second->setNodeNo(node, 0);
            if (const auto end = current->getNodeNo(1))
                second->setNodeNo(end, 1);
            // Straight into the lists: addSegment rebuilds the outline at every call.
            {
                // The enclosing braces end both edits before fixWire and the outline rebuild work
                // on the new wires.
                const ElectricWire::SegmentsEdit toFirst = first->editSegments();
                const ElectricWire::SegmentsEdit toSecond = second->editSegments();
                bool before = true;
                // With segments s0, s1, s2 and the cut in s1, the first wire gets a copy of s0 and
                // the head, the second gets the tail and a copy of s2. Copies keep the original's
                // segments untouched, so that undo can bring the wire back as it was.
                for (const auto& segment : *current->getSegments()) {
                    if (segment == cut) {
                        toFirst->append(head);
                        toSecond->append(tail);
                        before = false;
                    } else if (before) {
                        toFirst->append(std::make_shared<Segment>(*segment));
                    } else {
                        toSecond->append(std::make_shared<Segment>(*segment));
                    }
                }
            }
            first->fixWire();
            second->fixWire();
            first->rebuildBoundingRect();
            second->rebuildBoundingRect();
            pieces.append(first);
            pieces.append(second);
            registerAtEnds(current, false);
            // The slot is emptied rather than removed, so the indexes of the pieces still waiting
            // do not shift.
            pieces[i].reset();
            // The current wire is replaced now; the nodes left over are tried on its halves when
            // the outer loop gets to them.
            break;
        }
    }
    // The given wire is still listed only if no node cut it; the list then ends up empty and the
    // run fails with the scheme unchanged.
    pieces.removeAll(wire);
    pieces.removeAll(nullptr);
    if (pieces.isEmpty()) {
        // The given wire was taken off its end nodes when it was cut; nothing was cut, so nothing to mend.
        return FAILED;
    }
    const auto selector = selectorOf(designer);
    // Read before the wire is unselected, as the pieces take over its selection.
    const bool select = wire->isSelected();
    if (select)
        unselect(selector, wire);
    // Must be read before the removal, after which the scheme no longer lists the wire.
    wirePosition = scheme->indexOfElectricWire(wire);
    scheme->removeElectricWire(wire);
    for (const auto& piece : pieces) {
        scheme->addElectricWire(piece);
        if (select) {
            if (selector)
                selector->selectElectricComponent(piece, SelectionModes::ControlSelection);
            else
                piece->select();
        }
    }
    resultWires = pieces;
    scheme->updateSegmentsList();
    // Set only after a successful cut, so a failed first run is tried afresh at the next execute.
    executed = true;
    return EXECUTED;
}

// Takes the pieces off their nodes and out of the scheme before the original returns, so the two
// never stand in the scheme together.
ExecutionStatus SplitElectricWire::undoSplit(const std::shared_ptr<ElectricScheme>& scheme)
{
    const auto selector = selectorOf(designer);
    for (const auto& piece : resultWires) {
        registerAtEnds(piece, false);
        unselect(selector, piece);
        scheme->removeElectricWire(piece);
    }
    registerAtEnds(wire, true);
    const int count = scheme->getElectricWires().size();
    // Keeps the index within the list as it is now: a remembered 7 with 5 wires left inserts at 5,
    // and -1, for a wire that had no place, also means the end.
    const int at = wirePosition < 0 ? count : std::min(wirePosition, count);
    scheme->insertElectricWire(at, wire);
    scheme->updateSegmentsList();
    return EXECUTED;
}

// Brings back the very piece objects of the first run, so pointers to them held elsewhere stay
// valid. The nodes are not searched again.
ExecutionStatus SplitElectricWire::redoSplit(const std::shared_ptr<ElectricScheme>& scheme)
{
    // Read anew because the wire may stand at another index than at the first run.
    wirePosition = scheme->indexOfElectricWire(wire);
    registerAtEnds(wire, false);
    unselect(selectorOf(designer), wire);
    scheme->removeElectricWire(wire);
    for (const auto& piece : resultWires) {
        registerAtEnds(piece, true);
        scheme->addElectricWire(piece);
    }
    scheme->updateSegmentsList();
    return EXECUTED;
}

// Shares the original wire and the pieces with the new command. As executed is copied too,
// reversing twice gives a command that redoes the split instead of cutting again. Call it after
// the first run, since pieces and position are copied as they stand.
std::shared_ptr<Base> SplitElectricWire::getReversed()
{
    auto reversed = std::make_shared<SplitElectricWire>(wire, nodes, designer);
    reversed->setReverse(!isReverse());
    reversed->resultWires = resultWires;
    reversed->executed = executed;
    reversed->wirePosition = wirePosition;
    return reversed;
}

void SplitElectricWire::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

// Just sets the flag; the wire and its pieces stay held, so prepare can make the command usable
// again.
void SplitElectricWire::dispose()
{
    setDisposed(true);
}

} // namespace cmd
