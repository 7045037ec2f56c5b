// The figure base: copies and assignment, planes, presentations with and without a context, shared
// presentations and the figures that have no shape presentation to work on.
#include "core/model/models/figures/circle.h"
#include "core/model/models/figures/electriclabelwrapper.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/polygon.h"
#include "core/model/models/figures/segment.h"
#include "core/model/tests/viewerfixture.h"
#include "figuretestutil.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <AIS_ColoredShape.hxx>
#include <AIS_ConnectedInteractive.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <TopAbs_ShapeEnum.hxx>

using namespace figuretest;

namespace {

class FigureBase : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, not before each test.
    static void SetUpTestSuite() { silenceKernel(); }
};

// The radius is fixed, so the centre and the normal alone determine the plane under test.
std::shared_ptr<Circle> circleInPlane(const gp_Pnt& centre, const Vec3f& normal, bool is3d = true)
{
    return std::make_shared<Circle>(centre, 1.0f, normal, is3d);
}

} // namespace

TEST_F(FigureBase, copyIsFreshWhileAssignmentSharesThePresentation)
{
    // Has to outlive the checks below: figures refer to their parent without owning it, and
    // getParentFigure would report expired once this pointer was gone.
    auto parent = std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
    Segment original(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0));
    // From here each setter moves one property away from its default, so the copy's defaults
    // further down prove a reset.
    original.select();
    original.hide();
    original.setEditMode();
    original.setTemporality(true);
    original.setParentFigure(parent);
    original.setFigureID(9);
    original.setMoveable(true);
    // Without a presentation on the original, the handle comparisons below would say nothing.
    ASSERT_FALSE(original.shape().IsNull());

    // Copy construction takes the geometry but starts with default state, no parent and a
    // presentation of its own.
    Segment copy(original);
    EXPECT_TRUE(copy.isVisible());
    EXPECT_FALSE(copy.isSelected());
    EXPECT_FALSE(copy.isEditModeOn());
    EXPECT_FALSE(copy.isTemporary());
    EXPECT_FALSE(copy.containsSharedShape());
    EXPECT_TRUE(copy.getParentFigure().expired());
    EXPECT_FALSE(copy.isMoveable());
    EXPECT_NE(copy.shape(), original.shape());

    Figure& base = copy;
    Figure bare(true);
    // Assigns the base part alone. Both figures now hold the same presentation handle, along with
    // the flags, the id and the parent, so a change to the presentation through one shows in the
    // other.
    bare = original;
    EXPECT_EQ(bare.shape(), original.shape());
    EXPECT_TRUE(bare.isSelected());
    EXPECT_FALSE(bare.isVisible());
    EXPECT_EQ(bare.getFigureID(), 9u);
    EXPECT_FALSE(bare.getParentFigure().expired());
    Segment assigned(false);
    assigned = original;
    // The moveable flag, dropped by the copy constructor above, does come across in assignment.
    EXPECT_TRUE(assigned.isMoveable());
    EXPECT_EQ(assigned.shape(), original.shape());
    (void)base;
}

