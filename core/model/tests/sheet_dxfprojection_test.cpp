// Model-view projections and their dimensions in DXF drawings: on a sheet of several pages, and a
// projection alone in millimetres, read back here and by ezdxf and LibreCAD.

#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/sheetdxfinterface.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/tests/dimension2testsupport.h"
#include "core/model/tests/dxfrecords.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/model/tests/sheetdxftestsupport.h"
#include "io/dxf/dxfwriter.h"
#include "io/exportmetadata.h"
#include "io/tests/librecadrender.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

#ifdef ZOK_HAVE_DXFLIB
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#endif

using namespace dimension2test;
using namespace dxfrecords;
using sheetdxftest::arrow;
using sheetdxftest::figure;
using sheetdxftest::text;

namespace {

using sheetdxftest::near;

/// How many LINE records run from a to b (DXF coordinates).
int linesFromTo(const QList<Record>& lines, const QPointF& a, const QPointF& b)
{
    // Endpoints are matched in order, so a line stored from b to a isn't counted. Groups 10 and 20
    // hold the start, 11 and 21 the end.
    int n = 0;
    for (const Record& line : lines)
        n += near(QPointF(line.number(10), line.number(20)), a) && near(QPointF(line.number(11), line.number(21)), b)
                 ? 1
                 : 0;
    return n;
}

// The scene's y grows downwards and the DXF's upwards, so a scene point (300, 400) is looked for
// at (300, -400). Any shift or scaling has to be applied before the flip.
QPointF flipped(const QPointF& p)
{
    return QPointF(p.x(), -p.y());
}

// Both texts go beyond ASCII, and the audit below looks for their first letters as escapes, so
// changing either string means changing those expectations too.
const QString POLISH = QString::fromUtf8("Rozdzielnica zażółć gęślą jaźń");
const QString RUSSIAN = QString::fromUtf8("Распределительный щит");

/// Three pages holding every kind the export writes, with Polish and Russian texts and a control
/// character.
void fillEveryKind(Sheet& s, const std::function<QPointF(int, double, double)>& onPage)
{
    // The two line breaks put an empty line between the Polish and the Russian text. Page numbers
    // passed to onPage count from 0 and run to 2 here, so the sheet must already have three pages.
    s.addComponent(text(POLISH + "\n\n" + RUSSIAN, QFont(QStringLiteral("Arial"), 14), onPage(0, 100, 100)));
    // The hex escape ends at the z, which is no hex digit, so the string holds exactly one control
    // character, U+0001. A following letter from a to f would be swallowed by the escape.
    s.addComponent(text(QStringLiteral("Steuer\x01zeichen"), QFont(QStringLiteral("Times New Roman"), 12),
                        onPage(0, 100, 300), 30.0f));
    s.addComponent(figure(Figure::SEGMENT, QRectF(0, 0, 200, 80), onPage(0, 400, 100)));
    s.addComponent(figure(Figure::RECTANGLE, QRectF(0, 0, 120, 60), onPage(1, 100, 100), 1.5f, 20.0f));
    s.addComponent(figure(Figure::CIRCLE, QRectF(0, 0, 80, 80), onPage(1, 400, 100)));
    s.addComponent(figure(Figure::ELLIPSE, QRectF(0, 0, 160, 60), onPage(1, 400, 300), 1.0f, 30.0f));
    s.addComponent(arrow(POLISH, onPage(2, 300, 300), onPage(2, 500, 150)));
    auto projection = std::make_shared<ElectricSchemeProjection>(schemetest::richScheme("RG"), false);
    projection->setPosition(QVector2D(onPage(2, 100, 300)));
    s.addComponent(projection);
    projection->setScale(0.1f, false);
}

// googletest builds a new fixture for each test, so every test starts with an empty directory and
// its own scene, and fixed names such as "ours.dxf" can't meet those of another test.
class ProjectionDxf : public ProjectedBoxes
{
protected:
    void SetUp() override
    {
        // The base class is set up first because overriding SetUp replaces its version. A fatal
        // failure here keeps the test body from running.
        ProjectedBoxes::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    QTemporaryDir dir;
    // Being a member, the scene outlives the sheets and projections local to a test body, which
    // are handed its address.
    QGraphicsScene scene;
};

} // namespace

// The expected DXF position of each line is worked out from the scene geometry, then looked up
// among the LINE records. Projection and dimension share one offset, so the test fails if the
// export shifts one of them differently from the other.
TEST_F(ProjectionDxf, aProjectionAndItsDimensionMoveWithTheirPage)
{
    Sheet sheet(PaperSheet::A3);
    sheet.setPaperOrientation(PaperSheet::LANDSCAPE);
    while (sheet.getPagesCount() < 5)
        sheet.addNewPage(false);
    // Both on page 4, which the DXF puts in the second row, first column.
    auto projection = view(ModelviewProjection::PT_FRONT, &scene);
    // getSiteNo counts from 0, so 3 is page 4. Adding the page's own position makes the 300, 300
    // relative to that page.
    projection->translate(QVector2D(sheet.getSiteNo(3).getPosition() + QPointF(300, 300)), false);
    auto dimension = std::make_shared<DimensionSheet2>(
        pointTarget(projection, gp_Pnt(0, 50, 20)), pointTarget(projection, gp_Pnt(100, 50, 20)),
        projection->getOrigin() + QPointF(25, -60), QFont(QStringLiteral("Arial Narrow"), 9), QColor(Qt::black), false,
        DimensionSheet2::X2D, DimensionSheet2::Distance);
    sheet.addComponent(projection);
    sheet.addComponent(dimension);
    sheet.setScene(&scene);
    sheet.updateComponents(true);
    // The offset below is computed for page index 3 and holds only if both components really stand
    // there.
    ASSERT_EQ(sheet.findPageByComponent(projection), 3);
    ASSERT_EQ(sheet.findPageByComponent(dimension), 3);

    const QString path = dir.filePath("sheet.dxf");
    ExportMetadata metadata;
    ASSERT_TRUE(sheet.exportToDxf(path, metadata));
    const auto entities = section(path, "ENTITIES");
    const auto lines = ofKind(entities, "LINE");

    const SheetPage first = sheet.getSiteNo(0);
    // The second row starts 1.05 page heights below the first: for a page 1000 units high, at
    // about 1050. The x is 0 for the first column. The value passes through float so that the
    // expectation is rounded to single precision.
    const QPointF cell(0, double(float(double(first.getHeight()) * 1.05)));
    // Takes a scene point on page 4 to its DXF cell, still with y downwards. With pages 1000 high,
    // a point 300 right of and 300 below the page's corner becomes (300, 1350), and after flipping
    // (300, -1350).
    const QPointF offset = cell - sheet.getSiteNo(3).getPosition();
    // The projection's lines are relative to its origin and unscaled, so each end is scaled by s
    // and then added to the shifted origin.
    const QPointF origin = projection->getOrigin() + offset;
    const double s = double(projection->getScale());
    const QVector<QLineF> drawing = projection->getLines();
    // Without this, an empty drawing would pass the loop below without checking anything.
    ASSERT_FALSE(drawing.isEmpty());
    for (const QLineF& l : drawing)
        EXPECT_GE(linesFromTo(lines, flipped(origin + s * l.p1()), flipped(origin + s * l.p2())), 1);
    // Unlike the projection's lines, these are already in scene coordinates: only the page offset
    // is added, with no origin or scale.
    const QList<QLineF> measure = dimension->getLines() + dimension->getArrows();
    ASSERT_FALSE(measure.isEmpty());
    for (const QLineF& l : measure)
        EXPECT_GE(linesFromTo(lines, flipped(l.p1() + offset), flipped(l.p2() + offset)), 1)
            << "the dimension moves with its projection";
    // The searches above accept one match or more, since lines may coincide. The exact total then
    // rules out surplus LINE records, such as a page border or lines written twice.
    EXPECT_EQ(lines.size(), drawing.size() + measure.size());

    const auto texts = ofKind(entities, "TEXT");
    ASSERT_EQ(texts.size(), 1);
    // Group 1 is the text itself and group 7 the name of its style. Here "Arial Narrow" becomes
    // STYLEARIALNARROW: a prefix, then the family in capitals without its space.
    EXPECT_EQ(texts[0].value(1), dimension->getText());
    EXPECT_EQ(texts[0].value(7), "STYLEARIALNARROW");
}

// No page is involved, so the expected coordinates are just the projection's own lines divided by
// the scene units per millimetre, with y negated; neither origin nor scale enters.
TEST_F(ProjectionDxf, aProjectionAloneIsWrittenInMillimetres)
{
    auto projection = view(ModelviewProjection::PT_FRONT, &scene);
    const QString path = dir.filePath("projection.dxf");
    DxfWriter writer(path);
    ASSERT_TRUE(writer.write(std::make_shared<SheetDxfInterface>(projection)));

    const double c = double(Sheet::calibrationMultiplier);
    const QVector<QLineF> drawing = projection->getLines();
    ASSERT_FALSE(drawing.isEmpty());
    // The bounds start inverted, so the first point replaces all four. They are gathered after y
    // is negated, which makes minY the lowest point in DXF terms.
    double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
    for (const QLineF& l : drawing)
        for (const QPointF& p : {l.p1(), l.p2()}) {
            minX = std::min(minX, p.x() / c);
            maxX = std::max(maxX, p.x() / c);
            minY = std::min(minY, -p.y() / c);
            maxY = std::max(maxY, -p.y() / c);
        }
    // The drawing's own coordinates in millimetres: the front view of the 100 x 50 box and, beside it,
    // the rim (radius 5) of the cylinder standing on (200, 0, 0).
    EXPECT_NEAR(maxX - minX, 205.0, 0.01);
    // In y the box reaches 50 and the rim, centred on 0, goes down to -5, giving 55. The rim
    // consists of straight lines whose ends can fall short of the true extreme, hence the wider
    // tolerance.
    EXPECT_NEAR(maxY - minY, 55.0, 0.1);

    const auto header = section(path, "HEADER");
    // Each header variable is a record whose kind is the variable's name, with its point in groups
    // 10 and 20.
    for (const Record& r : header) {
        if (r.kind == "$EXTMIN") {
            EXPECT_TRUE(near(QPointF(r.number(10), r.number(20)), QPointF(minX, minY)));
        }
        if (r.kind == "$EXTMAX") {
            EXPECT_TRUE(near(QPointF(r.number(10), r.number(20)), QPointF(maxX, maxY)));
        }
    }
    const auto lines = ofKind(section(path, "ENTITIES"), "LINE");
    // The loop below indexes both lists together, so their lengths must agree first. It also pins
    // order and direction: record i must be line i, start to start and end to end.
    ASSERT_EQ(lines.size(), drawing.size());
    for (int i = 0; i < drawing.size(); ++i) {
        EXPECT_TRUE(near(QPointF(lines[i].number(10), lines[i].number(20)),
                         QPointF(drawing[i].x1() / c, -drawing[i].y1() / c)));
        EXPECT_TRUE(near(QPointF(lines[i].number(11), lines[i].number(21)),
                         QPointF(drawing[i].x2() / c, -drawing[i].y2() / c)));
    }
    EXPECT_EQ(ofKind(section(path, "TABLES"), "STYLE").size(), 1) << "the writer's one default style";
}

// ezdxf reads our file and writes the same lines into a fresh drawing. If LibreCAD prints both
// alike, our file's surrounding structure does not disturb how its lines are shown.
TEST_F(ProjectionDxf, librecadPrintsAProjectionLikeItsEzdxfTwin)
{
    // GTEST_SKIP leaves the test at once, so the tools are looked for before any file is written.
    if (QStandardPaths::findExecutable(QStringLiteral("librecad")).isEmpty())
        GTEST_SKIP() << "librecad is not installed (Debian package librecad)";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed (Debian package poppler-utils)";
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    auto projection = view(ModelviewProjection::PT_ISOMETRIC, &scene);
    const QString ours = dir.filePath("ours.dxf");
    DxfWriter writer(ours);
    ASSERT_TRUE(writer.write(std::make_shared<SheetDxfInterface>(projection)));

    // ezdxf audits our file and writes its lines again into a drawing of its own.
    const char* script = R"(
import sys, ezdxf
source, target = sys.argv[1:3]
doc = ezdxf.readfile(source)
auditor = doc.audit()
for error in auditor.errors:
    print("ERROR", error.code, error.message)
twin = ezdxf.new("R2000", units=0)
twin.encoding = doc.encoding
twin.layouts.get("Layout1").page_setup(size=(297, 210), margins=(0, 0, 0, 0), units="mm")
msp = twin.modelspace()
for e in doc.modelspace():
    if e.dxftype() != "LINE":
        sys.exit("unexpected entity " + e.dxftype())
    msp.add_line(e.dxf.start, e.dxf.end)
twin.saveas(target)
sys.exit(1 if auditor.has_errors else 0)
)";
    const QString twin = dir.filePath("twin.dxf");
    QString output;
    // The script ends with a non-zero status on an audit error and also on any entity other than
    // LINE, because the twin would lack that entity and the pictures could not be compared fairly.
    ASSERT_TRUE(librecadrender::run(QStringLiteral("/usr/bin/python3"),
                                    {QStringLiteral("-c"), QString::fromUtf8(script), ours, twin}, &output))
        << output.toStdString();
    EXPECT_FALSE(output.contains("ERROR")) << output.toStdString();

