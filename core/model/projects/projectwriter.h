#pragma once

#include "corpus_export.h"

#include "core/model/projects/project.h"

#include <QImage>
#include <QString>

#include <memory>

class QObject;
class ZOKFile;

/// Writes a project into its container file: type 0 (".ykp") for a switchboard project, type 1 (".ydp")
/// for a complex one. The header record of the kind is filled from the project and the project's record
/// follows it; the container replaces the target only once all of it was written (see BaseFile::write).
/// Every writer of a project file (the main window's save, the starter kit) goes through it, so that
/// they keep writing the same bytes.
class CORPUS_EXPORT ProjectWriter
{
public:
    /// Makes the container and fills its header record from the project; a thumbnail that is not null
    /// takes the place of the one the project draws. Throws BaseException "Unknown project type!"
    /// (0x80000000, 0x4000000, 0) for a project of any other kind.
    explicit ProjectWriter(ProjectPtr project, const QImage& thumbnail = QImage());

    /// The container, for a caller that registers the task or connects its signals before the write.
    const std::shared_ptr<ZOKFile>& getFile() const { return file; }

    /// Starts the write on the container's own thread; the receiver's member is called with the file
    /// when it has ended. The result is that of BaseFile::write (0 started).
    int start(const QString& path, const QObject* receiver, const char* member);

    /// Writes at once in the caller's thread. False, with the reason in error, when the file was not
    /// written whole.
    bool writeNow(const QString& path, QString* error = nullptr);

private:
    ProjectPtr project;
    std::shared_ptr<ZOKFile> file;
};
