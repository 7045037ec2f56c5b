// The projected figures of bonds: every kind, an edge-on plane, the companions of the projected shape.

#include "bondsnapsupport.h"
#include "figuretestutil.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

using namespace bondsnaptest;

namespace {

using BondProjection = SnapTest;

gp_Pnt vertexPoint(const TopoDS_Vertex& v)
{
    return BRep_Tool::Pnt(v);
}

} // namespace

TEST_F(BondProjection, pointsAndSegments)
{
    CompositionBond::setProjectionVector(gp_Vec(0, 0, 5));
    const BondPtr point = pointBond(gp_Pnt(1, 2, 30));
    point->buildProjectedShape();
    ASSERT_TRUE(point->hasProjectedShape());
    ASSERT_EQ(point->getProjectedFigure()->getType(), Figure::POINT);
    expectNear(static_cast<Point3*>(point->getProjectedFigure().get())->getPoint(), gp_Pnt(1, 2, 0));

    const BondPtr slanted = segmentBond(gp_Pnt(0, 0, 3), gp_Pnt(4, 0, 9));
    slanted->buildProjectedShape();
    ASSERT_EQ(slanted->getProjectedFigure()->getType(), Figure::SEGMENT);
    const auto* projected = static_cast<Segment*>(slanted->getProjectedFigure().get());
    expectNear(projected->getFirstPoint(), gp_Pnt(0, 0, 0));
    expectNear(projected->getLastPoint(), gp_Pnt(4, 0, 0));
    EXPECT_EQ(slanted->getProjectedShape().ShapeType(), TopAbs_EDGE);

    // Ends that project closer than 1e-5 give a point.
    const BondPtr endOn = segmentBond(gp_Pnt(3, 3, 0), gp_Pnt(3, 3 + 5e-6, 10));
    endOn->buildProjectedShape();
    ASSERT_EQ(endOn->getProjectedFigure()->getType(), Figure::POINT);
    expectNear(static_cast<Point3*>(endOn->getProjectedFigure().get())->getPoint(), gp_Pnt(3, 3, 0));

    endOn->clearProjectedShape();
    EXPECT_FALSE(endOn->hasProjectedShape());
}

TEST_F(BondProjection, arcBecomesACurveThroughItsProjectedSamples)
{
    // A half circle in the plane z = x + 5, placed by its composition one unit further along y.
    const BondPtr arc = arcBond(gp_Pnt(1, 0, 6), gp_Pnt(0, 1, 5), gp_Pnt(-1, 0, 4));
    ownerOf(arc)->translate(gp_Vec(0, 1, 0), true);
    arc->buildProjectedShape();
    ASSERT_TRUE(arc->hasProjectedShape());
    EXPECT_EQ(arc->getProjectedFigure()->getType(), Figure::SHAPE);
    const TopoDS_Shape shape = arc->getProjectedShape();
    ASSERT_EQ(shape.ShapeType(), TopAbs_EDGE);
    TopoDS_Vertex first, last;
    TopExp::Vertices(TopoDS::Edge(shape), first, last);
    // From the projected first sample to the projected last one, the whole arc long.
    expectNear(vertexPoint(first), gp_Pnt(1, 1, 0));
    expectNear(vertexPoint(last), gp_Pnt(-1, 1, 0));
    const BRepAdaptor_Curve curve(TopoDS::Edge(shape));
    expectNear(curve.Value((curve.FirstParameter() + curve.LastParameter()) / 2), gp_Pnt(0, 2, 0), 5e-2);
    for (TopExp_Explorer e(shape, TopAbs_VERTEX); e.More(); e.Next())
        EXPECT_NEAR(vertexPoint(TopoDS::Vertex(e.Current())).Z(), 0.0, 1e-7);
}

