/*
 * Checks how Model::getPrimitives turns the edges of a kernel shape into a list of points plus
 * segments and arcs that refer to it by index. The tests build small shapes, usually pass them
 * through a fresh model with primitivesOf, and compare counts, indices and coordinates with values
 * worked out by hand; the last test uses a brute-force scan as its reference. Ends closer than 0.5
 * share one index and the first point met is kept, so the order of edges in a shape matters.
 */
#include "core/model/tests/modeltestsupport.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include <random>

using namespace modeltest;

namespace {

struct Primitives
{
    QList<gp_Pnt> points;
    QList<QList<int>> segments;
    // Each entry is start, a point between, end and centre. The fourth is 0 when centres are not
    // asked for, which is also a valid point index.
    QList<QList<int>> arcs;
};

Primitives primitivesOf(const TopoDS_Shape& shape, bool withCenters)
{
    Model model;
    model.setTopoShape(shape);
    Primitives p;
    model.getPrimitives(p.points, p.segments, p.arcs, withCenters);
    return p;
}

// Add does not join the shapes: edges that meet keep separate vertices, so a shared index in a
// result comes from getPrimitives and not from the topology.
TopoDS_Shape compoundOf(std::initializer_list<TopoDS_Shape> shapes)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& s : shapes)
        builder.Add(compound, s);
    return compound;
}

} // namespace

TEST(ModelPrimitives, boxGivesEightPointsTwelveSegmentsAndNoArcs)
{
    const Primitives p = primitivesOf(BRepPrimAPI_MakeBox(10, 20, 30).Shape(), true);
    EXPECT_EQ(p.points.size(), 8);
    EXPECT_EQ(p.segments.size(), 12);
    EXPECT_TRUE(p.arcs.isEmpty());
    for (const QList<int>& s : p.segments) {
        ASSERT_EQ(s.size(), 2);
        const double length = p.points[s[0]].Distance(p.points[s[1]]);
        // A pair joining the wrong corners would be a diagonal, such as sqrt(100 + 400) = 22.4,
        // and match no side.
        EXPECT_TRUE(std::abs(length - 10) < 1e-9 || std::abs(length - 20) < 1e-9 || std::abs(length - 30) < 1e-9);
    }
}

// The kernel's cylinder has three edges: the seam and two full circles. Each circle is split in
// two, giving 4 arcs and 2 * (4 + 1) = 10 points.
TEST(ModelPrimitives, cylinderGivesTheSeamAndTwoHalfArcsPerCircleWithCentresLast)
{
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(5, 10).Shape();
    const Primitives with = primitivesOf(cylinder, true);
    ASSERT_EQ(with.segments.size(), 1); // the seam
    ASSERT_EQ(with.arcs.size(), 4);
    // Each circle: 4 points on it, then its centre; the seam's ends are points of the circles.
    ASSERT_EQ(with.points.size(), 10);
    for (const QList<int>& arc : with.arcs) {
        ASSERT_EQ(arc.size(), 4);
        const gp_Pnt centre = with.points[arc[3]];
        EXPECT_NEAR(centre.X(), 0, 1e-9);
        EXPECT_NEAR(centre.Y(), 0, 1e-9);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(with.points[arc[i]].Distance(centre), 5, 1e-9);
    }
    // The two halves of one circle start where the other ends, and the centre follows its points.
    EXPECT_EQ(with.arcs[0][2], with.arcs[1][0]);
    EXPECT_EQ(with.arcs[0][0], with.arcs[1][2]);
    EXPECT_EQ(with.arcs[0][3], with.arcs[1][3]);
    EXPECT_EQ(with.arcs[1][3], std::max({with.arcs[0][0], with.arcs[0][1], with.arcs[0][2], with.arcs[1][1]}) + 1);

    const Primitives without = primitivesOf(cylinder, false);
    EXPECT_EQ(without.points.size(), 8);
    for (const QList<int>& arc : without.arcs)
        EXPECT_EQ(arc[3], 0);
}

