// The frozen scheme drawing of sheets and its grid of several schemes: what a scheme turns into (wires,
// nodes, symbol strokes, labels), how the drawing is fitted into its rectangle and how it paints.

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/complexScheme/complexmodel.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/pguid.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricgroupgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/model/tests/sheettestsupport.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <gtest/gtest.h>

#include <cmath>

using namespace sheettest;

namespace {

// Builds small schemes of known geometry, lets the graphics items turn them into lines,
// rectangles, records and labels, and compares these with hand-worked numbers or with pixels
// painted into an image. The items convert a scheme in their constructor, so it has to be complete
// before its item is made. A scheme point (x, y) is stored as (S * x, -S * y) less
// getTransPoint(), and checks add that point back: (1, 1) gives (200, -200). Sheet::drawingMode,
// true for the screen and false for printing, is shared by the whole process, so it is set before
// painting.
constexpr float S = 200.0f;

class SchemeDrawing : public Calibrated
{
protected:
    // A member rather than a local, so it is constructed before each test body and destroyed after
    // it, even when an ASSERT leaves the body early.
    electrictest::SwitchesGuard switches;
};

using electrictest::boxScheme;
using electrictest::polyWire;

/// A scheme holding one element of the symbol at (x, y).
std::shared_ptr<ElectricElement> placeSymbol(ElectricScheme& scheme, std::shared_ptr<ElectricSymbol> symbol, float x,
                                             float y, float angle = 0.0f)
{
    auto element = std::make_shared<ElectricElement>(CUID(), symbol);
    // The number is taken before the element is added: the first element of a scheme gets 1, the
    // second 2, so numbers do not repeat as long as none is removed.
    element->setZOKId(ZOKID(CUID(), quint64(scheme.getElectricElements().size() + 1)));
    // The placement comes first because the bounding rectangle is rebuilt right after it, and both
    // are done before the scheme gets the element.
    element->setPlacement(ElectricPlacement(Vec2f(x, y), angle));
    element->rebuildBoundingRect();
    scheme.addElectricElement(element);
    return element;
}

std::shared_ptr<ElectricSymbol> symbolOf(std::shared_ptr<Figure2d> figure)
{
    // The symbol holds just this figure, so the lines of an element's record can be counted as the
    // lines of the figure.
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(figure);
    return symbol;
}

/// Pixels whose alpha is not zero.
int inkPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                ++n;
    return n;
}

/// The item painted outside a scene into a transparent image of the given size.
QImage painted(ElectricSchemeGraphicsItem& item, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // Calling paint directly skips the transform a view would set from the item's position and
    // scale, so the drawing lands in item coordinates and the image needs only the size of the
    // item's rectangle.
    item.paint(&painter, &option, nullptr);
    return image;
}

TEST_F(SchemeDrawing, aSchemeWithoutDrawableContentStaysEmptyAndDrawsNothing)
{
    // A null scheme and one without content have to behave alike.
    const std::shared_ptr<ElectricScheme> schemes[] = {nullptr, std::make_shared<ElectricScheme>()};
    for (const auto& scheme : schemes) {
        ElectricSchemeGraphicsItem item(scheme, CALIBRATED, S);
        EXPECT_TRUE(item.isEmpty());
        EXPECT_TRUE(item.getWires()->isEmpty());
        EXPECT_TRUE(item.getElectricElements()->isEmpty());
        EXPECT_TRUE(item.getElectricLabels()->isEmpty());
        // With a rectangle set, a blank image is due to the missing content and not to a missing
        // area to draw in.
        item.setRect(QRectF(0, 0, 50, 50));
        for (const bool screen : {true, false}) {
            Sheet::drawingMode = screen;
            EXPECT_EQ(inkPixels(painted(item, QSize(60, 60))), 0) << "screen " << screen;
        }
        Sheet::drawingMode = true;
    }
}

TEST_F(SchemeDrawing, aWireOfThreeSegmentsGivesThreeLinesOfOneStyleAndItsDescription)
{
    auto scheme = std::make_shared<ElectricScheme>();
    // Four points make three segments. The bus type decides both the dashed style of every line
    // and the text of the description.
    auto wire = polyWire({QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(2, 1)});
    wire->setWireType(ElectricWire::PE_PEN_BUS);
    scheme->addElectricWire(wire);
    // Without a description to draw there would be no label, and the label checks below would fail
    // for the wrong reason.
    ASSERT_TRUE(wire->canDrawDescription());
    ElectricSchemeGraphicsItem item(scheme, CALIBRATED, S);
    EXPECT_FALSE(item.isEmpty());
    ASSERT_EQ(item.getWires()->size(), 3);
    EXPECT_EQ(*item.getWireStyles(), QVector<Qt::PenStyle>(3, Qt::DashLine));
    ASSERT_EQ(item.getElectricLabels()->size(), 1);
    EXPECT_EQ(item.getElectricLabels()->first()->getLabel(), QStringLiteral("PE/PEN"));
    // Each line is the segment at drawing scale, y turned down, moved by the translation point.
    const QPointF t = item.getTransPoint();
    // The second segment runs from (1, 0) to (1, 1) in the scheme, which is (200, 0) to (200,
    // -200) in the drawing.
    const QLineF second = item.getWires()->at(1);
    EXPECT_NEAR(second.p1().x() + t.x(), 200.0, 1e-3);
    EXPECT_NEAR(second.p1().y() + t.y(), 0.0, 1e-3);
    EXPECT_NEAR(second.p2().y() + t.y(), -200.0, 1e-3);
    // The description sits at the wire's last point, in drawing coordinates.
    const QPointF at = item.getElectricLabels()->first()->getPosition();
    // The last point (2, 1) becomes (400, -200).
    EXPECT_NEAR(at.x() + t.x(), 400.0, 1e-3);
    EXPECT_NEAR(at.y() + t.y(), -200.0, 1e-3);
}

