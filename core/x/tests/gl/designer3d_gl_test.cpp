// The 3D designer on a real kernel viewer in a real X window (xcb on the test command's display, Mesa):
// lights, settings, background, the context handed to the project and withdrawn again, the first fit,
// camera views, bounding rectangles and triangle counts.
#include "glsupport.h"
#include "viewtestsupport.h"

#include "core/model/grid.h"
#include "core/model/projects/arrow.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/designer/designer3d.h"
#include "core/x/xcore/designer3dview.h"
#include "core/x/xcore/xoc3dcore.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_ListOfInteractive.hxx>
#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <Image_AlienPixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <V3d_Light.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <QColor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace viewtest;
using compositiontest::ShapedComposition;

namespace {

/// Opens the protected questions of the designer to the tests.
class OpenDesigner3D : public Designer3D
{
public:
    using Designer3D::Designer3D;
    using Designer3D::getBoundingRect;
    using Designer3D::getProjectionData;

    // Writes the inherited field and does nothing more, so a test sees an effect only once it asks
    // the designer or its core for something that reads the field. The other setters here work the
    // same way.
    void setMutableComposition(CompositionPtr value) { mutableComposition = std::move(value); }
    void setMutableAreasComposition(CompositionPtr value) { mutableAreasComposition = std::move(value); }
    void setSelectedArrow(std::shared_ptr<Arrow> value) { selectedArrow = std::move(value); }
    // The cast takes the number as it is, with no range check. The tests pass 5 for a picking mode
    // and 0 for the plain one.
    void setSelectionModeValue(int value) { selectionMode = SelectionMode(value); }

    // Records the vector in place of moving anything; the base class version is not called.
    // Returning true reports the move as done, so a drag can be tested without a project that has
    // selected compositions.
    bool translateSelectedCompositions(gp_Vec vector) override
    {
        translations << vector;
        return true;
    }
    QList<gp_Vec> translations;
};

/// The extent of an arrow's cone along its direction.
double arrowLength(const std::shared_ptr<Arrow>& arrow)
{
    // DownCast gives a null handle when the arrow has no shape or one of another kind. The result
    // is then 0, which a caller has to rule out before it compares lengths.
    const Handle(AIS_Shape) shape = Handle(AIS_Shape)::DownCast(arrow->getShape());
    if (shape.IsNull())
        return 0.0;
    Bnd_Box box;
    BRepBndLib::Add(shape->Shape(), box);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    // Only the X extent is returned, so it is the length of the arrow just when the arrow points
    // along X, as the rescale test sets it up.
    return x1 - x0;
}

void expectVec(const gp_Vec& v, double x, double y, double z, const char* what)
{
    EXPECT_NEAR(v.X(), x, 1e-4) << what;
    EXPECT_NEAR(v.Y(), y, 1e-4) << what;
    EXPECT_NEAR(v.Z(), z, 1e-4) << what;
}

class Designer3DOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping inside SetUp keeps the test body from running at all, so on another platform no
        // designer is made.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        compositiontest::silenceKernel();
        // Without animations a camera change can be read back right after the call. The tests
        // about turns switch them on again themselves and then call setSettingsValues().
        settings.set(QStringLiteral("General/Enable animations"), false);
        project = std::make_shared<SwitchboardProject>(true);
        // Both outcomes end SetUp. A failed make() leaves its mark in the skipped flag, and the
        // test body turns that into a skip through SKIP_WITHOUT_VIEWER.
        if (!make(project))
            return;
    }
    // Ends the designer while the project and the settings of the fixture still live, as its
    // destructor withdraws the context from the project.
    void TearDown() override { designer.reset(); }

    /// A shown designer of the project; false (test skipped) where no viewer can be made.
    bool make(ProjectPtr owner)
    {
        try {
            // When the constructor throws, reset() is never reached and the pointer keeps what it
            // held. This path records a failure besides setting the flag, while the later ones
            // only set the flag.
            designer.reset(new OpenDesigner3D(owner, nullptr));
        } catch (const Standard_Failure& e) {
            skipped = true;
            ADD_FAILURE() << "no 3D viewer: " << e.GetMessageString();
            return false;
        }
        designer->resize(400, 300);
        designer->show();
        // The tests read pixels back from the view, so the window has to be on the screen before
        // any of them goes on.
        if (!QTest::qWaitForWindowExposed(designer.get(), gltest::exposeTimeoutMs)) {
            skipped = true;
            return false;
        }
        const Handle(V3d_Viewer) viewer = designer->getViewer();
        // The order matters: the driver is cast and asked for its shared context only once the
        // view and the driver are known to exist. A null shared context means that no OpenGL
        // context was made, so nothing could be drawn.
        if (designer->getView().IsNull() || viewer->Driver().IsNull() ||
            Handle(OpenGl_GraphicDriver)::DownCast(viewer->Driver())->GetSharedContext().IsNull()) {
            skipped = true;
            return false;
        }
        return true;
    }

    Handle(AIS_Shape) showBox(const gp_Pnt& corner, double size)
    {
        Handle(AIS_Shape) box = new AIS_Shape(BRepPrimAPI_MakeBox(corner, size, size, size).Shape());
        // Goes straight into the context, with selection mode 0 and without a viewer update, so it
        // appears with the next redraw. The project knows nothing of this box, and it does not
        // count among the project's triangles.
        designer->getContext()->Display(box, AIS_Shaded, 0, false);
        return box;
    }

    QImage pixels()
    {
        // repaint() paints before it returns, where update() would only queue an event, so the
        // picture is taken after the widget has dealt with its pending changes.
        designer->repaint();
        Image_AlienPixMap image;
        const Handle(V3d_View) view = designer->getView();
        Standard_Integer w = 0, h = 0;
        // The size comes from the kernel window and not from the widget, so the picture has the
        // pixels the view really draws. A failed dump gives a null image, which callers check
        // before they read pixels.
        view->Window()->Size(w, h);
        if (!view->ToPixMap(image, w, h))
            return QImage();
        QImage out(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Quantity_ColorRGBA c = image.PixelColor(x, y);
                const Quantity_Color rgb = c.GetRGB();
                // Rounding keeps a channel from losing a step: 0.9999 times 255 is 254.97 and
                // becomes 255, where a plain cast would give 254.
                out.setPixel(x, y,
                             qRgb(int(std::lround(rgb.Red() * 255)), int(std::lround(rgb.Green() * 255)),
                                  int(std::lround(rgb.Blue() * 255))));
            }
        return out;
    }

    // Declared first and so destroyed last, after the designer and the project, because members
    // are destroyed in reverse order.
    SettingsScope settings;
    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<OpenDesigner3D> designer;
    // Set by make() when there is no usable viewer. make() is an ordinary function that returns a
    // bool, so it cannot skip the test itself and leaves that to the macro below.
    bool skipped = false;
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in and must
// therefore stand in the test body. The pointer is checked too, as the tests use it without asking
// again.
#define SKIP_WITHOUT_VIEWER()                                                                                          \
    if (skipped || !designer)                                                                                          \
    GTEST_SKIP() << "No OpenGL context can be made on this display"

} // namespace

