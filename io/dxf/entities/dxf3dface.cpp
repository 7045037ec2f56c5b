/*
 * Stores group 70 as the edge flags and passes every other group to DxfTrace.
 */
#include "io/dxf/entities/dxf3dface.h"

#include "io/dxf/dxfreader.h"

Dxf3Dface::Dxf3Dface()
{
    entityType = E3DFACE;
}

void Dxf3Dface::parseCode(int code, DxfReader* reader)
{
    if (code == 70)
        edgeFlags = reader->getInt();
    else
        DxfTrace::parseCode(code, reader);
}
