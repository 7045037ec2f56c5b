/*
 * Names two generic points and one generic number of DxfDimension for a radius, without adding a
 * field.
 */
#pragma once

#include "io/dxf/entities/dxfdimension.h"

/// Radial dimension (kind 4).
class DATAVAULT_EXPORT DxfDimRadial : public DxfDimension
{
public:
    DxfDimRadial();
    /// Takes every field of the general record and sets this kind's entityType.
    DxfDimRadial(const DxfDimension& dimension);
    DxfDimRadial(const DxfDimRadial& other);
    DxfDimRadial(DxfDimRadial&& other);
    DxfDimRadial& operator=(const DxfDimRadial& other) = default;
    DxfDimRadial& operator=(DxfDimRadial&& other) = default;

    // The centre is defPoint (group 10); in DxfDimDiametric the same field is an end of the
    // diameter.
    DxfCoord getCenterPoint() const { return getDefPoint(); }
    void setCenterPoint(DxfCoord value) { setDefPoint(value); }
    // Kept in pt5, from group 15.
    DxfCoord getDiameterPoint() const { return getPt5(); }
    void setDiameterPoint(DxfCoord value) { setPt5(value); }
    double getLeaderLength() const { return getRa40(); }
    void setLeaderLength(double value) { setRa40(value); }
};
