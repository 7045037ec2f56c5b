/*
 * Builds, compares, hashes and stores the pair of a CUID and a project number. It has two stream
 * forms, the versioned block of serialize and deserialize and the unframed operators; both put the
 * number before the CUID. Reading in either form fills temporaries first and assigns them at the
 * end.
 */
#include "core/model/projects/zokid.h"

#include "core/model/projects/identityhash.h"
#include "system/logger/emessage.h"

#include <QDataStream>
#include <QDebug>

namespace {

void registerMetaType()
{
    // The static's initialiser runs once, on the first construction, so later ones pay only for
    // the check.
    static const bool registered = [] {
        qRegisterMetaType<ZOKID>("ZOKID");
        qRegisterMetaTypeStreamOperators<ZOKID>("ZOKID");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

ZOKID::ZOKID()
{
    registerMetaType();
}

ZOKID::ZOKID(const CUID& cuid, quint64 numId) : cuid(cuid), numId(numId)
{
    registerMetaType();
}

ZOKID::ZOKID(const ZOKID& other) = default;
ZOKID& ZOKID::operator=(const ZOKID& other) = default;
ZOKID::~ZOKID() = default;

bool ZOKID::operator==(const ZOKID& other) const
{
    return numId == other.numId && cuid == other.cuid;
}

void ZOKID::setNumId(quint64 value)
{
    if (value == 0)
        ZOK_LOG(EMessage::INFO, QStringLiteral("Wrong numID. ID is empty"));
    numId = value;
}

void ZOKID::print() const
{
    cuid.print();
    qDebug() << "Num id" << numId;
}

void ZOKID::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << numId;
    cuid.serialize(stream);
    write_end(stream);
}

void ZOKID::deserialize(QDataStream& stream, int version)
{
    read_begin(stream, version, VERSION);
    // Filled apart from the members, so an exception thrown while the block is read leaves the
    // identity unchanged.
    quint64 readNumId = 0;
    stream >> readNumId;
    // The identity is read with the enclosing version, as it was written inside this block.
    CUID readCuid(cuid);
    readCuid.deserialize(stream, version);
    read_end(stream);
    cuid = readCuid;
    numId = readNumId;
}

uint qHash(const ZOKID& zokid, uint seed)
{
    return identityhash::combine64(qHash(zokid.getCUID(), seed), zokid.getNumId());
}

QDataStream& operator<<(QDataStream& stream, const ZOKID& value)
{
    // Fixes the encoding whatever version the stream had; the setting stays on the stream
    // afterwards.
    stream.setVersion(QDataStream::Qt_4_6);
    return stream << value.numId << value.cuid;
}

QDataStream& operator>>(QDataStream& stream, ZOKID& value)
{
    stream.setVersion(QDataStream::Qt_4_6);
    ZOKID read(value);
    stream >> read.numId >> read.cuid;
    // After a short or corrupt read value keeps its old content, and the stream's status tells the
    // caller.
    if (stream.status() == QDataStream::Ok)
        value = read;
    return stream;
}
