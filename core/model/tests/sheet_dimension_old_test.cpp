// The first-generation dimension component: length, radius and diameter layouts, offsets, texts,
// moves, scene items, the measurement text and the stored bodies of every version.

#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionedge.h"
#include "core/model/projects/compositionpoint.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arcgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arrowgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/edgegraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/pointgraphicsitem.h"
#include "core/model/tests/sheetbodies.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRandomGenerator>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <gtest/gtest.h>

#include <cmath>

#include <sys/resource.h>

using namespace sheettest;

namespace {

// Euclidean distance with an inclusive limit, so points exactly tolerance apart still match. A NaN
// coordinate makes the comparison false and so fails the expectation. sameLine and the point
// checks of the tests all rest on this.
bool near(QPointF a, QPointF b, double tolerance = 1e-6)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) <= tolerance;
}

// Direction counts: the same segment with its ends swapped does not match. The arrow checks depend
// on that, since a shaft from (80, 40) to (60, 40) points the other way than one from (60, 40) to
// (80, 40).
bool sameLine(const QLineF& a, QPointF p1, QPointF p2, double tolerance = 1e-6)
{
    return near(a.p1(), p1, tolerance) && near(a.p2(), p2, tolerance);
}

std::shared_ptr<ModelviewProjection> frontView()
{
    auto projection = std::make_shared<ModelviewProjection>();
    // init() comes before any other use of the projection. No type is set here, so callers get the
    // state init() leaves, which the fixture uses as its front view.
    projection->init();
    return projection;
}

// Starts from an initialised projection and then switches its type. The tests pass only PT_TOP or
// PT_ISOMETRIC and leave direction and up at their defaults.
std::shared_ptr<ModelviewProjection> view(ModelviewProjection::ProjectionType type,
                                          const gp_Vec& direction = gp_Vec(0, 0, 1), const gp_Vec& up = gp_Vec(0, 1, 0))
{
    auto projection = frontView();
    projection->setProjectionType(type, direction, up);
    return projection;
}

// MakeEdge on a bare gp_Circ gives the full closed circle, so the arc has no open ends. Radius and
// centre are in model units; expected sheet positions multiply them by CALIBRATED.
std::shared_ptr<CompositionArc> circleArc(const gp_Pnt& centre, double radius, const gp_Dir& normal = gp::DZ())
{
    const TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(centre, normal), radius)).Edge();
    return std::make_shared<CompositionArc>(BRepAdaptor_Curve(edge));
}

/// Arrow shafts (start, end) of the drawing in order.
QList<QLineF> shafts(const DimensionSheet& dimension)
{
    QList<QLineF> result;
    // The first two points of an arrow are its start and tip in the item's own coordinates. Adding
    // pos() puts them where the sheet shows them, so an arrow moved by its position is still
    // reported in the right place.
    for (ArrowGraphicsItem* arrow : dimension.getArrowItems())
        result.append(QLineF(arrow->getPoints()[0], arrow->getPoints()[1]).translated(arrow->pos()));
    return result;
}

// Tells whether the guides of the three-dimensional layouts are drawn: the extension lines and
// dimension lines of those layouts are not counted, because just the guides use a dashed pen
// there.
int dashedCount(const DimensionSheet& dimension)
{
    int count = 0;
    for (QGraphicsLineItem* line : dimension.getLineItems())
        count += line->pen().style() == Qt::DashLine ? 1 : 0;
    return count;
}

// GoogleTest creates a new fixture object for each test, so the projection member is fresh every
// time and a test can change it without affecting the next one. Its initialiser runs after the
// Calibrated constructor.
class OldDimension : public Calibrated
{
protected:
    /// A dimension of the given sheet ends, type and third point on a front view.
    std::shared_ptr<DimensionSheet> sheetDimension(QPointF p1, QPointF p2, QPointF t,
                                                   DimensionSheet::DimensionType type, bool useOffset = false)
    {
        auto dimension = std::make_shared<DimensionSheet>();
        dimension->setModelviewProjection(projection);
        // Only sheet positions are given here; the 3D points are left alone. Tests that check
        // measured values or texts use the updateDimension overload with two gp_Pnt arguments
        // instead.
        dimension->setFirstPoint(p1);
        dimension->setSecondPoint(p2);
        dimension->setDimensionType(type);
        dimension->setUseOffset(useOffset);
        // The one-argument form changes only the third point T, so the ends set above stay.
        // buildDimension works from the stored values and therefore has to come last.
        dimension->updateDimension(t);
        dimension->buildDimension();
        return dimension;
    }

    std::shared_ptr<ModelviewProjection> projection = frontView();
};

} // namespace

TEST_F(OldDimension, automaticTwoDimensionalTypeBuildsHorizontallyAndStaysAutomatic)
{
    // T at (50, 200) lies within the x span 0 to 100 but outside the y span 0 to 50, so the layout
    // is horizontal: the line runs at T's height, y = 200, from x = 0 to x = 100.
    auto dimension = sheetDimension(QPointF(0, 0), QPointF(100, 50), QPointF(50, 200), DimensionSheet::Auto2D);
    // The direction chosen for the drawing is not written back into the type. If it were, a later
    // move of T could no longer switch the layout from horizontal to vertical.
    EXPECT_EQ(dimension->getDimensionType(), DimensionSheet::Auto2D);
    ASSERT_EQ(dimension->getArrowItems().size(), 1);
    EXPECT_TRUE(dimension->getArrowItems().at(0)->hasSecondHead());
    EXPECT_TRUE(sameLine(shafts(*dimension).at(0), QPointF(0, 200), QPointF(100, 200)));
    // Third point beside the vertical span: vertical.
    auto vertical = sheetDimension(QPointF(0, 0), QPointF(100, 50), QPointF(150, 25), DimensionSheet::Auto2D);
    ASSERT_EQ(vertical->getArrowItems().size(), 1);
    // T at (150, 25) is inside the y span and outside the x span, so the line stands at x = 150
    // and covers y = 0 to 50.
    EXPECT_TRUE(sameLine(shafts(*vertical).at(0), QPointF(150, 0), QPointF(150, 50)));
}

