/*
 * Provides stateless helpers on points, vectors, segments, boxes and faces: tolerant comparison,
 * hashing, distances, predicates and small conversions. Segment overloads mostly take the end
 * points and pass them to the point versions, and several predicates build on the collinearity
 * test, as the box functions build on the collision test. Much of the arithmetic runs in float
 * even where the input is double, and the tolerances differ from function to function, so a result
 * of one predicate does not carry over to another.
 */
#include "core/model/geometry/geometry.h"

#include "core/model/models/figures/segment.h"

#include <QRectF>

#include <BRepBndLib.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>

// Points count as equal when they are less than 0.5 apart, since 0.25 is the squared limit. The
// relation is not transitive: of points at 0, 0.4 and 0.8 on a line, each neighbouring pair is
// equal but the outer two are not.
bool operator==(const gp_Pnt& a, const gp_Pnt& b)
{
    return a.SquareDistance(b) < 0.25;
}

// The lengths may differ by 0.25 and the directions by 0.1 radian.
bool operator==(const gp_Vec& a, const gp_Vec& b)
{
    return a.IsEqual(b, 0.25, 0.1);
}

namespace {
// Truncation toward zero to 64 bits, mixing on the low 32 bits.
quint32 scaled(double value, double scale)
{
    // With a scale of 100, 1.239 becomes 123, and -1 becomes -100, which wraps to 4294967196.
    // Going through the signed type first keeps the conversion of negative values defined.
    return quint32(quint64(qint64(value * scale)));
}

quint32 hash3(double x, double y, double z)
{
    const quint32 X = scaled(x, 10000), Y = scaled(y, 10000), Z = scaled(z, 10000);
    // Multiplying between the additions makes the order of the coordinates matter, so swapping X
    // and Y normally changes the hash. Unsigned overflow simply wraps.
    return ((X + 191u) * 191u + Y) * 191u + Z;
}
} // namespace

uint qHash(const QPointF& p)
{
    const quint32 X = scaled(p.x(), 100), Y = scaled(p.y(), 100);
    return (X + 51u) * 51u + Y;
}

uint qHash(const gp_Pnt& p)
{
    return hash3(p.X(), p.Y(), p.Z());
}

uint qHash(const gp_Vec& v)
{
    return hash3(v.X(), v.Y(), v.Z());
}

// ---- distances

float Geometry::pointPointDistance(QPointF a, QPointF b)
{
    return float(std::sqrt(pointPointDistanceSquared(a, b)));
}

float Geometry::pointPointDistanceSquared(QPointF a, QPointF b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    return float(dx * dx + dy * dy);
}

// Measures to the infinite line through a and b in the XY plane; Z is ignored and the ends do not
// limit it. For a = (0, 0), b = (10, 0) and p = (20, 3) the result is 3. The points a and b must
// differ in X or Y, because their distance is the divisor.
float Geometry::pointSegmentDistance2D(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& p)
{
    const float dx = float(b.X() - a.X());
    const float dy = float(b.Y() - a.Y());
    return float(std::fabs((a.Y() - p.Y()) * dx + (p.X() - a.X()) * dy) / std::sqrt(dx * dx + dy * dy));
}

float Geometry::pointSegmentDistance2D(const QLineF& l, const QPointF& p)
{
    return pointSegmentDistance2D(gp_Pnt(l.x1(), l.y1(), 0), gp_Pnt(l.x2(), l.y2(), 0), gp_Pnt(p.x(), p.y(), 0));
}

float Geometry::pointSegmentDistance2D(Segment* s, float x, float y)
{
    return pointSegmentDistance2D(s->getPointNo(0), s->getPointNo(1), gp_Pnt(x, y, 0));
}

// Unlike the 2D version, this one stops at the ends. It reports through where, if given, whether
// the nearest point is a (1), b (2) or lies between them (0). For a = (0, 0, 0), b = (10, 0, 0)
// and p = (4, 3, 0), t is 40 and the squared length 100, so the foot is at 0.4 of the way and the
// distance is 3.
float Geometry::pointSegmentDistance3D(gp_Pnt a, gp_Pnt b, gp_Pnt p, int* where)
{
    if (where)
        *where = 0;
    const Vec3f ab = diff(b, a);
    const float t = diff(p, a).dot(ab);
    // A segment of zero length gives t = 0 and leaves here, so the division further down never has
    // a zero divisor.
    if (t <= 0) {
        if (where)
            *where = 1;
        return float(p.Distance(a));
    }
    const float len2 = ab.lengthSquared();
    if (t >= len2) {
        if (where)
            *where = 2;
        return float(p.Distance(b));
    }
    const float k = t / len2;
    const gp_Pnt foot(a.X() + k * ab.x(), a.Y() + k * ab.y(), a.Z() + k * ab.z());
    return float(p.Distance(foot));
}

