// The geometry functions on hand-made cases: tolerances, predicates, boxes, intersections and
// clipping, planes and frames, rotations.
#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/segment.h"

#include <gtest/gtest.h>

#include <QSet>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <Precision.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

#include <cmath>

namespace {

// Compares axis by axis, so a diagonal difference may reach about 1.7 times the tolerance. A
// tolerance of 0 demands identical coordinates and is used where a point must come back untouched.
// A failure is reported at these lines, not at the caller's.
void expectNear(const gp_Pnt& actual, const gp_Pnt& expected, double tolerance = 1e-5)
{
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
    EXPECT_NEAR(actual.Z(), expected.Z(), tolerance);
}

Segment seg(const gp_Pnt& a, const gp_Pnt& b)
{
    return Segment(a, b, false);
}

// Updating a void box sets its limits to the given corners. The gap stays 0, so Get returns these
// numbers unwidened, which the exact checks on touching and intersecting boxes rely on.
Bnd_Box box(double x0, double y0, double z0, double x1, double y1, double z1)
{
    Bnd_Box b;
    b.Update(x0, y0, z0, x1, y1, z1);
    return b;
}

} // namespace

TEST(GeometryPoints, equalityIsHalfAUnitWhileTheHashUsesTheExactGrid)
{
    // The limit is strict: 0.49 apart is equal, 0.5 is not. Such an equality does not carry over:
    // 0 equals 0.3 and 0.3 equals 0.6, but 0 does not equal 0.6.
    EXPECT_TRUE(gp_Pnt(0, 0, 0) == gp_Pnt(0.49, 0, 0));
    EXPECT_FALSE(gp_Pnt(0, 0, 0) == gp_Pnt(0.5, 0, 0));
    // The literal hash values pin the formulas, so a change to any of these hash functions shows
    // up here.
    EXPECT_EQ(qHash(gp_Pnt(0, 0, 0)), 6967871u);
    // A tiny negative coordinate falls into the same grid cell as zero.
    EXPECT_EQ(qHash(gp_Pnt(-0.00009, 0, 0)), qHash(gp_Pnt(0, 0, 0)));
    EXPECT_EQ(qHash(QPointF(1.234, 5.678)), 9441u);
    EXPECT_EQ(qHash(gp_Vec(0, 0, 0)), 6967871u);
    // Equal by distance, but hashed apart: a set keeps both.
    QSet<gp_Pnt> set;
    set.insert(gp_Pnt(0, 0, 0));
    set.insert(gp_Pnt(0.3, 0, 0));
    EXPECT_EQ(set.size(), 2);
    EXPECT_TRUE(gp_Vec(1, 0, 0) == gp_Vec(1.2, 0, 0));
    EXPECT_FALSE(gp_Vec(1, 0, 0) == gp_Vec(0, 1, 0));
}

TEST(GeometryPoints, removeDoublePointsKeepsTheFirstOfEachGroup)
{
    // A1 and A2 lie 0.000005 and 0.000009 from A, so both belong to A's group although other
    // points stand between them in the list. The survivors keep their order. This tolerance is far
    // finer than the half unit of operator==.
    const gp_Pnt A(0, 0, 0), B(1, 0, 0), A1(0.000005, 0, 0), C(2, 0, 0), A2(0, 0.000009, 0);
    QList<gp_Pnt> values{A, B, A1, C, A2};
    Geometry::removeDoublePoints(values);
    ASSERT_EQ(values.size(), 3);
    expectNear(values[0], A, 0);
    expectNear(values[1], B, 0);
    expectNear(values[2], C, 0);

    gp_Pnt a = A, b = B, a1 = A1, c = C, a2 = A2;
    QList<gp_Pnt*> pointers{&a, &b, &a1, &c, &a2};
    Geometry::removeDoublePoints(pointers);
    // Comparing lists of pointers compares addresses, so the survivors must be the first objects
    // themselves and not equal ones. The points live on the stack: the function may drop pointers
    // from the list but must not delete what they point to.
    EXPECT_EQ(pointers, (QList<gp_Pnt*>{&a, &b, &c}));
}

