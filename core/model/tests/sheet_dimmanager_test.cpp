// The projection dimension manager over chosen primitives and a projection whose shown points the test
// decides: pruning, the offered points, lines and arcs, pick cells, picking and its stored form.

#include "core/model/geometry/geometry.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/tests/dimmanagertestsupport.h"
#include "core/model/tests/projector/projectiontestsupport.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

#include <sys/resource.h>

using namespace dimtest;

namespace {

/// Calibration 1 (sheet point = (x, -y)), pick radius 10; both given back afterwards.
class DimManager : public ::testing::Test
{
protected:
    // The pick radius and the calibration are static, so a value set here would reach later tests
    // in the same process. The old radius must be read before it is overwritten, because TearDown
    // writes savedRadius back.
    void SetUp() override
    {
        savedRadius = ProjectionDimManager::pickRadius;
        Sheet::calibrationMultiplier = 1.0f;
        ProjectionDimManager::pickRadius = 10.0f;
    }
    void TearDown() override { ProjectionDimManager::pickRadius = savedRadius; }

    /// A projection that shows the 3D points (front view, calibration 1).
    std::shared_ptr<StubProjection> showing(const std::vector<gp_Pnt>& shown,
                                            const QRectF& rect = QRectF(-10, -60, 80, 80))
    {
        // The default rectangle is in sheet coordinates, where y is the negated model y: x from
        // -10 to 70 and y from -60 to 20 cover model points with y between -20 and 60.
        auto projection = StubProjection::make(rect);
        for (const gp_Pnt& p : shown)
            projection->show(sheetOf(p));
        return projection;
    }

    // A member, so it is constructed before SetUp changes the calibration and destroyed after
    // TearDown has run. TearDown itself gives back the radius alone.
    projectiontest::SheetModes modes;
    float savedRadius = 10.0f;
};

gp_Pnt at(double x, double y = 0.0, double z = 0.0)
{
    return gp_Pnt(x, y, z);
}

// Takes a model point to the position a pick expects: first to the sheet (y negated), then through
// the projection to the scene. Passing sheetOf(p) straight to a pick would leave out the second
// step.
QPointF scenePoint(const std::shared_ptr<StubProjection>& projection, const gp_Pnt& p)
{
    return sceneOf(*projection, sheetOf(p));
}

} // namespace

// Pruning has to keep three index spaces in step: compositions, vertices within a composition, and
// the vertex numbers held by edges and arcs.
TEST_F(DimManager, pruningDropsUnshownVerticesRenumbersEdgesAndKeepsArcCentres)
{
    StoredComposition kept;
    for (int k = 0; k < 9; ++k)
        kept.points.push_back(at(10.0 * k, 5.0));
    // With vertices 1 and 5 not shown, {3, 7} keeps both ends while {1, 2} and {0, 5} lose one
    // each, and an edge needs both.
    kept.edges = {{3, 7}, {1, 2}, {0, 5}};
    // An arc lists start, middle, end and centre. The first has its start and end shown and so
    // holds on to centre 8; the second has neither of its ends shown and goes.
    kept.arcs = {{{0, 2, 4, 8}}, {{1, 5, 1, 8}}};
    StoredComposition gone;
    gone.points = {at(500, 500), at(600, 500)};
    gone.edges = {{0, 1}};
    std::vector<gp_Pnt> shown;
    for (int k : {0, 2, 3, 4, 6, 7})
        shown.push_back(kept.points[size_t(k)]);
    auto projection = showing(shown);
    // The composition that shows nothing comes first, so its removal moves the other from index 0
    // + 1 to 0. Lists that were not shortened together would then disagree.
    auto manager = managerOn(projection, {gone, kept});
    ASSERT_EQ(manager->getPoints().size(), 2);

    manager->initializePoints();

    // The composition showing nothing leaves all five lists; vertices 1 and 5 go, centre 8 stays.
    ASSERT_EQ(manager->getPaths().size(), 1);
    ASSERT_EQ(manager->getTransformations().size(), 1);
    ASSERT_EQ(manager->getPoints().size(), 1);
    // Of nine vertices 0, 2, 3, 4, 6, 7 and 8 remain and become 0 to 6. Thus edge {3, 7} turns
    // into {2, 5} and arc {0, 2, 4, 8} into {0, 1, 3, 6}.
    EXPECT_EQ(manager->getPoints().at(0).size(), 7);
    EXPECT_NEAR(manager->getPoints().at(0).last().X(), 80.0, 1e-6);
    EXPECT_EQ(manager->getEdges().at(0), (QList<QList<int>>{{2, 5}}));
    EXPECT_EQ(manager->getArcs().at(0), (QList<QList<int>>{{0, 1, 3, 6}}));
    // The unshown centre is no offered point.
    EXPECT_EQ(manager->getDimPoints().size(), 6);
    // Sources name the composition by its index after pruning, so they must be 0 here and not the
    // 1 it had in the input.
    for (const auto& source : manager->getDimPointSources())
        EXPECT_EQ(source.first, 0);
}

