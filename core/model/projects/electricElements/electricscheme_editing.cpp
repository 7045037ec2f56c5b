// Editing operations of ElectricScheme: splitting and ending wires, detaching elements, removing
// components, grouping and ungrouping elements.

#include "core/model/projects/electricElements/electricscheme.h"

#include "core/model/projects/electricElements/departedcomponents.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/composition.h"

#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "system/logger/emessage.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

/// Takes out of the list, in one pass, as many entries of each wanted component as were asked for
/// (first entries first). The counts left over are the requests that found nothing.
template <class T>
QList<std::shared_ptr<T>> takeOut(QList<std::shared_ptr<T>>& list, QHash<const ElectricComponent*, int>& wanted)
{
    // Works by address: with the list [a, b, a] and one request for a, the first a is removed and
    // the list becomes [b, a]. Kept and removed entries both hold their list order. The requests
    // are lowered in place, so the caller reads from the same hash what was not found.
    QList<std::shared_ptr<T>> removed;
    if (wanted.isEmpty() || list.isEmpty())
        return removed;
    QList<std::shared_ptr<T>> kept;
    kept.reserve(list.size());
    for (const auto& item : qAsConst(list)) {
        // A null entry matches no request and stays in the list. The cast to the base pointer
        // gives the same key type the requests were gathered under.
        const auto it = item ? wanted.find(static_cast<const ElectricComponent*>(item.get())) : wanted.end();
        if (it != wanted.end() && it.value() > 0) {
            --it.value();
            removed.append(item);
        } else {
            kept.append(item);
        }
    }
    // Without a hit the original list is left untouched instead of being replaced by an equal one.
    if (!removed.isEmpty())
        list.swap(kept);
    return removed;
}

/// As takeOut, for a few objects each wanted once from a list whose membership and positions are kept
/// in step (the set and the positions of the scheme): each is found by its position and taken out
/// alone, and the indexes follow. False, with nothing changed, when the request is not of that kind.
template <class T, class Held, class Positions>
bool takeFew(QList<std::shared_ptr<T>>& list, QHash<const ElectricComponent*, int>& wanted, Held& held,
             Positions& positions, QList<std::shared_ptr<T>>& removed)
{
    // Nothing to do still counts as handled: requests against an empty list stay in the hash with
    // their counts, so the caller can report them.
    if (wanted.isEmpty() || list.isEmpty())
        return true;
    // Single removals pay off just for a short request against a long list: at most 16 objects,
    // and at least 64 list entries for each. Three objects therefore need a list of 192 or more;
    // with 191 the caller falls back to the full walk.
    if (wanted.size() > 16 || wanted.size() * 64 > list.size())
        return false;
    // An object asked for twice could mean two entries of the list, which one position per object
    // cannot answer. This is tested before anything changes, as a false return promises an
    // untouched list.
    for (const int count : qAsConst(wanted))
        if (count != 1)
            return false;
    QList<QPair<int, const T*>> found;
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        // The downcast relies on the caller having sorted its requests by component type, so that
        // a node request never reaches the wire list.
        const T* object = static_cast<const T*>(it.key());
        const int at = positions.indexOf(list, object);
        // An object that is not listed keeps its count of 1 and shows up later as unanswered.
        if (at >= 0)
            found.append({at, object});
    }
    // Ascending positions, worked off from the back: with hits at 5 and 9, entry 9 goes first and
    // 5 still names the right entry. From the front, the second hit would have moved to 8.
    std::sort(found.begin(), found.end());
    for (int i = found.size() - 1; i >= 0; --i) {
        const int at = found.at(i).first;
        const T* object = found.at(i).second;
        // Prepending while walking backwards returns the objects in list order, the same order
        // takeOut gives.
        removed.prepend(list.at(at));
        // Both indexes are told before the entry goes, with the size the list still has. The
        // membership count ignores a removal whose size does not match its own total, so calling
        // this after removeAt would leave it out of step until its next rebuild.
        held.removed(object, list.size());
        positions.removing(object, list.size());
        list.removeAt(at);
        wanted[static_cast<const ElectricComponent*>(object)] = 0;
    }
    return true;
}

