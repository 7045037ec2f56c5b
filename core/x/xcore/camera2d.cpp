/*
 * Turns zoom and pan state into painter transforms, and wheel steps and pixel drags back into that
 * state. projection has to run before apply, whose translation is in world units. Drawing,
 * dragging and zooming share the factor min(width, height) * height / width, so a change to it
 * must reach all three or the picture stops following the mouse.
 */
#include "core/x/xcore/camera2d.h"

#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"

#include <QPainter>

#include <algorithm>

Camera2D::Camera2D() = default;

Camera2D::Camera2D(float s) : lastScale(std::clamp(s, 0.005f, 10.0f)), scaleFactor(std::clamp(s, 0.005f, 10.0f)) {}

Camera2D::Camera2D(const Camera2D& other) = default;

Camera2D& Camera2D::operator=(const Camera2D& other) = default;

Camera2D::~Camera2D() = default;

void Camera2D::setScale(float s)
{
    lastScale = s;
    scaleFactor = s;
}

void Camera2D::move(const Vec2f& v)
{
    translation += v;
}

void Camera2D::move(int dx, int dy, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    // Pixels per world unit: an 800 x 600 view at scale 1 gives 600 * 600 / 800 = 450, so dx = 45
    // adds 0.1.
    const float f = float(std::min(width, height)) * float(height) / float(width) * scaleFactor;
    if (f == 0.0f)
        return;
    translation += Vec2f(float(dx) / f, float(dy) / f);
}

void Camera2D::projection(QPainter* painter, int width, int height)
{
    if (!painter || width <= 0 || height <= 0)
        return;
    painter->translate(width * 0.5, height * 0.5);
    const float reciprocal = float(1.0 / double(scaleFactor));
    const float ps = float(std::min(width, height)) * float(height) / float(width) / reciprocal;
    painterScale = ps;
    painter->scale(ps, ps);
}

void Camera2D::apply(QPainter* painter)
{
    if (painter)
        painter->translate(translation.x(), -translation.y());
}

void Camera2D::scale(float step, int a, int b, int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    lastScale = scaleFactor;
    Settings* settings = Settings::getInstance();
    const int speed = settings->getValue(QStringLiteral("Camera/Zoom speed")).value<TypeInt>().getValue();
    if (settings->getValue(QStringLiteral("Mouse/Reverse roll direction")).toBool())
        step = -step;
    const int style = settings->getValue(QStringLiteral("Mouse/Zoom style")).value<SelectionList>().getCurrent();
    // The step's sign is tested after any reversal. Zero offsets make dx and dy 0, which zooms
    // about the view's centre.
    if (style == 2 || (style == 1 && step < 0.0f)) {
        a = 0;
        b = 0;
    }
    // Speed 0 gives 20, speed 50 gives 11 and speed 100 gives 2; at speed 50 a step of 1 takes
    // scale 1.1 to 1.2.
    const float divisor = float(18.0 - speed * 18.0 / 100.0 + 2.0);
    const float old = scaleFactor;
    const float next = old + old * step / divisor;
    const float m = float(std::min(width, height)) * float(height) / float(width);
    const float dx = (float(a) / old - float(a) / next) / m;
    const float dy = (float(b) / old - float(b) / next) / m;
    scaleFactor = std::clamp(next, minScale, maxScale);
    // dx and dy belong to the unclamped scale, so they are dropped at a limit; otherwise further
    // steps there would shift the picture.
    if (scaleFactor > minScale && scaleFactor < maxScale)
        translation += Vec2f(dx, dy);
}
