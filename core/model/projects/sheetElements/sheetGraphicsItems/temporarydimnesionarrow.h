#pragma once

#include "corpus_export.h"

#include <QGraphicsItem>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>

/// The double-headed arrow shown while a new dimension is dragged out. Its heads keep their size on
/// screen (30 x 6 pixels) and appear once the line is longer than 60 screen pixels.
class CORPUS_EXPORT TemporaryDimnesionArrow : public QGraphicsItem
{
public:
    explicit TemporaryDimnesionArrow(const QLineF& line);
    ~TemporaryDimnesionArrow() override;

    /// The line and its rectangle (one unit larger than the points' span).
    void setLine(const QLineF& value);
    QLineF getLine() const { return line; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// Horizontal scale of the first view of the scene; 1 without one.
    double viewScale() const;
    /// Whether a paint at the current view scale draws the heads.
    bool drawsHeads() const;
    const QPolygonF& getHead(int index) const { return heads[index ? 1 : 0]; }

private:
    QLineF line;
    QRectF rect;
    QPolygonF heads[2];
};
