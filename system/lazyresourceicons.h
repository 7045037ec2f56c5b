#pragma once

#include "foundation_export.h"

class QIconEngine;
class QString;

/// Icons of the program's own resources (":/…" PNG files) read when they are first drawn or measured
/// rather than when they are made. The forms make a few hundred icons for their actions while the main
/// window is built, and most of them are only drawn once a menu opens. An icon made while this is on
/// behaves exactly as one read at once: every pixmap, size, painted pixel and stream it gives is the same.
namespace LazyResourceIcons {

/// From now on, icons made from a resource PNG file defer its read (defer) or read it at once, as Qt
/// does by itself (!defer). Call it on the user-interface thread, before the icons are made; icons made
/// before keep how they were made. The program never turns on Qt::AA_UseHighDpiPixmaps; while that is on,
/// icons are read at once whatever this says.
FOUNDATION_EXPORT void install(bool defer = true);

/// How many deferred icons have read their files so far (each once at most).
FOUNDATION_EXPORT int readCount();

/// The engine of an icon made from the file: a deferring one, or none (Qt's own engine reads the file at
/// once). Asked by the icon engine plugin, which install() puts on the library path.
FOUNDATION_EXPORT QIconEngine* engineFor(const QString& fileName);

} // namespace LazyResourceIcons
