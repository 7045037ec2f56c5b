// Mutable dimensions: areas, original dimensions, the regions and shifts of a resize, and the
// translucent outline, on compositions of real kernel solids.

#include "compositionshapes.h"
#include "figuretestutil.h"

#include "core/model/projects/parameters/pvalue.h"

#include <BRepBndLib.hxx>
#include <TopLoc_Location.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace compositiontest;

namespace {

class CompositionResizingTest : public ::testing::Test
{
protected:
    void SetUp() override { silenceKernel(); }

    /// A 200 x 50 x 20 box from the origin, X mutable with the areas (20, 60) and (100, 120).
    static ShapedPtr cabinet()
    {
        // The areas can give up 40 and 20, together 60, so X may shrink from 200 down to 140.
        // Tests that use this box build their numbers on that.
        ShapedPtr c = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 200, 50, 20);
        c->setMutable(true, false, false);
        // Dimensions start out unset, at -1. With false the unset ones are filled from the
        // original box and those already set are kept.
        c->resetDimensionsToOriginal(false);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(c->addMutableXArea(20, 60));
        EXPECT_TRUE(c->addMutableXArea(100, 120));
        return c;
    }
};

/// The box's extent in the frame of its own location.
Bnd_Box unplacedBox(const TopoDS_Solid& solid)
{
    Bnd_Box box;
    // Located gives a copy with the location replaced, so the caller's solid keeps its placement.
    // Without this step the extents would be those in project space.
    BRepBndLib::Add(solid.Located(TopLoc_Location()), box);
    box.SetGap(0.0);
    return box;
}

} // namespace

TEST_F(CompositionResizingTest, areasAreOrderedAndMayTouchButNotOverlap)
{
    ShapedPtr c = ShapedComposition::make();
    // Ends given in reverse are sorted. The list is flat: two entries, start and end, for one
    // area.
    EXPECT_TRUE(c->addMutableXArea(10, 3));
    EXPECT_EQ(*c->getMutableXAreas(), (QList<float>{3, 10}));
    // Overlaps 3..10 between 8 and 10; the next area shares just the end point 10 and is accepted.
    EXPECT_FALSE(c->addMutableXArea(8, 12));
    EXPECT_TRUE(c->addMutableXArea(10, 14));
    EXPECT_EQ(*c->getMutableXAreas(), (QList<float>{3, 10, 10, 14}));
    EXPECT_FALSE(c->addMutableXArea(5, 5.000001f));
    // Neither end lies inside an existing area, so looking at the ends alone would not find this
    // overlap.
    EXPECT_FALSE(c->addMutableXArea(2, 15)); // encloses both
    EXPECT_TRUE(c->getMutableYAreas()->isEmpty());
}

TEST_F(CompositionResizingTest, equalAreaIsAcceptedWithoutBeingAddedAgain)
{
    ShapedPtr c = ShapedComposition::make();
    ASSERT_TRUE(c->addMutableZArea(3, 10));
    ASSERT_TRUE(c->addMutableZArea(10, 14));
    // The same area with its ends swapped. It would overlap itself, so equality has to be decided
    // before the overlap check; true tells the caller that the area is in place.
    EXPECT_TRUE(c->addMutableZArea(10, 3));
    EXPECT_EQ(*c->getMutableZAreas(), (QList<float>{3, 10, 10, 14}));
}

TEST_F(CompositionResizingTest, originalDimensionsComeFromTheOriginalBoxAsMillimetreParameters)
{
    // The box starts at X 5, so a dimension wrongly taken from the far corner would be 205 instead
    // of 200.
    ShapedPtr c = ShapedComposition::withBox(gp_Pnt(5, 0, 0), 200, 50, 20);
    EXPECT_FLOAT_EQ(c->getOriginalXdimension(), 200.0f);
    EXPECT_FLOAT_EQ(c->getOriginalYdimension(), 50.0f);
    EXPECT_FLOAT_EQ(c->getOriginalZdimension(), 20.0f);
    auto width = std::dynamic_pointer_cast<PValue>(c->findParameter(QStringLiteral("modelWidth")));
    ASSERT_TRUE(width);
    // The dimension is the parameter's number in the parameter's own unit: 200 mm reads as 20 once
    // the prefix is centi.
    width->setMetricPrefixes(PValue::Centi);
    EXPECT_FLOAT_EQ(c->getOriginalXdimension(), 20.0f);

    // Nothing to measure and no parameter: 0.
    EXPECT_EQ(ShapedComposition::make()->getOriginalXdimension(), 0.0f);
}

