/*
 * Models the blank page rectangle of a sheet. Format and orientation pick a size in millimetres
 * from a static table, and width() and height() turn it into scene units with
 * Sheet::calibrationMultiplier. The setters store their value first and then adjust the graphics
 * item if there is one, so a sheet that was never added to a scene still answers correctly. The
 * item itself is created in addToScene from the stored position and size.
 */
#include "core/model/projects/sheetElements/papersheet.h"

#include "core/model/projects/sheetElements/sheet.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

namespace {

PaperSheet::PaperSize makePaperSizes()
{
    // The row number becomes the format number, so rows cannot be reordered or inserted in the
    // middle: row 8 has to stay 297 x 420 for A3.
    const double table[30][2] = {
        {210, 297}, {176, 250}, {215.9, 279.4}, {215.9, 355.6}, {190.5, 254},   {841, 1189},
        {594, 841}, {420, 594}, {297, 420},     {148, 210},     {105, 148},     {74, 105},
        {52, 74},   {37, 52},   {1000, 1414},   {707, 1000},    {31, 44},       {500, 707},
        {353, 500}, {250, 353}, {125, 176},     {88, 125},      {62, 88},       {33, 62},
        {163, 229}, {105, 241}, {110, 220},     {210, 330},     {431.8, 279.4}, {279.4, 431.8},
    };
    PaperSheet::PaperSize sizes;
    for (int i = 0; i < 30; ++i)
        sizes.insert(i, qMakePair(table[i][0], table[i][1]));
    return sizes;
}

} // namespace

const PaperSheet::PaperSize PaperSheet::paperSize = makePaperSizes();

PaperSheet::PaperSheet(PaperFormat format) : SheetComponent(SCT_PAPER_SHEET_TYPE), paperFormat(format) {}

PaperSheet::PaperSheet(const PaperSheet& other)
    : SheetComponent(other), paperFormat(other.paperFormat), paperOrientation(other.paperOrientation)
{
}

PaperSheet::~PaperSheet() = default;

SheetComponentPtr PaperSheet::clone()
{
    return std::make_shared<PaperSheet>(*this);
}

QGraphicsRectItem* PaperSheet::rectItem() const
{
    // The cast relies on addToScene installing a QGraphicsRectItem; another item type there would
    // break the callers of this method.
    return static_cast<QGraphicsRectItem*>(graphicsItem);
}

float PaperSheet::width() const
{
    const auto size = paperSize.value(paperFormat, qMakePair(0.0, 0.0));
    const double k = Sheet::calibrationMultiplier;
    // An A4 sheet gives 210 times the multiplier in portrait and 297 times in landscape; height()
    // picks the other value.
    return float(k * (paperOrientation == LANDSCAPE ? size.second : size.first));
}

float PaperSheet::height() const
{
    const auto size = paperSize.value(paperFormat, qMakePair(0.0, 0.0));
    const double k = Sheet::calibrationMultiplier;
    return float(k * (paperOrientation == LANDSCAPE ? size.first : size.second));
}

void PaperSheet::getPaperSizeMM(double& w, double& h) const
{
    const auto size = paperSize.value(paperFormat, qMakePair(0.0, 0.0));
    if (paperOrientation == PORTRAIT) {
        w = size.first;
        h = size.second;
    } else if (paperOrientation == LANDSCAPE) {
        w = size.second;
        h = size.first;
    }
}

QRectF PaperSheet::getPaperRect() const
{
    if (graphicsItem)
        return rectItem()->rect();
    return QRectF(position.x(), position.y(), width(), height());
}

void PaperSheet::setPaperRect(const QRectF& rect)
{
    // Only the corner is remembered here. The size goes to the item alone, and the next
    // setPaperFormat computes it from the table again.
    position = QVector2D(float(rect.left()), float(rect.top()));
    if (graphicsItem)
        rectItem()->setRect(rect);
}

void PaperSheet::setPaperFormat(PaperFormat format)
{
    paperFormat = format;
    if (graphicsItem)
        rectItem()->setRect(QRectF(position.x(), position.y(), width(), height()));
}

void PaperSheet::setPaperOrientation(PaperOrientation orientation)
{
    if (orientation == paperOrientation)
        return;
    paperOrientation = orientation;
    // Passing the unchanged format recomputes the rectangle; the new orientation must already be
    // stored, because width() and height() read it.
    setPaperFormat(paperFormat);
    updateSheetComponent();
}

void PaperSheet::addToScene(QGraphicsScene* target)
{
    SheetComponent::addToScene(target);
    // Without a scene after the base call no item is created, and the setters keep working on the
    // members alone.
    if (!scene)
        return;
    QPen pen(Qt::black);
    // Width zero makes the pen cosmetic: the outline stays one pixel wide at any zoom.
    pen.setWidth(0);
    auto* item = new QGraphicsRectItem(QRectF(position.x(), position.y(), width(), height()));
    item->setPen(pen);
    item->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    setOwnedGraphicsItem(item);
}

void PaperSheet::setDepth(float value)
{
    SheetComponent::setDepth(value);
    if (graphicsItem)
        graphicsItem->setZValue(value);
}

void PaperSheet::setColor(const QColor& value)
{
    SheetComponent::setColor(value);
    if (graphicsItem) {
        QBrush brush = rectItem()->brush();
        // Changing a copy of the brush keeps its pattern and replaces only the colour.
        brush.setColor(color);
        rectItem()->setBrush(brush);
    }
}

void PaperSheet::serialize(QDataStream& stream)
{
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    write_end(stream);
}

void PaperSheet::deserialize(QDataStream& stream, int version)
{
    read_begin(stream, version, BODY_VERSION);
    read_end(stream);
}
