#include "io/dxf/entities/dxfline.h"

#include "io/dxf/dxfreader.h"

DxfLine::DxfLine()
{
    entityType = LINE;
}

void DxfLine::parseCode(int code, DxfReader* reader)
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
    default:
        DxfPoint::parseCode(code, reader);
        break;
    }
}
