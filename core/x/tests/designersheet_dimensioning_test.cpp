// Dimension picking in the sheet designer and the magnifier: projections whose dimension managers hold
// chosen points, the hover search, the two clicks of one dimension, the rubber arrow and the magnifier.
#include "sheetviewsupport.h"
#include "testsupport/testenv.h"

#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/temporarydimnesionarrow.h"
#include "core/model/tests/dimmanagertestsupport.h"
#include "core/x/xcore/sheetzoomedarea.h"
#include "system/settings/types/typeint.h"

#include <QLayout>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

using namespace sheetview;
using dimtest::StoredComposition;
using dimtest::StubProjection;

namespace {

// One emission of signalNewDimensionPoints. The second target is null while just the first has
// been chosen, and add is true once both are there.
struct Report
{
    std::shared_ptr<DimensionGraphicsItem> first;
    std::shared_ptr<DimensionGraphicsItem> second;
    bool add;
};

// Base fixture for picking: it records the reported targets and keeps the projections a test
// places, so that TearDown can take them off the sheet and out of the scene.
class SheetDimensioning : public SheetViewTest
{
protected:
    void SetUp() override
    {
        SheetViewTest::SetUp();
        // With the magnifier off, a click over several candidates chooses a target. SheetMagnifier
        // switches it on again after this SetUp.
        settings.set(QStringLiteral("Sheets/Enable dimensioning zoom"), false);
        // The designer is also the context object, so the connection, and with it the captured
        // fixture pointer, ends when the designer is destroyed.
        QObject::connect(
            designer.get(), &DesignerSheet::signalNewDimensionPoints, designer.get(),
            [this](std::shared_ptr<DimensionGraphicsItem> a, std::shared_ptr<DimensionGraphicsItem> b, bool add) {
                reports.append({a, b, add});
            });
    }
    void TearDown() override
    {
        // A test may already have destroyed the designer. Otherwise both calls are needed:
        // disabling the mode leaves a chosen first target and its arrow in place, and the reset
        // drops them.
        if (designer) {
            designer->disableDimensioningMode();
            designer->resetDimensioning();
        }
        // place() bypasses the sheet's own add call, so the same two steps are undone by hand
        // here. A scene deletes the items it still holds, so the graphics items must leave it
        // before the base class tears the view down.
        for (const auto& projection : projections) {
            sheet->getComponents()->removeAll(projection);
            if (projection->getGraphicsItem()->scene())
                projection->getGraphicsItem()->scene()->removeItem(projection->getGraphicsItem());
        }
        SheetViewTest::TearDown();
    }

    /// A projection on the sheet whose manager offers the 3D points (front view); the model origin lies
    /// at the item's origin, moved to the scene point.
    std::shared_ptr<StubProjection> place(const std::vector<gp_Pnt>& points, const QRectF& rect, const QPointF& at)
    {
        auto projection = StubProjection::make(rect);
        projection->getGraphicsItem()->setPos(at);
        StoredComposition c;
        c.points = points;
        // Each 3D point is also shown in the projection at its 2D sheet position, so the point the
        // manager offers and the point on the sheet match.
        for (const gp_Pnt& p : points)
            projection->show(dimtest::sheetOf(p));
        // The manager gets its chosen points by reading them from a stream, as stored data.
        // initializePoints works on what was read, so it has to come second.
        dimtest::readManager(*projection->getDimensionManager(), dimtest::managerStream({c}));
        projection->getDimensionManager()->initializePoints();
        core->getScene()->addItem(projection->getGraphicsItem());
        // The projection is appended straight to the component list. The scene and the list are
        // separate places, and TearDown clears both.
        sheet->getComponents()->append(projection);
        projections << projection;
        return projection;
    }
    // Converts in two steps, from the model point to the front view's sheet coordinates and from
    // there to the scene position of this projection.
    QPointF sceneOf(const std::shared_ptr<StubProjection>& projection, const gp_Pnt& p)
    {
        return dimtest::sceneOf(*projection, dimtest::sheetOf(p));
    }
    // Puts the designer into picking state: the selection mode first, then automatic 3D distance
    // dimensioning. Tests call it before their first move or click.
    void start()
    {
        designer->setSelectionMode(Designer::SelectionMode(DesignerSheet::DIMENSIONING_SELECTION));
        designer->enableDimensionMode(DimensionSheet2::Auto3D, DimensionSheet2::Distance);
    }

