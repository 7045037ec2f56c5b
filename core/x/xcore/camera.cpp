/*
 * Turns a translation, a rotation quaternion and a scale into fixed-function OpenGL matrices, and
 * turns mouse steps into changes of those three values. Drawing goes through apply, which sets the
 * projection and then multiplies the model-view matrix; the scale acts only in the projection.
 * Panning and zooming both end in move(const Vec3f&), which converts the vector to suit the
 * rotation mode, and turning ends in applyRotation. The order of matrix calls in transformations
 * and the conversion in move depend on each other, so a change to one needs a change to the other.
 */
#include "core/x/xcore/camera.h"

#include "core/model/geometry/geometry.h"
#include "core/model/grid.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "core/x/xcore/xcore.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_0>

#include <cmath>

namespace {

/// The legacy matrix functions of the current context; null without one.
QOpenGLFunctions_2_0* legacyGL()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return nullptr;
    // Also null when the context cannot provide the 2.0 functions, as with a core profile. The
    // context owns the returned object, so callers must not delete it.
    auto* functions = context->versionFunctions<QOpenGLFunctions_2_0>();
    if (functions && !functions->initializeOpenGLFunctions())
        return nullptr;
    return functions;
}

// Expects a unit quaternion, whose w is the cosine of half the angle: w = 0.7071 gives 90 degrees.
// Outside -1 to 1 acos returns NaN. The vector part can be passed as it is because glRotatef
// normalizes its axis.
void glRotateBy(QOpenGLFunctions_2_0* gl, const Quatf& r)
{
    gl->glRotatef(float(2.0 * std::acos(double(r.w())) * 57.29578), r.x(), r.y(), r.z());
}

Quatf normalized(const Quatf& q)
{
    const float n = std::sqrt(q.w() * q.w() + q.x() * q.x() + q.y() * q.y() + q.z() * q.z());
    // A zero quaternion has no direction; returning it unchanged avoids a division by zero.
    if (n == 0.0f)
        return q;
    return Quatf(q.w() / n, q.x() / n, q.y() / n, q.z() / n);
}

/// q·r with q on the left.
Quatf product(const Quatf& q, const Quatf& r)
{
    return Quatf(q.w() * r.w() - q.x() * r.x() - q.y() * r.y() - q.z() * r.z(),
                 q.w() * r.x() + q.x() * r.w() + q.y() * r.z() - q.z() * r.y(),
                 q.w() * r.y() + q.y() * r.w() + q.z() * r.x() - q.x() * r.z(),
                 q.w() * r.z() + q.z() * r.w() + q.x() * r.y() - q.y() * r.x());
}

// Equals the inverse rotation only for a unit quaternion.
Quatf conjugate(const Quatf& q)
{
    return Quatf(q.w(), -q.x(), -q.y(), -q.z());
}

} // namespace

Camera::Camera() = default;

Camera::Camera(XCore* core) : xcore(core) {}

// Copies share the XCore pointer. The camera does not own it, so the core must stay alive while
// mode 2 is in use.
Camera::Camera(const Camera& other) = default;

Camera& Camera::operator=(const Camera& other) = default;

Camera::~Camera() = default;

void Camera::apply(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    QOpenGLFunctions_2_0* gl = legacyGL();
    if (!gl)
        return;
    gl->glMatrixMode(GL_PROJECTION);
    gl->glLoadIdentity();
    projection(width, height);
    // Unlike the projection, this matrix is not reset here: the camera's transformation is
    // multiplied onto whatever the caller has loaded.
    gl->glMatrixMode(GL_MODELVIEW);
    transformations();
}

void Camera::projection(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    QOpenGLFunctions_2_0* gl = legacyGL();
    if (!gl)
        return;
    const float r = float(height) / float(width);
    const float s = scaleFactor;
    // The visible width is 2 / s and the height follows the aspect ratio: 800 x 400 at scale 2
    // shows -0.5 to 0.5 across and -0.25 to 0.25 up. The scale must not be zero, and the depth
    // range stays the same at every scale.
    gl->glOrtho(-1.0 / s, 1.0 / s, -r / s, r / s, -200.0, 200.0);
}

