/*
 * Frames each stored object in a block that tells its version and length, so that a reader can
 * refuse data it cannot understand and step over fields it does not know. Writing puts down a head
 * with a placeholder length, lets the fields follow, then seeks back to fill the length in;
 * reading checks the head first and uses its length at the end to find where the block stops. The
 * begin and end calls must be paired on the same object, which carries the block's start and
 * length between them. A table shared under a mutex notes, per registered device, that newer data
 * was met.
 */
#include "io/files/serializable.h"

#include "system/exceptions/baseexception.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QMutexLocker>

namespace {

constexpr int STREAM_VERSION = QDataStream::Qt_4_6; // 12

// Gives -1 without a device, so that the error texts can be built in that case too.
qint64 devicePos(const QDataStream& stream)
{
    return stream.device() ? stream.device()->pos() : -1;
}

QString corruptText(const QDataStream& stream)
{
    return QCoreApplication::translate("QApplication", "Stored data is truncated or corrupt (at byte %1).")
        .arg(devicePos(stream));
}

QString writeFailedText(const QDataStream& stream)
{
    return QCoreApplication::translate("QApplication", "Stored data could not be written (at byte %1).")
        .arg(devicePos(stream));
}

} // namespace

QMutex Serializable::observer_mutex;
QHash<QIODevice*, Serializable::ObserverStatus> Serializable::observer_status;
QHash<QIODevice*, QString> Serializable::observer_info;

Serializable::~Serializable() = default;

void Serializable::serialize(QDataStream& stream)
{
    Q_UNUSED(stream);
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Nie zaimplementowano"));
}

void Serializable::deserialize(QDataStream& stream, int version)
{
    Q_UNUSED(stream);
    Q_UNUSED(version);
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 1,
              QStringLiteral("Nie zaimplementowano"));
}

void Serializable::write_begin(QDataStream& stream, int version, int compatibleVersion)
{
    stream.setVersion(STREAM_VERSION);
    QIODevice* device = stream.device();
    if (!device)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, SUBCODE_WRITE_FAILED,
                  writeFailedText(stream));
    // Held in the object, so one object can have only one block open at a time; a nested block
    // needs an object of its own, or this start is overwritten before write_end uses it.
    blockStart = device->pos();
    stream << qint32(version) << qint32(compatibleVersion) << qint64(-1);
}

void Serializable::write_end(QDataStream& stream)
{
    stream.setVersion(STREAM_VERSION);
    QIODevice* device = stream.device();
    if (!device)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, SUBCODE_WRITE_FAILED,
                  writeFailedText(stream));
    const qint64 blockEnd = device->pos();
    // A block whose length never reached its head would be read back without its end: fail the write
    // instead, so that no caller takes the damaged data for stored data.
    if (stream.status() == QDataStream::WriteFailed || !device->seek(blockStart + 8))
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, SUBCODE_WRITE_FAILED,
                  writeFailedText(stream));
    // The length field lies 8 bytes into the head, after the two 4-byte versions. For a block
    // starting at 100 with 40 payload bytes, blockEnd is 156, the seek goes to 108 and 156 - 100 -
    // 16 = 40 is stored.
    stream << qint64(blockEnd - blockStart - HEAD_SIZE);
    // Back to the end of the payload, since whatever is written next must follow the block and not
    // overwrite its fields. The status is checked again because the length itself may have failed
    // to write.
    if (!device->seek(blockEnd) || stream.status() == QDataStream::WriteFailed)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, SUBCODE_WRITE_FAILED,
                  writeFailedText(stream));
}

