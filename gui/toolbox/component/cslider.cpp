#include "gui/toolbox/component/cslider.h"

#include "gui/widgets/wslider.h"

#include <QVBoxLayout>

CSlider::CSlider(int value, int minimum, int maximum, int step, QWidget* parent, QString title, QString suffix,
                 QString prefix)
    : CTool(parent)
{
    init(value, minimum, maximum, step, title, suffix, prefix);
}

CSlider::CSlider(QWidget* parent) : CTool(parent)
{
    init(0, 0, 0, 1, QString(), QString(), QString());
}

void CSlider::init(int value, int minimum, int maximum, int step, QString title, QString suffix, QString prefix)
{
    setTitle(title);
    turnOffGroup();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    slider = new WSlider(value, minimum, maximum, step, this, suffix, prefix);
    layout->addWidget(slider);
    connect(slider, SIGNAL(signalValueChange(int)), this, SIGNAL(signalValueChange(int)));
}

int CSlider::getPosition() const
{
    return slider->getPosition();
}

void CSlider::setMaximum(int value)
{
    slider->setMaximum(value);
}

void CSlider::setMinimum(int value)
{
    slider->setMinimum(value);
}

void CSlider::setPosition(int value)
{
    slider->setPosition(value);
}

void CSlider::setStep(int value)
{
    slider->setStep(value);
}
