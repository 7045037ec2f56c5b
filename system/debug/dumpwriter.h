#pragma once

#include "foundation_export.h"

#include <QString>

/// Writes text dumps of the calling thread: a header line, process and thread ids, UTC time, the
/// reason, the frames of backtrace() and the process's memory map. Such a dump stands in for a
/// minidump wherever the program keeps or sends one.
class FOUNDATION_EXPORT DumpWriter
{
public:
    /// First line of every dump.
    static constexpr const char* HEADER = "ZOK2 text dump 1";

    /// Writes "<uuid>.dmp" into the folder and returns its absolute path. The path is returned even
    /// when the file could not be written.
    static QString writeDump(const QString& folder, const QString& reason);

    /// Writes a dump into an open descriptor. Uses only async-signal-safe calls, so a crash handler
    /// may call it (after prepare() ran once outside the handler).
    static bool writeDumpTo(int fd, const char* reason);

    /// Loads what backtrace() needs, so that its first call inside a signal handler allocates nothing.
    static void prepare();

    /// A new random file name "<uuid>.dmp".
    static QString newDumpName();
};
