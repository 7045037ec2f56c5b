/*
 * Reads and writes a container file: a header with magic, versions, type tag, an optional
 * signature and compressed record, save time and total size, followed by compressed frames. A save
 * runs from open(), which writes the header with a provisional size, through writeStep for the
 * chunks to updateFileSizeInHeaderAfterWrite, which puts in the real length. A read runs from
 * open(), which checks the header, through readStep until it returns -1. The steps share the open
 * file, the position of the size field and the counters of what was read, so open() has to come
 * first. Header faults end as a code and an error text, body faults as exceptions.
 */
#include "io/files/zokfile.h"

#include "io/files/signature.h"
#include "io/files/streamlimits.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QBuffer>
#include <QDataStream>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// ---- header records ------------------------------------------------------------------------------

enum class NullThumbnailLog { Quiet, Debug };

// Layout is a 32-bit byte count followed by the PNG bytes; a null image is a count of 0 with
// nothing behind it, which readThumbnail takes as no picture.
void writeThumbnail(QDataStream& stream, const QImage& thumbnail, NullThumbnailLog log)
{
    if (thumbnail.isNull()) {
        if (log == NullThumbnailLog::Debug)
            ZOK_LOG(EMessage::DEBUG, QStringLiteral("Thumbnail is NULL"));
        stream << qint32(0);
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first because its byte count has to precede it in the
    // stream. During a save, open() catches this exception and turns it into errorString.
    if (!thumbnail.save(&buffer, "PNG", 100)) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 1,
                  QStringLiteral("Error while serializing compositon's thumbnail."));
    }
    stream << qint32(png.size());
    stream.writeRawData(png.constData(), png.size());
}

// Decodes only pictures of a sane size: a few bytes of PNG can declare an image of gigabytes.
QImage decodeThumbnail(const QByteArray& bytes)
{
    // QBuffer wants a pointer to a modifiable array; the copy shares its data with bytes, so it
    // costs little.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Takes the dimensions from the picture's header without decoding the pixels. Bytes that are
    // no readable picture give an invalid size and thus a null image.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > StreamLimits::MAX_THUMBNAIL_SIDE ||
        size.height() > StreamLimits::MAX_THUMBNAIL_SIDE)
        return QImage();
    return reader.read();
}

// Reads what writeThumbnail wrote. With a count of 0 or less, the size becomes 0 and thumbnail
// stays as it was before the call.
void readThumbnail(QDataStream& stream, QImage& thumbnail, qint32& thumbnailSize, NullThumbnailLog log)
{
    qint32 n = 0;
    stream >> n;
    if (n <= 0) {
        thumbnailSize = 0;
        if (log == NullThumbnailLog::Debug)
            ZOK_LOG(EMessage::DEBUG, QStringLiteral("Thumbnail size == 0"));
        return;
    }
    // The record's bytes are already in memory: never ask for more than they still hold.
    const qint64 left = std::max<qint64>(0, StreamLimits::remaining(stream));
    // If the count says 5000 and 1200 bytes are left, 1200 are allocated and read; the comparison
    // below then marks the stream as read past its end, and the whole record is reported as
    // incomplete.
    QByteArray bytes(int(std::min<qint64>(n, left)), '\0');
    const int got = stream.readRawData(bytes.data(), bytes.size());
    if (got < n)
        stream.setStatus(QDataStream::ReadPastEnd);
    // readRawData can return -1, which must not reach resize as a length.
    bytes.resize(std::max(got, 0));
    // A picture that cannot be decoded gives a null thumbnail but leaves the stream's status
    // alone, so the remaining fields of the record are still read.
    thumbnail = decodeThumbnail(bytes);
    thumbnailSize = n;
}

// The caller owns the stream and must keep bytes alive as long as it is used. The version has to
// equal the one the unserialize functions set, because Qt encodes types such as dates differently
// between versions.
QDataStream* writer(QByteArray& bytes)
{
    auto* stream = new QDataStream(&bytes, QIODevice::WriteOnly);
    stream->setVersion(QDataStream::Qt_4_6);
    return stream;
}

// Shared by the simple and the complex project record, which differ in a leading 32-bit zero. The
// order of the fields is the file format and must stay the same as in unserializeProject.
template <typename Record> QByteArray serializeProject(const Record& record, bool complex, NullThumbnailLog log)
{
    QByteArray bytes;
    std::unique_ptr<QDataStream> stream(writer(bytes));
    if (complex)
        *stream << qint32(0);
    writeThumbnail(*stream, record.thumbnail, log);
    *stream << record.name << record.creationDate << record.saveDate << record.count;
    return bytes;
}

