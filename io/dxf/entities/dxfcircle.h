#pragma once

#include "io/dxf/entities/dxfpoint.h"

/// CIRCLE around point.
class DATAVAULT_EXPORT DxfCircle : public DxfPoint
{
public:
    DxfCircle();
    DxfCircle(const DxfCircle&) = default;
    DxfCircle(DxfCircle&&) = default;
    DxfCircle& operator=(const DxfCircle&) = default;
    DxfCircle& operator=(DxfCircle&&) = default;
    void parseCode(int code, DxfReader* reader);
    /// Moves the centre into world coordinates; radius and angles stay.
    void applyExtrusion() override;

    double radius = 0;
};
