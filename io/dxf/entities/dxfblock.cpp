/*
 * Reads a block's name and flags and hands the other groups, base point included, to DxfPoint.
 */
#include "io/dxf/entities/dxfblock.h"

#include "io/dxf/dxfreader.h"

DxfBlock::DxfBlock()
{
    entityType = BLOCK;
}

void DxfBlock::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 2:
        name = reader->getString();
        break;
    case 70:
        flags = reader->getInt();
        break;
    default:
        DxfPoint::parseCode(code, reader);
        break;
    }
}
