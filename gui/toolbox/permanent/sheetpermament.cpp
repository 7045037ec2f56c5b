#include "gui/toolbox/permanent/sheetpermament.h"

SheetPermament::SheetPermament(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager)
{
    setObjectName(QStringLiteral("SheetPermament"));
}

SheetPermament::~SheetPermament() = default;
