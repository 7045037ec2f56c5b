// DXF drawings imported as symbol figures. The drawings were written by ezdxf
// (data/make_symbol_dxf.py).

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/ellipse2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/dxfimporttally.h"
#include "core/model/projects/electricElements/electricdxfinterface.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/tests/electrictestsupport.h"
#include "io/dxf/dxfreader.h"
#include "io/dxf/entities/dxfarc.h"
#include "io/dxf/entities/dxfcircle.h"
#include "io/dxf/entities/dxfellipse.h"
#include "io/dxf/entities/dxfline.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

namespace {

// The path is put together from adjacent literals at compile time, so ZOK_TEST_DATA_DIR has to be
// a macro that expands to a string literal.
QString drawing(const char* name)
{
    return QStringLiteral(ZOK_TEST_DATA_DIR "/symbol_dxf/") + QLatin1String(name);
}

/// The figures the interface collects from a file, in file order.
QList<std::shared_ptr<Figure2d>> read(const char* name)
{
    ElectricDxfInterface reading(1.0f, nullptr);
    DxfReader reader(drawing(name));
    // An EXPECT rather than an ASSERT, because gtest's ASSERT macros need a function that returns
    // void. After a failed read the function goes on and returns what was collected up to then.
    EXPECT_TRUE(reader.readDxf(&reading)) << name;
    return reading.takeFigures();
}

// Lets a test compare number, order and types of the figures in one check. The tests do so with
// ASSERT before they index the list, because the static_pointer_cast that follows is unchecked: an
// empty list or another type would be undefined behaviour.
QList<Figure2d::Figure2dType> kinds(const QList<std::shared_ptr<Figure2d>>& figures)
{
    QList<Figure2d::Figure2dType> result;
    for (const auto& f : figures)
        result.append(f->getType());
    return result;
}

// The tolerance holds for x and y separately, not for the distance between the points.
void expectPoint(const QPointF& actual, double x, double y, double tolerance = 1e-5)
{
    EXPECT_NEAR(actual.x(), x, tolerance);
    EXPECT_NEAR(actual.y(), y, tolerance);
}

} // namespace

TEST(ElectricDxfInterface, entitiesWithoutFiguresGiveNone)
{
    // read() also checks that the file was read, so an empty list cannot hide a failed read.
    EXPECT_TRUE(read("no_figures.dxf").isEmpty());
}

// The two degenerate cases end differently: a line without length is kept as a segment whose ends
// coincide, with a warning, while a circle without radius is dropped with an info message.
TEST(ElectricDxfInterface, degenerateLinesAndCircles)
{
    // One record spans both reads below, so the counts at the end are totals over the two files.
    electrictest::LogRecords log;
    const auto line = read("zero_line.dxf");
    ASSERT_EQ(kinds(line), QList<Figure2d::Figure2dType>{Figure2d::SEGMENT2D_TYPE});
    const auto segment = std::static_pointer_cast<Segment2d>(line.first());
    EXPECT_EQ(segment->getFirstPoint(), segment->getSecondPoint());
    EXPECT_TRUE(read("zero_circle.dxf").isEmpty());
    // The figure checks above hold with or without a log to look at; only the message counts
    // depend on it.
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Zero length line"), EMessage::WARN), 1);
        EXPECT_EQ(log.count(QStringLiteral("Dxf import: zero lenght radius"), EMessage::INFO), 1);
        EXPECT_EQ(log.count(QStringLiteral("CIRCLE ADDED")), 0);
    }
}

TEST(ElectricDxfInterface, arcThroughThreePoints)
{
    const auto figures = read("arc.dxf");
    ASSERT_EQ(kinds(figures), QList<Figure2d::Figure2dType>{Figure2d::ARC2D_TYPE});
    const auto arc = std::static_pointer_cast<Arc2d>(figures.first());
    // The arc has centre (1, 1) and radius 2 and runs from 90 to 180 degrees. Its first point is
    // (1, 1 + 2) and its third (1 - 2, 1). The second is the middle at 135 degrees, where 2 * cos
    // 45 = sqrt(2), so about (-0.414, 2.414).
    expectPoint(arc->getFirstPoint(), 1, 3);
    expectPoint(arc->getSecondPoint(), 1 - std::sqrt(2.0), 1 + std::sqrt(2.0));
    expectPoint(arc->getThirdPoint(), -1, 1);
    expectPoint(arc->getCenter(), 1, 1, 1e-4);
}