float Geometry::pointSegmentDistance3D(Segment* s, float x, float y, float z)
{
    return pointSegmentDistance3D(s->getPointNo(0), s->getPointNo(1), gp_Pnt(x, y, z), nullptr);
}

namespace {

/// Distance from p to the segment a-b in double precision, the foot clamped to the ends.
double endToSegment(const gp_Pnt& p, const gp_Pnt& a, const gp_Pnt& b)
{
    const gp_Vec ab(a, b);
    const double len2 = ab.SquareMagnitude();
    // For a segment of zero length the parameter is set to 0, which makes the result the distance
    // to a.
    const double t = len2 > 0 ? gp_Vec(a, p).Dot(ab) / len2 : 0.0;
    if (t <= 0)
        return p.Distance(a);
    if (t >= 1)
        return p.Distance(b);
    return p.Distance(a.Translated(ab * t));
}

} // namespace

// The shortest distance either involves an end of one segment or joins two inner points. The four
// end distances cover the first case, also for parallel segments; the second needs the lines'
// common perpendicular. Segments (0,0,0)-(10,0,0) and (5,-5,2)-(5,5,2) have end distances of about
// 5.39, but s = t = 0.5 gives the true 2.
double Geometry::segmentsDistance3D(const gp_Pnt& a1, const gp_Pnt& a2, const gp_Pnt& b1, const gp_Pnt& b2)
{
    double best = std::min(
        {endToSegment(a1, b1, b2), endToSegment(a2, b1, b2), endToSegment(b1, a1, a2), endToSegment(b2, a1, a2)});
    const gp_Vec u(a1, a2);
    const gp_Vec v(b1, b2);
    const gp_Vec w(b1, a1);
    const double uu = u.Dot(u), uv = u.Dot(v), vv = v.Dot(v), uw = u.Dot(w), vw = v.Dot(w);
    const double det = uu * vv - uv * uv;
    // The determinant is uu * vv times the squared sine of the angle, so this relative limit does
    // not depend on the lengths. Parallel or zero-length segments fail it and keep the end
    // distances.
    if (det > 1e-12 * uu * vv) {
        const double s = (uv * vw - vv * uw) / det;
        const double t = (uu * vw - uv * uw) / det;
        if (s > 0 && s < 1 && t > 0 && t < 1)
            best = std::min(best, a1.Translated(u * s).Distance(b1.Translated(v * t)));
    }
    return best;
}

// Also returns the nearest points, c1 on s1 and c2 on s2. The positions are kept as fractions
// sN/sD and tN/tD, so that clamping to the range 0 to 1 needs only comparisons and the division
// comes last.
float Geometry::segmentSegmentDistance(const Segment& s1, const Segment& s2, gp_Pnt& c1, gp_Pnt& c2)
{
    const float eps = 1e-5f;
    const gp_Pnt& p0 = s1.getFirstPoint();
    const gp_Pnt& q0 = s2.getFirstPoint();
    const Vec3f u = diff(s1.getLastPoint(), p0);
    const Vec3f v = diff(s2.getLastPoint(), q0);
    const Vec3f w = diff(p0, q0);
    const float a = u.dot(u), b = u.dot(v), c = v.dot(v), d = u.dot(w), e = v.dot(w);
    const float D = a * c - b * b;
    float sN, sD = D, tN, tD = D;
    // Nearly parallel lines have no stable crossing, so the start of s1 is taken and only the
    // position on s2 is computed.
    if (D < eps) {
        sN = 0;
        sD = 1;
        tN = e;
        tD = c;
    } else {
        sN = b * e - c * d;
        tN = a * e - b * d;
        // The best position lies before the start of s1, so s is fixed at 0 and t recomputed for
        // that point. The next branch does the same for s = 1, where the numerator becomes e + b.
        if (sN < 0) {
            sN = 0;
            tN = e;
            tD = c;
        } else if (sN > sD) {
            sN = sD;
            tN = e + b;
            tD = c;
        }
    }
    // Clamping t to an end of s2 makes the earlier s outdated. For t = 0 the best s is -d / a, for
    // t = 1 it is (b - d) / a; both are clamped by comparing the numerator with 0 and a.
    if (tN < 0) {
        tN = 0;
        if (-d < 0)
            sN = 0;
        else if (-d > a)
            sN = sD;
        else {
            sN = -d;
            sD = a;
        }
    } else if (tN > tD) {
        tN = tD;
        const float q = b - d;
        if (q < 0)
            sN = 0;
        else if (q > a)
            sN = sD;
        else {
            sN = q;
            sD = a;
        }
    }
    // A tiny numerator gives 0 without dividing, which also avoids 0 / 0 when a segment has no
    // length.
    const float sc = std::fabs(sN) < eps ? 0.0f : sN / sD;
    const float tc = std::fabs(tN) < eps ? 0.0f : tN / tD;
    c1 = gp_Pnt(p0.X() + sc * u.x(), p0.Y() + sc * u.y(), p0.Z() + sc * u.z());
    c2 = gp_Pnt(q0.X() + tc * v.x(), q0.Y() + tc * v.y(), q0.Z() + tc * v.z());
    const float distance = float(c1.Distance(c2));
    // Distances below 1e-5 are returned as exactly 0, while c1 and c2 keep their computed
    // positions.
    return distance < eps ? 0.0f : distance;
}

