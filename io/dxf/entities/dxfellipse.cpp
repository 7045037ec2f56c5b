#include "io/dxf/entities/dxfellipse.h"

#include "io/dxf/dxfreader.h"

DxfEllipse::DxfEllipse()
{
    entityType = ELLIPSE;
}

void DxfEllipse::parseCode(int code, DxfReader* reader)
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
        DxfPoint::parseCode(code, reader);
        break;
    }
}
