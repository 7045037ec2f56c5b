/*
 * Edits a length given in millimetres through a spin box that shows it in a unit read from the
 * settings. Values and bounds are divided by the unit's multiplier on the way in, and the value is
 * multiplied by it on the way out. A unit picked in the chooser is first written to the settings
 * and then read back by reloadUnit.
 */
#include "gui/toolbox/component/clength.h"

#include "gui/toolbox/component/cunitsetting.h"
#include "gui/toolbox/component/unitdisplay.h"
#include "gui/widgets/qtoverload/doublespinbox.h"
#include "system/settings/settings.h"

#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
const QString projectUnitKey = QStringLiteral("Project/Units of length");
}

CLength::CLength(QWidget* parent) : CUnit(parent), unit(Unit::MILIMETER) {}

CLength::CLength(QWidget* parent, QString title, QString key) : CUnit(parent)
{
    if (!key.isEmpty()) {
        unitKey = key;
        unit = unitdisplay::unitFromSetting(unitKey);
        unitChooser = new CUnitSetting(this);
        unitChooser->setUnitType(unit.getType());
        layout->addWidget(unitChooser);
        connect(unitChooser, SIGNAL(changeUnit(Unit)), this, SLOT(slotChangedUnit(Unit)));
    } else {
        unitKey = projectUnitKey;
        unit = unitdisplay::unitFromSetting(unitKey);
    }
    unitDecimals = unitdisplay::decimalsFor(unit, 0);
    applyDecimals();
    setTitle(title + QStringLiteral(" ") + unit.getShortcut());

    connect(spinBox, SIGNAL(signalIn()), this, SLOT(slotEdition()));
    connect(spinBox, SIGNAL(signalOut()), this, SLOT(slotEndEdition()));
    connect(spinBox, SIGNAL(valueChanged(double)), this, SIGNAL(signalChange()));
}

double CLength::getValue() const
{
    return spinBox->value() * unit.getMultiplier();
}

double CLength::getDisplayValue() const
{
    return spinBox->value();
}

void CLength::setValue(double value)
{
    // Blocks this editor and not the spin box: the box's own listeners still hear the change, but
    // signalChange is not passed on.
    const QSignalBlocker blocker(this);
    spinBox->setValue(value / unit.getMultiplier());
}

void CLength::setMinValue(double value)
{
    // A bound that cuts the current value changes it, and that is reported through signalChange.
    spinBox->setMinimum(value / unit.getMultiplier());
}

void CLength::setMaxValue(double value)
{
    spinBox->setMaximum(value / unit.getMultiplier());
}

void CLength::slotChangedUnit(Unit newUnit)
{
    if (newUnit.getType() == unit.getType())
        return;
    Settings::getInstance()->setValue(unitKey, QVariant::fromValue(newUnit));
    reloadUnit();
}

void CLength::reloadUnit()
{
    const Unit newUnit = unitdisplay::unitFromSetting(unitKey);
    QString title = this->title();
    title.replace(unit.getShortcut(), newUnit.getShortcut());
    setTitle(title);

    // The range moves with the value: a bound set in one unit must not clamp the value in the next.
    const double oldMultiplier = unit.getMultiplier();
    const double newMultiplier = newUnit.getMultiplier();
    const double shownBefore = spinBox->value();
    // Going from multiplier 1 to 10, a range of 0 to 100 becomes 0 to 10 and a value of 25 becomes
    // 2.5.
    const double minimum = spinBox->minimum() * oldMultiplier / newMultiplier;
    const double maximum = spinBox->maximum() * oldMultiplier / newMultiplier;
    const double value = shownBefore * oldMultiplier / newMultiplier;
    unit = newUnit;
    {
        const QSignalBlocker blocker(spinBox);
        unitDecimals = unitdisplay::decimalsFor(unit, 0);
        // Decimals come before range and value, because the box rounds both to the decimals it
        // has.
        applyDecimals();
        spinBox->setRange(minimum, maximum);
        spinBox->setValue(value);
    }
    // The blocked box reported nothing, so a changed number is reported here; a 0 that stays 0 is
    // not.
    if (spinBox->value() != shownBefore)
        emit signalChange();
}
