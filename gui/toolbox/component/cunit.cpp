/*
 * Builds the spin box that number editors share and keeps their edit flag, while subclasses supply
 * getValue() and setValue().
 */
#include "gui/toolbox/component/cunit.h"

#include "gui/widgets/qtoverload/doublespinbox.h"

#include <QVBoxLayout>

CUnit::CUnit(QWidget* parent) : CTool(parent)
{
    layout = new QVBoxLayout(this);
    turnOffGroup();
    spinBox = new DoubleSpinBox(this, false);
    spinBox->setDecimals(4);
    spinBox->setMinimum(0);
    spinBox->setMaximum(999999);
    spinBox->setValue(0);
    spinBox->setSingleStep(1);
    layout->addWidget(spinBox);
}

void CUnit::setMinValue(double value)
{
    spinBox->setMinimum(value);
}

void CUnit::setMaxValue(double value)
{
    spinBox->setMaximum(value);
}

QWidget* CUnit::getwidget()
{
    return this;
}

void CUnit::setDecimals(int decimals)
{
    requestedDecimals = decimals;
    applyDecimals();
}

void CUnit::applyDecimals()
{
    // The request is stored apart from the unit's minimum: 2 requested with a minimum of 4 shows
    // 4, and shows 2 again when this runs after the minimum drops to 0.
    spinBox->setDecimals(qMax(requestedDecimals, unitDecimals));
}

void CUnit::setStep(double step)
{
    spinBox->setSingleStep(step);
}

void CUnit::slotEdition()
{
    edition = true;
    emit signalEditionChange(true);
}

void CUnit::slotEndEdition()
{
    // Without this guard, ending twice would emit signalEditionChange(false) twice.
    if (!edition)
        return;
    edition = false;
    emit signalEditionChange(false);
}
