// Sheets and single projections written as DXF drawings, read back here and by other programs: ezdxf
// audits them, dxflib loads them and LibreCAD prints them like their ezdxf-written twins.

#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/electricschemegroup.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"
#include "core/model/projects/sheetElements/sheetdxfinterface.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/dxfrecords.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/model/tests/sheetdxftestsupport.h"
#include "core/model/tests/sheettestsupport.h"
#include "io/dxf/dxfwriter.h"
#include "io/dxf/tables/dxfheader.h"
#include "io/exportmetadata.h"
#include "system/system.h"
#include "testsupport/dxfprintedtexts.h"

#include <QDir>
#include <QGraphicsScene>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace dxfrecords;
using namespace sheetdxftest;
using namespace sheettest;

namespace {

/// A calibrated sheet shown in a scene and its export into a folder of its own.
class SheetDxf : public Calibrated
{
protected:
    void SetUp() override
    {
        Calibrated::SetUp();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no export is
        // tried in a folder that could not be created.
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        sheet.reset();
        Calibrated::TearDown();
    }

    // Orientation comes first, while the sheet has its single initial page, so the loop appends
    // pages to a sheet already turned. The scene comes last. The reference returned points into
    // the fixture's own pointer: a second call destroys the sheet it refers to.
    Sheet& makeSheet(qint32 format, qint32 orientation, int pageCount)
    {
        sheet = std::make_unique<Sheet>(format);
        sheet->setPaperOrientation(orientation);
        while (sheet->getPagesCount() < pageCount)
            sheet->addNewPage(false);
        sheet->setScene(&scene);
        sheet->updateComponents(true);
        return *sheet;
    }

    // Turns a point measured from a page's corner into sheet coordinates. Pages are stacked on the
    // sheet, so tests that place something on a later page need this offset.
    QPointF onPage(int index, double x, double y) const
    {
        return sheet->getSiteNo(index).getPosition() + QPointF(x, y);
    }

    /// Exports the sheet; the path of the file, empty when the export failed.
    QString exported(const QString& name = QStringLiteral("sheet.dxf"))
    {
        const QString path = dir.filePath(name);
        ExportMetadata metadata;
        // Failure is reported as an empty path, which lets the tests check success and get the
        // file name from one value.
        if (!sheet->exportToDxf(path, metadata))
            return QString();
        return path;
    }

    QTemporaryDir dir;
    QGraphicsScene scene;
    std::unique_ptr<Sheet> sheet;
};

/// The header variable's coordinate.
QPointF headerPoint(const QList<Record>& header, const QString& name, double* z = nullptr)
{
    // A point's coordinates stand under the DXF group codes 10, 20 and 30. A missing variable is
    // recorded as a failure and not just answered with (0, 0), because (0, 0) is a value that
    // tests here expect, for $INSBASE for example.
    for (const Record& r : header)
        if (r.kind == name) {
            if (z)
                *z = r.number(30);
            return QPointF(r.number(10), r.number(20));
        }
    ADD_FAILURE() << name.toStdString() << " missing";
    return QPointF();
}

QString headerValue(const QList<Record>& header, const QString& name, int code)
{
    // Unlike headerPoint this records no failure: a missing variable gives an empty string, which
    // the callers' comparison with "1" then rejects.
    for (const Record& r : header)
        if (r.kind == name)
            return r.value(code);
    return QString();
}

} // namespace

