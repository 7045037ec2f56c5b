/*
 * Rotates points, vectors and planes, and converts between quaternions, Euler angles and rotation
 * angles. The turns go through one matrix type, built from an angle in radians and an axis; a
 * quaternion is first split into those two. Turning about a centre rotates the offset from it and
 * adds the centre back. A plane is turned by rotating its normal and one of its points and
 * rebuilding the coefficients from both.
 */
#include "core/model/geometry/geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Rodrigues' matrix with float coefficients; applied to double coordinates.
struct Rotation
{
    // Left unset while identity is true, so apply must test that flag before reading it.
    float m[3][3];
    bool identity = true;

    // Positive angles turn counter-clockwise seen from the tip of the axis: a quarter turn about z
    // takes (1, 0, 0) to (0, 1, 0). The formula needs a unit axis, so any length is accepted and
    // normalised, and an axis too short to give a direction means no rotation.
    Rotation(float angle, const Vec3f& axis)
    {
        if (axis.lengthSquared() < 1e-5f)
            return;
        identity = false;
        const Vec3f u = axis.normalized();
        const float x = u.x(), y = u.y(), z = u.z();
        const float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
        m[0][0] = t * x * x + c;
        m[0][1] = t * x * y - s * z;
        m[0][2] = t * x * z + s * y;
        m[1][0] = t * x * y + s * z;
        m[1][1] = t * y * y + c;
        m[1][2] = t * y * z - s * x;
        m[2][0] = t * x * z - s * y;
        m[2][1] = t * y * z + s * x;
        m[2][2] = t * z * z + c;
    }

    explicit Rotation(const Quatf& q) : Rotation(Geometry::getAngleInRadians(q), q.axis()) {}

    void apply(double& X, double& Y, double& Z) const
    {
        if (identity)
            return;
        // All three results are computed before any is stored, since each needs the old X, Y and
        // Z.
        const double x = double(m[0][0]) * X + double(m[0][1]) * Y + double(m[0][2]) * Z;
        const double y = double(m[1][0]) * X + double(m[1][1]) * Y + double(m[1][2]) * Z;
        const double z = double(m[2][0]) * X + double(m[2][1]) * Y + double(m[2][2]) * Z;
        X = x;
        Y = y;
        Z = z;
    }

    void apply(gp_Pnt& p) const
    {
        double x = p.X(), y = p.Y(), z = p.Z();
        apply(x, y, z);
        p.SetCoord(x, y, z);
    }

    void apply(Vec3f& v) const
    {
        double x = v.x(), y = v.y(), z = v.z();
        apply(x, y, z);
        v = Vec3f(float(x), float(y), float(z));
    }
};

// The plane's nearest point to the origin and its normal, moved, give the new coefficients.
void planeFrom(float& A, float& B, float& C, float& D, const Vec3f& n, const gp_Pnt& f)
{
    A = n.x();
    B = n.y();
    C = n.z();
    // D uses the turned normal as rounded to float, so that f fits the stored coefficients. The
    // normal keeps its length; it is not normalised here.
    D = float(-(A * f.X() + B * f.Y() + C * f.Z()));
}

} // namespace

void Geometry::rotatePoint(gp_Pnt& p, float angle, const Vec3f& axis)
{
    Rotation(angle, axis).apply(p);
}

void Geometry::rotatePoint(gp_Pnt& p, const Quatf& q)
{
    Rotation(q).apply(p);
}

// Only the offset from c goes through float; c itself is added back in double. Even a turn by
// nothing therefore rewrites p as c plus the rounded offset.
void Geometry::rotatePointAroundPoint(gp_Pnt& p, const gp_Pnt& c, const Quatf& q)
{
    Vec3f v = diff(p, c);
    rotateVector(v, q);
    p.SetCoord(c.X() + v.x(), c.Y() + v.y(), c.Z() + v.z());
}

void Geometry::rotatePointAroundPoint(gp_Pnt& p, const gp_Pnt& c, float angle, const Vec3f& axis)
{
    // For c = (1,0,0), p = (2,0,0) and a quarter turn about z, the offset (1,0,0) becomes (0,1,0)
    // and p becomes (1,1,0).
    gp_Pnt d(float(p.X() - c.X()), float(p.Y() - c.Y()), float(p.Z() - c.Z()));
    rotatePoint(d, angle, axis);
    p.SetCoord(c.X() + float(d.X()), c.Y() + float(d.Y()), c.Z() + float(d.Z()));
}

