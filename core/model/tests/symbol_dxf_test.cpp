// DXF drawings imported as symbol figures. The drawings were written by ezdxf
// (data/make_symbol_dxf.py).

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/ellipse2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricdxfinterface.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/tests/electrictestsupport.h"
#include "io/dxf/dxfreader.h"
#include "io/dxf/entities/dxfarc.h"
#include "io/dxf/entities/dxfcircle.h"
#include "io/dxf/entities/dxfellipse.h"
#include "io/dxf/entities/dxfline.h"

#include <cmath>
#include <limits>

namespace {

QString drawing(const char* name)
{
    return QStringLiteral(ZOK_TEST_DATA_DIR "/symbol_dxf/") + QLatin1String(name);
}

/// The figures the interface collects from a file, in file order.
QList<std::shared_ptr<Figure2d>> read(const char* name)
{
    ElectricDxfInterface reading(1.0f, nullptr);
    DxfReader reader(drawing(name));
    EXPECT_TRUE(reader.readDxf(&reading)) << name;
    return reading.takeFigures();
}

QList<Figure2d::Figure2dType> kinds(const QList<std::shared_ptr<Figure2d>>& figures)
{
    QList<Figure2d::Figure2dType> result;
    for (const auto& f : figures)
        result.append(f->getType());
    return result;
}

void expectPoint(const QPointF& actual, double x, double y, double tolerance = 1e-5)
{
    EXPECT_NEAR(actual.x(), x, tolerance);
    EXPECT_NEAR(actual.y(), y, tolerance);
}

} // namespace

TEST(ElectricDxfInterface, entitiesWithoutFiguresGiveNone)
{
    EXPECT_TRUE(read("no_figures.dxf").isEmpty());
}

TEST(ElectricDxfInterface, degenerateLinesAndCircles)
{
    electrictest::LogRecords log;
    const auto line = read("zero_line.dxf");
    ASSERT_EQ(kinds(line), QList<Figure2d::Figure2dType>{Figure2d::SEGMENT2D_TYPE});
    const auto segment = std::static_pointer_cast<Segment2d>(line.first());
    EXPECT_EQ(segment->getFirstPoint(), segment->getSecondPoint());
    EXPECT_TRUE(read("zero_circle.dxf").isEmpty());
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
    expectPoint(arc->getFirstPoint(), 1, 3);
    expectPoint(arc->getSecondPoint(), 1 - std::sqrt(2.0), 1 + std::sqrt(2.0));
    expectPoint(arc->getThirdPoint(), -1, 1);
    expectPoint(arc->getCenter(), 1, 1, 1e-4);
}

TEST(ElectricDxfInterface, blocksKeepOnlyEllipses)
{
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
    expectPoint(arc->getSecondPoint(), 1, 0);

    // A plain ellipse keeps its half-axes; a turned one becomes the axis-parallel ellipse of its extent.
    const auto plain = std::static_pointer_cast<Ellipse2d>(figures.at(4));
    expectPoint(plain->getThirdPoint(), 20, 0);
    EXPECT_NEAR(std::fabs(plain->getThirdPoint().x() - plain->getFirstPoint().x()), 4, 1e-6);
    EXPECT_NEAR(std::fabs(plain->getThirdPoint().y() - plain->getSecondPoint().y()), 2, 1e-6);
    const auto turned = std::static_pointer_cast<Ellipse2d>(figures.at(5));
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
    EXPECT_TRUE(reading.takeFigures().isEmpty());
}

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
    arc.radius = 1;
    arc.startAngle = nan;
    reading.addArc(arc);
    DxfEllipse ellipse;
    ellipse.secondPoint = DxfCoord(1, 0, 0);
    ellipse.ratio = nan;
    reading.addEllipse(ellipse);
    EXPECT_TRUE(reading.takeFigures().isEmpty());
    if (log.available()) {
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
    EXPECT_FLOAT_EQ(circle->getRadius(), 3);
    EXPECT_EQ(symbol.getFigures(), figures);
    EXPECT_EQ(symbol.getCenterOfGravity().Distance(gp::Origin()), 0);

    // An arc moves with its centre.
    ElectricSymbol arcs;
    ASSERT_TRUE(arcs.importDXF(drawing("arc.dxf"), figures));
    const auto arc = std::static_pointer_cast<Arc2d>(figures.first());
    expectPoint(arc->getCenter() - arc->getFirstPoint(), 1 - 1, 1 - 3, 1e-4);
}

TEST(ElectricSymbol, missingFileChangesNothing)
{
    ElectricSymbol symbol;
    symbol.addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 1)));
    QList<std::shared_ptr<Figure2d>> figures{std::make_shared<Segment2d>()};
    EXPECT_FALSE(symbol.importDXF(drawing("absent.dxf"), figures));
    EXPECT_EQ(figures.size(), 1);
    EXPECT_EQ(symbol.getFigures().size(), 1);

    auto element = std::make_shared<ElectricElement>(CUID(), std::make_shared<ElectricSymbol>());
    EXPECT_TRUE(element->importDXF(drawing("mixed.dxf"), figures));
    EXPECT_EQ(figures.size(), 6);
    EXPECT_FALSE(element->boundingRect().isEmpty());
}
