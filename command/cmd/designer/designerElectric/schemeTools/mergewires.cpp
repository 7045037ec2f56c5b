/*
 * Replaces the two wires that meet at a free node by one wire between their far ends, and takes
 * the node out of the scheme. The first run checks that the join is possible, turns both wires to
 * run the same way, builds the merged wire from copies of their segments and records the list
 * positions. Undo and redo swap the old wires and the merged one using that record, which
 * getReversed copies into the opposite command. The old wires and the node stay alive in the
 * command while they are out of the scheme.
 */
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"

#include <algorithm>

namespace cmd {

namespace {

// Null without a designer or a project; the first run and redo then change the selection flag on
// the components themselves.
std::shared_ptr<SelectionManager> selectorOf(Designer* designer)
{
    if (!designer || !designer->getProject())
        return nullptr;
    return designer->getProject()->selector();
}

// Turns a recorded position into a valid insertion index: in a list of 4, position 2 stays 2,
// position 9 becomes 4, and -1 (not found) also becomes 4, the end.
template <class T> int clampedIndex(int index, const QList<std::shared_ptr<T>>& list)
{
    return index < 0 ? list.size() : std::min(index, list.size());
}

} // namespace

MergeWires::MergeWires(std::shared_ptr<ElectricNode> node, Designer* designer, std::shared_ptr<ElectricScheme> scheme)
    : Base(designer), node(std::move(node)), scheme(std::move(scheme))
{
    setName(tr("Merge wires"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

// Refuses two wires that share a node besides the joining one, because the merged wire would start
// and end there: with A-N and N-A joined at N, both far ends are A. Ends without a node are not
// compared.
bool MergeWires::canMerge(const std::shared_ptr<ElectricWire>& first, const std::shared_ptr<ElectricWire>& second,
                          const std::shared_ptr<ElectricNode>& node)
{
    if (!first || !second)
        return false;
    for (const int i : {0, 1}) {
        for (const int j : {0, 1}) {
            const auto a = second->getNodeNo(j);
            const auto b = first->getNodeNo(i);
            if (a && a == b && a != node)
                return false;
        }
    }
    return true;
}

bool MergeWires::canMerge() const
{
    return canMerge(firstWire, secondWire, node);
}

// The executed flag says that a record exists, not that the merge is in force now: it stays true
// after an undo, which is how a later forward run knows to redo. A reversed command without a
// record does nothing.
ExecutionStatus MergeWires::execute()
{
    ExecutionStatus result = NOT_EXECUTED;
    if (isReverse())
        result = executed ? undoMerge() : NOT_EXECUTED;
    else if (executed)
        result = redoMerge();
    else
        result = firstRun();
    // Also when it runs alone, not as a step of another command that marks the scheme.
    if (result == EXECUTED)
        markElectricalSchemeChanged();
    return result;
}

// Has to run while the node and both wires are still in the scheme, since each index is the place
// undo puts them back to. A negative index means the object is not in the list.
void MergeWires::recordPositions()
{
    nodePosition = scheme->indexOfElectricNode(node);
    firstPosition = scheme->indexOfElectricWire(firstWire);
    secondPosition = scheme->indexOfElectricWire(secondWire);
}

ExecutionStatus MergeWires::firstRun()
{
    if (!node || !scheme)
        return NOT_EXECUTED;
    // A third connection would lose its node, and a terminal belongs to its element, so neither
    // kind of node may be removed.
    if (node->getConnectedComponentsCount() != 2 || node->isElementChild())
        return NOT_EXECUTED;
    // The node's set has no order of its own: the wire that comes first in the scheme's list is the
    // first wire, so that the merged wire's attributes do not depend on addresses.
    QList<std::shared_ptr<ElectricWire>> pair;
    for (const auto& component : *node->getConnectedComponents())
        if (component && component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE)
            pair.append(std::static_pointer_cast<ElectricWire>(component));
    if (pair.size() != 2)
        return NOT_EXECUTED;
    const int count = scheme->getElectricWires().size();
    int a = scheme->indexOfElectricWire(pair.at(0));
    int b = scheme->indexOfElectricWire(pair.at(1));
    // A wire that is not in the scheme sorts last here; the position check further down then
    // refuses the merge.
    if (a < 0)
        a = count;
    if (b < 0)
        b = count;
    if (b < a)
        std::swap(pair[0], pair[1]);
    firstWire = pair.at(0);
    secondWire = pair.at(1);
    if (!canMerge())
        return NOT_EXECUTED;
    // Both far ends are needed: the merged wire hangs between them.
    const int nodeOnFirst = firstWire->getNodeIndex(node);
    const int nodeOnSecond = secondWire->getNodeIndex(node);
    if (nodeOnFirst < 0 || nodeOnSecond < 0 || !firstWire->getNodeNo(1 - nodeOnFirst) ||
        !secondWire->getNodeNo(1 - nodeOnSecond))
        return NOT_EXECUTED;

    recordPositions();
    // A node that has left the scheme (joined away already) is not joined twice.
    if (nodePosition < 0 || firstPosition < 0 || secondPosition < 0)
        return NOT_EXECUTED;
    // Both wires are turned so that the path runs start, node, end: N-A and B-N become A-N and
    // N-B, and the merged wire is A-B. This comes after the last refusal, so a refused merge
    // leaves both directions untouched. The flags let undo turn the wires back.
    if (nodeOnFirst == 0) {
        firstWire->reverseDirection();
        firstReversed = true;
    }
    if (nodeOnSecond == 1) {
        secondWire->reverseDirection();
        secondReversed = true;
    }

    const auto start = firstWire->getNodeNo(0);
    const auto end = secondWire->getNodeNo(1);
    mergedWire = ElectricWire::makeFromNodes(start, end, Segment::VERTICAL);
    mergedWire->copyAttributes(firstWire);
    {
        // Straight into the list: addSegment rebuilds the outline at every call.
        const ElectricWire::SegmentsEdit segments = mergedWire->editSegments();
        segments->clear();
        segments->reserve(firstWire->getSegments()->size() + secondWire->getSegments()->size());
        // The segments of the first wire come before those of the second, following the path from
        // start to end. They are copied so that fixWire, run on the merged wire, cannot alter the
        // segments that undo brings back.
        for (const auto& source : {firstWire, secondWire})
            for (const auto& segment : *source->getSegments())
                segments->append(std::make_shared<Segment>(*segment));
    }
    mergedWire->fixWire();
    mergedWire->rebuildBoundingRect();

    // Read before the loop below, which clears the selection of both wires.
    const bool select = firstWire->isSelected() || secondWire->isSelected();
    const auto selector = selectorOf(designer);
    for (const auto& old : {firstWire, secondWire}) {
        if (selector)
            selector->unselectElectricComponent(old);
        else
            old->unselect();
        scheme->removeElectricWire(old);
    }
    // Just the far ends are unlinked. The removed node is not told to forget its two wires, so
    // undo has to repair the links at the far ends and not at the node.
    start->getConnectedComponents()->remove(firstWire);
    end->getConnectedComponents()->remove(secondWire);
    if (selector)
        selector->unselectElectricComponent(node);
    scheme->removeElectricNode(node);
    // Added after both old wires have left, because the merged wire has the id of the first one.
    scheme->addElectricWire(mergedWire);
    if (select) {
        if (selector)
            selector->selectElectricComponent(mergedWire, SelectionModes::ControlSelection);
        else
            mergedWire->select();
    }
    scheme->updateSegmentsList();
    executed = true;
    return EXECUTED;
}

ExecutionStatus MergeWires::undoMerge()
{
    const auto selector = selectorOf(designer);
    if (selector)
        selector->unselectElectricComponent(mergedWire);
    // The merged wire carries the first wire's id: it leaves before the first wire comes back.
    scheme->removeElectricWire(mergedWire);
    const auto start = mergedWire->getNodeNo(0);
    const auto end = mergedWire->getNodeNo(1);
    if (start) {
        start->getConnectedComponents()->remove(mergedWire);
        start->getConnectedComponents()->insert(firstWire);
    }
    if (end) {
        end->getConnectedComponents()->remove(mergedWire);
        end->getConnectedComponents()->insert(secondWire);
    }
    scheme->insertElectricNode(clampedIndex(nodePosition, scheme->getElectricNodes()), node);
    // Ascending positions, so that each wire lands where it stood.
    if (firstPosition >= 0 && secondPosition >= 0 && secondPosition < firstPosition) {
        // In the other order the later insertion would shift the earlier one: with the first wire
        // at 5 and the second at 2, putting the first in at 5 and then the second at 2 would push
        // the first to 6.
        scheme->insertElectricWire(clampedIndex(secondPosition, scheme->getElectricWires()), secondWire);
        scheme->insertElectricWire(clampedIndex(firstPosition, scheme->getElectricWires()), firstWire);
    } else {
        scheme->insertElectricWire(clampedIndex(firstPosition, scheme->getElectricWires()), firstWire);
        scheme->insertElectricWire(clampedIndex(secondPosition, scheme->getElectricWires()), secondWire);
    }
    // Each wire that the merge turned is turned back, so it returns with the direction it had
    // before.
    if (firstReversed)
        firstWire->reverseDirection();
    if (secondReversed)
        secondWire->reverseDirection();
    scheme->updateSegmentsList();
    return EXECUTED;
}

// Brings back the same merged wire object instead of building a new one, so commands that hold a
// pointer to it still refer to the wire in the scheme.
ExecutionStatus MergeWires::redoMerge()
{
    // Positions are taken again before anything is removed, so that the next undo of this command,
    // or of a reversed copy made later, fits the lists as they are now.
    recordPositions();
    if (firstReversed)
        firstWire->reverseDirection();
    if (secondReversed)
        secondWire->reverseDirection();
    const auto selector = selectorOf(designer);
    for (const auto& component :
         {std::static_pointer_cast<ElectricComponent>(node), std::static_pointer_cast<ElectricComponent>(firstWire),
          std::static_pointer_cast<ElectricComponent>(secondWire)}) {
        if (selector)
            selector->unselectElectricComponent(component);
        else
            component->unselect();
    }
    scheme->removeElectricNode(node);
    scheme->removeElectricWire(firstWire);
    scheme->removeElectricWire(secondWire);
    scheme->addElectricWire(mergedWire);
    // Undo gave the far ends back to the old wires, so here the merged wire has to be put into
    // their sets again.
    if (const auto start = mergedWire->getNodeNo(0)) {
        start->getConnectedComponents()->remove(firstWire);
        start->getConnectedComponents()->insert(mergedWire);
    }
    if (const auto end = mergedWire->getNodeNo(1)) {
        end->getConnectedComponents()->remove(secondWire);
        end->getConnectedComponents()->insert(mergedWire);
    }
    scheme->updateSegmentsList();
    return EXECUTED;
}

// The reversal flags and positions go along with the wires: without them the opposite command
// could restore neither the directions nor the places in the lists.
std::shared_ptr<Base> MergeWires::getReversed()
{
    auto reversed = std::make_shared<MergeWires>(node, designer, scheme);
    reversed->setReverse(!isReverse());
    reversed->executed = executed;
    reversed->firstWire = firstWire;
    reversed->secondWire = secondWire;
    reversed->mergedWire = mergedWire;
    reversed->firstReversed = firstReversed;
    reversed->secondReversed = secondReversed;
    reversed->nodePosition = nodePosition;
    reversed->firstPosition = firstPosition;
    reversed->secondPosition = secondPosition;
    return reversed;
}

// Reads nothing from the scheme; whether the wires can be merged is decided in firstRun, from the
// state at that moment.
void MergeWires::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void MergeWires::dispose()
{
    setDisposed(true);
}

} // namespace cmd
