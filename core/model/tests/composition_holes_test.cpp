/*
 * Checks how a composition derives holes from another one that passes through it, and how the
 * holes are then cut. addHole compares the two compositions and records a hole shape with its type
 * and direction; cutHoles later applies the recorded holes to the models, and
 * restoreShapeWithoutHoles takes the cuts back. The tests use axis-aligned boxes, so the expected
 * extents can be worked out by hand from overlap and margin.
 */
#include "core/model/tests/compositionprobe.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>

using namespace compositiontest;

namespace {

class CompositionHoles : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::silenceKernel(); }
};

// Wraps one model, so getModels().first() in the tests is the plate itself.
std::shared_ptr<Probe> holding(const std::shared_ptr<Model>& model)
{
    auto c = Probe::make();
    c->addModel(model);
    return c;
}

// Measures the exact geometry, not a triangulation. The gap that Add leaves for tolerances is set
// to 0, since Get would otherwise widen the result beyond the 1e-4 the checks allow. Get throws on
// a void box, so a shape without extents fails the test here.
void extentOf(const TopoDS_Shape& shape, double (&lo)[3], double (&hi)[3])
{
    Bnd_Box box;
    BRepBndLib::Add(shape, box, false);
    box.SetGap(0);
    box.Get(lo[0], lo[1], lo[2], hi[0], hi[1], hi[2]);
}

} // namespace

TEST_F(CompositionHoles, cuttingAreaHoleNeedsAreas)
{
    figuretest::LogCapture log;
    auto plate = holding(boxModel(2, 300, 400));
    auto device = holding(boxModel(10, 10, 10));
    // The device has a body but no cutting area, and for this type the body is not used as a
    // substitute.
    plate->addHole(device, CompositionHole::CuttingArea, 1.0f, CompositionHole::Automatic);
    EXPECT_FALSE(plate->hasHoles());
    if (log.available()) {
        EXPECT_TRUE(log.messages().filter(QStringLiteral("No cutting area defined")).size() == 1);
    }
}

TEST_F(CompositionHoles, boxHoleRunsThroughTheThinAxisAndCuts)
{
    auto plate = holding(boxModel(2, 300, 400));
    auto device = holding(boxModel(30, 20, 40, gp_Pnt(-10, 50, 60)));
    plate->addHole(device, CompositionHole::Box, 3.0f, CompositionHole::Automatic);
    ASSERT_EQ(plate->getCompositionHoles()->size(), 1);
    const CompositionHole hole = plate->getCompositionHoles()->first();
    EXPECT_EQ(hole.getHoleType(), CompositionHole::Box);
    EXPECT_EQ(hole.getHoleDir(), CompositionHole::Automatic);
    double lo[3], hi[3];
    extentOf(hole.getHoleShape(), lo, hi);
    // The device spans x -10 to 20, y 50 to 70 and z 60 to 100. The margin of 3 widens y to 47..73
    // and z to 57..103, but not the thin axis x, where the hole runs from -1 to 2 and so covers
    // the plate's 0..2.
    EXPECT_NEAR(lo[0], -1, 1e-4);
    EXPECT_NEAR(hi[0], 2, 1e-4);
    EXPECT_NEAR(lo[1], 47, 1e-4);
    EXPECT_NEAR(hi[1], 73, 1e-4);
    EXPECT_NEAR(lo[2], 57, 1e-4);
    EXPECT_NEAR(hi[2], 103, 1e-4);

    // Taken after addHole, which records the hole but leaves the shape uncut.
    const double before = modeltest::volumeOf(plate->getModels().first()->getCurrentTopoShape());
    plate->cutHoles();
    const double after = modeltest::volumeOf(plate->getModels().first()->getCurrentTopoShape());
    // Only the part inside the plate counts: thickness 2, times 20 + 2 * 3 = 26, times 40 + 2 * 3
    // = 46, which is 2392.
    EXPECT_NEAR(before - after, 2.0 * 26 * 46, 1e-3);
    EXPECT_TRUE(plate->containsModifiedShape());
}

TEST_F(CompositionHoles, cylinderHolesAddTheMarginOnEveryAxis)
{
    struct Case
    {
        CompositionHole::HoleDir dir;
        int axis;
        // Half the longer side of the overlap across the axis, plus the margin. Along z the sides
        // are 20 and 10, giving 10 + 2 = 12; along x they are 10 and 2, giving 5 + 2 = 7.
        double radius;
    };
    // Overlap x 10..30, y 10..20, z 0..2 in a plate thin along z; margin 2.
    const Case cases[] = {
        {CompositionHole::AlongZ, 2, 12},
        {CompositionHole::Automatic, 2, 12},
        {CompositionHole::AlongX, 0, 7},
        {CompositionHole::AlongY, 1, 12},
    };
    const double lo0[3] = {10, 10, 0};
    const double hi0[3] = {30, 20, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.dir));
        auto plate = holding(boxModel(100, 100, 2));
        auto device = holding(boxModel(20, 10, 20, gp_Pnt(10, 10, -5)));
        plate->addHole(device, CompositionHole::Cylinder, 2.0f, c.dir);
        ASSERT_EQ(plate->getCompositionHoles()->size(), 1);
        // Automatic cuts along z like the first case, but the hole keeps the direction that was
        // asked for, not the one worked out.
        EXPECT_EQ(plate->getCompositionHoles()->first().getHoleDir(), c.dir);
        double lo[3], hi[3];
        extentOf(plate->getCompositionHoles()->first().getHoleShape(), lo, hi);
        // Unlike the box hole above, the cylinder gets the margin along its own axis as well:
        // along z it runs from -2 to 4.
        EXPECT_NEAR(lo[c.axis], lo0[c.axis] - 2, 1e-4);
        EXPECT_NEAR(hi[c.axis], hi0[c.axis] + 2, 1e-4);
        // Picks an axis across the cylinder, where its extent is the full diameter.
        const int cross = c.axis == 0 ? 1 : 0;
        EXPECT_NEAR(hi[cross] - lo[cross], 2 * c.radius, 1e-4);
    }
}