TEST(ModelPrimitives, endsCloserThanHalfAUnitShareOneIndex)
{
    // Ends 0.3 apart, placed across a cell line of the point index and of the kernel's point hash.
    const gp_Pnt a(0, 0, 0), b(10.0, 0, 0), d(9.7, 10, 0);
    const TopoDS_Shape shape =
        compoundOf({BRepBuilderAPI_MakeEdge(a, b).Shape(), BRepBuilderAPI_MakeEdge(gp_Pnt(9.7, 0, 0), d).Shape()});
    const Primitives p = primitivesOf(shape, false);
    ASSERT_EQ(p.segments.size(), 2);
    // a gets 0 and b gets 1; the start of the second edge lies 0.3 from b and takes 1 again, so
    // only d is new.
    EXPECT_EQ(p.points.size(), 3);
    EXPECT_EQ(p.segments[0][1], p.segments[1][0]);
    EXPECT_TRUE(p.points[p.segments[1][0]].IsEqual(b, 1e-12)); // the first point met stands for both
}

TEST(ModelPrimitives, equalityIsAcrossEveryCellBoundary)
{
    // Pairs closer than 0.5 in every direction and across the cell lines at 0 and 0.5.
    const double offsets[][3] = {{0.49, 0, 0}, {-0.49, 0, 0}, {0, 0.3, 0.3}, {0.28, -0.28, 0.28}, {0.0, 0.0, -0.2}};
    for (const auto& o : offsets) {
        for (double base : {0.0, 0.25, 0.49, -0.01, 1000.5}) {
            const gp_Pnt p(base, base, base);
            const gp_Pnt q(base + o[0], base + o[1], base + o[2]);
            // The outer ends are far from p, q and each other for every base, so 3 points mean
            // that p and q were merged.
            const TopoDS_Shape shape = compoundOf({BRepBuilderAPI_MakeEdge(gp_Pnt(-50, -50, -50), p).Shape(),
                                                   BRepBuilderAPI_MakeEdge(q, gp_Pnt(50, 50, 50)).Shape()});
            const Primitives r = primitivesOf(shape, false);
            EXPECT_EQ(r.points.size(), 3) << base << " " << o[0] << " " << o[1] << " " << o[2];
        }
    }
    // Exactly 0.5 apart are two points.
    const TopoDS_Shape apart = compoundOf({BRepBuilderAPI_MakeEdge(gp_Pnt(-5, 0, 0), gp_Pnt(0, 0, 0)).Shape(),
                                           BRepBuilderAPI_MakeEdge(gp_Pnt(0.5, 0, 0), gp_Pnt(5, 0, 0)).Shape()});
    // 0.5 is exact in binary, so this tests the limit itself: only a distance strictly below it
    // merges.
    EXPECT_EQ(primitivesOf(apart, false).points.size(), 4);
}

// The edge is left out whole: not even its two ends are added.
TEST(ModelPrimitives, ellipseEdgeAddsNothing)
{
    const gp_Elips ellipse(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ()), 10, 5);
    const Primitives p = primitivesOf(BRepBuilderAPI_MakeEdge(ellipse, 0, M_PI).Shape(), true);
    EXPECT_TRUE(p.points.isEmpty());
    EXPECT_TRUE(p.segments.isEmpty());
    EXPECT_TRUE(p.arcs.isEmpty());
}

// A quarter circle stays one arc, unlike a full circle. It runs from (1 + 4, 2, 3) to (1, 2 + 4,
// 3).
TEST(ModelPrimitives, openArcGivesThreePointsAndItsCentre)
{
    const gp_Circ circle(gp_Ax2(gp_Pnt(1, 2, 3), gp::DZ()), 4);
    const Primitives p = primitivesOf(BRepBuilderAPI_MakeEdge(circle, 0, M_PI / 2).Shape(), true);
    ASSERT_EQ(p.arcs.size(), 1);
    EXPECT_EQ(p.arcs[0], (QList<int>{0, 1, 2, 3}));
    EXPECT_TRUE(p.points[0].IsEqual(gp_Pnt(5, 2, 3), 1e-9));
    EXPECT_TRUE(p.points[2].IsEqual(gp_Pnt(1, 6, 3), 1e-9));
    EXPECT_TRUE(p.points[3].IsEqual(gp_Pnt(1, 2, 3), 1e-9));
}

