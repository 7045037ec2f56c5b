#pragma once

#include "io/dxf/entities/dxfline.h"

/// RAY: a half-line from point along the direction secondPoint.
class DATAVAULT_EXPORT DxfRay : public DxfLine
{
public:
    DxfRay();
    DxfRay(const DxfRay&) = default;
    DxfRay(DxfRay&&) = default;
    DxfRay& operator=(const DxfRay&) = default;
    DxfRay& operator=(DxfRay&&) = default;
};
