// The main window: quitting.

#include "gui/frames/mainframe/mainframe.h"

bool MainFrame::quit(bool noFinalQuestion)
{
    return false;
}
