// The main window: the connections of the window, made once at the end of construction.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::initializeSignals() {}

void MainFrame::initMenuSignals() {}
