// The main window: composition tool pages.

#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/cmd/composition/clearholes.h"
#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/composition/operation/compbondssetting.h"
#include "gui/toolbox/composition/operation/compositioncuthole.h"
#include "gui/toolbox/composition/operation/compositionresizing.h"
#include "gui/toolbox/composition/operation/compositionresizingzoneedit.h"
#include "gui/toolbox/composition/operation/compositionrotate.h"
#include "gui/toolbox/composition/parameter/compositioneditproperties.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/library/privatelibraryedit.h"
#include "gui/toolbox/model/modelpropertiesedit.h"
#include "gui/toolbox/tbwidget.h"
#include "gui/widgets/statustip.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidgetItem>

namespace {

// A null item and an item that holds no composition under the ITEM_COMPOSITION role both give an
// empty pointer, because QVariant::value() returns a default-constructed value when the stored
// type does not fit. Callers therefore need a single null test.
CompositionPtr compositionOf(QTreeWidgetItem* item)
{
    return item ? item->data(0, ITEM_COMPOSITION).value<CompositionPtr>() : CompositionPtr();
}

/// The first designer of the tab: the project's 3D designer, which the composition pages work in.
Designer* firstDesigner(ProjectGUI* tab)
{
    // The index is fixed at 0, whichever designer the tab has in front, so a page opened while a
    // scheme is showing still gets designer 0. Without a tab the result is null.
    return tab ? tab->getDesigner(0) : nullptr;
}

} // namespace

// ---- composition operation pages

CompositionPtr MainFrame::singleSelectedCompositionForPage(const QList<CompositionPtr>& candidates)
{
    // Zero or several candidates show a message and return an empty pointer, so callers just
    // return on null and report nothing themselves. For example, 0 candidates give "Suitable
    // composition is not selected", 3 give "Select one composition", and 1 is returned without a
    // message.
    if (candidates.isEmpty()) {
        if (statusTip)
            statusTip->showMessageInfo(tr("Suitable composition is not selected"), QString(), QString());
        return {};
    }
    if (candidates.size() > 1) {
        if (statusTip)
            statusTip->showMessageInfo(tr("Select one composition"), QString(), QString());
        return {};
    }
    // Exactly one candidate is left here. QList::first() must not be called on an empty list, so
    // the emptiness test has to stay ahead of it.
    return candidates.first();
}

// Reads the selection from the project tree and skips items that carry no composition, so the
// result may be empty but holds no null entries. Duplicates are not removed: two items carrying
// the same composition count as two, and singleSelectedCompositionForPage() would then refuse
// them.
QList<CompositionPtr> MainFrame::selectedModelTreeCompositions()
{
    QList<QTreeWidgetItem*> items;
    getSelectedProjectItemList(items, ITEM_COMPOSITION);
    QList<CompositionPtr> compositions;
    for (QTreeWidgetItem* item : items)
        if (CompositionPtr composition = compositionOf(item))
            compositions.append(composition);
    return compositions;
}

void MainFrame::slotCompositionBond()
{
    // The edit check comes before newActionStart(), so when it refuses, the work the user has open
    // is left undisturbed.
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    // Taken after newActionStart(true), so the page gets the selection as it stands once the
    // previous action has been closed. An empty result ends the slot without a message.
    CompositionPtr composition = getSelectedComposition();
    if (!composition)
        return;
    ProjectGUI* tab = getCurrentPGUI();
    auto* page = new CompBondsSetting(ui->menuEdit->actions(), firstDesigner(tab), composition, commandManager, tab);
    initEditComposition(page);
    // The bond page stretches over the whole height of the dock.
    page->removeSpacerItemFromTBWidget();
}

// Follows the same path as the bond page, with the same silent return when no composition is
// selected, but the page keeps its spacer.
void MainFrame::slotCompositionSetResizingZones()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    CompositionPtr composition = getSelectedComposition();
    if (!composition)
        return;
    ProjectGUI* tab = getCurrentPGUI();
    initEditComposition(
        new CompositionResizingZoneEdit(ui->menuEdit->actions(), firstDesigner(tab), composition, commandManager, tab));
}

void MainFrame::compositionHoleCut()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    // The choice goes through the tree list and not through getSelectedComposition(), so the user
    // is told when nothing or more than one composition is selected.
    CompositionPtr composition = singleSelectedCompositionForPage(selectedModelTreeCompositions());
    if (!composition)
        return;
    ProjectGUI* tab = getCurrentPGUI();
    initEditComposition(
        new CompositionCutHole(ui->menuEdit->actions(), firstDesigner(tab), composition, commandManager, tab));
}

void MainFrame::compositionResizing()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);

    // The page works on one composition: with more selected, no page can open, so no hole is asked
    // about and none is cleared.
    CompositionPtr composition = singleSelectedCompositionForPage(selectedModelTreeCompositions());
    if (!composition)
        return;

    // A composition with holes is not resized: either they are all cleared before the page opens,
    // or no page opens. A composition without holes skips the question entirely.
    if (composition->hasHoles()) {
        // The question runs a modal loop: the tab may be closed meanwhile.
        QPointer<ProjectGUI> tab = getCurrentPGUI();
        const auto answer = UserInfo::questionYES_NO(
            tr("Holes detected"),
            tr("Cannot resize composition containing holes. Do you want to remove all holes and continue resizing?"),
            QMessageBox::Yes);
        // Any answer other than UI_NO goes on to clear the holes.
        if (answer == UserInfo::UI_NO) {
            if (statusTip)
                statusTip->showMessageInfo(tr("Suitable composition is not selected"), QString(), QString());
            return;
        }
        // The QPointer turns null if the tab was destroyed during the question. The second
        // comparison catches a switch to another tab, where getCurrentDesigner() below would
        // belong to a different tab than the composition.
        if (!tab || tab != getCurrentPGUI())
            return;
        // The clearing is a command of its own, issued before the page is built, so it is not part
        // of the work the resizing page does.
        commandManager->execute(std::make_shared<cmd::ClearHoles>(composition, getCurrentDesigner()));
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("wyłączone sprawdzanie czy można zmienić rozmiar kompozycji (do czasu "
                                           "utworzenia odpowiednich właściwości)"));

    // The guarded tab above exists only in the branch with holes. On the path without holes this
    // is the first null test of the tab.
    ProjectGUI* tab = getCurrentPGUI();
    if (!tab)
        return;
    initEditComposition(
        new CompositionResizing(ui->menuEdit->actions(), firstDesigner(tab), composition, commandManager, tab));
}

