// The main window: adding projects to complex schemes and sheets.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotFinishedElectricalCompositionLoad(QList<CompositionPtr> compositions, ProjectPtr project,
                                                      Designer* designer, QPoint point, bool status)
{
}

void MainFrame::slotAddProjectToComplex() {}

void MainFrame::openProjectToComplex(ProjectPtr project, QPoint point, Designer* designer) {}

void MainFrame::openProjectToSheet(ProjectPtr project, QPoint point, Designer* designer) {}
