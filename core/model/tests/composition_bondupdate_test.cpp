// Re-making bonds after a resize, on a real interactive context: point, segment, plane and arc
// bonds against box regions, depths of copies, generations, turned compositions and failures.

#include "compositionshapes.h"
#include "figuretestutil.h"
#include "viewerfixture.h"

#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <TopLoc_Location.hxx>

#include <QMutex>

#include <gtest/gtest.h>

using namespace compositiontest;
using BondPtr = std::shared_ptr<CompositionBond>;

namespace {

// The two lists run in parallel: the region boxes[i] moves by shifts[i], so they must have the
// same length and order.
class BondUpdateTest : public ::testing::Test
{
protected:
    void SetUp() override { silenceKernel(); }

    /// A shown composition of one 20 x 10 x 10 box.
    ShapedPtr shown(ViewerFixture& f)
    {
        ShapedPtr c = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 20, 10, 10);
        // The update does nothing for a composition without a context. The mutex belongs to the
        // fixture and so outlives the compositions that a test body holds.
        c->setContext(f.context, &mutex);
        return c;
    }

    /// Two regions side by side along X: 0..10 staying, 10..20 moving by -3.
    void twoRegions()
    {
        // The regions share the face at x = 10. After the shift the second one covers 7..17 and
        // overlaps the first.
        boxes = {BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 10, 10).Solid(),
                 BRepPrimAPI_MakeBox(gp_Pnt(10, 0, 0), 10, 10, 10).Solid()};
        shifts = {gp_Vec(0, 0, 0), gp_Vec(-3, 0, 0)};
    }

    // Looks at the composition's own bonds and not at those of its descendants. The order of the
    // bond list is kept, and the tests rely on it when they index the copies.
    static QList<BondPtr> temporaries(const CompositionPtr& c)
    {
        QList<BondPtr> found;
        for (const BondPtr& bond : *c->getCompositionBonds())
            if (bond->isTemporary())
                found.append(bond);
        return found;
    }

    // Index 0 is the point itself or the start of a segment, and 1 is the segment's end.
    static gp_Pnt pointOf(const BondPtr& bond, int i = 0) { return *bond->getFigure()->as_points().at(i); }

    QMutex mutex{QMutex::Recursive};
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> shifts;
};

// The last argument of the polygon closes the outline, which the face needs as its boundary.
TopoDS_Shape rectangleAtY(double y, double x0, double x1, double z0, double z1)
{
    BRepBuilderAPI_MakePolygon outline(gp_Pnt(x0, y, z0), gp_Pnt(x1, y, z0), gp_Pnt(x1, y, z1), gp_Pnt(x0, y, z1),
                                       true);
    return BRepBuilderAPI_MakeFace(outline.Wire()).Face();
}

Bnd_Box boxOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    // Adding a shape widens the box by a gap for the shape's tolerance; without the reset the
    // extents would be off by that gap.
    box.SetGap(0.0);
    return box;
}

} // namespace

// The point lies inside the first region, so with a context it would be copied and put to sleep.
// Here it stays active and no copy appears.
TEST_F(BondUpdateTest, nothingHappensWithoutAContext)
{
    ShapedPtr c = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 20, 10, 10);
    auto bond = adoptBond(c, std::make_shared<Point3>(gp_Pnt(5, 5, 5)));
    twoRegions();
    c->updateCompositionBondAfterDimensionChange(boxes, shifts);
    EXPECT_EQ(c->getCompositionBonds()->size(), 1);
    EXPECT_TRUE(bond->isActive());
}

