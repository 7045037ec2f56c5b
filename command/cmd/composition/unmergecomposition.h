#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class Composition;

namespace cmd {

/// Splits a merged composition into its direct sub-compositions, which become top-level compositions
/// with their electric symbols ("Unmerge compositions"). The merged composition leaves the project
/// through a RemoveObject3D (pre-relation) and the children come in through an AddObject3D
/// (post-relation). Its reversal is MergeCompositions.
class EDITKIT_EXPORT UnmergeComposition : public Base
{
    Q_OBJECT

public:
    UnmergeComposition(std::shared_ptr<Composition> composition, Designer* designer,
                       DesignerContainerWidget* designerContainer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<Composition> getComposition() const { return composition; }
    /// Filled by a run: the children taken out, in their order.
    QList<std::shared_ptr<Composition>> getSubCompositions() const { return subCompositions; }
    DesignerContainerWidget* getDesignerContainer() const { return designerContainer; }

private:
    std::shared_ptr<Composition> composition;
    QList<std::shared_ptr<Composition>> subCompositions;
    DesignerContainerWidget* designerContainer = nullptr;
};

} // namespace cmd
