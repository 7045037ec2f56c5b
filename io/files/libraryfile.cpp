/*
 * Loads library files into a Serializable, checking the signature of signed ones first, and reads
 * byte ranges out of library files on request. After the header check, loadLibrary takes one of
 * two paths by format version: newer files are deserialized straight from the file, older ones are
 * unpacked frame by frame into a temporary file and deserialized from there. Loading reports
 * through result codes and errorString, while the range and part-file functions throw
 * BaseException. One static mutex, shared by all instances, serializes the range functions and can
 * also be held from outside.
 */
#include "io/files/libraryfile.h"

#include "io/files/serializable.h"
#include "io/files/signature.h"
#include "io/files/streamlimits.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QMutexLocker>

#include <limits>

QMutex LibraryFile::mutex;

namespace {

constexpr int SYMBOLS_OUTER_VERSION = 101;

// Subcode 1 marks a file that cannot be opened or a bad part name, 2 a range that does not fit. As
// it never returns, callers need no return path after it.
[[noreturn]] void throwPosition(int subcode, const QString& message)
{
    throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, subcode, message, __LINE__,
                        QStringLiteral(__FILE__), QStringLiteral("LibraryFile position access"));
}

// Opens the file and checks that [pos + offset, pos + offset + len) lies inside it; positions come
// from library data and are not trusted.
qint64 openRange(QFile& file, qint64 pos, qint64 len, qint64 offset)
{
    if (!file.open(QIODevice::ReadOnly))
        throwPosition(1, file.errorString() + QStringLiteral(" Can't open file"));
    qint64 start = 0;
    qint64 end = 0;
    // Checked addition, because a sum that wrapped round could pass the size test below. The end
    // is exclusive: in a file of 100 bytes, position 90 with length 10 ends at 100 and is
    // accepted, length 11 is not.
    const bool overflow = __builtin_add_overflow(pos, offset, &start) || __builtin_add_overflow(start, len, &end);
    if (overflow || start < 0 || len < 0 || file.size() < end)
        throwPosition(2, QStringLiteral("File size less then data end position"));
    if (!file.seek(start))
        throwPosition(2, QStringLiteral("File size less then data end position"));
    return start;
}

} // namespace

LibraryFile::LibraryFile() : ZOKFile(LibraryDataFile) {}

LibraryFile::~LibraryFile()
{
    // A QThread must not be destroyed while it runs, and waiting here lets it finish while the
    // members still exist. The second test keeps the thread from waiting for itself.
    if (isRunning() && QThread::currentThread() != this)
        wait();
}

int LibraryFile::writeStep(QByteArray chunk)
{
    // Tested before writing, so a chunk that would pass the limit is not written even in part; a
    // file of exactly the limit is allowed.
    if (file.pos() + chunk.size() > StreamLimits::MAX_BODY_SIZE) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUT_OF_RANGE, 1,
                  tr("The file %1 would exceed %2 bytes.").arg(getFilename()).arg(StreamLimits::MAX_BODY_SIZE));
    }
    if (file.write(chunk) != chunk.size()) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 1,
                  QStringLiteral("Writing of %1 failed: %2").arg(getFilename(), file.errorString()));
    }
    return chunk.size();
}

bool LibraryFile::openFile(QString path, QFile& file)
{
    file.setFileName(path);
    // Emptied: a longer copy left from an earlier load would otherwise trail the new one.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z otwarciem pliku do zapisu tymczasowej biblioteki: bool "
                                              "ZOKFile::saveByteArraytoFile(QString filepath, QByteArray &ba)"));
        return false;
    }
    return true;
}

// Any status other than newer data passes without a question. Both callers register the device
// before deserializing and ask afterwards, so a refusal leaves the target already filled although
// the load reports -1.
bool LibraryFile::acceptNewerData(QIODevice* device, const QString& path)
{
    const auto status = Serializable::getObserverStatus(device, true);
    if (status.first != Serializable::OBSERVER_NEWER_DATA)
        return true;
    const UserInfo::UI_Status answer = UserInfo::questionYES_NO(
        tr("Loading file"),
        tr("Library file %1 was saved in a newer version. Some data may be not supported. Do you want to load this "
           "library?")
            .arg(path),
        QMessageBox::Yes);
    if (answer == UserInfo::UI_YES)
        return true;
    errorString = tr("Library not loaded: %1.\n(File was saved in a newer version. Some data may be lost)").arg(path);
    return false;
}

