#include "command/cmd/designer/designerElectric/moveblockedge.h"

#include "core/model/projects/electricElements/electricblock.h"

namespace cmd {

MoveBlockEdge::MoveBlockEdge(std::shared_ptr<ElectricBlock> block, int edge, Vec2f vector, Designer* designer,
                             bool executeFirstTime)
    : Base(designer), block(std::move(block)), edge(edge), vector(vector)
{
    setName(Base::tr("Move"));
    setGroup(GROUP_EDIT);
    setExecuteFirstTime(executeFirstTime);
}

std::shared_ptr<Base> MoveBlockEdge::getReversed()
{
    return std::make_shared<MoveBlockEdge>(block, edge, Vec2f(-vector.x(), -vector.y()), designer, true);
}

ExecutionStatus MoveBlockEdge::execute()
{
    if (block)
        block->moveEge(vector, edge);
    return EXECUTED;
}

} // namespace cmd