    QString error;
    const QImage ourPicture = librecadrender::render(ours, &error);
    ASSERT_FALSE(ourPicture.isNull()) << error.toStdString();
    const QImage twinPicture = librecadrender::render(twin, &error);
    ASSERT_FALSE(twinPicture.isNull()) << error.toStdString();
    ASSERT_EQ(ourPicture.size(), twinPicture.size());
    const librecadrender::Comparison c = librecadrender::compare(ourPicture, twinPicture);
    std::cout << c << std::endl;
    // Two blank pictures would agree perfectly, so ours must first show a real amount of ink.
    EXPECT_GT(c.darkOurs, 2000) << c;
    // At most half a percent of the twin's dark pixels may differ, in whole numbers: 10000 dark
    // pixels allow 50. A blank twin allows none.
    EXPECT_LE(c.differing, c.darkTwin / 200) << c;
}

// One file is read four ways: by the record parser here, by ezdxf's audit, by dxflib, and by
// LibreCAD beside a twin. The parser's entity counts are the reference for the audit and for
// dxflib.
TEST_F(ProjectionDxf, everyKindPassesTheAuditLoadsInDxflibAndPrintsLikeItsEzdxfTwin)
{
    Sheet sheet(PaperSheet::A4);
    sheet.setPaperOrientation(PaperSheet::LANDSCAPE);
    // fillEveryKind and the description below use page indexes up to 2, so three pages must exist
    // before anything is placed.
    while (sheet.getPagesCount() < 3)
        sheet.addNewPage(false);
    auto projection = view(ModelviewProjection::PT_FRONT, &scene);
    projection->translate(QVector2D(sheet.getSiteNo(1).getPosition() + QPointF(100, 300)), false);
    auto dimension = std::make_shared<DimensionSheet2>(
        pointTarget(projection, gp_Pnt(0, 50, 20)), pointTarget(projection, gp_Pnt(100, 50, 20)),
        projection->getOrigin() + QPointF(25, -60), QFont(QStringLiteral("Arial Narrow"), 9), QColor(Qt::black), false,
        DimensionSheet2::X2D, DimensionSheet2::Distance);
    sheet.addComponent(projection);
    sheet.addComponent(dimension);
    sheet.setScene(&scene);
    sheet.updateComponents(true);
    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 10), 0,
                                                                   QString::fromUtf8("Wykaz części"));
    for (const auto& entry : {qMakePair(QStringLiteral("1"), QString::fromUtf8("Obudowa stalowa")),
                              qMakePair(QStringLiteral("2"), QString::fromUtf8("Wyłącznik główny"))}) {
        auto item = std::make_shared<DescriptionItem>();
        item->index = entry.first;
        item->name = entry.second;
        item->amount = 1;
        description->addItem(item);
    }
    description->setPosition(QVector2D(sheet.getSiteNo(2).getPosition() + QPointF(500, 300)));
    sheet.addComponent(description);
    // Positions are given from the corner of page p, counted from 0, and turned into scene
    // coordinates here. The sheet is captured by reference, which is fine as the function is used
    // only during this call.
    fillEveryKind(sheet,
                  [&sheet](int p, double x, double y) { return sheet.getSiteNo(p).getPosition() + QPointF(x, y); });
    // Checked before the export, so that a misplaced component shows up here and not as a puzzling
    // count later.
    for (const auto& component : *sheet.getComponents())
        ASSERT_GE(sheet.findPageByComponent(component), 0) << "every component stands on a page";

    const QString ours = dir.filePath("ours.dxf");
    ExportMetadata metadata;
    ASSERT_TRUE(sheet.exportToDxf(ours, metadata));
    const auto entities = section(ours, "ENTITIES");
    // The projection accounts for only part of the lines. More than 20 others must come from the
    // dimension, the figures, the scheme and the description.
    EXPECT_GT(ofKind(entities, "LINE").size(), projection->getLines().size() + 20);
    bool described = false;
    for (const Record& t : ofKind(entities, "TEXT"))
        described = described || t.value(1).contains("Obudowa");
    EXPECT_TRUE(described) << "the technical description's text";

    // A condition and not a skip, because the dxflib checks after it do not need Python.
    if (haveEzdxf()) {
        int code = 0;
        const QString out = sheetdxftest::runPython(sheetdxftest::auditScript, {ours}, &code);
        EXPECT_EQ(code, 0) << out.toStdString();
        EXPECT_FALSE(out.contains("ERROR")) << out.toStdString();
        for (const char* kind : {"LINE", "CIRCLE", "ELLIPSE", "TEXT"})
            EXPECT_TRUE(out.contains(QStringLiteral("%1 %2\n").arg(kind).arg(ofKind(entities, kind).size())))
                << kind << "\n"
                << out.toStdString();
        EXPECT_TRUE(out.contains("TEXT Rozdzielnica za\\u017c\\xf3\\u0142\\u0107")) << out.toStdString();
        EXPECT_TRUE(out.contains("TEXT \\u0420\\u0430\\u0441")) << out.toStdString();
        // The control character must be gone, with both halves of the word joined and nothing
        // after them.
        EXPECT_TRUE(out.contains("TEXT Steuerzeichen\n")) << out.toStdString();
    }
