#include "command/cmd/designer/designerElectric/schemeTools/fixwire.h"

#include "command/cmd/designer/designerElectric/schemeTools/removeclosedwireloop.h"
#include "command/cmd/designer/designerElectric/schemeTools/schemetoolsupport.h"
#include "command/cmd/designer/designerElectric/schemeTools/wiresegmentsedit.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/segmentplaces.h"
#include "system/logger/emessage.h"
#include "tools/schemebuckets.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace cmd {

namespace {

using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;

constexpr double tolerance = 1e-5;
const QString sourceFile = QStringLiteral("command/cmd/designer/designerElectric/schemeTools/fixwire");

void logInfo(int line, const char* function, const QString& text)
{
    zokLog(EMessage(EMessage::INFO, line, sourceFile, QString::fromLatin1(function), text));
}

using schemecmd::mergeWiresCommand;
using schemecmd::splitCommand;

/// Gives every wire of the scheme its missing end nodes; undo takes the same nodes off again and redo
/// puts them back. Recorded among FixWire's steps only when it added a node.
class AddWireEndNodes : public Base
{
public:
    explicit AddWireEndNodes(Designer* designer) : Base(designer) { setGroup(GROUP_EDIT); }

    std::shared_ptr<Base> getReversed() override
    {
        auto reversed = std::make_shared<AddWireEndNodes>(designer);
        reversed->executed = executed;
        reversed->nodes = nodes;
        reversed->wires = wires;
        reversed->ends = ends;
        reversed->setReverse(!isReverse());
        return reversed;
    }
    void dispose() override { setDisposed(true); }
    void prepare() override
    {
        setPrepared(true);
        setDisposed(false);
    }

    ExecutionStatus execute() override
    {
        const auto scheme = schemecmd::schemeOf(designer);
        if (!scheme)
            return NOT_EXECUTED;
        if (isReverse()) {
            for (int i = nodes.size() - 1; i >= 0; --i) {
                if (wires.at(i)->getNodeNo(ends.at(i)) == nodes.at(i))
                    wires.at(i)->disconnectNode(ends.at(i));
                schemecmd::unselect(designer, nodes.at(i));
                scheme->removeElectricNode(nodes.at(i));
            }
            if (!nodes.isEmpty())
                markElectricalSchemeChanged();
            return EXECUTED;
        }
        if (executed) {
            for (int i = 0; i < nodes.size(); ++i) {
                wires.at(i)->setNodeNo(nodes.at(i), ends.at(i));
                scheme->addElectricNode(nodes.at(i));
            }
            if (!nodes.isEmpty())
                markElectricalSchemeChanged();
            return EXECUTED;
        }
        // The wires without an end node, in the list's order, as the scheme keeps them; a walk over the
        // whole list only when it cannot tell (a wire listed twice). Read through a list of their own:
        // the nodes given below change what the scheme keeps.
        QList<WirePtr> listed;
        if (!scheme->electricWiresMissingAnEnd(listed))
            listed = scheme->getElectricWires();
        for (const auto& wire : listed) {
            if (!wire)
                continue;
            for (int end = 0; end < 2; ++end) {
                if (wire->hasNodeNo(end))
                    continue;
                const QPointF at = end == 0 ? wire->getFirstPosition() : wire->getLastPosition();
                auto node = std::make_shared<ElectricNode>(Vec2f(float(at.x()), float(at.y())));
                wire->setNodeNo(node, end);
                scheme->addElectricNode(node);
                nodes.append(node);
                wires.append(wire);
                ends.append(end);
                logInfo(__LINE__, Q_FUNC_INFO,
                        end == 0 ? QStringLiteral("Dodano węzeł 0 w poleceniu fixwire")
                                 : QStringLiteral("Dodano węzeł 1 w poleceniu fixwire"));
            }
        }
        executed = true;
        if (nodes.isEmpty())
            return NOT_EXECUTED;
        markElectricalSchemeChanged();
        return EXECUTED;
    }

