#pragma once

#include "corpus_export.h"

#include "core/model/projects/cuid.h"

#include <QMetaType>

class ZOKID;
/// Unframed stream form (see the class).
CORPUS_EXPORT QDataStream& operator<<(QDataStream& stream, const ZOKID& value);
CORPUS_EXPORT QDataStream& operator>>(QDataStream& stream, ZOKID& value);

/// The identity of one composition instance in a project: the design's CUID and the number the
/// project gives it. Number 0 marks an identity not yet numbered.
class CORPUS_EXPORT ZOKID : public Serializable
{
public:
    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;

    /// A fresh CUID and number 0. Registers the meta-type "ZOKID".
    ZOKID();
    ZOKID(const CUID& cuid, quint64 numId);
    ZOKID(const ZOKID& other);
    ZOKID& operator=(const ZOKID& other);
    ~ZOKID() override;

    /// Equal CUIDs and equal numbers.
    bool operator==(const ZOKID& other) const;
    bool operator!=(const ZOKID& other) const { return !(*this == other); }
    /// Orders by number alone.
    bool operator<(const ZOKID& other) const { return numId < other.numId; }

    CUID getCUID() const { return cuid; }
    /// The CUID without a copy of it.
    const CUID& cuidRef() const { return cuid; }
    void setCUID(const CUID& value) { cuid = value; }
    quint64 getNumId() const { return numId; }
    /// Stores the number; 0 is logged ("Wrong numID. ID is empty") and stored all the same.
    void setNumId(quint64 value);
    bool isEmpty() const { return numId == 0; }
    bool isFromLibrary() const { return cuid.isFromLibrary(); }
    void print() const;

    /// A block: the number, then the CUID's own block.
    void serialize(QDataStream& stream) override;
    /// The CUID is read with the same enclosing version.
    void deserialize(QDataStream& stream, int version) override;

    /// Unframed form: the number, then the CUID's plain form.
    friend QDataStream& operator<<(QDataStream& stream, const ZOKID& value);
    friend QDataStream& operator>>(QDataStream& stream, ZOKID& value);

private:
    CUID cuid;
    quint64 numId = 0;
};

/// Combines the CUID's hash with the number.
CORPUS_EXPORT uint qHash(const ZOKID& zokid, uint seed = 0);

Q_DECLARE_METATYPE(ZOKID)
