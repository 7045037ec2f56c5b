// The 3D view core on a real kernel viewer in a real X window (xcb on the test command's display, Mesa):
// wheel zoom, the rubber band, right-click picking, projections and the rescaled values.
#include "glsupport.h"
#include "testsupport/testenv.h"
#include "viewtestsupport.h"

#include "core/model/models/figures/point3.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/project.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/animations/viewanimation.h"
#include "core/x/xcore/designer3ddriver.h"
#include "core/x/xcore/designer3dview.h"
#include "core/x/xcore/xoc3dcore.h"
#include "system/exceptions/baseexception.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Image_AlienPixMap.hxx>
#include <Select3D_SensitiveBox.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <Standard_Failure.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace viewtest;

namespace {

// One call of the six-argument select, kept exactly as it arrived: the two corners are not sorted,
// so a rectangle dragged to the left has x1 greater than x2.
struct SelectCall
{
    XCore::SelectionMode mode;
    XCore::ButtonState state;
    int x1, y1, x2, y2;
};

// Stands in for a real designer under the core. The override stores its arguments and forwards
// nothing, so no selection is carried out here. Declaring one select would hide the other
// overloads of the base, hence the using declaration for Designer::select.
class SelectRecordingDesigner : public RecordingDesigner
{
public:
    using Designer::select;
    using RecordingDesigner::RecordingDesigner;
    void select(XCore::SelectionMode mode, XCore::ButtonState state, int x1, int y1, int x2, int y2) override
    {
        selects.push_back({mode, state, x1, y1, x2, y2});
    }
    // Calls in order of arrival, starting with the fixture's own setup. A test that counts them
    // clears the list first; a test that needs the outcome of a drag looks at the last entry.
    std::vector<SelectCall> selects;
};

// Gives each test a fresh viewer, context, designer window and core with one shaded box fitted
// into a 400x300 view, so the widget centre is pixel (200, 150). Where a window or an OpenGL
// context cannot be had, the test is skipped instead of failing.
class XOC3DCoreOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here leaves SetUp at once and the test body is not run, but TearDown still is.
        // Members may therefore be null there.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        compositiontest::silenceKernel();
        try {
            // The driver, and with it the display connection, is made once and serves every later
            // test of the process. If its construction throws, the static stays uninitialised and
            // the next test tries again; the catch below turns the failure into a skip.
            static Handle(Designer3DDriver) sharedDriver =
                new Designer3DDriver(new Aspect_DisplayConnection(), Standard_True);
            viewer = new V3d_Viewer(sharedDriver);
            viewer->SetDefaultLights();
            viewer->SetLightOn();
            context = new AIS_InteractiveContext(viewer);
        } catch (const Standard_Failure& e) {
            GTEST_SKIP() << "No 3D viewer here: " << e.GetMessageString();
        }
        project = makeProject();
        designer.reset(new SelectRecordingDesigner(project, Designer::DESIGNER_3D));
        designer->resize(400, 300);
        core = new XOC3DCore(context, nullptr, designer.get());
        core->setGeometry(0, 0, 400, 300);
        // These values are set by hand so that the wheel tests do not depend on stored settings.
        // The last test of the file counts on the 500 ms delay when it asks for at least 400 ms.
        core->zoomDivisor = 40; // "Camera/Zoom speed" 61
        core->zoomStyle = 0;
        core->optimizationDelay = 500;
        designer->show();
        if (!QTest::qWaitForWindowExposed(designer.get(), gltest::exposeTimeoutMs))
            GTEST_SKIP() << "The window was never exposed";
        // The core is initialised only after its window has been exposed. The checks that follow
        // run from left to right: the view, then the driver, then the driver's shared context, so
        // no null handle is followed.
        core->init();
        if (core->getView().IsNull() || viewer->Driver().IsNull() ||
            Handle(OpenGl_GraphicDriver)::DownCast(viewer->Driver())->GetSharedContext().IsNull())
            GTEST_SKIP() << "No OpenGL context can be made on this display";
        // The box spans -50 to 50 on each axis, so its centre is the scene origin. Several tests
        // project the origin or the corner (50, 50, 50) and rely on this placement.
        box = new AIS_Shape(BRepPrimAPI_MakeBox(gp_Pnt(-50, -50, -50), 100, 100, 100).Shape());
        context->Display(box, AIS_Shaded, 0, false);
        core->fit(true);
    }
    void TearDown() override
    {
        // The context is null when SetUp was skipped before creating it. Presentations are removed
        // without a redraw, and while the designer still exists.
        if (!context.IsNull())
            context->RemoveAll(false);
        designer.reset();
    }

    // Sends one wheel step straight to the core, so its handler has run when this returns. The
    // delta goes in as the vertical angle delta, where 120 is one notch of an ordinary wheel; the
    // pixel delta stays null.
    void wheel(QPoint at, int delta, Qt::MouseButtons buttons = Qt::NoButton)
    {
        QWheelEvent event(at, core->mapToGlobal(at), QPoint(), QPoint(0, delta), buttons, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(core, &event);
    }

    Handle(V3d_Viewer) viewer;
    Handle(AIS_InteractiveContext) context;
    Handle(AIS_Shape) box;
    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<SelectRecordingDesigner> designer;
    XOC3DCore* core = nullptr;
};

} // namespace

