#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/cunit.h"
#include "system/settings/types/unit.h"

#include <QString>

class CUnitSetting;

/// A length editor: the model works in millimetres, the field shows the unit of a settings key
/// ("Project/Units of length" unless a key is given) and the title ends with the unit's short form.
/// With a key of its own the editor offers a unit chooser that writes that key.
class WORKPANES_EXPORT CLength : public CUnit
{
    Q_OBJECT

public:
    CLength(QWidget* parent, QString title, QString unitKey = QString());

    /// Millimetres.
    double getValue() const override;
    /// Millimetres; reports nothing.
    void setValue(double value) override;
    /// Millimetres.
    void setMinValue(double value) override;
    void setMaxValue(double value) override;

    /// The value in the shown unit.
    double getDisplayValue() const;
    /// Rereads the unit from its key and converts title, range and value; a shown number that
    /// changes is reported by `signalChange`.
    void reloadUnit();

    CUnitSetting* getUnitChooser() const { return unitChooser; }
    Unit getUnit() const { return unit; }

protected slots:
    void slotChangedUnit(Unit newUnit);

private:
    explicit CLength(QWidget* parent);

    CUnitSetting* unitChooser = nullptr;
    Unit unit;
    QString unitKey;
};
