// The main window: menu and action state.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

void MainFrame::updateMenu() {}

void MainFrame::updateMenuForNullProject()
{
    setMenuEnable(ui->menuProject, false);
    setMenuEnable(ui->menuOperations, false);
    setMenuEnable(ui->menuView, false);
    // The panels stay on without the parent walk of setMenuEnable: enabling a menu enables its entry in
    // the View menu, and the walk would then switch the View menu back on.
    setMenuChildrenEnable(ui->menuViewToolboxes, true);
    if (ui->mainTabs->count() > 1) {
        ui->actionViewNext_project->setEnabled(true);
        ui->actionViewPrevious_project->setEnabled(true);
    }
    ui->actionSample_solutions->setEnabled(true);
}

void MainFrame::slotMenuClick() {}

void MainFrame::workWith3dViewChanged(bool checked) {}