TEST_F(XOC3DCoreOnX, viewIsADesigner3DViewWithTheOverlay)
{
    // DownCast yields a null handle when the view is of another class, so the assertion proves the
    // type before the overlay function is read.
    Handle(Designer3DView) graphicView = Handle(Designer3DView)::DownCast(core->getView()->View());
    ASSERT_FALSE(graphicView.IsNull());
    EXPECT_EQ(graphicView->overlayFunction(), &drawOverlay);
    EXPECT_EQ(core->getContextMutex(), nullptr);
    EXPECT_FALSE(core->getView()->Window().IsNull());
    core->redraw(); // the overlay runs without bonds to show
}

TEST_F(XOC3DCoreOnX, paintsAndResizesOfOneTurnDrawTheViewOnceAfterTheTurn)
{
    Handle(Designer3DView) drawn = Handle(Designer3DView)::DownCast(core->getView()->View());
    ASSERT_FALSE(drawn.IsNull());
    // A paint asked for by the fixture's show and fit is drawn first.
    core->repaint();
    int before = drawn->wholeDraws();
    ASSERT_TRUE(zoktest::waitUntil([&] { return drawn->wholeDraws() > before; }));

    // The paints of one turn draw nothing themselves: the view is drawn once, after the turn.
    before = drawn->wholeDraws();
    // Six requests are made here, a repaint and an update in each of three passes, and they must
    // collapse into the single draw counted below.
    for (int i = 0; i < 3; ++i) {
        core->repaint();
        core->update();
    }
    EXPECT_EQ(drawn->wholeDraws(), before) << "no draw within the turn";
    // The calls the turn left for the view, and nothing from the window system: an expose of the view's
    // own window that comes late (a loaded display server) asks for a draw of its own.
    QCoreApplication::sendPostedEvents(core, QEvent::MetaCall);
    EXPECT_EQ(drawn->wholeDraws(), before + 1);

    // A resize marks the view for its new size and draws nothing: the view is drawn after the turn, at
    // the size it was left with.
    before = drawn->wholeDraws();
    // The sizes run 320x240, 340x250, 360x260 and 380x270 before the final 400x300. None may cause
    // a draw of its own, however many different sizes pass within the turn.
    for (int i = 0; i < 4; ++i) {
        core->resize(320 + 20 * i, 240 + 10 * i);
        core->repaint();
        EXPECT_EQ(drawn->wholeDraws(), before) << "resize " << i;
    }
    core->resize(400, 300);
    core->repaint();
    EXPECT_EQ(drawn->wholeDraws(), before) << "no draw within the turn";
    ASSERT_TRUE(zoktest::waitUntil([&] { return drawn->wholeDraws() > before; }));
    // The size is read from the view's own window and not from the widget, which shows that the
    // last resize reached the kernel side.
    Standard_Integer w = 0, h = 0;
    core->getView()->Window()->Size(w, h);
    EXPECT_EQ(QSize(w, h), QSize(400, 300));
}

TEST_F(XOC3DCoreOnX, wheelZoomKeepsTheCursorOrTheCentre)
{
    // The cursor is well away from the centre (200, 150), so the two zoom styles can be told
    // apart: a zoom about the centre would carry the scene point under (300, 80) to another pixel.
    // One pixel of difference is allowed for rounding.
    const QPoint at(300, 80);
    const gp_Pnt before = core->screenToScenePosition(at.x(), at.y());
    const float scale = core->getScale();
    wheel(at, 120);
    EXPECT_GT(core->getScale(), scale);
    int x = 0, y = 0;
    gp_Pnt same = before;
    core->sceneToScreenPosition(same, x, y);
    EXPECT_LE(std::abs(x - at.x()), 1);
    EXPECT_LE(std::abs(y - at.y()), 1);
    EXPECT_TRUE(core->isScrollTimerActive());

    // With style 2 the point under the widget centre has to stay put, although the cursor is still
    // at (300, 80). The step goes the other way, which also covers zooming with a negative delta.
    core->zoomStyle = 2;
    const gp_Pnt middle = core->screenToScenePosition(200, 150);
    wheel(at, -120);
    gp_Pnt keep = middle;
    core->sceneToScreenPosition(keep, x, y);
    EXPECT_LE(std::abs(x - 200), 1);
    EXPECT_LE(std::abs(y - 150), 1);
}

