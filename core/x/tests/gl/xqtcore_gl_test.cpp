// The electric-scheme view: scale and zoom, centring, radii that follow the zoom, the grid, coalesced
// repaints, drawing in the export style, and selection by click and band.
#include "schemeviewsupport.h"
#include "testsupport/pointerblind.h"
#include "testsupport/testenv.h"

#include "core/x/xcore/zoom2d.h"

#include <QSignalSpy>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace schemetest;
using viewtest::makeProject;

namespace {

// Hands one wheel event at the middle of the view straight to the handler, so it has been dealt
// with when the call returns. The vertical step goes into y of the angle delta and the sideways
// one into x, while the pixel delta stays null. The point comes from the current size of the view,
// so tests show the view first.
void wheel(XQTCore* core, int delta, int horizontal = 0)
{
    const QPoint at(core->width() / 2, core->height() / 2);
    QWheelEvent event(QPointF(at), QPointF(core->mapToGlobal(at)), QPoint(), QPoint(horizontal, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    core->wheelEvent(&event);
}

} // namespace

TEST(Zoom2DRule, notchesStopAtTheLimitsAndZeroLeavesTheZoom)
{
    // At speed 30 one notch of 120 takes 1.0 to 1.1. The next two calls start close to a limit at
    // speed 80, where a full step would pass it, so the limit itself comes back.
    EXPECT_FLOAT_EQ(Zoom2D::nextZoom(1.0f, 120, 30, 0.05f, 1000.0f), 1.1f);
    EXPECT_FLOAT_EQ(Zoom2D::nextZoom(950.0f, 120, 80, 0.05f, 1000.0f), 1000.0f);
    EXPECT_FLOAT_EQ(Zoom2D::nextZoom(0.06f, -120, 80, 0.05f, 1000.0f), 0.05f);
    EXPECT_FLOAT_EQ(Zoom2D::nextZoom(1.0f, 0, 80, 0.05f, 1000.0f), 1.0f) << "a zero delta is no step";
    // The product of zoom and units keeps two decimals: 0.1234 * 60 = 7.404 gives 7.40.
    EXPECT_FLOAT_EQ(Zoom2D::matrixFactor(0.1234f, 60.0f), 7.40f);
    EXPECT_FLOAT_EQ(Zoom2D::matrixFactor(0.3333f, 1.0f), 0.33f);
    // The first argument selects the rule: 0 follows the cursor even on a negative delta, 1
    // follows it on a positive delta but not on a negative one, and 2 does not follow it even on a
    // positive one.
    EXPECT_TRUE(Zoom2D::towardsCursor(0, -120));
    EXPECT_TRUE(Zoom2D::towardsCursor(1, 120));
    EXPECT_FALSE(Zoom2D::towardsCursor(1, -120));
    EXPECT_FALSE(Zoom2D::towardsCursor(2, 120));
    // When following, the centre moves by the second point minus the third: (1, 1) + (5, 5) - (4,
    // 3) = (2, 3). Otherwise it comes back untouched.
    EXPECT_EQ(Zoom2D::nextCentre(QPointF(1, 1), QPointF(5, 5), QPointF(4, 3), true), QPointF(2, 3));
    EXPECT_EQ(Zoom2D::nextCentre(QPointF(1, 1), QPointF(5, 5), QPointF(4, 3), false), QPointF(1, 1));
}

class SchemeView : public ::testing::Test
{
protected:
    // Builds the designer without showing it, so a test that needs a real size or a running timer
    // calls showAndWait itself. The scheme is handed over as it stands, which is why a derived
    // fixture fills the builder before it calls this.
    void SetUp() override
    {
        project = makeProject();
        designer = std::make_unique<RecordingElectric>(project, builder.scheme);
        core = designer->getXQTCore();
    }

    // The order of these members matters. They are destroyed from last to first, so the designer
    // goes before the project, the builder and the settings it was set up with, and the guard goes
    // last.
    electrictest::SwitchesGuard switches;
    Settings42 settings;
    ViewSchemeBuilder builder;
    ProjectPtr project;
    std::unique_ptr<RecordingElectric> designer;
    XQTCore* core = nullptr;
};

TEST_F(SchemeView, scaleIsTruncatedToTwoDecimalsOfTheMatrix)
{
    core->setScale(0.1234f);
    EXPECT_FLOAT_EQ(float(core->transform().m11()), 7.40f);
    // Reading the scale back shows the cut: 7.40 / 60 = 0.12333, not the 0.1234 that was set.
    EXPECT_NEAR(core->getScale(), 0.12333f, 1e-5);
}

TEST_F(SchemeView, wheelNotchesFollowTheSpeedAndStopAtTheLimits)
{
    showAndWait(*designer);
    settings.zoomSpeed(30);
    core->setScale(1.0f);
    wheel(core, 120);
    // The tolerance is one hundredth of the matrix value, turned back into scale by the factor 60.
    // Cutting to two decimals can lose that much, for example when 66.00 falls just short in float
    // and becomes 65.99.
    EXPECT_NEAR(core->getScale(), 1.1f, 0.01f / 60);

    settings.zoomSpeed(80);
    core->setScale(950.0f);
    wheel(core, 120);
    EXPECT_FLOAT_EQ(core->getScale(), 1000.0f);
    core->setScale(0.06f);
    wheel(core, -120);
    EXPECT_NEAR(core->getScale(), 0.05f, 0.01f / 60);
    core->setScale(1.0f);
    // Taken before the steps without a vertical delta, because such a step must leave the centre
    // alone as well as the scale.
    const QPointF centre = core->getCenter();
    wheel(core, 0);
    EXPECT_FLOAT_EQ(core->getScale(), 1.0f) << "a delta of 0 is no step";
    wheel(core, 0, 120);
    wheel(core, 0, -120);
    EXPECT_FLOAT_EQ(core->getScale(), 1.0f) << "a horizontal scroll does not zoom";
    EXPECT_EQ(core->getCenter(), centre);
}

TEST_F(SchemeView, smallSceneStaysCentredAndResizeKeepsTheCentre)
{
    showAndWait(*designer);
    core->setScale(0.05f); // 800 pixels show 266 units: the whole 200-unit scene
    core->setCenter(QPointF(50, 30));
    EXPECT_EQ(core->getCenter(), QPointF(0, 0));

    // At 2.0 a unit takes 120 pixels, so the view shows a small part of the 200-unit scene and the
    // centre is free to move.
    core->setScale(2.0f);
    core->setCenter(QPointF(10, 5));
    EXPECT_EQ(core->getCenter(), QPointF(10, 5));
    designer->resize(600, 400);
    // The view gets its new width from the designer's layout, which may need the event loop, so
    // the centre is compared once the width has arrived.
    ZOK_TRY_VERIFY(core->width() == 600, 30000);
    EXPECT_EQ(core->getCenter(), QPointF(10, 5));
    float x = 0, y = 0;
    core->center(x, y);
    // Two pixels of slack at 120 pixels per unit, since this way of asking for the centre may be
    // off by whole pixels.
    EXPECT_NEAR(x, 10.0f, 2.0 / 120);
    EXPECT_NEAR(y, 5.0f, 2.0 / 120);
}

TEST_F(SchemeView, radiiFollowTheScale)
{
    // These are the radii at scale 1. At scale 4 they shrink to 0.2 / 4 = 0.05, so they keep their
    // size on the screen.
    core->setFromSettings(0.2f, 0.2f, 0.2f);
    core->setScale(4.0f);
    core->rescaleData();
    EXPECT_FLOAT_EQ(builder.scheme->cursorSnappingRadius, 0.05f);
    EXPECT_FLOAT_EQ(builder.scheme->nodeSnappingRadius, 0.05f);
    EXPECT_FLOAT_EQ(builder.scheme->viewScale, 4.0f);
    // These two are static, so a rescale by one view changes them for every scheme and wire.
    EXPECT_FLOAT_EQ(ElectricScheme::segmentSnapRadius, 0.05f);
    EXPECT_FLOAT_EQ(ElectricWire::editRectSize, 0.015f);
}

TEST_F(SchemeView, gridStepDensityAndLines)
{
    EXPECT_FLOAT_EQ(ElectricGrid::stepForLevel(7), 0.23625f);
    // Two levels up make the step four times as large: 0.23625 * 4 = 0.945.
    EXPECT_FLOAT_EQ(ElectricGrid::stepForLevel(9), 0.945f);

    // Works on a copy, so the step and the flags changed below do not reach the view's own grid.
    ElectricGrid grid = *core->getElectricGrid();
    grid.step = ElectricGrid::stepForLevel(7);
    // The two scales lie on either side of the density limit. At 0.42 a step takes about 0.42 * 60
    // * 0.23625 = 5.95 pixels and is too dense, while at 0.43 it takes about 6.10 and is not.
    core->setScale(0.42f);
    grid.calculateScale(core);
    EXPECT_TRUE(grid.tooDense);
    core->setScale(0.43f);
    grid.calculateScale(core);
    EXPECT_FALSE(grid.tooDense);

    grid.step = 1.0f;
    LineRecorder device;
    {
        // The painter has a block of its own, so painting has ended before the recorded lines are
        // read.
        QPainter painter(&device);
        grid.drawGrid(&painter, QPointF(-2.5, -1.5), QPointF(2.5, 1.5));
    }
    int horizontal = 0, vertical = 0;
    for (const QLineF& line : device.lines()) {
        if (line.y1() == line.y2())
            ++horizontal;
        else if (line.x1() == line.x2())
            ++vertical;
    }
    // With step 1 the area holds three whole steps in y (-1 to 1) and five in x (-2 to 2). The
    // grid draws two lines more than that in each direction.
    EXPECT_EQ(horizontal, 5);
    EXPECT_EQ(vertical, 7);

    // Too dense or hidden: nothing; far from the origin the loops still end.
    LineRecorder none;
    {
        QPainter painter(&none);
        // Each flag is tried with the other one in its permitting state, so either must be enough
        // by itself to stop the drawing.
        grid.tooDense = true;
        grid.drawGrid(&painter, QPointF(-2.5, -1.5), QPointF(2.5, 1.5));
        grid.tooDense = false;
        grid.visible = false;
        grid.drawGrid(&painter, QPointF(-2.5, -1.5), QPointF(2.5, 1.5));
        grid.visible = true;
        // Near 1e12 neighbouring floats lie 65536 apart, so adding a step of 1 would leave a float
        // coordinate where it was. A loop that waits for it to pass the far edge would not end.
        grid.drawGrid(&painter, QPointF(1e12, 1e12), QPointF(1e12 + 5, 1e12 + 5));
    }
    EXPECT_LE(none.lines().size(), 4);

    ElectricGrid copied(grid);
    EXPECT_EQ(copied.step, grid.step);
    // The moved grid is compared with the first one, because the source of a move need not keep
    // its values.
    ElectricGrid moved(std::move(copied));
    EXPECT_EQ(moved.step, grid.step);
}

TEST_F(SchemeView, refreshesWithinOnePeriodCauseOneUpdateAndHiddenViewsRunNoTimer)
{
    // A pointer of another test passing over the window would move the cursor and change the scene.
    zoktest::PointerBlind blind;
    // Both objects need the filter, since mouse events arrive at the viewport and others at the
    // view itself. It is in place before the window appears.
    core->installEventFilter(&blind);
    core->viewport()->installEventFilter(&blind);
    showAndWait(*designer);
    QTimer* timer = core->getRepaintTimer();
    ASSERT_TRUE(timer->isActive());
    QSignalSpy ticks(timer, &QTimer::timeout);
    QSignalSpy updates(core->getScene(), &QGraphicsScene::changed);
    // Let the updates of showing settle: a whole tick period without a scene change.
    for (int round = 0; round < 50; ++round) {
        updates.clear();
        ticks.clear();
        // Two ticks are awaited because the first can come right after the clearing. Between the
        // first and the second lies a whole period.
        ZOK_TRY_VERIFY(ticks.count() >= 2, 30000);
        if (updates.isEmpty())
            break;
    }
    ASSERT_TRUE(updates.isEmpty());
    ticks.clear();
    // The loop does not return to the event loop, so no tick can fall between the calls and all
    // fifty requests meet the same one.
    for (int i = 0; i < 50; ++i)
        core->refresh();
    EXPECT_TRUE(core->isRepaintRequested());
    // Three ticks leave room for a second, unwanted update to show up. The scene sends its changed
    // signal later from the event loop, so that one is awaited separately.
    ZOK_TRY_VERIFY(ticks.count() >= 3, 30000);
    ZOK_TRY_VERIFY(updates.count() >= 1, 30000);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_FALSE(core->isRepaintRequested());

    designer->hide();
    EXPECT_FALSE(timer->isActive());
}

TEST_F(SchemeView, exportStyleDrawsOnlyTheBackground)
{
    // Draws the 10 by 10 units at one corner of the scene at 20 pixels per unit. The area starts a
    // unit outside the scene, whose edge is at -100, so the outline falls inside the picture. The
    // black fill makes unpainted pixels differ from the background colour.
    auto render = [this] {
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        core->getScene()->render(&painter, QRectF(0, 0, 200, 200), QRectF(-101, -101, 10, 10));
        return image;
    };
    core->getScene()->setBackgroundBrush(QColor(10, 20, 30));
    // A pen of width 0 is cosmetic and stays one pixel wide at any scale.
    core->getElectricGrid()->gridPen = QPen(QColor(255, 0, 0), 0);
    core->getElectricGrid()->tooDense = false;
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    const QImage dark = render();
    const int backgroundDark = electrictest::pixelsOf(dark, QColor(10, 20, 30));
    EXPECT_LT(backgroundDark, 200 * 200) << "grid and scene outline are drawn";

    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::EXPORT);
    // Set again after the change of style, so the count rests on this colour whatever the change
    // did to the brush.
    core->getScene()->setBackgroundBrush(QColor(10, 20, 30));
    const QImage exported = render();
    EXPECT_EQ(electrictest::pixelsOf(exported, QColor(10, 20, 30)), 200 * 200);
}

// ---- selection by click and band

class SchemeSelection : public SchemeView
{
protected:
    void SetUp() override
    {
        // The components must be in the scheme before the base SetUp hands it to the designer.
        element = builder.element(0, 0); // terminals at (0, 0) and (2, 0)
        // An empty list gives a null terminal here, which the test using it checks first.
        terminal = element->getConnectedNodes().value(0);
        blockItem = builder.block(QRectF(-5, -5, 3, 3));
        SchemeView::SetUp();
        showAndWait(*designer);
        core->setScale(1.0f);
        core->setCenter(QPointF(0, 0));
        // Drops whatever was recorded while showing and scaling, so each test starts from an empty
        // list.
        designer->selections.clear();
    }