TEST_F(SchemeDrawing, aDrawnNodeIsASquareOfNodeSizeWithNegativeHeight)
{
    // The size is a static shared by all nodes, so it is fixed here before the item reads it. In
    // the drawing 0.08 * 200 gives a side of 16.
    ElectricNode::nodeSize = 0.08f;
    auto scheme = std::make_shared<ElectricScheme>();
    auto node = std::make_shared<ElectricNode>(Vec2f(2, -1));
    node->setForceDraw(true);
    scheme->addElectricNode(node);
    // This node is neither forced nor visible and must leave no square, which is why only one is
    // expected.
    auto hidden = std::make_shared<ElectricNode>(Vec2f(3, 3));
    hidden->setForceDraw(false);
    hidden->hide();
    scheme->addElectricNode(hidden);
    ElectricSchemeGraphicsItem item(scheme, CALIBRATED, S);
    ASSERT_EQ(item.getNodes()->size(), 1);
    // The node at (2, -1) has its centre at (400, 200). Half a side is 8, so the square starts at
    // (392, 208) and its height of -16 takes it up to 192.
    const QRectF r = item.getNodes()->first().translated(item.getTransPoint());
    EXPECT_NEAR(r.x(), 392.0, 1e-3);
    EXPECT_NEAR(r.y(), 208.0, 1e-3);
    EXPECT_NEAR(r.width(), 16.0, 1e-3);
    EXPECT_NEAR(r.height(), -16.0, 1e-3);
}

