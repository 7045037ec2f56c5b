#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/permanent/basepermanent.h"

#include <QWidget>

class CommandManager;

/// The permanent panel of the electric scheme designer. Shown by the tool dock while no tool panel is open.
class WORKPANES_EXPORT ElectricPermament : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    ElectricPermament(CommandManager* commandManager, QWidget* parent);
    ~ElectricPermament() override;

    void loadCurrentSettings() override;

    /// How many times the property widget was built.
    int getPropertiesBuildCount() const { return propertiesBuildCount; }

protected:
    void initializePropertiesWidget() override;

private:
    int propertiesBuildCount = 0;
};
