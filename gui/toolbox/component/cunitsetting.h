#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"
#include "system/settings/types/unit.h"

class QComboBox;
class QVBoxLayout;

/// A chooser of the length unit. It only reports the choice (`changeUnit`); whoever embeds it
/// decides whether to store it. Starts at the unit of "Project/Units of length".
class WORKPANES_EXPORT CUnitSetting : public CTool
{
    Q_OBJECT

public:
    explicit CUnitSetting(QWidget* parent = nullptr);

    Unit getUnit() const { return unit; }
    /// Selects the unit; a changed selection emits `changeUnit`.
    void setUnitType(Unit::UnitType type);
    /// Appends a widget below the list.
    void addWidget(QWidget* widget);
    QComboBox* getComboBox() const { return unitList; }

signals:
    void changeUnit(Unit unit);

public slots:
    void slotChangeUnit(int comboIndex);

private:
    QVBoxLayout* layout = nullptr;
    QComboBox* unitList = nullptr;
    Unit unit;
};
