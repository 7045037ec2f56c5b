// The main window: quitting.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/cmd/base.h"
#include "core/model/projects/projectmanager.h"
#include "gui/frames/basicsettings.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/management/tasks/taskviewer.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/settingsframe.h"
#include "gui/widgets/taskwidget.h"
#include "io/checkmovrel.h"
#include "io/files/basefile.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/signals.h"
#include "system/system.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <functional>

namespace {

bool settingBool(const char* key)
{
    return Settings::getInstance()->getValue(QString::fromLatin1(key)).toBool();
}

/// Serves this thread's events until nothing runs any more or the limit has passed, looking every
/// pollMs; true when nothing runs.
bool serveWhile(const std::function<bool()>& running, int limitMs, int pollMs)
{
    if (!running())
        return true;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!running() || clock.elapsed() >= limitMs)
            loop.quit();
    });
    poll.start(pollMs);
    loop.exec();
    return !running();
}

} // namespace

bool MainFrame::waitForRunningWrites(int limitMs)
{
    // Writes of this window and of anyone else: a file being written must not be cut off by the end
    // of the program.
    return serveWhile([this] { return isWriteRunning() || !BaseFile::getFilesToWriteInWorking().isEmpty(); }, limitMs,
                      20);
}

QList<QPointer<Task>> MainFrame::stopRunningTasks(bool updaterWaits)
{
    // Every task but the file transfers is asked to stop; a file being written is let finish
    // (bounded), since a write cut off leaves no file at all.
    QList<QPointer<Task>> toStop;
    QList<QPointer<Task>> commands;
    if (!taskManager)
        return commands;
    for (TaskWidget* row : taskManager->getViewer()->getRows()) {
        Task* task = row ? taskManager->getActiveTask(row->getID()) : nullptr;
        if (task && !qobject_cast<BaseFile*>(task) && !(updaterWaits && task == checkMovrel))
            toStop << task;
    }
    for (const QPointer<Task>& task : toStop) {
        if (task && task->isRunning()) {
            task->cancel();
            // A command changes its project until it has ended; other work is only asked to stop.
            if (qobject_cast<cmd::Base*>(task.data()))
                commands << task;
        }
    }
    return commands;
}

bool MainFrame::waitForStoppedTasks(const QList<QPointer<Task>>& tasks, int limitMs)
{
    // A command asked to stop reaches its next checkpoint first, and on its way out it still hands work
    // to this thread (the scene, the dimension pass): the loop below serves that.
    auto running = [&tasks] {
        for (const QPointer<Task>& task : tasks)
            if (task && task->isRunning())
                return true;
        return false;
    };
    return serveWhile(running, limitMs, 10);
}

