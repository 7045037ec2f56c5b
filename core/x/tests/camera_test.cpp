/*
 * Unit tests that fix the numbers a 3D and a 2D camera must produce for rotating, zooming, panning
 * and projecting, including at the scale limits and for views without area. The 3D cases compare
 * rotations through expectQuat and, where a grid has to follow the camera, read its shift back
 * through a kernel grid that draws nothing. The 2D cases read the camera's own values, inspect the
 * transform of a painter on an image, or change settings to steer the zoom. Cameras are built
 * inside each test, so no camera state passes between tests.
 */
#include "viewtestsupport.h"

#include "core/model/grid.h"
#include "core/x/xcore/camera.h"
#include "core/x/xcore/camera2d.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"

#include <Aspect_RectangularGrid.hxx>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace viewtest;

namespace {

// Takes w first and compares the components one by one, so q and -q count as different although
// they describe the same rotation.
void expectQuat(const Quatf& q, float w, float x, float y, float z)
{
    EXPECT_NEAR(q.w(), w, 1e-4);
    EXPECT_NEAR(q.x(), x, 1e-4);
    EXPECT_NEAR(q.y(), y, 1e-4);
    EXPECT_NEAR(q.z(), z, 1e-4);
}

/// A kernel grid that is never drawn.
class UndrawnGrid : public Aspect_RectangularGrid
{
public:
    UndrawnGrid() : Aspect_RectangularGrid(1.0, 1.0) {}
    // The drawing overrides do nothing, so the grid can be used without a viewer while the base
    // class still keeps its origin.
    void Display() override {}
    void Erase() const override {}
    Standard_Boolean IsDisplayed() const override { return Standard_False; }
    void UpdateDisplay() override {}
};

/// A 3D grid on a kernel grid: its accumulated translation shows as the origin of its next step.
struct KernelGrid
{
    KernelGrid() : aspect(new UndrawnGrid()) { grid.setGridAspect(aspect); }
    gp_Pnt origin()
    {
        // The step size does not matter here: setting it makes the grid pass its accumulated
        // translation on to the kernel grid, whose origin is then read.
        grid.setStep(1.0f);
        return gp_Pnt(aspect->XOrigin(), aspect->YOrigin(), 0.0);
    }
    Handle(Aspect_RectangularGrid) aspect;
    Grid grid{Grid::GRID_3D};
};

} // namespace

TEST(Camera3D, startsAtIdentityWithModesOne)
{
    Camera camera;
    expectQuat(camera.getRotation(), 1, 0, 0, 0);
    EXPECT_EQ(camera.getTranslation(), Vec3f(0, 0, 0));
    EXPECT_EQ(camera.getScale(), 1.0f);
    EXPECT_EQ(camera.getRotationMode(), Camera::RotateAroundViewCenter);
    EXPECT_EQ(camera.getZoomingMode(), Camera::ZoomToPoint);
}

TEST(Camera3D, eulerRotationAboutY)
{
    Camera camera;
    camera.rotate(0.0f, float(M_PI / 2), 0.0f);
    // A quarter turn about y is (cos 45°, 0, sin 45°, 0); the second call adds to the first and
    // gives the half turn (0, 0, 1, 0).
    expectQuat(camera.getRotation(), 0.7071f, 0.0f, 0.7071f, 0.0f);
    camera.rotate(0.0f, float(M_PI / 2), 0.0f);
    expectQuat(camera.getRotation(), 0.0f, 0.0f, 1.0f, 0.0f);
}

TEST(Camera3D, wheelZoomPansAboutThePointUntilABound)
{
    Camera camera;
    KernelGrid kernel;
    camera.scale(19.82f, 100, 0, 400, 300, &kernel.grid);
    EXPECT_FLOAT_EQ(camera.getScale(), 2.0f);
    // The expected pan fits 200 pixels per unit at scale 1: the point 100 pixels from the centre
    // lies at 0.5 before the zoom and at 100 / 400 = 0.25 after it, and the shift is the
    // difference.
    EXPECT_NEAR(camera.getTranslation().x(), 0.25f, 1e-6);
    EXPECT_EQ(camera.getTranslation().y(), 0.0f);
    EXPECT_NEAR(kernel.origin().X(), 0.25, 1e-6) << "the grid moves with the camera";
    EXPECT_EQ(kernel.origin().Y(), 0.0);

    Camera low;
    KernelGrid still;
    low.scale(-19.9f, 100, 50, 400, 300, &still.grid);
    EXPECT_EQ(still.origin().X(), 0.0);
    EXPECT_EQ(low.getScale(), 0.005f);
    EXPECT_EQ(low.getTranslation(), Vec3f(0, 0, 0)) << "at the bound the view does not pan";

    Camera high;
    high.setScale(150.0f);
    // Starting at 150, the step runs into the upper limit of 200, so the view keeps its place as
    // at the lower one. A null grid is allowed.
    high.scale(19.82f, 100, 50, 400, 300, nullptr);
    EXPECT_EQ(high.getScale(), 200.0f);
    EXPECT_EQ(high.getTranslation(), Vec3f(0, 0, 0));

    Camera centred;
    centred.setZoomingMode(Camera::ZoomToCenter);
    centred.scale(19.82f, 100, 50, 400, 300, nullptr);
    EXPECT_FLOAT_EQ(centred.getScale(), 2.0f);
    EXPECT_EQ(centred.getTranslation(), Vec3f(0, 0, 0));
}

