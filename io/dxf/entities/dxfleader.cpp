/*
 * Reads and copies a LEADER, whose vertices arrive as repeated groups of the same numbers.
 * parseCode offers each group to the coordinate readers first and to the switch only if none of
 * them took it. currentVertex carries the place in the vertex list from one call to the next, so
 * it belongs to a single parse and is not copied.
 */
#include "io/dxf/entities/dxfleader.h"

#include "io/dxf/dxfreader.h"
#include "io/dxf/private/dxfcoordgroup.h"

DxfLeader::DxfLeader()
{
    entityType = LEADER;
}

// currentVertex is missing from the list, so it starts at -1. A new field has to be added both
// here and in operator=, or copies lose it silently.
DxfLeader::DxfLeader(const DxfLeader& other)
    : DxfEntity(other), style(other.style), arrowFlag(other.arrowFlag), pathType(other.pathType),
      creationFlag(other.creationFlag), hookDirection(other.hookDirection), hookFlag(other.hookFlag),
      textHeight(other.textHeight), textWidth(other.textWidth), vertexCount(other.vertexCount),
      colorUse(other.colorUse), annotationHandle(other.annotationHandle), extrusion(other.extrusion),
      horizontalDirection(other.horizontalDirection), blockOffset(other.blockOffset),
      annotationOffset(other.annotationOffset), vertices(other.vertices)
{
}

DxfLeader& DxfLeader::operator=(const DxfLeader& other)
{
    if (this != &other) {
        DxfEntity::operator=(other);
        style = other.style;
        arrowFlag = other.arrowFlag;
        pathType = other.pathType;
        creationFlag = other.creationFlag;
        hookDirection = other.hookDirection;
        hookFlag = other.hookFlag;
        textHeight = other.textHeight;
        textWidth = other.textWidth;
        vertexCount = other.vertexCount;
        colorUse = other.colorUse;
        annotationHandle = other.annotationHandle;
        extrusion = other.extrusion;
        horizontalDirection = other.horizontalDirection;
        blockOffset = other.blockOffset;
        annotationOffset = other.annotationOffset;
        vertices = other.vertices;
        // The old index referred to the list just replaced.
        currentVertex = -1;
    }
    return *this;
}

void DxfLeader::parseCode(int code, DxfReader* reader)
{
    // The tests stop at the first reader that takes the group. The four directions and offsets are
    // single coordinates, while group 10 feeds a list and so also needs the cursor.
    if (DxfCoordGroup::parse(code, 210, reader, extrusion) ||
        DxfCoordGroup::parse(code, 211, reader, horizontalDirection) ||
        DxfCoordGroup::parse(code, 212, reader, blockOffset) ||
        DxfCoordGroup::parse(code, 213, reader, annotationOffset) ||
        DxfCoordGroup::parseListed(code, 10, reader, vertices, currentVertex))
        return;
    switch (code) {
    case 3:
        style = reader->getString();
        break;
    case 71:
        arrowFlag = reader->getInt();
        break;
    case 72:
        pathType = reader->getInt();
        break;
    case 73:
        creationFlag = reader->getInt();
        break;
    case 74:
        hookDirection = reader->getInt();
        break;
    case 75:
        hookFlag = reader->getInt();
        break;
    case 40:
        textHeight = reader->getDouble();
        break;
    case 41:
        textWidth = reader->getDouble();
        break;
    case 76:
        vertexCount = reader->getInt();
        // This only saves reallocations. vertices stays empty until the coordinates arrive, and
        // vertexCount is not checked against its size.
        vertices.reserve(size_t(reader->boundedCapacity(vertexCount)));
        break;
    case 77:
        colorUse = reader->getInt();
        break;
    case 340:
        annotationHandle = reader->getString();
        break;
    default:
        DxfEntity::parseCode(code, reader);
        break;
    }
}