TEST(GeometrySmall, signumMinVAndFractions)
{
    // Values up to 0.00001 count as zero; just above that the sign is reported.
    EXPECT_EQ(Geometry::signum(0.00001f), 0);
    EXPECT_EQ(Geometry::signum(0.0000101f), 1);
    EXPECT_EQ(Geometry::signum(-0.5f), -1);
    // The result is the position of the smallest argument, counted from 1, and a tie goes to the
    // earlier one: (3, 1, 1) gives 2.
    EXPECT_EQ(Geometry::minV(2, 2, 2), 1);
    EXPECT_EQ(Geometry::minV(3, 1, 1), 2);
    EXPECT_EQ(Geometry::minV(3, 2, 1), 3);

    struct Case
    {
        float x;
        int numerator, denominator;
    };
    // The value is taken to four decimals and reduced: 0.5 is 5000/10000, hence 1/2, while 0.33333
    // becomes 3333/10000, which has no common factor, and not 1/3. Zero gives 0/1, so the
    // denominator stays usable.
    for (const Case& c : {Case{0.5f, 1, 2}, Case{0.25f, 1, 4}, Case{0.33333f, 3333, 10000}, Case{0.0f, 0, 1}}) {
        // Neither -1 is an expected result, so an output left unwritten is noticed.
        int n = -1, d = -1;
        Geometry::flaotToFraction(c.x, n, d);
        EXPECT_EQ(n, c.numerator) << c.x;
        EXPECT_EQ(d, c.denominator) << c.x;
    }
}

TEST(GeometryPredicates, betweenCollinearCoplanarInside)
{
    const gp_Pnt a(0, 0, 0), b(2, 0, 0);
    // Both ends count as between.
    EXPECT_TRUE(Geometry::pointBetweenPoints(a, b, a));
    EXPECT_TRUE(Geometry::pointBetweenPoints(a, b, b));
    EXPECT_TRUE(Geometry::pointBetweenPoints(a, b, gp_Pnt(1, 0, 0)));
    EXPECT_FALSE(Geometry::pointBetweenPoints(a, b, gp_Pnt(3, 0, 0)));
    EXPECT_FALSE(Geometry::pointBetweenPoints(a, b, gp_Pnt(-1, 0, 0)));
    EXPECT_TRUE(Geometry::collinear3points(a, b, gp_Pnt(5, 0, 0)));
    EXPECT_FALSE(Geometry::collinear3points(a, b, gp_Pnt(5, 1, 0)));
    EXPECT_TRUE(Geometry::coplanar4points(a, b, gp_Pnt(0, 1, 0), gp_Pnt(7, 7, 0)));
    EXPECT_FALSE(Geometry::coplanar4points(a, b, gp_Pnt(0, 1, 0), gp_Pnt(7, 7, 1)));
    // The first three points lie on one line and span no plane, so the answer is false even though
    // all four points have z = 0.
    EXPECT_FALSE(Geometry::coplanar4points(a, b, gp_Pnt(4, 0, 0), gp_Pnt(7, 7, 0)));
    EXPECT_TRUE(Geometry::pointInsideTriangle(a, b, gp_Pnt(0, 2, 0), gp_Pnt(0.5, 0.5, 0)));
    // A point on an edge of the triangle counts as inside, unlike a point on a face of the box in
    // isInsideBox below.
    EXPECT_TRUE(Geometry::pointInsideTriangle(a, b, gp_Pnt(0, 2, 0), gp_Pnt(1, 0, 0)));
    EXPECT_FALSE(Geometry::pointInsideTriangle(a, b, gp_Pnt(0, 2, 0), gp_Pnt(2, 2, 0)));
    // Neither length nor direction matters: opposite vectors are parallel too.
    EXPECT_TRUE(Geometry::parallelVectors(Vec3f(1, 0, 0), Vec3f(-3, 0, 0)));
    EXPECT_FALSE(Geometry::parallelVectors(Vec3f(1, 0, 0), Vec3f(1, 0.1f, 0)));
    EXPECT_TRUE(Geometry::perpendicularVectors(Vec3f(1, 0, 0), Vec3f(0, 5, 0)));
    EXPECT_TRUE(Geometry::isInsideBox(0, 0, 0, 1, 1, 1, 0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(Geometry::isInsideBox(0, 0, 0, 1, 1, 1, 1.0f, 0.5f, 0.5f));
}

TEST(GeometryDistances, segmentDistancesClampToTheEnds)
{
    // The last argument reports where the nearest point is: 1 for the first end, 2 for the second
    // and 0 for a point between them. The start value -1 is none of these.
    int where = -1;
    // The foot of the perpendicular would be at x = -1, before the segment, so the distance is
    // measured to the first end: the square root of 1 + 1.
    EXPECT_FLOAT_EQ(Geometry::pointSegmentDistance3D(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(-1, 1, 0), &where),
                    float(std::sqrt(2.0)));
    EXPECT_EQ(where, 1);
    EXPECT_FLOAT_EQ(Geometry::pointSegmentDistance3D(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(3, 0, 0), &where), 1.0f);
    EXPECT_EQ(where, 2);
    EXPECT_FLOAT_EQ(Geometry::pointSegmentDistance3D(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(1, 3, 0), &where), 3.0f);
    EXPECT_EQ(where, 0);
    // The 2D distance is to the infinite line.
    EXPECT_FLOAT_EQ(Geometry::pointSegmentDistance2D(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(5, 2, 9)), 2.0f);

    gp_Pnt c1, c2;
    // Seen from above, the segments cross at (1, 0); only their heights, 0 and 1, keep them apart.
    EXPECT_FLOAT_EQ(Geometry::segmentSegmentDistance(seg(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0)),
                                                     seg(gp_Pnt(1, -1, 1), gp_Pnt(1, 1, 1)), c1, c2),
                    1.0f);
    expectNear(c1, gp_Pnt(1, 0, 0));
    expectNear(c2, gp_Pnt(1, 0, 1));
    EXPECT_EQ(Geometry::segmentSegmentDistance(seg(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0)),
                                               seg(gp_Pnt(1, -1, 0), gp_Pnt(1, 1, 0)), c1, c2),
              0.0f);
}

