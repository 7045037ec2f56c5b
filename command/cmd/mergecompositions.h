#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/composition.h"

#include <QList>

namespace cmd {

/// Makes one composition out of several: the compositions leave the project (a RemoveObject3D run as
/// a pre-relation command), become children of one merged composition whose base is the first of
/// them, and the merged composition enters the project (an AddObject3D run as a post-relation
/// command). Nothing is cloned. Reversed by UnmergeComposition.
class EDITKIT_EXPORT MergeCompositions : public Base
{
public:
    /// "Merge compositions" into a new, empty composition made by the first run.
    MergeCompositions(const QList<CompositionPtr>& compositions, Designer* designer,
                      DesignerContainerWidget* designerContainer);
    /// "Merge compositions" into the given composition (the redo of an unmerge).
    MergeCompositions(const QList<CompositionPtr>& compositions, CompositionPtr mergedComposition, Designer* designer,
                      DesignerContainerWidget* designerContainer);
    ~MergeCompositions() override;

    /// An UnmergeComposition of the merged composition carrying this command's reversed relations.
    std::shared_ptr<Base> getReversed() override;
    /// 8 for fewer than two compositions, otherwise 1.
    ExecutionStatus execute() override;

    QList<CompositionPtr> getCompositions() const { return compositions; }
    /// Empty until the first run of a merge into a new composition.
    CompositionPtr getMergedComposition() const { return mergedComposition; }

private:
    QList<CompositionPtr> compositions;
    CompositionPtr mergedComposition;
    DesignerContainerWidget* designerContainer = nullptr;
};

} // namespace cmd
