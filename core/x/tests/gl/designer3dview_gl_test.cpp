// The kernel's viewer drawing into a toolkit widget through OcctWindow, on a Designer3DDriver whose views
// call the overlay after each immediate-mode pass (xcb on the test command's X display, Mesa).
#include "core/model/tests/compositionshapes.h"
#include "core/x/xcore/designer3ddriver.h"
#include "core/x/xcore/designer3dview.h"
#include "core/x/xcore/occtwindow.h"
#include "glsupport.h"
#include "testsupport/testenv.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Image_AlienPixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Standard_Failure.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Both are file-level because the overlay callback is a plain function with no object of its own
// to count in; SetUp resets them so that no count carries over from one test to the next.
int overlayCalls = 0;
XOC3DCore* overlayArgumentSeen = nullptr;
// Stores the pointer and never dereferences it, which is why the tests can pass a widget's address
// cast to this type.
void countOverlay(XOC3DCore* core)
{
    ++overlayCalls;
    overlayArgumentSeen = core;
}

/// A native widget the kernel draws on, as the 3D view core sets it up.
class NativeWidget : public QWidget
{
public:
    // The kernel paints straight into the native window, so Qt must neither buffer this widget nor
    // fill its background over the picture.
    NativeWidget()
    {
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        setAutoFillBackground(false);
    }
    // Goes with WA_PaintOnScreen: a null engine tells Qt that it has no painting of its own to do
    // here.
    QPaintEngine* paintEngine() const override { return nullptr; }
};

bool onX()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Each test gets its own widget, viewer, context, view and window, all on one driver. Any step of
// SetUp can skip the test, and TearDown still runs then, so it checks its handles for null.
class Designer3DViewOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!onX())
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        compositiontest::silenceKernel();
        try {
            // Made once and kept for all tests of the fixture. If the constructor throws, the
            // static stays uninitialised and the next test tries again.
            static Handle(Designer3DDriver) sharedDriver =
                new Designer3DDriver(new Aspect_DisplayConnection(), Standard_True);
            driver = sharedDriver;
            viewer = new V3d_Viewer(driver);
            viewer->SetDefaultLights();
            viewer->SetLightOn();
            context = new AIS_InteractiveContext(viewer);
        } catch (const Standard_Failure& e) {
            GTEST_SKIP() << "No 3D viewer here: " << e.GetMessageString();
        }
        widget.resize(200, 150);
        widget.show();
        // The view is attached to the native window below, so the window has to be on the display
        // first.
        if (!QTest::qWaitForWindowExposed(&widget, gltest::exposeTimeoutMs))
            GTEST_SKIP() << "The window was never exposed";
        view = viewer->CreateView();
        window = new OcctWindow(&widget, Quantity_NOC_MATRAGRAY);
        view->SetWindow(window);
        // Asked only after SetWindow, since the driver has no context to share until a view has a
        // window.
        if (driver->GetSharedContext().IsNull())
            GTEST_SKIP() << "No OpenGL context can be made on this display";
        view->SetBackgroundColor(Quantity_NOC_WHITE);
        view->MustBeResized();
        overlayCalls = 0;
        overlayArgumentSeen = nullptr;
    }
    void TearDown() override
    {
        if (!context.IsNull())
            context->RemoveAll(false);
        // The driver outlives the test, so the view is taken out explicitly while its widget still
        // exists.
        if (!view.IsNull())
            view->Remove();
    }

    // DownCast gives a null handle for any other view class, so callers assert on the result
    // before using it.
    Handle(Designer3DView) graphicView() const { return Handle(Designer3DView)::DownCast(view->View()); }

    // Declared first and so destroyed last, after the window and view handles that refer to it.
    NativeWidget widget;
    Handle(Designer3DDriver) driver;
    Handle(V3d_Viewer) viewer;
    Handle(AIS_InteractiveContext) context;
    Handle(V3d_View) view;
    Handle(OcctWindow) window;
};

} // namespace

TEST_F(Designer3DViewOnX, everyViewOfTheDriverIsADesigner3DView)
{
    ASSERT_FALSE(graphicView().IsNull());
    EXPECT_EQ(graphicView()->overlayFunction(), nullptr);
    EXPECT_STREQ(window->DynamicType()->Name(), "OcctWindow");
    EXPECT_TRUE(window->IsKind(STANDARD_TYPE(Aspect_Window)));
}

