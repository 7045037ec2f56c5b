#include "core/x/xcore/electricgrid.h"

#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <QColor>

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
