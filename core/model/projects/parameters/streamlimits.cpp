#include "core/model/projects/parameters/streamlimits.h"

#include "io/files/serializable.h"
#include "system/exceptions/baseexception.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

namespace streamlimits {

void throwCorrupt(QDataStream& stream)
{
    const qint64 pos = stream.device() ? stream.device()->pos() : -1;
    ZOK_THROW(
        BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, Serializable::SUBCODE_CORRUPT,
        QCoreApplication::translate("QApplication", "Stored data is truncated or corrupt (at byte %1).").arg(pos));
}

void requireOk(QDataStream& stream)
{
    if (stream.status() != QDataStream::Ok)
        throwCorrupt(stream);
}

qint32 readInt32(QDataStream& stream)
{
    qint32 value = 0;
    stream >> value;
    requireOk(stream);
    return value;
}

qint32 readCount(QDataStream& stream, qint64 minItemBytes)
{
    return qint32(Serializable::checkedCount(stream, readInt32(stream), minItemBytes));
}

QByteArray readByteArray(QDataStream& stream)
{
    quint32 length = 0;
    stream >> length;
    requireOk(stream);
    if (length == 0xFFFFFFFFu)
        return QByteArray();
    Serializable::checkedCount(stream, qint64(length), 1);
    QByteArray bytes(int(length), Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), int(length)) != int(length))
        throwCorrupt(stream);
    return bytes;
}

QList<int> readIntList(QDataStream& stream)
{
    quint32 count = 0;
    stream >> count;
    Serializable::checkedCount(stream, count, 4);
    QList<int> list;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 id = 0;
        stream >> id;
        list.append(id);
    }
    requireOk(stream);
    return list;
}

QStringList readStringList(QDataStream& stream)
{
    quint32 count = 0;
    stream >> count;
    Serializable::checkedCount(stream, count, 4);
    QStringList list;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        QString text;
        stream >> text;
        list.append(text);
    }
    requireOk(stream);
    return list;
}

void writeIntList(QDataStream& stream, const QList<int>& list)
{
    stream << quint32(list.size());
    for (int id : list)
        stream << qint32(id);
}

void writeStringList(QDataStream& stream, const QStringList& list)
{
    stream << quint32(list.size());
    for (const QString& text : list)
        stream << text;
}

NestingGuard::NestingGuard(int& depth, int limit, QDataStream& stream) : depth(depth)
{
    if (depth >= limit)
        throwCorrupt(stream);
    ++depth;
}

NestingGuard::~NestingGuard()
{
    --depth;
}

} // namespace streamlimits
