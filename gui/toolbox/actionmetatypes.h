#pragma once

// The exchange combo boxes carry actions and action lists in their item data, and queued signals of
// the panels may carry them too: both types are known to the meta-type system under these names.

#include <QAction>
#include <QList>
#include <QMetaType>

namespace workpanes {

/// Registers "QAction*" and "QList<QAction*>" once per process.
inline void registerActionMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<QAction*>("QAction*");
        qRegisterMetaType<QList<QAction*>>("QList<QAction*>");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace workpanes