TEST_F(CompositionResizingTest, dimensionChangesAreCappedAndBoundByTheAreas)
{
    ShapedPtr c = cabinet(); // areas total 60
    // Growing past the original size counts as success, but the value is capped at 200.
    EXPECT_TRUE(c->setXdimension(250, false));
    EXPECT_FLOAT_EQ(c->getXdimension(), 200.0f);
    EXPECT_FALSE(c->setXdimension(139, false)); // 61 more than the areas give
    EXPECT_FLOAT_EQ(c->getXdimension(), 200.0f);
    // Exactly the 60 that the areas can give, so the limit itself is still allowed.
    EXPECT_TRUE(c->setXdimension(140, false));
    EXPECT_FALSE(c->setYdimension(40, false)); // Y is fixed
    EXPECT_FALSE(c->setXdimension(0.0f, false));

    ShapedPtr small = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 100, 10, 10);
    small->setMutable(true, false, false);
    ASSERT_TRUE(small->addMutableXArea(0, 40));
    EXPECT_FALSE(small->setXdimension(50, false)); // shrinking by 50, areas of 40
}

// The loss of 30 is half of the 60 available, so each area gives up half its width, cut from its
// middle: 30..50 goes out of (20, 60) and 105..115 out of (100, 120). Three regions remain.
// Shifted by 0, -20 and -30 they join up as 0..30, 30..85 and 85..170.
TEST_F(CompositionResizingTest, regionsSpreadTheLossOverTheAreas)
{
    ShapedPtr c = cabinet();
    ASSERT_TRUE(c->setXdimension(170, false));
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> shifts;
    c->calculateBoxesForResizing(boxes, shifts);
    ASSERT_EQ(boxes.size(), 3);
    ASSERT_EQ(shifts.size(), 3);
    const double starts[3] = {0, 50, 115};
    const double ends[3] = {30, 105, 200};
    const double moves[3] = {0, -20, -30};
    for (int i = 0; i < 3; ++i) {
        const Bnd_Box box = unplacedBox(boxes.at(i));
        EXPECT_NEAR(extent(box, 0, false), starts[i], 1e-3) << i;
        EXPECT_NEAR(extent(box, 0, true), ends[i], 1e-3) << i;
        EXPECT_NEAR(extent(box, 1, true), 50.0, 1e-3) << i;
        EXPECT_NEAR(extent(box, 2, true), 20.0, 1e-3) << i;
        EXPECT_NEAR(shifts.at(i).X(), moves[i], 1e-4) << i;
        EXPECT_NEAR(shifts.at(i).Y(), 0.0, 1e-6) << i;
    }
}

TEST_F(CompositionResizingTest, regionsOfATurnedCompositionCarryItsPlacement)
{
    ShapedPtr c = cabinet();
    c->rotate(0.0f, 0.0f, 90.0f);
    ASSERT_TRUE(c->setXdimension(170, false));
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> shifts;
    c->calculateBoxesForResizing(boxes, shifts);
    ASSERT_EQ(boxes.size(), 3);
    const gp_Trsf placed = c->getPlacement().getTransformation();
    for (int i = 0; i < 3; ++i) {
        // The region keeps its geometry in the composition's own frame and carries the placement
        // as its location.
        EXPECT_TRUE(boxes.at(i).Location().Transformation().TranslationPart().IsEqual(placed.TranslationPart(), 1e-9));
        EXPECT_NEAR(shifts.at(i).X(), 0.0, 1e-4);
    }
    // The shifts are given in project space: after the quarter turn the composition's X axis
    // points along Y, so the -20 and -30 along X appear in Y.
    EXPECT_NEAR(shifts.at(1).Y(), -20.0, 1e-4);
    EXPECT_NEAR(shifts.at(2).Y(), -30.0, 1e-4);
}