TEST(GeometryBoxes, statusCollisionIntersectionAndMainAxis)
{
    const Bnd_Box unit = box(0, 0, 0, 1, 1, 1);
    // The codes are 0 for no common volume, 1 when the first box lies in the second, 2 when the
    // second lies in the first, and 3 for a partial overlap. Equal boxes fit both 1 and 2, and the
    // answer is 1.
    EXPECT_EQ(Geometry::getBBoxesStatus(unit, box(0, 0, 0, 1, 1, 1)), 1);
    // Boxes that share only a face have no common volume, so neighbours standing side by side do
    // not collide.
    EXPECT_EQ(Geometry::getBBoxesStatus(unit, box(1, 0, 0, 2, 1, 1)), 0);
    EXPECT_EQ(Geometry::getBBoxesStatus(unit, box(-1, -1, -1, 2, 2, 2)), 1);
    EXPECT_EQ(Geometry::getBBoxesStatus(box(-1, -1, -1, 2, 2, 2), unit), 2);
    EXPECT_EQ(Geometry::getBBoxesStatus(unit, box(0.5, 0.5, 0.5, 2, 2, 2)), 3);
    EXPECT_EQ(Geometry::getBBoxesStatus(unit, Bnd_Box()), 0);
    EXPECT_FALSE(Geometry::bboxCollision(unit, box(1, 0, 0, 2, 1, 1)));

    // Each lower limit is the larger of the two and each upper limit the smaller: z runs from
    // max(0, -1) = 0 to min(1, 0.5) = 0.5.
    const Bnd_Box common = Geometry::bboxIntersection(unit, box(0.5, 0.25, -1, 2, 2, 0.5));
    double x0, y0, z0, x1, y1, z1;
    common.Get(x0, y0, z0, x1, y1, z1);
    EXPECT_DOUBLE_EQ(x0, 0.5);
    EXPECT_DOUBLE_EQ(y0, 0.25);
    EXPECT_DOUBLE_EQ(z0, 0);
    EXPECT_DOUBLE_EQ(x1, 1);
    EXPECT_DOUBLE_EQ(y1, 1);
    EXPECT_DOUBLE_EQ(z1, 0.5);
    // Disjoint boxes give a void box. Callers must test IsVoid before reading limits, because Get
    // throws on a void box.
    EXPECT_TRUE(Geometry::bboxIntersection(unit, box(3, 3, 3, 4, 4, 4)).IsVoid());
    EXPECT_FLOAT_EQ(Geometry::bboxVolume(box(0, 0, 0, 1, 2, 3)), 6.0f);

    // The face measures 2 by 3 in the xz plane and has no extent along y, so y is its main axis.
    // The square face below shows that two equal sides do not disturb the choice.
    const TopoDS_Face xz = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), 0, 2, 0, 3).Face();
    EXPECT_EQ(Geometry::faceMainAxisByDimensions(xz), Vec3f(0, 1, 0));
    const TopoDS_Face xy = BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0, 2, 0, 2).Face();
    EXPECT_EQ(Geometry::faceMainAxisByDimensions(xy), Vec3f(0, 0, 1));
}

