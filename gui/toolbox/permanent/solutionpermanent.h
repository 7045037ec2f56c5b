#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/permanent/basepermanent.h"

#include <QWidget>

class CommandManager;

/// The permanent panel of the sample-solutions browser. Shown by the tool dock while no tool panel is open.
class WORKPANES_EXPORT SolutionPermanent : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    SolutionPermanent(CommandManager* commandManager, QWidget* parent);
    ~SolutionPermanent() override;
};
