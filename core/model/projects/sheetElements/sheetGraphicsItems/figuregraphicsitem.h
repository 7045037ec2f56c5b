#pragma once

#include "corpus_export.h"

#include "core/model/models/figures/figure.h"

#include <QBrush>
#include <QGraphicsLineItem>
#include <QPen>
#include <QRectF>

/// An ellipse (figure types 2 and 32) or a rectangle (16) with pen and brush; the pen width is in
/// millimetres of paper. Other figure types draw nothing.
class CORPUS_EXPORT FigureGraphicsItem : public QGraphicsLineItem
{
public:
    FigureGraphicsItem(const QRectF& rect, Figure::FigureType figureType, const QPen& pen, const QBrush& brush);
    ~FigureGraphicsItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QRectF getRect() const { return rect; }
    void setRect(const QRectF& value);
    Figure::FigureType getFigureType() const { return figureType; }
    void setFigureType(Figure::FigureType value);
    QPen getFigurePen() const { return figurePen; }
    void setFigurePen(const QPen& value);
    QBrush getBrush() const { return brush; }
    void setBrush(const QBrush& value);

private:
    Figure::FigureType figureType;
    QRectF rect;
    QPen figurePen;
    QBrush brush;
};
