#include "system/settings/types/typeint.h"

TypeInt::TypeInt(qint32 value, qint32 min, qint32 max, qint32 scrollStep)
    : value(value), min(min), max(max), scrollStep(scrollStep)
{
}

QDataStream& operator<<(QDataStream& out, const TypeInt& item)
{
    return out << item.value << item.min << item.max << item.scrollStep;
}

QDataStream& operator>>(QDataStream& in, TypeInt& item)
{
    in >> item.value >> item.min >> item.max >> item.scrollStep;
    item.intact = in.status() == QDataStream::Ok;
    return in;
}
