#pragma once

// Sets settings for one test; every key it touched goes back to its default when the scope ends. Header only; a
// test target using it links the system layer.

#include "system/settings/settings.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace zoktest {

class SettingsScope
{
public:
    SettingsScope() = default;
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;
    ~SettingsScope()
    {
        for (const QString& key : keys)
            Settings::getInstance()->restoreValue(key);
    }

    void set(const QString& key, const QVariant& value)
    {
        restoreLater(key);
        Settings::getInstance()->setValue(key, value);
    }
    void set(const char* key, const QVariant& value) { set(QString::fromUtf8(key), value); }

    /// Also puts back a key the code under test writes itself.
    void restoreLater(const QString& key)
    {
        if (!keys.contains(key))
            keys << key;
    }

private:
    QStringList keys;
};

} // namespace zoktest
