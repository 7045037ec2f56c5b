#pragma once

#include "viewcraft_export.h"

#include <QPen>

class QPainter;
class XQTCore;
#include <QPointF>

/// The grid of the electric-scheme view. Callers read and write the fields directly; the cursor
/// records in it where it last snapped.
class VIEWCRAFT_EXPORT ElectricGrid
{
public:
    /// Step 1.89 / 2^(10 - "Electric scheme/Grid level") scene units, a faint grey pen of width 0,
    /// visible, not too dense, nothing snapped.
    ElectricGrid();

    ElectricGrid(const ElectricGrid& other) = default;
    ElectricGrid(ElectricGrid&& other) = default;
    ElectricGrid& operator=(const ElectricGrid& other) = default;
    ElectricGrid& operator=(ElectricGrid&& other) = default;

    /// Too dense when the core's scale × step is below 0.1 pixel.
    void calculateScale(XQTCore* core);
    /// The grid lines crossing the rectangle (scene coordinates), one step beyond it on each side; nothing
    /// when the grid is hidden or too dense.
    void drawGrid(QPainter* painter, QPointF topLeft, QPointF bottomRight);

    /// The step for a grid level (1.89 at level 10, 0.118125 at the default 6).
    static float stepForLevel(int level);

    /// Distance between grid lines in scene units.
    float step;
    QPen gridPen;
    /// The grid is drawn only when set (thumbnails switch it off).
    bool visible = true;
    /// The grid lines would be closer than 0.1 pixel at the view's scale.
    bool tooDense = false;
    /// Written by the cursor: where its last update snapped to this grid, in scene coordinates.
    QPointF snappedCursorPoint;
    /// Written by the cursor: whether its last position update snapped to this grid.
    bool cursorSnapped = false;
};
