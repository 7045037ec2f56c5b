#pragma once

// The width a window needs for the window manager to show its whole title beside the title bar's
// buttons.

#include "gadgets_export.h"

class QWidget;

/// The title's width in the window's font and room for the title bar's buttons and margins.
GADGETS_EXPORT int widthForWindowTitle(const QWidget* window);

/// Makes the window at least as wide as its title needs (its other minimum kept).
GADGETS_EXPORT void fitWindowTitle(QWidget* window);
