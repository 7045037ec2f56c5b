// The main window: recording interactive moves.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotDesignerSelectedComponentsTranslated(gp_Vec translation, Designer* designer, bool temporary) {}
