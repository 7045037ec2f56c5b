#include "xqtsheetcore.h"

#include "core/x/designer/designer.h"

#include <QGraphicsScene>

XQTSheetCore::XQTSheetCore(Designer* designer) : QGraphicsView(designer), XCore(designer)
{
    setScene(new QGraphicsScene(this));
    setBackgroundBrush(QBrush(QColor(200, 200, 200)));
}

XQTSheetCore::~XQTSheetCore()
{
    emit signalRemoved();
}

void XQTSheetCore::center(float& x, float& y)
{
    x = float(centre.x());
    y = float(centre.y());
}

float XQTSheetCore::getScale()
{
    return float(transform().m11());
}

void XQTSheetCore::fit(QRectF rectangle)
{
    fitInView(rectangle, Qt::KeepAspectRatio);
    centre = rectangle.center();
    zoom = getScale();
}

void XQTSheetCore::refresh()
{
    if (scene())
        scene()->update(QRectF());
}

void XQTSheetCore::redraw()
{
    update();
    refresh();
}
