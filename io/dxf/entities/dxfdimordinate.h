/*
 * Names three generic points of DxfDimension for an ordinate dimension, without adding a field.
 */
#pragma once

#include "io/dxf/entities/dxfdimension.h"

/// Ordinate dimension (kind 6).
class DATAVAULT_EXPORT DxfDimOrdinate : public DxfDimension
{
public:
    DxfDimOrdinate();
    /// Takes every field of the general record and sets this kind's entityType.
    DxfDimOrdinate(const DxfDimension& dimension);
    DxfDimOrdinate(const DxfDimOrdinate& other);
    DxfDimOrdinate(DxfDimOrdinate&& other);
    DxfDimOrdinate& operator=(const DxfDimOrdinate& other) = default;
    DxfDimOrdinate& operator=(DxfDimOrdinate&& other) = default;

    // The origin is defPoint (group 10), so setDefPoint on the base changes it too.
    DxfCoord getOriginPoint() const { return getDefPoint(); }
    void setOriginPoint(DxfCoord value) { setDefPoint(value); }
    // The two line points are pt3 (group 13) and pt4 (group 14).
    DxfCoord getFirstLine() const { return getPt3(); }
    void setFirstLine(DxfCoord value) { setPt3(value); }
    DxfCoord getSecondLine() const { return getPt4(); }
    void setSecondLine(DxfCoord value) { setPt4(value); }
};
