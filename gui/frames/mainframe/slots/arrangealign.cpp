// The main window: arrange and align actions.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::arrangeHorizontal() {}

void MainFrame::arrangeHorizontalEqualInterspace() {}

void MainFrame::arrangeHorizontaLleft() {}

void MainFrame::arrangeHorizontalRight() {}

void MainFrame::arrangeVertical() {}

void MainFrame::arrangeVerticalEqualInterspace() {}

void MainFrame::arrangeVerticalTop() {}

void MainFrame::arrangeVerticalBottom() {}

void MainFrame::arrangeAlongZ() {}

void MainFrame::arrangeAlongZEqualInterspace() {}

void MainFrame::arrangeAlongZFront() {}

void MainFrame::arrangeAlongZBack() {}

void MainFrame::arrangeBringToFront() {}

void MainFrame::arrangeSendToBack() {}

void MainFrame::arrangeGroup() {}

void MainFrame::arrangeUngroup() {}

void MainFrame::arrangeLock() {}

void MainFrame::arrangeUnlock() {}

void MainFrame::alignHorizontal() {}

void MainFrame::alignVertical() {}

void MainFrame::alignDepth() {}

void MainFrame::alignTop() {}

void MainFrame::alignBottom() {}

void MainFrame::alignLeft() {}

void MainFrame::alignRight() {}

void MainFrame::alignFront() {}

void MainFrame::alignBack() {}

void MainFrame::alignToLeftElement() {}

void MainFrame::alignToRightElement() {}

void MainFrame::alignToTopElement() {}

void MainFrame::alignToBottomElement() {}

void MainFrame::alignToFrontElement() {}

void MainFrame::alignToBackElement() {}
