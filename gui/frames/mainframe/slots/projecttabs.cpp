// The main window: project tabs and designer switching.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::removeProject(std::shared_ptr<Project> project) {}

void MainFrame::setProjectTabText(ProjectPtr project) {}

void MainFrame::slotProjectChangedFlagChanged(ProjectPtr project) {}

void MainFrame::mainTabs_tabChanged(int index)
{
}

void MainFrame::mainTabs_tabClosed(int index) {}

void MainFrame::closeProject() {}

void MainFrame::slotShowNextProject() {}

void MainFrame::slotShowPrevProject() {}

void MainFrame::slotShowNextDesigner() {}

void MainFrame::slotShowPrevDesigner() {}

void MainFrame::mainTabs_tabClosed(int index, bool ask) {}

void MainFrame::closeProject(bool force) {}

void MainFrame::slotCurrentPguiTabChange(Designer* previous, Designer* current) {}

void MainFrame::slotProjectChange() {}

void MainFrame::slotCloseMainPage() {}

int MainFrame::projectTabIndex(const ProjectPtr& project) const
{
    return -1;
}

bool MainFrame::confirmProjectClose(const ProjectPtr& project)
{
    return false;
}

void MainFrame::closeProjectTab(ProjectGUI* tab) {}

void MainFrame::carrySelectionOver(Designer* previous, Designer* current) {}
