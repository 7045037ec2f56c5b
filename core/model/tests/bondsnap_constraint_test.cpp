// Drag steps under the constraint of a snapped pair, the candidates where other bonds cross the
// constraint, and the snap onto one of them.

#include "bondsnapsupport.h"

#include <functional>

using namespace bondsnaptest;

namespace {

struct BondConstraint : SnapTest
{
    /// Snaps moving onto target and moves the moving composition by the translation, as the project does.
    static void snapAndMove(const BondPtr& moving, const BondPtr& target)
    {
        gp_Vec translation;
        gp_Pnt m, n;
        ASSERT_TRUE(moving->snap(target, translation, m, n));
        ownerOf(moving)->translate(translation, true);
    }

    /// One drag step through the constraint of the snapped bond.
    static bool step(const gp_Vec& drag, gp_Vec& result, const QList<BondPtr>& snapToList = {})
    {
        gp_Vec d = drag;
        result = gp_Vec(0, 0, 0);
        return CompositionBond::getSnappedBond()->applyConstraint(d, result, snapToList);
    }

    static gp_Vec locationOf(const BondPtr& bond) { return ownerOf(bond)->getPlacement().getLocation(); }
};

} // namespace

TEST_F(BondConstraint, heldBackDragReleasesBeyondTheRadius)
{
    struct Case
    {
        const char* name;
        gp_Pnt point;
        std::function<BondPtr()> target;
    };
    const Case cases[] = {
        {"point on a point", gp_Pnt(0, 0, 0), [] { return pointBond(gp_Pnt(0, 0, 5)); }},
        {"point on a segment seen end-on", gp_Pnt(0, 0, 3),
         [] { return segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 10)); }},
        {"point pulled across a segment", gp_Pnt(4, 0, 0),
         [] { return segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSnapping(gp_Vec(0, 0, 1), 3.0f);
        const BondPtr moving = pointBond(c.point);
        const BondPtr target = c.target();
        snapAndMove(moving, target);
        CompositionBond::markAsSnapped(moving);
        CompositionBond::markAsSnapped(target);
        expectNear(Probe::summaryTranslation, gp_Vec(0, 0, 0));

        gp_Vec result;
        EXPECT_TRUE(step(gp_Vec(0, 1.2, 0), result));
        expectNear(result, gp_Vec(0, 0, 0));
        EXPECT_TRUE(step(gp_Vec(0, 1.2, 0), result));
        expectNear(result, gp_Vec(0, 0, 0));
        EXPECT_FALSE(step(gp_Vec(0, 1.2, 0), result));
        expectNear(result, gp_Vec(0, 3.6, 0));
        EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
        EXPECT_EQ(CompositionBond::getSnappedBond(), nullptr);
        EXPECT_EQ(CompositionBond::getSnappedToBond(), nullptr);
        EXPECT_EQ(CompositionBond::getMarkedBondsSize(), 0);
    }
}

TEST_F(BondConstraint, pointSlidesAlongASlantedSegment)
{
    resetSnapping(gp_Vec(0, 0, 1), 3.0f);
    const BondPtr point = pointBond(gp_Pnt(4, 1, 20));
    snapAndMove(point, segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 5)));

    gp_Vec result;
    ASSERT_TRUE(step(gp_Vec(2, 0, 0), result));
    expectNear(result, gp_Vec(2, 0, 1));
    ASSERT_TRUE(step(gp_Vec(-1, 0, 0), result));
    expectNear(result, gp_Vec(-1, 0, -0.5));
    // A step of zero length has no direction to turn the segment by, and moves nothing.
    ASSERT_TRUE(step(gp_Vec(0, 0, 0), result));
    expectNear(result, gp_Vec(0, 0, 0));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Snapped);
}

TEST_F(BondConstraint, pointLeavingTheProjectedSegmentIsReleasedAtOnce)
{
    const BondPtr point = pointBond(gp_Pnt(4, 1, 20));
    snapAndMove(point, segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 5)));
    // The selection went past the end of the segment.
    ownerOf(point)->translate(gp_Vec(7, 0, 3.5), true);

    gp_Vec result;
    EXPECT_FALSE(step(gp_Vec(0.1, 0, 0), result));
    // Only the short held-back drag comes out: the projected offset of the snap.
    expectNear(result, gp_Vec(0, 1, 0));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
}