TEST_F(Designer3DOnX, oneAmbientAndTwoDirectionalHeadLights)
{
    SKIP_WITHOUT_VIEWER();
    int ambient = 0, directional = 0, headlights = 0, others = 0;
    for (V3d_ListOfLightIterator it(designer->getViewer()->DefinedLightIterator()); it.More(); it.Next()) {
        const Handle(V3d_Light)& light = it.Value();
        if (light->Type() == Graphic3d_TypeOfLightSource_Ambient)
            ++ambient;
        else if (light->Type() == Graphic3d_TypeOfLightSource_Directional)
            ++directional;
        else
            ++others;
        // Counted apart from the chain of types, so one light can raise two counters: three lights
        // in all give 1 ambient, 2 directional and 2 headlights.
        if (light->IsHeadlight())
            ++headlights;
    }
    EXPECT_EQ(ambient, 1);
    EXPECT_EQ(directional, 2);
    EXPECT_EQ(headlights, 2);
    EXPECT_EQ(others, 0);
    EXPECT_EQ(designer->getDesignerType(), Designer::DESIGNER_3D);
    EXPECT_EQ(designer->asDesigner3D(), designer.get());
    EXPECT_EQ(designer->getDesignerName(), QStringLiteral("3D View"));
    EXPECT_FALSE(designer->getGrid()->isVisible());
    EXPECT_FLOAT_EQ(designer->getResizingStep(), 50.0f);
}

TEST_F(Designer3DOnX, shadingSettingAndTheSharedDriver)
{
    SKIP_WITHOUT_VIEWER();
    EXPECT_EQ(designer->getViewer()->DefaultShadingModel(), Graphic3d_TOSM_VERTEX) << "smooth by default";
    const Handle(Designer3DDriver) driver = Designer3D::getGraphicsDriver();
    ASSERT_FALSE(driver.IsNull());
    // Called while a designer still draws with the driver. The comparisons further down show that
    // the same driver is handed out afterwards, also to a designer made later.
    Designer3D::freeGraphicsDriver();

    SelectionList flat;
    flat.addItem(0, QStringLiteral("flat"));
    flat.addItem(1, QStringLiteral("smooth"));
    flat.setCurrent(0);
    settings.set(QStringLiteral("Designer3D/Shading"), QVariant::fromValue(flat));
    // Made after the setting was changed, so its constructor has to pick up the flat shading. It
    // also shows that a designer can be built without a project.
    OpenDesigner3D second(nullptr, nullptr);
    EXPECT_EQ(second.getViewer()->DefaultShadingModel(), Graphic3d_TOSM_FACET);
    EXPECT_EQ(Designer3D::getGraphicsDriver(), driver) << "one driver for every designer";
    EXPECT_EQ(second.getViewer()->Driver(), designer->getViewer()->Driver());
}

TEST_F(Designer3DOnX, zoomSpeedAndStyleReachTheCore)
{
    SKIP_WITHOUT_VIEWER();
    struct Case
    {
        int speed;
        int divisor;
    };
    // The expected divisors follow 101 minus the speed: 1 gives 100, 100 gives 1 and 61 gives 40.
    // Both ends of the range are covered, and the divisor never reaches 0 there.
    for (const Case c : {Case{1, 100}, Case{100, 1}, Case{61, 40}}) {
        settings.set(QStringLiteral("Camera/Zoom speed"), QVariant::fromValue(TypeInt(c.speed, 1, 100, 1)));
        designer->setSettingsValues();
        EXPECT_EQ(designer->getXOC3DCore()->zoomDivisor, c.divisor) << "speed " << c.speed;
    }
    settings.set(QStringLiteral("Designer3D/Disable optimalization delay[ms]"),
                 QVariant::fromValue(TypeInt(700, 500, 5000, 100)));
    settings.set(QStringLiteral("Composition/Display bonds in both versions"), true);
    designer->setSettingsValues();
    EXPECT_EQ(designer->getXOC3DCore()->optimizationDelay, 700);
    // The stored switch and the field of the core have opposite senses: asking for bonds in both
    // versions sets displayOneBondVersion to false.
    EXPECT_FALSE(designer->getXOC3DCore()->displayOneBondVersion);
}

