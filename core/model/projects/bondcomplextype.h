#pragma once

#include "corpus_export.h"

#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>

class QDataStream;

/// The type of a mounting bond of the newer kind: a set of type names. Two types are equal when
/// their sets are.
class CORPUS_EXPORT BondComplexType
{
public:
    BondComplexType();
    explicit BondComplexType(const QSet<QString>& names);
    BondComplexType(const BondComplexType& other);
    BondComplexType& operator=(const BondComplexType& other);
    virtual ~BondComplexType();

    void addType(const QString& name) { typeNames.insert(name); }
    void addTypes(const QStringList& names);
    void removeType(const QString& name) { typeNames.remove(name); }
    QSet<QString> getTypes() const { return typeNames; }

    bool operator==(const BondComplexType& other) const { return typeNames == other.typeNames; }
    bool operator!=(const BondComplexType& other) const { return !(*this == other); }

    /// A uint32 count, then the names (stream version 12).
    void serialize(QDataStream& stream) const;
    /// Reads a set written by serialize; a damaged set reads as empty and leaves the stream's
    /// status set. The count is bounded by the bytes left before anything is allocated.
    static BondComplexType unserialize(QDataStream& stream);

private:
    QSet<QString> typeNames;
};

/// Product of the names' hashes (wrapping), starting from 1: independent of the set's order.
CORPUS_EXPORT uint qHash(const BondComplexType& type, uint seed = 0);

Q_DECLARE_METATYPE(BondComplexType)