TEST_F(OldDimension, arrowsFollowWhereTheThirdPointLies)
{
    // Between the ends: one double arrow and the two extension lines.
    auto between = sheetDimension(QPointF(10, 0), QPointF(60, 0), QPointF(30, 40), DimensionSheet::X2D);
    ASSERT_EQ(shafts(*between).size(), 1);
    EXPECT_TRUE(sameLine(shafts(*between).at(0), QPointF(10, 40), QPointF(60, 40)));
    EXPECT_TRUE(between->getArrowItems().at(0)->hasSecondHead());
    const QList<QLineF> lines = between->getLines();
    // Extension lines go from the measured point to the height of T, first end first. The
    // fixture's default of no offset makes them start exactly on the ends.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(sameLine(lines.at(0), QPointF(10, 0), QPointF(10, 40)));
    EXPECT_TRUE(sameLine(lines.at(1), QPointF(60, 0), QPointF(60, 40)));

    // Beyond the second end: a short arrow from outside the first end, one from T to the second end.
    auto beyond = sheetDimension(QPointF(10, 0), QPointF(60, 0), QPointF(80, 40), DimensionSheet::X2D);
    // T.x = 80 is past the second end at 60, so the span is too narrow to hold the drawing and the
    // arrows point inwards. The stub comes first and is 15 sheet units long, from 60 - 50 - 15 =
    // -5 to 10; the arrow starting at T comes second.
    const QList<QLineF> arrows = shafts(*beyond);
    ASSERT_EQ(arrows.size(), 2);
    EXPECT_TRUE(sameLine(arrows.at(0), QPointF(-5, 40), QPointF(10, 40)));
    EXPECT_TRUE(sameLine(arrows.at(1), QPointF(80, 40), QPointF(60, 40)));
    EXPECT_FALSE(beyond->getArrowItems().at(0)->hasSecondHead());
    // The extra line joins the two ends at T's height, because no arrow shaft covers the span in
    // this layout. It comes before the two extension lines, so their indexes differ from the
    // layout with T between the ends.
    ASSERT_EQ(beyond->getLines().size(), 3);
    EXPECT_TRUE(sameLine(beyond->getLines().at(0), QPointF(10, 40), QPointF(60, 40)));
    // Beyond the first end, mirrored.
    auto before = sheetDimension(QPointF(10, 0), QPointF(60, 0), QPointF(-20, 40), DimensionSheet::X2D);
    EXPECT_TRUE(sameLine(shafts(*before).at(0), QPointF(75, 40), QPointF(60, 40)));
    // The order stays stub first, T arrow second, also when mirrored. The stub starts at 60 + 15 =
    // 75, and the arrow from T at -20 now reaches the first end at 10.
    EXPECT_TRUE(sameLine(shafts(*before).at(1), QPointF(-20, 40), QPointF(10, 40)));
}

TEST_F(OldDimension, extensionLinesKeepTheirOffsetFromTheMeasuredPoints)
{
    struct Case
    {
        const char* name;
        QPointF p1, p2;
        // When false, both extension lines start on the measured points themselves, whatever line
        // offset is stored.
        bool useOffset;
        QPointF base1, base2;
    };
    // Heights are measured to T at y = 20 with the default offset of 7. The result depends on
    // which end is first: with the 20 long line first its base is 7 away, but when the 5 long line
    // is first, the long one starts only 5 away. Swapping the ends is therefore not a neutral
    // change.
    const QList<Case> cases{
        // 20 long: starts 7 away; 5 long: drawn whole.
        {"long then short", QPointF(0, 0), QPointF(60, 15), true, QPointF(0, 7), QPointF(60, 15)},
        // 5 long first: drawn whole and the second starts 5 away.
        {"short then long", QPointF(0, 15), QPointF(60, 0), true, QPointF(0, 15), QPointF(60, 5)},
        {"offset off", QPointF(0, 0), QPointF(60, 15), false, QPointF(0, 0), QPointF(60, 15)},
    };
    for (const Case& c : cases) {
        auto dimension = sheetDimension(c.p1, c.p2, QPointF(30, 20), DimensionSheet::X2D, c.useOffset);
        EXPECT_TRUE(near(dimension->getFirstExtensionBase(), c.base1)) << c.name;
        EXPECT_TRUE(near(dimension->getSecondExtensionBase(), c.base2)) << c.name;
        const QList<QLineF> lines = dimension->getLines();
        ASSERT_EQ(lines.size(), 2) << c.name;
        // Whatever the base, each extension line must still end at T's height directly over its
        // own end; the offset shortens it only at the measured point.
        EXPECT_TRUE(sameLine(lines.at(0), c.base1, QPointF(c.p1.x(), 20))) << c.name;
        EXPECT_TRUE(sameLine(lines.at(1), c.base2, QPointF(c.p2.x(), 20))) << c.name;
    }
    // A change under 1e-5 neither stores nor rebuilds.
    auto dimension = sheetDimension(QPointF(0, 0), QPointF(60, 15), QPointF(30, 20), DimensionSheet::X2D, true);
    // 7.000001f is a different float from 7.0f, so the exact comparison below fails if the tiny
    // change is stored. The change to 3.0f then shows that the setter does accept real
    // differences.
    dimension->setLineOffset(7.000001f);
    EXPECT_EQ(dimension->getLineOffset(), 7.0f);
    dimension->setLineOffset(3.0f);
    EXPECT_EQ(dimension->getLineOffset(), 3.0f);
}

TEST_F(OldDimension, textsAreRoundedWithPrefixAndUnit)
{
    auto dimension = std::make_shared<DimensionSheet>();
    dimension->setModelviewProjection(projection);
    dimension->setDimensionType(DimensionSheet::X2D);
    // The 3D points supply the measured value, while T only places the text. 7.5 sits on the
    // rounding boundary and goes up to 8; 7.49 further down goes to 7.
    dimension->updateDimension(gp_Pnt(0, 0, 0), gp_Pnt(7.5, 0, 0), QPointF(10, 40));
    dimension->buildDimension();
    EXPECT_EQ(dimension->getText(), QStringLiteral("8"));
    dimension->setDrawUnit(true);
    // The text follows the unit flag at once, with no buildDimension in between. The same holds
    // for setUnit below.
    EXPECT_EQ(dimension->getText(), QStringLiteral("8 [mm]"));
    dimension->updateDimension(gp_Pnt(0, 0, 0), gp_Pnt(7.49, 0, 0), QPointF(10, 40));
    dimension->buildDimension();
    EXPECT_EQ(dimension->getText(), QStringLiteral("7 [mm]"));
    dimension->setUnit(Unit(Unit::CENTIMETER));
    // 7.49 mm reads 7 in millimetres but 0.7 in centimetres, so the centimetre text keeps a
    // decimal place. Rounding it to a whole number would show 1.
    EXPECT_EQ(dimension->getText(), QStringLiteral("0.7 [cm]"));

    struct Case
    {
        DimensionSheet::DimensionKind kind;
        double radius;
        QString text;
    };
    // The diameter case is given as a radius: 10.2 doubles to 20.4 and reads d20. The radius case
    // shows 4.2 as R4.
    for (const Case& c : {Case{DimensionSheet::Radius, 4.2, QStringLiteral("R4")},
                          Case{DimensionSheet::Diameter, 10.2, QStringLiteral("d20")}}) {
        auto arcDimension = std::make_shared<DimensionSheet>();
        // The projection has to be set before the primitive, because a dimension without one drops
        // the primitive it is given and the text would have no radius to show.
        arcDimension->setModelviewProjection(projection);
        arcDimension->setFirstPrimitive(circleArc(gp_Pnt(0, 0, 0), c.radius));
        arcDimension->setDimensionKind(c.kind);
        // Both 3D points are the same on purpose. Their distance is 0, so the expected number can
        // come only from the arc's radius.
        arcDimension->updateDimension(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), QPointF(100, -100));
        arcDimension->buildDimension();
        EXPECT_EQ(arcDimension->getText(), c.text);
        // The unit flag writes the bare number.
        arcDimension->setDrawUnit(true);
        // mid(1) cuts the prefix letter, so R4 becomes "4 [mm]" and d20 becomes "20 [mm]".
        EXPECT_EQ(arcDimension->getText(), c.text.mid(1) + QStringLiteral(" [mm]"));
    }
}

