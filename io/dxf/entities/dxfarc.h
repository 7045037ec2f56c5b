#pragma once

#include "io/dxf/entities/dxfcircle.h"

/// ARC around point, angles in degrees as the file gives them.
class DATAVAULT_EXPORT DxfArc : public DxfCircle
{
public:
    DxfArc();
    DxfArc(const DxfArc&) = default;
    DxfArc(DxfArc&&) = default;
    DxfArc& operator=(const DxfArc&) = default;
    DxfArc& operator=(DxfArc&&) = default;
    void parseCode(int code, DxfReader* reader);

    double startAngle = 0;
    double endAngle = 0;
    /// 1.0 or 0.0; only a hatch edge sets it.
    double counterClockwise = 1.0;
};
