#pragma once

#include "corpus_export.h"

#include "core/model/geometry/vec2f.h"

#include <gp_Trsf.hxx>

/// Where a symbol stands on a scheme: a position (scheme coordinates, y up) and a rotation angle in
/// degrees, positive clockwise as seen on the scheme.
class CORPUS_EXPORT ElectricPlacement
{
public:
    ElectricPlacement() = default;
    ElectricPlacement(const Vec2f& position, float angle);
    ElectricPlacement(const ElectricPlacement& other) = default;
    ElectricPlacement& operator=(const ElectricPlacement& other) = default;
    virtual ~ElectricPlacement();

    Vec2f getPosition() const { return Vec2f(px, py); }
    void setPosition(const Vec2f& position);
    float x() const { return px; }
    float y() const { return py; }
    float getRotationAngle() const { return angle; }
    /// Stored unchanged: no wrapping.
    void setRotationAngle(float degrees) { angle = degrees; }
    /// Adds the translation's x and y and the rotation's angle (its axis is not looked at); the angle
    /// is wrapped once into [0, 360].
    void multiply(gp_Trsf transformation);

private:
    float px = 0.0f;
    float py = 0.0f;
    float angle = 0.0f;
};
