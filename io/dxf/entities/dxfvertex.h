#pragma once

#include "io/dxf/entities/dxfpoint.h"

/// VERTEX of a POLYLINE.
class DATAVAULT_EXPORT DxfVertex : public DxfPoint
{
public:
    DxfVertex();
    /// A vertex at (x, y, z) with the given bulge; its entityType stays 0.
    DxfVertex(double x, double y, double z, double bulge);
    DxfVertex(const DxfVertex&) = default;
    DxfVertex(DxfVertex&&) = default;
    DxfVertex& operator=(const DxfVertex&) = default;
    DxfVertex& operator=(DxfVertex&&) = default;
    void parseCode(int code, DxfReader* reader);

    double startWidth = 0;
    double endWidth = 0;
    double bulge = 0;
    int flags = 0;
    double tangentDirection = 0;
    int vertexIndex1 = 0;
    int vertexIndex2 = 0;
    int vertexIndex3 = 0;
    int vertexIndex4 = 0;
    int identifier = 0;
};
