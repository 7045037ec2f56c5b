// The main window: removing selected items.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotEditRemove() {}
