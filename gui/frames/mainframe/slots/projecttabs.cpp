// The main window: project tabs and designer switching.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::removeProject(std::shared_ptr<Project> project)
{
}

void MainFrame::setProjectTabText(ProjectPtr project)
{
}

void MainFrame::slotProjectChangedFlagChanged(ProjectPtr project)
{
}

void MainFrame::mainTabs_tabChanged(int index)
{
}

void MainFrame::mainTabs_tabClosed(int index)
{
}

void MainFrame::closeProject()
{
}

void MainFrame::slotShowNextProject()
{
}

void MainFrame::slotShowPrevProject()
{
}

void MainFrame::slotShowNextDesigner()
{
}

void MainFrame::slotShowPrevDesigner()
{
}