/// Number of requests left unanswered.
int unanswered(const QHash<const ElectricComponent*, int>& wanted)
{
    // No count drops below zero, since takeOut lowers just positive ones and takeFew sets found
    // ones to 0; the sum is therefore exactly the number of requests that failed.
    int n = 0;
    for (const int left : wanted)
        n += left;
    return n;
}

// Compares bare addresses through the common base, so one element pointer can be looked for in the
// element list and in the group list alike. A null argument would match a null entry; the caller
// rules that out first.
template <class T> bool holds(const QList<std::shared_ptr<T>>& list, const ElectricComponent* component)
{
    for (const auto& item : list)
        if (static_cast<const ElectricComponent*>(item.get()) == component)
            return true;
    return false;
}

} // namespace

// Wiring

void ElectricScheme::addNodeToWire(std::shared_ptr<ElectricWire> wire, std::shared_ptr<ElectricNode> node,
                                   std::shared_ptr<Segment> segment)
{
    if (!wire || !node)
        return;
    const std::shared_ptr<Segment> cut = segment ? segment : wire->getSelectedSegment();
    if (!cut) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("No selected segments. Cannot add new node"));
        return;
    }
    // This points at the wire's own list, not at a copy: it shrinks when the wire is cut below, so
    // the tail has to be copied before that.
    const QList<std::shared_ptr<Segment>>* own = wire->getSegments();
    const int cutIndex = own->indexOf(cut);
    if (cutIndex < 0) {
        // Splitting at a foreign segment would hand the new wire segments it never had.
        ZOK_LOG(EMessage::WARN, QStringLiteral("Segment does not belong to the wire. Cannot add new node"));
        return;
    }
    // The old far end and the wire's place in the list are read before anything is rewired; the
    // new wire needs both.
    const std::shared_ptr<ElectricNode> end1 = wire->getNodeNo(1);
    const int wireIndex = wires.indexOf(wire);
    noteEditedComponent(wire.get());
    noteEditedComponent(node.get());

    // Both halves meet at the node's position, which is not checked against the segment. The
    // caller has to place the node on it, or the wire gets a bend there.
    const gp_Pnt at(node->x(), node->y(), 0.0);
    auto before = std::make_shared<Segment>(cut->getFirstPoint(), at, false);
    auto after = std::make_shared<Segment>(at, cut->getLastPoint(), false);
    before->setOrientation(cut->getOrientation());
    after->setOrientation(cut->getOrientation());

    // The copy brings along the wire's other properties; its segments are cleared because it is to
    // hold just the part behind the node. Cutting s1 of a wire A-B with segments s0, s1, s2 at
    // node N gives wire A-N with s0 and the first half of s1, and the new wire N-B with the second
    // half of s1 and a copy of s2.
    auto second = std::make_shared<ElectricWire>(*wire);
    second->setSegments({});

    second->connectNode(node, 0);
    // The wire lets go of its old end before the new wire takes that end over; after that its end
    // 1 is free for the splitting node. A wire without an end 1 gives a new wire without one.
    if (end1) {
        wire->disconnectNode(1);
        second->connectNode(end1, 1);
    }
    wire->connectNode(node, 1);

    second->addSegment(after);
    // The tail goes over as copies, so that no segment object is shared by two wires; the segment
    // table maps a segment to a single wire.
    for (int i = cutIndex + 1; i < own->size(); ++i)
        second->addSegment(std::make_shared<Segment>(*own->at(i)));
    {
        // The cut segment goes together with everything behind it, as its first half is appended
        // afterwards. The inner block ends the edit object before addSegment works on the same
        // list.
        const ElectricWire::SegmentsEdit edit = wire->editSegments();
        edit->erase(edit->begin() + cutIndex, edit->end());
    }
    wire->addSegment(before);

    // The new wire follows directly behind the one it came from: index 4 gives 5. A wire that is
    // not in the scheme has index -1, and the new wire then goes to the front.
    insertElectricWire(wireIndex < 0 ? 0 : wireIndex + 1, second);
    // The halves and the copied tail are new objects, so look-ups by segment need the table
    // brought up to date.
    updateSegmentsList();
}

