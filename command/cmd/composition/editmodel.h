#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/models/model.h"

#include <memory>

namespace cmd {

/// Applies a change of a model's material and current material ("Edit model"). The two carriers are
/// models that hold only the materials before and after the change; the reversal exchanges them.
/// The model's display belongs to the user-interface thread, so the change always runs there.
class EDITKIT_EXPORT EditModel : public Base
{
    Q_OBJECT

public:
    EditModel(const Model& oldValues, const Model& newValues, std::shared_ptr<Model> model, Designer* designer);

    void prepare() override;
    void dispose() override;
    /// 1 when the change was applied, 8 when the program no longer runs (nothing changed).
    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<Model> getModel() const { return model; }
    const Model& getOldValues() const { return oldValues; }
    const Model& getNewValues() const { return newValues; }

private:
    /// Gives the model the new values, marks the 3D view changed and refreshes the designer.
    void replaceProperties();

    Model oldValues;
    Model newValues;
    std::shared_ptr<Model> model;
};

} // namespace cmd