TEST_F(FigureBase, planesAreComparedCoefficientByCoefficient)
{
    // Two 2D figures are always coplanar.
    EXPECT_TRUE(circleInPlane(gp_Pnt(0, 0, 0), Vec3f(1, 0, 0), false)
                    ->isCoplanarWith(circleInPlane(gp_Pnt(0, 0, 9), Vec3f(0, 0, 1), false)));

    struct Case
    {
        const char* name;
        gp_Pnt c1;
        Vec3f n1;
        gp_Pnt c2;
        Vec3f n2;
        bool coplanar;
    };
    // Planes match when their normalised coefficients agree one by one, up to a common sign. For x
    // = 5 and y = 5 these are (1, 0, 0, -5) and (0, 1, 0, -5): the differences 1, -1, 0, 0 add up
    // to zero, so summing them without absolute values would call the planes equal. Normal length
    // must not matter, as (0, 0, 3) shows, while 0.001 of offset or 0.01 of tilt is enough to
    // separate two planes.
    const Case cases[] = {
        // x = 5 against y = 5: the signed differences cancel, the planes are not one.
        {"x=5 and y=5", gp_Pnt(5, 0, 0), Vec3f(1, 0, 0), gp_Pnt(0, 5, 0), Vec3f(0, 1, 0), false},
        {"same plane", gp_Pnt(0, 0, 2), Vec3f(0, 0, 1), gp_Pnt(7, -3, 2), Vec3f(0, 0, 3), true},
        {"opposite normals", gp_Pnt(0, 0, 2), Vec3f(0, 0, 1), gp_Pnt(1, 1, 2), Vec3f(0, 0, -1), true},
        {"parallel planes", gp_Pnt(0, 0, 2), Vec3f(0, 0, 1), gp_Pnt(0, 0, 2.001), Vec3f(0, 0, 1), false},
        {"tilted", gp_Pnt(0, 0, 0), Vec3f(0, 0, 1), gp_Pnt(0, 0, 0), Vec3f(0, 0.01f, 1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(circleInPlane(c.c1, c.n1)->isCoplanarWith(circleInPlane(c.c2, c.n2)), c.coplanar) << c.name;

    // A figure without a plane is coplanar with nothing.
    auto point = std::make_shared<Point3>(gp_Pnt(0, 0, 0));
    // The point lies in the circle's plane, yet the answer is false because a point defines no
    // plane of its own.
    EXPECT_FALSE(point->isCoplanarWith(circleInPlane(gp_Pnt(0, 0, 0), Vec3f(0, 0, 1))));
}

TEST_F(FigureBase, centreOfGravityAndBoxes)
{
    const QList<gp_Pnt> corners{gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 2, 0), gp_Pnt(0, 2, 0)};
    NonconvexPolygon square(&corners, Vec3f(0, 0, 1), false);
    // The mean of the four corners, (0 + 2 + 2 + 0) / 4 = 1 in x and y. It comes from the points,
    // since the same figure yields a void bounding box below.
    const gp_Pnt centre = square.countCenterOfGravity();
    EXPECT_EQ(centre.X(), 1.0);
    EXPECT_EQ(centre.Y(), 1.0);
    // An empty polygon answers with the origin instead of dividing by a zero count.
    EXPECT_EQ(NonconvexPolygon(false).countCenterOfGravity().Distance(gp_Pnt(0, 0, 0)), 0.0);
    EXPECT_TRUE(square.getBoundingBox(gp_Trsf()).IsVoid());

    FigureShape box(BRepPrimAPI_MakeBox(2, 4, 6).Shape());
    // The box has one corner at the origin, so its centre is half of each dimension.
    EXPECT_LT(box.countCenterOfGravity().Distance(gp_Pnt(1, 2, 3)), 1e-6);
    gp_Trsf moved;
    // The transformation is applied to the returned box: the x range 0 to 2 becomes 10 to 12. The
    // comparison uses a tolerance because kernel boxes may be widened by a small gap.
    moved.SetTranslation(gp_Vec(10, 0, 0));
    double x0, y0, z0, x1, y1, z1;
    box.getBoundingBox(moved).Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(x0, 10, 1e-6);
    EXPECT_NEAR(x1, 12, 1e-6);
}

TEST_F(FigureBase, pointIdentityAndBaseFallbacks)
{
    Point3 point(1, 2, 3);
    gp_Pnt sameCoordinates(1, 2, 3);
    EXPECT_TRUE(point.containsPoint(point.as_points().first()));
    // Identity is decided by address: equal coordinates in another object do not count as the
    // figure's point.
    EXPECT_FALSE(point.containsPoint(&sameCoordinates));
    EXPECT_THROW(Circle().updatePositionUsingShape(), BaseException);
    // Must exist before the calls below, whose messages it is to collect.
    LogCapture log;
    Figure bare(true);
    // The base has no geometry to clone or build, so it returns a null pointer and a null shape
    // and logs a message rather than throwing, unlike updatePositionUsingShape above.
    EXPECT_FALSE(bare.clone());
    EXPECT_TRUE(bare.createTopoShape().IsNull());
    // The message is checked when capturing works; the return values above are checked regardless.
    if (log.available()) {
        EXPECT_TRUE(log.messages().contains(QStringLiteral("Not implemented for this figure type")));
    }
}

TEST_F(FigureBase, figuresWithoutShapePresentationIgnoreShapeUpdates)
{
    // 2D figure: no presentation is ever made.
    Segment flat(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), false);
    flat.updateShape(true);
    flat.updateShape(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), false);
    // Edit mode is refused without a presentation, so the flag stays off as well.
    flat.setEditMode();
    EXPECT_TRUE(flat.shape().IsNull());
    EXPECT_TRUE(flat.topoShape().IsNull());
    EXPECT_FALSE(flat.isEditModeOn());

    // The label wrapper is 3D but has nothing to present.
    ElectricLabelWrapper label(nullptr);
    EXPECT_EQ(label.getType(), Figure::LABEL);
    label.updateShape(false);
    label.updateShape(true);
    Graphic3d_MaterialAspect material;
    // A null context on top of a missing presentation: setVisualAspects has to get past both.
    Handle(AIS_InteractiveContext) noContext;
    label.setVisualAspects(material, noContext, true);
    label.select();
    label.hide();
    EXPECT_TRUE(label.shape().IsNull());
    EXPECT_TRUE(label.topoShape().IsNull());
    EXPECT_TRUE(label.countCenterOfGravity().Distance(gp_Pnt(0, 0, 0)) == 0);

    // A shared figure's update leaves its connected presentation alone.
    auto source = std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
    auto shared = source->sharedClone();
    ASSERT_TRUE(shared->containsSharedShape());
    // Kept to show that neither update overload replaces the handle.
    const Handle(AIS_InteractiveObject) connected = shared->shape();
    shared->updateShape(false);
    shared->updateShape(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), true);
    EXPECT_EQ(shared->shape(), connected);
    // The box passed in would make this a solid; an edge means the source's topology is still in
    // use.
    EXPECT_EQ(shared->topoShape().ShapeType(), TopAbs_EDGE);
}

