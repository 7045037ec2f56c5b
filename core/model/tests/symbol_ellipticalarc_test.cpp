// Parts of ellipses (ELLIPSE entities with start and end parameters) drawn by ezdxf, imported into a symbol:
// the symbol's figures, the scheme's DXF read back by ezdxf and the scheme's PDF rendered by poppler show
// the same arcs as ezdxf does (data/make_symbol_dxf.py writes the drawing and what ezdxf makes of it).

#include "dxfrecords.h"
#include "electrictestsupport.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/projects/electricElements/electricdxfinterface.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "io/dxf/dxfreader.h"
#include "io/dxf/entities/dxfellipse.h"
#include "io/exportmetadata.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <random>

#include <gtest/gtest.h>

namespace {

QString arcDrawing(const char* name)
{
    return QStringLiteral(ZOK_TEST_DATA_DIR "/symbol_dxf/") + QLatin1String(name);
}

QPointF arcPointOf(const QJsonValue& value)
{
    const QJsonArray xy = value.toArray();
    return QPointF(xy.at(0).toDouble(), xy.at(1).toDouble());
}

/// One arc as ezdxf sees it.
struct EzdxfArc
{
    QPointF centre, major, minor, start, end, middle;

    /// Where the arc would pass if it were a whole ellipse: opposite its middle.
    QPointF opposite() const { return 2 * centre - middle; }
    /// The arc moved by d.
    EzdxfArc moved(const QPointF& d) const { return {centre + d, major, minor, start + d, end + d, middle + d}; }
};

QList<EzdxfArc> slotArcsOfEzdxf()
{
    QFile file(arcDrawing("slots.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<EzdxfArc> arcs;
    for (const QJsonValue& value : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject o = value.toObject();
        arcs.append({arcPointOf(o["centre"]), arcPointOf(o["major"]), arcPointOf(o["minor"]), arcPointOf(o["start"]),
                     arcPointOf(o["end"]), arcPointOf(o["middle"])});
    }
    return arcs;
}

double arcDistanceToSegment(const QPointF& p, const QLineF& s)
{
    const QPointF d = s.p2() - s.p1();
    const double l2 = QPointF::dotProduct(d, d);
    const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - s.p1(), d) / l2, 0.0, 1.0) : 0.0;
    return QLineF(p, s.p1() + t * d).length();
}

double arcDistanceToLines(const QPointF& p, const QList<QLineF>& lines)
{
    double best = 1e300;
    for (const QLineF& line : lines)
        best = std::min(best, arcDistanceToSegment(p, line));
    return best;
}

QList<QLineF> arcChain(const QList<QPointF>& points)
{
    QList<QLineF> lines;
    for (int i = 1; i < points.size(); ++i)
        lines.append(QLineF(points[i - 1], points[i]));
    return lines;
}

/// How far p is off the ellipse of the arc, in units of the ellipse's own parameter circle.
double arcOffEllipse(const QPointF& p, const EzdxfArc& arc)
{
    const QPointF d = p - arc.centre;
    const double c = QPointF::dotProduct(d, arc.major) / QPointF::dotProduct(arc.major, arc.major);
    const double s = QPointF::dotProduct(d, arc.minor) / QPointF::dotProduct(arc.minor, arc.minor);
    return std::fabs(std::hypot(c, s) - 1.0);
}

QList<std::shared_ptr<Polygon2d>> arcChainsOf(const QList<std::shared_ptr<Figure2d>>& figures)
{
    QList<std::shared_ptr<Polygon2d>> chains;
    for (const auto& figure : figures)
        if (figure->getType() == Figure2d::POLYGON2D_TYPE)
            chains.append(std::static_pointer_cast<Polygon2d>(figure));
    return chains;
}

/// The symbol of the drawing, centred as an import centres it, by how much it was moved, and a scheme
/// that shows it on an element at the origin.
struct ImportedSlots
{
    std::shared_ptr<ElectricSymbol> symbol = std::make_shared<ElectricSymbol>();
    QList<std::shared_ptr<Figure2d>> figures;
    QPointF shift;
    std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>();

