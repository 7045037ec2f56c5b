// The figure kinds: points, circles, segments, arcs, curves, polygons and ellipses, with the shapes
// the kernel makes of them.
#include "core/model/models/figures/circle.h"
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/curve.h"
#include "core/model/models/figures/ellipse.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/polygon.h"
#include "core/model/models/figures/segment.h"
#include "figuretestutil.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <AIS_ColoredShape.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Ellipse.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include <cmath>

using namespace figuretest;

namespace {

// Builds each kind of figure from points and compares the kernel shape, the geometry and the
// errors it gives with values worked out by hand. A figure's own points and its presentation are
// separate state: a test moves the presentation, and updatePositionUsingShape carries the move
// back into the points. Input that spans no geometry has to end in a null shape, and a bad index
// in a BaseException with an exact code and message. The fixture calls silenceKernel once, before
// the first test, and the tests that count log lines skip themselves when LogCapture is not
// available.
class FigureKinds : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }
};

// The indexed map keeps an edge once however often it is met, so an edge shared by two faces
// counts as one.
int edgeCount(const TopoDS_Shape& s)
{
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(s, TopAbs_EDGE, edges);
    return edges.Extent();
}

// The bound is inclusive, so a tolerance of 0 passes when the coordinates are exactly equal. A
// not-a-number distance fails, because the comparison is false.
void expectPoint(const gp_Pnt& actual, const gp_Pnt& expected, double tolerance = 1e-5)
{
    EXPECT_LE(actual.Distance(expected), tolerance)
        << "(" << actual.X() << ", " << actual.Y() << ", " << actual.Z() << ")";
}

// A call that returns normally reaches ADD_FAILURE. An exception that is not a BaseException
// passes through to the test framework, which fails the test.
void expectCode(const std::function<void()>& call, int code, const QString& message)
{
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getCode(), code);
        EXPECT_EQ(e.getMessage(), message);
    }
}

} // namespace

TEST_F(FigureKinds, pointsCompareWithinTheToleranceAndDoFloatArithmetic)
{
    // The pairs lie 1e-6 and 1e-4 apart, which puts the equality tolerance somewhere between the
    // two.
    EXPECT_TRUE(Point3(gp_Pnt(1, 1, 1)) == Point3(gp_Pnt(1, 1, 1.000001)));
    EXPECT_FALSE(Point3(gp_Pnt(1, 1, 1)) == Point3(gp_Pnt(1, 1, 1.0001)));
    // (1, 2, 3) minus (1, 1) is expected as (0, 1, 0): the z of 3 is not carried into the result,
    // although the result still counts as a 3D figure.
    const Point3 difference = Point3(1.0f, 2.0f, 3.0f) - Vec2f(1, 1);
    expectPoint(difference.getPoint(), gp_Pnt(0, 1, 0), 0);
    EXPECT_TRUE(difference.is3dFigure());
    EXPECT_FALSE(difference.shape().IsNull());
    expectPoint(Point3(Vec2f(3, 4)).getPoint(), gp_Pnt(3, 4, 0), 0);
    // A null argument measures from the origin: sqrt(9 + 16) = 5, and 25 for the square.
    EXPECT_FLOAT_EQ(Point3(3.0f, 4.0f, 0.0f).distance(static_cast<const Point3*>(nullptr)), 5.0f);
    EXPECT_FLOAT_EQ(Point3(3.0f, 4.0f, 0.0f).distance_squared(nullptr), 25.0f);

    // Assignment moves the coordinates only.
    Point3 target(9.0f, 9.0f, 9.0f);
    target.setFigureID(4);
    // Handles compare by object, so the check below proves that assignment kept this very
    // presentation, even though the source was built with false.
    const Handle(AIS_InteractiveObject) presentation = target.shape();
    target = Point3(1.0f, 2.0f, 3.0f, false);
    expectPoint(target.getPoint(), gp_Pnt(1, 2, 3), 0);
    EXPECT_EQ(target.getFigureID(), 4u);
    EXPECT_EQ(target.shape(), presentation);

    // Counted as 3D whatever the source.
    const int before = Figure::dbg_instaceCounter_3d;
    // The counter is compared with its value just before, since other points are alive in this
    // process. Two points are made but it rises by one, while the copy still answers is3dFigure
    // with the false of its source.
    Point3 flat(false);
    Point3 fromPointer(&flat);
    EXPECT_EQ(Figure::dbg_instaceCounter_3d, before + 1);
    EXPECT_FALSE(fromPointer.is3dFigure());
}

