// The main window: importing files into a project.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::importDXF(std::shared_ptr<ElectricElement> element, QString path) {}

void MainFrame::import() {}