TEST_F(DimManager, anArcWithOneDrawnEndKeepsItsOtherPoints)
{
    // Only the start is a corner of the drawing: middle and end stay, and so does the arc.
    StoredComposition c;
    // The fifth vertex is neither shown nor named by the arc, so it is the one that pruning
    // removes: five become four, and the arc's numbers stay as they were.
    c.points = {at(10, 0), at(0, 10), at(-10, 0), at(0, 0), at(50, 50)};
    c.arcs = {{{0, 1, 2, 3}}};
    auto projection = showing({c.points[0]});
    auto manager = managerOn(projection, {c});
    manager->initializeArcs();
    EXPECT_EQ(manager->getPoints().at(0).size(), 4);
    EXPECT_EQ(manager->getArcs().at(0), (QList<QList<int>>{{0, 1, 2, 3}}));
    EXPECT_EQ(manager->getDimArcs().size(), 1);
    // Being kept for an arc does not make a vertex an offered point: four are stored, but the
    // drawing shows one and one is offered.
    manager->initializePoints();
    EXPECT_EQ(manager->getDimPoints().size(), 1);
}

TEST_F(DimManager, everyInitialisationRunsOnceAndAllThreeMakeItInitialised)
{
    StoredComposition c;
    c.points = {at(0), at(20), at(40, 20), at(20, 20)};
    c.edges = {{0, 1}, {1, 2}};
    // Start (0, 0), middle (20, 20) and end (40, 20) are not in line, so the arc passes the
    // collinearity test and is offered.
    c.arcs = {{{0, 3, 2, 1}}};
    auto projection = showing(c.points);
    auto manager = managerOn(projection, {c});
    EXPECT_FALSE(manager->isInitialized());
    manager->initializePoints();
    EXPECT_FALSE(manager->isInitialized());
    manager->initializeLines();
    EXPECT_FALSE(manager->isInitialized());
    manager->initializeArcs();
    EXPECT_TRUE(manager->isInitialized());

    const auto points = manager->getDimPoints();
    const auto lines = manager->getDimLines();
    const auto arcs = manager->getDimArcs();
    const auto cells = manager->getCellRects();
    // A changed drawing would change every list if anything ran again.
    projection->item()->getPointsPtr()->clear();
    // (5, 5) is no vertex of the composition. A second pruning against this drawing would find no
    // shown vertex, so unchanged lists prove that initialize() skipped all three parts.
    projection->show(sheetOf(at(5, 5)));
    manager->initialize();
    EXPECT_EQ(manager->getDimPoints(), points);
    EXPECT_EQ(manager->getDimLines(), lines);
    EXPECT_EQ(manager->getDimArcs().size(), arcs.size());
    EXPECT_EQ(manager->getCellRects(), cells);
    EXPECT_EQ(lines.size(), 2);
    EXPECT_EQ(arcs.size(), 1);
}

