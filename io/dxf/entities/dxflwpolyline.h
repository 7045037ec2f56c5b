#pragma once

#include "io/dxf/dxfvertex2d.h"
#include "io/dxf/entities/dxfentity.h"

#include <vector>

/// LWPOLYLINE: a planar polyline whose vertices are inside the record.
class DATAVAULT_EXPORT DxfLWPolyline : public DxfEntity
{
public:
    DxfLWPolyline();
    /// Copies the vertices; the copy's parse cursor is empty.
    DxfLWPolyline(const DxfLWPolyline& other);
    DxfLWPolyline& operator=(const DxfLWPolyline& other);
    void parseCode(int code, DxfReader* reader);
    /// Moves the vertices from the object coordinate system (at elevation) into world x and y.
    void applyExtrusion() override;

    /// Appends a vertex (widths and bulge 0) and returns it; the pointer is valid until the next
    /// vertex is added.
    DxfVertex2D* addVertex();
    void addVertex(DxfVertex2D vertex);

    int vertexCount = 0; ///< as the file states it
    int flags = 0;
    double width = 0;
    double elevation = 0;
    DxfCoord extrusion{0, 0, 1};
    std::vector<DxfVertex2D> vertices;

private:
    int currentVertex = -1;
};
