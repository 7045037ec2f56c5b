// The sample-solutions command: the source dialog picks the network or the local viewer, which is
// made once, shown as a tab and hands a chosen solution back as a temporary project file.
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/solutionsViewer/dialogsolutionssource.h"
#include "gui/frames/solutionsViewer/solutionsviewerlocal2.h"
#include "gui/frames/solutionsViewer/solutionsviewerweb2.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/permanent/solutionpermanent.h"
#include "system/logger/emessage.h"
#include "system/system.h"
#include "ui_mainframe.h"

// Leaves early for the BRUX provider or when no source was chosen; otherwise it finds or builds
// the viewer for that source, wires it to the window once, and brings its tab forward. Signals run
// both ways: projects saved by the viewer reach open() or openProjectToComplex(), while the
// window's projectReaded and move signals go back to the viewer. Only a view that is not yet a tab
// is added and loaded.
void MainFrame::showSampleSolutions()
{
    if (System::isBruxProvider()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Blocked for BRUX"));
        return;
    }
    DialogSolutionsSource::SolutionsSource source = DialogSolutionsSource::Undefined;
    {
        DialogSolutionsSource dialog(this);
        source = dialog.getSolutionsSource();
    }
    if (source == DialogSolutionsSource::Undefined) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Przerwano wyświetlenie przykładowych rozwiązań"));
        return;
    }

    const bool local = source == DialogSolutionsSource::Local;
    // A reference to the member itself, so the assignment below updates the right one of the two.
    // A QPointer turns null when its widget is destroyed, and the next call then builds a new
    // viewer.
    QPointer<QWidget>& kept = local ? solutionsViewerLocal : solutionsViewerWeb;
    auto* view = qobject_cast<SolutionsWidget2*>(kept.data());
    if (!view) {
        if (local)
            view = new SolutionsViewerLocal2(taskManager, this);
        else
            view = new SolutionsViewerWeb2(taskManager, this);
        kept = view;
        view->setToolWidget(dialogManager ? dialogManager->getSolutionPermanent() : nullptr);
        connect(view, &SolutionsWidget2::temporaryProjectSaved, this,
                [this](QString path, bool readAtOnce, bool rememberFolder) { open(path, readAtOnce, rememberFolder); });
        connect(view, &SolutionsWidget2::temporaryProjectSavedForComplex, this,
                qOverload<QString>(&MainFrame::openProjectToComplex));
        connect(this, &MainFrame::projectReaded, view, &SolutionsWidget2::temporaryProjectReaded);
        connect(this, &MainFrame::signalMoveEvent, view, &SolutionsWidget2::mainframeMoved);
    }
    // A view already among the tabs is only brought forward.
    if (ui->mainTabs->indexOf(view) >= 0) {
        ui->mainTabs->setCurrentWidget(view);
        return;
    }
    ui->mainTabs->addTab(view, tr("Solutions"));
    ui->mainTabs->setCurrentWidget(view);
    // A viewer that outlived the removal of its tab comes through here again, so its solutions are
    // loaded anew.
    view->loadSolutions(false);
}
