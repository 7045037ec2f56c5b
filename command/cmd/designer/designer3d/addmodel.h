#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class Composition;
class Model;

namespace cmd {

/// Adds library models (part solids) to one composition; its reversal is RemoveModel.
class EDITKIT_EXPORT AddModel : public Base
{
    Q_OBJECT

public:
    /// Source file and line of the warning written when a box composition refuses models.
    static constexpr int BOX_REFUSED_LINE = 23;
    static const char* const SOURCE_FILE;

    AddModel(const QList<std::shared_ptr<Model>>& models, std::shared_ptr<Composition> composition, Designer* designer);
    AddModel(std::shared_ptr<Model> model, std::shared_ptr<Composition> composition, Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    QList<std::shared_ptr<Model>> getModels() const { return models; }
    std::shared_ptr<Composition> getComposition() const { return composition; }
    /// Where each model goes in the composition's model list (-1 or missing: appended); set by the
    /// reversal of a removal so that undo gives every model its former index.
    void setIndexes(const QList<int>& value) { indexes = value; }

private:
    QList<std::shared_ptr<Model>> models;
    std::shared_ptr<Composition> composition;
    QList<int> indexes;
};

/// Takes models out of one composition; its reversal is AddModel. A library composition keeps its
/// models: nothing is done and nothing recorded.
class EDITKIT_EXPORT RemoveModel : public Base
{
    Q_OBJECT

public:
    RemoveModel(const QList<std::shared_ptr<Model>>& models, std::shared_ptr<Composition> composition,
                Designer* designer);
    RemoveModel(std::shared_ptr<Model> model, std::shared_ptr<Composition> composition, Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    QList<std::shared_ptr<Model>> getModels() const { return models; }
    std::shared_ptr<Composition> getComposition() const { return composition; }

private:
    QList<std::shared_ptr<Model>> models;
    std::shared_ptr<Composition> composition;
    QList<std::shared_ptr<Model>> removed; ///< filled by a run, in removal order
    QList<int> indexes;                    ///< their indexes before the run
};

} // namespace cmd