TEST(Camera3D, zeroSizesChangeNothing)
{
    // Mended: a view of width or height 0 divided by zero and left the camera unusable.
    const int sizes[][2] = {{0, 300}, {400, 0}, {-5, 300}, {400, -1}};
    // Negative sizes count as empty, like 0. The move by 10 pixels would shift the translation if
    // the size were not checked.
    for (const auto& size : sizes) {
        Camera camera;
        camera.scale(19.82f, 100, 0, size[0], size[1], nullptr);
        camera.move(10, 10, size[0], size[1], nullptr);
        camera.apply(size[0], size[1]);
        camera.projection(size[0], size[1]);
        EXPECT_EQ(camera.getScale(), 1.0f) << size[0] << " x " << size[1];
        EXPECT_EQ(camera.getTranslation(), Vec3f(0, 0, 0));
    }
}

TEST(Camera3D, moveFollowsTheScreenAxesInRotationModeOne)
{
    Camera origin;
    origin.setRotationMode(Camera::RotateAroundOrigin);
    origin.setCameraView(Camera::BACK);
    origin.move(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(origin.getTranslation().x(), 1.0f, 1e-6);

    Camera view;
    view.setCameraView(Camera::BACK);
    // In the default mode the vector follows the axes of the screen: seen from the back, a half
    // turn makes screen +x the model's -x.
    view.move(Vec3f(1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(view.getTranslation().x(), -1.0f, 1e-5);
    EXPECT_NEAR(view.getTranslation().z(), 0.0f, 1e-5);

    Camera pan;
    pan.setScale(2.0f);
    Grid grid(Grid::GRID_3D);
    pan.move(100, -50, 400, 300, &grid);
    // At scale 2 there are 400 pixels per unit: 100 / 400 = 0.25 and -50 / 400 = -0.125.
    EXPECT_NEAR(pan.getTranslation().x(), 0.25f, 1e-6);
    EXPECT_NEAR(pan.getTranslation().y(), -0.125f, 1e-6);
}

TEST(Camera3D, predefinedViewsAndReset)
{
    Camera camera;
    camera.setCameraView(Camera::TOP);
    expectQuat(camera.getRotation(), std::cos(M_PI / 4), std::sin(M_PI / 4), 0, 0);
    camera.setCameraView(Camera::ISOMETRIC);
    const double alpha = std::asin(std::tan(M_PI / 6));
    // The product of a tilt by alpha, about 35.26°, around x and a turn by -45° around y; half of
    // that turn appears as pi / 8.
    expectQuat(camera.getRotation(), std::cos(alpha / 2) * std::cos(M_PI / 8), std::sin(alpha / 2) * std::cos(M_PI / 8),
               -std::cos(alpha / 2) * std::sin(M_PI / 8), -std::sin(alpha / 2) * std::sin(M_PI / 8));
    camera.setCameraView(Camera::CameraView(8));
    expectQuat(camera.getRotation(), 1, 0, 0, 0);
    camera.setCameraView(Camera::CameraView(-1));
    expectQuat(camera.getRotation(), 1, 0, 0, 0);

    camera.setScale(3.0f);
    camera.setCameraView(Camera::LEFT);
    camera.move(1.0f, 2.0f, 3.0f);
    camera.resetView();
    EXPECT_EQ(camera.getScale(), 3.0f);
    EXPECT_EQ(camera.getTranslation(), Vec3f(0, 0, 0));
    expectQuat(camera.getRotation(), 1, 0, 0, 0);
}

TEST(Camera2DZoom, constructionClampsAndSetScaleDoesNot)
{
    EXPECT_EQ(Camera2D(20.0f).getScale(), 10.0f);
    EXPECT_EQ(Camera2D(0.001f).getScale(), 0.005f);
    Camera2D camera;
    // setScale stores 50 although the constructor would have cut it to 10, and it sets the last
    // scale along with it.
    camera.setScale(50.0f);
    EXPECT_EQ(camera.getScale(), 50.0f);
    EXPECT_EQ(camera.getLastScale(), 50.0f);
    EXPECT_EQ(camera.getZoomingMode(), Camera::ZoomToPoint);
}

TEST(Camera2DZoom, projectionSetsThePainterScale)
{
    QImage image(800, 600, QImage::Format_ARGB32);
    QPainter painter(&image);
    Camera2D camera;
    camera.projection(&painter, 600, 800);
    // Both results fit height * min(1, height / width) * scale: 800 * 1 * 1 = 800 here, and 600 *
    // 0.75 * 2 = 900 below.
    EXPECT_FLOAT_EQ(camera.getPainterScale(), 800.0f);

    Camera2D twice(2.0f);
    painter.resetTransform();
    twice.projection(&painter, 800, 600);
    EXPECT_FLOAT_EQ(twice.getPainterScale(), 900.0f);
    EXPECT_DOUBLE_EQ(painter.transform().m11(), 900.0);
    EXPECT_DOUBLE_EQ(painter.transform().dx(), 400.0);

    Camera2D none;
    painter.resetTransform();
    none.projection(&painter, 0, 600);
    EXPECT_EQ(none.getPainterScale(), 0.0f);
    EXPECT_TRUE(painter.transform().isIdentity());
}

TEST(Camera2DZoom, stepStopsAtTheUpperLimitKeepingTheTranslation)
{
    Camera2D camera(9.5f);
    camera.setTranslation(Vec2f(1.0f, 2.0f));
    camera.scale(1.0f, 100, 100, 800, 600);
    EXPECT_EQ(camera.getScale(), 10.0f);
    // After a step, the last scale is the value from before it, unlike after setScale.
    EXPECT_EQ(camera.getLastScale(), 9.5f);
    EXPECT_EQ(camera.getTranslation(), Vec2f(1.0f, 2.0f));
    camera.scale(1.0f, 100, 100, 800, 600);
    EXPECT_EQ(camera.getScale(), 10.0f);
    EXPECT_EQ(camera.getTranslation(), Vec2f(1.0f, 2.0f));
}

TEST(Camera2DZoom, settingsChooseDirectionSpeedAndAnchor)
{
    SettingsScope settings;
    // Default style 1: in about the point, out about the centre.
    Camera2D in;
    in.scale(1.0f, 100, 50, 800, 600);
    // One step adds 1 / 5.6, about 0.179, before the speed is changed; at speed 100 below it adds
    // 0.5.
    EXPECT_NEAR(in.getScale(), 1.0f + 1.0f / 5.6f, 1e-5);
    EXPECT_GT(in.getTranslation().x(), 0.0f);
    Camera2D out;
    out.scale(-1.0f, 100, 50, 800, 600);
    EXPECT_LT(out.getScale(), 1.0f);
    EXPECT_EQ(out.getTranslation(), Vec2f(0, 0));

    settings.set(QStringLiteral("Mouse/Reverse roll direction"), true);
    Camera2D reversed;
    reversed.scale(1.0f, 100, 50, 800, 600);
    EXPECT_LT(reversed.getScale(), 1.0f);

    settings.set(QStringLiteral("Camera/Zoom speed"), QVariant::fromValue(TypeInt(100, 1, 100, 1)));
    // The reversal has to be undone first, or the same positive step would shrink the view.
    settings.set(QStringLiteral("Mouse/Reverse roll direction"), false);
    Camera2D fast;
    fast.scale(1.0f, 0, 0, 800, 600);
    EXPECT_FLOAT_EQ(fast.getScale(), 1.5f);

    Camera2D sized;
    sized.scale(1.0f, 100, 50, 0, 600);
    EXPECT_EQ(sized.getScale(), 1.0f) << "no zoom on an empty view";
    sized.move(5, 5, 800, 0);
    EXPECT_EQ(sized.getTranslation(), Vec2f(0, 0));
}

TEST(Camera2DZoom, pixelMovesAndPainterTranslation)
{
    Camera2D camera(2.0f);
    camera.move(90, -45, 800, 600);
    // f = 600 * 600 / 800 * 2 = 900
    EXPECT_FLOAT_EQ(camera.getTranslation().x(), 0.1f);
    EXPECT_FLOAT_EQ(camera.getTranslation().y(), -0.05f);
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    camera.apply(&painter);
    EXPECT_FLOAT_EQ(float(painter.transform().dx()), 0.1f);
    // The painter's y runs downwards, so the translation of -0.05 arrives with its sign turned.
    EXPECT_FLOAT_EQ(float(painter.transform().dy()), 0.05f);
}
