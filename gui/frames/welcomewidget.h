#pragma once

#include "workbench_export.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class MainFrame;
class PMSession;
class WaitWidget;

namespace Ui {
class WelcomeWidget;
}

/// The welcome page: the main window's tab while no project is open. It offers a new project, a
/// project from a file, the last opened projects, the sample solutions and the restore of a session
/// that ended unexpectedly; it shows the program and library versions and the maker's news. Every
/// action is a signal to the main window or a call of its project manager and project opening.
class WORKBENCH_EXPORT WelcomeWidget : public QWidget
{
    Q_OBJECT

public:
    /// How many of the newest recent projects the page lists.
    static constexpr int SHOWN_PROJECTS = 5;

    WelcomeWidget(MainFrame* mainFrame, QWidget* parent = nullptr);
    ~WelcomeWidget() override;

    /// Fills the page: the restore button hidden, the version line, the last projects from the
    /// settings and a new news view for the service address and client of this moment. The news view
    /// is made one event-loop turn after the page shows (it starts the web engine), or when asked for.
    void refreshPage();
    /// The program's and the libraries' versions under the page's title.
    void showLibrariesVersion();
    /// Offers to restore a session that ended unexpectedly, thins the stored session files to the
    /// newest five and starts the project manager's session writer.
    void checkLastSession();
    /// Takes the recent projects, oldest first as the settings keep them, and shows a button for each
    /// of the last five whose file exists, the last path on top.
    void setLastProjects(const QStringList& paths);
    /// The list last given to setLastProjects.
    QStringList getLastProjects() const { return lastProjects; }
    /// The paths of the project buttons, top first.
    QStringList getShownProjects() const;
    /// Ends the busy state: every button of the page enabled again, no opening pending, the busy
    /// overlay hidden. The main window calls it when it shows the page again.
    void resetWaiting();
    /// One opening started from the page has ended (read, refused or declined); the overlay stays as
    /// it is. The count never falls below 0: openings started elsewhere end here too.
    void openingDone();
    /// Openings started from the page and not yet ended.
    int getOpeningCount() const { return openingCount; }
    WaitWidget* getWaitWidget() const { return waitWidget; }
    /// The current news view (a Messages of the news view's library), made now if it is still due; null
    /// when that library cannot be loaded.
    QWidget* getMessages();

    // ---- signals62
signals:
    /// The page asks the main window for a new project.
    void signalNewProject();
    /// The page asks the main window to open a project chosen in a file dialog.
    void signalOpenProject();
    /// The page asks the main window to open the project file.
    void signalOpenProject(QString path);
    /// The page asks the main window to show the sample solutions.
    void signalViewSampleSolutions();
    // ---- end signals62

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void last_project_clicked();
    void restoreLastSession();

private:
    void clearLastProjects();
    void showBusy();
    void scheduleNews();
    /// Makes the news view of the last refresh, once.
    void buildNews();

    Ui::WelcomeWidget* ui = nullptr;
    MainFrame* mainFrame = nullptr;
    WaitWidget* waitWidget = nullptr;
    QWidget* messages = nullptr;
    int openingCount = 0;
    std::shared_ptr<PMSession> session;
    QStringList lastProjects;
    /// The news view's service address and client, read when the page was filled.
    QString newsAddress;
    QString newsClient;
    bool newsDue = false;
};