    // Holds the projections for the length of the test and tells TearDown what to remove. A test
    // that clears the list takes that work on itself.
    QList<std::shared_ptr<StubProjection>> projections;
    // Emissions in order of arrival, the latest last.
    QList<Report> reports;
};

} // namespace

TEST_F(SheetDimensioning, projectionsAreSearchedFiveUnitsBeyondTheirRectangle)
{
    // Mouse positions are whole pixels, so the view is enlarged until a pixel is fine enough to
    // tell 4.9 from 5.1 units beyond the edge.
    core->setZoom(10.0f);
    auto projection = place({gp_Pnt(0, 0, 0)}, QRectF(0, 0, 40, 40), QPointF(300, 300));
    start();
    const QRectF r = projection->getGlobalOriginalBoundingRect();
    // Brings the right edge into the middle of the view, so the positions tried on both sides of
    // it lie inside the viewport.
    core->centerOn(r.topRight());
    struct Case
    {
        // Distance in scene units to the right of the rectangle; a negative value lies inside it.
        double beyond;
        bool searched;
    };
    for (const Case c : {Case{4.9, true}, Case{5.1, false}, Case{-1.0, true}}) {
        move(at(QPointF(r.right() + c.beyond, r.center().y())));
        designer->dimensionPick();
        EXPECT_EQ(designer->getCurrentProjections().size(), c.searched ? 1 : 0) << c.beyond << " beyond";
    }
    // One unit inside the right edge was searched a moment ago, so the 0 below comes from the
    // switch and not from the position.
    designer->setEnablePicking(false);
    move(at(QPointF(r.right() - 1.0, r.center().y())));
    EXPECT_EQ(designer->dimensionPick(), 0);
}

TEST_F(SheetDimensioning, theFirstProjectionWithATargetSuppliesTheNearestLast)
{
    ProjectionDimManager::pickRadius = 10.0f;
    // Two overlapping projections: the first offers points at x = 0 and 4 mm, the second at x = 20 mm.
    auto first = place({gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0)}, QRectF(-10, -50, 150, 100), QPointF(200, 300));
    auto second = place({gp_Pnt(20, 0, 0)}, QRectF(-10, -50, 150, 100), QPointF(200, 300));
    start();
    core->setZoom(4.0f);
    core->centerOn(QPointF(200, 300));
    // The view ties the radius to its scale, so the wide value goes in after setZoom and centerOn.
    // It must be wide enough for a single position to reach both points of the first projection.
    ProjectionDimManager::pickRadius = 20.0f;

    move(at(sceneOf(second, gp_Pnt(20, 0, 0))));
    // Both projections lie under the mouse, but the first offers x = 0 and 4, too far from 20. The
    // search goes on to the second and finds its one point.
    ASSERT_EQ(designer->dimensionPick(), 1);
    EXPECT_EQ(designer->getCurrentProjections().size(), 2);
    EXPECT_EQ(designer->getCurrentDimensionGraphItems().last()->getProjection(), ModelviewProjectionPtr(second))
        << "the first has nothing there";

    // At x = 3.2 the point at 4 is 0.8 mm away and the point at 0 is 3.2 mm away. Both are
    // candidates, and the nearer one has to end up last, where the designer takes the one to show.
    const QPointF nearFour = sceneOf(first, gp_Pnt(3.2, 0, 0));
    move(at(nearFour));
    const int n = designer->dimensionPick();
    ASSERT_EQ(n, 2);
    // This is a copy of the list: disableDimensioningMode empties the designer's own, and the test
    // still has to look at the last candidate afterwards.
    const auto candidates = designer->getCurrentDimensionGraphItems();
    EXPECT_EQ(candidates.last()->getProjection(), ModelviewProjectionPtr(first));
    EXPECT_NEAR(candidates.last()->getCoords3d().first().X(), 4.0, 1e-6) << "the nearer point is shown";
    EXPECT_EQ(candidates.last()->scene(), core->getScene());
    EXPECT_EQ(candidates.first()->scene(), nullptr) << "only the shown candidate is in the scene";

    designer->disableDimensioningMode();
    EXPECT_EQ(candidates.last()->scene(), nullptr);
    EXPECT_TRUE(designer->getCurrentDimensionGraphItems().isEmpty());
}

