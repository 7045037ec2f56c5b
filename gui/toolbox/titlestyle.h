#pragma once

#include "workpanes_export.h"

class QLabel;
class QVBoxLayout;
class QWidget;

namespace panelstyle {

/// The title look of tool panels: bold 10-point "MS Shell Dlg 2", plain text, centred.
WORKPANES_EXPORT void applyTitleStyle(QLabel* label);
/// Gives the panel a margin-free vertical layout headed by its title line (object name "labelTitle",
/// the title look); returns the title, the layout through the argument.
WORKPANES_EXPORT QLabel* addTitledLayout(QWidget* panel, QVBoxLayout*& layout);

} // namespace panelstyle