    ImportedSlots()
    {
        EXPECT_TRUE(symbol->importDXF(arcDrawing("slots.dxf"), figures));
        // The first figure is the line that starts at (0, 0) in the file.
        if (!figures.isEmpty())
            shift = *figures.first()->as_points().first();
        auto element = std::make_shared<ElectricElement>(CUID(), symbol);
        element->setZOKId(ZOKID(CUID(), 1));
        element->rebuildBoundingRect();
        scheme->addElectricElement(element);
    }
};

void expectArcsShownAsEzdxfDrew(const QList<EzdxfArc>& arcs, const QList<QLineF>& lines, double tolerance,
                                const char* where)
{
    for (int i = 0; i < arcs.size(); ++i) {
        SCOPED_TRACE(std::string(where) + ", arc " + std::to_string(i));
        const EzdxfArc& arc = arcs[i];
        EXPECT_LT(arcDistanceToLines(arc.start, lines), tolerance);
        EXPECT_LT(arcDistanceToLines(arc.end, lines), tolerance);
        EXPECT_LT(arcDistanceToLines(arc.middle, lines), tolerance);
        EXPECT_GT(arcDistanceToLines(arc.opposite(), lines), 0.25) << "the arc is not drawn as a whole ellipse";
    }
}

} // namespace

TEST(ElectricDxfInterface, partsOfEllipsesKeepTheirEndsAndLieOnTheEllipseEzdxfDraws)
{
    ElectricDxfInterface reading(1.0f, nullptr);
    DxfReader reader(arcDrawing("slots.dxf"));
    ASSERT_TRUE(reader.readDxf(&reading)) << reader.errorString().toStdString();
    const QList<std::shared_ptr<Polygon2d>> chains = arcChainsOf(reading.takeFigures());
    const QList<EzdxfArc> arcs = slotArcsOfEzdxf();
    ASSERT_EQ(arcs.size(), 6);
    ASSERT_EQ(chains.size(), arcs.size()) << "each part of an ellipse is one open chain";
    for (int i = 0; i < arcs.size(); ++i) {
        SCOPED_TRACE(i);
        const EzdxfArc& arc = arcs[i];
        const QList<QPointF> points = chains[i]->getPoints();
        EXPECT_FALSE(chains[i]->isClosed());
        ASSERT_GE(points.size(), 3);
        EXPECT_LT(QLineF(points.first(), arc.start).length(), 1e-9);
        EXPECT_LT(QLineF(points.last(), arc.end).length(), 1e-9);
        for (const QPointF& p : points)
            EXPECT_LT(arcOffEllipse(p, arc), 1e-9);
        const double major = std::hypot(arc.major.x(), arc.major.y());
        EXPECT_LT(arcDistanceToLines(arc.middle, arcChain(points)), 1e-3 * major);
        EXPECT_GT(arcDistanceToLines(arc.opposite(), arcChain(points)), 0.25 * major);
    }
}

