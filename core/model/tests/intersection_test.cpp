/*
 * Compares the intersection functions for circles, arcs, segments and spheres with points worked
 * out by hand. The tests fix the order of the points as well as their number, so a change of order
 * fails here too. Two crossings give two points, a touch gives one, and figures that miss,
 * coincide or have no length give an empty list. Arc functions keep only points on the arc, and of
 * the line functions only the segment variant also drops points beyond the segment's ends.
 */
#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/circle.h"
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/segment.h"
#include "core/model/tests/viewerfixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Radii and normals are passed as floats while the expected values are doubles, so the tolerance
// has to absorb that rounding.
constexpr double EPS = 1e-4;

void expectPoint(const gp_Pnt& p, double x, double y, double z)
{
    EXPECT_NEAR(p.X(), x, EPS);
    EXPECT_NEAR(p.Y(), y, EPS);
    EXPECT_NEAR(p.Z(), z, EPS);
}

// The midpoint is 1 from either centre, so H is sqrt(2.25 - 1), about 1.118.
const double H = std::sqrt(1.5 * 1.5 - 1.0); // half chord of two r = 1.5 circles 2 apart

class Intersections : public ::testing::Test
{
protected:
    void SetUp() override { ViewerFixture::silenceKernel(); }
};
} // namespace

TEST_F(Intersections, circlesInTheXyPlane)
{
    const Circle c1(gp_Pnt(0, 0, 0), 1.5f, Vec3f(0, 0, 1));
    const Circle c2(gp_Pnt(2, 0, 0), 1.5f, Vec3f(0, 0, 1));
    QList<gp_Pnt> points = Geometry::circleCircleIntersecionPoint(c1, c2);
    // The size is asserted, not just expected, because indexing a shorter list below would be
    // invalid.
    ASSERT_EQ(points.size(), 2);
    // With both normals along +Z, the point with negative y comes first.
    expectPoint(points[0], 1, -H, 0);
    expectPoint(points[1], 1, H, 0);

    const struct
    {
        float radius;
        // The centres are 2 apart: radii of 1.0 add up to exactly 2 and touch at (1, 0, 0), while
        // radii of 0.9 reach only 1.8 and miss.
        int count;
    } cases[] = {{1.0f, 1}, {0.9f, 0}};
    for (const auto& c : cases) {
        const Circle a(gp_Pnt(0, 0, 0), c.radius, Vec3f(0, 0, 1));
        const Circle b(gp_Pnt(2, 0, 0), c.radius, Vec3f(0, 0, 1));
        points = Geometry::circleCircleIntersecionPoint(a, b);
        ASSERT_EQ(points.size(), c.count) << c.radius;
        if (c.count == 1)
            expectPoint(points[0], 1, 0, 0);
    }
    // Coincident circles and nested ones give nothing.
    EXPECT_TRUE(Geometry::circleCircleIntersecionPoint(c1, c1).isEmpty());
    const Circle inner(gp_Pnt(0, 0, 0), 0.5f, Vec3f(0, 0, 1));
    EXPECT_TRUE(Geometry::circleCircleIntersecionPoint(c1, inner).isEmpty());
}

TEST_F(Intersections, circlesInThePlaneXZeroComeBackInTheirPlaneInNormalOrder)
{
    const Circle second(gp_Pnt(0, 2, 0), 1.5f, Vec3f(1, 0, 0));
    const struct
    {
        float normalX;
        // Only the first circle's normal is flipped, and that alone swaps the points: +X gives -H
        // first, -X gives H first.
        double firstZ;
    } cases[] = {{1.0f, -H}, {-1.0f, H}};
    for (const auto& c : cases) {
        const Circle first(gp_Pnt(0, 0, 0), 1.5f, Vec3f(c.normalX, 0, 0));
        const QList<gp_Pnt> points = Geometry::circleCircleIntersecionPoint(first, second);
        ASSERT_EQ(points.size(), 2) << c.normalX;
        expectPoint(points[0], 0, 1, c.firstZ);
        expectPoint(points[1], 0, 1, -c.firstZ);
    }
}

TEST_F(Intersections, inputFiguresAreNotChanged)
{
    // Circles outside the XY plane are used because a calculation that turned its inputs into
    // another plane in place would leave visible traces in centre or normal.
    Circle c1(gp_Pnt(0, 0, 0), 1.5f, Vec3f(1, 0, 0));
    const Circle c2(gp_Pnt(0, 2, 0), 1.5f, Vec3f(1, 0, 0));
    Geometry::circleCircleIntersecionPoint(c1, c2);
    expectPoint(c1.getCenter(), 0, 0, 0);
    expectPoint(c2.getCenter(), 0, 2, 0);
    EXPECT_EQ(c1.getNormal(), Vec3f(1, 0, 0));
}