TEST(ElectricDxfInterface, blocksKeepOnlyEllipses)
{
    // The whole list is compared, so a figure of another kind coming out of the file fails the
    // test just as a missing ellipse does.
    EXPECT_EQ(kinds(read("block.dxf")), QList<Figure2d::Figure2dType>{Figure2d::ELLIPSE2D_TYPE});
}

TEST(ElectricDxfInterface, mixedDrawingInFileOrder)
{
    const auto figures = read("mixed.dxf");
    // The block's ellipse comes first (blocks precede entities), then line, arc, circle, two ellipses.
    ASSERT_EQ(kinds(figures), (QList<Figure2d::Figure2dType>{Figure2d::ELLIPSE2D_TYPE, Figure2d::SEGMENT2D_TYPE,
                                                             Figure2d::ARC2D_TYPE, Figure2d::CIRCLE2D_TYPE,
                                                             Figure2d::ELLIPSE2D_TYPE, Figure2d::ELLIPSE2D_TYPE}));
    // An arc from 350 to 10 degrees has its middle at 0 degrees, on the short way.
    const auto arc = std::static_pointer_cast<Arc2d>(figures.at(2));
    // The mean of the raw angles, (350 + 10) / 2 = 180, would put the middle on the far side. With
    // a full turn added to the end it is (350 + 370) / 2 = 360, which is 0 degrees.
    expectPoint(arc->getSecondPoint(), 1, 0);

    // A plain ellipse keeps its half-axes; a turned one becomes the axis-parallel ellipse of its extent.
    const auto plain = std::static_pointer_cast<Ellipse2d>(figures.at(4));
    // The third point of an ellipse figure is its centre. The first differs from it in x by one
    // half-axis and the second in y by the other, here 4 and 2; fabs leaves open on which side
    // they lie.
    expectPoint(plain->getThirdPoint(), 20, 0);
    EXPECT_NEAR(std::fabs(plain->getThirdPoint().x() - plain->getFirstPoint().x()), 4, 1e-6);
    EXPECT_NEAR(std::fabs(plain->getThirdPoint().y() - plain->getSecondPoint().y()), 2, 1e-6);
    const auto turned = std::static_pointer_cast<Ellipse2d>(figures.at(5));
    // Half-axes 2 and 1, turned by 30 degrees. The half-width of the extent is sqrt(4 * 0.75 + 1 *
    // 0.25) = sqrt(3.25), about 1.803, and the half-height sqrt(4 * 0.25 + 1 * 0.75) = sqrt(1.75),
    // about 1.323.
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    EXPECT_NEAR(std::fabs(turned->getThirdPoint().x() - turned->getFirstPoint().x()), std::sqrt(4 * c * c + 1 * s * s),
                1e-6);
    EXPECT_NEAR(std::fabs(turned->getThirdPoint().y() - turned->getSecondPoint().y()), std::sqrt(4 * s * s + 1 * c * c),
                1e-6);
}

TEST(ElectricDxfInterface, takeFiguresHandsThemOutOnce)
{
    ElectricDxfInterface reading(1.0f, nullptr);
    DxfReader reader(drawing("circle.dxf"));
    ASSERT_TRUE(reader.readDxf(&reading));
    EXPECT_EQ(reading.takeFigures().size(), 1);
    // Taking empties the interface, so code that needs the figures again has to keep the list from
    // the first call.
    EXPECT_TRUE(reading.takeFigures().isEmpty());
}

