#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"

#include "command/cmd/designer/designerElectric/editelectriccomponent.h"

#include "command/cmd/designer/designerElectric/schemeTools/fixwire.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergeoverlappingnodes.h"
#include "command/cmd/designer/designerElectric/schemeTools/schemetoolsupport.h"
#include "command/cmd/designer/designerElectric/wiringcleancheck.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/segmentplaces.h"
#include "system/logger/emessage.h"
#include "tools/electriccomponenttools.h"

#include <QSet>

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace cmd {

namespace {

using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;

/// The wires and nodes an edit handed to its pass: the given components' own, and those at their nodes.
struct Touched
{
    QList<WirePtr> wires;
    QList<NodePtr> nodes;
};

Touched touchedBy(const QList<std::shared_ptr<ElectricComponent>>& components)
{
    Touched touched;
    for (const auto& component : components) {
        if (!component)
            continue;
        if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE)
            touched.nodes << std::static_pointer_cast<ElectricNode>(component);
        else
            touched.nodes << component->getConnectedNodes();
        if (component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE)
            touched.wires << std::static_pointer_cast<ElectricWire>(component);
    }
    touched.nodes.removeAll(nullptr);
    for (const auto& node : touched.nodes)
        touched.wires << node->getElectricWires();
    return touched;
}

/// The wires of the scheme's list as the split step began that the split step looks at, in the list's
/// order: the wires of the nets reached, and every wire passing through one of the nodes the edit
/// placed. In a scheme that was clean before the edit, a node the edit did not place lies on no wire the
/// edit did not shape, and the wires it shaped are in the nets reached. Reaching a wire a second time,
/// or one that comes before the wire looked at last, adds nothing.
///
/// The wires through the nodes come from the segment places the scheme keeps, and the wires are ranked
/// by their slots in the list, which keep the list's order while the splits take wires out and append
/// their pieces (a piece has a slot above those of the wires that were there). When the scheme cannot
/// tell (a wire listed twice), one walk over the list finds them, and the wires are ranked by their
/// places in the list as the step began. Either way it keeps the wires by address and no copy of the
/// list, so that the splits change the scheme's list in place. A wire still to be looked at is one the
/// splits before left in the scheme (a split takes out only the wire it looks at, and its step keeps
/// that wire), so its address stays good.
class SplitNeighbourhood
{
public:
    SplitNeighbourhood(ElectricScheme& scheme, const QList<NodePtr>& placed)
        : scheme(scheme), serialsBelow(ElectricWire::nextSerial())
    {
        QVector<QPointF> points;
        for (const auto& node : placed)
            if (node)
                points << QPointF(double(node->x()), double(node->y()));
        std::vector<const ElectricWire*> through;
        bySlot = scheme.electricWiresListedOnce() && (points.isEmpty() || scheme.electricWiresThrough(points, through));
        if (!bySlot) {
            walk(scheme.getElectricWires(), points);
            return;
        }
        round = scheme.electricWireSlotRound();
        slotsBelow = scheme.nextElectricWireSlot();
        if (PostEditElectricComponent::checkNeighbourhoodByWalk)
            checkByWalk(points, through);
        for (const ElectricWire* wire : through)
            pend(wire);
    }

    void reach(const QList<WirePtr>& seedWires, const QList<NodePtr>& seedNodes)
    {
        QList<WirePtr> work;
        for (const auto& wire : seedWires)
            if (wire && !wiresReached.contains(wire.get()))
                work << wire;
        for (const auto& node : seedNodes)
            if (node)
                work << node->getElectricWires();
        for (const auto& start : work) {
            if (!start || wiresReached.contains(start.get()))
                continue;
            QSet<WirePtr> net;
            start->connectedWires(net);
            net.insert(start);
            for (const auto& wire : net) {
                if (wiresReached.contains(wire.get()))
                    continue;
                wiresReached.insert(wire.get());
                pend(wire.get());
            }
        }
    }

    /// The next wire to look at, after the one looked at last; null when none is left.
    WirePtr next()
    {
        if (bySlot && !lost) {
            scheme.nextElectricWireSlot(); // slots given anew, if the list needs it, now
            if (scheme.electricWireSlotRound() != round)
                lose();
        }
        ElectricWire* wire = nullptr;
        if (lost) {
            if (unlooked.empty())
                return nullptr;
            wire = unlooked.front();
            unlooked.pop_front();
        } else {
            auto it = pending.upper_bound(last);
            if (it == pending.end()) {
                pending.clear();
                return nullptr;
            }
            last = it->first;
            wire = it->second;
            pending.erase(pending.begin(), ++it);
        }
        looked.insert(wire);
        return std::static_pointer_cast<ElectricWire>(wire->shared_from_this());
    }

private:
    /// The wire waits for its turn, when it was in the list as the step began.
    void pend(const ElectricWire* wire)
    {
        if (lost || !wire)
            return;
        int rank = -1;
        if (bySlot) {
            rank = scheme.electricWireSlot(wire);
            if (scheme.electricWireSlotRound() != round) {
                lose();
                return;
            }
            if (rank >= slotsBelow)
                rank = -1; // a piece of a split
        } else {
            rank = placeOf(wire);
        }
        if (rank >= 0)
            pending.emplace(rank, const_cast<ElectricWire*>(wire));
    }

    /// The list changed in a way its slots do not follow (not seen from a split): every wire that was
    /// there and is not looked at yet is looked at, in list order. In a clean scheme a wire on which no
    /// node lies is left as it is, so the extra looks change nothing.
    void lose()
    {
        lost = true;
        pending.clear();
        for (const auto& wire : scheme.getElectricWires())
            if (wire && wire->getSerial() < serialsBelow && !looked.contains(wire.get()))
                unlooked.push_back(wire.get());
    }

    /// The list's wires by place and those with a segment through one of the points, in one walk.
    void walk(const QList<WirePtr>& wires, QVector<QPointF> points)
    {
        sortByX(points);
        byPlace.reserve(size_t(wires.size()));
        for (int i = 0; i < wires.size(); ++i) {
            ElectricWire* const wire = wires.at(i).get();
            byPlace.push_back(wire);
            if (wire && meetsAny(*wire, points))
                pending.emplace(i, wire);
        }
    }

    static void sortByX(QVector<QPointF>& points)
    {
        std::sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    }

    /// True when a segment box of the wire holds one of the points (sorted by x).
    static bool meetsAny(const ElectricWire& wire, const QVector<QPointF>& points)
    {
        if (points.isEmpty())
            return false;
        for (const auto& segment : *wire.getSegments()) {
            bool accepts = false;
            const QRectF box = segment ? wireSegmentBox(*segment, accepts) : QRectF();
            if (!accepts)
                continue;
            auto it = std::lower_bound(points.begin(), points.end(), box.left(),
                                       [](const QPointF& p, double x) { return p.x() < x; });
            for (; it != points.end() && it->x() <= box.right(); ++it)
                if (box.top() <= it->y() && it->y() <= box.bottom())
                    return true;
        }
        return false;
    }

    /// The wires through the points as the walk finds them, against the places' answer.
    void checkByWalk(QVector<QPointF> points, const std::vector<const ElectricWire*>& through)
    {
        sortByX(points);
        QSet<const ElectricWire*> walked;
        for (const auto& wire : scheme.getElectricWires())
            if (wire && meetsAny(*wire, points))
                walked.insert(wire.get());
        const QSet<const ElectricWire*> kept(through.begin(), through.end());
        if (walked == kept && int(through.size()) == kept.size())
            return;
        ++PostEditElectricComponent::neighbourhoodMismatches;
        ZOK_LOG(EMessage::WARN, QStringLiteral("The kept segment places found %1 wires through the nodes, a walk %2")
                                    .arg(kept.size())
                                    .arg(walked.size()));
    }

    /// The place of the wire in the list as the step began, by address (sorted once); a wire listed
    /// twice has its last place; -1 when it was not there.
    int placeOf(const ElectricWire* wire)
    {
        if (!placesKnown) {
            placesKnown = true;
            places.reserve(byPlace.size());
            for (int i = 0; i < int(byPlace.size()); ++i)
                if (byPlace[size_t(i)])
                    places.push_back({byPlace[size_t(i)], i});
            std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
                return std::less<const ElectricWire*>()(a.wire, b.wire);
            });
        }
        auto it = std::upper_bound(places.begin(), places.end(), wire, [](const ElectricWire* w, const Place& p) {
            return std::less<const ElectricWire*>()(w, p.wire);
        });
        if (it == places.begin() || (--it)->wire != wire)
            return -1;
        return it->place;
    }

    struct Place
    {
        const ElectricWire* wire;
        int place;
    };
    ElectricScheme& scheme;
    const quint64 serialsBelow;
    /// Ranked by slots (else by places in the list as the step began).
    bool bySlot = false;
    quint64 round = 0;
    int slotsBelow = 0;
    std::vector<ElectricWire*> byPlace;
    bool placesKnown = false;
    std::vector<Place> places;
    QSet<const ElectricWire*> wiresReached;
    /// The wires waiting, by rank, and the rank of the wire looked at last.
    std::map<int, ElectricWire*> pending;
    int last = -1;
    bool lost = false;
    QSet<const ElectricWire*> looked;
    std::deque<ElectricWire*> unlooked;
};

} // namespace

