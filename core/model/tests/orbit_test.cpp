/*
 * Checks the rotation orbit by what it puts into the viewer context: three circular edges and a
 * sphere around a given box. RotationOrbit does not hand out its presentations here, so
 * displayedParts() recovers them from the context by their geometry, and the tests then measure
 * them or pass them back to select(). That search sees everything displayed, so the context must
 * hold one orbit at a time; tests that show several clear it in between.
 */
#include "core/model/rotationorbit.h"
#include "viewerfixture.h"

#include <gtest/gtest.h>

#include <limits>

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Shape.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

namespace {

// The four presentations of a shown orbit: rings by the axis of their circle, and the sphere.
struct OrbitParts
{
    // Indexed by axis: 0 for X, 1 for Y, 2 for Z. An entry stays null when no such ring is
    // displayed, so callers assert before using it.
    Handle(AIS_Shape) rings[3];
    Handle(AIS_Shape) sphere;
};

OrbitParts displayedParts(const Handle(AIS_InteractiveContext) & context)
{
    OrbitParts parts;
    AIS_ListOfInteractive displayed;
    context->DisplayedObjects(displayed);
    for (AIS_ListOfInteractive::Iterator it(displayed); it.More(); it.Next()) {
        const Handle(AIS_Shape) shape = Handle(AIS_Shape)::DownCast(it.Value());
        if (shape.IsNull())
            continue;
        // A ring is a bare edge on a circle. Anything else that is an AIS_Shape is taken for the
        // sphere, so a further kind of shape in the context would be mistaken for it.
        if (shape->Shape().ShapeType() == TopAbs_EDGE) {
            const gp_Dir axis = BRepAdaptor_Curve(TopoDS::Edge(shape->Shape())).Circle().Axis().Direction();
            for (int i = 0; i < 3; ++i) {
                // Coord() counts from 1, hence i + 1. The absolute value accepts an axis pointing
                // either way, and since the direction has unit length at most one component can
                // exceed 0.99.
                if (std::abs(axis.Coord(i + 1)) > 0.99)
                    parts.rings[i] = shape;
            }
        } else {
            parts.sphere = shape;
        }
    }
    return parts;
}

double sphereRadius(const Handle(AIS_Shape) & sphere)
{
    // Reads the first face only, so the shape must have at least one face and that face must lie
    // on a sphere.
    TopExp_Explorer face(sphere->Shape(), TopAbs_FACE);
    return BRepAdaptor_Surface(TopoDS::Face(face.Current())).Sphere().Radius();
}

int sphereTriangles(const Handle(AIS_Shape) & sphere)
{
    int count = 0;
    for (TopExp_Explorer face(sphere->Shape(), TopAbs_FACE); face.More(); face.Next()) {
        TopLoc_Location location;
        const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(TopoDS::Face(face.Current()), location);
        // A face without a mesh has a null triangulation and adds nothing; an unmeshed sphere
        // therefore counts 0 and fails the lower bound in the test.
        if (!mesh.IsNull())
            count += mesh->NbTriangles();
    }
    return count;
}

} // namespace

TEST(OrbitTest, theSphereOfAnEnormousBoxIsMeshedAsCoarselyAsThatOfAnOrdinaryOne)
{
    ZOK_REQUIRE_VIEWER(f, false);
    // The same ceiling of 2000 triangles holds from a side of 6 up to 1e12. A deflection fixed in
    // model units would need ever more triangles as the radius grows.
    const float sizes[] = {6.0f, 2000.0f, 2.0e5f, 1.0e12f};
    for (const float size : sizes) {
        SCOPED_TRACE(size);
        // Clears the orbit of the previous size, which displayedParts() could otherwise pick up
        // instead of the new one.
        f->context->RemoveAll(false);
        RotationOrbit orbit;
        orbit.show(f->context, 0, 0, 0, size, size, size);
        const OrbitParts parts = displayedParts(f->context);
        ASSERT_FALSE(parts.sphere.IsNull());
        const int triangles = sphereTriangles(parts.sphere);
        EXPECT_GT(triangles, 0);
        EXPECT_LE(triangles, 2000) << "the mesh grows with the box";
    }
}

TEST(OrbitTest, aBoxWithoutAFiniteSizeShowsNoOrbit)
{
    ZOK_REQUIRE_VIEWER(f, false);
    const float infinite = std::numeric_limits<float>::infinity();
    // Each row is the lowest corner followed by the highest: a box of no size, an infinite one to
    // either side, and one with NaN, which fails every ordered comparison and so slips past a
    // plain size check.
    const float boxes[][6] = {
        {0, 0, 0, 0, 0, 0},
        {0, 0, 0, infinite, 1, 1},
        {-infinite, 0, 0, 1, 1, 1},
        {0, 0, 0, std::numeric_limits<float>::quiet_NaN(), 1, 1},
    };
    for (const auto& box : boxes) {
        f->context->RemoveAll(false);
        RotationOrbit orbit;
        orbit.show(f->context, box[0], box[1], box[2], box[3], box[4], box[5]);
        AIS_ListOfInteractive displayed;
        f->context->DisplayedObjects(displayed);
        // Nothing at all may be displayed, not even part of the orbit, and the object must report
        // itself as hidden.
        EXPECT_TRUE(displayed.IsEmpty());
        EXPECT_FALSE(orbit.isVisible());
        EXPECT_EQ(orbit.getSelection(), RotationOrbit::NOTHING);
    }
}

