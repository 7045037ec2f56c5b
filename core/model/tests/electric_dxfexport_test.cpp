// A scheme written as a DXF drawing, read back by a small group reader here and by other programs.
#include "complextestsupport.h"
#include "dxfrecords.h"
#include "electrictestsupport.h"

#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "io/exportmetadata.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>

#include <cmath>

#ifdef ZOK_HAVE_DXFLIB
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#endif

using namespace dxfrecords;

namespace {

// The folder is deleted with this object, so it has to stay alive for as long as a test reads more
// sections from path. The entities are parsed beforehand and do not need the file. QTemporaryDir
// cannot be copied, which is why the result is handed around by unique_ptr.
struct Exported
{
    QTemporaryDir dir;
    QString path;
    bool ok = false;
    QList<Record> entities;
};

std::unique_ptr<Exported> exportScheme(const std::shared_ptr<ElectricScheme>& scheme)
{
    auto out = std::make_unique<Exported>();
    out->path = out->dir.filePath("scheme.dxf");
    ExportMetadata metadata;
    out->ok = scheme->exportToDxf(out->path, metadata);
    // After a failed export there may be no file to parse. The list then stays empty, and tests
    // that need entities check ok first.
    if (out->ok)
        out->entities = section(out->path, "ENTITIES");
    return out;
}

// Builds a new symbol from the figures in the given order and wraps it in an element already
// registered with the scheme. Tests count on that order to tell which LINE belongs to which
// figure.
std::shared_ptr<ElectricElement> addElement(ElectricScheme& scheme, const QList<std::shared_ptr<Figure2d>>& figures,
                                            quint64 number = 1)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    for (const auto& f : figures)
        symbol->addFigure(f);
    auto element = std::make_shared<ElectricElement>(CUID(), symbol);
    element->setZOKId(ZOKID(CUID(), number));
    scheme.addElectricElement(element);
    return element;
}

// The arc lies on the unit circle around the origin, from (1, 0) through the point at half the
// angle to the point at the full angle. For 60 degrees these are (1, 0), about (0.866, 0.5) and
// (0.5, 0.866).
std::shared_ptr<Arc2d> arcOfDegrees(double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return std::make_shared<Arc2d>(QPointF(1, 0), QPointF(std::cos(a / 2), std::sin(a / 2)),
                                   QPointF(std::cos(a), std::sin(a)), QPointF(0, 0));
}

} // namespace

TEST(ElectricDxfExport, symbolFiguresBecomeLinesAndCircles)
{
    electrictest::SwitchesGuard guard;
    struct Case
    {
        const char* what;
        std::shared_ptr<Figure2d> figure;
        int lines;
        int circles;
    };
    // A closed polygon gives one line per corner and an open one a line fewer, so a single point
    // gives none. The arc counts fit whole steps of 5.625 degrees: 180 / 5.625 = 32, 90 / 5.625 =
    // 16, 60 / 5.625 = 10.67 and so 10, while 5 degrees do not fill one step and nothing is
    // written.
    const Case cases[] = {
        {"segment", std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)), 1, 0},
        {"rectangle", std::make_shared<Rectangle2d>(QPointF(0, 0), QPointF(2, 1)), 4, 0},
        {"closed triangle", std::make_shared<Polygon2d>(QList<QPointF>{{0, 0}, {1, 0}, {0, 1}}, true), 3, 0},
        {"open triangle", std::make_shared<Polygon2d>(QList<QPointF>{{0, 0}, {1, 0}, {0, 1}}, false), 2, 0},
        {"one-point polygon", std::make_shared<Polygon2d>(QList<QPointF>{{0, 0}}, false), 0, 0},
        {"circle", std::make_shared<Circle2d>(QPointF(1, 1), 0.5f), 0, 1},
        {"circle of radius 0", std::make_shared<Circle2d>(QPointF(1, 1), 0.0f), 0, 0},
        {"60 degree arc", arcOfDegrees(60), 10, 0},
        {"quarter arc", arcOfDegrees(90), 16, 0},
        {"half circle", arcOfDegrees(180), 32, 0},
        {"5 degree arc", arcOfDegrees(5), 0, 0},
    };
    for (const Case& c : cases) {
        auto scheme = std::make_shared<ElectricScheme>();
        // A segment after the figure shows that the export goes on.
        addElement(*scheme, {c.figure, std::make_shared<Segment2d>(QPointF(7, 7), QPointF(8, 7))});
        const auto out = exportScheme(scheme);
        ASSERT_TRUE(out->ok) << c.what;
        const auto lines = ofKind(out->entities, "LINE");
        // The extra line is the segment added after the figure under test.
        EXPECT_EQ(lines.size(), c.lines + 1) << c.what;
        EXPECT_EQ(ofKind(out->entities, "CIRCLE").size(), c.circles) << c.what;
        // The next check calls last(), which must not be used on an empty list.
        ASSERT_FALSE(lines.isEmpty());
        // Group code 10 is the start x of a LINE. Only the added segment starts at 7, so figures
        // are written in the order in which they were added to the symbol.
        EXPECT_EQ(lines.last().number(10), 7.0) << c.what << ": the later figure is written last";
    }
}

