// Camera matrices read back from a real OpenGL context (xcb on the test command's X display).
#include "glsupport.h"
#include "viewtestsupport.h"

#include "core/x/xcore/camera.h"

#include <QMatrix4x4>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_0>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace viewtest;

namespace {

// Each test starts with a current compatibility context and identity matrices, lets a Camera write
// into the legacy matrix stacks, and reads them back with read() to compare them with a matrix
// built by Qt.
class CameraMatrices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSurfaceFormat format;
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setVersion(2, 0);
        surface.setFormat(format);
        surface.create();
        context.setFormat(format);
        // The skip returns from SetUp at once and the test body does not run, but TearDown still
        // does, which is why it checks the context first.
        if (!context.create() || !context.makeCurrent(&surface))
            GTEST_SKIP() << "No OpenGL context can be made on this display (run under xvfb-run)";
        gl = context.versionFunctions<QOpenGLFunctions_2_0>();
        if (!gl || !gl->initializeOpenGLFunctions())
            GTEST_SKIP() << "The context has no legacy matrix functions";
        resetMatrices();
    }
    void TearDown() override
    {
        if (context.isValid())
            context.doneCurrent();
    }

    // Clears what an earlier apply() left, so that a second one in the same test is judged alone.
    // The model-view stack stays the current one.
    void resetMatrices()
    {
        gl->glMatrixMode(GL_PROJECTION);
        gl->glLoadIdentity();
        gl->glMatrixMode(GL_MODELVIEW);
        gl->glLoadIdentity();
    }

    QMatrix4x4 read(GLenum which)
    {
        float values[16];
        gl->glGetFloatv(which, values);
        return QMatrix4x4(values).transposed(); // OpenGL gives columns first
    }

    static void expectNear(const QMatrix4x4& actual, const QMatrix4x4& expected)
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(actual(r, c), expected(r, c), 1e-5) << "row " << r << ", column " << c;
    }

    QOffscreenSurface surface;
    QOpenGLContext context;
    QOpenGLFunctions_2_0* gl = nullptr;
};

// Rebuilds the matrix of a unit quaternion from its angle and axis. QMatrix4x4::rotate wants
// degrees: w = 0.7071 gives acos 0.7854, doubled 1.5708 radians, which is 90 degrees.
QMatrix4x4 rotationOf(const Quatf& r)
{
    QMatrix4x4 m;
    m.rotate(float(2.0 * std::acos(double(r.w())) * 57.29578), r.x(), r.y(), r.z());
    return m;
}

} // namespace

TEST_F(CameraMatrices, orthographicProjectionFollowsScaleAndAspect)
{
    Camera camera;
    camera.setScale(2.0f);
    camera.apply(400, 300);
    QMatrix4x4 expected;
    // Scale 2 makes the visible width 1 / 2, so 0.5 to each side of the centre would be too much
    // only if the width, not its half, were divided; here the half width is 0.5 and the half
    // height 0.5 * 300 / 400 = 0.375.
    expected.ortho(-0.5f, 0.5f, -0.375f, 0.375f, -200.0f, 200.0f);
    expectNear(read(GL_PROJECTION_MATRIX), expected);
}

TEST_F(CameraMatrices, rotationModesOrderRotationAndTranslation)
{
    Camera camera;
    camera.rotate(0.0f, float(M_PI / 2), 0.0f);
    camera.setTranslation(Vec3f(1.0f, 2.0f, 0.0f));
    camera.apply(400, 300);
    // Qt multiplies on the right, so this is rotation times translation: a point is moved first
    // and then turned. The other mode below has the factors the other way round, and a quarter
    // turn with an unequal shift tells them apart.
    QMatrix4x4 viewCentre = rotationOf(camera.getRotation());
    viewCentre.translate(1.0f, 2.0f, 0.0f);
    expectNear(read(GL_MODELVIEW_MATRIX), viewCentre);

    resetMatrices();
    camera.setRotationMode(Camera::RotateAroundOrigin);
    camera.apply(400, 300);
    QMatrix4x4 origin;
    origin.translate(1.0f, 2.0f, 0.0f);
    origin *= rotationOf(camera.getRotation());
    expectNear(read(GL_MODELVIEW_MATRIX), origin);
}

TEST_F(CameraMatrices, centreOfGravityOfAnEmptyProjectIsTheOrigin)
{
    RecordingDesigner designer(makeProject(), Designer::DESIGNER_3D);
    DefaultCore core;
    core.setParentDesigner(&designer);
    Camera camera(&core);
    camera.setRotationMode(Camera::RotateAroundCenterOfGravity);
    camera.rotate(float(M_PI / 3), 0.0f, 0.0f);
    camera.setTranslation(Vec3f(0.5f, 0.0f, 0.0f));
    camera.apply(300, 300);
    // With no compositions the centre is (0, 0, 0), so turning about it adds no shift and the
    // plain rotation times translation remains.
    QMatrix4x4 expected = rotationOf(camera.getRotation());
    expected.translate(0.5f, 0.0f, 0.0f);
    expectNear(read(GL_MODELVIEW_MATRIX), expected);
}

TEST_F(CameraMatrices, zeroSizesLeaveTheMatricesAlone)
{
    // Mended: a zero width divided by zero in the projection.
    Camera camera;
    camera.apply(0, 300);
    camera.apply(400, 0);
    camera.projection(0, 0);
    // SetUp loaded identities, so any write by the three calls above would show here.
    expectNear(read(GL_PROJECTION_MATRIX), QMatrix4x4());
    expectNear(read(GL_MODELVIEW_MATRIX), QMatrix4x4());
}
