// The viewer-free decisions of the 3D designer: picking levels, the translation blockade, resize-arrow
// steps, orbit rotations, keyboard moves, bond choice, window selection, the composition of a picked
// chain and the bond figure of a picked element.
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/designer/designer3dlogic.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GeomAPI_PointsToBSpline.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Standard_Failure.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include <Qt>

#include <gtest/gtest.h>

#include <cmath>

using Logic = Designer3DLogic;

namespace {

// Compares component by component, so a failure names the axis that is off. Callers pass a wider
// tolerance where the result is less exact than the default allows.
void expectVec(const gp_Vec& v, double x, double y, double z, double tol = 1e-6)
{
    EXPECT_NEAR(v.X(), x, tol);
    EXPECT_NEAR(v.Y(), y, tol);
    EXPECT_NEAR(v.Z(), z, tol);
}

void expectPnt(const gp_Pnt& p, double x, double y, double z, double tol = 1e-6)
{
    EXPECT_NEAR(p.X(), x, tol);
    EXPECT_NEAR(p.Y(), y, tol);
    EXPECT_NEAR(p.Z(), z, tol);
}

/// A view direction at the angle (degrees) from the axis, tilted towards the second axis.
gp_Vec tilted(const gp_Vec& axis, const gp_Vec& towards, double degrees)
{
    // Gives a unit vector as long as both inputs are unit vectors at right angles. tilted(Y, Z,
    // 4.0), for example, is about (0, 0.9976, 0.0698).
    const double a = degrees * M_PI / 180.0;
    return axis * std::cos(a) + towards * std::sin(a);
}

} // namespace

