/*
 * Declares a point record extended by a second coordinate, which also serves as the base of DxfRay
 * and DxfImage.
 */
#pragma once

#include "io/dxf/entities/dxfpoint.h"

/// LINE from point to secondPoint.
class DATAVAULT_EXPORT DxfLine : public DxfPoint
{
public:
    DxfLine();
    DxfLine(const DxfLine&) = default;
    DxfLine(DxfLine&&) = default;
    DxfLine& operator=(const DxfLine&) = default;
    DxfLine& operator=(DxfLine&&) = default;
    void parseCode(int code, DxfReader* reader);

    // An end point here, but a direction or vector in derived records.
    DxfCoord secondPoint;
};
