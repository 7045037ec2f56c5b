/*
 * Reads counts, string lists and byte arrays from a QDataStream so that damaged data ends in an
 * exception. Each reader takes its length prefix first, requires an Ok stream and passes the
 * number to Serializable::checkedCount before it goes on. The stream's position is shared by the
 * calls, so they must follow the order in which the fields were written.
 */
#include "library/libraries/readguard.h"

#include "io/files/serializable.h"
#include "system/exceptions/baseexception.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

namespace readguard {

void throwCorrupt(QDataStream& stream)
{
    // A stream without a device has no position and is reported as -1.
    const qint64 at = stream.device() ? stream.device()->pos() : -1;
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, Serializable::SUBCODE_CORRUPT,
              QCoreApplication::translate("QApplication", "Stored data is truncated or corrupt (at byte %1).").arg(at));
}

void requireOk(QDataStream& stream)
{
    if (stream.status() != QDataStream::Ok)
        throwCorrupt(stream);
}

qint32 readCount(QDataStream& stream, qint64 minItemBytes)
{
    qint32 count = 0;
    stream >> count;
    requireOk(stream);
    return qint32(Serializable::checkedCount(stream, count, minItemBytes));
}

QStringList readStringList(QDataStream& stream)
{
    quint32 count = 0;
    stream >> count;
    requireOk(stream);
    // Every string takes at least its four-byte length.
    Serializable::checkedCount(stream, qint64(count), 4);
    QStringList list;
    for (quint32 i = 0; i < count; ++i) {
        QString text;
        stream >> text;
        // Checked per string, so a default value left by a failed read never enters the list.
        requireOk(stream);
        list.append(text);
    }
    return list;
}

void writeStringList(QDataStream& stream, const QStringList& list)
{
    stream << quint32(list.size());
    for (const QString& text : list)
        stream << text;
}

QByteArray readByteArray(QDataStream& stream)
{
    quint32 length = 0;
    stream >> length;
    requireOk(stream);
    // QDataStream's mark for a null array, not a length, so it must be handled before the bounds
    // check.
    if (length == 0xFFFFFFFFu)
        return QByteArray();
    Serializable::checkedCount(stream, qint64(length), 1);
    QByteArray bytes(int(length), Qt::Uninitialized);
    // A short read would leave uninitialized bytes at the end of the array.
    if (stream.readRawData(bytes.data(), int(length)) != int(length))
        throwCorrupt(stream);
    return bytes;
}

} // namespace readguard