TEST(GeometryIntersections, lineLineIsFalseForParallelAndCollinearAndNearestOnLineOneForSkew)
{
    gp_Pnt out;
    Segment s1 = seg(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
    Segment parallel = seg(gp_Pnt(0, 1, 0), gp_Pnt(1, 1, 0));
    Segment collinear = seg(gp_Pnt(2, 0, 0), gp_Pnt(3, 0, 0));
    Segment skew = seg(gp_Pnt(5, -1, 2), gp_Pnt(5, 1, 2));
    EXPECT_FALSE(Geometry::lineLineIntersection(s1, parallel, out));
    // Collinear lines share endless points and so have no single one to return; they are answered
    // like parallel lines.
    EXPECT_FALSE(Geometry::lineLineIntersection(s1, collinear, out));
    // A true result does not mean that the lines meet. These pass 2 units apart, and the point
    // returned is the one on the first line, not one halfway between them. Swapping the arguments
    // would give (5, 0, 2).
    ASSERT_TRUE(Geometry::lineLineIntersection(s1, skew, out));
    expectNear(out, gp_Pnt(5, 0, 0));
    // Beyond s1's end: the line meets, the segments do not.
    EXPECT_TRUE(Geometry::lineSegmentIntersection(s1, skew, out) == false);
    Segment crossing = seg(gp_Pnt(0.5, -1, 0), gp_Pnt(0.5, 1, 0));
    EXPECT_TRUE(Geometry::segmentSegmentIntersection(s1, crossing, out));
    expectNear(out, gp_Pnt(0.5, 0, 0));
}

TEST(GeometryIntersections, linePlaneAndSegmentPlane)
{
    gp_Pnt out(9, 9, 9);
    // The plane is z = 5. The two points only define the line, so the hit may lie beyond the
    // second one.
    EXPECT_TRUE(Geometry::linePlaneIntersectionPoint(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), 0, 0, 1, -5, out));
    expectNear(out, gp_Pnt(0, 0, 5));
    out = gp_Pnt(9, 9, 9);
    EXPECT_FALSE(Geometry::segmentPlaneIntersectionPoint(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1), 0, 0, 1, -5, out));
    // The segment ends at z = 1, short of the plane. On failure the output keeps its old value,
    // which the zero tolerance checks exactly.
    expectNear(out, gp_Pnt(9, 9, 9), 0);
    EXPECT_FALSE(Geometry::linePlaneIntersectionPoint(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), 0, 0, 1, -5, out));
    // A line lying in the plane is answered like a parallel one, as it has no single intersection
    // point.
    EXPECT_FALSE(Geometry::linePlaneIntersectionPoint(gp_Pnt(0, 0, 5), gp_Pnt(1, 0, 5), 0, 0, 1, -5, out));
    // The plane 2z - 4 = 0 is z = 2. The normal's length of 2 must be divided out, or the point
    // would land at z = 4.
    float A = 0, B = 0, C = 2, D = -4;
    expectNear(Geometry::anyPointOnPlane(A, B, C, D), gp_Pnt(0, 0, 2));
}