TEST_F(FigureKinds, pointPositionComesBackFromTheMovedPresentation)
{
    Point3 point(1.0f, 2.0f, 3.0f);
    gp_Trsf moved;
    moved.SetTranslation(gp_Vec(10, 0, 0));
    // This moves the presentation alone. The stored x stays 1 until the update below applies the
    // translation and makes it 11.
    point.shape()->SetLocalTransformation(moved);
    point.updatePositionUsingShape();
    expectPoint(point.getPoint(), gp_Pnt(11, 2, 3), 1e-9);
}

TEST_F(FigureKinds, circleContainsOnlyPointsOnItsDisc)
{
    // The circle lies in the plane z = 0. An offset of 1e-6 still counts as in the plane, 0.1 does
    // not; the rim point (1, 0, 0) belongs to the disc, and (2, 0, 0) fails on the radius.
    Circle circle(gp_Pnt(0, 0, 0), 1.0f);
    struct Case
    {
        gp_Pnt p;
        bool inside;
    };
    // Below the plane as far as above it: the signed test let (0.5, 0, -0.1) in.
    for (const Case& c :
         {Case{gp_Pnt(0, 0, 0.000001), true}, Case{gp_Pnt(0.5, 0, 0), true}, Case{gp_Pnt(0.5, 0, 0.1), false},
          Case{gp_Pnt(0.5, 0, -0.1), false}, Case{gp_Pnt(2, 0, 0), false}, Case{gp_Pnt(1, 0, 0), true}}) {
        gp_Pnt p = c.p;
        EXPECT_EQ(circle.contains(&p), c.inside) << p.X() << " " << p.Y() << " " << p.Z();
    }
    // The plane test does not depend on the normal's length.
    Circle longNormal(gp_Pnt(0, 0, 0), 1.0f, Vec3f(0, 0, 1000));
    // Multiplied by a normal of length 1000, this offset of 2e-6 would read as 0.002, so the point
    // is accepted only if the length is divided out.
    gp_Pnt slightlyOff(0.5, 0, 0.000002);
    EXPECT_TRUE(longNormal.contains(&slightlyOff));
}

TEST_F(FigureKinds, circleEqualityAndAssignment)
{
    // Opposite normals describe the same circle, so the sign of the normal must not matter to
    // equality.
    EXPECT_TRUE(Circle(gp_Pnt(0, 0, 0), 1.0f, Vec3f(0, 0, 1)) == Circle(gp_Pnt(0, 0, 0), 1.0f, Vec3f(0, 0, -1)));
    // 1.0000001f is the next float above 1, so the radius comparison does not forgive even the
    // smallest step.
    EXPECT_FALSE(Circle(gp_Pnt(0, 0, 0), 1.0f) == Circle(gp_Pnt(0, 0, 0), 1.0000001f));
    Circle target;
    // The ID and the selection are set before the assignment, to show that they stay with the
    // target while the geometry is replaced.
    target.setFigureID(7);
    target.select();
    target = Circle(gp_Pnt(1, 2, 3), 4.0f);
    EXPECT_EQ(target.getFigureID(), 7u);
    EXPECT_TRUE(target.isSelected());
    expectPoint(target.getCenter(), gp_Pnt(1, 2, 3), 0);
    EXPECT_EQ(target.topoShape().ShapeType(), TopAbs_EDGE);

    Circle fromPoints;
    fromPoints.circleFrom3Points(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0));
    expectPoint(fromPoints.getCenter(), gp_Pnt(0, 0, 0));
    EXPECT_NEAR(fromPoints.getRadius(), 1.0f, 1e-6);
}

