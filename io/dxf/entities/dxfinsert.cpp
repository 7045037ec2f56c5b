/*
 * Stores the groups of a block reference one by one, without depending on their order, and leaves
 * the insertion point and common groups to DxfPoint.
 */
#include "io/dxf/entities/dxfinsert.h"

#include "io/dxf/dxfreader.h"

DxfInsert::DxfInsert()
{
    entityType = INSERT;
}

void DxfInsert::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 2:
        name = reader->getString();
        break;
    case 41:
        xScale = reader->getDouble();
        break;
    case 42:
        yScale = reader->getDouble();
        break;
    case 43:
        zScale = reader->getDouble();
        break;
    case 50:
        angle = reader->getDouble();
        break;
    // 70 and 71 are the counts of the insert's grid and 44 and 45 its spacings; each is kept as
    // read, without a range check.
    case 70:
        columnCount = reader->getInt();
        break;
    case 71:
        rowCount = reader->getInt();
        break;
    case 44:
        columnSpacing = reader->getDouble();
        break;
    case 45:
        rowSpacing = reader->getDouble();
        break;
    default:
        DxfPoint::parseCode(code, reader);
        break;
    }
}