// Points are matched within one call only: the second call adds the same 8 corners again, and its
// segments must refer to those copies, at index 8 and up.
TEST(ModelPrimitives, aSecondCallAppendsAgain)
{
    Model model;
    model.setTopoShape(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
    Primitives p;
    model.getPrimitives(p.points, p.segments, p.arcs, false);
    model.getPrimitives(p.points, p.segments, p.arcs, false);
    ASSERT_EQ(p.points.size(), 16);
    ASSERT_EQ(p.segments.size(), 24);
    for (int i = 12; i < 24; ++i) {
        EXPECT_GE(p.segments[i][0], 8);
        EXPECT_GE(p.segments[i][1], 8);
    }
}

// The cutter spans z = -5 to 25 and so passes right through the plate, leaving two rims of two
// half arcs each. The uncut box would give none.
TEST(ModelPrimitives, holedShapeIsTheOneExamined)
{
    auto parent = composition();
    auto model = modelIn(parent, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    ASSERT_TRUE(model->updateHoleShape(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 25, -5), gp::DZ()), 5, 30).Shape()));
    Primitives p;
    model->getPrimitives(p.points, p.segments, p.arcs, true);
    EXPECT_EQ(p.arcs.size(), 4);
}

TEST(ModelPrimitives, edgeWithoutCurveOfADamagedShapeIsSkipped)
{
    // Damaged stored shapes can hold an edge with neither a 3D curve nor a curve on a surface.
    BRep_Builder builder;
    TopoDS_Edge bare;
    builder.MakeEdge(bare);
    const TopoDS_Shape line = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge();
    Primitives p;
    // The bare edge comes first, so the one segment also shows that reading goes on after the
    // skipped edge.
    ASSERT_NO_THROW(p = primitivesOf(compoundOf({bare, line}), false));
    EXPECT_EQ(p.segments.size(), 1);
    EXPECT_EQ(p.points.size(), 2);
}

TEST(ModelPrimitives, pointsAreThoseOfAScanForTheFirstPointCloserThanHalfAUnit)
{
    // Straight edges between jittered places around a few sites near the cell lines, against a scan of
    // every point met so far.
    std::mt19937 random(99u);
    std::uniform_real_distribution<double> jitter(-0.6, 0.6);
    std::uniform_int_distribution<int> site(-3, 3);
    auto place = [&] {
        return gp_Pnt(site(random) + jitter(random), site(random) * 0.5 + jitter(random), jitter(random));
    };
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    QList<gp_Pnt> expected;
    QList<QList<int>> expectedSegments;
    // Takes the lowest index in reach, not the nearest point. Along one axis, 0, 0.4 and 0.8 get
    // indices 0, 0 and 1, because 0.8 is compared with the kept 0 and not with 0.4; a later 0.45
    // gets 0 although 0.8 is nearer.
    auto scan = [&](const gp_Pnt& p) {
        for (int i = 0; i < expected.size(); ++i)
            if (expected.at(i).SquareDistance(p) < 0.25)
                return i;
        expected.append(p);
        return int(expected.size()) - 1;
    };
    for (int i = 0; i < 400; ++i) {
        const gp_Pnt a = place(), b = place();
        // Skipping before both the Add and the scan keeps the shape and the expected lists in
        // step.
        if (a.Distance(b) < 1e-3)
            continue;
        builder.Add(compound, BRepBuilderAPI_MakeEdge(a, b).Shape());
        // a is scanned first so that a new start gets its index before the end. Both ends may get
        // the same index, and such a segment is still expected.
        const int first = scan(a);
        expectedSegments.append({first, scan(b)});
    }
    const Primitives p = primitivesOf(compound, false);
    ASSERT_EQ(p.segments, expectedSegments);
    ASSERT_EQ(p.points.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(p.points.at(i).IsEqual(expected.at(i), 1e-9)) << i;
}
