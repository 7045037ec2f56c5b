// The main window: view, zoom, scene-mode and dock actions.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "core/x/xcore/xcore.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "system/logger/emessage.h"

#include <QAction>

namespace {

/// The blockade after toggling one axis in the 3D designer, by the blockade before (X, Y, Z, XY, XZ, YZ,
/// none). Blocking the third axis while two are blocked frees all three.
constexpr Designer::TranslationBlockade NEXT_BLOCKADE[3][7] = {
    // X toggled
    {Designer::BLOCKADE_NONE, Designer::BLOCKADE_XY, Designer::BLOCKADE_XZ, Designer::BLOCKADE_Y, Designer::BLOCKADE_Z,
     Designer::BLOCKADE_NONE, Designer::BLOCKADE_X},
    // Y toggled
    {Designer::BLOCKADE_XY, Designer::BLOCKADE_NONE, Designer::BLOCKADE_YZ, Designer::BLOCKADE_X,
     Designer::BLOCKADE_NONE, Designer::BLOCKADE_Z, Designer::BLOCKADE_Y},
    // Z toggled
    {Designer::BLOCKADE_XZ, Designer::BLOCKADE_YZ, Designer::BLOCKADE_NONE, Designer::BLOCKADE_NONE,
     Designer::BLOCKADE_X, Designer::BLOCKADE_Y, Designer::BLOCKADE_Z},
};

// The values pick the rows of NEXT_BLOCKADE, so X, Y and Z must keep the order of its rows.
enum Axis { AXIS_X = 0, AXIS_Y = 1, AXIS_Z = 2 };

} // namespace

// ---- tool dock

void MainFrame::slotToolBoxCurrentPageChange()
{
    // Any model edition ends with the page change: the designer goes back to plain selection.
    ProjectGUI* tab = getCurrentPGUI();
    // There may be no tab, or a tab without a designer; the pointer is null in both cases and only
    // the mode change is skipped.
    if (Designer* designer = tab ? tab->getCurrentDesigner() : nullptr)
        designer->setSelectionMode(Designer::SELECTION_DEFAULT);
    refreshProjectTree();
}

// Does the work of a page change by calling its slot directly, then turns to the project panel
// when the dialog manager has no toolbox widget left.
void MainFrame::closeToolboxEditionPage()
{
    slotToolBoxCurrentPageChange();
    if (!dialogManager || !dialogManager->getCurrentTBWidget())
        setCurrentDockWidget(ui->projectPanel);
}

void MainFrame::slotToolBoxVisibilityChanged(bool visible)
{
    Q_UNUSED(visible);
}

// ---- states the designer changed by itself

void MainFrame::slotDesignerChangeView()
{
    // The camera no longer looks along a named direction.
    if (currentViewAction)
        currentViewAction->setChecked(false);
}

// Switches dimensioning off in the designer and clears the check mark of its action, which happens
// even when no designer is open.
void MainFrame::slotDesignerTurnOffDimensioning()
{
    ProjectGUI* tab = getCurrentPGUI();
    if (Designer* designer = tab ? tab->getCurrentDesigner() : nullptr)
        designer->setDimensioning3DOff();
    ui->actionSceneDimensioning->setChecked(false);
}

// The designer reports its blockade here and the block actions are brought in line with it; the
// blockade itself is not set again.
void MainFrame::slotDesignerChangeBlockMode(Designer::TranslationBlockade blockade)
{
    setCheckedBlockAction(blockade);
    updateMenu();
}

// The action stands for disabling, so its check mark is the opposite of the state: snapping true
// leaves it unchecked.
void MainFrame::slotDesignerChangeSnappingState(bool snapping)
{
    ui->actionSceneDisable_bonds_snapping->setChecked(!snapping);
}

// ---- view

void MainFrame::slotViewZoomIn()
{
    newActionStart(false);
    Designer* designer = getCurrentDesigner();
    // The designer and its XCore may each be null, and the zoom is then left out.
    if (designer && designer->getXCore())
        designer->getXCore()->zoomIn();
}

void MainFrame::slotViewZoomOut()
{
    newActionStart(false);
    Designer* designer = getCurrentDesigner();
    if (designer && designer->getXCore())
        designer->getXCore()->zoomOut();
}

void MainFrame::slotViewFitView()
{
    newActionStart(false);
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    if (!designer)
        return;
    designer->fitViewToScene();
    designer->refresh();
}

void MainFrame::slotViewShowGrid()
{
    newActionStart(false);
    Designer* designer = getCurrentDesigner();
    if (!designer)
        return;
    // The wanted state comes from the check mark and not from a parameter, so the action must
    // already be up to date when the slot runs.
    designer->setGridVisibility(ui->actionView_Show_grid->isChecked());
    designer->refresh();
}

