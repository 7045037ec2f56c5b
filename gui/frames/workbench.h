#pragma once

#include "workbench_export.h"

#include <QString>

namespace workbench {

// Name of this library as it appears in logs and reports.
WORKBENCH_EXPORT QString libraryName();

} // namespace workbench
