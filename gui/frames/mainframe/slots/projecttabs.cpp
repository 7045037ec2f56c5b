// The main window: project tabs and designer switching.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/historymanager.h"
#include "core/model/mainwidget.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/selectionmanager.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/welcomewidget.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/permanent/complexschemepermanent.h"
#include "gui/toolbox/permanent/electricpermament.h"
#include "gui/toolbox/permanent/modelpermanent.h"
#include "gui/toolbox/permanent/sheetpermament.h"
#include "gui/widgets/statustip.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QToolButton>

#include <algorithm>

namespace {

// The setting is asked for at each question and not kept here, so a choice changed between two
// closes counts for the second.
bool confirmationSetting(const char* key)
{
    return Settings::getInstance()->getValue(QString::fromLatin1(key)).toBool();
}

/// Marks a page as being closed for the lifetime of the guard, so that a close started again from a
/// nested event loop (the question box, the save wait) is refused.
class ClosingMark
{
public:
    ClosingMark(QList<QPointer<QWidget>>& pages, QWidget* page) : pages(pages), page(page) { pages << page; }
    ~ClosingMark()
    {
        pages.removeAll(page);
        pages.removeAll(QPointer<QWidget>()); // pages deleted meanwhile
    }
    ClosingMark(const ClosingMark&) = delete;
    ClosingMark& operator=(const ClosingMark&) = delete;

private:
    // Held by reference, so the list must outlive the guard. The page is entered on construction
    // and taken out on every way out of the scope, an exception included.
    QList<QPointer<QWidget>>& pages;
    QWidget* page;
};

/// The compositions of the scheme's elements, their top parents when topParents is set.
QSet<Composition*> compositionsOf(const QList<ElectricElementPtr>& elements, bool topParents)
{
    // A set, so several elements of one composition give one entry. The raw pointers own nothing
    // and serve only as identities while the compositions live elsewhere.
    QSet<Composition*> result;
    for (const ElectricElementPtr& element : elements) {
        CompositionPtr composition = element ? element->getParentComposition() : nullptr;
        if (composition && topParents)
            composition = composition->getTopParent();
        if (composition)
            result.insert(composition.get());
    }
    return result;
}

} // namespace

// Drops the window's records of a closed project. The parameter is a copy of the shared pointer,
// which keeps the project alive until the last record is gone, whichever of them held it before.
void MainFrame::removeProject(std::shared_ptr<Project> project)
{
    if (!project)
        return;
    historyManager->removeProjectHistory(project);
    if (projectManager)
        projectManager->close(project);
    projectExpanded.erase(project);
    // This record goes by address. Taking it out while the project still exists keeps a later
    // project, allocated at the same address, from being mistaken for this one.
    batchLoadedProjects.remove(project.get());
}

// Finds the tab by the page the project names, then by asking each tab for its project. The answer
// is -1 for a null project and for one without a tab.
int MainFrame::projectTabIndex(const ProjectPtr& project) const
{
    if (!project)
        return -1;
    if (QWidget* page = project->getGUI()) {
        const int index = ui->mainTabs->indexOf(page);
        // A page that is no longer, or not yet, among the tabs gives -1 here and falls through to
        // the search.
        if (index >= 0)
            return index;
    }
    // A tab whose project does not know its page yet (set by the opening code) is found by its project.
    for (int i = 0; i < ui->mainTabs->count(); ++i) {
        auto* tab = qobject_cast<ProjectGUI*>(ui->mainTabs->widget(i));
        if (tab && tab->getProject() == project)
            return i;
    }
    return -1;
}

void MainFrame::setProjectTabText(ProjectPtr project)
{
    const int index = projectTabIndex(project);
    // A null project also has index -1, so the code below can use the project without a check of
    // its own.
    if (index < 0)
        return;
    QString text = project->getFileName();
    if (project->isChangedAny())
        text += QLatin1Char('*');
    ui->mainTabs->setTabText(index, text);
}

void MainFrame::slotProjectChangedFlagChanged(ProjectPtr project)
{
    setProjectTabText(project);
}

