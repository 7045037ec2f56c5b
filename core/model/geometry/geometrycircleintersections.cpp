// Intersections of circles, arcs and spheres with each other and with lines and segments, for
// snapping and the scheme code. Pure functions: they work on copies of what they are given.

#include "core/model/geometry/geometry.h"

#include "core/model/models/figures/circle.h"
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/segment.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float TOL = float(Geometry::TOLERANCE);

// The circle of a circle figure or of an arc: centre, radius and the normal of its plane.
struct CircleData
{
    gp_Pnt centre;
    float radius;
    Vec3f normal;
};

CircleData circleOf(const Circle& c)
{
    return {c.getCenter(), c.getRadius(), c.getNormal()};
}

CircleData circleOf(const CircleArc& a)
{
    return {a.getCenter(), a.getRadius(), a.getNormal()};
}

/// The two candidate points of two circles (equal when they touch), computed in the first circle's
/// plane turned parallel to x-y. False when the circles are apart, nested or coincident.
bool circleCircleCandidates(const CircleData& first, const CircleData& second, gp_Pnt& p1, gp_Pnt& p2)
{
    const float r1 = first.radius;
    const float r2 = second.radius;
    const float d = Geometry::diff(first.centre, second.centre).length();
    if (d > r1 + r2 || d < std::fabs(r1 - r2) || (d < TOL && std::fabs(r1 - r2) < TOL))
        return false;
    if (!(d > 0.0f)) // a zero distance with unequal radii is nested; kept for not-a-number input
        return false;

    // Turn the first circle's plane parallel to x-y: about n x (0, 0, 1) by the angle between n and z.
    const Vec3f n = first.normal;
    const Vec3f axis(n.y(), -n.x(), 0.0f);
    const float nLength = n.length();
    const float angle = std::acos(std::max(-1.0f, std::min(1.0f, n.z() / nLength)));
    const bool turn = axis.lengthSquared() > 0.0f;
    gp_Pnt c1 = first.centre;
    gp_Pnt c2 = second.centre;
    if (turn) {
        Geometry::rotatePoint(c1, angle, axis);
        Geometry::rotatePoint(c2, angle, axis);
    }

    const float a = (r1 * r1 - r2 * r2 + d * d) / (2.0f * d);
    // Rounding can leave a touching pair a hair below zero here; they meet in one point then.
    const float h = std::sqrt(std::max(0.0f, r1 * r1 - a * a));
    const float dx = float(c2.X() - c1.X());
    const float dy = float(c2.Y() - c1.Y());
    const float mx = float(c1.X()) + a * dx / d;
    const float my = float(c1.Y()) + a * dy / d;
    const float z = float(c1.Z());
    p1 = gp_Pnt(mx + h * dy / d, my - h * dx / d, z);
    p2 = gp_Pnt(mx - h * dy / d, my + h * dx / d, z);
    if (turn) {
        Geometry::rotatePoint(p1, -angle, axis);
        Geometry::rotatePoint(p2, -angle, axis);
    }
    return true;
}

bool distinct(const gp_Pnt& a, const gp_Pnt& b)
{
    return Geometry::diff(a, b).length() > TOL;
}

/// Circle-circle points: the first always, the second when it differs from the first.
QList<gp_Pnt> circleCirclePoints(const CircleData& first, const CircleData& second)
{
    gp_Pnt p1, p2;
    if (!circleCircleCandidates(first, second, p1, p2))
        return {};
    QList<gp_Pnt> result{p1};
    if (distinct(p2, p1))
        result.append(p2);
    return result;
}

QList<gp_Pnt> onArc(const QList<gp_Pnt>& points, const CircleArc& arc)
{
    QList<gp_Pnt> result;
    for (const gp_Pnt& p : points) {
        if (arc.pointOnArc(p))
            result.append(p);
    }
    return result;
}

bool degenerate(const Segment& s)
{
    return !(Geometry::diff(s.getLastPoint(), s.getFirstPoint()).length() >= TOL);
}
} // namespace

QList<gp_Pnt> Geometry::circleCircleIntersecionPoint(const Circle& c1, const Circle& c2)
{
    return circleCirclePoints(circleOf(c1), circleOf(c2));
}

QList<gp_Pnt> Geometry::arcArcIntersection(const CircleArc& a1, const CircleArc& a2)
{
    gp_Pnt p1, p2;
    if (!circleCircleCandidates(circleOf(a1), circleOf(a2), p1, p2))
        return {};
    QList<gp_Pnt> result;
    if (a1.pointOnArc(p1) && a2.pointOnArc(p1))
        result.append(p1);
    if (distinct(p2, p1) && a1.pointOnArc(p2) && a2.pointOnArc(p2))
        result.append(p2);
    return result;
}

QList<gp_Pnt> Geometry::arcCircleIntersection(const CircleArc& a, const Circle& c)
{
    return onArc(circleCirclePoints(circleOf(a), circleOf(c)), a);
}

QList<gp_Pnt> Geometry::lineArcIntersection(const Segment& s, const CircleArc& a)
{
    if (degenerate(s))
        return {};
    const Vec3f first = toVec3f(s.getFirstPoint());
    const Vec3f u = diff(s.getLastPoint(), s.getFirstPoint()).normalized();
    const Vec3f f = first - toVec3f(a.getCenter());
    const float radius = a.getRadius();
    const float A = 2.0f * u.dot(f);
    const float B = u.dot(u);
    const float disc = A * A - 4.0f * B * (f.dot(f) - radius * radius);
    const auto at = [&](float t) {
        const Vec3f p = first + u * t;
        return gp_Pnt(p.x(), p.y(), p.z());
    };
    QList<gp_Pnt> candidates;
    if (disc * disc > TOL && disc > 0.0f) {
        const float root = std::sqrt(disc);
        candidates << at((-A - root) / (2.0f * B)) << at((root - A) / (2.0f * B));
    } else if (disc * disc < TOL) {
        // Tangent: the tolerance applies to the square of the discriminant.
        candidates << at(-A / (2.0f * B));
    }
    return onArc(candidates, a);
}

QList<gp_Pnt> Geometry::segmentArcIntersection(const Segment& s, const CircleArc& a)
{
    QList<gp_Pnt> result;
    for (const gp_Pnt& p : lineArcIntersection(s, a)) {
        if (pointBetweenPoints(s.getFirstPoint(), s.getLastPoint(), p))
            result.append(p);
    }
    return result;
}

QList<gp_Pnt> Geometry::lineSphereIntersectionPoint(const Segment& s, const gp_Pnt& centre, float radius)
{
    if (degenerate(s))
        return {};
    const Vec3f p0 = toVec3f(s.getFirstPoint());
    const Vec3f c = toVec3f(centre);
    const Vec3f d = diff(s.getLastPoint(), s.getFirstPoint());
    const float m = 2.0f * (p0 - c).dot(d);
    const float o = d.dot(d);
    const float k = c.dot(c) + p0.dot(p0) - 2.0f * p0.dot(c) - radius * radius;
    const float disc = m * m - 4.0f * o * k;
    const auto at = [&](float t) {
        const Vec3f p = p0 + d * t;
        return gp_Pnt(p.x(), p.y(), p.z());
    };
    if (std::fabs(disc) < TOL)
        return {at(-m / (2.0f * o))};
    if (disc > 0.0f) {
        const float root = std::sqrt(disc);
        return {at((-m - root) / (2.0f * o)), at((root - m) / (2.0f * o))};
    }
    return {};
}
