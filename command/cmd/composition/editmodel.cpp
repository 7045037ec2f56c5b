/*
 * Gives a model a stored set of properties inside synchronize, then marks the 3D view changed and
 * refreshes the designer; execute reports success only if that callback ran.
 */
#include "command/cmd/composition/editmodel.h"

#include "core/x/designer/designer.h"

namespace cmd {

EditModel::EditModel(const Model& oldValues, const Model& newValues, std::shared_ptr<Model> model, Designer* designer)
    : model(std::move(model))
{
    this->designer = designer;
    this->oldValues = oldValues;
    this->newValues = newValues;
    setName(tr("Edit model"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

void EditModel::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void EditModel::dispose()
{
    setDisposed(true);
}

ExecutionStatus EditModel::execute()
{
    // Once the program shuts down synchronize calls nothing: the model keeps its values.
    bool applied = false;
    synchronize([this, &applied] {
        replaceProperties();
        applied = true;
    });
    return applied ? EXECUTED : NOT_EXECUTED;
}

void EditModel::replaceProperties()
{
    if (model)
        model->setProperties(newValues);
    markView3DChanged();
    if (designer)
        designer->refresh();
}

std::shared_ptr<Base> EditModel::getReversed()
{
    // With old A and new B the reversal holds old B and new A, so its execute writes A back to the
    // same model object.
    return std::make_shared<EditModel>(newValues, oldValues, model, designer);
}

} // namespace cmd