TEST_F(BondUpdateTest, pointsJustOutsideARegionStillCount)
{
    ZOK_REQUIRE_VIEWER(f, false);
    ShapedPtr c = shown(*f);
    // The two points lie on either side of the 0.1 margin around a region ending at x = 10: 10.09
    // counts as inside and 10.11 does not.
    auto near = adoptBond(c, std::make_shared<Point3>(gp_Pnt(10.09, 5, 5)));
    auto far = adoptBond(c, std::make_shared<Point3>(gp_Pnt(10.11, 5, 5)));
    boxes = {BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 10, 10).Solid()};
    shifts = {gp_Vec(-1, 0, 0)};
    c->updateCompositionBondAfterDimensionChange(boxes, shifts);

    const QList<BondPtr> copies = temporaries(c);
    ASSERT_EQ(copies.size(), 1);
    // The copy carries the region's shift: 10.09 - 1 = 9.09.
    EXPECT_NEAR(pointOf(copies.first()).X(), 9.09, 1e-5);
    EXPECT_TRUE(copies.first()->isActive());
    EXPECT_FALSE(near->isActive()); // replaced
    // A bond outside the regions is put to sleep as well, but gets no copy in its place.
    EXPECT_FALSE(far->isActive());  // outside every region
}

// The copies are added to the composition being updated, not to the child that owns the sources,
// so their depths have to be restated from the parent's level.
TEST_F(BondUpdateTest, copiesOfDescendantsBondsGetShallowerDepths)
{
    ZOK_REQUIRE_VIEWER(f, false);
    ShapedPtr parent = shown(*f);
    ShapedPtr child = ShapedComposition::make();
    parent->attachChild(child);
    adoptBond(child, std::make_shared<Point3>(gp_Pnt(5, 5, 5)), BondDepth(2, BondDepth::Equal));
    adoptBond(child, std::make_shared<Point3>(gp_Pnt(6, 5, 5)), BondDepth(6, BondDepth::LessOrEqual));
    twoRegions();
    parent->updateCompositionBondAfterDimensionChange(boxes, shifts);

    const QList<BondPtr> copies = temporaries(parent);
    ASSERT_EQ(copies.size(), 2);
    // Equal 2 becomes Equal 1, while LessOrEqual 6 becomes LessOrEqual 4. The comparison kind is
    // kept, but the number does not drop by the same amount in both cases.
    EXPECT_EQ(copies.at(0)->getDepth(), BondDepth(1, BondDepth::Equal));
    EXPECT_EQ(copies.at(1)->getDepth(), BondDepth(4, BondDepth::LessOrEqual));
    EXPECT_EQ(copies.at(0)->getParentComposition(), parent);
    EXPECT_TRUE(temporaries(child).isEmpty());
}

TEST_F(BondUpdateTest, segmentAcrossTwoRegionsGivesTwoMovedPieces)
{
    ZOK_REQUIRE_VIEWER(f, false);
    ShapedPtr c = shown(*f);
    auto source = adoptBond(c, std::make_shared<Segment>(gp_Pnt(2, 5, 5), gp_Pnt(18, 5, 5)));
    twoRegions();
    c->updateCompositionBondAfterDimensionChange(boxes, shifts);

    const QList<BondPtr> pieces = temporaries(c);
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_NEAR(pointOf(pieces.at(0), 0).X(), 2.0, 1e-4);
    EXPECT_NEAR(pointOf(pieces.at(0), 1).X(), 10.1, 1e-4); // up to the region's gap
    EXPECT_NEAR(pointOf(pieces.at(1), 0).X(), 9.9 - 3.0, 1e-4);
    EXPECT_NEAR(pointOf(pieces.at(1), 1).X(), 18.0 - 3.0, 1e-4);
    EXPECT_FALSE(source->isActive());
}