TEST_F(SchemeDrawing, figuresBecomeChords)
{
    // An arc is given by its first point, a point on the way, its last point and its centre. One
    // step is 2 pi / 64, about 0.098 radians, so the arc of 0.04 radians still gets one chord. The
    // collinear arc becomes a single straight line, and a closed polygon has one line more than an
    // open one, for the closing edge.
    const struct
    {
        const char* name;
        std::shared_ptr<Figure2d> figure;
        int lines;
    } cases[] = {
        {"tiny circle", std::make_shared<Circle2d>(QPointF(0, 0), 1e-6f), 0},
        {"unit circle", std::make_shared<Circle2d>(QPointF(0, 0), 1.0f), 64},
        {"collinear arc", std::make_shared<Arc2d>(QPointF(0, 0), QPointF(1, 0), QPointF(2, 0), QPointF(1, 5)), 1},
        // A half circle: pi / (2 pi / 64) steps.
        {"half circle arc", std::make_shared<Arc2d>(QPointF(-1, 0), QPointF(0, 1), QPointF(1, 0), QPointF(0, 0)), 32},
        // Three quarters the long way round: 48 steps.
        {"long arc", std::make_shared<Arc2d>(QPointF(1, 0), QPointF(-1, 0), QPointF(0, -1), QPointF(0, 0)), 48},
        {"arc under one step",
         std::make_shared<Arc2d>(QPointF(1, 0), QPointF(std::cos(0.02), std::sin(0.02)),
                                 QPointF(std::cos(0.04), std::sin(0.04)), QPointF(0, 0)),
         1},
        {"rectangle", std::make_shared<Rectangle2d>(QPointF(0, 0), QPointF(2, 1)), 4},
        {"closed polygon", std::make_shared<Polygon2d>(QList<QPointF>{{0, 0}, {1, 0}, {1, 1}}, true), 3},
        {"open polygon", std::make_shared<Polygon2d>(QList<QPointF>{{0, 0}, {1, 0}, {1, 1}}, false), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto scheme = std::make_shared<ElectricScheme>();
        placeSymbol(*scheme, symbolOf(c.figure), 0, 0);
        ElectricSchemeGraphicsItem item(scheme, CALIBRATED, S);
        // The element keeps its record even when its figure yields no line, as the tiny circle
        // does.
        ASSERT_EQ(item.getElectricElements()->size(), 1);
        const QVector<QLineF>& lines = item.getElectricElements()->first().lines;
        ASSERT_EQ(lines.size(), c.lines);
        // Chords follow each other without gaps.
        for (int i = 1; i < lines.size(); ++i)
            EXPECT_LT(QLineF(lines[i - 1].p2(), lines[i].p1()).length(), 1e-3) << i;
    }
}

TEST_F(SchemeDrawing, chordsOfACircleAndAnArcLieOnTheCircle)
{
    auto scheme = std::make_shared<ElectricScheme>();
    placeSymbol(*scheme, symbolOf(std::make_shared<Circle2d>(QPointF(1, 2), 0.5f)), 3, 4);
    placeSymbol(*scheme, symbolOf(std::make_shared<Arc2d>(QPointF(-1, 0), QPointF(0, 1), QPointF(1, 0), QPointF(0, 0))),
                3, 4);
    ElectricSchemeGraphicsItem item(scheme, CALIBRATED, S);
    ASSERT_EQ(item.getElectricElements()->size(), 2);
    const QPointF t = item.getTransPoint();
    // A centre is the figure's own centre plus the placement: (1, 2) + (3, 4) = (4, 6), drawn at
    // (800, -1200) with radius 100. The arc's centre (0, 0) lands at (600, -800) with radius 200.
    const struct
    {
        QPointF centre;
        double radius;
    } circles[] = {{QPointF(S * 4, -S * 6), S * 0.5}, {QPointF(S * 3, -S * 4), S * 1.0}};
    for (int e = 0; e < 2; ++e)
        for (const QLineF& line : item.getElectricElements()->at(e).lines)
            EXPECT_NEAR(QLineF(circles[e].centre, line.p1() + t).length(), circles[e].radius, 1e-2);
    // The half circle starts at its first point and ends at its last one.
    const QVector<QLineF>& arc = item.getElectricElements()->at(1).lines;
    // From (-1, 0) to (1, 0) around (3, 4) the arc runs from (2, 4) to (4, 4), which is (400,
    // -800) to (800, -800).
    EXPECT_LT(QLineF(arc.first().p1() + t, QPointF(S * 2, -S * 4)).length(), 1e-2);
    EXPECT_LT(QLineF(arc.last().p2() + t, QPointF(S * 4, -S * 4)).length(), 1e-2);
    // The half circle has 32 chords, so chord 16 starts at its top, (3, 5) in the scheme. Its y of
    // -1000 is smaller than -800, and smaller means higher on the sheet.
    EXPECT_LT((arc[16].p1() + t).y(), -S * 4) << "the arc bulges upward on the sheet, as it does on the scheme";
}

TEST_F(SchemeDrawing, aMirroredElementNegatesXBeforeItsPlacement)
{
    auto scheme = std::make_shared<ElectricScheme>();
    // Both elements share this symbol, so the mirroring has to come from the element and cannot be
    // kept in the figure.
    auto symbol = symbolOf(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 1)));
    auto plain = placeSymbol(*scheme, symbol, 0, 0, 90.0f);
    auto mirrored = placeSymbol(*scheme, symbol, 10, 0, 90.0f);
    mirrored->setVerticalMirror(true);
    ElectricSchemeGraphicsItem item(scheme, CALIBRATED, S);
    ASSERT_EQ(item.getElectricElements()->size(), 2);
    const QPointF t = item.getTransPoint();
    const QLineF a = item.getElectricElements()->at(0).lines.first().translated(t);
    const QLineF b = item.getElectricElements()->at(1).lines.first().translated(t);
    for (const auto& [line, element, sign] : {std::make_tuple(a, plain, 1.0), std::make_tuple(b, mirrored, -1.0)}) {
        // mapToScene works with y turned down, so the symbol's end point (2, 1) goes in as (2,
        // -1), and as (-2, -1) for the mirrored element. The factor S then gives drawing units.
        const QPointF expected = element->mapToScene(QPointF(sign * 2.0, -1.0)) * double(S);
        EXPECT_LT(QLineF(line.p2(), expected).length(), 1e-3);
        EXPECT_LT(QLineF(line.p1(), element->mapToScene(QPointF(0, 0)) * double(S)).length(), 1e-3);
    }
    // Mirroring changes the stroke's direction, not only its place: x is negated before the quarter turn,
    // so on the sheet the vertical component changes sign.
    EXPECT_NEAR(a.dx(), b.dx(), 1e-3);
    EXPECT_NEAR(a.dy(), -b.dy(), 1e-3);
    // Two zeros would pass the check above as well. The quarter turn puts the stroke's x extent of
    // 2 into the vertical, so the size here is 2 * 200 = 400.
    EXPECT_GT(std::fabs(a.dy()), 100.0);
}

