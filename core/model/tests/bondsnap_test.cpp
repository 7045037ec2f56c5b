// Snapping one bond onto another: projection, refusals, the pairs of figure kinds, distances,
// plane equations and the class-wide state after a snap.

#include "bondsnapsupport.h"
#include "figuretestutil.h"

#include "system/exceptions/baseexception.h"

#include <gp_Quaternion.hxx>
#include <gp_VectorWithNullMagnitude.hxx>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

using namespace bondsnaptest;

namespace {

// The helpers forward to snap() on the first argument, so the first bond is the one that moves and
// the second stays put. The outcome is also kept in static members of CompositionBond, which
// outlive the call: tests read them through the static getters afterwards and call resetSnapping()
// before the next attempt.
struct BondSnap : SnapTest
{
    /// Snaps moving onto target; on success the translation and the two points.
    static bool snapped(const BondPtr& moving, const BondPtr& target, gp_Vec& translation, gp_Pnt& onMoving,
                        gp_Pnt& onTarget)
    {
        return moving->snap(target, translation, onMoving, onTarget);
    }
    // For tests that need only the yes or no. The translation and the points are dropped, but the
    // class-wide snap state is written all the same.
    static bool snapped(const BondPtr& moving, const BondPtr& target)
    {
        gp_Vec v;
        gp_Pnt m, n;
        return moving->snap(target, v, m, n);
    }
};

} // namespace

TEST_F(BondSnap, projectionAlongTheViewingDirection)
{
    // The vector has length 2 on purpose: (3, 4, 9) still lands on (3, 4, 0), so the length of the
    // viewing vector does not scale the projection.
    CompositionBond::setProjectionVector(gp_Vec(0, 0, 2));
    expectNear(CompositionBond::projectPoint(gp_Pnt(3, 4, 9)), gp_Pnt(3, 4, 0));
    expectNear(CompositionBond::projectVector(gp_Vec(1, 1, 1)), gp_Vec(1, 1, 0));

    // A projection line that misses the plane is the specified failure, not a point at the origin.
    Probe::projectionPlane = gp_Pln(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
    // The viewing direction is still z, which runs parallel to the plane x = 0 just set. The line
    // through (1, 1, 1) stays at x = 1 and never meets that plane.
    try {
        CompositionBond::projectPoint(gp_Pnt(1, 1, 1));
        // Without this a projection that returned normally would let the test pass, because the
        // expectation on the message stands only in the handler.
        FAIL() << "a projection without intersection returned a point";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Error while projecting point. No intersection"));
    }
}

TEST_F(BondSnap, pointOntoPointsAndSegments)
{
    struct Case
    {
        const char* name;
        // A factory instead of a finished bond, so that each target is created inside the loop,
        // after the reset for its own case.
        std::function<BondPtr()> target;
        gp_Pnt moving;
        // When false, the target point and the translation of the case are placeholders and are
        // not compared.
        bool snaps;
        gp_Pnt targetPoint;
        gp_Vec translation;
        CompositionBond::SnapType type;
    };
    // The slanted case in numbers: (4, 1, 20) is seen at (4, 1) and its foot on the projected
    // segment is (4, 0), which is 0.4 of the way along. The segment has risen to 0.4 * 5 = 2
    // there, so the target is (4, 0, 2) and the translation (0, -1, -18). The point at (11, 0.5)
    // is only about 1.12 from the end, but its foot falls past x = 10, so it is refused.
    const Case cases[] = {
        {"segment seen end-on: its middle", [] { return segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 10)); },
         gp_Pnt(0.5, 0.5, 3), true, gp_Pnt(0, 0, 5), gp_Vec(-0.5, -0.5, 2), CompositionBond::PointToSegment},
        {"slanted segment: the point that projects onto the foot",
         [] { return segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 5)); }, gp_Pnt(4, 1, 20), true, gp_Pnt(4, 0, 2),
         gp_Vec(0, -1, -18), CompositionBond::PointToSegment},
        {"within the radius of the end but beyond it", [] { return segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0)); },
         gp_Pnt(11, 0.5, 0), false, gp_Pnt(), gp_Vec(), CompositionBond::NoSnap},
        {"point just inside the radius: the full 3D difference", [] { return pointBond(gp_Pnt(1.999, 0, -7)); },
         gp_Pnt(0, 0, 0), true, gp_Pnt(1.999, 0, -7), gp_Vec(1.999, 0, -7), CompositionBond::PointToPoint},
        {"point exactly the radius away", [] { return pointBond(gp_Pnt(2, 0, -7)); }, gp_Pnt(0, 0, 0), false, gp_Pnt(),
         gp_Vec(), CompositionBond::NoSnap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bond state and snap type are class-wide, so a refused case must not start with the
        // result of the case before it.
        resetSnapping();
        const BondPtr moving = pointBond(c.moving);
        const BondPtr target = c.target();
        gp_Vec translation;
        gp_Pnt onMoving, onTarget;
        // Fatal on a mismatch, since the points compared further down have a meaning only after a
        // snap.
        ASSERT_EQ(snapped(moving, target, translation, onMoving, onTarget), c.snaps);
        EXPECT_EQ(CompositionBond::getSnapType(), c.type);
        if (!c.snaps) {
            EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
            continue;
        }
        expectNear(onTarget, c.targetPoint);
        expectNear(onMoving, c.moving);
        // The translation leads from the moving point to the target point in space, depth
        // included, although the match itself is decided on the screen.
        expectNear(translation, c.translation);
    }
}

