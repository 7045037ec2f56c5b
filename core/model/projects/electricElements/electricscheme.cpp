// The scheme itself: construction, copy and destruction, adding components, the scene, the grid and
// the simple queries. Storage and look-ups have source files of their own.

#include "core/model/projects/electricElements/electricscheme.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"

#include "core/model/projects/electricElements/departedcomponents.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/electricElements/powerconnectiontree.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

// Qt paints higher z values on top, so nodes cover wires, wires cover elements, and blocks lie
// behind them all. Labels share ELEMENT_Z with the elements.
constexpr qreal NODE_Z = 100.0;
constexpr qreal WIRE_Z = 99.0;
constexpr qreal ELEMENT_Z = 98.0;
constexpr qreal BLOCK_Z = -100.0;

// Index 0 of the setting's selection list means SINGLE_LINE; any other index means MULTI_LINE.
qint32 lineTypeOfSetting()
{
    const QVariant value = Settings::getInstance()->getValue(QStringLiteral("Electric scheme/Electric scheme type"));
    return value.value<SelectionList>().getCurrent() != 0 ? ElectricScheme::MULTI_LINE : ElectricScheme::SINGLE_LINE;
}

int registerMetaType()
{
    // The function-local static runs the registration once, however many schemes are constructed;
    // later calls just return the kept id.
    static const int id = qRegisterMetaType<ElectricSchemePtr>("ElectricSchemePtr");
    return id;
}

} // namespace

float ElectricScheme::calibrationMultiplier = 1.0f;

// Drawing switches and calibration
float ElectricScheme::segmentSnapRadius = 0.01f;
bool ElectricScheme::enableNodeToSegmentsSnapping = true;
bool ElectricScheme::drawMode = true;
bool ElectricScheme::drawBoundings = false;
bool ElectricScheme::drawElectricId = false;

void ElectricScheme::calibrate()
{
    const quint32 bits = 0x4071DFE1u;
    float value = 0.0f;
    // Copying the bytes gives the float exactly this bit pattern, with no rounding of a decimal
    // literal; a pointer cast would break the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    calibrationMultiplier = value;
}
// End of drawing switches and calibration

// ---- construction, copy and destruction

ElectricScheme::ElectricScheme() : ElectricScheme(ELECTRIC_SCHEME) {}

// The line type is read from the settings at construction, whereas the copy constructor takes it
// from the source scheme.
ElectricScheme::ElectricScheme(SchemeType type) : schemeType(type), lineType(lineTypeOfSetting())
{
    registerMetaType();
}

// Builds a deep copy in order of dependency. Nodes come first, because elements, wires and groups
// are linked to the copied nodes; elements come before groups, because group members are looked up
// among the copied elements. Components that report they cannot be serialized are left out. The
// enable_shared_from_this base starts fresh, so the copy does not share the source's ownership.
ElectricScheme::ElectricScheme(const ElectricScheme& other)
    : Serializable(other), std::enable_shared_from_this<ElectricScheme>(), viewScale(other.viewScale),
      lineType(other.lineType)
{
    registerMetaType();

    // Counterparts of the source's nodes and elements, by address: the copy links through them.
    QHash<const ElectricNode*, std::shared_ptr<ElectricNode>> nodeCopies;
    nodeCopies.reserve(other.nodes.size());
    for (const auto& node : other.nodes) {
        if (!node || !node->canBeSerialized())
            continue;
        auto copy = std::make_shared<ElectricNode>(*node);
        nodeCopies.insert(node.get(), copy);
        // Going through insertElectricNode keeps nodeSet, nodePositions and nodePlaces informed of
        // the new node; the list's size as index means append.
        insertElectricNode(nodes.size(), copy);
    }

    // Links target to the copies of the source component's nodes. A node that the source scheme
    // does not list has no copy; it is logged and skipped, since linking the original would tie
    // the copy to the other scheme.
    const auto takeNodes = [&nodeCopies](const ElectricElement& source, ElectricElement& target) {
        for (const auto& node : source.getConnectedNodes()) {
            if (!node || !node->canBeSerialized())
                continue;
            const auto found = nodeCopies.constFind(node.get());
            if (found == nodeCopies.constEnd()) {
                ZOK_LOG(EMessage::WARN, QStringLiteral("Nie mozna znaleść węzła w kopiowanym schemacie. Węzeł nie "
                                                       "zostanie dodany do kopiowanego elementu"));
                continue;
            }
            target.addElectricNode(*found);
        }
    };

    QHash<const ElectricElement*, std::shared_ptr<ElectricElement>> elementCopies;
    elementCopies.reserve(other.elements.size());
    for (const auto& element : other.elements) {
        if (!element || !element->canBeSerialized())
            continue;
        auto copy = std::make_shared<ElectricElement>(*element);
        takeNodes(*element, *copy);
        copy->setCompositionPath(element->getCompositionPath());
        // The element is listed by hand because insertElectricElement would also load labels from
        // the parameters. The enterElement call has to stay, as the destructor calls leaveElement
        // for each listed element.
        registerComponent(copy);
        elements.append(copy);
        enterElement(copy);
        elementCopies.insert(element.get(), copy);
    }

    for (const auto& wire : other.wires) {
        if (!wire || !wire->canBeSerialized())
            continue;
        // A wire is copied only if both its ends have copies. With one end missing the whole wire
        // is dropped, so no copied wire is left hanging on a node of the source.
        const auto end0 = wire->getNodeNo(0);
        const auto end1 = wire->getNodeNo(1);
        if (!end0 || !end1 || !end0->canBeSerialized() || !end1->canBeSerialized())
            continue;
        const auto copy0 = nodeCopies.value(end0.get());
        const auto copy1 = nodeCopies.value(end1.get());
        if (!copy0 || !copy1)
            continue;
        auto copy = std::make_shared<ElectricWire>(*wire);
        copy->setNodeNo(copy0, 0);
        copy->setNodeNo(copy1, 1);
        registerComponent(copy);
        wireSet.inserted(copy.get(), wires.size());
        wires.append(copy);
        ++wireListEdits;
    }

    for (const auto& label : other.labels) {
        if (!label || !label->canBeSerialized())
            continue;
        auto copy = std::make_shared<ElectricLabel>(*label);
        registerComponent(copy);
        labels.append(copy);
    }

    for (const auto& block : other.blocks) {
        if (!block || !block->canBeSerialized())
            continue;
        auto copy = std::make_shared<ElectricBlock>(*block);
        registerComponent(copy);
        blocks.append(copy);
    }

    for (const auto& group : other.groups) {
        if (!group || !group->canBeSerialized())
            continue;
        auto copy = std::make_shared<ElectricGroup>(*group);
        // Members are translated to their copies by address. A member whose element was not copied
        // from the source's element list is left out of the new group.
        QList<std::shared_ptr<ElectricElement>> members;
        for (const auto& member : group->getElectricElements()) {
            if (const auto counterpart = elementCopies.value(member.get()))
                members.append(counterpart);
        }
        copy->groupElements(members);
        takeNodes(*group, *copy);
        registerComponent(copy);
        groups.append(copy);
    }
}

