/*
 * Reads the first point, extrusion and thickness that many records share, and passes other groups
 * to DxfEntity; derived parsers end up here.
 */
#include "io/dxf/entities/dxfpoint.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/private/dxfcoordgroup.h"

DxfPoint::DxfPoint()
{
    entityType = POINT;
}

void DxfPoint::parseCode(int code, DxfReader* reader)
{
    if (DxfCoordGroup::parse(code, 10, reader, point) || parseExtrusion(code, reader, extrusion))
        return;
    switch (code) {
    case 39:
        thickness = reader->getDouble();
        break;
    default:
        DxfEntity::parseCode(code, reader);
        break;
    }
}
