/*
 * Builds the label and spin box for one typed float setting, keeps the stored copy in step with
 * the box and reports each change under its key.
 */
#include "gui/widgets/floatwidget.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QVBoxLayout>

FloatWidget::FloatWidget(QString key, TypeDouble value) : key(std::move(key)), value(value)
{
    container = new QWidget();
    layout = new QVBoxLayout(container);
    label = new QLabel(container);
    layout->addWidget(label);
    spinBox = new QDoubleSpinBox(container);
    layout->addWidget(spinBox);
    connect(spinBox, SIGNAL(valueChanged(double)), this, SLOT(slotValueChange(double)));
    label->setText(labelForKey(this->key));
    // The connection above is already live, so these setters may run the slot. They read the
    // constructor's parameter, not the member the slot writes, so the original limits and value
    // still apply.
    spinBox->setMinimum(value.getMin());
    spinBox->setMaximum(value.getMax());
    spinBox->setDecimals(value.getPrecision());
    spinBox->setSingleStep(value.getScrollStep());
    spinBox->setValue(value.getValue());
    // The stored value follows the spin box also when the range clamped it without a change signal.
    this->value.setValue(static_cast<float>(spinBox->value()));
}

FloatWidget::~FloatWidget()
{
    // The QPointer turns null if a parent widget has already deleted the container, and deleting
    // null does nothing.
    delete container.data();
}

QWidget* FloatWidget::getWidget()
{
    return container;
}

void FloatWidget::slotValueChange(double newValue)
{
    value.setValue(static_cast<float>(newValue));
    emit signalValueChange(key, QVariant::fromValue(value));
}