// Takes the links apart from both sides before any list is cleared: components let go of their
// nodes, then nodes of their components. Links that run in cycles would otherwise keep the
// components alive after the scheme is gone.
ElectricScheme::~ElectricScheme()
{
    for (const auto& element : elements) {
        if (!element)
            continue;
        element->clearConnectedNodes();
        element->setParentComposition(nullptr);
    }
    for (const auto& group : groups) {
        if (!group)
            continue;
        group->clearConnectedNodes();
        group->setParentComposition(nullptr);
        // Members are unlinked through their group as well, whether or not the elements list also
        // holds them.
        for (const auto& member : group->getElectricElements()) {
            if (!member)
                continue;
            member->clearConnectedNodes();
            member->setParentComposition(nullptr);
        }
    }
    for (const auto& wire : wires) {
        if (wire)
            wire->clearConnectedNodes();
    }
    for (const auto& node : nodes) {
        if (node)
            node->clearConnectedComponents();
    }
    // Components that left the scheme earlier (held by commands that are gone by now) are linked
    // among themselves in cycles; no command can bring them back into this scheme any more.
    departedcomponents::releaseDeparted(this);
    // Gives back the holder count taken by enterElement, so it has to run while the list still has
    // its elements.
    for (const auto& element : elements)
        leaveElement(element);
    elements.clear();
    wires.clear();
    wireEnds->invalidate();
    ++wireListEdits;
    labels.clear();
    blocks.clear();
    nodes.clear();
    nodePlaces->invalidate();
    powerConnectionTree.reset();
    // The segment table goes together with its records, because tabledWires and tabledOrder name
    // wires by bare address. Zero tabledReadings marks the record of reshapes as not to be relied
    // on.
    segmentsToWires.clear();
    tabledWires.clear();
    tabledStamps.clear();
    tabledOrder.clear();
    orderedSegments.clear();
    tableTracked = false;
    tableMade = false;
    tabledReadings = 0;
    temporaryFigures.clear();
    groups.clear();
}

// ---- adding and inserting

void ElectricScheme::registerComponent(const std::shared_ptr<ElectricComponent>& component)
{
    // The insert methods run this before the component joins its list. Noting the newcomer as
    // edited matters: a scheme marked clean then knows that this component still has to be looked
    // at.
    idManager.registerComponent(component);
    departedcomponents::noteEntered(component.get());
    noteEditedComponent(component.get());
}

// ---- clean state of the wiring

void ElectricScheme::markWiringClean(quint64 editRuns)
{
    // Starts a new period: the wiring counts as clean for this edit run, and noteEditedComponent
    // collects what is touched from now on.
    wiringClean.set = true;
    wiringClean.editRuns = editRuns;
    wiringClean.changed.clear();
}

// Gives up the mark altogether, not just for some components. Until markWiringClean is called
// again, isWiringCleanApartFrom answers false whatever it is asked.
void ElectricScheme::dropWiringCleanMark()
{
    ++wiringChangeCount;
    wiringClean.set = false;
    wiringClean.changed.clear();
}

void ElectricScheme::noteEditedComponent(const ElectricComponent* component)
{
    ++wiringChangeCount;
    if (!wiringClean.set)
        return;
    // An edit of many components is cleaned over the whole scheme anyway.
    constexpr int MOST_NOTED = 4096;
    // With 4096 components noted, the next call drops the mark and the whole set, even if its
    // component is already in there. That bounds both the set and the walk in
    // isWiringCleanApartFrom.
    if (wiringClean.changed.size() >= MOST_NOTED)
        dropWiringCleanMark();
    else
        wiringClean.changed.insert(component);
}

