#pragma once

#include "corpus_export.h"

#include "core/model/projects/cuid.h"
#include "core/model/projects/project.h"
#include "system/task.h"

#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>

#include <atomic>
#include <memory>

class PMSession;
class ProjectManager;
class QTimer;

/// The background thread that saves the open projects' session at a fixed interval
/// ("Sessions/Auto save delay" seconds, at least one). Created with its timer running; the thread
/// saves once per tick after startSessionWriter started it.
class CORPUS_EXPORT SessionWriter : public Task
{
    Q_OBJECT

public:
    explicit SessionWriter(ProjectManager* manager);
    /// Stops the thread (at most 5000 ms) and the timer.
    ~SessionWriter() override;

    /// True at once when already told to stop; otherwise tells the thread to stop and returns
    /// whether it ended within the time.
    bool stopRunning(int milliseconds);
    bool isWriting() const { return running.load(); }
    /// The interval of the timer in milliseconds.
    int getInterval() const;

signals:
    void stopLoop();

protected:
    void run() override;
    void onCancelRequested() override { requestStop(); }

private:
    friend class ProjectManager;
    /// Clears the flag and wakes the thread; false when it was cleared already.
    bool requestStop();
    /// The manager goes while the thread still runs: the thread reads it no more.
    void forgetManager();

    QMutex managerMutex; // guards manager against forgetManager
    ProjectManager* manager;
    QTimer* timer;
    std::atomic<bool> running{true};
    /// The file of the writer's latest save; written by the thread, read once it has ended.
    QString lastPath;
};

/// The projects open in the program, in the order they were opened, the current one, and the
/// crash-recovery session with its writer. Used on the user-interface thread; the writer thread
/// reads the list, so the list and the current project are guarded by one mutex. Not copyable.
class CORPUS_EXPORT ProjectManager
{
public:
    ProjectManager();
    /// Clears the projects' display, stops the writer (waiting at most 30 s; a writer still running then
    /// is cut off from the manager and left to delete itself, it is never deleted while it runs) and
    /// drops the session.
    ~ProjectManager();
    ProjectManager(const ProjectManager&) = delete;
    ProjectManager& operator=(const ProjectManager&) = delete;

    /// Appends the project, also when it is already open.
    void addProject(ProjectPtr project);
    /// Removes one occurrence; a project not open is logged.
    void close(ProjectPtr project);
    /// Stops the writer and saves the session once more, marked closed. With no project open the
    /// writer's latest file goes instead: it holds projects the user closed, and a session ended in
    /// order leaves no snapshot that reads as unfinished.
    void closeSession();
    /// The same, for an end that the user did not ask for (a log-out, a shut-down): with keepForRestore
    /// the session saved last is not marked closed, so that the next start offers to restore the
    /// projects with unsaved work.
    void closeSession(bool keepForRestore);
    bool containComplexProject() const;
    /// A new switchboard (0) or complex (1) project, appended and initialised; not made current.
    /// Any other type gives an empty pointer.
    ProjectPtr createNew(Project::ProjectType type);
    QList<ProjectPtr> getAllProjects() const;
    /// The current project while it is open, else empty.
    ProjectPtr getCurrent() const;
    /// The first open project with the path; "\" and "/" count as one, letter case counts.
    ProjectPtr getProject(const QString& path) const;
    std::shared_ptr<PMSession> getSession() const { return session; }
    SessionWriter* getSessionWriter() const { return sessionWriter; }
    /// Throws "Given project doesn't exists in project manager." for a project not open without
    /// addIfMissing (the current project is cleared first).
    void setCurrent(ProjectPtr project, bool addIfMissing);
    void startSessionWriter();
    void updateLanguage();
    /// Marks the user compositions of every project as from the private library when the set holds
    /// their identity.
    void updatePrivateCompositions(const QSet<CUID>& privateIds);

private:
    /// Stops the writer, serving its copy requests meanwhile; whether it ended within the time.
    bool stopWriter(int milliseconds);
    void recomputeComplex();

    mutable QMutex mutex;
    QList<ProjectPtr> projects;
    ProjectPtr currentProject;
    std::shared_ptr<PMSession> session;
    SessionWriter* sessionWriter = nullptr;
    bool complexProjectOpen = false;
};
