// Moves, turns, baking, the base sub-composition, bounding boxes and shapes of compositions made of
// real kernel solids.

#include "compositionshapes.h"
#include "figuretestutil.h"

#include "core/model/material.h"
#include "core/model/models/figures/point3.h"

#include <gtest/gtest.h>

using namespace compositiontest;

namespace {

// SetUp runs before each test, so a test run alone through a filter finds the kernel silenced as
// well.
class CompositionPlacementTest : public ::testing::Test
{
protected:
    void SetUp() override { silenceKernel(); }
};

// The void check comes first because a void box has no corners to ask for. ASSERT leaves this
// helper alone, and the calling test carries on. The corners include the box's gap, so the
// tolerance must stay larger than that gap.
void expectBox(const Bnd_Box& box, const gp_Pnt& min, const gp_Pnt& max, double tolerance = 1e-3)
{
    ASSERT_FALSE(box.IsVoid());
    EXPECT_NEAR(box.CornerMin().X(), min.X(), tolerance);
    EXPECT_NEAR(box.CornerMin().Y(), min.Y(), tolerance);
    EXPECT_NEAR(box.CornerMin().Z(), min.Z(), tolerance);
    EXPECT_NEAR(box.CornerMax().X(), max.X(), tolerance);
    EXPECT_NEAR(box.CornerMax().Y(), max.Y(), tolerance);
    EXPECT_NEAR(box.CornerMax().Z(), max.Z(), tolerance);
}

void expectAt(const gp_Vec& actual, const gp_Vec& expected)
{
    EXPECT_NEAR(actual.X(), expected.X(), 1e-4);
    EXPECT_NEAR(actual.Y(), expected.Y(), 1e-4);
    EXPECT_NEAR(actual.Z(), expected.Z(), 1e-4);
}

} // namespace

TEST_F(CompositionPlacementTest, quarterTurnAboutZTurnsAboutTheCentreWithTheChildren)
{
    ShapedPtr parent = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 100, 50, 20);
    ShapedPtr child = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    parent->attachChild(child);
    const Bnd_Box before = parent->getBoundingBox(true, true);
    // The child lies inside the parent's box, so it changes neither the joint extent nor the
    // centre (50, 25, 10).
    expectBox(before, gp_Pnt(0, 0, 0), gp_Pnt(100, 50, 20));

    // A quarter turn takes an offset (dx, dy) from the centre to (-dy, dx). The half sizes 50 and
    // 25 swap, which gives X 50 ± 25 and Y 25 ± 50. The child's centre (5, 5) has the offset (-45,
    // -20), which becomes (20, -45), so it lands at (70, -20).
    parent->rotate(0.0f, 0.0f, 90.0f);

    expectBox(parent->getBoundingBox(true, true), gp_Pnt(25, -25, 0), gp_Pnt(75, 75, 20));
    // The child (0..10 on each axis) turned about the parent's centre (50, 25, 10).
    expectBox(child->getBoundingBox(true, true), gp_Pnt(65, -25, 0), gp_Pnt(75, -15, 10));
}

// The block covers translate and both forms of rotate; transform applies its placement regardless,
// so callers of transform must look at the flag themselves if they want it respected.
TEST_F(CompositionPlacementTest, blockedCompositionIgnoresMovesButNotTransform)
{
    ShapedPtr composition = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    composition->setTransformationsBlocked(true);
    composition->translate(gp_Vec(5, 0, 0), true);
    composition->rotate(0.0f, 0.0f, 45.0f);
    // The pivot is far from the box, so a turn that slipped through would also show as a shift of
    // the location.
    composition->rotate(gp_Quaternion(gp_Vec(0, 0, 1), 1.0), gp_Pnt(100, 0, 0));
    EXPECT_TRUE(composition->getPlacement().isIdentity());

    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0, 7, 0));
    composition->transform(Placement(shift));
    expectAt(composition->getPlacement().getLocation(), gp_Vec(0, 7, 0));
}

TEST_F(CompositionPlacementTest, rotationAboutAPointMovesTheCentreAlong)
{
    ShapedPtr composition = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    // A cube turned a quarter about its own centre fills the same box again, so a box that has
    // moved proves that the centre went along and not just the orientation.
    composition->rotate(gp_Quaternion(gp_Vec(0, 0, 1), M_PI / 2), gp_Pnt(0, 0, 0));
    // Centre (5, 5, 5) turned a quarter about the Z axis through the origin: (-5, 5, 5).
    expectBox(composition->getBoundingBox(true, true), gp_Pnt(-10, 0, 0), gp_Pnt(0, 10, 10));
}

