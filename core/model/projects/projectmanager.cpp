/*
 * Keeps the list of open projects and the current one behind a mutex, and saves them at intervals
 * from a thread of its own. On each tick of its timer the SessionWriter takes a snapshot of the
 * list from the ProjectManager, hands it to the shared PMSession and removes the previous session
 * file once a new one is written. The thread runs only after startSessionWriter and has to be
 * stopped before the manager uses the session for a last save. While stopping it, the manager
 * keeps serving the copies the session may be waiting for, since otherwise each thread would wait
 * for the other.
 */
#include "core/model/projects/projectmanager.h"

#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/pmsession.h"
#include "core/model/projects/switchboardproject.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QMutexLocker>
#include <QTimer>

#include <algorithm>

namespace {

// How long closeSession and the writer's destructor wait for the thread to end.
constexpr int STOP_TIMEOUT_MS = 5000;
/// The longest wait of the manager's end for a save of the writer under way.
constexpr int SHUTDOWN_LIMIT_MS = 30000;
constexpr int DEFAULT_DELAY_S = 30;

/// Seconds between two saves. A delay of 0 would fire without pause and copy every project on the
/// user-interface thread over and over: one second is the least.
int readDelaySeconds()
{
    // The setting may arrive as a TypeInt or as something QVariant can turn into an int; anything
    // else keeps the default. 45 stays 45, while 0, -5 or a text that is no number (toInt gives 0)
    // all come out as 1.
    int seconds = DEFAULT_DELAY_S;
    try {
        const QVariant value = Settings::getInstance()->getValue(QStringLiteral("Sessions/Auto save delay"));
        if (value.canConvert<TypeInt>() && value.userType() == qMetaTypeId<TypeInt>())
            seconds = value.value<TypeInt>().getValue();
        else if (value.canConvert<int>())
            seconds = value.toInt();
    } catch (const BaseException&) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Defaulting to 30s session delay"));
        seconds = DEFAULT_DELAY_S;
    }
    return std::max(seconds, 1);
}

/// "Sessions/Use session system"; unreadable counts as on.
bool sessionSystemOn(bool logDefault)
{
    try {
        return Settings::getInstance()->getValue(QStringLiteral("Sessions/Use session system")).toBool();
    } catch (const BaseException&) {
        if (logDefault)
            ZOK_LOG(EMessage::WARN, QStringLiteral("Defaulting to use session system"));
        return true;
    }
}

QString slashed(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

} // namespace

// ---- SessionWriter

SessionWriter::SessionWriter(ProjectManager* manager) : Task(nullptr), manager(manager), timer(new QTimer(this))
{
    // The timer belongs to the thread that creates the writer, not to the one that runs it, so it
    // ticks only while the creating thread processes events. The delay is read once, here; a later
    // change of the setting does not reach this writer.
    timer->start(readDelaySeconds() * 1000);
}

SessionWriter::~SessionWriter()
{
    if (requestStop())
        wait(STOP_TIMEOUT_MS);
    timer->stop();
}

// Waits while run holds the lock to take its snapshot. Once this returns, the writer no longer
// touches the manager: on its next round it finds null and leaves the loop.
void SessionWriter::forgetManager()
{
    QMutexLocker lock(&managerMutex);
    manager = nullptr;
}

int SessionWriter::getInterval() const
{
    return timer->interval();
}

// The exchange lets only one caller find the flag set, so the signal goes out once per run. The
// flag is cleared before the signal, because run checks it as soon as its loop wakes.
bool SessionWriter::requestStop()
{
    if (!running.exchange(false))
        return false;
    emit stopLoop();
    return true;
}

// Returns true as well when a stop had been requested earlier, without waiting for the thread in
// that case.
bool SessionWriter::stopRunning(int milliseconds)
{
    if (!requestStop())
        return true;
    return wait(milliseconds);
}

