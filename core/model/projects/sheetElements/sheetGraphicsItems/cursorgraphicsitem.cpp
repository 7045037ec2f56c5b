/*
 * Draws a cross centred on the item's origin, undoing the painter's zoom just before the lines are
 * drawn.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/cursorgraphicsitem.h"

#include <QPainter>

CursorGraphicsItem::CursorGraphicsItem(float size) : size(size) {}

CursorGraphicsItem::~CursorGraphicsItem() = default;

QRectF CursorGraphicsItem::boundingRect() const
{
    const int corner = int(-size / 2.0f);
    const int side = int(size);
    return QRectF(corner, corner, side, side);
}

void CursorGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen pen(Qt::black);
    // Width 0 is a cosmetic pen, one pixel wide at any scale.
    pen.setWidth(0);
    painter->setPen(pen);
    const float zoom = float(painter->worldTransform().m11());
    // At zoom 4 the painter is scaled by 0.25, cancelling the magnification.
    if (zoom != 0.0f)
        painter->scale(1.0f / zoom, 1.0f / zoom);
    const float half = size / 2.0f;
    painter->drawLine(QPointF(0, -half), QPointF(0, half));
    painter->drawLine(QPointF(-half, 0), QPointF(half, 0));
}