// The entities are handed to the interface directly, without a file. Each carries its bad value in
// a different field: a coordinate, a radius, an angle and an axis ratio, so the check has to cover
// more than the points.
TEST(ElectricDxfInterface, figuresWithCoordinatesThatAreNotNumbersAreSkipped)
{
    electrictest::LogRecords log;
    ElectricDxfInterface reading(1.0f, nullptr);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    DxfLine line;
    line.point = DxfCoord(nan, 0, 0);
    reading.addLine(line);
    DxfCircle circle;
    circle.point = DxfCoord(0, 0, 0);
    circle.radius = inf;
    reading.addCircle(circle);
    DxfArc arc;
    // A usable radius leaves the start angle as the reason for skipping the arc; the major axis
    // set for the ellipse below does the same for its ratio.
    arc.radius = 1;
    arc.startAngle = nan;
    reading.addArc(arc);
    DxfEllipse ellipse;
    ellipse.secondPoint = DxfCoord(1, 0, 0);
    ellipse.ratio = nan;
    reading.addEllipse(ellipse);
    EXPECT_TRUE(reading.takeFigures().isEmpty());
    if (log.available()) {
        // One warning for each of the four entities: a figure dropped silently, or reported twice,
        // would fail here.
        EXPECT_EQ(log.count(QStringLiteral("coordinates that are not finite skipped"), EMessage::WARN), 4);
    }
}

TEST(ElectricSymbol, importCentresTheDrawingOnTheOrigin)
{
    ElectricSymbol symbol;
    QList<std::shared_ptr<Figure2d>> figures;
    ASSERT_TRUE(symbol.importDXF(drawing("circle.dxf"), figures));
    ASSERT_EQ(figures.size(), 1);
    const auto circle = std::static_pointer_cast<Circle2d>(figures.first());
    expectPoint(circle->getCenter(), 0, 0);
    // The radius is that of the file: centring shifts the figures and does not scale them.
    EXPECT_FLOAT_EQ(circle->getRadius(), 3);
    // The lists hold shared pointers and are compared by pointer, so the caller gets the symbol's
    // own figures and not copies. A change made through one list shows in the other.
    EXPECT_EQ(symbol.getFigures(), figures);
    EXPECT_EQ(symbol.getCenterOfGravity().Distance(gp::Origin()), 0);

    // An arc moves with its centre.
    ElectricSymbol arcs;
    // The list still holds the circle of the previous import. An import replaces the content of
    // the list, which is why first() is the arc here.
    ASSERT_TRUE(arcs.importDXF(drawing("arc.dxf"), figures));
    const auto arc = std::static_pointer_cast<Arc2d>(figures.first());
    // The difference between centre and first point does not depend on the shift: (1, 1) - (1, 3)
    // = (0, -2) before and after. It would change if the points were moved and the centre left
    // behind.
    expectPoint(arc->getCenter() - arc->getFirstPoint(), 1 - 1, 1 - 3, 1e-4);
}

TEST(ElectricSymbol, missingFileChangesNothing)
{
    ElectricSymbol symbol;
    // The symbol and the list each start with one figure, so that clearing either of them on the
    // failed import would show in the sizes below.
    symbol.addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 1)));
    QList<std::shared_ptr<Figure2d>> figures{std::make_shared<Segment2d>()};
    EXPECT_FALSE(symbol.importDXF(drawing("absent.dxf"), figures));
    EXPECT_EQ(figures.size(), 1);
    EXPECT_EQ(symbol.getFigures().size(), 1);

    auto element = std::make_shared<ElectricElement>(CUID(), std::make_shared<ElectricSymbol>());
    EXPECT_TRUE(element->importDXF(drawing("mixed.dxf"), figures));
    // The figure that was in the list before is gone: the six are those of the mixed drawing
    // alone.
    EXPECT_EQ(figures.size(), 6);
    // Nothing is called between the import and this check, so the element must have a usable box
    // after the import alone.
    EXPECT_FALSE(element->boundingRect().isEmpty());
}

// ---- what a reading took and left out

