// The sheet dimension on real solids: measuring and drawing of every type and kind, the value's text,
// extension-line offsets, copies, storage and its life on a scene. The front view maps a model point
// (X, Y, Z) to the scene point (10 + X / 2, 100 - Y / 2).

#include "core/model/tests/dimension2testsupport.h"
#include "system/exceptions/baseexception.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>

#include <cmath>
#include <limits>

using namespace dimension2test;

namespace {

using Type = DimensionSheet2::DimensionType;
using Kind = DimensionSheet2::DimensionKind;

// Checks the sheet dimension against scene coordinates worked out by hand on a front view. Targets
// are made from model points or from a round rim; distance() and ofRim() put the dimension on the
// shared scene, which builds its lines, arrows and text, and the tests read those back. Some
// setters show their effect at once while others wait for the next build, so the order of calls
// inside a test matters. Further tests cover copies, stored bodies, attribute records and the
// order in which scene and dimension go away.
class SheetDimension : public ProjectedBoxes
{
protected:
    void SetUp() override
    {
        ProjectedBoxes::SetUp();
        projection = view(ModelviewProjection::PT_FRONT, &scene);
    }

    /// A distance between two points of the box, built on the scene.
    std::shared_ptr<DimensionSheet2> distance(const gp_Pnt& a, const gp_Pnt& b, QPointF third, Type type,
                                              bool onScene = true)
    {
        auto dimension =
            std::make_shared<DimensionSheet2>(pointTarget(projection, a), pointTarget(projection, b), third, QFont(),
                                              QColor(Qt::black), false, type, DimensionSheet2::Distance);
        // Adding to a scene is what builds the drawing and the value; a copy that is not yet on a
        // scene still has value 0 and no arrows.
        if (onScene)
            dimension->addToScene(&scene);
        return dimension;
    }

    // Takes one target and no second. The rim has model radius 5, which the front view at half
    // size draws as 2.5 scene units.
    std::shared_ptr<DimensionSheet2> ofRim(Kind kind, QPointF third)
    {
        auto dimension = std::make_shared<DimensionSheet2>(rimTarget(projection), nullptr, third, QFont(),
                                                           QColor(Qt::black), false, DimensionSheet2::Auto3D, kind);
        dimension->addToScene(&scene);
        return dimension;
    }

    // Declared before projection and therefore destroyed after it; the dimensions a test holds in
    // local variables go before both.
    QGraphicsScene scene;
    std::shared_ptr<ModelviewProjection> projection;
};

// The shaft is directed from the arrow's first point to its second. In the one-headed arrows
// expected below, the second point lies on the measured end.
struct ArrowShape
{
    QLineF shaft;
    bool twoHeads;
};

// Compares by position, so the order in which the arrows are built counts too. The ASSERT on the
// size leaves just this helper, not the calling test, and keeps the index inside both lists.
void expectArrows(const DimensionSheet2& dimension, const QList<ArrowShape>& expected)
{
    const QList<ArrowGraphicsItem*>& arrows = dimension.getArrowItems();
    ASSERT_EQ(arrows.size(), expected.size());
    for (int i = 0; i < arrows.size(); ++i) {
        SCOPED_TRACE(i);
        const QPointF* points = arrows[i]->getPoints();
        expectNear(QLineF(points[0], points[1]), expected[i].shaft);
        EXPECT_EQ(arrows[i]->hasSecondHead(), expected[i].twoHeads);
        EXPECT_EQ(arrows[i]->getStyle(), ArrowGraphicsItem::AS_TRIANGLE);
    }
}

// Order matters here as well: where a line joins the two ends it comes first, and the extension
// lines follow, A's before B's.
void expectLines(const DimensionSheet2& dimension, const QList<QLineF>& expected)
{
    const QList<QLineF> lines = dimension.getLines();
    ASSERT_EQ(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(lines[i], expected[i]);
    }
}

// Construction lines are told from the solid lines by their pen style alone.
int dashedLines(const DimensionSheet2& dimension)
{
    int count = 0;
    for (const QGraphicsLineItem* line : dimension.getLineItems())
        if (line->pen().style() == Qt::DashLine)
            ++count;
    return count;
}

} // namespace

