#pragma once

#include "datavault_export.h"
#include "io/dxf/entities/dxfentity.h"

#include <memory>
#include <vector>

/// One boundary loop of a HATCH: its edges (DxfLine, DxfArc, DxfEllipse, DxfSpline) or, for a
/// polyline boundary (bit 2 of the type), one DxfLWPolyline.
class DATAVAULT_EXPORT DxfHatchLoop
{
public:
    explicit DxfHatchLoop(int loopType = 0);
    /// Copies the edges.
    DxfHatchLoop(const DxfHatchLoop& other);
    DxfHatchLoop& operator=(const DxfHatchLoop& other);
    ~DxfHatchLoop();

    /// Sets edgeCount to the number of edges held.
    void update();

    /// A copy of an edge record of one of the kinds a loop holds; null for any other kind.
    static std::unique_ptr<DxfEntity> cloneEdge(const DxfEntity& edge);

    int loopType = 0;
    int edgeCount = 0;
    std::vector<std::unique_ptr<DxfEntity>> edges;
};
