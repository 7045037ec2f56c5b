#pragma once

#include "corpus_export.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class QDataStream;

/// Ceilings and bounded readers for stored parameter data, version records and combination maps.
/// Every count read from a stream passes Serializable::checkedCount before anything is allocated, and
/// recursive readers stop at a fixed nesting depth, so corrupt input ends in the corrupt-data
/// exception (type 0x08000000, subcode 3) with memory bounded by the input.
namespace streamlimits {

/// Sub-parameters of old list-type parameters: real data nests one level.
constexpr int MAX_PARAMETER_NESTING = 8;
/// Version records follow the composition tree.
constexpr int MAX_VERSION_PACK_NESTING = 64;
/// Smallest stored parameter: kind, modify type, owner, inherited flag and an empty key.
constexpr qint64 MIN_PARAMETER_BYTES = 4 + 4 + 4 + 1 + 4;

[[noreturn]] CORPUS_EXPORT void throwCorrupt(QDataStream& stream);
/// Throws the corrupt-data exception when the stream has failed.
CORPUS_EXPORT void requireOk(QDataStream& stream);
/// An int32 (a count that sizes nothing, a bare version number); throws when the stream has failed.
CORPUS_EXPORT qint32 readInt32(QDataStream& stream);
/// Reads an int32 count and checks it (items of at least minItemBytes each).
CORPUS_EXPORT qint32 readCount(QDataStream& stream, qint64 minItemBytes);
/// A uint32 count, then that many int32.
CORPUS_EXPORT QList<int> readIntList(QDataStream& stream);
/// A uint32 count, then that many strings.
CORPUS_EXPORT QStringList readStringList(QDataStream& stream);
CORPUS_EXPORT void writeIntList(QDataStream& stream, const QList<int>& list);
CORPUS_EXPORT void writeStringList(QDataStream& stream, const QStringList& list);
/// A data-stream byte array (uint32 length, 0xFFFFFFFF for null) whose length fits into what is
/// left of the device.
CORPUS_EXPORT QByteArray readByteArray(QDataStream& stream);

/// Counts the nesting of one recursive reader on this thread; throws past the limit.
class NestingGuard
{
public:
    NestingGuard(int& depth, int limit, QDataStream& stream);
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

private:
    int& depth;
};

} // namespace streamlimits