TEST_F(SheetDimension, horizontalDistanceBetweenItsTargets)
{
    // Targets at scene x 10 and 60 (model x 0 and 100), both at scene y 75.
    auto between = distance(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(30, 40), DimensionSheet2::X2D);
    // The third point's x of 30 lies between 10 and 60, so one arrow with two heads spans the
    // distance; its y of 40 sets the height of the measuring line.
    expectArrows(*between, {{QLineF(10, 40, 60, 40), true}});
    expectLines(*between, {QLineF(10, 75, 10, 40), QLineF(60, 75, 60, 40)});
    EXPECT_FLOAT_EQ(between->getValue(), 100.0f);
    EXPECT_EQ(between->getText(), QStringLiteral("100"));
    QPointF a, b;
    // A' and B' are the ends of the measuring line: the x of each target combined with the y of
    // the third point.
    between->getABPrimPoints(a, b);
    expectNear(a, QPointF(10, 40));
    expectNear(b, QPointF(60, 40));

    // Beyond B': outer arrows towards both ends and the line between them.
    auto beyond = distance(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(80, 40), DimensionSheet2::X2D);
    // The arrow on the third point's side starts at that point, 80 to 60. The one at the other end
    // has a fixed length of 15, so it runs from 10 - 15 = -5 to 10.
    expectArrows(*beyond, {{QLineF(-5, 40, 10, 40), false}, {QLineF(80, 40, 60, 40), false}});
    expectLines(*beyond, {QLineF(10, 40, 60, 40), QLineF(10, 75, 10, 40), QLineF(60, 75, 60, 40)});
    // Beyond A' the arrows turn round.
    auto before = distance(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(-20, 40), DimensionSheet2::X2D);
    // Here the 15-unit arrow stands at B', from 75 to 60, and still comes first in the list; the
    // arrow from the third point is again second.
    expectArrows(*before, {{QLineF(75, 40, 60, 40), false}, {QLineF(-20, 40, 10, 40), false}});
}