template <typename Record>
bool unserializeProject(Record& record, const QByteArray& bytes, bool complex, NullThumbnailLog log)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_6);
    if (complex) {
        // Steps over the leading number of the complex record; its value is not checked.
        qint32 ignored = 0;
        stream >> ignored;
    }
    readThumbnail(stream, record.thumbnail, record.thumbnailSize, log);
    stream >> record.name >> record.creationDate >> record.saveDate >> record.count;
    // A stream keeps its first error, so one test at the end covers all the reads above. When it
    // fails, the record may already hold some of the new values.
    return stream.status() == QDataStream::Ok;
}

} // namespace

QByteArray ProjectHeaderData::serialize() const
{
    return serializeProject(*this, false, NullThumbnailLog::Debug);
}

bool ProjectHeaderData::unserialize(const QByteArray& bytes)
{
    return unserializeProject(*this, bytes, false, NullThumbnailLog::Debug);
}

QByteArray ComplexProjectHeaderData::serialize() const
{
    return serializeProject(*this, true, NullThumbnailLog::Quiet);
}

bool ComplexProjectHeaderData::unserialize(const QByteArray& bytes)
{
    return unserializeProject(*this, bytes, true, NullThumbnailLog::Quiet);
}

QByteArray CompositionHeaderData::serialize() const
{
    QByteArray bytes;
    std::unique_ptr<QDataStream> stream(writer(bytes));
    writeThumbnail(*stream, thumbnail, NullThumbnailLog::Quiet);
    return bytes;
}

// Succeeds with a null thumbnail too, since a picture that cannot be decoded does not count as an
// error; missing bytes do.
bool CompositionHeaderData::unserialize(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_6);
    readThumbnail(stream, thumbnail, thumbnailSize, NullThumbnailLog::Quiet);
    return stream.status() == QDataStream::Ok;
}

QByteArray LibraryHeaderData::serialize() const
{
    QByteArray bytes;
    // The four fields have no separators or names in the file, so unserialize must take them in
    // this same order.
    std::unique_ptr<QDataStream> stream(writer(bytes));
    *stream << name << version << author << date;
    return bytes;
}

bool LibraryHeaderData::unserialize(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_4_6);
    stream >> name >> version >> author >> date;
    return stream.status() == QDataStream::Ok;
}

// ---- container -----------------------------------------------------------------------------------

namespace {

// The terminating zero belongs to the mark: writing and checking both use sizeof, so 5 bytes stand
// at the start of the file.
constexpr char MAGIC[5] = {'Z', 'O', 'K', '2', '\0'};
// Bounds for dataFrame(): the body is cut into about AUTO_FRAME_COUNT chunks, but none is planned
// smaller than this many bytes.
constexpr int MIN_AUTO_FRAME = 1024;
constexpr int AUTO_FRAME_COUNT = 30;

// Ties a file type to what stands for it in a header and in a file name. formatVersion is the
// number written on saving; checkHeader does not compare it with the number found in a file.
struct TypeEntry
{
    ZOKFile::Type type;
    qint32 tag;
    qint32 formatVersion;
    const char* filter; ///< file-dialog filter text
};

// Types without a row here count as unsupported: open() will not write them and checkHeader will
// not accept them. Tags are stored in files, so changing one makes existing files of that type
// unreadable. The cast in the session row is there because its tag does not fit a positive qint32.
const TypeEntry TYPES[] = {
    {ZOKFile::ProjectFile, 0x50524F4A, 105, "(*.ykp)"},
    {ZOKFile::ComplexProjectFile, 0x4350524F, 102, "(*.ydp)"},
    {ZOKFile::CompositionFile, 0x434F4D50, 109, "(*.ycf)"},
    {ZOKFile::LibraryDataFile, 0x44415441, 105, "(*.ydb)"},
    {ZOKFile::LibraryInfoFile, 0x44494E46, 101, "(*.ydi)"},
    {ZOKFile::TemplateFile, 0x5354454D, 103, "(*.ytm)"},
    {ZOKFile::BondTypesFile, 0x424F4E44, 101, "(*.ycb)"},
    {ZOKFile::SessionFile, qint32(0x970AAE03u), 102, ""},
    {ZOKFile::LibrarySymbolsFile, 0x4453594D, 101, "(*.ysy)"},
};

// Points into the static table, so the result stays valid and must not be freed; null means that
// the type has no row.
const TypeEntry* entryOf(ZOKFile::Type type)
{
    for (const TypeEntry& entry : TYPES) {
        if (entry.type == type)
            return &entry;
    }
    return nullptr;
}

// "(*.ykp)" gives ".ykp".
QString extensionOfFilter(const char* filter)
{
    QString text = QString::fromLatin1(filter);
    return text.remove(QStringLiteral("(*")).remove(QLatin1Char(')'));
}

// Returns the exception instead of throwing it, so that readStep can write the throw itself. The
// recorded function name is fixed to readStep, its user.
BaseException corruptBody(const QString& text)
{
    return BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, 3, text, __LINE__,
                         QStringLiteral(__FILE__), QStringLiteral("ZOKFile::readStep"));
}

} // namespace

