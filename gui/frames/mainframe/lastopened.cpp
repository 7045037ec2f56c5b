// PLACEHOLDER of core61 so that the window links before the last-opened list lands: wiring61 owns this
// file and replaces it whole (on a merge conflict keep wiring61's version).

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::addToLastOpenedList(QString path)
{
}

void MainFrame::updateLastOpenedMenu()
{
}

bool MainFrame::canOpenFile(QString path)
{
    return false;
}

bool MainFrame::canContinueLoadCompositionFromLib(QString errorText)
{
    return false;
}

void MainFrame::projectOpenComposition(QString path, Designer* designer)
{
}

void MainFrame::projectOpenCompositionGroup(QString path, Designer* designer)
{
}

bool MainFrame::parentFromAnyLibraryItem(QTreeWidgetItem* item)
{
    return false;
}

void MainFrame::showFileOpenInformation(QString title, std::shared_ptr<ZOKFile> file)
{
}