TEST_F(SheetDxf, theHeaderCoversOnePageOfTheSheet)
{
    makeSheet(PaperSheet::A3, PaperSheet::LANDSCAPE, 2);
    // The values handed to the writer, then as the file states them (six significant digits).
    DxfHeader values;
    SheetDxfInterface(sheet.get()).writeHeader(values);
    DxfCoord c;
    ASSERT_TRUE(values.takeCoord("$EXTMIN", c));
    // The sheet's y axis points down and the one in the drawing points up, so the page lies below
    // the x axis: y runs from -1122.45 to 0. The sheet has two pages, yet the extents are those of
    // a single A3 landscape page, 1587.30 by 1122.45.
    EXPECT_NEAR(c.x, 0.0, 1e-12);
    EXPECT_NEAR(c.y, -1122.44898, 5e-6);
    EXPECT_EQ(c.z, 0.0);
    ASSERT_TRUE(values.takeCoord("$EXTMAX", c));
    EXPECT_NEAR(c.x, 1587.30158, 5e-6);
    EXPECT_NEAR(c.y, 0.0, 1e-12);
    ASSERT_TRUE(values.takeCoord("$INSBASE", c));
    EXPECT_EQ(QPointF(c.x, c.y), QPointF(0, 0));
    int orthomode = 0;
    ASSERT_TRUE(values.takeInt("$ORTHOMODE", orthomode));
    EXPECT_EQ(orthomode, 1);

    const QString path = exported();
    ASSERT_FALSE(path.isEmpty());
    const auto header = section(path, "HEADER");
    // Starts at a value the file should not contain, so the check for 0 shows that z was really
    // read.
    double z = -1;
    const QPointF min = headerPoint(header, "$EXTMIN", &z);
    EXPECT_NEAR(min.x(), 0.0, 1e-9);
    // The tolerance is wider than above because of the digits in the file: -1122.44898 is written
    // as -1122.45, which is off by about 0.001.
    EXPECT_NEAR(min.y(), -1122.44898, 5e-3);
    EXPECT_EQ(z, 0.0);
    const QPointF max = headerPoint(header, "$EXTMAX", &z);
    EXPECT_NEAR(max.x(), 1587.30158, 5e-3);
    EXPECT_NEAR(max.y(), 0.0, 1e-9);
    EXPECT_EQ(headerPoint(header, "$INSBASE", &z), QPointF(0, 0));
    EXPECT_EQ(headerValue(header, "$ORTHOMODE", 70).trimmed(), "1");
}

TEST_F(SheetDxf, pagesLieInAGridAndEveryKindMovesWithItsPage)
{
    Sheet& s = makeSheet(PaperSheet::A3, PaperSheet::LANDSCAPE, 5);
    const SheetPage first = s.getSiteNo(0);
    // The product is rounded to float and widened again, so that the expected pitch carries the
    // same rounding as a float page step. An A3 landscape page gives columns 1666.67 apart and
    // rows 1178.57 apart.
    const double columnPitch = double(float(double(first.getWidth()) * 1.05));
    const double rowPitch = double(float(double(first.getHeight()) * 1.05));
    // Grid cells: pages 1 to 3 in the first row, 4 and 5 in the second.
    const QList<QPointF> cells = {
        {0, 0}, {columnPitch, 0}, {2 * columnPitch, 0}, {0, rowPitch}, {columnPitch, rowPitch}};
    QList<std::shared_ptr<FigureSheet>> segments;
    QList<std::shared_ptr<DescriptionArrowSheet>> arrows;
    for (int page = 0; page < 5; ++page) {
        auto segment = figure(Figure::SEGMENT, QRectF(0, 0, 50, 20), onPage(page, 100, 100));
        s.addComponent(segment);
        segments.append(segment);
        auto description =
            arrow(QStringLiteral("Poz. %1").arg(page + 1), onPage(page, 300, 300), onPage(page, 400, 200));
        s.addComponent(description);
        arrows.append(description);
    }
    const QString path = exported();
    ASSERT_FALSE(path.isEmpty());
    const auto lines = ofKind(section(path, "ENTITIES"), "LINE");

    for (int page = 0; page < 5; ++page) {
        // The shift that takes a page from its place in the sheet's stack to its grid cell. For
        // the fifth page the cell is (1666.67, 1178.57), so the segment's start, 100 right of and
        // below the page's corner, must appear in the file at (1766.67, -1278.57).
        const QPointF offset = cells[page] - s.getSiteNo(page).getPosition();
        const QPointF a = dxf(onPage(page, 100, 100) + offset);
        const QPointF b = dxf(onPage(page, 150, 120) + offset);
        int found = 0;
        for (const Record& line : lines)
            found += near(startOf(line), a) && near(endOf(line), b) ? 1 : 0;
        // Exactly one match is required: none would mean that the segment stayed at its old place,
        // two that it was written twice.
        EXPECT_EQ(found, 1) << "segment of page " << page + 1;
        // The arrow's lines move by the same offset as the other kinds on its page.
        const QList<QLineF> shaft = arrows[page]->getArrows();
        ASSERT_FALSE(shaft.isEmpty());
        int moved = 0;
        for (const QLineF& l : shaft)
            for (const Record& line : lines)
                moved += near(startOf(line), dxf(l.p1() + offset)) && near(endOf(line), dxf(l.p2() + offset)) ? 1 : 0;
        EXPECT_EQ(moved, shaft.size()) << "arrow of page " << page + 1;
    }
    const auto texts = ofKind(section(path, "ENTITIES"), "TEXT");
    EXPECT_EQ(texts.size(), 5);
    // The text of page 4 stands in the second row, below the first page.
    for (const Record& t : texts)
        if (t.value(1) == "Poz. 4") {
            // The second row begins at -1178.57, so the limit is -978.57. A text left in the first
            // row would stand a few hundred units below the top and fail.
            EXPECT_LT(t.number(20), -rowPitch + 200);
        }
}

