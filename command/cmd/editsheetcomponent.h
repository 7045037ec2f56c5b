#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class SheetComponent;

namespace cmd {

/// Replaces the attributes of one sheet component by those of an edited copy; a model-view
/// projection can be projected again afterwards (createFinishedCommands).
class EDITKIT_EXPORT EditSheetComponent : public Base
{
    Q_OBJECT

public:
    EditSheetComponent(std::shared_ptr<SheetComponent> component, std::shared_ptr<SheetComponent> newAttributes,
                       Designer* designer, bool updateProjection);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// Absorbs a following edit of the same component (same projection flag).
    std::shared_ptr<Base> compensation(std::shared_ptr<Base> following) override;
    ExecutionStatus execute() override;

    /// With the projection flag: a projection update becomes this command's finished command and
    /// its group bits join this command's.
    void createFinishedCommands();

    std::shared_ptr<SheetComponent> getComponent() const { return component; }
    std::shared_ptr<SheetComponent> getOldAttributes() const { return oldAttributes; }
    std::shared_ptr<SheetComponent> getNewAttributes() const { return newAttributes; }
    bool isUpdateProjection() const { return updateProjection; }

private:
    std::shared_ptr<SheetComponent> component;
    std::shared_ptr<SheetComponent> oldAttributes;
    std::shared_ptr<SheetComponent> newAttributes;
    bool updateProjection = false;
};

} // namespace cmd
