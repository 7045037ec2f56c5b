/*
 * Places a new text label on a scheme or edits an existing one through a working copy. Both ways
 * show their changes at once with commands marked not undoable, and finish() later replaces these
 * with one recorded step or takes them back. The closed flag separates the two phases: once it is
 * set, clicks are ignored and the destructor does nothing. If no command may run at destruction,
 * rollBack() changes the scheme directly instead.
 */
#include "gui/toolbox/electric/electricschemeaddlabel.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/commandmanager.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/x/designer/designer.h"
#include "core/x/xcore/xcore.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/electric/celectriclabel.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

ElectricSchemeAddLabel::ElectricSchemeAddLabel(Designer* designer, CommandManager* commandManager, QWidget* parent)
    : ElectricSchemeToolBox(designer, commandManager, parent), designerGuard(designer), managerGuard(commandManager)
{
    titleLabel->setText(tr("Electric scheme label"));
    createEditor();
    // There is no label to edit yet; the first click shows the tool box again.
    toolBox->hide();
}

ElectricSchemeAddLabel::ElectricSchemeAddLabel(std::shared_ptr<ElectricLabel> edited, Designer* designer,
                                               CommandManager* commandManager, QWidget* parent)
    : ElectricSchemeToolBox(designer, commandManager, parent), designerGuard(designer), managerGuard(commandManager)
{
    titleLabel->setText(tr("Edit electric scheme label"));
    editedLabel = std::move(edited);
    if (editedLabel) {
        // Typing changes this copy and leaves the given label untouched, so Cancel can put the
        // original back as it was.
        label = std::static_pointer_cast<ElectricLabel>(editedLabel->clone());
        // The index has to be read before the removal below. It stays -1 without a scheme or when
        // the label is not in it; rollBack() uses it to restore the place.
        if (scheme)
            editedIndex = scheme->getElectricLabels().indexOf(editedLabel);
        editRemoval = std::make_shared<cmd::RemoveElectricComponent>(editedLabel, designer);
        // The removal runs before the add because the copy has the same identifier as the label it
        // replaces.
        executeOutOfHistory(editRemoval);
        executeOutOfHistory(std::make_shared<cmd::AddElectricComponent>(label, designer, false));
    }
    createEditor();
    if (!label)
        return;
    editor->setElectricLabel(label);
    editor->updateFontInWidget();
    editor->setFocusForDescription();
    label->setEditMode(true, true, true);
    // The view is focused before the label asks for the typing focus. The cast gives null when the
    // designer's view is not a widget, and the step is skipped.
    if (designer)
        if (auto* view = dynamic_cast<QWidget*>(designer->getXCore()))
            view->setFocus(Qt::OtherFocusReason);
    label->setEditFocus();
}

ElectricSchemeAddLabel::~ElectricSchemeAddLabel()
{
    // Deleted without a close (the dock dropped the page, or the designer's tab went): nothing shown by
    // the out-of-history commands may stay unrecorded. While the designer lives on, the tool finishes as
    // OK does; otherwise it takes its label back directly.
    if (closed)
        return;
    if (canRecord())
        finish();
    else
        rollBack();
}

bool ElectricSchemeAddLabel::canRecord() const
{
    // The guards turn null when their objects are deleted, so they are tested before the manager
    // is asked about the designer.
    return designerGuard && managerGuard && managerGuard->isActive(designerGuard.data());
}

void ElectricSchemeAddLabel::createEditor()
{
    editor = new CElectricLabel(designer, toolBox);
    toolBox->addCToolList(editor);
}

void ElectricSchemeAddLabel::executeOutOfHistory(const std::shared_ptr<cmd::Base>& command)
{
    command->setUndoable(false);
    if (commandManager)
        commandManager->execute(command);
}

bool ElectricSchemeAddLabel::isBlank() const
{
    // Spaces alone count as blank; without a label the answer is false.
    return label && label->getExpression().trimmed().isEmpty();
}

void ElectricSchemeAddLabel::slotCallOk()
{
    callOk();
}

void ElectricSchemeAddLabel::slotCallCancel()
{
    callCancel();
}

void ElectricSchemeAddLabel::designerLeftClick(gp_Pnt point)
{
    if (closed)
        return;
    // One run of the tool places one label, so a later click must not create a second.
    if (label) {
        label->setEditFocus();
        return;
    }
    label = std::make_shared<ElectricLabel>(QString(), QFont(), point);
    executeOutOfHistory(std::make_shared<cmd::AddElectricComponent>(label, designer, false));
    editor->setElectricLabel(label);
    editor->updateFontInLabel();
    toolBox->show();
    editor->setFocusForDescription();
    label->setEditMode(true, true, true);
}

void ElectricSchemeAddLabel::designerDoubleClick(gp_Pnt point)
{
    Q_UNUSED(point)
    // A double click only returns to typing: it never finishes this tool.
    if (!closed && label)
        label->setEditFocus();
}

void ElectricSchemeAddLabel::finish()
{
    // Set first, so that the destructor does not finish the label a second time.
    closed = true;
    if (!label)
        return;
    label->unblockSerialization();
    // The in-place editor leaves the scene before the label is recorded or taken out.
    label->setEditMode(false, false, true);
    if (cancelled || isBlank()) {
        // The copy goes first: it carries the edited label's identifier, and a label put back beside
        // it would be renamed.
        executeOutOfHistory(std::make_shared<cmd::RemoveElectricComponent>(label, designer));
        if (editRemoval)
            executeOutOfHistory(editRemoval->getReversed());
    } else if (editRemoval) {
        auto container = std::make_shared<cmd::CommandContainer>(designer, false);
        // The removal already run keeps the edited label's place, so undo puts it back there.
        editRemoval->setUndoable(true);
        container->append(editRemoval);
        container->append(std::make_shared<cmd::AddElectricComponent>(label, designer, false));
        container->setName(titleLabel->text());
        if (commandManager)
            commandManager->execute(container);
    } else {
        auto add = std::make_shared<cmd::AddElectricComponent>(label, designer, false);
        // The label is already in the scheme from the first click; executing the add now would
        // insert it twice.
        add->setExecuteFirstTime(false);
        add->setName(titleLabel->text());
        if (commandManager)
            commandManager->execute(add);
    }
}

void ElectricSchemeAddLabel::rollBack()
{
    closed = true;
    if (!label)
        return;
    label->setEditMode(false, false, true);
    label->unblockSerialization();
    if (!scheme)
        return;
    // Both membership tests let the rollback start from either state: copy in or already out,
    // original out or already back.
    if (scheme->getElectricLabels().contains(label))
        scheme->removeElectricLabel(label);
    if (editedLabel && !scheme->getElectricLabels().contains(editedLabel))
        scheme->insertElectricLabel(editedLabel, editedIndex);
}

void ElectricSchemeAddLabel::close()
{
    // Runs before the base class's close() because it still needs the designer, the scheme and the
    // command manager.
    finish();
    ElectricSchemeToolBox::close();
}
