#pragma once

#include "viewcraft_export.h"

#include <QPointF>

/// The wheel-zoom rule shared by the graphics-view cores (electric scheme and sheet): one wheel notch
/// multiplies or divides the zoom by 1 + speed / 300 and stops exactly at the limits; whether the point
/// under the mouse or the view centre stays put follows the zoom style. Pure functions, no widgets.
namespace Zoom2D {

/// The user's wheel settings: "Camera/Zoom speed", "Mouse/Reverse roll direction", "Mouse/Zoom style".
struct WheelSettings
{
    /// 1..100, default 80.
    int speed = 80;
    bool reverse = false;
    /// 0: in and out towards the cursor; 1: in towards the cursor, out about the centre; 2: both about the centre.
    int style = 1;
};

/// Reads the three wheel settings from the application settings.
VIEWCRAFT_EXPORT WheelSettings readWheelSettings();

/// The wheel delta after "Mouse/Reverse roll direction" (negated when reverse is on).
VIEWCRAFT_EXPORT int effectiveDelta(int delta, const WheelSettings& settings);

/// The zoom after one notch: delta > 0 multiplies by 1 + speed / 300 (in double) and caps at maximum;
/// delta <= 0 (zero included) divides and floors at minimum. Only the sign of delta matters.
VIEWCRAFT_EXPORT float nextZoom(float zoom, int delta, int speed, float minimum, float maximum);

/// Whether the point under the mouse stays put: style 0, or style 1 with delta > 0.
VIEWCRAFT_EXPORT bool towardsCursor(int style, int delta);

/// The new view centre: centre + (before - after) when zooming towards the cursor, else the centre.
/// before and after are the scene points under the mouse before and after the new zoom.
VIEWCRAFT_EXPORT QPointF nextCentre(const QPointF& centre, const QPointF& before, const QPointF& after,
                                    bool towardsCursor);

/// The matrix factor for a zoom: (int)(zoom × unitFactor × 100) / 100, truncated towards zero to two
/// decimals and narrowed to float.
VIEWCRAFT_EXPORT float matrixFactor(float zoom, float unitFactor);

} // namespace Zoom2D