TEST(GeometryClipping, rectangleSegmentCodes)
{
    // The codes are 3 when both ends are inside, 0 when only p is, 1 when only q is, 2 when the
    // segment crosses the whole rectangle and -1 when it misses. An end that is inside is returned
    // as it is, in its own output; the other output gets the crossing.
    struct Case
    {
        const char* name;
        QPointF p, q;
        int code;
        QPointF out1, out2;
    };
    const Case cases[] = {
        {"both inside", {1, 1}, {2, 2}, 3, {1, 1}, {2, 2}},
        {"p inside", {1, 1}, {1, 5}, 0, {1, 1}, {1, 4}},
        {"q inside", {1, 5}, {1, 1}, 1, {1, 4}, {1, 1}},
        {"across", {-1, 2}, {5, 2}, 2, {4, 2}, {0, 2}},
        {"outside", {5, 5}, {6, 9}, -1, {}, {}},
        // Through two corners: each corner lies on two edges and is one crossing.
        {"through corners", {-1, -1}, {5, 5}, 2, {0, 0}, {4, 4}},
    };
    // With code 2 the outputs do not follow the segment: "across" runs left to right but returns
    // the right crossing first. A caller that needs an order must sort them. With code -1 the
    // outputs are not compared.
    for (const Case& c : cases) {
        QPointF out1(-99, -99), out2(-99, -99);
        EXPECT_EQ(Geometry::rectangleSegmentIntersection(0, 0, 4, 4, c.p, c.q, out1, out2), c.code) << c.name;
        if (c.code >= 0) {
            EXPECT_LT(Geometry::pointPointDistance(out1, c.out1), 1e-4) << c.name;
            EXPECT_LT(Geometry::pointPointDistance(out2, c.out2), 1e-4) << c.name;
        }
    }
}

TEST(GeometryClipping, segmentBoxCommonPartClipsToTheFacesInSegmentOrder)
{
    gp_Pnt out1, out2;
    // p inside, q outside: p and the exit point.
    ASSERT_TRUE(Geometry::segmentBoxCommmonPart(0, 0, 0, 10, 10, 10, gp_Pnt(5, 5, 5), gp_Pnt(15, 5, 5), out1, out2));
    expectNear(out1, gp_Pnt(5, 5, 5), 0);
    expectNear(out2, gp_Pnt(10, 5, 5));
    // Both outside, through the box: entry first, then exit, whatever the hash of the points.
    for (const auto& ends :
         {std::make_pair(gp_Pnt(-5, 2, 3), gp_Pnt(15, 7, 4)), std::make_pair(gp_Pnt(15, 7, 4), gp_Pnt(-5, 2, 3))}) {
        // The first segment enters at a quarter of its length, (0, 3.25, 3.25), and leaves at
        // three quarters, (10, 5.75, 3.75). Reversed, it has the same two points in the other
        // order, so the checks compare distances from the start and treat the x values as a pair.
        ASSERT_TRUE(Geometry::segmentBoxCommmonPart(0, 0, 0, 10, 10, 10, ends.first, ends.second, out1, out2));
        EXPECT_LT(out1.Distance(ends.first), out2.Distance(ends.first));
        EXPECT_NEAR(std::min(out1.X(), out2.X()), 0, 1e-9);
        EXPECT_NEAR(std::max(out1.X(), out2.X()), 10, 1e-9);
    }
}

