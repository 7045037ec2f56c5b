/*
 * Holds two floats by value and does plane arithmetic on them; the binary operators return new
 * vectors, while the compound ones and normalize change the object. Length is derived from dot,
 * and both normalising methods divide by it. Callers keep indices to 0 or 1 and do not normalise a
 * zero vector, whose components would become NaN.
 */
#pragma once

#include <cmath>

/// Two single-precision components: positions of 2D drawings and points given in a plane.
class Vec2f
{
public:
    constexpr Vec2f() : c{0.0f, 0.0f} {}
    constexpr Vec2f(float x, float y) : c{x, y} {}

    constexpr float x() const { return c[0]; }
    constexpr float y() const { return c[1]; }
    void setX(float v) { c[0] = v; }
    void setY(float v) { c[1] = v; }
    float& operator[](int i) { return c[i]; }
    constexpr float operator[](int i) const { return c[i]; }
    float* data() { return c; }
    const float* data() const { return c; }

    Vec2f operator+(const Vec2f& o) const { return Vec2f(c[0] + o.c[0], c[1] + o.c[1]); }
    Vec2f operator-(const Vec2f& o) const { return Vec2f(c[0] - o.c[0], c[1] - o.c[1]); }
    Vec2f operator-() const { return Vec2f(-c[0], -c[1]); }
    Vec2f operator*(float s) const { return Vec2f(c[0] * s, c[1] * s); }
    Vec2f operator/(float s) const { return Vec2f(c[0] / s, c[1] / s); }
    Vec2f& operator+=(const Vec2f& o)
    {
        c[0] += o.c[0];
        c[1] += o.c[1];
        return *this;
    }
    Vec2f& operator-=(const Vec2f& o)
    {
        c[0] -= o.c[0];
        c[1] -= o.c[1];
        return *this;
    }
    Vec2f& operator*=(float s)
    {
        c[0] *= s;
        c[1] *= s;
        return *this;
    }
    /// Exact componentwise comparison.
    bool operator==(const Vec2f& o) const { return c[0] == o.c[0] && c[1] == o.c[1]; }
    bool operator!=(const Vec2f& o) const { return !(*this == o); }

    float dot(const Vec2f& o) const { return c[0] * o.c[0] + c[1] * o.c[1]; }
    /// The z component of the cross product of (x, y, 0) vectors.
    float cross(const Vec2f& o) const { return c[0] * o.c[1] - c[1] * o.c[0]; }
    // Spares the square root, which is enough for comparing distances.
    float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    Vec2f normalized() const { return *this / length(); }
    void normalize()
    {
        // Taken once before either component changes, since the second division needs the original
        // length: (3, 4) has length 5 and becomes (0.6, 0.8).
        const float l = length();
        c[0] /= l;
        c[1] /= l;
    }

private:
    float c[2];
};

// Lets the scalar stand on the left.
inline Vec2f operator*(float s, const Vec2f& v)
{
    return v * s;
}
