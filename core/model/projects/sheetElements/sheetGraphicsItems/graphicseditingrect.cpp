/*
 * Draws a square handle whose size is worked out anew from the first view's zoom and the item's
 * own scale, so that bounds, hit area and drawing agree.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/graphicseditingrect.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

GraphicsEditingRect::GraphicsEditingRect(const QPointF& center) : center(center) {}

GraphicsEditingRect::~GraphicsEditingRect() = default;

void GraphicsEditingRect::setCenter(const QPointF& value)
{
    if (value == center)
        return;
    prepareGeometryChange();
    center = value;
}

QRectF GraphicsEditingRect::boundingRect() const
{
    double zoom = 1.0;
    if (QGraphicsScene* owner = scene()) {
        const QList<QGraphicsView*> views = owner->views();
        if (!views.isEmpty() && views.first()->transform().m11() > 0.0)
            zoom = views.first()->transform().m11();
    }
    const double ownScale = scale() > 0.0 ? scale() : 1.0;
    // With own scale 0.5 and zoom 2 the half side is 5 / 0.5 / 2 = 5 units, which both scales turn
    // back into 5 pixels.
    const double half = HALF_SIDE_PX / ownScale / zoom;
    return QRectF(center.x() - half, center.y() - half, 2.0 * half, 2.0 * half);
}

QPainterPath GraphicsEditingRect::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void GraphicsEditingRect::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawRect(boundingRect());
}
