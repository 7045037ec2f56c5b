/*
 * Checks how OCCContextMng carries active selection modes over changes to what a context displays,
 * and how AIS_InteractiveShape takes part in the kernel's types and colours. The guard tests
 * display shapes, activate a mode, change the display between pushState and popState, and then
 * read the active modes back from the context. A mode the shapes had at the push is expected on
 * newly shown shapes after the pop, or, while an OCCContextMng::Batch is alive, only once the
 * outermost batch ends. The colour tests look at the shading aspect itself and at pixels dumped
 * from a view.
 */
#include "core/model/ais_interactiveshape.h"
#include "core/model/occcontextmng.h"
#include "viewerfixture.h"

#include <gtest/gtest.h>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <StdSelect_ViewerSelector3d.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <TopAbs_ShapeEnum.hxx>

#include <QList>

#include <memory>
#include <set>

namespace {

Handle(AIS_Shape) boxAt(double x)
{
    return new AIS_Shape(BRepPrimAPI_MakeBox(gp_Pnt(x, 0, 0), 10, 10, 10).Shape());
}

// Keeps mode 0, the whole object's, in the result: {0} means the shape is picked as a whole, while
// an empty set means that nothing on it can be picked.
std::set<int> modes(const Handle(AIS_InteractiveContext) & context, const Handle(AIS_InteractiveObject) & object)
{
    TColStd_ListOfInteger list;
    context->ActivatedModes(object, list);
    std::set<int> result;
    for (TColStd_ListOfInteger::Iterator it(list); it.More(); it.Next())
        result.insert(it.Value());
    return result;
}

const int VERTEX_MODE = AIS_Shape::SelectionMode(TopAbs_VERTEX);

} // namespace

TEST(ContextMngTest, nullContextDoesNothing)
{
    // The braces matter: with round brackets this would declare a function instead of a guard.
    OCCContextMng state{Handle(AIS_InteractiveContext)()};
    state.pushState();
    state.popState();
    // One pop more than there were pushes, which must be harmless too.
    state.popState();
    SUCCEED();
}

TEST(ContextMngTest, vertexModeSurvivesRedisplayAndReachesNewShapes)
{
    ZOK_REQUIRE_VIEWER(f, false);
    const Handle(AIS_Shape) first = boxAt(0), second = boxAt(20), third = boxAt(40);
    f->context->Display(first, false);
    f->context->Display(second, false);
    f->context->Activate(first, VERTEX_MODE);
    f->context->Activate(second, VERTEX_MODE);

    OCCContextMng state(f->context);
    state.pushState();
    // Removing a shape makes the context forget its active modes, so after the second Display the
    // vertex mode can come back only through popState.
    f->context->Remove(second, false);
    f->context->Display(second, false);
    f->context->Display(third, false);
    EXPECT_EQ(modes(f->context, third).count(VERTEX_MODE), 0u) << "a new shape starts without it";
    state.popState();

    for (const Handle(AIS_Shape) & shape : {first, second, third})
        EXPECT_EQ(modes(f->context, shape).count(VERTEX_MODE), 1u);
}

TEST(ContextMngTest, aShapeShownWithoutSelectionTakesTheModesAndLeavesTheSelectorWithItsRemoval)
{
    ZOK_REQUIRE_VIEWER(f, false);
    const Handle(AIS_Shape) part = boxAt(0), frame = boxAt(20);
    f->context->Display(part, false);
    f->context->Activate(part, VERTEX_MODE);
    // A selection frame is shown without selection; the guard gives it the designer's modes. Removed and
    // shown again (an undone removal of its composition), it takes them again from a clean selector.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // A selection mode of -1 displays the frame with no mode active, not even 0.
        f->context->Display(frame, 0, -1, false, PrsMgr_DisplayStatus_None);
        OCCContextMng state(f->context);
        state.pushState();
        state.popState();
        // The whole set is compared, not just the vertex mode's presence: a mode 0 left on beside
        // it would let the frame be picked as a whole.
        EXPECT_EQ(modes(f->context, frame), std::set<int>{VERTEX_MODE});
        f->context->Remove(frame, false);
        // A frame still registered in the selector after its removal would carry old selection
        // state into the next round.
        EXPECT_FALSE(f->context->MainSelector()->Contains(frame));
    }
    EXPECT_EQ(modes(f->context, part), std::set<int>{VERTEX_MODE});
}

