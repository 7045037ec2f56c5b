/*
 * Builds aligned dimension records, empty or from another dimension.
 */
#include "io/dxf/entities/dxfdimaligned.h"

DxfDimAligned::DxfDimAligned()
{
    entityType = DIMALIGNED;
}

DxfDimAligned::DxfDimAligned(const DxfDimension& dimension) : DxfDimension(dimension)
{
    entityType = DIMALIGNED;
}

DxfDimAligned::DxfDimAligned(const DxfDimAligned& other) : DxfDimension(other)
{
    // The DxfDimension copy constructor has just set DIMENSION, so the source's kind is restored.
    entityType = other.entityType;
}

DxfDimAligned::DxfDimAligned(DxfDimAligned&& other) : DxfDimension(std::move(other))
{
    entityType = other.entityType;
}
