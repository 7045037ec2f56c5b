// The main window: publication and sheet templates.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotSheetModel3DProjectionExport() {}

void MainFrame::slotSheetSaveAsTemplate() {}

void MainFrame::slotSheetPublishTemplate() {}

void MainFrame::slotSheetUpdatePublication() {}

void MainFrame::slotSheetEditPublication() {}
