#include "gui/toolbox/component/unitdisplay.h"

#include "system/exceptions/baseexception.h"
#include "system/settings/settings.h"

#include <QVariant>

#include <cmath>

namespace unitdisplay {

Unit unitFromSetting(const QString& key)
{
    const QVariant value = Settings::getInstance()->getValue(key);
    if (value.userType() == qMetaTypeId<Unit>() || value.canConvert<Unit>())
        return value.value<Unit>();
    return Unit(Unit::MILIMETER);
}

int decimalsFor(const Unit& unit, int atLeast)
{
    // Digits after the point that a tenth of a millimetre needs in this unit.
    const double tenthInUnit = 0.1 / unit.getMultiplier();
    const int needed = static_cast<int>(std::ceil(-std::log10(tenthInUnit) - 1e-9));
    return qMax(atLeast, needed);
}

} // namespace unitdisplay
