/*
 * Names two generic points and one generic number of DxfDimension for a diameter, without adding a
 * field.
 */
#pragma once

#include "io/dxf/entities/dxfdimension.h"

/// Diametric dimension (kind 3).
class DATAVAULT_EXPORT DxfDimDiametric : public DxfDimension
{
public:
    DxfDimDiametric();
    /// Takes every field of the general record and sets this kind's entityType.
    DxfDimDiametric(const DxfDimension& dimension);
    DxfDimDiametric(const DxfDimDiametric& other);
    DxfDimDiametric(DxfDimDiametric&& other);
    DxfDimDiametric& operator=(const DxfDimDiametric& other) = default;
    DxfDimDiametric& operator=(DxfDimDiametric&& other) = default;

    // The diameter's ends are pt5 (group 15) and defPoint (group 10); setDefPoint on the base
    // therefore moves the second one.
    DxfCoord getDiameter1Point() const { return getPt5(); }
    void setDiameter1Point(DxfCoord value) { setPt5(value); }
    DxfCoord getDiameter2Point() const { return getDefPoint(); }
    void setDiameter2Point(DxfCoord value) { setDefPoint(value); }
    // Kept in ra40, which is read from group 40.
    double getLeaderLength() const { return getRa40(); }
    void setLeaderLength(double value) { setRa40(value); }
};