TEST_F(Designer3DViewOnX, windowAnswersFromTheWidget)
{
    EXPECT_EQ(window->NativeHandle(), Aspect_Drawable(widget.winId()));
    EXPECT_EQ(window->NativeParentHandle(), Aspect_Drawable(0)); // top level
    EXPECT_TRUE(window->IsMapped());
    Standard_Integer w = 0, h = 0;
    window->Size(w, h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 150);
    // Left and top start at -1 so that the expected zeros prove they were written. Right and
    // bottom are the last pixels inside: a width of 200 gives 199.
    Standard_Integer l = -1, t = -1, r = 0, b = 0;
    window->Position(l, t, r, b);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(r, 199);
    EXPECT_EQ(b, 149);
    // The ratio is taken from those last pixels, 199/149 = 1.3356, not from the sizes, 200/150 =
    // 1.3333; the tolerance tells the two apart.
    EXPECT_NEAR(window->Ratio(), 199.0 / 149.0, 1e-12);

    // widening by 10 px: the right border, then none; by 2 px: none
    window->DoResize();
    // The call just before brings the window's remembered size up to 200 x 150, so the next one
    // sees only this change.
    widget.resize(210, 150);
    EXPECT_EQ(window->DoResize(), Aspect_TOR_RIGHT_BORDER);
    EXPECT_EQ(window->DoResize(), Aspect_TOR_NO_BORDER);
    widget.resize(212, 150);
    EXPECT_EQ(window->DoResize(), Aspect_TOR_NO_BORDER);
    // The width is now at least 10 px over any size seen before and the height goes from 150 to
    // 160, so both borders are reported together.
    widget.resize(222, 160);
    EXPECT_EQ(window->DoResize(), Aspect_TOR_RIGHT_AND_BOTTOM_BORDER);
    EXPECT_EQ(window->DoResize(), Aspect_TOR_NO_BORDER);

    widget.hide();
    EXPECT_FALSE(window->IsMapped());
    window->Map();
    EXPECT_TRUE(widget.isVisible());
    window->Unmap();
    EXPECT_FALSE(widget.isVisible());
}

TEST(OcctWindowSizes, zeroHeightGivesRatioOne)
{
    QWidget flat;
    flat.resize(100, 0);
    Handle(OcctWindow) w = new OcctWindow(&flat, Quantity_NOC_MATRAGRAY);
    EXPECT_EQ(w->Ratio(), 1.0);
    // A height of 1 puts the bottom at pixel 0, so 99/0 would be a division by zero; the ratio
    // falls back to 1 here too.
    flat.resize(100, 1);
    EXPECT_EQ(w->Ratio(), 1.0);
    // From here on the window has to answer without its widget: ratio 1, not mapped, handle 0.
    w->releaseWidget();
    EXPECT_EQ(w->Ratio(), 1.0);
    EXPECT_FALSE(w->IsMapped());
    EXPECT_EQ(w->NativeHandle(), Aspect_Drawable(0));
}

TEST(OcctWindowSizes, childWidgetHasItsParentsHandle)
{
    if (!onX())
        GTEST_SKIP() << "No X display (run under xvfb-run)";
    QWidget parent;
    QWidget* child = new QWidget(&parent);
    // Without this a child widget normally shares its parent's native window and has no handle of
    // its own.
    child->setAttribute(Qt::WA_NativeWindow);
    Handle(OcctWindow) w = new OcctWindow(child, Quantity_NOC_MATRAGRAY);
    EXPECT_EQ(w->NativeParentHandle(), Aspect_Drawable(parent.winId()));
}