#ifdef ZOK_HAVE_DXFLIB
    // The adapter supplies empty handlers for everything else, so only these four kinds are
    // counted and other callbacks pass unnoticed.
    struct Counter : DL_CreationAdapter
    {
        int lines = 0, circles = 0, ellipses = 0, texts = 0;
        void addLine(const DL_LineData&) override { ++lines; }
        void addCircle(const DL_CircleData&) override { ++circles; }
        void addEllipse(const DL_EllipseData&) override { ++ellipses; }
        void addText(const DL_TextData&) override { ++texts; }
    } counter;
    DL_Dxf dxflib;
    ASSERT_TRUE(dxflib.in(ours.toStdString(), &counter));
    // Two independent readers must find the same number of entities. An entity that dxflib drops
    // or misreads as another kind shows as a difference here.
    EXPECT_EQ(counter.lines, ofKind(entities, "LINE").size());
    EXPECT_EQ(counter.circles, ofKind(entities, "CIRCLE").size());
    EXPECT_EQ(counter.ellipses, ofKind(entities, "ELLIPSE").size());
    EXPECT_EQ(counter.texts, ofKind(entities, "TEXT").size());
#endif

    // The skips come this late because the checks above need neither LibreCAD nor pdftoppm. What
    // they found still counts when the picture comparison is left out.
    if (QStandardPaths::findExecutable(QStringLiteral("librecad")).isEmpty())
        GTEST_SKIP() << "librecad is not installed (Debian package librecad)";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed (Debian package poppler-utils)";
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const QString twin = dir.filePath("twin.dxf");
    int code = 0;
    const QString out = sheetdxftest::runPython(sheetdxftest::twinScript, {ours, twin}, &code);
    ASSERT_EQ(code, 0) << out.toStdString();
    QString error;
    const QImage ourPicture = librecadrender::render(ours, &error);
    ASSERT_FALSE(ourPicture.isNull()) << error.toStdString();
    const QImage twinPicture = librecadrender::render(twin, &error);
    ASSERT_FALSE(twinPicture.isNull()) << error.toStdString();
    ASSERT_EQ(ourPicture.size(), twinPicture.size());
    const librecadrender::Comparison c = librecadrender::compare(ourPicture, twinPicture);
    std::cout << c << std::endl;
    EXPECT_GT(c.darkOurs, 2000) << c;
    EXPECT_LE(c.differing, c.darkTwin / 200) << c;
}

