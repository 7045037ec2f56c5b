#pragma once

#include "viewcraft_export.h"

#include "core/model/geometry/vec2f.h"
#include "core/x/xcore/camera.h"

class QPainter;

/// Pan and zoom state of a flat view drawn with a QPainter: a translation, a clamped zoom scale and the
/// last painter scale. Zooms by wheel steps with the same user settings as the scheme and sheet views.
class VIEWCRAFT_EXPORT Camera2D
{
public:
    Camera2D();
    /// Scale and last scale s, clamped to [0.005, 10].
    explicit Camera2D(float s);
    Camera2D(const Camera2D& other);
    Camera2D& operator=(const Camera2D& other);
    virtual ~Camera2D();

    float getScale() const { return scaleFactor; }
    float getLastScale() const { return lastScale; }
    float getPainterScale() const { return painterScale; }
    Vec2f getTranslation() const { return translation; }
    Camera::ZoomingMode getZoomingMode() const { return zoomingMode; }

    /// Last scale and scale both become s, unclamped.
    void setScale(float s);
    void setTranslation(const Vec2f& value) { translation = value; }
    void setZoomingMode(Camera::ZoomingMode value) { zoomingMode = value; }

    void move(const Vec2f& v);
    /// Moves by a pixel distance; a width or height of 0 or less changes nothing.
    void move(int dx, int dy, int width, int height);

    /// Centres the painter's origin and scales it to the view; 0 or less in a size changes nothing.
    void projection(QPainter* painter, int width, int height);
    /// Translates the painter by the translation (the world's y points up).
    void apply(QPainter* painter);

    /// One wheel step about (a, b); a width or height of 0 or less changes nothing.
    void scale(float step, int a, int b, int width, int height);

private:
    float maxScale = 10.0f;
    float minScale = 0.005f;
    Vec2f translation;
    float lastScale = 1.0f;
    float scaleFactor = 1.0f;
    float painterScale = 0.0f;
    Camera::ZoomingMode zoomingMode = Camera::ZoomToPoint;
};
