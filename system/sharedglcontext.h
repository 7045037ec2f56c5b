#pragma once

#include "foundation_export.h"

/// The toolkit's shared OpenGL context: the one of Qt::AA_ShareOpenGLContexts, which the web views and the
/// designers' OpenGL viewports share. The application object would make it while it starts, and making it
/// loads and starts the OpenGL driver (tens of milliseconds with a software renderer); here it is made on a
/// worker while the main window is built.
namespace SharedGLContext {

/// Before the application object exists: puts an unmade context in the toolkit's place, so that the
/// application makes none of its own. Does nothing once an application or a shared context exists. The
/// context is deleted when the application ends, as the toolkit deletes its own.
FOUNDATION_EXPORT void reserve();

/// Starts making the reserved context on a worker, as the toolkit would have made it (the default surface
/// format, the primary screen). Once, on the user-interface thread, with the application object in place;
/// does nothing without a reservation. Until waitUntilMade returns, the user-interface thread makes no other
/// OpenGL context, offscreen surface or native OpenGL window: the window system's OpenGL support starts
/// with the first of them, unguarded against a second thread.
FOUNDATION_EXPORT void startMaking();

/// Returns once the reserved context is made, making it here when it was never started. Call it on the
/// user-interface thread before anything may draw with OpenGL or make a context that shares with the shared
/// one (an OpenGL viewport, a web view, a window shown with OpenGL children). Cheap once made.
FOUNDATION_EXPORT void waitUntilMade();

} // namespace SharedGLContext