TEST_F(DimManager, coincidingPointsOfTwoCompositionsKeepTheOneTheDrawingShows)
{
    // (1, 1) and (1.02, 1) share the tenths hash and lie within 0.1.
    StoredComposition shallow;
    // The two vertices differ in depth, 5 against 9, and that decides which one is kept when they
    // fall together on the sheet.
    shallow.points = {at(1.0, 1.0, 5.0)};
    StoredComposition deep;
    deep.points = {at(1.02, 1.0, 9.0)};
    struct Case
    {
        bool visible;
        int expectedSource;
    };
    // Seen: the greater depth (nearer the viewer) wins; only hidden: the smaller one.
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        auto projection = StubProjection::make(QRectF(-10, -60, 80, 80));
        // One shown point has to match both vertices, the second from 0.02 away. Otherwise pruning
        // would drop a composition before the two could compete, and source index 1 could not
        // occur.
        projection->show(sheetOf(at(1.0, 1.0)), c.visible);
        auto manager = managerOn(projection, {shallow, deep});
        manager->initializePoints();
        ASSERT_EQ(manager->getDimPoints().size(), 1) << c.visible;
        EXPECT_EQ(manager->getDimPointSources().at(0).first, c.expectedSource) << c.visible;
    }
    // In the other order the first one met already has the greater depth.
    auto projection = showing({at(1.0, 1.0)});
    // With the deeper composition first, index 0 is expected again, this time for depth 9.
    // Together with the loop this shows that depth decides, not the order of the compositions.
    auto manager = managerOn(projection, {deep, shallow});
    manager->initializePoints();
    ASSERT_EQ(manager->getDimPoints().size(), 1);
    EXPECT_EQ(manager->getDimPointSources().at(0).first, 0);
}

TEST_F(DimManager, edgesSeenEndOnAreNotOfferedButEdgesWhoseEndsHashAlikeAre)
{
    StoredComposition c;
    // (0, 0) and (0.205, -10.205) have one QPointF hash; the third edge runs along the view.
    c.points = {at(0, 0), at(0.205, 10.205), at(30, 30, 0), at(30, 30, 40)};
    // Vertices 2 and 3 differ in z alone, by 40, and both land on sheet point (30, -30). The
    // second edge therefore has no length in the drawing, though it is 40 long in space.
    c.edges = {{0, 1}, {2, 3}};
    auto projection = showing(c.points);
    // A precondition of the test: if the hashes differed, the first edge would pass even with end
    // points compared by hash, and the expectations below would prove nothing.
    ASSERT_EQ(qHash(sheetOf(c.points[0])), qHash(sheetOf(c.points[1])));
    auto manager = managerOn(projection, {c});
    manager->initializeLines();
    ASSERT_EQ(manager->getDimLines().size(), 1);
    EXPECT_NEAR(manager->getDimLines().at(0).length(), std::hypot(0.205, 10.205), 1e-4);
    // A source is a pair of composition index and edge index, both after pruning.
    EXPECT_EQ(manager->getDimLineSources().at(0), qMakePair(qint32(0), qint32(0)));
}

TEST_F(DimManager, arcsAreOfferedAsThirtyTwoSegmentsAndCollinearOnesNot)
{
    StoredComposition c;
    c.points = {at(10, 0), at(0, 10), at(-10, 0), at(0, 0), at(20, 0), at(30, 0), at(40, 0)};
    // The second arc runs through (20, 0), (30, 0) and (40, 0), which define no circle. All its
    // points are shown, so pruning keeps it and it is the offering step that leaves it out.
    c.arcs = {{{0, 1, 2, 3}}, {{4, 5, 6, 3}}};
    auto projection = showing(c.points);
    auto manager = managerOn(projection, {c});
    manager->initializeArcs();
    ASSERT_EQ(manager->getDimArcs().size(), 1);
    const QPainterPath path = manager->getDimArcs().at(0);
    // Each of the 32 segments contributes its own start and end, hence 64 elements. One joined
    // line of 32 segments would have 33.
    EXPECT_EQ(path.elementCount(), 64);
    // Every sampled point lies on the circle of radius 10.
    for (int i = 0; i < path.elementCount(); ++i)
        EXPECT_NEAR(std::hypot(path.elementAt(i).x, path.elementAt(i).y), 10.0, 1e-6);
    EXPECT_EQ(manager->getDimArcEnds().at(0), QLineF(QPointF(10, 0), QPointF(-10, 0)));
    EXPECT_EQ(manager->getDimArcSources().at(0), qMakePair(qint32(0), qint32(0)));
}