TEST_F(OldDimension, arcLayoutsReachTheCircleTowardsTheThirdPoint)
{
    // Converts model lengths into sheet lengths: a circle of radius 10 is 10 * k wide from its
    // centre on the sheet, and T has to be given on that same scale to lie inside or outside it.
    const double k = CALIBRATED;
    auto radius = std::make_shared<DimensionSheet>();
    radius->setModelviewProjection(projection);
    radius->setFirstPrimitive(circleArc(gp_Pnt(0, 0, 0), 10));
    radius->setDimensionKind(DimensionSheet::Radius);
    radius->updateDimension(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), QPointF(30 * k, 0));
    radius->buildDimension();
    // Outside the circle: an arrow from T to the circle and the line from the centre.
    ASSERT_EQ(shafts(*radius).size(), 1);
    EXPECT_TRUE(sameLine(shafts(*radius).at(0), QPointF(30 * k, 0), QPointF(10 * k, 0), 1e-4));
    ASSERT_EQ(radius->getLines().size(), 1);
    EXPECT_TRUE(sameLine(radius->getLines().at(0), QPointF(0, 0), QPointF(10 * k, 0), 1e-4));
    // Inside: one arrow from the centre.
    radius->updateDimension(QPointF(0, 5 * k));
    // T at 5 * k is half way to the circle, yet the arrow runs the full 10 * k: T gives only the
    // direction, the circle gives the length. A separate line from the centre would lie under the
    // arrow, so none is drawn.
    radius->buildDimension();
    ASSERT_EQ(shafts(*radius).size(), 1);
    EXPECT_TRUE(sameLine(shafts(*radius).at(0), QPointF(0, 0), QPointF(0, 10 * k), 1e-4));
    EXPECT_TRUE(radius->getLines().isEmpty());
    // Over the centre: no direction, the text alone.
    radius->updateDimension(QPointF(0, 0));
    radius->buildDimension();
    // With T on the projected centre there is no direction to normalise. The layout has to leave
    // out arrows and lines rather than draw them from an undefined vector, while the value is
    // still shown.
    EXPECT_TRUE(radius->getArrowItems().isEmpty());
    EXPECT_TRUE(radius->getLineItems().isEmpty());
    EXPECT_EQ(radius->getText(), QStringLiteral("R10"));

    auto diameter = std::make_shared<DimensionSheet>();
    diameter->setModelviewProjection(projection);
    diameter->setFirstPrimitive(circleArc(gp_Pnt(0, 0, 0), 10));
    diameter->setDimensionKind(DimensionSheet::Diameter);
    diameter->updateDimension(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 0), QPointF(2 * k, 0));
    diameter->buildDimension();
    ASSERT_EQ(shafts(*diameter).size(), 1);
    EXPECT_TRUE(diameter->getArrowItems().at(0)->hasSecondHead());
    // The double arrow starts on the side of T, at 10 * k, and ends at the opposite point of the
    // circle. T at 2 * k is inside, so no stub is needed.
    EXPECT_TRUE(sameLine(shafts(*diameter).at(0), QPointF(10 * k, 0), QPointF(-10 * k, 0), 1e-4));
    diameter->updateDimension(QPointF(40 * k, 0));
    diameter->buildDimension();
    const QList<QLineF> arrows = shafts(*diameter);
    ASSERT_EQ(arrows.size(), 2);
    EXPECT_TRUE(sameLine(arrows.at(0), QPointF(40 * k, 0), QPointF(10 * k, 0), 1e-4));
    // The stub on the far side is 15 sheet units long and is not multiplied by k, matching the
    // stub of the length layouts. Its size on paper does not depend on the circle.
    EXPECT_TRUE(sameLine(arrows.at(1), QPointF(-10 * k - 15, 0), QPointF(-10 * k, 0), 1e-4));
    // A zero arc normal draws the text only.
    auto flat = std::make_shared<DimensionSheet>(*diameter);
    // The copy comes from a dimension whose T lies outside the circle, so the empty drawing is due
    // to the arc and not to a T over the centre. A default arc has radius 0, hence the text d0.
    flat->setFirstPrimitive(std::make_shared<CompositionArc>());
    flat->buildDimension();
    EXPECT_TRUE(flat->getArrowItems().isEmpty());
    EXPECT_EQ(flat->getText(), QStringLiteral("d0"));
}

TEST_F(OldDimension, primitivesAreStoredAsTurnedCopies)
{
    auto top = view(ModelviewProjection::PT_TOP);
    auto arc = circleArc(gp_Pnt(1, 2, 3), 4);
    auto point = std::make_shared<CompositionPoint>(gp_Pnt(5, 6, 7));
    DimensionSheet dimension;
    // Without a projection the primitive is dropped.
    dimension.setFirstPrimitive(arc);
    // The stored copy is turned by the projection, so without one there is nothing to turn it by.
    // Code that fills a dimension must call setModelviewProjection first.
    EXPECT_FALSE(dimension.getFirstPrimitive());
    dimension.setModelviewProjection(top);
    dimension.setFirstPrimitive(arc);
    dimension.setSecondPrimitive(point);
    // The caller's objects must stay as they were: they belong to the model, and turning them in
    // place would shift other users of the same pointer.
    EXPECT_TRUE(arc->getCenter().IsEqual(gp_Pnt(1, 2, 3), 1e-12));
    EXPECT_TRUE(point->getPoint().IsEqual(gp_Pnt(5, 6, 7), 1e-12));
    // The expected points are worked out separately, from the projection's quaternion alone. A top
    // view is used so that the turn really moves the points and an unturned copy would not pass.
    gp_Trsf rotation;
    rotation.SetRotation(top->getProjectionQuaternion());
    EXPECT_TRUE(dimension.getFirstPrimitive()->getMainPoint().IsEqual(gp_Pnt(1, 2, 3).Transformed(rotation), 1e-9));
    EXPECT_TRUE(dimension.getSecondPrimitive()->getMainPoint().IsEqual(gp_Pnt(5, 6, 7).Transformed(rotation), 1e-9));
    EXPECT_NE(dimension.getFirstPrimitive().get(), arc.get());
    // Clones are new copies of the same kind.
    auto clone = dimension.getFirstPrimitiveClone();
    ASSERT_TRUE(std::dynamic_pointer_cast<CompositionArc>(clone));
    EXPECT_NE(clone.get(), dimension.getFirstPrimitive().get());
    // With no primitive stored the clone is a null pointer, so callers have to test the result.
    EXPECT_FALSE(DimensionSheet().getFirstPrimitiveClone());
}

