// The main window: adding library compositions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotLibraryChangeMiniatureVisibleButtonClick() {}

void MainFrame::slotFinishedCompositionLoad(Designer* designer, QList<CompositionPtr> compositions, bool loadOk,
                                            QPoint point, bool atPointer)
{
}

void MainFrame::slotFinishedCompositionToElectricWireLoad(Designer* designer, ElectricSchemePtr scheme,
                                                          CompositionPtr composition, ElectricWirePtr wire, bool status)
{
}

void MainFrame::slotModelsLoadingFinished(ProjectPtr project, Designer* designer) {}

void MainFrame::slotDesignerDragEnterItem(QTreeWidgetItem* item) {}

void MainFrame::slotDesignerDragEnterCuid(CUID cuid) {}

void MainFrame::slotDesignerDropItem(QTreeWidgetItem* item, Qt::MouseButtons buttons, bool withoutPoint) {}

void MainFrame::slotDesignerDropCuid(CUID cuid, int fromAssistant, Qt::MouseButtons buttons) {}

void MainFrame::addElectricSymbol() {}

void MainFrame::slotLibraryEditLibraryPrivate() {}

void MainFrame::slotLibraryCollapseCurrentTree() {}

void MainFrame::slotLibraryCollapseAllTrees() {}

void MainFrame::slotLibraryUpdateCompositionNameMode() {}

void MainFrame::slotLibraryAddCompositionToCurrentProject() {}

void MainFrame::slotLibraryAddCompositionToCurrentProject(bool withOptions) {}

void MainFrame::slotLibraryAddCompositionToCurrentProjectWithOptions() {}
