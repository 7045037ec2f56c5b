#pragma once

// Internal to the dimension components (DimensionSheet and DimensionSheet2): the drawing helpers both
// kinds share. Not exported.

#include <QPointF>

class QGraphicsItem;

namespace dimensiondrawing {

/// True when both coordinates of p are finite.
bool finitePoint(QPointF p);
/// p when it is finite, otherwise (0, 0).
QPointF finiteOrZero(QPointF p);
/// Width of dimension lines in scene units, from the "Sheets/Dimensiond width [mm]" setting.
double lineWidthOnScene();
/// Takes item out of the scene that holds it, if any, and deletes it; a null item is ignored.
void discardItem(QGraphicsItem* item);

} // namespace dimensiondrawing