void SessionWriter::run()
{
    runGuarded(ZOK_TASK_UNKNOWN_EXCEPTION("void SessionWriter::run()"), [this] {
        if (!sessionSystemOn(true))
            return;
        QEventLoop loop;
        const auto tick = connect(timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        const auto stop = connect(this, &SessionWriter::stopLoop, &loop, &QEventLoop::quit);
        try {
            while (running.load()) {
                loop.exec();
                // Both a tick and a stop end the loop; the flag tells which of them it was.
                if (!running.load())
                    break;
                QList<ProjectPtr> open;
                std::shared_ptr<PMSession> session;
                {
                    // Held only for the snapshot and not during the save, which can take long and
                    // would block forgetManager. The shared pointers copied here keep the projects
                    // and the session alive even if the manager goes away meanwhile.
                    QMutexLocker lock(&managerMutex);
                    if (!manager)
                        break;
                    open = manager->getAllProjects();
                    session = manager->getSession();
                }
                if (open.isEmpty())
                    continue;
                session->setProjects(open);
                const QString path = session->save();
                // A failed save keeps the previous file: it is the last good one.
                if (path.isEmpty())
                    continue;
                // The old file goes only after the new one exists. When save returns the same path
                // again, that file is the new one and must stay.
                if (!lastPath.isEmpty() && lastPath != path)
                    QFile::remove(lastPath);
                lastPath = path;
            }
        } catch (const BaseException& e) {
            // The try surrounds the whole loop, so an exception that gets here ends the periodic
            // saving of this run, not just one save.
            ZOK_LOG(EMessage::ERR, QStringLiteral("Błąd podczas zapisu sesji: ") + e.getMessage());
        } catch (const BaseException* e) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Błąd podczas zapisu sesji: ") + (e ? e->getMessage() : QString()));
        } catch (const char* text) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Błąd podczas zapisu sesji: ") + QString::fromUtf8(text));
        }
        disconnect(tick);
        disconnect(stop);
    });
}

// ---- ProjectManager

ProjectManager::ProjectManager() : session(std::make_shared<PMSession>()), sessionWriter(new SessionWriter(this)) {}

ProjectManager::~ProjectManager()
{
    for (const auto& project : getAllProjects())
        project->clearContext();
    {
        QMutexLocker lock(&mutex);
        projects.clear();
    }
    if (stopWriter(SHUTDOWN_LIMIT_MS)) {
        delete sessionWriter;
    } else {
        // A save that does not end (a file system that hangs) must not hold the program's end: the writer
        // is cut off from this manager and deletes itself should it ever end. A running thread is never
        // deleted.
        ZOK_LOG(EMessage::ERR, QStringLiteral("The session writer did not stop; it is left to end on its own"));
        sessionWriter->forgetManager();
        QObject::connect(sessionWriter, &QThread::finished, sessionWriter, &QObject::deleteLater);
        // The thread may have finished between the failed wait and the connect, and then the
        // signal is already past. Asking for deletion twice does no harm.
        if (sessionWriter->isFinished())
            sessionWriter->deleteLater();
    }
    sessionWriter = nullptr;
    session.reset();
    currentProject.reset();
}

bool ProjectManager::stopWriter(int milliseconds)
{
    sessionWriter->requestStop();
    // A save of the writer may wait for its copy on this thread: serve it, or both would wait.
    QDeadlineTimer deadline(milliseconds);
    while (true) {
        session->servePendingCopy();
        // Waits in slices of at most 10 ms, so a copy the writer asks for is served soon; with 4
        // ms left the slice is 4 ms.
        if (sessionWriter->wait(QDeadlineTimer(std::min<qint64>(deadline.remainingTime(), 10))))
            return true;
        if (deadline.hasExpired())
            return sessionWriter->isFinished() || !sessionWriter->isRunning();
    }
}

// Adding can only turn the complex flag on, so the list need not be searched. The project does not
// become the current one.
void ProjectManager::addProject(ProjectPtr project)
{
    QMutexLocker lock(&mutex);
    projects.append(project);
    if (project && project->isComplex())
        complexProjectOpen = true;
}

// Takes no lock itself; close calls it with the mutex held. With two complex projects open,
// closing one leaves the flag true, which is why it is worked out from the list.
void ProjectManager::recomputeComplex()
{
    complexProjectOpen =
        std::any_of(projects.begin(), projects.end(), [](const ProjectPtr& p) { return p && p->isComplex(); });
}

void ProjectManager::close(ProjectPtr project)
{
    QMutexLocker lock(&mutex);
    const int index = projects.indexOf(project);
    if (index < 0) {
        lock.unlock();
        ZOK_LOG(EMessage::WARN, QStringLiteral("Close project is not exist!!!"));
        return;
    }
    projects.removeAt(index);
    // Closing the current project leaves none current; no other is chosen in its place.
    if (currentProject == project)
        currentProject.reset();
    recomputeComplex();
}

