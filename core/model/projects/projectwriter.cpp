/*
 * Pairs a project with the container that fits its kind and writes both to disk. The constructor
 * picks the container type and fills the header, then start or writeNow hands the project over as
 * the record that follows it.
 */
#include "core/model/projects/projectwriter.h"

#include "core/model/projects/complexproject.h"
#include "core/model/projects/switchboardproject.h"
#include "io/files/basefile.h"
#include "io/files/serializable.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"

ProjectWriter::ProjectWriter(ProjectPtr project, const QImage& thumbnail) : project(std::move(project))
{
    // The parameter has been moved from and is empty here, so the member is read through this. A
    // null project falls through to the throw.
    if (this->project && this->project->isSwitchboard()) {
        file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        auto header = std::make_shared<ProjectHeaderData>();
        // The header shows the project as it is at construction; later changes to the project do
        // not update it here.
        this->project->asSwitchBoardProject()->fillMetadataStructure(header);
        if (!thumbnail.isNull())
            header->thumbnail = thumbnail;
        file->setProjectHeaderData(header);
    } else if (this->project && this->project->isComplex()) {
        file = std::make_shared<ZOKFile>(ZOKFile::ComplexProjectFile);
        auto header = std::make_shared<ComplexProjectHeaderData>();
        static_cast<ComplexProject*>(this->project.get())->fillMetadataStructure(header);
        if (!thumbnail.isNull())
            header->thumbnail = thumbnail;
        file->setComplexProjectHeaderData(header);
    } else {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
                  QStringLiteral("Unknown project type!"));
    }
}

int ProjectWriter::start(const QString& path, const QObject* receiver, const char* member)
{
    return file->write(path, std::static_pointer_cast<Serializable>(project), receiver, member, 0);
}

bool ProjectWriter::writeNow(const QString& path, QString* error)
{
    const int started = file->write(path, std::static_pointer_cast<Serializable>(project), BaseFile::Callback(),
                                    BaseFile::OPTION_SYNCHRONOUS);
    // A result of 0 means only that the write was started, so the complete status is needed as
    // well.
    if (started == 0 && (file->getStatus() & BaseFile::STATUS_COMPLETE))
        return true;
    // The most specific reason wins: the exception's message, then the error text, then the status
    // in hexadecimal, where 18 gives "status 0x12".
    if (error) {
        if (const auto exception = file->getException())
            *error = exception->getMessage();
        else if (!file->getErrorString().isEmpty())
            *error = file->getErrorString();
        else
            *error = QStringLiteral("status 0x%1").arg(file->getStatus(), 0, 16);
    }
    return false;
}
