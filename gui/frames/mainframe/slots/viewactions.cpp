// The main window: view, zoom, scene-mode and dock actions.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "core/x/xcore/xcore.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "system/logger/emessage.h"

#include <QAction>

#include <functional>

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

enum Axis { AXIS_X = 0, AXIS_Y = 1, AXIS_Z = 2 };

} // namespace

// ---- tool dock

void MainFrame::slotToolBoxCurrentPageChange()
{
    // Any model edition ends with the page change: the designer goes back to plain selection.
    ProjectGUI* tab = getCurrentPGUI();
    if (Designer* designer = tab ? tab->getCurrentDesigner() : nullptr)
        designer->setSelectionMode(Designer::SELECTION_DEFAULT);
    refreshProjectTree();
}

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

void MainFrame::slotDesignerTurnOffDimensioning()
{
    ProjectGUI* tab = getCurrentPGUI();
    if (Designer* designer = tab ? tab->getCurrentDesigner() : nullptr)
        designer->setDimensioning3DOff();
    ui->actionSceneDimensioning->setChecked(false);
}

void MainFrame::slotDesignerChangeBlockMode(Designer::TranslationBlockade blockade)
{
    setCheckedBlockAction(blockade);
    updateMenu();
}

void MainFrame::slotDesignerChangeSnappingState(bool snapping)
{
    ui->actionSceneDisable_bonds_snapping->setChecked(!snapping);
}

// ---- view