void ElectricScheme::endWireWithSymbol(std::shared_ptr<ElectricWire> wire, std::shared_ptr<ElectricElement> element)
{
    if (!wire || !element)
        return;
    const std::shared_ptr<ElectricNode> end = wire->getNodeNo(1);
    // An end that is an element's child is turned down like a missing one, and both cases share
    // one log text. The old end is taken out of the scheme further down, which must not happen to
    // a terminal.
    if (!end || end->isElementChild()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Failed: end wire with symbol (Electric wire node 1 is NULL)"));
        return;
    }
    const auto terminals = element->getConnectedNodes();
    if (terminals.isEmpty() || !terminals.first())
        return;
    const std::shared_ptr<ElectricNode> terminal = terminals.first();
    dropWiringCleanMark();
    // The element is shifted by the difference between wire end and terminal: an end at (30, 5)
    // and a terminal at (10, 5) give (20, 0).
    element->translate(Vec2f(end->x() - terminal->x(), end->y() - terminal->y()), false);

    // A copy of the connections is walked, because giving a wire another node changes the
    // connections of the old one during the loop.
    const auto attached = *end->getConnectedComponents();
    for (const auto& component : attached) {
        if (!component || component->getType() != ElectricComponent::ELECTRIC_WIRE_TYPE)
            continue;
        const auto other = std::static_pointer_cast<ElectricWire>(component);
        // Each wire keeps its direction: one that met the old node with its end 0 gets the
        // terminal as end 0, not as end 1.
        const int index = other->getNodeIndex(end);
        if (index >= 0)
            other->setNodeNo(terminal, index);
    }
    // The old end leaves last, once the wires have been moved to the terminal.
    removeElectricNode(end);
}

void ElectricScheme::endsWithSymbol(std::shared_ptr<ElectricWire> wire, std::shared_ptr<Composition> composition)
{
    // When the scheme has no element for the composition, nothing happens and nothing is logged.
    if (const auto element = getElectricElement(composition))
        endWireWithSymbol(wire, element);
}

void ElectricScheme::unconnectElectricElement(std::shared_ptr<ElectricElement> element)
{
    if (!element)
        return;
    // Groups are accepted as well as elements, but both must still be listed in the scheme. A
    // caller that also removes the element or group has to call this first; afterwards it would
    // return here and leave the terminals connected.
    const ElectricComponent* held = element.get();
    if (!holds(elements, held) && !holds(groups, held))
        return;
    dropWiringCleanMark();
    for (const auto& node : element->getConnectedNodes()) {
        if (!node)
            continue;
        element->disconnectNode(node);
        // The count is taken after the element has let go, so zero means nobody else uses the
        // node. A node shared with a wire stays in the scheme as that wire's end.
        if (node->getConnectedComponentsCount() == 0)
            removeElectricNode(node);
    }
}

void ElectricScheme::unconnectElementLeaveNodes(std::shared_ptr<ElectricElement> element)
{
    if (!element || !containsElectricComponent(element))
        return;
    dropWiringCleanMark();
    for (const auto& node : element->getConnectedNodes()) {
        // A node held by this element alone is private already and is kept as it is.
        if (!node || node->getConnectedComponentsCount() <= 1)
            continue;
        // The element moves to the copy while the original stays in the scheme for the wires and
        // other components on it. The copy must be added to the scheme, as it is a component of
        // its own.
        element->disconnectNode(node);
        auto own = std::make_shared<ElectricNode>(*node);
        element->connectNode(own);
        addElectricNode(own);
    }
}

std::shared_ptr<ElectricWire> ElectricScheme::getWireWithSegment(std::shared_ptr<Segment> segment) const
{
    // A table held back by a deferral is made at the first question, which is why a const look-up
    // casts its constness away. A segment that is not in the table gives a null wire.
    if (segmentsOwed)
        const_cast<ElectricScheme*>(this)->makeSegmentsTable();
    return segmentsToWires.value(segment);
}