TEST_F(DimManager, smallDrawingHasOneCellLargeOneHasLeavesOfFiftyMillimetres)
{
    StoredComposition c;
    c.points = {at(0)};
    // 45 mm grows to 49.5 mm: still one cell.
    auto smallProjection = showing(c.points, QRectF(0, 0, 45, 45));
    auto small = managerOn(smallProjection, {c});
    small->initializePoints();
    EXPECT_EQ(small->getCellRects().size(), 1);
    // A child pair of (-1, -1) marks a leaf; the loop further down relies on the same mark.
    EXPECT_EQ(small->getCellChildren().at(0), qMakePair(qint32(-1), qint32(-1)));

    // Changed only after the small case is finished, as sheet positions depend on it. From here a
    // length in millimetres is multiplied by k, the 50 mm limit included.
    Sheet::calibrationMultiplier = 3.7792895f;
    const double k = Sheet::calibrationMultiplier;
    StoredComposition grid;
    for (int i = 0; i <= 30; ++i)
        for (int j = 0; j <= 12; ++j)
            grid.points.push_back(at(10.0 * i, -10.0 * j));
    // The rectangle matches the grid's extent, 300 by 120 mm. The y values of the grid are
    // negative so that they become positive on the sheet and fall inside it.
    auto projection = StubProjection::make(QRectF(0, 0, 300 * k, 120 * k));
    for (const gp_Pnt& p : grid.points)
        projection->show(sheetOf(p));
    auto manager = managerOn(projection, {grid});
    manager->initializePoints();
    const auto rects = manager->getCellRects();
    const auto children = manager->getCellChildren();
    const auto cellPoints = manager->getCellPoints();
    ASSERT_GT(rects.size(), 1);
    // The root is last and is the grown rectangle.
    EXPECT_NEAR(rects.last().width(), 330 * k, 1e-3);
    // The root is one tenth larger than the drawing in each direction: 300 becomes 330 and 120
    // becomes 132.
    EXPECT_NEAR(rects.last().height(), 132 * k, 1e-3);
    // One counter for each offered point. A point lost in splitting would stay at 0, and one on a
    // border taken by two leaves would reach 2.
    QVector<int> seen(manager->getDimPoints().size(), 0);
    for (int cell = 0; cell < rects.size(); ++cell) {
        // Inner cells only divide the area and hold no points, so the size limit is checked on
        // leaves alone.
        if (children.at(cell).first != -1) {
            EXPECT_TRUE(cellPoints.at(cell).isEmpty());
            continue;
        }
        EXPECT_LE(rects.at(cell).width(), 50 * k + 1e-5);
        EXPECT_LE(rects.at(cell).height(), 50 * k + 1e-5);
        for (int u : cellPoints.at(cell)) {
            ++seen[u];
            EXPECT_TRUE(rects.at(cell).contains(manager->getDimPoints().at(u)));
        }
    }
    // 31 columns by 13 rows give 403 points. Neighbours lie 10 mm apart, so none of them may have
    // been merged as coinciding.
    EXPECT_EQ(seen.size(), 31 * 13);
    for (int count : seen)
        EXPECT_EQ(count, 1);
}

TEST_F(DimManager, pickedPointsComeNearestLast)
{
    // Gathered from the last vertex down: met at distances 5, 1 and 2 from (0, 0).
    StoredComposition c;
    c.points = {at(2, 0), at(1, 0), at(5, 0)};
    auto projection = showing(c.points);
    auto manager = managerOn(projection, {c});
    manager->initializePoints();
    // All three lie within the radius of 10. The order 2, 5, 1 is what comes of appending a point
    // nearer than the best so far and prepending any other: [5], [5, 1], [2, 5, 1]. Only the last
    // place is therefore meaningful; the rest is not sorted by distance.
    const auto picked = manager->pickPoints(scenePoint(projection, at(0, 0)));
    ASSERT_EQ(picked.size(), 3);
    EXPECT_NEAR(picked.at(0)->getCoords3d().at(0).X(), 2.0, 1e-9);
    EXPECT_NEAR(picked.at(1)->getCoords3d().at(0).X(), 5.0, 1e-9);
    EXPECT_NEAR(picked.at(2)->getCoords3d().at(0).X(), 1.0, 1e-9);
    EXPECT_EQ(picked.at(2)->getType(), DimensionGraphicsItem::Point);
    // Beyond the pick distance nothing is offered.
    EXPECT_TRUE(manager->pickPoints(scenePoint(projection, at(30, 30))).isEmpty());
}

