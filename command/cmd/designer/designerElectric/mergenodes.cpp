#include "command/cmd/designer/designerElectric/mergenodes.h"

#include "command/cmd/designer/designerElectric/schemeTools/schemecommandsupport.h"

namespace cmd {

MergeNodes::MergeNodes(const QList<std::shared_ptr<ElectricNode>>& nodes, Designer* designer, bool inPlace)
    : Base(designer), scheme(schemecmd::schemeOf(designer)), nodes(nodes), inPlace(inPlace)
{
    setName(tr("Merge nodes"));
    setGroup(GROUP_EDIT);
}

MergeNodes::MergeNodes(std::shared_ptr<ElectricNode> first, std::shared_ptr<ElectricNode> second, Designer* designer,
                       bool inPlace)
    : MergeNodes(QList<std::shared_ptr<ElectricNode>>{first, second}, designer, inPlace)
{
}

std::shared_ptr<Base> MergeNodes::getReversed()
{
    auto reversed = std::make_shared<UnmergeNodes>(mergedNode, designer, inPlace);
    reversed->nodes = nodes;
    reversed->wire = wire;
    reversed->setReverse(!isReverse());
    return reversed;
}

void MergeNodes::dispose()
{
    if (designer)
        designer->refresh();
    setDisposed(true);
}

void MergeNodes::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus MergeNodes::execute()
{
    if (!mergeNodes()) {
        setErrorString(tr("Cannot merge electric nodes"));
        return FAILED;
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

bool MergeNodes::mergeNodes()
{
    return false;
}

UnmergeNodes::UnmergeNodes(std::shared_ptr<ElectricNode> mergedNode, Designer* designer, bool inPlace)
    : Base(designer), scheme(schemecmd::schemeOf(designer)), mergedNode(std::move(mergedNode)), inPlace(inPlace)
{
    setName(tr("Unmerge nodes"));
    setGroup(GROUP_EDIT);
}

std::shared_ptr<Base> UnmergeNodes::getReversed()
{
    auto reversed = std::make_shared<MergeNodes>(nodes, designer, inPlace);
    reversed->mergedNode = mergedNode;
    reversed->wire = wire;
    reversed->setReverse(!isReverse());
    return reversed;
}

void UnmergeNodes::dispose()
{
    if (designer)
        designer->refresh();
    refreshProjectTree();
    setDisposed(true);
}

void UnmergeNodes::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus UnmergeNodes::execute()
{
    const ExecutionStatus result = unmergeNodes(!inPlace && nodes.isEmpty());
    if (result == EXECUTED)
        markElectricalSchemeChanged();
    return result;
}

ExecutionStatus UnmergeNodes::unmergeNodes(bool splitting)
{
    (void)splitting;
    return NOT_EXECUTED;
}

} // namespace cmd
