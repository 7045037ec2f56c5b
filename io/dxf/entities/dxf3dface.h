#pragma once

#include "io/dxf/entities/dxftrace.h"

/// 3DFACE: four corners in world coordinates and the invisible-edge flags.
class DATAVAULT_EXPORT Dxf3Dface : public DxfTrace
{
public:
    Dxf3Dface();
    Dxf3Dface(const Dxf3Dface&) = default;
    Dxf3Dface(Dxf3Dface&&) = default;
    Dxf3Dface& operator=(const Dxf3Dface&) = default;
    Dxf3Dface& operator=(Dxf3Dface&&) = default;
    void parseCode(int code, DxfReader* reader);
    /// A 3DFACE is in world coordinates already.
    void applyExtrusion() override {}

    int edgeFlags = 0;
};