    QList<NodePtr> nodes;

private:
    bool executed = false;
    QList<WirePtr> wires;
    QList<int> ends;
};

/// Splits and joins end with a new segment table; every other step may change wires without one, so
/// the table that the run's deferral still owes is made before such a step, as the steps before it
/// left the wires. In a first run, the segment tidying and the duplicate removal make it themselves
/// just before they change a wire, and the end nodes change no segment and no wire list, so a step
/// that finds nothing to mend makes no table.
ExecutionStatus runStep(const std::shared_ptr<ElectricScheme>& scheme, const std::shared_ptr<Base>& command,
                        bool firstRun = false)
{
    const bool ownTable = std::dynamic_pointer_cast<SplitElectricWire>(command) ||
                          std::dynamic_pointer_cast<MergeWires>(command) ||
                          (firstRun && (std::dynamic_pointer_cast<WireSegmentsEdit>(command) ||
                                        std::dynamic_pointer_cast<RemoveClosedWireLoop>(command) ||
                                        std::dynamic_pointer_cast<AddWireEndNodes>(command)));
    if (scheme && !ownTable)
        scheme->flushSegmentsTable();
    return command->executeNow();
}

/// The corners of a wire that the junction search looks at: the last point of segment e where
/// segments e and e + 1 differ in orientation and neither is shorter than the tolerance.
QList<QPair<int, QPointF>> cornersOf(const WirePtr& wire)
{
    QList<QPair<int, QPointF>> corners;
    const auto& segments = *wire->getSegments();
    if (segments.size() < 2)
        return corners;
    for (int e = 0; e < segments.size() - 1; ++e) {
        const auto& a = segments.at(e);
        const auto& b = segments.at(e + 1);
        if (!a || !b || a->getOrientation() == b->getOrientation())
            continue;
        if (double(a->length()) < tolerance || double(b->length()) < tolerance)
            continue;
        const gp_Pnt p = a->getPoints()[1];
        corners.append({e, QPointF(float(p.X()), float(p.Y()))});
    }
    return corners;
}

} // namespace

bool FixWire::plainJunctionSearch = false;

FixWire::FixWire(Designer* designer) : Base(designer)
{
    setGroup(GROUP_EDIT);
}

FixWire::FixWire(const QList<std::shared_ptr<ElectricComponent>>& components, Designer* designer) : FixWire(designer)
{
    this->components = components;
}

std::shared_ptr<Base> FixWire::getReversed()
{
    auto reversed = std::make_shared<FixWire>(designer);
    reversed->junctionNodes = junctionNodes;
    reversed->executed = executed;
    reversed->addedEndNodes = addedEndNodes;
    reversed->setReverse(!isReverse());
    for (int i = subCommands.size() - 1; i >= 0; --i)
        if (auto r = subCommands.at(i)->getReversed())
            reversed->subCommands.append(r);
    return reversed;
}

void FixWire::dispose()
{
    setDisposed(true);
}

void FixWire::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus FixWire::execute()
{
    const auto scheme = schemecmd::schemeOf(designer);
    if (!scheme)
        return EXECUTED;
    // Every split and join rebuilds the segment table of the whole scheme; one table at the end serves.
    const ElectricScheme::SegmentsTableDeferral deferral(scheme);
    ExecutionStatus result = EXECUTED;
    if (isReverse()) {
        for (const auto& command : subCommands)
            runStep(scheme, command);
        for (const auto& node : junctionNodes) {
            schemecmd::unselect(designer, node);
            scheme->removeElectricNode(node);
        }
    } else if (executed) {
        for (const auto& node : junctionNodes)
            scheme->addElectricNode(node);
        for (const auto& command : subCommands)
            runStep(scheme, command);
    } else {
        result = firstRun();
    }
    // Its steps mark what they changed; a clean-up that found nothing to mend marks nothing.
    for (const auto& command : subCommands)
        markProjectChanged(command->getChangeBits());
    if (!junctionNodes.isEmpty())
        markElectricalSchemeChanged();
    return result;
}

QList<std::shared_ptr<ElectricWire>> FixWire::changedWires()
{
    const auto scheme = schemecmd::schemeOf(designer);
    QList<WirePtr> result;
    if (!scheme)
        return result;
    const schemecmd::SchemeOrder order(scheme);
    QSet<WirePtr> taken;
    auto take = [&](const WirePtr& wire) {
        if (wire && !taken.contains(wire)) {
            taken.insert(wire);
            result.append(wire);
        }
    };
    if (components.isEmpty()) {
        for (const auto& wire : scheme->getElectricWires())
            take(wire);
    } else {
        for (const auto& component : components) {
            if (!component)
                continue;
            if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE) {
                for (const auto& wire : order.wires(std::static_pointer_cast<ElectricNode>(component)))
                    take(wire);
            } else if (component->isFromElementFamilyType() ||
                       component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
                for (const auto& node : component->getConnectedNodes())
                    if (node)
                        for (const auto& wire : order.wires(node))
                            take(wire);
            }
        }
    }

    // Closure over the nets, in a reproducible order; a wire the scheme no longer holds leaves.
    QSet<WirePtr> reached;
    const QList<WirePtr> given = result;
    for (const auto& wire : given) {
        if (scheme->indexOfElectricWire(wire) < 0) {
            result.removeOne(wire);
            taken.remove(wire);
            continue;
        }
        if (reached.contains(wire))
            continue; // its net is already in
        QSet<WirePtr> net;
        wire->connectedWires(net);
        reached.unite(net);
        for (const auto& w : order.sorted(net.values()))
            take(w);
    }
    return result;
}