void MainFrame::compositionRotate()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    // Rotation works on several compositions at once, so the whole list goes to the page and the
    // single-selection helper is not used. An empty list returns without a message.
    const QList<CompositionPtr> compositions = selectedModelTreeCompositions();
    if (compositions.isEmpty())
        return;
    ProjectGUI* tab = getCurrentPGUI();
    initEditComposition(
        new CompositionRotate(ui->menuEdit->actions(), firstDesigner(tab), compositions, commandManager, tab));
}

// ---- property pages

void MainFrame::modelProperties()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);
    QTreeWidgetItem* item = getSelectedProjectItem(ITEM_MODEL);
    // The pointer is empty both when no model item is selected and when the item carries no model;
    // the one test below covers both.
    auto model = item ? item->data(0, ITEM_MODEL).value<std::shared_ptr<Model>>() : std::shared_ptr<Model>();
    if (!model) {
        if (statusTip)
            statusTip->showMessageInfo(ui->actionModelProperties->text() + QStringLiteral(": ") +
                                           tr("No model is selected"),
                                       QString(), QString());
        return;
    }
    // Fetched again because newActionStart(true) has run since the first read, and the page should
    // belong to the designer that is current now.
    designer = getCurrentDesigner();
    auto* page = new ModelPropertiesEdit(designer, model, ui->toolboxPanel);
    page->setCommandManager(commandManager);
    if (dialogManager)
        dialogManager->createNewDialog(designer, TBWidget::ModelPropertiesType,
                                       TBWidget::ButtonOk | TBWidget::ButtonCancel, page, tr("Edit"));
    setCurrentDockWidget(ui->toolboxPanel);
}

void MainFrame::slotCompositionSetProperties()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);

    CompositionPtr composition;
    // The same slot serves both designers. In 3D it takes the selected composition; on a scheme it
    // takes the parent composition of the selected electric element. Other designer types leave
    // the pointer empty and end at the null test below.
    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_3D:
        composition = getSelectedComposition();
        break;
    case Designer::DESIGNER_ELECTRIC:
        if (auto element = getSelectedElectricElement()) {
            // An element may have no parent composition. That case is not logged here; it falls
            // through to the null test after the switch.
            composition = element->getParentComposition();
        } else {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Brak zaznaczonego elementu elektrycznego"));
            return;
        }
        break;
    default:
        break;
    }
    if (!composition)
        return;

    designer = getCurrentDesigner();
    auto* page = new CompositionEditProperties(libraryManager, composition, ui->toolboxPanel);
    page->setDesigner(designer);
    page->setCommandManager(commandManager);
    if (dialogManager)
        dialogManager->createNewDialog(designer, TBWidget::CompositionPropertiesType,
                                       TBWidget::ButtonOk | TBWidget::ButtonCancel, page,
                                       tr("Edit composition properties"));
    refreshProjectTree();
    // The slots pass true at their start, where pending panels are finished. The new page is
    // already open at this point, so false is passed.
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->toolboxPanel, ui->actionShow_toolbox, true);
}

// ---- private library

void MainFrame::openPrivateLibraryPage(PrivateLibraryEdit* page, int buttons)
{
    if (dialogManager)
        dialogManager->createNewDialog(getCurrentDesigner(), TBWidget::PrivateLibraryType, buttons, page,
                                       tr("Private library"));
    // Connected here so that pages for a composition and for a group save through the same
    // MainFrame slot. Qt drops these connections when the page or the receiver is destroyed.
    connect(page, &PrivateLibraryEdit::sinalSaveComposition, this, &MainFrame::saveCompositionToPrivLibrary);
    if (libraryFrame)
        connect(page, &PrivateLibraryEdit::privateLibraryChange, libraryFrame,
                &LibraryFrame2::slotPrivateLibraryChange);
    page->setEditableNameCompositionMode();
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->toolboxPanel, ui->actionShow_toolbox, true);
}

void MainFrame::slotCompositionAddToPrivateLibrary()
{
    // Saving into the private library leaves the project as it is: no publication question.
    newActionStart(true);
    // An empty selection returns before a page is created. The button set is not given in the call
    // below, so the default argument of openPrivateLibraryPage() applies.
    CompositionPtr composition = getSelectedComposition();
    if (!composition)
        return;
    openPrivateLibraryPage(new PrivateLibraryEdit(getCurrentDesigner(), composition, ui->toolboxPanel));
}

void MainFrame::slotCompositionGroupAddToPrivateLibrary()
{
    // Like the slot for one composition, this runs without the edit check. The type of the pointer
    // passed on selects the PrivateLibraryEdit constructor for a group.
    newActionStart(true);
    std::shared_ptr<CompositionGroup> group = getSelectedCompositionGroup();
    if (!group)
        return;
    openPrivateLibraryPage(new PrivateLibraryEdit(getCurrentDesigner(), group, ui->toolboxPanel));
}