std::atomic<bool> PostEditElectricComponent::checkNeighbourhoodByWalk{false};
std::atomic<int> PostEditElectricComponent::neighbourhoodMismatches{0};

PostEditElectricComponent::PostEditElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components,
                                                     Designer* designer)
    : Base(designer), components(components)
{
    setGroup(GROUP_EDIT);
}

void PostEditElectricComponent::dispose()
{
    refreshProjectTree();
    if (designer)
        designer->refresh();
    setDisposed(true);
}

void PostEditElectricComponent::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus PostEditElectricComponent::execute()
{
    if (replay || !subCommands.isEmpty()) {
        for (const auto& command : subCommands) // a command run again replays its own steps
            command->executeNow();
    } else {
        firstRun();
    }
    // The steps kept are those that changed the scheme; recorded alone, this command carries their marks.
    for (const auto& command : subCommands)
        markProjectChanged(command->getChangeBits());
    return EXECUTED;
}

void PostEditElectricComponent::rememberNames()
{
    if (const auto scheme = schemecmd::schemeOf(designer)) {
        const QList<std::shared_ptr<ElectricWire>> wires = scheme->getElectricWires();
        for (const auto& wire : wires)
            if (wire)
                knownNames.insert(wire, wire->getName());
    }
}

void PostEditElectricComponent::keepWatchedRenames()
{
    // A wire made since the last step is new: the names it got are its first.
    for (const auto& entry : nameWatch->take()) {
        ElectricWire* const wire = entry.first;
        if (wire->getSerial() >= knownBelow || wire->getName() == entry.second)
            continue;
        const auto held = std::static_pointer_cast<ElectricWire>(wire->shared_from_this());
        auto before = std::static_pointer_cast<ElectricWire>(held->getAttributes());
        before->setName(entry.second); // a detached holder: the name spreads nowhere
        auto edit = std::make_shared<EditElectricComponent>(held, before, held->getAttributes(), designer);
        edit->setExecuteFirstTime(false);
        subCommands.append(edit);
        renamed.append(held);
    }
    nameWatch->take(); // the holders named above
    knownBelow = ElectricWire::nextSerial();
}

