#include "io/dxf/entities/dxfleader.h"

#include "io/dxf/dxfreader.h"

DxfLeader::DxfLeader()
{
    entityType = LEADER;
}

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
        currentVertex = -1;
    }
    return *this;
}

void DxfLeader::parseCode(int code, DxfReader* reader)
{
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
        vertices.reserve(size_t(reader->boundedCapacity(vertexCount)));
        break;
    case 77:
        colorUse = reader->getInt();
        break;
    case 340:
        annotationHandle = reader->getString();
        break;
    case 210:
        extrusion.x = reader->getDouble();
        break;
    case 220:
        extrusion.y = reader->getDouble();
        break;
    case 230:
        extrusion.z = reader->getDouble();
        break;
    case 211:
        horizontalDirection.x = reader->getDouble();
        break;
    case 221:
        horizontalDirection.y = reader->getDouble();
        break;
    case 231:
        horizontalDirection.z = reader->getDouble();
        break;
    case 212:
        blockOffset.x = reader->getDouble();
        break;
    case 222:
        blockOffset.y = reader->getDouble();
        break;
    case 232:
        blockOffset.z = reader->getDouble();
        break;
    case 213:
        annotationOffset.x = reader->getDouble();
        break;
    case 223:
        annotationOffset.y = reader->getDouble();
        break;
    case 233:
        annotationOffset.z = reader->getDouble();
        break;
    case 10:
        vertices.emplace_back(reader->getDouble(), 0.0, 0.0);
        currentVertex = int(vertices.size()) - 1;
        break;
    case 20:
        if (currentVertex >= 0)
            vertices[size_t(currentVertex)].y = reader->getDouble();
        break;
    case 30:
        if (currentVertex >= 0)
            vertices[size_t(currentVertex)].z = reader->getDouble();
        break;
    default:
        DxfEntity::parseCode(code, reader);
        break;
    }
}