TEST_F(SchemeDrawing, elementLabelsAreCopiedIntoDrawingCoordinates)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto element = placeSymbol(*scheme, symbolOf(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0))), 5, 1);
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("K1"), QFont());
    label->setPosition(QPointF(0.5, 0.25));
    label->setOffset(QPointF(1.0, 7.0));
    element->addElectricLabel(label);
    // The label was made with a default font, so a size of 17 in the copy can only come from the
    // element.
    element->setCustomFont(QFont(QStringLiteral("Courier New"), 17));
    ElectricSchemeGraphicsItem item(scheme, CALIBRATED, S);
    ASSERT_EQ(item.getElectricElements()->size(), 1);
    const ElectricElementGraphicsData& record = item.getElectricElements()->first();
    // The record keeps the placement in scheme units, with y not turned, unlike the lines and
    // label positions beside it.
    EXPECT_FLOAT_EQ(record.posX, 5.0f);
    EXPECT_FLOAT_EQ(record.posY, 1.0f);
    ASSERT_EQ(record.labels.size(), element->getAllElectricLabels().size());
    // The element may hold labels besides this one. It was added last, so its copy is the last one
    // too.
    const auto copy = record.labels.last();
    EXPECT_NE(copy.get(), label.get());
    EXPECT_EQ(copy->getLabel(), QStringLiteral("K1"));
    // The offset is already worked into the copied position; keeping it as well would move the
    // label twice.
    EXPECT_EQ(copy->getOffset(), QPointF(0, 0));
    EXPECT_EQ(copy->getFont().pointSize(), 17) << "the element's own font";
    // The offset's x moved it; its y did not.
    const QPointF expected = element->mapToScene(QPointF(1.5, -0.25)) * double(S) - item.getTransPoint();
    EXPECT_LT(QLineF(copy->getPosition(), expected).length(), 1e-3);
    EXPECT_EQ(label->getOffset(), QPointF(1.0, 7.0)) << "the scheme's label is untouched";
}

TEST_F(SchemeDrawing, projectionRectangleFitsTheDrawingCentred)
{
    // Without a scheme the original rectangle is free to be set by hand, so the fitting is checked
    // with round numbers.
    ElectricSchemeGraphicsItem item(nullptr, CALIBRATED, S);
    item.setOriginalRect(QRectF(0, 0, 200, 200));
    item.setRect(QRectF(0, 0, 400, 100));
    // The smaller of 400 / 200 and 100 / 200 wins, so the whole drawing fits. It becomes 100 x 100
    // and the spare 300 of width is split into 150 on each side.
    EXPECT_FLOAT_EQ(item.getRectScale(), 0.5f);
    EXPECT_EQ(item.boundingRect(), QRectF(150, 0, 100, 100));
    EXPECT_EQ(item.getInternalTranslation(), QPointF(150, 0));
    // A degenerate drawing is shown as its rectangle; nothing at all as an empty one.
    item.setOriginalRect(QRectF(0, 0, 0, 10));
    EXPECT_FLOAT_EQ(item.getRectScale(), 1.0f);
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 400, 100));
    item.setRect(QRectF());
    EXPECT_TRUE(item.boundingRect().isNull());
}

TEST_F(SchemeDrawing, theRectangleGrowsAtItsCornerAndNeverTurnsOver)
{
    ElectricSchemeGraphicsItem item(nullptr, CALIBRATED, S);
    item.setRect(QRectF(10, 10, 100, 50));
    // The rectangle is in item coordinates, so a far-off position must not show up in the sizes
    // below.
    item.setPos(1000, 1000);
    // The difference of the two points is added to the size: 100 + 20 = 120 wide and 50 - 10 = 40
    // high.
    EXPECT_TRUE(item.resizeRect(QPointF(0, 0), QPointF(20, -10)));
    EXPECT_EQ(item.getProjectionRect(), QRectF(10, 10, 120, 40));
    // 120 - 120 and 40 - 40 would leave a side of zero. Such a resize is refused as a whole and
    // the rectangle keeps its last size.
    EXPECT_FALSE(item.resizeRect(QPointF(0, 0), QPointF(-120, 0)));
    EXPECT_FALSE(item.resizeRect(QPointF(0, 0), QPointF(0, -40)));
    EXPECT_EQ(item.getProjectionRect(), QRectF(10, 10, 120, 40));
    // This overload takes only the size of the given rectangle, 30 x 60, and drops its corner (-5,
    // -5).
    EXPECT_TRUE(item.resizeRect(QRectF(-5, -5, 30, 60)));
    EXPECT_EQ(item.getProjectionRect(), QRectF(10, 10, 30, 60)) << "the corner stays";
}

