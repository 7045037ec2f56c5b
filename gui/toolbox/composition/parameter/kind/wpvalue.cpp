#include "gui/toolbox/composition/parameter/kind/wpvalue.h"

#include "gui/toolbox/composition/parameter/kind/kindsupport.h"

#include "core/model/projects/parameters/pvalue.h"

#include <QDoubleSpinBox>

WPValue::WPValue(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent)
    : ParameterWidget(parameter, inPlace, parent)
{
    value = parameterkind::editedObject<PValue>(parameter, inPlace);
    setTempParameter(value);

    spinBox = new QDoubleSpinBox(this);
    // The decimals go first: the spin box rounds range and value to the decimals it has, and the
    // toolkit's default of two would cut 0.125 to 0.13 and a later edit would store the rounding.
    spinBox->setDecimals(value->getDecimals());
    spinBox->setMinimum(value->getMin());
    spinBox->setMaximum(value->getMax());
    spinBox->setValue(value->getValueWithCurrentPrefix());
    spinBox->setSuffix(value->getUnitShorcut());
    if (value->getModifyType() == Parameter::Constant)
        parameterkind::makeReadOnly(spinBox);
    else if (value->getModifyType() == Parameter::Unlimited)
        spinBox->setReadOnly(false);
    setModifyWidget(spinBox);
    connect(spinBox, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &WPValue::changeParameter);
}

WPValue::~WPValue() = default;

void WPValue::close()
{
    if (isInPlace() || !getTempParameter())
        return;
    auto target = std::dynamic_pointer_cast<PValue>(getParameter());
    if (target && value)
        *target = *value;
}

void WPValue::changeParameter()
{
    if (!value)
        return;
    value->setValueWithCurrentPrefix(static_cast<float>(spinBox->value()));
    emit sigChange();
}