bool FixWire::runSubCommand(const std::shared_ptr<Base>& command)
{
    if (!command)
        return false;
    if (runStep(schemecmd::schemeOf(designer), command, true) != EXECUTED)
        return false;
    subCommands.append(command);
    return true;
}

ExecutionStatus FixWire::firstRun()
{
    const auto scheme = schemecmd::schemeOf(designer);
    const QList<WirePtr> changed = changedWires();

    for (const auto& wire : changed) {
        runSubCommand(std::make_shared<RemoveZeroLenSegments>(wire, designer));
        runSubCommand(std::make_shared<MergeSegmentsWithSameOrientation>(wire, designer));
    }

    QList<WirePtr> splitWires;
    QList<QList<NodePtr>> splitPoints;
    QList<NodePtr> made;
    findJunctions(changed, scheme, splitWires, splitPoints, made);
    junctionNodes += made;

    for (int i = 0; i < splitWires.size(); ++i)
        if (!splitPoints.at(i).isEmpty())
            runSubCommand(splitCommand(splitWires.at(i), splitPoints.at(i), designer));

    for (const auto& node : QList<NodePtr>(junctionNodes)) {
        if (node->getConnectedComponentsCount() == 0) {
            schemecmd::unselect(designer, node);
            scheme->removeElectricNode(node);
            junctionNodes.removeOne(node);
        }
    }

    auto ends = std::make_shared<AddWireEndNodes>(designer);
    if (runSubCommand(ends))
        addedEndNodes = ends->nodes;

    QList<NodePtr> nodes;
    if (components.isEmpty() || !nearTheEditOnly) {
        runSubCommand(std::make_shared<RemoveClosedWireLoop>(designer));
        // A copy of its own (not sharing the scheme's list), so that each join's node removal does not
        // copy the scheme's node list.
        nodes = scheme->getElectricNodes();
        nodes.detach();
    } else {
        // The nets this run changed: those of the changed wires, of the junctions and of the new ends.
        QList<WirePtr> seeds = changed;
        for (const auto& node : junctionNodes + addedEndNodes)
            seeds += node->getElectricWires();
        QSet<WirePtr> reached;
        QList<WirePtr> nets;
        for (const auto& wire : seeds) {
            if (!wire || reached.contains(wire))
                continue;
            QSet<WirePtr> net;
            wire->connectedWires(net);
            net.insert(wire);
            for (const auto& w : net)
                if (!reached.contains(w)) {
                    reached.insert(w);
                    nets.append(w);
                }
        }
        runSubCommand(std::make_shared<RemoveClosedWireLoop>(nets, designer));
        QSet<NodePtr> seen;
        for (const auto& wire : nets)
            for (int end = 0; end < 2; ++end)
                if (const auto node = wire->getNodeNo(end))
                    if (!seen.contains(node) && scheme->indexOfElectricNode(node) >= 0) {
                        seen.insert(node);
                        nodes.append(node);
                    }
        for (const auto& node : junctionNodes + addedEndNodes)
            if (!seen.contains(node) && scheme->indexOfElectricNode(node) >= 0) {
                seen.insert(node);
                nodes.append(node);
            }
        std::sort(nodes.begin(), nodes.end(), [&](const NodePtr& a, const NodePtr& b) {
            return scheme->indexOfElectricNode(a) < scheme->indexOfElectricNode(b);
        });
    }
    for (const auto& node : nodes)
        if (node && node->getConnectedComponentsCount() == 2 && !node->isElementChild())
            runSubCommand(mergeWiresCommand(node, designer, scheme));

    executed = true;
    return EXECUTED;
}