TEST_F(SheetDimensioning, twoClicksMakeOneDimensionOnOneProjection)
{
    auto left = place({gp_Pnt(0, 0, 0), gp_Pnt(30, 0, 0)}, QRectF(-10, -50, 150, 100), QPointF(150, 200));
    auto right = place({gp_Pnt(0, 0, 0)}, QRectF(-10, -50, 150, 100), QPointF(500, 200));
    start();
    auto box = figure(Figure::RECTANGLE, QRectF(100, 500, 50, 50), true);
    // Something is selected beforehand, so that the test can see which click clears the selection:
    // the Control click must not, the plain one must.
    selector()->selectSheetComponent(box, XCore::SingleSelection);

    const QPoint a = at(sceneOf(left, gp_Pnt(0, 0, 0)));
    click(a, Qt::ControlModifier);
    EXPECT_FALSE(designer->isStartDrawingDimension()) << "a Control click changes nothing";
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(box->isSelected());

    click(a);
    ASSERT_TRUE(designer->isStartDrawingDimension());
    EXPECT_FALSE(box->isSelected()) << "choosing a target clears the selection";
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.at(0).first);
    // Receivers get a clone, while the designer and the view share the chosen item itself, as the
    // comparison with getFirstDimensionTarget shows.
    EXPECT_NE(reports.at(0).first, designer->getDimensionPoints().first()) << "a clone is reported";
    EXPECT_FALSE(reports.at(0).second);
    EXPECT_FALSE(reports.at(0).add);
    ASSERT_TRUE(designer->getTemporaryArrow());
    EXPECT_EQ(designer->getTemporaryArrow()->scene(), core->getScene());
    EXPECT_EQ(designer->getTemporaryArrow()->zValue(), 10000);
    EXPECT_EQ(core->getFirstDimensionTarget(), designer->getDimensionPoints().first());

    // On another projection the second target is refused.
    click(at(sceneOf(right, gp_Pnt(0, 0, 0))));
    // The same model point exists on the right projection, but a dimension belongs to one
    // projection, so the list keeps its single target and the drawing goes on.
    EXPECT_EQ(designer->getDimensionPoints().size(), 1);

    click(at(sceneOf(left, gp_Pnt(30, 0, 0))));
    // Three reports have come in since the start. The last one matters here: it must carry both
    // targets in click order, x = 0 and then x = 30, with add set.
    ASSERT_EQ(reports.size(), 3);
    const Report& done = reports.last();
    ASSERT_TRUE(done.first && done.second);
    EXPECT_TRUE(done.add);
    EXPECT_NEAR(done.first->getCoords3d().first().X(), 0.0, 1e-6);
    EXPECT_NEAR(done.second->getCoords3d().first().X(), 30.0, 1e-6);
    EXPECT_FALSE(designer->isStartDrawingDimension());
    EXPECT_EQ(designer->getTemporaryArrow(), nullptr) << "the arrow is gone";
    EXPECT_EQ(core->getFirstDimensionTarget(), nullptr);
}

TEST_F(SheetDimensioning, disablingKeepsAChosenFirstTargetUntilReset)
{
    auto projection = place({gp_Pnt(0, 0, 0)}, QRectF(-10, -50, 150, 100), QPointF(150, 200));
    start();
    click(at(sceneOf(projection, gp_Pnt(0, 0, 0))));
    ASSERT_TRUE(designer->isStartDrawingDimension());
    const QPointF elsewhere(400, 450);
    move(at(elsewhere));
    const QLineF line = designer->getTemporaryArrow()->getLine();
    // The arrow's end is compared with the position the designer recorded, not with the requested
    // one, because the move was rounded to whole pixels.
    EXPECT_NEAR(line.p2().x(), designer->getCurrentPosOnScene().x(), 1.0) << "the arrow follows the mouse";

    // Leaving the mode is not the same as giving up the dimension: the first target and the arrow
    // survive it, and resetDimensioning is the call that drops them.
    designer->disableDimensioningMode();
    EXPECT_TRUE(designer->isStartDrawingDimension());
    EXPECT_TRUE(designer->getTemporaryArrow());
    EXPECT_FALSE(designer->isDimensioningModeEnabled());
    designer->resetDimensioning();
    EXPECT_FALSE(designer->isStartDrawingDimension());
    EXPECT_EQ(designer->getTemporaryArrow(), nullptr);
}

