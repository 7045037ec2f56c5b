#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/geometry/vec2f.h"

#include <QRectF>

#include <memory>
#include <optional>

class ElectricBlock;

namespace cmd {

/// Records the drag of one edge of a scheme block (0 left, 1 bottom, 2 right, 3 top). The command keeps
/// the block's rectangle before and after the move and sets the one it goes to: an edge dragged across
/// the opposite one swaps the sides, so moving the same edge back by the opposite vector would not undo it.
class EDITKIT_EXPORT MoveBlockEdge : public Base
{
    Q_OBJECT

public:
    /// With execute-first-time on, the first run moves the edge and takes both rectangles from the block.
    /// With it off, the drag has happened already: the block's rectangle now is the one after the move,
    /// and rectBeforeDrag the one the block had when the drag started (the designer remembers it); without
    /// it the rectangle before is derived by moving the edge back by the opposite vector.
    MoveBlockEdge(std::shared_ptr<ElectricBlock> block, int edge, Vec2f vector, Designer* designer,
                  bool executeFirstTime, std::optional<QRectF> rectBeforeDrag = std::nullopt);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    Vec2f getVector() const { return vector; }
    int getEdge() const { return edge; }
    std::shared_ptr<ElectricBlock> getBlock() const { return block; }
    /// The rectangles before and after the move; empty until they are known (first run of the form with
    /// execute-first-time on).
    std::optional<QRectF> getRectBefore() const { return rectBefore; }
    std::optional<QRectF> getRectAfter() const { return rectAfter; }

    /// The rectangle that moving the edge of rect by the scheme vector gives (the block's own rule).
    static QRectF movedEdge(const QRectF& rect, int edge, const Vec2f& vector);

private:
    std::shared_ptr<ElectricBlock> block;
    int edge = -1;
    Vec2f vector;
    std::optional<QRectF> rectBefore;
    std::optional<QRectF> rectAfter;
};

} // namespace cmd
