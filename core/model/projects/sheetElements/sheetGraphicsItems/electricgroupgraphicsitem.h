#pragma once

#include "corpus_export.h"

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QPointF>
#include <QRectF>

#include <memory>

class ElectricScheme;
class ElectricSchemeGraphicsItem;

/// Several electrical schemes side by side on a sheet as one block: one frozen scheme drawing per
/// scheme, every cell as large as the largest drawing, laid out in rows of a number of columns with a
/// spacing between and around the cells. The grid is fitted, undistorted and centred, into the
/// projection rectangle.
class CORPUS_EXPORT ElectricGroupGraphicsItem : public QGraphicsItem
{
public:
    ElectricGroupGraphicsItem(const QList<std::shared_ptr<ElectricScheme>>& schemes, int columnsNumber);
    ElectricGroupGraphicsItem(const ElectricGroupGraphicsItem&) = delete;
    ElectricGroupGraphicsItem& operator=(const ElectricGroupGraphicsItem&) = delete;
    ~ElectricGroupGraphicsItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// Builds one drawing per scheme, the common cell and the layout.
    void buildGroup(const QList<std::shared_ptr<ElectricScheme>>& schemes);
    /// Lays the cells out again and recomputes the grid's rectangle.
    void rebuildGroup();

    /// Fits the grid into the projection rectangle; 1 for a degenerate grid.
    float getRectScale() const;
    QRectF getProjectionRect() const { return projectionRect; }
    void setRect(QRectF rect);
    /// Moves the projection rectangle's bottom-right corner by the drag between the two scene points;
    /// refuses (false) a rectangle that would turn over.
    bool resizeRect(QPointF from, QPointF to);

    /// Below 1 the grid is laid out in one column.
    void setColumnsNumber(int value);
    int getColumnsNumber() const { return columnsNumber; }
    /// Millimetres between and around the cells.
    void setCellSpacing(float value);
    float getCellSpacing() const { return cellSpacing; }
    void setColor(QColor value);
    QColor getColor() const { return color; }
    void setLineWidth(float value);
    float getLineWidth() const { return lineWidth; }

    /// The grid's own extent, at (0, 0).
    QRectF getGroupRect() const { return groupRect; }
    QRectF getCellRect() const { return cellRect; }
    QList<QPointF> getCellPositions() const { return cellPositions; }
    const QList<ElectricSchemeGraphicsItem*>& getSchemeItems() const { return schemeItems; }

private:
    QList<ElectricSchemeGraphicsItem*> schemeItems;
    QList<QPointF> cellPositions;
    QRectF cellRect;
    int columnsNumber = 1;
    QRectF projectionRect;
    QRectF groupRect;
    float lineWidth = 1.0f;
    float cellSpacing = 3.0f;
    QColor color;
};