// Removal

void ElectricScheme::removeElectricElement(std::shared_ptr<ElectricElement> element)
{
    const int index = element ? elements.indexOf(element) : -1;
    if (index < 0) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Cannot remove electric element"));
        return;
    }
    elements.removeAt(index);
    noteEditedComponent(element.get());
    leaveElement(element);
    idManager.releaseComponent(element);
    departedcomponents::noteDeparted(this, element);
    // A grouped element has to leave its group too, or the group would go on holding a component
    // the scheme no longer lists. The last member to go takes the group with it.
    if (element->isGrouped()) {
        if (const auto group = findElectricGroup(element)) {
            group->removeElement(element);
            if (group->getElementsCount() == 0) {
                // The group is detached while it is still listed, because unconnectElectricElement
                // ignores a group the scheme does not hold.
                unconnectElectricElement(group);
                removeElectricGroup(group);
            }
        }
    }
    element->removeFromScene();
}

void ElectricScheme::removeElectricNode(std::shared_ptr<ElectricNode> node)
{
    const int index = indexOfElectricNode(node);
    if (index < 0) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Cannot remove electric node"));
        return;
    }
    // The three indexes kept beside the list hear of the removal first and get the size before it;
    // they use that size to tell whether they still follow the list.
    nodeSet.removed(node.get(), nodes.size());
    nodePositions.removing(node.get(), nodes.size());
    nodePlaces->removed(node.get(), nodes.size());
    nodes.removeAt(index);
    noteEditedComponent(node.get());
    idManager.releaseComponent(node);
    departedcomponents::noteDeparted(this, node);
    node->removeFromScene();
}

void ElectricScheme::removeElectricWire(std::shared_ptr<ElectricWire> wire)
{
    const int index = indexOfElectricWire(wire);
    if (index < 0) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Cannot remove electric wire"));
        return;
    }
    wireSet.removed(wire.get(), wires.size());
    wirePositions.removing(wire.get(), wires.size());
    wireEnds->removed(wire.get(), wires.size());
    wires.removeAt(index);
    // This count lets the next update of the segment table see that the wire list changed. The
    // table is not updated here: that takes a call of updateSegmentsList.
    ++wireListEdits;
    noteEditedComponent(wire.get());
    idManager.releaseComponent(wire);
    departedcomponents::noteDeparted(this, wire);
    wire->removeFromScene();
}

void ElectricScheme::removeElectricLabel(std::shared_ptr<ElectricLabel> label)
{
    // Looks among the free labels. A label carried by an element is not in this list;
    // removeElectricComponents takes such labels off their carrier.
    const int index = label ? labels.indexOf(label) : -1;
    if (index < 0) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Cannot remove electric label"));
        return;
    }
    labels.removeAt(index);
    // The clean mark is dropped outright here, as for blocks and groups, whereas removing an
    // element, node or wire just notes the component and lets the mark stand for a pass that
    // accepts it.
    dropWiringCleanMark();
    idManager.releaseComponent(label);
    departedcomponents::noteDeparted(this, label);
    label->removeFromScene();
}

void ElectricScheme::removeElectricBlock(std::shared_ptr<ElectricBlock> block)
{
    const int index = block ? blocks.indexOf(block) : -1;
    if (index < 0) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Cannot remove electric block"));
        return;
    }
    blocks.removeAt(index);
    dropWiringCleanMark();
    idManager.releaseComponent(block);
    departedcomponents::noteDeparted(this, block);
    block->removeFromScene();
}

void ElectricScheme::removeElectricGroup(std::shared_ptr<ElectricGroup> group)
{
    const int index = group ? groups.indexOf(group) : -1;
    // A group that is not listed is passed over without a log record, unlike the other kinds. The
    // members are not touched: they stay in the element list and keep their grouped flag.
    if (index < 0)
        return;
    groups.removeAt(index);
    dropWiringCleanMark();
    idManager.releaseComponent(group);
    departedcomponents::noteDeparted(this, group);
    group->removeFromScene();
}

