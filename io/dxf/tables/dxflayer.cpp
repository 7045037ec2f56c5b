#include "io/dxf/tables/dxflayer.h"

#include "io/dxf/dxfreader.h"

DxfLayer::DxfLayer()
{
    tableType = LAYER;
}

void DxfLayer::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 6:
        lineType = reader->getString();
        break;
    case 62:
        color = reader->getInt();
        break;
    case 290:
        plotFlag = reader->getBool();
        break;
    case 370:
        lineWeight = reader->getInt();
        break;
    case 390:
        plotStyleHandle = reader->getString();
        break;
    case 347:
        materialHandle = reader->getString();
        break;
    case 2:
    case 5:
    case 70:
    case 330:
        DxfTableEntry::parseCode(code, reader);
        break;
    default:
        break;
    }
}