ZOKFile::ZOKFile(Type type) : fileType(type) {}

// A thread cannot wait for itself, so the wait is skipped when the object is destroyed from its
// own thread.
ZOKFile::~ZOKFile()
{
    // The transfer calls this object's steps: let it end before this part is gone.
    if (isRunning() && QThread::currentThread() != this)
        wait();
}

// Fixes the chunk size and ends the automatic choice, so dataFrame() returns this value unchanged
// from now on; it is not checked here.
void ZOKFile::setDataFrame(int size)
{
    dataFrameSize = size;
    autoDataFrame = false;
}

// Puts the uncompressed length in front as four big-endian bytes, which readStep and inflate rely
// on. Levels run from 0 to 9, and -1 leaves the choice to zlib.
QByteArray ZOKFile::compress(const QByteArray& data, int level)
{
    return qCompress(data, level);
}

// No reason is passed on: corrupt input gives an empty array, just as validly compressed empty
// data does. readStep calls inflate directly to learn what went wrong.
QByteArray ZOKFile::decompress(const QByteArray& data)
{
    QByteArray out;
    StreamLimits::inflate(data, out, StreamLimits::MAX_BODY_SIZE);
    return out;
}

// ---- type table

qint32 ZOKFile::typeTag(Type type)
{
    // The fallback 0 is no row's tag, so it cannot be mistaken for a supported type.
    const TypeEntry* entry = entryOf(type);
    return entry ? entry->tag : 0;
}

qint32 ZOKFile::typeFormatVersion(Type type)
{
    const TypeEntry* entry = entryOf(type);
    return entry ? entry->formatVersion : 0;
}

QString ZOKFile::typeExtension(Type type)
{
    const TypeEntry* entry = entryOf(type);
    return entry ? extensionOfFilter(entry->filter) : QString();
}

// The reverse of typeTag, used on tags read from a file; it relies on the tags in the table being
// distinct.
ZOKFile::Type ZOKFile::typeOfTag(qint32 tag)
{
    for (const TypeEntry& entry : TYPES) {
        if (entry.tag == tag)
            return entry.type;
    }
    return UnsupportedFile;
}

QString ZOKFile::getProjectExtension()
{
    return typeExtension(ProjectFile);
}

QString ZOKFile::getComplexProjectExtension()
{
    return typeExtension(ComplexProjectFile);
}

QString ZOKFile::getCompositionExtension()
{
    return typeExtension(CompositionFile);
}

QString ZOKFile::getLibraryInfoExtension()
{
    return typeExtension(LibraryInfoFile);
}

QString ZOKFile::getLibrarySymbolsExtension()
{
    return typeExtension(LibrarySymbolsFile);
}

bool ZOKFile::isProjectFile(const QString& path)
{
    return BaseFile::isFileExtension(getProjectExtension(), path);
}

bool ZOKFile::isComplexProjectFile(const QString& path)
{
    return BaseFile::isFileExtension(getComplexProjectExtension(), path);
}

bool ZOKFile::isCompositionFile(const QString& path)
{
    return BaseFile::isFileExtension(getCompositionExtension(), path);
}

// Compares without regard to case, so "Plan.YKP" is a project, whereas checkFilename insists on
// the exact spelling.
int ZOKFile::getProjectType(const QString& path)
{
    if (path.endsWith(getProjectExtension(), Qt::CaseInsensitive))
        return ProjectFile;
    if (path.endsWith(getComplexProjectExtension(), Qt::CaseInsensitive))
        return ComplexProjectFile;
    return UnsupportedFile;
}

// Meant for a bare name, not a path, because separators are replaced too: "a/b:c." becomes
// "a_b_c". Letters of other scripts are kept, and just one dot is taken off the end, so "x.."
// becomes "x.".
QString ZOKFile::correctFileName(QString name)
{
    static const QString allowed = QStringLiteral("-_.,+");
    for (QChar& c : name) {
        if (!c.isLetterOrNumber() && !c.isSpace() && !allowed.contains(c))
            c = QLatin1Char('_');
    }
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    return name;
}

