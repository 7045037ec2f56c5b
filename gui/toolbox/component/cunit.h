#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

class DoubleSpinBox;
class QVBoxLayout;

/// The base of the editors of a number with a unit: a spin box under the title and an edit mode.
/// Tool panels read and write the value through the four virtual operations without knowing the
/// unit.
class WORKPANES_EXPORT CUnit : public CTool
{
    Q_OBJECT

public:
    /// Flat, a vertical layout, the spin box with 4 decimals, range 0 to 999999, value 0, step 1.
    explicit CUnit(QWidget* parent = nullptr);

    /// The value in the model's unit.
    virtual double getValue() const = 0;
    virtual void setValue(double value) = 0;
    virtual void setMinValue(double value);
    virtual void setMaxValue(double value);

    QWidget* getwidget();
    bool isEdition() const { return edition; }
    /// Decimals of the shown value; a length editor shows at least those its unit needs.
    void setDecimals(int decimals);
    /// Single step of the shown value.
    void setStep(double step);

signals:
    void signalChange();
    void signalEditionChange(bool edition);

public slots:
    /// Starts the edit mode; reports it on every call.
    void slotEdition();
    /// Ends the edit mode when it is on.
    void slotEndEdition();

protected:
    /// Applies the requested decimals, raised to the unit's minimum.
    void applyDecimals();

    DoubleSpinBox* spinBox = nullptr;
    bool edition = false;
    QVBoxLayout* layout = nullptr;
    int requestedDecimals = 4;
    /// Decimals the shown unit needs at least (0: no unit).
    int unitDecimals = 0;
};
