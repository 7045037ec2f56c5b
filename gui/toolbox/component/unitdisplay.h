#pragma once

#include "workpanes_export.h"

#include "system/settings/types/unit.h"

#include <QString>

/// Helpers of the editors that show lengths in a unit.
namespace unitdisplay {

/// The unit stored under the settings key; anything that is not a unit gives the millimetre.
WORKPANES_EXPORT Unit unitFromSetting(const QString& key);

/// Decimals a field needs so that a tenth of a millimetre stays visible in the unit (1 for the
/// millimetre, 4 for the metre, 7 for the kilometre), never fewer than `atLeast`.
WORKPANES_EXPORT int decimalsFor(const Unit& unit, int atLeast);

} // namespace unitdisplay