TEST_F(DimManager, picksBeforeTheirInitialisationOrWithoutProjectionAreEmpty)
{
    StoredComposition c;
    c.points = {at(0), at(20), at(10, 10), at(0, 10)};
    c.edges = {{0, 1}};
    c.arcs = {{{0, 2, 1, 3}}};
    auto projection = showing(c.points);
    auto manager = managerOn(projection, {c});
    // The middle of edge {0, 1}, 10 from either end. The same position is picked before and after
    // initialisation, so the later hit shows that the earlier empty result came from the state and
    // not from the place.
    const QPointF onEdge = scenePoint(projection, at(10, 0));
    EXPECT_TRUE(manager->pickPoints(scenePoint(projection, at(0))).isEmpty());
    EXPECT_TRUE(manager->pickLines(onEdge).isEmpty());
    EXPECT_TRUE(manager->pickArcs(onEdge).isEmpty());
    manager->initialize();
    EXPECT_FALSE(manager->pickPoints(scenePoint(projection, at(0))).isEmpty());
    EXPECT_EQ(manager->pickLines(onEdge).size(), 1);
    EXPECT_FALSE(manager->pickArcs(scenePoint(projection, at(0))).isEmpty());

    // The projection gone: nothing runs, nothing is picked.
    auto orphan = managerOn(projection, {c});
    // Drops the last owner, as the managers do not keep their projection alive. Both the fresh and
    // the initialised manager have to cope with a projection that has ended.
    projection.reset();
    orphan->initialize();
    EXPECT_FALSE(orphan->isPointsInitialized());
    EXPECT_FALSE(orphan->isLinesInitialized());
    EXPECT_FALSE(orphan->isArcsInitialized());
    // The stored vertices are still all there: without a drawing to compare with, nothing may be
    // pruned, and the three flags stay false.
    EXPECT_EQ(orphan->getPoints().at(0).size(), 4);
    // This manager still has its filled lists from before, so an empty answer here depends on the
    // projection and not on the lists.
    EXPECT_TRUE(manager->pickPoints(QPointF(0, 0)).isEmpty());
    EXPECT_TRUE(manager->pickLines(QPointF(0, 0)).isEmpty());
    EXPECT_TRUE(manager->pickArcs(QPointF(0, 0)).isEmpty());
}

TEST_F(DimManager, picksAtNanOrHugePositionsAreEmpty)
{
    StoredComposition c;
    c.points = {at(0), at(20), at(10, 10), at(0, 10)};
    c.edges = {{0, 1}, {1, 2}};
    c.arcs = {{{0, 2, 1, 3}}};
    auto projection = showing(c.points);
    auto manager = managerOn(projection, {c});
    // Everything is initialised first, since picks on an uninitialised manager are empty for any
    // position and would hide a wrong answer here.
    manager->initialize();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Comparisons with NaN are false, and converting a double outside the range of an int is
    // undefined in C++. The list covers NaN in either coordinate, both infinities, and finite
    // values from far outside the drawing to beyond any integer type.
    for (const QPointF& p : {QPointF(nan, 0), QPointF(0, nan), QPointF(inf, 0), QPointF(-inf, inf),
                             QPointF(1e300, 1e300), QPointF(-1e18, 0), QPointF(1e9, -1e9)}) {
        EXPECT_TRUE(manager->pickPoints(p).isEmpty()) << p.x() << " " << p.y();
        EXPECT_TRUE(manager->pickLines(p).isEmpty()) << p.x() << " " << p.y();
        EXPECT_TRUE(manager->pickArcs(p).isEmpty()) << p.x() << " " << p.y();
    }
    // The position is now good and exactly on a vertex, so the radius alone must make the pick
    // empty. TearDown gives the old radius back.
    ProjectionDimManager::pickRadius = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(manager->pickPoints(scenePoint(projection, at(0))).isEmpty());
    EXPECT_TRUE(manager->pickLines(scenePoint(projection, at(10, 0))).isEmpty());
}