TEST_F(SheetDxf, aTextIsOneTextEntityPerLine)
{
    Sheet& s = makeSheet(PaperSheet::A3, PaperSheet::LANDSCAPE, 1);
    const QFont times(QStringLiteral("Times New Roman"), 10);
    s.addComponent(text(QStringLiteral("Rozdzielnica\n\nRG-1"), times, QPointF(200, 80)));
    const QString path = exported();
    ASSERT_FALSE(path.isEmpty());
    const auto texts = ofKind(section(path, "ENTITIES"), "TEXT");
    ASSERT_EQ(texts.size(), 3);
    // The text's corner is 4 above and left of its position, (196, 76), and the lines are 15.41667
    // apart: 76 + 15.41667 = 91.41667, then 106.83333 and 122.25, with the sign turned for the
    // drawing. The empty middle line keeps its own entity and its own place.
    const double ys[] = {-91.41667, -106.83333, -122.25};
    const QString values[] = {"Rozdzielnica", "", "RG-1"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(texts[i].number(10), 196.0, 1e-5);
        EXPECT_NEAR(texts[i].number(20), ys[i], 5e-4) << "six significant digits";
        EXPECT_EQ(texts[i].value(1), values[i]);
        EXPECT_NEAR(texts[i].number(41), 0.95, 1e-12);
        EXPECT_EQ(texts[i].value(7), "STYLETIMESNEWROMAN");
        // As high as the text's capitals on the sheet: a reader's TEXT height is its cap height.
        EXPECT_NEAR(texts[i].number(40), QFontMetricsF(times).capHeight(), 5e-5 * texts[i].number(40));
    }
    const auto styles = ofKind(section(path, "TABLES"), "STYLE");
    bool found = false;
    for (const Record& style : styles)
        if (style.value(2) == "STYLETIMESNEWROMAN") {
            found = true;
            EXPECT_EQ(style.value(3), System::fontFileName("TIMES NEW ROMAN"));
            // Needed beside the comparison above: if the font's file were not found, both sides
            // could be empty and still be equal.
            EXPECT_FALSE(style.value(3).isEmpty());
        }
    EXPECT_TRUE(found);
}