TEST(ElectricDxfExport, arcChainEndsOnTheArcsEndPoint)
{
    auto scheme = std::make_shared<ElectricScheme>();
    addElement(*scheme, {arcOfDegrees(60)});
    const auto lines = ofKind(exportScheme(scheme)->entities, "LINE");
    ASSERT_EQ(lines.size(), 10);
    EXPECT_NEAR(lines.first().number(10), 1.0, 1e-6);
    EXPECT_NEAR(lines.first().number(20), 0.0, 1e-6);
    // Codes 11 and 21 hold the end point of a LINE. Since 60 degrees is not a whole number of
    // steps, the last line must still reach (cos 60, sin 60) = (0.5, 0.866) and not stop short of
    // it.
    EXPECT_NEAR(lines.last().number(11), 0.5, 1e-5);
    EXPECT_NEAR(lines.last().number(21), std::sqrt(3.0) / 2, 1e-5);
    // The loop starts at the second line because it compares each start with the end before it.
    // The start of the first line was checked above.
    for (int i = 1; i < lines.size(); ++i) {
        EXPECT_NEAR(lines.at(i).number(10), lines.at(i - 1).number(11), 1e-9) << "a chain";
        EXPECT_NEAR(std::hypot(lines.at(i).number(10), lines.at(i).number(20)), 1.0, 1e-5) << "on the circle";
    }
}

TEST(ElectricDxfExport, mirroredElementIsMirroredInXAboutItsOrigin)
{
    for (const bool mirrored : {false, true}) {
        auto scheme = std::make_shared<ElectricScheme>();
        auto element = addElement(*scheme, {std::make_shared<Segment2d>(QPointF(1, 0), QPointF(2, 1))});
        element->setPosition(QPointF(10, 5));
        if (mirrored)
            element->setVerticalMirror(true);
        // pos() is in item coordinates with y down, and DXF has y up, so y is negated. The origin
        // is read back from the element, so the test does not depend on how setPosition rounds or
        // converts.
        const QPointF origin(element->pos().x(), -element->pos().y());
        const auto lines = ofKind(exportScheme(scheme)->entities, "LINE");
        ASSERT_EQ(lines.size(), 1);
        // Mirroring flips the sign of x relative to the origin and leaves y alone. The segment (1,
        // 0) to (2, 1) then runs from origin + (-1, 0) to origin + (-2, 1).
        const double k = mirrored ? -1 : 1;
        EXPECT_NEAR(lines[0].number(10), origin.x() + k * 1, 1e-5) << mirrored;
        EXPECT_NEAR(lines[0].number(20), origin.y() + 0, 1e-5) << mirrored;
        EXPECT_NEAR(lines[0].number(11), origin.x() + k * 2, 1e-5) << mirrored;
        EXPECT_NEAR(lines[0].number(21), origin.y() + 1, 1e-5) << mirrored;
    }
}