// ---- predicates

bool Geometry::collinear3points(gp_Pnt p1, gp_Pnt p2, gp_Pnt p3)
{
    const gp_Vec u(p1, p2), v(p2, p3);
    // A point that coincides with its neighbour counts as collinear. The check must come before
    // Angle, which throws for a vector of zero length.
    if (u.Magnitude() < TOLERANCE || v.Magnitude() < TOLERANCE)
        return true;
    const double angle = v.Angle(u);
    // The angle lies between 0 and pi; a value near pi means that p3 lies back in the direction of
    // p1, still on the line.
    return angle <= TOLERANCE || angle >= M_PI - TOLERANCE;
}

bool Geometry::collinearSegments(Segment& s1, Segment& s2)
{
    return collinear3points(s1.getFirstPoint(), s1.getLastPoint(), s2.getFirstPoint()) &&
           collinear3points(s1.getFirstPoint(), s1.getLastPoint(), s2.getLastPoint());
}

bool Geometry::coplanar4points(gp_Pnt p1, gp_Pnt p2, gp_Pnt p3, gp_Pnt p4)
{
    // The unit normal comes from the first three points. The difference of the two products below
    // is then the distance of p4 from their plane.
    const Vec3f n = diff(p2, p1).cross(diff(p3, p2)).normalized();
    return std::fabs(n.dot(toVec3f(p4)) - n.dot(toVec3f(p1))) < 1e-5f;
}

bool Geometry::parallelSegments(Segment& s1, Segment& s2)
{
    const Vec3f a = diff(s1.getPointNo(1), s1.getPointNo(0));
    const Vec3f b = diff(s2.getPointNo(1), s2.getPointNo(0));
    return parallelVectors(a, b);
}

bool Geometry::parallelVectors(const Vec3f& u, const Vec3f& v)
{
    // The quotient is the cosine of the angle, and its absolute value makes opposite directions
    // parallel too. The limit allows about 0.0045 radian. Neither vector may have zero length,
    // since both lengths are in the divisor.
    return std::fabs(std::fabs(u.dot(v) / (v.length() * u.length())) - 1.0f) < 1e-5f;
}

bool Geometry::perpendicularVectors(const Vec3f& u, const Vec3f& v)
{
    // The product is not divided by the lengths, so the limit applies to length times length times
    // cosine, and a zero vector counts as perpendicular to any other.
    return std::fabs(u.dot(v)) < 1e-5f;
}

bool Geometry::pointBetweenPoints(gp_Pnt a, gp_Pnt b, gp_Pnt p)
{
    if (!collinear3points(a, b, p))
        return false;
    // Rejects points before a, and the distance check below rejects those beyond b. With a at 0
    // and b at 10, -1 fails here and 12 fails there; both ends themselves are accepted.
    if (diff(p, a).dot(diff(b, a)) < -1e-5f)
        return false;
    return a.Distance(p) <= a.Distance(b);
}

