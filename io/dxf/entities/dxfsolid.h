#pragma once

#include "io/dxf/entities/dxftrace.h"

/// SOLID: a filled triangle or quadrilateral, read like a TRACE.
class DATAVAULT_EXPORT DxfSolid : public DxfTrace
{
public:
    DxfSolid();
    DxfSolid(const DxfSolid&) = default;
    DxfSolid(DxfSolid&&) = default;
    DxfSolid& operator=(const DxfSolid&) = default;
    DxfSolid& operator=(DxfSolid&&) = default;
};