// Makes the rest of the window follow the shown page: current project and history first, then
// panels, check marks and tool visibility, and last the history and tree displays, which depend on
// the project set before. With no tab left the index is -1, the page is null, and the branch for
// pages without a project runs.
void MainFrame::mainTabs_tabChanged(int index)
{
    newActionStart(false);
    resetCurrentOperation();

    // Stays at this value for pages without a designer and when an exception comes before the type
    // is read. The library frame is set from it after either branch.
    Designer::DesignerType shownType = Designer::DESIGNER_NONE;
    QWidget* page = ui->mainTabs->widget(index);
    if (auto* tab = qobject_cast<ProjectGUI*>(page)) {
        const ProjectPtr project = tab->getProject();
        Designer* designer = tab->getCurrentDesigner();
        try {
            // A tab without project (never one the program makes) leaves the current project and history.
            if (project && projectManager)
                projectManager->setCurrent(project, false);
            if (designer)
                shownType = designer->getDesignerType();
            if (project)
                historyManager->changeCurrentProject(project);

            if (project && project->isSwitchboard()) {
                QList<std::shared_ptr<ElectricScheme>>* schemes = project->getElectricSchemes();
                // A switchboard project may have no scheme. Both panels then receive null, so they
                // do not keep the scheme of the project shown before.
                const std::shared_ptr<ElectricScheme> first = schemes->isEmpty() ? nullptr : schemes->first();
                if (ElectricPermament* panel = dialogManager->getElectricPermanent())
                    panel->setElectricScheme(first);
                if (ModelPermanent* panel = dialogManager->getModelPermanent())
                    panel->setElectricScheme(first);
            } else if (project && project->isComplex()) {
                if (ComplexSchemePermanent* panel = dialogManager->getComplexSchemePermanent())
                    panel->updateProjectsAction(ui->menuComplexProjectAdd_scheme_from_project);
            }

            dialogManager->changeCurrentMainWidget(designer);
            statusTip->setCurrentDesigner(designer);
            if (designer) {
                // The two actions are shared by all views, so their checks have to be set to this
                // designer's own state on each change.
                ui->actionViewSnap_to_grid->setChecked(designer->snapCursorToGrid());
                ui->actionView_Show_grid->setChecked(designer->isGridVisible());
            }
            if (project)
                ui->actionProjectHide_fronts->setChecked(project->isFrontElementsHide());
            if (designer)
                setActiveOperationSceneMode(designer->getLeftBtnMouseState());

            // Only a complex project hides the dimensioning and technical description tools. A tab
            // without a project counts as one that shows them.
            const bool sheetTools = !(project && project->isComplex());
            ui->actionSheetDimensioning->setVisible(sheetTools);
            ui->actionSheetTechnical_description->setVisible(sheetTools);
            if (SheetPermament* panel = dialogManager->getSheetPermanent()) {
                for (QToolButton* button : {panel->getTBDimensioning(), panel->getTBTechnicalDescriptions()})
                    if (button)
                        button->setVisible(sheetTools);
            }

            updateHistory();
            refreshProjectTree();
        } catch (const BaseException&) {
            // A project the manager does not list or without history: the update ends here.
        }
    } else {
        if (projectManager)
            projectManager->setCurrent(nullptr, false);
        historyManager->changeCurrentProject(nullptr);
        // A page that is not a MainWidget turns into null here, which is also what a missing page
        // gives.
        dialogManager->changeCurrentMainWidget(dynamic_cast<MainWidget*>(page));
        updateHistory();
        refreshProjectTree();
        statusTip->setCurrentDesigner(nullptr);
    }

    if (libraryFrame)
        libraryFrame->setVisible(shownType);
}

