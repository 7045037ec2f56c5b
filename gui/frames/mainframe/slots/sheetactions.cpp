// The main window: sheet actions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotSheetComponentScaled(SheetComponentPtr component, REAL scaleX, REAL scaleY, gp_Vec translation,
                                         bool temporary)
{
}

void MainFrame::slotSheetComponentScaled(SheetComponentPtr component, QPointF from, QPointF to,
                                         SheetComponent::RectPosition position, bool temporary)
{
}

void MainFrame::slotSheetAddNewPage() {}

void MainFrame::slotSheetRemoveCurrentPage() {}

void MainFrame::slotProjectAddNewSheet() {}

void MainFrame::slotProjectAddNewValuation() {}

void MainFrame::slotSheetElementEdit() {}

void MainFrame::slotSheetElementClone(bool enable) {}

void MainFrame::slotSheetProjections() {}

void MainFrame::slotSheetImportElectricalScheme() {}

void MainFrame::slotSheetDrawing() {}

void MainFrame::slotSheetText() {}

void MainFrame::slotSheetImage() {}

void MainFrame::slotSheetImage3DModel() {}

void MainFrame::slotSheetDimensioning() {}

void MainFrame::slotSheetTechnicalDescriptions() {}

void MainFrame::slotSheetAddProjectQrCode() {}

void MainFrame::slotSheetSettings() {}