// True only if the mark is set, belongs to this very edit run, and accepts agrees to each
// component changed since. The walk ends at the first refusal; with nothing changed the answer is
// true without a call to accepts.
bool ElectricScheme::isWiringCleanApartFrom(quint64 editRuns,
                                            const std::function<bool(const ElectricComponent*)>& accepts) const
{
    if (!wiringClean.set || wiringClean.editRuns != editRuns)
        return false;
    for (const ElectricComponent* component : wiringClean.changed)
        if (!accepts(component))
            return false;
    return true;
}

bool ElectricScheme::holdsNode(const ElectricNode* node)
{
    // Answers from a counted set instead of scanning the list; the set has to be synced with the
    // list before it is asked.
    nodeSet.sync(nodes);
    return nodeSet.counts.contains(node);
}

int ElectricScheme::indexOfElectricWire(const std::shared_ptr<ElectricWire>& wire) const
{
    // A null wire gives -1 without touching the position index.
    return wire ? wirePositions.indexOf(wires, wire.get()) : -1;
}

int ElectricScheme::indexOfElectricNode(const std::shared_ptr<ElectricNode>& node) const
{
    return node ? nodePositions.indexOf(nodes, node.get()) : -1;
}

int ElectricScheme::lastIndexOfElectricComponent(const std::shared_ptr<ElectricComponent>& component) const
{
    return lastIndexOfElectricComponent(component.get());
}

// Picks the list by the component's type and looks for the address from the end, so a component
// listed twice is found at its later place. Nodes and wires use their position indexes, the
// shorter code path for the rest is a backward scan. Null or a type with no list here gives -1.
int ElectricScheme::lastIndexOfElectricComponent(const ElectricComponent* component) const
{
    if (!component)
        return -1;
    const auto scan = [component](const auto& list) {
        for (int i = list.size() - 1; i >= 0; --i)
            if (static_cast<const ElectricComponent*>(list.at(i).get()) == component)
                return i;
        return -1;
    };
    switch (component->getType()) {
    case ElectricComponent::ELECTRIC_NODE_TYPE:
        return nodePositions.lastIndexOf(nodes, static_cast<const ElectricNode*>(component));
    case ElectricComponent::ELECTRIC_WIRE_TYPE:
        return wirePositions.lastIndexOf(wires, static_cast<const ElectricWire*>(component));
    case ElectricComponent::ELECTRIC_ELEMENT_TYPE:
        return scan(elements);
    case ElectricComponent::ELECTRIC_LABEL_TYPE:
        return scan(labels);
    case ElectricComponent::ELECTRIC_BLOCK_TYPE:
        return scan(blocks);
    case ElectricComponent::ELECTRIC_GROUP_TYPE:
        return scan(groups);
    default:
        return -1;
    }
}

bool ElectricScheme::holdsWire(const ElectricWire* wire)
{
    wireSet.sync(wires);
    return wireSet.counts.contains(wire);
}

void ElectricScheme::setSceneOf(const std::shared_ptr<ElectricComponent>& component, qreal z)
{
    // Without a scene there is nothing to do: setScene later hands z values and scene to whatever
    // is listed by then.
    if (!scene)
        return;
    component->setZValue(z);
    component->addToScene(scene.data());
}

// Elements are duplicates if their ids are equal, whereas nodes and wires are compared by address.
// Calling insertElectricElement directly skips this check.
void ElectricScheme::addElectricElement(std::shared_ptr<ElectricElement> element)
{
    if (!element)
        return;
    if (holdsElementId(element->getZOKID()))
        return;
    insertElectricElement(elements.size(), element);
}

// Looks the id up in a hash of counts that is made on first use and made again whenever
// ElectricElement::heldZOKIDChanges() has moved. That counter belongs to the class, not to one
// scheme, so a change outside this scheme can cause a rebuild too. An id that is not in the hash
// counts as 0.
bool ElectricScheme::holdsElementId(const ZOKID& id) const
{
    const quint64 changes = ElectricElement::heldZOKIDChanges();
    if (!elementIdsMade || elementIdsAt != changes) {
        elementIds.clear();
        elementIds.reserve(elements.size());
        for (const auto& held : elements)
            if (held)
                ++elementIds[held->getZOKID()];
        elementIdsMade = true;
        elementIdsAt = changes;
    }
    return elementIds.value(id) > 0;
}

// Counterpart of leaveElement; each listing of an element needs one call of each. The id is
// counted only if the hash exists, since the first holdsElementId builds it from the list anyway.
void ElectricScheme::enterElement(const std::shared_ptr<ElectricElement>& element)
{
    if (!element)
        return;
    element->countHolder(true);
    if (elementIdsMade)
        ++elementIds[element->getZOKID()];
}

void ElectricScheme::leaveElement(const std::shared_ptr<ElectricElement>& element)
{
    if (!element)
        return;
    element->countHolder(false);
    if (!elementIdsMade)
        return;
    // Counts are needed because two elements may share an id: with a count of 2, one leaving makes
    // it 1 and the id is still held. At 0 the entry is removed.
    auto it = elementIds.find(element->getZOKID());
    if (it != elementIds.end() && --it.value() <= 0)
        elementIds.erase(it);
}

