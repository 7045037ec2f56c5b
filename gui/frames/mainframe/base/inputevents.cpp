// The main window: window input events and the small state the action slots share.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::resetCurrentOperation() {}

void MainFrame::setBlockRefresh(bool block) {}
