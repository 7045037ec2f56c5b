/*
 * Reads the axis ratio, the two parameters and the end of the major axis.
 */
#include "io/dxf/entities/dxfellipse.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/private/dxfcoordgroup.h"

DxfEllipse::DxfEllipse()
{
    entityType = ELLIPSE;
}

void DxfEllipse::parseCode(int code, DxfReader* reader)
{
    if (DxfCoordGroup::parse(code, 11, reader, secondPoint))
        return;
    switch (code) {
    case 40:
        ratio = reader->getDouble();
        break;
    case 41:
        startParameter = reader->getDouble();
        break;
    case 42:
        endParameter = reader->getDouble();
        break;
    default:
        // Calls DxfPoint directly, not DxfLine, which is why secondPoint's groups are read at the
        // top.
        DxfPoint::parseCode(code, reader);
        break;
    }
}
