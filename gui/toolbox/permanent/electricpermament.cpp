#include "gui/toolbox/permanent/electricpermament.h"

ElectricPermament::ElectricPermament(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager)
{
    setObjectName(QStringLiteral("ElectricPermament"));
}

ElectricPermament::~ElectricPermament() = default;

void ElectricPermament::loadCurrentSettings() {}

void ElectricPermament::initializePropertiesWidget()
{
    ++propertiesBuildCount;
}
