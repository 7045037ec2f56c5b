#pragma once

#include "io/dxf/entities/dxfline.h"

/// XLINE: an infinite line through point along the direction secondPoint.
class DATAVAULT_EXPORT DxfXline : public DxfLine
{
public:
    DxfXline();
    DxfXline(const DxfXline&) = default;
    DxfXline(DxfXline&&) = default;
    DxfXline& operator=(const DxfXline&) = default;
    DxfXline& operator=(DxfXline&&) = default;
};