// Inserts with no check for duplicates. The index has to lie between 0 and the list's size, where
// the size means append; the same holds for the other insert methods.
void ElectricScheme::insertElectricElement(int index, std::shared_ptr<ElectricElement> element)
{
    if (!element)
        return;
    registerComponent(element);
    elements.insert(index, element);
    enterElement(element);
    element->loadLabelsFromParameters();
    setSceneOf(element, ELEMENT_Z);
}

void ElectricScheme::addElectricNode(std::shared_ptr<ElectricNode> node)
{
    if (!node || holdsNode(node.get()))
        return;
    insertElectricNode(nodes.size(), node);
}

void ElectricScheme::addElectricWire(std::shared_ptr<ElectricWire> wire)
{
    if (!wire || holdsWire(wire.get()))
        return;
    insertElectricWire(wires.size(), wire);
}

// Labels, blocks and groups are appended without a check for duplicates, so adding the same one
// twice lists it twice.
void ElectricScheme::addElectricLabel(std::shared_ptr<ElectricLabel> label)
{
    insertElectricLabel(label, labels.size());
}

void ElectricScheme::addElectricBlock(std::shared_ptr<ElectricBlock> block)
{
    insertElectricBlock(block, blocks.size());
}

void ElectricScheme::addElectricGroup(std::shared_ptr<ElectricGroup> group, bool withMembers)
{
    insertElectricGroup(group, groups.size(), withMembers);
}

void ElectricScheme::insertElectricNode(int index, std::shared_ptr<ElectricNode> node)
{
    if (!node)
        return;
    registerComponent(node);
    // The helpers expect the size from before the insertion. nodeSet and nodePositions are told
    // before the list grows, nodePlaces after it with one subtracted: for a list of 5 all of them
    // get 5. Moving a call across the insert means adjusting its number.
    nodeSet.inserted(node.get(), nodes.size());
    nodePositions.inserting(node.get(), index, nodes.size());
    nodes.insert(index, node);
    nodePlaces->inserted(node.get(), nodes.size() - 1);
    setSceneOf(node, NODE_Z);
}

void ElectricScheme::insertElectricWire(int index, std::shared_ptr<ElectricWire> wire)
{
    if (!wire)
        return;
    registerComponent(wire);
    // Same order as for nodes: wireSet and wirePositions hear of the wire before the list grows,
    // wireEnds afterwards, each with the old size.
    wireSet.inserted(wire.get(), wires.size());
    wirePositions.inserting(wire.get(), index, wires.size());
    wires.insert(index, wire);
    wireEnds->inserted(wire.get(), wires.size() - 1);
    // makeSegmentsTable compares this counter with the one it kept; without the step it could take
    // the changed list for the old one.
    ++wireListEdits;
    // The bounds are made before the wire reaches the scene, because Qt finds and paints items by
    // their bounding rectangles.
    wire->rebuildBoundingRect();
    setSceneOf(wire, WIRE_Z);
}

void ElectricScheme::insertElectricLabel(std::shared_ptr<ElectricLabel> label, int index)
{
    if (!label)
        return;
    registerComponent(label);
    labels.insert(index, label);
    setSceneOf(label, ELEMENT_Z);
}

void ElectricScheme::insertElectricBlock(std::shared_ptr<ElectricBlock> block, int index)
{
    if (!block)
        return;
    registerComponent(block);
    blocks.insert(index, block);
    setSceneOf(block, BLOCK_Z);
}

void ElectricScheme::insertElectricGroup(std::shared_ptr<ElectricGroup> group, int index, bool withMembers)
{
    Q_UNUSED(withMembers);
    if (!group)
        return;
    registerComponent(group);
    groups.insert(index, group);
    if (scene)
        group->addToScene(scene.data());
}

// ---- scene

void ElectricScheme::setScene(QGraphicsScene* newScene)
{
    scene = newScene;
    QGraphicsScene* target = scene.data();
    // The z value is set in any case; add decides only whether the component itself goes to the
    // scene.
    const auto show = [target](const std::shared_ptr<ElectricComponent>& component, qreal z, bool add) {
        component->setZValue(z);
        if (add)
            component->addToScene(target);
    };
    for (const auto& node : nodes)
        show(node, NODE_Z, true);
    // An element or group that sits in a group gets its z value but is not added on its own.
    for (const auto& element : elements)
        show(element, ELEMENT_Z, !element->isGrouped());
    for (const auto& group : groups)
        show(group, ELEMENT_Z, !group->isGrouped());
    for (const auto& label : labels)
        show(label, ELEMENT_Z, true);
    for (const auto& wire : wires)
        show(wire, WIRE_Z, true);
    for (const auto& block : blocks)
        show(block, BLOCK_Z, true);
}

QGraphicsScene* ElectricScheme::getScene() const
{
    return scene.data();
}

// ---- grid

float ElectricScheme::gridStep()
{
    const QVariant value = Settings::getInstance()->getValue(QStringLiteral("Electric scheme/Grid level"));
    const int level = value.value<TypeInt>().getValue();
    // Each level down halves the step: level 10 gives 1.89, level 9 gives 0.945 and level 8 gives
    // 0.4725.
    return float(1.89 / std::pow(2.0, double(10 - level)));
}

