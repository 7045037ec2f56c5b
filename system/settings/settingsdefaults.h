#pragma once

#include "foundation_export.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

/// The program's configuration vocabulary: every settings key with its built-in default. The store
/// accepts exactly these keys, and the settings editor shows them with the editor that the kind of
/// the default calls for.
class FOUNDATION_EXPORT SettingsDefaults
{
public:
    struct Entry
    {
        QString key;
        /// Invalid for a default that is made on its first read; valueOf gives it.
        QVariant value;
    };

    /// Every key with its default, in table order. Folders computed at run time come from the
    /// program folder and the per-user data folder given here. Translatable item texts are
    /// translated with whatever translation is installed now. The font list of the two font keys
    /// loads font files, which the start does not need: while a GUI application exists it is left
    /// to its first read; without one the font database cannot be asked, and the (empty) list made
    /// now stays the default.
    static std::vector<Entry> table(const QString& programDir, const QString& userDataDir);

    /// The default that the table's value of the key stands for: the value itself, or the value of
    /// one left to its first read, made once for the process by whichever thread asks first.
    static QVariant valueOf(const QString& key, const QVariant& tableValue);

    /// The library paths that are written into the store when it holds none, so that the stored
    /// path keeps pointing at the same folder when a later program version moves.
    static QStringList libraryPathKeys();
    /// The built-in default of one key for this program's folders, or an invalid variant for a key
    /// outside the table. The table is built on the first call.
    static QVariant builtInValue(const QString& key);
};
