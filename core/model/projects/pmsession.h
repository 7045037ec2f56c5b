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

class ZOKFile;

/// The crash-recovery session of the open projects: written as a container of type 7 into the
/// private temporary folder under ".zok2_session_<seconds since the epoch>".
///
/// save may run on any thread; the projects themselves are only read on the thread the session
/// lives on (the user-interface thread), which hands each project's type and stored record over as
/// bytes while the writing thread waits. A thread that waits for a writer on the session's own
/// thread serves that hand-over through servePendingCopy.
class CORPUS_EXPORT PMSession : public QObject, public Serializable, public std::enable_shared_from_this<PMSession>
{
    Q_OBJECT

public:
    static constexpr int VERSION = 102;
    static constexpr int COMPATIBLE_VERSION = 102;

    /// One project as the session writes it: its type and its stored record.
    struct ProjectCopy
    {
        qint32 type = 0;
        QByteArray record;
    };

    PMSession();
    ~PMSession() override;

    /// Replaces the list of projects to write; the projects are not copied here.
    void setProjects(const QList<ProjectPtr>& list);
    QList<ProjectPtr> getProjects() const;
    /// When the projects were last copied for writing.
    QDateTime getSessionTime() const;
    /// Marks the session closed; the next save stores the mark.
    void close();
    bool isClosed() const;

    /// Writes the session file and returns its path; an empty text when there is nothing to write
    /// or the write failed (a previous file is then the last good one).
    QString save();

    /// The record: block 102/102, session time, closed, the count twice, each project's type and
    /// record, and a completion mark.
    void serialize(QDataStream& stream) override;
    /// Reading sessions back is not part of this class yet: throws.
    void deserialize(QDataStream& stream, int version) override;

    /// Serves a copy that a writing thread waits for, on the calling thread (the session's own).
    /// True when one was pending.
    bool servePendingCopy();

    /// The folder the session files go to: the private temporary folder unless set otherwise.
    QString getFolder() const;
    void setFolder(const QString& folder);
    /// The file name for the seconds since the epoch.
    static QString fileName(qint64 seconds);

signals:
    void callCopyProjectsTo(QList<PMSession::ProjectCopy>* copies);

private slots:
    void copyProjectsTo(QList<PMSession::ProjectCopy>* copies);

private:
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
    QString folder;
    /// The copy the writing thread waits for, and what went wrong while it was made.
    QList<ProjectCopy>* pendingCopy = nullptr;
    QString copyError;
};

Q_DECLARE_METATYPE(QList<PMSession::ProjectCopy>*)
