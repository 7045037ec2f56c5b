#pragma once

#include "corpus_export.h"

/// A plain red-green-blue colour of the model (grids, temporary figures, drawing classes, colour
/// editors). Components are 0..1 by convention; nothing clamps or validates them.
class CORPUS_EXPORT Color
{
public:
    /// Leaves the components zero.
    Color() = default;
    Color(float red, float green, float blue);
    Color(const Color&) = default;
    Color& operator=(const Color&) = default;
    virtual ~Color();

    float getRed() const { return red; }
    float getGreen() const { return green; }
    float getBlue() const { return blue; }
    void setRed(float value) { red = value; }
    void setGreen(float value) { green = value; }
    void setBlue(float value) { blue = value; }
    void setColor(float r, float g, float b);

    /// Exact comparison of the three floats, no tolerance.
    bool operator==(const Color& other) const;
    bool operator!=(const Color& other) const { return !(*this == other); }

private:
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
};