bool Geometry::pointInsideTriangle(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c, const gp_Pnt& p)
{
    // Each cross product is twice a triangle's area, and the three triangles at p fill the whole
    // only when p is inside or on an edge. For (0,0), (4,0), (0,4), the point (1,1) gives 4 + 8 +
    // 4 = 16, equal to the whole, while (4,4) gives 48. A point off the plane also makes the sum
    // larger.
    const float whole = diff(b, a).cross(diff(c, b)).length();
    const float first = diff(b, a).cross(diff(p, b)).length();
    const float second = diff(c, b).cross(diff(p, c)).length();
    const float third = diff(a, c).cross(diff(p, a)).length();
    return std::fabs(whole - first - second - third) < 1e-5f;
}

bool Geometry::pointOnSegment2D(const gp_Pnt& p, Segment& s)
{
    // The way from end to end through p is as long as the segment only when p lies on it. Distance
    // is three-dimensional, so a difference in Z counts.
    return std::fabs(p.Distance(s.getPointNo(1)) + p.Distance(s.getPointNo(0)) - s.length()) < TOLERANCE;
}

bool Geometry::pointOnSegment(const gp_Pnt& p, Segment& s)
{
    return pointBetweenPoints(s.getFirstPoint(), s.getLastPoint(), p);
}

bool Geometry::isInsideBox(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax, float x,
                           float y, float z)
{
    // All comparisons are strict, so a point on a side of the box is not inside.
    return xmin < x && x < xmax && ymin < y && y < ymax && zmin < z && z < zmax;
}

bool Geometry::bboxCollision(const Bnd_Box& a, const Bnd_Box& b)
{
    // Must precede Get, which throws for a void box. Boxes that merely touch do not collide,
    // because the comparisons below are strict.
    if (a.IsVoid() || b.IsVoid())
        return false;
    double ax0, ay0, az0, ax1, ay1, az1, bx0, by0, bz0, bx1, by1, bz1;
    a.Get(ax0, ay0, az0, ax1, ay1, az1);
    b.Get(bx0, by0, bz0, bx1, by1, bz1);
    return bx1 > ax0 && ax1 > bx0 && by1 > ay0 && ay1 > by0 && bz1 > az0 && az1 > bz0;
}

// ---- small functions

int Geometry::signum(float x)
{
    // Values from -1e-5 to 1e-5 count as zero.
    if (x > 1e-5)
        return 1;
    if (x < -1e-5)
        return -1;
    return 0;
}

// Returns the position of the smallest value, 1 to 3, not the value itself. Ties go to the earlier
// one: 5, 2, 2 gives 2.
int Geometry::minV(float a, float b, float c)
{
    if (a <= b && a <= c)
        return 1;
    if (a >= b && b <= c)
        return 2;
    return 3;
}

gp_Pnt Geometry::middlePoint(const gp_Pnt& a, const gp_Pnt& b)
{
    return gp_Pnt((a.X() + b.X()) * 0.5, (a.Y() + b.Y()) * 0.5, (a.Z() + b.Z()) * 0.5);
}

QPointF Geometry::transform(const QPointF& p, const gp_Trsf& t)
{
    // The point is placed at Z = 0, and the Z that the transformation produces is dropped.
    const gp_Pnt r = gp_Pnt(p.x(), p.y(), 0).Transformed(t);
    return QPointF(r.X(), r.Y());
}

void Geometry::flaotToFraction(float x, int& numerator, int& denominator)
{
    // The value is taken to four decimals and reduced by the greatest common divisor: 0.75 gives
    // 7500 / 10000, the divisor is 2500, and the result is 3 / 4. The scaled value must fit in an
    // int.
    const float s = x * 10000.0f;
    int n = int(s);
    // For positive values the fifth decimal decides the rounding: 5 or more raises n by one.
    if (int(s * 10.0f - float(n) * 10.0f) > 4)
        ++n;
    // Zero skips the Euclidean loop, whose first step would divide by n, and comes out as 0 / 1.
    int g = 10000;
    if (n != 0) {
        int first = 10000 % n;
        int second = n;
        while (first != 0) {
            const int next = second % first;
            second = first;
            first = next;
        }
        g = second;
    }
    numerator = n / g;
    denominator = 10000 / g;
}

namespace {
// Keeps the first of each set of close points and the order of the rest. After a removal j stays,
// because the next element has moved into its place. An empty list ends at once, as its size minus
// one is negative.
template <typename List, typename Deref> void removeDoubles(List& list, Deref point)
{
    for (int i = 0; i < list.size() - 1; ++i) {
        int j = i + 1;
        while (j < list.size()) {
            if (point(list[i]).Distance(point(list[j])) <= Geometry::TOLERANCE)
                list.removeAt(j);
            else
                ++j;
        }
    }
}
} // namespace

