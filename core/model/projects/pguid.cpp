#include "core/model/projects/pguid.h"

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QRandomGenerator>

namespace {
// Namespace of the name-based uuids given to identities stored without one.
const QUuid oldIdentityNamespace(QStringLiteral("{6f1c2a4e-93b7-4d1e-8a55-2b7e0c9d41f3}"));
} // namespace

PGUID::PGUID()
    : creationTime(QDateTime::currentMSecsSinceEpoch() - TIME_ORIGIN_MS),
      randomNumber(qint32(QRandomGenerator::global()->bounded(32768))), uuid(QUuid::createUuid())
{
}

PGUID::PGUID(const PGUID& other) = default;
PGUID& PGUID::operator=(const PGUID& other) = default;
PGUID::~PGUID() = default;

bool PGUID::operator==(const PGUID& other) const
{
    return creationTime == other.creationTime && extraTime == other.extraTime && extraNumber == other.extraNumber &&
           extraByte == other.extraByte && randomNumber == other.randomNumber && uuid == other.uuid;
}

void PGUID::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << creationTime << extraTime << extraNumber << extraByte << randomNumber << uuid;
    write_end(stream);
}

void PGUID::deserialize(QDataStream& stream, int version)
{
    const int dataVersion = read_begin(stream, version, VERSION);
    stream >> creationTime >> extraTime >> extraNumber >> extraByte >> randomNumber;
    if (dataVersion > 101)
        stream >> uuid;
    read_end(stream);
    if (dataVersion <= 101)
        uuid = uuidFromStoredFields();
}

QUuid PGUID::uuidFromStoredFields() const
{
    QByteArray name;
    QDataStream out(&name, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << creationTime << extraTime << extraNumber << extraByte << randomNumber;
    return QUuid::createUuidV5(oldIdentityNamespace, name);
}

void PGUID::print() const
{
    qDebug() << "PGUID";
    qDebug() << randomNumber;
    qDebug() << quint32(extraNumber);
    qDebug() << quint64(creationTime);
    qDebug() << uuid;
    qDebug() << int(extraByte);
    qDebug() << quint64(extraTime);
}