TEST_F(Designer3DOnX, backgroundStyles)
{
    SKIP_WITHOUT_VIEWER();
    settings.set(QStringLiteral("Designer3D/Background first color"), QColor(10, 20, 30));
    settings.set(QStringLiteral("Designer3D/Background second color"), QColor(200, 100, 50));

    // style 1: a vertical gradient, the top and bottom rows differ
    settings.set(QStringLiteral("Designer3D/Background style"), 1);
    designer->setSettingsValues();
    QImage image = pixels();
    ASSERT_FALSE(image.isNull());
    // Both pixels lie in the same column, so only a change from top to bottom can make them
    // differ.
    EXPECT_NE(image.pixel(5, 0), image.pixel(5, image.height() - 1));

    // style 0: the first colour alone
    settings.set(QStringLiteral("Designer3D/Background style"), 0);
    designer->setSettingsValues();
    image = pixels();
    const QColor seen(image.pixel(5, 5));
    EXPECT_NEAR(seen.red(), 10, 2);
    EXPECT_NEAR(seen.green(), 20, 2);
    EXPECT_NEAR(seen.blue(), 30, 2);
    EXPECT_EQ(image.pixel(5, 0), image.pixel(5, image.height() - 1));

    // style 2 without an image keeps what was there
    settings.set(QStringLiteral("Designer3D/Background style"), 2);
    settings.set(QStringLiteral("Designer3D/Background image"), QString());
    designer->setSettingsValues();
    // The image variable still holds the picture taken with style 0, so equality means that the
    // first colour is still shown.
    EXPECT_EQ(pixels().pixel(5, 5), image.pixel(5, 5));

    // style 2 with an image shows it; style 0 afterwards shows the first colour again
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("green.png"));
    QImage green(16, 16, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    ASSERT_TRUE(green.save(path));
    settings.set(QStringLiteral("Designer3D/Background image"), path);
    designer->setSettingsValues();
    // The centre of the 400 by 300 view is read because the picture is only 16 by 16: centred, it
    // would cover just columns 192 to 207, and stretched it covers the centre as well.
    const QColor shown(pixels().pixel(200, 150));
    EXPECT_GT(shown.green(), 200);
    EXPECT_LT(shown.red(), 50);
    settings.set(QStringLiteral("Designer3D/Background style"), 0);
    designer->setSettingsValues();
    // Compared once more with the style 0 picture from above, which shows that the image is gone
    // and not merely covered at its edges.
    EXPECT_EQ(pixels().pixel(200, 150), image.pixel(200, 150));
}

TEST_F(Designer3DOnX, aNewDesignerShowsTheStoredBackgroundOnItsFirstDrawAndKeepsImmediateUpdates)
{
    SKIP_WITHOUT_VIEWER();
    settings.set(QStringLiteral("Designer3D/Background first color"), QColor(10, 20, 30));
    settings.set(QStringLiteral("Designer3D/Background second color"), QColor(200, 100, 50));
    struct Case
    {
        const char* name;
        int style;
        bool gradient;
    };
    for (const Case& c : {Case{"gradient", 1, true}, Case{"first colour", 0, false}}) {
        SCOPED_TRACE(c.name);
        settings.set(QStringLiteral("Designer3D/Background style"), c.style);
        // The old designer has to go first, as the style must reach the new one through its
        // constructor alone: this test never calls setSettingsValues() itself.
        designer.reset();
        ASSERT_TRUE(make(project));
        const Handle(V3d_View) view = designer->getView();
        // SetImmediateUpdate returns the mode that was set before the call. True therefore means
        // that the constructor left immediate updates on, and passing true again changes nothing.
        EXPECT_TRUE(view->SetImmediateUpdate(Standard_True)) << "later settings changes still draw at once";
        const QImage image = pixels();
        ASSERT_FALSE(image.isNull());
        if (c.gradient) {
            EXPECT_NE(image.pixel(5, 0), image.pixel(5, image.height() - 1));
        } else {
            const QColor seen(image.pixel(5, 5));
            EXPECT_NEAR(seen.red(), 10, 2);
            EXPECT_NEAR(seen.green(), 20, 2);
            EXPECT_NEAR(seen.blue(), 30, 2);
        }
    }
}

TEST_F(Designer3DOnX, theProjectGetsTheContextOnlyWhenItsModelViewIsVisible)
{
    SKIP_WITHOUT_VIEWER();
    EXPECT_EQ(project->getContext(), designer->getContext());
    EXPECT_EQ(project->getContextMutex(), designer->getContextMutex());
    EXPECT_EQ(project->getView(), designer->getView());

    // The constructor argument is what the visible model view hangs on: the fixture's project is
    // made with true and gets the context, this one with false and gets neither context nor mutex.
    auto hidden = std::make_shared<SwitchboardProject>(false);
    OpenDesigner3D other(hidden, nullptr);
    EXPECT_TRUE(hidden->getContext().IsNull());
    EXPECT_EQ(hidden->getContextMutex(), nullptr);

    OpenDesigner3D without(nullptr, nullptr);
    EXPECT_FALSE(without.getContext().IsNull());
    EXPECT_NE(without.getContextMutex(), nullptr);
}

TEST_F(Designer3DOnX, aDestroyedDesignerLeavesTheProjectWithoutContextViewOrMutex)
{
    SKIP_WITHOUT_VIEWER();
    auto composition = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    project->addComposition(composition, false);
    // Hands the context over again now that the project holds a composition. The assertion after
    // it makes sure that the composition has the context, as otherwise finding it null at the end
    // would prove nothing.
    project->setContext(designer->getContext(), designer->getContextMutex());
    ASSERT_EQ(composition->getContext(), designer->getContext());
    QMutex* mutex = designer->getContextMutex();
    ASSERT_NE(mutex, nullptr);
    EXPECT_TRUE(mutex->tryLock());
    // A second tryLock() from the same thread succeeds only on a recursive mutex; a plain one
    // would return false. Each lock is matched by an unlock, since a mutex must not be destroyed
    // while it is locked.
    EXPECT_TRUE(mutex->tryLock()) << "recursive";
    mutex->unlock();
    mutex->unlock();

    designer.reset();
    EXPECT_TRUE(project->getContext().IsNull());
    EXPECT_EQ(project->getContextMutex(), nullptr);
    EXPECT_TRUE(project->getView().IsNull());
    EXPECT_TRUE(composition->getContext().IsNull());
}