TEST(Designer3DPicking, everyModeActivatesItsLevel)
{
    struct Case
    {
        int mode;
        Logic::PickLevel level;
        int kernelMode;
        // Kept as a column of its own because it does not follow from the level: modes 1 and 2
        // pick shapes just as mode 0 does, but without the band.
        bool band;
    };
    const Case cases[] = {
        {0, Logic::PICK_SHAPES, 0, true},     {1, Logic::PICK_SHAPES, 0, false},    {2, Logic::PICK_SHAPES, 0, false},
        {3, Logic::PICK_FACES, 4, false},     {4, Logic::PICK_FACES, 4, false},     {5, Logic::PICK_VERTICES, 1, false},
        {6, Logic::PICK_EDGES, 2, false},     {7, Logic::PICK_EDGES, 2, false},     {8, Logic::PICK_FACES, 4, false},
        {9, Logic::PICK_VERTICES, 1, false},  {10, Logic::PICK_EDGES, 2, false},    {11, Logic::PICK_FACES, 4, false},
        {12, Logic::PICK_EDGES, 2, false},    {13, Logic::PICK_VERTICES, 1, false}, {14, Logic::PICK_FACES, 4, false},
        {15, Logic::PICK_VERTICES, 1, false}, {16, Logic::PICK_NONE, -1, false},    {19, Logic::PICK_NONE, -1, false},
        {20, Logic::PICK_NONE, -1, false},    {21, Logic::PICK_SHAPES, 0, true},    {-1, Logic::PICK_NONE, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(Logic::pickLevelForMode(c.mode), c.level);
        // Takes the level from the mode and the kernel number from that level, as a chain. The
        // numbers are the kernel's selection modes for a shape: 0 whole shape, 1 vertex, 2 edge, 4
        // face. PICK_NONE gives -1, which is none of them.
        EXPECT_EQ(Logic::kernelModeForLevel(Logic::pickLevelForMode(c.mode)), c.kernelMode);
        EXPECT_EQ(Logic::rectangleSelectionForMode(c.mode), c.band);
    }
}

TEST(Designer3DBlockade, axisAndPlaneBlockadesFollowTheView)
{
    const gp_Vec X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    const gp_Vec drag(3, 4, 5);
    // One axis: within 5 degrees of the axis nothing moves, beyond it only that axis moves.
    expectVec(Logic::applyTranslationBlockade(drag, 1, tilted(Y, Z, 4.0)), 0, 0, 0);
    expectVec(Logic::applyTranslationBlockade(drag, 1, tilted(-Y, Z, 4.0)), 0, 0, 0);
    const gp_Vec alongY = Logic::applyTranslationBlockade(drag, 1, tilted(Y, Z, 6.0));
    EXPECT_NEAR(alongY.X(), 0.0, 1e-9);
    EXPECT_NEAR(alongY.Z(), 0.0, 1e-9);
    // Only a lower bound is checked, because the length depends on how the drag is projected onto
    // the axis. The two checks before it already show that X and Z stay still.
    EXPECT_GT(std::fabs(alongY.Y()), 1e-3);
    // Seen from above, a diagonal drag keeps its X part under blockade 0.
    const gp_Vec fromAbove = Logic::applyTranslationBlockade(gp_Vec(7, 7, 0), 0, gp_Vec(0, 0, -1));
    expectVec(fromAbove, 7, 0, 0, 1e-4);

    // A plane: a view lying in it moves nothing; from above, the XY plane keeps X and Y.
    expectVec(Logic::applyTranslationBlockade(drag, 3, gp_Vec(1, 0, 0)), 0, 0, 0);
    // For a plane the limit is measured from the plane itself: this view rises 4 degrees out of XY
    // and still counts as lying in it.
    expectVec(Logic::applyTranslationBlockade(drag, 3, tilted(X, Z, 4.0)), 0, 0, 0);
    const gp_Vec inPlane = Logic::applyTranslationBlockade(gp_Vec(3, 4, 0), 3, gp_Vec(0, 0, -1));
    expectVec(inPlane, 3, 4, 0, 1e-4);
    // Blockade 4 keeps X and Z and blockade 5 keeps Y and Z. Each is viewed square to its plane,
    // so the drag comes through unchanged.
    const gp_Vec xz = Logic::applyTranslationBlockade(gp_Vec(3, 0, 4), 4, gp_Vec(0, -1, 0));
    expectVec(xz, 3, 0, 4, 1e-4);
    const gp_Vec yz = Logic::applyTranslationBlockade(gp_Vec(0, 3, 4), 5, gp_Vec(-1, 0, 0));
    expectVec(yz, 0, 3, 4, 1e-4);

    // Free moves keep the vector.
    expectVec(Logic::applyTranslationBlockade(drag, 6, gp_Vec(0, 1, 0)), 3, 4, 5);
}

TEST(Designer3DArrows, dragsMoveInWholeResizingSteps)
{
    // arrowStep both reads and updates the remainder, so one vector has to be kept for the whole
    // drag. Without it, a slow drag made of moves shorter than a step would never resize anything.
    gp_Vec remainder(0, 0, 0);
    const gp_Vec dir(1, 0, 0);
    // Step 10: 35 gives 30 and keeps 5; 4 more give nothing; 2 more give 10.
    expectVec(Logic::arrowStep(remainder, dir, gp_Vec(35, 0, 0), 10.0f), 30, 0, 0);
    expectVec(remainder, 5, 0, 0);
    expectVec(Logic::arrowStep(remainder, dir, gp_Vec(4, 0, 0), 10.0f), 0, 0, 0);
    expectVec(remainder, 9, 0, 0);
    expectVec(Logic::arrowStep(remainder, dir, gp_Vec(2, 0, 0), 10.0f), 10, 0, 0);
    expectVec(remainder, 1, 0, 0);

    // Step 50 with a skewed drag: only the part along the arrow counts; backwards gives a negative step.
    gp_Vec r2(0, 0, 0);
    // The direction has length 2 and must be normalised first: the part along it is 120, not 240.
    // That makes two steps of 50 and leaves 20, while the 99 and the 7 across the arrow are
    // dropped and do not enter the remainder.
    expectVec(Logic::arrowStep(r2, gp_Vec(0, 2, 0), gp_Vec(99, 120, 7), 50.0f), 0, 100, 0);
    expectVec(r2, 0, 20, 0);
    // The 20 kept from before and the new 30 make exactly one step, so nothing is left over for
    // the next call.
    expectVec(Logic::arrowStep(r2, gp_Vec(0, 1, 0), gp_Vec(0, 30, 0), 50.0f), 0, 50, 0);
    // Steps are cut towards zero: -60 gives one step back, -50, where rounding down would give
    // -100.
    expectVec(Logic::arrowStep(r2, gp_Vec(0, 1, 0), gp_Vec(0, -60, 0), 50.0f), 0, -50, 0);

    // A degenerate direction or step moves nothing.
    gp_Vec r3(0, 0, 0);
    // A zero direction cannot be normalised and a zero step cannot be divided by, so both give a
    // zero move instead of an error.
    expectVec(Logic::arrowStep(r3, gp_Vec(0, 0, 0), gp_Vec(100, 0, 0), 10.0f), 0, 0, 0);
    expectVec(Logic::arrowStep(r3, dir, gp_Vec(100, 0, 0), 0.0f), 0, 0, 0);
}

// Parts 0, 1 and 2 keep X, Y or Z and clear the other two, and part 3 keeps all three. Any other
// part is refused with false.
TEST(Designer3DOrbits, orbitPartsKeepTheirComponent)
{
    // Not a unit quaternion to begin with, as its squares add up to 0.95. W must still read 0.9
    // afterwards, so a normalisation at any point would show.
    const gp_Quaternion q(0.1, 0.2, 0.3, 0.9);
    struct Case
    {
        int part;
        bool ok;
        double x, y, z;
    };
    const Case cases[] = {{0, true, 0.1, 0, 0},     {1, true, 0, 0.2, 0}, {2, true, 0, 0, 0.3},
                          {3, true, 0.1, 0.2, 0.3}, {4, false, 0, 0, 0},  {-1, false, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        // The function changes its argument in place, so each case works on a fresh copy.
        gp_Quaternion r = q;
        EXPECT_EQ(Logic::restrictRotationToOrbit(r, c.part), c.ok);
        if (!c.ok)
            continue;
        EXPECT_DOUBLE_EQ(r.X(), c.x);
        EXPECT_DOUBLE_EQ(r.Y(), c.y);
        EXPECT_DOUBLE_EQ(r.Z(), c.z);
        EXPECT_DOUBLE_EQ(r.W(), 0.9); // not normalised
    }
}

TEST(Designer3DKeys, arrowKeysMoveAlongTheScreen)
{
    // Front view: looking along +Y? The kernel's front view has the projection vector (0, -1, 0) and up Z;
    // here a view along -Z with up Y keeps the screen axes equal to X and Y.
    const gp_Vec proj(0, 0, 1), up(0, 1, 0);
    struct Case
    {
        int key;
        bool ok;
        double x, y, z;
    };
    const Case cases[] = {{Qt::Key_Up, true, 0, 2.5, 0},
                          {Qt::Key_Down, true, 0, -2.5, 0},
                          {Qt::Key_Left, true, -2.5, 0, 0},
                          {Qt::Key_Right, true, 2.5, 0, 0},
                          {Qt::Key_A, false, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        gp_Vec move(0, 0, 0);
        EXPECT_EQ(Logic::keyboardMove(c.key, proj, up, 2.5, move), c.ok);
        if (c.ok)
            expectVec(move, c.x, c.y, c.z);
    }
    gp_Vec move;
    // With a zero projection, or one parallel to up, the cross product is zero and there is no
    // right axis. The move is then refused even for Key_Up, which would need only the up vector.
    EXPECT_FALSE(Logic::keyboardMove(Qt::Key_Up, gp_Vec(0, 0, 0), up, 1.0, move));
    EXPECT_FALSE(Logic::keyboardMove(Qt::Key_Up, up, up, 1.0, move));
}

// chooseBond returns an index into the list it is given, or -1 when no candidate is in reach.
// Among those in reach the order of the list decides, with one exception for a bond hidden exactly
// behind the one chosen so far.
TEST(Designer3DBondChoice, laterBondWinsUnlessExactlyBehind)
{
    const gp_Vec proj(0, 0, 1); // towards the viewer
    const float radius = 5.0f;
    using C = Logic::BondCandidate;
    // Nothing in reach.
    EXPECT_EQ(Logic::chooseBond({C{6.0f, gp_Pnt(0, 0, 0)}, C{5.0f, gp_Pnt(1, 0, 0)}}, radius, proj), -1);
    EXPECT_EQ(Logic::chooseBond({}, radius, proj), -1);
    // The second lies exactly behind the first (away from the viewer): the first stays.
    EXPECT_EQ(Logic::chooseBond({C{1.0f, gp_Pnt(0, 0, 10)}, C{1.0f, gp_Pnt(0, 0, 0)}}, radius, proj), 0);
    // In front of it, or moved sideways: the later one.
    EXPECT_EQ(Logic::chooseBond({C{1.0f, gp_Pnt(0, 0, 0)}, C{1.0f, gp_Pnt(0, 0, 10)}}, radius, proj), 1);
    // Here the step is (0.5, 0, -10). The second bond lies farther away, but it is no longer
    // exactly behind, so the later one wins.
    EXPECT_EQ(Logic::chooseBond({C{1.0f, gp_Pnt(0, 0, 10)}, C{1.0f, gp_Pnt(0.5, 0, 0)}}, radius, proj), 1);
    // Out of reach ones in between do not count.
    EXPECT_EQ(Logic::chooseBond({C{1.0f, gp_Pnt(0, 0, 0)}, C{9.0f, gp_Pnt(3, 0, 0)}}, radius, proj), 0);
}

TEST(Designer3DWindow, screenRectangleMustLieInsideTheBand)
{
    struct Case
    {
        QRect rect;
        bool inside;
    };
    // The border belongs to the band: the second rectangle fills it exactly and counts as inside.
    // Each rejected rectangle crosses one edge by a single pixel, at x 9, x 101 and y 81.
    const Case cases[] = {{QRect(QPoint(20, 20), QPoint(50, 50)), true},
                          {QRect(QPoint(10, 10), QPoint(100, 80)), true},
                          {QRect(QPoint(9, 20), QPoint(50, 50)), false},
                          {QRect(QPoint(20, 20), QPoint(101, 50)), false},
                          {QRect(QPoint(20, 20), QPoint(50, 81)), false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Logic::insideWindow(c.rect, 10, 10, 100, 80), c.inside);
        // The same band with its Y corners exchanged, so the corners have to be put in order
        // before they are compared.
        EXPECT_EQ(Logic::insideWindow(c.rect, 10, 80, 100, 10), c.inside); // dragged upwards
    }
}

namespace {

/// A composition of the chain: from a library or not, with a box model or none.
class ChainComposition : public compositiontest::ShapedComposition
{
public:
    static std::shared_ptr<ChainComposition> make(bool library, bool withModel)
    {
        auto c = std::make_shared<ChainComposition>();
        // The library key is what makes a composition count as one from a library; without it the
        // composition counts as the user's own.
        if (library)
            c->cuid.setLibraryKey(7);
        if (withModel)
            c->attachModel(BRepPrimAPI_MakeBox(10, 10, 10).Shape());
        return c;
    }
};

} // namespace

TEST(Designer3DChain, libraryEnclosureOrUserSubAssembly)
{
    // enclosure (library, models) > sub-assembly (user, no models) > bolt (library, models)
    auto enclosure = ChainComposition::make(true, true);
    auto sub = ChainComposition::make(false, false);
    auto bolt = ChainComposition::make(true, true);
    enclosure->attachChild(sub);
    sub->attachChild(bolt);
    // Ordered from the picked composition outwards to the top of the assembly.
    const QList<CompositionPtr> chain = {bolt, sub, enclosure};

    // The bolt is also from a library and has models, but the enclosure farther out is chosen.
    // With the second argument true, the user's sub-assembly between them is returned, although it
    // has no models of its own.
    EXPECT_EQ(Logic::compositionsFromChain(chain, false, true), QList<CompositionPtr>{enclosure});
    EXPECT_EQ(Logic::compositionsFromChain(chain, true, true), QList<CompositionPtr>{sub});
    EXPECT_TRUE(Logic::compositionsFromChain({}, true, true).isEmpty());
    // Nothing qualifies: the picked composition itself.
    auto lone = ChainComposition::make(false, false);
    EXPECT_EQ(Logic::compositionsFromChain({lone}, false, false), QList<CompositionPtr>{lone});
}

namespace {

// The angles are in radians and start at +X. With centre (5, 5, 0) and radius 10, angle 0 is (15,
// 5, 0) and pi is (-5, 5, 0).
TopoDS_Edge circleEdge(double from, double to)
{
    const gp_Circ circle(gp_Ax2(gp_Pnt(5, 5, 0), gp_Dir(0, 0, 1)), 10.0);
    return BRepBuilderAPI_MakeEdge(circle, from, to).Edge();
}

// Builds a box 10 by 20 whose top lies at z and finds that face by its bounding box. Only the top
// is flat at z, since the sides reach down to z - 4 and the bottom lies there. The tolerance
// absorbs the small margin that the kernel adds to bounding boxes. A null face is returned if none
// fits, so the caller checks for it.
TopoDS_Face topFaceOfBox(double z)
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, z - 4), 10, 20, 4).Shape();
    for (TopExp_Explorer e(box, TopAbs_FACE); e.More(); e.Next()) {
        Bnd_Box b;
        BRepBndLib::Add(e.Current(), b);
        double x0, y0, z0, x1, y1, z1;
        b.Get(x0, y0, z0, x1, y1, z1);
        if (std::fabs(z0 - z) < 1e-3 && std::fabs(z1 - z) < 1e-3)
            return TopoDS::Face(e.Current());
    }
    return TopoDS_Face();
}

} // namespace