// Returns 1 when loaded, 0 when the file cannot be opened, -1 when the user declines newer data,
// -10 for trouble with the temporary file, -20 for damaged data and -30 for a failed signature
// check. A checkHeader result other than 1 is passed on as it is.
int LibraryFile::loadLibrary(std::shared_ptr<Serializable> target, QString path, QString tempPath)
{
    setFilename(path);
    // The object may still hold a file from an earlier load, and a QFile has to be closed before
    // it gets another name.
    file.close();
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Niemożna otworzyć pliku do odczytu: ") + path);
        errorString = file.errorString();
        return 0;
    }
    QDataStream stream(&file);
    const int header = checkHeader(stream);
    if (header != 1) {
        file.close();
        return header;
    }
    // Only a failed check clears this, so it stays true for an unsigned file as well; isSigned
    // tells the two cases apart.
    signatureValid = true;
    if (!isSigned()) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Library file %1 carries no signature").arg(path));
    }
    if (getFileFormatVersion() < FIRST_UNCOMPRESSED_FORMAT)
        return loadLibraryToTemp(target, stream, path, tempPath);

    if (isSigned()) {
        // From format 25 on the signature covers the file's bytes after the header.
        const qint64 bodyStart = file.pos();
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // Hashing in pieces avoids holding the whole body in memory. An empty piece ends the loop
        // because after a read error atEnd may stay false for good.
        while (!file.atEnd()) {
            const QByteArray piece = file.read(HASH_PIECE);
            if (piece.isEmpty())
                break;
            hash.addData(piece);
        }
        // Hashing has moved the file to its end, so it must return to the body before the stream
        // reads on. The check comes before deserialize, so the target is untouched when the
        // signature does not match.
        if (!file.seek(bodyStart) || !signatureMatches(hash.result(), path)) {
            file.close();
            return -30;
        }
    }

    const QString failed =
        tr("There was a problem during loading library from: %1. Please update the program and try again.").arg(path);
    try {
        Serializable::observerRegister(&file);
        target->deserialize(stream, getFileFormatVersion());
        // QDataStream does not throw on short input but only sets its status, so the catch below
        // would miss a truncated file.
        if (stream.status() != QDataStream::Ok) {
            Serializable::observerUnregister(&file);
            ZOK_LOG(EMessage::WARN, QStringLiteral("Library data of %1 is cut short or damaged").arg(path));
            errorString = failed;
            return -20;
        }
    } catch (...) {
        Serializable::observerUnregister(&file);
        errorString = failed;
        return -20;
    }
    if (!acceptNewerData(&file, path))
        return -1;
    return 1;
}

