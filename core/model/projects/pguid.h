#pragma once

#include "corpus_export.h"

#include "io/files/serializable.h"

#include <QUuid>

/// The identity of a project: creation time, a random number and a uuid, written first in every
/// project stream so that projects and their copies can be told apart or matched.
class CORPUS_EXPORT PGUID : public Serializable
{
public:
    static constexpr int VERSION = 102;
    static constexpr int COMPATIBLE_VERSION = 101;
    /// Milliseconds since the epoch at 2010-11-17 13:20:00 UTC, where creation times start.
    static constexpr qint64 TIME_ORIGIN_MS = 1290000000000LL;

    /// A new identity: the current time, a random number and a new random uuid.
    PGUID();
    PGUID(const PGUID& other);
    PGUID& operator=(const PGUID& other);
    ~PGUID() override;

    /// All six fields equal.
    bool operator==(const PGUID& other) const;
    bool operator!=(const PGUID& other) const { return !(*this == other); }

    void serialize(QDataStream& stream) override;
    /// Data of version 101 or older stores no uuid: it is then derived from the five stored fields,
    /// so that every read of the same old data gives the same identity.
    void deserialize(QDataStream& stream, int version) override;
    /// Seven debug-output lines.
    void print() const;

    qint64 getCreationTime() const { return creationTime; }
    qint32 getRandomNumber() const { return randomNumber; }
    QUuid getUuid() const { return uuid; }

private:
    QUuid uuidFromStoredFields() const;

    qint64 creationTime = 0;
    qint64 extraTime = 0;
    qint32 extraNumber = 0;
    qint8 extraByte = 0;
    qint32 randomNumber = 0;
    QUuid uuid;
};
