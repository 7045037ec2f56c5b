// The main window: composition actions.

#include "gui/frames/mainframe/choicesetting.h"
#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/composition/compositionplacementedit.h"
#include "command/cmd/composition/unmergecomposition.h"
#include "command/cmd/designer/designerElectric/addelectricalsymbol.h"
#include "command/cmd/designer/designerElectric/assignelectricsymbol.h"
#include "command/cmd/mergecompositions.h"
#include "command/cmd/showhide.h"
#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/getelectricsymboldialog.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QPointer>

namespace {

// Carries out the composition actions of the main window: the slots collect the selected
// compositions or groups and mostly hand a command to commandManager. Merge and unmerge share
// takeSelectedCompositionItems, which checks, collects and clears the selection. A merge may end
// after its slot has returned, so afterMergeFinished listens for its end and
// setSymbolForMergedComposition then offers an electric symbol. This key holds the user's answer
// to that offer and is read both before the merge and after it.
const QString mergeSymbolKey = QStringLiteral("Designer3D/Set electric symbols after merge compositions");

// The numbers go to storeChoice and are compared with what currentChoice returns, so renumbering
// would change the meaning of an answer already stored.
enum MergeSymbolChoice { MergeSymbolNever = 0, MergeSymbolAlways = 1, MergeSymbolAsk = 2 };

// Keeps the order of the items but drops those whose data holds no composition. The result can
// therefore be shorter than the input, or empty when the input is not.
QList<CompositionPtr> compositionsOf(const QList<QTreeWidgetItem*>& items)
{
    QList<CompositionPtr> compositions;
    for (QTreeWidgetItem* item : items)
        if (auto composition = item->data(0, ITEM_COMPOSITION).value<CompositionPtr>())
            compositions.append(composition);
    return compositions;
}

} // namespace

// Compositions go before groups: with two compositions and one group selected, the command gets
// the two compositions and the group is left as it is. With neither selected, no command runs and
// the tree is not refreshed.
void MainFrame::slotCompositionHide(bool hide)
{
    newActionStart(true);
    Designer* designer = getCurrentDesigner();

    const QList<CompositionPtr> compositions = getSelectedCompositions();
    if (!compositions.isEmpty()) {
        commandManager->execute(std::make_shared<cmd::ShowHide>(compositions, hide, true, false, designer));
        refreshProjectTree();
        return;
    }
    const QList<std::shared_ptr<CompositionGroup>> groups = getSelectedCompositionGroups();
    if (!groups.isEmpty()) {
        commandManager->execute(std::make_shared<cmd::ShowHide>(groups, hide, true, false, designer));
        refreshProjectTree();
    }
}

// Chooses between compositions and groups as slotCompositionHide does, but leaves the tree
// unrefreshed.
void MainFrame::slotCompositionTransparency(bool transparent)
{
    newActionStart(true);
    // The transparency form animates in the 3D view: any other designer would fail the command.
    Designer* designer = getCurrentDesigner();
    if (getCurrentDesignerType() != Designer::DESIGNER_3D) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Przezroczystość tylko w projektancie 3D"));
        return;
    }

    const QList<CompositionPtr> compositions = getSelectedCompositions();
    if (!compositions.isEmpty()) {
        // The order of arguments picks the constructor: designer first is the transparency form,
        // list first is the hiding form used in slotCompositionHide.
        commandManager->execute(std::make_shared<cmd::ShowHide>(designer, compositions, transparent));
        return;
    }
    const QList<std::shared_ptr<CompositionGroup>> groups = getSelectedCompositionGroups();
    if (!groups.isEmpty())
        commandManager->execute(std::make_shared<cmd::ShowHide>(designer, groups, transparent));
}

// Shows a composition when exactly one is selected in the project's selector; none or several
// leave the view alone.
void MainFrame::slotCompositionShow()
{
    if (getCurrentDesignerType() != Designer::DESIGNER_3D)
        return;
    auto* designer = dynamic_cast<Designer3D*>(getCurrentDesigner());
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    if (!project || !project->selector())
        return;
    const QSet<CompositionPtr> selected = project->selector()->getSelectedCompositions();
    if (selected.size() == 1)
        designer->showComposition(*selected.begin());
}

// Common opening of merge and unmerge. On true, items is not empty and the selection has been
// cleared; on false, the caller must stop, as the project may not be edited or nothing was
// selected. The slotName serves the log entry alone.
bool MainFrame::takeSelectedCompositionItems(QList<QTreeWidgetItem*>& items, const QString& slotName)
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return false;
    newActionStart(true);

    getSelectedProjectItemList(items, ITEM_COMPOSITION);
    // Must follow the collecting above, which reads the selection that is cleared here.
    unselectProjectAll(ITEM_NONE);
    if (items.isEmpty()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Brak zaznaczonych kompozycji! (prawdopodobnie nieprawidłowe "
                                              "działanie metody updateMenu()): void MainFrame::%1()")
                                   .arg(slotName));
        return false;
    }
    return true;
}