TEST_F(DimManager, linesInitialisedBeforePointsStillPickTheRightEdges)
{
    StoredComposition c;
    // Vertices 0 and 1 are not shown: pruning renumbers the edges the lines recorded.
    c.points = {at(-40, -40), at(-30, -40), at(0, 0), at(30, 0), at(30, 20)};
    c.edges = {{0, 1}, {2, 3}, {3, 4}};
    auto projection = showing({c.points[2], c.points[3], c.points[4]});
    auto manager = managerOn(projection, {c});
    manager->initializeLines();
    manager->initializePoints();
    ASSERT_EQ(manager->getDimLines().size(), 2);
    // (30, 15) lies on the edge from (30, 0) to (30, 20). The other shown edge comes no nearer
    // than 15, beyond the radius of 10, so a single hit is expected.
    const auto picked = manager->pickLines(scenePoint(projection, at(30, 15)));
    ASSERT_EQ(picked.size(), 1);
    const QList<gp_Pnt> ends = picked.at(0)->getCoords3d();
    ASSERT_EQ(ends.size(), 2);
    EXPECT_TRUE(ends.at(0).IsEqual(at(30, 0), 1e-9));
    EXPECT_TRUE(ends.at(1).IsEqual(at(30, 20), 1e-9));
    // The second line came from edge {3, 4}. Two vertices in front of it are gone, so the edge
    // reads {1, 2}, and the recorded source must lead to it under its new index.
    const auto source = manager->getDimLineSources().at(1);
    EXPECT_EQ(manager->getEdges().at(source.first).at(source.second), (QList<int>{1, 2}));
}

TEST_F(DimManager, pickedTargetsCarryTheCompositionsTransformation)
{
    StoredComposition c;
    c.points = {at(0), at(10, 0)};
    c.edges = {{0, 1}};
    c.placement.SetTranslation(gp_Vec(100, 50, 0));
    // The drawing shows the placed positions, so vertices must be transformed before they are
    // compared with it. Untransformed, (0, 0) and (10, 0) would match nothing and be pruned.
    auto projection = showing({at(100, 50), at(110, 50)}, QRectF(90, -60, 40, 20));
    auto manager = managerOn(projection, {c});
    manager->initialize();
    // x = 99 is 1 away from the vertex placed at 100 and 11 from the one at 110, so the radius of
    // 10 reaches just the first.
    const auto points = manager->pickPoints(scenePoint(projection, at(99, 50)));
    ASSERT_EQ(points.size(), 1);
    // A target keeps the untransformed coordinates and the transformation apart; the drawn
    // position comes from applying one to the other.
    EXPECT_TRUE(points.at(0)->getCoords3d().at(0).IsEqual(at(0), 1e-6));
    EXPECT_TRUE(points.at(0)->getTransformedCoords3d().at(0).IsEqual(at(100, 50), 1e-4));
    EXPECT_EQ(manager->pickLines(scenePoint(projection, at(105, 50))).size(), 1);
}

