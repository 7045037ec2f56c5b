#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/permanent/basepermanent.h"

#include <QWidget>

class CommandManager;
class Designer;

/// The permanent panel of the table designer. Shown by the tool dock while no tool panel is open.
class WORKPANES_EXPORT ExportPermanent : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    ExportPermanent(CommandManager* commandManager, QWidget* parent);
    ~ExportPermanent() override;

    /// Binds the panel to the designer (null unbinds).
    void setDesigner(Designer* designer);
    Designer* getDesigner() const { return designer; }

private:
    Designer* designer = nullptr;
};