namespace {

/// Runs the Python script with the path as its argument and reads the "KIND count" lines it prints.
/// Empty when python3-ezdxf is not there or the script fails.
QMap<QString, int> kindCountsOfScript(const char* script, const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    // waitForFinished also returns false when the interpreter could not be started, and the exit
    // code is looked at only once the process has ended. A missing module ends Python with a
    // non-zero code, so each of these cases gives the empty map on which the tests skip.
    if (!python.waitForFinished(120000) || python.exitCode() != 0)
        return {};
    QMap<QString, int> counts;
    for (const QString& line : QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList parts = line.split(QLatin1Char(' '));
        // The output ends with a line break, so the split yields an empty last line, which this
        // check drops.
        if (parts.size() == 2)
            counts.insert(parts[0], parts[1].toInt());
    }
    return counts;
}

/// A drawing of every entity kind written by ezdxf into path; its modelspace counts by kind, as ezdxf
/// reads them back, printed one "KIND count" a line. Empty when python3-ezdxf is not there.
QMap<QString, int> writeEveryKindWithEzdxf(const QString& path)
{
    // Only the modelspace is counted, so the line and circle inside the RELAY block do not add to
    // LINE and CIRCLE; the block reference counts as one INSERT. The raw literal passes
    // backslashes on unchanged, and Python turns the doubled one in the MTEXT into a single one.
    const char* script = R"(
import sys, collections, ezdxf
doc = ezdxf.new("R2010")
msp = doc.modelspace()
for i in range(3):
    msp.add_line((i, 0), (i, 5))
msp.add_arc((0, 0), 2, 0, 90)
msp.add_arc((5, 0), 1, 350, 10)
msp.add_circle((3, 3), 1)
msp.add_ellipse((8, 8), major_axis=(2, 0), ratio=0.5)
msp.add_point((1, 1))
msp.add_lwpolyline([(0, 0), (1, 0), (1, 1)])
msp.add_lwpolyline([(2, 0), (3, 0)])
msp.add_polyline2d([(0, 2), (1, 3), (2, 2)])
msp.add_spline([(0, 0), (1, 2), (3, 1), (4, 4)])
block = doc.blocks.new("RELAY")
block.add_line((0, 0), (1, 1))
block.add_circle((0, 0), 1)
msp.add_blockref("RELAY", (10, 10))
for text in ("NC", "COM", "NO"):
    msp.add_text(text)
msp.add_mtext("two\\Plines")
msp.add_linear_dim(base=(0, -3), p1=(0, 0), p2=(4, 0)).render()
hatch = msp.add_hatch()
hatch.paths.add_polyline_path([(0, 0), (2, 0), (2, 2)], is_closed=True)
msp.add_solid([(0, 0), (1, 0), (0, 1)])
msp.add_trace([(0, 0), (1, 0), (0, 1), (1, 1)])
msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 0)])
msp.add_leader([(0, 0), (2, 2), (4, 2)])
msp.add_ray((0, 0), (1, 1))
msp.add_xline((0, 0), (1, 0))
doc.saveas(sys.argv[1])
counts = collections.Counter(e.dxftype() for e in ezdxf.readfile(sys.argv[1]).modelspace())
for kind, count in sorted(counts.items()):
    print(kind, count)
)";
    return kindCountsOfScript(script, path);
}

} // namespace

