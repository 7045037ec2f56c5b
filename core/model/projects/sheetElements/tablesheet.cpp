/*
 * Holds a table of text cells with its look, and mirrors both in a graphics item while one exists.
 * The fields are the master copy: setters store the value first and then pass it to the item, so
 * they also work before addToScene has built one. The same setters carry the look from one table
 * to another in setAttributes. Serialization writes the rows and the look into one versioned
 * block, whose later fields are read back only if the block still has data for them.
 */
#include "core/model/projects/sheetElements/tablesheet.h"

#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/tablegraphicsitem.h"

#include <QDataStream>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QIODevice>
#include <QPen>
#include <QtEndian>

#include <cmath>

namespace {

const QColor BACKGROUND(200, 200, 200, 255);

/// Where the block that starts at the stream's position ends; -1 when that cannot be told.
qint64 blockEnd(QDataStream& stream, int outerVersion)
{
    // The head is only peeked at, so the stream stays where it was for read_begin. Sequential
    // devices are turned away because size and pos give no usable end there.
    QIODevice* device = stream.device();
    if (outerVersion <= Serializable::LAST_VERSION_WITHOUT_HEAD || !device || device->isSequential())
        return -1;
    const QByteArray head = device->peek(Serializable::HEAD_SIZE);
    if (head.size() != Serializable::HEAD_SIZE)
        return -1;
    const qint64 length = qFromBigEndian<qint64>(head.constData() + 8);
    // A length beyond the data is refused by read_begin; it must not be added up here first.
    const qint64 left = device->size() - device->pos() - Serializable::HEAD_SIZE;
    // At position 100 with a length of 40 the end is 140 plus HEAD_SIZE.
    return length >= 0 && length <= left ? device->pos() + Serializable::HEAD_SIZE + length : -1;
}

} // namespace

TableSheet::TableSheet() : SheetComponent(SCT_TABLE_SHEET_TYPE)
{
    color = BACKGROUND;
}

TableSheet::TableSheet(const QFont& font, const QList<QList<QString>>& rows)
    : SheetComponent(SCT_TABLE_SHEET_TYPE), records(rows), font(font)
{
    color = BACKGROUND;
}

// The fields are listed by hand, so a new one has to be added here as well as in serialize,
// deserialize and, if it belongs to the look, setAttributes. The background colour is missing from
// the list because the base class holds it.
TableSheet::TableSheet(const TableSheet& other)
    : SheetComponent(other), records(other.records), font(other.font), fontColor(other.fontColor),
      linesColor(other.linesColor), tableLineWidth(other.tableLineWidth), cellsLineWidth(other.cellsLineWidth),
      tableLineStyle(other.tableLineStyle), cellsLineStyle(other.cellsLineStyle), drawBorders(other.drawBorders)
{
}

TableSheet::~TableSheet() = default;

TableGraphicsItem* TableSheet::getTableItem() const
{
    // The cast is unchecked: it relies on graphicsItem being null or the TableGraphicsItem made by
    // buildGraphicsItem. A null pointer stays null, which the setters test for.
    return static_cast<TableGraphicsItem*>(graphicsItem);
}

SheetComponentPtr TableSheet::clone()
{
    return std::make_shared<TableSheet>(*this);
}

SheetComponentPtr TableSheet::getAttributes()
{
    // The record takes the look but no rows, since setAttributes leaves records alone.
    // shared_from_this requires that this table is already owned by a shared_ptr.
    auto record = std::make_shared<TableSheet>();
    record->setAttributes(shared_from_this());
    return record;
}

void TableSheet::setAttributes(SheetComponentPtr other)
{
    SheetComponent::setAttributes(other);
    // A component of another kind, or null, gives a null cast; then only what the base took over
    // changes. From a table the values go through the setters, so an item on display follows at
    // once.
    auto table = std::dynamic_pointer_cast<TableSheet>(other);
    if (!table)
        return;
    setColor(table->getColor());
    setFontColor(table->fontColor);
    setLinesColor(table->linesColor);
    setFont(table->font);
    setTableLineWidth(table->tableLineWidth);
    setCellsLineWidth(table->cellsLineWidth);
    setTableLineStyle(table->tableLineStyle);
    setCellsLineStyle(table->cellsLineStyle);
    setDrawBorders(table->drawBorders);
}

void TableSheet::buildGraphicsItem()
{
    // The flags and CELL_SPACING must match those in the updateTable calls of setRecords and
    // setFont, or an edited table would be laid out differently from a newly built one.
    auto* item = new TableGraphicsItem(font, records, drawBorders, true, CELL_SPACING, true);
    item->setBackgroundColor(color);
    item->setFontColor(fontColor);
    item->setLinesColor(linesColor);
    item->setTableLineWidth(tableLineWidth);
    item->setCellsLineWidth(cellsLineWidth);
    item->setTableLineStyle(tableLineStyle);
    item->setCellsLineStyle(cellsLineStyle);
    item->buildTable();
    setOwnedGraphicsItem(item);
}

void TableSheet::addToScene(QGraphicsScene* target)
{
    SheetComponent::addToScene(target);
    if (!scene)
        return;
    // Reached only when scene is set after the base call, so graphicsItem can be used without a
    // test below.
    buildGraphicsItem();
    graphicsItem->setPos(position.x(), position.y());
    graphicsItem->setScale(scale);
}

