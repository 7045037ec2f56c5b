/*
 * Turns wheel steps into a new zoom and view centre without keeping state. readWheelSettings
 * copies the settings into a plain struct, effectiveDelta gives the sign that nextZoom and
 * towardsCursor work with, and nextCentre corrects the centre.
 */
#include "core/x/xcore/zoom2d.h"

#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"

namespace Zoom2D {

WheelSettings readWheelSettings()
{
    Settings* settings = Settings::getInstance();
    WheelSettings result;
    result.speed = settings->getValue(QStringLiteral("Camera/Zoom speed")).value<TypeInt>().getValue();
    result.reverse = settings->getValue(QStringLiteral("Mouse/Reverse roll direction")).toBool();
    result.style = settings->getValue(QStringLiteral("Mouse/Zoom style")).value<SelectionList>().getCurrent();
    return result;
}

int effectiveDelta(int delta, const WheelSettings& settings)
{
    return settings.reverse ? -delta : delta;
}

float nextZoom(float zoom, int delta, int speed, float minimum, float maximum)
{
    if (delta == 0)
        return zoom; // a horizontal scroll or an empty step: no zoom
    // At speed 80 the factor is about 1.267, so zoom 1 grows to 1.267 and the opposite step brings
    // it back to about 1.
    const double factor = 1.0 + double(speed) / 300.0;
    if (delta > 0) {
        const float next = float(double(zoom) * factor);
        return next > maximum ? maximum : next;
    }
    const float next = float(double(zoom) / factor);
    return next < minimum ? minimum : next;
}

bool towardsCursor(int style, int delta)
{
    return style == 0 || (style == 1 && delta > 0);
}

QPointF nextCentre(const QPointF& centre, const QPointF& before, const QPointF& after, bool towards)
{
    // If the scene point under the mouse goes from x 10 to x 8, the centre moves by +2 to bring 10
    // back.
    return towards ? centre + (before - after) : centre;
}

float matrixFactor(float zoom, float unitFactor)
{
    return float(int(double(zoom) * double(unitFactor) * 100.0) / 100.0);
}

} // namespace Zoom2D
