/*
 * Reads the groups of an IMAGE: the two vectors first, then the scalar settings, and passes the
 * rest to DxfPoint.
 */
#include "io/dxf/entities/dxfimage.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/private/dxfcoordgroup.h"

DxfImage::DxfImage()
{
    entityType = IMAGE;
}

void DxfImage::parseCode(int code, DxfReader* reader)
{
    if (DxfCoordGroup::parse(code, 11, reader, secondPoint) || DxfCoordGroup::parse(code, 12, reader, vVector))
        return;
    switch (code) {
    case 340:
        imageDefHandle = reader->getString();
        break;
    // 13 and 23 are the two image sizes, kept as separate numbers and not as a coordinate.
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
        // DxfLine can be skipped, as the only group it adds, 11, was consumed above.
        DxfPoint::parseCode(code, reader);
        break;
    }
}