void PostEditElectricComponent::keepRenames()
{
    if (nameWatch) {
        keepWatchedRenames();
        return;
    }
    for (auto it = knownNames.begin(); it != knownNames.end(); ++it) {
        const QString now = it.key()->getName();
        if (now == it.value())
            continue;
        auto before = std::static_pointer_cast<ElectricWire>(it.key()->getAttributes());
        before->setName(it.value()); // a detached holder: the name spreads nowhere
        auto edit = std::make_shared<EditElectricComponent>(it.key(), before, it.key()->getAttributes(), designer);
        edit->setExecuteFirstTime(false);
        subCommands.append(edit);
        it.value() = now;
        renamed.append(it.key());
    }
    // The known wires hold their names now; only the wires the last step made are new.
    if (const auto scheme = schemecmd::schemeOf(designer)) {
        const QList<std::shared_ptr<ElectricWire>> wires = scheme->getElectricWires();
        for (const auto& wire : wires)
            if (wire && !knownNames.contains(wire))
                knownNames.insert(wire, wire->getName());
    }
}

void PostEditElectricComponent::keep(const std::shared_ptr<Base>& command, ExecutionStatus result)
{
    keepRenames();
    if (!command)
        return;
    if (!afterMove() || result == EXECUTED)
        subCommands.append(command);
}

