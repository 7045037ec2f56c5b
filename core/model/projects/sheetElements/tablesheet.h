#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QFont>
#include <QList>
#include <QString>

class TableGraphicsItem;

/// A table of text records on a sheet (component type 10), for example a parts list. The component
/// colour is the background of every other row. A table is selected without handles and resized by
/// scaling.
class CORPUS_EXPORT TableSheet : public SheetComponent
{
public:
    /// Spacing between the texts, in scene units.
    static constexpr float CELL_SPACING = 5.0f;

    TableSheet();
    TableSheet(const QFont& font, const QList<QList<QString>>& rows);
    TableSheet(const TableSheet& other);
    ~TableSheet() override;

    /// A selection rectangle (pen of width 1) and no handles.
    void select() override;
    void unselect() override;
    SheetComponentPtr clone() override;
    void addToScene(QGraphicsScene* scene) override;
    /// The background colour, also of the item.
    void setColor(const QColor& value) override;
    /// Every attribute but the rows.
    SheetComponentPtr getAttributes() override;
    void setAttributes(SheetComponentPtr other) override;

    /// Rows and colours in their places; after them the font, line widths, line styles and border flag
    /// (readers of the older layout skip them; a body without them reads the defaults).
    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    QList<QList<QString>> getRecords() const { return records; }
    void setRecords(const QList<QList<QString>>& rows);
    QFont getFont() const { return font; }
    void setFont(const QFont& value);
    QColor getFontColor() const { return fontColor; }
    void setFontColor(const QColor& value);
    QColor getLinesColor() const { return linesColor; }
    void setLinesColor(const QColor& value);
    float getTableLineWidth() const { return tableLineWidth; }
    void setTableLineWidth(float value);
    float getCellsLineWidth() const { return cellsLineWidth; }
    void setCellsLineWidth(float value);
    Qt::PenStyle getTableLineStyle() const { return tableLineStyle; }
    void setTableLineStyle(Qt::PenStyle value);
    Qt::PenStyle getCellsLineStyle() const { return cellsLineStyle; }
    void setCellsLineStyle(Qt::PenStyle value);
    bool getDrawBorders() const { return drawBorders; }
    void setDrawBorders(bool value);

    TableGraphicsItem* getTableItem() const;

private:
    void buildGraphicsItem();

    QList<QList<QString>> records;
    QFont font;
    QColor fontColor = QColor(0, 0, 0, 255);
    QColor linesColor = QColor(0, 0, 0, 255);
    float tableLineWidth = 0.0f;
    float cellsLineWidth = 0.0f;
    Qt::PenStyle tableLineStyle = Qt::SolidLine;
    Qt::PenStyle cellsLineStyle = Qt::SolidLine;
    bool drawBorders = true;
};