TEST_F(SchemeDrawing, aCopyKeepsTheDrawingWithLabelsOfItsOwn)
{
    auto scheme = schemetest::richScheme(QStringLiteral("copied"));
    ElectricSchemeGraphicsItem item(scheme, CALIBRATED, S);
    item.setColor(Qt::red);
    item.setLineWidth(0.5f);
    item.setLineScale(4.0f);
    item.setPos(3, 4);
    item.setScale(2.0);
    ElectricSchemeGraphicsItem copy(item);
    // The scheme itself is shared between the two items, while the labels further down are
    // separate objects.
    EXPECT_EQ(copy.getElectricScheme(), scheme);
    EXPECT_EQ(*copy.getWires(), *item.getWires());
    EXPECT_EQ(*copy.getNodes(), *item.getNodes());
    EXPECT_EQ(*copy.getBlocks(), *item.getBlocks());
    EXPECT_EQ(copy.getOriginalRect(), item.getOriginalRect());
    EXPECT_EQ(copy.getProjectionRect(), item.getProjectionRect());
    EXPECT_EQ(copy.getTransPoint(), item.getTransPoint());
    EXPECT_EQ(copy.isEmpty(), item.isEmpty());
    EXPECT_EQ(copy.getColor(), QColor(Qt::red));
    EXPECT_FLOAT_EQ(copy.getLineWidth(), 0.5f);
    // The line scale is not carried over: it is 4 in the source and starts at 1 in the copy, so it
    // has to be set again before the two pictures can match.
    EXPECT_FLOAT_EQ(copy.getLineScale(), 1.0f);
    EXPECT_EQ(copy.pos(), QPointF(3, 4));
    EXPECT_DOUBLE_EQ(copy.scale(), 2.0);
    ASSERT_EQ(copy.getElectricElements()->size(), item.getElectricElements()->size());
    ASSERT_EQ(copy.getElectricLabels()->size(), item.getElectricLabels()->size());
    for (int i = 0; i < item.getElectricLabels()->size(); ++i) {
        // Different pointers with equal text and position: changing a label of the copy leaves the
        // source as it was.
        EXPECT_NE(copy.getElectricLabels()->at(i), item.getElectricLabels()->at(i));
        EXPECT_EQ(copy.getElectricLabels()->at(i)->getLabel(), item.getElectricLabels()->at(i)->getLabel());
        EXPECT_EQ(copy.getElectricLabels()->at(i)->getPosition(), item.getElectricLabels()->at(i)->getPosition());
    }
    // Both paint the same at the same line scale.
    copy.setLineScale(4.0f);
    Sheet::drawingMode = true;
    EXPECT_EQ(painted(copy, QSize(400, 300)), painted(item, QSize(400, 300)));
}

/// An item painting a single label "T" of the record's rotation into a large image.
QImage labelPainted(float recordRotation)
{
    ElectricSchemeGraphicsItem item(nullptr, 1.0f, S);
    ElectricElementGraphicsData record;
    record.rotation = recordRotation;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(20);
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("T"), font);
    label->setPosition(QPointF(400, 400));
    record.labels.append(label);
    // The getter returns the item's own list, so the appended record is what paint draws. Nothing
    // has measured it, which is why the original rectangle is set by hand next.
    item.getElectricElements()->append(record);
    item.setOriginalRect(QRectF(0, 0, 800, 800));
    // Equal rectangles give scale 1 and no shift, so the label stays at (400, 400), with room for
    // the text in every direction.
    item.setRect(QRectF(0, 0, 800, 800));
    QImage image(800, 800, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    item.paint(&painter, &option, nullptr);
    return image;
}

/// Where the ink of a "T" is heavier: its bar points up, down, left or right from the ink's middle.
QString barSide(const QImage& image)
{
    // Only pixels more than half opaque count, which keeps the faint edges of smoothed text from
    // widening the area.
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                area |= QRect(x, y, 1, 1);
    if (area.isEmpty())
        return QStringLiteral("none");
    // The area is halved both ways. A "T" is even across its stem, so the larger difference lies
    // along the stem, on the side of the bar. The middle row counts as down and the middle column
    // as right.
    long up = 0, down = 0, left = 0, right = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) {
                (y < area.center().y() ? up : down) += 1;
                (x < area.center().x() ? left : right) += 1;
            }
    if (std::abs(up - down) > std::abs(left - right))
        return up > down ? QStringLiteral("up") : QStringLiteral("down");
    return left > right ? QStringLiteral("left") : QStringLiteral("right");
}

TEST_F(SchemeDrawing, labelsReadingUpsideDownAreTurnedUpright)
{
    Sheet::drawingMode = true;
    EXPECT_EQ(barSide(labelPainted(0.0f)), QStringLiteral("up"));
    // Left as it is, a label at 180 degrees would answer "down".
    EXPECT_EQ(barSide(labelPainted(180.0f)), QStringLiteral("up")) << "turned a further 180 degrees";
    // Qt turns clockwise on the sheet: at 270 the bar points left, at 90 (turned) left as well.
    EXPECT_EQ(barSide(labelPainted(270.0f)), QStringLiteral("left")) << "270 is not turned";
    // -90 and 270 are the same direction, so a negative angle has to give the same answer.
    EXPECT_EQ(barSide(labelPainted(-90.0f)), QStringLiteral("left"));
}

