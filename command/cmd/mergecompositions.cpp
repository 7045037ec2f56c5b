#include "command/cmd/mergecompositions.h"

#include "command/cmd/composition/unmergecomposition.h"
#include "command/cmd/designer/designer3d/addobject3d.h"

namespace cmd {

namespace {

/// A relation command of the merge that gives the merged compositions their base marks: run as part
/// of the undo, the former marks (setAsBase marks the first one; nothing else would clear it); run
/// forwards (in a redo of the merge), the marks the merge gives: the first one base, the others not.
class BaseMarks : public Base
{
public:
    BaseMarks(const QList<CompositionPtr>& compositions, const QList<bool>& marks, bool restore, Designer* designer)
        : Base(designer), compositions(compositions), marks(marks), restore(restore)
    {
        setGroup(0);
    }

    ExecutionStatus execute() override
    {
        for (int i = 0; i < compositions.size(); ++i)
            compositions.at(i)->setBaseMark(restore ? (i < marks.size() && marks.at(i)) : i == 0);
        return EXECUTED;
    }

    std::shared_ptr<Base> getReversed() override
    {
        return std::make_shared<BaseMarks>(compositions, marks, !restore, designer);
    }

private:
    QList<CompositionPtr> compositions;
    QList<bool> marks;
    bool restore = false;
};

} // namespace

MergeCompositions::MergeCompositions(const QList<CompositionPtr>& compositions, Designer* designer,
                                     DesignerContainerWidget* designerContainer)
    : MergeCompositions(compositions, nullptr, designer, designerContainer)
{
}

MergeCompositions::MergeCompositions(const QList<CompositionPtr>& compositions, CompositionPtr mergedComposition,
                                     Designer* designer, DesignerContainerWidget* designerContainer)
    : Base(designer), mergedComposition(std::move(mergedComposition)), designerContainer(designerContainer)
{
    // A composition listed twice is merged once (and one composition twice is no merge).
    for (const auto& composition : compositions)
        if (composition && !this->compositions.contains(composition))
            this->compositions << composition;
    setName(Base::tr("Merge compositions"));
    setGroup(GROUP_EDIT);
}

MergeCompositions::~MergeCompositions() = default;

ExecutionStatus MergeCompositions::execute()
{
    if (compositions.size() < 2)
        return NOT_EXECUTED;
    if (!mergedComposition)
        mergedComposition = std::make_shared<Composition>();

    // A first run builds the two relation commands; a redo made by the unmerge's reversal brings
    // the mirrored ones and reuses them.
    const bool firstRun = getPreRelationCommands().isEmpty();
    if (firstRun) {
        QList<Object3DPtr> objects;
        for (const auto& composition : compositions)
            objects << composition;
        addPreRelationCommand(std::make_shared<RemoveObject3D>(objects, designer, true, designerContainer));
        QList<bool> marks;
        for (const auto& composition : compositions)
            marks << composition->isBase();
        addPreRelationCommand(std::make_shared<BaseMarks>(compositions, marks, false, designer));
    }
    executePreRelationCommands();

    for (const auto& composition : compositions)
        mergedComposition->addComposition(composition, false, false);
    // The merged composition's origin moves to the first composition; every child keeps its place.
    // Only a first run moves the origin: a merge that puts back (the undo of an unmerge, the redo of a
    // merge) finds the merged composition's origin and the children where the merged state had them,
    // and moving them by the same vector and back would change the stored shapes' location records
    // (an identity becomes a zero translation). The base marks of a redo come from the relation.
    if (firstRun)
        compositions.first()->setAsBase();

    if (getPostRelationCommands().isEmpty())
        addPostRelationCommand(std::make_shared<AddObject3D>(QList<Object3DPtr>{mergedComposition}, designer, nullptr,
                                                             false, true, designerContainer, false));
    executePostRelationCommands();
    return EXECUTED;
}

std::shared_ptr<Base> MergeCompositions::getReversed()
{
    auto reversed = std::make_shared<UnmergeComposition>(mergedComposition, designer, designerContainer);
    makeReversedRelationalCommands(reversed);
    return reversed;
}

} // namespace cmd