TEST_F(DimManager, streamRoundTripKeepsPrimitivesAndTransformations)
{
    StoredComposition a;
    a.points = {at(1.5, 2.5, 3.5), at(-4, 5, 6), at(7, 8, 9), at(0, 0, 0)};
    a.edges = {{0, 1}, {2, 3}};
    a.arcs = {{{0, 1, 2, 3}}};
    a.placement.SetRotation(gp_Quaternion(gp_Vec(0, 0, 1), 0.5));
    // Must follow SetRotation and must be SetTranslationPart: SetRotation clears the translation,
    // and SetTranslation would turn the whole into a pure translation and lose the rotation.
    a.placement.SetTranslationPart(gp_Vec(10, -20, 30));
    StoredComposition b;
    // A composition with neither edges nor arcs, so that empty lists are written and read as well
    // and stay in step with the points.
    b.points = {at(1)};
    ProjectionDimManager first;
    readManager(first, managerStream({a, b}));
    ProjectionDimManager second;
    readManager(second, writtenManager(first));
    // Comparing the bytes of two writings shows that reading and writing again changes nothing
    // further. The checks below then compare with the input, within tolerances.
    EXPECT_EQ(writtenManager(second), writtenManager(first));
    ASSERT_EQ(second.getPoints().size(), 2);
    EXPECT_EQ(second.getPaths().size(), 2);
    EXPECT_EQ(second.getEdges().at(0), (QList<QList<int>>{{0, 1}, {2, 3}}));
    EXPECT_EQ(second.getArcs().at(0), (QList<QList<int>>{{0, 1, 2, 3}}));
    EXPECT_TRUE(second.getPoints().at(0).at(1).IsEqual(at(-4, 5, 6), 1e-6));
    // Transforms a sample point instead of comparing matrices. The point lies off the rotation
    // axis, so an error in either the rotation or the translation would move it.
    const gp_Pnt moved = at(3, 4, 5).Transformed(second.getTransformations().at(0));
    EXPECT_TRUE(moved.IsEqual(at(3, 4, 5).Transformed(a.placement), 1e-4));
}

TEST_F(DimManager, damagedStreamsAreRefusedAndLeaveTheManagerAsItWas)
{
    StoredComposition a;
    a.points = {at(1), at(2), at(3)};
    a.edges = {{0, 1}};
    // Start and centre name the same vertex. Reading demands valid indices, not sensible geometry,
    // so this stream is accepted.
    a.arcs = {{{0, 1, 2, 0}}};
    const QByteArray good = managerStream({a, a});
    ProjectionDimManager manager;
    readManager(manager, good);
    const QByteArray before = writtenManager(manager);

    // True only for a BaseException. Any other exception leaves the lambda and fails the test, and
    // a damaged stream that is read without complaint gives false.
    auto refused = [&](const QByteArray& bytes) {
        try {
            readManager(manager, bytes);
        } catch (const BaseException&) {
            return true;
        }
        return false;
    };
    // Every proper prefix is tried, from no bytes at all to one byte short. They all go into the
    // same filled manager, so a read that stored its results before reaching the end would show in
    // the comparison after the loop.
    for (int cut = 0; cut < good.size(); ++cut)
        EXPECT_TRUE(refused(good.left(cut))) << cut;
    EXPECT_EQ(writtenManager(manager), before);

    // Counts far beyond the bytes, indices outside the composition, a non-finite or zero rotation.
    StoredComposition wrongIndex = a;
    // Three vertices allow indices 0 to 2, so 3 is the first one outside.
    wrongIndex.edges = {{0, 3}};
    EXPECT_TRUE(refused(managerStream({wrongIndex})));
    StoredComposition negativeIndex = a;
    negativeIndex.arcs = {{{0, 1, -1, 2}}};
    EXPECT_TRUE(refused(managerStream({negativeIndex})));
    QByteArray hugeCount = good;
    // Opening a byte array with WriteOnly does not empty it: the four bytes overwrite the leading
    // count and the rest of the stream stays as it was.
    QDataStream(&hugeCount, QIODevice::WriteOnly) << qint32(0x7fffffff);
    EXPECT_TRUE(refused(hugeCount));
    QByteArray zeroRotation = managerStream({a});
    // Overwrites the rotation at the end of the stream. A quaternion of length zero describes no
    // rotation and cannot be normalised.
    zeroRotation.replace(zeroRotation.size() - 16, 16, QByteArray(16, '\0'));
    EXPECT_TRUE(refused(zeroRotation));
    QByteArray nanVertex = managerStream({a});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Replaces four bytes by four, so the length and the counts stay right and the vertex value
    // alone can cause the refusal.
    nanVertex.replace(8, 4, QByteArray(reinterpret_cast<const char*>(&nan), 4));
    EXPECT_TRUE(refused(nanVertex));
    EXPECT_EQ(writtenManager(manager), before);

    // Seeded mutations: a result or a refusal, never a crash, and memory bounded by the input.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is the highest value the process has reached and does not fall again, so the
    // difference taken at the end is the growth beyond everything that ran before.
    const long peakBefore = usage.ru_maxrss;
    // The fixed seed repeats the same 2000 streams on every run, so a failing round can be
    // reproduced.
    QRandomGenerator random(35);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = good;
        // One to four bytes are changed. A round may hit the same byte twice or write the value
        // already there, so an accepted stream is as valid an outcome as a refused one.
        const int changes = 1 + int(random.bounded(4));
        for (int i = 0; i < changes; ++i)
            bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
        // A new manager for each round keeps one round's result from influencing the next.
        ProjectionDimManager target;
        try {
            readManager(target, bytes);
            target.initialize();
        } catch (const BaseException&) {
        }
    }
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss - peakBefore, zoktest::residentAllowanceKiB(256L * 1024L));
}