TEST(Designer3DBondFigures, pickedElementsGiveTheTableFigures)
{
    using Data = Logic::BondFigureData;
    const gp_Trsf identity;
    const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Vertex();
    const TopoDS_Shape line = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 4, 0)).Edge();
    const TopoDS_Shape full = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(5, 5, 0), gp_Dir(0, 0, 1)), 10.0)).Edge();
    const TopoDS_Shape half = circleEdge(0.0, M_PI);
    const TopoDS_Shape ellipse =
        BRepBuilderAPI_MakeEdge(gp_Elips(gp_Ax2(gp_Pnt(-3, 4, 1), gp_Dir(0, 0, 1)), 8.0, 3.0), 0.0, 1.0).Edge();
    const TopoDS_Face face = topFaceOfBox(5.0);
    ASSERT_FALSE(face.IsNull());

    // Each element is run in both modes. Point mode reduces a segment, an arc or a face to one
    // point, while a vertex or an ellipse gives the same point either way.
    for (bool pointMode : {false, true}) {
        SCOPED_TRACE(pointMode);
        Data v = Logic::bondFigureFromShape(vertex, identity, pointMode);
        EXPECT_EQ(v.kind, Data::POINT);
        EXPECT_TRUE(v.fromVertex);
        expectPnt(v.points[0], 1, 2, 3);

        Data s = Logic::bondFigureFromShape(line, identity, pointMode);
        if (pointMode) {
            EXPECT_EQ(s.kind, Data::POINT);
            // The middle of the edge, halfway between (0, 0, 0) and (10, 4, 0).
            expectPnt(s.points[0], 5, 2, 0);
        } else {
            EXPECT_EQ(s.kind, Data::SEGMENT);
            expectPnt(s.points[0], 0, 0, 0);
            expectPnt(s.points[1], 10, 4, 0);
        }

        // A closed circle gives no figure in either mode, although the half circle of the same
        // centre and radius does.
        EXPECT_EQ(Logic::bondFigureFromShape(full, identity, pointMode).kind, Data::NONE);

        Data a = Logic::bondFigureFromShape(half, identity, pointMode);
        if (pointMode) {
            EXPECT_EQ(a.kind, Data::POINT);
            expectPnt(a.points[0], 5, 5, 0);
        } else {
            EXPECT_EQ(a.kind, Data::ARC);
            // An arc is described by its start, middle and end. The middle is taken at angle pi /
            // 2, which is (5, 15, 0). In point mode the centre of the circle is given, not a point
            // on the arc.
            expectPnt(a.points[0], 15, 5, 0);
            expectPnt(a.points[1], 5, 15, 0);
            expectPnt(a.points[2], -5, 5, 0);
        }

        Data e = Logic::bondFigureFromShape(ellipse, identity, pointMode);
        EXPECT_EQ(e.kind, Data::POINT);
        // The centre of the ellipse is used even though the edge covers only a part of it, from
        // parameter 0 to 1.
        expectPnt(e.points[0], -3, 4, 1);

        Data f = Logic::bondFigureFromShape(face, identity, pointMode);
        if (pointMode) {
            EXPECT_EQ(f.kind, Data::POINT);
            // The centre of the 10 by 20 face at height 5.
            expectPnt(f.points[0], 5, 10, 5, 1e-3);
        } else {
            EXPECT_EQ(f.kind, Data::FACE);
            ASSERT_FALSE(f.outerFace.IsNull());
            auto figure = Logic::figureFromData(f);
            ASSERT_TRUE(figure);
            EXPECT_EQ(figure->getType(), Figure::FigureType(16385));
        }
    }
}

