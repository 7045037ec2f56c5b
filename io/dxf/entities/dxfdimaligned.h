#pragma once

#include "io/dxf/entities/dxfdimension.h"

/// Aligned dimension (kind 1): the dimension line through the definition point, measured between two points.
class DATAVAULT_EXPORT DxfDimAligned : public DxfDimension
{
public:
    DxfDimAligned();
    /// Takes every field of the general record and sets this kind's entityType.
    DxfDimAligned(const DxfDimension& dimension);
    DxfDimAligned(const DxfDimAligned& other);
    DxfDimAligned(DxfDimAligned&& other);
    DxfDimAligned& operator=(const DxfDimAligned& other) = default;
    DxfDimAligned& operator=(DxfDimAligned&& other) = default;

    DxfCoord getDimPoint() const { return getDefPoint(); }
    void setDimPoint(DxfCoord value) { setDefPoint(value); }
    DxfCoord getClonepoint() const { return getPt2(); }
    void setClonePoint(DxfCoord value) { setPt2(value); }
    DxfCoord getDef1Point() const { return getPt3(); }
    void setDef1Point(DxfCoord value) { setPt3(value); }
    DxfCoord getDef2Point() const { return getPt4(); }
    void setDef2Point(DxfCoord value) { setPt4(value); }
};
