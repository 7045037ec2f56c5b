#include "command/cmd/designer/designerElectric/schemeTools/wiresegmentsedit.h"

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricwire.h"

namespace cmd {

namespace {
constexpr double zeroLength = 1e-5;
}

WireSegmentsEdit::WireSegmentsEdit(std::shared_ptr<ElectricWire> wire, Designer* designer)
    : Base(designer), wire(std::move(wire))
{
    setGroup(GROUP_EDIT);
}

void WireSegmentsEdit::dispose()
{
    setDisposed(true);
}

void WireSegmentsEdit::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus WireSegmentsEdit::execute()
{
    if (!wire)
        return FAILED;
    if (isReverse()) {
        *wire->getSegments() = before;
        refresh();
        return EXECUTED;
    }
    if (executed) {
        *wire->getSegments() = after;
        refresh();
        return EXECUTED;
    }
    return tidy();
}

void WireSegmentsEdit::copyStateTo(WireSegmentsEdit& other) const
{
    other.executed = executed;
    other.before = before;
    other.after = after;
    other.setReverse(!isReverse());
}

RemoveZeroLenSegments::RemoveZeroLenSegments(std::shared_ptr<ElectricWire> wire, Designer* designer)
    : WireSegmentsEdit(std::move(wire), designer)
{
}

std::shared_ptr<Base> RemoveZeroLenSegments::getReversed()
{
    auto reversed = std::make_shared<RemoveZeroLenSegments>(wire, designer);
    copyStateTo(*reversed);
    return reversed;
}

ExecutionStatus RemoveZeroLenSegments::tidy()
{
    QList<std::shared_ptr<Segment>>& segments = *wire->getSegments();
    before = segments;
    if (segments.size() < 2)
        return FAILED;
    // A wire keeps at least one segment, as the wire's own clean-up does: the last short one stays.
    for (int i = 0; i < segments.size() && segments.size() > 1;) {
        const auto& segment = segments.at(i);
        if (!segment || double(segment->length()) < zeroLength)
            segments.removeAt(i);
        else
            ++i;
    }
    after = segments;
    if (after.size() == before.size())
        return FAILED;
    refresh();
    executed = true;
    return EXECUTED;
}

void RemoveZeroLenSegments::refresh()
{
    wire->updateEditRects();
    wire->rebuildBoundingRect();
}

MergeSegmentsWithSameOrientation::MergeSegmentsWithSameOrientation(std::shared_ptr<ElectricWire> wire,
                                                                   Designer* designer)
    : WireSegmentsEdit(std::move(wire), designer)
{
}

std::shared_ptr<Base> MergeSegmentsWithSameOrientation::getReversed()
{
    auto reversed = std::make_shared<MergeSegmentsWithSameOrientation>(wire, designer);
    copyStateTo(*reversed);
    return reversed;
}

ExecutionStatus MergeSegmentsWithSameOrientation::tidy()
{
    QList<std::shared_ptr<Segment>>& segments = *wire->getSegments();
    before = segments;
    int j = 0;
    while (j < segments.size() - 1) {
        const int i = j + 1;
        const auto first = segments.at(j);
        const auto second = segments.at(i);
        if (first && second && first->getOrientation() == second->getOrientation()) {
            auto merged = std::make_shared<Segment>(first->getPoints()[0], second->getPoints()[1], false);
            merged->setOrientation(first->getOrientation());
            segments.removeAt(i);
            segments.removeAt(j);
            segments.insert(j, merged);
        } else {
            ++j;
        }
    }
    after = segments;
    if (after.size() == before.size())
        return FAILED;
    executed = true;
    refresh();
    return EXECUTED;
}

void MergeSegmentsWithSameOrientation::refresh()
{
    wire->clearSnappingData();
    wire->updateEditRects();
    wire->rebuildBoundingRect();
}

} // namespace cmd
