#pragma once

#include "foundation_export.h"

#include <QLibrary>
#include <QString>

/// The folder of the library (or program) holding anchor, with a closing '/'; empty when it is not known.
FOUNDATION_EXPORT QString folderBeside(const void* anchor);

/// A function of one of the program's own libraries that is loaded when first needed rather than with
/// the program: the library lives in the folder of the library (or program) holding anchor, any
/// function or object of the caller's own.
///
/// Returns null when the library cannot be loaded or lacks the function; error then says why.
FOUNDATION_EXPORT QFunctionPointer resolveBeside(const void* anchor, const QString& fileName, const char* function,
                                                 QString* error = nullptr);