TEST_F(OldDimension, thirdPointPlacedAlongADirectionOrLeftForNone)
{
    auto dimension = sheetDimension(QPointF(0, 0), QPointF(100, 0), QPointF(50, 30), DimensionSheet::X2D);
    // The new T starts from the middle of the two ends, (50, 0), and goes 20 sheet units along the
    // projected direction. Model Y points up while sheet y grows downwards, which gives (50, -20).
    // The distance is not scaled by k.
    dimension->calculateAndSetThirdPoint(gp_Vec(0, 1, 0), 20);
    EXPECT_TRUE(near(dimension->getThirdPoint(), QPointF(50, -20)));
    // No direction, or one along the view: nothing changes.
    for (const gp_Vec& none : {gp_Vec(0, 0, 0), gp_Vec(0, 0, 5)}) {
        dimension->calculateAndSetThirdPoint(none, 20);
        EXPECT_TRUE(near(dimension->getThirdPoint(), QPointF(50, -20)));
    }
    DimensionSheet alone;
    // Without a projection the direction cannot be carried to the sheet, so the call leaves T at
    // its starting value.
    alone.calculateAndSetThirdPoint(gp_Vec(1, 0, 0), 5);
    EXPECT_TRUE(near(alone.getThirdPoint(), QPointF(0, 0)));
}

TEST_F(OldDimension, translateMovesTheLineOrEverything)
{
    QGraphicsScene scene;
    auto dimension = std::make_shared<DimensionSheet>();
    dimension->setModelviewProjection(projection);
    dimension->setFirstPoint(QPointF(10, 0));
    dimension->setSecondPoint(QPointF(60, 0));
    dimension->setDimensionType(DimensionSheet::X2D);
    dimension->setUseOffset(false);
    dimension->updateDimension(QPointF(30, 40));
    // There is no explicit buildDimension in this test; the arrow expected below has to exist once
    // the component is in the scene.
    dimension->addToScene(&scene);
    dimension->setDepth(3.0f);
    EXPECT_EQ(dimension->getArrowItems().size(), 1);
    EXPECT_EQ(dimension->getArrowItems().at(0)->scene(), &scene);

    // With false only T moves, from (30, 40) to (35, 50). The line slides to y = 50 but keeps its
    // x range of 10 to 60, because the x part of the move has no effect on a horizontal dimension.
    dimension->translate(QVector2D(5, 10), false);
    EXPECT_TRUE(near(dimension->getFirstPoint(), QPointF(10, 0)));
    EXPECT_TRUE(near(dimension->getThirdPoint(), QPointF(35, 50)));
    EXPECT_TRUE(sameLine(shafts(*dimension).at(0), QPointF(10, 50), QPointF(60, 50)));
    EXPECT_TRUE(sameLine(dimension->getLines().at(0), QPointF(10, 0), QPointF(10, 50)));

    // Taken before the second move for two checks: the list of arrow pointers shows whether the
    // items stay the same objects, and the lines serve as the base for the expected shift.
    const auto arrowsBefore = dimension->getArrowItems();
    const QList<QLineF> linesBefore = dimension->getLines();
    dimension->translate(QVector2D(-4, 2), true);
    // QList compares the pointers, so this holds only if moving everything shifts the existing
    // items instead of building new ones. The false variant above changes the shape, this one does
    // not.
    EXPECT_EQ(dimension->getArrowItems(), arrowsBefore);
    EXPECT_TRUE(near(dimension->getFirstPoint(), QPointF(6, 2)));
    EXPECT_TRUE(near(dimension->getSecondPoint(), QPointF(56, 2)));
    EXPECT_TRUE(near(dimension->getThirdPoint(), QPointF(31, 52)));
    const QList<QLineF> linesAfter = dimension->getLines();
    ASSERT_EQ(linesAfter.size(), linesBefore.size());
    for (int i = 0; i < linesAfter.size(); ++i)
        EXPECT_TRUE(sameLine(linesAfter.at(i), linesBefore.at(i).p1() + QPointF(-4, 2),
                             linesBefore.at(i).p2() + QPointF(-4, 2)));
    EXPECT_TRUE(sameLine(dimension->getArrows().at(0), QPointF(6, 52), QPointF(56, 52)));
}

TEST_F(OldDimension, sceneItemsStackTheTextOverItsBoxAndLeaveWithTheComponent)
{
    // Held by pointer so that the scene can be destroyed in the middle of the test, while the
    // component still exists.
    auto scene = std::make_unique<QGraphicsScene>();
    auto dimension = sheetDimension(QPointF(0, 0), QPointF(100, 0), QPointF(50, 30), DimensionSheet::X2D);
    dimension->addToScene(scene.get());
    dimension->setDepth(2.0f);
    QGraphicsTextItem* text = dimension->getTextItem();
    QGraphicsRectItem* box = dimension->getTextBox();
    ASSERT_TRUE(text && box);
    EXPECT_EQ(box->brush().color(), QColor(Qt::white));
    EXPECT_EQ(box->pen().style(), Qt::NoPen);
    // The centre of the text, not its corner, sits on T. The sum works because the item is neither
    // scaled nor rotated.
    EXPECT_TRUE(near(text->pos() + text->boundingRect().center(), QPointF(50, 30), 1e-6));
    // Topmost first: the text lies over its white box.
    const QList<QGraphicsItem*> stack = scene->items(QPointF(50, 30));
    ASSERT_GE(stack.size(), 2);
    // All items share the same z value, so depth cannot decide this; the stacking has to come from
    // the way the items are put in the scene. If the box came out on top it would hide the number.
    EXPECT_EQ(stack.at(0), text);
    // indexOf gives -1 for a missing box, and 0 < -1 is false, so this also fails when the box is
    // not found at T.
    EXPECT_LT(stack.indexOf(text), stack.indexOf(box));
    for (QGraphicsItem* item : scene->items())
        EXPECT_EQ(item->zValue(), 2.0);
    dimension->select();
    ASSERT_TRUE(dimension->getGraphicsSelectionRect());
    // The selection frame ignores the component's depth of 2 and uses the overlay depth, so it
    // stays visible above other components.
    EXPECT_EQ(dimension->getGraphicsSelectionRect()->zValue(), SheetComponent::OVERLAY_DEPTH);
    dimension->unselect();
    dimension->removeFromScene(scene.get());
    EXPECT_TRUE(scene->items().isEmpty());
    // Back in a scene that then goes first: the component outlives it.
    dimension->addToScene(scene.get());
    EXPECT_FALSE(scene->items().isEmpty());
    // A QGraphicsScene deletes the items it still holds. The component must notice this and drop
    // its pointers; otherwise the update and the second addToScene would reach freed items. At the
    // end of the test the other scene, declared after the dimension, is destroyed first as well.
    scene.reset();
    dimension->updateDimension(QPointF(40, 40));
    QGraphicsScene other;
    dimension->addToScene(&other);
    EXPECT_FALSE(other.items().isEmpty());
}

