#include "gui/toolbox/composition/parameter/kind/wplabel.h"

#include "gui/toolbox/composition/parameter/kind/kindsupport.h"

#include "core/model/projects/parameters/plabel.h"

#include <QLineEdit>
#include <QSignalBlocker>

WPLabel::WPLabel(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent)
    : ParameterWidget(parameter, inPlace, parent)
{
    label = parameterkind::editedObject<PLabel>(parameter, inPlace);
    setTempParameter(label);

    lineEdit = new QLineEdit(this);
    showText(label->getLabelText());
    switch (label->getModifyType()) {
    case Parameter::Constant:
    case Parameter::CombinationList:
    case Parameter::MaterialCombinationList:
        parameterkind::makeReadOnly(lineEdit);
        break;
    case Parameter::Unlimited:
        lineEdit->setReadOnly(false);
        break;
    default:
        break;
    }
    setModifyWidget(lineEdit);
    connect(lineEdit, &QLineEdit::textChanged, this, &WPLabel::changeParameter);
}

WPLabel::~WPLabel() = default;

void WPLabel::close()
{
    if (isInPlace() || !getTempParameter())
        return;
    auto target = std::dynamic_pointer_cast<PLabel>(getParameter());
    if (target && label)
        *target = *label;
}

void WPLabel::updateCurrentValue()
{
    if (!label)
        return;
    // Showing the value is no user edit: the parameter already holds it.
    const QSignalBlocker blocker(lineEdit);
    showText(label->getShortContainDesc());
}

void WPLabel::showText(const QString& text)
{
    lineEdit->setText(text);
    // A field narrower than its value shows the value's beginning (a catalogue number's maker prefix), not its
    // end where setText leaves the cursor; the whole value is in the tip.
    lineEdit->setCursorPosition(0);
    lineEdit->setToolTip(text);
}

void WPLabel::changeParameter()
{
    if (!label)
        return;
    label->setLabelText(lineEdit->text());
    lineEdit->setToolTip(lineEdit->text());
    emit sigChange();
}
