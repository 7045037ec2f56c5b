/*
 * Intersects lines, segments and planes, and clips segments to rectangles and boxes. The line
 * tests build on each other: an infinite-line solver finds a point, and the segment variants then
 * reject it unless it also lies between the ends. Plane intersections go through the OpenCASCADE
 * intersector, while the line and clipping code does its own arithmetic. Nothing is kept between
 * calls; results come back through reference arguments, whose contents count only when the return
 * value says so.
 */
#include "core/model/geometry/geometry.h"

#include "core/model/models/figures/segment.h"

#include <QRectF>
#include <QVector>

#include <IntAna_IntConicQuad.hxx>
#include <gp_Dir.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>

bool Geometry::linePlaneIntersectionPoint(const gp_Pnt& p1, const gp_Pnt& p2, float A, float B, float C, float D,
                                          gp_Pnt& out)
{
    // p1 and p2 must differ, because gp_Dir throws on a vector of zero length; gp_Pln does the
    // same when A, B and C are all zero.
    const gp_Lin line(p1, gp_Dir(gp_Vec(p1, p2)));
    const gp_Pln plane(A, B, C, D);
    IntAna_IntConicQuad intersector(line, plane, 1e-12, 0, 0);
    if (!intersector.IsDone() || intersector.IsParallel() || intersector.NbPoints() == 0)
        return false;
    out = intersector.Point(1);
    return true;
}

bool Geometry::segmentPlaneIntersectionPoint(const gp_Pnt& p1, const gp_Pnt& p2, float A, float B, float C, float D,
                                             gp_Pnt& out)
{
    // A local point keeps out untouched when the line meets the plane beyond the ends.
    gp_Pnt point;
    if (!linePlaneIntersectionPoint(p1, p2, A, B, C, D, point) || !pointBetweenPoints(p1, p2, point))
        return false;
    out = point;
    return true;
}

gp_Pnt Geometry::anyPointOnPlane(float& A, float& B, float& C, float& D)
{
    // Runs a line from the origin along the normal, so the hit is the foot of the perpendicular.
    // For 0, 0, 1, -5 it is (0, 0, 5).
    gp_Pnt point(0, 0, 0);
    linePlaneIntersectionPoint(gp_Pnt(0, 0, 0), gp_Pnt(A, B, C), A, B, C, D, point);
    return point;
}

bool Geometry::lineLineIntersection(Segment& s1, Segment& s2, gp_Pnt& out)
{
    if (collinearSegments(s1, s2))
        return false;
    const gp_Pnt& a = s1.getFirstPoint();
    const Vec3f d1 = diff(s1.getLastPoint(), a);
    const Vec3f d2 = diff(s2.getLastPoint(), s2.getFirstPoint());
    const Vec3f n = d1.cross(d2);
    const float n2 = n.lengthSquared();
    if (n2 < PARALLEL_TOLERANCE)
        return false;
    const Vec3f w = diff(s2.getFirstPoint(), a);
    // t counts in lengths of d1 from a and is not limited to 0..1. With d1 = (2, 0, 0) from the
    // origin and s2 from (1, -1, 0) to (1, 1, 0), n is (0, 0, 4), t = 8 / 16 = 0.5 and the point
    // is (1, 0, 0). Skew lines also get here and succeed.
    const float t = w.cross(d2).dot(n) / n2;
    out = gp_Pnt(a.X() + t * d1.x(), a.Y() + t * d1.y(), a.Z() + t * d1.z());
    return true;
}

bool Geometry::lineSegmentIntersection(Segment& s1, Segment& s2, gp_Pnt& out)
{
    return lineLineIntersection(s1, s2, out) && pointBetweenPoints(s2.getPointNo(0), s2.getPointNo(1), out);
}

bool Geometry::segmentSegmentIntersection(Segment& s1, Segment& s2, gp_Pnt& out)
{
    return lineSegmentIntersection(s1, s2, out) && pointBetweenPoints(s1.getFirstPoint(), s1.getLastPoint(), out);
}

