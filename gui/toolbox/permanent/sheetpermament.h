#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/permanent/basepermanent.h"

#include <QWidget>

class CommandManager;

/// The permanent panel of the sheet designer. Shown by the tool dock while no tool panel is open.
class WORKPANES_EXPORT SheetPermament : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    SheetPermament(CommandManager* commandManager, QWidget* parent);
    ~SheetPermament() override;
};
