#pragma once

#include "corpus_export.h"

#include <QGraphicsRectItem>
#include <QPointF>

/// One editing handle of a sheet component: a square around a corner of the component's item that
/// stays 10 x 10 screen pixels whatever the view's zoom and the handle's own scale. It takes the
/// component item's position, rotation and scale, so its centre lands on the corner as drawn.
class CORPUS_EXPORT GraphicsEditingRect : public QGraphicsRectItem
{
public:
    /// Half the side of the square on screen, in pixels.
    static constexpr double HALF_SIDE_PX = 5.0;

    explicit GraphicsEditingRect(const QPointF& center);
    ~GraphicsEditingRect() override;

    QPointF getCenter() const { return center; }
    void setCenter(const QPointF& value);

    /// The square centred on the corner, of half side 5 / scale / zoom of the first view (1 without a
    /// view).
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPointF center;
};
