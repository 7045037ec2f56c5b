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

bool MainFrame::isSaveWaiting(const ProjectPtr& project) const
{
    for (const auto& waiting : waitingSaves) {
        ProjectPtr p = waiting.lock();
        if (!p)
            continue;
        if (!project || p == project)
            return true;
    }
    return false;
}

bool MainFrame::isWriteRunning() const
{
    return !pendingProjectWrites.empty() || !pendingCompositionWrites.empty();
}

bool MainFrame::saveProject(ProjectPtr project, bool saveAs)
{
    return false;
}

void MainFrame::saveProject(bool saveAs) {}

void MainFrame::saveComposition(bool saveAs) {}

void MainFrame::saveAfterException() {}

void MainFrame::_slotFinishedReadTemplate(std::shared_ptr<BaseFile> file) {}

void MainFrame::saveComposition(QString path, CompositionPtr composition, ProjectPtr project) {}

void MainFrame::saveCompositionToPrivLibrary(QString path, CompositionPtr composition, ProjectPtr project) {}

void MainFrame::slotCompositionSaveAs() {}

void MainFrame::slotFinishedWriteSheetTemplate(std::shared_ptr<BaseFile> file) {}

void MainFrame::slotFinishedReadTemplate(std::shared_ptr<BaseFile> file) {}
