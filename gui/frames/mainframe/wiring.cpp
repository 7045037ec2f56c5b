// PLACEHOLDER of core61 so that the window links before the wiring lands: wiring61 owns this file and
// replaces it whole (on a merge conflict keep wiring61's version).

#include "gui/frames/mainframe/mainframe.h"

#include "gui/frames/compositionloadingmanager.h"

ProjectGUI* MainFrame::getCurrentPGUI() const
{
    return nullptr;
}

Designer* MainFrame::getCurrentDesigner() const
{
    return nullptr;
}

Designer::DesignerType MainFrame::getCurrentDesignerType() const
{
    return Designer::DESIGNER_NONE;
}

TreeWidget* MainFrame::getCurrentProjectTree() const
{
    return nullptr;
}

ProjectGUI* MainFrame::getProjectGui(Designer* designer) const
{
    return nullptr;
}

void MainFrame::initializeDesignerSignals(Designer* designer)
{
}

void MainFrame::initializePguiSignals(ProjectGUI* pgui)
{
}

void MainFrame::initTaskCompositionLoad()
{
    compositionLoadingManager = new CompositionLoadingManager(libraryManager, taskManager, this);
}

void MainFrame::_initTaskCompositionLoad()
{
    if (!compositionLoadingManager)
        initTaskCompositionLoad();
}

void MainFrame::slotSetCurrentDesigner(Designer* designer)
{
}

void MainFrame::slotDesignerElectricRemoved()
{
}
