#include "io/dxf/tables/dxfdimstyle.h"

#include "io/dxf/dxfreader.h"

DxfDimstyle::DxfDimstyle()
{
    tableType = DIMSTYLE;
}

void DxfDimstyle::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 105:
        handle = reader->getString();
        break;
    case 3:
        dimpost = reader->getString();
        break;
    case 4:
        dimapost = reader->getString();
        break;
    case 5:
        dimblk = reader->getString();
        break;
    case 6:
        dimblk1 = reader->getString();
        break;
    case 7:
        dimblk2 = reader->getString();
        break;
    case 41:
        dimasz = reader->getDouble();
        break;
    case 42:
        dimexo = reader->getDouble();
        break;
    case 44:
        dimexe = reader->getDouble();
        break;
    case 140:
        dimtxt = reader->getDouble();
        break;
    case 147:
        dimgap = reader->getDouble();
        break;
    default:
        DxfTableEntry::parseCode(code, reader);
        break;
    }
}
