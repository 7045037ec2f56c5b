// The main window: composition actions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotCompositionFindInElectricScheme() {}

void MainFrame::slotCompositionShow() {}

void MainFrame::slotCompositionElectricRepresentation() {}

void MainFrame::slotCompositionSetAsBase() {}

void MainFrame::slotCompositionMerge() {}

void MainFrame::slotCompostiionUnmerge() {}

void MainFrame::slotCompositionReset_and_block_transformations() {}

void MainFrame::slotCompositionApply_current_transformations_permanently() {}

void MainFrame::slotCompositionHide(bool hide) {}

void MainFrame::slotCompositionTransparency(bool transparent) {}
