/*
 * Turns a click on either button into a signed step: signalClickData brings the button's key to
 * slotRotate, which adds the step to the angle and reports it.
 */
#include "gui/toolbox/component/crotate.h"

#include <QIcon>

CRotate::CRotate(QWidget* parent, float angle, float step)
    : CButtonsGroup(tr("Rotation"), parent, Qt::ToolButtonIconOnly), currentAngle(angle), step(step)
{
    addButtons(QIcon(QStringLiteral(":/icons/img/ico/rotate_right.png")), tr("right"), QStringLiteral("r"), false,
               true);
    addButtons(QIcon(QStringLiteral(":/icons/img/ico/rotate_left.png")), tr("left"), QStringLiteral("l"), false, true);
    connect(this, SIGNAL(signalClickData(QVariant)), this, SLOT(slotRotate(QVariant)));
}

void CRotate::slotRotate(QVariant key)
{
    // Any key other than "r" turns left.
    const float change = key.toString() == QLatin1String("r") ? step : -step;
    currentAngle += change;
    emit sigRotateChange(change);
}
