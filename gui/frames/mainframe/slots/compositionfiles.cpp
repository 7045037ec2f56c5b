// The main window: composition files and new compositions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotProjectFinishedReadComposition(std::shared_ptr<BaseFile> file) {}

void MainFrame::slotProjectFinishedReadCompositionGroup(std::shared_ptr<BaseFile> file) {}

void MainFrame::slotFinishedCompositionCompositionsLoad(Designer* designer, CompositionPtr parentComposition,
                                                        CompositionPtr composition, QPoint point, bool status)
{
}

void MainFrame::slotDesignerDropCompositionFile(QString path, Qt::MouseButtons buttons) {}

void MainFrame::slotProjectNewComposition() {}

void MainFrame::slotProjectOpenComposition() {}

void MainFrame::addComposition() {}

void MainFrame::slotCompositionOpenComposition() {}

void MainFrame::addModel() {}
