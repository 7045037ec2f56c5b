/*
 * Lays a list of schemes out in a grid of equal cells and draws the grid scaled to fit a frame,
 * projectionRect. buildGroup creates the scheme items and finds the cell size, then rebuildGroup
 * works out positions and grid size; a change of columns or spacing repeats only the second step.
 * The items are owned through schemeItems and drawn by paint itself, which moves the painter to
 * each stored position.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricgroupgraphicsitem.h"

#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

#include <cmath>

ElectricGroupGraphicsItem::ElectricGroupGraphicsItem(const QList<std::shared_ptr<ElectricScheme>>& schemes, int columns)
    : columnsNumber(columns)
{
    buildGroup(schemes);
}

ElectricGroupGraphicsItem::~ElectricGroupGraphicsItem()
{
    qDeleteAll(schemeItems);
    schemeItems.clear();
    cellPositions.clear();
}

void ElectricGroupGraphicsItem::buildGroup(const QList<std::shared_ptr<ElectricScheme>>& schemes)
{
    qDeleteAll(schemeItems);
    schemeItems.clear();
    cellPositions.clear();
    cellPositions.reserve(schemes.size());
    // Two passes are needed, because the cell takes the largest width and the largest height over
    // the items and only then can each be resized to it. Items of 30 by 20 and 50 by 10 give a
    // cell of 50 by 20.
    double largestWidth = -1.0;
    double largestHeight = -1.0;
    for (const std::shared_ptr<ElectricScheme>& scheme : schemes) {
        auto* item = new ElectricSchemeGraphicsItem(scheme, Sheet::calibrationMultiplier, 200.0f);
        item->setLineWidth(lineWidth);
        schemeItems.append(item);
        const QRectF r = item->boundingRect();
        largestWidth = std::max(largestWidth, r.width());
        largestHeight = std::max(largestHeight, r.height());
    }
    cellRect = schemeItems.isEmpty() ? QRectF() : QRectF(0.0, 0.0, largestWidth, largestHeight);
    for (ElectricSchemeGraphicsItem* item : qAsConst(schemeItems))
        item->resizeRect(cellRect);
    rebuildGroup();
}

void ElectricGroupGraphicsItem::rebuildGroup()
{
    prepareGeometryChange();
    cellPositions.clear();
    const int n = schemeItems.size();
    if (n == 0) {
        // Nothing to lay out: an empty grid.
        groupRect = QRectF();
        return;
    }
    const float d = Sheet::calibrationMultiplier * cellSpacing;
    const double w = cellRect.width();
    const double h = cellRect.height();
    // A column count below 1 cannot lay anything out: one column then.
    const int c = std::max(1, std::min(columnsNumber, n));
    // With 5 items, 3 columns, cells of 50 by 20 and d = 10, the positions are (10, 10), (70, 10),
    // (130, 10), (10, 40) and (70, 40), and groupRect becomes 190 by 70 with its margins.
    QPointF position(d, d);
    for (int i = 1; i <= n; ++i) {
        cellPositions.append(position);
        if (i % c != 0) {
            position.rx() += w + d;
        } else {
            position.setX(d);
            position.ry() += h + d;
        }
    }
    const int rows = int(std::ceil(float(n) / float(c)));
    groupRect = QRectF(0.0, 0.0, w * c + (c + 1) * double(d), h * rows + (rows + 1) * double(d));
    // Only an empty frame takes the grid's own size, which gives a scale of 1; a frame already set
    // is kept and the new grid is fitted into it.
    if (projectionRect.isEmpty())
        projectionRect = groupRect;
}

// The smaller ratio keeps the proportions: a grid of 190 by 70 in a frame of 95 by 70 gets 0.5.
// The negated tests catch NaN as well as a size too small to divide by.
float ElectricGroupGraphicsItem::getRectScale() const
{
    if (!(float(groupRect.width()) >= 1e-5f) || !(float(groupRect.height()) >= 1e-5f))
        return 1.0f;
    return std::min(float(projectionRect.width() / groupRect.width()),
                    float(projectionRect.height() / groupRect.height()));
}

QRectF ElectricGroupGraphicsItem::boundingRect() const
{
    const double k = getRectScale();
    QRectF fitted(0.0, 0.0, groupRect.width() * k, groupRect.height() * k);
    fitted.moveCenter(projectionRect.center());
    return fitted;
}

void ElectricGroupGraphicsItem::setRect(QRectF rect)
{
    prepareGeometryChange();
    projectionRect = rect;
}

bool ElectricGroupGraphicsItem::resizeRect(QPointF from, QPointF to)
{
    // Mapping both points before subtracting turns a scene movement into the item's own axes and
    // scale, while its position cancels out.
    const QPointF delta = mapFromScene(to) - mapFromScene(from);
    const QPointF corner = projectionRect.bottomRight() + delta;
    // A corner at or past the opposite side is refused, and the frame stays as it was.
    if (!(corner.x() > projectionRect.left()) || !(corner.y() > projectionRect.top()))
        return false;
    prepareGeometryChange();
    projectionRect.setBottomRight(corner);
    update();
    return true;
}

void ElectricGroupGraphicsItem::setColumnsNumber(int value)
{
    // The value is kept as given; rebuildGroup limits it for the layout to between 1 and the
    // number of items.
    columnsNumber = value;
    rebuildGroup();
}

void ElectricGroupGraphicsItem::setCellSpacing(float value)
{
    cellSpacing = value;
    rebuildGroup();
}

void ElectricGroupGraphicsItem::setColor(QColor value)
{
    color = value;
    for (ElectricSchemeGraphicsItem* item : qAsConst(schemeItems))
        item->setColor(value);
}

void ElectricGroupGraphicsItem::setLineWidth(float value)
{
    lineWidth = value;
    for (ElectricSchemeGraphicsItem* item : qAsConst(schemeItems))
        item->setLineWidth(value);
}

void ElectricGroupGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const float fit = getRectScale();
    float zoom = 1.0f;
    if (QGraphicsScene* shown = scene())
        if (!shown->views().isEmpty())
            zoom = float(shown->views().first()->transform().m11());
    painter->save();
    // Puts the centre of the scaled grid on the centre of the frame, so the drawing fills the
    // rectangle that boundingRect returns.
    painter->translate(projectionRect.center() - groupRect.center() * double(fit));
    painter->scale(fit, fit);
    const float itemLineScale = float(scale()) * fit * zoom;
    for (int i = 0; i < schemeItems.size() && i < cellPositions.size(); ++i) {
        painter->save();
        painter->translate(cellPositions[i]);
        schemeItems[i]->setLineScale(itemLineScale);
        schemeItems[i]->paint(painter, option, widget);
        painter->restore();
    }
    painter->restore();
}
