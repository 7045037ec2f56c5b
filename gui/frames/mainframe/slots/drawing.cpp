// The main window: drawing actions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::drawRectangle() {}

void MainFrame::drawCircle() {}

void MainFrame::drawSegment() {}

void MainFrame::drawArc() {}

void MainFrame::drawCylinder() {}