TEST_F(SchemeDrawing, printingDrawsTheSameSchemeThroughABitmap)
{
    auto scheme = schemetest::richScheme(QStringLiteral("bitmap"));
    ElectricSchemeGraphicsItem item(scheme, CALIBRATED, S);
    item.setRect(QRectF(QPointF(0, 0), item.getOriginalRect().size() * 0.1));
    // Two pixels are added to each side for rounding and for strokes on the right and lower edges.
    const QSize size = item.getProjectionRect().size().toSize() + QSize(2, 2);
    Sheet::drawingMode = true;
    const int onScreen = inkPixels(painted(item, size));
    Sheet::drawingMode = false;
    const int printed = inkPixels(painted(item, size));
    Sheet::drawingMode = true;
    // A nearly blank screen picture would make the ratios below meaningless. They allow a factor
    // of three either way, because strokes that pass through a bitmap cover a different number of
    // pixels.
    EXPECT_GT(onScreen, 50);
    EXPECT_GT(printed, onScreen / 3) << "the bitmap shows the drawing";
    EXPECT_LT(printed, onScreen * 3);
}

TEST_F(SchemeDrawing, complexElementsBringTheirInnerDrawingsAlong)
{
    // A switchboard scheme: a wire of two segments, a drawn node, a block, a free label and an element.
    auto inner = boxScheme(2, 1);
    auto node = std::make_shared<ElectricNode>(Vec2f(0, 0));
    node->setForceDraw(true);
    inner->addElectricNode(node);
    auto block = std::make_shared<ElectricBlock>(QRectF(-0.5, -1.5, 3.0, 2.0));
    block->setLineStyle(Qt::DotLine);
    inner->addElectricBlock(block);
    auto free = std::make_shared<ElectricLabel>(QStringLiteral("inner"), QFont());
    free->setPosition(QPointF(1, 0.5));
    free->setRotation(10.0f);
    inner->addElectricLabel(free);
    auto element = placeSymbol(*inner, symbolOf(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 0))), 0.5, 0.5);
    element->addElectricLabel(std::make_shared<ElectricLabel>(QStringLiteral("K1"), QFont()));
    auto board = projecttest::OpenProject::make();
    board->addElectricScheme(inner);
    // The model makes its drawing from the project's scheme, so the scheme is filled and added
    // before this call.
    const auto model = ComplexModel::fromProject(board, 0);
    const auto drawing = model->getSchemeGraphicsItem();
    ASSERT_TRUE(drawing);

    auto complex = std::make_shared<ComplexScheme>();
    auto placed = std::make_shared<ComplexElement>(model, std::make_shared<PGUID>(), QStringLiteral("board"), 0);
    complex->addComplexElement(placed);
    // The element is moved and turned before the item is built, since the item takes its placement
    // into account while converting.
    placed->setPosition(QPointF(10, 5));
    placed->rotate(90.0f);
    ElectricSchemeGraphicsItem item(complex, CALIBRATED, S);
    EXPECT_FALSE(item.isEmpty());
    const QPointF t = item.getTransPoint();
    // The path each inner point takes: through the placed element to the scene, then to drawing
    // scale, then less the outer item's own translation point. Wires, blocks and labels are all
    // held to this one mapping.
    const auto mapped = [&](const QPointF& p) { return placed->mapToScene(p) * double(S) - t; };

    ASSERT_EQ(item.getWires()->size(), drawing->getWires()->size());
    for (int i = 0; i < item.getWires()->size(); ++i) {
        EXPECT_LT(QLineF(item.getWires()->at(i).p1(), mapped(drawing->getWires()->at(i).p1())).length(), 1e-3);
        EXPECT_LT(QLineF(item.getWires()->at(i).p2(), mapped(drawing->getWires()->at(i).p2())).length(), 1e-3);
    }
    EXPECT_EQ(*item.getWireStyles(), *drawing->getWireStyles());
    EXPECT_EQ(*item.getBlockStyles(), QVector<Qt::PenStyle>{Qt::DotLine});
    ASSERT_EQ(item.getBlocks()->size(), 1);
    EXPECT_LT(QLineF(item.getBlocks()->first().topLeft(), mapped(drawing->getBlocks()->first().topLeft())).length(),
              1e-3);
    // Only a lower bound, unlike the wires, whose count must match exactly.
    EXPECT_GE(item.getNodes()->size(), drawing->getNodes()->size());

    ASSERT_EQ(item.getElectricLabels()->size(), drawing->getElectricLabels()->size());
    const auto label = item.getElectricLabels()->last();
    EXPECT_EQ(label->getLabel(), QStringLiteral("inner"));
    // The label's own 10 degrees and the element's turn add up. The qualified call reads the angle
    // of the QGraphicsItem base.
    EXPECT_FLOAT_EQ(label->getRotation(), 10.0f + float(placed->QGraphicsItem::rotation()));
    EXPECT_LT(QLineF(label->getPosition(), mapped(drawing->getElectricLabels()->last()->getPosition())).length(), 1e-3);

    ASSERT_EQ(item.getElectricElements()->size(), 1);
    const ElectricElementGraphicsData& record = item.getElectricElements()->first();
    const ElectricElementGraphicsData& source = drawing->getElectricElements()->first();
    ASSERT_EQ(record.lines.size(), source.lines.size());
    EXPECT_LT(QLineF(record.lines.first().p2(), mapped(source.lines.first().p2())).length(), 1e-3);
    // Only lines and labels are carried over into the record; the rectangles, the bounding
    // rectangle and the centre stay at their defaults.
    EXPECT_TRUE(record.rectangles.isEmpty());
    EXPECT_TRUE(record.boundingRect.isNull());
    EXPECT_EQ(record.center, QPointF(0, 0));
    ASSERT_EQ(record.labels.size(), source.labels.size());
    EXPECT_LT(QLineF(record.labels.last()->getPosition(), mapped(source.labels.last()->getPosition())).length(), 1e-3);
    EXPECT_FLOAT_EQ(record.labels.last()->getRotation(),
                    source.labels.last()->getRotation() + float(placed->QGraphicsItem::rotation()));
}

