/*
 * Builds diametric dimension records, empty or from another dimension.
 */
#include "io/dxf/entities/dxfdimdiametric.h"

DxfDimDiametric::DxfDimDiametric()
{
    entityType = DIMDIAMETRIC;
}

DxfDimDiametric::DxfDimDiametric(const DxfDimension& dimension) : DxfDimension(dimension)
{
    entityType = DIMDIAMETRIC;
}

DxfDimDiametric::DxfDimDiametric(const DxfDimDiametric& other) : DxfDimension(other)
{
    // Needed because the base constructor leaves DIMENSION here, even when it copies a diametric
    // record.
    entityType = other.entityType;
}

DxfDimDiametric::DxfDimDiametric(DxfDimDiametric&& other) : DxfDimension(std::move(other))
{
    entityType = other.entityType;
}