// ---- the magnifier

class SheetMagnifier : public SheetDimensioning
{
protected:
    // Runs the base setup first, since that switches the magnifier off. The points at 0 and 1 mm
    // are close enough to be hovered together, and the one at 40 mm stands alone, so a test can
    // ask for two candidates or for one.
    void SetUp() override
    {
        SheetDimensioning::SetUp();
        settings.set(QStringLiteral("Sheets/Enable dimensioning zoom"), true);
        projection =
            place({gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(40, 0, 0)}, QRectF(-10, -50, 250, 100), QPointF(150, 200));
        start();
    }
    /// Hovers the point pair so that two candidates lie under the mouse.
    void hoverPair()
    {
        move(at(sceneOf(projection, gp_Pnt(0, 0, 0))));
        // A failing ASSERT leaves just this helper, not the test that called it, so the caller
        // carries on after the recorded failure.
        ASSERT_EQ(designer->getCurrentDimensionGraphItems().size(), 2);
    }

    // The one projection of the magnifier tests, also held in the base fixture's list.
    std::shared_ptr<StubProjection> projection;
};

TEST_F(SheetMagnifier, twoCandidatesMakeTheNextClickOpenIt)
{
    hoverPair();
    EXPECT_TRUE(designer->isZoomOnClick());
    click(at(sceneOf(projection, gp_Pnt(0, 0, 0))));
    ASSERT_TRUE(designer->isZoomedAreaVisible())
        << "projection scale " << projection->getScale() << " magnifier "
        << (designer->getZoomedArea() ? designer->getZoomedArea()->getScale() : -1) << " view " << core->getScale();
    // The click is used up by the opening. The target is chosen by a later press inside the
    // magnifier.
    EXPECT_FALSE(designer->isStartDrawingDimension()) << "the click opened the magnifier instead of choosing";
    EXPECT_TRUE(Sheet::zoomedMode);
    // The radius is in scene units and stands for ten pixels at the current scale. The larger
    // scale of the magnifier makes it smaller, which lets two neighbouring points be told apart.
    EXPECT_FLOAT_EQ(ProjectionDimManager::pickRadius, 10.0f / designer->getZoomedArea()->getScale());
    EXPECT_GT(designer->getZoomedArea()->getScale(), core->getScale());
    EXPECT_EQ(designer->getZoomedAreaContainer()->size(), QSize(300, 300));

    // A second opening answers at once and does not move it.
    const QRect placed = designer->getZoomedAreaContainer()->geometry();
    // True here means that the magnifier is open, not that it was opened by this call.
    EXPECT_TRUE(designer->showZoomedArea(QPoint(10, 10)));
    EXPECT_EQ(designer->getZoomedAreaContainer()->geometry(), placed);

    // A click in the magnifier chooses the target under it.
    designer->zoomedAreaMousePressed(sceneOf(projection, gp_Pnt(1, 0, 0)));
    EXPECT_FALSE(designer->isZoomedAreaVisible());
    EXPECT_FALSE(Sheet::zoomedMode);
    EXPECT_FLOAT_EQ(ProjectionDimManager::pickRadius, 10.0f / core->getScale());
}

TEST_F(SheetMagnifier, restingOnAPointOpensItAfterTheDelay)
{
    // The first argument is the value in use, as the timer interval checked below shows. It is set
    // before the move, since the hover is what starts the timer.
    settings.set(QStringLiteral("Sheets/Dimensioning zoom - showing delay[ms]"),
                 QVariant::fromValue(TypeInt(500, 500, 5000, 100)));
    move(at(sceneOf(projection, gp_Pnt(40, 0, 0))));
    ASSERT_EQ(designer->getCurrentDimensionGraphItems().size(), 1);
    EXPECT_FALSE(designer->isZoomOnClick()) << "one candidate does not ask for the magnifier";
    ASSERT_TRUE(core->getMagnifierTimer()->isActive());
    EXPECT_EQ(core->getMagnifierTimer()->interval(), 500);
    // Waits for the real timer to fire; 30000 is an upper bound for slow machines and not the
    // expected time. After firing, the timer must be stopped and the remembered point forgotten.
    ZOK_TRY_VERIFY(designer->isZoomedAreaVisible(), 30000);
    EXPECT_FALSE(core->getMagnifierTimer()->isActive());
    EXPECT_EQ(core->getMagnifierPoint(), nullptr);
}

