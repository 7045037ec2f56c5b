/*
 * Fills a polyline vertex from its groups: widths, bulge, flags, tangent, indices and identifier
 * are stored here, and other codes go to DxfPoint. Members whose group is absent keep their
 * defaults.
 */
#include "io/dxf/entities/dxfvertex.h"

#include "io/dxf/dxfreader.h"

DxfVertex::DxfVertex()
{
    entityType = VERTEX;
}

DxfVertex::DxfVertex(double x, double y, double z, double bulge) : bulge(bulge)
{
    // point belongs to the base class, so it cannot stand in the initializer list beside bulge.
    point = DxfCoord(x, y, z);
}

void DxfVertex::parseCode(int code, DxfReader* reader)
{
    switch (code) {
    case 40:
        startWidth = reader->getDouble();
        break;
    case 41:
        endWidth = reader->getDouble();
        break;
    case 42:
        bulge = reader->getDouble();
        break;
    case 70:
        flags = reader->getInt();
        break;
    case 50:
        tangentDirection = reader->getDouble();
        break;
    case 71:
        vertexIndex1 = reader->getInt();
        break;
    case 72:
        vertexIndex2 = reader->getInt();
        break;
    case 73:
        vertexIndex3 = reader->getInt();
        break;
    case 74:
        vertexIndex4 = reader->getInt();
        break;
    case 91:
        identifier = reader->getInt();
        break;
    default:
        DxfPoint::parseCode(code, reader);
        break;
    }
}
