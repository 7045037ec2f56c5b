/*
 * Runs the placing or editing of one label in an element's symbol, from the first click to a
 * single history step. While the panel is open, the symbol is changed by commands kept out of the
 * history; finish() then either undoes these changes or records them. Both close() and the
 * destructor lead there, and the finished flag makes sure that the ending runs once. If the
 * designer or the manager is no longer usable, rollBack() restores the element's labels directly
 * instead.
 */
#include "gui/toolbox/electric/electricelementlabeldraw.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/symbolparts.h"
#include "command/commandmanager.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "core/x/xcore/xcore.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/electric/celectriclabel.h"
#include "system/logger/emessage.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

namespace {

/// The selection mode in which clicks do not change the selection of scheme components.
constexpr qint32 symbolEditingSelection = 25;

} // namespace

// The element parameter is moved into the base, so the body must use this->element. The page stays
// hidden because there is no label to edit until designerLeftClick creates one.
ElectricElementLabelDraw::ElectricElementLabelDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                                                   CommandManager* commandManager, QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true), designerGuard(designer),
      managerGuard(commandManager)
{
    titleLabel->setText(tr("Edit label"));
    createEditor();
    toolBox->hide();
    if (this->element)
        this->element->enableSelection();
}

ElectricElementLabelDraw::ElectricElementLabelDraw(std::shared_ptr<ElectricLabel> replaced, Designer* designer,
                                                   std::shared_ptr<ElectricElement> element,
                                                   CommandManager* commandManager, QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true), designerGuard(designer),
      managerGuard(commandManager)
{
    titleLabel->setText(tr("Edit label"));
    // Only a label of this element can be edited here; with any other the panel places a new label.
    if (replaced && this->element)
        replacedIndex = this->element->getElectricLabels()->indexOf(replaced);
    // An index of -1, for a label that is not in this element, skips the block and leaves label
    // empty, so the panel waits for a click as in placing. With index 2 of four labels, the
    // removal leaves three and the copy goes in at 2, keeping the order.
    if (replacedIndex >= 0) {
        replacedLabel = std::move(replaced);
        label = std::static_pointer_cast<ElectricLabel>(replacedLabel->clone());
        // Kept as a member because finish() needs this same command again, either reversed on
        // Cancel or as the first half of the recorded step.
        replacedRemoval = std::make_shared<cmd::RemoveLabelFromSymbol>(replacedLabel, this->element, designer);
        executeOutOfHistory(replacedRemoval);
        // The copy takes the replaced label's place among the element's labels.
        executeOutOfHistory(std::make_shared<cmd::AddLabelToSymbol>(label, this->element, designer, replacedIndex));
    }
    createEditor();
    if (this->element)
        this->element->enableSelection();
    if (!label) {
        toolBox->hide();
        return;
    }
    editor->setElectricLabel(label);
    // Here the page takes its values from the label; for a newly placed label designerLeftClick
    // goes the other way and gives the label the page's font.
    editor->updateFontInWidget();
    editor->setFocusForDescription();
    label->setEditMode(true, true, true);
    if (designer) {
        designer->setSelectionMode(Designer::SelectionMode(symbolEditingSelection));
        // The view gets the keyboard focus first, so that typing reaches the label once it takes
        // the edit focus below. The cast gives null when the core is not a widget, and the step is
        // then skipped.
        if (auto* view = dynamic_cast<QWidget*>(designer->getXCore()))
            view->setFocus(Qt::OtherFocusReason);
    }
    label->setEditFocus();
}

ElectricElementLabelDraw::~ElectricElementLabelDraw()
{
    // Deleted without a close (the dock dropped the page, or the designer's tab went): nothing shown by
    // the out-of-history commands may stay unrecorded. While the designer lives on, the tool finishes as
    // OK does; otherwise it takes its label back directly.
    if (finished)
        return;
    // The cancelled flag decides here too: unless it was set, finish() records a label that has
    // text and takes back a blank one.
    if (canRecord()) {
        finish();
        giveBack();
    } else {
        rollBack();
    }
}

bool ElectricElementLabelDraw::canRecord() const
{
    // Both guards are QPointers and turn null when their object is destroyed, so the test works
    // even late in a shutdown.
    return designerGuard && managerGuard && managerGuard->isActive(designerGuard.data());
}

void ElectricElementLabelDraw::createEditor()
{
    editor = new CElectricLabel(designerGuard.data(), toolBox);
    // Both markers are replaced by the same sign, so the hint ends in "($parameter key$)".
    descriptionTip = tr("Use %1 signs to insert parameter value (%1parameter key%1)").arg(QStringLiteral("$"));
    editor->setDescriptionTip(descriptionTip);
    toolBox->addCToolList(editor);
}

void ElectricElementLabelDraw::executeOutOfHistory(const std::shared_ptr<cmd::Base>& command)
{
    // Must be set before execution, so that the manager already sees the command as one to keep
    // out of the history. With the manager gone, the command does not run at all.
    command->setUndoable(false);
    if (managerGuard)
        managerGuard->execute(command);
}

bool ElectricElementLabelDraw::isBlank() const
{
    // An expression of spaces only counts as blank. Without a label the result is false, which is
    // why finish() checks for the label first.
    return label && label->getExpression().trimmed().isEmpty();
}

void ElectricElementLabelDraw::slotCallOk()
{
    callOk();
}

void ElectricElementLabelDraw::slotCallCancel()
{
    callCancel();
}