TEST_F(FigureKinds, segmentShapesEqualityAndIndexErrors)
{
    // Ends 5e-6 apart are too close for an edge, and ends 2e-5 apart get one.
    EXPECT_TRUE(Segment(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0.000005)).topoShape().IsNull());
    EXPECT_EQ(Segment(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0.00002)).topoShape().ShapeType(), TopAbs_EDGE);

    const gp_Pnt last(5, 5, 5);
    // First points 9e-6 apart are equal and 1.1e-5 apart are not, so the tolerance is about 1e-5.
    EXPECT_TRUE(Segment(gp_Pnt(0, 0, 0), last, false) == Segment(gp_Pnt(0.000009, 0, 0), last, false));
    EXPECT_FALSE(Segment(gp_Pnt(0, 0, 0), last, false) == Segment(gp_Pnt(0.000011, 0, 0), last, false));
    // Equality follows the direction: the same two ends in the other order differ until the
    // contour is reversed.
    Segment reversed(last, gp_Pnt(0, 0, 0), false);
    EXPECT_FALSE(Segment(gp_Pnt(0, 0, 0), last, false) == reversed);
    reversed.reverseContourDirection();
    EXPECT_TRUE(Segment(gp_Pnt(0, 0, 0), last, false) == reversed);

    Segment segment(gp_Pnt(0, 0, 0), last);
    const QString message = QStringLiteral("Index out of bounds");
    // The valid indexes are 0 and 1. The lowest part of the code tells reading (1) from writing
    // (2), and the check after the refused write shows that the last point was left alone.
    expectCode([&] { segment.getPointNo(2); }, int(0x40000000 | 0x01000000 | 1), message);
    expectCode([&] { segment.getPointNo(-1); }, int(0x40000000 | 0x01000000 | 1), message);
    expectCode([&] { segment.setPointNo(gp_Pnt(1, 1, 1), 2); }, int(0x40000000 | 0x01000000 | 2), message);
    expectPoint(segment.getLastPoint(), last, 0);
}

TEST_F(FigureKinds, segmentPositionComesBackFromTheMovedPresentation)
{
    Segment segment(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
    gp_Trsf moved;
    moved.SetTranslation(gp_Vec(0, 0, 4));
    segment.shape()->SetLocalTransformation(moved);
    segment.updatePositionUsingShape();
    expectPoint(segment.getFirstPoint(), gp_Pnt(0, 0, 4));
    expectPoint(segment.getLastPoint(), gp_Pnt(1, 0, 4));
}

TEST_F(FigureKinds, arcCentreRadiusAndAngle)
{
    // The points are start, a point on the way, and end. The middle one decides which side of the
    // circle the arc takes.
    CircleArc half(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0));
    expectPoint(half.getCenter(), gp_Pnt(0, 0, 0));
    EXPECT_NEAR(half.getRadius(), 1.0f, 1e-6);
    EXPECT_NEAR(half.getAngle(), M_PI, 1e-5);
    EXPECT_NEAR(CircleArc(gp_Pnt(1, 0, 0), gp_Pnt(0, -1, 0), gp_Pnt(-1, 0, 0)).getAngle(), M_PI, 1e-5);
    // Going from (1, 0, 0) through (0, 1, 0) to (0, -1, 0) is the long way round, 270 degrees, not
    // the 90 degrees between the ends.
    EXPECT_NEAR(CircleArc(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(0, -1, 0)).getAngle(), 3 * M_PI / 2, 1e-5);

    // This point is on the circle but on the half the arc does not cover; (0, 1.1, 0) below has
    // the right direction and the wrong radius.
    EXPECT_FALSE(half.pointOnArc(gp_Pnt(0, -1, 0)));
    EXPECT_TRUE(half.pointOnArc(gp_Pnt(0, 1, 0)));
    EXPECT_FALSE(half.pointOnArc(gp_Pnt(0, 1.1, 0)));

    EXPECT_TRUE(CircleArc(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0)).topoShape().IsNull());
    // With the middle point on the start no circle is defined, but the ends are 2 apart, so the
    // arc falls back to a straight edge. Three equal points, as above, leave nothing to draw.
    const TopoDS_Shape straight = CircleArc(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0)).topoShape();
    // This has to be fatal, as TopoDS::Edge throws when it is handed a shape of another kind.
    ASSERT_EQ(straight.ShapeType(), TopAbs_EDGE);
    EXPECT_EQ(BRepAdaptor_Curve(TopoDS::Edge(straight)).GetType(), GeomAbs_Line);
    expectPoint(half.getPointNo(2), gp_Pnt(-1, 0, 0), 0);
    expectCode([&] { half.getPointNo(3); }, int(0x40000000 | 0x05000000 | 1),
               QStringLiteral("Point's index out of bounds"));
}

