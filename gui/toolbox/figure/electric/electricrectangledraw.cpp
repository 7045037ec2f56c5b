#include "gui/toolbox/figure/electric/electricrectangledraw.h"

#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/temporaryfigure.h"
#include "core/model/projects/electricElements/electricelement.h"

#include <QLabel>

ElectricRectangleDraw::ElectricRectangleDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                                             CommandManager* commandManager, QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true)
{
    titleLabel->setText(tr("Rectangle"));
    rectangle = std::make_shared<Polygon2d>(QList<QPointF>(), true);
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
    corners[1] = QPointF(corners.at(0).x(), p.y());
    corners[2] = p;
    corners[3] = QPointF(p.x(), corners.at(0).y());
    rectangle->setPoints(corners);
}
