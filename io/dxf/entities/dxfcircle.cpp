/*
 * Reads the radius and turns the centre into world coordinates if an extrusion was read.
 */
#include "io/dxf/entities/dxfcircle.h"

#include "io/dxf/dxfreader.h"

DxfCircle::DxfCircle()
{
    entityType = CIRCLE;
}

void DxfCircle::parseCode(int code, DxfReader* reader)
{
    if (code == 40)
        radius = reader->getDouble();
    else
        DxfPoint::parseCode(code, reader);
}

void DxfCircle::applyExtrusion()
{
    if (!hasExtrusion)
        return;
    // Has to run first: extrudePoint uses the axes set here.
    calculateAxis(extrusion);
    extrudePoint(extrusion, &point);
}
