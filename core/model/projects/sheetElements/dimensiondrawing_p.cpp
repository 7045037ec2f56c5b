/*
 * Small helpers for drawing dimensions: they check points, convert the configured line width from
 * millimetres to scene units and dispose of graphics items.
 */
#include "core/model/projects/sheetElements/dimensiondrawing_p.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <cmath>

namespace dimensiondrawing {

bool finitePoint(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// One bad coordinate discards both: (NaN, 5) becomes (0, 0), not (0, 5).
QPointF finiteOrZero(QPointF p)
{
    return finitePoint(p) ? p : QPointF(0.0, 0.0);
}

double lineWidthOnScene()
{
    const QVariant value = Settings::getInstance()->getValue(QStringLiteral("Sheets/Dimensiond width [mm]"));
    // A setting of 0.5 with a multiplier of 4 gives 2 scene units.
    return double(value.value<TypeDouble>().getValue()) * double(Sheet::calibrationMultiplier);
}

void discardItem(QGraphicsItem* item)
{
    if (!item)
        return;
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}

} // namespace dimensiondrawing
