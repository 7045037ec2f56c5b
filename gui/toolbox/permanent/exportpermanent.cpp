#include "gui/toolbox/permanent/exportpermanent.h"

ExportPermanent::ExportPermanent(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager)
{
    setObjectName(QStringLiteral("ExportPermanent"));
}

ExportPermanent::~ExportPermanent() = default;

void ExportPermanent::setDesigner(Designer* value)
{
    designer = value;
}
