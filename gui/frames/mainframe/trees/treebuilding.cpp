// The main window: building the project trees.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::refreshProjectTree() {}

void MainFrame::setExpanded(QTreeWidgetItem* item) {}
