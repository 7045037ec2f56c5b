#pragma once

#include "io/dxf/entities/dxfline.h"

/// TRACE: four corners (point, secondPoint, thirdPoint, fourthPoint).
class DATAVAULT_EXPORT DxfTrace : public DxfLine
{
public:
    DxfTrace();
    DxfTrace(const DxfTrace&) = default;
    DxfTrace(DxfTrace&&) = default;
    DxfTrace& operator=(const DxfTrace&) = default;
    DxfTrace& operator=(DxfTrace&&) = default;
    void parseCode(int code, DxfReader* reader);
    /// Moves the four corners into world coordinates.
    void applyExtrusion() override;

    DxfCoord thirdPoint;
    DxfCoord fourthPoint;
};
