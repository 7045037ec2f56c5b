#pragma once

#include "workpanes_export.h"

#include "core/x/designer/designer.h"
#include "gui/toolbox/component/cbuttonsgroup.h"

/// Two command buttons, "right" and "left", that step an angle (degrees) by a fixed amount and
/// report the step.
class WORKPANES_EXPORT CRotate : public CButtonsGroup
{
    Q_OBJECT

public:
    CRotate(QWidget* parent, float angle, float step);

    float getCurrentAngle() const { return currentAngle; }
    /// Reports nothing.
    void setCurrentAngle(float angle) { currentAngle = angle; }

signals:
    /// The change of the angle, not the new angle.
    void sigRotateChange(REAL changeAngle);

protected slots:
    void slotRotate(QVariant key);

private:
    float currentAngle = 0.0f;
    float step = 0.0f;
};
