/*
 * Keeps five separate maps, so one key can hold a raw and a shared pointer, and one name a flag,
 * an integer and a variant, without clashing. Setting an entry again replaces it, and asking for
 * an absent one returns a default without adding it. A copied record holds the same raw addresses
 * and its own references to the shared objects.
 */
#include "system/datainfo.h"

DataInfo::DataInfo() = default;
DataInfo::DataInfo(const DataInfo& other) = default;
DataInfo::DataInfo(DataInfo&& other) noexcept = default;
DataInfo& DataInfo::operator=(const DataInfo& other) = default;
DataInfo& DataInfo::operator=(DataInfo&& other) noexcept = default;
DataInfo::~DataInfo() = default;

void DataInfo::setDataPtr(int key, void* pointer)
{
    pointers.insert(key, pointer);
}

void* DataInfo::getDataPtr(int key) const
{
    return pointers.value(key, nullptr);
}

void DataInfo::setDataSharedPtr(int key, std::shared_ptr<void> pointer)
{
    // Replacing an entry drops the reference held before, which may destroy the earlier object
    // here.
    sharedPointers.insert(key, std::move(pointer));
}

std::shared_ptr<void> DataInfo::getDataSharedPtr(int key) const
{
    return sharedPointers.value(key);
}

void DataInfo::setDataFlag(QString name, bool flag)
{
    flags.insert(name, flag);
}

bool DataInfo::getDataFlag(QString name, bool defaultFlag) const
{
    return flags.value(name, defaultFlag);
}

bool DataInfo::hasDataFlag(QString name) const
{
    return flags.contains(name);
}

void DataInfo::setDataInt(QString name, int value)
{
    integers.insert(name, value);
}

int DataInfo::getDataInt(QString name, int defaultValue) const
{
    return integers.value(name, defaultValue);
}

void DataInfo::setDataValue(QString name, QVariant value)
{
    values.insert(name, value);
}

QVariant DataInfo::getDataValue(QString name) const
{
    return values.value(name);
}