// Expects the stream to read from file and to stand just after the header. The frames are unpacked
// into one continuous body at tempPath, which remains on disk after the return, since QFile does
// not delete it.
int LibraryFile::loadLibraryToTemp(std::shared_ptr<Serializable> target, QDataStream& stream, QString path,
                                   QString tempPath)
{
    QFile temp;
    if (!openFile(tempPath, temp)) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z otwarciem pliku tymczasowej biblioteki"));
        file.close();
        errorString = temp.errorString();
        return -10;
    }

    // Every frame must come through whole: a library that loads short would lose entries silently.
    qint64 total = 0;
    int frameNumber = 0;
    QString damage;
    // Before format 25 the signature covers the decompressed body.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    while (!file.atEnd()) {
        ++frameNumber;
        QByteArray frame;
        if (!StreamLimits::readByteArray(stream, frame, StreamLimits::MAX_BODY_SIZE)) {
            damage = tr("frame %1 is cut short").arg(frameNumber);
            break;
        }
        // An empty frame adds nothing to the body but keeps its number, so messages count frames
        // as they lie in the file.
        if (frame.isEmpty())
            continue;
        QByteArray bytes;
        QString why;
        // The limit is for the whole body, not for each frame: if it were 100 bytes with 70
        // already unpacked, this frame would be given 30.
        if (!StreamLimits::inflate(frame, bytes, StreamLimits::MAX_BODY_SIZE - total, &why)) {
            damage = tr("frame %1 cannot be decompressed: %2").arg(frameNumber).arg(why);
            break;
        }
        // A failed write is a problem of the temporary file rather than of the library, hence -10
        // and not -20.
        if (temp.write(bytes) != bytes.size()) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z zapisem pliku tymczasowej biblioteki: ") + tempPath);
            file.close();
            errorString = temp.errorString();
            return -10;
        }
        // Fed frame by frame, the hash still yields one digest of the whole body, as the division
        // into pieces does not affect it.
        hash.addData(bytes);
        total += bytes.size();
    }
    file.close();
    if (!damage.isEmpty()) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Library data of %1 is damaged: %2").arg(path, damage));
        errorString = tr("Library file %1 is damaged: %2").arg(path, damage);
        return -20;
    }

    // Possible only now that all frames are in the hash, and still ahead of deserialize, so a
    // mismatch leaves the target untouched.
    if (isSigned() && !signatureMatches(hash.result(), path))
        return -30;

    const QString failed =
        tr("There was a problem during loading library from: %1. Please update the program and try again.").arg(path);
    // The same handle that wrote the body now reads it, so it has to go back to the start.
    if (!temp.flush() || !temp.seek(0)) {
        errorString = failed;
        return -20;
    }
    QDataStream body(&temp);
    // Fixes the encoding of Qt types; otherwise the stream would use the default of the Qt version
    // in use, which can differ from that of the data.
    body.setVersion(QDataStream::Qt_4_6);
    try {
        target->deserialize(body, getFileFormatVersion());
    } catch (...) {
        errorString = failed;
        return -20;
    }
    if (body.status() != QDataStream::Ok) {
        errorString = failed;
        return -20;
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("test zapisu"));
    return 1;
}

bool LibraryFile::isSigned() const
{
    return !getSignature().isEmpty();
}

// A non-empty publicKey takes precedence over the built-in one. A key that cannot be used raises
// BaseException, which is logged and then treated like a mismatch, so the load ends with -30
// instead of an exception.
bool LibraryFile::signatureMatches(const QByteArray& sha1Digest, const QString& path)
{
    const QByteArray key = publicKey.isEmpty() ? Signature::getPublicKey() : publicKey;
    bool valid = false;
    try {
        valid = Signature::checkDigestSignature(sha1Digest, getSignature(), key);
    } catch (const BaseException& e) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Library signature key cannot be used: ") + e.getMessage());
    }
    if (valid)
        return true;
    signatureValid = false;
    errorString = tr("The signature of library file %1 does not match its data.").arg(path);
    ZOK_LOG(EMessage::WARN, errorString);
    return false;
}

// Reads no header and checks no signature; the format version is a constant. Unlike loadLibrary,
// it passes exceptions on, so callers must be ready for them.
int LibraryFile::loadLibrarySymbols(Serializable* target, const QString& path)
{
    QFile symbols(path);
    if (!symbols.open(QIODevice::ReadOnly)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Niemożna otworzyć pliku do odczytu: ") + path);
        errorString = symbols.errorString();
        return 0;
    }
    Serializable::observerRegister(&symbols);
    QDataStream stream(&symbols);
    stream.setVersion(QDataStream::Qt_4_6);
    try {
        target->deserialize(stream, SYMBOLS_OUTER_VERSION);
    } catch (...) {
        // The device is a local that is destroyed as the exception leaves, so its registration has
        // to go first.
        Serializable::observerUnregister(&symbols);
        throw;
    }
    if (!acceptNewerData(&symbols, path))
        return -1;
    return 1;
}