QString ZOKFile::checkFilename()
{
    const TypeEntry* entry = entryOf(fileType);
    QString extension;
    if (!entry)
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak obsługi tyou obiektu !!!!"));
    else
        extension = extensionOfFilter(entry->filter);
    QString name = getFilename();
    // Case matters here: "Plan.YKP" is saved as "Plan.YKP.ykp". For a type without a row the name
    // stays as it is, and open() refuses the type afterwards.
    if (!name.endsWith(extension, Qt::CaseSensitive)) {
        name += extension;
        setFilename(name);
    }
    return name;
}

// ---- checks before user-driven opens and saves

bool ZOKFile::canOpenFile(QString path, QWidget* parent)
{
    if (path.isEmpty())
        return false;
    // Built before the checks because two of the refusals show it with different texts; it appears
    // when exec() is called.
    QMessageBox box(QMessageBox::Warning, tr("Open file..."), path, QMessageBox::Ok, parent);
    const QFileInfo info(path);
    if (!info.exists()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("plik nie istnieje"));
        box.setInformativeText(tr("Could not open file. Check file name and try again."));
        box.exec();
        return false;
    }
    if (info.isReadable()) {
        // A read of the same file that is still running is refused with a log entry and no message
        // box.
        if (BaseFile::isFileToReadInWorking(path)) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Zadanie otwarcia pliku jest już aktywne! %1").arg(path));
            return false;
        }
        return true;
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("pliku nie można odczytać"));
    box.setInformativeText(tr("Could not open file. Check whether it is already opened and you have sufficient "
                              "permission to open the file and try again."));
    box.exec();
    return false;
}

bool ZOKFile::canSaveFile(QString path, QWidget* parent)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // A file that does not exist yet passes, whatever the rights of its folder; a save that cannot
    // create it fails later, in open().
    const bool refused = (info.exists() && !info.isWritable()) || BaseFile::isFileToWriteInWorking(path);
    if (!refused)
        return true;
    ZOK_LOG(EMessage::INFO, QStringLiteral("pliku nie można zapisać"));
    QMessageBox box(QMessageBox::Warning, tr("Save file..."), path, QMessageBox::Ok, parent);
    box.setInformativeText(
        tr("Could not save file because write access was not granted. Try again later or change a file name."));
    box.exec();
    return false;
}

// ---- signatures

QByteArray ZOKFile::digest(const QByteArray& data)
{
    return Signature::digest(data);
}

QByteArray ZOKFile::signData(const QByteArray& data, const QByteArray& privateKeyPem)
{
    return Signature::signData(data, privateKeyPem);
}

bool ZOKFile::checkSignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    return Signature::checkSignature(data, signature, publicKeyPem);
}

QByteArray ZOKFile::getPublicKey()
{
    return Signature::getPublicKey();
}

// Writes the signature block of a library header and returns its length, which createHeader adds
// to the expected file size. Without a key, or for another type, the block is the empty one.
int ZOKFile::setSignature(QDataStream& stream)
{
    if (privateKey.isEmpty() || fileType != LibraryDataFile)
        return Signature::writeEmptyBlock(stream);
    // The body follows the header as it is (format 25 on), so the signature covers exactly the bytes
    // of the devices about to be written. A key that cannot sign throws before anything is written.
    QByteArray body;
    for (QIODevice* device : qAsConst(devices)) {
        // Signing needs the body from its start, so the device must be seekable. Reading leaves it
        // at its end, and the whole body is held in memory while it is signed.
        if (!device || !device->seek(0))
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, 1,
                      QStringLiteral("The library data to sign could not be read"));
        body += device->readAll();
    }
    const QByteArray signature = Signature::signData(body, privateKey);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << qint32(0) << signature;
    // Four bytes of kind and four of array length precede the signature: one of 256 bytes gives
    // 264.
    return 8 + signature.size();
}

// The result says nothing about success; the caller has to look at the stream's status, as
// checkHeader does.
bool ZOKFile::unserializeSignature(QDataStream& stream)
{
    const qint64 left = StreamLimits::remaining(stream);
    // On a file the bytes left serve as the limit, so a length that is too big shows up as
    // ReadPastEnd. The fixed ceiling takes over when the device cannot tell its size.
    Signature::readBlock(stream, signature, left >= 0 ? left : StreamLimits::MAX_HEADER_RECORD_SIZE);
    return true;
}

