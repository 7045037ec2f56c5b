#include "gui/toolbox/permanent/complexschemepermanent.h"

ComplexSchemePermanent::ComplexSchemePermanent(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager)
{
    setObjectName(QStringLiteral("ComplexSchemePermanent"));
}

ComplexSchemePermanent::~ComplexSchemePermanent() = default;

void ComplexSchemePermanent::loadCurrentSettings() {}
