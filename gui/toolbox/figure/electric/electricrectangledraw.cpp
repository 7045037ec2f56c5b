/*
 * Shapes one four-corner polygon that rectangle, workingFigure and the temporary figure all hold,
 * so setting its points reaches all three. A click before started collapses the corners onto one
 * point; pointer moves then recompute three of them from corner 0, and the next click hands over
 * to callOk.
 */
#include "gui/toolbox/figure/electric/electricrectangledraw.h"

#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/temporaryfigure.h"
#include "core/model/projects/electricElements/electricelement.h"

#include <QLabel>

ElectricRectangleDraw::ElectricRectangleDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                                             CommandManager* commandManager, QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true)
{
    setUp(nullptr);
}

ElectricRectangleDraw::ElectricRectangleDraw(std::shared_ptr<Polygon2d> polygon, Designer* designer,
                                             std::shared_ptr<ElectricElement> element, CommandManager* commandManager,
                                             QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true)
{
    setUp(polygon);
}

void ElectricRectangleDraw::setUp(const std::shared_ptr<Polygon2d>& figure)
{
    titleLabel->setText(tr("Rectangle"));
    rectangle = figure ? std::static_pointer_cast<Polygon2d>(beginEditing(figure))
                       : std::make_shared<Polygon2d>(QList<QPointF>(), true);
    workingFigure = rectangle;
    temporaryFigure->figure = rectangle;
    if (this->element)
        this->element->addTemporaryFigure(temporaryFigure);
    corners = QList<QPointF>{QPointF(0, 0), QPointF(0, 0), QPointF(0, 0), QPointF(0, 0)};
    blockSerialization();
    emit change();
}

void ElectricRectangleDraw::designerLeftClick(gp_Pnt point)
{
    // The finishing click does not read its own point: the shape stays as the last pointer move
    // left it.
    if (started) {
        callOk();
        return;
    }
    const QPointF p = toElement(point);
    for (QPointF& corner : corners)
        corner = p;
    rectangle->setPoints(corners);
    emit change();
    started = true;
}

void ElectricRectangleDraw::designerMoveTo(gp_Pnt point)
{
    if (!started)
        return;
    const QPointF p = toElement(point);
    // Corner 0 stays fixed and the order runs round the outline: from (1, 2) with the pointer at
    // (5, 7) the corners are (1, 2), (1, 7), (5, 7), (5, 2).
    corners[1] = QPointF(corners.at(0).x(), p.y());
    corners[2] = p;
    corners[3] = QPointF(p.x(), corners.at(0).y());
    rectangle->setPoints(corners);
}
