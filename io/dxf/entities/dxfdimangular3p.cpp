/*
 * Builds three-point angular dimension records, empty or from another dimension.
 */
#include "io/dxf/entities/dxfdimangular3p.h"

DxfDimAngular3p::DxfDimAngular3p()
{
    entityType = DIMANGULAR3P;
}

DxfDimAngular3p::DxfDimAngular3p(const DxfDimension& dimension) : DxfDimension(dimension)
{
    // Without this the record would keep the DIMENSION set by the base's copy constructor.
    entityType = DIMANGULAR3P;
}

DxfDimAngular3p::DxfDimAngular3p(const DxfDimAngular3p& other) : DxfDimension(other)
{
    entityType = other.entityType;
}

DxfDimAngular3p::DxfDimAngular3p(DxfDimAngular3p&& other) : DxfDimension(std::move(other))
{
    entityType = other.entityType;
}
