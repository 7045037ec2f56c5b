#pragma once

#include "workpanes_export.h"

#include "core/x/designer/designer.h"
#include "gui/toolbox/component/ctool.h"
#include "system/settings/types/unit.h"

class CUnitSetting;
class QDoubleSpinBox;

/// The grid interval of a sheet: a whole number in a chosen length unit (millimetres at start,
/// whatever the project's unit is), reported in sheet scene units. The number stays when the unit
/// changes and is then read in the new unit: 5 [mm] becomes 5 [cm].
class WORKPANES_EXPORT CGridStep : public CTool
{
    Q_OBJECT

public:
    /// step: the present grid step in scene units; the box shows it in millimetres, at least 1.
    CGridStep(QWidget* parent, float step);

    /// The number the box starts from for a step in scene units: rounded millimetres, at least 1.
    static double startValue(float step);
    /// The step in scene units for a number read in the unit.
    static REAL sceneStep(double value, const Unit& unit);

    QDoubleSpinBox* getSpinBox() const { return spinBox; }
    CUnitSetting* getUnitSetting() const { return unitSetting; }
    Unit getUnit() const { return unit; }

public slots:
    void changeStep(double value);
    void changeUnit(Unit newUnit);

signals:
    void signalChangeStep(REAL step);

private:
    QDoubleSpinBox* spinBox = nullptr;
    CUnitSetting* unitSetting = nullptr;
    Unit unit;
};
