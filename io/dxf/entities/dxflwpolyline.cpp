/*
 * Reads a planar polyline from repeated vertex groups and can move it into world coordinates.
 * Group 10 opens a vertex and currentVertex remembers it, so the y, width and bulge groups that
 * follow land in the same vertex. applyExtrusion works on the finished list and so belongs after
 * parsing.
 */
#include "io/dxf/entities/dxflwpolyline.h"

#include "io/dxf/dxfreader.h"

DxfLWPolyline::DxfLWPolyline()
{
    entityType = LWPOLYLINE;
}

DxfLWPolyline::DxfLWPolyline(const DxfLWPolyline& other)
    : DxfEntity(other), vertexCount(other.vertexCount), flags(other.flags), width(other.width),
      elevation(other.elevation), extrusion(other.extrusion), vertices(other.vertices)
{
}

DxfLWPolyline& DxfLWPolyline::operator=(const DxfLWPolyline& other)
{
    DxfEntity::operator=(other);
    vertexCount = other.vertexCount;
    flags = other.flags;
    width = other.width;
    elevation = other.elevation;
    extrusion = other.extrusion;
    vertices = other.vertices;
    // Without a self-assignment check, assigning a polyline to itself keeps its data but still
    // resets the cursor.
    currentVertex = -1;
    return *this;
}

void DxfLWPolyline::parseCode(int code, DxfReader* reader)
{
    if (parseExtrusion(code, reader, extrusion))
        return;
    switch (code) {
    case 90:
        vertexCount = reader->getInt();
        vertices.reserve(size_t(reader->boundedCapacity(vertexCount)));
        break;
    case 10:
        addVertex();
        vertices.back().x = reader->getDouble();
        break;
    case 20:
        // Before the first 10 there is no vertex to fill, so 20, 40, 41 and 42 are then dropped.
        if (currentVertex >= 0)
            vertices[size_t(currentVertex)].y = reader->getDouble();
        break;
    case 40:
        if (currentVertex >= 0)
            vertices[size_t(currentVertex)].startWidth = reader->getDouble();
        break;
    case 41:
        if (currentVertex >= 0)
            vertices[size_t(currentVertex)].endWidth = reader->getDouble();
        break;
    case 42:
        if (currentVertex >= 0)
            vertices[size_t(currentVertex)].bulge = reader->getDouble();
        break;
    case 38:
        elevation = reader->getDouble();
        break;
    case 43:
        width = reader->getDouble();
        break;
    case 70:
        flags = reader->getInt();
        break;
    default:
        DxfEntity::parseCode(code, reader);
        break;
    }
}

DxfVertex2D* DxfLWPolyline::addVertex()
{
    vertices.emplace_back();
    currentVertex = int(vertices.size()) - 1;
    return &vertices.back();
}

// Unlike the overload above, this one leaves currentVertex alone, so it does not redirect groups
// still being parsed.
void DxfLWPolyline::addVertex(DxfVertex2D vertex)
{
    vertices.push_back(vertex);
}

void DxfLWPolyline::applyExtrusion()
{
    if (!hasExtrusion)
        return;
    calculateAxis(extrusion);
    for (DxfVertex2D& v : vertices) {
        // Both results are computed before either is stored, since each needs the old x and y.
        // With axisX (-1, 0, 0), axisY (0, 1, 0) and extrusion (0, 0, -1), the vertex (3, 4)
        // becomes (-3, 4).
        const double x = v.x * axisX.x + v.y * axisY.x + elevation * extrusion.x;
        const double y = v.x * axisX.y + v.y * axisY.y + elevation * extrusion.y;
        v.x = x;
        v.y = y;
    }
}