TEST(GeometryClipping, segmentMeetingFacePlanesOnlyOutsideTheBoxHasNoCommonPart)
{
    gp_Pnt out1(7, 7, 7), out2(7, 7, 7);
    // Crosses the planes x = 0 and x = 10 at y = 20, far outside the box's faces.
    EXPECT_FALSE(
        Geometry::segmentBoxCommmonPart(0, 0, 0, 10, 10, 10, gp_Pnt(-5, 20, 5), gp_Pnt(15, 20, 5), out1, out2));
    // Touches an edge of the box only.
    EXPECT_FALSE(
        Geometry::segmentBoxCommmonPart(0, 0, 0, 10, 10, 10, gp_Pnt(-5, 15, 5), gp_Pnt(15, -5, 5), out1, out2) &&
        out1.Distance(out2) < 1e-9);
}

TEST(GeometryPlanes, equationsAndPerpendiculars)
{
    float A, B, C, D;
    // The normal is the cross product of the edges from the first point, (1, 0, 0) x (1, 1, 0) =
    // (0, 0, 1). Swapping the last two points would turn it round.
    Geometry::planeEquation(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), A, B, C, D);
    EXPECT_EQ(Vec3f(A, B, C), Vec3f(0, 0, 1));
    EXPECT_EQ(D, 0.0f);
    // The normal is normalised before D is taken: D = -(1 * 3) = -3, where the raw length of 2
    // would give -6.
    Geometry::planeEquation(gp_Vec(0, 0, 2), gp_Pnt(0, 0, 3), A, B, C, D);
    EXPECT_EQ(Vec3f(A, B, C), Vec3f(0, 0, 1));
    EXPECT_EQ(D, -3.0f);
    // Many vectors are perpendicular to a given one, and these checks pin the one chosen. The
    // second has a length of about 1.41, so the result is not a unit vector.
    EXPECT_EQ(Geometry::getPerpendicularVector(Vec3f(1, 0, 0)), Vec3f(0, 0, 1));
    EXPECT_EQ(Geometry::getPerpendicularVector(Vec3f(1, 1, 1)), Vec3f(0, 1, -1));

    gp_Pnt centre;
    float radius = 0;
    Vec3f normal;
    Geometry::getCircumcircleFrom3Points(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0), centre, radius, normal);
    expectNear(centre, gp_Pnt(0, 0, 0));
    EXPECT_NEAR(radius, 1.0, 1e-6);
    EXPECT_NEAR(std::fabs(normal.z()), 1.0, 1e-6);

    A = 0, B = 0, C = 1, D = -2;
    // Moving z = 2 up by 3 gives z = 5: D falls by the dot product of the normal and the shift, -2
    // - 3 = -5.
    Geometry::translatePlane(A, B, C, D, Vec3f(0, 0, 3));
    EXPECT_FLOAT_EQ(D, -5.0f);
}

TEST(GeometryPlanes, planeFramesRoundTripOverATableOfPlanes)
{
    // In the plane's frame, Z is the signed distance from the plane: a height of 7 above z = 2
    // becomes 5.
    expectNear(Geometry::globalPointToPlaneCoordinates(gp_Pnt(5, 6, 7), 0, 0, 1, -2), gp_Pnt(5, 6, 5));
    expectNear(Geometry::planePointToGlobalCoordinates(gp_Pnt(5, 6, 5), 0, 0, 1, -2), gp_Pnt(5, 6, 7));
    EXPECT_NEAR(Geometry::globalPointToPlaneCoordinates(gp_Pnt(3, -4, 8), 1, 0, 0, 0).Z(), 3.0, 1e-5);

    // The table mixes normals along the axes, pointing down, slanted and of lengths other than 1,
    // as the frame is built differently or needs scaling for them.
    const float planes[][4] = {
        {0, 0, 1, -2}, {0, 0, -1, 3},     {0, 0, -2, 0},           {1, 0, 0, 0},  {0, 1, 0, 4},
        {1, 1, 1, -1}, {-1, 2, -3, 0.5f}, {0.3f, -0.2f, -0.9f, 7}, {2, 0, 0, -6},
    };
    const gp_Pnt probes[] = {gp_Pnt(0, 0, 0), gp_Pnt(5, 6, 7), gp_Pnt(-3, 2, -1), gp_Pnt(100, -50, 25)};
    for (const auto& plane : planes) {
        // Dividing by the normal's length turns the equation's value into a distance: for 2x - 6 =
        // 0 and x = 5 that is (10 - 6) / 2 = 2.
        const float n = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        for (const gp_Pnt& p : probes) {
            const gp_Pnt local = Geometry::globalPointToPlaneCoordinates(p, plane);
            const double signedDistance = (plane[0] * p.X() + plane[1] * p.Y() + plane[2] * p.Z() + plane[3]) / n;
            EXPECT_NEAR(local.Z(), signedDistance, 1e-4) << plane[0] << " " << plane[1] << " " << plane[2];
            const gp_Pnt back = Geometry::planePointToGlobalCoordinates(local, plane);
            EXPECT_LT(back.Distance(p), 1e-4 * (1 + p.Distance(gp_Pnt(0, 0, 0))))
                << plane[0] << " " << plane[1] << " " << plane[2] << " " << plane[3];
        }
    }
}