// The dropped pointers leave the list but are not deleted; their points stay with whoever owns
// them. No pointer may be null.
void Geometry::removeDoublePoints(QList<gp_Pnt*>& list)
{
    removeDoubles(list, [](gp_Pnt* p) -> const gp_Pnt& { return *p; });
}

void Geometry::removeDoublePoints(QList<gp_Pnt>& list)
{
    removeDoubles(list, [](const gp_Pnt& p) -> const gp_Pnt& { return p; });
}

gp_Pnt Geometry::bboxCenter(const Bnd_Box& b)
{
    // The box must not be void, because Get throws then; the volume function has the same
    // condition.
    double x0, y0, z0, x1, y1, z1;
    b.Get(x0, y0, z0, x1, y1, z1);
    return gp_Pnt((x0 + x1) * 0.5, (y0 + y1) * 0.5, (z0 + z1) * 0.5);
}

float Geometry::bboxVolume(const Bnd_Box& b)
{
    double x0, y0, z0, x1, y1, z1;
    b.Get(x0, y0, z0, x1, y1, z1);
    return float((x1 - x0) * (y1 - y0) * (z1 - z0));
}

Bnd_Box Geometry::bboxIntersection(const Bnd_Box& a, const Bnd_Box& b)
{
    Bnd_Box result;
    // Boxes that are apart, only touch or are void give a void result, so a caller must check it
    // before asking for bounds.
    if (!bboxCollision(a, b))
        return result;
    double ax0, ay0, az0, ax1, ay1, az1, bx0, by0, bz0, bx1, by1, bz1;
    a.Get(ax0, ay0, az0, ax1, ay1, az1);
    b.Get(bx0, by0, bz0, bx1, by1, bz1);
    // Two rectangles do the work of three axes: this one covers X and Y, the next has Z as its
    // horizontal axis and repeats Y. Ranges 0 to 10 and 5 to 15 on an axis give 5 to 10.
    const QRectF xy = QRectF(ax0, ay0, ax1 - ax0, ay1 - ay0).intersected(QRectF(bx0, by0, bx1 - bx0, by1 - by0));
    const QRectF zy = QRectF(az0, ay0, az1 - az0, ay1 - ay0).intersected(QRectF(bz0, by0, bz1 - bz0, by1 - by0));
    result.Update(xy.left(), xy.top(), zy.left(), xy.right(), xy.bottom(), zy.right());
    return result;
}

// Returns 0 for no overlap, 1 when a lies in b, 2 when b lies in a, and 3 for a partial overlap.
// Identical boxes give 1, since that test comes first.
int Geometry::getBBoxesStatus(const Bnd_Box& a, const Bnd_Box& b)
{
    if (!bboxCollision(a, b))
        return 0;
    double a0[3], a1[3], b0[3], b1[3];
    a.Get(a0[0], a0[1], a0[2], a1[0], a1[1], a1[2]);
    b.Get(b0[0], b0[1], b0[2], b1[0], b1[1], b1[2]);
    auto contains = [](const double* o0, const double* o1, const double* i0, const double* i1) {
        for (int k = 0; k < 3; ++k)
            if (!(o0[k] <= i0[k] + TOLERANCE && o1[k] >= i1[k] - TOLERANCE))
                return false;
        return true;
    };
    if (contains(b0, b1, a0, a1))
        return 1;
    if (contains(a0, a1, b0, b1))
        return 2;
    return 3;
}

// Picks the axis along which the face's bounding box is thinnest: a box of 10 by 4 by 1 gives Z. A
// face without extent in space, whose box stays void, gives the zero vector, which callers must
// expect.
Vec3f Geometry::faceMainAxisByDimensions(const TopoDS_Face& f)
{
    Bnd_Box box;
    BRepBndLib::Add(f, box, true);
    if (box.IsVoid())
        return Vec3f(0, 0, 0);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const double dx = x1 - x0, dy = y1 - y0, dz = z1 - z0;
    float m = float(dx);
    Vec3f axis(1, 0, 0);
    if (double(m) > dy) {
        m = float(dy);
        axis = Vec3f(0, 1, 0);
    }
    if (m > dz)
        return Vec3f(0, 0, 1);
    return axis;
}

TopoDS_Face Geometry::createConvexFace(const TopoDS_Face& f)
{
    return f;
}