TEST_F(FigureKinds, arcSetAngleAcceptsFloatPiAndRefusesMore)
{
    CircleArc arc(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0));
    // 4 is more than π, so the call is ignored without an exception and the points stay exactly as
    // they were.
    arc.setAngle(4.0f);
    expectPoint(arc.getPointNo(1), gp_Pnt(0, 1, 0), 0);
    expectPoint(arc.getPointNo(2), gp_Pnt(-1, 0, 0), 0);

    // The start stays fixed and the other two points are recomputed: the middle goes to 45 degrees
    // and the end to 90.
    arc.setAngle(float(M_PI / 2));
    expectPoint(arc.getPointNo(1), gp_Pnt(std::sqrt(2.0) / 2, std::sqrt(2.0) / 2, 0), 1e-6);
    expectPoint(arc.getPointNo(2), gp_Pnt(0, 1, 0), 1e-6);

    // The float nearest to π lies above the double π: still a half circle.
    arc.setAngle(float(M_PI));
    // float(M_PI) is about 9e-8 above π, which on a radius of 1 shifts the end by no more than
    // that, well within 1e-6.
    expectPoint(arc.getPointNo(2), gp_Pnt(-1, 0, 0), 1e-6);
}

TEST_F(FigureKinds, arcCentreFollowsItsPoints)
{
    CircleArc arc(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0));
    // The points are replaced one by one, so the arc passes through mixed triples. The centre is
    // compared after the third call, when all the points lie on the circle of radius 1 around (2,
    // 1, 0).
    arc.setPointNo(gp_Pnt(3, 1, 0), 0);
    arc.setPointNo(gp_Pnt(2, 2, 0), 1);
    arc.setPointNo(gp_Pnt(1, 1, 0), 2);
    expectPoint(arc.getStoredCenter(), gp_Pnt(2, 1, 0));
    EXPECT_TRUE(arc == CircleArc(gp_Pnt(3, 1, 0), gp_Pnt(2, 2, 0), gp_Pnt(1, 1, 0)));

    gp_Trsf moved;
    moved.SetTranslation(gp_Vec(0, 0, 5));
    arc.shape()->SetLocalTransformation(moved);
    arc.updatePositionUsingShape();
    // The stored centre has to move along with the points; otherwise it would stay at z = 0 while
    // they go to z = 5.
    expectPoint(arc.getStoredCenter(), gp_Pnt(2, 1, 5));
    expectPoint(arc.getPointNo(0), gp_Pnt(3, 1, 5));
}

TEST_F(FigureKinds, buildCircleArcValidatesBeforeChangingAnything)
{
    CircleArc arc(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0));
    const QString message = QStringLiteral("CircleArc::buildCircleArc : Cannot build CircleArc. Wrong data");
    // Opposite ends, an end on the centre, both ends on one ray.
    for (const auto& ends :
         {std::make_pair(gp_Pnt(0, 2, 0), gp_Pnt(0, -2, 0)), std::make_pair(gp_Pnt(0, 0, 0), gp_Pnt(0, 2, 0)),
          std::make_pair(gp_Pnt(1, 1, 0), gp_Pnt(2, 2, 0))}) {
        // Seen from the centre, the two ends of each pair have a zero cross product, e.g. (1, 1,
        // 0) and (2, 2, 0), so they fix no plane for the arc. The old ends are compared exactly
        // after each refusal.
        expectCode([&] { arc.buildCircleArc(ends.first, ends.second, gp_Pnt(0, 0, 0), true); },
                   int(0x40000000 | 0x03000000), message);
        expectPoint(arc.getPointNo(0), gp_Pnt(1, 0, 0), 0);
        expectPoint(arc.getPointNo(2), gp_Pnt(-1, 0, 0), 0);
    }
    arc.buildCircleArc(gp_Pnt(2, 0, 0), gp_Pnt(0, 2, 0), gp_Pnt(0, 0, 0), true);
    // The middle of the quarter lies at 45 degrees on radius 2, so both coordinates are 2 · cos
    // 45° = √2.
    expectPoint(arc.getPointNo(1), gp_Pnt(std::sqrt(2.0), std::sqrt(2.0), 0), 1e-5);
    expectPoint(arc.getStoredCenter(), gp_Pnt(0, 0, 0), 1e-5);
}

