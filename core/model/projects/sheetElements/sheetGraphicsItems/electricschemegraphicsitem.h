#pragma once

#include "corpus_export.h"

#include <QColor>
#include <QGraphicsItem>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QVector>

#include <gp_Pnt.hxx>

#include <memory>

class ElectricElement;
class ElectricLabel;
class ElectricScheme;

/// The frozen drawing of one scheme element: the strokes of its symbol already placed in drawing
/// coordinates, its placement and copies of its labels. A plain record copied by value.
struct CORPUS_EXPORT ElectricElementGraphicsData
{
    /// Every figure of the symbol as line segments, in drawing coordinates.
    QVector<QLineF> lines;
    /// Axis-parallel rectangles; carried, stored and exported, never filled by the drawing itself.
    QVector<QRectF> rectangles;
    /// Bounding rectangles of circles and ellipses; carried like rectangles.
    QList<QRectF> ellipses;
    /// The element's placement position (scheme units) and rotation in degrees.
    float posX = 0.0f;
    float posY = 0.0f;
    float rotation = 0.0f;
    /// The symbol's centre of gravity in drawing coordinates, without the placement.
    QPointF center;
    /// The element's own bounding rectangle in its item coordinates.
    QRectF boundingRect;
    /// Copies of the element's labels, positioned in drawing coordinates.
    QList<std::shared_ptr<ElectricLabel>> labels;
};

/// An electrical scheme frozen into a sheet drawing. When built it turns the scheme once into plain
/// data (wire lines, node dots, block rectangles, one record per element, label copies) and from then
/// on draws only that data, fitted without distortion and centred into its projection rectangle.
///
/// Drawing coordinates are scheme units times the drawing scale with y turned downward, shifted so
/// that the scheme's top-left corner is the origin. On screen it draws vectors of constant screen
/// width; when a sheet is printed or exported it may draw through a bitmap of five times the
/// resolution ("Sheets/Print(or export to PDF) projection as a bitmap").
class CORPUS_EXPORT ElectricSchemeGraphicsItem : public QGraphicsItem
{
public:
    /// Builds the drawing from the scheme (which may be null: an item to be filled from stored data).
    /// widthFactor is scene units per millimetre for the pen, drawingScale scheme units to drawing units.
    ElectricSchemeGraphicsItem(std::shared_ptr<ElectricScheme> scheme, float widthFactor, float drawingScale);
    /// Copies the drawing data (labels copied too), rectangles, colour, width and the source's position and
    /// scale; the line scale starts at 1 and the copy is in no scene.
    ElectricSchemeGraphicsItem(const ElectricSchemeGraphicsItem& other);
    ~ElectricSchemeGraphicsItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// Fits the original rectangle into the projection rectangle; 1 for a degenerate original rectangle.
    float getRectScale() const;
    /// Where the drawing's origin is drawn in item coordinates.
    QPointF getInternalTranslation() const;

    /// Moves the projection rectangle's bottom-right corner by the drag between the two scene points;
    /// refuses (false) a rectangle that would turn over.
    bool resizeRect(QPointF from, QPointF to);
    /// Gives the projection rectangle the width and height of the scene rectangle; the corner stays.
    bool resizeRect(QRectF rect);
    void setRect(QRectF rect);
    QRectF getRect() const { return projectionRect; }
    QRectF getProjectionRect() const { return projectionRect; }
    void setOriginalRect(const QRectF& rect);
    QRectF getOriginalRect() const { return originalRect; }
    void setTransPoint(const QPointF& point) { transPoint = point; }
    QPointF getTransPoint() const { return transPoint; }

    /// The lists themselves: the owners read them in place and fill them when restoring stored data.
    QVector<QLineF>* getWires() { return &wires; }
    QVector<Qt::PenStyle>* getWireStyles() { return &wireStyles; }
    QList<QRectF>* getNodes() { return &nodes; }
    QVector<QRectF>* getBlocks() { return &blocks; }
    QVector<Qt::PenStyle>* getBlockStyles() { return &blockStyles; }
    QList<ElectricElementGraphicsData>* getElectricElements() { return &electricElements; }
    QList<std::shared_ptr<ElectricLabel>>* getElectricLabels() { return &electricLabels; }

    std::shared_ptr<ElectricScheme> getElectricScheme() const { return electricScheme; }
    /// True while the item was built from nothing drawable (or without a scheme).
    bool isEmpty() const { return empty; }

    void setColor(QColor value) { color = value; }
    QColor getColor() const { return color; }
    void setLineWidth(float value) { lineWidth = value; }
    float getLineWidth() const { return lineWidth; }
    void setLineScale(float value) { lineScale = value; }
    float getLineScale() const { return lineScale; }
    float getWidthFactor() const { return widthFactor; }
    float getDrawingScale() const { return drawingScale; }

    /// Angle step of circles and arcs drawn as chords: 2 pi / 64.
    static constexpr double CHORD_STEP = 0.09817477042468103;

protected:
    /// The drawing for printing and export: the data at five times the item's on-sheet size, black on
    /// transparent; a null image when there is nothing to draw or it cannot be allocated.
    QImage buildImage();
    void createGraphicsData();
    void clearGraphicsData();
    /// Derives the original rectangle and the translation point and moves all data into drawing
    /// coordinates.
    void calculateRect();
    /// A symbol point of the element in drawing units (before the translation).
    QPointF transformPoint(const QPointF& point, const std::shared_ptr<ElectricElement>& element) const;
    QPointF transformPoint(const gp_Pnt& point, const std::shared_ptr<ElectricElement>& element) const;

private:
    /// One element's record: symbol strokes and label copies.
    ElectricElementGraphicsData elementRecord(const std::shared_ptr<ElectricElement>& element) const;
    /// The frozen data of the complex elements of a complex scheme, mapped into this drawing.
    void addComplexElements();
    /// Vector drawing of the data; labelsAboutCentre places element labels as buildImage does.
    void drawData(QPainter* painter, const QPen& pen, bool labelsAboutCentre) const;
    void drawElementLabel(QPainter* painter, const ElectricLabel& label, float recordRotation, bool aboutCentre) const;
    void drawFreeLabel(QPainter* painter, ElectricLabel& label) const;

    std::shared_ptr<ElectricScheme> electricScheme;
    QRectF projectionRect;
    QRectF originalRect;
    QPointF transPoint;
    QVector<QLineF> wires;
    QVector<Qt::PenStyle> wireStyles;
    QList<QRectF> nodes;
    QVector<QRectF> blocks;
    QVector<Qt::PenStyle> blockStyles;
    QList<ElectricElementGraphicsData> electricElements;
    QList<std::shared_ptr<ElectricLabel>> electricLabels;
    bool empty = true;
    float lineWidth = 1.0f;
    float lineScale = 1.0f;
    QColor color = QColor(0, 0, 0, 255);
    float widthFactor = 1.0f;
    float drawingScale = 1.0f;
};
