/*
 * Builds and moves planes written as Ax + By + Cz + D = 0, converts points between world and plane
 * coordinates, and projects points and vectors onto lines, planes and one another. The conversion
 * into a plane first shifts the plane to the origin and then reads the point in axes turned so
 * that z is the normal; the way back undoes the two steps in reverse order. Points keep double
 * coordinates while plane coefficients are floats. The oblique projection of one vector onto
 * another chains the two perpendicular ones.
 */
#include "core/model/geometry/geometry.h"

#include <gp_Dir.hxx>

#include <algorithm>
#include <cmath>

namespace {
const Vec3f X_AXIS(1, 0, 0);
const Vec3f Y_AXIS(0, 1, 0);
const Vec3f Z_AXIS(0, 0, 1);

// The rotation angle that takes the z axis onto the plane's normal.
float tiltOf(float A, float B, float C)
{
    const float n = std::sqrt(A * A + B * B + C * C);
    // Rounding can push C / n just past 1 when the normal is close to the z axis, and acos would
    // then return NaN.
    return std::acos(std::max(-1.0f, std::min(1.0f, C / n)));
}

// The shift that carries the plane through the origin, n·D/|n|².
gp_Vec originShift(float A, float B, float C, float D)
{
    // Dividing by the squared length lets the coefficients be unnormalised: (0, 0, 1, -5) and (0,
    // 0, 2, -10) both give the shift (0, 0, -5).
    const float n2 = A * A + B * B + C * C;
    return gp_Vec(A * D / n2, B * D / n2, C * D / n2);
}
} // namespace

void Geometry::planeEquation(const gp_Vec& n, const gp_Pnt& p, float& A, float& B, float& C, float& D)
{
    const gp_Dir unit(n); // a zero normal raises the kernel's construction error
    A = float(unit.X());
    B = float(unit.Y());
    C = float(unit.Z());
    // D is computed from the rounded A, B and C, not from unit, so that p fits the coefficients
    // the caller receives. The normal (0, 0, 2) through (1, 2, 5) gives 0, 0, 1, -5.
    D = float(-(A * p.X() + B * p.Y() + C * p.Z()));
}

void Geometry::planeEquation(const gp_Pnt& p1, const gp_Pnt& p2, const gp_Pnt& p3, float& A, float& B, float& C,
                             float& D)
{
    const Vec3f n = getPerpendicularVector(p1, p2, p3);
    planeEquation(gp_Vec(n.x(), n.y(), n.z()), p1, A, B, C, D);
}

// The returned polynomial has a zero dot product with v for any v, but it vanishes when x = y = z,
// hence the separate case. (0, 0, 1) gives (0, 1, 0) and (1, 1, 1) gives (0, 1, -1). The result is
// not a unit vector: (0, 0, 2) gives (0, 4, 0).
Vec3f Geometry::getPerpendicularVector(const Vec3f& v)
{
    const float x = v.x(), y = v.y(), z = v.z();
    if (std::fabs(x - y) <= 1e-5f && std::fabs(y - z) <= 1e-5f)
        return Vec3f(0, z, -y);
    return Vec3f(y * y - z * x, z * z - x * y, x * x - y * z);
}

// The normal follows the turn p1, p2, p3 by the right-hand rule and has unit length. For collinear
// points it is instead some perpendicular of p2 - p1, of arbitrary length, so callers that need a
// unit vector normalise again.
Vec3f Geometry::getPerpendicularVector(const gp_Pnt& p1, const gp_Pnt& p2, const gp_Pnt& p3)
{
    const Vec3f u = diff(p2, p1);
    const Vec3f w = diff(p3, p2);
    const Vec3f n = u.cross(w);
    if (n.lengthSquared() > 1e-5f)
        return n / n.length();
    return getPerpendicularVector(u);
}

gp_Vec Geometry::getPerpendicularVector(const gp_Vec& v)
{
    const double x = v.X(), y = v.Y(), z = v.Z();
    if (std::fabs(x - y) <= TOLERANCE && std::fabs(y - z) <= TOLERANCE)
        return gp_Vec(0, z, -y);
    return gp_Vec(y * y - z * x, z * z - x * y, x * x - y * z);
}

void Geometry::getCircumcircleFrom3Points(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c, gp_Pnt& centre,
                                          float& radius, Vec3f& normal)
{
    // With θ the angle between e and f this is 2 sin θ cos θ = sin 2θ, the barycentric weight of
    // that corner for the circumcentre. It is negative at an obtuse corner, which puts the centre
    // outside the triangle.
    auto weight = [](const Vec3f& e, const Vec3f& f) {
        return 2.0f * e.cross(f).length() * e.dot(f) / (e.lengthSquared() * f.lengthSquared());
    };
    const float wa = weight(diff(b, a), diff(c, a));
    const float wb = weight(diff(a, b), diff(c, b));
    const float wc = weight(diff(a, c), diff(b, c));
    const float sum = wa + wb + wc;
    // For (0,0,0), (2,0,0), (0,2,0) the weights are 0, 1 and 1, so the centre is (1, 1, 0) and the
    // radius √2. The points must be distinct and not collinear, or sum has no usable value to
    // divide by.
    centre = gp_Pnt((wa * a.X() + wb * b.X() + wc * c.X()) / sum, (wa * a.Y() + wb * b.Y() + wc * c.Y()) / sum,
                    (wa * a.Z() + wb * b.Z() + wc * c.Z()) / sum);
    radius = float(a.Distance(centre));
    const Vec3f n = getPerpendicularVector(a, b, c);
    normal = n / n.length();
}