TEST(ElectricDxfInterface, everyPartOfAnEllipseRunsFromItsStartToItsEndOnTheEllipse)
{
    // Seeded: ellipses of any centre, turn, size and ratio, seen from above or below, and parts of them
    // of any start and sweep, the parameters also past a whole turn or negative.
    std::mt19937 random(20261230);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        const double turn = 2 * M_PI * unit(random);
        const double length = 0.01 + 50 * unit(random);
        const double ratio = 0.05 + 0.95 * unit(random);
        const double start = -4 * M_PI + 8 * M_PI * unit(random);
        const double sweep = 0.001 + (2 * M_PI - 0.002) * unit(random);
        const double below = unit(random) < 0.3 ? -1.0 : 1.0;
        DxfEllipse data;
        data.point = DxfCoord(-100 + 200 * unit(random), -100 + 200 * unit(random), 0);
        data.secondPoint = DxfCoord(length * std::cos(turn), length * std::sin(turn), 0);
        data.extrusion = DxfCoord(0, 0, below);
        data.ratio = ratio;
        data.startParameter = start;
        data.endParameter = start + sweep + (unit(random) < 0.2 ? 2 * M_PI : 0.0);
        ElectricDxfInterface reading(1.0f, nullptr);
        reading.addEllipse(data);
        const QList<std::shared_ptr<Polygon2d>> chains = arcChainsOf(reading.takeFigures());
        ASSERT_EQ(chains.size(), 1);
        const QList<QPointF> points = chains.first()->getPoints();
        EXPECT_FALSE(chains.first()->isClosed());
        // The ellipse as the format defines it: the minor axis is the major one turned a quarter about
        // the extrusion direction.
        EzdxfArc arc;
        arc.centre = QPointF(data.point.x, data.point.y);
        arc.major = QPointF(data.secondPoint.x, data.secondPoint.y);
        arc.minor = below * ratio * QPointF(-arc.major.y(), arc.major.x());
        const auto at = [&](double t) { return arc.centre + arc.major * std::cos(t) + arc.minor * std::sin(t); };
        arc.start = at(start);
        arc.end = at(start + sweep);
        arc.middle = at(start + sweep / 2);
        const double tolerance = 1e-9 * (1 + length + 100);
        ASSERT_GE(points.size(), 3);
        EXPECT_LT(QLineF(points.first(), arc.start).length(), tolerance);
        EXPECT_LT(QLineF(points.last(), arc.end).length(), tolerance);
        for (const QPointF& p : points)
            EXPECT_LT(arcOffEllipse(p, arc), 1e-9);
        EXPECT_LT(arcDistanceToLines(arc.middle, arcChain(points)), 1e-3 * length);
        if (sweep < 2 * M_PI - 0.5)
            EXPECT_GT(arcDistanceToLines(arc.opposite(), arcChain(points)), 1e-3 * length)
                << "the part is not the whole ellipse";
    }
}

TEST(ElectricDxfExport, partsOfEllipsesInTheSchemesDxfAreTheArcsEzdxfDrew)
{
    if (!dxfrecords::haveEzdxf())
        GTEST_SKIP() << "python3-ezdxf is not installed";
    electrictest::SwitchesGuard guard;
    ImportedSlots imported;
    ASSERT_FALSE(imported.figures.isEmpty());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("slots.dxf"));
    ExportMetadata metadata;
    ASSERT_TRUE(imported.scheme->exportToDxf(path, metadata));

    // An element at the origin writes symbol points as they are.
    const char* script = R"(
import sys, ezdxf
for e in ezdxf.readfile(sys.argv[1]).modelspace():
    if e.dxftype() == "LINE":
        print("LINE", e.dxf.start.x, e.dxf.start.y, e.dxf.end.x, e.dxf.end.y)
    else:
        print(e.dxftype())
)";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    ASSERT_TRUE(python.waitForFinished(120000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    QList<QLineF> lines;
    QStringList others;
    for (const QString& row : QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const QStringList f = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() == 5 && f[0] == QLatin1String("LINE"))
            lines.append(QLineF(f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble()));
        else if (!f.isEmpty())
            others << f[0];
    }
    EXPECT_TRUE(others.isEmpty()) << others.join(QLatin1Char(' ')).toStdString();
    QList<EzdxfArc> arcs;
    for (const EzdxfArc& arc : slotArcsOfEzdxf())
        arcs.append(arc.moved(imported.shift));
    // Chords of steps of π/64 keep within 3e-4 of the larger half-axis (3 here).
    expectArcsShownAsEzdxfDrew(arcs, lines, 1e-3, "scheme DXF");
    // Every point of every chain is written, to the six significant digits the file keeps.
    for (const auto& chainFigure : arcChainsOf(imported.figures))
        for (const QPointF& p : chainFigure->getPoints())
            EXPECT_LT(arcDistanceToLines(p, lines), 1e-4);
}

