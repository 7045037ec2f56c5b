/*
 * Arranges 3D objects along one axis and can build the moves that take them back. The execute step
 * reduces each object to a low edge, a high edge and a centre on the plan's axis, lets
 * arrangement::arrange work out an order and shifts, and moves the objects. It keeps objects and
 * shifts in that new order as two parallel lists, which getReversed pairs by index, so the two
 * must change together.
 */
#include "command/cmd/compositionarrangement.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/move.h"
#include "core/model/object3d.h"
#include "core/x/designer/designer.h"
#include "system/system.h"

namespace cmd {

CompositionArrangement::CompositionArrangement(const QList<std::shared_ptr<Object3D>>& objects, ArrangementType type,
                                               Designer* designer)
{
    // Null entries are dropped here, so the later loops use the pointers without testing them.
    for (const auto& object : objects)
        if (object)
            objects3D.append(object);
    this->designer = designer;
    arrangementType = type;
    setGroup(GROUP_EDIT);
    setArrangementName();
}

// A box from (100, 0, 0) to (700, 300, 50) gives Left 100, Right 700, Width 600 and Front 50, as
// Front is the high end of z.
float CompositionArrangement::getBBoxValue(const Bnd_Box& box, BBoxValue value) const
{
    if (box.IsVoid())
        return 0.0f;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    switch (value) {
    case Left:
        return float(x0);
    case Right:
        return float(x1);
    case Top:
        return float(y1);
    case Bottom:
        return float(y0);
    case Front:
        return float(z1);
    case Back:
        return float(z0);
    case Width:
        return float(x1 - x0);
    case Height:
        return float(y1 - y0);
    case Depth:
        return float(z1 - z0);
    }
    return 0.0f;
}

ExecutionStatus CompositionArrangement::execute()
{
    const arrangement::Plan plan = arrangement::planOf(arrangementType, false);
    // Both tables are indexed by the plan's axis: 0 for x, 1 for y, 2 for z. Open CASCADE counts
    // coordinates from 1, hence the axis + 1 in the Coord and SetCoord calls.
    static const BBoxValue lows[3] = {Left, Bottom, Back};
    static const BBoxValue highs[3] = {Right, Top, Front};

    QVector<arrangement::Extent> items;
    items.reserve(objects3D.size());
    for (const auto& object : objects3D) {
        const Bnd_Box box = object->getBoundingBox(false, true);
        const gp_Pnt centre = object->getCenterOfGravity(false);
        items.append({getBBoxValue(box, lows[plan.axis]), getBBoxValue(box, highs[plan.axis]),
                      float(centre.Coord(plan.axis + 1))});
    }
    float edge = 0.0f;
    if (plan.rule == arrangement::Rule::EdgeAlignment) {
        const Bnd_Box all = Object3D::calculateBoundingBox(objects3D);
        edge = getBBoxValue(all, plan.reference == arrangement::Reference::High ? highs[plan.axis] : lows[plan.axis]);
    }
    float centre = 0.0f;
    if (plan.rule == arrangement::Rule::CentreAlignment)
        centre = float(Object3D::calculateCenterOfGravity(objects3D).Coord(plan.axis + 1));

    const arrangement::Outcome outcome = arrangement::arrange(plan, items, edge, centre);
    QList<std::shared_ptr<Object3D>> ordered;
    translations.clear();
    bool moved = false;
    // Index i is a place in the new order: with order {2, 0, 1}, shifts[0] belongs to the object
    // that stood at index 2.
    for (int i = 0; i < outcome.order.size(); ++i) {
        const auto& object = objects3D.at(outcome.order.at(i));
        gp_Vec shift(0.0, 0.0, 0.0);
        shift.SetCoord(plan.axis + 1, double(arrangement::onLattice(outcome.shifts.at(i))));
        // The test sees the shift after onLattice, so one that comes out as zero neither moves the
        // object nor counts as a change.
        if (shift.SquareMagnitude() > 0.0) {
            object->translate(shift, true);
            moved = true;
        }
        ordered.append(object);
        translations.append(shift);
    }
    objects3D = ordered;
    // Objects that stand as the arrangement asks already: nothing changed, nothing to record.
    if (!moved)
        return NOT_EXECUTED;
    markView3DChanged();
    if (!System::isProgramRunning())
        return NOT_EXECUTED;
    synchronize([this] { refreshDesigner(); });
    return EXECUTED;
}

void CompositionArrangement::refreshDesigner()
{
    if (designer)
        designer->refresh();
}

std::shared_ptr<Base> CompositionArrangement::getReversed()
{
    if (objects3D.isEmpty())
        return {};
    auto container = std::make_shared<CommandContainer>(designer, true);
    container->setName(getName());
    // Each object gets its own move because the shifts differ: +30 on x goes back as -30. A
    // missing shift falls back to a zero move.
    for (int i = 0; i < objects3D.size(); ++i) {
        const gp_Vec back = translations.value(i, gp_Vec(0.0, 0.0, 0.0)).Reversed();
        auto move = std::make_shared<Move>(QList<std::shared_ptr<Object3D>>{objects3D.at(i)}, back, designer, true);
        move->setReverse(!isReverse());
        container->append(move);
    }
    return container;
}

} // namespace cmd