// Hands over the merge and returns without relying on its result, since the command may still be
// waiting in the manager. Anything that needs the merged composition belongs in
// setSymbolForMergedComposition.
void MainFrame::slotCompositionMerge()
{
    QList<QTreeWidgetItem*> items;
    if (!takeSelectedCompositionItems(items, QStringLiteral("slotCompositionMerge")))
        return;

    const QList<CompositionPtr> compositions = compositionsOf(items);
    // One composition with a symbol is enough. If only the second of three has one, the value goes
    // false, true, true, and the third is not asked.
    bool withSymbol = false;
    for (const CompositionPtr& composition : compositions)
        withSymbol = withSymbol || composition->hasElectricSymbol(true);

    ProjectGUI* tab = getCurrentPGUI();
    auto merge = std::make_shared<cmd::MergeCompositions>(compositions, tab ? tab->getDesigner(0) : nullptr, tab);
    // The listener has to be connected before execute: a merge that ended inside that call would
    // otherwise report its end to nobody.
    if (withSymbol && currentChoice(mergeSymbolKey) != MergeSymbolNever)
        afterMergeFinished(merge, tab);
    commandManager->execute(merge);

    refreshProjectTree();
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->projectPanel, ui->actionShow_project_tree, true);
}

// Connects a listener to commandFinished, which also reports other commands, so the lambda
// compares pointers and ignores a command that is not this merge.
void MainFrame::afterMergeFinished(const std::shared_ptr<cmd::MergeCompositions>& merge, ProjectGUI* tab)
{
    // The manager may only queue the merge (another edit still runs): the symbol step waits for the
    // merge's own end, whenever that comes, and runs once.
    struct Waiting
    {
        // Known only once connect has returned, yet needed inside the lambda given to connect.
        // Both lambdas share this struct, so they see the value assigned later.
        QMetaObject::Connection finished;
        // Weak, because the connection keeps this struct alive: a strong pointer would hold the
        // merge too, and its destroyed signal, which ends the wait, could not come.
        std::weak_ptr<cmd::MergeCompositions> merge;
    };
    auto waiting = std::make_shared<Waiting>();
    waiting->merge = merge;
    // Turns null if the tab is deleted before the merge ends.
    QPointer<ProjectGUI> guardedTab(tab);
    // The queued connection runs the lambda from the event loop, so the dialogs it opens do not
    // block the manager in the middle of its signal.
    waiting->finished = connect(
        commandManager, &CommandManager::commandFinished, this,
        [this, waiting, guardedTab](std::shared_ptr<cmd::Base> command) {
            auto done = waiting->merge.lock();
            if (!done || command.get() != done.get())
                return;
            // Done before the symbol step, whose dialogs run event loops in which further finished
            // signals can arrive.
            disconnect(waiting->finished);
            setSymbolForMergedComposition(done, guardedTab);
        },
        Qt::QueuedConnection);
    // A merge the manager never takes (refused before queueing) would leave the wait behind.
    connect(merge.get(), &QObject::destroyed, this, [waiting] { disconnect(waiting->finished); });
}