TEST_F(OldDimension, measurementTextOfPickedElements)
{
    // Both items have the same empty sheet position and differ only in their model points, so the
    // expected 40 and 25 can come only from the 3D coordinates.
    PointGraphicsItem first(QPointF(), gp_Pnt(0, 0, 0), CompositionPath());
    PointGraphicsItem second(QPointF(), gp_Pnt(40, 25, 0), CompositionPath());
    first.setModelviewProjection(projection);
    second.setModelviewProjection(projection);
    struct Case
    {
        // Held as a plain number so that the table can also contain -1, which names no type. Types
        // without a measurement here give a bare "0" with no unit.
        int type;
        QString text;
    };
    const QList<Case> cases{{0, QStringLiteral("x: 40[mm]\ny: 25[mm]")},
                            {1, QStringLiteral("x: 40[mm]")},
                            {2, QStringLiteral("y: 25[mm]")},
                            {3, QStringLiteral("x: 40[mm]")},
                            {6, QStringLiteral("z: 0[mm]")},
                            {7, QStringLiteral("47[mm]")},
                            {8, QStringLiteral("0")},
                            {-1, QStringLiteral("0")}};
    for (const Case& c : cases)
        EXPECT_EQ(DimensionSheet::calculateDimValue(&first, &second, DimensionSheet::DimensionType(c.type)), c.text)
            << c.type;
    // Halves go away from zero on both sides. Adding 0.5 and taking the floor would turn -2.5 into
    // -2 and fail the next line.
    EXPECT_EQ(DimensionSheet::round(2.5), 3);
    EXPECT_EQ(DimensionSheet::round(-2.5), -3);
    EXPECT_EQ(DimensionSheet::round(2.49), 2);
}

TEST_F(OldDimension, threeDimensionalTypesCarryTheSecondPointIntoTheMeasuringPlane)
{
    const double k = CALIBRATED;
    auto dimension = std::make_shared<DimensionSheet>();
    dimension->setModelviewProjection(projection);
    dimension->setDimensionType(DimensionSheet::X3D);
    dimension->setUseOffset(false);
    dimension->updateDimension(gp_Pnt(0, 0, 0), gp_Pnt(100, 50, 30), QPointF(50 * k, 40 * k));
    dimension->buildDimension();
    // The value is the x difference in model units: 100, neither multiplied by k nor the 3D
    // distance between the points.
    EXPECT_EQ(dimension->getDimValue(), 100.0f);
    ASSERT_EQ(dashedCount(*dimension), 2);
    // The two dashed guides are the last lines in the list, hence the index size() - 2; the count
    // asserted above ensures that it is not negative. In the front view z disappears and y changes
    // sign, so P2 shows at (100 * k, -50 * k).
    const QList<QLineF> lines = dimension->getLines();
    // P2 to S1 (the image of (100, 0, 30)), then S1 to S2.
    EXPECT_TRUE(sameLine(lines.at(lines.size() - 2), QPointF(100 * k, -50 * k), QPointF(100 * k, 0), 1e-4));
    // The guides belong to the layout without offset: with the offset on, the same points and T
    // give no dashed line at all.
    dimension->setUseOffset(true);
    dimension->buildDimension();
    EXPECT_EQ(dashedCount(*dimension), 0);

    // A guide parallel to the measuring line (here one of no length: both points share x) leaves the
    // crossing at P1: the dimension line starts at T.
    auto parallel = std::make_shared<DimensionSheet>();
    parallel->setModelviewProjection(projection);
    parallel->setDimensionType(DimensionSheet::X3D);
    parallel->updateDimension(gp_Pnt(0, 0, 0), gp_Pnt(0, 50, 30), QPointF(10, 200));
    parallel->buildDimension();
    // Looks at both ends of every line, so the test does not depend on the position or direction
    // of the dimension line in the list.
    bool startsAtT = false;
    for (const QLineF& line : parallel->getLines())
        startsAtT = startsAtT || near(line.p2(), QPointF(10, 200), 1e-4) || near(line.p1(), QPointF(10, 200), 1e-4);
    EXPECT_TRUE(startsAtT);

    // Aligned along the model Z axis: built as Z, stays aligned.
    auto aligned = std::make_shared<DimensionSheet>();
    // In the front view the model Z axis points at the viewer and its image has no length. The
    // isometric view shows it, so the dimension can be laid out.
    aligned->setModelviewProjection(view(ModelviewProjection::PT_ISOMETRIC));
    aligned->setDimensionType(DimensionSheet::EuclidAuto);
    aligned->updateDimension(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 40), QPointF(100, 100));
    aligned->buildDimension();
    EXPECT_EQ(aligned->getDimensionType(), DimensionSheet::EuclidAuto);
    EXPECT_EQ(aligned->getDimValue(), 40.0f);
    // Oblique: the 3D distance.
    aligned->updateDimension(gp_Pnt(0, 0, 0), gp_Pnt(30, 40, 0), QPointF(100, 100));
    aligned->buildDimension();
    // (30, 40, 0) follows no single axis, so the value is the root of 900 + 1600, which is 50.
    // Measuring along one axis would give 30 or 40.
    EXPECT_EQ(aligned->getDimValue(), 50.0f);
    // Automatic 3D: the largest view-frame difference, x on ties.
    aligned->setDimensionType(DimensionSheet::Auto3D);
    aligned->updateDimension(gp_Pnt(0, 0, 0), gp_Pnt(20, 20, 5), QPointF(100, 100));
    aligned->buildDimension();
    EXPECT_EQ(aligned->getDimValue(), 20.0f);
    EXPECT_EQ(aligned->getDimensionType(), DimensionSheet::Auto3D);
}

