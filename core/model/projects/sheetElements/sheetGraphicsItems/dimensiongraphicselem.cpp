/*
 * Holds the state shared by sheet elements: copying, a visibility flag of their own and the zoom
 * used to size pens. Showing or hiding sets the flag and requests a repaint.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicselem.h"

#include "core/model/projects/compositiongeomprimitive.h"
#include "core/model/projects/sheetElements/sheet.h"

#include <QGraphicsScene>
#include <QGraphicsView>

DimensionGraphicsElem::DimensionGraphicsElem() = default;

DimensionGraphicsElem::DimensionGraphicsElem(const DimensionGraphicsElem& other)
    : QGraphicsItem(), projection(other.projection), hidden(other.hidden), visible(other.visible),
      elementType(other.elementType)
{
    // QGraphicsItem cannot be copied, so its placement is transferred by hand.
    setPos(other.pos());
    setRotation(other.rotation());
    setScale(other.scale());
}

DimensionGraphicsElem::~DimensionGraphicsElem() = default;

void DimensionGraphicsElem::showElem()
{
    visible = true;
    update();
}

void DimensionGraphicsElem::hideElem()
{
    visible = false;
    update();
}

double DimensionGraphicsElem::viewZoom(const QGraphicsScene* scene)
{
    if (!scene)
        return 1.0;
    const QList<QGraphicsView*> views = scene->views();
    // Zoomed mode reads the scene's second view; if that view is absent, the zoom counts as 1.
    const int index = Sheet::zoomedMode ? 1 : 0;
    if (index >= views.size())
        return 1.0;
    const double zoom = views.at(index)->transform().m11();
    return zoom > 0.0 ? zoom : 1.0;
}