// The same pair as the slanted case of pointOntoPointsAndSegments, where the translation is (0,
// -1, -18). The summary translation has the opposite sign and no depth: (4, 1, 0) minus (4, 0, 0)
// gives (0, 1, 0).
TEST_F(BondSnap, stateAfterASnapAndItsReset)
{
    const BondPtr moving = pointBond(gp_Pnt(4, 1, 20));
    const BondPtr target = segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 5));
    ASSERT_TRUE(snapped(moving, target));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Snapped);
    EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::PointToSegment);
    // The two getters keep the roles apart: the snapped bond is the one that moves, the snapped-to
    // bond the one that stays.
    EXPECT_EQ(CompositionBond::getSnappedBond(), moving);
    EXPECT_EQ(CompositionBond::getSnappedToBond(), target);
    // The projected moving point minus the projected target point.
    expectNear(Probe::summaryTranslation, gp_Vec(0, 1, 0));

    // Setting another viewing direction is enough to drop the snap. There is no separate reset
    // call here, so the two expectations below rest on the setter alone.
    CompositionBond::setProjectionVector(gp_Vec(0, 1, 0));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
    EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::NoSnap);
}

TEST_F(BondSnap, refusalsComeBeforeAnyGeometry)
{
    // A zero-length target segment raises the kernel's failure as soon as geometry is reached, so
    // every refusal below shows that it came first.
    struct Case
    {
        const char* name;
        // Gives the pair a single reason for refusal. It runs after both bonds exist and before
        // the snap is tried.
        std::function<void(const ProbePtr&, const ProbePtr&)> arrange;
    };
    const Case cases[] = {
        {"target already connected", [](const ProbePtr& m, const ProbePtr& t) { m->connect(t); }},
        {"moving bond at its limit",
         [](const ProbePtr& m, const ProbePtr&) {
             // The single allowed connection is used up by a third bond far away, so moving and
             // target are not connected to each other and only the limit can refuse.
             m->setMaxConnectionNumber(1);
             m->connect(pointBond(gp_Pnt(50, 50, 50)));
         }},
        {"target at its limit",
         [](const ProbePtr&, const ProbePtr& t) {
             // The same set-up on the other side: the limit has to be checked for the target as
             // well as for the moving bond.
             t->setMaxConnectionNumber(1);
             t->connect(pointBond(gp_Pnt(50, 50, 50)));
         }},
        {"bonds of different formats", [](const ProbePtr& m, const ProbePtr&) { m->setOldCompositionVersion(); }},
        {"types that do not join", [](const ProbePtr& m, const ProbePtr&) { m->setConnectsWith({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProbePtr moving = pointBond(gp_Pnt(0, 0, 0));
        const ProbePtr target = segmentBond(gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0));
        c.arrange(moving, target);
        // If a check were moved behind the geometry, this call would throw
        // gp_VectorWithNullMagnitude instead of returning false.
        EXPECT_FALSE(snapped(moving, target));
        EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
    }
    // Without a refusal the degenerate segment reaches the kernel, which raises its failure.
    EXPECT_THROW(snapped(pointBond(gp_Pnt(0, 0, 0)), segmentBond(gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 0))),
                 gp_VectorWithNullMagnitude);
}

TEST_F(BondSnap, pointOverAPlaneSeenFaceOn)
{
    const BondPtr plane = squareBond();
    // Built once and used by every case and by the mirror below. The figure has to exist before
    // snap() is called, which does not build it itself.
    plane->buildProjectedShape();
    struct Case
    {
        gp_Pnt point;
        bool snaps;
        gp_Pnt target;
    };
    // Face-on the radius does not count: the projection has to fall on the projected plane.
    const Case cases[] = {{gp_Pnt(5, 5, 8), true, gp_Pnt(5, 5, 0)},
                          {gp_Pnt(11, 5, 8), false, gp_Pnt()},
                          {gp_Pnt(10, 10, -3), true, gp_Pnt(10, 10, 0)}};
    // The point seen at (11, 5) is only 1 away from the edge x = 10 and is still refused, while
    // (10, 10), right on the corner, counts as being on the plane.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.X());
        resetSnapping();
        const BondPtr moving = pointBond(c.point);
        // Each point is a new bond and needs a figure of its own; without one the snap is refused,
        // whatever the position.
        moving->buildProjectedShape();
        gp_Vec translation;
        gp_Pnt onMoving, onTarget;
        ASSERT_EQ(snapped(moving, plane, translation, onMoving, onTarget), c.snaps);
        if (c.snaps) {
            EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::PointToPlane);
            expectNear(onTarget, c.target);
            // The point moves straight along the viewing direction: from (5, 5, 8) to (5, 5, 0)
            // the translation is (0, 0, -8).
            expectNear(translation, gp_Vec(c.point, c.target));
        }
    }
    // The mirror: the plane moves onto the point.
    resetSnapping();
    // The roles swap: the moving point now lies on the plane, at (5, 5, 0), and the plane has to
    // rise by 8 to reach the bond.
    const BondPtr point = pointBond(gp_Pnt(5, 5, 8));
    point->buildProjectedShape();
    gp_Vec translation;
    gp_Pnt onMoving, onTarget;
    ASSERT_TRUE(snapped(plane, point, translation, onMoving, onTarget));
    EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::PlaneToPoint);
    EXPECT_EQ(CompositionBond::getSnappedBond(), plane);
    expectNear(onMoving, gp_Pnt(5, 5, 0));
    expectNear(translation, gp_Vec(0, 0, 8));
}

