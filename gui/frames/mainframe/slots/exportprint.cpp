// The main window: export and print actions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::print() {}

void MainFrame::slotExport() {}

void MainFrame::onActionProjectExportToCsvTriggered() {}

void MainFrame::exportToXML() {}