void TableSheet::select()
{
    Selectable::select();
    // An existing rectangle is kept, so selecting twice does not add a second one to the scene.
    if (!scene || selectionRect)
        return;
    selectionRect = scene->addRect(getBoundingRect(), QPen(QColor(0, 0, 255, 128)), Qt::NoBrush);
    // The rectangle is a separate scene item and inherits nothing from the table, so position,
    // rotation and scale have to be given to it one by one.
    selectionRect->setPos(itemPosition());
    selectionRect->setRotation(angle);
    selectionRect->setScale(scale);
    selectionRect->setZValue(OVERLAY_DEPTH);
}

void TableSheet::unselect()
{
    // A table has no handles; the base takes the selection rectangle away.
    SheetComponent::unselect();
}

void TableSheet::setColor(const QColor& value)
{
    SheetComponent::setColor(value);
    if (auto* item = getTableItem())
        item->setBackgroundColor(value);
}

void TableSheet::setRecords(const QList<QList<QString>>& rows)
{
    records = rows;
    if (auto* item = getTableItem())
        item->updateTable(font, records, drawBorders, true, CELL_SPACING, true);
}

void TableSheet::setFont(const QFont& value)
{
    // An equal font returns early and spares the item an update; setRecords has no such test and
    // passes its rows on each time.
    if (value == font)
        return;
    font = value;
    if (auto* item = getTableItem())
        item->updateTable(font, records, drawBorders, true, CELL_SPACING, true);
}

void TableSheet::setFontColor(const QColor& value)
{
    fontColor = value;
    if (auto* item = getTableItem())
        item->setFontColor(value);
}

void TableSheet::setLinesColor(const QColor& value)
{
    linesColor = value;
    if (auto* item = getTableItem())
        item->setLinesColor(value);
}

void TableSheet::setTableLineWidth(float value)
{
    tableLineWidth = value;
    if (auto* item = getTableItem())
        item->setTableLineWidth(value);
}

void TableSheet::setCellsLineWidth(float value)
{
    cellsLineWidth = value;
    if (auto* item = getTableItem())
        item->setCellsLineWidth(value);
}

void TableSheet::setTableLineStyle(Qt::PenStyle value)
{
    tableLineStyle = value;
    if (auto* item = getTableItem())
        item->setTableLineStyle(value);
}

void TableSheet::setCellsLineStyle(Qt::PenStyle value)
{
    cellsLineStyle = value;
    if (auto* item = getTableItem())
        item->setCellsLineStyle(value);
}

void TableSheet::setDrawBorders(bool value)
{
    if (value == drawBorders)
        return;
    drawBorders = value;
    if (auto* item = getTableItem())
        item->setDrawBorder(value);
}

void TableSheet::serialize(QDataStream& stream)
{
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    serializeCommonData(stream);
    // Rows may differ in length, so each carries its own cell count: rows of 3 and 1 cells give 2,
    // 3, three strings, 1, one string. deserialize reads in exactly this order.
    stream << quint32(records.size());
    for (const QList<QString>& row : qAsConst(records)) {
        stream << quint32(row.size());
        for (const QString& cell : row)
            stream << cell;
    }
    stream << fontColor << linesColor;
    // Appended after the fields of the older layout, in the same block version.
    stream << font << tableLineWidth << cellsLineWidth << qint32(tableLineStyle) << qint32(cellsLineStyle)
           << drawBorders;
    write_end(stream);
}

void TableSheet::deserialize(QDataStream& stream, int version)
{
    // Has to come before read_begin, while the stream still stands at the head that blockEnd peeks
    // at.
    const qint64 end = blockEnd(stream, version);
    const int v = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, v);
    streamlimits::requireOk(stream);
    quint32 rowCount = 0;
    stream >> rowCount;
    streamlimits::requireOk(stream);
    // Even an empty row takes 4 bytes, its cell count, hence the 4 as the least size of an entry.
    Serializable::checkedCount(stream, rowCount, 4);
    QList<QList<QString>> rows;
    for (quint32 i = 0; i < rowCount; ++i)
        rows.append(streamlimits::readStringList(stream));
    records = rows;
    fontColor = QColor(0, 0, 0, 255);
    linesColor = QColor(0, 0, 0, 255);
    // Blocks up to version 17 have no colours here, and both stay opaque black.
    if (v > 17) {
        fontColor = readColor(stream);
        linesColor = readColor(stream);
    }
    // Defaults are set first so that a block without the appended fields does not leave values
    // from an earlier state of this object.
    font = QFont();
    tableLineWidth = 0.0f;
    cellsLineWidth = 0.0f;
    tableLineStyle = Qt::SolidLine;
    cellsLineStyle = Qt::SolidLine;
    drawBorders = true;
    // The version alone cannot tell whether the appended fields are there, as both layouts share
    // it. If the position has reached the end after the colours, the block has the older layout
    // and the defaults stay. They also stay when blockEnd returned -1.
    if (v >= BODY_VERSION && end >= 0 && stream.status() == QDataStream::Ok && stream.device()->pos() < end) {
        qint32 tableStyle = Qt::SolidLine;
        qint32 cellsStyle = Qt::SolidLine;
        stream >> font >> tableLineWidth >> cellsLineWidth >> tableStyle >> cellsStyle >> drawBorders;
        // A number outside the pen styles becomes a solid line: 2 is kept as DashLine, while 7,
        // one past CustomDashLine, gives SolidLine.
        const auto style = [](qint32 value) {
            return value >= Qt::NoPen && value <= Qt::CustomDashLine ? Qt::PenStyle(value) : Qt::SolidLine;
        };
        tableLineWidth = std::isnan(tableLineWidth) ? 0.0f : tableLineWidth;
        cellsLineWidth = std::isnan(cellsLineWidth) ? 0.0f : cellsLineWidth;
        tableLineStyle = style(tableStyle);
        cellsLineStyle = style(cellsStyle);
    }
    read_end(stream);
}