void FixWire::findJunctions(const QList<std::shared_ptr<ElectricWire>>& changed,
                            const std::shared_ptr<ElectricScheme>& scheme,
                            QList<std::shared_ptr<ElectricWire>>& splitWires,
                            QList<QList<std::shared_ptr<ElectricNode>>>& splitPoints,
                            QList<std::shared_ptr<ElectricNode>>& made)
{
    QHash<WirePtr, int> entryOf;
    auto entry = [&](const WirePtr& wire) {
        auto it = entryOf.constFind(wire);
        if (it != entryOf.constEnd())
            return it.value();
        splitWires.append(wire);
        splitPoints.append(QList<NodePtr>());
        entryOf.insert(wire, splitWires.size() - 1);
        return splitWires.size() - 1;
    };
    auto addPoint = [&](int index, const NodePtr& node) {
        if (!splitPoints[index].contains(node))
            splitPoints[index].append(node);
    };

    // Junction nodes made in this run, looked up by place: the first one within the tolerance.
    SchemeBuckets madeBuckets(2.0);
    auto junctionAt = [&](const QPointF& p) {
        NodePtr found;
        if (plainJunctionSearch) {
            for (const auto& n : made)
                if (double(n->distance(float(p.x()), float(p.y()))) < tolerance)
                    return n;
        } else {
            for (int i : madeBuckets.queryAround(p.x(), p.y(), 1e-4))
                if (double(made.at(i)->distance(float(p.x()), float(p.y()))) < tolerance)
                    return made.at(i);
        }
        found = std::make_shared<ElectricNode>(Vec2f(float(p.x()), float(p.y())));
        made.append(found);
        madeBuckets.insertPoint(made.size() - 1, p.x(), p.y());
        return found;
    };

    // The net of each wire, computed once per net.
    QHash<WirePtr, int> netOf;
    QList<QSet<WirePtr>> nets;
    auto netFor = [&](const WirePtr& wire) -> const QSet<WirePtr>& {
        auto it = netOf.constFind(wire);
        if (it != netOf.constEnd() && nets.at(it.value()).contains(wire))
            return nets.at(it.value());
        QSet<WirePtr> net;
        wire->connectedWires(net);
        nets.append(net);
        const int id = nets.size() - 1;
        for (const auto& w : net)
            if (!netOf.contains(w))
                netOf.insert(w, id);
        netOf.insert(wire, id);
        return nets.at(id);
    };

    // Every corner of the changed wires, numbered in the order of the plain loop (wire, then corner).
    struct Corner
    {
        int wire;
        QPointF at;
    };
    QVector<Corner> corners;
    SchemeBuckets cornerBuckets(2.0);
    QHash<WirePtr, int> changedIndex;
    for (int b = 0; b < changed.size(); ++b) {
        changedIndex.insert(changed.at(b), b);
        for (const auto& corner : cornersOf(changed.at(b))) {
            cornerBuckets.insertPoint(corners.size(), corner.second.x(), corner.second.y());
            corners.append({b, corner.second});
        }
    }

    for (int a = 0; a < changed.size(); ++a) {
        const WirePtr& A = changed.at(a);
        entry(A);
        QSet<WirePtr> ownNet;
        if (plainJunctionSearch)
            A->connectedWires(ownNet);
        const QSet<WirePtr>& net = plainJunctionSearch ? ownNet : netFor(A);
        QList<NodePtr> J;
        auto visit = [&](int b, const QPointF& at) {
            const WirePtr& B = changed.at(b);
            if (!A->getSegmentWithPos(Vec2f(float(at.x()), float(at.y()))))
                return;
            const NodePtr node = junctionAt(at);
            scheme->addElectricNode(node);
            if (!J.contains(node))
                J.append(node);
            addPoint(entry(B), node);
        };
        if (plainJunctionSearch) {
            for (int b = 0; b < changed.size(); ++b) {
                const WirePtr& B = changed.at(b);
                if (B == A || !net.contains(B))
                    continue;
                entry(B);
                for (const auto& corner : cornersOf(B))
                    visit(b, corner.second);
            }
        } else {
            // Corners near A's segments, in the plain loop's order; the other wires of A's net get
            // their (empty) entries in that order as well.
            QVector<int> near;
            for (const auto& segment : *A->getSegments()) {
                bool accepts = false;
                const QRectF box = segment ? wireSegmentBox(*segment, accepts) : QRectF();
                if (accepts)
                    near += cornerBuckets.query(box);
            }
            std::sort(near.begin(), near.end());
            near.erase(std::unique(near.begin(), near.end()), near.end());
            QVector<int> netMembers;
            for (const auto& B : net) {
                const int b = changedIndex.value(B, -1);
                if (b >= 0 && B != A)
                    netMembers.append(b);
            }
            std::sort(netMembers.begin(), netMembers.end());
            int k = 0;
            for (int b : netMembers) {
                entry(changed.at(b));
                while (k < near.size() && corners.at(near.at(k)).wire < b)
                    ++k;
                for (; k < near.size() && corners.at(near.at(k)).wire == b; ++k)
                    visit(b, corners.at(near.at(k)).at);
            }
        }
        for (const auto& node : J)
            addPoint(entry(A), node);
    }
}

} // namespace cmd