QByteArray LibraryFile::readDataAtPosition(QString path, qint64 pos, qint64 len, qint64 offset)
{
    QMutexLocker lock(&mutex);
    QFile source(path);
    openRange(source, pos, len, offset);
    // QByteArray sizes and positions are int here, so a longer range cannot be returned in one
    // array; writeDataAtPosition has no such limit.
    if (len > std::numeric_limits<int>::max())
        throwPosition(2, QStringLiteral("Data range too large to read at once: %1 bytes").arg(len));
    const QByteArray data = source.read(len);
    if (data.size() != len)
        throwPosition(2, QStringLiteral("File size less then data end position"));
    return data;
}

// Copies in pieces of at most COPY_PIECE bytes and holds the mutex throughout. If it throws
// midway, the pieces written so far stay in the device. With a length of 0 the device is not
// touched at all.
void LibraryFile::writeDataAtPosition(QIODevice* device, QString path, qint64 pos, qint64 len, qint64 offset)
{
    QMutexLocker lock(&mutex);
    QFile source(path);
    openRange(source, pos, len, offset);
    qint64 left = len;
    while (left > 0) {
        const QByteArray piece = source.read(std::min(left, COPY_PIECE));
        // The range was inside the file when it was opened, so an empty read means an error or a
        // file that has shrunk; without this test the loop would not end.
        if (piece.isEmpty())
            throwPosition(2, QStringLiteral("File size less then data end position"));
        if (!device || device->write(piece) != piece.size()) {
            throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 1,
                                QStringLiteral("Library data could not be copied: %1")
                                    .arg(device ? device->errorString() : QStringLiteral("no device")),
                                __LINE__, QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO));
        }
        left -= piece.size();
    }
}

QIODevice* LibraryFile::getLibraryFilePartIODevice(QDir dir, QString name)
{
    // The name comes from library data: it may only name a file of the library's own folder.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) {
        throwPosition(1, QStringLiteral("Invalid part file name: %1").arg(name) +
                             QStringLiteral(" Can't open library file internal"));
    }
    // The name "part1" opens part1.ydbp in the folder. The file has no parent, so the caller must
    // delete the returned device.
    auto* part = new QFile(dir.absoluteFilePath(name + QStringLiteral(".ydbp")));
    if (!part->isOpen() && !part->open(QIODevice::ReadOnly)) {
        // Copied first, because the text is needed after the file object is gone.
        const QString reason = part->errorString();
        delete part;
        throwPosition(1, reason + QStringLiteral(" Can't open library file internal"));
    }
    part->seek(0);
    return part;
}

// A value of 0 or more in System is used as the cached answer; a negative one starts a scan of the
// library folder. With -1 cached and headers of versions 3, 7 and 5, the result is 7, which is
// then stored. If no header can be read the value stays negative, and the next call scans again.
int LibraryFile::getTopLibraryVersion()
{
    int value = System::getInstance()->getTopLibraryVersion();
    if (value >= 0)
        return value;
    const QDir dir(Settings::getInstance()->getValue(QStringLiteral("Library/Data base dir")).toString());
    const QStringList names =
        dir.entryList({QStringLiteral("*.ydb")}, QDir::Files, QDir::SortFlags(QDir::Name | QDir::IgnoreCase));
    for (const QString& name : names) {
        LibraryFile library;
        if (library.readLibraryHeaderData(dir.absoluteFilePath(name)) && library.getLibraryHeaderData() &&
            library.getLibraryHeaderData()->version > value)
            value = library.getLibraryHeaderData()->version;
    }
    setTopLibraryVersion(value);
    return value;
}

void LibraryFile::setTopLibraryVersion(int version)
{
    System::getInstance()->setTopLibraryVersion(version);
}

// Takes the same mutex as readDataAtPosition and writeDataAtPosition. It is not recursive, so
// calling either of them on this thread before mutexUnlock would deadlock.
void LibraryFile::mutexLock()
{
    mutex.lock();
}

void LibraryFile::mutexUnlock()
{
    mutex.unlock();
}
