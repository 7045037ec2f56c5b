/*
 * Only tags the record as SOLID; everything else comes from DxfTrace.
 */
#include "io/dxf/entities/dxfsolid.h"

DxfSolid::DxfSolid()
{
    entityType = SOLID;
}
