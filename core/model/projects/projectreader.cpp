/*
 * Streams the body of a read project file into a blank project and puts success or failure into a
 * shared Outcome. buildStep wraps build as the callback that runs after the read, and build turns
 * errors into fields of the outcome. The built flag is stored last, so that another thread that
 * sees it set can read the other fields.
 */
#include "core/model/projects/projectreader.h"

#include "core/model/projects/complexproject.h"
#include "core/model/projects/switchboardproject.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/task.h"
#include "system/taskreaddevice.h"

#include <QCoreApplication>
#include <QDataStream>

#include <exception>

ProjectPtr ProjectReader::blankProject(int fileType, bool withModelView3d)
{
    ProjectPtr project;
    if (fileType == 0) {
        auto switchboard = std::make_shared<SwitchboardProject>(true);
        switchboard->setModelview3dVisible(withModelView3d);
        project = switchboard;
    } else if (fileType == 1) {
        project = std::make_shared<ComplexProject>();
    } else {
        return nullptr;
    }
    project->initProject();
    return project;
}

void ProjectReader::build(BaseFile& file, int formatVersion, Outcome& outcome, Task* task)
{
    try {
        // A null project, as blankProject gives for file type 2, is reported from inside the try,
        // so it ends in outcome.error like a damaged body.
        if (!outcome.project)
            ZOK_THROW(0x80000000, 0x2000000, 0, QStringLiteral("Unknown project type"));
        std::unique_ptr<QDataStream> body(file.getDataStreamToRead());
        if (task)
            task->setDescription(
                QCoreApplication::translate("ProjectReader", "Opening project: %1").arg(file.getFilename()));
        TaskReadDevice device(body->device(), task);
        if (!device.open(QIODevice::ReadOnly))
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, 1,
                      QStringLiteral("The read project data cannot be opened"));
        QDataStream stream(&device);
        stream.setVersion(body->version());
        Serializable::observerRegister(&device);
        try {
            outcome.project->deserialize(stream, formatVersion);
        } catch (...) {
            // The device is a local: a registration left behind would name a destroyed object.
            Serializable::observerUnregister(&device);
            throw;
        }
        outcome.observed = Serializable::getObserverStatus(&device, true);
        // QDataStream sets a status on short or bad data and does not throw, so a deserialize that
        // returned normally may still have failed.
        if (stream.status() != QDataStream::Ok)
            ZOK_THROW(0x80000000, 0x08000000, Serializable::SUBCODE_CORRUPT, QStringLiteral("Damaged project data"));
        outcome.complete = true;
    } catch (abi::__forced_unwind&) {
        // The forced unwinding of a cancelled thread has to go on; swallowed by the catch-all
        // below, it would abort the program. built stays false on this path.
        throw;
    } catch (const BaseException& e) {
        outcome.error = std::make_shared<BaseException>(e);
    } catch (...) {
        outcome.foreignError = true;
    }
    // A stop shows in the stream as data that ended early: the build is cancelled, not the file damaged.
    if (task && task->isCancelRequested() && !outcome.complete)
        outcome.cancelled = true;
    outcome.built.store(true, std::memory_order_release);
}

BaseFile::Callback ProjectReader::buildStep(const std::shared_ptr<Outcome>& outcome)
{
    // The lambda shares ownership of the outcome. After an incomplete transfer build does not run
    // and built stays false.
    return [outcome](std::shared_ptr<BaseFile> read) {
        const auto container = std::dynamic_pointer_cast<ZOKFile>(read);
        if (container && (container->getStatus() & BaseFile::STATUS_COMPLETE))
            build(*container, container->getFileFormatVersion(), *outcome, container.get());
    };
}
