#pragma once

#include "io/dxf/entities/dxfentity.h"

#include <vector>

/// LEADER with its vertices.
class DATAVAULT_EXPORT DxfLeader : public DxfEntity
{
public:
    DxfLeader();
    /// Copies the vertices; the copy's parse cursor is empty.
    DxfLeader(const DxfLeader& other);
    DxfLeader& operator=(const DxfLeader& other);
    void parseCode(int code, DxfReader* reader);
    void applyExtrusion() override {}

    QString style;
    int arrowFlag = 1;
    int pathType = 0;
    int creationFlag = 3;
    int hookDirection = 0;
    int hookFlag = 0;
    double textHeight = 0;
    double textWidth = 0;
    int vertexCount = 0; ///< as the file states it
    int colorUse = 0;
    QString annotationHandle;
    DxfCoord extrusion{0, 0, 1};
    DxfCoord horizontalDirection;
    DxfCoord blockOffset;
    DxfCoord annotationOffset;
    std::vector<DxfCoord> vertices;

private:
    int currentVertex = -1;
};