TEST(ContextMngTest, withOnlyModeZeroPopChangesNothing)
{
    ZOK_REQUIRE_VIEWER(f, false);
    const Handle(AIS_Shape) first = boxAt(0), second = boxAt(20);
    f->context->Display(first, false);
    OCCContextMng state(f->context);
    state.pushState();
    f->context->Display(second, false);
    // Display switched mode 0 on for this shape; taking it off shows whether popState puts it
    // back. Mode 0 on the first shape must not count as a mode to hand on.
    f->context->Deactivate(second);
    state.popState();
    EXPECT_EQ(modes(f->context, first), std::set<int>{0});
    EXPECT_TRUE(modes(f->context, second).empty());
}

TEST(ContextMngTest, aBatchEndsAsTheGuardsOfItsSingleChangesWouldAndInnerGuardsWaitForIt)
{
    ZOK_REQUIRE_VIEWER(f, false);
    // The same changes with a guard each, and in one batch: the same modes on every shape at the end.
    for (const bool batched : {false, true}) {
        SCOPED_TRACE(batched ? "in one batch" : "a guard per change");
        f->context->RemoveAll(false);
        const Handle(AIS_Shape) first = boxAt(0), second = boxAt(20);
        f->context->Display(first, false);
        f->context->Activate(first, VERTEX_MODE);
        QList<Handle(AIS_Shape)> added;
        {
            // Held by pointer so that the first round runs without a batch. In the second round
            // the batch ends with this block, before the modes are checked below it.
            std::unique_ptr<OCCContextMng::Batch> batch;
            if (batched)
                batch = std::make_unique<OCCContextMng::Batch>(f->context);
            for (int i = 0; i < 5; ++i) {
                OCCContextMng state(f->context);
                state.pushState();
                added.append(boxAt(40.0 + 20 * i));
                f->context->Display(added.last(), false);
                if (i == 2)
                    f->context->Remove(second, false);
                state.popState();
                // Inside a batch a single guard leaves the new shape for the batch's end.
                EXPECT_EQ(modes(f->context, added.last()).count(VERTEX_MODE), batched ? 0u : 1u) << i;
            }
        }
        // Both rounds meet here with the same expectation; they differ only in when the new shapes
        // got the mode, at their own pop or at the batch's end.
        for (const Handle(AIS_Shape) & shape : added)
            EXPECT_EQ(modes(f->context, shape).count(VERTEX_MODE), 1u);
        EXPECT_EQ(modes(f->context, first).count(VERTEX_MODE), 1u);
    }
    // A batch inside a batch of the same context is the outer one's part.
    f->context->RemoveAll(false);
    const Handle(AIS_Shape) shape = boxAt(0);
    f->context->Display(shape, false);
    f->context->Activate(shape, VERTEX_MODE);
    const Handle(AIS_Shape) late = boxAt(30);
    {
        OCCContextMng::Batch outer(f->context);
        {
            OCCContextMng::Batch inner(f->context);
            f->context->Display(late, false);
        }
        // The inner batch has ended by now, yet the shape is still without the mode: handing it on
        // here would repeat the work for every nested batch.
        EXPECT_EQ(modes(f->context, late).count(VERTEX_MODE), 0u);
    }
    EXPECT_EQ(modes(f->context, late).count(VERTEX_MODE), 1u);
}

TEST(ContextMngTest, interactiveShapeRegistersWithTheKernelTypeSystem)
{
    const Handle(AIS_InteractiveShape) shape = new AIS_InteractiveShape(BRepPrimAPI_MakeBox(1, 1, 1).Shape());
    // A class that does not declare its own kernel type information reports its base's name, here
    // AIS_Shape.
    EXPECT_STREQ(shape->DynamicType()->Name(), "AIS_InteractiveShape");
    EXPECT_TRUE(shape->IsKind(STANDARD_TYPE(AIS_Shape)));
    // IsKind climbs this parent link, so code that filters presentations by AIS_Shape also finds
    // interactive shapes.
    EXPECT_EQ(STANDARD_TYPE(AIS_InteractiveShape)->Parent(), STANDARD_TYPE(AIS_Shape));
}

