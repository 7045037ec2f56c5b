/*
 * Only tags the record as RAY; its groups are read by DxfLine.
 */
#include "io/dxf/entities/dxfray.h"

DxfRay::DxfRay()
{
    entityType = RAY;
}
