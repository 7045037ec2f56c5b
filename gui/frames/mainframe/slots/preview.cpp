// The main window: the preview mode of the program entry.
//
// The window itself stays hidden: the file is opened as the user would open it, and the project tab
// moves into a plain modal dialog that shows its designers, or only those of one type.

#include "gui/frames/mainframe/mainframe.h"

#include "core/model/projects/projectmanager.h"
#include "core/x/designer/designer.h"
#include "gui/frames/projectgui.h"
#include "io/files/zokfile.h"
#include "runner/splash/frameprogramstart.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace {

/// The selection mode in which the preview's designers show their content without editing it.
constexpr int PREVIEW_SELECTION_MODE = 25;

} // namespace

int MainFrame::preview(QString path, int designerType, FrameProgramStart* splash)
{
    const QList<ProjectPtr> before = projectManager ? projectManager->getAllProjects() : QList<ProjectPtr>();

    if (ZOKFile::isCompositionFile(path)) {
        if (splash)
            splash->slotSetCurrentDescription(tr("Opening composition..."));
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Every end of the file's read reaches the signal, also one that happens before the loop runs.
        bool ended = false;
        connect(this, &MainFrame::signalFinishedOpenCompositions, &loop, [&loop, &ended](bool) {
            ended = true;
            loop.quit();
        });
        createNewProject(Project::SWITCHBOARD_PROJECT);
        projectOpenComposition(path, nullptr);
        if (!ended) {
            deadline.start(entryWaitLimitMs);
            loop.exec();
        }
    } else {
        if (splash)
            splash->slotSetCurrentDescription(tr("Opening project..."));
        // The read runs at once: a file that gave no project is known when open returns, and a read
        // that ends without a project later (from the file dialog's choice) ends the wait as well.
        open(path, true, true, true, true);
        const QList<ProjectPtr> listed = projectManager ? projectManager->getAllProjects() : QList<ProjectPtr>();
        ProjectPtr added;
        for (const ProjectPtr& project : listed)
            if (!before.contains(project))
                added = project;
        if (added)
            waitForProjectTab(added, entryWaitLimitMs);
        else if (!listed.isEmpty() && !listed.first()->getGUI())
            waitForProjectTab(listed.first(), entryWaitLimitMs);
    }

    const QList<ProjectPtr> projects = projectManager ? projectManager->getAllProjects() : QList<ProjectPtr>();
    ProjectGUI* tab = projects.isEmpty() ? nullptr : qobject_cast<ProjectGUI*>(projects.first()->getGUI());
    if (!tab) {
        // No project, or one whose loads never ended: there is no tab to show.
        if (splash)
            splash->close();
        ZOK_LOG(EMessage::WARN, QStringLiteral("Project is no exist"));
        return -1;
    }

    QDialog dialog;
    dialog.setWindowTitle(projects.first()->getProjectName());
    dialog.setWindowIcon(windowIcon());
    try {
        const QVariant geometry = Settings::getInstance()->getValue(QStringLiteral("MainFrame.geometry"));
        if (geometry.userType() == QMetaType::QByteArray || geometry.userType() == QMetaType::QString)
            dialog.restoreGeometry(geometry.toByteArray());
    } catch (const BaseException&) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Problem z ustawieniem rozmiaru okna"));
    } catch (const std::exception&) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Problem z ustawieniem rozmiaru okna"));
    }
    auto* layout = new QVBoxLayout(&dialog);

    for (Designer* designer : tab->getDesigners()) {
        if (!designer)
            continue;
        designer->fitViewToScene();
        designer->setSelectionMode(static_cast<Designer::SelectionMode>(PREVIEW_SELECTION_MODE));
    }

    const auto type = static_cast<Designer::DesignerType>(designerType);
    const QList<Designer*> wanted = tab->getDesignersType(type);
    if (!wanted.isEmpty() && designerType != 4) {
        for (Designer* designer : tab->getDesigners())
            if (designer && !wanted.contains(designer))
                tab->removeDesigner(designer);
    }
    layout->addWidget(tab);
    tab->setVisible(true);

    if (splash)
        splash->close();
    const QPointer<ProjectGUI> shown(tab);
    // Fitted once more when the dialog stands at its own size: the first fit knew only the hidden tab's.
    QTimer::singleShot(0, &dialog, [shown] {
        if (shown)
            for (Designer* designer : shown->getDesigners())
                if (designer)
                    designer->fitViewToScene();
    });
    const int result = dialog.exec();
    // The tab ends with the dialog: closed as a project tab, so that the project does not keep it.
    if (shown)
        closeProjectTab(shown.data());
    return result;
}