void MainFrame::slotViewSnapToGrid()
{
    newActionStart(false);
    if (Designer* designer = getCurrentDesigner())
        designer->setSnapCursorToGrid(ui->actionViewSnap_to_grid->isChecked());
}

// ---- docks

void MainFrame::slotShowFiles(bool visible)
{
    newActionStart(false);
    // The panel goes together with the action that stands for it; the five dock slots differ in
    // this pair only.
    setVisibleDockWidgetForAction(ui->filesPanel, ui->actionShow_files, visible);
}

void MainFrame::slotShowLibraries(bool visible)
{
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->librariesPanel, ui->actionShow_libraries, visible);
}

void MainFrame::slotShowProjectTree(bool visible)
{
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->projectPanel, ui->actionShow_project_tree, visible);
}

void MainFrame::slotShowInformation(bool visible)
{
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->informationPanel, ui->actionShow_information, visible);
}

void MainFrame::slotShowToolbox(bool visible)
{
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->toolboxPanel, ui->actionShow_toolbox, visible);
}

// ---- camera directions

void MainFrame::lookAlong(QAction* action, Designer::CameraView view)
{
    newActionStart(false);
    // The camera slots below differ only in the action and the view they pass on. The action is
    // marked in the projection menu first, then the view is set.
    setActionForMenuView(ui->menuProjection, action);
    setProjectionView(view);
}

void MainFrame::slotViewFront()
{
    lookAlong(ui->actionView_Front, Designer::VIEW_FRONT);
}

void MainFrame::slotViewBack()
{
    lookAlong(ui->actionView_Back, Designer::VIEW_BACK);
}

void MainFrame::slotViewLeft()
{
    lookAlong(ui->actionView_Left, Designer::VIEW_LEFT);
}

void MainFrame::slotViewRight()
{
    lookAlong(ui->actionView_Right, Designer::VIEW_RIGHT);
}

void MainFrame::slotViewTop()
{
    lookAlong(ui->actionView_Top, Designer::VIEW_TOP);
}

void MainFrame::slotViewBottom()
{
    lookAlong(ui->actionView_Bottom, Designer::VIEW_BOTTOM);
}

void MainFrame::slotViewIsometric()
{
    lookAlong(ui->actionView_Isometric, Designer::VIEW_ISOMETRIC);
}

void MainFrame::slotViewIsometricMirror()
{
    lookAlong(ui->actionView_IsometricMirror, Designer::VIEW_ISOMETRIC_MIRROR);
}

void MainFrame::slotViewDimetric()
{
    lookAlong(ui->actionView_Dimetric, Designer::VIEW_DIMETRIC);
}

void MainFrame::slotViewDimetricMirror()
{
    lookAlong(ui->actionView_DimetricMirror, Designer::VIEW_DIMETRIC_MIRROR);
}

// ---- sheet zoom

namespace {

/// Only the sheet designer zooms by a factor; the others keep their view.
void zoomSheet(Designer* designer, float factor)
{
    // The factor is the percentage divided by 100, so 50 percent arrives as 0.5 and 200 percent as
    // 2.0.
    if (designer && designer->getDesignerType() == Designer::DESIGNER_SHEET)
        designer->setZoom(factor, true);
}

} // namespace

void MainFrame::slotZoom50Percent()
{
    newActionStart(false);
    zoomSheet(getCurrentDesigner(), 0.5f);
}

void MainFrame::slotZoom75Percent()
{
    newActionStart(false);
    zoomSheet(getCurrentDesigner(), 0.75f);
}

void MainFrame::slotZoom100Percent()
{
    newActionStart(false);
    zoomSheet(getCurrentDesigner(), 1.0f);
}

void MainFrame::slotZoom200Percent()
{
    newActionStart(false);
    zoomSheet(getCurrentDesigner(), 2.0f);
}

// ---- left-button scene modes

void MainFrame::chooseSceneMode(QAction* action, bool checked, Designer::LeftBtnMouseState state)
{
    newActionStart(false);
    // A mode cannot be switched off, only replaced: a click on the checked mode checks it again.
    if (!checked) {
        action->setChecked(true);
        // The mode has not changed, so the designer and currentSceneModeAction stay as they are.
        return;
    }
    // The action of the former mode is still checked at this point; left alone, two modes would
    // look active at once. The second test keeps an action that is already current from unchecking
    // itself.
    if (currentSceneModeAction && currentSceneModeAction != action)
        currentSceneModeAction->setChecked(false);
    if (Designer* designer = getCurrentDesigner())
        designer->setLeftBtnMouseState(state);
    // The action is recorded even without a designer, so that the next choice knows which check
    // mark to clear.
    currentSceneModeAction = action;
}

