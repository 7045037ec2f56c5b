/*
 * Names the generic points of DxfDimension for a dimension between two lines; it adds no field, so
 * everything is stored in, and copied by, the base.
 */
#pragma once

#include "io/dxf/entities/dxfdimension.h"

/// Angular dimension between two lines (kind 2).
class DATAVAULT_EXPORT DxfDimAngular : public DxfDimension
{
public:
    DxfDimAngular();
    /// Takes every field of the general record and sets this kind's entityType.
    DxfDimAngular(const DxfDimension& dimension);
    DxfDimAngular(const DxfDimAngular& other);
    DxfDimAngular(DxfDimAngular&& other);
    DxfDimAngular& operator=(const DxfDimAngular& other) = default;
    DxfDimAngular& operator=(DxfDimAngular&& other) = default;

    // The first line runs from pt3 (group 13) to pt4 (group 14).
    DxfCoord getFirstLine1() const { return getPt3(); }
    void setFirstLine1(DxfCoord value) { setPt3(value); }
    DxfCoord getFirstLine2() const { return getPt4(); }
    void setFirstLine2(DxfCoord value) { setPt4(value); }
    DxfCoord getSecondLine1() const { return getPt5(); }
    void setSecondLine1(DxfCoord value) { setPt5(value); }
    // The second line starts at pt5 (group 15) but ends in defPoint (group 10), so setDefPoint
    // moves this end.
    DxfCoord getSecondLine2() const { return getDefPoint(); }
    void setSecondLine2(DxfCoord value) { setDefPoint(value); }
    DxfCoord getDimPoint() const { return getPt6(); }
    void setDimPoint(DxfCoord value) { setPt6(value); }
};