void MainFrame::slotViewZoomIn()
{
    newActionStart(false);
    Designer* designer = getCurrentDesigner();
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

void MainFrame::slotViewFront()
{
    newActionStart(false);
    setActionForMenuView(ui->menuProjection, ui->actionView_Front);
    setProjectionView(Designer::VIEW_FRONT);
}

void MainFrame::slotViewBack()
{
    newActionStart(false);
    setActionForMenuView(ui->menuProjection, ui->actionView_Back);
    setProjectionView(Designer::VIEW_BACK);
}

void MainFrame::slotViewLeft()
{
    newActionStart(false);
    setActionForMenuView(ui->menuProjection, ui->actionView_Left);
    setProjectionView(Designer::VIEW_LEFT);
}

void MainFrame::slotViewRight()
{
    newActionStart(false);
    setActionForMenuView(ui->menuProjection, ui->actionView_Right);
    setProjectionView(Designer::VIEW_RIGHT);
}

void MainFrame::slotViewTop()
{
    newActionStart(false);
    setActionForMenuView(ui->menuProjection, ui->actionView_Top);
    setProjectionView(Designer::VIEW_TOP);
}

void MainFrame::slotViewBottom()
{
    newActionStart(false);
    setActionForMenuView(ui->menuProjection, ui->actionView_Bottom);
    setProjectionView(Designer::VIEW_BOTTOM);
}

void MainFrame::slotViewIsometric()
{
    newActionStart(false);
    setActionForMenuView(ui->menuProjection, ui->actionView_Isometric);
    setProjectionView(Designer::VIEW_ISOMETRIC);
}

void MainFrame::slotViewIsometricMirror()
{
    newActionStart(false);
    setActionForMenuView(ui->menuProjection, ui->actionView_IsometricMirror);
    setProjectionView(Designer::VIEW_ISOMETRIC_MIRROR);
}

void MainFrame::slotViewDimetric()
{
    newActionStart(false);
    setActionForMenuView(ui->menuProjection, ui->actionView_Dimetric);
    setProjectionView(Designer::VIEW_DIMETRIC);
}

void MainFrame::slotViewDimetricMirror()
{
    newActionStart(false);
    setActionForMenuView(ui->menuProjection, ui->actionView_DimetricMirror);
    setProjectionView(Designer::VIEW_DIMETRIC_MIRROR);
}

// ---- sheet zoom

namespace {

/// Only the sheet designer zooms by a factor; the others keep their view.
void zoomSheet(Designer* designer, float factor)
{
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

namespace {

/// A mode cannot be switched off, only replaced: a click on the checked mode checks it again. Returns
/// whether the mode is to be taken.
bool keepModeChecked(QAction* action, bool checked)
{
    if (checked)
        return true;
    action->setChecked(true);
    return false;
}

} // namespace

void MainFrame::slotSceneObjectTranslate(bool checked)
{
    newActionStart(false);
    if (!keepModeChecked(ui->actionSceneObjectTranslate, checked))
        return;
    if (currentSceneModeAction && currentSceneModeAction != ui->actionSceneObjectTranslate)
        currentSceneModeAction->setChecked(false);
    if (Designer* designer = getCurrentDesigner())
        designer->setLeftBtnMouseState(Designer::LBMS_SELECT_AND_MOVE);
    currentSceneModeAction = ui->actionSceneObjectTranslate;
}

void MainFrame::slotSceneTranslate(bool checked)
{
    newActionStart(false);
    if (!keepModeChecked(ui->actionSceneTranslate, checked))
        return;
    if (currentSceneModeAction && currentSceneModeAction != ui->actionSceneTranslate)
        currentSceneModeAction->setChecked(false);
    if (Designer* designer = getCurrentDesigner())
        designer->setLeftBtnMouseState(Designer::LBMS_PAN);
    currentSceneModeAction = ui->actionSceneTranslate;
}

void MainFrame::slotSceneRotation(bool checked)
{
    newActionStart(false);
    if (!keepModeChecked(ui->actionSceneRotation, checked))
        return;
    if (currentSceneModeAction && currentSceneModeAction != ui->actionSceneRotation)
        currentSceneModeAction->setChecked(false);
    if (Designer* designer = getCurrentDesigner())
        designer->setLeftBtnMouseState(Designer::LBMS_ROTATE_SCENE);
    currentSceneModeAction = ui->actionSceneRotation;
}

// ---- axis blocks

namespace {

/// The 3D designer steps its blockade through the table; the flat designers block X or Y alone.
void toggleAxis(Designer* designer, Axis axis, QAction* action, bool checked, const std::function<void()>& unblockAll,
                const std::function<void()>& update)
{
    if (!designer)
        return;
    if (designer->getDesignerType() == Designer::DESIGNER_3D) {
        const int before = designer->getTranslationBlockade();
        if (before < Designer::BLOCKADE_X || before > Designer::BLOCKADE_NONE)
            return;
        const Designer::TranslationBlockade after = NEXT_BLOCKADE[axis][before];
        if (after == Designer::BLOCKADE_NONE) {
            unblockAll();
            return;
        }
        designer->setTranslationBlockade(after);
        update();
        return;
    }
    if (axis == AXIS_Z)
        return;
    unblockAll();
    if (!checked)
        return;
    action->setChecked(true);
    designer->setTranslationBlockade(axis == AXIS_X ? Designer::BLOCKADE_X : Designer::BLOCKADE_Y);
    update();
}

} // namespace

void MainFrame::slotSceneBlockX(bool checked)
{
    toggleAxis(
        getCurrentDesigner(), AXIS_X, ui->actionSceneBlockX, checked, [this] { slotSceneUnblockAll(); },
        [this] { updateMenu(); });
}

void MainFrame::slotSceneBlockY(bool checked)
{
    toggleAxis(
        getCurrentDesigner(), AXIS_Y, ui->actionSceneBlockY, checked, [this] { slotSceneUnblockAll(); },
        [this] { updateMenu(); });
}

void MainFrame::slotSceneBlockZ(bool checked)
{
    toggleAxis(
        getCurrentDesigner(), AXIS_Z, ui->actionSceneBlockZ, checked, [this] { slotSceneUnblockAll(); },
        [this] { updateMenu(); });
}

void MainFrame::slotSceneObjectRotation() {}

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
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("nie obsługiwany typ designera!"));
        return;
    }
    if (checked)
        designer->disableSnapping();
    else
        designer->enableSnapping();
}

void MainFrame::slotSceneDimensioning(bool checked)
{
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
