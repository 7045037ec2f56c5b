// The main window: view, zoom, scene-mode and dock actions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::closeToolboxEditionPage() {}

void MainFrame::slotToolBoxCurrentPageChange() {}

void MainFrame::slotToolBoxVisibilityChanged(bool visible) {}

void MainFrame::slotDesignerChangeView() {}

void MainFrame::slotDesignerTurnOffDimensioning() {}

void MainFrame::slotDesignerChangeBlockMode(Designer::TranslationBlockade blockade) {}

void MainFrame::slotDesignerChangeSnappingState(bool snapping) {}

void MainFrame::slotViewZoomIn() {}

void MainFrame::slotViewZoomOut() {}

void MainFrame::slotViewFitView() {}

void MainFrame::slotViewShowGrid() {}

void MainFrame::slotViewSnapToGrid() {}

void MainFrame::slotShowFiles(bool visible) {}

void MainFrame::slotShowLibraries(bool visible) {}

void MainFrame::slotShowProjectTree(bool visible) {}

void MainFrame::slotShowInformation(bool visible) {}

void MainFrame::slotShowToolbox(bool visible) {}

void MainFrame::slotViewFront() {}

void MainFrame::slotViewBack() {}

void MainFrame::slotViewLeft() {}

void MainFrame::slotViewRight() {}

void MainFrame::slotViewTop() {}

void MainFrame::slotViewBottom() {}

void MainFrame::slotViewIsometric() {}

void MainFrame::slotViewIsometricMirror() {}

void MainFrame::slotViewDimetric() {}

void MainFrame::slotViewDimetricMirror() {}

void MainFrame::slotZoom50Percent() {}

void MainFrame::slotZoom75Percent() {}

void MainFrame::slotZoom100Percent() {}

void MainFrame::slotZoom200Percent() {}

void MainFrame::slotSceneObjectTranslate(bool checked) {}

void MainFrame::slotSceneRotation(bool checked) {}

void MainFrame::slotSceneTranslate(bool checked) {}

void MainFrame::slotSceneBlockX(bool checked) {}

void MainFrame::slotSceneBlockY(bool checked) {}

void MainFrame::slotSceneBlockZ(bool checked) {}

void MainFrame::slotSceneDimensioning(bool checked) {}

void MainFrame::slotSceneDisableSnapping(bool checked) {}