TEST(ElectricDxfExport, labelLinesNodesWiresBlocksAndStyles)
{
    electrictest::SwitchesGuard guard;
    auto scheme = std::make_shared<ElectricScheme>();
    QFont arial(QStringLiteral("Arial"), 12);
    // The empty middle line is deliberate: every line of a label becomes a TEXT of its own, so
    // this label gives three.
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("first\n\nthird"), arial, gp_Pnt(3, 4, 0));
    scheme->addElectricLabel(label);

    auto node = std::make_shared<ElectricNode>(Vec2f(1, 2));
    // This makes the lone node drawable, and it is the source of the single CIRCLE checked below.
    node->setForceDraw(true);
    scheme->addElectricNode(node);

    auto wire = std::make_shared<ElectricWire>();
    wire->addSegment(std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(0, 5, 0), false));
    wire->setWireType(ElectricWire::USER_DEFINED);
    wire->setDescription(QStringLiteral("3x2.5"));
    // No label uses this font. Styles are made from label fonts, so the description has to fall
    // back to STANDARD.
    wire->setDescriptionFont(QFont(QStringLiteral("Courier New"), 10));
    scheme->addElectricWire(wire);

    const auto out = exportScheme(scheme);
    ASSERT_TRUE(out->ok);
    const auto texts = ofKind(out->entities, "TEXT");
    // Three lines from the label and one wire description. The labels are written first, so the
    // description is at index 3.
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0].value(1), QStringLiteral("first"));
    EXPECT_EQ(texts[1].value(1), QString()) << "the empty middle line is written too";
    EXPECT_EQ(texts[2].value(1), QStringLiteral("third"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].value(7), QStringLiteral("STYLEARIAL"));
        EXPECT_NEAR(texts[i].number(10), texts[0].number(10), 1e-9) << "one left edge";
    }
    // DXF has y pointing up, so later lines of a label need smaller y values.
    EXPECT_GT(texts[0].number(20), texts[1].number(20)) << "lines go down";
    EXPECT_GT(texts[1].number(20), texts[2].number(20));
    EXPECT_EQ(texts[3].value(1), QStringLiteral("3x2.5"));
    EXPECT_EQ(texts[3].value(7), QStringLiteral("STANDARD")) << "a description font no label uses";

    const auto circles = ofKind(out->entities, "CIRCLE");
    ASSERT_EQ(circles.size(), 1);
    // Code 40 is the radius of a CIRCLE.
    EXPECT_NEAR(circles[0].number(40), 0.04, 1e-7);
    EXPECT_NEAR(circles[0].number(10), 1, 1e-6);
    EXPECT_NEAR(circles[0].number(20), 2, 1e-6);
    const auto lines = ofKind(out->entities, "LINE");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].number(21), 5.0) << "wires are written in scheme coordinates";

    // Text styles are stored in the TABLES section and not among the entities. Code 2 is the
    // style's name, which a TEXT refers to with code 7, and code 3 is its font file.
    const auto styles = ofKind(section(out->path, "TABLES"), "STYLE");
    QStringList names;
    for (const auto& s : styles)
        names << s.value(2);
    EXPECT_TRUE(names.contains("STYLEARIAL")) << names.join(',').toStdString();
    for (const auto& s : styles) {
        if (s.value(2) == "STYLEARIAL") {
            EXPECT_EQ(s.value(3), QStringLiteral("ARIAL.TTF"));
        }
    }
}

TEST(ElectricDxfExport, headerCarriesTheSchemeExtent)
{
    auto scheme = std::make_shared<ElectricScheme>();
    // A scheme without content is a valid export: the call succeeds and the ENTITIES section is
    // empty.
    const auto empty = exportScheme(scheme);
    ASSERT_TRUE(empty->ok);
    EXPECT_TRUE(empty->entities.isEmpty());
    auto block = std::make_shared<ElectricBlock>();
    block->set(QPointF(0, 0), QPointF(4, 3));
    scheme->addElectricBlock(block);
    const auto out = exportScheme(scheme);
    const auto header = section(out->path, "HEADER");
    const QRectF bounds = scheme->getBoundingRect();
    // The block starts at the origin and extends downwards in item coordinates. In DXF the drawing
    // therefore covers x from 0 to the width and y from minus the height to 0, so the maximum y is
    // 0 and the minimum x is 0.
    for (const auto& r : header) {
        if (r.kind == "$EXTMAX") {
            EXPECT_NEAR(r.number(10), bounds.width(), 1e-6);
            EXPECT_EQ(r.number(20), 0.0);
        } else if (r.kind == "$EXTMIN") {
            EXPECT_EQ(r.number(10), 0.0);
            EXPECT_NEAR(r.number(20), -bounds.height(), 1e-6);
        } else if (r.kind == "$ORTHOMODE") {
            // Integer values may be padded with blanks in a DXF file, so the text is trimmed
            // before it is compared.
            EXPECT_EQ(r.value(70).trimmed(), "1");
        }
    }
    EXPECT_EQ(ofKind(out->entities, "LINE").size(), 4) << "the block frame";
}

