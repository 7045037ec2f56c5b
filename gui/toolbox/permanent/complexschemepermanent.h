#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/permanent/basepermanent.h"

#include <QWidget>

class CommandManager;

/// The permanent panel of the complex-scheme designer. Shown by the tool dock while no tool panel is open.
class WORKPANES_EXPORT ComplexSchemePermanent : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    ComplexSchemePermanent(CommandManager* commandManager, QWidget* parent);
    ~ComplexSchemePermanent() override;

    void loadCurrentSettings() override;
};
