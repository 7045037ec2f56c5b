/*
 * Shows a yes/no value as two radio buttons and keeps boolValue in step with them; boolValue is
 * the given PBool in place and a copy otherwise. A released button reaches boolValue through
 * changeParameter(), and close() copies it back to the given parameter.
 */
#include "gui/toolbox/composition/parameter/kind/wpbool.h"

#include "gui/toolbox/composition/parameter/kind/kindsupport.h"

#include "core/model/projects/parameters/pbool.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QRadioButton>

WPBool::WPBool(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent)
    : ParameterWidget(parameter, inPlace, parent)
{
    boolValue = parameterkind::editedObject<PBool>(parameter, inPlace);
    setTempParameter(boolValue);

    auto* holder = new QWidget(this);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    buttonGroup = new QButtonGroup(holder);
    yesButton = new QRadioButton(QCoreApplication::translate("WPBool", "yes"), holder);
    noButton = new QRadioButton(QCoreApplication::translate("WPBool", "no"), holder);
    layout->addWidget(yesButton);
    layout->addWidget(noButton);
    buttonGroup->addButton(yesButton);
    buttonGroup->addButton(noButton);
    // One button has to be checked first: a false value only leaves yesButton unchecked, so
    // without this line neither answer would show. A true value checks yesButton, and the
    // exclusive group then unchecks noButton.
    noButton->setChecked(true);
    yesButton->setChecked(boolValue->getValue());
    setModifyWidget(holder);

    if (boolValue->getModifyType() == Parameter::Constant) {
        yesButton->setEnabled(false);
        noButton->setEnabled(false);
    } else if (boolValue->getModifyType() == Parameter::Unlimited) {
        yesButton->setEnabled(true);
        noButton->setEnabled(true);
        connect(buttonGroup, &QButtonGroup::idReleased, this, &WPBool::changeParameter);
    }
}

WPBool::~WPBool() = default;

void WPBool::close()
{
    // After cancel() the temp parameter is empty while boolValue still holds its copy, so this
    // test keeps a cancelled edit from being written.
    if (isInPlace() || !getTempParameter())
        return;
    auto target = std::dynamic_pointer_cast<PBool>(getParameter());
    if (target && boolValue)
        *target = *boolValue;
}

void WPBool::changeParameter()
{
    if (!boolValue)
        return;
    boolValue->setValue(yesButton->isChecked());
    emit sigChange();
}
