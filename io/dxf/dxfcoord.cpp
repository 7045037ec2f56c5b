/*
 * Scales a vector to length 1: (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0).
 */
#include "io/dxf/dxfcoord.h"

#include <cmath>

void DxfCoord::unitize()
{
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length > 0) {
        x /= length;
        y /= length;
        z /= length;
    }
}
