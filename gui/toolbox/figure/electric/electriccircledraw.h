#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/figure/electric/electricfiguredraw.h"

#include <memory>

class Circle2d;

/// Draws a circle into the element's symbol ("Circle"): the first click fixes the centre, the pointer's
/// distance from it is the radius, the second click ends.
class WORKPANES_EXPORT ElectricCircleDraw : public ElectricFigureDraw
{
    Q_OBJECT

public:
    ElectricCircleDraw(Designer* designer, std::shared_ptr<ElectricElement> element, CommandManager* commandManager,
                       QWidget* parent);

    std::shared_ptr<Circle2d> getCircle() const { return circle; }

protected:
    void designerLeftClick(gp_Pnt point) override;
    void designerMoveTo(gp_Pnt point) override;

private:
    std::shared_ptr<Circle2d> circle;
};