TEST_F(SheetDimension, automaticTwoDimensionalTypeFollowsTheThirdPoint)
{
    // Most rows use A at (10, 100) and B at (60, 75). A horizontal result keeps those x values,
    // takes the third point's y and measures 100; a vertical one keeps the y values, takes its x
    // and measures 50. For (100, 90), y lies within 75 to 100 but x is outside 10 to 60, so the
    // result is vertical; (40, 300) is the reverse. With equal heights or one column, the
    // direction that would measure 0 is not chosen.
    const struct
    {
        const char* what;
        gp_Pnt a;
        gp_Pnt b;
        QPointF third;
        QPointF aPrim;
        QPointF bPrim;
        float value;
    } cases[] = {
        {"one height, far away", gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(200, 300), QPointF(10, 300),
         QPointF(60, 300), 100},
        {"one height, between", gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(30, 10), QPointF(10, 10),
         QPointF(60, 10), 100},
        {"inside the vertical span", gp_Pnt(0, 0, 20), gp_Pnt(100, 50, 20), QPointF(100, 90), QPointF(100, 100),
         QPointF(100, 75), 50},
        {"inside the horizontal span", gp_Pnt(0, 0, 20), gp_Pnt(100, 50, 20), QPointF(40, 300), QPointF(10, 300),
         QPointF(60, 300), 100},
        {"below both diagonals", gp_Pnt(0, 0, 20), gp_Pnt(100, 50, 20), QPointF(100, 200), QPointF(10, 200),
         QPointF(60, 200), 100},
        {"between the diagonals", gp_Pnt(0, 0, 20), gp_Pnt(100, 50, 20), QPointF(200, 80), QPointF(200, 100),
         QPointF(200, 75), 50},
        {"one column", gp_Pnt(0, 0, 20), gp_Pnt(0, 50, 20), QPointF(200, 300), QPointF(200, 100), QPointF(200, 75), 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dimension = distance(c.a, c.b, c.third, DimensionSheet2::Auto2D);
        QPointF a, b;
        dimension->getABPrimPoints(a, b);
        expectNear(a, c.aPrim);
        expectNear(b, c.bPrim);
        EXPECT_FLOAT_EQ(dimension->getValue(), c.value);
        // The direction found is not written back into the type, so a later move of the third
        // point can choose anew.
        EXPECT_EQ(dimension->getDimensionType(), DimensionSheet2::Auto2D);
    }
}

TEST_F(SheetDimension, automaticThreeDimensionalTypeMeasuresTheLargestModelDifference)
{
    // The differences from (0, 0, 20) are 50/50/0, 10/50/0 and 10/5/20. The largest one decides,
    // and the third point is the same in every row, so it has no part in the choice.
    const struct
    {
        const char* what;
        gp_Pnt b;
        Type concrete;
        float value;
    } cases[] = {
        {"x and y equal: x wins", gp_Pnt(50, 50, 20), DimensionSheet2::X3D, 50},
        {"y largest", gp_Pnt(10, 50, 20), DimensionSheet2::Y3D, 50},
        {"z largest", gp_Pnt(10, 5, 0), DimensionSheet2::Z3D, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto automatic = distance(gp_Pnt(0, 0, 20), c.b, QPointF(150, 30), DimensionSheet2::Auto3D);
        auto concrete = distance(gp_Pnt(0, 0, 20), c.b, QPointF(150, 30), c.concrete);
        EXPECT_FLOAT_EQ(automatic->getValue(), c.value);
        EXPECT_EQ(automatic->getDimensionType(), DimensionSheet2::Auto3D);
        // Compared exactly and without a tolerance: the automatic type must give the very drawing
        // of the axis it picked.
        EXPECT_EQ(automatic->getLines(), concrete->getLines());
        EXPECT_EQ(automatic->getArrows(), concrete->getArrows());
    }
    // 3D X in the front view: the line runs at the third point's height from p to the carried point.
    auto x = distance(gp_Pnt(0, 0, 20), gp_Pnt(50, 50, 20), QPointF(20, 30), DimensionSheet2::X3D);
    QPointF a, b;
    x->getABPrimPoints(a, b);
    expectNear(a, QPointF(10, 30));
    expectNear(b, QPointF(35, 30));
}

TEST_F(SheetDimension, euclidAlongAnAxisIsDrawnAsThatAxisAndStaysAutomatic)
{
    QGraphicsScene isoScene;
    // The two points differ in Z alone. The front view would put both on (10, 100), so a view that
    // shows the Z axis is needed.
    auto iso = view(ModelviewProjection::PT_ISOMETRIC, &isoScene);
    const gp_Pnt bottom(0, 0, 0);
    const gp_Pnt top(0, 0, 20);
    auto make = [&](Type type) {
        auto d = std::make_shared<DimensionSheet2>(pointTarget(iso, bottom), pointTarget(iso, top), QPointF(-40, 60),
                                                   QFont(), QColor(Qt::black), false, type, DimensionSheet2::Distance);
        d->addToScene(&isoScene);
        return d;
    };
    auto euclid = make(DimensionSheet2::EuclidAuto);
    auto alongZ = make(DimensionSheet2::Z3D);
    EXPECT_EQ(euclid->getDimensionType(), DimensionSheet2::EuclidAuto);
    EXPECT_FLOAT_EQ(euclid->getValue(), 20.0f);
    EXPECT_FALSE(euclid->getArrows().isEmpty());
    EXPECT_EQ(euclid->getLines(), alongZ->getLines());
    EXPECT_EQ(euclid->getArrows(), alongZ->getArrows());

    // Off every axis: the true distance, drawn parallel to the projected points.
    auto aligned = distance(gp_Pnt(0, 0, 20), gp_Pnt(100, 50, 20), QPointF(80, 40), DimensionSheet2::EuclidAuto);
    EXPECT_FLOAT_EQ(aligned->getValue(), float(DimensionSheet2::round(std::hypot(100.0, 50.0))));
    QPointF a, b;
    aligned->getABPrimPoints(a, b);
    const QPointF p(10, 100), q(60, 75);
    // Equal vectors mean that the measuring line is as long as p to q and parallel to it, here
    // (50, -25).
    expectNear(b - a, q - p);
    // A zero dot product means that A' is reached from p at a right angle. For this third point A'
    // is (0, 80), so a - p = (-10, -20) and -10 * 50 + -20 * -25 = 0.
    EXPECT_NEAR(QPointF::dotProduct(a - p, q - p), 0.0, 1e-6);
    // The line passes through the third point.
    const QPointF along = QPointF(80, 40) - a;
    // A zero cross product means that the third point lies on the line through A' along q - p:
    // from (0, 80) to (80, 40) is (80, -40), which is 1.6 times (50, -25).
    EXPECT_NEAR(along.x() * (q - p).y() - along.y() * (q - p).x(), 0.0, 1e-6);

    // Coincident points give no direction: the text alone.
    auto same = distance(gp_Pnt(0, 0, 20), gp_Pnt(0, 0, 20), QPointF(80, 40), DimensionSheet2::EuclidAuto);
    EXPECT_TRUE(same->getArrows().isEmpty());
    EXPECT_TRUE(same->getLines().isEmpty());
    EXPECT_EQ(same->getText(), QStringLiteral("0"));
}

TEST_F(SheetDimension, valueIsRoundedBeforeItIsWritten)
{
    const struct
    {
        double x;
        const char* text;
    } cases[] = {{12.49, "12"}, {12.5, "13"}, {0.4, "0"}};
    // The points differ in X alone, so the model difference is c.x itself. Exactly one half rounds
    // up: 12.5 gives 13, while 12.49 gives 12.
    for (const auto& c : cases) {
        auto dimension = distance(gp_Pnt(0, 0, 20), gp_Pnt(c.x, 0, 20), QPointF(5, 30), DimensionSheet2::X2D);
        EXPECT_EQ(dimension->getText(), QString::fromLatin1(c.text)) << c.x;
    }
    // Halves go away from zero, so -2.5 becomes -3 and not -2. NaN has a defined result of 0.
    EXPECT_EQ(DimensionSheet2::round(-2.5), -3);
    EXPECT_EQ(DimensionSheet2::round(2.4999), 2);
    EXPECT_EQ(DimensionSheet2::round(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST_F(SheetDimension, diameterAndRadiusTextsAndUnits)
{
    auto diameter = ofRim(DimensionSheet2::Diameter, QPointF(110, 50));
    EXPECT_EQ(diameter->getText(), QStringLiteral("d10"));
    // Switching the unit on rewrites the text at once, without a call to updateDimension().
    diameter->setDrawUnit(true);
    EXPECT_EQ(diameter->getText(), QStringLiteral("d10 [mm]"));
    diameter->setDrawUnit(false);
    EXPECT_EQ(diameter->getText(), QStringLiteral("d10"));
    auto radius = ofRim(DimensionSheet2::Radius, QPointF(110, 50));
    EXPECT_EQ(radius->getText(), QStringLiteral("R5"));

    // 25 mm in centimetres.
    auto length = distance(gp_Pnt(0, 0, 20), gp_Pnt(25, 0, 20), QPointF(5, 30), DimensionSheet2::X2D);
    // Setting a unit alone leaves the text as it was; it takes effect with the next rewrite, here
    // the one made by setDrawUnit(true).
    length->setUnit(Unit(Unit::CENTIMETER));
    EXPECT_EQ(length->getText(), QStringLiteral("25")) << "without the unit drawn the text waits for a build";
    length->setDrawUnit(true);
    EXPECT_EQ(length->getText(), QStringLiteral("2.5 ") + Unit(Unit::CENTIMETER).getShortcut());
    length->setDrawUnit(false);
    // An update with an unchanged third point is enough to rebuild the text. 25 mm becomes 2.5, so
    // the converted value is not rounded to whole centimetres.
    length->updateDimension(QPointF(5, 30));
    EXPECT_EQ(length->getText(), QStringLiteral("2.5"));
}

TEST_F(SheetDimension, diameterAndRadiusDrawings)
{
    // The rim's centre lies on (110, 100), its radius is 2.5 scene units.
    auto outside = ofRim(DimensionSheet2::Diameter, QPointF(110, 50));
    // The third point lies 50 units above the centre and so outside the circle. One arrow runs
    // from it to the near rim at 100 - 2.5 = 97.5, the other comes 15 units from beyond the far
    // rim at 102.5, and a line joins the two across the circle.
    expectArrows(*outside, {{QLineF(110, 50, 110, 97.5), false}, {QLineF(110, 117.5, 110, 102.5), false}});
    expectLines(*outside, {QLineF(110, 97.5, 110, 102.5)});
    auto inside = ofRim(DimensionSheet2::Diameter, QPointF(110, 99));
    // At 1 unit from the centre the third point is inside the radius of 2.5, so one two-headed
    // arrow crosses the circle and needs no line.
    expectArrows(*inside, {{QLineF(110, 97.5, 110, 102.5), true}});
    EXPECT_TRUE(inside->getLines().isEmpty());

    auto radiusOut = ofRim(DimensionSheet2::Radius, QPointF(110, 50));
    // From outside, the arrow stops at the rim and a plain line carries on to the centre.
    expectArrows(*radiusOut, {{QLineF(110, 50, 110, 97.5), false}});
    expectLines(*radiusOut, {QLineF(110, 100, 110, 97.5)});
    auto radiusIn = ofRim(DimensionSheet2::Radius, QPointF(111, 100));
    // From inside, the arrow starts at the centre and points through the third point to the rim at
    // 110 + 2.5 = 112.5.
    expectArrows(*radiusIn, {{QLineF(110, 100, 112.5, 100), false}});

    // The third point on the centre gives no direction: the text alone.
    for (Kind kind : {DimensionSheet2::Diameter, DimensionSheet2::Radius}) {
        auto centred = ofRim(kind, QPointF(110, 100));
        EXPECT_TRUE(centred->getArrows().isEmpty());
        EXPECT_TRUE(centred->getLines().isEmpty());
        EXPECT_EQ(centred->getText(), kind == DimensionSheet2::Diameter ? QStringLiteral("d10") : QStringLiteral("R5"));
    }
}

TEST_F(SheetDimension, storedArcWithoutNormalDrawsItsTextOnly)
{
    auto rim = rimTarget(projection);
    QByteArray bytes = projecttest::written(*rim);
    // normal, colour (11 bytes), rectangle and transformation close the body.
    const int normalAt = bytes.size() - 12 * 8 - 4 * 8 - 11 - 3 * 8;
    bytes.replace(normalAt, 3 * 8, QByteArray(3 * 8, '\0'));
    auto flat = std::make_shared<DimensionGraphicsItem>();
    projecttest::readInto(*flat, bytes, 110);
    // Shows that the zeros really hit the normal. If the stored layout gains or loses a field, the
    // test stops here instead of testing some other damage.
    ASSERT_EQ(flat->getNormal().Magnitude(), 0.0);
    flat->setProjection(projection);
    for (Kind kind : {DimensionSheet2::Diameter, DimensionSheet2::Radius}) {
        DimensionSheet2 dimension(flat, nullptr, QPointF(110, 50), QFont(), QColor(Qt::black), false,
                                  DimensionSheet2::Auto3D, kind);
        dimension.addToScene(&scene);
        EXPECT_TRUE(dimension.getArrows().isEmpty());
        EXPECT_TRUE(dimension.getLines().isEmpty());
        // The text comes from the radius and needs no normal, so the value survives although no
        // direction can be drawn.
        EXPECT_EQ(dimension.getText(),
                  kind == DimensionSheet2::Diameter ? QStringLiteral("d10") : QStringLiteral("R5"));
        dimension.removeFromScene(&scene);
    }
}

TEST_F(SheetDimension, measurementTextBesideTheCursor)
{
    const struct
    {
        gp_Pnt b;
        // Kept as an int so that -1 and 8, which name no measuring type, can stand in the table;
        // they are cast at the call and must give "0".
        int type;
        const char* text;
    } cases[] = {
        {gp_Pnt(12, -3, 0), DimensionSheet2::X2D, "x: 12[mm]"},
        {gp_Pnt(12, -3, 0), DimensionSheet2::Y2D, "y: 3[mm]"},
        {gp_Pnt(10, 5, 0), DimensionSheet2::Auto2D, "x: 10[mm]\ny: 5[mm]"},
        {gp_Pnt(0, 0, 4.5), DimensionSheet2::Z3D, "z: 5[mm]"},
        {gp_Pnt(3, 7, 1), DimensionSheet2::Auto3D, "y: 7[mm]"},
        {gp_Pnt(7, 7, 1), DimensionSheet2::Auto3D, "x: 7[mm]"},
        {gp_Pnt(-8, 2, 1), DimensionSheet2::X3D, "x: 8[mm]"},
        {gp_Pnt(-8, 2, 1), DimensionSheet2::Y3D, "y: 2[mm]"},
        {gp_Pnt(3, 4, 0), DimensionSheet2::EuclidAuto, "5[mm]"},
        {gp_Pnt(3, 4, 0), -1, "0"},
        {gp_Pnt(3, 4, 0), 8, "0"},
    };
    // Differences are taken without their sign, so -3 gives 3 and -8 gives 8. 4.5 rounds to 5, a
    // tie of 7 and 7 goes to x, and the true distance of (3, 4) is 5 and carries no axis name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DimensionSheet2::calculateDimValue(pointTarget(projection, gp_Pnt(0, 0, 0)),
                                                     pointTarget(projection, c.b), Type(c.type)),
                  QString::fromLatin1(c.text));
    }
    // A null target must be caught before it is used; the answer is the same "0" as for an unknown
    // type.
    EXPECT_EQ(DimensionSheet2::calculateDimValue(nullptr, pointTarget(projection, gp_Pnt()), DimensionSheet2::X2D),
              QStringLiteral("0"));
}

TEST_F(SheetDimension, extensionLinesKeepTheirOffset)
{
    // A base 20 units from its line end starts 7 units away from it.
    auto far = distance(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(30, 55), DimensionSheet2::X2D);
    // With the default offset of 7 the lines start at 75 - 7 = 68 instead of at their bases. The
    // setter rebuilds the drawing at once.
    far->setUseOffset(true);
    expectLines(*far, {QLineF(10, 68, 10, 55), QLineF(60, 68, 60, 55)});
    // One 5 units away starts at its base, and the second line then keeps a gap of 5.
    auto near = distance(gp_Pnt(0, 50, 20), gp_Pnt(100, 0, 20), QPointF(30, 70), DimensionSheet2::X2D);
    near->setUseOffset(true);
    // The second target has model y 0 and so scene y 100. It is 30 units from the line end, but
    // its line starts at 95, because the first base, 5 units away, has brought the gap down to 5
    // for both.
    expectLines(*near, {QLineF(10, 75, 10, 70), QLineF(60, 95, 60, 70)});
    // A negative offset is no gap at all.
    far->setLineOffset(-3);
    // With the gap taken as 0 the lines start at their bases on 75 again; -3 is not used to
    // lengthen them.
    expectLines(*far, {QLineF(10, 75, 10, 55), QLineF(60, 75, 60, 55)});
}

TEST_F(SheetDimension, constructionLinesOnlyWithoutOffset)
{
    auto x = distance(gp_Pnt(0, 0, 20), gp_Pnt(50, 50, 20), QPointF(20, 130), DimensionSheet2::X3D);
    EXPECT_FALSE(x->getUseOffset());
    EXPECT_EQ(dashedLines(*x), 2);
    const QList<QLineF> lines = x->getLines();
    // The second target is at (35, 75), while the X measurement from (10, 100) carries it to (35,
    // 100). This dashed line joins the two points.
    expectNear(lines[lines.size() - 2], QLineF(35, 75, 35, 100));
    x->setUseOffset(true);
    EXPECT_EQ(dashedLines(*x), 0);
    // A second point on the measuring line needs none.
    auto straight = distance(gp_Pnt(0, 0, 20), gp_Pnt(50, 0, 20), QPointF(20, 130), DimensionSheet2::X3D);
    // Both targets lie at scene y 100, so the carried point and the target itself are the same.
    EXPECT_EQ(dashedLines(*straight), 0);
}

TEST_F(SheetDimension, tinyOffsetChangesAreIgnored)
{
    auto dimension = distance(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(30, 55), DimensionSheet2::X2D);
    dimension->setUseOffset(true);
    const QList<QGraphicsLineItem*> before = dimension->getLineItems();
    // Differs from the current 7 by 0.000005, which is treated as no change. The stored value
    // stays 7, and the line items keep their addresses.
    dimension->setLineOffset(7.000005f);
    EXPECT_FLOAT_EQ(dimension->getLineOffset(), 7.0f);
    EXPECT_EQ(dimension->getLineItems(), before) << "nothing was rebuilt";
    dimension->setLineOffset(9.0f);
    EXPECT_FLOAT_EQ(dimension->getLineOffset(), 9.0f);
    // 75 - 9 = 66, so this larger change did rebuild the lines.
    expectNear(dimension->getLines()[0], QLineF(10, 66, 10, 55));
}

TEST_F(SheetDimension, copiesOwnCopiesOfTheirTargets)
{
    auto source = distance(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(30, 40), DimensionSheet2::X2D);
    EXPECT_FALSE(source->getUseOffset()) << "made from targets";
    EXPECT_FLOAT_EQ(source->getValue(), 100.0f);
    source->setUseOffset(true);
    source->setLineOffset(4.0f);
    auto copy = std::dynamic_pointer_cast<DimensionSheet2>(source->clone());
    ASSERT_TRUE(copy);
    for (int i = 0; i < 2; ++i) {
        // Different objects with equal content: a change to the copy's targets cannot reach those
        // of the source.
        EXPECT_NE(copy->getDimensionItems()[i], source->getDimensionItems()[i]);
        EXPECT_TRUE(copy->getDimensionItems()[i]->isEqual(source->getDimensionItems()[i]));
    }
    // Settings and the projection link are copied; the scene, the drawing and the measured value
    // are not, and they come with the copy's own build.
    EXPECT_FLOAT_EQ(copy->getValue(), 0.0f);
    EXPECT_TRUE(copy->getUseOffset());
    EXPECT_FLOAT_EQ(copy->getLineOffset(), 4.0f);
    EXPECT_EQ(copy->getThirdPoint(), source->getThirdPoint());
    EXPECT_EQ(copy->getModelviewProjection(), projection);
    EXPECT_EQ(copy->getScene(), nullptr);
    EXPECT_TRUE(copy->getArrows().isEmpty());

    // A default dimension uses the offset, whereas one made from targets, like source above,
    // starts without it.
    const DimensionSheet2 blank;
    EXPECT_TRUE(blank.getUseOffset());
    EXPECT_EQ(blank.getDimensionType(), DimensionSheet2::Auto3D);
    EXPECT_EQ(blank.getDimensionKind(), DimensionSheet2::Distance);
    EXPECT_FLOAT_EQ(blank.getLineOffset(), 7.0f);
    EXPECT_EQ(blank.getType(), SheetComponent::SCT_DIMENSION_SHEET2_TYPE);
    EXPECT_EQ(blank.getUnit().getType(), Unit::MILIMETER);

    // No second target without a first.
    DimensionSheet2 orphan(nullptr, pointTarget(projection, gp_Pnt()), QPointF(), QFont(), QColor(), false,
                           DimensionSheet2::X2D, DimensionSheet2::Distance);
    // A dimension with one target holds it in the first place, so a second given alone is dropped.
    EXPECT_EQ(orphan.getDimensionItems()[1], nullptr);
}

TEST_F(SheetDimension, storedDimensionDrawsAgainOnceLinked)
{
    auto source = distance(gp_Pnt(0, 0, 20), gp_Pnt(50, 50, 20), QPointF(20, 130), DimensionSheet2::Auto3D);
    source->setFont(QFont(QStringLiteral("Liberation Sans"), 14));
    source->setColor(QColor(200, 10, 10));
    source->setDrawUnit(true);
    source->setUseOffset(true);
    source->setLineOffset(3.5f);
    const QByteArray bytes = sheettest::written(*source);

    auto back = std::make_shared<DimensionSheet2>();
    sheettest::readInto(*back, bytes);
    EXPECT_EQ(back->getDimensionType(), DimensionSheet2::Auto3D);
    EXPECT_EQ(back->getDimensionKind(), DimensionSheet2::Distance);
    expectNear(back->getThirdPoint(), QPointF(20, 130), 1e-9);
    EXPECT_TRUE(back->getDrawUnit());
    EXPECT_EQ(back->getFont(), source->getFont());
    EXPECT_EQ(back->getColor(), source->getColor());
    EXPECT_FLOAT_EQ(back->getLineOffset(), 3.5f);
    EXPECT_TRUE(back->getUseOffset());
    // Reading does not restore the link to the projection. connectComponent() has to follow, and
    // it hands the projection on to the targets as well.
    EXPECT_EQ(back->getModelviewProjection(), nullptr);
    back->connectComponent(projection);
    EXPECT_EQ(back->getModelviewProjection(), projection);
    EXPECT_EQ(back->getDimensionItems()[0]->getProjection(), projection);
    // Only now is the drawing built, from the stored targets and settings; lines and arrows must
    // equal the source's exactly.
    back->addToScene(&scene);
    EXPECT_EQ(back->getText(), source->getText());
    EXPECT_EQ(back->getLines(), source->getLines());
    EXPECT_EQ(back->getArrows(), source->getArrows());
    // Linking and drawing leave the stored form alone, so writing the dimension again gives the
    // same bytes.
    EXPECT_EQ(sheettest::written(*back), bytes);

    // One stored target: a first and no second.
    auto diameter = ofRim(DimensionSheet2::Diameter, QPointF(110, 50));
    auto one = std::make_shared<DimensionSheet2>();
    sheettest::readInto(*one, sheettest::written(*diameter));
    ASSERT_NE(one->getDimensionItems()[0], nullptr);
    EXPECT_EQ(one->getDimensionItems()[1], nullptr);
    // Another way to set the link than connectComponent(); it too comes before the target is
    // compared with its source.
    one->setModelviewProjection(projection);
    EXPECT_TRUE(one->getDimensionItems()[0]->isEqual(diameter->getDimensionItems()[0]));
}

TEST_F(SheetDimension, lifeOnTheScene)
{
    // The projection may already have items on the scene, so the later counts are relative to this
    // one.
    const int itemsBefore = scene.items().size();
    auto dimension = distance(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(80, 40), DimensionSheet2::X2D);
    // Three lines, two arrows, the text and its frame.
    EXPECT_EQ(scene.items().size(), itemsBefore + 7);
    QGraphicsTextItem* text = dimension->getTextItem();
    ASSERT_TRUE(text);
    EXPECT_EQ(dimension->getGraphicsItem(), text);
    // The text is centred on the third point, so moving that point moves the text.
    expectNear(text->mapToScene(text->boundingRect().center()), QPointF(80, 40));
    // Each arrow knows the rectangle of the text in scene coordinates.
    for (const ArrowGraphicsItem* arrow : dimension->getArrowItems())
        EXPECT_EQ(arrow->getForbiddenRect(), text->sceneBoundingRect());

    dimension->setDepth(3.0f);
    for (const QGraphicsLineItem* line : dimension->getLineItems())
        EXPECT_EQ(line->zValue(), 3.0);
    EXPECT_EQ(dimension->getTextFrame()->zValue(), 3.0);

    dimension->select();
    ASSERT_TRUE(dimension->getGraphicsSelectionRect());
    EXPECT_EQ(dimension->getGraphicsSelectionRect()->rect(), dimension->getTextFrame()->rect());
    // The selection frame has the overlay depth and not the 3 just given to the dimension.
    EXPECT_EQ(dimension->getGraphicsSelectionRect()->zValue(), double(SheetComponent::OVERLAY_DEPTH));
    dimension->unselect();

    // Moved with its projection, the drawing moves as it is.
    const QList<QLineF> lines = dimension->getLines();
    // With true, lines and third point are shifted and nothing is measured again; the targets stay
    // where they were, since the projection itself has not moved here.
    dimension->translate(QVector2D(5, 6), true);
    for (int i = 0; i < lines.size(); ++i)
        expectNear(dimension->getLines()[i], lines[i].translated(5, 6));
    expectNear(dimension->getThirdPoint(), QPointF(85, 46));
    // Moved alone, the third point moves and the drawing is built anew around the targets.
    dimension->translate(QVector2D(0, -6), false);
    expectNear(dimension->getThirdPoint(), QPointF(85, 40));
    // The rebuild starts from the targets, so the ends are back at x 10 and 60 and the earlier
    // shift by 5 is gone from them. It remains in the third point, from which the right arrow
    // starts at 85.
    expectArrows(*dimension, {{QLineF(-5, 40, 10, 40), false}, {QLineF(85, 40, 60, 40), false}});

    dimension->updateDimension(QPointF(std::nan(""), 3));
    // One NaN coordinate resets the whole point: the valid 3 is dropped along with it.
    EXPECT_EQ(dimension->getThirdPoint(), QPointF(0, 0));

    dimension->removeFromScene(&scene);
    EXPECT_EQ(scene.items().size(), itemsBefore);
    EXPECT_TRUE(dimension->getLines().isEmpty());
    EXPECT_EQ(dimension->getScene(), nullptr);
}

TEST_F(SheetDimension, sceneDestroyedFirstTakesTheDrawingAlong)
{
    auto ownScene = std::make_unique<QGraphicsScene>();
    auto dimension = distance(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(80, 40), DimensionSheet2::X2D, false);
    dimension->addToScene(ownScene.get());
    // A QGraphicsScene deletes the items still on it when it is destroyed. The dimension has to
    // forget both its scene and its items here, or its own destructor would delete them again.
    ownScene.reset();
    EXPECT_EQ(dimension->getScene(), nullptr);
    dimension.reset(); // nothing freed twice
}

TEST_F(SheetDimension, followsAResizedProjection)
{
    auto dimension = distance(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(30, 40), DimensionSheet2::X2D);
    // The resize reaches the dimension through this link, while the call in the other direction
    // gives the dimension its projection.
    projection->connectComponent(dimension);
    dimension->connectComponent(projection);
    const QPointF o1 = projection->getOrigin();
    const double s1 = projection->getScale();
    projection->setScale(float(2 * s1), false);
    const QPointF o2 = projection->getOrigin();
    const double r = projection->getScale() / s1;
    EXPECT_NEAR(r, 2.0, 1e-5);
    // The third point keeps its place relative to the projection: its distance from the old origin
    // is scaled by r and set off from the new one.
    expectNear(dimension->getThirdPoint(), (QPointF(30, 40) - o1) * r + o2);
    const QPointF p = projection->mapFrom3D(gp_Pnt(0, 50, 20));
    const QPointF q = projection->mapFrom3D(gp_Pnt(100, 50, 20));
    expectNear(dimension->getDimensionItems()[0]->getGlobalCoords2d()[0], p);
    expectNear(dimension->getDimensionItems()[1]->getGlobalCoords2d()[0], q);
    QPointF a, b;
    dimension->getABPrimPoints(a, b);
    EXPECT_NEAR(a.x(), p.x(), 1e-3);
    EXPECT_NEAR(b.x(), q.x(), 1e-3);
    EXPECT_NEAR(a.y(), dimension->getThirdPoint().y(), 1e-3);
    // Measured in model units, so doubling the drawing leaves the value at 100.
    EXPECT_FLOAT_EQ(dimension->getValue(), 100.0f);
    // Connected both ways, as on a sheet, whose end would break the cycle.
    projection->clearConnectedComponents();
    dimension->clearConnectedComponents();
}

TEST_F(SheetDimension, attributesLeaveKindAndTargetsAlone)
{
    auto source = distance(gp_Pnt(0, 50, 20), gp_Pnt(100, 50, 20), QPointF(30, 40), DimensionSheet2::Y2D);
    source->setUnit(Unit(Unit::CENTIMETER));
    source->setDrawUnit(true);
    source->setUseOffset(true);
    source->setLineOffset(2.0f);
    source->setFont(QFont(QStringLiteral("Liberation Serif"), 9));
    auto record = std::dynamic_pointer_cast<DimensionSheet2>(source->getAttributes());
    ASSERT_TRUE(record);
    // A record carries settings and no targets, so applying it cannot replace those of the
    // dimension that receives it.
    EXPECT_EQ(record->getDimensionItems()[0], nullptr);
    auto target = ofRim(DimensionSheet2::Radius, QPointF(110, 50));
    target->setAttributes(record);
    EXPECT_EQ(target->getDimensionKind(), DimensionSheet2::Radius);
    // The measuring type is among the attributes, unlike the kind, which stays Radius.
    EXPECT_EQ(target->getDimensionType(), DimensionSheet2::Y2D);
    EXPECT_EQ(target->getUnit().getType(), Unit::CENTIMETER);
    EXPECT_TRUE(target->getDrawUnit());
    EXPECT_TRUE(target->getUseOffset());
    EXPECT_FLOAT_EQ(target->getLineOffset(), 2.0f);
    EXPECT_EQ(target->getFont(), source->getFont());
    EXPECT_NE(target->getDimensionItems()[0], nullptr);
    // The text is already rewritten after setAttributes(): a radius of 5 mm is 0.5 in centimetres,
    // behind the kept R.
    EXPECT_EQ(target->getText(), QStringLiteral("R0.5 ") + Unit(Unit::CENTIMETER).getShortcut());
}

TEST_F(SheetDimension, withoutProjectionOnlyTheText)
{
    DimensionSheet2 dimension;
    dimension.setDimensionKind(DimensionSheet2::Radius);
    dimension.addToScene(&scene);
    // Without targets the value is 0, but the prefix still follows the kind.
    EXPECT_EQ(dimension.getText(), QStringLiteral("R0"));
    EXPECT_TRUE(dimension.getArrows().isEmpty());
    EXPECT_TRUE(dimension.getLines().isEmpty());
    dimension.removeFromScene(&scene);
}
