#pragma once

#include "core/model/geometry/vec3f.h"

/// A single-precision quaternion stored scalar first (w, x, y, z): the rotation by 2·acos(w) radians
/// about the axis (x, y, z). The geometry functions take it as angle and axis; it is not normalised
/// here.
class Quatf
{
public:
    constexpr Quatf() : c{1.0f, 0.0f, 0.0f, 0.0f} {}
    constexpr Quatf(float w, float x, float y, float z) : c{w, x, y, z} {}

    constexpr float w() const { return c[0]; }
    constexpr float x() const { return c[1]; }
    constexpr float y() const { return c[2]; }
    constexpr float z() const { return c[3]; }
    void setW(float v) { c[0] = v; }
    void setX(float v) { c[1] = v; }
    void setY(float v) { c[2] = v; }
    void setZ(float v) { c[3] = v; }
    /// Index 0 is w.
    float& operator[](int i) { return c[i]; }
    constexpr float operator[](int i) const { return c[i]; }
    float* data() { return c; }
    const float* data() const { return c; }

    Vec3f axis() const { return Vec3f(c[1], c[2], c[3]); }
    bool operator==(const Quatf& o) const
    {
        return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2] && c[3] == o.c[3];
    }
    bool operator!=(const Quatf& o) const { return !(*this == o); }

private:
    float c[4];
};
