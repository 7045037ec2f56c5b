/*
 * Builds angular dimension records, empty or from another dimension.
 */
#include "io/dxf/entities/dxfdimangular.h"

DxfDimAngular::DxfDimAngular()
{
    entityType = DIMANGULAR;
}

DxfDimAngular::DxfDimAngular(const DxfDimension& dimension) : DxfDimension(dimension)
{
    entityType = DIMANGULAR;
}

DxfDimAngular::DxfDimAngular(const DxfDimAngular& other) : DxfDimension(other)
{
    entityType = other.entityType;
}

// DxfDimension has no move constructor, so this copies and other.entityType is still valid below.
DxfDimAngular::DxfDimAngular(DxfDimAngular&& other) : DxfDimension(std::move(other))
{
    entityType = other.entityType;
}