// Turns the axes, not the point, and returns the point's components along the turned axes, so the
// point appears turned by -angle. With the world axes and a quarter turn about z, (0, 1, 0)
// becomes (1, 0, 0). Nothing is translated here; the callers do that.
gp_Pnt Geometry::transformPointToCoordSystem(gp_Pnt p, const Vec3f& X, const Vec3f& Y, const Vec3f& Z, float angle,
                                             const Vec3f& axis)
{
    Vec3f rx = X, ry = Y, rz = Z;
    rotateVector(rx, angle, axis);
    rotateVector(ry, angle, axis);
    rotateVector(rz, angle, axis);
    rx.normalize();
    ry.normalize();
    rz.normalize();
    const double x = X.dot(rx) * p.X() + Y.dot(rx) * p.Y() + Z.dot(rx) * p.Z();
    const double y = X.dot(ry) * p.X() + Y.dot(ry) * p.Y() + Z.dot(ry) * p.Z();
    const double z = X.dot(rz) * p.X() + Y.dot(rz) * p.Y() + Z.dot(rz) * p.Z();
    return gp_Pnt(x, y, z);
}

gp_Pnt Geometry::globalPointToPlaneCoordinates(gp_Pnt p, float A, float B, float C, float D)
{
    // This is z × normal, the axis about which tiltOf's angle takes z onto the normal. It vanishes
    // for a horizontal plane, and a rotation about a zero axis does nothing, so a normal pointing
    // down would lose its half turn without the fallback.
    Vec3f k(-B, A, 0);
    if (k.lengthSquared() < 1e-5f)
        k = Y_AXIS;
    // The shift has to come before the turn, because the turn is about the origin. For the plane
    // (0, 0, -1, 5) the point (1, 2, 7) moves to (1, 2, 2) and reads (-1, 2, -2): z is the signed
    // distance along the normal.
    const gp_Pnt moved = p.Translated(originShift(A, B, C, D));
    return transformPointToCoordSystem(moved, X_AXIS, Y_AXIS, Z_AXIS, tiltOf(A, B, C), k);
}

gp_Pnt Geometry::globalPointToPlaneCoordinates(gp_Pnt p, const float plane[4])
{
    return globalPointToPlaneCoordinates(p, plane[0], plane[1], plane[2], plane[3]);
}

gp_Pnt Geometry::planePointToGlobalCoordinates(gp_Pnt p, float A, float B, float C, float D)
{
    // The turn of globalPointToPlaneCoordinates undone: the same angle about the opposite axis. For a
    // nearly horizontal plane both fall back to the y axis, and only the opposite one inverts the turn
    // (the same one does so only for an exactly horizontal plane, where the turn is 0 or half a turn).
    Vec3f k(B, -A, 0);
    if (k.lengthSquared() < 1e-5f)
        k = -Y_AXIS;
    const gp_Pnt r = transformPointToCoordSystem(p, X_AXIS, Y_AXIS, Z_AXIS, tiltOf(A, B, C), k);
    return r.Translated(-originShift(A, B, C, D));
}

gp_Pnt Geometry::planePointToGlobalCoordinates(gp_Pnt p, const float plane[4])
{
    return planePointToGlobalCoordinates(p, plane[0], plane[1], plane[2], plane[3]);
}

gp_Pnt Geometry::pointToLineProjection(gp_Pnt a, gp_Pnt b, gp_Pnt p)
{
    const Vec3f d = diff(b, a);
    // t is not clamped, so the foot may lie beyond b or before a: for a = (0,0,0), b = (2,0,0), p
    // = (3,4,0), t is 1.5 and the foot (3, 0, 0). a and b must differ.
    const float t = diff(p, a).dot(d) / d.lengthSquared();
    return gp_Pnt(a.X() + t * d.x(), a.Y() + t * d.y(), a.Z() + t * d.z());
}

void Geometry::pointToPlaneProjection(gp_Pnt& p, float A, float B, float C, float D)
{
    gp_Pnt out;
    // The line runs through p along the normal; p keeps its value when no intersection is
    // reported.
    if (linePlaneIntersectionPoint(p, gp_Pnt(p.X() + A, p.Y() + B, p.Z() + C), A, B, C, D, out))
        p = out;
}

void Geometry::pointsToPlaneProjection(QList<gp_Pnt*>& points, float A, float B, float C, float D)
{
    for (gp_Pnt* p : points)
        pointToPlaneProjection(*p, A, B, C, D);
}

