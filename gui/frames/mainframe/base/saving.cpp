// The main window: saving projects and compositions, and the ends of their writes.

#include "gui/frames/mainframe/mainframe.h"

bool MainFrame::saveProjectAndWaitForFinished(ProjectPtr project)
{
    return false;
}

void MainFrame::save() {}

void MainFrame::saveAs() {}

void MainFrame::saveAll() {}

void MainFrame::slotFinishedWriteComposition(std::shared_ptr<BaseFile> file) {}

void MainFrame::slotFinishedWriteProject(std::shared_ptr<BaseFile> file) {}

void MainFrame::slotCompositionSave() {}