TEST_F(CompositionPlacementTest, resetAndBlockLeavesIdentityAndBlocksTranslate)
{
    ShapedPtr composition = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    // Both a shift and a turn are applied first, so the reset has to clear both parts of the
    // placement.
    composition->translate(gp_Vec(20, 0, 0), true);
    composition->rotate(0.0f, 0.0f, 30.0f);
    composition->resetAndBlockTransformations();
    EXPECT_TRUE(composition->getPlacement().isIdentity());
    EXPECT_TRUE(composition->getTransformationsBlocked());
    // The composition stands at identity already; what is tested here is that the block holds for
    // later moves.
    composition->translate(gp_Vec(1, 0, 0), true);
    EXPECT_TRUE(composition->getPlacement().isIdentity());
}

// Child placements are kept in project space, not relative to the parent. That is why moving the
// parent has to move the children too, and why the origin of the parent can change without
// touching them.
TEST_F(CompositionPlacementTest, setAsBaseMovesTheParentOriginAndKeepsTheChildren)
{
    ShapedPtr parent = ShapedComposition::make();
    ShapedPtr a = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 1, 1, 1);
    ShapedPtr b = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 1, 1, 1);
    parent->attachChild(a);
    parent->attachChild(b);
    parent->translate(gp_Vec(10, 0, 0), true); // the children move along: a and b at (10, 0, 0)
    a->translate(gp_Vec(20, 0, 0), true);      // a at (30, 0, 0)
    b->translate(gp_Vec(40, 5, 0), true);      // b at (50, 5, 0)

    // The parent takes over the location of a, while a and b stay put. Done with an ordinary
    // translate by (20, 0, 0), the children would be carried along, a to (50, 0, 0) and b to (70,
    // 5, 0).
    a->setAsBase();

    expectAt(parent->getPlacement().getLocation(), gp_Vec(30, 0, 0));
    expectAt(a->getPlacement().getLocation(), gp_Vec(30, 0, 0));
    expectAt(b->getPlacement().getLocation(), gp_Vec(50, 5, 0));
    EXPECT_TRUE(a->isBase());
    EXPECT_FALSE(b->isBase());
    EXPECT_EQ(parent->findBase(), a);
}

TEST_F(CompositionPlacementTest, findBaseWithoutBaseLogsAndReturnsEmpty)
{
    // The capture has to exist before findBase is called, or the message would be missed.
    figuretest::LogCapture log;
    ShapedPtr parent = ShapedComposition::make();
    parent->attachChild(ShapedComposition::make());
    EXPECT_FALSE(parent->findBase());
    if (log.available()) {
        EXPECT_TRUE(log.messages().contains(QStringLiteral("Cannot find base for this composition")));
    }
    // Without children nothing is logged.
    EXPECT_FALSE(ShapedComposition::make()->findBase());
    if (log.available()) {
        // The same message was logged earlier in this test, so the check depends on messages()
        // giving just what came in since the previous call.
        EXPECT_FALSE(log.messages().contains(QStringLiteral("Cannot find base for this composition")));
    }
}

// Baking moves the placement into the geometry and resets the placement to identity. Bond points
// have to follow once: left out they would fall back to X 5, moved twice they would end at 205.
TEST_F(CompositionPlacementTest, bakingAUserCompositionKeepsBondPointsInProjectSpace)
{
    ShapedPtr composition = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    auto point = std::make_shared<Point3>(gp_Pnt(5, 0, 0));
    adoptBond(composition, point);
    composition->translate(gp_Vec(100, 0, 0), true);
    EXPECT_NEAR(point->as_points().at(0)->X(), 105.0, 1e-5);

    composition->applyTransformationsPermamently();

    EXPECT_TRUE(composition->getPlacement().isIdentity());
    expectBox(composition->getBoundingBox(true, true), gp_Pnt(100, 0, 0), gp_Pnt(110, 10, 10));
    // Asked for with an identity transformation, the model's original box shows that the shape
    // itself now starts at X 100, with no placement adding to it.
    expectBox(composition->getModels().first()->getOriginalBoundingBox(gp_Trsf()), gp_Pnt(100, 0, 0),
              gp_Pnt(110, 10, 10));
    EXPECT_NEAR(point->as_points().at(0)->X(), 105.0, 1e-4);
    // A later move takes the baked bond along from where it stands.
    composition->translate(gp_Vec(0, 1, 0), true);
    EXPECT_NEAR(point->as_points().at(0)->X(), 105.0, 1e-4);
    EXPECT_NEAR(point->as_points().at(0)->Y(), 1.0, 1e-4);
}