// ---- opening

bool ZOKFile::open(BaseFile::Mode mode)
{
    this->mode = mode;
    return open();
}

// For writing, the name, type, library record and body size are checked before the file is opened,
// so a refusal there leaves an existing file untouched. For reading, success leaves the file
// positioned at the first frame.
bool ZOKFile::open()
{
    if (mode == MODE_WRITE) {
        checkFilename();
        if (!entryOf(fileType)) {
            errorString = tr("Can't open file: %1").arg(getFilename());
            ZOK_LOG(EMessage::WARN, errorString);
            return false;
        }
        // Thrown before anything touches the disk; callers of a library save rely on it.
        if (fileType == LibraryDataFile && !libraryHeaderData)
            throw "Brak danych dla nagłówka biblioteki!";
        const qint64 body = bodySize();
        // The sum is of uncompressed bytes, so a body is refused even if compression would have
        // brought it below the limit.
        if (body > StreamLimits::MAX_BODY_SIZE) {
            errorString = tr("The data of %1 is too large to be saved: %2 bytes, at most %3.")
                              .arg(getFilename())
                              .arg(body)
                              .arg(StreamLimits::MAX_BODY_SIZE);
            ZOK_LOG(EMessage::ERR, errorString);
            return false;
        }
        // Read and write access together let updateFileSizeInHeaderAfterWrite go back to the size
        // field without reopening the file.
        if (!openFileForWrite(QIODevice::ReadWrite))
            return false;
        try {
            QDataStream stream(&file);
            createHeader(stream);
            if (stream.status() != QDataStream::Ok || file.error() != QFileDevice::NoError) {
                errorString = file.errorString();
                return false;
            }
        } catch (const BaseException& e) {
            // A key that cannot sign or a thumbnail that cannot be encoded ends here: the caller
            // sees false and errorString instead of an exception.
            errorString = e.getMessage();
            return false;
        }
        return true;
    }
    if (mode == MODE_READ) {
        file.setFileName(getFilename());
        if (!file.open(QIODevice::ReadOnly)) {
            errorString = file.errorString();
            return false;
        }
        // Both counters belong to one pass over the body; without the reset a second read with
        // this object would hit the size limit too early and name wrong frame numbers.
        bodyRead = 0;
        framesRead = 0;
        QDataStream stream(&file);
        // The code is kept as a member because the bool returned does not tell a damaged file from
        // one of another type or a newer version.
        headerResult = checkHeader(stream);
        return headerResult == 1;
    }
    errorString = tr("Can't open file: %1").arg(getFilename());
    ZOK_LOG(EMessage::INFO, errorString);
    return false;
}

// Uncompressed size of the body; null devices count as nothing, although setSignature throws on
// one.
qint64 ZOKFile::bodySize() const
{
    qint64 total = 0;
    for (QIODevice* device : devices) {
        if (device)
            total += device->size();
    }
    return total;
}

