/*
 * Collects a record in a byte array whose size is the capacity, while a separate count tells how
 * many of its bytes belong to the record. Writes copy to a cursor that seek keeps level with the
 * device's position, and taking the record cuts the array to the count.
 */
#include "io/files/recordbuffer.h"

#include <algorithm>
#include <cstring>
#include <limits>

RecordBuffer::RecordBuffer(qint64 reserve, QObject* parent) : QIODevice(parent)
{
    if (reserve > 0)
        ensureRoom(reserve);
    open(QIODevice::WriteOnly);
}

bool RecordBuffer::ensureRoom(qint64 end)
{
    if (end <= room.size())
        return true;
    // A QByteArray holds at most a little under 2 GiB, as the QBuffer this stands in for.
    constexpr qint64 LIMIT = std::numeric_limits<int>::max() - 64;
    if (end > LIMIT)
        return false;
    // With room for 4096 bytes, a need of 5000 gives 8192 by doubling, and a need of 10000 gives
    // exactly 10000.
    const qint64 grown = std::min(LIMIT, std::max({end, qint64(room.size()) * 2, qint64(4096)}));
    room.resize(int(grown));
    base = room.data();
    return room.size() == grown;
}

bool RecordBuffer::seek(qint64 pos)
{
    if (pos < 0)
        return QIODevice::seek(pos);
    if (pos > used) {
        if (!ensureRoom(pos))
            return false;
        // Growing the array leaves its new bytes uninitialised, so the gap is cleared here.
        std::memset(base + used, 0, size_t(pos - used));
        used = pos;
    }
    if (!QIODevice::seek(pos))
        return false;
    cursor = pos;
    return true;
}

QByteArray RecordBuffer::take()
{
    room.truncate(int(used));
    QByteArray bytes = std::move(room);
    room = QByteArray();
    // The room is now empty, so the next write passes through ensureRoom, which sets base again.
    base = nullptr;
    used = 0;
    seek(0);
    return bytes;
}

qint64 RecordBuffer::readData(char*, qint64)
{
    return -1;
}

qint64 RecordBuffer::writeData(const char* data, qint64 length)
{
    if (length <= 0)
        return 0;
    const qint64 end = cursor + length;
    if (end > room.size() && !ensureRoom(end))
        return -1;
    std::memcpy(base + cursor, data, size_t(length));
    cursor = end;
    if (end > used)
        used = end;
    return length;
}
