#include "command/cmd/mergecompositions.h"

namespace cmd {

MergeCompositions::MergeCompositions(const QList<CompositionPtr>& compositions, Designer* designer,
                                     DesignerContainerWidget* designerContainer)
    : MergeCompositions(compositions, nullptr, designer, designerContainer)
{
}

MergeCompositions::MergeCompositions(const QList<CompositionPtr>& compositions, CompositionPtr mergedComposition,
                                     Designer* designer, DesignerContainerWidget* designerContainer)
    : Base(designer), compositions(compositions), mergedComposition(std::move(mergedComposition)),
      designerContainer(designerContainer)
{
    setName(Base::tr("Merge compositions"));
    setGroup(GROUP_EDIT);
}

MergeCompositions::~MergeCompositions() = default;

ExecutionStatus MergeCompositions::execute()
{
    // The body lands with the 3D add and remove commands it runs.
    if (compositions.size() < 2)
        return NOT_EXECUTED;
    return NOT_EXECUTED;
}

std::shared_ptr<Base> MergeCompositions::getReversed()
{
    return {};
}

} // namespace cmd
