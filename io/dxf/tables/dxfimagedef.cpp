#include "io/dxf/tables/dxfimagedef.h"

#include "io/dxf/dxfreader.h"

void DxfImageDef::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 5:
        handle = reader->getString();
        break;
    case 1:
        fileName = reader->getString();
        break;
    case 10:
        sizeU = reader->getDouble();
        break;
    case 20:
        sizeV = reader->getDouble();
        break;
    case 11:
        pixelSizeU = reader->getDouble();
        break;
    case 12:
    case 21:
        pixelSizeV = reader->getDouble();
        break;
    case 280:
        loaded = reader->getInt();
        break;
    case 281:
        resolutionUnits = reader->getInt();
        break;
    default:
        break;
    }
}