TEST_F(FigureBase, sharedCloneRefersToTheSourcePresentationUntilMadeOwn)
{
    auto source = std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(3, 0, 0));
    auto shared = source->sharedClone();
    // DownCast gives a null handle for another type, so the assertion below also proves the kind
    // of presentation.
    Handle(AIS_ConnectedInteractive) connected = Handle(AIS_ConnectedInteractive)::DownCast(shared->shape());
    ASSERT_FALSE(connected.IsNull());
    EXPECT_EQ(connected->ConnectedTo(), source->shape());
    EXPECT_TRUE(shared->topoShape().IsSame(source->topoShape()));

    // A shared clone of the shared clone refers to the same source.
    auto second = shared->sharedClone();
    // References are not chained: the second clone connects to the source directly, not to the
    // first clone's connected presentation.
    EXPECT_EQ(Handle(AIS_ConnectedInteractive)::DownCast(second->shape())->ConnectedTo(), source->shape());

    // Replaces the connected object by a coloured shape belonging to this figure. The topology
    // stays the same underlying shape, so only the presentation becomes separate.
    shared->makeCopyFromShared();
    EXPECT_FALSE(shared->containsSharedShape());
    EXPECT_FALSE(Handle(AIS_ColoredShape)::DownCast(shared->shape()).IsNull());
    EXPECT_TRUE(shared->topoShape().IsSame(source->topoShape()));

    // Shape figures copy the sharing.
    auto box = std::make_shared<FigureShape>(BRepPrimAPI_MakeBox(1, 1, 1).Shape());
    auto sharedBox = std::dynamic_pointer_cast<FigureShape>(box->sharedClone());
    // Copying a shared shape figure gives another one connected to the same source, while copying
    // an owning one, below, creates a new presentation over the same topology.
    FigureShape copyOfShared(*sharedBox);
    EXPECT_TRUE(copyOfShared.containsSharedShape());
    EXPECT_EQ(Handle(AIS_ConnectedInteractive)::DownCast(copyOfShared.shape())->ConnectedTo(), box->shape());
    FigureShape copyOfOwn(*box);
    EXPECT_NE(copyOfOwn.shape(), box->shape());
    EXPECT_TRUE(copyOfOwn.topoShape().IsSame(box->topoShape()));
}