// No figure is built for any bond here. The point lies over the square just as in the snapping
// case of pointOverAPlaneSeenFaceOn, so the refusal comes from the lacking figures. It is a plain
// false with a log message, not an exception.
TEST_F(BondSnap, pointNeedsProjectedFiguresForArcsAndPlanes)
{
    figuretest::LogCapture log;
    const BondPtr moving = pointBond(gp_Pnt(5, 5, 8));
    EXPECT_FALSE(snapped(moving, squareBond()));
    EXPECT_FALSE(snapped(moving, arcBond(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0))));
    // The texts are compared only where the log can be captured; the refusals above are checked
    // either way.
    if (log.available()) {
        const QStringList messages = log.messages();
        EXPECT_TRUE(
            messages.contains(QStringLiteral("Jedno z wiazan nie posiada ksztaltu rzutowanego na 2D, point - plane")));
        EXPECT_TRUE(
            messages.contains(QStringLiteral("Jedno z wiazan nie posiada ksztaltu rzutowanego na 2D - point, arc")));
    }
}

TEST_F(BondSnap, pointOntoAnArcAndTheArcOntoAPoint)
{
    // The arc lies in the plane z = x + 5, seen along z.
    const BondPtr arc = arcBond(gp_Pnt(1, 0, 6), gp_Pnt(0, 1, 5), gp_Pnt(-1, 0, 4));
    // Seen at (0, 1.5), the point is 0.5 away from the top of the arc at (0, 1). The plane z = x +
    // 5 puts that top at depth 5, hence the target (0, 1, 5). The point's own depth of -20 has no
    // say in whether it snaps.
    const BondPtr point = pointBond(gp_Pnt(0, 1.5, -20));
    arc->buildProjectedShape();
    point->buildProjectedShape();

    gp_Vec translation;
    gp_Pnt onMoving, onTarget;
    ASSERT_TRUE(snapped(point, arc, translation, onMoving, onTarget));
    EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::PointToArc);
    // The wide tolerance allows for the projected arc being a curve through samples, so the
    // nearest point is found only approximately.
    expectNear(onTarget, gp_Pnt(0, 1, 5), 1e-2);

    resetSnapping();
    ASSERT_TRUE(snapped(arc, point, translation, onMoving, onTarget));
    EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::ArcToPoint);
    EXPECT_EQ(CompositionBond::getSnappedBond(), arc);
    EXPECT_EQ(CompositionBond::getSnappedToBond(), point);
    expectNear(onMoving, gp_Pnt(0, 1, 5), 1e-2);
    expectNear(onTarget, gp_Pnt(0, 1.5, -20));
    // Compared with the points just returned and not with fixed numbers, so the inexact point on
    // the arc does not loosen this check.
    expectNear(translation, gp_Vec(onMoving, onTarget));
}

