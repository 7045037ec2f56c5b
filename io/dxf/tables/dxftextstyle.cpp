#include "io/dxf/tables/dxftextstyle.h"

#include "io/dxf/dxfreader.h"

DxfTextstyle::DxfTextstyle()
{
    tableType = STYLE;
}

void DxfTextstyle::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 40:
        height = reader->getDouble();
        break;
    case 41:
        width = reader->getDouble();
        break;
    case 50:
        oblique = reader->getDouble();
        break;
    case 71:
        generationFlags = reader->getInt();
        break;
    case 42:
        lastHeight = reader->getDouble();
        break;
    case 3:
        font = reader->getString();
        break;
    case 4:
        bigFont = reader->getString();
        break;
    case 1071:
        fontFamily = reader->getInt();
        break;
    default:
        DxfTableEntry::parseCode(code, reader);
        break;
    }
}