namespace {

/// The dark pixels of a picture and the rectangle they span.
struct Ink
{
    long dark = 0;
    // Stays a null rectangle, of width and height 0, when the picture has no dark pixel.
    QRect span;
};

// Reads one byte per pixel, so the picture must be 8-bit greyscale; with a wider format x would
// step through colour channels. Values of 128 and above count as paper, which leaves out the pale
// fringes of smoothed lines.
Ink inkOf(const QImage& picture)
{
    Ink ink;
    // The bounds start outside the picture on the opposite sides, so the first dark pixel sets all
    // four: one at (3, 4) gives left and right 3, top and bottom 4.
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const uchar* row = picture.constScanLine(y);
        for (int x = 0; x < picture.width(); ++x)
            if (row[x] < 128) {
                ++ink.dark;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    // A rectangle built from two corner points includes both, so a single pixel has width 1. With
    // no ink the starting bounds would form a meaningless inverted rectangle.
    if (ink.dark > 0)
        ink.span = QRect(QPoint(left, top), QPoint(right, bottom));
    return ink;
}

} // namespace

/// A reader that prints the drawing as it lies, not fitted to the page, finds the first page of a
/// sheet on its paper at full size, and a projection alone on its paper a margin from the corner.
TEST_F(ProjectionDxf, librecadsDefaultPrintFindsTheSheetAndTheProjectionOnThePaper)
{
    if (QStandardPaths::findExecutable(QStringLiteral("librecad")).isEmpty())
        GTEST_SKIP() << "librecad is not installed (Debian package librecad)";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed (Debian package poppler-utils)";

    // A frame 5 mm inside the edges of an A4 page in portrait: all four sides are on the paper only
    // when the page is printed at full size from the paper's corner.
    Sheet sheet(PaperSheet::A4);
    sheet.setPaperOrientation(PaperSheet::PORTRAIT);
    const double c = double(Sheet::calibrationMultiplier);
    const QPointF corner = sheet.getSiteNo(0).getPosition();
    // c is scene units per millimetre. The margins add up to the paper: 5 + 200 + 5 = 210 wide and
    // 5 + 287 + 5 = 297 high.
    sheet.addComponent(figure(Figure::RECTANGLE, QRectF(0, 0, 200 * c, 287 * c), corner + QPointF(5 * c, 5 * c)));
    sheet.setScene(&scene);
    sheet.updateComponents(true);
    const QString ofSheet = dir.filePath("sheet.dxf");
    ExportMetadata metadata;
    ASSERT_TRUE(sheet.exportToDxf(ofSheet, metadata));

    const auto header = section(ofSheet, "HEADER");
    // Takes the first record of that name. A missing variable is recorded as a failure and yields
    // (0, 0), so the checks after it still run; a fatal assertion can't be used in a lambda that
    // returns a value.
    const auto point = [&header](const char* name) {
        for (const Record& r : header)
            if (r.kind == name)
                return QPointF(r.number(10), r.number(20));
        ADD_FAILURE() << name << " missing";
        return QPointF();
    };
    // The page hangs below the x axis with its upper left corner at the origin, so its bottom lies
    // at -297 mm in scene units. The extents cover the whole page and not just the frame, which
    // would start at 5 mm.
    EXPECT_TRUE(near(point("$EXTMIN"), QPointF(0, -297 * c)));
    EXPECT_TRUE(near(point("$EXTMAX"), QPointF(210 * c, 0)));
    EXPECT_TRUE(near(point("$LIMMIN"), QPointF(0, -297 * c)));
    EXPECT_TRUE(near(point("$LIMMAX"), QPointF(210 * c, 0)));
    // The paper values are in plain millimetres, without the factor c that the drawing's own
    // coordinates carry.
    EXPECT_TRUE(near(point("$PLIMMAX"), QPointF(210, 297)));
    // The drawing's origin is the page's upper left corner, which on paper measured from the lower
    // left is (0, 297). From there the page reaches down exactly to 0.
    EXPECT_TRUE(near(point("$PINSBASE"), QPointF(0, 297)));

    QString error;
    const QImage printed = librecadrender::render(ofSheet, &error, false);
    ASSERT_FALSE(printed.isNull()) << error.toStdString();
    const Ink frame = inkOf(printed);
    EXPECT_GT(frame.dark, 1000) << "a blank page";
    // The frame's sides lie 5 mm in from the edges of the 210 x 297 mm paper.
    EXPECT_GT(frame.span.width(), printed.width() * 8 / 10) << frame.span.width() << " of " << printed.width();
    // At full size the frame takes 200 of 210 mm across and 287 of 297 mm down, about 95 and 97
    // percent, well over the 80 asked. Multiplying before dividing keeps the whole-number bound
    // accurate.
    EXPECT_GT(frame.span.height(), printed.height() * 8 / 10) << frame.span.height() << " of " << printed.height();
    // All four sides must keep clear of the picture's edge pixels. If the frame were shifted off
    // the paper, the sides running that way would be cut at the edge and touch it.
    EXPECT_GT(frame.span.left(), 0);
    EXPECT_GT(frame.span.top(), 0);
    EXPECT_LT(frame.span.right(), printed.width() - 1);
    EXPECT_LT(frame.span.bottom(), printed.height() - 1);

    auto projection = view(ModelviewProjection::PT_FRONT, &scene);
    const QString alone = dir.filePath("projection.dxf");
    DxfWriter writer(alone);
    // The scene still holds the sheet's frame, but the interface is built on the projection alone.
    ASSERT_TRUE(writer.write(std::make_shared<SheetDxfInterface>(projection)));
    const QImage printedAlone = librecadrender::render(alone, &error, false);
    ASSERT_FALSE(printedAlone.isNull()) << error.toStdString();
    // The front view is 205 mm wide, about 69 percent of 297 mm, so more than half the picture's
    // width must be spanned.
    const Ink drawing = inkOf(printedAlone);
    EXPECT_GT(drawing.dark, 1000) << "a blank page";
    // 205 mm of drawing on the 297 mm wide paper.
    EXPECT_GT(drawing.span.width(), printedAlone.width() / 2);
    // Ink in the first column would mean that the drawing starts at or beyond the paper's left
    // edge.
    EXPECT_GT(drawing.span.left(), 0);
}
