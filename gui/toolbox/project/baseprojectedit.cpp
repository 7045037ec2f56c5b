/*
 * Ends a project panel in one of two ways, chosen by the canceled flag. slotCancel only raises
 * that flag and leaves the commands alone, so it has to run before slotClose, which does the
 * rejecting or confirming.
 */
#include "gui/toolbox/project/baseprojectedit.h"

#include "command/commandmanager.h"
#include "gui/toolbox/titlestyle.h"

#include <QLabel>
#include <QVBoxLayout>

BaseProjectEdit::BaseProjectEdit(Designer* designer, CommandManager* manager, QWidget* parent)
    : DesignerEvent(designer, parent, true), commandManager(manager)
{
    setFocusPolicy(Qt::ClickFocus);
    labelTitle = panelstyle::addTitledLayout(this, mainLayout);
}

BaseProjectEdit::~BaseProjectEdit() = default;

void BaseProjectEdit::slotClose(bool)
{
    if (!commandManager)
        return;
    if (canceled)
        commandManager->rejectAllTemporary();
    else
        commandManager->confirmTemporaryAsOne(labelTitle->text(), true, nullptr);
}

void BaseProjectEdit::slotCancel(bool)
{
    canceled = true;
}