TEST_F(SheetMagnifier, aMagnifierThatWouldNotEnlargeStaysClosed)
{
    // The main view is enlarged so far that the magnifier would show nothing larger, which is the
    // reason for the refusal tested below.
    core->setZoom(50.0f);
    core->centerOn(sceneOf(projection, gp_Pnt(0, 0, 0)));
    move(at(sceneOf(projection, gp_Pnt(0, 0, 0))));
    ASSERT_FALSE(designer->getCurrentDimensionGraphItems().isEmpty());
    // Kept from before the call, to show that a refused opening leaves the radius of the main view
    // alone.
    const float radius = ProjectionDimManager::pickRadius;
    EXPECT_FALSE(designer->showZoomedArea(QPoint(100, 100)));
    EXPECT_FALSE(designer->isZoomedAreaVisible());
    EXPECT_FALSE(Sheet::zoomedMode);
    EXPECT_FLOAT_EQ(ProjectionDimManager::pickRadius, radius);
    EXPECT_FLOAT_EQ(radius, 10.0f / core->getScale());

    // The zoom goes back to 1, where the magnifier would enlarge again, so this refusal can come
    // from the setting alone.
    settings.set(QStringLiteral("Sheets/Enable dimensioning zoom"), false);
    core->setZoom(1.0f);
    EXPECT_FALSE(designer->showZoomedArea(QPoint(100, 100))) << "switched off";
}

TEST_F(SheetMagnifier, closingShowsTheArrowAgainAndRestoresTheRadius)
{
    // The point at 40 mm gives a single candidate, so the click chooses it and starts the arrow.
    // Over the pair, the same click would open the magnifier.
    move(at(sceneOf(projection, gp_Pnt(40, 0, 0))));
    click(at(sceneOf(projection, gp_Pnt(40, 0, 0))));
    ASSERT_TRUE(designer->isStartDrawingDimension());
    hoverPair();
    // Opened by a direct call, because the pair must lie under the mouse while the arrow from 40
    // mm is still being drawn. The arrow is hidden while the magnifier is open and shown again on
    // closing.
    ASSERT_TRUE(designer->showZoomedArea(at(sceneOf(projection, gp_Pnt(0, 0, 0)))));
    EXPECT_FALSE(designer->getTemporaryArrow()->isVisible());
    designer->hideZoomedArea(true);
    EXPECT_TRUE(designer->getTemporaryArrow()->isVisible());
    EXPECT_FLOAT_EQ(ProjectionDimManager::pickRadius, float(10.0 / core->getScale()));
    EXPECT_FALSE(designer->isZoomedAreaVisible());
}

TEST_F(SheetMagnifier, leavingAndComingBackWithinTheDelayKeepsItOpen)
{
    settings.set(QStringLiteral("Sheets/Dimensioning zoom - hiding delay[ms]"),
                 QVariant::fromValue(TypeInt(500, 500, 5000, 100)));
    hoverPair();
    ASSERT_TRUE(designer->showZoomedArea(QPoint(200, 200)));
    SheetZoomedArea* area = designer->getZoomedArea();
    // The signals are emitted by hand, so the test does not depend on where the real pointer is.
    emit area->signalLeave();
    ASSERT_TRUE(designer->getZoomedAreaHideTimer()->isActive());
    EXPECT_EQ(designer->getZoomedAreaHideTimer()->interval(), 500);
    emit area->signalEnter();
    EXPECT_FALSE(designer->getZoomedAreaHideTimer()->isActive()) << "nothing left to close it";
    EXPECT_TRUE(designer->isZoomedAreaVisible());

    // The same leave as before, but with no enter to stop the timer, so this time the magnifier
    // closes when the delay has run out.
    emit area->signalLeave();
    ZOK_TRY_VERIFY(!designer->isZoomedAreaVisible(), 30000);
    EXPECT_FALSE(Sheet::zoomedMode);
}

