/*
 * Builds linear dimension records on top of the aligned ones.
 */
#include "io/dxf/entities/dxfdimlinear.h"

DxfDimLinear::DxfDimLinear()
{
    entityType = DIMLINEAR;
}

DxfDimLinear::DxfDimLinear(const DxfDimension& dimension) : DxfDimAligned(dimension)
{
    // The DxfDimAligned constructor has set DIMALIGNED by now, so the order of construction makes
    // DIMLINEAR the final kind.
    entityType = DIMLINEAR;
}

DxfDimLinear::DxfDimLinear(const DxfDimLinear& other) : DxfDimAligned(other)
{
    entityType = other.entityType;
}

DxfDimLinear::DxfDimLinear(DxfDimLinear&& other) : DxfDimAligned(std::move(other))
{
    entityType = other.entityType;
}