TEST_F(FigureBase, contextHideErasesShowDisplaysNothingSelectFollowsTheFlag)
{
    ZOK_REQUIRE_VIEWER(f, false);
    Segment segment(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    // The figure does not display itself. select, hide and show take no context, so they depend on
    // the presentation having been displayed in one first.
    f->context->Display(segment.shape(), false);
    ASSERT_TRUE(f->context->IsDisplayed(segment.shape()));

    segment.select();
    EXPECT_TRUE(f->context->IsSelected(segment.shape()));
    // A repeated select must not act as a toggle and drop the object from the selection.
    segment.select();
    EXPECT_TRUE(f->context->IsSelected(segment.shape()));
    segment.unselect();
    EXPECT_FALSE(f->context->IsSelected(segment.shape()));

    segment.hide();
    EXPECT_FALSE(segment.isVisible());
    EXPECT_FALSE(f->context->IsDisplayed(segment.shape()));
    // show sets the flag but does not redisplay what hide erased; bringing the object back takes a
    // separate Display call, as below.
    segment.show();
    EXPECT_TRUE(segment.isVisible());
    EXPECT_FALSE(f->context->IsDisplayed(segment.shape()));

    // Moved points redisplayed through the context.
    f->context->Display(segment.shape(), false);
    // Changing the points rebuilds the shape, and a displayed figure has to stay displayed. The
    // centre then is the new midpoint, (0, 2.5, 0).
    segment.setPoints(gp_Pnt(0, 0, 0), gp_Pnt(0, 5, 0));
    EXPECT_TRUE(f->context->IsDisplayed(segment.shape()));
    EXPECT_LT(segment.countCenterOfGravity().Distance(gp_Pnt(0, 2.5, 0)), 1e-6);
}

TEST_F(FigureBase, editModeAndVisualAspectsInAContext)
{
    ZOK_REQUIRE_VIEWER(f, false);
    FigureShape box(BRepPrimAPI_MakeBox(1, 1, 1).Shape());
    f->context->Display(box.shape(), false);
    // Edit mode marks the presentation itself, turning it blue and half transparent.
    box.setEditMode();
    EXPECT_TRUE(box.isEditModeOn());
    Quantity_Color colour;
    box.shape()->Color(colour);
    EXPECT_TRUE(colour.IsEqual(Quantity_Color(Quantity_NOC_BLUE)));
    EXPECT_NEAR(box.shape()->Transparency(), 0.5, 1e-9);
    // Returning to view mode leaves the edit flag on, so isEditModeOn does not tell the two apart
    // afterwards.
    box.setViewMode();
    EXPECT_TRUE(box.isEditModeOn());

    Graphic3d_MaterialAspect material(Graphic3d_NOM_PLASTIC);
    material.SetColor(Quantity_Color(Quantity_NOC_RED));
    // The material's colour takes the place of the edit mode blue.
    box.setVisualAspects(material, f->context, true);
    box.shape()->Color(colour);
    EXPECT_TRUE(colour.IsEqual(material.Color()));
    const Handle(Prs3d_Drawer) drawer = box.shape()->Attributes();
    EXPECT_TRUE(drawer->FaceBoundaryDraw());
    // Zero isolines: faces show their boundaries without a grid of parameter lines.
    EXPECT_EQ(drawer->UIsoAspect()->Number(), 0);
    EXPECT_TRUE(drawer->FreeBoundaryAspect()->Aspect()->Color().IsEqual(Quantity_Color(Quantity_NOC_BLACK)));
    // The context's own defaults are not touched.
    EXPECT_NE(f->context->DefaultDrawer()->FreeBoundaryAspect(), drawer->FreeBoundaryAspect());
}
