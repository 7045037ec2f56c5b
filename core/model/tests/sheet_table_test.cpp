// The table component and its item: layout, drawing, attributes and storage with the appended
// settings.

#include "core/model/models/figures/figure.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/tablegraphicsitem.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/tests/sheettestsupport.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <random>

using namespace sheettest;

namespace {

class TableSheets : public Calibrated
{
};

// Two columns of very short texts, "r0" and "x" and so on, so the resulting table stays small. The
// tests that need a table which fits without scaling rely on that. A count of 0 would give a list
// without rows.
QList<QList<QString>> rowsOf(int count)
{
    QList<QList<QString>> rows;
    for (int i = 0; i < count; ++i)
        rows.append({QStringLiteral("r%1").arg(i), QStringLiteral("x")});
    return rows;
}

// With spacing 5 and row height h, a row and its gap take 5 + h. Five rows need six gaps, hence
// the height 6 * 5 + 5 * h. Of the four row separators the first counts as a table line and the
// other three as cell lines.
TEST_F(TableSheets, fiveRowsGiveThreeStripesAndFourSeparators)
{
    TableGraphicsItem item(QFont(), rowsOf(5), true, true, 5.0f, true);
    item.buildTable();
    const float h = item.getRowHeight();
    ASSERT_GT(h, 0.0f);
    const QList<QRectF> stripes = item.getBackgroundStripes();
    ASSERT_EQ(stripes.size(), 3);
    // A stripe begins in the middle of the gap above its row: the first text row starts at 5, so
    // its stripe starts at 2.5. Striped rows are two apart, which gives the step of 2 * (5 + h).
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(stripes[k].top(), 2.5 + k * 2 * (5 + h), 1e-4) << "rows 0, 2, 4";
    EXPECT_EQ(item.getCellLines().size(), 3);
    // The first row separator and the one column separator are table lines.
    ASSERT_EQ(item.getTableLines().size(), 2);
    // The separator lies halfway through the gap below the first row: 5 of top spacing, h of text,
    // then 2.5.
    EXPECT_NEAR(item.getTableLines().first().y1(), 5 + h + 2.5, 1e-4);
    EXPECT_EQ(item.getTableLines().first().dy(), 0.0);
    EXPECT_NEAR(item.boundingRect().height(), 6 * 5 + 5 * h, 1e-4);

    TableGraphicsItem one(QFont(), rowsOf(1), true, true, 5.0f, true);
    one.buildTable();
    EXPECT_EQ(one.getBackgroundStripes().size(), 1);
    EXPECT_TRUE(one.getTableLines().size() == 1 && one.getCellLines().isEmpty()) << "only the column separator";

    // One row that holds no cells, not a list without rows. The build must cope with it and leave
    // a zero row height and an empty bounding rectangle.
    TableGraphicsItem empty(QFont(), {{}}, true, true, 5.0f, true);
    empty.buildTable();
    EXPECT_EQ(empty.getRowHeight(), 0.0f);
    EXPECT_TRUE(empty.boundingRect().isEmpty());
}

// The long text stands in the second row while both first-row texts are a single letter, so a
// width taken from the first row alone would fail here.
TEST_F(TableSheets, aSecondRowTextWidensItsColumnByItsBoldWidth)
{
    const QString longText = QStringLiteral("a rather long cell text");
    QFont font(QStringLiteral("Arial"), 12);
    TableGraphicsItem item(font, {{QStringLiteral("h"), QStringLiteral("h")}, {longText, QStringLiteral("y")}}, true,
                           true, 5.0f, true);
    item.buildTable();
    QFont bold(font);
    bold.setWeight(75);
    EXPECT_FLOAT_EQ(item.getColumnWidths().first(), float(QFontMetricsF(bold).horizontalAdvance(longText)));
    // Shows that bold and regular widths really differ for this font; otherwise the check above
    // could not tell which of them the column was measured with.
    EXPECT_GT(item.getColumnWidths().first(), float(QFontMetricsF(font).horizontalAdvance(longText)));

    item.setTableLineWidth(3.0f);
    // updateTable sets both line widths back to 0, so a caller who wants to keep a width has to
    // set it again afterwards.
    item.updateTable(font, {{QStringLiteral("a")}}, true, true, 5.0f, true);
    EXPECT_EQ(item.getTableLineWidth(), 0.0f);
    EXPECT_EQ(item.getCellsLineWidth(), 0.0f);
}

/// Width in pixels of the table's left border line in a rendering of the item.
int borderWidth(float lineWidth)
{
    TableGraphicsItem item(QFont(), rowsOf(2), true, false, 5.0f, true);
    item.setTableLineWidth(lineWidth);
    item.buildTable();
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(20, 20);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option, nullptr);
    }
    // Near the top, left of the first text (which starts at x = 20 + spacing).
    const int row = 23;
    int dark = 0;
    // Columns 12 to 24 reach well to both sides of the border at x = 20 and stop just before the
    // text's x = 25. The number of dark pixels is therefore the border's thickness.
    for (int x = 12; x < 25; ++x)
        if (qGray(image.pixel(x, row)) < 128)
            ++dark;
    return dark;
}