TEST(Designer3DBondFigures, pointsComeInTheTargetFrameAndFiguresHaveTheirTypes)
{
    using Data = Logic::BondFigureData;
    // A child placed at (100, 0, 0) under a target at the origin: T moves the child's frame into the target's.
    gp_Trsf child;
    child.SetTranslation(gp_Vec(100, 0, 0));
    const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Vertex();
    Data v = Logic::bondFigureFromShape(vertex, child, false);
    // The transformation is applied to the picked point: 1 + 100 = 101 in X, with Y and Z
    // unchanged.
    expectPnt(v.points[0], 101, 2, 3);
    auto point = std::dynamic_pointer_cast<Point3>(Logic::figureFromData(v));
    ASSERT_TRUE(point);
    expectPnt(point->getPoint(), 101, 2, 3, 1e-4);

    // The picked shape's own location is ignored.
    gp_Trsf far;
    far.SetTranslation(gp_Vec(0, 0, 500));
    // Only the transformation passed in places the result. If the shape's own location were used
    // as well, Z would be 503 instead of 3.
    Data located = Logic::bondFigureFromShape(vertex.Moved(TopLoc_Location(far)), gp_Trsf(), false);
    expectPnt(located.points[0], 1, 2, 3);

    const TopoDS_Shape line = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)).Edge();
    EXPECT_EQ(Logic::figureFromData(Logic::bondFigureFromShape(line, gp_Trsf(), false))->getType(),
              Figure::FigureType(1024));
    EXPECT_EQ(Logic::figureFromData(Logic::bondFigureFromShape(circleEdge(0, M_PI / 2), gp_Trsf(), false))->getType(),
              Figure::FigureType(2048));
    // Empty data gives a null figure and a null shape gives kind NONE, so a pick that yields
    // nothing can go through both calls. The caller then has to test the figure before using it.
    EXPECT_EQ(Logic::figureFromData(Data()), nullptr);
    EXPECT_EQ(Logic::bondFigureFromShape(TopoDS_Shape(), gp_Trsf(), false).kind, Data::NONE);
}