// Writes the header in the order checkHeader reads it: magic, container version, tag, format
// version, signature and record where the type has them, save time, size. The returned size is an
// estimate.
int ZOKFile::createHeader(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
    const qint64 start = stream.device() ? stream.device()->pos() : 0;
    stream.writeRawData(MAGIC, sizeof(MAGIC));
    stream << CONTAINER_VERSION;

    qint64 added = 0;
    auto writeRecord = [&](const QByteArray& serialized, int level) {
        const QByteArray bytes = compress(serialized, level);
        stream << bytes;
        // The array is preceded by its 4-byte length, so a record of 300 compressed bytes adds
        // 304.
        added += 4 + bytes.size();
    };
    const TypeEntry* entry = entryOf(fileType);
    if (entry) {
        stream << entry->tag << entry->formatVersion;
        switch (fileType) {
        // These types always carry a record (the reader requires one), so a file saved without the
        // caller's record gets an empty one rather than becoming a file its own reader refuses.
        case ProjectFile:
            if (projectHeaderData) {
                // Changes the caller's own record, so the caller sees the new save date as well.
                projectHeaderData->saveDate = QDateTime::currentDateTime();
                writeRecord(projectHeaderData->serialize(), 9);
                ZOK_LOG(EMessage::INFO, QStringLiteral("Serializacja naglowka projektu"));
            } else {
                ProjectHeaderData empty;
                empty.saveDate = QDateTime::currentDateTime();
                writeRecord(empty.serialize(), 9);
            }
            break;
        case ComplexProjectFile:
            if (complexProjectHeaderData) {
                complexProjectHeaderData->saveDate = QDateTime::currentDateTime();
                writeRecord(complexProjectHeaderData->serialize(), 9);
                ZOK_LOG(EMessage::INFO, QStringLiteral("Serializacja naglowka projektu complex"));
            } else {
                ComplexProjectHeaderData empty;
                empty.saveDate = QDateTime::currentDateTime();
                writeRecord(empty.serialize(), 9);
            }
            break;
        case CompositionFile:
            writeRecord(
                compositionHeaderData ? compositionHeaderData->serialize() : CompositionHeaderData().serialize(), 9);
            break;
        case LibraryDataFile:
            // The signature stands before the record, and checkHeader reads them in that order.
            added += setSignature(stream);
            if (!libraryHeaderData)
                throw "Brak danych dla nagłówka biblioteki!";
            libraryHeaderData->date = QDateTime::currentDateTime();
            writeRecord(libraryHeaderData->serialize(), -1);
            ZOK_LOG(EMessage::INFO, QStringLiteral("Serializacja naglowka"));
            break;
        // The remaining types have neither signature nor record; their header goes straight on to
        // the time and size.
        default:
            break;
        }
    }
    stream << qint64(QDateTime::currentMSecsSinceEpoch());
    // Taken just before the size is written, so it points at the field itself. It is relative to
    // the header's start but later used as a position in the file, so the header has to begin at
    // byte 0.
    sizeFieldPosition = (stream.device() ? stream.device()->pos() : 0) - start;

    // Provisional: the body is counted uncompressed until the size is corrected after the last frame.
    headerFileSize = bodySize() + added + FIXED_HEADER_SIZE;
    // A body close to the limit plus the header can exceed 32 bits; the clamp keeps the number
    // from turning negative.
    const qint32 provisional = qint32(std::min<qint64>(headerFileSize, StreamLimits::MAX_BODY_SIZE));
    stream << provisional;
    return provisional;
}

// Logs one text, keeps the other for the user and hands the code back, so checkHeader can fail in
// a single return statement.
int ZOKFile::headerFailure(int code, const QString& logText, const QString& errorText)
{
    ZOK_LOG(EMessage::WARN, logText);
    errorString = errorText;
    return code;
}

