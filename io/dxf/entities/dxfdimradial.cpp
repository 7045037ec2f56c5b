/*
 * Builds radial dimension records, empty or from another dimension.
 */
#include "io/dxf/entities/dxfdimradial.h"

DxfDimRadial::DxfDimRadial()
{
    entityType = DIMRADIAL;
}

DxfDimRadial::DxfDimRadial(const DxfDimension& dimension) : DxfDimension(dimension)
{
    entityType = DIMRADIAL;
}

DxfDimRadial::DxfDimRadial(const DxfDimRadial& other) : DxfDimension(other)
{
    // Restores the kind, which the base constructor has overwritten with DIMENSION.
    entityType = other.entityType;
}

DxfDimRadial::DxfDimRadial(DxfDimRadial&& other) : DxfDimension(std::move(other))
{
    entityType = other.entityType;
}