// 1.9 must give one pixel, where rounding would give two. Width 0 still draws, because Qt treats a
// zero-width pen as cosmetic and paints it one pixel wide whatever the transform.
TEST_F(TableSheets, lineWidthsAreTruncatedWhenDrawn)
{
    EXPECT_EQ(borderWidth(1.9f), 1);
    EXPECT_EQ(borderWidth(0.0f), 1) << "cosmetic";
    EXPECT_EQ(borderWidth(3.0f), 3);
}

TEST_F(TableSheets, theComponentKeepsItsItemInStepAndSelectsWithoutHandles)
{
    QGraphicsScene scene;
    auto table = std::make_shared<TableSheet>(QFont(), rowsOf(3));
    EXPECT_EQ(table->getColor(), QColor(200, 200, 200, 255));
    // The position is set before there is an item in the scene, so addToScene has to hand it on;
    // the setters further down are called afterwards and must reach the existing item directly.
    table->setPosition(40, 50);
    table->addToScene(&scene);
    TableGraphicsItem* item = table->getTableItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pos(), QPointF(40, 50));
    table->setTableLineWidth(2.5f);
    table->setLinesColor(Qt::red);
    table->setColor(Qt::yellow);
    EXPECT_EQ(item->getTableLineWidth(), 2.5f);
    EXPECT_EQ(item->getLinesColor(), QColor(Qt::red));
    EXPECT_EQ(item->getBackgroundColor(), QColor(Qt::yellow));
    table->setRecords(rowsOf(5));
    EXPECT_EQ(item->getBackgroundStripes().size(), 3);
    EXPECT_EQ(item->getTableLineWidth(), 0.0f) << "updateTable resets the widths";

    table->select();
    // The second call must not add another selection rectangle. The scene then holds exactly two
    // items, the table and its one rectangle, and unselect takes it back to one.
    table->select();
    EXPECT_NE(table->getGraphicsSelectionRect(), nullptr);
    EXPECT_TRUE(table->getGraphicsEditingRects()->isEmpty());
    EXPECT_EQ(scene.items().size(), 2);
    table->unselect();
    EXPECT_EQ(scene.items().size(), 1);

    // The attributes travel as a TableSheet that carries the styling but no rows. Applying it to
    // another table must change the colours and leave that table's own rows alone.
    auto record = std::dynamic_pointer_cast<TableSheet>(table->getAttributes());
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->getRecords().isEmpty());
    EXPECT_EQ(record->getLinesColor(), QColor(Qt::red));
    auto other = std::make_shared<TableSheet>(QFont(), rowsOf(2));
    other->setAttributes(record);
    EXPECT_EQ(other->getRecords(), rowsOf(2));
    EXPECT_EQ(other->getColor(), QColor(Qt::yellow));
}

