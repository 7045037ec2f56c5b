/*
 * Keeps the slider in whole percent and converts to and from a factor.
 */
#include "gui/toolbox/component/cscale.h"

CScale::CScale(QWidget* parent) : CSlider(10, 1, 500, 1, parent, tr("Scale"), QStringLiteral("%"), QString())
{
    connect(this, SIGNAL(signalValueChange(int)), this, SIGNAL(signalsChange()));
}

float CScale::getScale() const
{
    return static_cast<float>(getPosition()) / 100.0f;
}

void CScale::setScale(float scale)
{
    const float y = static_cast<float>(static_cast<double>(scale) * 100.0);
    const int whole = static_cast<int>(y);
    // For 1.256, y is about 125.6 and whole 125, so the position is 126.
    setPosition(whole + ((y - static_cast<float>(whole)) > 0.5f ? 1 : 0));
}
