#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/figure/electric/electricfiguredraw.h"

#include <memory>

class Circle2d;

/// Draws a circle into the element's symbol ("Circle"): the first click fixes the centre, the pointer's
/// distance from it is the radius, the second click ends. Editing an existing circle, it keeps showing as
/// it is until the first click, which fixes its new centre; it keeps its radius until the pointer moves.
class WORKPANES_EXPORT ElectricCircleDraw : public ElectricFigureDraw
{
    Q_OBJECT

public:
    ElectricCircleDraw(Designer* designer, std::shared_ptr<ElectricElement> element, CommandManager* commandManager,
                       QWidget* parent);
    /// Edits the given circle of the element's symbol (hidden meanwhile); without one, draws a new one.
    ElectricCircleDraw(std::shared_ptr<Circle2d> circle, Designer* designer, std::shared_ptr<ElectricElement> element,
                       CommandManager* commandManager, QWidget* parent);

    std::shared_ptr<Circle2d> getCircle() const { return circle; }

protected:
    void designerLeftClick(gp_Pnt point) override;
    void designerMoveTo(gp_Pnt point) override;

private:
    void setUp(const std::shared_ptr<Circle2d>& figure);

    std::shared_ptr<Circle2d> circle;
};
