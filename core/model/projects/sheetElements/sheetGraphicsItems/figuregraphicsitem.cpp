/*
 * Paints one plain ellipse or rectangle that fills its rectangle, which also serves as its bounds
 * and hit area. The pen is kept unscaled and multiplied by the sheet calibration on a copy at
 * paint time, so repeated painting does not widen it. Setters that alter only the look ask for a
 * repaint, while a new rectangle is first announced to the scene.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/figuregraphicsitem.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/screenpen.h"

#include <QPainter>

FigureGraphicsItem::FigureGraphicsItem(const QRectF& rect, Figure::FigureType figureType, const QPen& pen,
                                       const QBrush& brush)
    : figureType(figureType), rect(rect), figurePen(pen), brush(brush)
{
}

FigureGraphicsItem::~FigureGraphicsItem() = default;

QRectF FigureGraphicsItem::boundingRect() const
{
    return rect;
}

QPainterPath FigureGraphicsItem::shape() const
{
    QPainterPath path;
    path.addRect(rect);
    return path;
}

void FigureGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen pen = figurePen;
    pen.setWidthF(figurePen.widthF() * double(Sheet::calibrationMultiplier));
    painter->setPen(screenPen(painter, pen));
    painter->setBrush(brush);
    switch (figureType) {
    case Figure::ELLIPSE:
    case Figure::CIRCLE:
        painter->drawEllipse(rect);
        break;
    case Figure::RECTANGLE:
        painter->drawRect(rect);
        break;
    default:
        break;
    }
}

void FigureGraphicsItem::setRect(const QRectF& value)
{
    // Must precede the assignment, because the scene still needs the old bounds to clear them.
    prepareGeometryChange();
    rect = value;
}

void FigureGraphicsItem::setFigureType(Figure::FigureType value)
{
    figureType = value;
    update();
}

void FigureGraphicsItem::setFigurePen(const QPen& value)
{
    figurePen = value;
    update();
}

void FigureGraphicsItem::setBrush(const QBrush& value)
{
    brush = value;
    update();
}