TEST_F(BondConstraint, pointOnAPlaneMovesInThePlaneAlongTheView)
{
    CompositionBond::setProjectionVector(gp_Vec(0, 1, 1));
    const BondPtr plane = squareBond();
    const BondPtr point = pointBond(gp_Pnt(5, 5, 0));
    plane->buildProjectedShape();
    point->buildProjectedShape();
    snapAndMove(point, plane);
    ASSERT_EQ(CompositionBond::getSnapType(), CompositionBond::PointToPlane);

    gp_Vec result;
    ASSERT_TRUE(step(gp_Vec(0, 0, 1), result));
    expectNear(result, gp_Vec(0, -1, 0));
    ASSERT_TRUE(step(gp_Vec(2, 1, 0), result));
    expectNear(result, gp_Vec(2, 1, 0));
}

TEST_F(BondConstraint, pointOnAPlaneSeenEdgeOnMovesAlongItsLine)
{
    struct Case
    {
        const char* name;
        bool lineSet;
        gp_Vec expected;
    };
    // A plane whose line was never set gives no move instead of the kernel's null-magnitude failure.
    const Case cases[] = {{"line set when projected edge-on", true, gp_Vec(0, 0.7, 0)},
                          {"no line", false, gp_Vec(0, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSnapping(gp_Vec(1, 0, 0), 2.0f);
        const BondPtr plane = squareBond();
        const BondPtr point = pointBond(gp_Pnt(0, 5, 0));
        if (c.lineSet)
            plane->buildProjectedShape();
        CompositionBond::setBondState(CompositionBond::Snapped);
        Probe::snapType = CompositionBond::PointToPlane;
        Probe::snappedBond = point;
        Probe::snappedToBond = plane;

        gp_Vec result;
        EXPECT_TRUE(step(gp_Vec(0.5, 0.7, 0.2), result));
        expectNear(result, c.expected);
        expectNear(Probe::summaryTranslation, gp_Vec(0.5, 0.7, 0.2) - c.expected);
    }
}

TEST_F(BondConstraint, segmentSlidesAlongASegment)
{
    resetSnapping(gp_Vec(0, 0, 1), 10.0f);
    const BondPtr fixed = segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    const BondPtr moving = segmentBond(gp_Pnt(3, -2, 5), gp_Pnt(3, 2, 5));
    fixed->buildProjectedShape();
    snapAndMove(moving, fixed);
    ASSERT_EQ(CompositionBond::getSnapType(), CompositionBond::SegmentToSegment);
    const gp_Vec before = locationOf(moving);

    gp_Vec result;
    ASSERT_TRUE(step(gp_Vec(1, 0.5, 0), result, {fixed}));
    expectNear(result, gp_Vec(1, 0.5, 0));
    // The trial move is undone: only the caller moves the selection.
    expectNear(locationOf(moving), before);

    // Pulled off the end of the fixed segment, the drag is held back until it is long enough.
    ASSERT_TRUE(step(gp_Vec(8, 0, 0), result, {fixed}));
    expectNear(result, gp_Vec(0, 0, 0));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Snapped);
    EXPECT_FALSE(step(gp_Vec(12, 0, 0), result, {fixed}));
    expectNear(result, gp_Vec(20, 0, 0));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
}

TEST_F(BondConstraint, collinearSegmentsSlideInsteadOfFailing)
{
    const BondPtr fixed = segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    const BondPtr moving = segmentBond(gp_Pnt(2, 0, 0), gp_Pnt(4, 0, 0));
    fixed->buildProjectedShape();
    snapAndMove(moving, fixed);
    ASSERT_EQ(CompositionBond::getSnapType(), CompositionBond::SegmentToSegment);

    // Segments on one line span no plane: the step keeps to their line.
    gp_Vec result;
    ASSERT_TRUE(step(gp_Vec(1, 1, 0), result, {fixed}));
    expectNear(result, gp_Vec(1, 0, 0));
}

TEST_F(BondConstraint, trialMoveOfTheSnappedCompositionIsUndone)
{
    const BondPtr fixed = segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    const BondPtr moving = segmentBond(gp_Pnt(3, -2, 5), gp_Pnt(3, 2, 5));
    const BondPtr companion = pointBond(gp_Pnt(30, 30, 5));
    const BondPtr fixedPoint = pointBond(gp_Pnt(3.5, 0, 0));
    fixed->buildProjectedShape();
    snapAndMove(moving, fixed);
    ownerOf(companion)->translate(gp_Vec(0, 0, -5), true);
    const gp_Vec offset = locationOf(companion) - locationOf(moving);
    const gp_Vec before = locationOf(moving);

    gp_Vec result;
    ASSERT_TRUE(step(gp_Vec(0.3, 0.1, 0), result, {fixed, fixedPoint}));
    // The snapped composition is where it was; the result carries the trial move and the jump.
    expectNear(locationOf(moving), before);
    expectNear(result, gp_Vec(0.5, 0.1, 0));
    EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::SegmentToPoint);
    EXPECT_EQ(CompositionBond::getSnappedToBond(), fixedPoint);

    // The whole selection moves by the result and keeps its shape, with the segment on the point.
    ownerOf(moving)->translate(result, true);
    ownerOf(companion)->translate(result, true);
    expectNear(locationOf(companion) - locationOf(moving), offset);
    EXPECT_NEAR(fixedPoint->distance3d(moving), 0.0, 1e-5);
}