void Geometry::pointsToPlaneProjection(QList<gp_Pnt>& points, float A, float B, float C, float D)
{
    for (gp_Pnt& p : points)
        pointToPlaneProjection(p, A, B, C, D);
}

gp_Vec Geometry::vectorToLineProjection(gp_Pnt a, gp_Pnt b, gp_Vec v)
{
    // Projecting both the tip and the origin and taking their difference cancels the line's own
    // distance from the origin.
    const gp_Pnt tip = pointToLineProjection(a, b, gp_Pnt(v.XYZ()));
    const gp_Pnt base = pointToLineProjection(a, b, gp_Pnt(0, 0, 0));
    return gp_Vec(base, tip);
}

gp_Vec Geometry::vectorToPlaneProjectionAlongVector(const gp_Vec& v, float A, float B, float C, float D,
                                                    const gp_Vec& dir)
{
    const gp_Vec n(A, B, C);
    const double angle = n.Angle(v);
    if (std::fabs(M_PI / 2 - angle) <= TOLERANCE)
        return v;
    if (angle <= TOLERANCE || M_PI - angle <= TOLERANCE)
        return gp_Vec(0, 0, 0);
    gp_Pnt o0(0, 0, 0), o1(0, 0, 0);
    linePlaneIntersectionPoint(gp_Pnt(0, 0, 0), gp_Pnt(dir.XYZ()), A, B, C, D, o0);
    const gp_Pnt tip(v.XYZ());
    linePlaneIntersectionPoint(tip, tip.Translated(dir), A, B, C, D, o1);
    return gp_Vec(o0, o1);
}

gp_Vec Geometry::vectorToVectorProjectionPerpToSecond(const gp_Vec& va, const gp_Vec& vb)
{
    const gp_Dir unit(vb);
    const float s = float(vb.Dot(va) / vb.Magnitude());
    return gp_Vec(unit) * s;
}

// Finds the vector along vb whose perpendicular projection onto va is va itself. For va = (2,0,0)
// and vb = (1,1,0), t is 4·√2/2 ≈ 2.83 and the result (2, 2, 0). Perpendicular vectors have no
// such result and give zero.
gp_Vec Geometry::vectorToVectorProjectionPerpToFirst(const gp_Vec& va, const gp_Vec& vb)
{
    const float r = float(va.Magnitude());
    float t = 0.0f;
    if (r > 1e-5f) {
        const float degrees = std::fabs(float(va.Angle(vb) * 57.29577951308232));
        if (std::fabs(degrees - 90.0f) > 1e-5f)
            t = r * r * float(vb.Magnitude()) / float(vb.Dot(va));
    }
    return vb.Normalized() * t;
}

gp_Vec Geometry::vectorToVectorProjectionAlongVector(const gp_Vec& va, const gp_Vec& vb, const gp_Vec& dir)
{
    if (std::fabs(M_PI / 2 - va.Angle(vb)) <= TOLERANCE)
        return gp_Vec(0, 0, 0);
    const gp_Dir unitDir(dir);
    const float ux = float(unitDir.X()), uy = float(unitDir.Y()), uz = float(unitDir.Z());
    const gp_Pnt tip(vb.XYZ());
    gp_Pnt P = tip;
    // Drops the part of vb along dir, by meeting the plane through the origin that is
    // perpendicular to dir. For va = (2,0,0), vb = (1,1,0), dir = (0,1,0), P is (1,0,0), w is
    // (2,0,0) and the result (2,2,0), which differs from va only along dir.
    linePlaneIntersectionPoint(tip, gp_Pnt(tip.X() + ux, tip.Y() + uy, tip.Z() + uz), ux, uy, uz, 0, P);
    const gp_Vec w = vectorToVectorProjectionPerpToSecond(va, gp_Vec(P.XYZ()));
    return vectorToVectorProjectionPerpToFirst(w, vb);
}

void Geometry::translatePlane(float& A, float& B, float& C, float& D, const Vec3f& t)
{
    // A translation keeps the normal, so only D changes, and any point of the plane serves: z = 5
    // moved by (1, 0, 2) turns D from -5 into -7.
    const gp_Pnt f = anyPointOnPlane(A, B, C, D);
    D = float(-(A * (f.X() + t.x()) + B * (f.Y() + t.y()) + C * (f.Z() + t.z())));
}

// The points are changed through the pointers, so a pointer listed twice is moved twice.
void Geometry::translatePoints(QList<gp_Pnt*>& points, const Vec3f& t)
{
    for (gp_Pnt* p : points)
        p->SetCoord(p->X() + t.x(), p->Y() + t.y(), p->Z() + t.z());
}

void Geometry::translatePoints(QList<gp_Pnt>& points, const Vec3f& t)
{
    for (gp_Pnt& p : points)
        p.SetCoord(p.X() + t.x(), p.Y() + t.y(), p.Z() + t.z());
}
