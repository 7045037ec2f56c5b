#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/cunit.h"

class QHBoxLayout;
class QToolButton;

/// An angle editor in degrees between -360 and 360, optionally with "+90°" and "-90°" buttons.
/// It never enters the edit mode, and `setValue` reports a change like the user's.
class WORKPANES_EXPORT CAngle : public CUnit
{
    Q_OBJECT

public:
    CAngle(QWidget* parent, QString title, bool quickButtons = false);

    /// Degrees.
    double getValue() const override;
    /// Degrees; a changed value emits `signalChange`.
    void setValue(double value) override;

public slots:
    void slotAddFastAngle();
    void slotSubtractFastAngle();

protected:
    explicit CAngle(QWidget* parent);
    void addAngle(float delta);

private:
    QWidget* quickRow = nullptr;
    QHBoxLayout* quickLayout = nullptr;
    QToolButton* plusButton = nullptr;
    QToolButton* minusButton = nullptr;
};
