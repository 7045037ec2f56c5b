#pragma once

#include "corpus_export.h"

#include "core/model/projects/project.h"
#include "io/files/basefile.h"
#include "io/files/serializable.h"

#include <QPair>
#include <QString>

#include <atomic>
#include <memory>

class BaseException;
class Task;

/// Builds a project from the body of a project file that a file task has read. An open runs it as
/// the read's completion step, in the task's own thread, so that a big project is built while the
/// window keeps answering; a synchronous read runs the same step in the caller's thread. The
/// compositions and groups are made in the reading thread; what holds graphics items or lives as a
/// QObject is made on the user-interface thread meanwhile (see Project::deserialize).
class CORPUS_EXPORT ProjectReader
{
public:
    /// What a build gives. The project is kept also when the build failed, so that it is dropped on the
    /// thread that takes the outcome and not on the reading one. The other thread reads the fields only
    /// after it has seen built set (the build sets it last).
    struct Outcome
    {
        ProjectPtr project;                   ///< the project read into (set before the build)
        std::atomic<bool> built{false};       ///< the build has run
        bool complete = false;                ///< the body was read whole and in step
        bool cancelled = false;               ///< the task was asked to stop during the build
        std::shared_ptr<BaseException> error; ///< why the body could not be read
        bool foreignError = false;            ///< it failed with something that is no BaseException
        QPair<Serializable::ObserverStatus, QString> observed{Serializable::OBSERVER_NOT_REGISTERED, QString()};
    };

    /// An empty project of the file type (0 a switchboard project, 1 a complex one) as an open reads
    /// into, the 3D view shown or not; null for another type.
    static ProjectPtr blankProject(int fileType, bool withModelView3d);

    /// Reads outcome.project from the read body of file (format version given). With a task, the bytes
    /// read move its progress and a stop asked of it ends the build as cancelled.
    static void build(BaseFile& file, int formatVersion, Outcome& outcome, Task* task);

    /// The completion step of a project container's read task (see BaseFile::read): once the transfer
    /// went through, builds outcome's project in the thread that ran it, with the task's progress.
    static BaseFile::Callback buildStep(const std::shared_ptr<Outcome>& outcome);
};
