/*
 * Builds a captioned spin box from a typed integer and keeps both in step: an edit goes into the
 * stored value first, then that value is emitted whole under the setting's key.
 */
#include "gui/widgets/intwidget.h"

#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

IntWidget::IntWidget(QString key, TypeInt value) : value(value), key(std::move(key))
{
    container = new QWidget();
    layout = new QVBoxLayout(container);
    label = new QLabel(container);
    layout->addWidget(label);
    spinBox = new QSpinBox(container);
    layout->addWidget(spinBox);
    // Connected before the range is set, so the slot may already overwrite the member during
    // construction; `value` in the lines below is the untouched parameter.
    connect(spinBox, SIGNAL(valueChanged(int)), this, SLOT(slotValueChange(int)));
    label->setText(labelForKey(this->key));
    spinBox->setMinimum(value.getMin());
    spinBox->setMaximum(value.getMax());
    spinBox->setSingleStep(value.getScrollStep());
    spinBox->setValue(value.getValue());
    // The stored value follows the spin box also when the range clamped it without a change signal.
    this->value.setValue((spinBox->value()));
}

IntWidget::~IntWidget()
{
    // Null if a parent widget has already deleted the container, which makes this delete harmless.
    delete container.data();
}

QWidget* IntWidget::getWidget()
{
    return container;
}

void IntWidget::slotValueChange(int newValue)
{
    value.setValue(newValue);
    emit signalValueChange(key, QVariant::fromValue(value));
}
