// Resize arrows: their size, the drags that change a composition's dimensions, and showing them on a
// real interactive context.

#include "compositionshapes.h"
#include "figuretestutil.h"
#include "viewerfixture.h"

#include "core/model/projects/arrow.h"

#include <AIS_ColoredShape.hxx>
#include <BRepBndLib.hxx>

#include <QMutex>

#include <gtest/gtest.h>

#include <vector>

using namespace compositiontest;

namespace {

// Fixture for drags on the resize arrows of a box. A test takes a snapshot with arrowLocations,
// translates one arrow, which resizes the composition, and gives expectMoved one expected shift
// per arrow.
class ArrowTest : public ::testing::Test
{
protected:
    void SetUp() override { silenceKernel(); }

    /// A 100 x 50 x 20 box from the origin with its six arrows placed.
    static ShapedPtr withArrows(bool x, bool y, bool z)
    {
        ShapedPtr c = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 100, 50, 20);
        // An axis passed as false keeps its two arrows in the list, but hidden. createArrows fills
        // the list before initArrows places what is in it.
        c->setMutable(x, y, z);
        c->resetDimensionsToOriginal(false);
        c->createArrows();
        c->initArrows();
        return c;
    }

    // The result follows the arrow list: +X, +Y, +Z, -X, -Y, -Z. Arrows i and i + 3 stand on
    // opposite faces, and the drag tests pick arrows by these indexes.
    static std::vector<gp_Vec> arrowLocations(const ShapedPtr& c)
    {
        std::vector<gp_Vec> locations;
        for (const auto& arrow : *c->getArrows())
            locations.push_back(arrow->getPlacement()->getLocation());
        return locations;
    }

    // The snapshot in before must come from the same composition, taken ahead of the drag, with an
    // entry for each move. A failed size check leaves only this helper; the calling test goes on.
    static void expectMoved(const ShapedPtr& c, const std::vector<gp_Vec>& before, const std::vector<gp_Vec>& moves)
    {
        const std::vector<gp_Vec> after = arrowLocations(c);
        ASSERT_EQ(after.size(), moves.size());
        for (size_t i = 0; i < moves.size(); ++i) {
            const gp_Vec moved = after[i] - before[i];
            EXPECT_NEAR(moved.X(), moves[i].X(), 1e-4) << "arrow " << i;
            EXPECT_NEAR(moved.Y(), moves[i].Y(), 1e-4) << "arrow " << i;
            EXPECT_NEAR(moved.Z(), moves[i].Z(), 1e-4) << "arrow " << i;
        }
    }
};

Bnd_Box tightBox(const std::shared_ptr<Arrow>& arrow)
{
    Bnd_Box box;
    // The two false flags leave out triangulation and shape tolerance, so the box follows the
    // exact geometry and can be compared with computed sizes.
    BRepBndLib::AddOptimal(Handle(AIS_Shape)::DownCast(arrow->getShape())->Shape(), box, false, false);
    return box;
}

} // namespace

TEST_F(ArrowTest, arrowsStandOnTheFaceCentres)
{
    ShapedPtr c = withArrows(true, true, true);
    const std::vector<gp_Vec> at = arrowLocations(c);
    const gp_Vec expected[6] = {gp_Vec(100, 25, 10), gp_Vec(50, 50, 10), gp_Vec(50, 25, 20),
                                gp_Vec(0, 25, 10),   gp_Vec(50, 0, 10),  gp_Vec(50, 25, 0)};
    // gp_Vec::IsEqual compares length and direction: the second 1e-4 is an angle in radians, which
    // allows about 0.01 sideways at a distance of 100.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(at[i].IsEqual(expected[i], 1e-4, 1e-4)) << i;
    EXPECT_FALSE(c->getTemporaryShapeBox().IsNull());
    // Arrows of fixed axes exist but are hidden.
    ShapedPtr onlyY = withArrows(false, true, false);
    ASSERT_EQ(onlyY->getArrows()->size(), 6);
    EXPECT_FALSE(onlyY->getArrows()->at(0)->isVisible());
    EXPECT_TRUE(onlyY->getArrows()->at(4)->isVisible());
    EXPECT_EQ(onlyY->getArrows()->at(4)->getType(), Arrow::MINUS_Y);
}

TEST_F(ArrowTest, draggingThePlusYArrowInwardsMovesTheOthersHalfAsFar)
{
    ShapedPtr c = withArrows(false, true, false);
    const std::vector<gp_Vec> before = arrowLocations(c);
    // The opposite face at y = 0 stays put, so the placement does not change. The size goes from
    // 50 to 50 - 8 = 42 and the middle from y = 25 to 21, which moves the four side arrows by -4.
    c->getArrows()->at(1)->translate(gp_Vec(0, -8, 0), false);
    EXPECT_FLOAT_EQ(c->getYdimension(), 42.0f);
    EXPECT_TRUE(c->getPlacement().isIdentity());
    const gp_Vec half(0, -4, 0);
    expectMoved(c, before, {half, gp_Vec(0, -8, 0), half, half, gp_Vec(0, 0, 0), half});
}

