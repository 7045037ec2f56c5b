/*
 * Carries the position, widths and bulge of one vertex, zero by default.
 */
#pragma once

#include "datavault_export.h"

/// One vertex of a light-weight polyline.
class DATAVAULT_EXPORT DxfVertex2D
{
public:
    DxfVertex2D() = default;
    DxfVertex2D(double x, double y, double startWidth = 0, double endWidth = 0, double bulge = 0);

    double x = 0;
    double y = 0;
    double startWidth = 0;
    double endWidth = 0;
    // Tangent of a quarter of the arc's angle; 0 means a straight segment.
    double bulge = 0;
};
