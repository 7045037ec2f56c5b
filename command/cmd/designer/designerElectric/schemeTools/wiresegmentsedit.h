#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>
#include <QPair>

#include <gp_Pnt.hxx>

#include <memory>

class ElectricWire;
class Segment;

namespace cmd {

/// The common part of the commands that tidy one wire's segment list. The first run keeps the list
/// before and after its change, with the end points of every segment; undo and redo put one of the two
/// lists back (the very segment objects) with those points, so a wire comes back exactly as it was even
/// when another edit moved the shared segments in between.
class EDITKIT_EXPORT WireSegmentsEdit : public Base
{
    Q_OBJECT

public:
    WireSegmentsEdit(std::shared_ptr<ElectricWire> wire, Designer* designer);

    void dispose() override;
    void prepare() override;
    /// Reversed: the before list; executed before: the after list; else the first run (tidy()).
    ExecutionStatus execute() override;

    std::shared_ptr<ElectricWire> getWire() const { return wire; }
    QList<std::shared_ptr<Segment>> getSegmentsBefore() const { return before; }
    QList<std::shared_ptr<Segment>> getSegmentsAfter() const { return after; }
    bool wasExecuted() const { return executed; }

protected:
    /// Changes the wire's segment list; returns 1 when it changed, 0x80 when there was nothing to do.
    virtual ExecutionStatus tidy() = 0;
    /// Brings the wire's handles and outline up to date after its segments changed.
    virtual void refresh() = 0;
    /// Gives a reversal the lists and the flag of this command.
    void copyStateTo(WireSegmentsEdit& other) const;
    /// Takes the after list (and the points of both lists) from the wire as it is now.
    void keepAfter();

    using Points = QList<QPair<gp_Pnt, gp_Pnt>>;
    static Points pointsOf(const QList<std::shared_ptr<Segment>>& segments);
    void apply(const QList<std::shared_ptr<Segment>>& segments, const Points& points);

    bool executed = false;
    std::shared_ptr<ElectricWire> wire;
    QList<std::shared_ptr<Segment>> before;
    QList<std::shared_ptr<Segment>> after;
    Points beforePoints;
    Points afterPoints;
};

/// Drops the segments shorter than 1e-5 from a wire of two or more segments. A wire whose segments
/// are all that short keeps its last one (a wire is never left without segments).
class EDITKIT_EXPORT RemoveZeroLenSegments : public WireSegmentsEdit
{
    Q_OBJECT

public:
    RemoveZeroLenSegments(std::shared_ptr<ElectricWire> wire, Designer* designer);
    std::shared_ptr<Base> getReversed() override;

protected:
    ExecutionStatus tidy() override;
    void refresh() override;
};

/// Replaces each run of consecutive segments of one orientation by a single new segment from the first
/// point of the run to its last.
class EDITKIT_EXPORT MergeSegmentsWithSameOrientation : public WireSegmentsEdit
{
    Q_OBJECT

public:
    MergeSegmentsWithSameOrientation(std::shared_ptr<ElectricWire> wire, Designer* designer);
    std::shared_ptr<Base> getReversed() override;

protected:
    ExecutionStatus tidy() override;
    void refresh() override;
};

} // namespace cmd
