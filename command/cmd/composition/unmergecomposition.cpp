/*
 * Dissolves a composition into its direct children by running a removal command, emptying the
 * composition, then running an add command for the children. The two relation commands are built
 * on the first run and reused if they already exist.
 */
#include "command/cmd/composition/unmergecomposition.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/mergecompositions.h"
#include "core/model/projects/composition.h"

namespace cmd {

UnmergeComposition::UnmergeComposition(std::shared_ptr<Composition> composition, Designer* designer,
                                       DesignerContainerWidget* designerContainer)
    : Base(designer), composition(std::move(composition)), designerContainer(designerContainer)
{
    setName(Base::tr("Unmerge compositions"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus UnmergeComposition::execute()
{
    if (!composition)
        return NOT_EXECUTED;
    if (getPreRelationCommands().isEmpty())
        addPreRelationCommand(std::make_shared<RemoveObject3D>(composition, designer, true, designerContainer));
    executePreRelationCommands();
    // The children must be listed before removeAllCompositions empties the parent; both the add
    // command and the reversal depend on this list.
    subCompositions = composition->getCompositions(false);
    composition->removeAllCompositions(false);
    if (getPostRelationCommands().isEmpty()) {
        QList<Object3DPtr> children;
        for (const auto& child : subCompositions)
            children.append(child);
        addPostRelationCommand(
            std::make_shared<AddObject3D>(children, designer, nullptr, false, true, designerContainer, false));
    }
    executePostRelationCommands();
    return EXECUTED;
}

std::shared_ptr<Base> UnmergeComposition::getReversed()
{
    // Needs a finished execute: before that subCompositions is empty and the merge would receive
    // no children.
    auto reversed = std::make_shared<MergeCompositions>(subCompositions, composition, designer, designerContainer);
    makeReversedRelationalCommands(reversed);
    return reversed;
}

} // namespace cmd
