/*
 * Lays out a grid of texts and paints it as one scene item. buildTable turns rows, font and
 * spacing into cached geometry, and paint only reads that cache, so a change of these shows once
 * buildTable has run again. Colours, line widths and line styles play no part in the layout and
 * take effect at the next paint.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/tablegraphicsitem.h"

#include "core/model/projects/sheetElements/sheetGraphicsItems/screenpen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace {

constexpr int BOLD_WEIGHT = 75;
constexpr int NORMAL_WEIGHT = 50;

} // namespace

TableGraphicsItem::TableGraphicsItem(const QFont& font, const QList<QList<QString>>& rows, bool drawBorder,
                                     bool drawBackground, float spacing, bool lastFlag)
    : font(font), rows(rows), spacing(spacing), drawBorder(drawBorder), drawBackground(drawBackground),
      lastFlag(lastFlag)
{
}

TableGraphicsItem::~TableGraphicsItem() = default;

void TableGraphicsItem::updateTable(const QFont& newFont, const QList<QList<QString>>& newRows, bool border,
                                    bool background, float newSpacing, bool flag)
{
    font = newFont;
    rows = newRows;
    drawBorder = border;
    drawBackground = background;
    spacing = newSpacing;
    lastFlag = flag;
    // Width 0 makes a cosmetic pen of one pixel; an owner wanting other widths sets them after
    // this call.
    tableLineWidth = 0.0f;
    cellsLineWidth = 0.0f;
    buildTable();
}

void TableGraphicsItem::buildTable()
{
    stripes.clear();
    tableLines.clear();
    cellLines.clear();
    columnWidths.clear();
    textPositions.clear();
    rowHeight = 0.0f;
    if (rows.isEmpty())
        return;
    // The first row fixes the column count: a shorter row leaves its last cells out, and surplus
    // texts of a longer one are ignored.
    const int n = rows.first().size();
    if (n == 0)
        return;

    // Must precede the assignment of rect below, because the scene's index still relies on the old
    // bounding rectangle.
    prepareGeometryChange();
    const float s = spacing;
    const QFontMetricsF metrics(font);
    QFont bold(font);
    bold.setWeight(BOLD_WEIGHT);
    const QFontMetricsF boldMetrics(bold);
    const float h = float(metrics.height());
    rowHeight = h;

    for (int j = 0; j < n; ++j)
        columnWidths.append(0.0f);
    for (int i = 0; i < rows.size(); ++i)
        for (int j = 0; j < rows[i].size() && j < n; ++j) {
            const float w = float((i < 2 ? boldMetrics : metrics).horizontalAdvance(rows[i][j]));
            columnWidths[j] = qMax(columnWidths[j], w);
        }

    for (int i = 0; i < rows.size(); ++i) {
        float x = s;
        // This is a row offset, not a baseline; paint adds rowHeight. With height 10 and spacing
        // 4, rows start at 0, 14 and 28 and are drawn on baselines 10, 24 and 38.
        const float y = i * (h + s);
        for (int j = 0; j < rows[i].size() && j < n; ++j) {
            textPositions.append(QPointF(x, y));
            x += columnWidths[j] + s;
        }
    }

    float sum = 0.0f;
    for (float w : qAsConst(columnWidths))
        sum += w;
    // Neighbouring cells share one gap. Columns of 20 and 30 and three rows of height 10 with
    // spacing 4 give a width of 50 + 3 * 4 = 62 and a height of 4 * 4 + 3 * 10 = 46.
    const float width = sum + (n + 1) * s;
    const float height = (rows.size() + 1) * s + rows.size() * h;
    rect = QRectF(0.0, 0.0, width, height);

    // Separators run through the middle of the gaps, at y 16 and 30 with the numbers above. The
    // one under the first row counts as a table line and so gets the frame's pen.
    for (int k = 0; k <= rows.size() - 2; ++k) {
        const float y = s + h + s / 2 + k * (s + h);
        (k == 0 ? tableLines : cellLines).append(QLineF(0.0, y, width, y));
    }
    for (int k = 0; k <= n - 2; ++k) {
        float x = s + columnWidths[0] + s / 2;
        for (int m = 1; m <= k; ++m)
            x += s + columnWidths[m];
        tableLines.append(QLineF(x, 0.0, x, height));
    }
    // Integer division selects rows 0, 2, 4 and so on, so three rows and four rows both give two
    // stripes. Each stripe extends half a gap beyond its row: 2 to 16, then 30 to 44.
    for (int k = 0; k <= (rows.size() - 1) / 2; ++k)
        stripes.append(QRectF(0.0, s / 2 + k * 2 * (s + h), width, s + h));
}

void TableGraphicsItem::setFont(const QFont& value)
{
    if (value == font)
        return;
    font = value;
    buildTable();
}

void TableGraphicsItem::setSpacing(float value)
{
    if (value == spacing)
        return;
    spacing = value;
    buildTable();
}

void TableGraphicsItem::setDrawBorder(bool value)
{
    drawBorder = value;
    buildTable();
}

void TableGraphicsItem::setDrawBackground(bool value)
{
    drawBackground = value;
    buildTable();
}

QRectF TableGraphicsItem::boundingRect() const
{
    return rect;
}

void TableGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    if (drawBackground) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(backgroundColor, Qt::SolidPattern));
        for (const QRectF& stripe : qAsConst(stripes))
            painter->drawRect(stripe);
    }

    painter->setPen(fontColor);
    QFont header(font);
    header.setWeight(BOLD_WEIGHT);
    QFont body(font);
    body.setWeight(NORMAL_WEIGHT);
    int index = 0;
    for (int i = 0; i < rows.size(); ++i) {
        painter->setFont(i == 0 ? header : body);
        // textPositions is a flat list, so this loop has to visit the cells in buildTable's order
        // and with its column limit. Before the first layout the list is empty and no text is
        // drawn.
        for (int j = 0; j < rows[i].size() && j < columnWidths.size() && index < textPositions.size(); ++j) {
            const QPointF at = textPositions[index++];
            painter->save();
            painter->translate(at.x(), at.y() + rowHeight);
            painter->drawText(QPointF(0.0, 0.0), rows[i][j]);
            painter->restore();
        }
    }

    if (drawBorder) {
        // Without this the stripe brush would still be set, and the frame's drawRect would fill
        // over the texts.
        painter->setBrush(Qt::NoBrush);
        QPen cells(linesColor);
        cells.setWidth(int(cellsLineWidth));
        cells.setStyle(cellsLineStyle);
        painter->setPen(screenPen(painter, cells));
        for (const QLineF& line : qAsConst(cellLines))
            painter->drawLine(line);
        QPen table(linesColor);
        table.setWidth(int(tableLineWidth));
        table.setStyle(tableLineStyle);
        painter->setPen(screenPen(painter, table));
        painter->drawRect(rect);
        for (const QLineF& line : qAsConst(tableLines))
            painter->drawLine(line);
    }
    painter->restore();
}
