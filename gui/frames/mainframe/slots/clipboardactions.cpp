// The main window: clipboard and selection actions.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/clipboard.h"
#include "command/cmd/project/duplicate.h"
#include "command/cmd/project/paste.h"
#include "command/commandmanager.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/selectionmanager.h"
#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "system/logger/emessage.h"

#include <QLineEdit>

// Runs the edit actions of the main window on the current designer and the selected tree items.
// Cut and the two pastes ask checkProjectCanBeEdited before newActionStart, so a refusal returns
// before the action begins. Cut and copy hand the selection to the static Clipboard, while the
// pastes settle on one target item and, like duplicate, pass a command to commandManager.
// Select-all goes straight to the project's selector and then refreshes the tree.
void MainFrame::slotEditCut()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(false);
    Clipboard::cut(getSelectedTreeItems(), designer);
}

void MainFrame::slotEditCopy()
{
    // Copying changes nothing: a published project may be copied from.
    newActionStart(false);
    // Without a designer the action has still been started; what is skipped is the copy and the
    // menu update.
    if (getCurrentDesignerType() == Designer::DESIGNER_NONE)
        return;
    Clipboard::copy(getSelectedTreeItems(), getCurrentDesigner());
    updateMenu();
}

void MainFrame::slotEditPaste()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);

    QList<QTreeWidgetItem*> targets = getSelectedTreeItems();
    // Compositions pasted onto a selected composition go to the project's top level; "Paste into
    // composition" is the way into the composition.
    if (!targets.isEmpty() && targets.first()->type() == ITEM_COMPOSITION &&
        Clipboard::getCurrentDesignerType() == Designer::DESIGNER_3D && Clipboard::hasCompositions() &&
        !Clipboard::hasModels() && projectModelTree->topLevelItemCount() > 0)
        targets = {projectModelTree->topLevelItem(0)};

    // Stays null unless one item can be settled on. A single item is the target itself; three
    // selected electric elements give the first if the clipboard holds electric elements, and null
    // if not. An empty selection also gives null.
    QTreeWidgetItem* target = nullptr;
    if (targets.size() == 1)
        target = targets.first();
    else if (targets.size() > 1 && targets.first()->type() == ITEM_ELECTRIC_ELEMENT && Clipboard::hasElectricElements())
        target = targets.first();
    if (!target) {
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("TODO: wklejanie do wielu elementów"));
        return;
    }
    commandManager->execute(std::make_shared<cmd::Paste>(designer, target, getCurrentPGUI()));
}

// Takes the selected tree item as it is, without the redirection to the top level that
// slotEditPaste makes. Outside the 3D designer the list stays empty and leaves by the same exit as
// a selection of none or several.
void MainFrame::slotEditPasteCompositionToComposition()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);

    QList<QTreeWidgetItem*> targets;
    if (designer && designer->getDesignerType() == Designer::DESIGNER_3D)
        targets = projectModelTree->selectedItems();
    if (targets.size() != 1) {
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("brak zaznaczonego itemu do opcji wklej"));
        return;
    }
    commandManager->execute(std::make_shared<cmd::Paste>(designer, targets.first(), getCurrentPGUI()));
}

void MainFrame::slotEditDuplicate()
{
    newActionStart(true);
    const QList<QTreeWidgetItem*> items = getSelectedTreeItems();
    if (items.isEmpty())
        return;
    // Built before the decision to run it, because the command itself works out how many elements
    // the items yield.
    auto command = std::make_shared<cmd::Duplicate>(items, getCurrentDesigner(), getCurrentPGUI());
    // A selection that gives nothing to duplicate leaves no trace in the history.
    if (command->elementsToDuplicateCount() > 0)
        commandManager->execute(command);
}

void MainFrame::slotEditFind()
{
    newActionStart(false);
    ui->librariesPanel->raise();
    ui->lineEditLibSearch->setFocus(Qt::OtherFocusReason);
    // With the old phrase selected, typing replaces it.
    ui->lineEditLibSearch->selectAll();
}

void MainFrame::slotEditSelectAll()
{
    newActionStart(false);
    Designer* designer = getCurrentDesigner();
    ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    std::shared_ptr<SelectionManager> selector = project ? project->selector() : nullptr;
    const Designer::DesignerType type = getCurrentDesignerType();
    if (!designer || !selector ||
        (type != Designer::DESIGNER_3D && type != Designer::DESIGNER_ELECTRIC && type != Designer::DESIGNER_SHEET)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Brak obsługi typu designera: ") + QString::number(type));
        return;
    }
    // Cleared after the guard, so a designer without support keeps its selection.
    unselectProjectAll(ITEM_NONE);
    switch (type) {
    case Designer::DESIGNER_3D:
        selector->selectAllTopLevelCompositionsAndGroups(project);
        break;
    case Designer::DESIGNER_ELECTRIC:
        selector->selectAllElectricComponets(designer->getElectricScheme());
        break;
    // Stands for DESIGNER_SHEET alone, as the guard above lets three types through. A type added
    // to the guard needs its own case, or it would be handled as a sheet.
    default:
        selector->selectAllSheetComponents(designer->getSheet());
        break;
    }
    refreshProjectTree();
}