// With no areas there is nothing to cut out, so the result is a single unshifted region that
// starts at the original minimum corner: X from 10 to 10 + 60, Y from 0 to 30.
TEST_F(CompositionResizingTest, withoutAreasOneRegionOfTheCurrentSizeAtTheMinimumCorner)
{
    ShapedPtr c = ShapedComposition::withBox(gp_Pnt(10, 0, 0), 100, 50, 20);
    c->setMutable(true, true, false);
    c->resetDimensionsToOriginal(false);
    ASSERT_TRUE(c->setXdimension(60, false));
    ASSERT_TRUE(c->setYdimension(30, false));
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> shifts;
    c->calculateBoxesForResizing(boxes, shifts);
    ASSERT_EQ(boxes.size(), 1);
    const Bnd_Box box = unplacedBox(boxes.first());
    EXPECT_NEAR(extent(box, 0, false), 10.0, 1e-3);
    EXPECT_NEAR(extent(box, 0, true), 70.0, 1e-3);
    EXPECT_NEAR(extent(box, 1, true), 30.0, 1e-3);
    EXPECT_NEAR(shifts.first().Magnitude(), 0.0, 1e-9);
}

TEST_F(CompositionResizingTest, dimensionsCloseToTheOriginalsGiveNoRegion)
{
    ShapedPtr c = cabinet();
    // A difference of 0.03 counts as no change: no region results, and the dimension is set back
    // to the exact 200.
    c->forceDimensions(199.97f, 50.0f, 20.0f);
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> shifts;
    c->calculateBoxesForResizing(boxes, shifts);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FLOAT_EQ(c->getXdimension(), 200.0f);
    // Nothing happens for a composition without a mutable axis.
    ShapedPtr fixed = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    // The sizes differ clearly from the original 10, so it is the lack of a mutable axis that
    // stops the calculation.
    fixed->forceDimensions(5, 5, 5);
    fixed->calculateBoxesForResizing(boxes, shifts);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(CompositionResizingTest, dimensionsNeverSetAreLoggedNotTakenAsPositive)
{
    figuretest::LogCapture log;
    ShapedPtr c = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    c->setMutable(true, false, false);
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> shifts;
    c->calculateBoxesForResizing(boxes, shifts); // all three at -1
    EXPECT_TRUE(boxes.isEmpty());
    if (log.available()) {
        const QStringList handled = log.handled();
        ASSERT_EQ(handled.size(), 1);
        // The log entry joins the caller's text and the exception's text without a separator,
        // hence "dimensionsDimensions".
        EXPECT_TRUE(handled.first().startsWith(
            QStringLiteral("!!!HANDLE: Exception while updating dimensionsDimensions not set")));
    }
}

TEST_F(CompositionResizingTest, resetDimensionsToOriginal)
{
    ShapedPtr c = cabinet();
    ASSERT_TRUE(c->setXdimension(170, false));
    c->resetDimensionsToOriginal(false);
    // With false a dimension that has been set survives; true overwrites it with the original.
    EXPECT_FLOAT_EQ(c->getXdimension(), 170.0f);
    c->resetDimensionsToOriginal(true);
    EXPECT_FLOAT_EQ(c->getXdimension(), 200.0f);
}

TEST_F(CompositionResizingTest, originalBoxOfATreeIsInTheAskedFrame)
{
    ShapedPtr root = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    ShapedPtr child = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    root->attachChild(child);
    child->translate(gp_Vec(20, 0, 0), true);
    // Moving the root carries the child along, to X 120. In the root's own frame the child still
    // begins at 20, so the joint box is 0..30 there and 100..130 with the placement.
    root->translate(gp_Vec(100, 0, 0), true);
    const Bnd_Box own = root->getOriginalBoundingBox(false);
    EXPECT_NEAR(extent(own, 0, false), 0.0, 1e-3);
    EXPECT_NEAR(extent(own, 0, true), 30.0, 1e-3);
    const Bnd_Box placed = root->getOriginalBoundingBox(true);
    EXPECT_NEAR(extent(placed, 0, false), 100.0, 1e-3);
    EXPECT_NEAR(extent(placed, 0, true), 130.0, 1e-3);
}