TEST(ElectricDxfExport, headerExtentsCoverADrawingAwayFromTheOriginAndItsLabels)
{
    // The bounding rectangle's size alone, laid from the origin, misses a drawing that lies left of or
    // above it; the label's letters stand beyond its anchor.
    auto scheme = std::make_shared<ElectricScheme>();
    auto block = std::make_shared<ElectricBlock>();
    // In item coordinates y runs from -5 to -1, which is 1 to 5 in DXF. The block thus lies left
    // of and above the origin, while the label on the right pushes the extent the other way.
    block->set(QPointF(-7, -5), QPointF(-2, -1));
    scheme->addElectricBlock(block);
    electrictest::SwitchesGuard guard;
    scheme->addElectricLabel(std::make_shared<ElectricLabel>(QStringLiteral("Q1 main switch"),
                                                             QFont(QStringLiteral("Arial"), 12), gp_Pnt(3, 2, 0)));
    const auto out = exportScheme(scheme);
    ASSERT_TRUE(out->ok);
    // The values start at 0, so a header without $EXTMIN cannot pass: the last check needs a left
    // limit below -6.9.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const auto& r : section(out->path, "HEADER")) {
        if (r.kind == "$EXTMIN") {
            minX = r.number(10);
            minY = r.number(20);
        } else if (r.kind == "$EXTMAX") {
            maxX = r.number(10);
            maxY = r.number(20);
        }
    }
    ASSERT_FALSE(out->entities.isEmpty());
    for (const auto& entity : out->entities) {
        SCOPED_TRACE(entity.kind.toStdString());
        // Codes 10 and 11 are the x values of the first and second point, and the matching y
        // values are found ten codes higher, at 20 and 21.
        for (int code : {10, 11}) {
            // Not every entity has a second point. A missing code must not be taken for a
            // coordinate of 0.
            if (entity.value(code).isEmpty())
                continue;
            EXPECT_GE(entity.number(code), minX - 1e-9);
            EXPECT_LE(entity.number(code), maxX + 1e-9);
            EXPECT_GE(entity.number(code + 10), minY - 1e-9);
            EXPECT_LE(entity.number(code + 10), maxY + 1e-9);
        }
        // The insertion point of a TEXT lies at the foot of its letters, so the height in code 40
        // is added to get their top.
        if (entity.kind == "TEXT")
            EXPECT_LE(entity.number(20) + entity.number(40), maxY + 1e-9) << "the letters' height is inside";
    }
    EXPECT_LT(minX, -6.9) << "the block's left side";
}

TEST(ElectricDxfExport, exportToDxfReturnsTheWritersResult)
{
    // The writer's failure is the export's failure, and nothing is left behind at the target.
    auto scheme = std::make_shared<ElectricScheme>();
    addElement(*scheme, {std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0))});
    QTemporaryDir dir;
    // An ordinary file stands where the target path needs a folder. Creating anything below it
    // fails for every user, whereas a folder without write permission would not stop an
    // administrator.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.write("old");
    blocker.close();
    ExportMetadata metadata;
    const QString underAFile = dir.filePath("file/scheme.dxf");
    EXPECT_FALSE(scheme->exportToDxf(underAFile, metadata));
    EXPECT_FALSE(QFile::exists(underAFile));
    // Here the target itself is an existing folder, so the writer cannot put a file in its place.
    EXPECT_FALSE(scheme->exportToDxf(dir.path(), metadata)) << "a folder is no file";
    // Hidden entries are listed as well, since a temporary file may have a name that starts with a
    // dot. This check has to run before the successful export below adds a file to the same
    // folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"}) << "no temporary left";
    ElectricScheme unshared; // not held by a shared pointer: the export cannot start
    EXPECT_FALSE(unshared.exportToDxf(dir.filePath("x.dxf"), metadata));
    // The same scheme exports without trouble to a usable path, so the failures above came from
    // the targets and not from the scheme.
    EXPECT_TRUE(scheme->exportToDxf(dir.filePath("ok.dxf"), metadata));
}

