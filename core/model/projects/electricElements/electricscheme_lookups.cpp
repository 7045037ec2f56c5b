// The read-only look-ups of a scheme: components by graphics item, composition, label point and ZOKID,
// all components, wire parameter keys, membership and the covered rectangle.

#include "core/model/projects/electricElements/electricscheme.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/parameters/parameter.h"

#include <QGraphicsScene>
#include <QTransform>

#include <algorithm>

namespace {

// Compares addresses after converting to the graphics base, whose address inside a component can
// differ from the component's own. The search is linear and yields an empty pointer when nothing
// matches.
template <class List> std::shared_ptr<ElectricComponent> itemIn(const List& list, const QGraphicsItem* item)
{
    for (const auto& component : list) {
        if (static_cast<const QGraphicsItem*>(component.get()) == item)
            return component;
    }
    return nullptr;
}

template <class List> bool holds(const List& list, const ElectricComponent* component)
{
    for (const auto& held : list) {
        if (static_cast<const ElectricComponent*>(held.get()) == component)
            return true;
    }
    return false;
}

/// The item's rectangle on the scene, as item->mapToScene(item->boundingRect()).boundingRect() gives it,
/// without building the polygon where the item is only moved (the common case): the same corners are
/// summed and compared in the same way.
QRectF sceneRectOf(const QGraphicsItem* item)
{
    const QRectF local = item->boundingRect();
    const QTransform transform = item->sceneTransform();
    // Anything beyond a shift, such as scaling or rotation, moves the corners differently, so the
    // mapped polygon is needed there.
    if (transform.type() > QTransform::TxTranslate)
        return item->mapToScene(local).boundingRect();
    const QRectF moved = local.translated(transform.dx(), transform.dy());
    const qreal x0 = moved.x(), x1 = moved.x() + moved.width();
    const qreal y0 = moved.y(), y1 = moved.y() + moved.height();
    // Ordering the edges copes with a negative width: x 5 and width -2 give left 3, right 5 and a
    // width of 2.
    const qreal left = std::min(x0, x1), right = std::max(x0, x1);
    const qreal top = std::min(y0, y1), bottom = std::max(y0, y1);
    return QRectF(left, top, right - left, bottom - top);
}

} // namespace

// Finds only items that are themselves entries of the scheme's six lists. A child item drawn
// inside a component gives an empty pointer, so a caller must walk up to the parent itself.
std::shared_ptr<ElectricComponent> ElectricScheme::getComponentByGraphicsItem(QGraphicsItem* item) const
{
    if (!item)
        return nullptr;
    if (auto found = itemIn(nodes, item))
        return found;
    if (auto found = itemIn(elements, item))
        return found;
    if (auto found = itemIn(groups, item))
        return found;
    if (auto found = itemIn(labels, item))
        return found;
    if (auto found = itemIn(wires, item))
        return found;
    return itemIn(blocks, item);
}

// Looks in two passes: first for an element belonging to the composition itself, then for one
// belonging to a composition from getAllLevelsCompositions. A direct match therefore wins even
// when it stands later in the list. Elements held by groups take part, after the scheme's own.
std::shared_ptr<ElectricElement> ElectricScheme::getElectricElement(std::shared_ptr<Composition> composition) const
{
    if (!composition || !composition->hasElectricSymbol(true))
        return nullptr;
    // A copy, so appending the groups' elements leaves the scheme's own list as it is.
    QList<std::shared_ptr<ElectricElement>> candidates = elements;
    for (const auto& group : groups)
        candidates.append(group->getElectricElements());
    for (const auto& candidate : candidates) {
        if (candidate && candidate->getParentComposition() == composition)
            return candidate;
    }
    const auto below = composition->getAllLevelsCompositions(false);
    // Raw pointers make each membership test a single hash look-up; the list in below keeps the
    // compositions alive meanwhile.
    QSet<const Composition*> inside;
    inside.reserve(below.size());
    for (const auto& child : below)
        inside.insert(child.get());
    // The order of candidates decides here, not the depth: the first one whose parent is in the
    // set is returned, however far down that parent lies.
    for (const auto& candidate : candidates) {
        if (!candidate)
            continue;
        const auto parent = candidate->getParentComposition();
        if (parent && inside.contains(parent.get()))
            return candidate;
    }
    return nullptr;
}

