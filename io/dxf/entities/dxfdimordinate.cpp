/*
 * Builds ordinate dimension records, empty or from another dimension.
 */
#include "io/dxf/entities/dxfdimordinate.h"

DxfDimOrdinate::DxfDimOrdinate()
{
    entityType = DIMORDINATE;
}

DxfDimOrdinate::DxfDimOrdinate(const DxfDimension& dimension) : DxfDimension(dimension)
{
    entityType = DIMORDINATE;
}

DxfDimOrdinate::DxfDimOrdinate(const DxfDimOrdinate& other) : DxfDimension(other)
{
    entityType = other.entityType;
}

// The base part is copied, not moved, as DxfDimension declares only a copy constructor; other
// stays intact.
DxfDimOrdinate::DxfDimOrdinate(DxfDimOrdinate&& other) : DxfDimension(std::move(other))
{
    entityType = other.entityType;
}