// Returns 1 for a usable header, -1 for an unknown format or an unreadable record, -2 for another
// file type, -3 for a file cut short or of the wrong size, and HEADER_NEWER_CONTAINER for a
// container version above the one written here.
int ZOKFile::checkHeader(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
    const QString name = getFilename();
    // Cleared first so that a record from an earlier read, or one the caller supplied, does not
    // pass for one read from this file.
    headerRecordRead = false;
    auto cutShort = [&] {
        return headerFailure(-3, QStringLiteral("Nieprawidłowy rozmiar pliku") + name,
                             tr("Incorrect file size: ") + name);
    };
    auto unknownFormat = [&] {
        return headerFailure(-1, QStringLiteral("Nieznany format pliku: ") + name,
                             tr("Unknown file format: %1").arg(name));
    };

    char magic[sizeof(MAGIC)] = {};
    // A file shorter than the magic is treated as an unknown format, not as one cut short.
    if (stream.readRawData(magic, sizeof(magic)) != int(sizeof(magic)) || memcmp(magic, MAGIC, sizeof(MAGIC)) != 0)
        return unknownFormat();

    quint32 containerVersion = 0;
    stream >> containerVersion;
    if (stream.status() != QDataStream::Ok)
        return cutShort();
    // Lower versions are let through. The comparison is unsigned, so a value with its top bit set
    // counts as a very high version and not as a negative one.
    if (containerVersion > quint32(CONTAINER_VERSION)) {
        return headerFailure(HEADER_NEWER_CONTAINER, QStringLiteral("Unsupported file version"),
                             tr("Unsupported file version.\nFile: %1, required version: %2, your version: %3")
                                 .arg(name)
                                 .arg(containerVersion)
                                 .arg(CONTAINER_VERSION));
    }

    qint32 tag = 0;
    qint32 formatVersion = 0;
    stream >> tag >> formatVersion;
    if (stream.status() != QDataStream::Ok)
        return cutShort();
    const Type type = typeOfTag(tag);
    // A known tag is refused as well unless it is the type this object was made for.
    if (type == UnsupportedFile || type != fileType) {
        return headerFailure(-2, QStringLiteral("Nieobsługiwany format pliku: ") + name,
                             tr("Unsupported file format: %1 (format: %2)").arg(name).arg(tag));
    }
    fileFormatVersion = formatVersion;

    if (type == LibraryDataFile) {
        unserializeSignature(stream);
        // The signature reader reports through the stream alone: missing bytes mean a file cut
        // short, another error a format that cannot be understood.
        if (stream.status() == QDataStream::ReadPastEnd)
            return cutShort();
        if (stream.status() != QDataStream::Ok)
            return unknownFormat();
    }

    // Older formats have no record, and reading one there would swallow the time and size. A
    // project of format 3 goes straight on to them, while one of format 4 has its record read
    // first.
    const bool hasRecord = (type == ProjectFile && formatVersion >= 4) || type == ComplexProjectFile ||
                           (type == CompositionFile && formatVersion >= 11) ||
                           (type == LibraryDataFile && formatVersion >= 18);
    if (hasRecord) {
        QByteArray compressed;
        StreamLimits::readByteArray(stream, compressed, StreamLimits::MAX_HEADER_RECORD_SIZE);
        if (stream.status() == QDataStream::ReadPastEnd)
            return cutShort();
        QByteArray bytes;
        QString why;
        // When the array was refused already, inflate is skipped and the logged reason stays
        // empty.
        if (stream.status() != QDataStream::Ok ||
            !StreamLimits::inflate(compressed, bytes, StreamLimits::MAX_HEADER_RECORD_SIZE, &why)) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Header record of %1 cannot be read: %2").arg(name, why));
            return unknownFormat();
        }
        bool complete = false;
        switch (type) {
        case ProjectFile:
            // An existing record is filled in place, so others holding the pointer see the new
            // values.
            if (!projectHeaderData)
                projectHeaderData = std::make_shared<ProjectHeaderData>();
            complete = projectHeaderData->unserialize(bytes);
            break;
        case ComplexProjectFile:
            if (!complexProjectHeaderData)
                complexProjectHeaderData = std::make_shared<ComplexProjectHeaderData>();
            complete = complexProjectHeaderData->unserialize(bytes);
            break;
        case CompositionFile:
            if (!compositionHeaderData)
                compositionHeaderData = std::make_shared<CompositionHeaderData>();
            complete = compositionHeaderData->unserialize(bytes);
            break;
        // Within hasRecord the one type left for this branch is the library.
        default:
            if (!libraryHeaderData)
                libraryHeaderData = std::make_shared<LibraryHeaderData>();
            complete = libraryHeaderData->unserialize(bytes);
            break;
        }
        // Missing fields refuse the file, while extra bytes after the last field go unnoticed.
        if (!complete) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Header record of %1 is cut short").arg(name));
            return unknownFormat();
        }
        headerRecordRead = true;
    }

    qint64 saved = 0;
    qint32 size = 0;
    stream >> saved >> size;
    if (stream.status() != QDataStream::Ok)
        return cutShort();
    fileDate = QDateTime::fromMSecsSinceEpoch(saved);
    const qint64 length = stream.device() ? stream.device()->size() : -1;
    // The field covers the whole file, header and body. If a save stopped before the size was
    // corrected, the file may claim 50,000 bytes and have 21,300, and it is refused here.
    if (qint64(size) != length)
        return cutShort();
    return 1;
}

// ---- header-only reads

bool ZOKFile::readProjectHeaderData(QString path)
{
    mode = MODE_READ;
    setFilename(path);
    // The type given to the constructor decides which of the two records is filled.
    // headerRecordRead is needed because either pointer may have been set before, and an old
    // project format opens well without a record.
    if (open() && headerRecordRead && (projectHeaderData || complexProjectHeaderData)) {
        file.close();
        return true;
    }
    return false;
}

bool ZOKFile::readCompositionHeaderData(QString path)
{
    mode = MODE_READ;
    setFilename(path);
    if (open() && headerRecordRead && compositionHeaderData) {
        file.close();
        return true;
    }
    return false;
}

bool ZOKFile::readLibraryHeaderData(QString path)
{
    mode = MODE_READ;
    setFilename(path);
    // Unlike the project and composition reads, success leaves the file open at the first frame,
    // and a failure closes it.
    if (open() && headerRecordRead && libraryHeaderData)
        return true;
    file.close();
    return false;
}

// ---- frames

int ZOKFile::dataFrame()
{
    if (!autoDataFrame)
        return dataFrameSize;
    const qint64 n = bodySize() / AUTO_FRAME_COUNT;
    // A body of 60,000 bytes gives chunks of 2000; one of 9000 would give 300 and is raised to
    // 1024.
    return n < MIN_AUTO_FRAME ? MIN_AUTO_FRAME : int(n);
}

