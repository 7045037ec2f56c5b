#include "command/cmd/designer/designerElectric/movewiresegment.h"

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricwire.h"

namespace cmd {

MoveWireSegment::MoveWireSegment(std::shared_ptr<ElectricWire> wire, std::shared_ptr<Segment> segment,
                                 const Vec2f& vector, Designer* designer, bool executeFirstTime)
    : Base(designer), wire(std::move(wire)), segment(std::move(segment)), vector(vector)
{
    setName(tr("Move"));
    setGroup(GROUP_EDIT);
    setExecuteFirstTime(executeFirstTime);
    if (this->wire) {
        // The zero-length segments the drag of an end segment inserted belong to this move only.
        const QList<std::shared_ptr<Segment>> added = this->wire->getAddedSegments(true);
        withAdditions = *this->wire->getSegments();
        withoutAdditions = withAdditions;
        for (const auto& extra : added)
            withoutAdditions.removeOne(extra);
    }
    // Recorded without running: the scheme has changed already.
    if (!executeFirstTime)
        markElectricalSchemeChanged();
}

std::shared_ptr<Base> MoveWireSegment::getReversed()
{
    auto reversed = std::make_shared<MoveWireSegment>(wire, segment, Vec2f(-vector.x(), -vector.y()), designer, true);
    reversed->setReverse(!isReverse());
    reversed->withAdditions = withAdditions;
    reversed->withoutAdditions = withoutAdditions;
    return reversed;
}

ExecutionStatus MoveWireSegment::execute()
{
    if (!wire)
        return EXECUTED;
    if (!isReverse())
        wire->setSegments(withAdditions);
    wire->translateSegmentByPointer(vector, segment);
    if (isReverse())
        wire->setSegments(withoutAdditions);
    wire->updateEditRects();
    wire->rebuildBoundingRect();
    // Every run marks, the undo and the redo too: a redo after a save changes the saved scheme.
    markElectricalSchemeChanged();
    return EXECUTED;
}

} // namespace cmd
