#include "io/dxf/entities/dxfpoint.h"

#include "io/dxf/dxfreader.h"

DxfPoint::DxfPoint()
{
    entityType = POINT;
}

void DxfPoint::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 10:
        point.x = reader->getDouble();
        break;
    case 20:
        point.y = reader->getDouble();
        break;
    case 30:
        point.z = reader->getDouble();
        break;
    case 39:
        thickness = reader->getDouble();
        break;
    case 210:
        hasExtrusion = true;
        extrusion.x = reader->getDouble();
        break;
    case 220:
        extrusion.y = reader->getDouble();
        break;
    case 230:
        extrusion.z = reader->getDouble();
        break;
    default:
        DxfEntity::parseCode(code, reader);
        break;
    }
}
