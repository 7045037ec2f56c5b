#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/geometry/vec2f.h"

#include <memory>

class ElectricBlock;

namespace cmd {

/// Records the drag of one edge of a scheme block (0 left, 1 bottom, 2 right, 3 top). Undone by the
/// same edge moved by the opposite vector.
class EDITKIT_EXPORT MoveBlockEdge : public Base
{
    Q_OBJECT

public:
    MoveBlockEdge(std::shared_ptr<ElectricBlock> block, int edge, Vec2f vector, Designer* designer,
                  bool executeFirstTime);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    Vec2f getVector() const { return vector; }
    int getEdge() const { return edge; }

private:
    std::shared_ptr<ElectricBlock> block;
    int edge = -1;
    Vec2f vector;
};

} // namespace cmd