// The settings are given values that differ from the defaults checked further down, such as width
// 0, solid lines and drawn borders. A setting that was not stored or not read would show up as its
// default.
TEST_F(TableSheets, tableSettingsAreAppendedToTheStoredBody)
{
    QFont font(QStringLiteral("Courier New"), 17);
    font.setItalic(true);
    TableSheet table(font, {{QStringLiteral("a"), QStringLiteral("b")}, {QStringLiteral("c"), QStringLiteral("d")}});
    table.setFontColor(Qt::blue);
    table.setLinesColor(Qt::green);
    table.setColor(QColor(1, 2, 3));
    table.setTableLineWidth(2.5f);
    table.setCellsLineWidth(1.5f);
    table.setTableLineStyle(Qt::DashLine);
    table.setCellsLineStyle(Qt::DotLine);
    table.setDrawBorders(false);
    const QByteArray body = written(table);

    TableSheet back;
    readInto(back, body);
    EXPECT_EQ(back.getRecords(), table.getRecords());
    EXPECT_EQ(back.getFontColor(), QColor(Qt::blue));
    EXPECT_EQ(back.getLinesColor(), QColor(Qt::green));
    EXPECT_EQ(back.getColor(), QColor(1, 2, 3));
    EXPECT_EQ(back.getFont(), font);
    EXPECT_EQ(back.getTableLineWidth(), 2.5f);
    EXPECT_EQ(back.getCellsLineWidth(), 1.5f);
    EXPECT_EQ(back.getTableLineStyle(), Qt::DashLine);
    EXPECT_EQ(back.getCellsLineStyle(), Qt::DotLine);
    EXPECT_FALSE(back.getDrawBorders());

    // The older layout: the same block without the appended settings reads the defaults.
    QByteArray older;
    {
        TableSheet plain(QFont(), table.getRecords());
        plain.setFontColor(Qt::blue);
        plain.setLinesColor(Qt::green);
        QByteArray full = written(plain);
        QByteArray tail;
        QDataStream t(&tail, QIODevice::WriteOnly);
        t.setVersion(QDataStream::Qt_4_6);
        // Only the size of this tail is used, not its bytes. The font has to be the one given to
        // plain, since a font's stored size depends on its family name. The stream version matters
        // too: from Qt 4.6 on, floats are written as doubles by default, so the values after the
        // font take 8 + 8 + 4 + 4 + 1 = 25 bytes.
        t << QFont() << 0.0f << 0.0f << qint32(1) << qint32(1) << true;
        older = full.left(full.size() - tail.size());
        QDataStream length(&older, QIODevice::ReadWrite);
        // The length is a 64-bit number at byte 8 and counts what follows the first 16 bytes: a
        // block of 200 bytes stores 184. Left uncorrected, it would still include the removed tail
        // and reach past the end of the block.
        length.device()->seek(8);
        length << qint64(older.size() - 16);
    }
    TableSheet reader;
    // Set away from the defaults on purpose, so the checks below prove that reading an older block
    // resets these settings instead of leaving what the object held before.
    reader.setDrawBorders(false);
    reader.setTableLineWidth(9.0f);
    qint64 end = 0;
    // The extra bytes stand for whatever follows the block in a stream. The reader has to stop at
    // the stored length and must not take them for the font and line settings.
    readInto(reader, older + "next", 110, &end);
    EXPECT_EQ(end, older.size());
    EXPECT_EQ(reader.getFontColor(), QColor(Qt::blue));
    EXPECT_EQ(reader.getFont(), QFont());
    EXPECT_EQ(reader.getTableLineWidth(), 0.0f);
    EXPECT_TRUE(reader.getDrawBorders());
    EXPECT_EQ(reader.getTableLineStyle(), Qt::SolidLine);

    // Version 17 stored no colours: the bytes after the rows are not read as colours.
    TableSheet v17;
    // The bytes of blue and green are still present after the rows, so getting black shows that
    // the version number alone decides whether colours are read. The rows must come through
    // unchanged.
    readInto(v17, withVersion(older, 17));
    EXPECT_EQ(v17.getFontColor(), QColor(0, 0, 0));
    EXPECT_EQ(v17.getLinesColor(), QColor(0, 0, 0));
    EXPECT_EQ(v17.getRecords(), table.getRecords());
}

