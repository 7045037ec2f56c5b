#pragma once

#include "io/dxf/entities/dxfentity.h"

/// POINT; also the base of every record with a first point, thickness and extrusion direction.
class DATAVAULT_EXPORT DxfPoint : public DxfEntity
{
public:
    DxfPoint();
    void parseCode(int code, DxfReader* reader);
    void applyExtrusion() override {}

    DxfCoord point;
    double thickness = 0;
    DxfCoord extrusion{0, 0, 1};
};