TEST_F(XOC3DCoreOnX, heldButtonOrZeroDeltaChangesNothing)
{
    const float scale = core->getScale();
    // Two separate cases: a full notch with the left button held, then a zero delta with no
    // button. Neither may change the scale, start the scroll timer or hide small elements.
    wheel(QPoint(100, 100), 120, Qt::LeftButton);
    wheel(QPoint(100, 100), 0);
    EXPECT_FLOAT_EQ(core->getScale(), scale);
    EXPECT_FALSE(core->isScrollTimerActive());
    EXPECT_FALSE(core->areSmallElementsHidden());
}

TEST_F(XOC3DCoreOnX, wrongDivisorLogsAfterTheOptimisationStartedAndZoomsNowhere)
{
    LogRecords log;
    // A negative divisor gives no usable zoom step. The scale must then stay as it was, while the
    // timer and the hidden small elements show that the degraded mode had already begun and still
    // has to end by itself.
    core->zoomDivisor = -1;
    const double scale = core->getView()->Scale();
    EXPECT_NO_THROW(wheel(QPoint(100, 100), 120));
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Camera zoom. Wrong settings.")), 1);
    }
    EXPECT_DOUBLE_EQ(core->getView()->Scale(), scale);
    EXPECT_TRUE(core->isScrollTimerActive());
    EXPECT_TRUE(core->areSmallElementsHidden());
    // about the delay after the last step the optimisation is off again
    ZOK_TRY_VERIFY(!core->areSmallElementsHidden(), 30000);
    EXPECT_FALSE(core->isScrollTimerActive());
}

TEST_F(XOC3DCoreOnX, rescaleFollowsTheViewScale)
{
    core->rescaleData();
    const float s = core->getScale();
    ASSERT_GT(s, 0.0f);
    // Both values shrink as the view is enlarged, so they keep their size on screen. At a scale of
    // 2 the snapping radius is 260 / 2 = 130, compared with a tolerance of 0.13. They are read
    // through their classes, not through this core.
    EXPECT_NEAR(CompositionBond::getSnappingRadius(), 260.0f / s, 1e-3f * 260.0f / s);
    EXPECT_NEAR(Project::smallElementsPercent, Project::initialSmallElementPart * 0.01f / s,
                1e-3f * Project::initialSmallElementPart * 0.01f / s);
}

