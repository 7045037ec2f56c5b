// The main window: creating a project, from the new-project form or directly from the menu.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/historymanager.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/switchboardproject.h"
#include "gui/frames/newproject.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/welcomewidget.h"
#include "gui/widgets/information/information.h"
#include "gui/widgets/statustip.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"

#include <QApplication>
#include <QCursor>

namespace {

// Read by createNewProject for switchboard projects alone, where its boolean value becomes the new
// project's 3D view visibility.
const QString WORK_WITH_3D_KEY = QStringLiteral("Project/Work with 3D view");

/// The wait cursor for the lifetime of the object, so that no early return leaves it on.
class WaitCursor
{
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore, which the
    // destructor gives on return and on exception alike.
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore a second time for a single set and take away a cursor that some outer
    // code had put on.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// Builds the form on first use and connects it just that once; later calls return early, so one
// press of its button can't start createNewProject twice. createNewProject calls this too, because
// it takes the name and attributes from the form even when the form was never shown.
void MainFrame::ensureNewProjectForm()
{
    if (newProjectForm)
        return;
    auto* form = new NewProject(this);
    form->hide();
    newProjectForm = form;
    connectChecked(form, SIGNAL(signalCreateNewProject(Project::ProjectType)), this,
                   SLOT(createNewProject(Project::ProjectType)));
    connectChecked(form, SIGNAL(signalCancel()), this, SLOT(cancelNewProject()));
    form->resetForm();
}

void MainFrame::newProject()
{
    newActionStart(false);
    ensureNewProjectForm();
    auto* form = qobject_cast<NewProject*>(newProjectForm.data());
    // A form that already has a tab is left alone, so what the user has typed there isn't reset.
    if (!form || ui->mainTabs->indexOf(form) >= 0)
        return;
    form->resetForm();
    ui->mainTabs->addTab(form, tr("Creating new project"));
    ui->mainTabs->setCurrentWidget(form);
    form->setFocus(Qt::OtherFocusReason);
}

void MainFrame::newSwitchboardProject()
{
    createNewProject(Project::SWITCHBOARD_PROJECT);
}

void MainFrame::newComplexProject()
{
    createNewProject(Project::COMPLEX_PROJECT);
}

void MainFrame::createNewProject(Project::ProjectType type)
{
    newActionStart(false);
    ZOK_LOG(EMessage::INFO, QStringLiteral("Creating new project"));
    WaitCursor cursor;
    if (!previewMode && statusTip) {
        statusTip->showMessageInfo(tr("Creating new project..."), QString(), QString());
        // Painted at once, since the work below holds up the event loop and the window would
        // otherwise not redraw until it ends.
        repaint();
    }
    if (!projectManager) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Brak menedżera projektów"));
        return;
    }

    ProjectPtr project;
    // Declared outside the try, so that the handler can tell how far the creation got.
    ProjectGUI* tab = nullptr;
    try {
        project = projectManager->createNew(type);
        if (!project) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Nieznany typ projektu: %1").arg(int(type)));
            return;
        }
        // Change marking stays off while the project is filled in and gets its tab, so that the
        // setup doesn't count as a user's edit.
        project->setEnableChangedFlag(false);

        ensureNewProjectForm();
        auto* form = qobject_cast<NewProject*>(newProjectForm.data());

        if (type == Project::SWITCHBOARD_PROJECT)
            if (auto* switchboard = dynamic_cast<SwitchboardProject*>(project.get()))
                switchboard->setModelview3dVisible(Settings::getInstance()->getValue(WORK_WITH_3D_KEY).toBool());

        if (form) {
            // Name and attributes must be taken before resetForm below clears the form for the
            // next project.
            project->setProjectName(form->getProjectName());
            for (const std::shared_ptr<Parameter>& attribute : form->getAttributes())
                project->addParameter(attribute);
            form->resetForm();
            form->hide();
            const int formIndex = ui->mainTabs->indexOf(form);
            // removeTab takes the page out without deleting it, so the same form can be shown
            // again.
            if (formIndex >= 0)
                ui->mainTabs->removeTab(formIndex);
        }

        tab = new ProjectGUI(ui->mainTabs, project, commandManager);
        showNewProjectTab(project, tab);
        project->setEnableChangedFlag(true);
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
        // Nothing half-made stays behind: a project without its tab leaves the open list again.
        if (project && ui->mainTabs->indexOf(tab) < 0) {
            delete tab;
            project->setGUI(nullptr);
            historyManager->removeProjectHistory(project);
            projectManager->close(project);
        } else if (project) {
            project->setEnableChangedFlag(true);
        }
    }
}

// History, GUI link and expanded state are set before addTab, because adding the first page to an
// empty tab widget makes it current and emits its change signal immediately.
void MainFrame::showNewProjectTab(const ProjectPtr& project, ProjectGUI* tab)
{
    historyManager->createProjectHistory(project);
    connectChecked(tab, SIGNAL(signalCurrentTabChange(Designer*, Designer*)), this,
                   SLOT(slotCurrentPguiTabChange(Designer*, Designer*)));
    project->setGUI(tab);
    projectExpanded.set(project, true);

    ui->mainTabs->addTab(tab, getProjectIcon(project), project->getFileName());
    // A project changed from the start (one brought back from a crash session) shows it at once.
    setProjectTabText(project);
    ui->mainTabs->setCurrentWidget(tab);
    initializePguiSignals(tab);
    setCurrentDockWidget(ui->projectPanel);

    if (welcomeWidget) {
        // The project's tab is already in place here, so removing the welcome page doesn't leave
        // the tab widget empty.
        const int welcomeIndex = ui->mainTabs->indexOf(welcomeWidget);
        if (welcomeIndex >= 0) {
            ui->mainTabs->removeTab(welcomeIndex);
            welcomeWidget->hide();
        }
    }
    updateHistory();
}

// Puts the form away but keeps the object and its connections; newProject resets its contents when
// it opens the form again.
void MainFrame::cancelNewProject()
{
    if (!newProjectForm)
        return;
    newProjectForm->hide();
    const int index = ui->mainTabs->indexOf(newProjectForm);
    if (index >= 0)
        ui->mainTabs->removeTab(index);
}
