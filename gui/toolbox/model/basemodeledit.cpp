/*
 * Builds the titled frame shared by the model panels and splits their ending in two: slotCancel
 * only raises a flag, and slotClose ends the panel.
 */
#include "gui/toolbox/model/basemodeledit.h"

#include "core/model/models/model.h"
#include "gui/toolbox/titlestyle.h"
#include "system/exceptions/baseexception.h"

#include <QLabel>
#include <QVBoxLayout>

BaseModelEdit::BaseModelEdit(Designer* designer, std::shared_ptr<Model> model, QWidget* parent)
    : TBChildWidget(designer, parent), designer(designer), model(std::move(model))
{
    labelTitle = panelstyle::addTitledLayout(this, mainLayout);
}

BaseModelEdit::~BaseModelEdit() = default;

void BaseModelEdit::slotCancel(bool)
{
    canceled = true;
}

void BaseModelEdit::slotClose(bool)
{
    if (!commandManager)
        throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 0,
                            QStringLiteral("Command manager is NULL"), __LINE__, QStringLiteral(__FILE__),
                            QStringLiteral("BaseModelEdit::slotClose"));
    // Deletion waits for the event loop, so the code that called this slot can still return
    // through the panel.
    deleteLater();
}

void BaseModelEdit::forceCloseAfterAction()
{
    callOk();
}