TEST_F(BondConstraint, candidatesOfAPointOnASegmentConstraint)
{
    Probe::snapType = CompositionBond::PointToSegment;
    Probe::snappedToBond = segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    const BondPtr movingSegment = segmentBond(gp_Pnt(3, -1, 2), gp_Pnt(3, 1, 2));
    const BondPtr movingPoint = pointBond(gp_Pnt(8, 8, 8));
    const BondPtr fixedPoint = pointBond(gp_Pnt(1.5, 0, 2));
    const BondPtr saturatedPoint = pointBond(gp_Pnt(1.5, 0.1, 2));
    saturatedPoint->setMaxConnectionNumber(1);
    saturatedPoint->connect(pointBond(gp_Pnt(50, 0, 0)));

    CompositionBond::calculateIntersectionPoints({movingSegment, movingPoint}, {fixedPoint, saturatedPoint});
    // The line through the fixed point along the constraint meets the moving segment at (3, 0, 2).
    ASSERT_EQ(Probe::temporarySnappedPoints.size(), 2);
    EXPECT_EQ(Probe::temporarySnappedPoints[0]->getOriginBond(), movingSegment);
    expectNear(Probe::temporarySnappedPoints[0]->getBondCenter(), gp_Pnt(3, 0, 2));
    EXPECT_EQ(Probe::temporarySnappedPoints[1]->getOriginBond(), movingPoint);
    ASSERT_EQ(Probe::temporarySnappedToPoints.size(), 1);
    EXPECT_EQ(Probe::temporarySnappedToPoints[0]->getOriginBond(), fixedPoint);
    // Keyed by the moving candidates' type text.
    ASSERT_EQ(Probe::temporaryBondRelations.keys(), QStringList{QStringLiteral("rail")});
    EXPECT_EQ(Probe::temporaryBondRelations.value(QStringLiteral("rail")), Probe::temporarySnappedToPoints);

    // The candidate on the moving segment is 1.5 from the fixed point: the selection jumps onto it.
    gp_Vec result;
    ASSERT_TRUE(CompositionBond::snap2dWithConstraint3d(result));
    expectNear(result, gp_Vec(-1.5, 0, 0));
    EXPECT_TRUE(Probe::internalTranslationOccured);
    EXPECT_EQ(Probe::internalSnappedBond, movingSegment);
    EXPECT_EQ(Probe::internalSnappedToBond, fixedPoint);
    EXPECT_TRUE(movingSegment->isMarked());
    EXPECT_TRUE(fixedPoint->isMarked());

    // With the internal snap in force no other is tried and the result stays as it was.
    gp_Vec untouched(7, 7, 7);
    EXPECT_FALSE(CompositionBond::snap2dWithConstraint3d(untouched));
    expectNear(untouched, gp_Vec(7, 7, 7));
}

