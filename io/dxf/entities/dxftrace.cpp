#include "io/dxf/entities/dxftrace.h"

#include "io/dxf/dxfreader.h"

DxfTrace::DxfTrace()
{
    entityType = TRACE;
}

void DxfTrace::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 11:
        secondPoint.x = reader->getDouble();
        break;
    case 21:
        secondPoint.y = reader->getDouble();
        break;
    case 31:
        secondPoint.z = reader->getDouble();
        break;
    case 12:
        thirdPoint.x = reader->getDouble();
        break;
    case 22:
        thirdPoint.y = reader->getDouble();
        break;
    case 32:
        thirdPoint.z = reader->getDouble();
        break;
    case 13:
        fourthPoint.x = reader->getDouble();
        break;
    case 23:
        fourthPoint.y = reader->getDouble();
        break;
    case 33:
        fourthPoint.z = reader->getDouble();
        break;
    default:
        DxfPoint::parseCode(code, reader);
        break;
    }
}

void DxfTrace::applyExtrusion()
{
    if (!hasExtrusion)
        return;
    calculateAxis(extrusion);
    extrudePoint(extrusion, &point);
    extrudePoint(extrusion, &secondPoint);
    extrudePoint(extrusion, &thirdPoint);
    extrudePoint(extrusion, &fourthPoint);
}
