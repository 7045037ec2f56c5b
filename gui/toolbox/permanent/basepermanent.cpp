#include "gui/toolbox/permanent/basepermanent.h"

#include <QAction>
#include <QList>
#include <QMetaType>

namespace {

/// The exchange combo boxes of the panels carry actions and action lists in their item data, and
/// queued signals may carry them too.
void registerActionTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<QAction*>("QAction*");
        qRegisterMetaType<QList<QAction*>>("QList<QAction*>");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

BasePermanent::BasePermanent(CommandManager* commandManager) : commandManager(commandManager)
{
    registerActionTypes();
}

BasePermanent::~BasePermanent() = default;

void BasePermanent::loadCurrentSettings() {}

void BasePermanent::setLibraryManager(LibraryManager* manager)
{
    libraryManager = manager;
    initializePropertiesWidget();
}

void BasePermanent::initializePropertiesWidget() {}
