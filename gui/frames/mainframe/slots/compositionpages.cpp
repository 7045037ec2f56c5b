// The main window: composition tool pages.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::modelProperties() {}

void MainFrame::compositionRotate() {}

void MainFrame::compositionResizing() {}

void MainFrame::compositionHoleCut() {}

void MainFrame::slotCompositionAddToPrivateLibrary() {}

void MainFrame::slotCompositionSetResizingZones() {}

void MainFrame::slotCompositionBond() {}

void MainFrame::slotCompositionSetProperties() {}

void MainFrame::slotCompositionGroupAddToPrivateLibrary() {}
