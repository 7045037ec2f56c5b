// The main window: scene clicks.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::slotProjectSceneRightButtonClicked(QPoint point) {}

void MainFrame::slotProjectSceneClicked() {}

void MainFrame::slotProjectSceneDoubleClicked() {}

void MainFrame::slotProjectSceneLBReleased(QPoint point) {}