bool PostEditElectricComponent::hasOverlappingNodes(ElectricComponentTools& tools) const
{
    QList<std::shared_ptr<ElectricNode>> nodes;
    for (const auto& component : components) {
        if (!component)
            continue;
        if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE)
            nodes << std::static_pointer_cast<ElectricNode>(component);
        else
            nodes << component->getConnectedNodes();
    }
    nodes.removeAll(nullptr);
    if (nodes.isEmpty())
        return false;
    // The grid of the scheme's nodes made here serves the split step after, unless a fusion changes them.
    return !tools.findOverlapingNodes(&nodes).isEmpty();
}

void PostEditElectricComponent::firstRun()
{
    const auto scheme = schemecmd::schemeOf(designer);
    if (!scheme)
        return;
    Touched touched = touchedBy(components);
    // When the pass before left the wiring clean and nothing but what this pass is handed changed since,
    // only the neighbourhood of the edit can need mending; otherwise the steps look at the whole scheme.
    const quint64 runsBefore = editRuns();
    const quint64 ownRunsBefore = editRunsOnThisThread();
    {
        QSet<const ElectricComponent*> handed;
        for (const auto& component : components)
            handed.insert(component.get());
        for (const auto& node : touched.nodes)
            handed.insert(node.get());
        for (const auto& wire : touched.wires)
            handed.insert(wire.get());
        nearTheEdit = scheme->isWiringCleanApartFrom(
            runsBefore, [&handed](const ElectricComponent* component) { return handed.contains(component); });
    }
    scheme->dropWiringCleanMark();
    // Near the edit, the renames are those the watch sees; over the whole scheme, every wire's name is
    // compared after each step.
    std::optional<ElectricWire::NameWatch> watch;
    struct Unwatch
    {
        ElectricWire::NameWatch*& watch;
        ~Unwatch() { watch = nullptr; }
    } unwatch{nameWatch};
    if (nearTheEdit) {
        watch.emplace();
        nameWatch = &*watch;
        knownBelow = ElectricWire::nextSerial();
    } else {
        rememberNames();
    }
    // The node search of the overlap check and of the split step; it lets go of its copies of the
    // scheme's lists when the split step is over, so that the later steps change the lists in place.
    std::optional<ElectricComponentTools> tools(std::in_place, scheme);
    std::shared_ptr<MergeOverlappingNodes> merge;
    if (afterMove() || hasOverlappingNodes(*tools)) {
        // After drawing, nodes of the given wires lying on another node (a drawn wire that started or
        // ended on a node of a wire that was there, on a node of its own) become that node first: two
        // nodes at one place would let the joins below fold the drawn wire back onto the old one.
        merge = std::make_shared<MergeOverlappingNodes>(components, designer);
        keep(merge, merge->executeNow());
    }

    // Each split and join ends by asking for the segment table; it is made once, when the steps are over
    // (or when it is read).
    std::optional<ElectricScheme::SegmentsTableDeferral> oneTable;
    oneTable.emplace(scheme);
    // Every wire of the scheme on which a node now lies is split there, in the order of the wire list.
    // The copy of the list goes with the step, as the search does.
    int nameRefusals = 0;
    {
        // What is added is joined only where the user put it: a terminal of an element that a wire merely
        // runs over stays apart from that wire, or the element would be bridged. The terminals of the
        // elements added here are what their wires are split at.
        QSet<const ElectricNode*> placedTerminals;
        const bool added = !afterMove() && std::any_of(components.begin(), components.end(), [](const auto& c) {
            return c && c->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE;
        });
        if (added)
            for (const auto& component : components)
                if (component && component->isFromElementFamilyType())
                    for (const auto& node : component->getConnectedNodes())
                        placedTerminals.insert(node.get());
        auto split = [&](const WirePtr& wire, QList<NodePtr>& nodes) {
            if (!wire || !tools->findNodesOnWire(wire, nodes))
                return false;
            if (added) {
                nodes.erase(std::remove_if(nodes.begin(), nodes.end(),
                                           [&](const NodePtr& node) {
                                               return node && node->isElementChild() &&
                                                      !placedTerminals.contains(node.get()) &&
                                                      wire->getNodeIndex(node) < 0;
                                           }),
                            nodes.end());
                if (nodes.isEmpty())
                    return false;
            }
            if (auto command = schemecmd::splitCommand(wire, nodes, designer))
                keep(command, command->executeNow());
            return true;
        };
        if (!nearTheEdit) {
            const QList<WirePtr> wires = scheme->getElectricWires();
            for (const auto& wire : wires) {
                QList<NodePtr> nodes;
                split(wire, nodes);
            }
        } else {
            // In a scheme cleaned before the edit, only the wires near what the edit touched can have a
            // node on them now. Each split or rename widens that neighbourhood by the nets it reached.
            if (merge)
                touched.nodes += merge->getNewNodes();
            SplitNeighbourhood near(*scheme, touched.nodes);
            near.reach(touched.wires + takeRenamed(), touched.nodes);
            for (WirePtr wire = near.next(); wire; wire = near.next()) {
                QList<NodePtr> nodes;
                const bool cut = split(wire, nodes);
                QList<WirePtr> renamedWires = takeRenamed();
                if (!cut && renamedWires.isEmpty())
                    continue;
                for (int end = 0; end < 2; ++end)
                    if (const auto node = wire->getNodeNo(end))
                        nodes << node;
                near.reach(renamedWires, nodes);
            }
        }
        nameRefusals = tools->getNameRefusals();
        tools.reset();
    }

    // The given wires join their neighbours at free two-way nodes.
    for (const auto& component : components) {
        if (!component || component->getType() != ElectricComponent::ELECTRIC_WIRE_TYPE)
            continue;
        for (const auto& node : component->getConnectedNodes()) {
            if (!node || node->getConnectedComponentsCount() != 2 || node->isElementChild())
                continue;
            if (auto merge = schemecmd::mergeWiresCommand(node, designer, scheme))
                keep(merge, merge->executeNow());
        }
    }

    auto fix = std::make_shared<FixWire>(components, designer);
    fix->setNearTheEditOnly(nearTheEdit);
    keep(fix, fix->executeNow());
    oneTable.reset();
    keepRenames();
    knownNames.clear();
    renamed.clear();

    // The wiring is clean now, unless a node was left on a wire because the names could not join (a
    // later search over the whole scheme would meet it again) or a command of another thread ran
    // meanwhile.
    const bool ownRunsOnly = editRuns() - runsBefore == editRunsOnThisThread() - ownRunsBefore;
    if (nameRefusals == 0 && ownRunsOnly)
        scheme->markWiringClean(editRuns());
}