TEST_F(SheetMagnifier, movesInTheMagnifierReachTheHoverSearch)
{
    hoverPair();
    ASSERT_TRUE(designer->showZoomedArea(QPoint(200, 200)));
    const QPointF far = sceneOf(projection, gp_Pnt(40, 0, 0));
    // The magnifier hands over scene positions. The designer stores the position for the zoomed
    // mode and also sets the main view's screen position to the matching pixel, so the hover
    // search works as if the mouse were there.
    designer->zoomedAreaMouseMoved(far, Qt::NoButton);
    EXPECT_EQ(Sheet::zoomCursorPosition, far);
    EXPECT_EQ(core->getScreenMousePosition(), core->mapFromScene(far));
    EXPECT_TRUE(designer->isZoomedAreaVisible());
    // Escape closes it.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    designer->key(&escape);
    EXPECT_FALSE(designer->isZoomedAreaVisible());
}

TEST_F(SheetMagnifier, designerAndSheetGoWhileTheMagnifierAndTimersRun)
{
    // The longest delay is used here, so that the hide timer is still running when the designer is
    // destroyed.
    settings.set(QStringLiteral("Sheets/Dimensioning zoom - hiding delay[ms]"),
                 QVariant::fromValue(TypeInt(5000, 500, 5000, 100)));
    hoverPair();
    ASSERT_TRUE(designer->showZoomedArea(QPoint(200, 200)));
    // Starts the hide timer; the move that follows sets off a new hover while the magnifier is
    // still open.
    emit designer->getZoomedArea()->signalLeave();
    move(at(sceneOf(projection, gp_Pnt(40, 0, 0))));
    // The sheet leaves the project before the designer closes, so closeDesigner meets a project
    // that no longer holds it.
    project->removeSheet(sheet);
    designer->closeDesigner();
    for (const auto& p : projections)
        sheet->getComponents()->removeAll(p);
    designer->resetDimensioning();
    designer.reset();
    // The flag is static and outlives the designer, so a value left at true would carry over into
    // the next test.
    EXPECT_FALSE(Sheet::zoomedMode);
    // Gives pending events a chance to run now that the designer is gone.
    QApplication::processEvents();
    // The components were already removed above, and with an empty list TearDown does not visit
    // their graphics items again.
    projections.clear();
}

// ---- the magnifier view alone

using SheetZoomedAreaView = SheetViewTest;

TEST_F(SheetZoomedAreaView, zoomStopsAtItsLimitsAndFitsFarRegions)
{
    // The frame owns the magnifier it holds.
    auto* magnifier = new SheetZoomedArea(designer.get());
    SheetZoomedArea& area = *magnifier;
    ZoomedAreaContainer frame(magnifier, designer.get());
    frame.setGeometry(0, 0, 300, 300);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame) || frame.isVisible());
    EXPECT_EQ(area.getViewCore(), designer->getXCore());
    // A view can centre on a point only as far as its scene rectangle leaves room to scroll. This
    // one reaches well past (5000, -3000) on every side.
    const QRectF wide(-20000, -20000, 40000, 40000);
    area.zoom(core->getScene(), QRectF(4990, -3010, 20, 20), wide);
    EXPECT_TRUE(area.isCursorInside());
    area.fit(QRectF(4990, -3010, 20, 20));
    // The middle of the fitted region: 4990 + 10 = 5000 and -3010 + 10 = -3000.
    EXPECT_NEAR(area.getCenter().x(), 5000.0, 1e-6);
    EXPECT_NEAR(area.getCenter().y(), -3000.0, 1e-6);
    const QPointF shownCentre = area.mapToScene(area.viewport()->rect().center());
    // Scrolling works in whole pixels, so the shown centre may be off by a little; two pixels
    // divided by the scale gives that tolerance in scene units.
    EXPECT_NEAR(shownCentre.x(), 5000.0, 2.0 / area.getScale());
    EXPECT_NEAR(shownCentre.y(), -3000.0, 2.0 / area.getScale());

    settings.set(QStringLiteral("Camera/Zoom speed"), QVariant::fromValue(TypeInt(80, 1, 100, 1)));
    struct Case
    {
        double side; // fitted region: the starting scale is about the viewport over the side
        int delta;
        float limit;
    };
    // A side of width / 95 gives a starting scale of about 95, and one wheel step up would pass
    // 100. A side of width / 0.105 gives about 0.105, and one step down would pass 0.1. Both must
    // stop exactly at the limit.
    for (const Case c :
         {Case{area.viewport()->width() / 95.0, 120, 100.0f}, Case{area.viewport()->width() / 0.105, -120, 0.1f}}) {
        area.fit(QRectF(0, 0, c.side, c.side));
        const float start = area.getStoredScale();
        // The start must differ from the limit, or the check after the wheel step would prove
        // nothing.
        ASSERT_GT(std::abs(start - c.limit), 0.0f);
        QWheelEvent wheel(QPointF(20, 20), QPointF(area.viewport()->mapToGlobal(QPoint(20, 20))), QPoint(),
                          QPoint(0, c.delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area.viewport(), &wheel);
        EXPECT_FLOAT_EQ(area.getStoredScale(), c.limit) << "from " << start;
        EXPECT_FLOAT_EQ(ProjectionDimManager::pickRadius, 10.0f / area.getScale());
    }
}

