#include "io/dxf/tables/dxftableentry.h"

#include "io/dxf/dxfreader.h"

void DxfTableEntry::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 5:
        handle = reader->getString();
        break;
    case 330:
        parentHandle = reader->getString();
        break;
    case 2:
        name = reader->getString();
        break;
    case 70:
        flags = reader->getInt();
        break;
    default:
        break;
    }
}