void MainFrame::slotSceneObjectTranslate(bool checked)
{
    chooseSceneMode(ui->actionSceneObjectTranslate, checked, Designer::LBMS_SELECT_AND_MOVE);
}

void MainFrame::slotSceneTranslate(bool checked)
{
    chooseSceneMode(ui->actionSceneTranslate, checked, Designer::LBMS_PAN);
}

void MainFrame::slotSceneRotation(bool checked)
{
    chooseSceneMode(ui->actionSceneRotation, checked, Designer::LBMS_ROTATE_SCENE);
}

// ---- axis blocks

void MainFrame::toggleAxisBlock(int axis, QAction* action, bool checked)
{
    // The 3D designer steps its blockade through the table; the flat designers block X or Y alone.
    Designer* designer = getCurrentDesigner();
    if (!designer)
        return;
    if (designer->getDesignerType() == Designer::DESIGNER_3D) {
        // The blockade serves as the column of the table, so a value outside BLOCKADE_X to
        // BLOCKADE_NONE is turned away before the table is read.
        const int before = designer->getTranslationBlockade();
        if (before < Designer::BLOCKADE_X || before > Designer::BLOCKADE_NONE)
            return;
        // With X blocked, toggling Y reads row 1 at column X and gives XY; toggling Z after that
        // reads row 2 at column XY and gives NONE. The checked parameter plays no part in the 3D
        // designer.
        const Designer::TranslationBlockade after = NEXT_BLOCKADE[axis][before];
        // The step to no blockade goes through slotSceneUnblockAll because that also clears the
        // check marks of the three actions.
        if (after == Designer::BLOCKADE_NONE) {
            slotSceneUnblockAll();
            return;
        }
        designer->setTranslationBlockade(after);
        updateMenu();
        return;
    }
    if (axis == AXIS_Z)
        return;
    // Clearing first keeps X and Y exclusive: choosing Y while X is blocked unchecks X, lifts the
    // blockade and then blocks Y alone. If the click unchecked the action, the work ends after
    // this step with nothing blocked.
    slotSceneUnblockAll();
    if (!checked)
        return;
    // slotSceneUnblockAll has just cleared this check mark with the others, so it has to be set
    // again.
    action->setChecked(true);
    designer->setTranslationBlockade(axis == AXIS_X ? Designer::BLOCKADE_X : Designer::BLOCKADE_Y);
    updateMenu();
}

void MainFrame::slotSceneBlockX(bool checked)
{
    toggleAxisBlock(AXIS_X, ui->actionSceneBlockX, checked);
}

void MainFrame::slotSceneBlockY(bool checked)
{
    toggleAxisBlock(AXIS_Y, ui->actionSceneBlockY, checked);
}

void MainFrame::slotSceneBlockZ(bool checked)
{
    toggleAxisBlock(AXIS_Z, ui->actionSceneBlockZ, checked);
}

void MainFrame::slotSceneObjectRotation() {}

// The check marks are cleared before the designer is looked up, so they go even when none is open.
// toggleAxisBlock relies on this slot for the 3D step to no blockade and as the first step of a
// flat block.
void MainFrame::slotSceneUnblockAll()
{
    ui->actionSceneBlockX->setChecked(false);
    ui->actionSceneBlockY->setChecked(false);
    ui->actionSceneBlockZ->setChecked(false);
    Designer* designer = getCurrentDesigner();
    if (!designer)
        return;
    designer->setTranslationBlockade(Designer::BLOCKADE_NONE);
    updateMenu();
}

void MainFrame::slotSceneDisableSnapping(bool checked)
{
    Designer* designer = getCurrentDesigner();
    if (!designer || designer->getDesignerType() != Designer::DESIGNER_3D) {
        // For another type of designer, or none, the snapping stays as it is and only a log entry
        // is written.
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("nie obsługiwany typ designera!"));
        return;
    }
    // A checked action means that snapping is off, the same sense in which
    // slotDesignerChangeSnappingState sets the check mark.
    if (checked)
        designer->disableSnapping();
    else
        designer->enableSnapping();
}

void MainFrame::slotSceneDimensioning(bool checked)
{
    // Dimensioning is the one command here that passes true; the view, dock and scene-mode slots
    // pass false.
    newActionStart(true);
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    if (!designer)
        return;
    if (checked)
        designer->setDimensioning3DOn();
    else
        designer->setDimensioning3DOff();
}
