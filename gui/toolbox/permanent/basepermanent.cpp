#include "gui/toolbox/permanent/basepermanent.h"

BasePermanent::BasePermanent(CommandManager* commandManager) : commandManager(commandManager) {}

BasePermanent::~BasePermanent() = default;

void BasePermanent::loadCurrentSettings() {}

void BasePermanent::setLibraryManager(LibraryManager* manager)
{
    libraryManager = manager;
    initializePropertiesWidget();
}

void BasePermanent::initializePropertiesWidget() {}
