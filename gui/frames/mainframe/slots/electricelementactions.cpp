// The main window: electric element actions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotEditElectricLabel() {}

void MainFrame::slotElectricElementGroup() {}

void MainFrame::slotElectricElementHideElectricElement(bool hide) {}

void MainFrame::slotElectricElementUseInNewDesigner() {}

void MainFrame::slotElectricElementFindIn3DView() {}

void MainFrame::slotElectricElementMirror() {}

void MainFrame::slotElectricElementSetCustomFont() {}

void MainFrame::slotElectricElementRotateRight() {}

void MainFrame::slotElectricElementRotateLeft() {}

void MainFrame::slotElectricElementApplyRotationPermanent() {}

void MainFrame::slotElectricElementAddNode() {}

void MainFrame::slotElectricElementAddElectricLabel() {}

void MainFrame::slotElectricElement_Remove_electric_representation() {}

void MainFrame::slotElectricElementNodeEdit() {}

void MainFrame::slotElectricGroupUngroup() {}

void MainFrame::slotProjectNewElectricElement() {}
