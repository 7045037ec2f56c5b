#include "io/dxf/entities/dxfimage.h"

#include "io/dxf/dxfreader.h"

DxfImage::DxfImage()
{
    entityType = IMAGE;
}

void DxfImage::parseCode(int code, DxfReader* reader)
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
    case 340:
        imageDefHandle = reader->getString();
        break;
    case 12:
        vVector.x = reader->getDouble();
        break;
    case 22:
        vVector.y = reader->getDouble();
        break;
    case 32:
        vVector.z = reader->getDouble();
        break;
    case 13:
        sizeU = reader->getDouble();
        break;
    case 23:
        sizeV = reader->getDouble();
        break;
    case 280:
        clipping = reader->getInt();
        break;
    case 281:
        brightness = reader->getInt();
        break;
    case 282:
        contrast = reader->getInt();
        break;
    case 283:
        fade = reader->getInt();
        break;
    default:
        DxfPoint::parseCode(code, reader);
        break;
    }
}
