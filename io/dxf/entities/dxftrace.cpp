/*
 * Collects a trace's corners from its groups, three here and the rest through DxfPoint, then
 * converts all four once the extrusion is known.
 */
#include "io/dxf/entities/dxftrace.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/private/dxfcoordgroup.h"

DxfTrace::DxfTrace()
{
    entityType = TRACE;
}

void DxfTrace::parseCode(int code, DxfReader* reader)
{
    if (DxfCoordGroup::parse(code, 11, reader, secondPoint) || DxfCoordGroup::parse(code, 12, reader, thirdPoint) ||
        DxfCoordGroup::parse(code, 13, reader, fourthPoint))
        return;
    DxfPoint::parseCode(code, reader);
}

void DxfTrace::applyExtrusion()
{
    // hasExtrusion is not cleared afterwards, so a second call would convert corners that are
    // already converted.
    if (!hasExtrusion)
        return;
    calculateAxis(extrusion);
    extrudePoint(extrusion, &point);
    extrudePoint(extrusion, &secondPoint);
    extrudePoint(extrusion, &thirdPoint);
    extrudePoint(extrusion, &fourthPoint);
}
