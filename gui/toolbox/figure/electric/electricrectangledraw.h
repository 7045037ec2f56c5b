#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/figure/electric/electricfiguredraw.h"

#include <QList>
#include <QPointF>

#include <memory>

class Polygon2d;

/// Draws an axis-parallel rectangle into the element's symbol ("Rectangle"): the first click fixes one
/// corner, the pointer drags the opposite one, the second click ends. Editing an existing polygon, the
/// polygon keeps showing as it is until the first click; the rectangle then drawn replaces its points.
class WORKPANES_EXPORT ElectricRectangleDraw : public ElectricFigureDraw
{
    Q_OBJECT

public:
    ElectricRectangleDraw(Designer* designer, std::shared_ptr<ElectricElement> element, CommandManager* commandManager,
                          QWidget* parent);
    /// Edits the given polygon of the element's symbol (hidden meanwhile); without one, draws a new one.
    ElectricRectangleDraw(std::shared_ptr<Polygon2d> polygon, Designer* designer,
                          std::shared_ptr<ElectricElement> element, CommandManager* commandManager, QWidget* parent);

    std::shared_ptr<Polygon2d> getRectangle() const { return rectangle; }

protected:
    void designerLeftClick(gp_Pnt point) override;
    void designerMoveTo(gp_Pnt point) override;

private:
    void setUp(const std::shared_ptr<Polygon2d>& figure);

    std::shared_ptr<Polygon2d> rectangle;
    QList<QPointF> corners;
};
