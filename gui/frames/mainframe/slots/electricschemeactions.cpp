// The main window: electric scheme actions.

#include "gui/frames/mainframe/mainframe.h"

#include "command/cmd/designer/designerElectric/generateelectricalscheme.h"
#include "command/commandmanager.h"
#include "core/x/designer/designerelectric.h"
#include "gui/frames/powermanagementframe.h"
#include "gui/frames/projectgui.h"

#include <QPointer>
#include <QRect>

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

void MainFrame::slotElectricSchemeArrangement()
{
    PowerManagementFrame dialog(this);
    QPointer<DesignerElectric> designer = qobject_cast<DesignerElectric*>(getCurrentDesigner());
    if (!designer || !checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);
    if (!designer)
        return; // finishing the tools closed it

    // The dialog covers the designer.
    dialog.setGeometry(QRect(designer->mapToGlobal(QPoint(0, 0)), designer->size()));
    dialog.setElectricScheme(designer->getElectricScheme());
    if (dialog.exec() != QDialog::Accepted || !designer)
        return;
    ProjectGUI* tab = getProjectGui(designer);
    if (!tab)
        return;
    commandManager->execute(std::make_shared<cmd::GenerateElectricalScheme>(
        dialog.getPowerConnectionTree(), libraryManager, dialog.getAccessPosition(), tab, designer));
}

void MainFrame::slotDesignerElectricRemoved() {}
