#pragma once

#include "foundation_export.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

/// The program-wide settings store. Every key has a built-in default that answers while the user
/// never set the key; only keys of the defaults table may be written. Values live in the per-user
/// store of organisation "KORVAN" and application "ZOK2" (an INI file under the user's configuration
/// folder), and every write is on disk when setValue returns, so a value written just before the
/// process ends survives it. Safe to use from any thread.
class FOUNDATION_EXPORT Settings
{
public:
    /// The single store; the first call builds it (on the user-interface thread during start-up).
    static Settings* getInstance();

    /// The stored value of the key, else its default. A value that cannot be read (damaged, or of
    /// another kind than a typed default) logs an ERR record and gives the default; a key with
    /// neither a stored value nor a default logs and throws.
    QVariant getValue(const QString& key);
    /// Writes the value; throws when the key has no default (nothing is written) or when the store
    /// could not keep it. The kind of the value is not checked.
    void setValue(const QString& key, const QVariant& value);
    /// Every key of the defaults table, each once, in no particular order.
    QStringList getKeys() const;
    /// Empties the store, also of entries other components wrote directly, but keeps the component
    /// provider choice (stored explicitly).
    void restore();
    /// Writes the key's default into the store; throws like setValue for a key without one.
    void restoreValue(const QString& key);
    /// Writes pending changes to disk now.
    void sync();

private:
    Settings();
    virtual ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// Makes the typed values known to the variant streams; must precede the first store object.
    static void registerValueTypes();
    /// Fills the defaults table and writes the library paths when the store holds none.
    void initializeDefaultValue();

    QVariant readLocked(const QString& key, const QVariant& fallback, bool* readable);
    bool writeLocked(const QString& key, const QVariant& value);
    bool keptAfterWriteLocked(const QString& key);
    void replaceStoreLocked();

    static Settings* settings;
    static QHash<QString, QVariant>* defaultValue;

    mutable QMutex mutex; // guards store; the table is fixed once the constructor returns
    QSettings* store = nullptr;
};
