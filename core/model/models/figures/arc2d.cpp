/*
 * Keeps a 2D arc as three points and derives its centre and opening angle from the circle through
 * them. Geometry works on 3D points here, so the points are lifted to z = 0 first. getAngle works
 * the centre out afresh, while operator== and copies use the stored one.
 */
#include "core/model/models/figures/arc2d.h"

#include "core/model/geometry/geometry.h"

#include <cmath>

namespace {
gp_Pnt flat(const QPointF& p)
{
    return gp_Pnt(p.x(), p.y(), 0.0);
}

gp_Pnt circumcentre(const QPointF& a, const QPointF& b, const QPointF& c)
{
    gp_Pnt centre;
    float radius = 0.0f;
    Vec3f normal;
    Geometry::getCircumcircleFrom3Points(flat(a), flat(b), flat(c), centre, radius, normal);
    return centre;
}
} // namespace

Arc2d::Arc2d() : Figure2d(ARC2D_TYPE) {}

Arc2d::Arc2d(const QPointF& start, const QPointF& onArc, const QPointF& end, const QPointF& centre)
    : Figure2d(ARC2D_TYPE), firstPoint(start), secondPoint(onArc), thirdPoint(end), center(centre)
{
}

Arc2d::Arc2d(const Arc2d& other)
    : Figure2d(ARC2D_TYPE), firstPoint(other.firstPoint), secondPoint(other.secondPoint), thirdPoint(other.thirdPoint),
      center(other.center)
{
}

Arc2d& Arc2d::operator=(const Arc2d& other)
{
    firstPoint = other.firstPoint;
    secondPoint = other.secondPoint;
    thirdPoint = other.thirdPoint;
    center = other.center;
    return *this;
}

Arc2d::~Arc2d() = default;

// Points are compared in order, so the same arc run from end to start counts as different.
bool Arc2d::operator==(const Arc2d& other) const
{
    const auto near = [](const QPointF& a, const QPointF& b) {
        return Geometry::pointPointDistance(a, b) < Geometry::TOLERANCE;
    };
    return near(center, other.center) && near(firstPoint, other.firstPoint) && near(secondPoint, other.secondPoint) &&
           near(thirdPoint, other.thirdPoint);
}

QPointF Arc2d::getCenterOfGravity() const
{
    return secondPoint;
}

// These point at the members: a write through them moves the arc but leaves the stored centre as
// it was.
QList<QPointF*> Arc2d::as_points()
{
    return {&firstPoint, &secondPoint, &thirdPoint};
}

std::shared_ptr<Figure2d> Arc2d::clone() const
{
    return std::make_shared<Arc2d>(*this);
}

QPointF Arc2d::centerFrom3Points(const QPointF& a, const QPointF& b, const QPointF& c)
{
    const gp_Pnt centre = circumcentre(a, b, c);
    return QPointF(centre.X(), centre.Y());
}

void Arc2d::recalculateCenter()
{
    center = centerFrom3Points(firstPoint, secondPoint, thirdPoint);
}

float Arc2d::getAngle() const
{
    const Vec3f c = Geometry::toVec3f(circumcentre(firstPoint, secondPoint, thirdPoint));
    const Vec3f s = Geometry::toVec3f(flat(firstPoint)) - c;
    const Vec3f m = Geometry::toVec3f(flat(secondPoint)) - c;
    const Vec3f e = Geometry::toVec3f(flat(thirdPoint)) - c;
    const float t = Geometry::getAngleBetweenVectors(s, e);
    const float u = Geometry::getAngleBetweenVectors(s, m);
    const float v = Geometry::getAngleBetweenVectors(m, e);
    // The two part angles add up to t when the middle point lies on the short arc and to more when
    // it lies on the long one: (1, 0), (0, 1), (0, -1) gives t = π/2 against π/2 + π, so the
    // result is 3π/2.
    if (t < v + u - float(Geometry::TOLERANCE))
        return float(2.0 * M_PI) - t;
    return t;
}
