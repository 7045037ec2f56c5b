/*
 * Holds a set of names as a value that can be compared, hashed and streamed. The names are written
 * in whatever order the set yields them, and since neither equality nor the hash depends on order,
 * a set read back equals the one written.
 */
#include "core/model/projects/bondcomplextype.h"

#include <QDataStream>
#include <QHash>
#include <QIODevice>

namespace {
// A stored name is at least its 32-bit length.
constexpr qint64 MIN_NAME_BYTES = 4;
} // namespace

BondComplexType::BondComplexType() = default;
BondComplexType::BondComplexType(const QSet<QString>& names) : typeNames(names) {}
BondComplexType::BondComplexType(const BondComplexType& other) = default;
BondComplexType& BondComplexType::operator=(const BondComplexType& other) = default;
BondComplexType::~BondComplexType() = default;

void BondComplexType::addTypes(const QStringList& names)
{
    for (const QString& name : names)
        typeNames.insert(name);
}

void BondComplexType::serialize(QDataStream& stream) const
{
    // The version stays set on the caller's stream; unserialize sets the same one, so both sides
    // agree on how a string is encoded.
    stream.setVersion(QDataStream::Qt_4_6);
    stream << quint32(typeNames.size());
    for (const QString& name : typeNames)
        stream << name;
}

BondComplexType BondComplexType::unserialize(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
    quint32 count = 0;
    stream >> count;
    const QIODevice* device = stream.device();
    // With 10 bytes left a count of 3 is refused, as 10 / 4 = 2. A sequential device has no known
    // size, so there only the check after each name stops a false count.
    if (stream.status() != QDataStream::Ok ||
        (device && !device->isSequential() && qint64(count) > (device->size() - device->pos()) / MIN_NAME_BYTES)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return BondComplexType();
    }
    BondComplexType type;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        stream >> name;
        if (stream.status() != QDataStream::Ok)
            return BondComplexType();
        type.typeNames.insert(name);
    }
    return type;
}

uint qHash(const BondComplexType& type, uint)
{
    uint hash = 1;
    // A const copy: walking the temporary set would detach it, a deep copy on every lookup.
    const QSet<QString> names = type.getTypes();
    for (const QString& name : names)
        hash *= qHash(name, 0);
    return hash;
}