namespace {

/// A scheme of every kind, with labels in Polish, Russian and with control characters.
std::shared_ptr<ElectricScheme> everyKind()
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto element = addElement(*scheme, {std::make_shared<Rectangle2d>(QPointF(0, 0), QPointF(2, 1)),
                                        std::make_shared<Circle2d>(QPointF(1, 0.5), 0.3f), arcOfDegrees(120)});
    element->setPosition(QPointF(5, 5));
    // The third text mixes a tab, two control characters, a caret and a line break of both kinds
    // of end mark. The caret matters because DXF uses it to introduce control characters in
    // strings, so a plain one needs its own treatment.
    const QStringList texts = {QString::fromUtf8("Zasilanie: łączniki, śruby, zasięg"),
                               QString::fromUtf8("Щит управления"), QStringLiteral("tab\there\x01\x1f^caret\r\nnext")};
    double y = 0;
    for (const QString& text : texts) {
        auto label = std::make_shared<ElectricLabel>(text, QFont(QStringLiteral("Arial Narrow"), 10), gp_Pnt(0, y, 0));
        label->setRotation(30);
        scheme->addElectricLabel(label);
        // Each label is placed 3 units below the one before it.
        y -= 3;
    }
    auto a = std::make_shared<ElectricNode>(Vec2f(0, 0));
    auto b = std::make_shared<ElectricNode>(Vec2f(4, 3));
    scheme->addElectricNode(a);
    scheme->addElectricNode(b);
    // The nodes at (0, 0) and (4, 3) differ in both directions, so a wire of horizontal and
    // vertical pieces needs more than one segment to join them.
    auto wire = ElectricWire::makeFromNodes(a, b, Segment::VERTICAL);
    scheme->addElectricWire(wire);
    auto block = std::make_shared<ElectricBlock>();
    block->set(QPointF(-1, -1), QPointF(10, 10));
    scheme->addElectricBlock(block);
    return scheme;
}

} // namespace

TEST(ElectricDxfExport, exportedSchemesPassTheEzdxfAudit)
{
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    auto scheme = everyKind();
    const auto out = exportScheme(scheme);
    ASSERT_TRUE(out->ok);
    // The script loads the drawing, prints one ERROR line for each finding of the audit, then the
    // entity counts, styles, header values and texts, which are searched for below. Texts are
    // printed with unicode_escape so that the output is plain ASCII and does not depend on the
    // console's encoding.
    const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for error in auditor.errors:
    print("ERROR", error.code, error.message)
msp = doc.modelspace()
for kind in ("LINE", "CIRCLE", "TEXT"):
    print(kind, len(msp.query(kind)))
print("STYLES", " ".join(sorted(s.dxf.name + "=" + s.dxf.font for s in doc.styles if s.dxf.name.startswith("STYLE"))))
print("ORTHOMODE", doc.header.get("$ORTHOMODE"))
print("EXTMAX", tuple(round(v, 3) for v in doc.header.get("$EXTMAX")))
for t in msp.query("TEXT"):
    print("TEXT", ezdxf.decode_dxf_unicode(t.dxf.text).encode("unicode_escape").decode())
sys.exit(1 if auditor.has_errors else 0)
)";
    QProcess python;
    // With -c, Python puts "-c" in sys.argv[0], so the path arrives as sys.argv[1]. It is passed
    // as an argument of its own and needs no quoting.
    python.start("/usr/bin/python3", {"-c", script, out->path});
    // The limit is in milliseconds, two minutes, so a hanging interpreter fails the test instead
    // of blocking the whole run.
    ASSERT_TRUE(python.waitForFinished(120000));
    // The error output is added so that a Python traceback appears in the failure message.
    const QString text = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
    EXPECT_EQ(python.exitCode(), 0) << text.toStdString();
    EXPECT_FALSE(text.contains("ERROR")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("LINE %1\n").arg(ofKind(out->entities, "LINE").size())))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CIRCLE %1\n").arg(ofKind(out->entities, "CIRCLE").size())));
    EXPECT_TRUE(text.contains(QStringLiteral("TEXT %1\n").arg(ofKind(out->entities, "TEXT").size())));
    // The style name is built from the font name without its blank and in capitals: "Arial Narrow"
    // becomes STYLEARIALNARROW.
    EXPECT_TRUE(text.contains("STYLES STYLEARIALNARROW=")) << text.toStdString();
    EXPECT_TRUE(text.contains("ORTHOMODE 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("TEXT Zasilanie: \\u0142\\u0105czniki, \\u015bruby, zasi\\u0119g")) << text.toStdString();
    EXPECT_TRUE(text.contains("TEXT \\u0429\\u0438\\u0442")) << text.toStdString();
}

TEST(ElectricDxfExport, exportedSchemesLoadInDxflib)
{
#ifdef ZOK_HAVE_DXFLIB
    // dxflib reports each entity it reads through a virtual call. The adapter supplies empty
    // versions of all of them, so only the kinds to be counted are overridden.
    struct Counter : DL_CreationAdapter
    {
        int lines = 0, circles = 0, texts = 0;
        void addLine(const DL_LineData&) override { ++lines; }
        void addCircle(const DL_CircleData&) override { ++circles; }
        void addText(const DL_TextData&) override { ++texts; }
    } counter;
    auto scheme = everyKind();
    const auto out = exportScheme(scheme);
    ASSERT_TRUE(out->ok);
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(out->path.toStdString(), &counter));
    EXPECT_EQ(counter.lines, ofKind(out->entities, "LINE").size());
    EXPECT_EQ(counter.circles, ofKind(out->entities, "CIRCLE").size());
    EXPECT_EQ(counter.texts, ofKind(out->entities, "TEXT").size());
    // Equal counts would also be reached if both readers found nothing, so a lower bound is
    // required as well.
    EXPECT_GT(counter.lines, 10);
#else
    GTEST_SKIP() << "built without dxflib (libdxflib-dev)";
#endif
}

