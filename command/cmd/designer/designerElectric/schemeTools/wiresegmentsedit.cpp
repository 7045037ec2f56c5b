/*
 * Tidies the segment list of a wire, either dropping near-zero segments or joining neighbours of
 * one orientation, and lets the change be undone and redone. A first run goes through tidy(),
 * which records the list and its end points before and after the change; later runs only put one
 * of the two records back through apply(). Segments are shared objects that can be moved
 * elsewhere, which is why their points are stored beside the pointers. A reversal gets copies of
 * the records as they stand when getReversed() is called, so it has to be made after the first
 * run.
 */
#include "command/cmd/designer/designerElectric/schemeTools/wiresegmentsedit.h"

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/x/designer/designer.h"

#include <algorithm>

namespace cmd {

namespace {
constexpr double zeroLength = 1e-5;

/// A segment table the scheme still owes (held back over a run of steps) is made before the wire
/// changes, so that it comes out as the last update left the wires.
void flushTableBeforeChange(Designer* designer)
{
    if (const auto scheme = designer ? designer->getElectricScheme() : nullptr)
        scheme->flushSegmentsTable();
}
} // namespace

WireSegmentsEdit::WireSegmentsEdit(std::shared_ptr<ElectricWire> wire, Designer* designer)
    : Base(designer), wire(std::move(wire))
{
    setGroup(GROUP_EDIT);
}

void WireSegmentsEdit::dispose()
{
    // Only the flag changes here. The recorded lists stay, so that a later undo or redo still has
    // them.
    setDisposed(true);
}

void WireSegmentsEdit::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus WireSegmentsEdit::execute()
{
    // The reverse flag has to be tested before executed: a reversal copies executed as true from
    // the command that ran, so the other order would put the after list back on undo.
    if (!wire)
        return FAILED;
    ExecutionStatus result = EXECUTED;
    if (isReverse())
        apply(before, beforePoints);
    else if (executed)
        apply(after, afterPoints);
    else
        result = tidy();
    if (result == EXECUTED)
        markElectricalSchemeChanged();
    return result;
}

WireSegmentsEdit::Points WireSegmentsEdit::pointsOf(const QList<std::shared_ptr<Segment>>& segments)
{
    Points points;
    // A null segment still takes a pair of default points, so that index i means the same segment
    // in both lists.
    for (const auto& segment : segments)
        points.append(segment ? qMakePair(segment->getPoints()[0], segment->getPoints()[1])
                              : qMakePair(gp_Pnt(), gp_Pnt()));
    return points;
}

void WireSegmentsEdit::apply(const QList<std::shared_ptr<Segment>>& segments, const Points& points)
{
    // The points are written into the shared segment objects themselves, so whatever else holds
    // these segments sees them move too. Null entries are skipped here but stay in the list given
    // to the wire.
    for (int i = 0; i < segments.size() && i < points.size(); ++i) {
        if (!segments.at(i))
            continue;
        segments.at(i)->getPoints()[0] = points.at(i).first;
        segments.at(i)->getPoints()[1] = points.at(i).second;
    }
    // Set after the points: the wire's stamp then tells of the points as they stand.
    wire->setSegments(segments);
    refresh();
}

void WireSegmentsEdit::keepAfter()
{
    after = *wire->getSegments();
    afterPoints = pointsOf(after);
}

void WireSegmentsEdit::copyStateTo(WireSegmentsEdit& other) const
{
    // The direction is flipped relative to this command, so the reversal of a reversal is a
    // forward command. With executed copied as true, that one puts the after list back and does
    // not tidy again.
    other.executed = executed;
    other.before = before;
    other.after = after;
    other.beforePoints = beforePoints;
    other.afterPoints = afterPoints;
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
    const QList<std::shared_ptr<Segment>>& segments = *wire->getSegments();
    before = segments;
    beforePoints = pointsOf(before);
    if (segments.size() < 2)
        return FAILED;
    // Looking first means that a wire with nothing to drop is neither flushed nor opened for
    // editing.
    if (std::any_of(segments.cbegin(), segments.cend(),
                    [](const auto& segment) { return !segment || double(segment->length()) < zeroLength; })) {
        flushTableBeforeChange(designer);
        const ElectricWire::SegmentsEdit edit = wire->editSegments();
        // A wire keeps at least one segment, as the wire's own clean-up does: the last short one stays.
        for (int i = 0; i < edit->size() && edit->size() > 1;) {
            // After a removal the next segment slides into place i, so i moves on only past a kept
            // one. Lengths 0, 5, 0 become 5, 0 with i still 0, then 5 is kept and the last 0 goes
            // at i = 1.
            const auto& segment = edit->at(i);
            if (!segment || double(segment->length()) < zeroLength)
                edit->removeAt(i);
            else
                ++i;
        }
    }
    keepAfter();
    // The loop can only remove, so an equal count means that the list is unchanged.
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
    before = *wire->getSegments();
    beforePoints = pointsOf(before);
    bool merging = false;
    // This pass only asks whether a pair can be merged; the first one found ends it.
    for (int k = 0; k + 1 < before.size() && !merging; ++k) {
        const auto& first = before.at(k);
        const auto& second = before.at(k + 1);
        merging = first && second && first->getOrientation() == second->getOrientation();
    }
    if (merging) {
        flushTableBeforeChange(designer);
        const ElectricWire::SegmentsEdit segments = wire->editSegments();
        int j = 0;
        while (j < segments->size() - 1) {
            const int i = j + 1;
            const auto first = segments->at(j);
            const auto second = segments->at(i);
            if (first && second && first->getOrientation() == second->getOrientation()) {
                // A new segment is made and the two old ones are left unaltered, because the
                // before list still points at them and undo puts them back.
                auto merged = std::make_shared<Segment>(first->getPoints()[0], second->getPoints()[1], false);
                merged->setOrientation(first->getOrientation());
                // The higher index goes first, so that j still names the first segment of the
                // pair. j then stays put to try the merged segment against its next neighbour:
                // three alike running 0-2, 2-5 and 5-6 become 0-5, 5-6 and then 0-6.
                segments->removeAt(i);
                segments->removeAt(j);
                segments->insert(j, merged);
            } else {
                ++j;
            }
        }
    }
    keepAfter();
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
