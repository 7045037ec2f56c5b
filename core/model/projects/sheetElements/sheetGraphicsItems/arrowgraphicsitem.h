#pragma once

#include "corpus_export.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsItem>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

/// A dimension or description arrow: a shaft between two points, a filled head at the end point and
/// optionally a second one at the start point. Shaft and heads are built when the points change, never
/// while painting.
class CORPUS_EXPORT ArrowGraphicsItem : public QGraphicsItem
{
public:
    enum ArrowStyle : qint32 { AS_TRIANGLE = 0, AS_SQUARE = 1, AS_NONE = 2 };
    enum { Type = UserType + 11 };

    /// Points closer than this build no shaft and no head.
    static constexpr float MIN_LENGTH = 1e-5f;

    /// Black, pen width "Sheets/Dimensiond width [mm]" in scene units.
    ArrowGraphicsItem(QPointF start, QPointF end, ArrowStyle style, bool secondHead);
    ~ArrowGraphicsItem() override;

    /// Rebuilds points, shaft and heads. Coincident points leave shaft and heads empty.
    void updateArrow(QPointF start, QPointF end);
    /// Interrupts the shaft where it crosses the rectangle.
    void setForbiddenRect(const QRectF& rect);

    int type() const override { return Type; }
    /// Heads and the shaft's rectangle grown by half the pen width; (0, 0, 1, 1) without a shaft.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// Whether the scene point lies in the bounding rectangle of the first head; false without head.
    bool firstHeadHit(QPointF scenePoint) const;
    /// The outline lines of the first head, then of the second when it is on, moved by the position.
    QList<QLineF> getHeads() const;
    /// Start and end point, read in place.
    const QPointF* getPoints() const { return points; }

    void setColor(const QColor& value);
    QColor getColor() const { return color; }
    void setConstantScale(bool value) { constantScale = value; }
    bool isConstantScale() const { return constantScale; }

    ArrowStyle getStyle() const { return style; }
    bool hasSecondHead() const { return secondHead; }
    const QPolygonF& getFirstHead() const { return heads[0]; }
    const QPolygonF& getSecondHead() const { return heads[1]; }
    const QPainterPath& getShaft() const { return shaft; }
    QRectF getForbiddenRect() const { return forbiddenRect; }
    QPen getPen() const { return pen; }

private:
    bool hasLength() const;

    QPointF points[2];
    QPolygonF heads[2];
    bool secondHead = false;
    QColor color = QColor(0, 0, 0, 255);
    QPen pen;
    QBrush brush;
    QPainterPath shaft;
    QRectF forbiddenRect;
    ArrowStyle style = AS_TRIANGLE;
    bool constantScale = false;
};
