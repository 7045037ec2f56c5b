// The main window: project tree interaction.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotDockLibrariesShowLibrariesContextMenu(QPoint point) {}

void MainFrame::slotProjectTree_itemClicked(QTreeWidgetItem* item, int column) {}

void MainFrame::slotProjectTree_itemDoubleClicked(QTreeWidgetItem* item, int column) {}

void MainFrame::slotProjectModelTree_customContextMenuRequested(QTreeWidgetItem* item, int column) {}

void MainFrame::slotProjectElectricTree_customContextMenuRequested(QTreeWidgetItem* item, int column) {}

void MainFrame::slotProjectComplexSchemeTree_customContextMenuRequested(QTreeWidgetItem* item, int column) {}

void MainFrame::slotProjectSheetTree_customContextMenuRequested(QTreeWidgetItem* item, int column) {}

void MainFrame::slotProjectTreeRenameItem(QTreeWidgetItem* item) {}

void MainFrame::slotElectricWireEdit() {}