void ElectricScheme::removeTemporaryFigure(TemporaryFigure* figure)
{
    temporaryFigures.removeOne(figure);
}

void ElectricScheme::removeElectricComponents(QList<std::shared_ptr<ElectricComponent>>* components)
{
    if (!components || components->isEmpty())
        return;
    dropWiringCleanMark();
    // The removals of one kind are gathered first and each list is walked once, so that removing a
    // tenth of a large scheme does not scan the lists once per component.
    const QList<std::shared_ptr<ElectricComponent>> request = *components;
    // Requests are counted, not just noted: a component named twice asks for two entries of its
    // list. If it stands there once, one entry goes and one request is reported as unanswered.
    QHash<const ElectricComponent*, int> wantedElements, wantedNodes, wantedWires, wantedLabels, wantedBlocks,
        wantedGroups;
    QList<std::shared_ptr<ElectricLabel>> childLabels;
    for (const auto& component : request) {
        if (!component)
            continue;
        const ElectricComponent* key = component.get();
        switch (component->getType()) {
        case ElectricComponent::ELECTRIC_ELEMENT_TYPE:
            ++wantedElements[key];
            break;
        case ElectricComponent::ELECTRIC_NODE_TYPE:
            ++wantedNodes[key];
            break;
        case ElectricComponent::ELECTRIC_WIRE_TYPE:
            ++wantedWires[key];
            break;
        // A label carried by an element or group is not in the scheme's label list, so it is set
        // aside to be taken off its carrier.
        case ElectricComponent::ELECTRIC_LABEL_TYPE:
            if (component->isElementChild())
                childLabels.append(std::static_pointer_cast<ElectricLabel>(component));
            else
                ++wantedLabels[key];
            break;
        case ElectricComponent::ELECTRIC_BLOCK_TYPE:
            ++wantedBlocks[key];
            break;
        case ElectricComponent::ELECTRIC_GROUP_TYPE:
            ++wantedGroups[key];
            break;
        default:
            break;
        }
    }

    // Writes one record per failed request, as single removals would have done.
    const auto report = [](int count, unsigned short level, const QString& text) {
        for (int i = 0; i < count; ++i)
            ::zokLog(EMessage(level, __LINE__, QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO), text));
    };

    // Elements, with the clean-up of the groups they leave.
    const auto removedElements = takeOut(elements, wantedElements);
    report(unanswered(wantedElements), EMessage::WARN, QStringLiteral("Cannot remove electric element"));
    // Maps members to groups, built at the first grouped element so that a removal without any
    // costs no walk over the groups. The first group holding a member wins, the same answer
    // findElectricGroup gives.
    QHash<const ElectricElement*, std::shared_ptr<ElectricGroup>> groupOf;
    bool groupsIndexed = false;
    QList<std::shared_ptr<ElectricGroup>> emptied;
    for (const auto& element : removedElements) {
        idManager.releaseComponent(element);
        departedcomponents::noteDeparted(this, element);
        if (element->isGrouped()) {
            if (!groupsIndexed) {
                for (const auto& group : qAsConst(groups))
                    if (group)
                        for (const auto& member : group->getElectricElements())
                            if (!groupOf.contains(member.get()))
                                groupOf.insert(member.get(), group);
                groupsIndexed = true;
            }
            const auto group = groupOf.value(element.get());
            // The map is not updated as members leave, so the group is asked again. An element
            // removed twice would otherwise be taken out twice and could enter its group in the
            // emptied list a second time.
            if (group && group->containsElement(element)) {
                group->removeElement(element);
                if (group->getElementsCount() == 0)
                    emptied.append(group);
            }
        }
        element->removeFromScene();
    }
    for (const auto& group : qAsConst(emptied)) {
        // Emptied groups are detached here, while still listed, and leave with the requested
        // groups at the end. A group that was also requested is then counted twice; the surplus
        // does no harm, as leftovers of groups are not reported.
        unconnectElectricElement(group);
        ++wantedGroups[group.get()];
    }

    // Labels carried by elements leave their element (and a group's count label its group).
    if (!childLabels.isEmpty()) {
        // Built from the elements that remain, so a label whose element was removed above finds no
        // carrier and stays with that element.
        QHash<const ElectricLabel*, std::shared_ptr<ElectricElement>> carrier;
        for (const auto& element : qAsConst(elements))
            if (element)
                for (const auto& label : *element->getElectricLabels())
                    if (!carrier.contains(label.get()))
                        carrier.insert(label.get(), element);
        for (const auto& label : qAsConst(childLabels)) {
            if (const auto element = carrier.value(label.get()))
                element->removeELectricLabel(label);
            // A group's own label is not found through the element list; its parent pointer leads
            // to the group instead.
            ElectricElement* parent = label->getParentElement();
            if (parent && parent->getType() == ElectricComponent::ELECTRIC_GROUP_TYPE)
                parent->removeELectricLabel(label);
        }
    }

    // A few nodes or wires leave one by one with their membership and position indexes in step; more of
    // them leave in one walk of the list, past the indexes, which then start again from the list.
    QList<std::shared_ptr<ElectricNode>> removedNodes;
    // Read after the emptied groups were detached, as that may already have taken nodes out of the
    // list.
    const int nodesBefore = nodes.size();
    if (!takeFew(nodes, wantedNodes, nodeSet, nodePositions, removedNodes)) {
        // Invalidating sets the count's total to -1, which no list size equals, so the next use
        // counts the list afresh. Telling the indexes of each removal would not work here, as
        // takeOut swaps the whole list at once.
        nodeSet.invalidate();
        nodePositions.invalidate();
        nodePlaces->invalidate();
        removedNodes = takeOut(nodes, wantedNodes);
    } else {
        // The node places get the sizes the list went through: two nodes taken from 200 are
        // reported with 200 and then 199.
        int size = nodesBefore;
        for (const auto& node : qAsConst(removedNodes))
            nodePlaces->removed(node.get(), size--);
    }
    QList<std::shared_ptr<ElectricWire>> removedWires;
    // Counted once for the whole request, even when no wire is in it; the segment table then
    // merely has a reason to look at the list again.
    ++wireListEdits;
    const int wiresBefore = wires.size();
    if (!takeFew(wires, wantedWires, wireSet, wirePositions, removedWires)) {
        wireSet.invalidate();
        wirePositions.invalidate();
        wireEnds->invalidate();
        removedWires = takeOut(wires, wantedWires);
    } else {
        int size = wiresBefore;
        for (const auto& wire : qAsConst(removedWires))
            wireEnds->removed(wire.get(), size--);
    }
    // Ids and scene items are released after both lists and their indexes are settled, so these
    // calls meet a scheme that no longer lists the removed nodes and wires.
    for (const auto& node : qAsConst(removedNodes)) {
        idManager.releaseComponent(node);
        departedcomponents::noteDeparted(this, node);
        node->removeFromScene();
    }
    report(unanswered(wantedNodes), EMessage::WARN, QStringLiteral("Cannot remove electric node"));
    for (const auto& wire : qAsConst(removedWires)) {
        idManager.releaseComponent(wire);
        departedcomponents::noteDeparted(this, wire);
        wire->removeFromScene();
    }
    report(unanswered(wantedWires), EMessage::WARN, QStringLiteral("Cannot remove electric wire"));
    for (const auto& label : takeOut(labels, wantedLabels)) {
        idManager.releaseComponent(label);
        departedcomponents::noteDeparted(this, label);
        label->removeFromScene();
    }
    report(unanswered(wantedLabels), EMessage::INFO, QStringLiteral("Cannot remove electric label"));
    for (const auto& block : takeOut(blocks, wantedBlocks)) {
        idManager.releaseComponent(block);
        departedcomponents::noteDeparted(this, block);
        block->removeFromScene();
    }
    report(unanswered(wantedBlocks), EMessage::INFO, QStringLiteral("Cannot remove electric block"));
    // Groups come last because the element step may have added emptied ones to the request.
    for (const auto& group : takeOut(groups, wantedGroups)) {
        idManager.releaseComponent(group);
        departedcomponents::noteDeparted(this, group);
        group->removeFromScene();
    }
}

