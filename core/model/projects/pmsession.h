#pragma once

#include "corpus_export.h"

#include "core/model/projects/project.h"
#include "io/files/serializable.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QSemaphore>
#include <QString>

#include <memory>

class QThread;
class ZOKFile;

/// The crash-recovery session of the open projects: written as a container of type 7 into the
/// private session folder (System::getSessionPath, on disk) under ".zok2_session_<seconds since the
/// epoch>".
///
/// A project read back from a session keeps the file path it had and is marked changed: it may
/// differ from its file, or have none, until it is saved.
///
/// save may run on any thread; the projects themselves are only read on the thread the session
/// lives on (the user-interface thread), which hands each project's type and stored record over as
/// bytes while the writing thread waits. For a writer on another thread that copy runs in slices of
/// at most COPY_SLICE_MS between which the session's thread goes on with its events: the shapes of the
/// projects' models are first meshed and kept in their stored form (Model::prepareStoredShape), model
/// by model, then each project's record is written in one go from the kept forms. A thread that waits
/// for a writer on the session's own thread serves that hand-over at once through servePendingCopy.
///
/// load and clearOld look only at regular files of the session folder that the user owns: links and
/// other users' files are neither read nor deleted. A file that cannot be read whole is deleted and
/// the next newest one is read.
class CORPUS_EXPORT PMSession : public QObject, public Serializable, public std::enable_shared_from_this<PMSession>
{
    Q_OBJECT

public:
    /// 103 adds the projects' file paths after the completion mark, where readers of 102 skip them.
    static constexpr int VERSION = 103;
    static constexpr int COMPATIBLE_VERSION = 102;

    /// One project as the session writes it: its type, its stored record and its file path.
    struct ProjectCopy
    {
        qint32 type = 0;
        QByteArray record;
        QString path;
    };

    PMSession();
    ~PMSession() override;

    /// Replaces the list of projects to write; the projects are not copied here.
    void setProjects(const QList<ProjectPtr>& list);
    QList<ProjectPtr> getProjects() const;
    /// The number of projects the last load counted or read.
    int getProjectsCount() const;
    /// When the projects were last copied for writing.
    QDateTime getSessionTime() const;
    /// Marks the session closed; the next save stores the mark.
    void close();
    bool isClosed() const;

    /// Writes the session file and returns its path; an empty text when there is nothing to write
    /// or the write failed (a previous file is then the last good one).
    QString save();

    /// The record: block 103/102, session time, closed, the count twice, each project's type and
    /// record, a completion mark, then the count again and each project's file path (empty for none).
    void serialize(QDataStream& stream) override;
    /// Reads the record of any known version; with count only set (see load) no project is built.
    /// Throws BaseException on a damaged record or a project type it cannot build.
    void deserialize(QDataStream& stream, int version) override;

    /// Reads the newest session file (the largest positive number in its name). With countOnly only
    /// the project count, session time and closed mark are taken. A damaged or incomplete file is
    /// deleted and the next one read. True when a file was read; false without one, when the session
    /// system is off, or when a bad file could not be deleted.
    bool load(bool countOnly);
    /// Deletes every session file but the keep newest; the number of files deleted. The first
    /// argument is not consulted.
    int clearOld(int maxAgeSeconds, int keep);
    /// Whether the file last read carried its completion mark.
    bool isComplete() const;
    /// The number a session file name orders by: its last "_" piece as a decimal number, 0 when that
    /// is no number.
    static qint64 sessionNumber(const QString& name);
    /// The project data version that an old record (below 100) of the version was written with; -1
    /// for versions that have none.
    static int projectDataVersionOf(int sessionVersion);

    /// Serves a copy that a writing thread waits for, on the calling thread (the session's own), whole:
    /// a copy under way is finished at once. True when one was pending or under way.
    bool servePendingCopy();
    /// Whether a copy for a writer is under way in slices.
    bool isCopying() const { return job != nullptr; }

    /// The longest piece of a copy for a writer on another thread, in milliseconds (one project's record
    /// is written whole, however long it takes).
    static constexpr int COPY_SLICE_MS = 10;

    /// The folder the session files go to: the private session folder unless set otherwise.
    QString getFolder() const;
    void setFolder(const QString& folder);
    /// The file name for the seconds since the epoch.
    static QString fileName(qint64 seconds);

signals:
    void callCopyProjectsTo(QList<PMSession::ProjectCopy>* copies);

private slots:
    void copyProjectsTo(QList<PMSession::ProjectCopy>* copies);
    /// One slice of the copy under way.
    void copyStep();

private:
    struct CopyJob;
    /// Takes the copy request that a writer waits for into a new job; false when there is none.
    bool startCopy();
    /// One piece of the job: listing the next project's models, keeping one model's stored shape, or
    /// writing the project's record. False when the job is done.
    bool advanceCopy();
    /// Runs the rest of the job at once.
    void finishCopy();
    /// Hands the copies and the outcome to the waiting writer and ends the job.
    void endCopy();

    /// A session file of the folder that may be read or deleted.
    struct SessionFile
    {
        QString name;
        qint64 number = 0;
    };
    /// The session files in listing order: regular files owned by the user only.
    QList<SessionFile> listSessionFiles() const;
    /// Whether the path names a regular file (not a link) owned by the user.
    static bool isOwnRegularFile(const QString& path);
    /// Deletes the path when it is still an own regular file.
    static bool removeOwnFile(const QString& path);
    /// What one attempt of load made of a file.
    enum class FileOutcome {
        Read,    ///< read whole
        Damaged, ///< unreadable, damaged or incomplete: of no use to any program
        Newer,   ///< written by a newer program that this one cannot read: kept for that one
    };
    FileOutcome readSessionFile(const QString& path, bool countOnly);
    /// Reads the file paths that follow the completion mark into the projects read.
    static void readFilePaths(QDataStream& stream, const QList<ProjectPtr>& read);

    /// One permit: taken by the writing thread, given back by the thread that copied.
    QSemaphore copyHandshake{1};
    /// Held for a whole save, so that two saves never overlap.
    QMutex saveMutex;
    /// Guards everything below that both threads touch.
    mutable QMutex stateMutex;
    QDateTime sessionTime;
    bool closed = false;
    QList<ProjectPtr> projects;
    std::shared_ptr<ZOKFile> container;
    bool complete = true;
    qint32 projectCount = 0;
    bool countOnly = false;
    /// The record version of the last deserialize.
    int readVersion = 0;
    QString folder;
    /// The copy the writing thread waits for, the thread that waits, and what went wrong while it was
    /// made.
    QList<ProjectCopy>* pendingCopy = nullptr;
    QThread* copyRequester = nullptr;
    QString copyError;
    /// The copy under way (the session's own thread only).
    std::unique_ptr<CopyJob> job;
};

Q_DECLARE_METATYPE(QList<PMSession::ProjectCopy>*)
