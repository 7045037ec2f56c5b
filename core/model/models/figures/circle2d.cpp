/*
 * Holds a 2D circle as centre and float radius, compares it within a tolerance, and clones through
 * the copy constructor, so that a clone starts with fresh visibility and selection.
 */
#include "core/model/models/figures/circle2d.h"

#include "core/model/geometry/geometry.h"

#include <cmath>

Circle2d::Circle2d() : Figure2d(CIRCLE2D_TYPE) {}

Circle2d::Circle2d(const QPointF& c, float r) : Figure2d(CIRCLE2D_TYPE), center(c), radius(r) {}

Circle2d::Circle2d(const Circle2d& other) : Figure2d(CIRCLE2D_TYPE), center(other.center), radius(other.radius) {}

Circle2d::~Circle2d() = default;

bool Circle2d::operator==(const Circle2d& other) const
{
    return Geometry::pointPointDistance(center, other.center) < Geometry::TOLERANCE &&
           std::fabs(radius - other.radius) < Geometry::TOLERANCE;
}

QPointF Circle2d::getCenterOfGravity() const
{
    return center;
}

// A write through the pointer moves the circle itself.
QList<QPointF*> Circle2d::as_points()
{
    return {&center};
}

std::shared_ptr<Figure2d> Circle2d::clone() const
{
    return std::make_shared<Circle2d>(*this);
}