TEST(OrbitTest, ringsAndSphereSurroundTheBox)
{
    ZOK_REQUIRE_VIEWER(f, false);
    // The radius is half the diagonal plus a tenth of the longest side. For 2 x 3 x 6 the diagonal
    // is 7, so 3.5 + 0.6 = 4.1; for the flat 10 x 4 x 0 it is 5.3851648 + 1 = 6.3851648.
    const struct
    {
        float box[6];
        double radius;
    } rows[] = {
        {{0, 0, 0, 2, 3, 6}, 4.1},
        {{0, 0, 0, 1, 1, 1}, 0.9660254},
        {{0, 0, 0, 10, 4, 0}, 6.3851648},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.radius);
        f->context->RemoveAll(false);
        RotationOrbit orbit;
        orbit.show(f->context, row.box[0], row.box[1], row.box[2], row.box[3], row.box[4], row.box[5]);
        const OrbitParts parts = displayedParts(f->context);
        const gp_Pnt centre((row.box[0] + row.box[3]) / 2, (row.box[1] + row.box[4]) / 2,
                            (row.box[2] + row.box[5]) / 2);
        for (const Handle(AIS_Shape) & ring : parts.rings) {
            ASSERT_FALSE(ring.IsNull());
            const gp_Circ circle = BRepAdaptor_Curve(TopoDS::Edge(ring->Shape())).Circle();
            EXPECT_NEAR(circle.Radius(), row.radius, 1e-5);
            EXPECT_LT(circle.Location().Distance(centre), 1e-6);
        }
        ASSERT_FALSE(parts.sphere.IsNull());
        // The sphere is 5% smaller than the rings, so they stand out from it: 3.895 against 4.1 in
        // the first row, still beyond the 3.5 that reaches the corners of the box.
        EXPECT_NEAR(sphereRadius(parts.sphere), 0.95 * row.radius, 1e-5);
        EXPECT_NEAR(parts.sphere->Transparency(), 0.7, 1e-6);
        EXPECT_EQ(orbit.getSelection(), RotationOrbit::NOTHING);
        EXPECT_TRUE(orbit.isVisible());
    }
}

TEST(OrbitTest, ringsAreRedGreenBlueAndFourWide)
{
    ZOK_REQUIRE_VIEWER(f, false);
    RotationOrbit orbit;
    orbit.show(f->context, 0, 0, 0, 2, 3, 6);
    const OrbitParts parts = displayedParts(f->context);
    // The order follows the axis index of OrbitParts: X red, Y green, Z blue.
    const Quantity_NameOfColor expected[3] = {Quantity_NOC_RED, Quantity_NOC_GREEN, Quantity_NOC_BLUE};
    for (int i = 0; i < 3; ++i) {
        Quantity_Color colour;
        parts.rings[i]->Color(colour);
        EXPECT_EQ(colour, Quantity_Color(expected[i])) << "ring " << i;
        EXPECT_DOUBLE_EQ(parts.rings[i]->Width(), 4.0);
    }
}

TEST(OrbitTest, selectNamesThePickedPartAndNothingElse)
{
    ZOK_REQUIRE_VIEWER(f, false);
    RotationOrbit orbit;
    orbit.show(f->context, 0, 0, 0, 2, 3, 6);
    const OrbitParts parts = displayedParts(f->context);

    orbit.select(parts.rings[1]);
    EXPECT_EQ(orbit.getSelection(), RotationOrbit::Y_RING);
    orbit.select(parts.sphere);
    EXPECT_EQ(orbit.getSelection(), RotationOrbit::SPHERE);
    // A null handle, as when nothing is picked, drops the earlier selection.
    orbit.select(Handle(AIS_InteractiveObject)());
    EXPECT_EQ(orbit.getSelection(), RotationOrbit::NOTHING);

    // Only the presentations of the other orbit remain to be found. Its X ring looks like one of
    // ours, but select() must go by the identity of the handle and not by its geometry.
    f->context->RemoveAll(false);
    RotationOrbit other;
    other.show(f->context, 0, 0, 0, 1, 1, 1);
    orbit.select(displayedParts(f->context).rings[0]);
    EXPECT_EQ(orbit.getSelection(), RotationOrbit::NOTHING);
}

TEST(OrbitTest, hideRemovesThePartsButSelectStillKnowsThem)
{
    // Hiding an orbit that was not shown must work without a context, so this part comes before
    // the viewer is requested.
    RotationOrbit never;
    never.hide();
    EXPECT_FALSE(never.isVisible());
    EXPECT_EQ(never.getSelection(), RotationOrbit::NOTHING);

    ZOK_REQUIRE_VIEWER(f, false);
    RotationOrbit orbit;
    orbit.show(f->context, 0, 0, 0, 2, 3, 6);
    const OrbitParts parts = displayedParts(f->context);
    orbit.hide();
    EXPECT_FALSE(orbit.isVisible());
    AIS_ListOfInteractive displayed;
    f->context->DisplayedObjects(displayed);
    EXPECT_TRUE(displayed.IsEmpty());
    for (const Handle(AIS_Shape) & ring : parts.rings)
        EXPECT_FALSE(f->context->IsDisplayed(ring));
    // The orbit keeps its handles after hide(), so a part that is no longer displayed can still be
    // matched.
    orbit.select(parts.rings[2]);
    EXPECT_EQ(orbit.getSelection(), RotationOrbit::Z_RING);
}