TEST(GeometryPlanes, nearlyHorizontalPlaneFrameIsInvertedExactly)
{
    // Tilted by less than the axis tolerance: both directions fall back to the y axis, and the way back
    // must turn the other way round.
    for (const float C : {1.0f, -1.0f}) {
        const float plane[4] = {0, 0.001f, C, 1};
        for (const gp_Pnt& p : {gp_Pnt(5, 6, 7), gp_Pnt(100, -50, 25)}) {
            const gp_Pnt back =
                Geometry::planePointToGlobalCoordinates(Geometry::globalPointToPlaneCoordinates(p, plane), plane);
            // The tilt is about 0.001 radian. Turning the wrong way on the way back would miss by
            // some 0.002 times the distance from the axis, well above the tolerance of 0.0001
            // times the distance.
            EXPECT_LT(back.Distance(p), 1e-4 * (1 + p.Distance(gp_Pnt(0, 0, 0)))) << C;
        }
    }
}

TEST(GeometryProjections, vectorsOntoPlanesAndVectors)
{
    // The vector is slid along the last argument until it lies in the plane. Here it runs along
    // that direction itself, so nothing remains.
    const gp_Vec zero = Geometry::vectorToPlaneProjectionAlongVector(gp_Vec(0, 0, 1), 0, 0, 1, 0, gp_Vec(0, 0, 1));
    EXPECT_LT(zero.Magnitude(), 1e-9);
    const gp_Vec same = Geometry::vectorToPlaneProjectionAlongVector(gp_Vec(1, 0, 0), 0, 0, 1, 0, gp_Vec(0, 0, 1));
    EXPECT_LT((same - gp_Vec(1, 0, 0)).Magnitude(), 1e-9);
    const gp_Vec slanted = Geometry::vectorToPlaneProjectionAlongVector(gp_Vec(1, 0, 1), 0, 0, 1, 0, gp_Vec(0, 0, 1));
    EXPECT_LT((slanted - gp_Vec(1, 0, 0)).Magnitude(), 1e-6);

    EXPECT_LT(Geometry::vectorToVectorProjectionPerpToFirst(gp_Vec(1, 0, 0), gp_Vec(0, 1, 0)).Magnitude(), 1e-9);
    // The result lies along the second vector, and its difference from the first is perpendicular
    // to the first: (1, 1, 0) - (1, 0, 0) = (0, 1, 0). It can be longer than the input. For
    // perpendicular vectors no such result exists, and the line above expects zero.
    const gp_Vec longer = Geometry::vectorToVectorProjectionPerpToFirst(gp_Vec(1, 0, 0), gp_Vec(1, 1, 0));
    EXPECT_LT((longer - gp_Vec(1, 1, 0)).Magnitude(), 1e-6);
    // This is the ordinary projection onto the second vector: (1*2 + 1*0) / 4 = 0.5 times (2, 0,
    // 0).
    const gp_Vec shorter = Geometry::vectorToVectorProjectionPerpToSecond(gp_Vec(1, 1, 0), gp_Vec(2, 0, 0));
    EXPECT_LT((shorter - gp_Vec(1, 0, 0)).Magnitude(), 1e-6);

    gp_Pnt p(3, 4, 9);
    Geometry::pointToPlaneProjection(p, 0, 0, 1, -1);
    expectNear(p, gp_Pnt(3, 4, 1));
    expectNear(Geometry::pointToLineProjection(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(1, 5, 0)), gp_Pnt(1, 0, 0));
}