// ---- Complex schemes: the prepared drawings of their complex elements

namespace {

/// A complex scheme of two placed switchboard schemes, the second turned.
std::shared_ptr<ComplexScheme> complexSchemeOfTwo()
{
    auto complex = std::make_shared<ComplexProject>();
    complex->addComplexElement(complextest::switchboard(QStringLiteral("RG-1"), 1), 0, QStringLiteral("RG-1"),
                               QPointF(0, 0));
    const auto turned = complex->addComplexElement(complextest::switchboard(QStringLiteral("RG-2"), 1), 0,
                                                   QStringLiteral("RG-2"), QPointF(40, 5));
    // Turning the second element makes its points differ from a mere shift, so an export that
    // ignored the rotation would be noticed.
    turned->rotate(90);
    return complex->getComplexScheme();
}

} // namespace

TEST(ElectricDxfExport, complexElementsWriteTheirPreparedDrawings)
{
    const auto scheme = complexSchemeOfTwo();
    const auto out = exportScheme(scheme);
    ASSERT_TRUE(out->ok);

    // The expected numbers are worked out from the prepared drawings and not written down as
    // constants, so they stay right if the sample switchboard changes.
    int lines = 0, circles = 0, texts = 0, blanks = 0;
    for (const auto& node : scheme->getElectricNodes())
        if (node->isDrawable())
            ++circles;
    for (const auto& element : scheme->getComplexElements()) {
        const auto item = element->getComplexModel()->getSchemeGraphicsItem();
        // A wire is one LINE and the frame of a block is four. The rectangles in the element
        // records below count in the same way.
        lines += item->getWires()->size() + 4 * item->getBlocks()->size();
        circles += item->getNodes()->size();
        // A copy of the list, because the labels of the element records are appended to it. A
        // reference would add them to the drawing itself.
        QList<std::shared_ptr<ElectricLabel>> labels = *item->getElectricLabels();
        for (const auto& record : *item->getElectricElements()) {
            lines += record.lines.size() + 4 * record.rectangles.size();
            labels += record.labels;
        }
        for (const auto& label : labels) {
            // A label gives one TEXT per line, empty lines included, so the parts are counted
            // before blank ones are singled out.
            const QStringList parts = label->getLabel().split('\n');
            texts += parts.size();
            for (const QString& part : parts)
                if (part.trimmed().isEmpty())
                    ++blanks;
        }
    }
    EXPECT_GT(lines, 10);
    EXPECT_EQ(ofKind(out->entities, "LINE").size(), lines);
    EXPECT_EQ(ofKind(out->entities, "CIRCLE").size(), circles);
    const auto written = ofKind(out->entities, "TEXT");
    EXPECT_EQ(written.size(), texts);
    // Without any empty line in the sample, the comparison of blanks below would hold trivially.
    ASSERT_GE(blanks, 2) << "an empty middle line in each element";
    int blankTexts = 0;
    for (const auto& t : written)
        if (t.value(1) == " ")
            ++blankTexts;
    EXPECT_EQ(blankTexts, blanks) << "an empty line of a complex element is written as one blank";

    // Every point goes through the element and has its y turned up: the turned element's first wire.
    const auto turned = scheme->getComplexElements().at(1);
    const QLineF wire = turned->getComplexModel()->getSchemeGraphicsItem()->getWires()->first();
    const QPointF a = turned->mapToScene(wire.p1());
    const QPointF b = turned->mapToScene(wire.p2());
    // The test does not assume where this wire stands among the written lines, so it looks for any
    // LINE with both end points. mapToScene gives y pointing down, so the written y plus the
    // scene's y must be close to zero: a scene point at y = 5 is written as -5.
    bool found = false;
    for (const auto& line : ofKind(out->entities, "LINE"))
        found = found || (std::abs(line.number(10) - a.x()) < 1e-4 && std::abs(line.number(20) + a.y()) < 1e-4 &&
                          std::abs(line.number(11) - b.x()) < 1e-4 && std::abs(line.number(21) + b.y()) < 1e-4);
    EXPECT_TRUE(found);
}

