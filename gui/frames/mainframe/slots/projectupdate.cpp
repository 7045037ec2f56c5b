// The main window: complete project update.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotUpdatePublishedProject_QA() {}