TEST_F(OldDimension, arcKindsNeedAnArcElement)
{
    PointGraphicsItem point(QPointF(), gp_Pnt(0, 0, 0), CompositionPath());
    point.setModelviewProjection(projection);
    for (auto kind : {DimensionSheet::Diameter, DimensionSheet::Radius}) {
        // A try block instead of EXPECT_THROW, so that level, type, subcode and message can be
        // checked. ADD_FAILURE does not stop the test, so the second kind is still tried when the
        // first does not throw.
        try {
            DimensionSheet dimension(&point, nullptr, QPointF(), QFont(), Qt::black, false, DimensionSheet::X2D, kind);
            ADD_FAILURE() << "no exception for kind " << kind;
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
            EXPECT_EQ(e.getType(), BaseException::TYPE_WRONG_KIND);
            EXPECT_EQ(e.getSubcode(), 0);
            EXPECT_EQ(e.getMessage(), QStringLiteral("Nieprawidlowy typ elementu dla wymiarowania"));
        }
    }
    ArcGraphicsItem arc(*circleArc(gp_Pnt(3, 4, 0), 5));
    arc.setModelviewProjection(projection);
    arc.setPos(10, 20);
    DimensionSheet dimension(&arc, nullptr, QPointF(7, 8), QFont(), Qt::red, true, DimensionSheet::X2D,
                             DimensionSheet::Radius);
    EXPECT_TRUE(dimension.getFirstPoint3d().IsEqual(gp_Pnt(3, 4, 0), 1e-6));
    // The sheet point is the arc's projected centre plus the position of the item, while the 3D
    // point above stays the model centre (3, 4, 0). Moving an item on the sheet must not change
    // what is measured.
    EXPECT_TRUE(near(dimension.getFirstPoint(), QPointF(10, 20) + arc.getCenter2D()));
    EXPECT_EQ(dimension.getModelviewProjection(), projection);
    // A radius dimension made from an arc starts with the offset off, whereas the default
    // constructor below leaves it on.
    EXPECT_FALSE(dimension.getUseOffset());
    EXPECT_EQ(dimension.getColor(), QColor(Qt::red));
    EXPECT_EQ(dimension.getType(), SheetComponent::SCT_DIMENSION_SHEET_TYPE);
    DimensionSheet plain;
    EXPECT_TRUE(plain.getUseOffset());
    EXPECT_EQ(plain.getDimensionType(), DimensionSheet::Auto3D);
    EXPECT_EQ(plain.getDimensionKind(), DimensionSheet::Distance);
}

TEST_F(OldDimension, lengthKindsMeasureWhereTheirElementsSay)
{
    const double k = CALIBRATED;
    PointGraphicsItem point(QPointF(5, 6), gp_Pnt(1, 2, 3), CompositionPath());
    point.setModelviewProjection(projection);
    point.setPos(100, 0);
    point.setScale(2);
    EdgeGraphicsItem edge(CompositionEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 20, 0)));
    edge.setModelviewProjection(projection);

    // Distance: a point's point and an edge's middle, placed by the element's position and scale.
    DimensionSheet distance(&point, &edge, QPointF(1, 1), QFont(), Qt::black, false, DimensionSheet::X2D,
                            DimensionSheet::Distance);
    // The point's own (5, 6) is scaled first and moved afterwards: 5 * 2 + 100 = 110 and 6 * 2 + 0
    // = 12. Position and scale affect only the sheet point; the model point checked next is
    // unchanged.
    EXPECT_TRUE(near(distance.getFirstPoint(), QPointF(110, 12)));
    EXPECT_TRUE(distance.getFirstPoint3d().IsEqual(gp_Pnt(1, 2, 3), 1e-9));
    EXPECT_TRUE(near(distance.getSecondPoint(), QPointF(5 * k, -10 * k), 1e-4));
    EXPECT_TRUE(distance.getSecondPoint3d().IsEqual(gp_Pnt(5, 10, 0), 1e-9));
    EXPECT_TRUE(std::dynamic_pointer_cast<CompositionEdge>(distance.getSecondPrimitive()));

    // Edge length: the two ends of the edge; with another element the points stay at zero.
    DimensionSheet length(&edge, nullptr, QPointF(1, 1), QFont(), Qt::black, false, DimensionSheet::Auto3D,
                          DimensionSheet::EdgeLength);
    EXPECT_TRUE(near(length.getFirstPoint(), QPointF(0, 0), 1e-4));
    EXPECT_TRUE(near(length.getSecondPoint(), QPointF(10 * k, -20 * k), 1e-4));
    EXPECT_TRUE(length.getSecondPoint3d().IsEqual(gp_Pnt(10, 20, 0), 1e-9));
    DimensionSheet notAnEdge(&point, nullptr, QPointF(1, 1), QFont(), Qt::black, false, DimensionSheet::Auto3D,
                             DimensionSheet::EdgeLength);
    // Unlike the arc kinds, this kind does not throw for a wrong element. The dimension is created
    // and its points remain at zero.
    EXPECT_TRUE(near(notAnEdge.getSecondPoint(), QPointF(0, 0)));
    length.buildDimension();
    // The type is Auto3D, so the largest axis difference is shown: 20 out of 10, 20 and 0. The
    // real length of the edge would be about 22.
    EXPECT_EQ(length.getText(), QStringLiteral("20"));
}

TEST_F(OldDimension, attributesAndCopies)
{
    auto source = sheetDimension(QPointF(0, 0), QPointF(100, 0), QPointF(50, 30), DimensionSheet::Y2D, true);
    source->setDrawUnit(true);
    source->setLineOffset(3.0f);
    source->setDimensionKind(DimensionSheet::EdgeLength);
    auto record = std::dynamic_pointer_cast<DimensionSheet>(source->getAttributes());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getDimensionType(), DimensionSheet::Y2D);
    EXPECT_TRUE(record->getDrawUnit());
    EXPECT_EQ(record->getLineOffset(), 3.0f);
    // The attributes record carries type, unit flag and line offset but not the kind: the source
    // is EdgeLength and the record still has the default. A clone, by contrast, keeps the kind.
    EXPECT_EQ(record->getDimensionKind(), DimensionSheet::Distance);
    auto copy = std::dynamic_pointer_cast<DimensionSheet>(source->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getDimValue(), 0.0f);
    EXPECT_EQ(copy->getDimensionKind(), DimensionSheet::EdgeLength);
    EXPECT_TRUE(near(copy->getThirdPoint(), QPointF(50, 30)));
    EXPECT_EQ(copy->getModelviewProjection(), projection);
    // A clone takes over the settings but none of the graphics items. It has to be built before it
    // can show anything, and source and clone never share items.
    EXPECT_TRUE(copy->getLineItems().isEmpty());
    // Connecting a projection sets it and nothing else.
    DimensionSheet loose;
    loose.connectComponent(projection);
    EXPECT_EQ(loose.getModelviewProjection(), projection);
    EXPECT_TRUE(loose.getConnectedComponents()->isEmpty());
}

