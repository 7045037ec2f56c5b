/*
 * Turns a whole number and a length unit into a grid step in scene units. An edit of the number
 * and a change of unit both end in signalChangeStep, with the step computed by sceneStep from the
 * box's number and the kept unit. startValue goes the other way, once, to fill the box.
 */
#include "gui/toolbox/component/cgridstep.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "gui/toolbox/component/cunitsetting.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

CGridStep::CGridStep(QWidget* parent, float step) : CTool(parent)
{
    setTitle(QApplication::translate("QApplication", "Grid interval"));
    auto* layout = new QVBoxLayout(this);

    spinBox = new QDoubleSpinBox(this);
    spinBox->setDecimals(0);
    // The box keeps its own maximum (99.99, shown as 100 without decimals).
    spinBox->setMinimum(1.0);
    spinBox->setValue(startValue(step));
    spinBox->setSuffix(unit.getShortcut());
    layout->addWidget(spinBox);

    unitSetting = new CUnitSetting(this);
    // The number is read in millimetres at start, whatever the project's unit.
    unitSetting->setUnitType(Unit::MILIMETER);
    layout->addWidget(unitSetting);

    // Connected after the start values, so that building reports nothing.
    connect(spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CGridStep::changeStep);
    connect(unitSetting, &CUnitSetting::changeUnit, this, &CGridStep::changeUnit);
}

double CGridStep::startValue(float step)
{
    // A calibration that is not positive gives 0 instead of a division, and the next line lifts it
    // to 1. With a calibration of 4, a step of 18 is 4.5 mm and starts as 5.
    const double millimetres = Sheet::calibrationMultiplier > 0.0f ? step / Sheet::calibrationMultiplier : 0.0;
    return std::max(1.0, std::round(millimetres));
}

REAL CGridStep::sceneStep(double value, const Unit& unit)
{
    return REAL(double(Sheet::calibrationMultiplier) * unit.getMultiplier() * value);
}

void CGridStep::changeStep(double value)
{
    emit signalChangeStep(sceneStep(value, unit));
}

void CGridStep::changeUnit(Unit newUnit)
{
    // The number stays, so the box reports nothing and this slot must emit the step itself.
    unit = newUnit;
    spinBox->setSuffix(unit.getShortcut());
    emit signalChangeStep(sceneStep(spinBox->value(), unit));
}
