/*
 * Stores and compares three float components as given, so equality holds only when all three match
 * exactly.
 */
#include "core/model/color.h"

Color::Color(float red, float green, float blue) : red(red), green(green), blue(blue) {}

Color::~Color() = default;

void Color::setColor(float r, float g, float b)
{
    red = r;
    green = g;
    blue = b;
}

bool Color::operator==(const Color& other) const
{
    return red == other.red && green == other.green && blue == other.blue;
}