// Follows a change of designer inside a project tab. What is displayed comes from the window's
// current tab, while the arguments only decide what happens to the selection; the two can differ
// when the change comes from another tab.
void MainFrame::slotCurrentPguiTabChange(Designer* previous, Designer* current)
{
    // Refreshing is blocked just for the new-action call and must be released right after it, or
    // the refreshes further down would be blocked too.
    setBlockRefresh(true);
    dialogManager->callNewAction(DialogManager::NewActionFromMenu);
    setBlockRefresh(false);
    resetCurrentOperation();

    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    if (!designer) {
        statusTip->setCurrentDesigner(nullptr);
        dialogManager->changeCurrentMainWidget(nullptr);
        return;
    }

    if (libraryFrame)
        libraryFrame->setVisible(designer->getDesignerType());
    statusTip->setCurrentDesigner(designer);

    switch (designer->getDesignerType()) {
    case Designer::DESIGNER_3D:
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_SHEET:
    case Designer::DESIGNER_COMPLEX:
        dialogManager->changeCurrentMainWidget(designer);
        ui->actionViewSnap_to_grid->setChecked(designer->snapCursorToGrid());
        ui->actionView_Show_grid->setChecked(designer->isGridVisible());
        break;
    case Designer::DESIGNER_TABLE:
    case Designer::DESIGNER_PRICE:
        dialogManager->changeCurrentMainWidget(designer);
        // The table and price views carry no selection over, so everything is unselected in the
        // manager's current project.
        if (projectManager)
            if (const ProjectPtr project = projectManager->getCurrent())
                project->selector()->unselectAll();
        break;
    default:
        ZOK_LOG(EMessage::WARN, QString::fromUtf8("Nie obsługiwany typ designera"));
        return;
    }

    updateHistory();

    // The clearing acts on the project manager's current project: a designer change of a tab that is not
    // the current one (a tab still being built) leaves every selection alone.
    const bool ofCurrentProject =
        current && projectManager && current->getProject() && current->getProject() == projectManager->getCurrent();
    // Two designers of the current project carry the selection across. With only a new designer of
    // that project, or with no new designer at all, the selection is cleared instead.
    if (previous && current) {
        if (ofCurrentProject)
            carrySelectionOver(previous, current);
    } else if (!current || ofCurrentProject) {
        unselectProjectAll(ITEM_NONE);
    }

    refreshProjectTree();
}

// Translates the selection between views through the compositions that 3D objects and electric
// elements share. It handles 3D to electric, electric to 3D, and electric to another electric
// scheme; other pairs only get the changed flag reset. The argument of unselectProjectAll names
// the kind that stays selected, which is why the selection can still be read after the first call.
void MainFrame::carrySelectionOver(Designer* previous, Designer* current)
{
    const ProjectPtr project = current->getProject();
    const std::shared_ptr<SelectionManager> selection = project ? project->selector() : nullptr;
    if (!selection)
        return;
    const Designer::DesignerType from = previous->getDesignerType();
    const Designer::DesignerType to = current->getDesignerType();

    if (from == Designer::DESIGNER_3D && to == Designer::DESIGNER_ELECTRIC) {
        unselectProjectAll(ITEM_COMPOSITION);
        QSet<Composition*> selected;
        for (const CompositionPtr& composition : selection->getSelectedCompositions())
            if (composition)
                selected.insert(composition.get());
        const std::shared_ptr<ElectricScheme> scheme = current->getElectricScheme();
        if (scheme) {
            // Group members are added to the scheme's own elements, skipping those already listed,
            // so that an element known only through its group is found as well.
            QList<ElectricElementPtr> elements = scheme->getElectricElements();
            for (const std::shared_ptr<ElectricGroup>& group : scheme->getElectricGroups())
                if (group)
                    for (const ElectricElementPtr& member : group->getElectricElements())
                        if (!elements.contains(member))
                            elements << member;
            for (const ElectricElementPtr& element : elements) {
                const CompositionPtr composition = element ? element->getParentComposition() : nullptr;
                // The match is made at the top level: if composition C lies inside selected T, an
                // element belonging to C has T as its top parent and is selected.
                const CompositionPtr top = composition ? composition->getTopParent() : nullptr;
                if (!top || !selected.contains(top.get()))
                    continue;
                const std::shared_ptr<ElectricGroup> group = scheme->findElectricGroup(element);
                // Mode 0 only ever adds: a group reached through two of its members stays selected.
                if (group)
                    selection->selectElectricComponent(group, SelectionModes::SingleSelection);
                else
                    selection->selectElectricComponent(element, SelectionModes::SingleSelection);
            }
        }
        // Now the source kind goes: the compositions were needed until here to find the elements,
        // and only electric components remain selected.
        unselectProjectAll(ROLE_ELECTRIC_COMPONENT);
    } else if (from == Designer::DESIGNER_ELECTRIC && to == Designer::DESIGNER_3D) {
        unselectProjectAll(ROLE_ELECTRIC_COMPONENT);
        // Only top compositions that the project itself lists may be selected in 3D; an element
        // leading to any other is skipped.
        QSet<Composition*> projectCompositions;
        for (const CompositionPtr& composition : project->getCompositions(true))
            if (composition)
                projectCompositions.insert(composition.get());
        // Starts with what is selected already and grows in the loop, so three elements under the
        // same top composition cause one selection call, not three.
        QSet<Composition*> alreadySelected;
        for (const CompositionPtr& composition : selection->getSelectedCompositions())
            if (composition)
                alreadySelected.insert(composition.get());
        for (const ElectricElementPtr& element : selection->getSelectedElectricElements()) {
            const CompositionPtr composition = element ? element->getParentComposition() : nullptr;
            const CompositionPtr top = composition ? composition->getTopParent() : nullptr;
            if (!top || !projectCompositions.contains(top.get()) || alreadySelected.contains(top.get()))
                continue;
            selection->selectObject3D(top, SelectionModes::SingleSelection);
            alreadySelected.insert(top.get());
        }
        unselectProjectAll(ITEM_COMPOSITION);
    } else if (from == Designer::DESIGNER_ELECTRIC && to == Designer::DESIGNER_ELECTRIC) {
        // Must be collected before the clearing on the next line, which empties the selection it
        // is read from. Here elements are matched by their direct composition, not by its top
        // parent.
        const QSet<Composition*> compositions = compositionsOf(selection->getSelectedElectricElements(), false);
        unselectProjectAll(ITEM_NONE);
        if (const std::shared_ptr<ElectricScheme> scheme = current->getElectricScheme()) {
            for (const ElectricElementPtr& element : scheme->getElectricElements()) {
                const CompositionPtr composition = element ? element->getParentComposition() : nullptr;
                if (composition && compositions.contains(composition.get()))
                    selection->selectElectricComponent(element, SelectionModes::SingleSelection);
            }
        }
    }
    selection->resetChangedFlag();
}

