#pragma once

#include "corpus_export.h"

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

/// Draws a table of texts: columns as wide as their widest text (the first two rows measured in
/// bold), every other row on a background stripe, an outer frame and separator lines.
class CORPUS_EXPORT TableGraphicsItem : public QGraphicsItem
{
public:
    /// Stores the settings; the owner calls buildTable after setting colours, widths and styles.
    TableGraphicsItem(const QFont& font, const QList<QList<QString>>& rows, bool drawBorder, bool drawBackground,
                      float spacing, bool lastFlag);
    ~TableGraphicsItem() override;

    /// Replaces everything given, sets both line widths to 0 and lays the table out again.
    void updateTable(const QFont& font, const QList<QList<QString>>& rows, bool drawBorder, bool drawBackground,
                     float spacing, bool lastFlag);
    void buildTable();

    QFont getFont() const { return font; }
    float getSpacing() const { return spacing; }
    bool getDrawBorder() const { return drawBorder; }
    bool getDrawBackground() const { return drawBackground; }
    QColor getBackgroundColor() const { return backgroundColor; }
    QColor getFontColor() const { return fontColor; }
    QColor getLinesColor() const { return linesColor; }
    float getTableLineWidth() const { return tableLineWidth; }
    float getCellsLineWidth() const { return cellsLineWidth; }
    Qt::PenStyle getTableLineStyle() const { return tableLineStyle; }
    Qt::PenStyle getCellsLineStyle() const { return cellsLineStyle; }

    void setFont(const QFont& value);
    void setSpacing(float value);
    void setDrawBorder(bool value);
    void setDrawBackground(bool value);
    void setBackgroundColor(const QColor& value) { backgroundColor = value; }
    void setFontColor(const QColor& value) { fontColor = value; }
    void setLinesColor(const QColor& value) { linesColor = value; }
    void setTableLineWidth(float value) { tableLineWidth = value; }
    void setCellsLineWidth(float value) { cellsLineWidth = value; }
    void setTableLineStyle(Qt::PenStyle value) { tableLineStyle = value; }
    void setCellsLineStyle(Qt::PenStyle value) { cellsLineStyle = value; }

    // Layout results, for the owner and its checks.
    QList<float> getColumnWidths() const { return columnWidths; }
    float getRowHeight() const { return rowHeight; }
    QList<QPointF> getTextPositions() const { return textPositions; }
    QList<QLineF> getTableLines() const { return tableLines; }
    QList<QLineF> getCellLines() const { return cellLines; }
    QList<QRectF> getBackgroundStripes() const { return stripes; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QFont font;
    QList<QList<QString>> rows;
    QList<float> columnWidths;
    float rowHeight = 0.0f;
    QList<QPointF> textPositions;
    QRectF rect;
    float spacing;
    bool drawBorder;
    float tableLineWidth = 2.0f;
    float cellsLineWidth = 0.0f;
    Qt::PenStyle tableLineStyle = Qt::SolidLine;
    Qt::PenStyle cellsLineStyle = Qt::SolidLine;
    QList<QLineF> tableLines;
    QList<QLineF> cellLines;
    bool drawBackground;
    QList<QRectF> stripes;
    bool lastFlag;
    QColor backgroundColor;
    QColor fontColor = Qt::black;
    QColor linesColor = Qt::black;
};