/// A new sheet's texts are as large and as wide as the PDF prints them, and nothing of a component lies
/// where the print shows no paper: a drawing beyond the page is left out, one across its edge is cut there,
/// and the header's extents hold every entity.
TEST_F(SheetDxf, textsAreAsLargeAsPrintedAndNothingLiesOffThePage)
{
    if (!dxfprinted::available())
        GTEST_SKIP() << "python3 with ezdxf, matplotlib and fontTools, or poppler-utils, is not installed";
    Sheet& s = makeSheet(PaperSheet::A3, PaperSheet::LANDSCAPE, 1);
    // Sheet units per millimetre. With it the paper of 420 by 297 mm becomes about 1587.30 by
    // 1122.45 units.
    const double k = double(Sheet::calibrationMultiplier);
    const double w = 420.0 * k;
    const double h = 297.0 * k;
    const QFont arial(QStringLiteral("Arial"), 12);
    s.addComponent(text(QStringLiteral("Rozdzielnica RM-1\nJan Kowalski\n\nTechnical description: cable ducts 40x60"),
                        arial, onPage(0, 100, 100)));
    s.addComponent(text(QStringLiteral("Drawing number KPS-0002"), QFont(QStringLiteral("Times New Roman"), 10),
                        onPage(0, 100, 300)));
    s.addComponent(text(QStringLiteral("Large title"), QFont(QStringLiteral("Arial"), 28), onPage(0, 700, 200)));
    // A frame of four lines beyond the page's right edge (as a view enlarged past the paper leaves one)
    // and a rectangle across the page's bottom edge.
    s.addComponent(figure(Figure::RECTANGLE, QRectF(0, 0, 439, 200), onPage(0, 2641, 300)));
    s.addComponent(figure(Figure::CIRCLE, QRectF(0, 0, 40, 40), onPage(0, 2700, 300)));
    // Its top lies 150 above the page's bottom edge and its height is 200, so the last 50 units,
    // including the bottom side, are off the paper.
    s.addComponent(figure(Figure::RECTANGLE, QRectF(0, 0, 200, 200), onPage(0, 400, h - 150)));
    s.updateComponents(true);

    const QString path = exported();
    ASSERT_FALSE(path.isEmpty());
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    ExportMetadata metadata;
    ASSERT_TRUE(s.exportToPDF(pdf, 1, metadata));

    const QPointF corner = s.getSiteNo(0).getPosition();
    const QString report = dxfprinted::compare(path, pdf, k, corner.x(), corner.y());
    // The report must first end with its closing line; without that the figures checked next could
    // come from a comparison that broke off.
    ASSERT_TRUE(report.endsWith(QStringLiteral("ok\n"))) << report.toStdString();
    // Five texts: three non-empty lines from the first component and one from each of the other
    // two. The blank line is not counted here.
    EXPECT_TRUE(report.contains(QStringLiteral("texts 5\ncompared 5\nentities"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\noutside 0\n"))) << report.toStdString();

    const auto entities = section(path, "ENTITIES");
    EXPECT_TRUE(ofKind(entities, "CIRCLE").isEmpty()) << "the circle beyond the page";
    const auto lines = ofKind(entities, "LINE");
    // The file states six significant digits.
    const double digits = 5e-3;
    // The paper in the drawing's coordinates, with y from -h to 0. It is widened by the rounding
    // of the file, since an end cut exactly at the edge may be written slightly beyond it,
    // -1122.449 as -1122.45 for instance.
    const QRectF paper = QRectF(QPointF(0, -h), QPointF(w, 0)).adjusted(-digits, -digits, digits, digits);
    int atTheEdge = 0;
    for (const Record& line : lines) {
        EXPECT_TRUE(paper.contains(startOf(line)) && paper.contains(endOf(line)))
            << startOf(line).x() << "," << startOf(line).y() << " " << endOf(line).x() << "," << endOf(line).y();
        // Counts the lines whose lower end lies on the page's bottom edge. The top side of the cut
        // rectangle ends 150 higher and is not among them.
        atTheEdge += std::abs(std::min(startOf(line).y(), endOf(line).y()) + h) < digits ? 1 : 0;
    }
    EXPECT_EQ(lines.size(), 3) << "the rectangle across the edge, cut there: its top and two sides";
    EXPECT_EQ(atTheEdge, 2) << "its sides end at the page's edge";
}

TEST_F(SheetDxf, stylesAreOnePerFamilyAndTextsLoseTheirControlCharacters)
{
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
    s.addComponent(text(QStringLiteral("one"), QFont(QStringLiteral("Arial"), 12), QPointF(100, 100)));
    // The same family as above in other letter case. Style names are built from the upper-case
    // family without spaces, so both texts must share STYLEARIAL instead of defining it twice.
    s.addComponent(text(QStringLiteral("two"), QFont(QStringLiteral("arial"), 12), QPointF(100, 200)));
    s.addComponent(text(QStringLiteral("Zeile\x01mit\tTab\r\x7f^Dach"), QFont(QStringLiteral("Arial Black"), 12),
                        QPointF(100, 300)));
    s.addComponent(text(QStringLiteral("turned"), QFont(QStringLiteral("Arial"), 12), QPointF(300, 300), 90.0f));
    const QString path = exported();
    ASSERT_FALSE(path.isEmpty());
    QStringList names;
    for (const Record& style : ofKind(section(path, "TABLES"), "STYLE"))
        names.append(style.value(2));
    EXPECT_EQ(names.count("STYLEARIAL"), 1);
    EXPECT_EQ(names.count("STYLEARIALBLACK"), 1);
    const auto texts = ofKind(section(path, "ENTITIES"), "TEXT");
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0].value(7), texts[1].value(7));
    // In DXF a caret followed by a character stands for a control character, so a literal caret
    // needs a blank behind it: ^D would otherwise be read as a control code and not as the text's
    // own characters.
    EXPECT_EQ(texts[2].value(1), "ZeilemitTab^ Dach") << "control characters are gone, a caret is escaped";
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // These are the caret forms of the two characters 0x01 and tab from the text above. They must
    // have been dropped, not translated into this notation.
    EXPECT_FALSE(bytes.contains("^A")) << "no control character reaches the file";
    EXPECT_FALSE(bytes.contains("^I"));
    // A text turned by 90 degrees: its lines step along the turned direction, the TEXT turns back.
    EXPECT_NEAR(texts[3].number(50), -90.0, 1e-9);
    // The corner stays at 300 - 4 = 296 in both directions, without being turned. The step to the
    // first line, (0, pitch) on an unturned text, becomes (-pitch, 0) after 90 degrees, hence x =
    // 296 - pitch and y = -296. The angle is negative because the y axis is mirrored.
    const double pitch = System::calculateTextLineHeightPx(12);
    EXPECT_NEAR(texts[3].number(10), 296.0 - pitch, 1e-3);
    EXPECT_NEAR(texts[3].number(20), -296.0, 1e-3);
}

TEST_F(SheetDxf, figuresTakeTheirScaleAngleAndPage)
{
    Sheet& s = makeSheet(PaperSheet::A3, PaperSheet::LANDSCAPE, 1);
    s.addComponent(figure(Figure::ELLIPSE, QRectF(0, 0, 30, 12), QPointF(100, 100)));
    s.addComponent(figure(Figure::ELLIPSE, QRectF(0, 0, 12, 30), QPointF(200, 100)));
    // An ellipse with equal sides is written as a CIRCLE, which is why five ellipses give four
    // ELLIPSE entities and why the first circle found below has its centre at (307, -107) and a
    // radius of 7.
    s.addComponent(figure(Figure::ELLIPSE, QRectF(0, 0, 14, 14), QPointF(300, 100)));
    s.addComponent(figure(Figure::CIRCLE, QRectF(0, 0, 10, 10), QPointF(400, 100), 2.0f));
    s.addComponent(figure(Figure::ELLIPSE, QRectF(0, 0, 30, 12), QPointF(500, 100), 2.0f));
    s.addComponent(figure(Figure::ELLIPSE, QRectF(0, 0, 30, 12), QPointF(600, 100), 1.0f, 90.0f));
    s.addComponent(figure(Figure::RECTANGLE, QRectF(0, 0, 40, 10), QPointF(700, 100), 1.0f, 90.0f));
    s.addComponent(figure(Figure::CIRCLE, QRectF(0, 0, 0, 10), QPointF(800, 100)));
    const QString path = exported();
    ASSERT_FALSE(path.isEmpty());
    const auto entities = section(path, "ENTITIES");
    const auto ellipses = ofKind(entities, "ELLIPSE");
    const auto circles = ofKind(entities, "CIRCLE");
    ASSERT_EQ(ellipses.size(), 4);
    ASSERT_EQ(circles.size(), 2) << "a circle without width writes nothing";

    struct Expected
    {
        // The axis is the vector from the centre to the end of the longer half axis, and the ratio
        // is the shorter one divided by it: 12 / 30 = 0.4. For the upright ellipse of 12 by 30 the
        // axis therefore points down, (0, -15).
        QPointF centre, axis;
        double ratio;
    };
    const Expected expected[] = {
        {{115, -106}, {15, 0}, 0.4},
        {{206, -115}, {0, -15}, 0.4},
        {{500 + 30, -(100 + 12)}, {30, 0}, 0.4}, // centre and axes scaled
        {{600 - 6, -(100 + 15)}, {0, -15}, 0.4}, // turned by 90 degrees about the position
    };
    // The index ties the entities to the components by the order in which they were added. For the
    // last ellipse the local centre (15, 6) turns by 90 degrees into (-6, 15), which from (600,
    // 100) gives (594, 115) and in the drawing (594, -115).
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(near(QPointF(ellipses[i].number(10), ellipses[i].number(20)), expected[i].centre))
            << i << ": " << ellipses[i].number(10) << ", " << ellipses[i].number(20);
        EXPECT_TRUE(near(QPointF(ellipses[i].number(11), ellipses[i].number(21)), expected[i].axis))
            << i << ": " << ellipses[i].number(11) << ", " << ellipses[i].number(21);
        EXPECT_NEAR(ellipses[i].number(40), expected[i].ratio, 1e-6);
        EXPECT_NEAR(ellipses[i].number(41), 0.0, 1e-12);
        // Plain rounding to six digits would turn 6.2831853 into 6.28319, more than a whole turn.
        // The end must stay at or below 2 pi and still lie within 1e-5 of it, as 6.28318 does.
        EXPECT_LE(ellipses[i].number(42), 2 * M_PI) << "a whole turn as the file states it";
        EXPECT_GT(ellipses[i].number(42), 2 * M_PI - 1e-5);
    }
    EXPECT_TRUE(near(QPointF(circles[0].number(10), circles[0].number(20)), QPointF(307, -107)));
    EXPECT_NEAR(circles[0].number(40), 7.0, 1e-9);
    EXPECT_TRUE(near(QPointF(circles[1].number(10), circles[1].number(20)), QPointF(410, -110))) << "centre scaled";
    EXPECT_NEAR(circles[1].number(40), 10.0, 1e-9) << "radius scaled";

    // The turned rectangle: (40 x 10) about (700, 100) by 90 degrees spans x 690..700, y 100..140.
    const auto lines = ofKind(entities, "LINE");
    ASSERT_EQ(lines.size(), 4);
    // The outline starts at the corner that was the top left one before turning and follows the
    // sides in drawing order. The modulo lets the fourth line end where the first began.
    const QList<QPointF> corners = {dxf({700, 100}), dxf({700, 140}), dxf({690, 140}), dxf({690, 100})};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(near(startOf(lines[i]), corners[i])) << i;
        EXPECT_TRUE(near(endOf(lines[i]), corners[(i + 1) % 4])) << i;
    }
}

