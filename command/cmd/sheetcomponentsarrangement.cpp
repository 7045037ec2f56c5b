/*
 * Moves sheet components along one axis to where an arrangement plan wants them, and records the
 * result so that undo and redo restore exact places. On a first run execute collects what the
 * components carry, saves positions and points, lets arrangement::arrange compute the shifts and
 * applies them. getReversed passes the records on, and a command marked for replay goes through
 * putPositions instead. The lists carried, carriedWhole, positions and points share one index and
 * must be kept together.
 */
#include "command/cmd/sheetcomponentsarrangement.h"

#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"

namespace cmd {

namespace {

/// The component and, depth first, whatever a translation of it moves as well, each with the way its
/// carrier translates it (a projection moves its dimensions whole, a group its members as they move).
void collectCarried(const std::shared_ptr<SheetComponent>& component, bool whole,
                    QList<std::shared_ptr<SheetComponent>>& into, QList<bool>& wholes)
{
    // Ends the recursion when components refer back to each other, and keeps one entry for a
    // component reached twice, with the flag of the first arrival.
    if (!component || into.contains(component))
        return;
    // Appended before the descent, so a carrier stands ahead of what it alone carries;
    // putPositions relies on that order.
    into.append(component);
    wholes.append(whole);
    if (auto* connected = component->getConnectedComponents())
        for (const auto& other : *connected)
            collectCarried(other, true, into, wholes);
    if (auto group = std::dynamic_pointer_cast<GroupSheet>(component))
        for (const auto& member : group->getGroupedComponents())
            collectCarried(member, false, into, wholes);
}

/// Translates the component until it stands exactly at the place: the second step (an ulp or so, which
/// is exact) takes away what rounding left of the first.
void translateTo(SheetComponent& component, const QVector2D& place, bool whole)
{
    // The comparison is exact, and the limit of three steps ends the loop if rounding keeps the
    // place out of reach.
    for (int step = 0; step < 3 && component.getPosition() != place; ++step)
        component.translate(place - component.getPosition(), whole);
}

} // namespace

SheetComponentsArrangement::SheetComponentsArrangement(const QList<std::shared_ptr<SheetComponent>>& components,
                                                       ArrangementType type, Designer* designer)
{
    // Null entries are dropped here, which lets the other methods dereference the list's members
    // unchecked.
    for (const auto& component : components)
        if (component)
            sheetComponents.append(component);
    this->designer = designer;
    arrangementType = type;
    setGroup(GROUP_EDIT);
    setArrangementName();
}

void SheetComponentsArrangement::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

QList<QVector2D> SheetComponentsArrangement::takePositions() const
{
    QList<QVector2D> list;
    for (const auto& component : carried)
        list.append(component->getPosition());
    return list;
}

QList<QList<QPointF>> SheetComponentsArrangement::takePoints() const
{
    QList<QList<QPointF>> list;
    for (const auto& component : carried)
        list.append(component->getTranslatedPoints());
    return list;
}

void SheetComponentsArrangement::putPositions(const QList<QVector2D>& places)
{
    // Each component is put in its place after whatever carries it (a member of a group that is arranged
    // too, maybe two groups deep): putting the carrier in its place moves it again.
    QList<std::shared_ptr<SheetComponent>> inner;
    for (const auto& component : sheetComponents) {
        QList<std::shared_ptr<SheetComponent>> reached;
        QList<bool> wholes;
        collectCarried(component, false, reached, wholes);
        // The first entry is the component itself; left in, it would count as carried by another
        // and never be a starting point below.
        reached.removeFirst();
        inner += reached;
    }
    QList<std::shared_ptr<SheetComponent>> order;
    QList<bool> orderWholes;
    // Starts from components that no other arranged one carries: for a group G and its plain
    // member M, both arranged, inner holds M, so order becomes G, M.
    for (const auto& component : sheetComponents)
        if (!inner.contains(component))
            collectCarried(component, false, order, orderWholes);
    for (const auto& component : order) {
        // Places follow the index of carried, not of order. An arranged component is translated
        // with false, as in execute, and the others with the flag recorded for them.
        const int i = carried.indexOf(component);
        if (i >= 0 && i < places.size())
            translateTo(*component, places.at(i), !sheetComponents.contains(component) && carriedWhole.value(i));
    }
    // Points come last, since a translation after them could shift them again.
    for (int i = 0; i < carried.size() && i < points.after.size(); ++i)
        carried.at(i)->setTranslatedPoints(points.after.at(i));
}

ExecutionStatus SheetComponentsArrangement::execute()
{
    if (isDepthKind(arrangementType))
        return NOT_EXECUTED;
    if (positions.replay) {
        putPositions(positions.after);
        markSheetChanged();
        return EXECUTED;
    }
    carried.clear();
    carriedWhole.clear();
    for (const auto& component : sheetComponents)
        collectCarried(component, false, carried, carriedWhole);
    positions.before = takePositions();
    points.before = takePoints();
    const arrangement::Plan plan = arrangement::planOf(arrangementType, true);
    QVector<arrangement::Extent> items;
    items.reserve(sheetComponents.size());
    // An extent is low, high and centre along the plan's axis: on axis 0 a rectangle from 10 to 30
    // with its centre at 20 gives {10, 30, 20}.
    for (const auto& component : sheetComponents) {
        const QRectF rect = component->getGlobalBoundingRect();
        const QPointF centre = component->getCenterOfGravity();
        if (plan.axis == 0)
            items.append({float(rect.left()), float(rect.right()), float(centre.x())});
        else
            items.append({float(rect.top()), float(rect.bottom()), float(centre.y())});
    }
    float edge = 0.0f;
    if (plan.rule == arrangement::Rule::EdgeAlignment) {
        const QRectF all = SheetComponent::countBoundingRect(&sheetComponents);
        const bool high = plan.reference == arrangement::Reference::High;
        edge = plan.axis == 0 ? float(high ? all.right() : all.left()) : float(high ? all.bottom() : all.top());
    }
    float centre = 0.0f;
    if (plan.rule == arrangement::Rule::CentreAlignment) {
        const QPointF common = SheetComponent::countCenterOfGravity(sheetComponents);
        centre = float(plan.axis == 0 ? common.x() : common.y());
    }

    const arrangement::Outcome outcome = arrangement::arrange(plan, items, edge, centre);
    QList<std::shared_ptr<SheetComponent>> ordered;
    translations.clear();
    bool moved = false;
    // The order holds indexes into sheetComponents, while the shifts run parallel to the order
    // itself: with order {2, 0} and shifts {0, 5}, component 2 gets 0 and component 0 gets 5,
    // before onLattice is applied.
    for (int i = 0; i < outcome.order.size(); ++i) {
        const auto& component = sheetComponents.at(outcome.order.at(i));
        const float shift = arrangement::onLattice(outcome.shifts.at(i));
        const QVector2D d = plan.axis == 0 ? QVector2D(shift, 0.0f) : QVector2D(0.0f, shift);
        if (shift != 0.0f) {
            component->translate(d, false);
            moved = true;
        }
        ordered.append(component);
        translations.append(gp_Vec(d.x(), d.y(), 0.0));
    }
    // The list takes the outcome's order, so that sheetComponents and translations match by index.
    sheetComponents = ordered;
    // Components that stand as the arrangement asks already: nothing changed, nothing to record.
    if (!moved)
        return NOT_EXECUTED;
    positions.after = takePositions();
    points.after = takePoints();
    markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> SheetComponentsArrangement::getReversed()
{
    if (sheetComponents.isEmpty())
        return {};
    auto reversed = std::make_shared<SheetComponentsArrangement>(sheetComponents, arrangementType, designer);
    // The snapshots are indexed by carried, so that list goes along instead of being collected
    // anew. The shifts are negated, (5, 0, 0) to (-5, 0, 0), but a replay does not read them.
    reversed->carried = carried;
    reversed->carriedWhole = carriedWhole;
    reversed->positions = positions.reversed();
    reversed->points = points.reversed();
    reversed->translations.clear();
    for (const gp_Vec& shift : translations)
        reversed->translations.append(shift.Reversed());
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
