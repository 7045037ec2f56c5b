#include "system/settings/types/typedouble.h"

TypeDouble::TypeDouble(float value, float min, float max, qint32 precision, float scrollStep)
    : value(value), min(min), max(max), precision(precision), scrollStep(scrollStep)
{
}

QDataStream& operator<<(QDataStream& out, const TypeDouble& item)
{
    return out << item.value << item.min << item.max << item.precision << item.scrollStep;
}

QDataStream& operator>>(QDataStream& in, TypeDouble& item)
{
    in >> item.value >> item.min >> item.max >> item.precision >> item.scrollStep;
    item.intact = in.status() == QDataStream::Ok;
    return in;
}
