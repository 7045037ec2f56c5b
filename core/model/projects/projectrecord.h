#pragma once

#include "corpus_export.h"

#include "core/model/projects/project.h"

#include <QByteArray>
#include <QList>

#include <memory>

class Object3D;
class QBuffer;
class QDataStream;

/// A project's stored record (the bytes of Project::serialize) taken over several turns of the event
/// loop, one top-level object at a time, so that a large project's save leaves the window answering
/// between the pieces. The record shows the project at one moment: when the project was changed
/// (its change generation grew) or its objects replaced between the head and the end, finish takes
/// the whole record again in one go, as the project stands then.
///
/// A project of another kind than a switchboard project (which adds blocks of its own to the common
/// record) has no pieces: finish takes its record whole. Everything runs on the thread the project
/// lives on; each piece throws what Project::serialize would throw.
class CORPUS_EXPORT ProjectRecord
{
public:
    /// Takes the head of the record, with the project's identity as it stands now.
    explicit ProjectRecord(ProjectPtr project);
    ~ProjectRecord();
    ProjectRecord(const ProjectRecord&) = delete;
    ProjectRecord& operator=(const ProjectRecord&) = delete;

    /// Takes the next object's entry; nothing once every object is taken.
    void takeNext();
    /// Whether every object's entry is taken.
    bool isTaken() const { return next >= objects.size(); }
    /// Whether the project is still as it was when the head was taken.
    bool isCurrent() const;
    /// The whole record: the tail after the entries taken, or, for a project changed since the head,
    /// the record taken again in one go. The record is handed over: this object is spent.
    QByteArray finish();

private:
    void open();
    void close();

    ProjectPtr project;
    QByteArray bytes;
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QDataStream> stream;
    QList<std::shared_ptr<Object3D>> objects;
    int next = 0;
    qint64 blockStart = 0;
    quint64 generation = 0;
    /// Taken whole by finish, in one go.
    bool whole = false;
};
