#pragma once

#include "corpus_export.h"

#include "core/model/models/figures/figure.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/linegraphicsitem.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QBrush>
#include <QPen>
#include <QPoint>
#include <QRectF>

#include <functional>

class QGraphicsView;

/// A figure drawn on a sheet (component type 8): an ellipse, a circle, a rectangle or a segment with
/// optional end shapes. Ellipses, circles and rectangles keep their offset in the position and their
/// rectangle at the origin; a segment keeps its start point and the vector to its end in the rectangle.
/// The outline width is in millimetres of paper.
class CORPUS_EXPORT FigureSheet : public SheetComponent
{
public:
    /// Where resizing reads the pointer: the global cursor position and the keyboard modifiers.
    using CursorSource = std::function<QPoint()>;
    using ModifiersSource = std::function<Qt::KeyboardModifiers()>;

    FigureSheet(Figure::FigureType figureType, const QRectF& rect, const QPen& pen, const QBrush& brush);
    /// What the sheet reader fills: a rectangle figure, null rectangle, pen of width 0.
    FigureSheet();
    FigureSheet(const FigureSheet& other);
    ~FigureSheet() override;

    void select() override;
    void unselect() override;
    void translate(const QVector2D& v, bool withClones) override;
    SheetComponentPtr clone() override;
    /// Builds the item of the figure type; another figure type is refused (logged, no item, no scene).
    void addToScene(QGraphicsScene* scene) override;
    /// Moves the dragged handle to the cursor; Shift alone snaps (squares, horizontal, vertical and
    /// 45-degree segments). With withClones the other members of the family take the new rectangle.
    void resizeBoundingRect(QPointF from, QPointF to, RectPosition position, bool withClones) override;
    void updateSelections() override;
    void setDepth(float value) override;
    /// The component colour and the pen's colour.
    void setColor(const QColor& value) override;
    /// The pen's colour.
    QColor getColor() const override;
    SheetComponentPtr getAttributes() override;
    void setAttributes(SheetComponentPtr other) override;

    /// A cut or damaged body is refused with a BaseException.
    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    /// Replaces the rectangle (normalised unless a segment) and rebuilds the item in its scene.
    void update(const QRectF& rect);
    /// Moves a non-zero top-left corner into the position; false when it was already at the origin.
    bool fixRect();

    Figure::FigureType getFigureType() const { return figureType; }
    void setFigureType(Figure::FigureType value) { figureType = value; }
    QRectF getRect() const { return rect; }
    QRectF getFigureRect() const { return rect; }
    QPen getPen() const { return pen; }
    void setPen(const QPen& value) { pen = value; }
    QBrush getBrush() const { return brush; }
    void setBrush(const QBrush& value) { brush = value; }
    bool isFilled() const { return brush.style() != Qt::NoBrush; }
    LineGraphicsItem::LineGraphicsStyle getFirstLineStyle() const { return firstLineStyle; }
    LineGraphicsItem::LineGraphicsStyle getSecondLineStyle() const { return secondLineStyle; }
    void getLineStyle(LineGraphicsItem::LineGraphicsStyle& first, LineGraphicsItem::LineGraphicsStyle& second) const;
    void setLineStyle(LineGraphicsItem::LineGraphicsStyle first, LineGraphicsItem::LineGraphicsStyle second);
    /// The handle the sheet view drags; cleared by every resize.
    void setDraggedEditingRect(QGraphicsRectItem* handle) { draggedEditingRect = handle; }
    QGraphicsRectItem* getDraggedEditingRect() const { return draggedEditingRect; }

    /// Replaces the pointer sources; empty functions restore QCursor::pos and the application's
    /// keyboard modifiers.
    static void setPointerSource(CursorSource cursor, ModifiersSource modifiers);

private:
    bool isSegment() const { return figureType == Figure::SEGMENT; }
    void rebuild();
    /// The item follows the rectangle, then the selection and the edit frame.
    void applyRect();
    QGraphicsView* firstView() const;

    Figure::FigureType figureType = Figure::RECTANGLE;
    QRectF rect;
    QPen pen;
    QBrush brush;
    LineGraphicsItem::LineGraphicsStyle firstLineStyle = LineGraphicsItem::LGS_UNSET;
    LineGraphicsItem::LineGraphicsStyle secondLineStyle = LineGraphicsItem::LGS_UNSET;
    QGraphicsRectItem* draggedEditingRect = nullptr;
};