// Goes from the finished merge to the question, the symbol chooser and the commands for the
// electric designers. A failed merge, a closed tab, the answer No, a cancelled chooser or a
// missing symbol ends it early, with the merge itself left in place.
void MainFrame::setSymbolForMergedComposition(const std::shared_ptr<cmd::MergeCompositions>& merge,
                                              QPointer<ProjectGUI> tab)
{
    // A merge of fewer than two compositions, or one that failed, made no new composition to give a
    // symbol to.
    CompositionPtr merged = merge->getMergedComposition();
    if (!(merge->getStatus() & cmd::STATUS_DONE) || !merged) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Scalenie nie utworzyło kompozycji: bez symbolu elektrycznego"));
        return;
    }
    if (!tab)
        return;

    // With the stored answer Always the question is skipped and the chooser opens at once.
    if (currentChoice(mergeSymbolKey) == MergeSymbolAsk) {
        QMessageBox box(QMessageBox::Question, tr("Creating new composition from selected"),
                        tr("Do you want to set electric symbol for new composition?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        box.setCheckBox(new QCheckBox(tr("Remember my choice"), &box));
        // Anything but the Yes button counts as No, including closing the box.
        const bool yes = box.exec() == QMessageBox::Yes;
        if (yes)
            ZOK_LOG(EMessage::INFO, QStringLiteral("Przypisanie symbolu elektrycznego"));
        // The answer is remembered either way: No stores MergeSymbolNever, after which
        // slotCompositionMerge no longer sets up the wait, and Yes stores MergeSymbolAlways.
        if (box.checkBox()->isChecked())
            storeChoice(mergeSymbolKey, yes ? MergeSymbolAlways : MergeSymbolNever);
        if (!yes)
            return;
    }

    GetElectricSymbolDialog chooser(libraryManager, merge->getCompositions(), ElectricSymbol::FIRST_SYMBOL, this);
    // The tab is tested again because it may have been closed while the chooser ran its event
    // loop, and the loop below uses it.
    if (chooser.exec() != QDialog::Accepted || !tab)
        return;
    const std::shared_ptr<ElectricSymbol> symbol = chooser.getElectricSymbol();
    if (!symbol)
        return;
    // Adding and assigning travel in one container, so the manager gets one command for each
    // electric designer: a tab with two of them gives two commands, both with the same symbol
    // object.
    for (Designer* designer : tab->getDesignersType(Designer::DESIGNER_ELECTRIC)) {
        auto container = std::make_shared<cmd::CommandContainer>(designer, true);
        container->setName(chooser.windowTitle());
        container->append(std::make_shared<cmd::AddElectricalSymbol>(symbol, merged, designer, tab.data()));
        container->append(
            std::make_shared<cmd::AssignElectricSymbol>(merged, symbol, ElectricSymbol::FIRST_SYMBOL, designer));
        commandManager->execute(container);
    }
}

// Takes apart a single composition. The closing steps, which refresh the tree and show its panel,
// also run when several were selected and no command was given.
void MainFrame::slotCompostiionUnmerge()
{
    QList<QTreeWidgetItem*> items;
    if (!takeSelectedCompositionItems(items, QStringLiteral("slotCompostiionUnmerge")))
        return;
    const QList<CompositionPtr> compositions = compositionsOf(items);
    // Not covered by the check in takeSelectedCompositionItems: that one counts tree items, while
    // compositionsOf may have dropped them for lack of a composition.
    if (compositions.isEmpty()) {
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Brak kompozycji do operacji Unmerge! (prawdopodobnie nieprawidłowe "
                               "działanie metody updateMenu()): void MainFrame::slotCompostiionUnmerge()"));
        return;
    }
    if (compositions.size() == 1) {
        ProjectGUI* tab = getCurrentPGUI();
        commandManager->execute(
            std::make_shared<cmd::UnmergeComposition>(compositions.first(), tab ? tab->getDesigner(0) : nullptr, tab));
    }
    refreshProjectTree();
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->projectPanel, ui->actionShow_project_tree, true);
}

// Executes no command itself: it opens the tree's in-place editor on the composition's item, in
// column 0.
void MainFrame::slotCompositionRename()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    if (CompositionPtr composition = getSelectedComposition()) {
        // The composition menu and these two actions are switched off before the editor opens, so
        // they are not available at the start of the edit.
        setMenuEnable(ui->menuComposition, false);
        ui->actionCompositionTransparency->setEnabled(false);
        ui->actionCompositionHide->setEnabled(false);
        // If the tree has no item for the composition, no editor opens, but the steps at the end
        // still run.
        if (QTreeWidgetItem* item = findProjectTreeItem(ITEM_COMPOSITION, composition))
            projectModelTree->editItem(item, 0);
    } else {
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Brak kompozycji do wykonania akcji: void MainFrame::slotCompositionRename()"));
    }
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->projectPanel, ui->actionShow_project_tree, true);
}

// Works as slotCompositionRename does, for a group: it switches off the group menu and edits the
// group's item in the tree.
void MainFrame::slotCompositionGroupRename()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    if (std::shared_ptr<CompositionGroup> group = getSelectedCompositionGroup()) {
        setMenuEnable(ui->menuCompositionGroup, false);
        if (QTreeWidgetItem* item = findProjectTreeItem(ITEM_COMPOSITION_GROUP, group))
            projectModelTree->editItem(item, 0);
    } else {
        ZOK_LOG(
            EMessage::ERR,
            QStringLiteral("Brak grupy kompozycji do wykonania akcji: void MainFrame::slotCompositionGroupRename()"));
    }
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->projectPanel, ui->actionShow_project_tree, true);
}

void MainFrame::slotCompositionProperties() {}

void MainFrame::slotCompositionSetAsBase()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    CompositionPtr composition = getSelectedComposition();
    // A top-level composition has no parent to be the base of: nothing to do.
    if (composition && composition->getParentComposition())
        commandManager->execute(std::make_shared<cmd::CompositionPlacementEdit>(
            QList<CompositionPtr>{composition}, cmd::CompositionPlacementEdit::SET_AS_BASE, getCurrentDesigner()));
    // The menu is brought up to date for a top-level composition too, although no command ran for
    // it.
    if (composition)
        updateMenu();
}