TEST_F(ArrowTest, draggingTheMinusXArrowInwardsMovesTheComposition)
{
    ShapedPtr c = withArrows(true, false, false);
    const std::vector<gp_Vec> before = arrowLocations(c);
    // Here the +X face has to stay at x = 100. The size drops to 90, so the composition itself
    // moves by 10 to make up for it, and the middle goes from x = 50 to 55.
    c->getArrows()->at(3)->translate(gp_Vec(10, 0, 0), false);
    EXPECT_FLOAT_EQ(c->getXdimension(), 90.0f);
    EXPECT_TRUE(c->getPlacement().getLocation().IsEqual(gp_Vec(10, 0, 0), 1e-5, 1e-5));
    const gp_Vec half(5, 0, 0);
    expectMoved(c, before, {gp_Vec(0, 0, 0), half, half, gp_Vec(10, 0, 0), half, half});
}

TEST_F(ArrowTest, dragsThatChangeNothingMoveNothing)
{
    ShapedPtr c = withArrows(true, true, true);
    const std::vector<gp_Vec> before = arrowLocations(c);
    c->getArrows()->at(0)->translate(gp_Vec(5, 0, 0), false); // outwards at the original
    c->getArrows()->at(0)->translate(gp_Vec(1e-6, 0, 0), false);
    EXPECT_FLOAT_EQ(c->getXdimension(), 100.0f);
    expectMoved(c, before, std::vector<gp_Vec>(6, gp_Vec(0, 0, 0)));
    EXPECT_TRUE(c->getPlacement().isIdentity());
}

TEST_F(ArrowTest, typelessArrowLogsOnceAndChangesNothing)
{
    figuretest::LogCapture log;
    ShapedPtr c = withArrows(true, true, true);
    log.messages();
    // This arrow has a parent but no type, so translate cannot tell which dimension to change. It
    // leaves both the composition and its own placement alone.
    auto loose = std::make_shared<Arrow>();
    loose->setParentComposition(c);
    loose->translate(gp_Vec(3, 0, 0), false);
    EXPECT_FLOAT_EQ(c->getXdimension(), 100.0f);
    EXPECT_TRUE(loose->getPlacement()->isIdentity());
    if (log.available()) {
        EXPECT_EQ(log.messages().count(QStringLiteral("Arrow unknown type")), 1);
    }
}

TEST_F(ArrowTest, scaleSetsTheConeSizeUpTo120)
{
    auto arrow = std::make_shared<Arrow>();
    arrow->updateScale(60);
    Bnd_Box box = tightBox(arrow);
    // The height is 500 divided by the scale: 500 / 60 = 8.333. The cone is centred on the X axis,
    // so its largest Y is the radius.
    EXPECT_NEAR(extent(box, 0, true) - extent(box, 0, false), 8.333, 1e-2); // height along +X
    EXPECT_NEAR(extent(box, 1, true), 3.333, 1e-2);                         // radius

    const Quantity_Color red(Quantity_NOC_RED);
    auto coloured = std::make_shared<Arrow>();
    coloured->buildArrow(red, 1.0f);
    Quantity_Color shown;
    Handle(AIS_ColoredShape)::DownCast(coloured->getShape())->Color(shown);
    EXPECT_TRUE(shown.IsEqual(red));
    // A scale above 120 counts as 120, so the height is 500 / 120 = 4.167 and not 500 / 500 = 1.
    coloured->updateScale(500);
    box = tightBox(coloured);
    EXPECT_NEAR(extent(box, 0, true) - extent(box, 0, false), 500.0 / 120.0, 1e-2);
    Handle(AIS_ColoredShape)::DownCast(coloured->getShape())->Color(shown);
    EXPECT_TRUE(shown.IsEqual(red)); // a rescale keeps the colour
}

TEST_F(ArrowTest, setDimensionThroughArrowResizesATurnedCompositionLikeAnUnturnedOne)
{
    ShapedPtr c = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 100, 50, 20);
    c->setMutable(true, false, false);
    c->resetDimensionsToOriginal(false);
    c->rotate(0.0f, 0.0f, 90.0f);
    ASSERT_TRUE(c->getArrows()->isEmpty());
    EXPECT_TRUE(c->setXdimension(80, true)); // creates the arrows first
    EXPECT_EQ(c->getArrows()->size(), 6);
    EXPECT_FLOAT_EQ(c->getXdimension(), 80.0f);
}

TEST_F(ArrowTest, showAndHideOnARealContext)
{
    ZOK_REQUIRE_VIEWER(f, false);
    // Declared before the composition that receives its address, so it is destroyed after it.
    QMutex mutex(QMutex::Recursive);
    ShapedPtr c = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 100, 50, 20);
    c->setMutable(true, false, true);
    c->resetDimensionsToOriginal(false);
    c->setContext(f->context, &mutex);
    c->showArrows();
    ASSERT_EQ(c->getArrows()->size(), 6);
    int shown = 0;
    for (const auto& arrow : *c->getArrows())
        shown += f->context->IsDisplayed(arrow->getShape()) ? 1 : 0;
    // X and Z can change, with two arrows each. The two Y arrows are in the list but not
    // displayed.
    EXPECT_EQ(shown, 4);
    EXPECT_TRUE(f->context->IsDisplayed(c->getTemporaryShapeBox()));
    EXPECT_NEAR(c->getTemporaryShapeBox()->Transparency(), 0.8, 1e-6);

    // A copy of the list, so the check after the second showArrows compares the old arrow pointer
    // with the current one.
    const auto arrows = *c->getArrows();
    c->showArrows(); // reuses the arrows
    EXPECT_EQ(c->getArrows()->first(), arrows.first());

    c->hideArrows();
    for (const auto& arrow : *c->getArrows())
        EXPECT_FALSE(f->context->IsDisplayed(arrow->getShape()));
    EXPECT_FALSE(f->context->IsDisplayed(c->getTemporaryShapeBox()));
}
