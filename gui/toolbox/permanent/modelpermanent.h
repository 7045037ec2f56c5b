#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/permanent/basepermanent.h"

#include <QWidget>

class CommandManager;

/// The permanent panel of the 3D designer. Shown by the tool dock while no tool panel is open.
class WORKPANES_EXPORT ModelPermanent : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    ModelPermanent(CommandManager* commandManager, QWidget* parent);
    ~ModelPermanent() override;

    void loadCurrentSettings() override;

    /// How many times the property widget was built.
    int getPropertiesBuildCount() const { return propertiesBuildCount; }

protected:
    void initializePropertiesWidget() override;

private:
    int propertiesBuildCount = 0;
};