// The whole selection goes into one command; an empty selection gives none.
void MainFrame::slotCompositionApply_current_transformations_permanently()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    const QList<CompositionPtr> compositions = getSelectedCompositions();
    if (!compositions.isEmpty())
        commandManager->execute(std::make_shared<cmd::CompositionPlacementEdit>(
            compositions, cmd::CompositionPlacementEdit::APPLY_PERMANENTLY, getCurrentDesigner()));
}

// The two states of the action take different roads: checked sends a command for the whole
// selection, unchecked clears the flag on each composition directly, without the command manager.
void MainFrame::slotCompositionReset_and_block_transformations()
{
    // Read before the question: the click has set the state the user asked for.
    const bool block = ui->actionReset_and_block_transformations->isChecked();
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    const QList<CompositionPtr> compositions = getSelectedCompositions();
    if (compositions.isEmpty())
        return;
    if (block) {
        commandManager->execute(std::make_shared<cmd::CompositionPlacementEdit>(
            compositions, cmd::CompositionPlacementEdit::RESET_AND_BLOCK, getCurrentDesigner()));
        return;
    }
    // The block of moves is no part of the stored project: lifting it is no edit to undo or to save.
    for (const CompositionPtr& composition : compositions)
        composition->setTransformationsBlocked(false);
}

// Leads from the focused composition to its element in the electric scheme: it switches the tab,
// adds an element if the composition has no first symbol, and then selects the element.
void MainFrame::slotCompositionElectricRepresentation()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);

    // The static cast does no check of its own: it relies on getProjectElementFromFocus returning
    // an element of the kind asked for, or null.
    auto composition = std::static_pointer_cast<Composition>(getProjectElementFromFocus(ITEM_COMPOSITION));
    if (!composition) {
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Composition is NULL - void MainFrame::slotCompositionElectricRepresentation()"));
        return;
    }
    ProjectGUI* tab = getCurrentPGUI();
    if (!tab)
        return;
    tab->setCurrentTab(1);
    // Read after the switch, so it is the designer of the tab just opened and not the one the
    // action started from.
    Designer* target = tab->getCurrentDesigner();

    // Keeps a repeated call from adding a second element: once the first symbol is there, the slot
    // goes on to the selection.
    if (!composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL)) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Add ElectricElement : void MainFrame::slotCompositionElectricRepresentation()"));
        commandManager->execute(
            std::make_shared<cmd::AddElectricalSymbol>(std::make_shared<ElectricSymbol>(), composition, target, tab));
    }

    auto* scheme = dynamic_cast<DesignerElectric*>(target);
    ProjectPtr project = target ? target->getProject() : ProjectPtr();
    if (!scheme || !scheme->getElectricScheme() || !project || !project->selector())
        return;
    // The element is looked up after the add command has been handed over, so that one created
    // just now can be found.
    project->selector()->selectElectricComponent(scheme->getElectricScheme()->getElectricElement(composition),
                                                 SelectionModes::SingleSelection);
    refreshProjectTree();
}

// The target designer comes from the data of the action that sent the signal. Called directly,
// without a sender, the slot finds no action and returns.
void MainFrame::slotCompositionFindInElectricScheme()
{
    newActionStart(true);
    auto* action = qobject_cast<QAction*>(sender());
    auto* target = action ? qobject_cast<DesignerElectric*>(action->data().value<Designer*>()) : nullptr;
    ProjectPtr project = target ? target->getProject() : ProjectPtr();
    if (!project || !project->selector() || !project->selector()->hasSelectedObjects3D())
        return;
    const QSet<CompositionPtr> selected = project->selector()->getSelectedCompositions();
    std::shared_ptr<ElectricScheme> scheme = target->getElectricScheme();
    if (selected.isEmpty() || !scheme)
        return;

    // A QSet has no order: with several compositions selected, which one is looked up is not
    // determined.
    if (std::shared_ptr<ElectricElement> element = scheme->getElectricElement(*selected.begin())) {
        if (ProjectGUI* tab = getCurrentPGUI())
            tab->setCurrentTab(target);
        // The call has to stay left of the && because it also does the showing: placed after the
        // test of statusTip, it would be skipped when there is no status tip.
        if (target->showComponent(element).isEmpty() && statusTip)
            statusTip->showMessageInfo(tr("Electrical symbol is empty."), QString(), QString());
    } else if (statusTip) {
        statusTip->showMessageInfo(tr("This composition doesn't contain electric symbol"), QString(), QString());
    }
}