int Geometry::rectangleSegmentIntersection(float xa, float ya, float xb, float yb, QPointF p, QPointF q, QPointF& out1,
                                           QPointF& out2)
{
    const QLineF edges[4] = {QLineF(xa, ya, xb, ya), QLineF(xb, ya, xb, yb), QLineF(xb, yb, xa, yb),
                             QLineF(xa, yb, xa, ya)};
    // Normalising lets the two corners come in any order.
    const QRectF area = QRectF(QPointF(xa, ya), QPointF(xb, yb)).normalized();
    // QRectF::contains includes the border, which the clipping relies on.
    const bool pInside = area.contains(p);
    const bool qInside = area.contains(q);
    if (pInside && qInside) {
        out1 = p;
        out2 = q;
        return 3;
    }
    const QLineF segment(p, q);
    QVector<QPointF> crossings;
    for (const QLineF& edge : edges) {
        QPointF crossing;
        if (edge.intersects(segment, &crossing) != QLineF::BoundedIntersection)
            continue;
        // Two edges meet at a corner and both report a segment through it: one crossing, not two.
        const bool known = std::any_of(crossings.begin(), crossings.end(),
                                       [&](const QPointF& c) { return pointPointDistance(c, crossing) <= TOLERANCE; });
        if (!known)
            crossings.append(crossing);
    }
    switch (crossings.size()) {
    case 0:
        return -1;
    case 1:
        // If p lies on the border and the segment leaves outwards, the crossing is p itself and
        // both outputs coincide.
        if (pInside) {
            out1 = p;
            out2 = crossings[0];
            return 0;
        }
        if (qInside) {
            out1 = crossings[0];
            out2 = q;
            return 1;
        }
        return -2;
    case 2:
        // Crossings follow the order of edges, not p to q: for corners (0, 0) and (10, 10), going
        // from (-5, 5) to (15, 5) gives (10, 5) first, then (0, 5).
        out1 = crossings[0];
        out2 = crossings[1];
        return 2;
    default:
        return -2;
    }
}

bool Geometry::segmentBoxCommmonPart(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax,
                                     const gp_Pnt& p, const gp_Pnt& q, gp_Pnt& out1, gp_Pnt& out2)
{
    const bool pInside = isInsideBox(xmin, ymin, zmin, xmax, ymax, zmax, float(p.X()), float(p.Y()), float(p.Z()));
    const bool qInside = isInsideBox(xmin, ymin, zmin, xmax, ymax, zmax, float(q.X()), float(q.Y()), float(q.Z()));
    if (pInside && qInside) {
        out1 = p;
        out2 = q;
        return true;
    }
    // Clipping by the three slabs of the box: only crossings on the box's faces count (a crossing of a
    // face's plane outside the face is no part of the box), and the ends come out in p->q order.
    const double from[3] = {p.X(), p.Y(), p.Z()};
    const double delta[3] = {q.X() - p.X(), q.Y() - p.Y(), q.Z() - p.Z()};
    const double low[3] = {xmin, ymin, zmin};
    const double high[3] = {xmax, ymax, zmax};
    double t0 = 0.0, t1 = 1.0;
    for (int k = 0; k < 3; ++k) {
        // No movement along this axis: dividing by delta would fail, so the start alone decides,
        // and a start on a face counts as within.
        if (std::fabs(delta[k]) <= 1e-12) {
            if (from[k] < low[k] || from[k] > high[k])
                return false;
            continue;
        }
        double ta = (low[k] - from[k]) / delta[k];
        double tb = (high[k] - from[k]) / delta[k];
        // With a negative delta the high face is met first.
        if (ta > tb)
            std::swap(ta, tb);
        // The interval t0..t1 only shrinks. For a box from 0 to 10 and x running from -5 to 15, it
        // becomes 0.25..0.75.
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (!(t0 < t1))
            return false;
    }
    const double length = p.Distance(q);
    // t is a fraction of the segment, so it is scaled to a real length before meeting the
    // tolerance.
    if (!((t1 - t0) * length > TOLERANCE))
        return false;
    auto at = [&](double t) { return gp_Pnt(from[0] + t * delta[0], from[1] + t * delta[1], from[2] + t * delta[2]); };
    // Inside ends are copied because from + delta can round away from q.
    out1 = pInside ? p : at(t0);
    out2 = qInside ? q : at(t1);
    return true;
}