QPointF ElectricScheme::correctPointToGrid(const QPointF& point) const
{
    const float s = gridStep();
    const auto snap = [s](double c) -> double {
        // The cast cuts toward zero, so g is the grid line on the zero side of c, and a correction
        // has to step away from zero. With a step of 0.4725, 1.0 gives k = 2 and stays at 0.945;
        // 1.3 is 0.355 past that line, more than half a step, and goes to 1.4175. Likewise -1.3
        // goes to -1.4175.
        const int k = int(c / s);
        const float g = float(k) * s;
        if (std::fabs(double(g) - c) > double(s) / 2.0)
            return c > 0 ? double(float(k + 1) * s) : double(float(k - 1) * s);
        return double(g);
    };
    return QPointF(snap(point.x()), snap(point.y()));
}

Vec2f ElectricScheme::correcPositionToGrid(QList<std::shared_ptr<ElectricComponent>> components)
{
    // The move below does not note its components one by one, so the clean mark is given up as a
    // whole, even if no snap point turns up.
    dropWiringCleanMark();
    QSet<QPointF> points;
    for (const auto& component : components) {
        if (component)
            points.unite(component->getGridSnapPoints());
    }
    if (points.isEmpty())
        return Vec2f(0.0f, 0.0f);
    // A single snap point, whichever the set yields first, decides the offset for everything. The
    // listed components therefore keep their places relative to each other, and the other points
    // need not land on the grid.
    const QPointF p = *points.constBegin();
    const QPointF q = correctPointToGrid(p);
    const Vec2f d(float(q.x() - p.x()), float(q.y() - p.y()));

    // Each node moves once, however many of the listed components reach it.
    QSet<const ElectricComponent*> moved;
    const auto moveNode = [&moved, &d](const std::shared_ptr<ElectricNode>& node) {
        if (node && !moved.contains(node.get())) {
            moved.insert(node.get());
            node->translateTotal(d);
        }
    };
    for (const auto& component : components) {
        if (!component)
            continue;
        // Nodes go through moveNode even when listed themselves; otherwise a node listed next to
        // its wire would be shifted twice.
        if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE) {
            moveNode(std::static_pointer_cast<ElectricNode>(component));
            continue;
        }
        component->translateTotal(d);
        if (component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
            const auto wire = std::static_pointer_cast<ElectricWire>(component);
            for (int end = 0; end < 2; ++end) {
                const auto node = wire->getNodeNo(end);
                // A node that belongs to an element is not dragged along by the wire. It moves
                // only if it is listed itself or reached through another listed component, such as
                // its element.
                if (node && !node->isElementChild())
                    moveNode(node);
            }
        } else {
            for (const auto& node : component->getConnectedNodes())
                moveNode(node);
        }
    }
    return d;
}

// ---- segments and temporary figures

void ElectricScheme::updateSegmentsList()
{
    // While a SegmentsTableDeferral is alive the request is only remembered, so many edits in a
    // row cost one table.
    if (segmentsDeferrals > 0) {
        segmentsOwed = true;
        return;
    }
    makeSegmentsTable();
}

void ElectricScheme::flushSegmentsTable()
{
    if (segmentsOwed)
        makeSegmentsTable();
}

ElectricScheme::SegmentsTableDeferral::SegmentsTableDeferral(const std::shared_ptr<ElectricScheme>& scheme)
    : scheme(scheme)
{
    // A counter rather than a flag, so that deferrals can be nested: with two alive, the end of
    // the inner one takes it from 2 to 1 and no table is made yet.
    if (scheme)
        ++scheme->segmentsDeferrals;
}

ElectricScheme::SegmentsTableDeferral::~SegmentsTableDeferral()
{
    // The last deferral to end makes the table, and only if an update was asked for in the
    // meantime or is still owed.
    if (scheme && --scheme->segmentsDeferrals == 0)
        scheme->flushSegmentsTable();
}

// Tries the cheap ways first: keep the table, apply the reshapes recorded by wireEnds, walk the
// recorded stamps if the list is unchanged, compare wire by wire if it is not, and finally
// rebuild. Whichever way succeeds has to leave tabledClock at the value read at the start.
void ElectricScheme::makeSegmentsTable()
{
    segmentsOwed = false;
    // The clock is read before the wires: a change made after this point moves it past the value kept.
    const quint64 clock = ElectricWire::segmentsClock();
    // The size is compared besides the edit counter, so a list whose length changed is noticed
    // even if the counter did not move.
    const bool listKept = tableMade && wireListEdits == tabledWireListEdits && wires.size() == tabledWireCount;
    if (listKept && clock == tabledClock && !ElectricWire::anySegmentsEditOpen())
        return; // no wire came or went and no wire anywhere changed its segments: a new table would be this one
    const RecordedSync recorded = syncRecordedWires(listKept);
    if (recorded == RecordedSync::DONE) {
        tabledClock = clock;
        return;
    }
    // UNTRUSTED means that the table has not been touched yet, so another partial way may still be
    // tried. After HALF_DONE only a rebuild will do.
    if (recorded == RecordedSync::UNTRUSTED && listKept && syncKeptWires()) {
        restartRecord();
        tabledClock = clock;
        return;
    }
    // With listKept still true here, syncKeptWires has failed and may have left the table half
    // changed. Without tracking there are no records per wire to compare with. Both cases lead to
    // a rebuild, as does a failed syncSegmentsTable.
    if (recorded == RecordedSync::HALF_DONE || listKept || !tableTracked || !syncSegmentsTable())
        rebuildSegmentsTable();
    recordTabledOrder();
    restartRecord();
    tabledClock = clock;
    tableMade = true;
}