TEST_F(SheetZoomedAreaView, movesOutsideAndRightDragsReportNothing)
{
    // The frame owns the magnifier it holds.
    auto* magnifier = new SheetZoomedArea(designer.get());
    SheetZoomedArea& area = *magnifier;
    ZoomedAreaContainer frame(magnifier, designer.get());
    frame.setGeometry(0, 0, 300, 300);
    frame.show();
    area.zoom(core->getScene(), QRectF(100, 100, 50, 50), core->sceneRect());
    area.fit(QRectF(100, 100, 50, 50));
    QSignalSpy moves(&area, &SheetZoomedArea::signalMouseMove);
    QSignalSpy presses(&area, &SheetZoomedArea::signalMousePress);
    // Events go to the viewport, which is where a scroll area receives its mouse input. For a move
    // the button is NoButton, and the held buttons are passed separately.
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(p), QPointF(area.viewport()->mapToGlobal(p)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(area.viewport(), &event);
    };
    send(QEvent::MouseMove, QPoint(50, 50), Qt::NoButton, Qt::NoButton);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves.at(0).at(0).toPointF(), area.mapToScene(QPoint(50, 50)));
    send(QEvent::MouseMove, QPoint(500, 500), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(moves.size(), 1) << "nothing for a position outside";
    // The position is still remembered although it lies outside the 292 pixel wide view; just the
    // signal is held back.
    EXPECT_EQ(area.getLastMousePosition(), QPoint(500, 500));

    // Brings the remembered position back inside before the centre is read, so that the drag
    // starts from (100, 100) and not from (500, 500).
    send(QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, Qt::NoButton);
    const QPointF before = area.getCenter();
    send(QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseMove, QPoint(80, 90), Qt::NoButton, Qt::RightButton);
    EXPECT_TRUE(presses.isEmpty()) << "a right press reports nothing";
    EXPECT_NE(area.getCenter(), before) << "the right drag pans";
    send(QEvent::MouseButtonPress, QPoint(60, 60), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(presses.size(), 1);
    EXPECT_EQ(presses.at(0).at(0).toPointF(), area.mapToScene(QPoint(60, 60)));
}

TEST_F(SheetZoomedAreaView, theFrameIsFourPixelsOfOrange)
{
    auto* area = new SheetZoomedArea(designer.get());
    ZoomedAreaContainer frame(area, designer.get());
    frame.setGeometry(0, 0, 300, 300);
    frame.show();
    QApplication::processEvents();
    EXPECT_EQ(frame.layout()->contentsMargins(), QMargins(4, 4, 4, 4));
    // The margins take 4 pixels on both sides: 300 - 2 * 4 = 292, starting at (4, 4).
    EXPECT_EQ(area->geometry(), QRect(4, 4, 292, 292));
    const QImage shot = frame.grab().toImage();
    // The points lie within 4 pixels of an edge: the top left corner, then top, right and bottom.
    for (const QPoint p : {QPoint(1, 1), QPoint(150, 2), QPoint(297, 150), QPoint(150, 298)})
        EXPECT_EQ(shot.pixelColor(p), QColor(0xEF, 0x7D, 0x00)) << p.x() << "," << p.y();
}