TEST_F(Designer3DOnX, theFirstShowingOfANonEmptyProjectFitsOnce)
{
    SKIP_WITHOUT_VIEWER();
    // shown while empty: no fit, the flag stays clear
    EXPECT_FALSE(designer->getDisplayedNotEmpty());

    const Handle(V3d_View) view = designer->getView();
    // The same box is given twice: displayed directly, so that the view has something to fit, and
    // as a composition, so that the project is no longer empty.
    showBox(gp_Pnt(1000, 1000, 0), 100);
    project->addComposition(ShapedComposition::withBox(gp_Pnt(1000, 1000, 0), 100, 100, 100), false);
    designer->hide();
    view->SetProj(0, 0, 1);
    // Puts the camera far from the box, whose centre is at 1050, 1050: about 6050 away in X and in
    // Y, or roughly 8556 across the plane. The limit of 1000 below thus leaves wide room.
    view->SetAt(-5000, -5000, 0);
    const gp_Pnt before = view->Camera()->Center();

    designer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.get(), gltest::exposeTimeoutMs));
    EXPECT_TRUE(designer->getDisplayedNotEmpty());
    const gp_Pnt fitted = view->Camera()->Center();
    EXPECT_GT(fitted.Distance(before), 1000.0) << "the view moved to the box";

    designer->hide();
    // The same displacement as before the first showing. This time the centre must stay where it
    // was put, so that a camera the user has moved survives hiding and showing.
    view->SetAt(-5000, -5000, 0);
    const gp_Pnt moved = view->Camera()->Center();
    designer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.get(), gltest::exposeTimeoutMs));
    EXPECT_LT(view->Camera()->Center().Distance(moved), 1e-6) << "only the first showing fits";
}

TEST_F(Designer3DOnX, presetViewsWithoutAnimation)
{
    SKIP_WITHOUT_VIEWER();
    designer->setSettingsValues();
    // With animations on, the directions read right after setCameraView() would still be the old
    // ones, so the rest of the test depends on this.
    ASSERT_FALSE(designer->isAnimationEnabled());
    showBox(gp_Pnt(-50, -50, -50), 100);
    designer->fitViewToScene();

    designer->setCameraView(Designer::VIEW_TOP);
    // Y is the vertical axis of the scene: the top view looks from positive Y, and its up vector
    // is negative Z. The front view further down looks from positive Z with Y up.
    expectVec(designer->getProj(), 0, 1, 0, "top P");
    expectVec(designer->getUp(), 0, 0, -1, "top U");

    designer->setCameraView(Designer::VIEW_ISOMETRIC_MIRROR);
    expectVec(designer->getProj(), -0.57735, 0.57735, 0.57735, "isometric mirror P");
    // The up vector is the Y axis made perpendicular to P and brought to length 1. Taking 0.57735
    // times P from (0, 1, 0) leaves (0.3333, 0.6667, -0.3333) with length 0.8165, and dividing by
    // that gives the numbers here.
    expectVec(designer->getUp(), 0.408248, 0.816497, -0.408248, "isometric mirror U");

    // None of these values turns the camera, including one below zero. The vectors are read anew
    // before each call, so a change is reported at the value that caused it.
    for (int kept : {8, -2, 11}) {
        const gp_Vec p = designer->getProj();
        const gp_Vec u = designer->getUp();
        designer->setCameraView(Designer::CameraView(kept));
        expectVec(designer->getProj(), p.X(), p.Y(), p.Z(), "kept P");
        expectVec(designer->getUp(), u.X(), u.Y(), u.Z(), "kept U");
    }

    designer->setCameraView(Designer::VIEW_FRONT);
    expectVec(designer->getProj(), 0, 0, 1, "front P");
    expectVec(designer->getUp(), 0, 1, 0, "front U");

    double px, py, pz, ax, ay, az, ux, uy, uz;
    // Starts at a value other than the expected 0, so the check below proves that the call writes
    // it.
    unsigned int flags = 7;
    gp_Pnt c1, c2, c3, c4;
    designer->getProjectionData(px, py, pz, ax, ay, az, ux, uy, uz, flags, c1, c2, c3, c4, 400, 300);
    EXPECT_EQ(flags, 0u);
    EXPECT_NEAR(pz, 1.0, 1e-6);
    EXPECT_NEAR(uy, 1.0, 1e-6);
    // The comparisons fix the order of the corner points: the fourth lies to the right of the
    // third, and the third above the second. Swapped corners would mirror whatever is placed by
    // them.
    EXPECT_GT(c4.X(), c3.X()) << "right of the left edge";
    EXPECT_GT(c3.Y(), c2.Y()) << "the top above the bottom";
}

TEST_F(Designer3DOnX, aThreeFrameTurnReachesTheViewOnTheThirdTickAndEnds)
{
    SKIP_WITHOUT_VIEWER();
    settings.set(QStringLiteral("General/Enable animations"), true);
    settings.set(QStringLiteral("General/Frames per animation"), QVariant::fromValue(TypeInt(3, 1, 100, 1)));
    settings.set(QStringLiteral("General/Frames per second"), QVariant::fromValue(TypeInt(30, 1, 100, 1)));
    designer->setSettingsValues();
    ASSERT_TRUE(designer->isAnimationEnabled());
    showBox(gp_Pnt(-50, -50, -50), 100);
    designer->getView()->SetProj(0, 0, 1);
    designer->getView()->SetUp(0, 1, 0);
    // Animations finished earlier may still wait for their deletion. They are flushed before the
    // log is read, or their messages would be counted as those of this turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // animations of earlier tests
    LogRecords log;

    designer->setCameraView(Designer::VIEW_RIGHT);
    EXPECT_NEAR(designer->getProj().Z(), 1.0, 1e-6) << "nothing turns before the first tick";

    // Record every camera direction seen until the animation has deleted itself.
    QList<double> angles;
    QElapsedTimer clock;
    clock.start();
    // The clock is only an upper limit. When the log is available, the message about the deletion
    // ends the loop; without it the loop runs the full ten seconds.
    while (clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Deferred deletions are not handled by a bare processEvents() call outside a running
        // event loop, so they are sent by hand. Without this the animation would never be deleted
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const gp_Vec p = designer->getProj();
        // The angle around the Y axis: the front view (0, 0, 1) gives 0 degrees and the right view
        // (1, 0, 0) gives 90.
        const double degrees = std::atan2(p.X(), p.Z()) * 180.0 / M_PI;
        // Stores a direction only when it differs from the last one. A turn of 90 degrees in three
        // frames gives 0, 30, 60 and 90, hence at most four entries; frames that pass within one
        // round of events make it fewer.
        if (angles.isEmpty() || std::fabs(angles.last() - degrees) > 1e-3)
            angles << degrees;
        if (log.available() && log.count(EMessage::INFO, QStringLiteral("Deleting ViewAnimation")) > 0)
            break;
    }
    ASSERT_FALSE(angles.isEmpty());
    EXPECT_NEAR(angles.last(), 90.0, 1e-3) << "the right view at the end";
    EXPECT_LE(angles.size(), 4) << "the start and at most three frames";
    for (double a : angles)
        EXPECT_NEAR(std::fmod(a + 1e-6, 30.0), 0.0, 1e-3) << "every frame a third of the turn: " << a;
    expectVec(designer->getUp(), 0, 1, 0, "right U");
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Deleting ViewAnimation")), 1);
    }
}