TEST_F(BondSnap, segmentsSnapOnlyWhereTheirProjectionsMeet)
{
    struct Case
    {
        const char* name;
        gp_Pnt a1, a2, b1, b2;
        // Set anew for each case to show that it has no influence: a crossing snaps at 0.001,
        // while parallels 0.5 apart are refused at 2.
        float radius;
        bool snaps;
        gp_Vec translation;
    };
    // Both crossing segments meet at (0, 0) on the screen, at depths 0 and 40, which gives the
    // translation (0, 0, 40). The segment seen end-on shrinks to the point (0, 0), which lies on
    // the projected target, and is refused all the same.
    const Case cases[] = {
        {"crossing at depths 0 and 40, tiny radius", gp_Pnt(0, -5, 0), gp_Pnt(0, 5, 0), gp_Pnt(-5, 0, 40),
         gp_Pnt(5, 0, 40), 0.001f, true, gp_Vec(0, 0, 40)},
        {"crossing, huge radius", gp_Pnt(0, -5, 0), gp_Pnt(0, 5, 0), gp_Pnt(-5, 0, 40), gp_Pnt(5, 0, 40), 100.0f, true,
         gp_Vec(0, 0, 40)},
        {"parallel, 0.5 apart", gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0), gp_Pnt(0, 0.5, 3), gp_Pnt(10, 0.5, 3), 2.0f, false,
         gp_Vec()},
        {"moving one seen end-on", gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 10), gp_Pnt(-5, 0, 40), gp_Pnt(5, 0, 40), 2.0f, false,
         gp_Vec()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSnapping(gp_Vec(0, 0, 1), c.radius);
        const BondPtr moving = segmentBond(c.a1, c.a2);
        const BondPtr target = segmentBond(c.b1, c.b2);
        // Only the target gets a figure. The crossing cases snap nonetheless, so this pair does
        // not depend on a figure of the moving segment.
        target->buildProjectedShape();
        gp_Vec translation;
        gp_Pnt onMoving, onTarget;
        ASSERT_EQ(snapped(moving, target, translation, onMoving, onTarget), c.snaps);
        if (c.snaps) {
            EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::SegmentToSegment);
            expectNear(translation, c.translation);
        }
    }
}

