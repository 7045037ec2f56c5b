#include "gui/toolbox/permanent/valuationpermanent.h"

ValuationPermanent::ValuationPermanent(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager)
{
    setObjectName(QStringLiteral("ValuationPermanent"));
}

ValuationPermanent::~ValuationPermanent() = default;

void ValuationPermanent::setDesigner(Designer* value)
{
    designer = value;
}
