#pragma once

#include "foundation_export.h"

#include <QString>

/// Where the file dialogs of the program start when the user has not picked a folder yet. The
/// working folder of the process is no such place: started from a desktop menu it is often the
/// file-system root or the program's own folder, where nothing of the user's belongs.
class FOUNDATION_EXPORT UserFolders
{
public:
    /// The user's documents folder when it exists, else the home folder.
    static QString documents();

    /// The first of these that is set: the remembered folder (the last one the user chose), the
    /// fallback (for example the folder of the project's file), the documents folder.
    static QString startFolder(const QString& remembered, const QString& fallback = QString());
};
