/*
 * Keeps the two managers as plain pointers and runs the property widget hook only after the
 * library manager is stored, so overrides can use it.
 */
#include "gui/toolbox/permanent/basepermanent.h"

#include "gui/toolbox/actionmetatypes.h"

BasePermanent::BasePermanent(CommandManager* commandManager) : commandManager(commandManager)
{
    workpanes::registerActionMetaTypes();
}

BasePermanent::~BasePermanent() = default;

void BasePermanent::loadCurrentSettings() {}

void BasePermanent::setLibraryManager(LibraryManager* manager)
{
    libraryManager = manager;
    initializePropertiesWidget();
}

void BasePermanent::initializePropertiesWidget() {}
