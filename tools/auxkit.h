#pragma once

#include "auxkit_export.h"

#include <QString>

/// The auxiliary tools library (thumbnails, sheet templates, scheme geometry helpers, the shape
/// simplifier settings). Its tools land one by one; this names the library and its version.
namespace auxkit {

AUXKIT_EXPORT QString libraryName();

} // namespace auxkit
