// The main window: electric scheme actions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotDesignerElectricPastedComponentsCleared(DesignerElectric* designer) {}

void MainFrame::slotConnectWires(ElectricWirePtr first, ElectricWirePtr second, QPointF point) {}

void MainFrame::slotProjectAddNewElectricScheme() {}

void MainFrame::drawBlock() {}

void MainFrame::slotElectricWireDisplayName(bool display) {}

void MainFrame::slotElectricSchemeAddWire() {}

void MainFrame::slotElectricSchemeAddBlock() {}

void MainFrame::slotElectricSchemeAddElectricLabel() {}

void MainFrame::slotElectricSchemeMergeNodes() {}

void MainFrame::slotElectricSchemeUnmergeNodes() {}

void MainFrame::slotElectricSchemeDisconnect() {}

void MainFrame::slotElectricSchemeAlignToGrid() {}

void MainFrame::slotElectricSchemeArrangement() {}

void MainFrame::slotDesignerElectricRemoved() {}
