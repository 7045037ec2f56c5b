// Library: the pictures of the entries. Composition and electric thumbnails are read from the
// entries' part files (or from the entries section of the library's data) as thumbnail blocks: an
// int32 count, then the pictures back to back without length prefixes. Symbol pictures come from
// the registered resources.

#include "library/libraries/library.h"

#include "library/libraries/libraryentry.h"

#include "io/files/libraryfile.h"
#include "io/files/streamlimits.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>

namespace {

/// Most pictures a part file's block may hold: one per provider edition, with room to spare.
constexpr qint32 MAX_PART_FILE_PICTURES = 10;

const QString READ_IMAGE_FAILED = QStringLiteral("Exception while trying to read electric image");
const QString READ_COMPOSITION_IMAGE_FAILED = QStringLiteral("Exception while trying to read composition image");

void handled(const QString& description, const QString& message)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + description + message);
}

bool tooLarge(const QSize& size)
{
    return size.width() > StreamLimits::MAX_THUMBNAIL_SIDE || size.height() > StreamLimits::MAX_THUMBNAIL_SIDE;
}

/// Where the JPEG file starting at from ends, walking its marker segments and entropy-coded data,
/// and the size its frame header declares (invalid when it has none). False when the bytes at from
/// are not a complete JPEG file.
bool jpegExtent(const QByteArray& bytes, int from, int* end, QSize* size)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const int n = bytes.size();
    if (from < 0 || from + 1 >= n || b[from] != 0xFF || b[from + 1] != 0xD8)
        return false;
    *size = QSize();
    int p = from + 2;
    while (p < n) {
        if (b[p] != 0xFF)
            return false;
        while (p < n && b[p] == 0xFF)
            ++p;
        if (p >= n)
            return false;
        const unsigned char marker = b[p++];
        if (marker == 0xD9) {
            *end = p;
            return true;
        }
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue;
        if (p + 1 >= n)
            return false;
        const int length = (b[p] << 8) | b[p + 1];
        if (length < 2 || p + length > n)
            return false;
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader && length >= 7)
            *size = QSize((b[p + 5] << 8) | b[p + 6], (b[p + 3] << 8) | b[p + 4]);
        p += length;
        if (marker != 0xDA)
            continue;
        // Entropy-coded data runs up to the next marker that is neither a stuffed byte nor a restart.
        while (p < n) {
            if (b[p] == 0xFF && p + 1 < n && b[p + 1] != 0x00 && !(b[p + 1] >= 0xD0 && b[p + 1] <= 0xD7))
                break;
            p += b[p] == 0xFF ? 2 : 1;
        }
    }
    return false;
}

/// Decodes count pictures laid back to back from the buffer's position. A picture that does not
/// decode, or whose header declares a side above the ceiling, gives a null image; the list always
/// has count elements.
QList<QImage> decodePictures(QBuffer& buffer, qint32 count)
{
    const QByteArray& bytes = buffer.data();
    QList<QImage> pictures;
    pictures.reserve(count);
    for (qint32 i = 0; i < count; ++i) {
        const int from = int(buffer.pos());
        if (from >= bytes.size()) {
            pictures.append(QImage());
            continue;
        }
        int end = 0;
        QSize declared;
        if (jpegExtent(bytes, from, &end, &declared)) {
            // A JPEG file: its end is known, so a refused picture does not cost the ones after it.
            buffer.seek(end);
            if (!declared.isValid() || tooLarge(declared)) {
                pictures.append(QImage());
                continue;
            }
            pictures.append(QImage::fromData(bytes.mid(from, end - from)));
            continue;
        }
        // Any other format: decoded from the device, which the decoder leaves after the picture.
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        const QSize size = reader.size();
        if (size.isValid() && tooLarge(size)) {
            // Its end is unknown: the pictures after it cannot be found either.
            buffer.seek(bytes.size());
            pictures.append(QImage());
            continue;
        }
        QImage picture = reader.read();
        if (picture.isNull() && buffer.pos() == from)
            buffer.seek(bytes.size());
        pictures.append(picture);
    }
    return pictures;
}

/// The bytes of a block as a stream positioned after its count; false when the count is missing.
bool readCount(QBuffer& buffer, qint32* count)
{
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_4_6);
    stream >> *count;
    return stream.status() == QDataStream::Ok;
}

/// A picture of an old entry: one image file in any format the toolkit reads.
QImage decodeSingle(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (size.isValid() && tooLarge(size))
        return QImage();
    return reader.read();
}

} // namespace

