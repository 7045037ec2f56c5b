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

    /// How long the dump of one failure site stands for every later failure there.
    static constexpr qint64 REPEAT_WINDOW_MS = 60 * 1000;

    /// The dump of a failure at `site` (whatever tells failure sites apart): the path of the dump
    /// written for the same site less than REPEAT_WINDOW_MS before `nowMs` while that file is still
    /// there, else the path of a new dump written now. A damaged input that fails a thousand times in
    /// the same place writes one dump, not a thousand.
    static QString writeDumpOnce(const QString& folder, const QString& site, const QString& reason, qint64 nowMs);
};