// Appends one chunk as a compressed frame at the file's current position and returns the
// uncompressed bytes taken, not the bytes written.
int ZOKFile::writeStep(QByteArray chunk)
{
    const QByteArray frame = compress(chunk, compressionLevel);
    // A file past the 32-bit size field cannot be read back: stop before writing gigabytes more.
    if (file.pos() + 4 + frame.size() > StreamLimits::MAX_BODY_SIZE) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUT_OF_RANGE, 1,
                  tr("The file %1 would exceed %2 bytes.").arg(getFilename()).arg(StreamLimits::MAX_BODY_SIZE));
    }
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << frame;
    if (stream.status() != QDataStream::Ok)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 1,
                  QStringLiteral("Writing of %1 failed: %2").arg(getFilename(), file.errorString()));
    return chunk.size();
}

// Returns the bytes of the next frame, 0 for an empty frame and -1 at the end of the file, so a
// caller must not stop at 0. A damaged frame throws.
int ZOKFile::readStep(QByteArray* out)
{
    out->clear();
    if (file.atEnd())
        return -1;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_6);
    QByteArray frame;
    // Counted before the read so that the messages below number the frames from 1.
    ++framesRead;
    if (!StreamLimits::readByteArray(stream, frame, StreamLimits::MAX_BODY_SIZE))
        throw corruptBody(tr("Frame %1 of %2 is cut short.").arg(framesRead).arg(getFilename()));
    if (frame.isEmpty())
        return 0;
    if (frame.size() >= 4) {
        const auto* b = reinterpret_cast<const uchar*>(frame.constData());
        const qint64 declared = (qint64(b[0]) << 24) | (qint64(b[1]) << 16) | (qint64(b[2]) << 8) | qint64(b[3]);
        // Looks at the declared length first so that an oversized total gets its own message;
        // inflate would refuse it too, but as a fault of the single frame. After 2,000,000,000
        // bytes a frame declaring 200,000,000 is refused here. The sum is 64-bit and does not
        // overflow.
        if (bodyRead + declared > StreamLimits::MAX_BODY_SIZE) {
            throw corruptBody(
                tr("The data of %1 exceeds %2 bytes.").arg(getFilename()).arg(StreamLimits::MAX_BODY_SIZE));
        }
    }
    QString why;
    // The limit is what the total still allows, so many small frames cannot add up to more than
    // one large one could.
    if (!StreamLimits::inflate(frame, *out, StreamLimits::MAX_BODY_SIZE - bodyRead, &why)) {
        throw corruptBody(tr("Frame %1 of %2 cannot be decompressed: %3").arg(framesRead).arg(getFilename()).arg(why));
    }
    bodyRead += out->size();
    return out->size();
}

// Must run after the last frame, when the file has its final length; checkHeader refuses a file
// whose size field does not match.
void ZOKFile::updateFileSizeInHeaderAfterWrite()
{
    // Both access bits are needed, not just one. Reopening with ReadWrite keeps the contents,
    // whereas plain WriteOnly would empty the file.
    if (!file.isOpen() || (file.openMode() & QIODevice::ReadWrite) != QIODevice::ReadWrite) {
        file.close();
        if (!file.open(QIODevice::ReadWrite)) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z otwarciem pliku w celu aktualizacji nagłówka"));
            // A file with the provisional size reads as damaged: the write must not pass as done.
            ZOK_THROW(
                BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 1,
                QStringLiteral("Problem z otwarciem pliku w celu aktualizacji nagłówka: %1").arg(file.errorString()));
        }
    }
    const qint64 length = file.size();
    // Checked before the field is touched, as a larger length would not survive the conversion to
    // qint32.
    if (length > StreamLimits::MAX_BODY_SIZE) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUT_OF_RANGE, 1,
                  tr("The file %1 would exceed %2 bytes.").arg(getFilename()).arg(StreamLimits::MAX_BODY_SIZE));
    }
    if (sizeFieldPosition < 0 || !file.seek(sizeFieldPosition)) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 1,
                  QStringLiteral("The size field of %1 cannot be updated").arg(getFilename()));
    }
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_6);
    // Overwrites the four provisional bytes in place; nothing behind them moves.
    stream << qint32(length);
    // Returns to the end, so the position is again behind the last frame.
    file.seek(length);
    if (stream.status() != QDataStream::Ok)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 1,
                  QStringLiteral("The size field of %1 cannot be updated: %2").arg(getFilename(), file.errorString()));
}