TEST_F(CompositionHoles, touchingCompositionsGiveNoHole)
{
    auto plate = holding(boxModel(100, 100, 2));
    // The device starts at z 2, exactly where the plate ends, so the overlap has no depth.
    auto device = holding(boxModel(10, 10, 10, gp_Pnt(10, 10, 2)));
    plate->addHole(device, CompositionHole::Box, 0.0f, CompositionHole::Automatic);
    EXPECT_FALSE(plate->hasHoles());
}

TEST_F(CompositionHoles, aCompositionWithoutBoxVolumeStillTellsOverlapsFromTouches)
{
    // A hidden plate has a void box (no extents): the overlap share has nothing to be taken of; a device
    // passing through still gives a hole and one that only touches gives none.
    const struct
    {
        const char* label;
        gp_Pnt devicePlace;
        bool hole;
    } cases[] = {
        {"through", gp_Pnt(10, 10, -5), true},
        {"touching", gp_Pnt(10, 10, 2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto plate = holding(boxModel(100, 100, 2));
        plate->getModels().first()->hide();
        // Confirms that hiding the model empties the box; with a box left, the case described
        // above would not be reached.
        ASSERT_TRUE(plate->getBoundingBox(true, false).IsVoid());
        auto device = holding(boxModel(20, 10, 20, c.devicePlace));
        plate->addHole(device, CompositionHole::Box, 0.0f, CompositionHole::Automatic);
        EXPECT_EQ(plate->hasHoles(), c.hole);
    }
}

TEST_F(CompositionHoles, cutHolesTellsWhenACutWasNotMade)
{
    auto plate = holding(boxModel(100, 100, 2));
    auto device = holding(boxModel(20, 10, 20, gp_Pnt(10, 10, -5)));
    plate->addHole(device, CompositionHole::Box, 0.0f, CompositionHole::Automatic);
    ASSERT_EQ(plate->getCompositionHoles()->size(), 1);
    EXPECT_TRUE(plate->cutHoles());
    // A hole the kernel refuses to cut (a solid cannot be cut by a face): the other holes are cut, and the
    // caller learns of the one missing.
    plate->addHole(
        CompositionHole(modeltest::refusedCutter(50, 50), CompositionHole::Box, 0.0f, CompositionHole::Automatic));
    // The result covers the whole run: one refused hole makes it false, although the first one is
    // cut and the shape stays modified.
    EXPECT_FALSE(plate->cutHoles());
    EXPECT_TRUE(plate->containsModifiedShape());
    EXPECT_FALSE(plate->cutHole(TopoDS_Shape()));
}

TEST_F(CompositionHoles, cutHolesWithoutHolesLeavesCutShapes)
{
    auto plate = holding(boxModel(100, 100, 2));
    // Cuts the model directly, with no hole recorded in the composition. The cutter spans z -1 to
    // 4 and passes right through the plate's 0..2.
    ASSERT_TRUE(plate->getModels().first()->updateHoleShape(BRepPrimAPI_MakeBox(gp_Pnt(10, 10, -1), 5, 5, 5).Shape()));
    ASSERT_TRUE(plate->containsModifiedShape());
    // With an empty hole list this must not be taken as a reset; bringing the uncut shape back is
    // left to restoreShapeWithoutHoles.
    plate->cutHoles();
    EXPECT_TRUE(plate->containsModifiedShape());
    plate->restoreShapeWithoutHoles();
    EXPECT_FALSE(plate->containsModifiedShape());
}

TEST_F(CompositionHoles, cuttingAreasExtrudeBothWays)
{
    auto plate = holding(boxModel(100, 100, 4));
    auto cutter = holding(boxModel(1, 1, 1));
    // The cutter's own 1 x 1 x 1 body lies away from this area, so the hole's extents can come
    // from the area alone.
    cutter->addCuttingArea(CompositionHole::createRectangleArea(gp_Pnt(50, 50, 2), 10, 5, gp_Vec(0, 0, 1)));
    plate->addHole(cutter, CompositionHole::CuttingArea, 0.0f, CompositionHole::Automatic);
    ASSERT_EQ(plate->getCompositionHoles()->size(), 1);
    double lo[3], hi[3];
    extentOf(plate->getCompositionHoles()->first().getHoleShape(), lo, hi);
    // The area lies at z 2 and is extruded by 4 to both sides, giving -2..6, which passes both
    // faces of the plate at 0 and 4. The 10 is a half length, hence the width of 20.
    EXPECT_NEAR(lo[2], 2 - 4, 1e-4);
    EXPECT_NEAR(hi[2], 2 + 4, 1e-4);
    EXPECT_NEAR(hi[0] - lo[0], 20, 1e-4);
}
