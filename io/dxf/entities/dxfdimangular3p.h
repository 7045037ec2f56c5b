/*
 * Names the generic points of DxfDimension for an angle given by a vertex and one point on each
 * side, without adding a field.
 */
#pragma once

#include "io/dxf/entities/dxfdimension.h"

/// Angular dimension by three points (kind 5).
class DATAVAULT_EXPORT DxfDimAngular3p : public DxfDimension
{
public:
    DxfDimAngular3p();
    /// Takes every field of the general record and sets this kind's entityType.
    DxfDimAngular3p(const DxfDimension& dimension);
    DxfDimAngular3p(const DxfDimAngular3p& other);
    DxfDimAngular3p(DxfDimAngular3p&& other);
    DxfDimAngular3p& operator=(const DxfDimAngular3p& other) = default;
    DxfDimAngular3p& operator=(DxfDimAngular3p&& other) = default;

    // The sides use pt3 (group 13) and pt4 (group 14), the vertex pt5 (group 15).
    DxfCoord getFirstLine() const { return getPt3(); }
    void setFirstLine(DxfCoord value) { setPt3(value); }
    DxfCoord getSecondLine() const { return getPt4(); }
    void setSecondLine(DxfCoord value) { setPt4(value); }
    DxfCoord getVertexPoint() const { return getPt5(); }
    void SetVertexPoint(DxfCoord value) { setPt5(value); }
    // Here defPoint (group 10) is the dimension point; in DxfDimAngular it ends the second line.
    DxfCoord getDimPoint() const { return getDefPoint(); }
    void setDimPoint(DxfCoord value) { setDefPoint(value); }
};