TEST_F(Designer3DOnX, boundingRectangles)
{
    SKIP_WITHOUT_VIEWER();
    // The start value shows whether the call wrote to its arguments: for a composition without a
    // shape it must return false and leave all four alone.
    int left = -7, top = -7, right = -7, bottom = -7;
    EXPECT_FALSE(designer->getBoundingRect(ShapedComposition::make(), left, top, right, bottom));
    EXPECT_EQ(left, -7);
    EXPECT_EQ(top, -7);
    EXPECT_EQ(right, -7);
    EXPECT_EQ(bottom, -7);

    showBox(gp_Pnt(-50, -50, -50), 100);
    designer->setCameraView(Designer::VIEW_FRONT);
    // The camera has to be final before the rectangle is asked for, because the expected pixels
    // are computed from the same view right afterwards.
    designer->getXOC3DCore()->fit(true);
    auto box = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 40, 20, 10);
    ASSERT_TRUE(designer->getBoundingRect(box, left, top, right, bottom));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // In the front view X runs to the right and Y upwards, so the corner at 0, 0 gives left and
    // bottom, and the corner at 40, 20 gives right and top. One pixel of rounding is allowed.
    gp_Pnt a(0, 0, 0), b(40, 20, 0);
    designer->getXOC3DCore()->sceneToScreenPosition(a, x0, y0);
    designer->getXOC3DCore()->sceneToScreenPosition(b, x1, y1);
    EXPECT_NEAR(left, x0, 1);
    EXPECT_NEAR(right, x1, 1);
    EXPECT_NEAR(top, y1, 1) << "y grows downwards";
    EXPECT_NEAR(bottom, y0, 1);
}

TEST_F(Designer3DOnX, trianglesOfMeshedBoxes)
{
    SKIP_WITHOUT_VIEWER();
    EXPECT_EQ(designer->countProjectTriangles(), 0);

    const TopoDS_Shape shape = BRepPrimAPI_MakeBox(10, 10, 10).Shape();
    // The constructor does the meshing and stores the triangles in the faces of the shape, so the
    // variable itself is not used again. It has to come before the shape is attached and counted.
    BRepMesh_IncrementalMesh mesh(shape, 1.0);
    auto single = ShapedComposition::make();
    single->attachModel(shape);
    // A box has six flat faces of two triangles each, which makes 12. A shape attached twice
    // counts twice, 24, and the project adds up its compositions to 36.
    EXPECT_EQ(designer->countTriangles(single), 12);

    auto twice = ShapedComposition::make();
    twice->attachModel(shape);
    twice->attachModel(shape);
    EXPECT_EQ(designer->countTriangles(twice), 24);

    project->addComposition(single, false);
    project->addComposition(twice, false);
    EXPECT_EQ(designer->countProjectTriangles(), 36);

    auto unmeshed = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 5, 5, 5);
    EXPECT_EQ(designer->countTriangles(unmeshed), 0) << "a face without a mesh adds nothing";
}

// ---- what the view core asks of its 3D designer

TEST_F(Designer3DOnX, rescaleScalesTheMutableCompositionsArrows)
{
    SKIP_WITHOUT_VIEWER();
    auto composition = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
    auto arrow = std::make_shared<Arrow>();
    arrow->setDirection(gp_Dir(1, 0, 0));
    arrow->buildArrow(Quantity_NOC_RED, 1.0f);
    // The arrow is put into the list directly, and the composition is never added to the project.
    // The designer can therefore reach it only through its mutable composition.
    composition->getArrows()->append(arrow);
    const double atOne = arrowLength(arrow);
    ASSERT_GT(atOne, 0.0);

    designer->getView()->SetScale(7.0);
    designer->getXOC3DCore()->rescaleData();
    EXPECT_NEAR(arrowLength(arrow), atOne, 1e-6 * atOne) << "not the mutable composition: untouched";

    designer->setMutableComposition(composition);
    designer->getXOC3DCore()->rescaleData();
    const float s = designer->getXOC3DCore()->getScale();
    ASSERT_NEAR(s, 7.0f, 1e-3f);
    // The length goes down as the scale goes up, which keeps the arrow the same size on the
    // screen: at scale 7 a length of 14 becomes 2.
    EXPECT_NEAR(arrowLength(arrow), atOne / s, 1e-6 * atOne) << "built for the view scale";
}

TEST_F(Designer3DOnX, pastedObjectsSwitchTrackingThroughTheDesigner)
{
    SKIP_WITHOUT_VIEWER();
    XOC3DCore* core = designer->getXOC3DCore();
    // An empty list is enough to switch tracking on. What happens when the pasted objects are
    // cleared depends on the selection mode of the designer, which the core has to ask for.
    core->setPastedObjects({}, gp_Pnt(0, 0, 0));
    EXPECT_TRUE(core->hasMouseTracking());
    core->clearPastedObjects();
    EXPECT_FALSE(core->hasMouseTracking()) << "selection mode 0";

    designer->setSelectionModeValue(5);
    core->setPastedObjects({}, gp_Pnt(0, 0, 0));
    core->clearPastedObjects();
    EXPECT_TRUE(core->hasMouseTracking()) << "a picking mode keeps tracking on";
    // The mode is changed behind the designer's back, so tracking stays on until finishAction()
    // looks at the mode again.
    designer->setSelectionModeValue(0);
    designer->finishAction();
    EXPECT_FALSE(core->hasMouseTracking());
}