TEST_F(DimManager, picksDuringAWorkerInitialisationAreEmptyOrComplete)
{
    StoredComposition c;
    std::vector<gp_Pnt> shown;
    for (int i = 0; i < 150; ++i)
        for (int j = 0; j < 100; ++j) {
            c.points.push_back(at(20.0 * i, -20.0 * j));
            // Joins each point to the one above it in its column. The condition keeps the last
            // point of a column from being joined to the first of the next: 15000 points and 14850
            // edges.
            if (j > 0)
                c.edges.push_back({int(c.points.size()) - 2, int(c.points.size()) - 1});
        }
    auto projection = showing(c.points, QRectF(-10, -10, 3000, 2020));
    auto manager = managerOn(projection, {c});
    // 5 below the vertex at (0, 0) and on the first edge. The next vertex down is 15 away and the
    // next column 20, so the finished lists give exactly one point and one line.
    const QPointF target = scenePoint(projection, at(0, -5));
    std::atomic<bool> done{false};
    std::thread worker([&] {
        manager->initializePoints();
        manager->initializeLines();
        done = true;
    });
    int picks = 0;
    // The second condition guarantees at least one pass even when the worker is done before the
    // loop starts.
    while (!done || picks == 0) {
        const auto points = manager->pickPoints(target);
        const auto lines = manager->pickLines(target);
        // Either nothing yet or exactly what the finished lists give.
        EXPECT_TRUE(points.isEmpty() || points.size() == 1);
        // Points are initialised before lines, so a pass may find the point and still no line.
        // EXPECT is needed in this loop: a failing ASSERT would return with the thread still
        // joinable, and its destructor would end the process.
        EXPECT_TRUE(lines.isEmpty() || lines.size() == 1);
        ++picks;
    }
    // The join must come before the locals that the worker captured by reference are destroyed,
    // and it makes the picks below run on finished lists.
    worker.join();
    EXPECT_EQ(manager->pickPoints(target).size(), 1);
    EXPECT_EQ(manager->pickLines(target).size(), 1);
}

TEST_F(DimManager, copiesKeepTheListsFlagsAndProjection)
{
    StoredComposition c;
    c.points = {at(0), at(20)};
    c.edges = {{0, 1}};
    auto projection = showing(c.points);
    auto manager = managerOn(projection, {c});
    // Only the points are initialised, so the copy has to carry each flag on its own and not one
    // common state.
    manager->initializePoints();
    ProjectionDimManager copy(*manager);
    EXPECT_TRUE(copy.isPointsInitialized());
    EXPECT_FALSE(copy.isLinesInitialized());
    EXPECT_EQ(copy.getDimPoints(), manager->getDimPoints());
    EXPECT_EQ(copy.getModelviewProjection(), manager->getModelviewProjection());
    ProjectionDimManager moved(std::move(copy));
    // The moved manager must still reach the projection to carry on with the part that had not
    // run, and the point pick after it needs the cells to have come along too.
    moved.initializeLines();
    EXPECT_EQ(moved.getDimLines().size(), 1);
    EXPECT_EQ(moved.pickPoints(scenePoint(projection, at(0))).size(), 1);
}