TEST(DxfImportTally, theCountsOfEveryKindAreThoseEzdxfReadsBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("every.dxf"));
    const QMap<QString, int> ezdxf = writeEveryKindWithEzdxf(path);
    if (ezdxf.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed";

    ElectricSymbol symbol;
    QList<std::shared_ptr<Figure2d>> figures;
    DxfImportTally tally;
    ASSERT_TRUE(symbol.importDXF(path, figures, &tally));
    using T = DxfImportTally;
    // A kind that ezdxf did not report gives 0 instead of failing.
    const auto of = [&ezdxf](const char* kind) { return ezdxf.value(QLatin1String(kind)); };
    EXPECT_EQ(tally.takenCount(T::Line), of("LINE"));
    EXPECT_EQ(tally.takenCount(T::Arc), of("ARC"));
    EXPECT_EQ(tally.takenCount(T::Circle), of("CIRCLE"));
    EXPECT_EQ(tally.takenCount(T::Ellipse), of("ELLIPSE"));
    // Each taken entity becomes exactly one figure: 3 + 2 + 1 + 1 = 7. Figures from the block or
    // from the drawing of the dimension would raise the number.
    EXPECT_EQ(figures.size(), of("LINE") + of("ARC") + of("CIRCLE") + of("ELLIPSE"));
    // Some kinds of the tally join two DXF entity types: polylines are 2 LWPOLYLINE + 1 POLYLINE =
    // 3, texts are 3 TEXT + 1 MTEXT = 4.
    const QList<QPair<T::Kind, int>> leftOut{{T::Point, of("POINT")},
                                             {T::Polyline, of("LWPOLYLINE") + of("POLYLINE")},
                                             {T::Spline, of("SPLINE")},
                                             {T::Insert, of("INSERT")},
                                             {T::Text, of("TEXT") + of("MTEXT")},
                                             {T::Dimension, of("DIMENSION")},
                                             {T::Hatch, of("HATCH")},
                                             {T::Solid, of("SOLID")},
                                             {T::Trace, of("TRACE")},
                                             {T::Face3d, of("3DFACE")},
                                             {T::Leader, of("LEADER")},
                                             {T::Ray, of("RAY")},
                                             {T::Xline, of("XLINE")}};
    for (const auto& expected : leftOut) {
        SCOPED_TRACE(int(expected.first));
        // Without this a kind missing from the drawing would pass unnoticed, as 0 equals 0 in the
        // next check.
        EXPECT_GT(expected.second, 0) << "the drawing holds the kind";
        EXPECT_EQ(tally.leftOutCount(expected.first), expected.second);
    }
    // In this drawing no kind may be counted on both sides. The loop relies on the kinds being
    // numbered from 0 without gaps up to KindCount.
    for (int k = 0; k < T::KindCount; ++k)
        EXPECT_EQ(tally.leftOutCount(T::Kind(k)) > 0 && tally.takenCount(T::Kind(k)) > 0, false) << k;
    // The numbers are written out, so an entity added to the script above needs a change here too.
    // Singular or plural follows each count.
    EXPECT_EQ(tally.summary(), QStringLiteral("3 lines, 2 arcs, 1 circle, 1 ellipse taken; 1 point, 3 polylines, 1 "
                                              "spline, 1 block insert, 4 texts, 1 dimension, 1 hatch, 1 solid, 1 "
                                              "trace, 1 3D face, 1 leader, 1 ray, 1 construction line not taken"));
}

TEST(DxfImportTally, aDrawingOfNothingTakeableSaysSo)
{
    ElectricSymbol symbol;
    QList<std::shared_ptr<Figure2d>> figures;
    DxfImportTally tally;
    // The import succeeds although it yields no figure: the return value does not tell whether
    // anything was taken, the tally does.
    ASSERT_TRUE(symbol.importDXF(drawing("no_figures.dxf"), figures, &tally));
    EXPECT_TRUE(figures.isEmpty());
    EXPECT_FALSE(tally.anyTaken());
    EXPECT_TRUE(tally.summary().startsWith(QStringLiteral("nothing taken; "))) << tally.summary().toStdString();
}

TEST(DxfImportTally, kindsTheReaderDoesNotReadAreNamedWithTheirCounts)
{
    // ezdxf wrote a line, a 3D solid, a mesh, an arc dimension (its drawing in a block), two multileaders
    // and a helix; two jogged radius dimensions, which ezdxf cannot write, were added to its file by
    // hand (data/make_symbol_dxf.py).
    ElectricSymbol symbol;
    QList<std::shared_ptr<Figure2d>> figures;
    DxfImportTally tally;
    ASSERT_TRUE(symbol.importDXF(drawing("uncommon.dxf"), figures, &tally));
    // Only the line becomes a figure; the drawing of the arc dimension, which sits in a block,
    // adds none.
    EXPECT_EQ(figures.size(), 1);
    const QList<QPair<QString, int>> expected{
        {QStringLiteral("3DSOLID"), 1},       {QStringLiteral("MESH"), 1},
        {QStringLiteral("ARC_DIMENSION"), 1}, {QStringLiteral("MULTILEADER"), 2},
        {QStringLiteral("HELIX"), 1},         {QStringLiteral("LARGE_RADIAL_DIMENSION"), 2}};
    // Kinds without an enum value of their own are looked up by their DXF name.
    for (const auto& [kind, count] : expected)
        EXPECT_EQ(tally.leftOutCount(kind), count) << kind.toStdString();
    // The names come in alphabetical order, not in the order of the list above, and "entity" turns
    // to "entities" from a count of two.
    EXPECT_EQ(tally.summary(),
              QStringLiteral("1 line taken; 1 3DSOLID entity, 1 ARC_DIMENSION entity, 1 HELIX entity, 2 "
                             "LARGE_RADIAL_DIMENSION entities, 1 MESH entity, 2 MULTILEADER entities not taken"));
}

