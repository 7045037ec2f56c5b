// The main window: the frame every action slot runs in; undo and redo.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotEditUndo() {}

void MainFrame::slotEditRedo() {}
