/*
 * Holds a cursor point in scene coordinates and rounds it to a grid on request. setPosition and
 * setElectricPosition first copy the current point to prevPosition, then store the new one,
 * rounded by roundToStep when snapping applies. The one-coordinate setters, translate and
 * snapToGrid change the point in place, so prevPosition still holds the point from before the last
 * full placement.
 */
#include "core/x/xcore/zokcursor.h"

#include "core/model/geometry/geometry.h"
#include "core/model/grid.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/x/xcore/electricgrid.h"

#include <cmath>

ZOKCursor::ZOKCursor() = default;

ZOKCursor::ZOKCursor(const ZOKCursor& other) = default;

ZOKCursor& ZOKCursor::operator=(const ZOKCursor& other) = default;

ZOKCursor::~ZOKCursor() = default;

void ZOKCursor::setX(float value)
{
    position.setX(value);
}

void ZOKCursor::setY(float value)
{
    position.setY(value);
}

void ZOKCursor::translate(const Vec2f& v)
{
    position += QPointF(v.x(), v.y());
}

float ZOKCursor::roundToStep(float v, float step)
{
    // Written as a negation so that a NaN step, like a zero or negative one, returns v unchanged
    // instead of dividing by it.
    if (!(step > 0.0f))
        return v;
    const double q = std::trunc(double(v) / double(step));
    const float candidate = float(q) * step;
    // With step 5, 7 truncates to 5 and stays, while 8 lies 3 away from 5 and moves one step
    // further from zero to 10; -8 gives -10 the same way.
    if (std::fabs(candidate - v) > step / 2.0f)
        return float(q + Geometry::signum(v)) * step;
    return candidate;
}

void ZOKCursor::setPosition(const QPointF& p, bool snap, bool fine)
{
    prevPosition = position;
    if (snap && grid) {
        const float base = fine ? 0.01f * ElectricScheme::calibrationMultiplier : grid->getStep();
        const float s = grid->getScale() * base;
        position = QPointF(roundToStep(float(p.x()), s), roundToStep(float(p.y()), s));
    } else {
        position = p;
    }
}

void ZOKCursor::setPosition(const gp_Pnt& p, bool snap, bool fine)
{
    setPosition(QPointF(p.X(), p.Y()), snap, fine);
}

void ZOKCursor::setElectricPosition(const gp_Pnt& p, ElectricGrid* electricGrid, bool snap)
{
    prevPosition = position;
    if (snap && electricGrid) {
        position =
            QPointF(roundToStep(float(p.X()), electricGrid->step), roundToStep(float(p.Y()), electricGrid->step));
        // The grid gets a copy of the rounded point; without snapping its flag is cleared and its
        // last point stays.
        electricGrid->snappedCursorPoint = position;
        electricGrid->cursorSnapped = true;
    } else {
        position = QPointF(p.X(), p.Y());
        if (electricGrid)
            electricGrid->cursorSnapped = false;
    }
}

void ZOKCursor::snapToGrid(ElectricGrid* electricGrid, bool snapX, bool snapY)
{
    if (!electricGrid)
        return;
    if (snapX)
        position.setX(roundToStep(float(position.x()), electricGrid->step));
    if (snapY)
        position.setY(roundToStep(float(position.y()), electricGrid->step));
}

float ZOKCursor::distance(gp_Pnt& p) const
{
    return std::sqrt(distance_squared(p));
}

float ZOKCursor::distance_squared(gp_Pnt& p) const
{
    const float dx = float(p.X()) - x();
    const float dy = float(p.Y()) - y();
    return dy * dy + dx * dx;
}

QRectF ZOKCursor::getBoundingRect(float zoom) const
{
    const float h = float(0.007 / double(zoom));
    return QRectF(QPointF(x() - h, y() + h), QPointF(x() + h, y() - h));
}

void ZOKCursor::setScene(QGraphicsScene* value)
{
    scene = value;
    visible = false;
}
