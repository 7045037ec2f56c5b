#pragma once

#include <cmath>

/// Three single-precision components. Figures, symbols and the geometry functions pass normals, axes
/// and translations in it; every operation is done in float, in the order written here, because
/// callers rely on the rounding that results.
class Vec3f
{
public:
    constexpr Vec3f() : c{0.0f, 0.0f, 0.0f} {}
    constexpr Vec3f(float x, float y, float z) : c{x, y, z} {}

    constexpr float x() const { return c[0]; }
    constexpr float y() const { return c[1]; }
    constexpr float z() const { return c[2]; }
    void setX(float v) { c[0] = v; }
    void setY(float v) { c[1] = v; }
    void setZ(float v) { c[2] = v; }
    float& operator[](int i) { return c[i]; }
    constexpr float operator[](int i) const { return c[i]; }
    float* data() { return c; }
    const float* data() const { return c; }

    Vec3f operator+(const Vec3f& o) const { return Vec3f(c[0] + o.c[0], c[1] + o.c[1], c[2] + o.c[2]); }
    Vec3f operator-(const Vec3f& o) const { return Vec3f(c[0] - o.c[0], c[1] - o.c[1], c[2] - o.c[2]); }
    Vec3f operator-() const { return Vec3f(-c[0], -c[1], -c[2]); }
    Vec3f operator*(float s) const { return Vec3f(c[0] * s, c[1] * s, c[2] * s); }
    Vec3f operator/(float s) const { return Vec3f(c[0] / s, c[1] / s, c[2] / s); }
    Vec3f& operator+=(const Vec3f& o)
    {
        c[0] += o.c[0];
        c[1] += o.c[1];
        c[2] += o.c[2];
        return *this;
    }
    Vec3f& operator-=(const Vec3f& o)
    {
        c[0] -= o.c[0];
        c[1] -= o.c[1];
        c[2] -= o.c[2];
        return *this;
    }
    Vec3f& operator*=(float s)
    {
        c[0] *= s;
        c[1] *= s;
        c[2] *= s;
        return *this;
    }
    Vec3f& operator/=(float s)
    {
        c[0] /= s;
        c[1] /= s;
        c[2] /= s;
        return *this;
    }
    /// Exact componentwise comparison.
    bool operator==(const Vec3f& o) const { return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2]; }
    bool operator!=(const Vec3f& o) const { return !(*this == o); }

    float dot(const Vec3f& o) const { return c[0] * o.c[0] + c[1] * o.c[1] + c[2] * o.c[2]; }
    Vec3f cross(const Vec3f& o) const
    {
        return Vec3f(c[1] * o.c[2] - c[2] * o.c[1], c[2] * o.c[0] - c[0] * o.c[2], c[0] * o.c[1] - c[1] * o.c[0]);
    }
    float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    /// Divides by the length; a zero vector gives not-a-number components, as plain division does.
    Vec3f normalized() const { return *this / length(); }
    void normalize() { *this /= length(); }

private:
    float c[3];
};

inline Vec3f operator*(float s, const Vec3f& v)
{
    return v * s;
}