TEST_F(Designer3DViewOnX, overlayRunsOncePerImmediatePassOnly)
{
    Handle(Designer3DView) gv = graphicView();
    ASSERT_FALSE(gv.IsNull());
    // without an overlay the view renders the kernel view's pixels: a red box over white
    Handle(AIS_Shape) box = new AIS_Shape(BRepPrimAPI_MakeBox(10, 10, 10).Shape());
    context->Display(box, AIS_Shaded, 0, false);
    context->SetColor(box, Quantity_NOC_RED, false);
    // The 0.2 margin keeps the box off the edges, so pixel (1, 1) shows the background and (100,
    // 75) the box.
    view->FitAll(0.2, false);
    view->Redraw();
    Image_AlienPixMap image;
    ASSERT_TRUE(view->ToPixMap(image, 200, 150));
    const Quantity_Color corner = image.PixelColor(1, 1).GetRGB();
    EXPECT_NEAR(corner.Red(), 1.0, 0.02);
    EXPECT_NEAR(corner.Green(), 1.0, 0.02);
    const Quantity_Color middle = image.PixelColor(100, 75).GetRGB();
    // Shading darkens the red by an amount that depends on the lights, so only a low bound is
    // checked; green near zero rules out the white background.
    EXPECT_GT(middle.Red(), 0.2);
    EXPECT_LT(middle.Green(), 0.1);
    EXPECT_EQ(overlayCalls, 0);

    gv->setOverlayCallback(&countOverlay, reinterpret_cast<XOC3DCore*>(&widget));
    view->RedrawImmediate();
    EXPECT_EQ(overlayCalls, 1);
    EXPECT_EQ(overlayArgumentSeen, reinterpret_cast<XOC3DCore*>(&widget));
    overlayCalls = 0;
    // a full redraw renders the scene (not immediate) and then the immediate layer: one call
    view->Redraw();
    EXPECT_EQ(overlayCalls, 1);
    // a full redraw renders the scene in a plain pass and the immediate layer after it: the plain pass
    // adds no call
    overlayCalls = 0;
    view->Redraw();
    view->Redraw();
    // Two redraws give two calls; if the plain pass called the overlay as well, there would be
    // four.
    EXPECT_EQ(overlayCalls, 2);
}

TEST_F(Designer3DViewOnX, aViewAskedToDrawWhileRedrawsAreHeldIsRepaintedOnceTheLastHoldGoes)
{
    Handle(Designer3DView) gv = graphicView();
    ASSERT_FALSE(gv.IsNull());
    gv->setOverlayCallback(&countOverlay, reinterpret_cast<XOC3DCore*>(&widget));
    // This is the widget that gets the paint request when the last hold is released.
    gv->setRepaintTarget(&widget);
    Handle(AIS_Shape) box = new AIS_Shape(BRepPrimAPI_MakeBox(10, 10, 10).Shape());
    context->Display(box, AIS_Shaded, 0, false);
    view->FitAll(0.2, false);
    view->Redraw();
    // Delivers the paints still pending from the setup, so that the counter installed below does
    // not see them.
    QCoreApplication::processEvents();
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The comparison adds 1 for a paint and 0 for anything else; returning false lets the
            // event go on to the widget.
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    widget.installEventFilter(&counter);
    overlayCalls = 0;

    // Two nested holds: the full, immediate and viewer-wide draws asked for meanwhile draw nothing, and the
    // inner release asks for no paint.
    Designer3DView::holdRedraws();
    // Holds are static and nest, so they apply without naming a view, and each needs its own
    // release.
    Designer3DView::holdRedraws();
    EXPECT_TRUE(Designer3DView::redrawsHeld());
    view->Redraw();
    view->RedrawImmediate();
    // The last argument asks the context to update the viewer at once, which makes this the
    // viewer-wide draw.
    context->SetColor(box, Quantity_NOC_RED, true);
    EXPECT_EQ(overlayCalls, 0);
    Designer3DView::releaseRedraws();
    EXPECT_TRUE(Designer3DView::redrawsHeld());
    // A paint request is only posted, so events must run before a count of zero means that none
    // was made.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(overlayCalls, 0);

    // The last release draws nothing itself; the widget is asked for the paint that draws the view.
    Designer3DView::releaseRedraws();
    EXPECT_FALSE(Designer3DView::redrawsHeld());
    EXPECT_EQ(overlayCalls, 0);
    // The paint arrives through the event loop, hence the wait. NativeWidget has no paint handler
    // that draws the view, so the overlay count is still 0 before the explicit redraw below.
    ASSERT_TRUE(zoktest::waitUntil([&] { return counter.paints > 0; }));
    view->Redraw();
    EXPECT_EQ(overlayCalls, 1) << "draws go on as before after the release";

    // A release without a hold changes nothing.
    Designer3DView::releaseRedraws();
    // The hold state is shared by the whole process, so it has to end released or the tests that
    // follow would draw nothing.
    EXPECT_FALSE(Designer3DView::redrawsHeld());
    widget.removeEventFilter(&counter);
}
