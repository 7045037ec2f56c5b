#pragma once

#include "corpus_export.h"

#include <QGraphicsLineItem>
#include <QPainterPath>
#include <QPen>

/// A drawn segment with optional end shapes (arrow, square, circle). The pen width is in millimetres
/// of paper; the shapes are built when the line or the styles change.
class CORPUS_EXPORT LineGraphicsItem : public QGraphicsLineItem
{
public:
    enum LineGraphicsStyle : qint32 { LGS_NONE = 0, LGS_ARROW = 1, LGS_SQUARE = 2, LGS_CIRCLE = 3, LGS_UNSET = 4 };

    LineGraphicsItem(float xa, float ya, float xb, float yb, const QPen& pen);
    ~LineGraphicsItem() override;

    /// Stores both styles (4 becomes 0) and rebuilds both end shapes.
    void setLineStyle(LineGraphicsStyle first, LineGraphicsStyle second);
    void setGraphicsLine(const QLineF& line);
    LineGraphicsStyle getFirstLineStyle() const { return firstStyle; }
    LineGraphicsStyle getSecondLineStyle() const { return secondStyle; }
    /// The shape of the style at end 0 (the first point) or 1 (the second point).
    QPainterPath buildHead(LineGraphicsStyle style, int end) const;
    const QPainterPath& getFirstHead() const { return heads[0]; }
    const QPainterPath& getSecondHead() const { return heads[1]; }
    float getHeadSize() const { return headSize; }

    /// The plain line's bounds: the end shapes are not included.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void rebuildHeads();

    LineGraphicsStyle firstStyle = LGS_NONE;
    LineGraphicsStyle secondStyle = LGS_NONE;
    QPen headPen;
    QPainterPath heads[2];
    bool filled = false;
    float headSize = 5.0f;
};