bool PostEditElectricComponent::markCleanWhenNothingToMend(const std::shared_ptr<ElectricScheme>& scheme)
{
    return WiringCleanCheck(scheme).step(-1) == WiringCleanCheck::MARKED;
}

QList<std::shared_ptr<ElectricWire>> PostEditElectricComponent::takeRenamed()
{
    QList<std::shared_ptr<ElectricWire>> taken;
    taken.swap(renamed);
    return taken;
}

std::shared_ptr<Base> PostEditElectricComponent::makeReversed() const
{
    auto reversed = makeSame();
    reversed->replay = true;
    for (int i = subCommands.size() - 1; i >= 0; --i)
        if (auto r = subCommands.at(i)->getReversed())
            reversed->subCommands.append(r);
    return reversed;
}

PostAddElectricComponent::PostAddElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components,
                                                   Designer* designer)
    : PostEditElectricComponent(components, designer)
{
}

std::shared_ptr<Base> PostAddElectricComponent::getReversed()
{
    return makeReversed();
}

std::shared_ptr<PostEditElectricComponent> PostAddElectricComponent::makeSame() const
{
    return std::make_shared<PostAddElectricComponent>(getComponents(), designer);
}

PostMoveElectricComponent::PostMoveElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components,
                                                     Designer* designer)
    : PostEditElectricComponent(components, designer)
{
}

std::shared_ptr<Base> PostMoveElectricComponent::getReversed()
{
    return makeReversed();
}

std::shared_ptr<PostEditElectricComponent> PostMoveElectricComponent::makeSame() const
{
    return std::make_shared<PostMoveElectricComponent>(getComponents(), designer);
}

} // namespace cmd