TEST_F(XOC3DCoreOnX, rubberBandFillsWhenDraggingLeft)
{
    context->Remove(box, true); // nothing to pick: the press starts a rectangle
    QTest::mousePress(core, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    QTest::mouseMove(core, QPoint(200, 120));
    // QTest::mouseMove has no argument for held buttons, so this move is built by hand with the
    // left button in its button state, which marks it as part of a drag.
    QMouseEvent move(QEvent::MouseMove, QPoint(100, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(core, &move);
    EXPECT_TRUE(core->isRubberBandShown());
    EXPECT_TRUE(core->isRubberBandFilled());
    QTest::mouseRelease(core, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    EXPECT_FALSE(core->isRubberBandShown());
    ASSERT_FALSE(designer->selects.empty());
    // Earlier entries may come from the press or the moves, so only the last one is checked. It
    // holds the press point first and the release point second: (300, 200) to (100, 50), not
    // reordered.
    const SelectCall& last = designer->selects.back();
    EXPECT_EQ(last.mode, XCore::RectangleSelection);
    EXPECT_EQ(last.state, XCore::ButtonReleased);
    EXPECT_EQ(last.x1, 300);
    EXPECT_EQ(last.y1, 200);
    EXPECT_EQ(last.x2, 100);
    EXPECT_EQ(last.y2, 50);

    QTest::mousePress(core, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    // The same two corners are used in the opposite direction. Going from x = 100 to x = 300 the
    // band is shown but not filled, so the fill depends on the direction and not on the area.
    QMouseEvent right(QEvent::MouseMove, QPoint(300, 200), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(core, &right);
    EXPECT_TRUE(core->isRubberBandShown());
    EXPECT_FALSE(core->isRubberBandFilled());
    QTest::mouseRelease(core, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));

    // drag and drop never shows the band
    QTest::mousePress(core, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    core->dragMove(core->mapToGlobal(QPoint(100, 50)), Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(core->isRubberBandShown());
    QTest::mouseRelease(core, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
}

TEST_F(XOC3DCoreOnX, rightReleaseWithinTheTolerancePicks)
{
    // The offset is taken from the designer, so the test sits exactly on the limit whatever its
    // value. A release t pixels to the side still counts as a click and gives one single selection
    // on release.
    const int t = designer->getRightMBMoveTolerance();
    designer->selects.clear();
    QTest::mousePress(core, Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    QTest::mouseRelease(core, Qt::RightButton, Qt::NoModifier, QPoint(200 + t, 150));
    ASSERT_EQ(designer->selects.size(), 1u);
    EXPECT_EQ(designer->selects[0].mode, XCore::SingleSelection);
    EXPECT_EQ(designer->selects[0].state, XCore::ButtonReleased);
    QTest::mousePress(core, Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    QTest::mouseRelease(core, Qt::RightButton, Qt::NoModifier, QPoint(200, 150 + t));
    // The second click ends t pixels lower instead of t pixels to the side, and the count stays at
    // one: a vertical offset of exactly t is not taken as a pick.
    EXPECT_EQ(designer->selects.size(), 1u);
    // the release started the optimisation timer; it ends by itself
    ZOK_TRY_VERIFY(!core->isOptimisationTimerActive(), 30000);
}

TEST_F(XOC3DCoreOnX, lineOfSightInThePlaneProjectsToTheOrigin)
{
    Standard_Real px = 0, py = 0, pz = 0, dx = 0, dy = 0, dz = 0;
    core->getView()->Convert(120, 90, px, py, pz);
    core->getView()->Proj(dx, dy, dz);
    // a plane holding the line of sight: its normal is perpendicular to the view direction
    gp_Dir sight(dx, dy, dz);
    // The cross product with the Z axis gives a normal perpendicular to the sight. When the sight
    // is nearly parallel to Z that product vanishes and gp_Dir would throw, so the X axis is
    // taken, which is then perpendicular enough.
    gp_Dir normal = sight.IsParallel(gp_Dir(0, 0, 1), 1e-3) ? gp_Dir(1, 0, 0) : gp_Dir(sight.Crossed(gp_Dir(0, 0, 1)));
    // Chosen so that normal · point + d = 0 for the point under pixel (120, 90); the plane then
    // holds the whole line of sight and has no single intersection with it.
    const double d = -(normal.X() * px + normal.Y() * py + normal.Z() * pz);
    // Starts away from the expected answer, so the check for the origin can pass only if the call
    // really returned it.
    gp_Pnt p(1, 1, 1);
    EXPECT_NO_THROW(p = core->screenPointToPlaneProjection(120, 90, float(normal.X()), float(normal.Y()),
                                                           float(normal.Z()), float(d)));
    EXPECT_NEAR(p.Distance(gp_Pnt(0, 0, 0)), 0.0, 1e-9);
    // a plane facing the viewer through the box centre is met where the pixel shows it
    const gp_Pnt hit = core->screenToScenePosition(200, 150, gp_Pnt(0, 0, 0));
    int x = 0, y = 0;
    gp_Pnt h = hit;
    core->sceneToScreenPosition(h, x, y);
    EXPECT_LE(std::abs(x - 200), 1);
    EXPECT_LE(std::abs(y - 150), 1);
}

TEST_F(XOC3DCoreOnX, zeroHeightHasNoPhysicalLength)
{
    // The positive result comes first to show that the zero below is due to the missing height and
    // not to the length passed in.
    EXPECT_GT(core->recalculatePhysicalMMLength(10.0f), 0.0f);
    core->resize(400, 0);
    EXPECT_EQ(core->recalculatePhysicalMMLength(10.0f), 0.0f);
}

TEST_F(XOC3DCoreOnX, destructionSignalsRemoved)
{
    bool removed = false;
    QObject::connect(core, &XOC3DCore::signalRemoved, [&removed] { removed = true; });
    // The core is deleted ahead of its designer, and the pointer is cleared because the fixture
    // keeps it as a member. The lambda writes to a local variable, which works because the signal
    // comes during this delete.
    delete core;
    core = nullptr;
    EXPECT_TRUE(removed);
}

namespace {

// A designer whose selection mode and bonds a test can change between two redraws. It hands out
// the address of its own list, so a change to bonds is seen at the next drawing without any
// notification.
class BondShowingDesigner : public SelectRecordingDesigner
{
public:
    using SelectRecordingDesigner::SelectRecordingDesigner;
    SelectionMode getSelectionMode() override { return SelectionMode(mode); }
    QList<std::shared_ptr<CompositionBond>>* getBondsToDisplay() override { return &bonds; }
    int mode = 0;
    QList<std::shared_ptr<CompositionBond>> bonds;
};

} // namespace

TEST_F(XOC3DCoreOnX, selectedPointBondShowsARedCentreInABlackRing)
{
    auto* showing = new BondShowingDesigner(project, Designer::DESIGNER_3D);
    std::unique_ptr<BondShowingDesigner> owner(showing);
    showing->resize(400, 300);
    // A second core on the fixture's context: the box displayed in SetUp belongs to that context,
    // so this view shows it as well and it serves as the background behind the bond.
    XOC3DCore* bondCore = new XOC3DCore(context, nullptr, showing);
    bondCore->setGeometry(0, 0, 400, 300);
    showing->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(showing, gltest::exposeTimeoutMs));
    bondCore->init();
    bondCore->fit(true);
    // the box's front face centre, on screen at the widget's centre
    auto bond = std::make_shared<CompositionBond>(std::make_shared<Point3>(gp_Pnt(0, 0, 0)));
    bond->select();
    showing->bonds.append(bond);
    showing->mode = 21; // choosing bonds
    int x = 0, y = 0;
    gp_Pnt origin(0, 0, 0);
    bondCore->sceneToScreenPosition(origin, x, y);
    Image_AlienPixMap image;
    bondCore->getView()->Redraw();
    // The image is made at the widget's size, so the pixel found by sceneToScreenPosition can be
    // used as an index into it without scaling.
    ASSERT_TRUE(bondCore->getView()->ToPixMap(image, 400, 300));
    const Quantity_Color centre = image.PixelColor(x, y).GetRGB();
    EXPECT_GT(centre.Red(), 0.8);
    EXPECT_LT(centre.Green(), 0.2);
    EXPECT_LT(centre.Blue(), 0.2);
    // Eight pixels to the right of the centre is past the red disc and within the black ring. All
    // three channels must be dark, since red alone could not tell the ring from the box.
    const Quantity_Color ring = image.PixelColor(x + 8, y).GetRGB();
    EXPECT_LT(ring.Red(), 0.2);
    EXPECT_LT(ring.Green(), 0.2);
    EXPECT_LT(ring.Blue(), 0.2);
    // without bonds to show the same pixel is the box again (not red)
    showing->bonds.clear();
    bondCore->getView()->Redraw();
    ASSERT_TRUE(bondCore->getView()->ToPixMap(image, 400, 300));
    const Quantity_Color plain = image.PixelColor(x, y).GetRGB();
    EXPECT_FALSE(plain.Red() > 0.8 && plain.Green() < 0.2 && plain.Blue() < 0.2);
}

// ---- view animations on the core

namespace {

// Waits for the animation object to be destroyed. QPointer becomes null on destruction, and it is
// passed by reference so that the caller's own pointer is the one watched.
void waitGone(QPointer<ViewAnimation>& animation, int timeoutMs = 5000)
{
    ZOK_TRY_VERIFY(animation.isNull(), timeoutMs);
}

// The direction from the scene towards the viewer, as a unit vector. The tests compare it by
// angle, with 1e-6 for a turn made at once and 1e-3 for one reached through frames.
gp_Dir viewProj(const Handle(V3d_View) & view)
{
    double x, y, z;
    view->Proj(x, y, z);
    return gp_Dir(x, y, z);
}

gp_Dir viewUp(const Handle(V3d_View) & view)
{
    double x, y, z;
    view->Up(x, y, z);
    return gp_Dir(x, y, z);
}

} // namespace

TEST_F(XOC3DCoreOnX, fitAnimationRunsItsFramesAndFitsTheWidenedBox)
{
    core->getView()->Zoom(0, 0, 100, 100); // away from the fitted view
    // Four frames at 20 per second, which makes the interval 1000 / 20 = 50 ms.
    QPointer<ViewAnimation> animation = new ViewAnimation(4, 20, true);
    EXPECT_EQ(animation->getInterval(), 50);
    int ticks = 0;
    QElapsedTimer clock;
    clock.start();
    animation->animateFit(core, nullptr, nullptr);
    ASSERT_FALSE(animation.isNull());
    EXPECT_TRUE(animation->isRunning());
    // The target box is wider than the part: the sides at -50 and 50 move out by about 5 each,
    // leaving a margin around it after the fit.
    EXPECT_NEAR(animation->getEndMin().X(), -55.0, 1.0);
    EXPECT_NEAR(animation->getEndMax().Z(), 55.0, 1.0);
    // count the frames through the view's scale changes until the animation deletes itself;
    // one pass of the loop fires the frame timer at most once, so a stalled machine cannot
    // fold two frames into one observed change
    float lastScale = core->getScale();
    while (!animation.isNull() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (core->getScale() != lastScale) {
            ++ticks;
            lastScale = core->getScale();
        }
    }
    EXPECT_TRUE(animation.isNull());
    EXPECT_EQ(ticks, 4);
    // Four ticks have three gaps between them, 3 x 50 = 150 ms, so the bound says nothing about
    // how soon the first tick comes.
    EXPECT_GE(clock.elapsed(), 150); // four ticks 50 ms apart
    // the box is in view after the fit
    int x = 0, y = 0;
    gp_Pnt corner(50, 50, 50);
    core->sceneToScreenPosition(corner, x, y);
    EXPECT_TRUE(QRect(0, 0, 400, 300).contains(x, y));
}

TEST_F(XOC3DCoreOnX, fitFramesAPartHoweverSmall)
{
    // A part of a tenth of a millimetre (and one of a metre): after the fit it fills most of the view.
    for (const double size : {0.1, 1000.0}) {
        SCOPED_TRACE(size);
        context->RemoveAll(false);
        Handle(AIS_Shape) part = new AIS_Shape(BRepPrimAPI_MakeBox(gp_Pnt(3, 4, 5), size, size, size).Shape());
        context->Display(part, AIS_Shaded, 0, false);
        QPointer<ViewAnimation> animation = new ViewAnimation(4, 20, true);
        animation->animateFit(core, nullptr, nullptr);
        waitGone(animation);
        QRect shown;
        // The three low bits of i pick the far side on x, y and z. For i = 5, binary 101, the
        // corner is (3 + size, 4, 5 + size); the eight values cover all corners, and shown grows
        // to the rectangle that encloses their pixels.
        for (int i = 0; i < 8; ++i) {
            int x = 0, y = 0;
            gp_Pnt corner(3 + ((i & 1) ? size : 0), 4 + ((i & 2) ? size : 0), 5 + ((i & 4) ? size : 0));
            core->sceneToScreenPosition(corner, x, y);
            shown = shown.united(QRect(x, y, 1, 1));
        }
        const QRect view(0, 0, core->width(), core->height());
        EXPECT_TRUE(view.contains(shown)) << "the part is in view";
        // Only the tighter direction has to be filled, since the part and the view differ in
        // proportions. A part shown 150 by 180 pixels in a 400x300 view gives 0.375 and 0.6, and
        // the larger one passes.
        EXPECT_GT(std::max(shown.width() / double(view.width()), shown.height() / double(view.height())), 0.5)
            << shown.width() << "x" << shown.height() << " of " << view.width() << "x" << view.height();
    }
}

TEST_F(XOC3DCoreOnX, turnWithoutAnimationKeepsTheSceneCentre)
{
    int cx = 0, cy = 0;
    gp_Pnt centre(0, 0, 0);
    core->sceneToScreenPosition(centre, cx, cy);
    QPointer<ViewAnimation> animation = new ViewAnimation(5, 25, false);
    // With animation off the turn is complete when the call returns: direction and up vector are
    // checked before any event is processed. Only the deletion of the animation object is left for
    // later, hence the wait at the end.
    animation->animateProjection(core, gp_Vec(0, 1, 0), gp_Vec(0, 0, -1));
    EXPECT_TRUE(viewProj(core->getView()).IsEqual(gp_Dir(0, 1, 0), 1e-6));
    EXPECT_TRUE(viewUp(core->getView()).IsEqual(gp_Dir(0, 0, -1), 1e-6));
    int x = 0, y = 0;
    core->sceneToScreenPosition(centre, x, y);
    EXPECT_LE(std::abs(x - cx), 1);
    EXPECT_LE(std::abs(y - cy), 1);
    waitGone(animation);
}

TEST_F(XOC3DCoreOnX, turnToTheOppositeDirectionUsesAPerpendicular)
{
    const gp_Dir d = viewProj(core->getView());
    const gp_Dir up = viewUp(core->getView());
    QPointer<ViewAnimation> animation = new ViewAnimation(3, 30, true);
    // The cross product of a direction and its reverse is zero and gives no axis to turn about.
    // The animation has to supply one itself, and the zero dot product below checks that it is
    // perpendicular to the view direction.
    animation->animateProjection(core, gp_Vec(d.Reversed()), gp_Vec(up));
    ASSERT_FALSE(animation.isNull());
    const gp_Vec axis = animation->getRotationAxis();
    ASSERT_GT(axis.Magnitude(), 0.0);
    EXPECT_NEAR(gp_Vec(d).Dot(axis.Normalized()), 0.0, 1e-6);
    waitGone(animation);
    EXPECT_TRUE(viewProj(core->getView()).IsEqual(d.Reversed(), 1e-3));
}

TEST_F(XOC3DCoreOnX, rollOnlyTurnSpendsItsFramesRolling)
{
    const gp_Dir d = viewProj(core->getView());
    const gp_Dir up = viewUp(core->getView());
    // Perpendicular to both the view direction and the up vector, so making it the new up is a
    // quarter turn about the line of sight. The direction stays the same, which is why all four
    // frames go to rolling and none to rotation.
    const gp_Dir side = d.Crossed(up);
    QPointer<ViewAnimation> animation = new ViewAnimation(4, 30, true);
    animation->animateProjection(core, gp_Vec(d), gp_Vec(side));
    ASSERT_FALSE(animation.isNull());
    EXPECT_EQ(animation->getRotationSteps(), 0);
    EXPECT_EQ(animation->getRollSteps(), 4);
    waitGone(animation);
    EXPECT_TRUE(viewProj(core->getView()).IsEqual(d, 1e-3));
    EXPECT_TRUE(viewUp(core->getView()).IsEqual(side, 1e-3));
}

TEST_F(XOC3DCoreOnX, closingTheCoreEndsAFitOrATurn)
{
    for (int kind = 0; kind < 2; ++kind) {
        XOC3DCore* doomed = new XOC3DCore(context, nullptr, designer.get());
        doomed->setGeometry(0, 0, 400, 300);
        doomed->show();
        doomed->init();
        doomed->fit(true);
        doomed->getView()->Zoom(0, 0, 100, 100);
        // A hundred frames at 10 per second would last about ten seconds, while waitGone allows
        // five. The animation can therefore vanish in time only because deleting its core ends it.
        QPointer<ViewAnimation> animation = new ViewAnimation(100, 10, true);
        if (kind == 0)
            animation->animateFit(doomed, nullptr, nullptr);
        else
            animation->animateProjection(doomed, gp_Vec(0, 0, -1), gp_Vec(0, 1, 0));
        ASSERT_FALSE(animation.isNull());
        ASSERT_TRUE(animation->isRunning());
        delete doomed;
        EXPECT_FALSE(animation.isNull() ? animation->isRunning() : false);
        waitGone(animation);
    }
}

TEST_F(XOC3DCoreOnX, fitOfAnEmptyViewEndsAtOnce)
{
    // The fixture's box is the only object displayed, so nothing is left to fit. The animation
    // must still delete itself, because its creator holds no owning pointer.
    context->RemoveAll(true);
    QPointer<ViewAnimation> animation = new ViewAnimation(5, 25, true);
    animation->animateFit(core, nullptr, nullptr);
    EXPECT_FALSE(animation.isNull() ? animation->isRunning() : false);
    waitGone(animation);
}

TEST_F(XOC3DCoreOnX, pastingSwitchesTrackingAndAPressEndsIt)
{
    EXPECT_FALSE(core->hasMouseTracking());
    // Qt reports moves without a pressed button only while mouse tracking is on, and pasted
    // objects have to follow such moves. An empty list is enough to switch it on; here
    // clearPastedObjects switches it off, with no press sent.
    core->setPastedObjects({}, gp_Pnt(0, 0, 0));
    EXPECT_TRUE(core->hasMouseTracking());
    QMouseEvent move(QEvent::MouseMove, QPoint(30, 40), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(core, &move);
    int x = 0, y = 0;
    core->getMousePosition(x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(30, 40));
    core->clearPastedObjects();
    EXPECT_FALSE(core->hasMouseTracking());
    EXPECT_TRUE(core->getPastedObjects().isEmpty());
    core->showComposition(nullptr);
    EXPECT_FALSE(core->isCompositionBoxShown());
    core->clearShowedComposition();
}

TEST_F(XOC3DCoreOnX, objectsPastedIntoAViewWithoutAreaStayWhereTheyAre)
{
    // A view squeezed to nothing (the dock's page took the window's width) has no cursor point in the
    // scene: the kernel gives none but NaN, which moved the pasted box to a place no camera can fit.
    for (const QSize size : {QSize(0, 300), QSize(400, 0), QSize(1, 1)}) {
        core->resize(size);
        const CompositionPtr pasted = compositiontest::boxComposition(QStringLiteral("Pasted"), 40.0);
        const gp_Pnt centre = pasted->getCenterOfGravity(true);
        core->setPastedObjects({pasted}, centre);
        const gp_Pnt now = pasted->getCenterOfGravity(true);
        // A comparison with NaN is false, so this fails for a centre that became NaN as well as
        // for one that moved.
        EXPECT_LT(now.Distance(centre), 1e-9)
            << size.width() << "x" << size.height() << ": moved to " << now.X() << " " << now.Y() << " " << now.Z();
        core->clearPastedObjects();
    }
    // With an area the box goes under the cursor, a finite point of the scene.
    core->resize(400, 300);
    const CompositionPtr pasted = compositiontest::boxComposition(QStringLiteral("Pasted"), 40.0);
    core->setPastedObjects({pasted}, pasted->getCenterOfGravity(true));
    const gp_XYZ now = pasted->getCenterOfGravity(true).XYZ();
    EXPECT_TRUE(std::isfinite(now.X()) && std::isfinite(now.Y()) && std::isfinite(now.Z()));
    core->clearPastedObjects();
}

namespace {

/// A presentation without graphics whose selection is one failing box over the whole scene.
class FailingPresentation : public AIS_InteractiveObject
{
protected:
    void Compute(const Handle(PrsMgr_PresentationManager) &, const Handle(Prs3d_Presentation) &,
                 const Standard_Integer) override
    {
    }
    // The owner ties the failing box to this object, and its range of -100 to 100 encloses the
    // fixture's box, so both the point pick and the rectangle pick below run into it.
    void ComputeSelection(const Handle(SelectMgr_Selection) & selection, const Standard_Integer) override
    {
        Bnd_Box box;
        box.Update(-100, -100, -100, 100, 100, 100);
        selection->Add(new gltest::FailingBox(new SelectMgr_EntityOwner(this), box));
    }
};

} // namespace

TEST_F(XOC3DCoreOnX, pickingThroughAFailingSelectionLogsAndGoesOn)
{
    LogRecords log;
    Handle(FailingPresentation) failing = new FailingPresentation();
    context->Display(failing, 0, 0, false);
    designer->selects.clear();
    // The point pick and the rectangle pick take different overloads. Each has to catch the kernel
    // failure itself and log it once, which makes two records of each message.
    EXPECT_NO_THROW(core->select(200, 150));
    EXPECT_NO_THROW(core->select(100, 100, 300, 200));
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("!!!HANDLE: ")), 2);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Opencascade exception while selecting: ")), 2);
    // a click still reaches the designer
    QTest::mousePress(core, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    QTest::mouseRelease(core, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_FALSE(designer->selects.empty());
    context->Remove(failing, false);
}

TEST_F(XOC3DCoreOnX, wheelStepDegradesTheViewUntilTheDelayPassed)
{
    core->enableAntialiasing(true);
    ASSERT_EQ(core->getView()->RenderingParams().NbMsaaSamples, 4);
    QElapsedTimer clock;
    clock.start();
    // One step lowers the samples from 4 to 0 and hides small elements. Both must be back at the
    // end, so the degraded mode has to remember the antialiasing that was in force.
    wheel(QPoint(200, 150), 120);
    EXPECT_EQ(core->getView()->RenderingParams().NbMsaaSamples, 0);
    EXPECT_TRUE(core->areSmallElementsHidden());
    // a second step restarts the delay; the step itself redraws after it restarted the timer (slow on a
    // software rasterizer), so the clock starts before the step
    QElapsedTimer sinceLast;
    sinceLast.start();
    wheel(QPoint(200, 150), 120);
    ZOK_TRY_VERIFY(!core->areSmallElementsHidden(), 30000);
    // If the second step had not restarted the delay, it would end 500 ms after the first one. The
    // bound is 400 and not 500 to leave room for the inaccuracy of timers.
    EXPECT_GE(sinceLast.elapsed(), 400);
    EXPECT_EQ(core->getView()->RenderingParams().NbMsaaSamples, 4);
    EXPECT_FALSE(core->isScrollTimerActive());
}