// The first element in list order wins, whatever is drawn on top. Labels of groups are not tried.
std::shared_ptr<ElectricComponent> ElectricScheme::pickElementByLabel(const QPointF& scenePoint) const
{
    for (const auto& element : elements) {
        for (const QRectF& rect : *element->getLabelsBRects()) {
            // The label rectangle is in the element's coordinates. For a turned element the test
            // uses the upright box around it, so a 10 x 10 label turned by 45 degrees answers
            // within about 14.1 x 14.1.
            if (element->mapToScene(rect).boundingRect().contains(scenePoint))
                return element;
        }
    }
    return nullptr;
}

// Searches the scheme's own element list only, not the elements held by groups, and returns the
// first match.
std::shared_ptr<ElectricElement> ElectricScheme::findElementByZOKID(const ZOKID& id) const
{
    for (const auto& element : elements) {
        if (element->getZOKID() == id)
            return element;
    }
    return nullptr;
}

// The order matters to generateImage, which adds the components to its temporary scene in this
// sequence: Qt paints siblings of equal z value in the order they were added, so groups come out
// above elements there.
QList<std::shared_ptr<ElectricComponent>> ElectricScheme::getAllComponentsList() const
{
    QList<std::shared_ptr<ElectricComponent>> all;
    all.reserve(elements.size() + wires.size() + nodes.size() + labels.size() + blocks.size() + groups.size());
    for (const auto& element : elements)
        all.append(element);
    for (const auto& wire : wires)
        all.append(wire);
    for (const auto& node : nodes)
        all.append(node);
    for (const auto& label : labels)
        all.append(label);
    for (const auto& block : blocks)
        all.append(block);
    for (const auto& group : groups)
        all.append(group);
    return all;
}

// The set answers whether a key was seen, the list keeps the order of first appearance: wires with
// keys a, b and then b, c give a, b, c.
QStringList ElectricScheme::getAllExistWiresParameterKeys() const
{
    QStringList keys;
    QSet<QString> seen;
    for (const auto& wire : wires) {
        for (const auto& parameter : wire->getParameters()) {
            const QString key = parameter->getKey();
            if (!seen.contains(key)) {
                seen.insert(key);
                keys.append(key);
            }
        }
    }
    return keys;
}

// Compares by identity, so an equal copy is not contained. Unlike getComponentByGraphicsItem it
// also finds labels that are held by an element or a group rather than by the scheme.
bool ElectricScheme::containsElectricComponent(std::shared_ptr<ElectricComponent> component)
{
    if (!component)
        return false;
    const ElectricComponent* k = component.get();
    if (holds(elements, k) || holds(nodes, k) || holds(wires, k) || holds(labels, k) || holds(blocks, k) ||
        holds(groups, k))
        return true;
    // Only labels are looked for inside other components; for the other types the six lists have
    // already settled the answer.
    if (component->getType() != ElectricComponent::ELECTRIC_LABEL_TYPE)
        return false;
    for (const auto& element : elements) {
        if (holds(*element->getElectricLabels(), k))
            return true;
    }
    for (const auto& group : groups) {
        if (holds(*group->getElectricLabels(), k))
            return true;
        if (group->getGroupLabel().get() == k)
            return true;
    }
    return false;
}