// --- stored bodies ---

namespace {

/// Writes the body of an old version as such files hold it: no block heads below 101.
class OldBody
{
public:
    explicit OldBody(int version) : version(version), stream(&bytes, QIODevice::WriteOnly)
    {
        // Fixes the encoding of fonts, colours and numbers. From this version on, and with the
        // default double precision, QDataStream writes a float as an 8-byte double, so the float
        // casts below limit the precision but not the size.
        stream.setVersion(QDataStream::Qt_4_6);
    }

    // Call it once per object: the stream keeps appending to the same bytes, so a second call
    // would return two bodies in a row. The version conditions must follow the order of the reader
    // exactly, as nothing in the bytes marks which fields are present.
    QByteArray body(QPointF p1, QPointF p2, QPointF t, qint32 type, qint32 kind, const gp_Pnt& a1, const gp_Pnt& a2)
    {
        // Common data: position, angle, scale, depth, line width, blocked, colour, cloned.
        stream << 1.0f << 2.0f << 0.0f << 1.0f << 4.0f << 1.0f << false;
        if (version > 12)
            stream << QColor(Qt::blue);
        if (version > 14)
            stream << false;
        stream << p1 << float(a1.X()) << float(a1.Y()) << float(a1.Z());
        stream << p2 << float(a2.X()) << float(a2.Y()) << float(a2.Z());
        stream << t << true << type;
        // Bodies below 26 have no kind, and the reader then has to fall back to Distance.
        if (version >= 26)
            stream << kind;
        stream << QFont(QStringLiteral("DejaVu Sans"), 11) << QColor(Qt::blue);
        // From 24 on a count and a kind tag precede the primitives; from 6 to 23 two points follow
        // directly without tags; below 6 there are none. Each range needs its own branch in the
        // reader.
        if (version >= 24) {
            stream << qint32(2);
            stream << qint32(CompositionGeomPrimitive::POINT);
            point(a1);
            stream << qint32(CompositionGeomPrimitive::POINT);
            point(a2);
        } else if (version >= 6) {
            point(a1);
            point(a2);
        }
        if (version >= 6)
            stream << 3.0f << false;
        return bytes;
    }

private:
    void point(const gp_Pnt& p)
    {
        stream << float(p.X()) << float(p.Y()) << float(p.Z()) << qint32(-1);
        // The end of a point changes at 24, one version after the extra number in zokid() appears
        // at 23. Version 23 is therefore a layout of its own: the longer record without the
        // trailing number of path().
        if (version >= 24)
            path();
        else
            zokid();
        stream << false;
    }
    void zokid()
    {
        stream << quint64(7);
        if (version >= 23)
            stream << qint32(0);
        stream << qint32(-1) << quint32(0) << qint32(3) << QStringLiteral("salt") << qint64(99);
    }
    void path()
    {
        zokid();
        stream << qint32(0);
    }

    // The stream writes through a pointer to bytes, and members are constructed in the order of
    // declaration. Bytes therefore has to stay above stream.
    int version;
    QByteArray bytes;
    QDataStream stream;
};

std::shared_ptr<DimensionSheet> readBody(const QByteArray& bytes, int version)
{
    // Reading starts from a default dimension, so a field that the version does not contain keeps
    // its default, such as the offset of 7. An exception from the reader passes through to the
    // test.
    auto dimension = std::make_shared<DimensionSheet>();
    readInto(*dimension, bytes, version);
    return dimension;
}

} // namespace

TEST_F(OldDimension, currentBodyRoundTrips)
{
    auto source = sheetDimension(QPointF(10, 20), QPointF(30, 40), QPointF(50, 60), DimensionSheet::Y3D, true);
    source->setFirstPrimitive(circleArc(gp_Pnt(1, 2, 3), 4));
    source->setSecondPrimitive(std::make_shared<CompositionPoint>(gp_Pnt(5, 6, 7)));
    source->setDimensionKind(DimensionSheet::Diameter);
    source->setLineOffset(2.5f);
    source->setFont(QFont(QStringLiteral("DejaVu Sans"), 13));
    source->setColor(Qt::darkGreen);
    const QByteArray bytes = written(*source);
    auto read = readBody(bytes, 110);
    EXPECT_TRUE(near(read->getFirstPoint(), QPointF(10, 20), 1e-4));
    EXPECT_TRUE(near(read->getThirdPoint(), QPointF(50, 60), 1e-4));
    EXPECT_EQ(read->getDimensionType(), DimensionSheet::Y3D);
    EXPECT_EQ(read->getDimensionKind(), DimensionSheet::Diameter);
    EXPECT_EQ(read->getLineOffset(), 2.5f);
    EXPECT_TRUE(read->getUseOffset());
    EXPECT_EQ(read->getFont().pointSize(), 13);
    EXPECT_EQ(read->getColor(), QColor(Qt::darkGreen));
    ASSERT_TRUE(std::dynamic_pointer_cast<CompositionArc>(read->getFirstPrimitive()));
    ASSERT_TRUE(std::dynamic_pointer_cast<CompositionPoint>(read->getSecondPrimitive()));
    // Writing the read object again must give identical bytes. This also covers fields that have
    // no check of their own above.
    EXPECT_EQ(written(*read), bytes);

    // Without a first primitive: count 1 and the kind -1, read as none.
    DimensionSheet bare;
    const QByteArray bareBytes = written(bare);
    auto readBare = readBody(bareBytes, 110);
    EXPECT_FALSE(readBare->getFirstPrimitive());
    EXPECT_FALSE(readBare->getSecondPrimitive());
    EXPECT_EQ(written(*readBare), bareBytes);
}