TEST(ContextMngTest, interactiveShapeSetColorTwiceKeepsTheFirstShadingAspect)
{
    const Handle(AIS_InteractiveShape) shape = new AIS_InteractiveShape(BRepPrimAPI_MakeBox(1, 1, 1).Shape());
    shape->SetColor(Quantity_Color(Quantity_NOC_RED));
    const Handle(Prs3d_ShadingAspect) first = shape->Attributes()->ShadingAspect();
    shape->SetColor(Quantity_Color(Quantity_NOC_BLUE));
    // Handles compare by address: the second colour has to be written into the existing aspect,
    // not into a new one. The blue read through the old handle below confirms it.
    EXPECT_EQ(shape->Attributes()->ShadingAspect(), first);
    EXPECT_TRUE(shape->HasColor());
    EXPECT_EQ(first->Color(), Quantity_Color(Quantity_NOC_BLUE));
}

// On a real view: the faces of the shaded box take the new colour at once, its boundary lines stay black.
TEST(ContextMngTest, interactiveShapeSetColorRecoloursFacesOnly)
{
    ZOK_REQUIRE_VIEWER(f, true);
    const Handle(AIS_InteractiveShape) shape = new AIS_InteractiveShape(BRepPrimAPI_MakeBox(100, 100, 100).Shape());
    // A matt material, so that the face facing the light shows its colour rather than a highlight.
    shape->SetMaterial(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Plastified));
    shape->Attributes()->SetFaceBoundaryDraw(true);
    shape->Attributes()->SetFaceBoundaryAspect(new Prs3d_LineAspect(Quantity_NOC_BLACK, Aspect_TOL_SOLID, 4.0));
    f->context->Display(shape, AIS_Shaded, 0, false);
    // Looks straight at one face, and the margin of FitAll leaves background around it, which the
    // walk along the middle row starts from.
    f->view->SetProj(V3d_Yneg);
    f->view->FitAll(0.2);
    Image_AlienPixMap before;
    ASSERT_TRUE(f->dump(before));
    const Quantity_Color plain = before.PixelColor(int(before.SizeX() / 2), int(before.SizeY() / 2)).GetRGB();
    // Green has to start above the limit it must fall below later; otherwise the check after the
    // recolouring would pass without any change.
    ASSERT_GT(plain.Green(), 0.15) << "the face is not red to start with";

    shape->SetColor(Quantity_Color(Quantity_NOC_RED));
    // The viewer is just redrawn, with no Redisplay of the shape, so the colour must reach the
    // presentation that is already built.
    f->context->UpdateCurrentViewer();
    Image_AlienPixMap image;
    ASSERT_TRUE(f->dump(image));

    const Standard_Size w = image.SizeX(), h = image.SizeY();
    const Quantity_ColorRGBA centre = image.PixelColor(int(w / 2), int(h / 2));
    EXPECT_GT(centre.GetRGB().Red(), 0.4);
    EXPECT_LT(centre.GetRGB().Green(), 0.15);
    EXPECT_LT(centre.GetRGB().Blue(), 0.15);

    // Walking the middle row from the white background, the first pixel that is not white is the edge.
    bool foundEdge = false;
    // Half the width is enough, since the fitted box lies in the middle. Had the boundary been
    // recoloured as well, the first pixel that is not white would be red and fail the limit of
    // 0.2.
    for (Standard_Size x = 0; x < w / 2 && !foundEdge; ++x) {
        const Quantity_Color c = image.PixelColor(int(x), int(h / 2)).GetRGB();
        if (c.Red() > 0.9 && c.Green() > 0.9 && c.Blue() > 0.9)
            continue;
        foundEdge = true;
        EXPECT_LT(c.Red(), 0.2) << "edge pixel at x=" << x;
        EXPECT_LT(c.Green(), 0.2);
        EXPECT_LT(c.Blue(), 0.2);
    }
    EXPECT_TRUE(foundEdge);
}