TEST_F(Designer3DOnX, aSelectedArrowIsDraggedInsteadOfARubberBand)
{
    SKIP_WITHOUT_VIEWER();
    XOC3DCore* core = designer->getXOC3DCore();
    showBox(gp_Pnt(-50, -50, -50), 100);
    core->fit(true);
    auto move = [core](QPoint to) {
        // A move has no button that caused it, so NoButton comes first and the held left button
        // follows in the button state. sendEvent() delivers at once, so the result can be checked
        // right after the call.
        QMouseEvent event(QEvent::MouseMove, to, core->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(core, &event);
    };
    move(QPoint(100, 100));
    move(QPoint(120, 100));
    EXPECT_TRUE(designer->translations.isEmpty()) << "nothing selected: the rubber band";

    // An arrow without a built shape will do, since it only has to be there. The next move goes 20
    // pixels to the right of the last one and must give exactly one translation.
    designer->setSelectedArrow(std::make_shared<Arrow>());
    move(QPoint(140, 100));
    ASSERT_EQ(designer->translations.size(), 1);
    EXPECT_GT(designer->translations.first().X(), 0.0) << "dragged to the right";
}

TEST_F(Designer3DOnX, theOverlayDrawsTheMutableAreasInsteadOfBonds)
{
    SKIP_WITHOUT_VIEWER();
    settings.set(QStringLiteral("Designer3D/Background style"), 0);
    settings.set(QStringLiteral("Designer3D/Background first color"), QColor(0, 0, 0));
    designer->setSettingsValues();
    const Handle(V3d_View) view = designer->getView();
    // Sets the camera by hand, looking along Z at the origin, with a size that leaves room for the
    // area from -40 to 40. The pixel of the origin is computed only after that, as any later
    // camera change would make it wrong.
    view->SetProj(0, 0, 1);
    view->SetUp(0, 1, 0);
    view->SetAt(0, 0, 0);
    view->SetSize(200.0);
    int x = 0, y = 0;
    gp_Pnt origin(0, 0, 0);
    designer->getXOC3DCore()->sceneToScreenPosition(origin, x, y);

    auto composition = ShapedComposition::withBox(gp_Pnt(-50, -50, -50), 100, 100, 100);
    *composition->getMutableXAreas() << -40.0f << 40.0f;
    // Taken while the composition exists but the designer does not know it. A black pixel here
    // means that the red one below can only come from the areas.
    EXPECT_EQ(QColor(pixels().pixel(x, y)), QColor(0, 0, 0)) << "nothing over the origin yet";

    designer->setMutableAreasComposition(composition);
    const QColor area(pixels().pixel(x, y));
    EXPECT_GT(area.red(), 80) << "the X area's line, red";
    EXPECT_LT(area.green(), 30);
    EXPECT_LT(area.blue(), 30);
}

// ---- robustness

TEST_F(Designer3DOnX, aDesignerClosedMidTurnOrMidFitEndsItsAnimations)
{
    SKIP_WITHOUT_VIEWER();
    settings.set(QStringLiteral("General/Enable animations"), true);
    settings.set(QStringLiteral("General/Frames per animation"), QVariant::fromValue(TypeInt(20, 1, 100, 1)));
    // Twenty frames at 25 per second last 0.8 seconds, and the events run for at most 50
    // milliseconds before the designer is closed, so the camera is still on its way.
    settings.set(QStringLiteral("General/Frames per second"), QVariant::fromValue(TypeInt(25, 1, 100, 1)));
    for (int kind = 0; kind < 2; ++kind) {
        // The first round closes the designer of the fixture, so the second round, which tests the
        // fit, needs a new one on the same project.
        if (!designer && !make(project))
            GTEST_SKIP() << "No OpenGL context can be made on this display";
        designer->setSettingsValues();
        showBox(gp_Pnt(-50, -50, -50), 100);
        designer->getView()->SetProj(0, 0, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LogRecords log;
        if (kind == 0)
            designer->setCameraView(Designer::VIEW_ISOMETRIC);
        else
            designer->fitViewToScene();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        designer.reset(); // closed while the camera moves
        QElapsedTimer clock;
        clock.start();
        // Without a readable log there is nothing to wait for, and the loop ends at once.
        // Otherwise it gives the orphaned animation up to five seconds to delete itself.
        while (clock.elapsed() < 5000 && log.available() &&
               log.count(EMessage::INFO, QStringLiteral("Deleting ViewAnimation")) == 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (log.available()) {
            // Exactly one message is expected: none would mean that the animation outlived its
            // designer, and two that a second one had been started or left over.
            EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Deleting ViewAnimation")), 1) << "kind " << kind;
        }
        EXPECT_TRUE(project->getContext().IsNull());
    }
}

TEST_F(Designer3DOnX, zeroSizeAndHiddenDesignersAnswerWithoutFailing)
{
    SKIP_WITHOUT_VIEWER();
    showBox(gp_Pnt(-50, -50, -50), 100);
    // Covers an empty window, single pixels and strips with an extreme ratio of width to height.
    // The full size comes last, because the checks after the loop need a normal window.
    for (const QSize size : {QSize(0, 0), QSize(1, 1), QSize(2, 2), QSize(1, 300), QSize(400, 1), QSize(400, 300)}) {
        designer->resize(size);
        QCoreApplication::processEvents();
        designer->setCameraView(Designer::VIEW_DIMETRIC);
        designer->fitViewToScene();
        designer->refresh();
        int l = 0, t = 0, r = 0, b = 0;
        // The results are not looked at, since no useful rectangle exists at these sizes. What
        // counts is that the calls return.
        designer->getBoundingRect(ShapedComposition::withBox(gp_Pnt(0, 0, 0), 1, 1, 1), l, t, r, b);
        designer->cursorToScenePosition(0, 0);
    }
    // back at full size the camera is whole: it fits and draws
    designer->getXOC3DCore()->fit(true);
    const gp_Pnt centre = designer->getView()->Camera()->Center();
    // A division by a width or height of zero would leave an infinite or undefined number in the
    // camera, and that would stay there after the window has grown again.
    EXPECT_TRUE(std::isfinite(centre.X()) && std::isfinite(centre.Y()) && std::isfinite(centre.Z()));
    EXPECT_FALSE(pixels().isNull());

    designer->hide();
    designer->setCameraView(Designer::VIEW_BOTTOM);
    expectVec(designer->getProj(), 0, -1, 0, "bottom P while hidden");
    designer->repaint();
    EXPECT_EQ(designer->countProjectTriangles(), 0);
}

namespace {

/// What a context shows, one line per displayed presentation in a sorted list: its kind, display mode,
/// priority, the selection modes active on it, whether it is selected, and its box.
QStringList sceneOf(const Handle(AIS_InteractiveContext) & context)
{
    QStringList lines;
    AIS_ListOfInteractive displayed;
    context->DisplayedObjects(displayed);
    for (AIS_ListOfInteractive::Iterator it(displayed); it.More(); it.Next()) {
        const Handle(AIS_InteractiveObject)& object = it.Value();
        TColStd_ListOfInteger modes;
        context->ActivatedModes(object, modes);
        QStringList active;
        for (TColStd_ListOfInteger::Iterator mode(modes); mode.More(); mode.Next())
            active << QString::number(mode.Value());
        // Sorted as text, so 10 comes before 2. That does no harm, as the order only has to be the
        // same on both sides.
        active.sort();
        Bnd_Box box;
        object->BoundingBox(box);
        double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
        // Bnd_Box::Get() throws on a void box, so an object without extent keeps the zeros.
        if (!box.IsVoid())
            box.Get(x0, y0, z0, x1, y1, z1);
        lines << QStringLiteral("%1 mode %2 priority %3 modes %4 selected %5 box %6 %7 %8 %9 %10 %11")
                     .arg(QString::fromLatin1(object->DynamicType()->Name()))
                     .arg(object->DisplayMode())
                     .arg(context->DisplayPriority(object))
                     .arg(active.join(QLatin1Char(',')))
                     .arg(context->IsSelected(object))
                     .arg(x0)
                     .arg(y0)
                     .arg(z0)
                     .arg(x1)
                     .arg(y1)
                     .arg(z1);
    }
    // The order in which objects were displayed is not part of the comparison, and a scene filled
    // in parts may well differ in it. Objects with equal lines still count one by one.
    lines.sort();
    return lines;
}

/// A project of `count` compositions, every tenth hidden; the same each time.
std::shared_ptr<SwitchboardProject> projectOf(int count)
{
    auto made = std::make_shared<SwitchboardProject>(true);
    for (int i = 0; i < count; ++i) {
        // The sizes run from 5 to 11 and then repeat, so neighbours differ and a missing or
        // swapped box shows up in the list.
        auto composition = compositiontest::boxComposition(QStringLiteral("Box %1").arg(i), 5 + i % 7);
        // Twenty to a row, 20 apart, with an integer division for the row: number 45 goes to
        // column 5 of row 2, at 100, 40.
        composition->translate(gp_Vec(20.0 * (i % 20), 20.0 * (i / 20), 0), false);
        made->addComposition(composition, false);
        // Hides numbers 3, 13, 23 and so on, after they were added. With 24 compositions, as in
        // the small project, that makes three hidden ones.
        if (i % 10 == 3)
            composition->hide();
    }
    return made;
}

/// A project of more compositions than a designer shows upfront.
std::shared_ptr<SwitchboardProject> bigProject()
{
    return projectOf(Designer3D::SCENE_OBJECTS_UPFRONT + 60);
}

/// A project of fewer compositions than a designer shows upfront.
std::shared_ptr<SwitchboardProject> smallProject()
{
    return projectOf(24);
}

} // namespace

TEST_F(Designer3DOnX, aSceneFilledInPartsEndsAsTheSceneFilledAtOnce)
{
    SKIP_WITHOUT_VIEWER();
    const auto whole = bigProject();
    const auto wholeDesigner = std::make_unique<Designer3D>(whole, nullptr);
    EXPECT_FALSE(wholeDesigner->isFillingScene());
    // One composition leaves the project after the scene is whole, the last of them.
    whole->removeComposition(whole->getCompositions(true).last(), true);
    const QStringList expected = sceneOf(wholeDesigner->getContext());
    ASSERT_GT(expected.size(), Designer3D::SCENE_OBJECTS_UPFRONT);

    const auto parted = bigProject();
    const auto partedDesigner = std::make_unique<Designer3D>(parted, nullptr, true);
    ASSERT_TRUE(partedDesigner->isFillingScene());
    EXPECT_LT(sceneOf(partedDesigner->getContext()).size(), expected.size()) << "the rest waits";
    EXPECT_TRUE(sceneOf(partedDesigner->getContext()).isEmpty()) << "a big scene shows nothing upfront";
    // One composition leaves the project before its part comes: it is passed over.
    parted->removeComposition(parted->getCompositions(true).last(), true);
    int parts = 0;
    // fillScene() returns true while work is left, so the loop ends when the scene is whole. The
    // call that finishes it returns false and is not counted.
    while (partedDesigner->fillScene(1))
        ++parts;
    EXPECT_GT(parts, 0);
    EXPECT_FALSE(partedDesigner->isFillingScene());
    EXPECT_EQ(sceneOf(partedDesigner->getContext()), expected);
    EXPECT_FALSE(partedDesigner->fillScene(1)) << "a whole scene has nothing left";
}

TEST_F(Designer3DOnX, aShownSceneFilledInPartsDrawsWhatTheSceneFilledAtOnceDraws)
{
    SKIP_WITHOUT_VIEWER();
    // The draws that set the view up leave out its trihedron for one of them, and the view of a small
    // scene is put in its window after the scene is whole: once shown, the view draws the objects and the
    // trihedron as a view whose scene was whole at its construction.
    for (auto made : {&bigProject, &smallProject}) {
        SCOPED_TRACE(made == &bigProject ? "big" : "small");
        auto drawn = [this, made](bool inParts) {
            // Uses the designer of the fixture because pixels() reads from that one. The new
            // designer is built before reset() destroys the old one.
            designer.reset(new OpenDesigner3D(made(), nullptr, inParts));
            // The filling is finished before the window is resized and shown. For a designer built
            // whole, the first call already returns false.
            while (designer->fillScene(1)) {
            }
            designer->resize(400, 300);
            designer->show();
            if (!QTest::qWaitForWindowExposed(designer.get(), gltest::exposeTimeoutMs))
                return QImage();
            return pixels();
        };
        const QImage whole = drawn(false);
        const QImage parted = drawn(true);
        ASSERT_FALSE(whole.isNull());
        ASSERT_EQ(parted.size(), whole.size());
        // Compares every pixel without a tolerance, which works because both pictures come from
        // the same driver at the same size.
        EXPECT_TRUE(parted == whole);
    }
}

/// The whole draws a designer's view has made so far, or -1 without a view.
int wholeDrawsOf(const Designer3D& designer)
{
    const Handle(V3d_View) view = designer.getView();
    // A null handle must not be asked for its view, hence the condition before the cast. The cast
    // also gives null when the view is of another kind, and that too is reported as -1.
    const Handle(Designer3DView) drawn =
        view.IsNull() ? Handle(Designer3DView)() : Handle(Designer3DView)::DownCast(view->View());
    return drawn.IsNull() ? -1 : drawn->wholeDraws();
}

TEST_F(Designer3DOnX, aDesignerAskedForItsSceneInPartsDrawsItsViewFirstInACallOfFillSceneOfItsOwn)
{
    SKIP_WITHOUT_VIEWER();
    // The view's window and its first draw are the dearest part of a designer's construction: built with
    // its scene in parts, small or big, a designer draws nothing in its construction (a big scene gets
    // no view there either) and makes its first draw in a call of fillScene that does nothing else, each
    // call a turn of the event loop of its own. A small scene is whole all the same.
    for (auto made : {&bigProject, &smallProject}) {
        const bool big = made == &bigProject;
        SCOPED_TRACE(big ? "big" : "small");
        // The temporary designer lives until the end of the full expression, so its context is
        // still filled while sceneOf() reads it.
        const QStringList expected = sceneOf(std::make_unique<Designer3D>(made(), nullptr)->getContext());
        // Hides the project of the fixture, which belongs to the fixture's own designer.
        const auto project = made();
        OpenDesigner3D parted(project, nullptr, true);
        EXPECT_EQ(parted.getView().IsNull(), big) << "a small scene's view is made in the construction";
        EXPECT_EQ(wholeDrawsOf(parted), big ? -1 : 0) << "nothing drawn in the construction";
        EXPECT_TRUE(parted.isSettingUpView());
        EXPECT_EQ(parted.isFillingScene(), big);
        EXPECT_EQ(sceneOf(parted.getContext()).isEmpty(), big) << "a small scene is whole upfront";

        // The calls before the first draw draw nothing; the one that draws first draws once.
        int calls = 0;
        bool more = true;
        // Both -1 for no view and 0 for an undrawn one mean that the first draw is still to come.
        // The other condition ends the loop if the work runs out without a draw.
        while (more && wholeDrawsOf(parted) <= 0) {
            more = parted.fillScene(1);
            ++calls;
        }
        EXPECT_EQ(wholeDrawsOf(parted), 1) << "after " << calls << " calls";
        // A big scene needs at least one call more, as its view is not yet made when the
        // constructor returns.
        EXPECT_GE(calls, big ? 3 : 2) << "the window, the fonts, then the first draw";
        EXPECT_EQ(project->getView(), parted.getView());
        while (more)
            more = parted.fillScene(1);
        EXPECT_FALSE(parted.isSettingUpView());
        EXPECT_FALSE(parted.isFillingScene());
        EXPECT_EQ(sceneOf(parted.getContext()), expected);
    }

    // Built whole, a designer sets nothing up later.
    OpenDesigner3D whole(smallProject(), nullptr);
    EXPECT_FALSE(whole.getView().IsNull());
    EXPECT_FALSE(whole.isSettingUpView());
    EXPECT_FALSE(whole.fillScene(1));
}

TEST_F(Designer3DOnX, aSceneOfAtMostTheUpfrontObjectsAskedInPartsIsWholeAtOnce)
{
    SKIP_WITHOUT_VIEWER();
    auto small = [] {
        auto made = std::make_shared<SwitchboardProject>(true);
        // Exactly the upfront number, the largest scene that must still be whole at once; the
        // projects above go past it. No composition is hidden here.
        for (int i = 0; i < Designer3D::SCENE_OBJECTS_UPFRONT; ++i) {
            auto composition = compositiontest::boxComposition(QStringLiteral("Box %1").arg(i), 5 + i % 7);
            composition->translate(gp_Vec(20.0 * (i % 20), 20.0 * (i / 20), 0), false);
            made->addComposition(composition, false);
        }
        return made;
    };
    const auto whole = small();
    // The limit is counted in 3D objects and not in compositions. The check makes sure that the
    // project does not pass it, or the test would look at the wrong case.
    ASSERT_LE(whole->getObjects3D().size(), Designer3D::SCENE_OBJECTS_UPFRONT);
    const QStringList expected = sceneOf(std::make_unique<Designer3D>(whole, nullptr)->getContext());
    const auto parted = small();
    Designer3D partedDesigner(parted, nullptr, true);
    EXPECT_FALSE(partedDesigner.isFillingScene());
    EXPECT_EQ(sceneOf(partedDesigner.getContext()), expected);
}

TEST_F(Designer3DOnX, aDesignerClosedWhileItsSceneFillsLeavesTheProjectWhole)
{
    SKIP_WITHOUT_VIEWER();
    const auto reference = bigProject();
    const QStringList expected = sceneOf(std::make_unique<Designer3D>(reference, nullptr)->getContext());

    // Closed while the view's drawing is set up (after the view's window, the fonts, the first draw and the
    // draw that adds the trihedron), and after a part of the rest besides.
    for (int parts : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(parts);
        const auto parted = bigProject();
        const int compositions = parted->getCompositions(true).size();
        {
            // The inner block destroys the designer at its end, and the checks after it look at
            // the project alone.
            Designer3D closing(parted, nullptr, true);
            for (int i = 0; i < parts; ++i)
                ASSERT_TRUE(closing.fillScene(1));
        }
        EXPECT_TRUE(parted->getContext().IsNull());
        EXPECT_EQ(parted->getCompositions(true).size(), compositions);
        for (const CompositionPtr& composition : parted->getCompositions(true))
            EXPECT_TRUE(composition->getContext().IsNull());
        // A designer made afterwards shows what one made on the untouched project shows.
        Designer3D reopened(parted, nullptr);
        EXPECT_EQ(sceneOf(reopened.getContext()), expected);
    }
}