TEST_F(SchemeDrawing, aPrintBitmapTooLargeFallsBackToVectors)
{
    // At item scale 100 the five-fold bitmap of this drawing would be about 200,000 pixels wide.
    ElectricSchemeGraphicsItem item(boxScheme(2, 1), CALIBRATED, S);
    // paint is called without a view, so this scale does not enlarge the vector drawing. It
    // matters only where paint reads it to size the bitmap, and the fallback still fits the 500 x
    // 300 image.
    item.setScale(100.0);
    // Recording has to begin before painting, because the message is logged during paint.
    electrictest::LogRecords log;
    Sheet::drawingMode = false;
    const int ink = inkPixels(painted(item, QSize(500, 300)));
    EXPECT_FALSE(Sheet::drawingMode) << "the switch is given back after the fallback";
    Sheet::drawingMode = true;
    EXPECT_GT(ink, 100) << "drawn as vectors";
    // The message, which says that the QImage could not be created and the scheme will be drawn
    // directly, is checked only where log records can be had.
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Nie udalo sie utworzyc QImage. Schemat zostanie narysowany bezposrednio"),
                            EMessage::INFO),
                  1);
    }
}

// --- the grid of schemes ---

class SchemeGroupDrawing : public SchemeDrawing
{
};

TEST_F(SchemeGroupDrawing, cellsFollowRowsOfTheColumnCount)
{
    // The shapes differ on purpose of the check: the widest and the tallest drawing are not the
    // same one, so the cell must take its width and height from different schemes.
    QList<std::shared_ptr<ElectricScheme>> schemes = {boxScheme(2, 1), boxScheme(1, 3), boxScheme(1, 1)};
    ElectricGroupGraphicsItem group(schemes, 2);
    const double d = double(CALIBRATED * 3.0f);
    double w = 0, h = 0;
    for (const auto* item : group.getSchemeItems()) {
        EXPECT_EQ(item->getProjectionRect().size(), group.getCellRect().size()) << "every drawing fills one cell";
        w = std::max(w, item->getOriginalRect().width());
        h = std::max(h, item->getOriginalRect().height());
    }
    EXPECT_NEAR(group.getCellRect().width(), w, 1e-6);
    EXPECT_NEAR(group.getCellRect().height(), h, 1e-6);
    const QList<QPointF> cells = group.getCellPositions();
    ASSERT_EQ(cells.size(), 3);
    // The third scheme starts the second row, at the first column's x. There is spacing before the
    // first cell and after the last, so n columns take n * w + (n + 1) * d.
    const QPointF expected[] = {QPointF(d, d), QPointF(2 * d + w, d), QPointF(d, 2 * d + h)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(cells[i].x(), expected[i].x(), 1e-3) << i;
        EXPECT_NEAR(cells[i].y(), expected[i].y(), 1e-3) << i;
    }
    EXPECT_NEAR(group.getGroupRect().width(), 2 * w + 3 * d, 1e-3);
    EXPECT_NEAR(group.getGroupRect().height(), 2 * h + 3 * d, 1e-3);
    EXPECT_EQ(group.getProjectionRect(), group.getGroupRect());

    // One column stacks them; the rectangle already set stays.
    group.setColumnsNumber(1);
    EXPECT_NEAR(group.getGroupRect().width(), w + 2 * d, 1e-3);
    EXPECT_NEAR(group.getGroupRect().height(), 3 * h + 4 * d, 1e-3);
    // The projection rectangle still has the two-column width, so changing the columns does not
    // resize an item on its sheet.
    EXPECT_NEAR(group.getProjectionRect().width(), 2 * w + 3 * d, 1e-3);
}

