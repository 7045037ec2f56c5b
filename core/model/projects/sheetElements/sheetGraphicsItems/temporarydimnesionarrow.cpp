/*
 * Draws a line with an arrow head at each end, in black. setLine keeps the line and its rectangle
 * in step, while paint reads the view's zoom afresh each time to size the heads and to decide
 * whether they appear.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/temporarydimnesionarrow.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <algorithm>
#include <cmath>

TemporaryDimnesionArrow::TemporaryDimnesionArrow(const QLineF& value)
{
    setLine(value);
    // The tip lies at the origin and the body extends to the left, so paint can move the origin to
    // a line end and rotate around the tip.
    const QPolygonF head({QPointF(0, 0), QPointF(-30, -3), QPointF(-30, 3), QPointF(0, 0)});
    heads[0] = head;
    heads[1] = head;
}

TemporaryDimnesionArrow::~TemporaryDimnesionArrow() = default;

void TemporaryDimnesionArrow::setLine(const QLineF& value)
{
    const QPointF a = value.p1();
    const QPointF b = value.p2();
    prepareGeometryChange();
    // The extra unit keeps the rectangle from being empty for a horizontal or vertical line: (0,0)
    // to (100,0) gives 101 by 1.
    rect = QRectF(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::fabs(a.x() - b.x()) + 1.0,
                  std::fabs(a.y() - b.y()) + 1.0);
    line = value;
    update(QRectF());
}

QRectF TemporaryDimnesionArrow::boundingRect() const
{
    return rect;
}

double TemporaryDimnesionArrow::viewScale() const
{
    if (QGraphicsScene* owner = scene()) {
        const QList<QGraphicsView*> views = owner->views();
        // The test for a positive value also protects the divisions by this scale: a view turned
        // by 90 degrees has m11 equal to 0 and falls back to 1.
        if (!views.isEmpty() && views.first()->transform().m11() > 0.0)
            return views.first()->transform().m11();
    }
    return 1.0;
}

bool TemporaryDimnesionArrow::drawsHeads() const
{
    // At zoom 2 the line must be longer than 30 scene units.
    return line.length() > 60.0 / viewScale();
}

void TemporaryDimnesionArrow::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setBrush(QBrush(QColor(0, 0, 0, 255), Qt::SolidPattern));
    QPen pen(QColor(0, 0, 0, 255));
    pen.setWidth(0);
    painter->setPen(pen);
    painter->drawLine(line);
    const double a = viewScale();
    if (!drawsHeads())
        return;
    const QPointF ends[2] = {line.p1(), line.p2()};
    const QLineF references[2] = {QLineF(0, 0, -1, 0), QLineF(0, 0, 1, 0)};
    for (int i = 0; i < 2; ++i) {
        painter->save();
        painter->translate(ends[i]);
        // angleTo counts counter-clockwise and rotate clockwise, hence the minus. For a line to
        // the right the first head turns by 180 degrees and the second by 0, so both bodies lie
        // along the line.
        painter->rotate(-references[i].angleTo(line));
        painter->scale(1.0 / a, 1.0 / a);
        painter->drawPolygon(heads[i]);
        painter->restore();
    }
}
