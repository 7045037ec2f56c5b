#pragma once

#include "corpus_export.h"

#include "io/files/serializable.h"

#include <QMetaType>
#include <QString>

#include <memory>

class Composition;
class QDataStream;

class CUID;
/// Unframed stream form (see the class).
CORPUS_EXPORT QDataStream& operator<<(QDataStream& stream, const CUID& value);
CORPUS_EXPORT QDataStream& operator>>(QDataStream& stream, CUID& value);

/// The library identity of a composition: the library it comes from (libraryKey -1 when none) and
/// that library's version, and a key, a random salt and a creation time that together tell one
/// composition design from every other. Equality looks at key, salt and time only; the hash uses
/// exactly those three, so identities that differ only in library data are one key everywhere.
class CORPUS_EXPORT CUID : public Serializable
{
public:
    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;

    /// A new identity: no library, library version 0, a fresh random salt, the current time,
    /// composition version 1. Registers the meta-type "CUID".
    CUID();
    CUID(const CUID& other);
    CUID& operator=(const CUID& other);
    ~CUID() override;

    /// Checksum of the name's UTF-8 bytes and the two counts (see the source for the exact rule).
    void calculateCompositionKey(int compositionsCount, int modelsCount, const QString& name);
    void calculateCompositionKey(const std::shared_ptr<Composition>& composition);
    /// The key calculateCompositionKey would give, without an identity.
    static qint32 compositionKeyOf(int compositionsCount, int modelsCount, const QString& name);

    /// Key, salt and creation time equal; library key and versions are not compared.
    bool operator==(const CUID& other) const
    {
        return hasComparedFields(other.compositionKey, other.creationTime, other.saltKey);
    }
    /// operator== against an identity whose compared fields are these (for tables that keep only
    /// those fields of many identities).
    bool hasComparedFields(qint32 key, qint64 time, const QString& salt) const
    {
        // Copies of one identity share their salt's text: equal without reading it.
        return compositionKey == key && creationTime == time && (saltKey.isSharedWith(salt) || saltKey == salt);
    }
    bool operator!=(const CUID& other) const { return !(*this == other); }
    /// operator== and an equal composition version.
    bool isEqualVersion(const CUID& other) const;
    /// Orders by salt alone.
    bool operator<(const CUID& other) const;

    bool isFromLibrary() const { return libraryKey >= 0; }
    bool isOlderVersion() const { return oldVersion; }
    qint32 getLibraryKey() const { return libraryKey; }
    quint32 getLibraryVersion() const { return libraryVersion; }
    qint32 getCompositionKey() const { return compositionKey; }
    QString getSaltKey() const { return saltKey; }
    /// The salt without a copy of it.
    const QString& saltKeyRef() const { return saltKey; }
    qint64 getCreationTime() const { return creationTime; }
    quint32 getCompositionVersion() const { return compositionVersion; }
    void setLibraryKey(int value) { libraryKey = value; }
    void setLibraryVersion(unsigned value) { libraryVersion = value; }
    void setCompositionVersion(unsigned value) { compositionVersion = value; }
    void setOldVersion(bool value) { oldVersion = value; }

    /// Library key, composition key, salt, creation time and composition version in decimal, joined.
    QString asString() const;
    /// "libraryKey-libraryVersion-creationTime-compositionKey-compositionVersion-salt", numbers in
    /// lower-case hexadecimal (negative ones as 64-bit two's complement).
    QString getFileId() const;
    /// One debug line with every field.
    void print() const;

    void serialize(QDataStream& stream) override;
    /// version is the enclosing data's: above 100 a block, 23..100 an int32 inner version first,
    /// below that no inner version (composition version and old flag then keep their values).
    void deserialize(QDataStream& stream, int version) override;

    /// Unframed form (meta-type streams, stored export lists): library key, library version,
    /// composition key, salt, creation time. Composition version and old flag are not carried.
    friend QDataStream& operator<<(QDataStream& stream, const CUID& value);
    friend QDataStream& operator>>(QDataStream& stream, CUID& value);

private:
    qint32 libraryKey = -1;
    quint32 libraryVersion = 0;
    qint32 compositionKey = 0;
    QString saltKey;
    qint64 creationTime = 0;
    quint32 compositionVersion = 1;
    bool oldVersion = false;
};

/// Hash of the compared fields (composition key, salt, creation time).
CORPUS_EXPORT uint qHash(const CUID& cuid, uint seed = 0);

Q_DECLARE_METATYPE(CUID)
