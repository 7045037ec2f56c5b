#include "gui/toolbox/permanent/modelpermanent.h"

ModelPermanent::ModelPermanent(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager)
{
    setObjectName(QStringLiteral("ModelPermanent"));
}

ModelPermanent::~ModelPermanent() = default;

void ModelPermanent::loadCurrentSettings() {}

void ModelPermanent::initializePropertiesWidget()
{
    ++propertiesBuildCount;
}