TEST_F(BondProjection, planeSeenFaceOnBecomesAFace)
{
    const BondPtr plane = squareBond(10, 7);
    ownerOf(plane)->translate(gp_Vec(5, 0, 0), true);
    CompositionBond::setProjectionVector(gp_Vec(0, 1, 1));
    plane->buildProjectedShape();
    ASSERT_TRUE(plane->hasProjectedShape());
    const TopoDS_Shape face = plane->getProjectedShape();
    ASSERT_EQ(face.ShapeType(), TopAbs_FACE);
    // The projection plane is x-y-z with normal (0, 1, 1): every outline point lies in it.
    for (TopExp_Explorer e(face, TopAbs_VERTEX); e.More(); e.Next()) {
        const gp_Pnt p = vertexPoint(TopoDS::Vertex(e.Current()));
        EXPECT_NEAR(p.Y() + p.Z(), 0.0, 1e-5);
        EXPECT_GE(p.X(), 5 - 1e-5);
        EXPECT_LE(p.X(), 15 + 1e-5);
    }
    float a, b, c, d;
    plane->getPlaneEquation2D(a, b, c, d);
    EXPECT_NEAR(std::fabs(b), std::sqrt(0.5), 1e-5);
    EXPECT_NEAR(b, c, 1e-5);
}

TEST_F(BondProjection, planeSeenEdgeOnHasNoFigureButALine)
{
    const BondPtr plane = squareBond();
    plane->buildProjectedShape();
    ASSERT_TRUE(plane->hasProjectedShape());

    // Seen along x the square in z = 0 is a line: the old figure goes and the line is set.
    CompositionBond::setProjectionVector(gp_Vec(1, 0, 0));
    plane->buildProjectedShape();
    EXPECT_FALSE(plane->hasProjectedShape());
    const gp_Pnt start = plane->getPlaneSegmentStart();
    const gp_Pnt end = plane->getPlaneSegmentEnd();
    EXPECT_NEAR(start.Z(), 0.0, 1e-9);
    EXPECT_NEAR(end.Z(), 0.0, 1e-9);
    EXPECT_NEAR(std::fabs(end.Y() - start.Y()), 10.0, 1e-9);

    figuretest::LogCapture log;
    EXPECT_TRUE(plane->getProjectedShape().IsNull());
    if (log.available())
        EXPECT_TRUE(log.messages().contains(QStringLiteral("Brak zrzutowanego ksztaltu dla tego wiazania")));
}

TEST_F(BondProjection, projectedShapeMovesWithoutRebuilding)
{
    const BondPtr segment = segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0));
    segment->translateProjectedShape(gp_Vec(1, 1, 0)); // nothing to move yet
    segment->buildProjectedShape();
    segment->translateProjectedShape(gp_Vec(0, 3, 0));
    TopoDS_Vertex first, last;
    TopExp::Vertices(TopoDS::Edge(segment->getProjectedShape()), first, last);
    expectNear(vertexPoint(first), gp_Pnt(0, 3, 0));
    expectNear(vertexPoint(last), gp_Pnt(2, 3, 0));
    // Measured by the kernel, the moved shape is where the bonds' distances see it.
    const BondPtr point = pointBond(gp_Pnt(1, 3, 9));
    point->buildProjectedShape();
    EXPECT_NEAR(segment->distance2d(point), 0.0, 1e-6);

    // Building again puts the figure back where the bond is, after a move of either.
    segment->buildProjectedShape();
    TopExp::Vertices(TopoDS::Edge(segment->getProjectedShape()), first, last);
    expectNear(vertexPoint(first), gp_Pnt(0, 0, 0));
    ownerOf(segment)->translate(gp_Vec(1, 0, 4), true);
    segment->buildProjectedShape();
    TopExp::Vertices(TopoDS::Edge(segment->getProjectedShape()), first, last);
    expectNear(vertexPoint(first), gp_Pnt(1, 0, 0));
    expectNear(vertexPoint(last), gp_Pnt(3, 0, 0));
}

TEST_F(BondProjection, planeAsSegmentNeedsAnEdge)
{
    gp_Pnt first, last;
    segmentBond(gp_Pnt(1, 2, 3), gp_Pnt(4, 5, 6))->planeAsSegment(first, last);
    expectNear(first, gp_Pnt(1, 2, 3));
    expectNear(last, gp_Pnt(4, 5, 6));
    // A face is not an edge: the kernel's cast failure passes to the caller.
    EXPECT_THROW(squareBond()->planeAsSegment(first, last), Standard_TypeMismatch);
}