bool MainFrame::quit(bool noFinalQuestion)
{
    // A save that waits for its write runs a nested event loop below this call: quitting now would
    // pull the window away from under it.
    if (isSaveWaiting()) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Zamykanie odrzucone: zapis projektu oczekuje na zakończenie"));
        return false;
    }
    // The questions and the waits for writes below run nested event loops, where a second close of the
    // window would start another quit over this one.
    if (quitRunning) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Zamykanie odrzucone: zamykanie już trwa"));
        return false;
    }
    quitRunning = true;
    struct Running
    {
        bool& flag;
        ~Running() { flag = false; }
    } running{quitRunning};

    // 1. An updater that waits for the program to end is no work to ask about; it keeps watching until
    // the quit is agreed (a refused quit leaves it waiting) and is stopped at the end.
    const bool updaterWaits = checkMovrel && checkMovrel->isUpdateWaitingForclose() && checkMovrel->isRunning();
    int runningTasks = taskManager ? taskManager->getCountTask() : 0;
    if (updaterWaits && taskManager->getTaskId(checkMovrel) != TaskManager::noTaskId)
        --runningTasks;

    // A refused quit leaves the program as it was: the error reports, which the answer below turns off
    // for a forced quit, come back on when the quit does not go through.
    const bool reportsBefore = signals_isErrorReportSending();
    auto reportsBack = qScopeGuard([reportsBefore] { signals_setErrorReportSending(reportsBefore); });

    // 2. Running tasks.
    if (runningTasks > 0) {
        const auto answer = QMessageBox::question(
            this, tr("Closing ZOK2..."),
            tr("Application is currently executing tasks. Do you want to break all tasks and force to quit?"),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return false;
        signals_setErrorReportSending(false);
        // A stopped command may still change its project on its way out: nothing is saved before it
        // has ended.
        if (!waitForStoppedTasks(stopRunningTasks(updaterWaits), quitTaskWaitLimitMs)) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Zamykanie odrzucone: przerwane zadania nie zakończyły się"));
            return false;
        }
    }
    // Writes under way end first (bounded), so that the projects' change flags tell their outcome
    // before anyone is asked about unsaved work.
    if (!waitForRunningWrites(quitWriteWaitLimitMs))
        ZOK_LOG(EMessage::WARN, QStringLiteral("Zapis plików nie zakończył się przed zamknięciem programu"));

    // 3-4. Changed projects.
    const QList<ProjectPtr> projects = projectManager ? projectManager->getAllProjects() : QList<ProjectPtr>();
    QMessageBox box(QMessageBox::Question, tr("Closing ZOK2..."), QString(), QMessageBox::NoButton, this);
    const QMessageBox::StandardButtons projectButtons =
        projects.size() > 1 ? (QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll | QMessageBox::Cancel)
                            : (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    bool askedAboutProject = false;
    if (settingBool("Confirmation messages showing/Project save")) {
        for (const ProjectPtr& project : projects) {
            if (!project || !project->isChangedAny())
                continue;
            if (ProjectGUI* page = projectTabOf(project))
                ui->mainTabs->setCurrentWidget(page);
            askedAboutProject = true;
            box.setStandardButtons(projectButtons);
            box.setText(
                tr("The project: \"%1\" has been modified since the last save.").arg(project->getProjectName()));
            box.setInformativeText(tr("Do you want to save now?"));
            box.setDefaultButton(QMessageBox::Yes);
            const int answer = box.exec();
            if (answer == QMessageBox::Yes) {
                if (!saveProjectAndWaitForFinished(project))
                    return false;
            } else if (answer == QMessageBox::No) {
                continue;
            } else if (answer == QMessageBox::NoToAll) {
                break;
            } else {
                return false;
            }
        }
    }

    // 5. The quit question.
    if (!askedAboutProject && settingBool("Confirmation messages showing/Quit") && !noFinalQuestion) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setText(tr("Do you want to quit now?"));
        box.setInformativeText(QString());
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return false;
    }

    // A write started by a save above (or before the quit) ends before the window goes.
    if (!waitForRunningWrites(quitWriteWaitLimitMs))
        ZOK_LOG(EMessage::WARN, QStringLiteral("Zapis plików nie zakończył się przed zamknięciem programu"));

    if (updaterWaits)
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("Movrel is waiting for zok2 close. Stop movrel task"));
    stopUpdaterTask();

    // 6. The window layout.
    if (!SettingsFrame::isRestoreDefault() && !BasicSettings::isRestoreDefault()) {
        Settings* settings = Settings::getInstance();
        settings->setValue(QStringLiteral("MainFrame.state"), saveState(0));
        settings->setValue(QStringLiteral("MainFrame.geometry"), saveGeometry());
        settings->setValue(QStringLiteral("MainFrame.Library.Splitter.State"), ui->splitterLibrary->saveState());
    }

    // 7-8.
    System::setProgramRunning(false);
    for (int i = 0; i < ui->mainTabs->count(); ++i) {
        if (auto* tab = qobject_cast<ProjectGUI*>(ui->mainTabs->widget(i)))
            tab->deactivateAllDesigners();
    }
    reportsBack.dismiss();
    return true;
}

void MainFrame::endOnTerminationSignal(int signal)
{
    // Nobody may be there to answer a question: nothing is asked, and unsaved work is kept in the
    // session for the next start. A quit that waits below this call is left to end with the loop.
    ZOK_LOG(EMessage::INFO, QStringLiteral("Zamykanie programu po sygnale %1").arg(signal));
    const bool updaterWaits = checkMovrel && checkMovrel->isUpdateWaitingForclose() && checkMovrel->isRunning();
    if (!waitForStoppedTasks(stopRunningTasks(updaterWaits), quitTaskWaitLimitMs))
        ZOK_LOG(EMessage::WARN, QStringLiteral("Przerwane zadania nie zakończyły się przed zamknięciem programu"));
    if (!waitForRunningWrites(quitWriteWaitLimitMs))
        ZOK_LOG(EMessage::WARN, QStringLiteral("Zapis plików nie zakończył się przed zamknięciem programu"));

    const QList<ProjectPtr> projects = projectManager ? projectManager->getAllProjects() : QList<ProjectPtr>();
    bool unsaved = false;
    for (const ProjectPtr& project : projects)
        unsaved = unsaved || (project && project->isChangedAny());

    stopUpdaterTask();
    if (!SettingsFrame::isRestoreDefault() && !BasicSettings::isRestoreDefault()) {
        Settings* settings = Settings::getInstance();
        settings->setValue(QStringLiteral("MainFrame.state"), saveState(0));
        settings->setValue(QStringLiteral("MainFrame.geometry"), saveGeometry());
        settings->setValue(QStringLiteral("MainFrame.Library.Splitter.State"), ui->splitterLibrary->saveState());
    }
    System::setProgramRunning(false);
    for (int i = 0; i < ui->mainTabs->count(); ++i) {
        if (auto* tab = qobject_cast<ProjectGUI*>(ui->mainTabs->widget(i)))
            tab->deactivateAllDesigners();
    }
    if (projectManager)
        projectManager->closeSession(unsaved);
    endedWithUnsavedWork = unsaved;
    if (unsaved)
        ZOK_LOG(EMessage::INFO, QStringLiteral("Niezapisane projekty zostają w sesji do odtworzenia"));
    QCoreApplication::exit(0);
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    if (!quit(false)) {
        event->ignore();
        return;
    }
    if (projectManager)
        projectManager->closeSession();
    event->accept();
}
