/*
 * Compares, hashes and stores the path to a composition, which is a ZOKID and a list of internal
 * ids. There are two stored forms, a versioned block and a plain one without a frame, and both
 * write the id list through the same helper. Either reader fills local values first and assigns
 * them to the path at the end, so a read that fails on the way leaves the path as it was.
 */
#include "core/model/projects/compositionpath.h"

#include "core/model/projects/identityhash.h"

#include <QDataStream>
#include <QIODevice>

namespace {

/// An int32 count and that many int32 ids; the count is bounded by the bytes left.
QList<int> readIds(QDataStream& stream)
{
    qint32 count = 0;
    stream >> count;
    // The count comes from the stream, so it is checked before reserve asks for memory by it.
    Serializable::checkedCount(stream, count, sizeof(qint32));
    QList<int> ids;
    ids.reserve(count);
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 id = 0;
        stream >> id;
        ids.append(id);
    }
    return ids;
}

void writeIds(QDataStream& stream, const QList<int>& ids)
{
    stream << qint32(ids.size());
    for (int id : ids)
        stream << qint32(id);
}

} // namespace

CompositionPath::CompositionPath() = default;
CompositionPath::CompositionPath(const CompositionPath& other) = default;
CompositionPath& CompositionPath::operator=(const CompositionPath& other) = default;
CompositionPath::~CompositionPath() = default;

bool CompositionPath::operator==(const CompositionPath& other) const
{
    return zokid == other.zokid && internalIds == other.internalIds;
}

bool CompositionPath::operator<(const CompositionPath& other) const
{
    // Paths that differ only in the CUID are neither less nor greater here, so an ordered
    // container holds them as one key although operator== tells them apart.
    if (zokid.getNumId() != other.zokid.getNumId())
        return zokid.getNumId() < other.zokid.getNumId();
    return compareInternalIDS(internalIds, other.internalIds);
}

bool CompositionPath::compareInternalIDS(const QList<int>& a, const QList<int>& b)
{
    // Length decides before content: {9} comes before {1, 2}, and {1, 5} before {2, 0}.
    if (a.size() != b.size())
        return a.size() < b.size();
    for (int i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return a[i] < b[i];
    }
    return false;
}

void CompositionPath::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    zokid.serialize(stream);
    writeIds(stream, internalIds);
    write_end(stream);
}

void CompositionPath::deserialize(QDataStream& stream, int version)
{
    read_begin(stream, version, VERSION);
    // Starts as a copy, so whatever the nested read does not set keeps its present value.
    ZOKID readZokid(zokid);
    readZokid.deserialize(stream, version);
    const QList<int> readIdList = readIds(stream);
    read_end(stream);
    zokid = readZokid;
    internalIds = readIdList;
}

uint qHash(const CompositionPath& path, uint seed)
{
    // Uses the same two members as operator==. A member added to the hash alone would give equal
    // paths different hashes.
    uint hash = qHash(path.zokid, seed);
    for (int id : path.internalIds)
        hash = identityhash::combine(hash, uint(id));
    return identityhash::combine(hash, uint(path.internalIds.size()));
}

QDataStream& operator<<(QDataStream& stream, const CompositionPath& value)
{
    // Fixes the encoding whatever version the caller had set; the stream stays at this version
    // afterwards.
    stream.setVersion(QDataStream::Qt_4_6);
    stream << value.zokid;
    writeIds(stream, value.internalIds);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CompositionPath& value)
{
    stream.setVersion(QDataStream::Qt_4_6);
    ZOKID readZokid(value.zokid);
    stream >> readZokid;
    if (stream.status() != QDataStream::Ok)
        return stream;
    qint32 count = 0;
    stream >> count;
    // The plain form has no caller that handles exceptions: a count that cannot fit marks the
    // stream corrupt instead.
    const QIODevice* device = stream.device();
    // Each id takes 4 bytes: with 10 bytes left, a count of 2 passes and 3 is refused. A
    // sequential device cannot tell its size, so there the loop below ends at the first failed
    // read, and the list grows only as ids arrive.
    if (count < 0 || (device && !device->isSequential() && count > (device->size() - device->pos()) / 4)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    QList<int> ids;
    for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 id = 0;
        stream >> id;
        ids.append(id);
    }
    if (stream.status() == QDataStream::Ok) {
        value.zokid = readZokid;
        value.internalIds = ids;
    }
    return stream;
}
