// The main window: creating a project.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::newProject() {}

void MainFrame::newSwitchboardProject() {}

void MainFrame::newComplexProject() {}