TEST_F(FigureKinds, curveDropsRepeatedPointsButNeverTheSecond)
{
    // The third point is 1e-6 from the second and is dropped, so four points give three poles.
    // Poles are numbered from 1, which makes Pole(3) the last.
    Curve bezier(QList<gp_Pnt>{gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0.000001), gp_Pnt(2, 1, 0)},
                 Curve::BEZIER);
    double first = 0, last = 0;
    Handle(Geom_BezierCurve) poles =
        Handle(Geom_BezierCurve)::DownCast(BRep_Tool::Curve(TopoDS::Edge(bezier.topoShape()), first, last));
    // DownCast gives a null handle if the edge lies on another type of curve, so the poles may not
    // be read before this check.
    ASSERT_FALSE(poles.IsNull());
    EXPECT_EQ(poles->NbPoles(), 3);
    expectPoint(poles->Pole(3), gp_Pnt(2, 1, 0), 0);

    // Here the second point is the one 1e-6 from its neighbour, and it stays: three points, three
    // poles.
    Curve keepsSecond(QList<gp_Pnt>{gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0.000001), gp_Pnt(1, 0, 0)}, Curve::BEZIER);
    poles = Handle(Geom_BezierCurve)::DownCast(BRep_Tool::Curve(TopoDS::Edge(keepsSecond.topoShape()), first, last));
    ASSERT_FALSE(poles.IsNull());
    EXPECT_EQ(poles->NbPoles(), 3);

    // addPoint alone leaves the shape; updateShape shows the new point.
    Curve spline(QList<gp_Pnt>{gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 0, 0), gp_Pnt(3, 1, 0)}, Curve::BSPLINE);
    // IsSame compares the underlying shape object, not the geometry, so even an identical rebuild
    // in addPoint would be noticed.
    const TopoDS_Shape before = spline.topoShape();
    spline.addPoint(gp_Pnt(4, 0, 0));
    EXPECT_TRUE(spline.topoShape().IsSame(before));
    spline.updateShape(false);
    BRepAdaptor_Curve adaptor(TopoDS::Edge(spline.topoShape()));
    expectPoint(adaptor.Value(adaptor.LastParameter()), gp_Pnt(4, 0, 0), 1e-3);
}

TEST_F(FigureKinds, polygonWiresAndPlanes)
{
    const QList<gp_Pnt> corner{gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0)};
    // Polygons start closed, so three corners give three edges. Opened, the edge from the last
    // corner back to the first goes, which leaves two; the shape is read after updateShape.
    NonconvexPolygon open(&corner, Vec3f(0, 0, 1));
    open.setClosed(false);
    open.updateShape(false);
    EXPECT_EQ(edgeCount(open.topoShape()), 2);
    NonconvexPolygon closed(&corner, Vec3f(0, 0, 1));
    EXPECT_EQ(edgeCount(closed.topoShape()), 3);

    // The last point repeats the first, so closing the wire must not add a fourth edge of no
    // length.
    const QList<gp_Pnt> repeatsFirst{gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 0, 0)};
    EXPECT_EQ(edgeCount(NonconvexPolygon(&repeatsFirst, Vec3f(0, 0, 1)).topoShape()), 3);
    const QList<gp_Pnt> single{gp_Pnt(1, 1, 1)};
    EXPECT_TRUE(NonconvexPolygon(&single, Vec3f(0, 0, 1)).topoShape().IsNull());

    const QList<gp_Pnt> collinearStart{gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 1, 0)};
    float a, b, c, d;
    // The first three points lie on one line and getPlane answers false, although the fourth
    // leaves that line.
    EXPECT_FALSE(NonconvexPolygon(&collinearStart, Vec3f(0, 0, 1)).getPlane(a, b, c, d));
    EXPECT_TRUE(closed.getPlane(a, b, c, d));
    EXPECT_EQ(Vec3f(a, b, c), Vec3f(0, 0, 1));

    NonconvexPolygon almost(&corner, Vec3f(0, 0, 1));
    // This normal is 5e-6 off and still equal, the next one is 2e-5 off and not. The pair works
    // because setNormal stores the vector unnormalised; scaled to length 1, both would be equal.
    almost.setNormal(Vec3f(0, 0, 0.999995f));
    EXPECT_TRUE(closed == almost);
    almost.setNormal(Vec3f(0, 0, 0.99998f));
    EXPECT_FALSE(closed == almost);
    // The corners and the normal agree, so it is the closed flag that makes these two differ.
    EXPECT_FALSE(closed == open);
}

