#pragma once

#include "auxkit_export.h"

#include <QString>

/// The auxkit library (tools/): tools beside the designers. Off-screen thumbnails of library entries and
/// symbols, the sheet-template files, the node and wire searches of schemes and the shape simplifier's
/// settings. This names the library.
namespace auxkit {

AUXKIT_EXPORT QString libraryName();

} // namespace auxkit
