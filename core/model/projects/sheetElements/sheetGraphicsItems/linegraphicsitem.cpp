/*
 * Draws a line segment and, at either end, an optional shape cached as a path. Changing the styles
 * or the line through this class rebuilds both shapes, and painting only reads them. The line
 * therefore has to be changed through setGraphicsLine, since the base class's setLine would leave
 * the shapes at the old ends.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/linegraphicsitem.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/screenpen.h"

#include <QPainter>

#include <cmath>

namespace {

LineGraphicsItem::LineGraphicsStyle known(LineGraphicsItem::LineGraphicsStyle style)
{
    return style == LineGraphicsItem::LGS_UNSET ? LineGraphicsItem::LGS_NONE : style;
}

} // namespace

LineGraphicsItem::LineGraphicsItem(float xa, float ya, float xb, float yb, const QPen& pen)
    : QGraphicsLineItem(xa, ya, xb, yb), headPen(pen)
{
    setPen(pen);
    headPen.setStyle(Qt::SolidLine);
}

LineGraphicsItem::~LineGraphicsItem() = default;

void LineGraphicsItem::setLineStyle(LineGraphicsStyle first, LineGraphicsStyle second)
{
    firstStyle = known(first);
    secondStyle = known(second);
    rebuildHeads();
}

void LineGraphicsItem::setGraphicsLine(const QLineF& value)
{
    setLine(value);
    rebuildHeads();
}

void LineGraphicsItem::rebuildHeads()
{
    heads[0] = buildHead(firstStyle, 0);
    heads[1] = buildHead(secondStyle, 1);
    update();
}

QPainterPath LineGraphicsItem::buildHead(LineGraphicsStyle style, int end) const
{
    QPainterPath path;
    const QPointF p1 = line().p1();
    const QPointF p2 = line().p2();
    const QPointF at = end == 0 ? p1 : p2;
    const float h = headSize;
    switch (style) {
    case LGS_ARROW: {
        const float x = float(p1.x() - p2.x());
        const float y = float(p1.y() - p2.y());
        const float length = std::sqrt(x * x + y * y);
        if (!(length > 0.0f))
            break; // a point has no direction to point along
        const QPointF d(x / length, y / length);
        const QPointF p(-d.y(), d.x());
        const float w = h / std::sqrt(3.0f);
        // The arrow points away from the segment and its tip lies h beyond the end. For (0, 0) to
        // (10, 0) and h 5, the second end gets its tip at (15, 0) and base corners about 2.89 to
        // either side of (10, 0), an equilateral triangle.
        const QPointF tip = end == 0 ? at + h * d : at - h * d;
        path.addPolygon(QPolygonF({at + w * p, tip, at - w * p, at + w * p}));
        break;
    }
    case LGS_SQUARE:
        path.addRect(QRectF(at.x() - h / 2.0f, at.y() - h / 2.0f, h, h));
        break;
    case LGS_CIRCLE:
        // h is the radius here, so the circle is twice as wide as the square.
        path.addEllipse(at, h, h);
        break;
    default:
        break;
    }
    return path;
}

QRectF LineGraphicsItem::boundingRect() const
{
    return QGraphicsLineItem::boundingRect();
}

void LineGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const float width = float(pen().widthF()) * Sheet::calibrationMultiplier;
    QPen linePen = pen();
    linePen.setWidthF(double(width));
    // Shapes take the current pen's width but keep the colour given at construction, and a solid
    // outline even on a dashed line.
    QPen shapePen = headPen;
    shapePen.setWidthF(double(width));
    painter->setPen(screenPen(painter, linePen));
    painter->drawLine(line());
    if (filled)
        painter->setBrush(QBrush(pen().color(), Qt::SolidPattern));
    painter->setPen(screenPen(painter, shapePen));
    if (firstStyle != LGS_NONE)
        painter->drawPath(heads[0]);
    if (secondStyle != LGS_NONE)
        painter->drawPath(heads[1]);
}