// What ezdxf reads from the drawing's model space, kind by kind, is what the account names: every kind
// but the line is left out, with ezdxf's own count.
TEST(DxfImportTally, theAccountOfKindsTheReaderDoesNotReadIsWhatEzdxfReads)
{
    const char* script = R"(
import collections, sys
import ezdxf
counts = collections.Counter(e.dxftype() for e in ezdxf.readfile(sys.argv[1]).modelspace())
for kind, count in sorted(counts.items()):
    print(kind, count)
)";
    const QMap<QString, int> ezdxf = kindCountsOfScript(script, drawing("uncommon.dxf"));
    if (ezdxf.isEmpty())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    // The loop below walks only through kinds that ezdxf reports. If it passed over the
    // hand-written entities, they would go unchecked without this.
    ASSERT_EQ(ezdxf.value(QStringLiteral("LARGE_RADIAL_DIMENSION")), 2) << "ezdxf reads the hand-written entities";

    ElectricSymbol symbol;
    QList<std::shared_ptr<Figure2d>> figures;
    DxfImportTally tally;
    ASSERT_TRUE(symbol.importDXF(drawing("uncommon.dxf"), figures, &tally));
    for (auto it = ezdxf.cbegin(); it != ezdxf.cend(); ++it) {
        if (it.key() == QLatin1String("LINE"))
            continue;
        EXPECT_EQ(tally.leftOutCount(it.key()), it.value()) << it.key().toStdString();
        // "entit" is the common stem of "entity" and "entities", so one pattern fits "1 MESH
        // entity" as well as "2 MULTILEADER entities".
        EXPECT_TRUE(tally.summary().contains(QStringLiteral("%1 %2 entit").arg(it.value()).arg(it.key())))
            << tally.summary().toStdString();
    }
}

TEST(DxfImportTally, aFileOfEverNewKindsKeepsItsAccountBounded)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kinds.dxf"));
    QByteArray text = "0\nSECTION\n2\nENTITIES\n";
    // Forty different kinds are more than the 32 the summary may name, so some have to go into the
    // common remainder.
    for (int i = 0; i < 40; ++i)
        text += "0\nKIND" + QByteArray::number(i) + "\n8\n0\n";
    // One real line from (0, 0) to (1, 0) follows the unknown kinds, so the drawing also holds
    // something that can be taken.
    text += "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n0\n0\nENDSEC\n0\nEOF\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    // QFile buffers what is written; closing it puts the whole text on disk before the import
    // opens the same path.
    file.close();
    ElectricSymbol symbol;
    QList<std::shared_ptr<Figure2d>> figures;
    DxfImportTally tally;
    ASSERT_TRUE(symbol.importDXF(path, figures, &tally));
    int named = 0;
    for (int i = 0; i < 40; ++i)
        named += tally.leftOutCount(QStringLiteral("KIND%1").arg(i));
    // The empty name stands for the entities whose kind is not named separately. Named and unnamed
    // together must give all 40, so the bound costs names but no counts.
    EXPECT_EQ(named + tally.leftOutCount(QString()), 40) << "every entity is counted";
    EXPECT_LE(tally.summary().count(QStringLiteral("KIND")), 32);
    // With 32 kinds named the text ends in "8 entities of other kinds not taken". As no more than
    // 32 may be named, the remainder is at least 8 and the plural always fits.
    EXPECT_TRUE(tally.summary().endsWith(QStringLiteral("%1 entities of other kinds not taken").arg(40 - named)))
        << tally.summary().toStdString();
}