TEST(ElectricDxfExport, complexSchemesPassTheEzdxfAuditAndLoadInDxflib)
{
    const auto scheme = complexSchemeOfTwo();
    // An element record with an ellipse and a circle among its rectangles.
    auto& record = scheme->getComplexElements()
                       .first()
                       ->getComplexModel()
                       ->getSchemeGraphicsItem()
                       ->getElectricElements()
                       ->first();
    // The record is held by reference, so these shapes become part of the drawing that is
    // exported. Only the first, 4 by 2, has unequal axes and gives an ELLIPSE. The 2 by 2 one is a
    // circle, and the one without size gives no ELLIPSE either, so the expected count is 1.
    record.ellipses.append(QRectF(0, 0, 4, 2));
    record.ellipses.append(QRectF(0, 0, 2, 2));
    record.ellipses.append(QRectF(0, 0, 0, 0));
    const auto out = exportScheme(scheme);
    ASSERT_TRUE(out->ok);
    EXPECT_EQ(ofKind(out->entities, "ELLIPSE").size(), 1);
    // A condition and not a skip at this point: GTEST_SKIP leaves the test at once, and the dxflib
    // part below should still run when Python's ezdxf is absent.
    if (haveEzdxf()) {
        const char* script = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for error in auditor.errors:
    print("ERROR", error.code, error.message)
msp = doc.modelspace()
for kind in ("LINE", "CIRCLE", "TEXT", "ELLIPSE"):
    print(kind, len(msp.query(kind)))
sys.exit(1 if auditor.has_errors else 0)
)";
        QProcess python;
        python.start("/usr/bin/python3", {"-c", script, out->path});
        ASSERT_TRUE(python.waitForFinished(120000));
        const QString text = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
        EXPECT_EQ(python.exitCode(), 0) << text.toStdString();
        EXPECT_FALSE(text.contains("ERROR")) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("LINE %1\n").arg(ofKind(out->entities, "LINE").size())))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("TEXT %1\n").arg(ofKind(out->entities, "TEXT").size())));
        EXPECT_TRUE(text.contains(QStringLiteral("ELLIPSE 1\n")));
    }
#ifdef ZOK_HAVE_DXFLIB
    struct Counter : DL_CreationAdapter
    {
        int lines = 0, circles = 0, texts = 0, ellipses = 0;
        void addLine(const DL_LineData&) override { ++lines; }
        void addCircle(const DL_CircleData&) override { ++circles; }
        void addText(const DL_TextData&) override { ++texts; }
        void addEllipse(const DL_EllipseData&) override { ++ellipses; }
    } counter;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(out->path.toStdString(), &counter));
    EXPECT_EQ(counter.lines, ofKind(out->entities, "LINE").size());
    EXPECT_EQ(counter.circles, ofKind(out->entities, "CIRCLE").size());
    EXPECT_EQ(counter.texts, ofKind(out->entities, "TEXT").size());
    // Confirms with a second reader that the shape with unequal axes is the single one stored as
    // an ellipse.
    EXPECT_EQ(counter.ellipses, 1);
#endif
    // The skip comes last, so it only marks the test as incomplete after everything that could run
    // has run.
    if (!haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
}
