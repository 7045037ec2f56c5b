/*
 * Reads an arc's radius and its two angles, which are stored unconverted.
 */
#include "io/dxf/entities/dxfarc.h"

#include "io/dxf/dxfreader.h"

DxfArc::DxfArc()
{
    entityType = ARC;
}

void DxfArc::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 40:
        radius = reader->getDouble();
        break;
    case 50:
        startAngle = reader->getDouble();
        break;
    case 51:
        endAngle = reader->getDouble();
        break;
    default:
        // Goes past DxfCircle::parseCode, so the radius (40) needs its own case above.
        DxfPoint::parseCode(code, reader);
        break;
    }
}
