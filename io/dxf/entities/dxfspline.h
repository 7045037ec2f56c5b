#pragma once

#include "io/dxf/entities/dxfentity.h"

#include <vector>

/// SPLINE with its knots, control points and fit points (weights are not read).
class DATAVAULT_EXPORT DxfSpline : public DxfEntity
{
public:
    DxfSpline();
    /// Copies the lists; the copy's parse cursors are empty.
    DxfSpline(const DxfSpline& other);
    DxfSpline& operator=(const DxfSpline& other);
    void parseCode(int code, DxfReader* reader);
    void applyExtrusion() override {}

    DxfCoord normal{0, 0, 1};
    DxfCoord startTangent;
    DxfCoord endTangent;
    int flags = 0;
    int degree = 0;
    int knotCount = 0;    ///< as the file states it
    int controlCount = 0; ///< as the file states it
    int fitCount = 0;     ///< as the file states it
    double knotTolerance = 1e-7;
    double controlTolerance = 1e-7;
    double fitTolerance = 1e-7;
    std::vector<double> knots;
    std::vector<DxfCoord> controlPoints;
    std::vector<DxfCoord> fitPoints;

private:
    int currentControlPoint = -1;
    int currentFitPoint = -1;
};
