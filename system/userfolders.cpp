/*
 * Falls through candidate folders in order; only the documents folder is checked on disk.
 */
#include "system/userfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString UserFolders::documents()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A file or a path that does not exist fails isDir() as well.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    return QDir::homePath();
}

QString UserFolders::startFolder(const QString& remembered, const QString& fallback)
{
    if (!remembered.isEmpty())
        return remembered;
    if (!fallback.isEmpty())
        return fallback;
    return documents();
}
