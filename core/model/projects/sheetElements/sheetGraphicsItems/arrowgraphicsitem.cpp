/*
 * Builds and draws an arrow from two points: a shaft that can be interrupted by a rectangle, plus
 * triangular or square heads. updateArrow is the central step, turning the points into item-space
 * geometry that painting, bounds, hit test and outline export read later. setForbiddenRect works
 * on the points already stored and replaces the shaft alone, so it belongs after updateArrow.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/arrowgraphicsitem.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/screenpen.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"

#include <QPainter>

#include <cmath>

namespace {

float lengthOf(QPointF v)
{
    const float x = float(v.x());
    const float y = float(v.y());
    return std::sqrt(x * x + y * y);
}

/// Width of dimension and arrow lines in millimetres.
float arrowLineWidth()
{
    const QVariant value = Settings::getInstance()->getValue(QStringLiteral("Sheets/Dimensiond width [mm]"));
    return value.value<TypeDouble>().getValue();
}

} // namespace

ArrowGraphicsItem::ArrowGraphicsItem(QPointF start, QPointF end, ArrowStyle style, bool secondHead)
    : secondHead(secondHead), brush(Qt::SolidPattern), style(style)
{
    // The points are stored first because hasLength reads them.
    points[0] = start;
    points[1] = end;
    pen.setColor(color);
    brush.setColor(color);
    // The width setting is read once per arrow here; a later change of the setting does not reach
    // existing arrows.
    pen.setWidthF(double(arrowLineWidth() * Sheet::calibrationMultiplier));
    if (hasLength())
        updateArrow(start, end);
}

ArrowGraphicsItem::~ArrowGraphicsItem() = default;

bool ArrowGraphicsItem::hasLength() const
{
    // This limit also protects updateArrow, which divides by the length to get a direction.
    return lengthOf(points[0] - points[1]) > MIN_LENGTH;
}

void ArrowGraphicsItem::updateArrow(QPointF start, QPointF end)
{
    // Must run before the points change, because boundingRect depends on them and the scene needs
    // to know the old bounds.
    prepareGeometryChange();
    points[0] = start;
    points[1] = end;
    // The new shaft is whole: a gap cut by an earlier setForbiddenRect is not carried over.
    shaft = QPainterPath();
    if (!hasLength()) {
        // No direction to build a head from: nothing is drawn until the points part.
        heads[0].clear();
        heads[1].clear();
        update();
        return;
    }
    shaft.moveTo(start);
    shaft.lineTo(end);
    const float a = Sheet::calibrationMultiplier * 5.0f / 3.0f;
    if (style == AS_TRIANGLE) {
        const QPointF diff = start - end;
        const float length = lengthOf(diff);
        const float dx = float(diff.x()) / length;
        const float dy = float(diff.y()) / length;
        // d is the unit vector from end to start and p is perpendicular to it. For start (0, 0)
        // and end (10, 0), d is (-1, 0) and p is (0, -1), so the head has its tip at (10, 0) and
        // its base corners at (10 - a, -w) and (10 - a, w).
        const QPointF d(dx, dy);
        const QPointF p(-dy, dx);
        // Half the base for height a, which makes the triangle equilateral.
        const float w = a / std::sqrt(3.0f);
        heads[0] = QPolygonF({end, end + a * d + w * p, end + a * d - w * p});
        // The signs of d are reversed so that this head's base lies towards the end point.
        if (secondHead)
            heads[1] = QPolygonF({start, start - a * d + w * p, start - a * d - w * p});
    } else if (style == AS_SQUARE) {
        auto square = [a](QPointF c) {
            // The square is centred on the point, so half of it reaches past the end of the shaft.
            const double h = a / 2.0f;
            return QPolygonF({QPointF(c.x() + h, c.y() - h), QPointF(c.x() + h, c.y() + h),
                              QPointF(c.x() - h, c.y() + h), QPointF(c.x() - h, c.y() - h)});
        };
        heads[0] = square(end);
        if (secondHead)
            heads[1] = square(start);
    }
    update();
}

void ArrowGraphicsItem::setForbiddenRect(const QRectF& rect)
{
    const QPointF s = points[0];
    const QPointF e = points[1];
    const QLineF line(s, e);
    const QLineF sides[4] = {QLineF(rect.topLeft(), rect.topRight()), QLineF(rect.topRight(), rect.bottomRight()),
                             QLineF(rect.bottomRight(), rect.bottomLeft()), QLineF(rect.bottomLeft(), rect.topLeft())};
    QList<QPointF> crossings;
    for (const QLineF& side : sides) {
        QPointF at;
        if (line.intersects(side, &at) == QLineF::BoundedIntersection)
            crossings.append(at);
    }
    if (hasLength()) {
        if (crossings.size() == 2) {
            // Crossings arrive in the order of the sides, not along the shaft, so they are sorted
            // by distance from s. With a shaft from x = 0 to 10 and a rectangle from 4 to 6, the
            // right side reports 6 before the left reports 4; the result is 0 to 4 and 6 to 10.
            const bool firstNearer = lengthOf(crossings[0] - s) < lengthOf(crossings[1] - s);
            const QPointF nearer = firstNearer ? crossings[0] : crossings[1];
            const QPointF other = firstNearer ? crossings[1] : crossings[0];
            shaft = QPainterPath();
            shaft.moveTo(s);
            shaft.lineTo(nearer);
            shaft.moveTo(other);
            shaft.lineTo(e);
        } else if (crossings.size() == 1) {
            shaft = QPainterPath();
            shaft.moveTo(crossings[0]);
            shaft.lineTo(e);
        }
    }
    forbiddenRect = rect;
}

QRectF ArrowGraphicsItem::boundingRect() const
{
    if (!hasLength())
        return QRectF(0, 0, 1, 1);
    const float x0 = float(points[0].x());
    const float y0 = float(points[0].y());
    const float x1 = float(points[1].x());
    const float y1 = float(points[1].y());
    // A horizontal or vertical shaft has no area of its own: half the pen width around it keeps it
    // inside the bounds the scene exposes.
    const double grow = pen.widthF() > 0.0 ? pen.widthF() / 2.0 : 0.5;
    QRectF bounds = QRectF(QPointF(std::min(x0, x1), std::min(y0, y1)), QPointF(std::max(x0, x1), std::max(y0, y1)))
                        .adjusted(-grow, -grow, grow, grow);
    // Heads are wider than the shaft and must be included. An empty head has a null rectangle,
    // which leaves the union unchanged.
    bounds = bounds.united(heads[0].boundingRect());
    if (secondHead)
        bounds = bounds.united(heads[1].boundingRect());
    return bounds.isValid() ? bounds : QRectF(0, 0, 1, 1);
}

void ArrowGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(screenPen(painter, pen));
    painter->setBrush(brush);
    painter->drawPath(shaft);
    // Without a pen the heads keep their exact size, since an outline would thicken them.
    painter->setPen(Qt::NoPen);
    painter->drawPolygon(heads[0], Qt::OddEvenFill);
    if (secondHead)
        painter->drawPolygon(heads[1], Qt::OddEvenFill);
}

bool ArrowGraphicsItem::firstHeadHit(QPointF scenePoint) const
{
    if (style == AS_NONE)
        return false;
    // Heads are stored in item coordinates, so the scene point is mapped first.
    return heads[0].boundingRect().contains(mapFromScene(scenePoint));
}

QList<QLineF> ArrowGraphicsItem::getHeads() const
{
    QList<QLineF> lines;
    const QPointF shift = pos();
    auto outline = [&lines, shift](const QPolygonF& head) {
        // The modulo joins the last corner to the first, so a triangle gives three lines. An empty
        // head skips the loop, which avoids a modulo by zero.
        for (int i = 0; i < head.size(); ++i)
            lines.append(QLineF(head[i] + shift, head[(i + 1) % head.size()] + shift));
    };
    outline(heads[0]);
    if (secondHead)
        outline(heads[1]);
    return lines;
}

void ArrowGraphicsItem::setColor(const QColor& value)
{
    color = value;
    // Pen and brush hold their own copies of the colour, so both must follow.
    pen.setColor(value);
    brush.setColor(value);
    update();
}
