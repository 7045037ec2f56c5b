/*
 * Adds models to a composition and removes them again, each command building the other as its
 * reversal. A removal records which models it really took out and where each stood, in two lists
 * matched by position; its reversal hands both to an add command, which puts the models back in
 * index order. After a change both recalculate the composition's original dimensions and mark the
 * 3D view as changed.
 */
#include "command/cmd/designer/designer3d/addmodel.h"

#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "system/logger/emessage.h"
#include "system/logger/logger.h"
#include "system/system.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace cmd {

const char* const AddModel::SOURCE_FILE = "command/cmd/designer/designer3d/addmodel";

// --------------------------------------------------------------------------------------------- AddModel

AddModel::AddModel(const QList<std::shared_ptr<Model>>& models, std::shared_ptr<Composition> composition,
                   Designer* designer)
    : Base(designer), models(models), composition(std::move(composition))
{
    setName(tr("Add models"));
    setGroup(GROUP_EDIT);
}

AddModel::AddModel(std::shared_ptr<Model> model, std::shared_ptr<Composition> composition, Designer* designer)
    : AddModel(QList<std::shared_ptr<Model>>{std::move(model)}, std::move(composition), designer)
{
}

ExecutionStatus AddModel::execute()
{
    if (!composition || composition->getType() == Composition::CT_BOX) {
        System::getInstance()->getLogger(0)->log(
            EMessage(EMessage::WARN, BOX_REFUSED_LINE, QString::fromLatin1(SOURCE_FILE),
                     QString::fromLatin1(Q_FUNC_INFO), QStringLiteral("Nie można dodać modelu do bloku (typ CT_BOX)")));
        // Emptied so that a reversal built after the refusal has no models to remove.
        models.clear();
        return NOT_EXECUTED;
    }
    // Models put back by an undo go in index order to their former places.
    std::vector<int> order(size_t(models.size()));
    std::iota(order.begin(), order.end(), 0);
    // A model without a recorded index gets -1, sorts first and stays where addModel puts it.
    auto indexAt = [this](int i) { return i < indexes.size() ? indexes.at(i) : -1; };
    // Ascending order keeps each recorded index right at the time of its move. If A and C were
    // taken from A, B, C, D, then B, D is left: A to 0 gives A, B, D and C to 2 gives A, B, C, D.
    // With C first the result would be A, B, D, C.
    if (!indexes.isEmpty())
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return indexAt(a) < indexAt(b); });
    for (int i : order) {
        const auto& model = models.at(i);
        if (!model)
            continue;
        composition->addModel(model);
        if (indexAt(i) >= 0)
            composition->moveModelToIndex(model, indexAt(i));
    }
    composition->recalculateOriginalDimensions();
    markView3DChanged();
    return EXECUTED;
}

std::shared_ptr<Base> AddModel::getReversed()
{
    return std::make_shared<RemoveModel>(models, composition, designer);
}

// ------------------------------------------------------------------------------------------ RemoveModel

RemoveModel::RemoveModel(const QList<std::shared_ptr<Model>>& models, std::shared_ptr<Composition> composition,
                         Designer* designer)
    : Base(designer), models(models), composition(std::move(composition))
{
    setName(tr("Remove models"));
    setGroup(GROUP_EDIT);
}

RemoveModel::RemoveModel(std::shared_ptr<Model> model, std::shared_ptr<Composition> composition, Designer* designer)
    : RemoveModel(QList<std::shared_ptr<Model>>{std::move(model)}, std::move(composition), designer)
{
}

ExecutionStatus RemoveModel::execute()
{
    removed.clear();
    indexes.clear();
    // A library composition keeps its models: nothing to record, so that undo cannot add them twice.
    if (!composition || composition->isFromLibrary())
        return NOT_EXECUTED;
    // Held as a copy, so that the indexes all refer to the order before the first removal.
    const QList<std::shared_ptr<Model>> held = composition->getModels();
    for (const auto& model : models) {
        const int index = held.indexOf(model);
        // Skips null models, models the composition does not hold and repeats, so that removed and
        // indexes keep equal lengths.
        if (!model || index < 0 || removed.contains(model))
            continue;
        removed.append(model);
        indexes.append(index);
    }
    if (removed.isEmpty())
        return NOT_EXECUTED;
    for (const auto& model : removed) {
        composition->removeModel(model, true);
        composition->recalculateOriginalDimensions();
    }
    markView3DChanged();
    return EXECUTED;
}

std::shared_ptr<Base> RemoveModel::getReversed()
{
    // Before a run removed is empty, and the reversal gets the requested models without indexes.
    auto reversed = std::make_shared<AddModel>(removed.isEmpty() ? models : removed, composition, designer);
    reversed->setIndexes(indexes);
    return reversed;
}

} // namespace cmd