/// A parts list of 20 columns, as the Table designer gives one with every column shown.
QList<QList<QString>> twentyColumns()
{
    QList<QList<QString>> wide;
    for (int r = 0; r < 6; ++r) {
        QList<QString> row;
        for (int c = 0; c < 20; ++c)
            row.append(r == 0 ? QStringLiteral("Kolumna %1").arg(c + 1)
                              : QStringLiteral("wartość %1.%2").arg(r).arg(c));
        wide.append(row);
    }
    return wide;
}

/// A table of the rows on the scene's sheet, its centre moved to the page point (scene units from the
/// page's corner).
std::shared_ptr<TableSheet> dropTable(Sheet& sheet, int page, const QList<QList<QString>>& rows, QPointF at)
{
    auto table = std::make_shared<TableSheet>(QFont(QStringLiteral("Arial"), 10), rows);
    sheet.addComponent(table);
    const QPointF corner = sheet.getSiteNo(page).getPaperSheet()->getPaperRect().topLeft();
    // translate takes a shift, not a target, so the current centre is subtracted. With the page
    // corner at (0, 0), a centre at (50, 30) and a drop point of (400, 500), the shift is (350,
    // 470).
    table->translate(QVector2D(corner + at - table->getCenterOfGravity()), false);
    return table;
}

// Works on page 1, the added one, so positions must be taken from that page's own corner. Without
// a frame the page has a single drawing area: the paper less 10 mm on each side.
TEST_F(TableSheets, aTableWiderThanAPageWithoutFrameIsPlacedInsideItsMarginsAtTheScaleThatFitsTheirWidth)
{
    struct Case
    {
        const char* what;
        QList<QList<QString>> rows;
        QPointF centre; // page-relative
        bool scaled;
    };
    const Case cases[] = {
        {"20 columns dropped in the middle", twentyColumns(), QPointF(400, 500), true},
        {"20 columns dropped near the bottom-right corner", twentyColumns(), QPointF(780, 1100), true},
        {"a small table near the left edge", rowsOf(3), QPointF(2, 300), false},
        {"a small table in the middle keeps its place", rowsOf(3), QPointF(300, 300), false},
    };
    const double margin = 10.0 * double(Sheet::calibrationMultiplier);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QGraphicsScene scene;
        Sheet sheet(PaperSheet::A4);
        sheet.addNewPage(false);
        sheet.setScene(&scene);
        sheet.updateComponents(true);
        const QRectF page = sheet.getSiteNo(1).getPaperSheet()->getPaperRect();
        const QRectF area = page.adjusted(margin, margin, -margin, -margin);
        ASSERT_EQ(sheet.getDrawingAreas(1), QList<QRectF>{area});
        const auto table = dropTable(sheet, 1, c.rows, c.centre);
        const QRectF before = table->getGlobalBoundingRect();
        // Checks the case itself before the fitting: text widths depend on the fonts at hand, and
        // a table that is not wider than the page would never exercise the scaling.
        ASSERT_EQ(c.scaled, before.width() > page.width()) << before.width() << " against " << page.width();

        sheet.fitIntoPage(table);
        const QRectF after = table->getGlobalBoundingRect();
        EXPECT_GE(after.left(), area.left() - 0.01);
        EXPECT_LE(after.right(), area.right() + 0.01);
        EXPECT_GE(after.top(), area.top() - 0.01);
        EXPECT_LE(after.bottom(), area.bottom() + 0.01);
        // An oversized table must fill the width between the margins exactly, not merely fit
        // somewhere inside. A small one may be moved but keeps scale 1 and its size.
        if (c.scaled) {
            EXPECT_NEAR(after.width(), area.width(), 0.01) << "the scale that fits the margins' width";
            EXPECT_NEAR(table->getScale(), area.width() / before.width(), 1e-4);
        } else {
            EXPECT_EQ(table->getScale(), 1.0f);
            EXPECT_EQ(after.size(), before.size());
        }
        // Intersecting with the area and getting the same rectangle back means that the box,
        // centred on the drop point, lies wholly inside. Only then is the centre expected to stay.
        // Dropped at x = 2, the small table would stick out to the left, so its move is accepted.
        if (QRectF(page.topLeft() + c.centre - QPointF(after.width(), after.height()) / 2, after.size())
                .intersected(area) ==
            QRectF(page.topLeft() + c.centre - QPointF(after.width(), after.height()) / 2, after.size()))
            EXPECT_LT(QLineF(after.center(), page.topLeft() + c.centre).length(), 0.01)
                << "where it fits, its centre stays on the drop point";
    }
}

