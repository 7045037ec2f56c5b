#pragma once

#include "workbench_export.h"

#include <QStringList>
#include <QWidget>

class MainFrame;
class QListWidget;
class QProgressBar;

/// The welcome page: the first tab of the main window's tab widget, with the recent projects.
class WORKBENCH_EXPORT WelcomeWidget : public QWidget
{
    Q_OBJECT

public:
    /// How many of the newest recent projects the page lists.
    static constexpr int SHOWN_PROJECTS = 5;

    WelcomeWidget(MainFrame* mainFrame, QWidget* parent = nullptr);
    ~WelcomeWidget() override;

    /// Offers to restore a session that ended unexpectedly and starts the project manager's session
    /// writer. Nothing without a project manager.
    void checkLastSession();
    /// Takes the recent projects, oldest first as the settings keep them, and rebuilds the page's list
    /// from the newest five, newest first.
    void setLastProjects(const QStringList& paths);
    /// The list last given to setLastProjects.
    QStringList getLastProjects() const { return lastProjects; }
    /// The paths the page lists, newest first.
    QStringList getShownProjects() const;
    /// Ends the busy state: every child widget enabled again, the busy counter reset, the wait
    /// indicator hidden.
    void unblock();
    int getBusyCount() const { return busyCount; }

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

private:
    MainFrame* mainFrame = nullptr;
    QStringList lastProjects;
    QListWidget* projectList = nullptr;
    QProgressBar* waitIndicator = nullptr;
    int busyCount = 0;
};