TEST_F(Intersections, halfCircleArcsSharingOneCrossingGiveThatPointOnly)
{
    // The circles about (0, 0) and (2, 0) meet at (1, -H) and (1, H); the upper halves share (1, H).
    const CircleArc upperLeft(gp_Pnt(1.5, 0, 0), gp_Pnt(0, 1.5, 0), gp_Pnt(-1.5, 0, 0));
    const CircleArc upperRight(gp_Pnt(0.5, 0, 0), gp_Pnt(2, 1.5, 0), gp_Pnt(3.5, 0, 0));
    QList<gp_Pnt> points = Geometry::arcArcIntersection(upperLeft, upperRight);
    ASSERT_EQ(points.size(), 1);
    expectPoint(points[0], 1, H, 0);

    // The lower half passes through (1, -H), which the upper left arc does not contain, so the
    // full circles cross twice but the arcs never do.
    const CircleArc lowerRight(gp_Pnt(3.5, 0, 0), gp_Pnt(2, -1.5, 0), gp_Pnt(0.5, 0, 0));
    points = Geometry::arcArcIntersection(upperLeft, lowerRight);
    EXPECT_TRUE(points.isEmpty());

    // A full circle offers both crossings, and the arc alone rules out (1, -H).
    const Circle right(gp_Pnt(2, 0, 0), 1.5f, Vec3f(0, 0, 1));
    points = Geometry::arcCircleIntersection(upperLeft, right);
    ASSERT_EQ(points.size(), 1);
    expectPoint(points[0], 1, H, 0);
}

TEST_F(Intersections, segmentKeepsOnlyTheCrossingOnIt)
{
    const CircleArc arc(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0));
    const double y = 0.6;
    // For y = 0.6 on the unit circle, x is sqrt(1 - 0.36) = 0.8. Points come back in the direction
    // of the segment, so -0.8 is first.
    const double x = std::sqrt(1 - y * y);
    const Segment line(gp_Pnt(-2, y, 0), gp_Pnt(2, y, 0));
    QList<gp_Pnt> points = Geometry::lineArcIntersection(line, arc);
    ASSERT_EQ(points.size(), 2);
    expectPoint(points[0], -x, y, 0);
    expectPoint(points[1], x, y, 0);

    const Segment shortOne(gp_Pnt(-2, y, 0), gp_Pnt(0, y, 0)); // ends between the crossings
    points = Geometry::segmentArcIntersection(shortOne, arc);
    ASSERT_EQ(points.size(), 1);
    expectPoint(points[0], -x, y, 0);

    // This segment spans -0.1 to 0.1, well between the crossings at -0.8 and 0.8. The segment
    // variant finds nothing, while the line variant extends it and finds both.
    const Segment inside(gp_Pnt(-0.1, y, 0), gp_Pnt(0.1, y, 0));
    EXPECT_TRUE(Geometry::segmentArcIntersection(inside, arc).isEmpty());
    EXPECT_EQ(Geometry::lineArcIntersection(inside, arc).size(), 2);

    // The line through the arc's missing half meets the circle off the arc.
    const Segment below(gp_Pnt(-2, -0.5, 0), gp_Pnt(2, -0.5, 0));
    // At y = -0.5 the circle is met at x of about -0.866 and 0.866, both on the lower half that
    // the arc leaves out.
    EXPECT_TRUE(Geometry::lineArcIntersection(below, arc).isEmpty());

    const Segment tangent(gp_Pnt(-2, 1, 0), gp_Pnt(2, 1, 0));
    points = Geometry::lineArcIntersection(tangent, arc);
    // A tangent must give its point once, not as two equal crossings.
    ASSERT_EQ(points.size(), 1);
    expectPoint(points[0], 0, 1, 0);
}

TEST_F(Intersections, segmentThroughAndTouchingTheUnitSphere)
{
    const gp_Pnt origin(0, 0, 0);
    QList<gp_Pnt> points =
        Geometry::lineSphereIntersectionPoint(Segment(gp_Pnt(-2, 0, 0), gp_Pnt(2, 0, 0)), origin, 1.0f);
    ASSERT_EQ(points.size(), 2);
    expectPoint(points[0], -1, 0, 0);
    expectPoint(points[1], 1, 0, 0);

    points = Geometry::lineSphereIntersectionPoint(Segment(gp_Pnt(-2, 1, 0), gp_Pnt(2, 1, 0)), origin, 1.0f);
    ASSERT_EQ(points.size(), 1);
    expectPoint(points[0], 0, 1, 0);

    // The line passes at distance 2 from the centre of a sphere of radius 1.
    EXPECT_TRUE(
        Geometry::lineSphereIntersectionPoint(Segment(gp_Pnt(-2, 2, 0), gp_Pnt(2, 2, 0)), origin, 1.0f).isEmpty());
    // The infinite line counts: a segment that stops short still gets both points.
    points = Geometry::lineSphereIntersectionPoint(Segment(gp_Pnt(-3, 0, 0), gp_Pnt(-2, 0, 0)), origin, 1.0f);
    ASSERT_EQ(points.size(), 2);
    expectPoint(points[1], 1, 0, 0);
}

TEST_F(Intersections, zeroLengthSegmentGivesNothing)
{
    // Equal ends give no direction for a line, so even the variants that extend the segment have
    // nothing to extend.
    const Segment point(gp_Pnt(0.5, 0, 0), gp_Pnt(0.5, 0, 0));
    const CircleArc arc(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0));
    EXPECT_TRUE(Geometry::lineArcIntersection(point, arc).isEmpty());
    EXPECT_TRUE(Geometry::segmentArcIntersection(point, arc).isEmpty());
    // The point lies on the sphere itself, yet the result stays empty: the missing direction
    // decides, not the position.
    const Segment onSphere(gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0));
    EXPECT_TRUE(Geometry::lineSphereIntersectionPoint(onSphere, gp_Pnt(0, 0, 0), 1.0f).isEmpty());
}
