/*
 * Carries a project between memory and its container file, and binds a project that was read to
 * the libraries. Reading runs in two stages: a ZOKFile takes in the container, then the project
 * deserializes itself from the file's data stream; loading the library content is a separate call
 * for afterwards. Failures that are detected here, and the exception types that are caught, become
 * a false, null or empty result with a text in the caller's error string.
 */
#include "starterkit/samplefile.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/model/projects/projectwriter.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "io/files/serializable.h"
#include "io/files/zokfile.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>
#include <QFileInfo>

#include <Standard_Failure.hxx>

namespace starterkit {

namespace {

// The pointer may be null when a caller wants no text, so the functions below pass it on untested.
void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Sources are tried from the most telling to the least: a stored exception, the file's error text,
// then the bare status.
QString fileError(const std::shared_ptr<ZOKFile>& file)
{
    if (const auto exception = file->getException())
        return exception->getMessage();
    const QString text = file->getErrorString();
    // The status is printed in base 16: a status of 20 without any text becomes "status 0x14".
    return text.isEmpty() ? QStringLiteral("status 0x%1").arg(file->getStatus(), 0, 16) : text;
}

} // namespace

bool writeProjectFile(const std::shared_ptr<Project>& project, const QString& path, const QImage& thumbnail,
                      QString* error)
{
    // The cast of a null pointer yields null, so a missing project is turned away here too.
    if (!dynamic_cast<SwitchboardProject*>(project.get())) {
        setError(error, QStringLiteral("only a switchboard project is written as a sample"));
        return false;
    }
    try {
        QString reason;
        if (!ProjectWriter(project, thumbnail).writeNow(path, &reason)) {
            setError(error, QStringLiteral("cannot write the project file %1: %2").arg(path, reason));
            return false;
        }
    } catch (const BaseException& e) {
        setError(error, QStringLiteral("cannot write the project file %1: %2").arg(path, e.getMessage()));
        return false;
    }
    return true;
}

std::shared_ptr<SwitchboardProject> readProjectFile(const QString& path, QString* error)
{
    // A folder of that name fails this test as well, not only a missing path.
    if (!QFileInfo(path).isFile()) {
        setError(error, QStringLiteral("there is no project file %1").arg(path));
        return nullptr;
    }
    auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
    try {
        // The callback is empty because the outcome is taken from the status right below, which
        // relies on the synchronous read having ended by then.
        file->read(
            path, [](std::shared_ptr<BaseFile>) {}, BaseFile::OPTION_SYNCHRONOUS);
        // The status is a set of bits, so the one flag is masked out instead of comparing the
        // whole value.
        if (!(file->getStatus() & BaseFile::STATUS_COMPLETE)) {
            setError(error, QStringLiteral("cannot read the project file %1: %2").arg(path, fileError(file)));
            return nullptr;
        }
        if (file->getFileType() != ZOKFile::ProjectFile) {
            setError(error, QStringLiteral("%1 is no switchboard project file").arg(path));
            return nullptr;
        }
        auto project = std::make_shared<SwitchboardProject>(true);
        project->initProject();
        // The stream is owned here and is declared after the file, so it is destroyed before the
        // file is let go.
        std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
        QIODevice* device = stream->device();
        // The observer is registered under the device and must be in place before deserializing
        // starts, as its findings are asked for afterwards.
        Serializable::observerRegister(device);
        try {
            project->deserialize(*stream, file->getFileFormatVersion());
        } catch (...) {
            // A failed read must not leave its registration behind. The rethrown exception then
            // reaches the outer handlers, which turn the two known types into an error text.
            Serializable::observerUnregister(device);
            throw;
        }
        const auto observed = Serializable::getObserverStatus(device, true);
        // QDataStream reports short or corrupt data through its status and does not throw, so it
        // has to be asked after the read. Damage is reported ahead of newer data when both apply.
        if (stream->status() != QDataStream::Ok) {
            setError(error, QStringLiteral("the project data of %1 is damaged").arg(path));
            return nullptr;
        }
        if (observed.first == Serializable::OBSERVER_NEWER_DATA) {
            setError(error, QStringLiteral("%1 was written by a newer program: %2").arg(path, observed.second));
            return nullptr;
        }
        project->setFilePath(path);
        return project;
    } catch (const BaseException& e) {
        setError(error, QStringLiteral("cannot read the project file %1: %2").arg(path, e.getMessage()));
    } catch (const Standard_Failure& e) {
        setError(
            error,
            QStringLiteral("cannot read the project file %1: %2").arg(path, QString::fromLatin1(e.GetMessageString())));
    }
    return nullptr;
}

// Nothing is deserialized here, so the bytes come back without a check of the project record in
// them.
QByteArray readProjectFileBody(const QString& path, QString* error)
{
    auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
    try {
        file->read(
            path, [](std::shared_ptr<BaseFile>) {}, BaseFile::OPTION_SYNCHRONOUS);
        if (!(file->getStatus() & BaseFile::STATUS_COMPLETE) || file->getFileType() != ZOKFile::ProjectFile) {
            setError(error, QStringLiteral("cannot read the project file %1: %2").arg(path, fileError(file)));
            return QByteArray();
        }
        return file->getData();
    } catch (const BaseException& e) {
        setError(error, QStringLiteral("cannot read the project file %1: %2").arg(path, e.getMessage()));
    }
    return QByteArray();
}

bool loadProjectCompositions(const std::shared_ptr<Project>& project, LibraryManager* libraries, QString* error)
{
    if (!project || !libraries) {
        setError(error, QStringLiteral("no project or no libraries to load from"));
        return false;
    }
    try {
        libraries->updateCuids(project->getAllCompositions());
        QList<QList<unsigned>> legacy;
        for (const QList<qint32>& list : project->getLegacyTable()) {
            QList<unsigned> converted;
            // The cast wraps modulo 2^32: a stored -1 would be handed on as 4294967295.
            for (const qint32 index : list)
                converted << unsigned(index);
            legacy << converted;
        }
        bool ok = true;
        libraries->loadCompositions(project->getCompositions(true), ok, legacy, true, false);
        if (!ok) {
            const QString reason = libraries->getErrorInfo();
            // The colon is added only together with a reason, so the message does not end in a
            // dangling one.
            setError(error, QStringLiteral("the project's compositions cannot be loaded from the libraries%1")
                                .arg(reason.isEmpty() ? QString() : QStringLiteral(": ") + reason));
            return false;
        }
        // These updates run only after a successful load. Nothing is rolled back on a failure, so
        // a project for which false was returned may be partly updated.
        project->updateZOKIDforAll();
        for (const std::shared_ptr<Sheet>& sheet : *project->getSheets()) {
            sheet->updateTechnicalDescriptionPaths(project);
            sheet->refreshModlviewsLater();
        }
        project->setElectricSymbolsForAllElectricSchemes();
    } catch (const BaseException& e) {
        setError(error, QStringLiteral("the project's compositions cannot be loaded: %1").arg(e.getMessage()));
        return false;
    } catch (const Standard_Failure& e) {
        setError(error, QStringLiteral("the project's compositions cannot be loaded: %1")
                            .arg(QString::fromLatin1(e.GetMessageString())));
        return false;
    }
    return true;
}

QByteArray projectBody(const std::shared_ptr<Project>& project)
{
    QByteArray bytes;
    if (!project)
        return bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    // A fixed stream version keeps the encoding of Qt types independent of the Qt release in use;
    // it must be set before the first write.
    stream.setVersion(QDataStream::Qt_4_6);
    project->serialize(stream);
    return bytes;
}

} // namespace starterkit