TEST_F(SheetDxf, kindsWithoutADxfFormWriteNothing)
{
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 2);
    auto group = std::make_shared<GroupSheet>();
    group->setPosition(100, 100);
    s.addComponent(group);
    auto image = std::make_shared<ImageSheet>();
    image->setPosition(100, 300);
    s.addComponent(image);
    auto table = std::make_shared<TableSheet>(QFont(), QList<QList<QString>>{{"a", "b"}, {"c", "d"}});
    table->setPosition(100, 500);
    s.addComponent(table);
    // The group takes the list by address, so the list is a named variable that stays alive
    // through the export.
    QList<std::shared_ptr<ElectricScheme>> schemes = {schemetest::richScheme("A")};
    auto schemeGroup = std::make_shared<ElectricSchemeGroup>(&schemes, 1);
    schemeGroup->setPosition(300, 300);
    s.addComponent(schemeGroup);
    const QString path = exported();
    ASSERT_FALSE(path.isEmpty());
    // The export itself succeeds; components without a DXF form are passed over and do not make it
    // fail.
    EXPECT_TRUE(section(path, "ENTITIES").isEmpty());
}

TEST_F(SheetDxf, schemeProjectionsWriteTheirDrawingOnTheirPage)
{
    Sheet& s = makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 2);
    auto projection = std::make_shared<ElectricSchemeProjection>(schemetest::richScheme("RG"), false);
    projection->setPosition(QVector2D(onPage(1, 100, 100)));
    s.addComponent(projection);
    projection->setScale(0.1f, false);
    ASSERT_NE(projection->getSchemeItem(), nullptr);
    const QString path = exported();
    ASSERT_FALSE(path.isEmpty());
    const auto entities = section(path, "ENTITIES");
    // Expected entities are counted from the model: one line per wire and four per block, and
    // within the elements one per line and four per rectangle. Texts count once per line of a
    // label, blank lines included, since split keeps empty parts.
    int lines = projection->getWires().size() + 4 * projection->getBlocks()->size();
    int texts = 0;
    for (const auto& record : *projection->getElectricElements()) {
        lines += record.lines.size() + 4 * record.rectangles.size();
        for (const auto& label : record.labels)
            texts += label->getLabel().split('\n').size();
    }
    for (const auto& label : *projection->getElectricLabels())
        texts += label->getLabel().split('\n').size();
    // Guards the comparison below: a scheme without content would match a file without entities
    // and prove nothing.
    EXPECT_GT(lines, 4);
    EXPECT_EQ(ofKind(entities, "LINE").size(), lines);
    EXPECT_EQ(ofKind(entities, "CIRCLE").size(), projection->getNodes()->size());
    EXPECT_EQ(ofKind(entities, "TEXT").size(), texts);

    // Page 2 stands beside page 1: the first wire moved by that page's offset.
    const SheetPage first = s.getSiteNo(0);
    // The second page's grid cell begins 1.05 page widths to the right at the top, so the offset
    // takes the projection from its place in the stack up and to the side.
    const QPointF offset = QPointF(double(float(double(first.getWidth()) * 1.05)), 0) - s.getSiteNo(1).getPosition();
    const QLineF wire = projection->getWires().first();
    const double k = double(projection->getScale());
    const QPointF o = projection->getOrigin() + offset;
    // Wire points are in the scheme's own coordinates. They are scaled first, by 0.1 here, then
    // added to the projection's origin on the sheet, and finally shifted to the grid cell.
    const QPointF a = dxf(o + k * wire.p1());
    bool found = false;
    for (const Record& line : ofKind(entities, "LINE"))
        found = found || near(startOf(line), a);
    EXPECT_TRUE(found);
}