// Grouping

std::shared_ptr<Composition> ElectricScheme::prepareGroupMembers(const QList<std::shared_ptr<ElectricElement>>& members)
{
    // The first member sets the candidate. Without a first member, or when it has no parent
    // composition, the candidate is null and stays null, since the loop can clear it but not set
    // it.
    std::shared_ptr<Composition> top;
    if (!members.isEmpty() && members.first())
        if (const auto parent = members.first()->getParentComposition())
            top = parent->getTopParent();
    for (const auto& element : members) {
        if (!element)
            continue;
        element->setGrouped(true);
        element->removeFromScene();
        // Detaching works just for members the scheme still lists; terminals that nothing else
        // holds are removed with it, so ungrouping has to make new ones.
        unconnectElectricElement(element);
        const auto parent = element->getParentComposition();
        // One member that differs settles the result: tops P, P, Q give null at the third, and a
        // later P cannot bring it back.
        if (!parent || parent->getTopParent() != top)
            top.reset();
    }
    return top;
}

std::shared_ptr<ElectricGroup> ElectricScheme::groupElements(QList<std::shared_ptr<ElectricElement>> members)
{
    const auto top = prepareGroupMembers(members);
    auto group = std::make_shared<ElectricGroup>();
    // The group gets its members and its composition before it joins the scheme, so
    // addElectricGroup receives it complete.
    group->groupElements(members);
    group->setParentComposition(top);
    addElectricGroup(group, true);
    return group;
}

