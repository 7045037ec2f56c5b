#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/geometry/vec2f.h"

#include <QList>

#include <memory>

class ElectricWire;
class Segment;

namespace cmd {

/// Records the drag of one wire segment across its direction (the neighbours stretch along). Made
/// after the designer has moved the segment, so normally with execute-first-time off: only undo and
/// redo run it. The segments the wire added at its ends during the drag are kept apart, so that undo
/// takes them out again and redo puts them back before moving the segment once more.
class EDITKIT_EXPORT MoveWireSegment : public Base
{
    Q_OBJECT

public:
    MoveWireSegment(std::shared_ptr<ElectricWire> wire, std::shared_ptr<Segment> segment, const Vec2f& vector,
                    Designer* designer, bool executeFirstTime);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    Vec2f getVector() const { return vector; }
    std::shared_ptr<ElectricWire> getWire() const { return wire; }
    std::shared_ptr<Segment> getSegment() const { return segment; }

private:
    std::shared_ptr<ElectricWire> wire;
    std::shared_ptr<Segment> segment;
    Vec2f vector;
    QList<std::shared_ptr<Segment>> withAdditions;
    QList<std::shared_ptr<Segment>> withoutAdditions;
};

} // namespace cmd
