#include "core/x/xcore/electricgrid.h"

#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include "core/x/xcore/xqtcore.h"

#include <QColor>
#include <QPainter>

#include <cmath>

ElectricGrid::ElectricGrid()
    : step(stepForLevel(
          Settings::getInstance()->getValue(QStringLiteral("Electric scheme/Grid level")).value<TypeInt>().getValue())),
      gridPen(QColor(178, 178, 178, 70), 0)
{
}

float ElectricGrid::stepForLevel(int level)
{
    return float(1.89 / std::pow(2.0, 10 - level));
}

void ElectricGrid::calculateScale(XQTCore* core)
{
    if (core)
        tooDense = core->getScale() * step < 0.1f;
}

void ElectricGrid::drawGrid(QPainter* painter, QPointF topLeft, QPointF bottomRight)
{
    if (!painter || !visible || tooDense || !(step > 0.0f))
        return;
    // Truncated towards zero in double: the same as an int cast within its range, and no overflow for
    // huge coordinates.
    const float xs = float((std::trunc(topLeft.x() / step) - 1.0) * double(step));
    const float xe = float((std::trunc(bottomRight.x() / step) + 1.0) * double(step));
    const float ys = float((std::trunc(topLeft.y() / step) - 1.0) * double(step));
    const float ye = float((std::trunc(bottomRight.y() / step) + 1.0) * double(step));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Far from the origin a float step may no longer advance the coordinate: the loops then stop.
    for (float y = ys; y <= ye; y += step) {
        painter->setPen(gridPen);
        painter->drawLine(QPointF(xs, y), QPointF(xe, y));
        if (y + step == y)
            break;
    }
    for (float x = xs; x <= xe; x += step) {
        painter->setPen(gridPen);
        painter->drawLine(QPointF(x, ye), QPointF(x, ys));
        if (x + step == x)
            break;
    }
    painter->restore();
}
