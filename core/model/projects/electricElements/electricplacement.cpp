/*
 * Keeps a symbol's position and angle as plain floats; multiply adds a transformation's
 * translation and its rotation, converted from radians to degrees, to what is stored.
 */
#include "core/model/projects/electricElements/electricplacement.h"

#include <gp_XYZ.hxx>

ElectricPlacement::ElectricPlacement(const Vec2f& position, float angle)
    : px(position.x()), py(position.y()), angle(angle)
{
}

ElectricPlacement::~ElectricPlacement() = default;

void ElectricPlacement::setPosition(const Vec2f& position)
{
    px = position.x();
    py = position.y();
}

void ElectricPlacement::multiply(gp_Trsf transformation)
{
    gp_XYZ axis;
    double radians = 0.0;
    transformation.GetRotation(axis, radians);
    px += float(transformation.TranslationPart().X());
    py += float(transformation.TranslationPart().Y());
    double turned = double(float(radians * 57.29577951308232 + double(angle)));
    // A stored 350 turned by 20 gives 370 and ends as 10; exactly 360 stays 360.
    if (turned > 360.0)
        turned -= 360.0;
    else if (turned < 0.0)
        turned += 360.0;
    angle = float(turned);
}