ElectricScheme::RecordedSync ElectricScheme::syncRecordedWires(bool listKept)
{
    if (!tableMade || !tableTracked || tabledReadings == 0)
        return RecordedSync::UNTRUSTED;
    wireEnds->sync(wires);
    if (!wireEnds->usable() || wireEnds->readings() != tabledReadings)
        return RecordedSync::UNTRUSTED; // the ends read the list again: some change may have gone unheard
    const WireEnds::Reshapes taken = wireEnds->takeReshapes();
    // Wires in another order would make a new table in another order, even with no segment moved.
    bool changed = !listKept;
    // Departed wires give up their segments first, so that a segment passed on to another wire is
    // free when redoTabledWires enters it. The address of a departed wire serves only as a key
    // here and is not dereferenced.
    for (const ElectricWire* wire : taken.left) {
        const auto it = tabledWires.find(wire);
        if (it == tabledWires.end())
            continue;
        dropTabledWire(wire, it.value());
        tabledWires.erase(it);
        changed = true;
    }
    QList<std::shared_ptr<ElectricWire>> reshaped;
    for (const ElectricWire* wire : taken.changed) {
        // A wire whose segments edit is still open may change after this table: it stays recorded.
        if (wire->isSegmentsEditOpen())
            wireEnds->reshaped(wire);
        // The index operator creates an entry for a wire that is new to the table; redoTabledWires
        // fills it once the wire counts as reshaped.
        if (!stillHolds(tabledWires[wire], *wire))
            reshaped.append(
                std::static_pointer_cast<ElectricWire>(const_cast<ElectricWire*>(wire)->shared_from_this()));
    }
    // The recorded stamps are not kept up here: the walk over them has to wait for the next whole table.
    tabledStamps.clear();
    if (!listKept) {
        tabledWireListEdits = wireListEdits;
        tabledWireCount = wires.size();
        // The position index keeps the list's order in one array: reading it costs a fraction of a walk
        // over the list's entries, which would make every edit that adds or removes a wire pay for the
        // whole list.
        if (!wirePositions.inOrder(wires, tabledOrder)) {
            tabledOrder.clear();
            tabledOrder.reserve(size_t(wires.size()));
            for (const auto& wire : std::as_const(wires))
                tabledOrder.push_back(wire.get());
        }
    }
    // A changed list alone is enough to go on, because the order returned by getSegments follows
    // the order of the wires.
    if (!changed && reshaped.isEmpty())
        return RecordedSync::DONE;
    tableChanged(false);
    return redoTabledWires(reshaped) ? RecordedSync::DONE : RecordedSync::HALF_DONE;
}

// Used after the table was made from the wires themselves. Reshapes recorded up to now are already
// in it and are thrown away, except for wires with an open edit, which may still change. Zero
// readings makes the next syncRecordedWires return UNTRUSTED.
void ElectricScheme::restartRecord()
{
    wireEnds->sync(wires);
    const WireEnds::Reshapes taken = wireEnds->takeReshapes();
    for (const ElectricWire* wire : taken.changed)
        if (wire->isSegmentsEditOpen())
            wireEnds->reshaped(wire);
    tabledReadings = wireEnds->usable() ? wireEnds->readings() : 0;
}

// An equal stamp settles the question at once unless an edit is open. Otherwise the segments are
// compared by address and position, so the same segments in another order count as changed. On a
// match the newer stamp is stored, which makes the next check quick again.
bool ElectricScheme::stillHolds(TabledWire& tabled, const ElectricWire& wire)
{
    if (tabled.stamp == wire.getSegmentsStamp() && !wire.isSegmentsEditOpen())
        return true;
    // A wire whose stamp moved may still hold the segments it had (an edit that changed nothing).
    const QList<std::shared_ptr<Segment>>& segments = *wire.getSegments();
    if (tabled.segments.size() != size_t(segments.size()))
        return false;
    for (int i = 0; i < segments.size(); ++i)
        if (tabled.segments[size_t(i)] != segments.at(i).get())
            return false;
    tabled.stamp = wire.getSegmentsStamp();
    return true;
}

