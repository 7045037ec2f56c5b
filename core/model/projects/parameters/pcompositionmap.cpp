#include "core/model/projects/parameters/pcompositionmap.h"

#include "core/model/projects/parameters/streamlimits.h"

#include <QDataStream>
#include <QMultiMap>

PCompositionMap::PCompositionMap(ModifyType modifyType, Owner owner, bool inherited, const QString& key)
    : Parameter(modifyType, KindCompositionMap, owner, inherited, key)
{
}

PCompositionMap::PCompositionMap(const PCompositionMap& other) = default;
PCompositionMap& PCompositionMap::operator=(const PCompositionMap& other) = default;
PCompositionMap::~PCompositionMap() = default;

void PCompositionMap::addCombination(const QString& name, const QList<int>& ids)
{
    map.insert(name, ids);
}

void PCompositionMap::addCombination(const QString& name, const QList<QVariant>& ids)
{
    QList<int> numbers;
    numbers.reserve(ids.size());
    for (const QVariant& id : ids)
        numbers.append(id.toInt()); // 0 when it does not convert
    addCombination(name, numbers);
}

QStringList PCompositionMap::getCombinationNames() const
{
    // A map read from a stream may hold one name several times.
    QStringList names;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (names.isEmpty() || names.constLast() != it.key())
            names.append(it.key());
    }
    return names;
}

QList<int> PCompositionMap::getCompositions(const QString& name) const
{
    return map.value(name);
}

QList<int> PCompositionMap::getCurrentCompositions() const
{
    return map.value(currentCombination);
}

void PCompositionMap::clear()
{
    currentCombination = QString();
    map.clear();
}

void PCompositionMap::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    serialize_common(stream);
    stream << currentCombination;
    // The stored form lists the entries from the largest key down.
    stream << quint32(map.size());
    for (auto it = map.constEnd(); it != map.constBegin();) {
        --it;
        stream << it.key();
        streamlimits::writeIntList(stream, it.value());
    }
    stream << emptyValue;
    write_end(stream);
}

bool PCompositionMap::operator==(const PCompositionMap& other) const
{
    return currentCombination == other.currentCombination && map == other.map && key == other.key &&
           emptyValue == other.emptyValue && modifyType == other.modifyType;
}

bool PCompositionMap::equalsSameKind(const Parameter& other) const
{
    return *this == static_cast<const PCompositionMap&>(other);
}

std::shared_ptr<Parameter> PCompositionMap::clone() const
{
    return std::make_shared<PCompositionMap>(*this);
}

QString PCompositionMap::getShortContainDesc() const
{
    return emptyValue ? QString() : currentCombination;
}

void PCompositionMap::setEmptyValue(bool empty)
{
    emptyValue = empty;
}

void PCompositionMap::deserializePart(QDataStream& stream, int version)
{
    stream.setVersion(QDataStream::Qt_4_6);
    stream >> currentCombination;
    map.clear();
    quint32 count = 0;
    stream >> count;
    // Each entry holds at least an empty key and an empty list.
    Serializable::checkedCount(stream, count, 8);
    // Every entry is a further value under its key: entries with one key all stay, in stream order.
    QMultiMap<QString, QList<int>> entries;
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        stream >> name;
        streamlimits::requireOk(stream);
        entries.insert(name, streamlimits::readIntList(stream));
    }
    map = entries;
    if (version > 3)
        stream >> emptyValue;
}