TEST_F(OldDimension, oldBodiesReadByTheirVersion)
{
    const double k = CALIBRATED;
    const QPointF p1(1, 2), p2(3, 4), t(5, 6);
    for (int version = 1; version <= 26; ++version) {
        SCOPED_TRACE(version);
        // The numbers 2 and 1 are the stored type and kind, expected below as Y2D and EdgeLength.
        // The coordinates are multiples of a half, so the float conversion does not alter them.
        const QByteArray bytes = OldBody(version).body(p1, p2, t, 2, 1, gp_Pnt(1.5, 2.5, 3.5), gp_Pnt(4.5, 5.5, 6.5));
        std::shared_ptr<DimensionSheet> read;
        ASSERT_NO_THROW(read = readBody(bytes, version));
        // Old sheet positions change scale at two different versions: T from 12 on, the two ends
        // only from 18 on. In a version 15 body the ends are read as (1, 2) and (3, 4), while T
        // becomes (5 * k, 6 * k). The 3D points are never scaled.
        const double pointScale = version >= 18 ? k : 1.0;
        const double thirdScale = version >= 12 ? k : 1.0;
        EXPECT_TRUE(near(read->getFirstPoint(), p1 * pointScale, 1e-4));
        EXPECT_TRUE(near(read->getSecondPoint(), p2 * pointScale, 1e-4));
        EXPECT_TRUE(near(read->getThirdPoint(), t * thirdScale, 1e-4));
        EXPECT_TRUE(read->getFirstPoint3d().IsEqual(gp_Pnt(1.5, 2.5, 3.5), 1e-6));
        EXPECT_EQ(read->getDimensionType(), DimensionSheet::Y2D);
        EXPECT_EQ(read->getDimensionKind(), version >= 26 ? DimensionSheet::EdgeLength : DimensionSheet::Distance);
        EXPECT_EQ(read->getFont().family(), QStringLiteral("DejaVu Sans"));
        EXPECT_TRUE(read->getDrawUnit());
        if (version >= 6) {
            auto first = std::dynamic_pointer_cast<CompositionPoint>(read->getFirstPrimitive());
            auto second = std::dynamic_pointer_cast<CompositionPoint>(read->getSecondPrimitive());
            ASSERT_TRUE(first && second);
            EXPECT_TRUE(second->getPoint().IsEqual(gp_Pnt(4.5, 5.5, 6.5), 1e-6));
            EXPECT_EQ(read->getLineOffset(), 3.0f);
            EXPECT_FALSE(read->getUseOffset());
        } else {
            EXPECT_FALSE(read->getFirstPrimitive());
            EXPECT_EQ(read->getLineOffset(), 7.0f);
            EXPECT_TRUE(read->getUseOffset());
        }
    }
}

TEST_F(OldDimension, damagedBodiesOfEveryVersionAreResultsOrRefusals)
{
    QList<QPair<int, QByteArray>> bodies;
    // Takes both sides of the layout and scale changes at 6, 12, 18, 24 and 26. The order matters
    // further down, where index 8 is used as the version 24 body.
    for (int version : {1, 5, 6, 11, 12, 17, 18, 23, 24, 25, 26})
        bodies.append({version, OldBody(version).body(QPointF(1, 2), QPointF(3, 4), QPointF(5, 6), 1, 2,
                                                      gp_Pnt(1, 2, 3), gp_Pnt(4, 5, 6))});
    auto current = sheetDimension(QPointF(10, 20), QPointF(30, 40), QPointF(50, 60), DimensionSheet::X3D, true);
    current->setFirstPrimitive(circleArc(gp_Pnt(1, 2, 3), 4));
    current->setSecondPrimitive(std::make_shared<CompositionPoint>(gp_Pnt(5, 6, 7)));
    bodies.append({110, written(*current)});
    DimensionSheet bare;
    bodies.append({110, written(bare)});

    // ru_maxrss is the highest resident size the process has reached and never falls. Reading it
    // before and after the damaged bodies therefore gives the growth above any earlier peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long peakBefore = usage.ru_maxrss;
    QGraphicsScene scene;
    // A body that is accepted must also be usable, so it is drawn, removed and cloned. The
    // projection is set afterwards because it does not come with the body. Only BaseException
    // counts as a refusal; any other exception leaves the lambda and fails the test.
    auto exercise = [&](const QByteArray& bytes, int version) {
        try {
            auto read = readBody(bytes, version);
            read->setModelviewProjection(projection);
            read->addToScene(&scene);
            read->removeFromScene(&scene);
            read->clone();
        } catch (const BaseException&) {
        }
    };
    // The constant seed gives the same damaged bodies on each run, so a failure can be repeated.
    QRandomGenerator random(114);
    for (const auto& body : bodies) {
        // Tries every proper prefix, starting with the empty one, so the data ends once inside or
        // before each field.
        for (int cut = 0; cut < body.second.size(); ++cut) {
            try {
                readBody(body.second.left(cut), body.first);
                // A prefix may only be complete when it holds every field.
            } catch (const BaseException&) {
            }
        }
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = body.second;
            // bounded(4) gives 0 to 3, so one to four bytes are replaced. Positions may repeat and
            // a new byte may equal the old one, so a round can change fewer.
            const int changes = 1 + int(random.bounded(4));
            for (int i = 0; i < changes; ++i)
                bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
            exercise(bytes, body.first);
        }
    }
    // Memory stays bounded by the input: the peak grows by far less than a damaged count could ask.
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss - peakBefore, zoktest::residentAllowanceKiB(256L * 1024L));
    // A primitive kind outside the known ones and a count beyond two are refused.
    QByteArray unknownKind = bodies.at(8).second;
    // QDataStream writes big-endian by default, so this is the count 2 followed by the first kind
    // tag. kindAt is the offset of the count, and the tag starts 4 bytes later. The assertion
    // keeps a failed search, -1, from reaching the replacements.
    const int kindAt = unknownKind.indexOf(QByteArray::fromHex("0000000200000000"));
    ASSERT_GT(kindAt, 0);
    unknownKind.replace(kindAt + 4, 4, QByteArray::fromHex("00000009"));
    EXPECT_THROW(readBody(unknownKind, 24), BaseException);
    // Starts again from the undamaged body, so the refusal can come only from the count and not
    // from the kind replaced above.
    QByteArray threeCount = bodies.at(8).second;
    threeCount.replace(kindAt, 4, QByteArray::fromHex("00000003"));
    EXPECT_THROW(readBody(threeCount, 24), BaseException);
}

TEST(OldDimensionBodies, joinTheSheetBodyReaders)
{
    DimensionSheet dimension;
    const QByteArray bytes = sheettest::written(dimension);
    auto read = sheetbodies::read(sheetbodies::DIMENSION, bytes);
    EXPECT_EQ(read->getType(), SheetComponent::SCT_DIMENSION_SHEET_TYPE);
    // The input is a single 4-byte number, the largest positive 32-bit value, with nothing after
    // it. The reader has to end in BaseException instead of reserving room for that many entries.
    EXPECT_THROW(sheetbodies::readDimensionManager(QByteArray::fromHex("7fffffff")), BaseException);
}
