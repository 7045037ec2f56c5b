/*
 * Sets a circle's centre on the first click, its radius on pointer moves, and asks for OK on the
 * second click. The preview and the inherited close() work on the same circle object, so nothing
 * is copied back at the end.
 */
#include "gui/toolbox/figure/electric/electriccircledraw.h"

#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/temporaryfigure.h"
#include "core/model/projects/electricElements/electricelement.h"

#include <QLabel>

ElectricCircleDraw::ElectricCircleDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                                       CommandManager* commandManager, QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true)
{
    setUp(nullptr);
}

ElectricCircleDraw::ElectricCircleDraw(std::shared_ptr<Circle2d> figure, Designer* designer,
                                       std::shared_ptr<ElectricElement> element, CommandManager* commandManager,
                                       QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true)
{
    setUp(figure);
}

void ElectricCircleDraw::setUp(const std::shared_ptr<Circle2d>& figure)
{
    titleLabel->setText(tr("Circle"));
    // A new circle starts with radius 0; if it is closed before the pointer moves, close() finds
    // it degenerate and adds nothing.
    circle = figure ? std::static_pointer_cast<Circle2d>(beginEditing(figure))
                    : std::make_shared<Circle2d>(QPointF(0, 0), 0.0f);
    workingFigure = circle;
    temporaryFigure->figure = circle;
    if (this->element)
        this->element->addTemporaryFigure(temporaryFigure);
    blockSerialization();
    emit change();
}

void ElectricCircleDraw::designerLeftClick(gp_Pnt point)
{
    // The ending click does not set the radius; the last move decides it.
    if (started) {
        callOk();
        return;
    }
    circle->setCenter(toElement(point));
    emit change();
    started = true;
}

void ElectricCircleDraw::designerMoveTo(gp_Pnt point)
{
    if (!started)
        return;
    // With the centre at (0,0) and the pointer at (3,4) in element coordinates, the radius becomes
    // 5.
    circle->setRadius(Geometry::pointPointDistance(circle->getCenter(), toElement(point)));
}
