// The main window: clipboard and selection actions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotEditCut() {}

void MainFrame::slotEditCopy() {}

void MainFrame::slotEditPaste() {}

void MainFrame::slotEditDuplicate() {}

void MainFrame::slotEditSelectAll() {}

void MainFrame::slotEditFind() {}

void MainFrame::slotEditPasteCompositionToComposition() {}