void ElectricElementLabelDraw::designerLeftClick(gp_Pnt point)
{
    if (finished || !element)
        return;
    // From here on the point is in the element's own coordinates, and the new label below is
    // created with it.
    element->reversePlacementTransformation(point);
    if (label) {
        label->setEditFocus();
        return;
    }
    Designer* designer = designerGuard.data();
    label = std::make_shared<ElectricLabel>(QString(), QFont(), point);
    executeOutOfHistory(std::make_shared<cmd::AddLabelToSymbol>(label, element, designer));
    editor->setElectricLabel(label);
    // The label was built with a default QFont; this gives it the page's font, including the
    // larger size of a complex project.
    editor->updateFontInLabel();
    toolBox->show();
    editor->setFocusForDescription();
    label->setEditMode(true, true, true);
    if (designer)
        designer->setSelectionMode(Designer::SelectionMode(symbolEditingSelection));
    started = true;
    emit change();
}

void ElectricElementLabelDraw::designerDoubleLeftClick(gp_Pnt point)
{
    designerDoubleClick(point);
}

void ElectricElementLabelDraw::designerDoubleClick(gp_Pnt point)
{
    Q_UNUSED(point)
    if (!finished && label)
        label->setEditFocus();
}

void ElectricElementLabelDraw::deactivated(bool deactivate)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("void ElectricElementLabelDraw::deactivated(bool deactivate)"));
    if (finished)
        return;
    // Rectangle selection is on while the page is hidden and off while the tool is in use, the
    // opposite of the click connection below.
    if (Designer* designer = designerGuard.data())
        designer->setRectangleSelection(deactivate);
    // Clicks on the scheme while the page is hidden belong to the scheme, not to this tool.
    setConnecting(!deactivate);
    if (!element)
        return;
    if (deactivate)
        element->setViewMode();
    else
        element->setEditMode();
}

void ElectricElementLabelDraw::finish()
{
    // Set before any command runs, so that a click, a page switch or a second close arriving
    // meanwhile returns at once.
    finished = true;
    if (!label || !element)
        return;
    Designer* designer = designerGuard.data();
    label->unblockSerialization();
    // The in-place editor leaves the scene before the label is recorded or taken out.
    label->setEditMode(false, false, true);
    // The copy leaves first and the replaced label returns after it, so its old index fits again:
    // with the copy at 2 of four, three labels remain and the original goes back in at 2. A newly
    // placed label has no replacedRemoval and is simply removed.
    if (cancelled || isBlank()) {
        executeOutOfHistory(std::make_shared<cmd::RemoveLabelFromSymbol>(label, element, designer));
        if (replacedRemoval)
            executeOutOfHistory(replacedRemoval->getReversed());
    } else if (replacedRemoval) {
        // One step that is not run again: the removal already run keeps the replaced label's place, so
        // that undo puts it back there; the copy is in the symbol already.
        auto container = std::make_shared<cmd::CommandContainer>(designer, false);
        // Reverts the flag that executeOutOfHistory cleared, since this removal now becomes part
        // of an undoable step.
        replacedRemoval->setUndoable(true);
        container->append(replacedRemoval);
        container->append(std::make_shared<cmd::AddLabelToSymbol>(label, element, designer, replacedIndex));
        container->setName(titleLabel->text());
        if (managerGuard)
            managerGuard->execute(container);
    } else {
        auto add = std::make_shared<cmd::AddLabelToSymbol>(label, element, designer);
        // The label has been in the symbol since the first click; running the command now would
        // add it a second time. Undo and redo work as usual afterwards.
        add->setExecuteFirstTime(false);
        add->setName(titleLabel->text());
        if (managerGuard)
            managerGuard->execute(add);
    }
    element->loadLabelsFromParameters();
}

// The contains checks make each step safe to skip: the copy is removed only if present and the
// original is inserted only if absent, so no label ends up listed twice. Only the copy was blocked
// from serialization, so only the copy is unblocked.
void ElectricElementLabelDraw::rollBack()
{
    finished = true;
    if (!label || !element)
        return;
    label->setEditMode(false, false, true);
    label->unblockSerialization();
    if (element->getElectricLabels()->contains(label))
        element->removeELectricLabel(label);
    if (replacedLabel && !element->getElectricLabels()->contains(replacedLabel))
        element->insertElectricLabel(replacedLabel, replacedIndex);
}

void ElectricElementLabelDraw::giveBack()
{
    Designer* designer = designerGuard.data();
    if (element) {
        element->setViewMode();
        element->enableSelection();
    }
    if (designer) {
        designer->setSelectionMode(Designer::SelectionMode(0));
        designer->setRectangleSelection(true);
        if (ProjectPtr project = designer->getProject()) {
            if (auto selector = project->selector()) {
                // Clearing comes before selecting, so that the element ends up as the selected
                // component and the label that was edited does not stay selected.
                selector->unselectAllFigures2d();
                if (replacedLabel)
                    selector->unselectElectricComponent(replacedLabel);
                if (element)
                    selector->selectElectricComponent(element, SelectionManager::SelectionMode(0));
            }
        }
    }
    restoreSnappingMode();
    if (designer)
        designer->enableElementsTranslation();
}

void ElectricElementLabelDraw::close()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("void ElectricElementLabelDraw::close()"));
    if (finished)
        return;
    // Clicks are cut off before the label is recorded or removed, so that none can reach a
    // half-finished tool.
    setConnecting(false);
    finish();
    giveBack();
    closeAllowed = true;
    // Deletion waits for the event loop. The destructor then finds finished set and does nothing
    // more.
    deleteLater();
}
