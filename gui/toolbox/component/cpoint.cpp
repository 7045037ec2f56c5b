/*
 * Edits a point through three spin boxes that show the project's length unit, while callers read
 * and write millimetres. The unit's multiplier links the two: getPoint multiplies by it and
 * setPoint divides. A change in a spin box is passed on as signalChange, and code that writes the
 * fields blocks signals where it must stay silent. Entering one field puts all three into the edit
 * mode.
 */
#include "gui/toolbox/component/cpoint.h"

#include "gui/toolbox/component/unitdisplay.h"
#include "gui/widgets/qtoverload/doublespinbox.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
const QString projectUnitKey = QStringLiteral("Project/Units of length");
}

CPoint::CPoint(QWidget* parent) : CTool(parent), unit(Unit::MILIMETER) {}

CPoint::CPoint(QWidget* parent, QString title) : CTool(parent)
{
    // The unit has to be known before the labels and makeSpin, which take the shortcut and the
    // decimals from it.
    unit = unitdisplay::unitFromSetting(projectUnitKey);
    auto* layout = new QVBoxLayout(this);
    setTitle(title);
    xLabel = new QLabel(QStringLiteral("X ") + unit.getShortcut(), this);
    yLabel = new QLabel(QStringLiteral("Y ") + unit.getShortcut(), this);
    zLabel = new QLabel(QStringLiteral("Z ") + unit.getShortcut(), this);
    xSpin = makeSpin();
    ySpin = makeSpin();
    zSpin = makeSpin();
    layout->addWidget(xLabel);
    layout->addWidget(xSpin);
    layout->addWidget(yLabel);
    layout->addWidget(ySpin);
    layout->addWidget(zLabel);
    layout->addWidget(zSpin);
}

DoubleSpinBox* CPoint::makeSpin()
{
    auto* spin = new DoubleSpinBox(this, false);
    // Decimals come before range and value, because QDoubleSpinBox rounds both to the decimals in
    // force.
    spin->setDecimals(unitdisplay::decimalsFor(unit, 4));
    // The limits are in the shown unit, not in millimetres.
    spin->setRange(-999999, 999999);
    spin->setSingleStep(1);
    spin->setValue(0);
    connect(spin, SIGNAL(signalIn()), this, SLOT(slotEdition()));
    connect(spin, SIGNAL(signalOut()), this, SLOT(slotEndEdition()));
    connect(spin, SIGNAL(valueChanged(double)), this, SIGNAL(signalChange()));
    return spin;
}

gp_Pnt CPoint::getPoint() const
{
    // With a multiplier of 10, a shown 2.5 is returned as 25 mm.
    const double m = unit.getMultiplier();
    return gp_Pnt(xSpin->value() * m, ySpin->value() * m, is3D ? zSpin->value() * m : 0.0);
}

void CPoint::setPoint(const gp_Pnt& point)
{
    // The spin boxes still emit valueChanged, but it is forwarded as this object's signalChange,
    // which is blocked here.
    const QSignalBlocker blocker(this);
    const double m = unit.getMultiplier();
    xSpin->setValue(point.X() / m);
    ySpin->setValue(point.Y() / m);
    zSpin->setValue(point.Z() / m);
}

void CPoint::clearValue()
{
    const QSignalBlocker blocker(this);
    xSpin->setValue(0);
    ySpin->setValue(0);
    zSpin->setValue(0);
}

void CPoint::set3D(bool value)
{
    if (value == is3D)
        return;
    // zSpin keeps its number while hidden and getPoint returns 0 for Z; switching back to 3D
    // brings the number back.
    is3D = value;
    zLabel->setVisible(value);
    zSpin->setVisible(value);
}

void CPoint::setDisable(bool disable)
{
    setDisabled(disable);
}

void CPoint::reloadUnit()
{
    const Unit newUnit = unitdisplay::unitFromSetting(projectUnitKey);
    // The ratio and the old shortcut must be taken before unit is overwritten. Going from
    // multiplier 1 to 10 gives 0.1, so a shown 250 becomes 25 and the point stays the same.
    const double ratio = unit.getMultiplier() / newUnit.getMultiplier();
    const int decimals = unitdisplay::decimalsFor(newUnit, 4);
    const QString oldShortcut = unit.getShortcut();
    unit = newUnit;
    const QList<QPair<QLabel*, DoubleSpinBox*>> rows = {{xLabel, xSpin}, {yLabel, ySpin}, {zLabel, zSpin}};
    for (const auto& row : rows) {
        row.first->setText(row.first->text().replace(oldShortcut, newUnit.getShortcut()));
        // Read before setDecimals, which may round the field's number.
        const double before = row.second->value();
        {
            // More decimals first, so that the converted number is not rounded on the way.
            const QSignalBlocker blocker(row.second);
            row.second->setDecimals(decimals);
            row.second->setValue(before * ratio);
        }
        // The blocked spin box reported nothing, so the change is reported here; a 0 stays 0 and
        // is not reported.
        if (row.second->value() != before)
            emit signalChange();
    }
}

QWidget* CPoint::getwidget()
{
    return this;
}

void CPoint::setVisible(bool visible)
{
    CTool::setVisible(visible);
}

void CPoint::slotEdition()
{
    // Any of the three fields leads here, and all three are highlighted together.
    edition = true;
    xSpin->setStyleSheet(CTool::getEditionStyle());
    ySpin->setStyleSheet(xSpin->styleSheet());
    zSpin->setStyleSheet(xSpin->styleSheet());
    emit signalEditionChange(true);
}

void CPoint::slotEndEdition()
{
    // Repeated ends are ignored, so signalEditionChange(false) is sent only when an edit was under
    // way.
    if (!edition)
        return;
    edition = false;
    xSpin->setStyleSheet(QString());
    ySpin->setStyleSheet(QString());
    zSpin->setStyleSheet(QString());
    emit signalEditionChange(false);
}
