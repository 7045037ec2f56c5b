#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

class QDataStream;

/// Bounded readers shared by the library records. Every count read from a stream passes
/// Serializable::checkedCount before anything is allocated for it, and a failed stream throws the
/// corrupt-data exception (type 0x08000000, subcode 3) instead of leaving zeros behind.
namespace readguard {

/// Nesting of groups in a content table.
constexpr int MAX_GROUP_DEPTH = 64;
/// Smallest stored identity: a block head, or the unframed fields of an old record.
constexpr qint64 MIN_CUID_BYTES = 16;

[[noreturn]] void throwCorrupt(QDataStream& stream);
/// Throws the corrupt-data exception when the stream has failed.
void requireOk(QDataStream& stream);
/// Reads an int32 count and checks it (items of at least minItemBytes each).
qint32 readCount(QDataStream& stream, qint64 minItemBytes);
/// A uint32 count, then that many strings (the data-stream form of a string list).
QStringList readStringList(QDataStream& stream);
void writeStringList(QDataStream& stream, const QStringList& list);
/// A data-stream byte array (uint32 length, 0xFFFFFFFF for null) whose length fits into what is
/// left of the device.
QByteArray readByteArray(QDataStream& stream);

} // namespace readguard