TEST_F(BondSnap, segmentOntoAPlaneOnlyWhollyInsideOrOutsideItsOutline)
{
    const BondPtr plane = squareBond();
    plane->buildProjectedShape();
    struct Case
    {
        const char* name;
        gp_Pnt a, b;
        bool snaps;
        gp_Pnt onMoving;
    };
    // In the first case the ends are 5 and 7 above the plane, so the end at (2, 2, 5) moves, by
    // (0, 0, -5). In the third the segment runs from (5, 5) across the edge x = 10 to (15, 5), and
    // cutting the outline rules the snap out.
    const Case cases[] = {
        {"inside, the end nearer the plane moves", gp_Pnt(2, 2, 5), gp_Pnt(8, 8, 7), true, gp_Pnt(2, 2, 5)},
        {"inside, a tie takes the first end", gp_Pnt(2, 2, 5), gp_Pnt(8, 8, 5), true, gp_Pnt(2, 2, 5)},
        {"one end inside, one outside", gp_Pnt(5, 5, 5), gp_Pnt(15, 5, 5), false, gp_Pnt()},
        {"apart from the outline", gp_Pnt(20, 20, 5), gp_Pnt(30, 30, 5), false, gp_Pnt()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSnapping();
        const BondPtr segment = segmentBond(c.a, c.b);
        gp_Vec translation;
        gp_Pnt onMoving, onTarget;
        ASSERT_EQ(snapped(segment, plane, translation, onMoving, onTarget), c.snaps);
        if (!c.snaps)
            continue;
        EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::SegmentToPlane);
        expectNear(onMoving, c.onMoving);
        expectNear(translation, gp_Vec(0, 0, -c.onMoving.Z()));

        // The mirror: the plane moves onto the segment by the opposite translation.
        resetSnapping();
        // A vector of its own, because the translation of the first snap is still needed for the
        // comparison below. The two points are reused and overwritten, so they are checked before
        // this.
        gp_Vec back;
        ASSERT_TRUE(snapped(plane, segment, back, onMoving, onTarget));
        EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::PlaneToSegment);
        EXPECT_EQ(CompositionBond::getSnappedBond(), plane);
        expectNear(back, translation.Reversed());
    }
}

TEST_F(BondSnap, pairsWithoutASnapNeverSnap)
{
    // Every pair overlaps on the screen, so only the kind decides.
    auto arc = [] { return arcBond(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0)); };
    // On the screen this line cuts the unit half circle at y = 0.5, near x = 0.87 and x = -0.87.
    auto segment = [] { return segmentBond(gp_Pnt(-2, 0.5, 0), gp_Pnt(2, 0.5, 0)); };
    auto plane = [] { return squareBond(4, 0, -2, -2); };
    struct Case
    {
        const char* name;
        // Factories, so that a pair of equal kinds, such as arc onto arc, consists of two separate
        // bonds and not of one bond snapped onto itself.
        std::function<BondPtr()> moving, target;
    };
    const Case cases[] = {{"arc onto segment", arc, segment}, {"arc onto arc", arc, arc},
                          {"arc onto plane", arc, plane},     {"plane onto arc", plane, arc},
                          {"plane onto plane", plane, plane}, {"segment onto arc", segment, arc}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetSnapping();
        const BondPtr moving = c.moving();
        const BondPtr target = c.target();
        // Both figures are built, so that a lacking figure cannot be the cause of the refusal.
        moving->buildProjectedShape();
        target->buildProjectedShape();
        EXPECT_FALSE(snapped(moving, target));
        EXPECT_EQ(CompositionBond::getSnapType(), CompositionBond::NoSnap);
        EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
    }
}

