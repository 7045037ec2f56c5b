// The main window: updating to the latest library versions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotProjectUpdateCompositionsToLatestVersion() {}

void MainFrame::slotProjectUpdateSymbolsToLatestVersions() {}

void MainFrame::slotCompositionPullFromLibrary() {}

void MainFrame::slotCompositionUpdateToLatestVersion() {}

void MainFrame::slotCompositionGroupPullFromLibrary() {}

void MainFrame::slotElectricElementPullSymbolFromLibrary() {}

void MainFrame::slotElectricElementAssignSymbolFromLibrary() {}