TEST_F(FigureKinds, ellipsePutsTheMajorAxisPointFirst)
{
    // The first point is 1 from the centre and the second is 2, so the constructor has to swap
    // them for index 0 to hold the major end.
    FEllipse ellipse(gp_Pnt(0, 1, 0), gp_Pnt(2, 0, 0), gp_Pnt(0, 0, 0));
    double first = 0, last = 0;
    Handle(Geom_Ellipse) curve =
        Handle(Geom_Ellipse)::DownCast(BRep_Tool::Curve(TopoDS::Edge(ellipse.topoShape()), first, last));
    ASSERT_FALSE(curve.IsNull());
    EXPECT_NEAR(curve->MajorRadius(), 2, 1e-9);
    EXPECT_NEAR(curve->MinorRadius(), 1, 1e-9);
    expectPoint(ellipse.getPointNo(0), gp_Pnt(2, 0, 0), 0);
    // The code is put together unsigned because 0x80000000 does not fit a signed int; the cast
    // then gives the negative value that getCode is compared with.
    expectCode([&] { ellipse.getPointNo(3); }, int(0x80000000u | 0x05000000u | 3u),
               QStringLiteral("Index out of bounds"));

    EXPECT_TRUE(FEllipse(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1)).topoShape().IsNull());
    auto flat = std::make_shared<FEllipse>(gp_Pnt(2, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(0, 0, 0), false);
    auto cloned = flat->clone();
    // The source was made with false, yet its clone is a 3D figure with a presentation of its own.
    EXPECT_TRUE(cloned->is3dFigure());
    EXPECT_FALSE(cloned->shape().IsNull());
}

TEST_F(FigureKinds, shapesTheKernelCannotMakeAreNullWithOneHandledLine)
{
    LogCapture log;
    if (!log.available())
        GTEST_SKIP() << "the program log has no record collector here";
    // A Geom_BezierCurve takes at most 26 poles (degree 25). The points are at least 1 apart in x,
    // so none of the 40 is dropped as a repeat.
    QList<gp_Pnt> tooMany;
    for (int i = 0; i < 40; ++i)
        tooMany << gp_Pnt(i, std::sin(i), 0);
    QList<gp_Pnt> zigzag;
    for (int i = 0; i < 6; ++i)
        zigzag << gp_Pnt(0, 0, 0) << gp_Pnt(1e-4, 0, 0);

    struct Case
    {
        const char* name;
        // The figure is built inside the call, not while the table is filled, so what it logs
        // falls between the two reads of the log in the loop.
        std::function<TopoDS_Shape()> build;
    };
    const Case cases[] = {
        {"collinear arc",
         [] { return CircleArc(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(2, 0, 0), false).createTopoShape(); }},
        {"ellipse without minor radius",
         [] { return FEllipse(gp_Pnt(2, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(0, 0, 0), false).createTopoShape(); }},
        {"bezier with too many poles", [&] { return Curve(tooMany, Curve::BEZIER).topoShape(); }},
        {"circle without normal",
         [] { return Circle(gp_Pnt(0, 0, 0), 1.0f, Vec3f(0, 0, 0), false).createTopoShape(); }},
    };
    for (const Case& c : cases) {
        // The result is dropped on purpose: it clears what was logged earlier, so the count below
        // belongs to this case.
        log.handled();
        EXPECT_TRUE(c.build().IsNull()) << c.name;
        EXPECT_EQ(log.handled().size(), 1) << c.name;
    }
}

TEST_F(FigureKinds, positionUpdatesWithoutAPresentedShapeDoNothing)
{
    CircleArc collapsed(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1));
    // Without this check the update could pass for the wrong reason, by acting on a real shape.
    ASSERT_TRUE(collapsed.topoShape().IsNull());
    collapsed.updatePositionUsingShape();
    expectPoint(collapsed.getPointNo(0), gp_Pnt(1, 1, 1), 0);

    Point3 flat(1.0f, 2.0f, 3.0f, false);
    flat.updatePositionUsingShape();
    expectPoint(flat.getPoint(), gp_Pnt(1, 2, 3), 0);

    Segment degenerate(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0));
    degenerate.updatePositionUsingShape();
    expectPoint(degenerate.getLastPoint(), gp_Pnt(0, 0, 0), 0);
}

TEST_F(FigureKinds, readingACurveLogsNoFailureOfItsPlaceholder)
{
    LogCapture log;
    if (!log.available())
        GTEST_SKIP() << "the program log has no record collector here";
    auto curve =
        std::make_shared<Curve>(QList<gp_Pnt>{gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 0, 0)}, Curve::BSPLINE);
    const QByteArray bytes = written(curve);
    // Clears what building and writing the curve logged, so the later check sees the reading
    // alone.
    log.handled();
    auto read = std::dynamic_pointer_cast<Curve>(readBack(bytes));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->topoShape().ShapeType(), TopAbs_EDGE);
    EXPECT_TRUE(log.handled().isEmpty());
    // Two equal points give no curve. This stands after the log check, so anything it logs cannot
    // disturb that check.
    EXPECT_TRUE(Curve(gp_Pnt(1, 1, 1), gp_Pnt(1, 1, 1), Curve::BEZIER).topoShape().IsNull());
}