// The parts 2..10 and 10..18 move by 0 and -3, giving 2..10 and 7..15. As both still lie in the
// plane y = 5, they are joined into one rectangle over 2..15 instead of two copies.
TEST_F(BondUpdateTest, planeAcrossTwoRegionsInOnePlaneGivesOneRectangle)
{
    ZOK_REQUIRE_VIEWER(f, false);
    ShapedPtr c = shown(*f);
    auto source = adoptBond(c, std::make_shared<FigureShape>(rectangleAtY(5, 2, 18, 2, 8)));
    twoRegions();
    c->updateCompositionBondAfterDimensionChange(boxes, shifts);

    const QList<BondPtr> copies = temporaries(c);
    ASSERT_EQ(copies.size(), 1);
    const Bnd_Box joined = boxOf(copies.first()->getFigure()->topoShape());
    EXPECT_NEAR(extent(joined, 0, false), 2.0, 1e-3);
    EXPECT_NEAR(extent(joined, 0, true), 15.0, 1e-3);
    EXPECT_NEAR(extent(joined, 1, false), 5.0, 1e-3);
    EXPECT_NEAR(extent(joined, 1, true), 5.0, 1e-3);
    EXPECT_NEAR(extent(joined, 2, false), 2.0, 1e-3);
    EXPECT_NEAR(extent(joined, 2, true), 8.0, 1e-3);
    EXPECT_FALSE(source->isActive());

    // A plane in one region gives the common part itself, moved by its region.
    ShapedPtr other = shown(*f);
    // This rectangle lies wholly in the second region, so 12..18 simply becomes 9..15.
    adoptBond(other, std::make_shared<FigureShape>(rectangleAtY(5, 12, 18, 2, 8)));
    other->updateCompositionBondAfterDimensionChange(boxes, shifts);
    ASSERT_EQ(temporaries(other).size(), 1);
    const Bnd_Box moved = boxOf(temporaries(other).first()->getFigure()->topoShape());
    EXPECT_NEAR(extent(moved, 0, false), 9.0, 1e-3);
    EXPECT_NEAR(extent(moved, 0, true), 15.0, 1e-3);
}

// An arc gets no copy, so its source has to stay active or the composition would lose the bond.
TEST_F(BondUpdateTest, arcBondStaysAndIsLoggedPerRegion)
{
    ZOK_REQUIRE_VIEWER(f, false);
    figuretest::LogCapture log;
    ShapedPtr c = shown(*f);
    auto arc = adoptBond(c, std::make_shared<CircleArc>(gp_Pnt(2, 5, 5), gp_Pnt(4, 7, 5), gp_Pnt(6, 5, 5)));
    twoRegions();
    // The result is dropped on purpose: messages from the setup should not enter the count below.
    log.messages();
    c->updateCompositionBondAfterDimensionChange(boxes, shifts);
    EXPECT_TRUE(arc->isActive());
    EXPECT_TRUE(temporaries(c).isEmpty());
    if (log.available()) {
        // The arc spans x = 2..6 and lies in the first region, yet two messages are expected: one
        // per region, whether or not the arc reaches it.
        EXPECT_EQ(log.messages().count(QStringLiteral("Not implemented for ARC")), 2);
    }
}

TEST_F(BondUpdateTest, updatesLeaveOneGenerationAndNoRegionsWakeEveryBond)
{
    ZOK_REQUIRE_VIEWER(f, false);
    ShapedPtr c = shown(*f);
    auto inside = adoptBond(c, std::make_shared<Point3>(gp_Pnt(5, 5, 5)));
    ShapedPtr child = ShapedComposition::make();
    c->attachChild(child);
    // Placed on a child and far from both regions, this bond shows that descendants' bonds are
    // also put to sleep and woken.
    auto outside = adoptBond(child, std::make_shared<Point3>(gp_Pnt(50, 5, 5)), BondDepth(2, BondDepth::Equal));
    twoRegions();
    c->updateCompositionBondAfterDimensionChange(boxes, shifts);
    // The second update must drop the first one's copies and start again from the sources,
    // although these are now asleep. Otherwise the copies would pile up or vanish; one source and
    // one copy make the 2 bonds expected.
    c->updateCompositionBondAfterDimensionChange(boxes, shifts);
    EXPECT_EQ(temporaries(c).size(), 1);
    EXPECT_EQ(c->getCompositionBonds()->size(), 2);
    EXPECT_FALSE(inside->isActive());
    EXPECT_FALSE(outside->isActive());

    QList<TopoDS_Solid> none;
    QList<gp_Vec> noShifts;
    // Empty lists act as a reset: the copies go and the sources wake up, including the one on the
    // child.
    c->updateCompositionBondAfterDimensionChange(none, noShifts);
    EXPECT_TRUE(temporaries(c).isEmpty());
    EXPECT_TRUE(inside->isActive());
    EXPECT_TRUE(outside->isActive());
}

