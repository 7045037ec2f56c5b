#include "io/files/basecompositionbonds.h"

#include "system/exceptions/baseexception.h"

#include <QDataStream>

namespace {

const QString defaultBond = QStringLiteral("default");

// The smallest stored forms: a string is at least its 4-byte length, a flag one byte.
constexpr qint64 MIN_STRING_BYTES = 4;
constexpr qint64 MIN_FLAG_ENTRY_BYTES = MIN_STRING_BYTES + 1;
constexpr qint64 MIN_LIST_ENTRY_BYTES = MIN_STRING_BYTES + 4;

void checkStream(QDataStream& stream)
{
    if (stream.status() != QDataStream::Ok) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, Serializable::SUBCODE_CORRUPT,
                  QStringLiteral("Bond types data is damaged or cut short"));
    }
}

quint32 readCount(QDataStream& stream, qint64 minItemBytes)
{
    quint32 count = 0;
    stream >> count;
    checkStream(stream);
    return quint32(Serializable::checkedCount(stream, count, minItemBytes));
}

QString readString(QDataStream& stream)
{
    QString text;
    stream >> text;
    checkStream(stream);
    return text;
}

QList<QString> readNames(QDataStream& stream)
{
    const quint32 count = readCount(stream, MIN_STRING_BYTES);
    QList<QString> names;
    for (quint32 i = 0; i < count; ++i)
        names.append(readString(stream));
    return names;
}

void writeNames(QDataStream& stream, const QList<QString>& names)
{
    stream << quint32(names.size());
    for (const QString& name : names)
        stream << name;
}

} // namespace

std::shared_ptr<BaseCompositionBonds> BaseCompositionBonds::baseCompositionBonds;

BaseCompositionBonds::BaseCompositionBonds()
{
    isConnectOtherBonds.insert(defaultBond, false);
    otherBonds.insert(defaultBond, QList<QString>());
    newTypeBonds.append(defaultBond);
}

BaseCompositionBonds::~BaseCompositionBonds() = default;

std::shared_ptr<BaseCompositionBonds> BaseCompositionBonds::getInstance()
{
    if (!baseCompositionBonds)
        baseCompositionBonds.reset(new BaseCompositionBonds());
    return baseCompositionBonds;
}

bool BaseCompositionBonds::isConnectivity(const QString& bond, const QString& other) const
{
    const QList<QString> list = otherBonds.value(bond);
    if (isConnectOtherBonds.value(bond, false))
        return list.contains(other);
    return !list.contains(other);
}

QStringList BaseCompositionBonds::getbondsID(BondType type) const
{
    if (type == OldType)
        return isConnectOtherBonds.keys();
    return newTypeBonds;
}

bool BaseCompositionBonds::addBond(const QString& name, bool connectOnlyListed, const QList<QString>& list)
{
    if (isConnectOtherBonds.contains(name))
        return false;
    isConnectOtherBonds.insert(name, connectOnlyListed);
    otherBonds.insert(name, list);
    return true;
}

bool BaseCompositionBonds::updateBond(const QString& name, bool connectOnlyListed, const QList<QString>& list)
{
    if (!isConnectOtherBonds.contains(name))
        return false;
    isConnectOtherBonds.insert(name, connectOnlyListed);
    otherBonds.insert(name, list);
    return true;
}

bool BaseCompositionBonds::removeBond(const QString& name, BondType type)
{
    if (type == OldType) {
        if (!isConnectOtherBonds.contains(name))
            return false;
        isConnectOtherBonds.remove(name);
        otherBonds.remove(name);
        return true;
    }
    return newTypeBonds.removeAll(name) > 0;
}

bool BaseCompositionBonds::addBondNewType(const QString& name)
{
    if (newTypeBonds.contains(name))
        return false;
    newTypeBonds.append(name);
    return true;
}

void BaseCompositionBonds::removeAllNewBond()
{
    newTypeBonds.clear();
}

void BaseCompositionBonds::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    QHash<QString, bool> flags = isConnectOtherBonds;
    QHash<QString, QList<QString>> lists = otherBonds;
    flags.remove(defaultBond);
    lists.remove(defaultBond);

    stream << quint32(flags.size());
    for (auto it = flags.cbegin(); it != flags.cend(); ++it)
        stream << it.key() << it.value();
    stream << quint32(lists.size());
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        stream << it.key();
        writeNames(stream, it.value());
    }
    writeNames(stream, newTypeBonds);
    write_end(stream);
}

void BaseCompositionBonds::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);

    QHash<QString, bool> flags;
    const quint32 flagCount = readCount(stream, MIN_FLAG_ENTRY_BYTES);
    for (quint32 i = 0; i < flagCount; ++i) {
        const QString name = readString(stream);
        bool flag = false;
        stream >> flag;
        checkStream(stream);
        flags.insert(name, flag);
    }

    QHash<QString, QList<QString>> lists;
    const quint32 listCount = readCount(stream, MIN_LIST_ENTRY_BYTES);
    for (quint32 i = 0; i < listCount; ++i) {
        const QString name = readString(stream);
        lists.insert(name, readNames(stream));
    }

    QList<QString> newTypes;
    const bool hasNewTypes = v > 1;
    if (hasNewTypes)
        newTypes = readNames(stream);
    read_end(stream);

    if (hasNewTypes)
        newTypeBonds = newTypes;
    for (auto it = flags.cbegin(); it != flags.cend(); ++it) {
        isConnectOtherBonds.insert(it.key(), it.value());
        otherBonds.insert(it.key(), lists.value(it.key()));
    }
}
