#include "system/besidelibrary.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

QString folderBeside(const void* anchor)
{
    Dl_info holder{};
    if (dladdr(anchor, &holder) != 0 && holder.dli_fname)
        return QFileInfo(QFile::decodeName(holder.dli_fname)).absolutePath() + QLatin1Char('/');
    return QString();
}

QFunctionPointer resolveBeside(const void* anchor, const QString& fileName, const char* function, QString* error)
{
    const QString folder = folderBeside(anchor);
    // The handle stays loaded for the rest of the process: QLibrary unloads only when asked to.
    QLibrary library(folder + fileName);
    QFunctionPointer resolved = library.load() ? library.resolve(function) : nullptr;
    if (!resolved && error)
        *error = library.errorString();
    return resolved;
}