TEST(Designer3DBondFigures, otherCurvesGiveTheCentreOfThreePoints)
{
    using Data = Logic::BondFigureData;
    // A spline through points of a circle of radius 10 about (0, 0, 0): its three points give that centre.
    TColgp_Array1OfPnt points(1, 5);
    // Five points at 0, 22.5, 45, 67.5 and 90 degrees make a quarter circle. The kernel's array
    // starts at 1, hence the i + 1.
    for (int i = 0; i < 5; ++i) {
        const double a = i * M_PI / 8;
        points.SetValue(i + 1, gp_Pnt(10 * std::cos(a), 10 * std::sin(a), 0));
    }
    GeomAPI_PointsToBSpline spline(points);
    ASSERT_TRUE(spline.IsDone());
    const TopoDS_Edge curved = BRepBuilderAPI_MakeEdge(spline.Curve()).Edge();
    Data d = Logic::bondFigureFromShape(curved, gp_Trsf(), false);
    EXPECT_EQ(d.kind, Data::POINT);
    EXPECT_TRUE(d.triedArcCentre);
    // The tolerance is wide because the spline only approximates the circle, so the centre found
    // from its three points is slightly off.
    expectPnt(d.points[0], 0, 0, 0, 0.5);

    // A straight spline: the middle point.
    TColgp_Array1OfPnt straight(1, 3);
    straight.SetValue(1, gp_Pnt(0, 0, 0));
    straight.SetValue(2, gp_Pnt(5, 0, 0));
    straight.SetValue(3, gp_Pnt(10, 0, 0));
    GeomAPI_PointsToBSpline line(straight);
    ASSERT_TRUE(line.IsDone());
    Data m = Logic::bondFigureFromShape(BRepBuilderAPI_MakeEdge(line.Curve()).Edge(), gp_Trsf(), true);
    EXPECT_EQ(m.kind, Data::POINT);
    // Three points on a line have no common circle, so there is no centre to use and the middle of
    // the edge, (5, 0, 0), takes its place.
    expectPnt(m.points[0], 5, 0, 0, 1e-3);
}

TEST(Designer3DBondFigures, anEdgeWithoutACurveRaisesAKernelFailure)
{
    TopoDS_Edge bare;
    BRep_Builder builder;
    // This gives an edge that is not null but has no geometry, so a check for a null shape does
    // not catch it. The kernel's exception then leaves bondFigureFromShape in both modes, and a
    // caller has to be ready for it.
    builder.MakeEdge(bare);
    EXPECT_THROW(Logic::bondFigureFromShape(bare, gp_Trsf(), false), Standard_Failure);
    EXPECT_THROW(Logic::bondFigureFromShape(bare, gp_Trsf(), true), Standard_Failure);
}
