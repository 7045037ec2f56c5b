/*
 * Shapes an arc in three stages held by started and endFixed: waiting for the start, dragging the
 * end, bending the arc. Clicks advance the stage and pointer moves write the points. The arc,
 * workingFigure and the temporary figure refer to one object, so the preview and the inherited
 * close() see each change.
 */
#include "gui/toolbox/figure/electric/electricarcdraw.h"

#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/temporaryfigure.h"
#include "core/model/projects/electricElements/electricelement.h"

#include <QLabel>

ElectricArcDraw::ElectricArcDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                                 CommandManager* commandManager, QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true)
{
    setUp(nullptr);
}

ElectricArcDraw::ElectricArcDraw(std::shared_ptr<Arc2d> figure, Designer* designer,
                                 std::shared_ptr<ElectricElement> element, CommandManager* commandManager,
                                 QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true)
{
    setUp(figure);
}

void ElectricArcDraw::setUp(const std::shared_ptr<Arc2d>& figure)
{
    titleLabel->setText(tr("Arc"));
    // The cast relies on beginEditing() returning a clone of the same kind.
    arc = figure ? std::static_pointer_cast<Arc2d>(beginEditing(figure))
                 : std::make_shared<Arc2d>(QPointF(0, 0), QPointF(0, 0), QPointF(0, 0), QPointF(0, 0));
    workingFigure = arc;
    temporaryFigure->figure = arc;
    if (this->element)
        this->element->addTemporaryFigure(temporaryFigure);
    endFixed = false;
    blockSerialization();
    emit change();
}

void ElectricArcDraw::designerLeftClick(gp_Pnt point)
{
    if (!started) {
        const QPointF p = toElement(point);
        arc->setFirstPoint(p);
        arc->setSecondPoint(p);
        arc->setThirdPoint(p);
        emit change();
        started = true;
    } else if (!endFixed) {
        // The click's own point is not read; the end stays where the last move put it.
        endFixed = true;
    } else {
        callOk();
    }
}

void ElectricArcDraw::designerMoveTo(gp_Pnt point)
{
    if (!started)
        return;
    const QPointF p = toElement(point);
    // Until the end is fixed, both points follow the pointer. For a start at (0,0), an end fixed
    // at (10,0) and a pointer at (5,5), the second point is (5,5) and the centre comes out at
    // (5,0).
    arc->setSecondPoint(p);
    if (!endFixed) {
        arc->setThirdPoint(p);
        return;
    }
    // Three points on one line have no circle through them: the centre waits for a real arc.
    if (!isDegenerate(*arc))
        arc->recalculateCenter();
}
