// The main window: quitting.

#include "gui/frames/mainframe/mainframe.h"

#include <QCloseEvent>

bool MainFrame::quit(bool noFinalQuestion)
{
    return false;
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
}