TEST_F(BondUpdateTest, voidRegionDoesNotKeepAnOutsideBondAwake)
{
    ZOK_REQUIRE_VIEWER(f, false);
    ShapedPtr c = shown(*f);
    auto outside = adoptBond(c, std::make_shared<Point3>(gp_Pnt(50, 5, 5)));
    // A default-constructed solid has no geometry and thus no extent. It must count as containing
    // nothing, so the point at x = 50 goes to sleep as it would with the real region alone.
    boxes = {TopoDS_Solid(), BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 10, 10).Solid()};
    shifts = {gp_Vec(0, 0, 0), gp_Vec(0, 0, 0)};
    c->updateCompositionBondAfterDimensionChange(boxes, shifts);
    EXPECT_FALSE(outside->isActive());
}

TEST_F(BondUpdateTest, failingPlaneIntersectionEndsAsAnUpdateWithoutRegions)
{
    ZOK_REQUIRE_VIEWER(f, false);
    figuretest::LogCapture log;
    ShapedPtr c = shown(*f);
    auto point = adoptBond(c, std::make_shared<Point3>(gp_Pnt(5, 5, 5)));
    twoRegions();
    // This first update succeeds and leaves a copy and a sleeping source, so that the failing one
    // has something to undo.
    c->updateCompositionBondAfterDimensionChange(boxes, shifts);
    ASSERT_EQ(temporaries(c).size(), 1);
    ASSERT_FALSE(point->isActive());

    // A plane bond without geometry: the kernel refuses the common part.
    adoptBond(c, std::make_shared<FigureShape>(TopoDS_Shape()));
    log.messages();
    // The failure must not leave a half-made generation behind: the copies are removed and the
    // sources, the plane bond included, are active again.
    c->updateCompositionBondAfterDimensionChange(boxes, shifts);
    EXPECT_TRUE(temporaries(c).isEmpty());
    for (const BondPtr& bond : *c->getCompositionBonds())
        EXPECT_TRUE(bond->isActive());
    if (log.available()) {
        EXPECT_FALSE(log.messages().filter(QStringLiteral("Error while creating intersection shape")).isEmpty());
    }
}

TEST_F(BondUpdateTest, copiesOfATurnedCompositionGoWhereItsPartsGo)
{
    ZOK_REQUIRE_VIEWER(f, false);
    ShapedPtr c = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 100, 50, 20);
    c->setContext(f->context, &mutex);
    adoptBond(c, std::make_shared<Point3>(gp_Pnt(40, 25, 10))); // in the composition's frame
    c->rotate(0.0f, 0.0f, 90.0f);
    // Read after the rotation, since the region, the shift and the expected point below are all
    // carried into project space by this transformation.
    const gp_Trsf placed = c->getPlacement().getTransformation();

    // The region 0..50 along the composition's X moves by -10 along it; both in project space.
    TopoDS_Solid region = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 50, 50, 20).Solid();
    region.Location(TopLoc_Location(placed));
    boxes = {region};
    // A vector takes only the turning part of the transformation, not its translation, which is
    // right for a shift.
    shifts = {gp_Vec(-10, 0, 0).Transformed(placed)};
    c->updateCompositionBondAfterDimensionChange(boxes, shifts);

    const QList<BondPtr> copies = temporaries(c);
    ASSERT_EQ(copies.size(), 1);
    // In the composition's frame the point at x = 40 lies in the region 0..50 and moves to 40 - 10
    // = 30. Shifting along the project's X instead would miss this position.
    const gp_Pnt expected = gp_Pnt(30, 25, 10).Transformed(placed);
    EXPECT_LT(pointOf(copies.first()).Distance(expected), 1e-4);
}
