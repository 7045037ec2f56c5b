#pragma once

#include "io/dxf/entities/dxfdimaligned.h"

/// Linear (rotated) dimension (kind 0).
class DATAVAULT_EXPORT DxfDimLinear : public DxfDimAligned
{
public:
    DxfDimLinear();
    /// Takes every field of the general record and sets this kind's entityType.
    DxfDimLinear(const DxfDimension& dimension);
    DxfDimLinear(const DxfDimLinear& other);
    DxfDimLinear(DxfDimLinear&& other);
    DxfDimLinear& operator=(const DxfDimLinear& other) = default;
    DxfDimLinear& operator=(DxfDimLinear&& other) = default;

    double getAngle() const { return getAn50(); }
    void setAngle(double value) { setAn50(value); }
    double getOblique() const { return getOb52(); }
    void setOblique(double value) { setOb52(value); }
};