/// A sheet of one page with a drawing frame (20 mm from the left edge, 10 mm from the others) and a title
/// block of 180 x 30 mm in the frame's lower right corner with inner lines, drawn as the shipped templates
/// draw them; lengths in millimetres.
class FramedSheet
{
public:
    FramedSheet(PaperSheet::PaperFormat format, PaperSheet::PaperOrientation orientation) : sheet(format)
    {
        sheet.setPaperOrientation(orientation);
        sheet.setScene(&scene);
        sheet.updateComponents(true);
        // Scene units per millimetre. The frame and block are kept in millimetres of the page and
        // pass through onScene wherever scene coordinates are needed.
        k = double(Sheet::calibrationMultiplier);
        const QRectF page = sheet.getSiteNo(0).getPaperSheet()->getPaperRect();
        corner = page.topLeft();
        const double width = page.width() / k;
        const double height = page.height() / k;
        frame = QRectF(QPointF(20, 10), QPointF(width - 10, height - 10));
        // On A3 landscape, 420 x 297 mm, the frame spans x 20 to 410 and y 10 to 287, and the
        // block x 230 to 410 and y 257 to 287. On A4 portrait both span x 20 to 200, so nothing is
        // left beside the block.
        block = QRectF(QPointF(frame.right() - 180, frame.bottom() - 30), frame.bottomRight());
        draw(Figure::RECTANGLE, frame);
        draw(Figure::RECTANGLE, block);
        // A segment is passed as a rectangle without height or width whose corners are its end
        // points. These inner lines split the block into cells, which must not turn up as drawing
        // areas of their own.
        draw(Figure::SEGMENT,
             QRectF(QPointF(block.left(), block.top() + 10), QPointF(block.right(), block.top() + 10)));
        draw(Figure::SEGMENT,
             QRectF(QPointF(block.left() + 120, block.top()), QPointF(block.left() + 120, block.top() + 20)));
    }

    /// Millimetres of the page to scene units.
    QRectF onScene(const QRectF& mm) const { return QRectF(corner + mm.topLeft() * k, corner + mm.bottomRight() * k); }

    // Declared before the sheet so that it is destroyed after it; the sheet keeps a valid scene
    // for its whole life.
    QGraphicsScene scene;
    Sheet sheet;
    double k = 1.0;
    QPointF corner;
    QRectF frame;
    QRectF block;

private:
    void draw(Figure::FigureType type, const QRectF& mm)
    {
        QPen pen(Qt::black, 0.7); // millimetres of paper
        sheet.addComponent(std::make_shared<FigureSheet>(type, onScene(mm), pen, QBrush(Qt::NoBrush)));
    }
};