TEST_F(BondConstraint, internalSnapHoldsTheSelectionUntilPulledAway)
{
    const BondPtr point = pointBond(gp_Pnt(4, 0, 0));
    snapAndMove(point, segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)));
    const BondPtr fixedPoint = pointBond(gp_Pnt(5, 0, 0));
    CompositionBond::calculateIntersectionPoints({point}, {fixedPoint});
    gp_Vec jump;
    ASSERT_TRUE(CompositionBond::snap2dWithConstraint3d(jump));
    expectNear(jump, gp_Vec(1, 0, 0));

    gp_Vec result;
    EXPECT_FALSE(step(gp_Vec(0.5, 0, 0), result));
    expectNear(result, gp_Vec(0, 0, 0));
    EXPECT_TRUE(Probe::internalTranslationOccured);
    // Past the radius the internal snap ends and the whole held-back drag goes on to the constraint.
    step(gp_Vec(1.6, 0, 0), result);
    EXPECT_FALSE(Probe::internalTranslationOccured);
    EXPECT_FALSE(fixedPoint->isMarked());
    EXPECT_EQ(Probe::internalSnappedBond, nullptr);
}

TEST_F(BondConstraint, noCandidatesFindNothing)
{
    Probe::snapType = CompositionBond::PointToSegment;
    Probe::snappedToBond = segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    CompositionBond::calculateIntersectionPoints({}, {});
    gp_Vec result;
    EXPECT_FALSE(CompositionBond::snap2dWithConstraint3d(result));
    EXPECT_FALSE(Probe::internalTranslationOccured);
}

TEST_F(BondConstraint, fixedPointNearTheSnappedSegmentPullsItOn)
{
    // Segment on segment without moving candidates: the nearest point of the snapped segment jumps.
    const BondPtr fixed = segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    const BondPtr moving = segmentBond(gp_Pnt(3, -2, 0), gp_Pnt(3, 2, 0));
    fixed->buildProjectedShape();
    snapAndMove(moving, fixed);
    const BondPtr fixedPoint = pointBond(gp_Pnt(4, 0.5, 0));
    CompositionBond::calculateIntersectionPoints({moving}, {fixed, fixedPoint});
    ASSERT_TRUE(Probe::temporarySnappedPoints.isEmpty());

    gp_Vec result;
    ASSERT_TRUE(CompositionBond::snap2dWithConstraint3d(result));
    expectNear(result, gp_Vec(1, 0, 0));
    EXPECT_EQ(Probe::internalSnappedBond, moving);
    EXPECT_EQ(Probe::internalSnappedToBond, fixedPoint);
}

TEST_F(BondConstraint, segmentOnAPlaneStaysInsideItsOutline)
{
    const BondPtr plane = squareBond();
    const BondPtr segment = segmentBond(gp_Pnt(2, 2, 5), gp_Pnt(4, 4, 5));
    plane->buildProjectedShape();
    snapAndMove(segment, plane);
    ASSERT_EQ(CompositionBond::getSnapType(), CompositionBond::SegmentToPlane);

    gp_Vec result;
    ASSERT_TRUE(step(gp_Vec(1, 0, 3), result));
    expectNear(result, gp_Vec(1, 0, 0));
    expectNear(Probe::summaryTranslation, gp_Vec(0, 0, 0));

    // Once across the outline the step is held back whole.
    ownerOf(segment)->translate(gp_Vec(7, 0, 0), true);
    ASSERT_TRUE(step(gp_Vec(0.5, 0, 0), result));
    expectNear(result, gp_Vec(0, 0, 0));
    expectNear(Probe::summaryTranslation, gp_Vec(0.5, 0, 0));
}

TEST_F(BondConstraint, pointFollowsAnArcInItsPlane)
{
    // The arc lies in the plane z = x + 5; seen along z it is the upper half of the unit circle.
    const BondPtr arc = arcBond(gp_Pnt(1, 0, 6), gp_Pnt(0, 1, 5), gp_Pnt(-1, 0, 4));
    const BondPtr point = pointBond(gp_Pnt(0, 1.5, -20));
    arc->buildProjectedShape();
    point->buildProjectedShape();
    snapAndMove(point, arc);
    ASSERT_EQ(CompositionBond::getSnapType(), CompositionBond::PointToArc);

    gp_Vec result;
    ASSERT_TRUE(step(gp_Vec(1, -1, 0), result));
    // Onto the arc's end at (1, 0, 6); the part of the drag off the arc is held back.
    expectNear(result, gp_Vec(1, -1, 1), 1e-2);
    expectNear(Probe::summaryTranslation, gp_Vec(0, 0, -1) + gp_Vec(0, 0.5, 0), 1e-2);
}
