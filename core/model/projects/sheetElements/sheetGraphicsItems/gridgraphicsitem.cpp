/*
 * Builds one block of grid points and paints it once per stored position, moving the painter
 * instead of copying the points. buildGrid and setPositions may be called in either order, but no
 * dot appears until both have supplied data.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/gridgraphicsitem.h"

#include <QPainter>
#include <QPen>

#include <vector>

GridGraphicsItem::GridGraphicsItem() = default;

GridGraphicsItem::~GridGraphicsItem() = default;

void GridGraphicsItem::buildGrid(float w, float h, float step)
{
    // The geometry (and so the bounding rectangle) changes.
    prepareGeometryChange();
    points.reset();
    pointsCount = 0;
    width = w;
    height = h;
    std::vector<QPointF> collected;
    // A zero step would never end the loops. Both limits are included: width 10, height 5 and step
    // 5 give x 0, 5, 10 and y 0, 5, six points.
    if (width >= 0.0f && step > 0.0f) {
        for (double x = 0.0; x <= double(width); x += double(step)) {
            for (double y = 0.0; y <= double(height); y += double(step))
                collected.emplace_back(x, y);
        }
    }
    if (!collected.empty()) {
        points.reset(new QPointF[collected.size()]);
        std::copy(collected.begin(), collected.end(), points.get());
        pointsCount = int(collected.size());
    }
    update(boundingRect());
}

void GridGraphicsItem::setPositions(const QList<QPointF>& list)
{
    prepareGeometryChange();
    positions = list;
}

void GridGraphicsItem::show()
{
    // Sets this class's own flag, not the visibility the scene knows: a hidden grid still goes
    // through paint.
    visible = true;
}

void GridGraphicsItem::hide()
{
    visible = false;
}

QRectF GridGraphicsItem::boundingRect() const
{
    const qreal lastY = positions.isEmpty() ? 0.0 : positions.last().y();
    return QRectF(0.0, 0.0, width, height + lastY);
}

void GridGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen pen(visible ? QColor(0, 0, 0) : QColor(0, 0, 0, 0));
    painter->setPen(pen);
    for (const QPointF& position : positions) {
        painter->save();
        painter->translate(position);
        painter->drawPoints(points.get(), pointsCount);
        painter->restore();
    }
}