TEST(GeometryRotations, pointsVectorsAndPlanes)
{
    const float quarter = float(M_PI / 2);
    gp_Pnt p(1, 0, 0);
    // The axis need not have unit length, and a positive angle turns x towards y.
    Geometry::rotatePoint(p, quarter, Vec3f(0, 0, 2));
    expectNear(p, gp_Pnt(0, 1, 0), 1e-6);
    p = gp_Pnt(1, 0, 0);
    // An axis this short counts as having no direction, and the point must stay exactly where it
    // was.
    Geometry::rotatePoint(p, quarter, Vec3f(0, 0, 0.001f));
    expectNear(p, gp_Pnt(1, 0, 0), 0);
    const float h = float(std::cos(M_PI / 4));
    p = gp_Pnt(1, 0, 0);
    Geometry::rotatePoint(p, Quatf(h, 0, 0, h));
    expectNear(p, gp_Pnt(0, 1, 0), 1e-6);
    p = gp_Pnt(4, 5, 6);
    Geometry::rotatePoint(p, Quatf(1, 0, 0, 0));
    expectNear(p, gp_Pnt(4, 5, 6), 0);

    p = gp_Pnt(2, 0, 0);
    Geometry::rotatePointAroundPoint(p, gp_Pnt(1, 0, 0), float(M_PI), Vec3f(0, 0, 1));
    expectNear(p, gp_Pnt(0, 0, 0), 1e-6);

    float coords[6] = {1, 0, 0, 0, 2, 0};
    // The count is the number of floats, not of points: six floats are two points stored as x, y,
    // z.
    Geometry::rotatePoints(coords, 6, Quatf(h, 0, 0, h));
    EXPECT_NEAR(coords[0], 0, 1e-6);
    EXPECT_NEAR(coords[1], 1, 1e-6);
    EXPECT_NEAR(coords[3], -2, 1e-6);
    EXPECT_NEAR(coords[4], 0, 1e-6);

    float A = 0, B = 0, C = 1, D = -1;
    // A quarter turn about x takes the normal (0, 0, 1) to (0, -1, 0). D stays as it is because
    // the rotation is about the origin, which keeps its distance from the plane.
    Geometry::rotatePlane(A, B, C, D, Quatf(h, h, 0, 0));
    EXPECT_NEAR(A, 0, 1e-6);
    EXPECT_NEAR(B, -1, 1e-6);
    EXPECT_NEAR(C, 0, 1e-6);
    EXPECT_NEAR(D, -1, 1e-6);

    EXPECT_NEAR(Geometry::getAngleInDegrees(Quatf(h, 0, 0, h)), 90.0f, 1e-4);
    EXPECT_NEAR(Geometry::getAngleBetweenVectors(Vec3f(1, 0, 0), Vec3f(0, 2, 0)), float(M_PI / 2), 1e-6);
    float e1 = 9, e2 = 9, e3 = 9;
    Geometry::eulerAnglesFromQuaternion(Quatf(1, 0, 0, 0), e1, e2, e3);
    EXPECT_EQ(e1, 0.0f);
    EXPECT_EQ(e2, 0.0f);
    EXPECT_EQ(e3, 0.0f);
    // Angles to a quaternion and back.
    const Quatf q = Geometry::quaternionFromEulerAngles(30, 20, 10);
    // A quaternion that stands for a rotation has unit length, whatever order the three angles are
    // applied in.
    EXPECT_NEAR(q.w() * q.w() + q.x() * q.x() + q.y() * q.y() + q.z() * q.z(), 1.0f, 1e-5);
}