// Returns true when the tab may be closed. A changed project gets the save question if that
// setting is on, and its answer is final: the plain close question does not follow. With the save
// question off, or for an unchanged project, the second setting decides whether to ask. With
// nothing to ask, the answer is true at once.
bool MainFrame::confirmProjectClose(const ProjectPtr& project)
{
    QMessageBox box(this);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(tr("Closing project..."));
    if (project->isChangedAny() && confirmationSetting("Confirmation messages showing/Project save")) {
        box.setText(tr("The project: \"%1\" has been modified since the last save.").arg(project->getProjectName()));
        box.setInformativeText(tr("Do you want to save now?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        switch (box.exec()) {
        case QMessageBox::Yes:
            // The result of the save decides, so a save that reports false keeps the tab open.
            return saveProjectAndWaitForFinished(project);
        case QMessageBox::No:
            return true;
        // Cancel and dismissing the box with Escape both end here and keep the project open.
        default:
            return false;
        }
    }
    if (confirmationSetting("Confirmation messages showing/Project close")) {
        box.setText(tr("Do you want to close now?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // No is the default, so pressing Enter in haste leaves the project open.
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    return true;
}

void MainFrame::mainTabs_tabClosed(int index)
{
    // The form that takes only an index asks the user before closing.
    mainTabs_tabClosed(index, true);
}

// Closes the page at the index. A project tab is refused while its closing or saving is under way,
// is confirmed if ask is set, and is then handed to closeProjectTab. An index without a page does
// nothing.
void MainFrame::mainTabs_tabClosed(int index, bool ask)
{
    newActionStart(false);
    QWidget* page = ui->mainTabs->widget(index);
    if (!page)
        return;

    if (auto* tab = qobject_cast<ProjectGUI*>(page)) {
        const ProjectPtr project = tab->getProject();
        if (closingPages.contains(page) || (project && isSaveWaiting(project))) {
            ZOK_LOG(EMessage::INFO, QString::fromUtf8("Zamknięcie projektu odrzucone: trwa jego zamykanie lub zapis"));
            return;
        }
        if (ask && project) {
            // Becomes null by itself when the tab is deleted during the question, which a plain
            // pointer would not show.
            const QPointer<ProjectGUI> guard(tab);
            bool confirmed = false;
            {
                // The inner block ends the mark before closeProjectTab deletes the page, so the
                // guard's destructor still works with an existing page in the normal course.
                ClosingMark mark(closingPages, page);
                confirmed = confirmProjectClose(project);
            }
            // The question and the save ran the event loop: the tab may have gone meanwhile.
            if (!confirmed || !guard)
                return;
        }
        closeProjectTab(tab);
    } else {
        // Removing a tab does not delete its page. The welcome page can therefore be closed here
        // and added again below.
        ui->mainTabs->removeTab(index);
    }

    // The tab bar is not left empty while there is a welcome widget: closing the last tab brings
    // it up, even if the last tab was the welcome page itself.
    if (ui->mainTabs->count() == 0 && welcomeWidget) {
        ui->mainTabs->addTab(welcomeWidget, tr("Welcome!"));
        welcomeWidget->resetWaiting();
        ui->mainTabs->setCurrentWidget(welcomeWidget);
    }
}

// Takes a project tab down without asking. The order matters: designers are deactivated and their
// queued commands dropped while they exist, dialogs go before the tab is deleted, and the
// project's records go last. The local shared pointer keeps the project usable after the tab that
// supplied it is gone.
void MainFrame::closeProjectTab(ProjectGUI* tab)
{
    const ProjectPtr project = tab->getProject();
    tab->deactivateAllDesigners();
    // Work still queued for the tab's designers would reach them after they are gone.
    if (commandManager)
        commandManager->dropCommandsOf(tab->getDesigners());

    if (project && project->isSwitchboard()) {
        if (QAction* action = project->getActionOpenToComplex()) {
            ui->menuComplexProjectAdd_scheme_from_project->removeAction(action);
            action->setData(QVariant());
            // For a tab in the background the panel is updated here. When the current tab closes,
            // another page takes its place, and mainTabs_tabChanged updates the panel if that page
            // holds a complex project.
            if (tab != getCurrentPGUI())
                if (ComplexSchemePermanent* panel = dialogManager->getComplexSchemePermanent())
                    panel->updateProjectsAction(ui->menuComplexProjectAdd_scheme_from_project);
        }
    }

    // The position is looked up afresh, since tabs may have moved or closed while the question was
    // open.
    const int index = ui->mainTabs->indexOf(tab);
    if (index >= 0)
        ui->mainTabs->removeTab(index);
    dialogManager->removeDesignerDialogs(tab->getDesigners());
    // The link is cleared only if it still points at this tab; a project already given another
    // page keeps it.
    if (project && project->getGUI() == tab)
        project->setGUI(nullptr); // the project may outlive its tab (an undo step, a pending load)
    delete tab;

    removeProject(project);
    refreshProjectTree();
}

void MainFrame::closeProject()
{
    closeProject(false);
}

// Closes the current tab, with force leaving out the questions. A tab already being closed or
// saved is refused even then.
void MainFrame::closeProject(bool force)
{
    newActionStart(false);
    mainTabs_tabClosed(ui->mainTabs->currentIndex(), !force);
}

void MainFrame::slotProjectChange()
{
    refreshProjectTree();
}

// Takes the sending page out of the tabs. A page that is not among them has index -1 and is left
// alone.
void MainFrame::slotCloseMainPage()
{
    // A page's destroyed() also comes while the window itself is being taken down, its form gone.
    auto* page = qobject_cast<QWidget*>(sender());
    if (!page || !ui)
        return;
    const int index = ui->mainTabs->indexOf(page);
    if (index >= 0)
        ui->mainTabs->removeTab(index);
}

namespace {

/// The index after (step 1) or before (step -1) the current one, wrapping around.
int wrappedIndex(int current, int count, int step)
{
    // The remainder of a negative number is negative in C++, hence the added count. With three
    // tabs, stepping on from 2 gives 3 % 3 = 0, and stepping back from 0 gives -1 + 3 = 2.
    return count > 0 ? ((current + step) % count + count) % count : -1;
}

} // namespace

void MainFrame::slotShowNextProject()
{
    newActionStart(false);
    // With a single tab the wrapped index is the current one, so the page stays. An empty tab bar
    // is skipped, as there is no index to go to.
    if (ui->mainTabs->count() > 0)
        ui->mainTabs->setCurrentIndex(wrappedIndex(ui->mainTabs->currentIndex(), ui->mainTabs->count(), 1));
}

void MainFrame::slotShowPrevProject()
{
    newActionStart(false);
    if (ui->mainTabs->count() > 0)
        ui->mainTabs->setCurrentIndex(wrappedIndex(ui->mainTabs->currentIndex(), ui->mainTabs->count(), -1));
}

void MainFrame::slotShowNextDesigner()
{
    newActionStart(false);
    // The step is made by the tab itself among its own designers. On a page that is not a project
    // tab, such as the welcome page, there is nothing to step through.
    if (ProjectGUI* tab = getCurrentPGUI())
        tab->showNextTab();
}

void MainFrame::slotShowPrevDesigner()
{
    newActionStart(false);
    if (ProjectGUI* tab = getCurrentPGUI())
        tab->showPrevTab();
}
