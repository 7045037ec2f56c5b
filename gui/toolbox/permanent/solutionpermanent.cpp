#include "gui/toolbox/permanent/solutionpermanent.h"

SolutionPermanent::SolutionPermanent(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager)
{
    setObjectName(QStringLiteral("SolutionPermanent"));
}

SolutionPermanent::~SolutionPermanent() = default;