/// The table's box lies in the frame, clear of the frame's and the block's lines.
void expectInsideTheFrameAndOffTheBlock(const FramedSheet& framed, const QRectF& box)
{
    // The lines are 0.7 mm wide about their centres, so they cover 0.35 mm to each side. Allowing
    // the full width demands a visible gap of at least another 0.35 mm.
    const double line = 0.7 * framed.k;
    const QRectF inside = framed.onScene(framed.frame).adjusted(line, line, -line, -line);
    EXPECT_TRUE(inside.contains(box)) << "inside the frame";
    EXPECT_FALSE(framed.onScene(framed.block).adjusted(-line, -line, line, line).intersects(box))
        << "off the title block";
}

TEST_F(TableSheets, aTableDroppedOnAFramedSheetLiesInsideTheFrameAndOffTheTitleBlock)
{
    struct Case
    {
        const char* what;
        PaperSheet::PaperFormat format;
        PaperSheet::PaperOrientation orientation;
        QList<QList<QString>> rows;
        QPointF at; // mm from the page's corner
        bool keepsItsPlace;
    };
    // The drop points follow from the frame's geometry: on A3 the points (350, 270) and (330, 275)
    // lie in the title block, while (100, 270) is level with it but left of its edge at 230. On
    // A4, x = 20 is the frame's left line itself.
    const Case cases[] = {
        {"20 columns on the right half of A3",
         PaperSheet::A3,
         PaperSheet::LANDSCAPE,
         twentyColumns(),
         {300, 150},
         false},
        {"20 columns on the title block of A3",
         PaperSheet::A3,
         PaperSheet::LANDSCAPE,
         twentyColumns(),
         {350, 270},
         false},
        {"20 columns on A4", PaperSheet::A4, PaperSheet::PORTRAIT, twentyColumns(), {105, 150}, false},
        {"20 columns over the A4 title block",
         PaperSheet::A4,
         PaperSheet::PORTRAIT,
         twentyColumns(),
         {150, 280},
         false},
        {"a small table on the A3 title block", PaperSheet::A3, PaperSheet::LANDSCAPE, rowsOf(3), {330, 275}, false},
        {"a small table left of the A3 title block",
         PaperSheet::A3,
         PaperSheet::LANDSCAPE,
         rowsOf(3),
         {100, 270},
         true},
        {"a small table across the A4 frame's left line",
         PaperSheet::A4,
         PaperSheet::PORTRAIT,
         rowsOf(3),
         {20, 100},
         false},
        {"a small table in the middle of A4", PaperSheet::A4, PaperSheet::PORTRAIT, rowsOf(3), {100, 100}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramedSheet framed(c.format, c.orientation);
        const auto table = dropTable(framed.sheet, 0, c.rows, c.at * framed.k);
        const QRectF before = table->getGlobalBoundingRect();
        framed.sheet.fitIntoPage(table);
        const QRectF after = table->getGlobalBoundingRect();
        expectInsideTheFrameAndOffTheBlock(framed, after);
        if (c.keepsItsPlace) {
            // An unchanged width means the table was not scaled, so its scale must still be
            // exactly 1. A narrower result was scaled down, and for it only the position check
            // above applies.
            EXPECT_EQ(after, before) << "inside already: kept where it was dropped";
        } else if (before.width() <= after.width() + 0.01) {
            EXPECT_EQ(table->getScale(), 1.0f) << "only moved";
        }
    }
}

// On A3 the free space is L-shaped and is given as two overlapping rectangles: one above the block
// over the full inner width, one to its left over the full inner height. The first is much wider,
// so it allows a wide table the larger scale.
TEST_F(TableSheets, aTableFitsTheLargerFreeSideOfTheTitleBlockAtTheLargestScale)
{
    FramedSheet framed(PaperSheet::A3, PaperSheet::LANDSCAPE);
    const QList<QRectF> areas = framed.sheet.getDrawingAreas(0);
    ASSERT_EQ(areas.size(), 2) << "above the block and beside it";
    // Clear of the block's line (0.7 mm about its centre) by 2 mm, and not much more.
    const double nearest = (0.35 + 2.0) * framed.k;
    const double farthest = 5.0 * framed.k;
    const QRectF block = framed.onScene(framed.block);
    EXPECT_GE(block.top() - areas[0].bottom(), nearest - 0.01);
    EXPECT_LE(block.top() - areas[0].bottom(), farthest);
    EXPECT_GE(block.left() - areas[1].right(), nearest - 0.01);
    EXPECT_LE(block.left() - areas[1].right(), farthest);
    EXPECT_EQ(areas[0].topLeft(), areas[1].topLeft()) << "both start at the frame's inner corner";
    // A wide table scales to the width above the block, the whole frame's inner width.
    const auto table = dropTable(framed.sheet, 0, twentyColumns(), QPointF(300, 150) * framed.k);
    const QRectF before = table->getGlobalBoundingRect();
    ASSERT_GT(before.width(), areas[0].width());
    framed.sheet.fitIntoPage(table);
    EXPECT_NEAR(table->getScale(), areas[0].width() / before.width(), 1e-3);
    // The A4 frame is no wider than its block: only the area above it is left.
    FramedSheet a4(PaperSheet::A4, PaperSheet::PORTRAIT);
    ASSERT_EQ(a4.sheet.getDrawingAreas(0).size(), 1);
    EXPECT_LT(a4.sheet.getDrawingAreas(0).first().bottom(), a4.onScene(a4.block).top());
}

TEST_F(TableSheets, everyDroppedTableEndsInsideTheFrameAndOffTheTitleBlock)
{
    // The fixed seed makes the generator repeat its sequence, so a failing round can be run again;
    // the trace below names its size and drop point.
    std::mt19937 random(139);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 60; ++round) {
        const bool a3 = round % 2 == 0;
        FramedSheet framed(a3 ? PaperSheet::A3 : PaperSheet::A4, a3 ? PaperSheet::LANDSCAPE : PaperSheet::PORTRAIT);
        QList<QList<QString>> rows;
        // One to 24 columns and one to 40 rows with texts of 1 to 12 letters, so the tables range
        // from tiny to larger than the page in either direction.
        const int columns = 1 + int(random() % 24);
        const int count = 1 + int(random() % 40);
        for (int r = 0; r < count; ++r) {
            QList<QString> row;
            for (int c = 0; c < columns; ++c)
                row.append(QString(1 + int(random() % 12), QLatin1Char('w')));
            rows.append(row);
        }
        const QRectF page = framed.sheet.getSiteNo(0).getPaperSheet()->getPaperRect();
        // Anywhere on the page or a little beyond it.
        const QPointF at((unit(random) * 1.2 - 0.1) * page.width(), (unit(random) * 1.2 - 0.1) * page.height());
        const auto table = dropTable(framed.sheet, 0, rows, at);
        const QRectF before = table->getGlobalBoundingRect();
        // Has to be worked out from the box before fitIntoPage moves it. Lying wholly within one
        // of the areas is enough, and such a table must come back exactly unchanged.
        bool fitted = false;
        for (const QRectF& area : framed.sheet.getDrawingAreas(0))
            fitted = fitted || area.contains(before);
        framed.sheet.fitIntoPage(table);
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << columns << " x " << count << " at " << at.x()
                                        << ", " << at.y());
        const QRectF after = table->getGlobalBoundingRect();
        expectInsideTheFrameAndOffTheBlock(framed, after);
        if (fitted)
            EXPECT_EQ(after, before) << "a table that lay in the drawing area stays where it was dropped";
        EXPECT_LE(table->getScale(), 1.0f) << "never made larger";
    }
}

} // namespace