TEST_F(SchemeGroupDrawing, moreColumnsThanSchemesMakeOneRow)
{
    QList<std::shared_ptr<ElectricScheme>> schemes;
    // The widths run from 1 to 5, and the common cell has to hold the widest.
    for (int i = 0; i < 5; ++i)
        schemes.append(boxScheme(1 + i, 1));
    ElectricGroupGraphicsItem group(schemes, 10);
    const double d = double(CALIBRATED * 3.0f);
    const QRectF cell = group.getCellRect();
    for (const QPointF& p : group.getCellPositions())
        EXPECT_NEAR(p.y(), d, 1e-3);
    // Ten columns are asked for but only the five in use count: five cells and six gaps, with no
    // space kept for empty columns.
    EXPECT_NEAR(group.getGroupRect().width(), 5 * cell.width() + 6 * d, 1e-3);
    EXPECT_NEAR(group.getGroupRect().height(), cell.height() + 2 * d, 1e-3);
}

TEST_F(SchemeGroupDrawing, aGroupWithoutSchemesOrColumnsStaysSound)
{
    ElectricGroupGraphicsItem none({}, 3);
    EXPECT_TRUE(none.getGroupRect().isEmpty());
    // An empty grid has no size to divide by, so the scale stays at 1.
    EXPECT_FLOAT_EQ(none.getRectScale(), 1.0f);
    // A column count of zero is taken as one, so the second scheme goes below the first.
    ElectricGroupGraphicsItem zero({boxScheme(1, 1), boxScheme(1, 1)}, 0);
    ASSERT_EQ(zero.getCellPositions().size(), 2);
    EXPECT_GT(zero.getCellPositions()[1].y(), zero.getCellPositions()[0].y()) << "one column";
    // The pixels are neither cleared nor looked at; the two calls only have to finish.
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    none.paint(&painter, &option, nullptr);
    zero.paint(&painter, &option, nullptr);
}

TEST_F(SchemeGroupDrawing, colourWidthAndSpacingReachEveryScheme)
{
    ElectricGroupGraphicsItem group({boxScheme(2, 1), boxScheme(1, 1)}, 2);
    group.setColor(Qt::blue);
    group.setLineWidth(0.35f);
    for (const auto* item : group.getSchemeItems()) {
        EXPECT_EQ(item->getColor(), QColor(Qt::blue));
        EXPECT_FLOAT_EQ(item->getLineWidth(), 0.35f);
    }
    const double before = group.getGroupRect().width();
    group.setCellSpacing(10.0f);
    // Two columns have three gaps, and the spacing goes from 3 to 10, so the width grows by 3 * 7
    // calibrated units.
    EXPECT_NEAR(group.getGroupRect().width() - before, 3 * double(CALIBRATED) * 7.0, 1e-2);
    // The grid is fitted into a rectangle of another shape, centred.
    group.setRect(QRectF(0, 0, group.getGroupRect().width() * 2, group.getGroupRect().height()));
    EXPECT_FLOAT_EQ(group.getRectScale(), 1.0f);
    // The rectangle is twice as wide as the grid and just as high, so the height keeps the scale
    // at 1. The middle of the doubled width is one grid width from the left.
    EXPECT_NEAR(group.boundingRect().center().x(), group.getGroupRect().width(), 1e-3);
    // Two grid widths less one leave one, which is accepted. Taking off five more would make the
    // width negative, which is refused.
    EXPECT_TRUE(group.resizeRect(QPointF(0, 0), QPointF(-group.getGroupRect().width(), 0)));
    EXPECT_FALSE(group.resizeRect(QPointF(0, 0), QPointF(-group.getGroupRect().width() * 5, 0)));
}

TEST_F(SchemeGroupDrawing, eachSchemeIsPaintedInItsCell)
{
    ElectricGroupGraphicsItem group({boxScheme(1, 1), boxScheme(1, 1)}, 2);
    Sheet::drawingMode = true;
    const QRectF r = group.getGroupRect();
    QImage image(r.size().toSize() + QSize(2, 2), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        group.paint(&painter, &option, nullptr);
    }
    // The group's rectangle is its grid, so the scale is 1 and cell positions can be used as pixel
    // positions.
    const QPointF cells[] = {group.getCellPositions()[0], group.getCellPositions()[1]};
    const QRectF cell = group.getCellRect();
    int inCells[2] = {0, 0};
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                continue;
            bool in = false;
            // Cells are widened by 3 pixels on each side to take in pen width and smoothing. A
            // pixel outside both means that a drawing left its cell or was placed with the wrong
            // shift.
            for (int i = 0; i < 2; ++i)
                if (cell.translated(cells[i]).adjusted(-3, -3, 3, 3).contains(QPointF(x, y))) {
                    ++inCells[i];
                    in = true;
                }
            outside += in ? 0 : 1;
        }
    EXPECT_GT(inCells[0], 100);
    EXPECT_GT(inCells[1], 100);
    EXPECT_EQ(outside, 0);
}

} // namespace