void Camera::transformations()
{
    QOpenGLFunctions_2_0* gl = legacyGL();
    if (!gl)
        return;
    const Vec3f& t = translation;
    // OpenGL multiplies on the right, so the call made last acts on the vertices first.
    // Translating before rotating in code thus turns the scene about its own origin, and the
    // reverse order turns it about the view centre.
    switch (rotationMode) {
    case RotateAroundOrigin:
        gl->glTranslatef(t.x(), t.y(), t.z());
        glRotateBy(gl, rotation);
        break;
    case RotateAroundViewCenter:
        glRotateBy(gl, rotation);
        gl->glTranslatef(t.x(), t.y(), t.z());
        break;
    case RotateAroundCenterOfGravity: {
        // Without a core, designer or project the centre stays at the origin; its two translations
        // are then zero and the mode behaves like RotateAroundViewCenter.
        gp_Pnt c(0.0, 0.0, 0.0);
        if (xcore && xcore->getParentDesigner() && xcore->getParentDesigner()->getProject())
            c = xcore->getParentDesigner()->getProject()->getCenterOfGravityOfObjects({});
        gl->glTranslatef(float(c.X()), float(c.Y()), float(c.Z()));
        glRotateBy(gl, rotation);
        gp_Pnt turned = c;
        Geometry::rotatePoint(turned, conjugate(rotation));
        gl->glTranslatef(float(-turned.X()), float(-turned.Y()), float(-turned.Z()));
        gl->glTranslatef(t.x(), t.y(), t.z());
        break;
    }
    }
}

void Camera::translate()
{
    if (QOpenGLFunctions_2_0* gl = legacyGL())
        gl->glTranslatef(translation.x(), translation.y(), translation.z());
}

void Camera::move(const Vec3f& v)
{
    Vec3f d = v;
    // In these modes the translation is applied before the rotation, so a screen vector is first
    // turned back by the inverse rotation; otherwise a pan would drift off the mouse direction
    // once the view is turned.
    if (rotationMode == RotateAroundViewCenter || rotationMode == RotateAroundCenterOfGravity)
        Geometry::rotateVector(d, conjugate(rotation));
    translation = Vec3f(translation.x() + d.x(), translation.y() + d.y(), translation.z() + d.z());
}

void Camera::move(float x, float y, float z)
{
    move(Vec3f(x, y, z));
}

void Camera::move(int dx, int dy, int width, int height, Grid* grid)
{
    if (width <= 0 || height <= 0)
        return;
    // One pixel covers 2 / (width * scale) units: 100 pixels at width 800 and scale 2 move 0.125.
    // The width serves for dy too, because the projection scales both axes alike. dy counts
    // upward.
    const float k = 2.0f / float(width);
    const Vec3f v(float(dx) * k / scaleFactor, float(dy) * k / scaleFactor, 0.0f);
    move(v);
    // The grid gets the vector in screen axes, without the conversion that move applies to the
    // camera's translation.
    if (grid)
        grid->translate(v);
}

void Camera::rotate(float x, float y, float z)
{
    const double h = y, a = z, b = x;
    const double ch = std::cos(h), sh = std::sin(h), ca = std::cos(a), sa = std::sin(a), cb = std::cos(b),
                 sb = std::sin(b);
    // Half-angle cosine taken straight from the Euler angles. For y = pi/2 alone, w = 0.5 *
    // sqrt(2) = 0.7071, n = 2.828 and qy = 2 / n = 0.7071: a quarter turn about y.
    const double w = 0.5 * std::sqrt(1.0 + ch * ca + ch * cb - sh * sa * sb + ca * cb);
    double n = 4.0 * w;
    if (n == 0.0)
        n = 1.0;
    const double qx = (ca * sb + ch * sb + sh * sa * cb) / n;
    const double qy = (sh * ca + sh * cb + ch * sa * sb) / n;
    const double qz = (-sh * sb + ch * sa * cb + sa) / n;
    rotate(Quatf(float(w), float(qx), float(qy), float(qz)));
    qDebug() << "Camera rotation" << rotation.w() << 2.0 * std::acos(double(rotation.w())) << rotation.x()
             << rotation.y() << rotation.z();
}