void Geometry::rotatePoints(QList<gp_Pnt*>& points, const Quatf& q)
{
    // The matrix is built once for the whole list. A pointer listed twice has its point turned
    // twice.
    const Rotation r(q);
    for (gp_Pnt* p : points)
        r.apply(*p);
}

void Geometry::rotatePoints(QList<gp_Pnt*>& points, float angle, const Vec3f& axis)
{
    const Rotation r(angle, axis);
    for (gp_Pnt* p : points)
        r.apply(*p);
}

void Geometry::rotatePoints(QList<gp_Pnt>& points, const Quatf& q)
{
    // Returning before the loop also spares a shared QList the copy that iterating over it for
    // writing would make.
    if (points.isEmpty() || q.axis().lengthSquared() < 1e-5f)
        return;
    const Rotation r(q);
    for (gp_Pnt& p : points)
        r.apply(p);
}

void Geometry::rotatePoints(QList<gp_Pnt>& points, float angle, const Vec3f& axis)
{
    const Rotation r(angle, axis);
    for (gp_Pnt& p : points)
        r.apply(p);
}

// count is the number of floats, not of points. A trailing incomplete triple stays untouched: with
// 7 floats, two points are turned and the last value is kept.
void Geometry::rotatePoints(float* coords, quint64 count, const Quatf& q)
{
    if (!coords || count < 3 || q.axis().lengthSquared() < 1e-5f)
        return;
    // The same arithmetic as the point-list overload (float matrix, double coordinates), without a
    // list of points in between.
    const Rotation r(q);
    for (quint64 i = 0; i + 2 < count; i += 3) {
        double x = coords[i], y = coords[i + 1], z = coords[i + 2];
        r.apply(x, y, z);
        coords[i] = float(x);
        coords[i + 1] = float(y);
        coords[i + 2] = float(z);
    }
}

// c may refer to one of the listed points: its offset is zero, so it stays in place and the others
// still turn about the same centre.
void Geometry::rotatePointsAroundPoint(QList<gp_Pnt*>& points, const gp_Pnt& c, const Quatf& q)
{
    for (gp_Pnt* p : points)
        rotatePointAroundPoint(*p, c, q);
}

void Geometry::rotatePointsAroundPoint(QList<gp_Pnt>& points, const gp_Pnt& c, const Quatf& q)
{
    for (gp_Pnt& p : points)
        rotatePointAroundPoint(p, c, q);
}

void Geometry::rotateVector(Vec3f& v, const Quatf& q)
{
    Rotation(q).apply(v);
}

void Geometry::rotateVector(Vec3f& v, float angle, const Vec3f& axis)
{
    Rotation(angle, axis).apply(v);
}

void Geometry::rotateVectors(QList<Vec3f>& vectors, const Quatf& q)
{
    const Rotation r(q);
    for (Vec3f& v : vectors)
        r.apply(v);
}

// For z = 5 and a quarter turn about x, the normal becomes (0, -1, 0) and the point (0, 0, 5)
// becomes (0, -5, 0), which gives D = -5, the plane y = -5.
void Geometry::rotatePlane(float& A, float& B, float& C, float& D, const Quatf& q)
{
    gp_Pnt f = anyPointOnPlane(A, B, C, D);
    Vec3f n(A, B, C);
    rotateVector(n, q);
    rotatePoint(f, getAngleInRadians(q), q.axis());
    planeFrom(A, B, C, D, n, f);
}

void Geometry::rotatePlane(float& A, float& B, float& C, float& D, const gp_Quaternion& q)
{
    // Quatf takes w first while gp_Quaternion's constructor takes it last, so the components must
    // be reordered in each conversion.
    rotatePlane(A, B, C, D, Quatf(float(q.W()), float(q.X()), float(q.Y()), float(q.Z())));
}

