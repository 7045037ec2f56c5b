// The main window: project-level actions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotDesignerRenamed(Designer* designer) {}

void MainFrame::slotProjectShowAllCompositions() {}

void MainFrame::slotProjectHideFronts(bool hide) {}

void MainFrame::slotProjectRename() {}

void MainFrame::slotProjectRefresh() {}

void MainFrame::slotProjectEditParameters() {}

void MainFrame::slotAdvancedRename() {}
