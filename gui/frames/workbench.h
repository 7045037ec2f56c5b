#pragma once

// The workbench library (gui/frames/): the main window and everything it opens. Menus, tool bars, docks
// and the project trees, one tab per open project with its designers, background task rows, the library
// dock, settings, templates, the welcome page and the clients of the maker's web service.

#include "workbench_export.h"

#include <QString>

namespace workbench {

// Name of this library as it appears in logs and reports.
WORKBENCH_EXPORT QString libraryName();

} // namespace workbench
