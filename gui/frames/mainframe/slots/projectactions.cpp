// The main window: project-level actions.

#include "gui/frames/mainframe/mainframe.h"

#include "gui/frames/mainframe/itemtype.h"

#include "command/cmd/cupdate.h"
#include "command/cmd/showhide.h"
#include "command/commandmanager.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/project/projectparameters.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidgetItem>
#include <QVariant>

#include "ui_mainframe.h"

// Carries out commands from the main window on whatever project and view are current, and keeps
// the menu entry of a renamed electric designer up to date. Showing, hiding and the sheet update
// are handed to the command manager as command objects, while renaming and parameter editing open
// an editor and change nothing themselves. The slots that lead to such an editor first ask
// checkProjectCanBeEdited and leave on a refusal. What a slot does often depends on the current
// designer's type, and a type without a case gets little or nothing done.
void MainFrame::slotDesignerRenamed(Designer* designer)
{
    if (!designer || designer->getDesignerType() != Designer::DESIGNER_ELECTRIC)
        return;
    for (QAction* action : ui->menuCompositionFind_in_electric_scheme->actions()) {
        // The stored pointer is only compared, not followed, and actions holding some other kind
        // of data are passed over.
        if (action->data().canConvert<Designer*>() && action->data().value<Designer*>() == designer)
            action->setText(designer->getDesignerName());
    }
}

void MainFrame::slotProjectShowAllCompositions()
{
    newActionStart(false);
    if (Designer* designer = getCurrentDesigner())
        commandManager->execute(std::make_shared<cmd::ShowAllComponents>(designer));
}

void MainFrame::slotProjectHideFronts(bool hide)
{
    newActionStart(false);
    Designer* designer = getCurrentDesigner();
    // No current designer and a designer without a project both end as a null project, so one
    // check covers them.
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    if (!project)
        return;
    // The check may lag behind the project (an undo turned the fronts back): asking for the state the
    // fronts already have changes nothing and makes no step, whose undo would turn them the other way.
    if (project->isFrontElementsHide() == hide) {
        ui->actionProjectHide_fronts->setChecked(hide);
        return;
    }
    commandManager->execute(std::make_shared<cmd::ShowHide>(QList<CompositionPtr>(), hide, false, true, designer));
    refreshProjectTree();
}

// Starts in-place editing of the project's root item in the tree that belongs to the current view.
// The slot returns while the editor is still open, so the new name is not known here.
void MainFrame::slotProjectRename()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);
    ui->projectPanel->raise();

    TreeWidget* tree = nullptr;
    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_3D:
        tree = projectModelTree;
        break;
    case Designer::DESIGNER_ELECTRIC:
        tree = projectElectricTree;
        break;
    case Designer::DESIGNER_SHEET:
        tree = projectSheetTree;
        break;
    case Designer::DESIGNER_COMPLEX:
        tree = projectComplexSchemeTree;
        break;
    default:
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nieobsługiwany typ projektanta!"));
        return;
    }

    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    QTreeWidgetItem* root = nullptr;
    try {
        root = project ? findProjectTreeItem(ITEM_PROJECT, project, tree) : nullptr;
    } catch (const BaseException& e) {
        // A failed lookup leaves root null: the error is logged, then the warning below, and the
        // closing steps still run.
        zokLog(EMessage(&e));
    }
    if (root)
        tree->editItem(root, 0);
    else
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak projektu w drzewie projektu"));

    newActionStart(false);
    setVisibleDockWidgetForAction(ui->projectPanel, ui->actionShow_project_tree, true);
}

// Brings the current view up to date in the way its type needs. Types without a case still get the
// menus and the project tree refreshed at the end.
void MainFrame::slotProjectRefresh()
{
    Designer* designer = getCurrentDesigner();
    if (!designer)
        return;
    switch (designer->getDesignerType()) {
    case Designer::DESIGNER_3D:
        if (ProjectPtr project = designer->getProject())
            project->updateContext();
        break;
    case Designer::DESIGNER_SHEET:
        // Without a sheet no command is made. With one, its components are updated and the scheme
        // and model view refreshes requested before the update command is executed.
        if (std::shared_ptr<Sheet> sheet = designer->getSheet()) {
            sheet->updateComponents(false);
            sheet->refreshElectricSchemesLater();
            sheet->refreshModlviewsLater();
            commandManager->execute(std::make_shared<cmd::CUpdate>(sheet, designer, QList<CompositionPath>(), true));
        }
        break;
    case Designer::DESIGNER_PRICE:
        designer->refresh();
        break;
    default:
        break;
    }
    updateMenuView();
    refreshProjectTree();
}

void MainFrame::slotProjectEditParameters()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);

    ProjectGUI* tab = getCurrentPGUI();
    // The project's parameters belong to the project, edited through the tab's first designer (the 3D
    // view of a switchboard project).
    Designer* owner = tab ? tab->getDesigner(0) : nullptr;
    // Permission for a new action is asked before the panel is built, so a refusal costs no
    // construction.
    if (owner && dialogManager && dialogManager->canBeCreateNewAction(owner, QString(), false)) {
        ProjectParameters* panel = nullptr;
        try {
            // The constructor may throw. The panel then stays null, the user gets a status
            // message, and no dialog is created.
            panel = new ProjectParameters(owner, commandManager, dialogManager);
        } catch (const BaseException& e) {
            zokLog(EMessage(&e));
            if (statusTip)
                statusTip->showMessageWarn(e.getMessage(), QString(), ui->actionProjectEdit_parameters->text());
        }
        // The dialog is attached to the current designer, while the panel works on the first one:
        // opened from a sheet view, it sits with the sheet and still edits through designer 0.
        if (panel)
            dialogManager->createNewDialog(getCurrentDesigner(), TBWidget::ProjectParametersType, 0x400400, panel,
                                           tr("Edit"));
    }

    newActionStart(false);
    setVisibleDockWidgetForAction(ui->toolboxPanel, ui->actionShow_toolbox, true);
}

void MainFrame::slotAdvancedRename()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);

    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_3D:
        // A selected composition takes precedence: with a composition and a group both selected,
        // only the composition is renamed.
        if (getSelectedProjectItem(ITEM_COMPOSITION))
            slotCompositionRename();
        else if (getSelectedProjectItem(ITEM_COMPOSITION_GROUP))
            slotCompositionGroupRename();
        break;
    case Designer::DESIGNER_ELECTRIC:
        slotElectricElementRename();
        break;
    default:
        break;
    }
}
