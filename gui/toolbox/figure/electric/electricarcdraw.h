#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/figure/electric/electricfiguredraw.h"

#include <memory>

class Arc2d;

/// Draws an arc through three points into the element's symbol ("Arc"): the first click fixes the
/// start, the second the end, then the pointer moves the point on the arc and the third click ends.
/// Editing an existing arc, it keeps showing as it is until the first click, which starts it anew.
class WORKPANES_EXPORT ElectricArcDraw : public ElectricFigureDraw
{
    Q_OBJECT

public:
    ElectricArcDraw(Designer* designer, std::shared_ptr<ElectricElement> element, CommandManager* commandManager,
                    QWidget* parent);
    /// Edits the given arc of the element's symbol (hidden meanwhile); without one, draws a new one.
    ElectricArcDraw(std::shared_ptr<Arc2d> arc, Designer* designer, std::shared_ptr<ElectricElement> element,
                    CommandManager* commandManager, QWidget* parent);

    std::shared_ptr<Arc2d> getArc() const { return arc; }
    bool isEndFixed() const { return endFixed; }

protected:
    void designerLeftClick(gp_Pnt point) override;
    void designerMoveTo(gp_Pnt point) override;

private:
    void setUp(const std::shared_ptr<Arc2d>& figure);

    std::shared_ptr<Arc2d> arc;
    bool endFixed = false;
};
