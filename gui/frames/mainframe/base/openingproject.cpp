// The main window: opening a project and the ends of its reads.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::lastOpenedProjectClicked() {}

void MainFrame::open() {}

void MainFrame::open(QString path, bool readAtOnce, bool rememberFolder, bool checkAlreadyOpen, bool addToLastOpened,
                     Designer* designer, QPoint dropPoint)
{
}

void MainFrame::openProjects(QStringList paths) {}

void MainFrame::openCompositionsToNewProject(QStringList paths) {}

void MainFrame::slotFinishedProjectCompositionLoad(QList<CompositionPtr> compositions, ProjectPtr project, bool status)
{
}

void MainFrame::slotFinishedProjectCompositionLoadFromPrivateLibrary(QList<CompositionPtr> compositions,
                                                                     ProjectPtr project, Designer* designer,
                                                                     QPoint point, bool status)
{
}

void MainFrame::slotOpenSwitchgearProject() {}