int Serializable::read_begin(QDataStream& stream, int outerVersion, int readerVersion)
{
    stream.setVersion(STREAM_VERSION);
    // An earlier field of the enclosing object may have run out of data already.
    if (stream.status() != QDataStream::Ok)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, SUBCODE_CORRUPT,
                  corruptText(stream));
    if (outerVersion <= LAST_VERSION_WITHOUT_HEAD) {
        // Data without a head has no known end: a zero length makes read_end skip nothing, and
        // clears what an earlier block read by this object left behind.
        blockStart = 0;
        blockLength = 0;
        return outerVersion;
    }
    QIODevice* device = stream.device();
    if (!device)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, SUBCODE_CORRUPT,
                  corruptText(stream));

    blockStart = device->pos();
    qint32 version = 0;
    qint32 compatible = 0;
    qint64 length = 0;
    stream >> version >> compatible >> length;
    blockLength = length;
    // A length of -1 is accepted, being what write_begin puts down before the real one is known.
    // Any other length must fit into the rest of the device: 200 with 150 bytes left is refused. A
    // sequential device cannot tell how much is left, so only the sign is checked there.
    if (stream.status() != QDataStream::Ok || length < -1 ||
        (!device->isSequential() && length > device->size() - device->pos())) {
        // Nothing of this block can be trusted; read_end must not skip by it.
        blockLength = 0;
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, SUBCODE_CORRUPT,
                  corruptText(stream));
    }

    // For data of version 105 that readers from 102 on can read, a reader of version 101 is
    // refused here, while one of version 103 goes on and has the newer data noted below.
    if (readerVersion < compatible)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, SUBCODE_INCOMPATIBLE,
                  QCoreApplication::translate("QApplication", "Versions are not compatible."));

    if (readerVersion < version) {
        QMutexLocker lock(&observer_mutex);
        auto it = observer_status.find(device);
        // Only a device registered beforehand is marked; for others the load goes on without a
        // note. The mark does not stop the load either: whoever registered the device has to ask
        // for the status.
        if (it != observer_status.end()) {
            it.value() = OBSERVER_NEWER_DATA;
            observer_info.insert(device, QCoreApplication::translate("QApplication",
                                                                     "File was saved in a newer version. Some data may "
                                                                     "be lost. Do you want to load this file?"));
        }
    }
    return version;
}

void Serializable::read_end(QDataStream& stream)
{
    stream.setVersion(STREAM_VERSION);
    // Checked for every block, also one without a head: a field that ran out of data must fail the
    // load, never leave zeros in the object.
    if (stream.status() != QDataStream::Ok)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, SUBCODE_CORRUPT,
                  corruptText(stream));
    // Zero (no head, or an empty payload) and -1 give no end to move to, so the stream stays where
    // the reader left it.
    if (blockLength <= 0)
        return;
    QIODevice* device = stream.device();
    // With a start of 100 and a length of 40 the block ends at 156; a reader that stopped at 140
    // is moved over the 16 bytes it did not know.
    const qint64 blockEnd = blockStart + HEAD_SIZE + blockLength;
    const qint64 pos = device->pos();
    if (pos == blockEnd)
        return;
    // Blocks are read from files and buffers: a device that cannot seek cannot skip either.
    if (!device->seek(blockEnd))
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, SUBCODE_CORRUPT,
                  corruptText(stream));
}

bool Serializable::ignoreSerializedData(QDataStream& stream, int outerVersion, int readerVersion)
{
    if (outerVersion <= LAST_VERSION_WITHOUT_HEAD)
        return false;
    // No field is read between the two calls, so read_end moves on by the head's length alone. The
    // head is still checked: an incompatible or damaged one throws, and a newer one is noted for
    // the device.
    read_begin(stream, outerVersion, readerVersion);
    read_end(stream);
    return true;
}

void Serializable::observerRegister(QIODevice* device)
{
    QMutexLocker lock(&observer_mutex);
    observer_status.insert(device, OBSERVER_REGISTERED);
    observer_info.insert(device, QString());
}

void Serializable::observerUnregister(QIODevice* device)
{
    QMutexLocker lock(&observer_mutex);
    observer_status.remove(device);
    observer_info.remove(device);
}

bool Serializable::isRegistered(QIODevice* device)
{
    QMutexLocker lock(&observer_mutex);
    return observer_status.contains(device);
}

QPair<Serializable::ObserverStatus, QString> Serializable::getObserverStatus(QIODevice* device, bool unregister)
{
    // One lock covers both the lookup and the removal, so no mark from a loading thread can fall
    // between them and be lost.
    QMutexLocker lock(&observer_mutex);
    auto it = observer_status.constFind(device);
    if (it == observer_status.constEnd())
        return qMakePair(OBSERVER_NOT_REGISTERED, QStringLiteral("Observer not registered"));
    const QPair<ObserverStatus, QString> result(it.value(), observer_info.value(device));
    if (unregister) {
        observer_status.remove(device);
        observer_info.remove(device);
    }
    return result;
}

qint64 Serializable::checkedCount(QDataStream& stream, qint64 count, qint64 minItemBytes, qint64 maxCount)
{
    bool fits = stream.status() == QDataStream::Ok && count >= 0 && count <= maxCount;
    const QIODevice* device = stream.device();
    // Dividing what is left, instead of multiplying the count, cannot overflow on a damaged count.
    // With 100 bytes left and items of at least 8 bytes, 12 passes and 13 throws. For a sequential
    // device, or a minItemBytes of 0, the range check above is the only one.
    if (fits && minItemBytes > 0 && device && !device->isSequential())
        fits = count <= (device->size() - device->pos()) / minItemBytes;
    if (!fits)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, SUBCODE_CORRUPT,
                  corruptText(stream));
    return count;
}
