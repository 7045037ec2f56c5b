#pragma once

// Stored identities made by hand for the tests of identities, primitives and compositions.

#include "core/model/projects/cuid.h"
#include "core/model/projects/zokid.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>

namespace identitytest {

struct CuidFields
{
    qint32 libraryKey = -1;
    quint32 libraryVersion = 0;
    qint32 compositionKey = 0;
    QString salt = QStringLiteral("00000000-0000-4000-8000-000000000000");
    qint64 creationTime = 0;
    quint32 compositionVersion = 1;
    bool oldVersion = false;
};

/// A CUID block of version 101 holding the fields.
inline QByteArray cuidBlock(const CuidFields& f)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        out << f.libraryKey << f.libraryVersion << f.compositionKey << f.salt << f.creationTime << f.compositionVersion
            << f.oldVersion;
    }
    QByteArray block;
    QDataStream out(&block, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << qint32(101) << qint32(101) << qint64(payload.size());
    block += payload;
    return block;
}

/// A CUID with exactly these fields, read from its block.
inline CUID makeCuid(const CuidFields& f)
{
    CUID cuid;
    QDataStream in(cuidBlock(f));
    cuid.deserialize(in, 101);
    return cuid;
}

/// A CUID from a library.
inline CUID libraryCuid(qint32 libraryKey)
{
    CUID cuid;
    cuid.setLibraryKey(libraryKey);
    return cuid;
}

} // namespace identitytest