TEST_F(SheetDxf, projectionModeWithoutLinesWritesTheEmptyExtentAndNoEntity)
{
    const QString path = dir.filePath("projection.dxf");
    DxfWriter writer(path);
    ASSERT_TRUE(writer.write(std::make_shared<SheetDxfInterface>(std::make_shared<ModelviewProjection>())));
    const auto header = section(path, "HEADER");
    // Without a sheet there is no page to give the extents, and without lines nothing widens them.
    // The minimum stays above the maximum, which marks an empty drawing.
    EXPECT_EQ(headerPoint(header, "$EXTMIN"), QPointF(1e10, 1e10));
    EXPECT_EQ(headerPoint(header, "$EXTMAX"), QPointF(-1e10, -1e10));
    EXPECT_EQ(headerValue(header, "$ORTHOMODE", 70).trimmed(), "1");
    EXPECT_TRUE(section(path, "ENTITIES").isEmpty());
    const auto styles = ofKind(section(path, "TABLES"), "STYLE");
    ASSERT_EQ(styles.size(), 1);
    EXPECT_EQ(styles[0].value(2).toUpper(), "STANDARD");
}

TEST_F(SheetDxf, failedExportsGiveFalseAndLeaveNoFile)
{
    makeSheet(PaperSheet::A4, PaperSheet::PORTRAIT, 1);
    // Extreme but valid content, 1048576 characters and a segment 2e12 long, must still be
    // exported. The file also serves as the one that has to remain in the folder after the
    // failures below.
    sheet->addComponent(text(QString(1 << 20, QLatin1Char('x')), QFont(), QPointF(100, 100)));
    sheet->addComponent(figure(Figure::SEGMENT, QRectF(-1e12, 0, 2e12, 0), QPointF(100, 100)));
    EXPECT_TRUE(exported(QStringLiteral("large.dxf")).size() > 0) << "a megabyte of text and extreme figures";
    // A folder that bears the target's name makes the file impossible to create there. The other
    // failing export names a folder that does not exist.
    QDir(dir.path()).mkdir("taken.dxf");
    EXPECT_TRUE(exported(QStringLiteral("missing/folder/x.dxf")).isEmpty());
    EXPECT_TRUE(exported(QStringLiteral("taken.dxf")).isEmpty());
    // Hidden files are listed too, so a temporary file left by a failed export would show up. The
    // folder taken.dxf is not listed, because the filter asks for files.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"large.dxf"});
    // Latin-1 maps each byte to one character, so the search below sees the whole file whatever
    // its encoding. It looks for numbers that became infinite or undefined on the way from the
    // extreme segment.
    const QString whole = QString::fromLatin1([&] {
        QFile f(dir.filePath("large.dxf"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
    EXPECT_FALSE(whole.contains("nan", Qt::CaseInsensitive));
    EXPECT_FALSE(whole.contains("inf", Qt::CaseInsensitive));
}
