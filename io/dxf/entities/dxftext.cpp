/*
 * Fills a text record one group at a time: the second alignment point's codes are tried first,
 * then those in the switch, and the rest go up to DxfPoint.
 */
#include "io/dxf/entities/dxftext.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/private/dxfcoordgroup.h"

DxfText::DxfText()
{
    entityType = TEXT;
}

void DxfText::parseCode(int code, DxfReader* reader)
{
    if (DxfCoordGroup::parse(code, 11, reader, secondPoint))
        return;
    switch (code) {
    case 40:
        height = reader->getDouble();
        break;
    case 1:
        text = reader->getString();
        break;
    case 50:
        angle = reader->getDouble();
        break;
    case 41:
        widthScale = reader->getDouble();
        break;
    case 51:
        oblique = reader->getDouble();
        break;
    case 7:
        style = reader->getString();
        break;
    case 71:
        generationFlags = reader->getInt();
        break;
    case 72:
        horizontalAlignment = reader->getInt();
        break;
    case 73:
        verticalAlignment = reader->getInt();
        break;
    default:
        // DxfLine is the direct base, but the call names DxfPoint, so any parseCode of DxfLine is
        // bypassed; 11, 21 and 31 were taken above.
        DxfPoint::parseCode(code, reader);
        break;
    }
}
