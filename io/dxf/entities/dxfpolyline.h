#pragma once

#include "io/dxf/entities/dxfpoint.h"
#include "io/dxf/entities/dxfvertex.h"

#include <memory>
#include <vector>

/// POLYLINE (2D, 3D, mesh or face mesh) with the VERTEX records that follow it in the file.
class DATAVAULT_EXPORT DxfPolyline : public DxfPoint
{
public:
    DxfPolyline();
    /// Copies the vertices too.
    DxfPolyline(const DxfPolyline& other);
    DxfPolyline& operator=(const DxfPolyline& other);
    ~DxfPolyline() override;
    void parseCode(int code, DxfReader* reader);

    /// Appends a new vertex with the argument's point, widths and bulge.
    void addVertex(DxfVertex vertex);
    /// Appends the vertex; the polyline owns it from now on.
    void appendVertex(DxfVertex* vertex);

    int flags = 0;
    double defaultStartWidth = 0;
    double defaultEndWidth = 0;
    int vertexCount = 0;
    int faceCount = 0;
    int smoothM = 0;
    int smoothN = 0;
    int curveType = 0;
    std::vector<std::unique_ptr<DxfVertex>> vertices;
};