void ElectricScheme::groupElements(QList<std::shared_ptr<ElectricElement>> members,
                                   std::shared_ptr<ElectricGroup> group)
{
    if (!group)
        return;
    // The mark is dropped here even for an empty member list; the group itself is not added, which
    // is left to the caller.
    dropWiringCleanMark();
    const auto top = prepareGroupMembers(members);
    group->groupElements(members);
    group->setParentComposition(top);
}

void ElectricScheme::ungroupElements(std::shared_ptr<ElectricGroup> group)
{
    if (!group)
        return;
    dropWiringCleanMark();
    QGraphicsScene* const shown = getScene();
    for (const auto& element : group->getElectricElements()) {
        if (!element)
            continue;
        group->removeElement(element);
        element->setGrouped(false);
        // Without a scene the member is just no longer grouped; setScene shows it later.
        if (shown)
            element->addToScene(shown);
        // A member without a symbol has no node positions: it comes back without terminals.
        const auto symbol = element->getElectricSymbol();
        if (!symbol)
            continue;
        // The terminals given up at grouping are not looked for: each position gets a new node,
        // even where a wire's node already stands, so the member comes back unwired.
        for (const Vec2f& q : symbol->getNodePositions()) {
            // Node positions are in the symbol's own coordinates; mapping them through the element
            // takes its placement into account.
            const QPointF p = element->mapToGlobal(QPointF(q.x(), q.y()));
            auto node = std::make_shared<ElectricNode>(Vec2f(float(p.x()), float(p.y())));
            element->connectNode(node);
            addElectricNode(node);
        }
    }
    // Detach first, then remove: once the group is off the list, its terminals could no longer be
    // released this way.
    unconnectElectricElement(group);
    removeElectricGroup(group);
}

std::shared_ptr<ElectricGroup> ElectricScheme::findElectricGroup(std::shared_ptr<ElectricElement> element) const
{
    if (!element)
        return nullptr;
    // Scans the groups in list order and skips null entries, so an element held by two groups is
    // answered with the earlier one.
    for (const auto& group : groups)
        if (group && group->containsElement(element))
            return group;
    return nullptr;
}
