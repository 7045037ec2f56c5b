#include "fileiconprovider.h"

#include "core/model/projects/project.h"
#include "io/files/zokfile.h"

#include <QFileInfo>
#include <QPixmap>

namespace {

bool sameSuffix(const QFileInfo& info, const QString& extension)
{
    // Opening ignores the case of the suffix: so do the icons.
    return (QLatin1Char('.') + info.suffix()).compare(extension, Qt::CaseInsensitive) == 0;
}

} // namespace

QImage FileIconProvider::headerThumbnail(const QFileInfo& info, bool* ok)
{
    bool read = false;
    QImage thumbnail;
    const QString path = info.absoluteFilePath();
    if (sameSuffix(info, ZOKFile::getProjectExtension())) {
        std::shared_ptr<ProjectHeaderData> header;
        read = Project::readProjectDataFromPath(path, header) && header;
        if (read)
            thumbnail = header->thumbnail;
    } else if (sameSuffix(info, ZOKFile::getComplexProjectExtension())) {
        std::shared_ptr<ComplexProjectHeaderData> header;
        read = Project::readComplexProjectDataFromPath(path, header) && header;
        if (read)
            thumbnail = header->thumbnail;
    } else if (sameSuffix(info, ZOKFile::getCompositionExtension())) {
        // Only the header: the composition reader of the model also reads the body for the identity,
        // which an icon does not need.
        ZOKFile file(ZOKFile::CompositionFile);
        read = file.readCompositionHeaderData(path) && file.getCompositionHeaderData();
        if (read)
            thumbnail = file.getCompositionHeaderData()->thumbnail;
    }
    if (ok)
        *ok = read;
    return thumbnail;
}

QIcon FileIconProvider::icon(const QFileInfo& info) const
{
    if (info.isFile()) {
        bool read = false;
        const QImage thumbnail = headerThumbnail(info, &read);
        if (read)
            return QIcon(QPixmap::fromImage(thumbnail));
    }
    return QFileIconProvider::icon(info);
}