QString Library::partFilePath(const std::shared_ptr<CompositionData>& entry) const
{
    const QString name = entry->getDataFileName();
    // The name comes from library data: it may only name a file of the library's own parts folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return QString();
    return partsDir.absoluteFilePath(name + QStringLiteral(".ydbp"));
}

QList<QImage> Library::getImages(QString filePath, qint64 position, qint64 size)
{
    QByteArray bytes;
    try {
        if (filePath.isEmpty()) {
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, 1,
                      QStringLiteral("Invalid part file name"));
        }
        bytes = LibraryFile::readDataAtPosition(filePath, position, size, 0);
    } catch (const BaseException& e) {
        handled(READ_IMAGE_FAILED, READ_IMAGE_FAILED + QStringLiteral(" ") + e.getMessage());
        return {};
    }
    QBuffer buffer(&bytes);
    qint32 count = 0;
    if (!readCount(buffer, &count))
        return {};
    if (count > MAX_PART_FILE_PICTURES || count < 0) {
        if (UserInfo* info = UserInfo::getInstance()) {
            info->showMessageError(
                tr("Unavailable images count: %1! Maybe your libraries is damaged... :( Try program update").arg(count),
                QString(), QString());
        }
        return {};
    }
    return decodePictures(buffer, count);
}

QList<QImage> Library::getImages(qint64 position, qint64 size)
{
    QByteArray bytes;
    try {
        bytes = LibraryFile::readDataAtPosition(tempFilePath, position, size, offset);
    } catch (const BaseException& e) {
        handled(READ_IMAGE_FAILED, READ_IMAGE_FAILED + QStringLiteral(" ") + e.getMessage());
        return {};
    }
    QBuffer buffer(&bytes);
    qint32 count = 0;
    if (!readCount(buffer, &count) || count <= 0)
        return {};
    // No picture takes less than a byte: a count beyond the bytes left is damage, not pictures.
    const qint64 left = bytes.size() - buffer.pos();
    if (count > left) {
        handled(READ_IMAGE_FAILED,
                QStringLiteral("Thumbnail count %1 exceeds the %2 bytes of its block").arg(count).arg(left));
        return {};
    }
    return decodePictures(buffer, count);
}

QImage Library::getCompositionThumbnail(const std::shared_ptr<CompositionData>& entry, int index)
{
    if (!entry || entry->getCompositionThumbnailSize() == 0)
        return QImage();
    const QString path = partFilePath(entry);
    if (entry->isNewThumbnailHandling()) {
        return LibraryEntry::selectThumbnail(
            getImages(path, entry->getCompositionThumbnailPosition(), entry->getCompositionThumbnailSize()), index);
    }
    try {
        if (path.isEmpty()) {
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, 1,
                      QStringLiteral("Invalid part file name"));
        }
        return decodeSingle(LibraryFile::readDataAtPosition(path, entry->getCompositionThumbnailPosition(),
                                                            entry->getCompositionThumbnailSize(), 0));
    } catch (const BaseException& e) {
        handled(READ_COMPOSITION_IMAGE_FAILED, READ_COMPOSITION_IMAGE_FAILED + QStringLiteral(" ") + e.getMessage());
        return QImage();
    }
}

QList<QImage> Library::getCompositionThumbnails(const std::shared_ptr<CompositionData>& entry)
{
    if (!entry)
        return {};
    if (entry->isNewThumbnailHandling()) {
        return getImages(partFilePath(entry), entry->getCompositionThumbnailPosition(),
                         entry->getCompositionThumbnailSize());
    }
    const QImage picture = getCompositionThumbnail(entry, -1);
    return picture.isNull() ? QList<QImage>() : QList<QImage>{picture};
}

QImage Library::getElectricThumbnail(const std::shared_ptr<CompositionData>& entry, ElectricSymbol::SymbolType type)
{
    if (!entry || !entry->isContainElectricSymbol())
        return QImage();
    const int id = entry->getElectricSymbolId(type);
    if (id <= 0)
        return QImage();
    QImageReader reader(QStringLiteral(":/symbols/%1.png").arg(id));
    const QSize size = reader.size();
    if (size.isValid() && tooLarge(size))
        return QImage();
    return reader.read();
}

QList<QImage> Library::getElectricThumbnails(const std::shared_ptr<CompositionData>& entry)
{
    if (!entry)
        return {};
    if (entry->isNewThumbnailHandling()) {
        return getImages(partFilePath(entry), entry->getElectricThumbnailPosition(), entry->getElectricThumbnailSize());
    }
    const QImage picture = getElectricThumbnail(entry, ElectricSymbol::FIRST_SYMBOL);
    return picture.isNull() ? QList<QImage>() : QList<QImage>{picture};
}
