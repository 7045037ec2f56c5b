#include "library/libraries/libraryentry.h"

#include "core/model/projects/composition.h"
#include "system/exceptions/baseexception.h"
#include "system/system.h"

#include <QDataStream>

LibraryEntry::LibraryEntry(std::shared_ptr<Composition> composition) : composition(std::move(composition)) {}

LibraryEntry::LibraryEntry(const LibraryEntry& other)
{
    Q_UNUSED(other);
}

LibraryEntry::~LibraryEntry() = default;

LibraryEntry& LibraryEntry::operator=(const LibraryEntry& other)
{
    Q_UNUSED(other);
    return *this;
}

bool LibraryEntry::operator==(const LibraryEntry& other) const
{
    Q_UNUSED(other);
    throw "Not implemented";
}

void LibraryEntry::setElectricThumbnails(const QList<QImage>& pictures)
{
    for (const QImage& picture : pictures) {
        if (picture.isNull())
            throw "NULL IMG";
    }
    electricThumbnails = pictures;
}

QImage LibraryEntry::getCompositionThumbnail(int index) const
{
    return selectThumbnail(compositionThumbnails, index);
}

QImage LibraryEntry::getElectricThumbnail() const
{
    return selectThumbnail(electricThumbnails, -1);
}

void LibraryEntry::serializeCompositionThumbnails(QDataStream& stream) const
{
    serializeThumbnails(compositionThumbnails, stream);
}

void LibraryEntry::serializeElectricThumbnails(QDataStream& stream) const
{
    serializeThumbnails(electricThumbnails, stream);
}

QImage LibraryEntry::selectThumbnail(const QList<QImage>& pictures, int index)
{
    if (pictures.isEmpty())
        return QImage();
    if (index < 0)
        index = System::getCurrentProviderListIndex();
    if (index < 0 || index >= pictures.size())
        return pictures.first();
    return pictures.at(index);
}

void LibraryEntry::serializeThumbnails(const QList<QImage>& pictures, QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
    stream << qint32(pictures.size());
    for (const QImage& picture : pictures) {
        if (!stream.device() || !picture.save(stream.device(), "JPG", 100)) {
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 1,
                      QStringLiteral("Error while serializing compositon's thumbnail."));
        }
    }
}
