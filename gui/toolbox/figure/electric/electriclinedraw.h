#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/figure/electric/electricfiguredraw.h"

#include <QPointF>

#include <memory>

class CInvert;
class Segment2d;
namespace cmd {
class Base;
}

/// Draws a chain of line segments into the element's symbol ("Drawing line segments"): every click
/// fixes a segment (a temporary command), the pointer drags the next one, a double click or OK ends
/// the chain and "Closed" joins its last point to the first. The chain becomes one undo step; a
/// click on the chain's end fixes nothing, so no segment of zero length is ever added.
///
/// Editing one existing segment ("Editing segments"): the segment keeps showing as it is until the first
/// click, which fixes its new start; the pointer then drags its end and the next click elsewhere (or OK)
/// finishes with the segment from that start to the end. A click on the start fixes nothing, a double
/// click or OK there leaves the segment as it was. No segment is ever added and no temporary command is
/// made while editing; "Closed" has no use and is hidden.
class WORKPANES_EXPORT ElectricLineDraw : public ElectricFigureDraw
{
    Q_OBJECT

public:
    ElectricLineDraw(Designer* designer, std::shared_ptr<ElectricElement> element, CommandManager* commandManager,
                     QWidget* parent);
    /// Edits the given segment of the element's symbol; without one, draws a new chain.
    ElectricLineDraw(std::shared_ptr<Segment2d> segment, Designer* designer, std::shared_ptr<ElectricElement> element,
                     CommandManager* commandManager, QWidget* parent);
    ~ElectricLineDraw() override;

    CInvert* getClosedSwitch() const { return closedSwitch; }
    int getSegmentCount() const { return segmentCount; }
    std::shared_ptr<Segment2d> getCurrentSegment() const { return currentSegment; }
    std::shared_ptr<Segment2d> getClosingSegment() const { return closingSegment; }
    TemporaryFigure* getClosingFigure() const { return closingFigure; }

public slots:
    void changeClosedType(int state);

protected:
    void initialize();
    void designerLeftClick(gp_Pnt point) override;
    void designerLeftClickRelease(gp_Pnt point) override;
    void designerDoubleLeftClick(gp_Pnt point) override;
    void designerMoveTo(gp_Pnt point) override;
    void close() override;

private:
    void setUp(const std::shared_ptr<Segment2d>& segment);

    bool finishedByDoubleClick = false;
    bool finished = false;
    int segmentCount = 0;
    std::shared_ptr<Segment2d> currentSegment;
    std::shared_ptr<Segment2d> previousSegment;
    std::shared_ptr<Segment2d> closingSegment;
    QPointF lastPoint;
    TemporaryFigure* closingFigure = nullptr;
    std::shared_ptr<cmd::Base> lastCommand;
    CInvert* closedSwitch = nullptr;
};