TEST_F(BondSnap, distancesInSpace)
{
    const BondPtr plane = squareBond();
    struct Case
    {
        const char* name;
        gp_Pnt a, b;
        float expected;
    };
    // The standing segment touches the plane at (5, 5, 0), yet 100000 is expected instead of 0:
    // contact by one end does not count as lying on the plane.
    const Case cases[] = {
        {"segment standing on the plane by one end", gp_Pnt(5, 5, 0), gp_Pnt(5, 5, 4), 100000.0f},
        {"segment lying in the plane", gp_Pnt(2, 2, 0), gp_Pnt(8, 3, 0), 0.0f},
        {"segment above the plane", gp_Pnt(2, 2, 3), gp_Pnt(8, 3, 3), 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BondPtr segment = segmentBond(c.a, c.b);
        // Measured from both sides, because the result must not depend on which bond is asked.
        EXPECT_NEAR(segment->distance3d(plane), c.expected, 1e-4);
        EXPECT_NEAR(plane->distance3d(segment), c.expected, 1e-4);
    }
    EXPECT_TRUE(segmentBond(gp_Pnt(2, 2, 0), gp_Pnt(8, 3, 0))->checkConstraint3d(plane));
    // One end of this segment lies exactly in the plane; the large distance is what keeps the
    // constraint from holding.
    EXPECT_FALSE(segmentBond(gp_Pnt(5, 5, 0), gp_Pnt(5, 5, 4))->checkConstraint3d(plane));
    EXPECT_NEAR(pointBond(gp_Pnt(0, 3, 4))->distance3d(pointBond(gp_Pnt(0, 0, 0))), 5.0, 1e-5);
    EXPECT_NEAR(pointBond(gp_Pnt(5, 2, 7))->distance3d(segmentBond(gp_Pnt(0, 0, 7), gp_Pnt(10, 0, 7))), 2.0, 1e-5);
}

// Straight segment pairs are measured without the kernel; the figure must be the kernel's own, on
// compositions turned and moved, for crossing, parallel, collinear, touching and skew pairs.
TEST_F(BondSnap, segmentPairsMeasureAsTheKernelDoes)
{
    struct Pair
    {
        gp_Pnt a1, a2, b1, b2;
    };
    // A vector, because the random pairs are appended to these six. In the trace, indices 0 to 5
    // are the hand-written pairs.
    std::vector<Pair> pairs = {
        {gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(1, -1, 0), gp_Pnt(1, 1, 0)},  // crossing
        {gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(3, 1, 0)},   // parallel, overlapping
        {gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(3, 0, 0), gp_Pnt(5, 0, 0)},   // collinear, apart
        {gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(2, 3, 1)},   // one shared end
        {gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(1, 0.5, 2), gp_Pnt(1, 3, 7)}, // skew, nearest at an end
        {gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0), gp_Pnt(1, -1, 2), gp_Pnt(1, 1, 2)},  // skew, nearest inside both
    };
    // The fixed seed repeats the same pairs on every run of one build, so an index reported by a
    // failure can be looked at again.
    std::mt19937 random(107);
    std::uniform_real_distribution<double> coordinate(-3.0, 3.0);
    auto anywhere = [&] { return gp_Pnt(coordinate(random), coordinate(random), coordinate(random)); };
    for (int i = 0; i < 200; ++i)
        pairs.push_back({anywhere(), anywhere(), anywhere(), anywhere()});

    for (size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE(i);
        const Pair& p = pairs[i];
        const ProbePtr first = segmentBond(p.a1, p.a2);
        const ProbePtr second = segmentBond(p.b1, p.b2);
        first->getParentComposition()->translate(gp_Vec(0.5, -1.25, 2.0), false);
        // The angle runs through 0, 0.3 and so on up to 1.8 radians and starts over, so the pairs
        // 0, 7, 14 are measured without a turn.
        first->getParentComposition()->rotate(gp_Quaternion(gp_Vec(1, 2, 3).Normalized(), 0.3 * double(i % 7)));
        second->getParentComposition()->translate(gp_Vec(-0.75, 0.25, 0.5), false);
        gp_Pnt onFirst, onSecond;
        // The reference is taken from the placed shapes, so it includes the moves above. A segment
        // formula that ignored the composition's position would differ from it.
        const float kernel = Probe::shapeShapeDistance(first->get3dShape(), second->get3dShape(), onFirst, onSecond);
        EXPECT_NEAR(first->distance3d(second), kernel, 1e-6);
        EXPECT_NEAR(second->distance3d(first), kernel, 1e-6);
        // Asking for the closest points still goes to the kernel.
        EXPECT_EQ(first->distance3d(second, &onFirst, &onSecond), kernel);
    }
}

TEST_F(BondSnap, failingDistanceIsNoContact)
{
    figuretest::LogCapture log;
    // A bond without composition has no placed shape: the kernel cannot measure it.
    const BondPtr orphan =
        std::make_shared<CompositionBond>(std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)));
    const BondPtr plane = squareBond();
    // A failed measurement is reported as infinity and not as an exception or zero, so the
    // constraint below fails as it would for bonds far apart.
    EXPECT_EQ(orphan->distance3d(plane), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(orphan->checkConstraint3d(plane));

    gp_Pnt a, b;
    EXPECT_EQ(Probe::shapeShapeDistance(TopoDS_Shape(), plane->get3dShape(), a, b),
              std::numeric_limits<float>::infinity());
    if (log.available()) {
        const QStringList handled = log.handled();
        // Fatal, because first() must not be called on an empty list.
        ASSERT_FALSE(handled.isEmpty());
        // Only the beginning is compared; what follows is the kernel's own text.
        EXPECT_TRUE(handled.first().startsWith(
            QStringLiteral("!!!HANDLE: OpenCASCADE exception while calculating distance: ")));
    }
}

