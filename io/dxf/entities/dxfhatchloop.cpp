/*
 * Holds the edges of one hatch boundary and copies them by their concrete kind. Edges are stored
 * as DxfEntity pointers, so both copy operations rely on cloneEdge to find the real type.
 * edgeCount is a separate number that follows edges only when update is called.
 */
#include "io/dxf/entities/dxfhatchloop.h"

#include "io/dxf/entities/dxfarc.h"
#include "io/dxf/entities/dxfellipse.h"
#include "io/dxf/entities/dxfline.h"
#include "io/dxf/entities/dxflwpolyline.h"
#include "io/dxf/entities/dxfspline.h"

DxfHatchLoop::DxfHatchLoop(int loopType) : loopType(loopType) {}

DxfHatchLoop::DxfHatchLoop(const DxfHatchLoop& other) : loopType(other.loopType), edgeCount(other.edgeCount)
{
    edges.reserve(other.edges.size());
    for (const auto& edge : other.edges) {
        // An edge of a kind cloneEdge does not know is left out, so no null pointer enters edges.
        if (auto copy = cloneEdge(*edge))
            edges.push_back(std::move(copy));
    }
}

DxfHatchLoop& DxfHatchLoop::operator=(const DxfHatchLoop& other)
{
    if (this != &other) {
        DxfHatchLoop copy(other);
        loopType = copy.loopType;
        edgeCount = copy.edgeCount;
        edges = std::move(copy.edges);
    }
    return *this;
}

DxfHatchLoop::~DxfHatchLoop() = default;

void DxfHatchLoop::update()
{
    edgeCount = int(edges.size());
}

std::unique_ptr<DxfEntity> DxfHatchLoop::cloneEdge(const DxfEntity& edge)
{
    // dynamic_cast also matches derived classes, so a class must be tested before any base of it
    // in this chain.
    if (auto arc = dynamic_cast<const DxfArc*>(&edge))
        return std::make_unique<DxfArc>(*arc);
    if (auto ellipse = dynamic_cast<const DxfEllipse*>(&edge))
        return std::make_unique<DxfEllipse>(*ellipse);
    if (auto line = dynamic_cast<const DxfLine*>(&edge))
        return std::make_unique<DxfLine>(*line);
    if (auto spline = dynamic_cast<const DxfSpline*>(&edge))
        return std::make_unique<DxfSpline>(*spline);
    if (auto polyline = dynamic_cast<const DxfLWPolyline*>(&edge))
        return std::make_unique<DxfLWPolyline>(*polyline);
    return nullptr;
}
