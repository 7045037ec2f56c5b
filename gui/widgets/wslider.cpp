/*
 * Keeps a spin box and a slider on one value by connecting each one's valueChanged to the other's
 * setValue. The circle ends by itself because setValue with an unchanged value emits nothing. The
 * step buttons act on the spin box, which alone knows the step, and the change reaches the owner
 * through the slider.
 */
#include "gui/widgets/wslider.h"

#include <QFont>
#include <QHBoxLayout>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>

namespace {

QToolButton* makeStepButton(QWidget* parent, const QString& text)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont font = button->font();
    font.setWeight(75);
    button->setFont(font);
    return button;
}

} // namespace

WSlider::WSlider(int value, int minimum, int maximum, int step, QWidget* parent, QString suffix, QString prefix)
    : QWidget(parent)
{
    // This field hides QWidget::layout(); WZoom uses it to put its button into the row.
    layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    spinBox = new QSpinBox(this);
    // The range comes before the value: a new QSpinBox ends at 99 and would cut a start value of
    // 150 down to it.
    spinBox->setRange(minimum, maximum);
    spinBox->setSingleStep(step);
    spinBox->setPrefix(prefix);
    spinBox->setSuffix(suffix);
    spinBox->setValue(value);
    spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    layout->addWidget(spinBox);

    minusButton = makeStepButton(this, QStringLiteral("-"));
    connect(minusButton, SIGNAL(clicked()), spinBox, SLOT(stepDown()));
    layout->addWidget(minusButton);

    slider = new QSlider(Qt::Horizontal, this);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    layout->addWidget(slider);

    plusButton = makeStepButton(this, QStringLiteral("+"));
    connect(plusButton, SIGNAL(clicked()), spinBox, SLOT(stepUp()));
    layout->addWidget(plusButton);

    // Connected after the start values are set, so construction reports nothing. Slots run in
    // connection order: a receiver of signalValueChange sees the slider's new value while the spin
    // box may still show the old one.
    connect(slider, SIGNAL(valueChanged(int)), this, SIGNAL(signalValueChange(int)));
    connect(slider, SIGNAL(valueChanged(int)), spinBox, SLOT(setValue(int)));
    connect(spinBox, SIGNAL(valueChanged(int)), slider, SLOT(setValue(int)));
    connect(spinBox, SIGNAL(editingFinished()), this, SLOT(slotEditingFinished()));
}

int WSlider::getPosition() const
{
    return slider->value();
}

void WSlider::setPosition(int value)
{
    slider->setValue(value);
}

void WSlider::setMinimum(int value)
{
    // Raising the minimum from 0 to 20 at value 10 moves the slider to 20, which reports the
    // change and updates the spin box.
    slider->setMinimum(value);
    spinBox->setMinimum(value);
}

void WSlider::setMaximum(int value)
{
    slider->setMaximum(value);
    spinBox->setMaximum(value);
}

void WSlider::setStep(int value)
{
    spinBox->setSingleStep(value);
}

void WSlider::slotEditingFinished()
{
    // Reports the value again when editing ends, even if it did not change, so receivers must
    // accept repeats.
    emit signalValueChange(slider->value());
}