TEST_F(BondSnap, distancesOnTheScreen)
{
    const BondPtr near = pointBond(gp_Pnt(0, 0, 50));
    // On the screen the points differ by (3, 4), which gives 5; the 100 units between them in
    // depth do not count.
    const BondPtr far = pointBond(gp_Pnt(3, 4, -50));
    EXPECT_NEAR(near->distance2d(far), 5.0, 1e-5);
    EXPECT_FALSE(near->checkConstraint2d(far));

    const BondPtr crossing = segmentBond(gp_Pnt(0, -5, 0), gp_Pnt(0, 5, 0));
    const BondPtr other = segmentBond(gp_Pnt(-5, 0, 40), gp_Pnt(5, 0, 40));
    // Both segments need their figures for the collision test on the screen.
    crossing->buildProjectedShape();
    other->buildProjectedShape();
    EXPECT_TRUE(crossing->bond2dcollision(other));
    EXPECT_TRUE(crossing->checkConstraint2d(other));
    // The same pair that collides on the screen is 40 apart in space, so a hit in 2D says nothing
    // about contact in 3D.
    EXPECT_NEAR(crossing->distance3d(other), 40.0, 1e-4);
}

TEST_F(BondSnap, bondCentreAndPlaneEquations)
{
    // For an arc the centre is that of its circle, here the origin, and not a point on the arc
    // itself.
    expectNear(arcBond(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0))->getBondCenter(), gp_Pnt(0, 0, 0));
    expectNear(segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(4, 2, 0))->getBondCenter(), gp_Pnt(2, 1, 0));
    expectNear(pointBond(gp_Pnt(1, 2, 3))->getBondCenter(), gp_Pnt(1, 2, 3));
    expectNear(squareBond()->getBondCenter(), gp_Pnt(5, 5, 0), 1e-3);

    // Starting from 1 makes sure that the zeros expected below were really written by the call.
    float a = 1, b = 1, c = 1, d = 1;
    CompositionBond::calculatePlaneEquation(segmentBond(gp_Pnt(0, 0, 3), gp_Pnt(4, 0, 3)),
                                            segmentBond(gp_Pnt(1, 5, 3), gp_Pnt(2, 7, 3)), a, b, c, d);
    EXPECT_NEAR(a, 0, 1e-6);
    EXPECT_NEAR(b, 0, 1e-6);
    EXPECT_NEAR(std::fabs(c), 1, 1e-6);
    // A plane at z = 3 satisfies c * 3 + d = 0, so d = -3c. Written this way the check holds for
    // either direction of the normal.
    EXPECT_NEAR(d, -3 * c, 1e-5);
    // Segments on one line give no plane.
    CompositionBond::calculatePlaneEquation(segmentBond(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)),
                                            segmentBond(gp_Pnt(2, 0, 0), gp_Pnt(3, 0, 0)), a, b, c, d);
    // A zero normal is the sign for no plane, as nothing is thrown. A caller has to test for it
    // before dividing by the length of the normal.
    EXPECT_EQ(gp_Vec(a, b, c).Magnitude(), 0.0);
    EXPECT_EQ(d, 0.0f);

    // The plane bond in place: its composition moved up by 2.
    const BondPtr plane = squareBond(10, 1);
    // The square lies at height 1 and is raised by 2, so the equation has to describe z = 3.
    // Without the composition's move d would be -c.
    ownerOf(plane)->translate(gp_Vec(0, 0, 2), true);
    plane->getPlaneEquation3D(a, b, c, d);
    EXPECT_NEAR(std::fabs(c), 1, 1e-6);
    EXPECT_NEAR(d, -3 * c, 1e-5);
    // A point has no plane: the coefficients left over from the square must be overwritten with
    // zeros.
    pointBond(gp_Pnt(0, 0, 0))->getPlaneEquation3D(a, b, c, d);
    EXPECT_EQ(gp_Vec(a, b, c).Magnitude(), 0.0);
}