// With a scene, the visible items in it are united; without one, the scheme's own components are.
// The result is a null rectangle when nothing counts.
QRectF ElectricScheme::getBoundingRect() const
{
    QRectF result;
    if (scene) {
        // The union does not depend on the order: the items come unsorted, as the scene's index holds
        // them (sorting by stacking order costs more than the whole walk). In a large scheme the items
        // lie apart in memory and the walk waits on each one's first read: the item a few places on is
        // asked for ahead of its turn, so that its read overlaps the work on the items before it.
        constexpr int ahead = 8;
        const QList<QGraphicsItem*> items = scene->items(Qt::SortOrder(-1));
        const int count = items.size();
        for (int i = 0; i < count; ++i) {
            QGraphicsItem* item = items.at(i);
            // The check keeps the index in range: with 20 items the last request is made at i =
            // 11, for item 19.
            if (i + ahead < count)
                __builtin_prefetch(items.at(i + ahead));
            if (!item->isVisible())
                continue;
            const QRectF r = sceneRectOf(item);
            // An empty rectangle, such as one of width 0 and height 5, is not null, and united
            // would stretch the result to reach it.
            if (!r.isEmpty())
                result = result.united(r);
        }
        return result;
    }
    for (const auto& component : getAllComponentsList()) {
        if (!component->QGraphicsItem::isVisible())
            continue;
        // The type test must come first, since the static cast checks nothing. A grouped element
        // is not counted by itself; the groups are in the same list.
        if (component->isFromElementFamilyType() && std::static_pointer_cast<ElectricElement>(component)->isGrouped())
            continue;
        const QRectF r = component->globalBoundingRect();
        // The first rectangle is taken even when empty, and a later one replaces it as long as the
        // result is empty. A scheme whose only component has an empty rectangle thus returns that
        // rectangle, unlike the scene branch.
        if (result.isNull() || result.isEmpty())
            result = r;
        else if (!r.isEmpty())
            result = result.united(r);
    }
    return result;
}

// Gives the positions in the node list of the nodes found for the rectangle, ascending. On false
// the list is empty because the index could not be used, not because no node lies there, so the
// caller has to search another way.
bool ElectricScheme::indexesOfElectricNodesIn(const QRectF& rect, QVector<int>& indexes) const
{
    indexes.clear();
    // The index is brought in line with the current node list before it is asked; otherwise it
    // could answer for an earlier state.
    nodePlaces->sync(nodes);
    if (!nodePlaces->usable())
        return false;
    for (const ElectricNode* node : nodePlaces->nodesIn(rect))
        indexes.append(nodePositions.indexOf(nodes, node));
    std::sort(indexes.begin(), indexes.end());
    return true;
}

// Follows the same contract as indexesOfElectricNodesIn: false means no answer, true with an empty
// list means that no wire was reported.
bool ElectricScheme::electricWiresMissingAnEnd(QList<std::shared_ptr<ElectricWire>>& missing) const
{
    missing.clear();
    wireEnds->sync(wires);
    if (!wireEnds->usable())
        return false;
    // Each wire is paired with its list position so that sorting restores the scheme's order:
    // positions 7, 2, 5 come out as 2, 5, 7.
    QVector<QPair<int, const ElectricWire*>> placed;
    for (const ElectricWire* wire : wireEnds->missing())
        placed.append({wirePositions.indexOf(wires, wire), wire});
    std::sort(placed.begin(), placed.end());
    // The index hands out plain pointers; going back through the list gives the caller the shared
    // ones.
    for (const auto& entry : placed)
        missing.append(wires.at(entry.first));
    return true;
}

// Does no sync of its own but hands the current wire list over with the points. The returned flag
// is the index's own and should be checked before through is used.
bool ElectricScheme::electricWiresThrough(const QVector<QPointF>& points,
                                          std::vector<const ElectricWire*>& through) const
{
    return wireEnds->wiresThrough(wires, points, through);
}

// A null wire gives -1 without touching the positions.
int ElectricScheme::electricWireSlot(const ElectricWire* wire) const
{
    return wire ? wirePositions.slotFor(wires, wire) : -1;
}

int ElectricScheme::nextElectricWireSlot() const
{
    return wirePositions.nextSlot(wires);
}

// Takes no wire list, unlike the slot calls around it, so it reports on the positions as they
// stand.
quint64 ElectricScheme::electricWireSlotRound() const
{
    return wirePositions.round();
}

bool ElectricScheme::electricWiresListedOnce() const
{
    return wirePositions.eachOnce(wires);
}
