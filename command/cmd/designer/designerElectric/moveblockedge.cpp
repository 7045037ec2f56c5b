/*
 * Moves one edge of a scheme block through moveEge at most once per command, then reaches either
 * state by setting a stored rectangle. Each reversal gets the two rectangles swapped, so undo and
 * redo land on exactly the same values.
 */
#include "command/cmd/designer/designerElectric/moveblockedge.h"

#include "core/model/projects/electricElements/electricblock.h"

namespace cmd {

MoveBlockEdge::MoveBlockEdge(std::shared_ptr<ElectricBlock> block, int edge, Vec2f vector, Designer* designer,
                             bool executeFirstTime, std::optional<QRectF> rectBeforeDrag)
    : Base(designer), block(std::move(block)), edge(edge), vector(vector)
{
    setName(Base::tr("Move"));
    setGroup(GROUP_EDIT);
    setExecuteFirstTime(executeFirstTime);
    if (executeFirstTime)
        return;
    // The parameter of the same name is null after the move in the initializer list, so the member
    // is read.
    if (this->block) {
        rectAfter = this->block->getRect();
        rectBefore = rectBeforeDrag ? *rectBeforeDrag : movedEdge(*rectAfter, edge, Vec2f(-vector.x(), -vector.y()));
    }
    // Recorded without running: the drag has changed the scheme already.
    markElectricalSchemeChanged();
}

QRectF MoveBlockEdge::movedEdge(const QRectF& rect, int edge, const Vec2f& vector)
{
    // A scratch block does the arithmetic, which leaves the real one untouched.
    ElectricBlock probe(rect);
    probe.moveEge(vector, edge);
    return probe.getRect();
}

std::shared_ptr<Base> MoveBlockEdge::getReversed()
{
    // Passing true makes the constructor return before it reads the block or marks the scheme.
    // Reversed before any run, both rectangles are empty and execute moves the edge by the
    // opposite vector.
    auto reversed = std::make_shared<MoveBlockEdge>(block, edge, Vec2f(-vector.x(), -vector.y()), designer, true);
    reversed->rectBefore = rectAfter;
    reversed->rectAfter = rectBefore;
    return reversed;
}

ExecutionStatus MoveBlockEdge::execute()
{
    if (!block)
        return EXECUTED;
    if (rectAfter) {
        block->setRect(*rectAfter);
    } else {
        rectBefore = block->getRect();
        block->moveEge(vector, edge);
        rectAfter = block->getRect();
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

} // namespace cmd