void Camera::rotate(const Quatf& q)
{
    applyRotation(q);
}

void Camera::applyRotation(const Quatf& q)
{
    // With q on the left the new turn follows the existing one, so it goes about the screen axes,
    // not the model's. Normalizing at each step keeps rounding errors from building up.
    rotation = normalized(product(q, rotation));
}

void Camera::scale(float amount, int px, int py, int width, int height, Grid* grid)
{
    if (width <= 0 || height <= 0)
        return;
    const float s0 = scaleFactor;
    // The change is proportional to the current scale: an amount of 19.82 doubles it, and -19.82
    // or less gives zero or below, which the lower bound catches.
    const float s1 = amount / 19.82f * s0 + s0;
    scaleFactor = s1;
    float ex = 0.0f, ey = 0.0f;
    if (zoomingMode != ZoomToCenter) {
        // Difference between the distances that px spans at the old and the new scale: px = 200,
        // width 800, from scale 1 to 2 gives 2 * (200 - 100) / 800 = 0.25.
        ex = 2.0f * (float(px) / s0 - float(px) / s1) / float(width);
        ey = 2.0f * (float(py) / s0 - float(py) / s1) / float(width);
    }
    // The literals repeat minScale and maxScale and must change with them: the strict test below
    // skips the pan because a clamped scale equals its bound. That also discards the infinite
    // offsets of s1 = 0.
    if (s1 < minScale)
        scaleFactor = 0.005f;
    else if (s1 > maxScale)
        scaleFactor = 200.0f;
    if (scaleFactor > minScale && scaleFactor < maxScale) {
        const Vec3f v(ex, ey, 0.0f);
        move(v);
        if (grid)
            grid->translate(v);
    }
}

void Camera::resetView()
{
    translation = Vec3f(0.0f, 0.0f, 0.0f);
    rotation = Quatf(1.0f, 0.0f, 0.0f, 0.0f);
}

void Camera::setCameraView(CameraView view)
{
    // Half of 90 degrees, since a quaternion holds the sine and cosine of half its angle.
    const double quarter = M_PI / 4.0;
    switch (view) {
    case BACK:
        rotation = Quatf(float(std::cos(M_PI / 2.0)), 0.0f, float(std::sin(M_PI / 2.0)), 0.0f);
        break;
    case LEFT:
        rotation = Quatf(float(std::cos(quarter)), 0.0f, float(-std::sin(quarter)), 0.0f);
        break;
    case RIGHT:
        rotation = Quatf(float(std::cos(quarter)), 0.0f, float(std::sin(quarter)), 0.0f);
        break;
    case TOP:
        rotation = Quatf(float(std::cos(quarter)), float(std::sin(quarter)), 0.0f, 0.0f);
        break;
    case BOTTOM:
        rotation = Quatf(float(std::cos(quarter)), float(-std::sin(quarter)), 0.0f, 0.0f);
        break;
    case ISOMETRIC:
    case DIMETRIC: {
        // Half angles again: 45 degrees for isometric, 10 for dimetric. The product below turns
        // the scene about y by minus that angle, then tilts it about x by alpha, about 35.26 or
        // 19.27 degrees.
        const double turn = view == ISOMETRIC ? M_PI / 8.0 : M_PI / 36.0;
        const double alpha = view == ISOMETRIC ? std::asin(std::tan(M_PI / 6.0)) : std::asin(0.33);
        const double h = std::cos(turn), l = -std::sin(turn);
        const double c = std::cos(alpha / 2.0), s = std::sin(alpha / 2.0);
        rotation = product(Quatf(float(c * h), float(s * h), float(c * l), float(s * l)), Quatf());
        break;
    }
    // FRONT has no case of its own and gets the identity here, like any unknown value.
    default:
        rotation = Quatf(1.0f, 0.0f, 0.0f, 0.0f);
        break;
    }
    rotation = normalized(rotation);
}
