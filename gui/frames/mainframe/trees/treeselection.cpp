// The main window: project tree selection and the context menu.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotProjectTree_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {}