void Geometry::rotatePlane(float& A, float& B, float& C, float& D, float angle, const Vec3f& axis)
{
    gp_Pnt f = anyPointOnPlane(A, B, C, D);
    gp_Pnt n(A, B, C);
    // The turn is about the origin, so a direction can be rotated as if it were a point.
    rotatePoint(n, angle, axis);
    rotatePoint(f, angle, axis);
    planeFrom(A, B, C, D, toVec3f(n), f);
}

void Geometry::rotatePlaneAroundPoint(float& A, float& B, float& C, float& D, const gp_Pnt& c, const Quatf& q)
{
    gp_Pnt f = anyPointOnPlane(A, B, C, D);
    Vec3f n(A, B, C);
    // The normal is a direction, so the centre plays no part in its turn; c matters for the point
    // f alone.
    rotateVector(n, q);
    rotatePointAroundPoint(f, c, q);
    planeFrom(A, B, C, D, n, f);
}

Quatf Geometry::quaternionFromEulerAngles(float a1, float a2, float a3)
{
    const float toRadians = 0.017453292f;
    const float h1 = a1 * toRadians / 2.0f, h2 = a2 * toRadians / 2.0f, h3 = a3 * toRadians / 2.0f;
    const float s1 = std::sin(h1), c1 = std::cos(h1);
    const float s2 = std::sin(h2), c2 = std::cos(h2);
    const float s3 = std::sin(h3), c3 = std::cos(h3);
    return Quatf(c1 * c2 * c3 + s1 * s2 * s3, -(s1 * c2 * c3) - c1 * s2 * s3, s1 * c2 * s3 - c1 * s2 * c3,
                 s1 * s2 * c3 - c1 * c2 * s3);
}

void Geometry::quaternionFromEulerAngles(float a1, float a2, float a3, gp_Quaternion& out)
{
    const Quatf q = quaternionFromEulerAngles(a1, a2, a3);
    out = gp_Quaternion(q.x(), q.y(), q.z(), q.w());
}

// q must have unit length, as the matrix entries used here assume. Each atan2 receives halves of
// two entries, and the common factor cancels.
void Geometry::eulerAnglesFromQuaternion(const Quatf& q, float& e1, float& e2, float& e3)
{
    const float w = q.w(), x = q.x(), y = q.y(), z = q.z();
    // k is the sine of the first angle. At 1 both arguments of the usual e2 formula are zero, and
    // the other two angles turn about the same line, so e3 is set to 0 and e2 takes the whole
    // turn. For w, x, y, z = 0.5, 0.5, -0.5, 0.5 the angles are 90, -90 and 0.
    const float k = -2.0f * (y * z - x * w);
    if (k != 1.0f) {
        e1 = std::asin(k);
        e2 = std::atan2(x * z + y * w, 0.5f - x * x - y * y);
        e3 = std::atan2(x * y + z * w, 0.5f - x * x - z * z);
    } else {
        e1 = k * float(M_PI) / 2.0f;
        e2 = std::atan2(y * w - z * x, 0.5f - y * y - z * z);
        e3 = 0.0f;
    }
    const float toDegrees = 57.29578f;
    e1 *= toDegrees;
    e2 *= toDegrees;
    e3 *= toDegrees;
}

void Geometry::eulerAnglesFromQuaternion(const gp_Quaternion& q, float& e1, float& e2, float& e3)
{
    eulerAnglesFromQuaternion(Quatf(float(q.W()), float(q.X()), float(q.Y()), float(q.Z())), e1, e2, e3);
}

// The range is 0 to 2π, not π: w = 0.5 gives 120 degrees and w = -0.5 gives 240. w must lie in
// [-1, 1].
float Geometry::getAngleInRadians(const Quatf& q)
{
    return 2.0f * std::acos(q.w());
}

float Geometry::getAngleInDegrees(const Quatf& q)
{
    return getAngleInRadians(q) * 57.29578f;
}

float Geometry::getAngleBetweenVectors(const Vec3f& a, const Vec3f& b)
{
    const float c = a.dot(b) / (b.length() * a.length());
    // The clamp keeps rounding on parallel vectors from taking acos out of its domain. With a zero
    // vector c is NaN; std::min then returns its first argument, 1, and the angle is 0, so the
    // order of the arguments matters.
    return std::acos(std::max(-1.0f, std::min(1.0f, c)));
}
