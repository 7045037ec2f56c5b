#pragma once

#include "workpanes_export.h"

class QLabel;

namespace panelstyle {

/// The title look of tool panels: bold 10-point "MS Shell Dlg 2", plain text, centred.
WORKPANES_EXPORT void applyTitleStyle(QLabel* label);

} // namespace panelstyle