TEST(ElectricSchemeOutput, partsOfEllipsesInTheSchemesPdfAreTheArcsEzdxfDrew)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler's pdftoppm is not installed (Debian package poppler-utils)";
    electrictest::SwitchesGuard guard;
    ImportedSlots imported;
    ASSERT_FALSE(imported.figures.isEmpty());
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("slots.pdf"));
    ExportMetadata metadata;
    Sheet::drawingMode = false;
    ASSERT_TRUE(imported.scheme->exportToPDF(pdf, 0, 0, 1, metadata));
    Sheet::drawingMode = true;
    QProcess poppler;
    poppler.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), pdf, folder.filePath("page")});
    ASSERT_TRUE(poppler.waitForFinished(120000));
    const QImage page(folder.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());

    // Thin lines come out light grey, smoothed over two pixels: ink is anything but the white paper.
    const int ink = 245;
    QRect dark;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < ink)
                dark = dark.united(QRect(x, y, 1, 1));
    ASSERT_FALSE(dark.isEmpty());

    // The page is the drawing (y up) scaled into the box of its ink; the straight lines of the slots pin
    // down the last pixels of that mapping, the arcs are then looked for where ezdxf put them.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    QList<QPointF> straight;
    for (const auto& figure : imported.figures)
        for (QPointF* p : figure->as_points()) {
            x0 = std::min(x0, p->x());
            y0 = std::min(y0, p->y());
            x1 = std::max(x1, p->x());
            y1 = std::max(y1, p->y());
            if (figure->getType() == Figure2d::SEGMENT2D_TYPE)
                straight << *p;
        }
    ASSERT_EQ(straight.size(), 8);
    for (int i = 0; i < 8; i += 2)
        straight << (straight[i] + straight[i + 1]) / 2;
    const double scale = std::min((dark.width() - 1) / (x1 - x0), (dark.height() - 1) / (y1 - y0));
    const auto darkAt = [&](double x, double y) {
        const int px = int(std::lround(x)), py = int(std::lround(y));
        return page.valid(px, py) && qGray(page.pixel(px, py)) < ink;
    };
    QPointF shift;
    int bestHits = -1;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            int hits = 0;
            for (const QPointF& p : straight)
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox)
                        hits += darkAt(dark.left() + (p.x() - x0) * scale + dx + ox,
                                       dark.top() + (y1 - p.y()) * scale + dy + oy);
            if (hits > bestHits) {
                bestHits = hits;
                shift = QPointF(dx, dy);
            }
        }
    const auto pixel = [&](const QPointF& p) {
        return QPointF(dark.left() + (p.x() - x0) * scale, dark.top() + (y1 - p.y()) * scale) + shift;
    };
    for (const QPointF& p : straight)
        EXPECT_TRUE(darkAt(pixel(p).x(), pixel(p).y()) || darkAt(pixel(p).x() + 1, pixel(p).y()) ||
                    darkAt(pixel(p).x(), pixel(p).y() + 1) || darkAt(pixel(p).x() - 1, pixel(p).y()) ||
                    darkAt(pixel(p).x(), pixel(p).y() - 1))
            << "the slots' lines are where the mapping puts them";
    // The distance, in drawing units, from p to the nearest ink within a few pixels.
    const auto inkNear = [&](const QPointF& p) {
        const QPointF c = pixel(p);
        double best = 1e300;
        for (int dy = -8; dy <= 8; ++dy)
            for (int dx = -8; dx <= 8; ++dx)
                if (darkAt(c.x() + dx, c.y() + dy))
                    best = std::min(best, std::hypot(dx, dy) / scale);
        return best;
    };
    const QList<EzdxfArc> arcs = slotArcsOfEzdxf();
    for (int i = 0; i < arcs.size(); ++i) {
        SCOPED_TRACE(i);
        const EzdxfArc arc = arcs[i].moved(imported.shift);
        const double pixelInUnits = 3.0 / scale;
        EXPECT_LT(inkNear(arc.start), pixelInUnits);
        EXPECT_LT(inkNear(arc.end), pixelInUnits);
        EXPECT_LT(inkNear(arc.middle), pixelInUnits);
        EXPECT_GT(inkNear(arc.opposite()), 0.25) << "the arc is not printed as a whole ellipse";
    }
}