void ProjectManager::closeSession()
{
    closeSession(false);
}

void ProjectManager::closeSession(bool keepForRestore)
{
    // The writer is stopped first because it uses the same session and owns lastPath. If it does
    // not end in time, neither the last save nor the removal of its file is done.
    const bool ended = stopWriter(STOP_TIMEOUT_MS);
    const QList<ProjectPtr> open = getAllProjects();
    session->setProjects(open);
    if (!keepForRestore)
        session->close();
    if (!ended) {
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Nie udało się zatrzymać wątku sesji, sesja nie zapisana przy zamknięciu!"));
        return;
    }
    if (open.isEmpty()) {
        // The writer has ended: its last path is settled.
        if (!sessionWriter->lastPath.isEmpty() && QFile::remove(sessionWriter->lastPath))
            ZOK_LOG(EMessage::DEBUG, QStringLiteral("session of closed projects removed"));
        sessionWriter->lastPath.clear();
        return;
    }
    // The last save, made here on the calling thread, catches what changed since the writer's last
    // tick.
    if (sessionSystemOn(false))
        session->save();
}

bool ProjectManager::containComplexProject() const
{
    QMutexLocker lock(&mutex);
    return complexProjectOpen;
}

ProjectPtr ProjectManager::createNew(Project::ProjectType type)
{
    ProjectPtr project;
    if (type == Project::SWITCHBOARD_PROJECT)
        project = std::make_shared<SwitchboardProject>(true);
    else if (type == Project::COMPLEX_PROJECT)
        project = std::make_shared<ComplexProject>();
    else
        return nullptr;
    // The project is in the list before it is initialised, and the mutex is free again by then, so
    // initProject may call the manager. An unknown type has returned null above and adds nothing.
    addProject(project);
    project->initProject();
    return project;
}

// Returns a copy of the list, so callers go through it without the lock and may call the manager
// meanwhile. The shared pointers keep a project alive even if it is closed during the walk.
QList<ProjectPtr> ProjectManager::getAllProjects() const
{
    QMutexLocker lock(&mutex);
    return projects;
}

ProjectPtr ProjectManager::getCurrent() const
{
    QMutexLocker lock(&mutex);
    return projects.contains(currentProject) ? currentProject : nullptr;
}

// Both paths are compared with forward slashes, so a\b matches a/b; upper and lower case still
// count as different. The first match is returned, or null.
ProjectPtr ProjectManager::getProject(const QString& path) const
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("*ProjectManager::getProject"));
    const QString wanted = slashed(path);
    QMutexLocker lock(&mutex);
    for (const auto& project : projects) {
        if (project && slashed(project->getFilePath()) == wanted)
            return project;
    }
    return nullptr;
}

void ProjectManager::setCurrent(ProjectPtr project, bool addIfMissing)
{
    QMutexLocker lock(&mutex);
    if (projects.contains(project)) {
        currentProject = project;
        return;
    }
    if (addIfMissing) {
        // Does the work of addProject in place, because the mutex is already held here.
        projects.append(project);
        if (project && project->isComplex())
            complexProjectOpen = true;
        currentProject = project;
        return;
    }
    // Without a match the current project is dropped first, so none is current after the exception
    // either. A null project simply clears it, without an exception.
    currentProject.reset();
    if (project)
        throw BaseException(
            0x40000000, 0x1000000, 0,
            QCoreApplication::translate("ProjectManager", "Given project doesn't exists in project manager."), __LINE__,
            QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO));
}

// The constructor creates the writer but does not start it; until this call nothing is saved
// periodically.
void ProjectManager::startSessionWriter()
{
    sessionWriter->start(QThread::InheritPriority);
}

void ProjectManager::updateLanguage()
{
    for (const auto& project : getAllProjects())
        project->updateLanguage();
}

void ProjectManager::updatePrivateCompositions(const QSet<CUID>& privateIds)
{
    for (const auto& project : getAllProjects()) {
        for (const auto& composition : project->getAllCompositions()) {
            // Sets the mark both ways: a composition whose id is no longer in the set loses it.
            // Compositions from the library are left as they are.
            if (!composition->isFromLibrary())
                composition->setFromPrivateLib(privateIds.contains(composition->getCUID()));
        }
    }
}
