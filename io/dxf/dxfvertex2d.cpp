/*
 * Builds a polyline vertex by copying the five values given.
 */
#include "io/dxf/dxfvertex2d.h"

DxfVertex2D::DxfVertex2D(double x, double y, double startWidth, double endWidth, double bulge)
    : x(x), y(y), startWidth(startWidth), endWidth(endWidth), bulge(bulge)
{
}