bool ElectricScheme::syncKeptWires()
{
    // The wires are those recorded, in the same order (the list holds them): one walk over the
    // recorded stamps finds those that moved.
    if (tabledStamps.size() != tabledOrder.size())
        return false; // the table was brought up from the ends' record, which keeps no stamps
    std::vector<size_t> moved;
    const size_t count = tabledOrder.size();
    for (size_t i = 0; i < count; ++i) {
        const ElectricWire* wire = tabledOrder[i];
        if (wire->getSegmentsStamp() != tabledStamps[i] || wire->isSegmentsEditOpen())
            moved.push_back(i);
    }
    if (moved.empty())
        return true;
    if (!tableTracked)
        return false; // only the whole table in list order settles segments held by two wires
    // Each pass takes a new number and writes it into the entries it visits, so a wire seen before
    // is recognised without resetting marks first.
    const quint64 look = ++tableLooks;
    QList<std::shared_ptr<ElectricWire>> reshaped;
    for (const size_t i : moved) {
        const ElectricWire* wire = tabledOrder[i];
        // Stamps are kept per place in the list, so this comes before the check for repeats; a
        // wire listed twice needs both places renewed.
        tabledStamps[i] = wire->getSegmentsStamp();
        TabledWire& tabled = tabledWires[wire];
        if (tabled.look == look)
            continue; // listed twice
        tabled.look = look;
        // The list is unchanged since the record was made, so place i in tabledOrder is also place
        // i in wires, which supplies the shared pointer.
        if (!stillHolds(tabled, *wire))
            reshaped.append(wires.at(int(i)));
    }
    if (reshaped.isEmpty())
        return true;
    tableChanged(false);
    return redoTabledWires(reshaped);
}

// Fills two parallel arrays: tabledStamps[i] is the stamp of tabledOrder[i], the wire at place i
// of the list. Wires listed twice appear twice.
void ElectricScheme::recordTabledOrder()
{
    tabledStamps.clear();
    tabledWireListEdits = wireListEdits;
    tabledWireCount = wires.size();
    tabledStamps.reserve(size_t(wires.size()));
    tabledOrder.clear();
    tabledOrder.reserve(size_t(wires.size()));
    for (const auto& wire : std::as_const(wires)) {
        tabledStamps.push_back(wire->getSegmentsStamp());
        tabledOrder.push_back(wire.get());
    }
}

// Has to accompany each change to the pairs or their order, or getSegments would go on returning
// its stored list. False says that the hash was patched, so its own order no longer matches a
// table made afresh.
void ElectricScheme::tableChanged(bool inListOrder)
{
    tableInListOrder = inListOrder;
    orderedSegmentsMade = false;
    orderedSegments.clear();
}

void ElectricScheme::rebuildSegmentsTable()
{
    tableChanged(true);
    segmentsToWires.clear();
    int total = 0;
    for (const auto& wire : std::as_const(wires))
        total += wire->getSegments()->size();
    // Room for all listed segments is reserved up front. getSegments sizes its own hash by the
    // same sum, since the size affects the order of the keys.
    segmentsToWires.reserve(total);
    for (const auto& wire : std::as_const(wires)) {
        for (const auto& segment : *wire->getSegments())
            segmentsToWires.insert(segment, wire);
    }

    // What each wire held, for the next table; not kept when some segment is held by two wires.
    tabledWires.clear();
    tabledWires.reserve(wires.size());
    tableTracked = true;
    const quint64 look = ++tableLooks;
    for (const auto& wire : std::as_const(wires)) {
        TabledWire& tabled = tabledWires[wire.get()];
        if (tabled.look == look)
            continue; // listed twice
        tabled.look = look;
        tabled.stamp = wire->getSegmentsStamp();
        const QList<std::shared_ptr<Segment>>& segments = *wire->getSegments();
        tabled.segments.reserve(size_t(segments.size()));
        for (const auto& segment : segments) {
            tabled.segments.push_back(segment.get());
            const auto it = segmentsToWires.constFind(segment);
            // Inserting an existing key replaces its wire, so a segment held by wires A and B ends
            // up with the later one, B. The check on A then finds a different wire and tracking is
            // switched off.
            if (it.value() != wire)
                tableTracked = false;
        }
    }
    // Partial updates would go wrong on shared segments, so the records are dropped. Later tables
    // that need a change are rebuilt until one turns out to have no shared segment.
    if (!tableTracked)
        tabledWires.clear();
}

bool ElectricScheme::syncSegmentsTable()
{
    const quint64 look = ++tableLooks;
    QList<std::shared_ptr<ElectricWire>> reshaped;
    int listed = 0;
    // Even with no segment moved, wires in another order would make a new table in another order.
    tableChanged(false);
    for (const auto& wire : std::as_const(wires)) {
        TabledWire& tabled = tabledWires[wire.get()];
        if (tabled.look == look)
            continue; // listed twice
        tabled.look = look;
        // Counts distinct wires, each of which now has an entry. If 10 were recorded, 2 left and 1
        // came, there are 11 entries but 9 listed wires, and the 2 entries with an older look have
        // to go.
        ++listed;
        if (!stillHolds(tabled, *wire))
            reshaped.append(wire);
    }
    // The wires that left the list since leave the table.
    if (tabledWires.size() > listed) {
        for (auto it = tabledWires.begin(); it != tabledWires.end();) {
            if (it.value().look == look) {
                ++it;
                continue;
            }
            dropTabledWire(it.key(), it.value());
            it = tabledWires.erase(it);
        }
    }
    // Runs after the departed wires were dropped, so that a segment taken over from one of them is
    // not mistaken for a shared one.
    return redoTabledWires(reshaped);
}

