#pragma once

#include <QDataStream>
#include <QHash>

namespace settingtypes {

/// Reads a hash written in the toolkit's standard form (count, then key and value per item), keeping
/// one item per key as the lists require. A stream that fails part-way leaves the hash empty; items
/// are read one by one, so a damaged count allocates nothing ahead.
template <typename Value> QDataStream& readUniqueHash(QDataStream& in, QHash<QString, Value>& hash)
{
    hash.clear();
    quint32 count = 0;
    in >> count;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString key;
        Value value;
        in >> key >> value;
        if (in.status() != QDataStream::Ok)
            break;
        hash.insert(key, value);
    }
    if (in.status() != QDataStream::Ok)
        hash.clear();
    return in;
}

} // namespace settingtypes
