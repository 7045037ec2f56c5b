#pragma once

#include "foundation_export.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

/// Context that the starter of an operation attaches to the object performing it and reads back
/// when the operation reports back (the designer to receive a loaded file, a drop position). The
/// record only keeps what it is given; it owns nothing but the shared pointers' references. Not
/// guarded: the owner fills it before the task starts and reads it after the task has finished.
class FOUNDATION_EXPORT DataInfo
{
public:
    DataInfo();
    DataInfo(const DataInfo& other);
    DataInfo(DataInfo&& other) noexcept;
    DataInfo& operator=(const DataInfo& other);
    DataInfo& operator=(DataInfo&& other) noexcept;
    ~DataInfo();

    void setDataPtr(int key, void* pointer);
    /// The pointer, or null when the key has no entry.
    void* getDataPtr(int key) const;

    void setDataSharedPtr(int key, std::shared_ptr<void> pointer);
    /// A copy of the shared pointer, or an empty one when the key has no entry.
    std::shared_ptr<void> getDataSharedPtr(int key) const;

    void setDataFlag(QString name, bool flag);
    bool getDataFlag(QString name, bool defaultFlag) const;
    /// True when the name has a flag entry, whatever its value.
    bool hasDataFlag(QString name) const;

    void setDataInt(QString name, int value);
    int getDataInt(QString name, int defaultValue) const;

    void setDataValue(QString name, QVariant value);
    /// The stored variant, or an invalid one when the name has no entry.
    QVariant getDataValue(QString name) const;

private:
    QMap<int, void*> pointers;
    QMap<int, std::shared_ptr<void>> sharedPointers;
    QMap<QString, bool> flags;
    QMap<QString, int> integers;
    QMap<QString, QVariant> values;
};
