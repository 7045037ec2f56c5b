/*
 * Collapses each group of nodes found at one place into a new node, moves the wires and elements
 * of the old nodes over to it, and chains terminals that have to stay with new wires. prepare
 * collects the nodes to examine, so it has to run before the first execute, which then picks the
 * first run, the undo or the redo. The first run fills groups and newNodes, parallel by place, and
 * removedNodes and removedIndexes, parallel by removal. getReversed hands this record on, and undo
 * and redo replay it without searching again.
 */
#include "command/cmd/designer/designerElectric/schemeTools/mergeoverlappingnodes.h"

#include "command/cmd/designer/designerElectric/schemeTools/schemetoolsupport.h"
#include "tools/electriccomponenttools.h"

#include <QSet>

namespace cmd {

namespace {

using NodePtr = std::shared_ptr<ElectricNode>;

/// Puts `to` in the place of `from` in the element's node list (the same index), leaving the
/// symbol's node positions alone; `from` keeps the element in its own set.
void replaceInElement(const std::shared_ptr<ElectricElement>& element, const NodePtr& from, const NodePtr& to)
{
    // The index is read before the removal because the gap closes at once: to replace b in [a, b,
    // c], index 1 is kept, the list becomes [a, c] and then [a, to, c]. An element that does not
    // list the node is left as it is.
    const int index = element->getConnectedNodes().indexOf(from);
    if (index < 0)
        return;
    element->removeElectricNode(from, false);
    element->insertElectricNode(index, to);
}

bool isElementFamily(const std::shared_ptr<ElectricComponent>& c)
{
    return c && c->isFromElementFamilyType();
}

} // namespace

MergeOverlappingNodes::MergeOverlappingNodes(Designer* designer) : Base(designer)
{
    setName(tr("Merge overlapping nodes"));
    setGroup(GROUP_EDIT);
}

MergeOverlappingNodes::MergeOverlappingNodes(const QList<std::shared_ptr<ElectricComponent>>& components,
                                             Designer* designer)
    : MergeOverlappingNodes(designer)
{
    this->components = components;
}

// The copy shares the node and wire objects, so both commands act on the same ones. The component
// list is not handed on: once executed is set, a replay works from the record alone.
std::shared_ptr<Base> MergeOverlappingNodes::getReversed()
{
    auto reversed = std::make_shared<MergeOverlappingNodes>(designer);
    reversed->setReverse(!isReverse());
    reversed->executed = executed;
    reversed->groups = groups;
    reversed->newNodes = newNodes;
    reversed->createdWires = createdWires;
    reversed->removedNodes = removedNodes;
    reversed->removedIndexes = removedIndexes;
    return reversed;
}

void MergeOverlappingNodes::dispose()
{
    setDisposed(true);
}

void MergeOverlappingNodes::prepare()
{
    if (!isReverse() && !executed) {
        nodesToExamine.clear();
        const auto scheme = schemecmd::schemeOf(designer);
        if (components.isEmpty()) {
            if (scheme)
                nodesToExamine = scheme->getElectricNodes();
        } else {
            // Two components can give the same node, such as two wires that meet at it. The set
            // stops it from being listed twice, while the list keeps the order in which nodes were
            // first met.
            QSet<NodePtr> seen;
            auto take = [&](const NodePtr& node) {
                if (node && !seen.contains(node)) {
                    seen.insert(node);
                    nodesToExamine.append(node);
                }
            };
            for (const auto& component : components) {
                if (!component)
                    continue;
                if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE)
                    take(std::static_pointer_cast<ElectricNode>(component));
                else
                    for (const auto& node : component->getConnectedNodes())
                        take(node);
            }
        }
    }
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus MergeOverlappingNodes::execute()
{
    if (!schemecmd::schemeOf(designer))
        return EXECUTED;
    if (isReverse())
        undo();
    else if (executed)
        redo();
    else
        firstRun();
    // With no group found nothing in the scheme has changed, so it is not marked.
    if (!groups.isEmpty())
        markElectricalSchemeChanged();
    return EXECUTED;
}

void MergeOverlappingNodes::firstRun()
{
    const auto scheme = schemecmd::schemeOf(designer);
    const schemecmd::SchemeOrder order(scheme);
    ElectricComponentTools tools(scheme);
    groups = tools.findOverlapingNodes(&nodesToExamine);
    newNodes.clear();
    createdWires.clear();
    removedNodes.clear();
    removedIndexes.clear();

    for (int g = 0; g < groups.size(); ++g) {
        QList<NodePtr>& group = groups[g];
        QList<NodePtr> terminals;
        for (const auto& member : QList<NodePtr>(group)) {
            if (member->isElementChild())
                terminals.append(member);
            // Terminals are unselected here because those that stay are taken out of the group
            // below and do not reach the fusion loop.
            if (member->isSelected() || member->isElementChild())
                schemecmd::unselect(designer, member);
        }
        // From here on the group holds just the nodes to be fused. Undo and redo rely on that, as
        // they treat every member as a node that was replaced.
        if (terminals.size() >= 2) {
            for (const auto& t : terminals)
                group.removeOne(t);
        } else {
            terminals.clear(); // a single terminal is fused like a free node
        }

        NodePtr newNode;
        std::shared_ptr<ElectricWire> lastWire;
        for (const auto& member : QList<NodePtr>(group)) {
            // The new node takes the position of the first member. A group of two or more
            // terminals and nothing else is empty by now, so newNode stays null.
            if (!newNode)
                newNode = std::make_shared<ElectricNode>(member->getPosition());
            for (const auto& c : order.connected(member)) {
                if (c->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
                    const auto wire = std::static_pointer_cast<ElectricWire>(c);
                    lastWire = wire;
                    const int end = wire->getNodeIndex(member);
                    // The node lists a wire that has no end on it; there is no end to move, so the
                    // leftover link is dropped.
                    if (end < 0)
                        member->getConnectedComponents()->remove(c);
                    else
                        wire->setNodeNo(newNode, end);
                } else if (isElementFamily(c)) {
                    replaceInElement(std::static_pointer_cast<ElectricElement>(c), member, newNode);
                }
            }
            schemecmd::unselect(designer, member);
            const int index = scheme->getElectricNodes().indexOf(member);
            // The index already reflects earlier removals: nodes standing at 3 and 5, removed in
            // that order, are recorded with 3 and 4. Undo therefore has to put them back in the
            // opposite order.
            if (index >= 0) {
                removedNodes.append(member);
                removedIndexes.append(index);
                scheme->removeElectricNode(member);
            }
        }
        // A null node is stored as well, so that newNodes keeps the same indexes as groups.
        newNodes.append(newNode);
        if (newNode) {
            scheme->addElectricNode(newNode);
            terminals.append(newNode);
        }
        // The list holds the terminals that stay, then the new node if there is one, and n entries
        // give n - 1 wires: three terminals and a new node are chained by three wires. A new node
        // on its own gets none.
        for (int j = 0; j + 1 < terminals.size(); ++j) {
            auto wire = ElectricWire::makeFromNodes(terminals.at(j), terminals.at(j + 1), Segment::VERTICAL);
            // lastWire is the last wire met on a fused node of this place. Where there was none,
            // the new wires keep the attributes they were made with.
            if (lastWire)
                wire->copyAttributes(lastWire);
            createdWires.append(wire);
            scheme->addElectricWire(wire);
        }
    }
    executed = true;
}

void MergeOverlappingNodes::undo()
{
    const auto scheme = schemecmd::schemeOf(designer);
    const schemecmd::SchemeOrder order(scheme);
    for (const auto& wire : createdWires) {
        // The link is cut on the side of the nodes; the wire still knows its end nodes, and redo
        // uses them to link it again.
        for (const auto& node : wire->getConnectedNodes())
            node->getConnectedComponents()->remove(wire);
        schemecmd::unselect(designer, wire);
        scheme->removeElectricWire(wire);
    }
    for (int g = 0; g < groups.size(); ++g) {
        const NodePtr newNode = newNodes.value(g);
        if (!newNode)
            continue;
        for (const auto& member : groups.at(g)) {
            // The connections of the old node tell which wires and elements belonged to it, so
            // each member takes back its own share from the new node.
            for (const auto& c : order.connected(member)) {
                if (c->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
                    const auto wire = std::static_pointer_cast<ElectricWire>(c);
                    const int end = wire->getNodeIndex(newNode);
                    if (end >= 0)
                        wire->setNodeNo(member, end);
                } else if (isElementFamily(c)) {
                    replaceInElement(std::static_pointer_cast<ElectricElement>(c), newNode, member);
                }
            }
        }
        schemecmd::unselect(designer, newNode);
        scheme->removeElectricNode(newNode);
    }
    // The fused nodes go back to the very indexes they left, the last one removed first.
    for (int i = removedNodes.size() - 1; i >= 0; --i)
        if (!scheme->getElectricNodes().contains(removedNodes.at(i)))
            scheme->insertElectricNode(qBound(0, removedIndexes.at(i), scheme->getElectricNodes().size()),
                                       removedNodes.at(i));
}

// Repeats the fusion with the recorded objects. The removal indexes are not taken anew, so a later
// undo works with those of the first run.
void MergeOverlappingNodes::redo()
{
    const auto scheme = schemecmd::schemeOf(designer);
    const schemecmd::SchemeOrder order(scheme);
    for (int g = 0; g < groups.size(); ++g) {
        const NodePtr newNode = newNodes.value(g);
        for (const auto& member : groups.at(g)) {
            if (newNode) {
                for (const auto& c : order.connected(member)) {
                    if (c->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
                        const auto wire = std::static_pointer_cast<ElectricWire>(c);
                        const int end = wire->getNodeIndex(member);
                        if (end >= 0)
                            wire->setNodeNo(newNode, end);
                    } else if (isElementFamily(c)) {
                        replaceInElement(std::static_pointer_cast<ElectricElement>(c), member, newNode);
                    }
                }
            }
            schemecmd::unselect(designer, member);
            scheme->removeElectricNode(member);
        }
    }
    for (const auto& newNode : newNodes)
        if (newNode)
            scheme->addElectricNode(newNode);
    // Undo took these wires out of the sets of their end nodes, so the links have to be restored
    // here along with the wires.
    for (const auto& wire : createdWires) {
        for (const auto& node : wire->getConnectedNodes())
            node->getConnectedComponents()->insert(wire);
        scheme->addElectricWire(wire);
    }
}

} // namespace cmd
