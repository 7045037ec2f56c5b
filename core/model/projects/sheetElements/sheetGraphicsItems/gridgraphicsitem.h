#pragma once

#include "corpus_export.h"

#include <QGraphicsItem>
#include <QList>
#include <QPointF>

#include <memory>

/// The dot grid of a 2D scene: one set of points, drawn again at each of its positions.
class CORPUS_EXPORT GridGraphicsItem : public QGraphicsItem
{
public:
    /// An empty grid, shown, with no positions.
    GridGraphicsItem();
    ~GridGraphicsItem() override;

    /// Replaces the points by (x, y) for x = 0, step, ... up to width and y = 0, step, ... up to height,
    /// column by column, and asks for a repaint. The step must be positive.
    void buildGrid(float width, float height, float step);
    void setPositions(const QList<QPointF>& positions);
    /// Set or clear the shown flag; the owner asks the scene to repaint.
    void show();
    void hide();

    /// (0, 0, width, height plus the y of the last position); without positions (0, 0, width, height).
    QRectF boundingRect() const override;
    /// A black pen, fully transparent when hidden; the points once per position.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int getPointsCount() const { return pointsCount; }
    const QPointF* getPoints() const { return points.get(); }

private:
    int pointsCount = 0;
    std::unique_ptr<QPointF[]> points;
    float width = 0.0f;
    float height = 0.0f;
    bool visible = true;
    QList<QPointF> positions;
};