    // The result holds for the current scale and centre, so ask again after changing either. At
    // scale 1 a unit is 60 pixels.
    QPoint pixelOf(double x, double y)
    {
        gp_Pnt p(x, y, 0);
        int px = 0, py = 0;
        core->sceneToScreenPosition(p, px, py);
        return QPoint(px, py);
    }

    void band(QPoint from, QPoint to)
    {
        QTest::mousePress(core->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(core->viewport(), to);
        // QTest moves carry no buttons: hand the band end to the view the way a held move does.
        QMouseEvent move(QEvent::MouseMove, QPointF(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns after the view has handled the move, so the band has its end before
        // the release closes it.
        QApplication::sendEvent(core->viewport(), &move);
        QTest::mouseRelease(core->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    }

    bool lastHolds(const std::shared_ptr<ElectricComponent>& component)
    {
        // last() must not be called on an empty list, hence the first check.
        return !designer->selections.isEmpty() && designer->selections.last().components.contains(component);
    }

    std::shared_ptr<ElectricElement> element;
    std::shared_ptr<ElectricNode> terminal;
    std::shared_ptr<ElectricBlock> blockItem;
};

TEST_F(SchemeSelection, clickAndBandPickTheRightComponents)
{
    ASSERT_TRUE(terminal);
    // A click on an element's terminal with one connection picks the element.
    QTest::mouseClick(core->viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(0, 0));
    ASSERT_FALSE(designer->selections.isEmpty());
    EXPECT_TRUE(lastHolds(element));
    EXPECT_FALSE(lastHolds(terminal));

    // A band around the terminal picks the terminal itself.
    designer->selections.clear();
    // The band reaches 0.3 units, or 18 pixels, to each side of the terminal. The terminal lies
    // wholly inside it, while the element, which runs on to (2, 0), does not.
    band(pixelOf(-0.3, 0.3), pixelOf(0.3, -0.3));
    ASSERT_FALSE(designer->selections.isEmpty());
    EXPECT_EQ(designer->selections.last().mode, XCore::RectangleSelection);
    EXPECT_TRUE(lastHolds(terminal));

    // Right to left: whatever it touches; left to right: only what lies wholly inside.
    designer->selections.clear();
    band(pixelOf(1.0, 0.5), pixelOf(-0.5, -0.5));
    EXPECT_TRUE(lastHolds(element)) << "touched from right to left";
    designer->selections.clear();
    band(pixelOf(-0.5, 0.5), pixelOf(1.0, -0.5));
    EXPECT_FALSE(lastHolds(element)) << "not wholly inside from left to right";

    // A band inside the block from right to left does not pick the block.
    designer->selections.clear();
    band(pixelOf(-3, 3), pixelOf(-4, 4));
    EXPECT_FALSE(lastHolds(blockItem));
}

TEST_F(SchemeSelection, emptySpaceClicks)
{
    QTest::mouseClick(core->viewport(), Qt::RightButton, Qt::NoModifier, pixelOf(30, 30));
    EXPECT_TRUE(designer->selections.isEmpty()) << "a right click on empty space does not call the designer";
    QTest::mouseClick(core->viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(30, 30));
    // A left click on nothing is still reported, with an empty list. The count of one also covers
    // the right click before it.
    ASSERT_EQ(designer->selections.size(), 1);
    EXPECT_TRUE(designer->selections.first().components.isEmpty());
    EXPECT_EQ(designer->selections.first().mode, XCore::SingleSelection);
}

TEST_F(SchemeSelection, bandIsFilledOnlyFromRightToLeft)
{
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    // Read after the style is set, as the colour belongs to the current style.
    const QColor anti = ElectricSchemeStyler::getAntiBackgroundColor();
    auto drawBand = [this](QPoint from, QPoint to) {
        QTest::mousePress(core->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(core->viewport(), &move);
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            // A band drawn from right to left gives a negative width, which normalized() turns
            // round before it is used as a scale.
            const QRectF area = QRectF(core->mapToScene(from), core->mapToScene(to)).normalized();
            painter.setWindow(area.toRect());
            painter.setViewport(0, 0, 100, 100);
            painter.setWindow(QRect(0, 0, 100, 100));
            // The translation is applied to a point first and the scale second, so the band fills
            // the picture. With a band 10 units wide the factor is 10, and a point 5 units from
            // its left edge lands at pixel 50.
            painter.scale(100.0 / area.width(), 100.0 / area.height());
            painter.translate(-area.topLeft());
            // The button is still down here, because the band exists between press and release.
            core->drawSelectionRect(&painter);
        }
        QTest::mouseRelease(core->viewport(), Qt::LeftButton, Qt::NoModifier, to);
        // The middle pixel is far from the outline, so it shows the filling alone.
        return image.pixelColor(50, 50);
    };
    const QColor filled = drawBand(pixelOf(20, 20), pixelOf(10, 10));
    EXPECT_NE(filled, QColor(Qt::black)) << "filled from right to left";
    // The fill has an alpha of 64 over black: a red of 255 would give 64. The slack of 3 covers
    // rounding.
    EXPECT_NEAR(filled.red(), anti.red() * 64 / 255, 3);
    const QColor empty = drawBand(pixelOf(10, 20), pixelOf(20, 10));
    EXPECT_EQ(empty, QColor(Qt::black)) << "only the outline from left to right";
}
