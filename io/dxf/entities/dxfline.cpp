/*
 * Adds a second coordinate, group 11, to what DxfPoint reads; DxfRay inherits this parsing
 * unchanged.
 */
#include "io/dxf/entities/dxfline.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/private/dxfcoordgroup.h"

DxfLine::DxfLine()
{
    entityType = LINE;
}

void DxfLine::parseCode(int code, DxfReader* reader)
{
    if (DxfCoordGroup::parse(code, 11, reader, secondPoint))
        return;
    DxfPoint::parseCode(code, reader);
}
