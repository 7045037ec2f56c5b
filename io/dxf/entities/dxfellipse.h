#pragma once

#include "io/dxf/entities/dxfline.h"

/// ELLIPSE: centre point, end of the major axis relative to it in secondPoint, parameters in radians.
class DATAVAULT_EXPORT DxfEllipse : public DxfLine
{
public:
    DxfEllipse();
    DxfEllipse(const DxfEllipse&) = default;
    DxfEllipse(DxfEllipse&&) = default;
    DxfEllipse& operator=(const DxfEllipse&) = default;
    DxfEllipse& operator=(DxfEllipse&&) = default;
    void parseCode(int code, DxfReader* reader);

    double ratio = 0;
    double startParameter = 0;
    double endParameter = 0;
};
