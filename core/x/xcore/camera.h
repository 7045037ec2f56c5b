#pragma once

#include "viewcraft_export.h"

#include "core/model/geometry/quatf.h"
#include "core/model/geometry/vec3f.h"

#include <QtGlobal>

class Grid;
class XCore;

/// A small camera for a 3D view drawn with fixed-function OpenGL: translation, rotation and a uniform
/// scale, an orthographic projection and panning, rotating and zooming steps driven by the mouse. The
/// OpenGL calls need the view's context to be current; without a current context they do nothing.
class VIEWCRAFT_EXPORT Camera
{
public:
    enum RotationMode : qint32 {
        RotateAroundOrigin = 0,          ///< translate, then rotate
        RotateAroundViewCenter = 1,      ///< rotate, then translate
        RotateAroundCenterOfGravity = 2, ///< rotate about the project's centre of gravity, then translate
    };
    enum ZoomingMode : qint32 {
        ZoomToCenter = 0, ///< zooming keeps the view centre fixed
        ZoomToPoint = 1,  ///< zooming keeps the given point fixed
    };
    enum CameraView : qint32 {
        FRONT = 0,
        BACK = 1,
        LEFT = 2,
        RIGHT = 3,
        TOP = 4,
        BOTTOM = 5,
        ISOMETRIC = 6,
        DIMETRIC = 7,
    };

    Camera();
    /// Mode 2 reaches the project through this core's designer.
    explicit Camera(XCore* core);
    Camera(const Camera& other);
    Camera& operator=(const Camera& other);
    virtual ~Camera();

    Quatf getRotation() const { return rotation; }
    void setRotation(const Quatf& value) { rotation = value; }
    Vec3f getTranslation() const { return translation; }
    void setTranslation(const Vec3f& value) { translation = value; }
    float getScale() const { return scaleFactor; }
    void setScale(float value) { scaleFactor = value; }
    RotationMode getRotationMode() const { return rotationMode; }
    void setRotationMode(RotationMode value) { rotationMode = value; }
    ZoomingMode getZoomingMode() const { return zoomingMode; }
    void setZoomingMode(ZoomingMode value) { zoomingMode = value; }
    void setXCore(XCore* core) { xcore = core; }

    /// Projection and model-view set-up for a frame; a width or height of 0 or less changes nothing.
    void apply(int width, int height);
    /// The orthographic projection alone, on the current matrix.
    void projection(int width, int height);
    /// The model-view transformation alone, by rotation mode.
    void transformations();
    /// glTranslatef of the translation.
    void translate();

    /// Moves the scene; in rotation modes 1 and 2 the vector is taken in screen axes.
    void move(const Vec3f& v);
    void move(float x, float y, float z);
    /// Pans by a mouse movement in pixels and moves the grid along (width 0 or less: nothing).
    void move(int dx, int dy, int width, int height, Grid* grid);

    /// Turns by Euler angles in radians (bank x, heading y, attitude z).
    void rotate(float x, float y, float z);
    void rotate(const Quatf& q);

    /// Zooms by a wheel amount about (px, py), pixels from the view centre; pans the camera and the grid
    /// unless the scale reached a bound. A width or height of 0 or less changes nothing.
    void scale(float amount, int px, int py, int width, int height, Grid* grid);

    /// Zero translation and identity rotation; scale and modes stay.
    void resetView();
    void setCameraView(CameraView view);

private:
    void applyRotation(const Quatf& r);

    Vec3f translation;
    Quatf rotation;
    float scaleFactor = 1.0f;
    RotationMode rotationMode = RotateAroundViewCenter;
    ZoomingMode zoomingMode = ZoomToPoint;
    float maxScale = 200.0f;
    float minScale = 0.005f;
    XCore* xcore = nullptr;
};
