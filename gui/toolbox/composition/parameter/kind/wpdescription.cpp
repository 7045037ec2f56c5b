/*
 * Shows the text of a PDescripton and stores the whole text again on each change. Text and
 * read-only state are set before the signal is connected, so building the editor never calls
 * changeParameter(). close() writes a private copy back unless cancel() dropped it.
 */
#include "gui/toolbox/composition/parameter/kind/wpdescription.h"

#include "gui/toolbox/composition/parameter/kind/kindsupport.h"

#include "core/model/projects/parameters/pdescripton.h"

#include <QPlainTextEdit>

WPDescription::WPDescription(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent)
    : ParameterWidget(parameter, inPlace, parent)
{
    description = parameterkind::editedObject<PDescripton>(parameter, inPlace);
    setTempParameter(description);

    textEdit = new QPlainTextEdit(this);
    textEdit->setPlainText(description->getDescripton());
    // Other modify types match neither branch and keep the widget's default, which is editable, so
    // their edits are stored too.
    if (description->getModifyType() == Parameter::Constant)
        parameterkind::makeReadOnly(textEdit);
    else if (description->getModifyType() == Parameter::Unlimited)
        textEdit->setReadOnly(false);
    setModifyWidget(textEdit);
    connect(textEdit, &QPlainTextEdit::textChanged, this, &WPDescription::changeParameter);
}

WPDescription::~WPDescription() = default;

void WPDescription::close()
{
    if (isInPlace() || !getTempParameter())
        return;
    auto target = std::dynamic_pointer_cast<PDescripton>(getParameter());
    if (target && description)
        *target = *description;
}

void WPDescription::changeParameter()
{
    if (!description)
        return;
    description->setDescripton(textEdit->toPlainText());
    emit sigChange();
}
