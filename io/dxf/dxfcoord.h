#pragma once

#include "datavault_export.h"

/// A point or vector of a DXF record. A default coordinate is (0, 0, 0).
class DATAVAULT_EXPORT DxfCoord
{
public:
    DxfCoord() = default;
    DxfCoord(double x, double y, double z) : x(x), y(y), z(z) {}

    /// Divides the components by the vector's length when that length is greater than 0.
    void unitize();

    bool operator==(const DxfCoord& other) const { return x == other.x && y == other.y && z == other.z; }
    bool operator!=(const DxfCoord& other) const { return !(*this == other); }

    double x = 0;
    double y = 0;
    double z = 0;
};