void ElectricScheme::dropTabledWire(const ElectricWire* wire, const TabledWire& tabled)
{
    for (const Segment* segment : tabled.segments) {
        // The table's key keeps the segment alive, so its address names it still.
        const std::shared_ptr<Segment> key(std::shared_ptr<Segment>(), const_cast<Segment*>(segment));
        // The key is a shared pointer with an address but no owner. Lookup goes by address, so it
        // finds the real key without taking part in the segment's lifetime.
        const auto it = segmentsToWires.find(key);
        // A pair that names another wire by now is left alone; removing it would take the segment
        // from its current holder.
        if (it != segmentsToWires.end() && it.value().get() == wire)
            segmentsToWires.erase(it);
    }
}

// False means that a segment turned up under two wires. The table and its records are then only
// partly filled, and rebuildSegmentsTable has to follow before they are used.
bool ElectricScheme::redoTabledWires(const QList<std::shared_ptr<ElectricWire>>& reshaped)
{
    // The old segments of every reshaped wire leave the table before any new one comes, so that a
    // segment handed from one reshaped wire to another is not taken for one held by two.
    for (const auto& wire : reshaped)
        dropTabledWire(wire.get(), tabledWires[wire.get()]);
    for (const auto& wire : reshaped) {
        TabledWire& tabled = tabledWires[wire.get()];
        tabled.segments.clear();
        tabled.stamp = wire->getSegmentsStamp();
        for (const auto& segment : *wire->getSegments()) {
            // A segment that occurs twice within one wire is accepted, since the pair found
            // already names that wire.
            auto it = segmentsToWires.find(segment);
            if (it == segmentsToWires.end())
                segmentsToWires.insert(segment, wire);
            else if (it.value() != wire)
                return false; // held by two wires
            tabled.segments.push_back(segment.get());
        }
    }
    return true;
}

QList<std::shared_ptr<Segment>> ElectricScheme::getSegments() const
{
    // An owed table is made at once, even inside a deferral, so that callers do not get the
    // segments from before the edits.
    if (segmentsOwed)
        const_cast<ElectricScheme*>(this)->makeSegmentsTable();
    if (orderedSegmentsMade)
        return orderedSegments;
    // A rebuilt table already has the right key order, and an untracked one has no records to work
    // from. For a patched table the order is worked out separately, so that the result does not
    // depend on the way the table was brought up to date.
    if (tableInListOrder || !tableTracked) {
        orderedSegments = segmentsToWires.keys();
    } else {
        // A table made afresh: emptied, sized for every listed segment, filled wire by wire in list
        // order. The order of a hash depends only on its keys, the order they came in and its size.
        size_t total = 0;
        for (const ElectricWire* wire : tabledOrder) {
            const auto it = tabledWires.constFind(wire);
            if (it != tabledWires.cend())
                total += it.value().segments.size();
        }
        QHash<std::shared_ptr<Segment>, bool> fresh;
        fresh.reserve(int(total));
        for (const ElectricWire* wire : tabledOrder) {
            const auto it = tabledWires.constFind(wire);
            if (it == tabledWires.cend())
                continue;
            for (const Segment* segment : it.value().segments) {
                const std::shared_ptr<Segment> alias(std::shared_ptr<Segment>(), const_cast<Segment*>(segment));
                const auto held = segmentsToWires.constFind(alias);
                // The key stored in the table is inserted, not the alias: it owns the segment, so
                // the returned list keeps its segments alive.
                if (held != segmentsToWires.cend())
                    fresh.insert(held.key(), true);
            }
        }
        orderedSegments = fresh.keys();
    }
    // The list is kept until tableChanged drops it; repeated calls in between return the stored
    // one.
    orderedSegmentsMade = true;
    return orderedSegments;
}

void ElectricScheme::addTemporaryFigure(TemporaryFigure* figure)
{
    temporaryFigures.append(figure);
}

void ElectricScheme::clearTemporaryFigures()
{
    // Only the list is emptied; the figures, handed over as bare pointers, are not deleted here.
    temporaryFigures.clear();
}

// ---- simple state

void ElectricScheme::setNodesForceDraw(bool value)
{
    for (const auto& node : nodes)
        node->setForceDraw(value);
}

// Elements and nodes count only while visible, so a scheme with nothing but hidden ones is empty.
// Wires, blocks, labels and groups count as soon as they are listed, visible or not.
bool ElectricScheme::isEmpty()
{
    for (const auto& element : elements) {
        if (element->isVisible())
            return false;
    }
    for (const auto& node : nodes) {
        // The qualified call asks Qt's own visibility flag and bypasses any isVisible that the
        // node class may define.
        if (node->QGraphicsItem::isVisible())
            return false;
    }
    return wires.isEmpty() && blocks.isEmpty() && labels.isEmpty() && groups.isEmpty();
}

bool ElectricScheme::isStrongName(const QString& strongName) const
{
    // An empty name is refused first, or it would match an element that has no strong name.
    if (strongName.isEmpty())
        return false;
    for (const auto& element : elements) {
        if (element->getStrongElectricName() == strongName)
            return true;
    }
    return false;
}

// Adds up the lengths of the listed wires whose name matches exactly, including case. No match
// gives 0, and an empty name sums the wires without a name.
float ElectricScheme::countSummaryWiresLength(const QString& wireName) const
{
    float sum = 0.0f;
    for (const auto& wire : wires) {
        if (wire->getName() == wireName)
            sum += wire->getLenght();
    }
    return sum;
}