TEST_F(CompositionPlacementTest, topoShapesLeaveOutHiddenCompositionsAndTransparentModels)
{
    ShapedPtr root = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 1, 1, 1);
    std::shared_ptr<Model> glass = root->attachModel(BRepPrimAPI_MakeBox(2, 2, 2).Shape());
    // The change is made on a local copy and then set on the model, so the material object that
    // was read keeps its own transparency.
    Material clear = *glass->getCurrentMaterial();
    clear.setTransparency(0.5f);
    glass->setCurrentMaterial(clear, false);
    std::shared_ptr<Model> hiddenModel = root->attachModel(BRepPrimAPI_MakeBox(3, 3, 3).Shape());
    hiddenModel->hide();
    ShapedPtr shown = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 4, 4, 4);
    ShapedPtr hidden = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 5, 5, 5);
    hidden->hide();
    root->attachChild(shown);
    root->attachChild(hidden);
    shown->translate(gp_Vec(10, 0, 0), true);

    const QList<TopoDS_Shape> opaque = root->getTopoShapes(true, true, false, true, false);
    // The two are the root's own box and the shown child. The transparent model, the hidden model
    // and the hidden child are left out. Own models come before those of children, so index 1 is
    // the child.
    ASSERT_EQ(opaque.size(), 2);
    Bnd_Box second;
    BRepBndLib::Add(opaque.at(1), second);
    EXPECT_NEAR(second.CornerMin().X(), 10.0, 1e-3); // with its placement

    // Hiding a composition hides its models too, so even with hidden compositions its box stays out.
    EXPECT_EQ(root->getTopoShapes(true, true, true, true, true).size(), 3);
    EXPECT_EQ(root->getTopoShapes(false, false, false, false, true).size(), 1);
}

TEST_F(CompositionPlacementTest, boundingBoxOutOfDateClimbsToTheFirstMarkedAncestor)
{
    ShapedPtr root = ShapedComposition::make();
    ShapedPtr middle = ShapedComposition::make();
    ShapedPtr leaf = ShapedComposition::make();
    root->attachChild(middle);
    middle->attachChild(leaf);
    // The marks are cleared after the tree is built, since marks left over from attaching would
    // let the checks below pass without the leaf having any effect.
    root->clearBoundingBoxOutdated();
    middle->clearBoundingBoxOutdated();
    leaf->clearBoundingBoxOutdated();
    leaf->setRecalculateBoundingBoxLater();
    // Only the leaf was marked; the mark must reach the direct parent and the root above it, as
    // both boxes may include the leaf.
    EXPECT_TRUE(middle->boundingBoxOutdated());
    EXPECT_TRUE(root->boundingBoxOutdated());
}

TEST_F(CompositionPlacementTest, summaryVolumeAddsTheTree)
{
    ShapedPtr root = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    root->attachChild(ShapedComposition::withBox(gp_Pnt(0, 0, 0), 1, 2, 3));
    // 10 x 10 x 10 plus 1 x 2 x 3 gives 1000 + 6.
    EXPECT_NEAR(root->getSummaryBasisVolume(), 1006.0f, 1e-2);
    // A flat composition recomputes every time and stays 0.
    ShapedPtr flat = ShapedComposition::make();
    EXPECT_EQ(flat->getSummaryBasisVolume(), 0.0f);
}

TEST_F(CompositionPlacementTest, shapesAndContainingComposition)
{
    ShapedPtr root = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 1, 1, 1);
    ShapedPtr child = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 1, 1, 1);
    root->attachChild(child);
    auto point = std::make_shared<Point3>(gp_Pnt(0, 0, 0));
    adoptBond(root, point);
    // The first flag adds the shapes of children and the second those of bonds: one own model,
    // then the child's model, then the point.
    EXPECT_EQ(root->getShapes(false, false).size(), 1);
    EXPECT_EQ(root->getShapes(true, false).size(), 2);
    EXPECT_EQ(root->getShapes(true, true).size(), 3);
    EXPECT_EQ(root->findCompositionContainingShape(child->getModels().first()->getAISShape()), child);
    // The search goes by the shapes of models. The shape of a bond belongs to no composition in
    // this sense, and the result is an empty pointer.
    EXPECT_EQ(root->findCompositionContainingShape(point->shape()), CompositionPtr());
}

TEST_F(CompositionPlacementTest, reversePlacementCarriesAPointBack)
{
    ShapedPtr composition = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    composition->translate(gp_Vec(100, 0, 0), true);
    gp_Pnt p(105, 5, 5);
    // The point is changed in place: from project space at X 105 back to the composition's own
    // frame at X 5.
    composition->reversePlacementTransformations(p);
    EXPECT_NEAR(p.X(), 5.0, 1e-4);
    EXPECT_NEAR(p.Y(), 5.0, 1e-4);
}

// A library key makes the composition a library one, and for those the baking call returns with
// nothing done: the shift stays in the placement and the geometry stays at the origin. Compare the
// user composition above, where the two swap roles.
TEST_F(CompositionPlacementTest, bakingALibraryCompositionChangesNothing)
{
    ShapedPtr composition = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    CUID fromLibrary;
    fromLibrary.setLibraryKey(3);
    composition->setCUID(fromLibrary);
    // Checked first, because with a user composition the expectations below would be about the
    // wrong case.
    ASSERT_TRUE(composition->isFromLibrary());
    composition->translate(gp_Vec(100, 0, 0), true);

    composition->applyTransformationsPermamently();

    expectAt(composition->getPlacement().getLocation(), gp_Vec(100, 0, 0));
    expectBox(composition->getModels().first()->getOriginalBoundingBox(gp_Trsf()), gp_Pnt(0, 0, 0), gp_Pnt(10, 10, 10));
}
