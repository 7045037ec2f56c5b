// The small graphics items of sheets: arrows, lines with end shapes, the projected point, arc and edge
// targets, the cursor cross, the figure item and the arrow dragged out for a new dimension.

#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionedge.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arcgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arrowgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/cursorgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/edgegraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/figuregraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/linegraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/pointgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/temporarydimnesionarrow.h"
#include "core/model/tests/sheetitemspixels.h"
#include "core/model/tests/sheettestsupport.h"
#include "testsupport/settingsscope.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax2.hxx>
#include <gp_Circ.hxx>

#include <QGraphicsView>
#include <QPicture>

#include <gtest/gtest.h>

#include <cmath>

using namespace sheettest;
using namespace itempixels;

namespace {

class SheetItems : public Calibrated
{
};

void expectNear(QPointF actual, QPointF expected, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-5) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-5) << what;
}

void expectRectNear(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-5);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-5);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-5);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-5);
}

CompositionArc arcOf(const TopoDS_Edge& edge)
{
    return CompositionArc(BRepAdaptor_Curve(edge));
}

CompositionArc fullCircle(double radius)
{
    return arcOf(BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), radius)));
}

// The arc runs counterclockwise in the model from (radius, 0) over (0, radius) to (-radius, 0). On
// the sheet y is reversed, so the same arc bulges towards negative y.
CompositionArc halfCircle(double radius)
{
    const GC_MakeArcOfCircle maker(gp_Pnt(radius, 0, 0), gp_Pnt(0, radius, 0), gp_Pnt(-radius, 0, 0));
    return arcOf(BRepBuilderAPI_MakeEdge(maker.Value()));
}

// --- arrows ---

TEST_F(SheetItems, arrowHeadsSitOnTheEndsAtFiveThirdsOfAMillimetre)
{
    // The first head sits on the second point given and the second head on the first. A head is
    // 5/3 * CALIBRATED = 6.298816 long, so its base lies at 40 - 6.298816 = 33.701184. Half the
    // base is that length times tan 30 degrees, 3.636623, which makes the triangle equilateral.
    ArrowGraphicsItem triangle(QPointF(0, 0), QPointF(0, 40), ArrowGraphicsItem::AS_TRIANGLE, true);
    const QPolygonF first = triangle.getFirstHead();
    ASSERT_EQ(first.size(), 3);
    expectNear(first[0], QPointF(0, 40), "first tip");
    expectNear(first[1], QPointF(3.636623, 33.701184), "first base");
    expectNear(first[2], QPointF(-3.636623, 33.701184), "first base");
    const QPolygonF second = triangle.getSecondHead();
    ASSERT_EQ(second.size(), 3);
    expectNear(second[0], QPointF(0, 0), "second tip");
    expectNear(second[1], QPointF(3.636623, 6.298816), "second base");
    expectNear(second[2], QPointF(-3.636623, 6.298816), "second base");
    // The pen is the dimension line width in scene units.
    EXPECT_NEAR(triangle.getPen().widthF(), 0.1 * CALIBRATED, 1e-6);

    ArrowGraphicsItem square(QPointF(0, 0), QPointF(0, 40), ArrowGraphicsItem::AS_SQUARE, true);
    const double a = 6.298816;
    // A square is centred on the end point, so half of it reaches beyond the line, while a
    // triangle stops with its tip there.
    expectRectNear(square.getFirstHead().boundingRect(), QRectF(-a / 2, 40 - a / 2, a, a));
    expectRectNear(square.getSecondHead().boundingRect(), QRectF(-a / 2, -a / 2, a, a));

    ArrowGraphicsItem one(QPointF(0, 0), QPointF(0, 40), ArrowGraphicsItem::AS_TRIANGLE, false);
    EXPECT_TRUE(one.getSecondHead().isEmpty());
    EXPECT_EQ(one.getHeads().size(), 3);
    // getHeads gives outlines with the item's position added, so the tip (0, 40) moves to (5, 47).
    // getFirstHead stays in item coordinates.
    one.setPos(5, 7);
    EXPECT_EQ(one.getHeads().first(), QLineF(QPointF(5, 47), first[1] + QPointF(5, 7)));
    EXPECT_EQ(triangle.getHeads().size(), 6);
}

TEST_F(SheetItems, coincidentArrowPointsBuildNothing)
{
    for (const auto style :
         {ArrowGraphicsItem::AS_TRIANGLE, ArrowGraphicsItem::AS_SQUARE, ArrowGraphicsItem::AS_NONE}) {
        SCOPED_TRACE(style);
        // Two equal points have no direction, and dividing by a length of 0 would give NaN. The
        // bounds are then the fixed unit square at the origin, not at (12, 7).
        ArrowGraphicsItem arrow(QPointF(12, 7), QPointF(12, 7), style, true);
        EXPECT_TRUE(arrow.getShaft().isEmpty());
        EXPECT_TRUE(arrow.getFirstHead().isEmpty());
        EXPECT_TRUE(arrow.getSecondHead().isEmpty());
        EXPECT_EQ(arrow.boundingRect(), QRectF(0, 0, 1, 1));
        // Brought together later, the arrow drops what it had instead of building a head of NaN.
        arrow.updateArrow(QPointF(0, 0), QPointF(30, 0));
        EXPECT_FALSE(arrow.getShaft().isEmpty());
        arrow.updateArrow(QPointF(3, 3), QPointF(3, 3));
        EXPECT_TRUE(arrow.getShaft().isEmpty());
        EXPECT_TRUE(arrow.getFirstHead().isEmpty());
        EXPECT_EQ(arrow.boundingRect(), QRectF(0, 0, 1, 1));
    }
}

TEST_F(SheetItems, shaftBreaksAroundTheForbiddenRectangle)
{
    // The forbidden rectangle spans x from 40 to 60. A shaft at y = 0 loses just that stretch when
    // it crosses, begins at 60 when it starts inside, and stays whole when the rectangle lies
    // lower, from y = 10 on. Empty pieces must not appear in the list.
    const struct
    {
        const char* what;
        QPointF start;
        QRectF forbidden;
        QList<QLineF> shaft;
    } cases[] = {
        {"crossing twice", QPointF(0, 0), QRectF(40, -5, 20, 10), {QLineF(0, 0, 40, 0), QLineF(60, 0, 100, 0)}},
        {"starting inside", QPointF(50, 0), QRectF(40, -5, 20, 10), {QLineF(60, 0, 100, 0)}},
        {"missing it", QPointF(0, 0), QRectF(40, 10, 20, 10), {QLineF(0, 0, 100, 0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ArrowGraphicsItem arrow(c.start, QPointF(100, 0), ArrowGraphicsItem::AS_TRIANGLE, false);
        arrow.setForbiddenRect(c.forbidden);
        EXPECT_EQ(pieces(arrow.getShaft()), c.shaft);
        EXPECT_EQ(arrow.getForbiddenRect(), c.forbidden);
    }
}

TEST_F(SheetItems, onlyAHeadIsHitAndNeverWithoutOne)
{
    // Hit points are in scene coordinates. With the position (10, 10) the tip is at (110, 10) and
    // the head reaches back to about x = 103.7, so 108 hits. 98 would lie in the head only if the
    // position were ignored.
    ArrowGraphicsItem arrow(QPointF(0, 0), QPointF(100, 0), ArrowGraphicsItem::AS_TRIANGLE, false);
    arrow.setPos(10, 10);
    EXPECT_TRUE(arrow.firstHeadHit(QPointF(108, 10)));
    EXPECT_FALSE(arrow.firstHeadHit(QPointF(98, 10))) << "the position moves the head";
    EXPECT_FALSE(arrow.firstHeadHit(QPointF(50, 10))) << "the shaft is no head";
    ArrowGraphicsItem none(QPointF(0, 0), QPointF(100, 0), ArrowGraphicsItem::AS_NONE, false);
    EXPECT_FALSE(none.firstHeadHit(QPointF(100, 0)));
    EXPECT_FALSE(none.firstHeadHit(QPointF(99, 0)));
}

// Found in exports: a level arrow without heads had the bounds (0, 0, 1, 1), so a scene that exposed
// only its middle never drew it.
TEST_F(SheetItems, levelArrowWithoutHeadIsDrawnWhereItIsExposed)
{
    QGraphicsScene scene(-20, -20, 140, 40);
    auto* arrow = new ArrowGraphicsItem(QPointF(10, 0), QPointF(90, 0), ArrowGraphicsItem::AS_NONE, false);
    scene.addItem(arrow);
    // A level line has no height, and a scene skips items whose bounds miss the exposed area. The
    // bounds therefore grow by half the pen width on every side: from x = 10 to 90 they become 10
    // - half to 90 + half. The vertical arrow below needs the same for its width.
    const double half = arrow->getPen().widthF() / 2.0;
    expectRectNear(arrow->boundingRect(), QRectF(10 - half, -half, 80 + 2 * half, 2 * half));
    EXPECT_GT(count(rendered(scene, QRectF(40, -5, 20, 10), 10.0), dark), 0);
    auto* vertical = new ArrowGraphicsItem(QPointF(0, -10), QPointF(0, 10), ArrowGraphicsItem::AS_NONE, false);
    vertical->setPos(-10, 0);
    scene.addItem(vertical);
    EXPECT_GT(count(rendered(scene, QRectF(-15, -5, 10, 10), 10.0), dark), 0);
}

TEST_F(SheetItems, thinLinesAreOnePixelOnScreenAndKeepTheirWidthInOutput)
{
    // A 0.1 mm dimension shaft and a 0.1 mm projection line, recorded at half scale (under a pixel
    // wide), then played back forty times larger: a cosmetic pen stays one pixel there, a real width
    // grows with the playback (0.378 scene units * 0.5 * 40 = 7.6 pixels).
    zoktest::SettingsScope settings;
    // The projection has to be recorded as lines; a bitmap would scale as pixels and tell nothing
    // about the pen.
    settings.set(QStringLiteral("Sheets/Print(or export to PDF) projection as a bitmap"), false);
    QGraphicsScene scene(0, 0, 100, 40);
    auto* arrow = new ArrowGraphicsItem(QPointF(5, 10), QPointF(95, 10), ArrowGraphicsItem::AS_NONE, false);
    scene.addItem(arrow);
    auto* projection = new ModelviewProjectionGraphicsItem(QRectF(0, 20, 100, 20), QRectF(0, 20, 100, 20),
                                                           {QLineF(0, 30, 100, 30)}, {});
    projection->setLineWidth(0.1f);
    scene.addItem(projection);
    // Rows a line covers in the column at x = 50 scene units.
    auto thickness = [](const QImage& image, double sceneY) {
        // The image has 20 pixels for each scene unit, 2000 for 100. Only the 20 rows above and
        // below the expected line are counted, so the arrow at y = 10 and the projection line at
        // 30 do not mix.
        const int x = image.width() / 2;
        int n = 0;
        for (int y = int(sceneY * 20) - 20; y <= int(sceneY * 20) + 20; ++y)
            if (y >= 0 && y < image.height() && dark(image.pixelColor(x, y)))
                ++n;
        return n;
    };
    // drawingMode is static and would carry over into other tests. The loop uses EXPECT and not
    // ASSERT, so the line that restores it is reached even after a failed check.
    const bool before = Sheet::drawingMode;
    for (const bool onScreen : {true, false}) {
        Sheet::drawingMode = onScreen;
        QPicture picture;
        {
            QPainter recorder(&picture);
            // Drawing 100 by 40 scene units into 50 by 20 gives the half scale. The block ends the
            // painter before the picture is played, because a recording is complete only once its
            // painter has finished.
            scene.render(&recorder, QRectF(0, 0, 50, 20), QRectF(0, 0, 100, 40));
        }
        QImage image(2000, 800, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter player(&image);
            player.scale(40, 40);
            player.drawPicture(0, 0, picture);
        }
        const char* what = onScreen ? "on screen" : "in output";
        if (onScreen) {
            EXPECT_GE(thickness(image, 10), 1) << "the shaft " << what;
            EXPECT_LE(thickness(image, 10), 2) << "the shaft " << what;
            EXPECT_GE(thickness(image, 30), 1) << "the projection line " << what;
            EXPECT_LE(thickness(image, 30), 2) << "the projection line " << what;
        } else {
            EXPECT_NEAR(thickness(image, 10), 7.6, 1.5) << "the shaft " << what;
            EXPECT_NEAR(thickness(image, 30), 7.6, 1.5) << "the projection line " << what;
        }
    }
    Sheet::drawingMode = before;
}

TEST_F(SheetItems, arrowPaintsInItsColour)
{
    QGraphicsScene scene(0, 0, 60, 20);
    auto* arrow = new ArrowGraphicsItem(QPointF(5, 10), QPointF(55, 10), ArrowGraphicsItem::AS_TRIANGLE, true);
    scene.addItem(arrow);
    arrow->setColor(QColor(255, 0, 0));
    const QImage image = rendered(scene, QRectF(0, 0, 60, 20), 4.0);
    EXPECT_GT(count(image, reddish), 20);
    EXPECT_EQ(count(image, bluish), 0);
    EXPECT_EQ(arrow->getColor(), QColor(255, 0, 0));
}

// --- lines with end shapes ---

TEST_F(SheetItems, lineEndShapes)
{
    QPen pen(Qt::black);
    pen.setWidthF(0.5);
    pen.setStyle(Qt::DashLine);
    LineGraphicsItem line(0, 0, 0, 20, pen);
    // An unset style is turned into LGS_NONE here, so the item itself never reports LGS_UNSET
    // after this call.
    line.setLineStyle(LineGraphicsItem::LGS_UNSET, LineGraphicsItem::LGS_ARROW);
    EXPECT_EQ(line.getFirstLineStyle(), LineGraphicsItem::LGS_NONE);
    EXPECT_EQ(line.getSecondLineStyle(), LineGraphicsItem::LGS_ARROW);
    EXPECT_TRUE(line.getFirstHead().isEmpty());
    // The arrow's base sits on the end of the line and its tip 5 further out, at y = 25, unlike
    // ArrowGraphicsItem, whose tip is on the end. Half the base is 5 * tan 30 degrees = 2.886751.
    const QPolygonF head = line.getSecondHead().toFillPolygon();
    ASSERT_GE(head.size(), 3);
    expectNear(head[0], QPointF(2.886751, 20), "base");
    expectNear(head[1], QPointF(0, 25), "tip beyond the end");
    expectNear(head[2], QPointF(-2.886751, 20), "base");
    // The second argument chooses the end: 0 is the first point and 1 the second. The circle is
    // twice as wide as the square.
    expectRectNear(line.buildHead(LineGraphicsItem::LGS_CIRCLE, 0).boundingRect(), QRectF(-5, -5, 10, 10));
    expectRectNear(line.buildHead(LineGraphicsItem::LGS_SQUARE, 1).boundingRect(), QRectF(-2.5, 17.5, 5, 5));
    // The bounds are those of the plain line; the shapes stick out.
    QGraphicsLineItem plain(0, 0, 0, 20);
    plain.setPen(pen);
    EXPECT_EQ(line.boundingRect(), plain.boundingRect());
    EXPECT_LT(line.boundingRect().bottom(), 21.0);

    line.setLineStyle(LineGraphicsItem::LGS_UNSET, LineGraphicsItem::LGS_SQUARE);
    EXPECT_TRUE(line.getFirstHead().isEmpty());
    expectRectNear(line.getSecondHead().boundingRect(), QRectF(-2.5, 17.5, 5, 5));
    // Moving the line has to rebuild the end shapes, or the square would stay behind at (0, 20).
    line.setGraphicsLine(QLineF(0, 0, 30, 0));
    expectRectNear(line.getSecondHead().boundingRect(), QRectF(27.5, -2.5, 5, 5));
    // A line of no length has no direction for an arrow.
    line.setGraphicsLine(QLineF(4, 4, 4, 4));
    line.setLineStyle(LineGraphicsItem::LGS_ARROW, LineGraphicsItem::LGS_ARROW);
    EXPECT_TRUE(line.getFirstHead().isEmpty());
}

// The item multiplies its pen by CALIBRATED when it paints: 2 mm are about 7.56 scene units. At
// one pixel for each unit the line covers 7 or 8 rows, depending on how its edges fall on the
// pixels.
TEST_F(SheetItems, linePenIsMillimetresOfPaper)
{
    QGraphicsScene scene(0, 0, 100, 40);
    QPen pen(Qt::black);
    pen.setWidthF(2.0);
    scene.addItem(new LineGraphicsItem(10, 20, 90, 20, pen));
    const QImage image = rendered(scene, QRectF(0, 0, 100, 40));
    int column = 0;
    for (int y = 0; y < image.height(); ++y)
        column += dark(image.pixelColor(50, y)) ? 1 : 0;
    EXPECT_GE(column, 7);
    EXPECT_LE(column, 8);
}

// --- projected targets ---

TEST_F(SheetItems, edgeTargets)
{
    // Model coordinates are millimetres with y pointing up, sheet coordinates are scene units with
    // y pointing down. The end (10, -10) therefore lands at plus 10 * CALIBRATED on both axes,
    // while getMiddle3D stays in model units.
    const CompositionEdge edge(gp_Pnt(0, 0, 0), gp_Pnt(10, -10, 0));
    auto item = std::make_shared<EdgeGraphicsItem>(edge);
    // Custom item types count from QGraphicsItem::UserType, 65536, so this is UserType + 4. The
    // numbers must differ between items, as type() is what qgraphicsitem_cast compares.
    EXPECT_EQ(item->type(), 65540);
    EXPECT_EQ(item->getElementType(), DimensionGraphicsElem::DGE_EDGE);
    expectNear(item->getPoint2D(1), QPointF(10 * CALIBRATED, 10 * CALIBRATED), "sheet end");
    expectNear(item->getMiddle2D(), QPointF(5 * CALIBRATED, 5 * CALIBRATED), "middle");
    EXPECT_NEAR(item->getMiddle3D().X(), 5.0, 1e-9);
    std::shared_ptr<DimensionGraphicsElem> same = std::make_shared<EdgeGraphicsItem>(edge);
    std::shared_ptr<DimensionGraphicsElem> swapped =
        std::make_shared<EdgeGraphicsItem>(CompositionEdge(gp_Pnt(10, -10, 0), gp_Pnt(0, 0, 0)));
    std::shared_ptr<DimensionGraphicsElem> point =
        std::make_shared<PointGraphicsItem>(QPointF(0, 0), gp_Pnt(0, 0, 0), CompositionPath());
    // Equality depends on direction: the same edge with its ends exchanged is another target. A
    // different kind of target compares as unequal without an error.
    EXPECT_TRUE(item->isEqual(same));
    EXPECT_FALSE(item->isEqual(swapped));
    EXPECT_FALSE(item->isEqual(point));

    auto copy = std::dynamic_pointer_cast<EdgeGraphicsItem>(item->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getPath(), item->getPath());
    // The copy has a primitive of its own, so the two items share none.
    EXPECT_NE(copy->getCompositionGeomPrimitive(), item->getCompositionGeomPrimitive());
    EXPECT_TRUE(copy->getCompositionGeomPrimitive());
}

// Two separate switches are at work. showElem and hideElem decide whether a target is painted, and
// setHidden only changes its colour from blue to red. A hidden edge that is shown is therefore
// still visible.
TEST_F(SheetItems, targetsPaintOnlyWhenShownRedWhenHidden)
{
    QGraphicsScene scene(-10, -10, 60, 60);
    auto* edge = new EdgeGraphicsItem(CompositionEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, -10, 0)));
    auto* arc = new ArcGraphicsItem(fullCircle(3));
    arc->setPos(20, 5);
    scene.addItem(edge);
    scene.addItem(arc);
    const QRectF area(-10, -10, 60, 60);
    EXPECT_EQ(count(rendered(scene, area), dark), 0) << "nothing before showElem";
    edge->showElem();
    arc->showElem();
    QImage image = rendered(scene, area);
    EXPECT_GT(count(image, bluish), 30);
    EXPECT_EQ(count(image, reddish), 0);
    edge->setHidden(true);
    arc->setHidden(true);
    image = rendered(scene, area);
    EXPECT_GT(count(image, reddish), 30);
    EXPECT_EQ(count(image, bluish), 0);
    edge->hideElem();
    arc->hideElem();
    EXPECT_EQ(count(rendered(scene, area), dark), 0);
}

// The size in scene units is 10 divided by the zoom of the view: 10 at zoom 1 and 5 at zoom 2,
// always around (50, 60). Without a view the zoom counts as 1. The item finds the view through its
// scene, so the later view takes effect without another call.
TEST_F(SheetItems, pointIsTenScreenPixelsWhateverTheZoom)
{
    QGraphicsScene scene(0, 0, 200, 200);
    auto* point = new PointGraphicsItem(QPointF(50, 60), gp_Pnt(1, 2, 3), CompositionPath());
    scene.addItem(point);
    EXPECT_EQ(point->type(), 65538);
    EXPECT_EQ(point->boundingRect(), QRectF(45, 55, 10, 10)) << "no view: zoom 1";
    QGraphicsView view(&scene);
    EXPECT_NEAR(point->boundingRect().width(), 10.0, 1e-6);
    view.setTransform(QTransform::fromScale(2, 2));
    EXPECT_NEAR(point->boundingRect().width(), 5.0, 1e-6);
    expectNear(point->boundingRect().center(), QPointF(50, 60), "centred");

    // The given alpha of 100 is dropped and the colour becomes opaque. Unlike edges and arcs, a
    // point keeps this colour when it is set hidden.
    point->setColor(QColor(0, 200, 0, 100));
    EXPECT_EQ(point->getColor(), QColor(0, 200, 0, 255));
    EXPECT_EQ(count(rendered(scene, QRectF(40, 50, 20, 20)), dark), 0) << "hidden until shown";
    point->showElem();
    point->setHidden(true);
    const QImage image = rendered(scene, QRectF(40, 50, 20, 20), 4.0);
    EXPECT_GT(count(image, [](QColor c) { return c.green() > 150 && c.red() < 100; }), 10)
        << "its colour, hidden or not";
}

TEST_F(SheetItems, arcsAreSixteenOrTenSegments)
{
    ArcGraphicsItem circle(fullCircle(10));
    EXPECT_EQ(circle.type(), 65548);
    const QList<QLineF> around = pieces(circle.getPath());
    ASSERT_EQ(around.size(), 16);
    for (const QLineF& piece : around) {
        EXPECT_NEAR(QLineF(QPointF(0, 0), piece.p1()).length(), 10 * CALIBRATED, 1e-3);
        EXPECT_NEAR(piece.length(), 2 * 10 * CALIBRATED * std::sin(M_PI / 16), 1e-3);
    }
    ArcGraphicsItem half(halfCircle(10));
    const QList<QLineF> along = pieces(half.getPath());
    ASSERT_EQ(along.size(), 10);
    expectNear(along.first().p1(), QPointF(10 * CALIBRATED, 0), "arc start");
    expectNear(along.last().p2(), QPointF(-10 * CALIBRATED, 0), "arc end");
    // The sixth piece starts at the middle of the arc, which is the model's (0, 10) and lies above
    // the centre on the sheet.
    EXPECT_LT(along[5].p1().y(), 0.0) << "y points down on the sheet";
    expectNear(half.getCenter2D(), QPointF(0, 0), "centre");

    std::shared_ptr<DimensionGraphicsElem> same = std::make_shared<ArcGraphicsItem>(halfCircle(10));
    std::shared_ptr<DimensionGraphicsElem> other = std::make_shared<ArcGraphicsItem>(halfCircle(12));
    std::shared_ptr<DimensionGraphicsElem> point =
        std::make_shared<PointGraphicsItem>(QPointF(0, 0), gp_Pnt(0, 0, 0), CompositionPath());
    EXPECT_TRUE(half.isEqual(same));
    EXPECT_FALSE(half.isEqual(other));
    EXPECT_FALSE(half.isEqual(point));
    EXPECT_FALSE(std::static_pointer_cast<PointGraphicsItem>(point)->isEqual(same));

    auto copy = std::dynamic_pointer_cast<ArcGraphicsItem>(half.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getPath(), half.getPath());
    EXPECT_NE(copy->getCompositionGeomPrimitive(), half.getCompositionGeomPrimitive());
    // This point was made without a primitive, so cloning has to cope with none and leave the copy
    // without one as well.
    auto copiedPoint = std::static_pointer_cast<PointGraphicsItem>(point)->clone();
    EXPECT_FALSE(copiedPoint->getCompositionGeomPrimitive());

    // Three points on one spot make no circle: no segments, no exception.
    ArcGraphicsItem degenerate{CompositionArc()};
    EXPECT_TRUE(degenerate.getPath().isEmpty());
}

// --- the cross, the figure item and the dragged arrow ---

TEST_F(SheetItems, cursorAndFigureItems)
{
    // An odd size has a middle pixel: 11 reaches 5 to each side of the one at 0.
    EXPECT_EQ(CursorGraphicsItem(11).boundingRect(), QRectF(-5, -5, 11, 11));

    QGraphicsScene scene(0, 0, 120, 40);
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    auto* ellipse = new FigureGraphicsItem(QRectF(5, 5, 30, 30), Figure::ELLIPSE, pen, QBrush());
    // The black brush makes the check meaningful, since a polygon that were drawn after all would
    // fill its area with dark pixels.
    auto* polygon = new FigureGraphicsItem(QRectF(45, 5, 30, 30), Figure::POLYGON, pen, QBrush(Qt::black));
    auto* box = new FigureGraphicsItem(QRectF(85, 5, 30, 30), Figure::RECTANGLE, pen, QBrush());
    for (QGraphicsItem* item :
         {static_cast<QGraphicsItem*>(ellipse), static_cast<QGraphicsItem*>(polygon), static_cast<QGraphicsItem*>(box)})
        scene.addItem(item);
    EXPECT_EQ(box->boundingRect(), QRectF(85, 5, 30, 30));
    EXPECT_EQ(box->shape().boundingRect(), QRectF(85, 5, 30, 30));
    EXPECT_GT(count(rendered(scene, QRectF(0, 0, 40, 40)), dark), 50);
    EXPECT_EQ(count(rendered(scene, QRectF(40, 0, 40, 40)), dark), 0) << "other figure types draw nothing";
    const QImage boxImage = rendered(scene, QRectF(80, 0, 40, 40));
    // Column 20 of this image is x = 100 in the scene, the middle of the box, away from its side
    // edges. Stopping at row 20 leaves out the bottom edge. One millimetre is about 3.78 pixels
    // here, so at least 3 rows are dark.
    int column = 0;
    for (int y = 0; y < 20; ++y)
        column += dark(boxImage.pixelColor(20, y)) ? 1 : 0;
    EXPECT_GE(column, 3) << "the outline is a millimetre of paper wide";
}

/// Paints the item as a view of the given scale shows it, into an image of the view's pixels.
QImage painted(TemporaryDimnesionArrow& arrow, double viewScale)
{
    // paint is called directly, so the painter carries the scale of the view but no item position.
    // At scale 2 the image shows 150 by 40 scene units.
    QImage image(300, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(viewScale, viewScale);
    arrow.paint(&painter, nullptr, nullptr);
    return image;
}

TEST_F(SheetItems, draggedArrowHeadsKeepTheirScreenSize)
{
    QGraphicsScene scene;
    auto* arrow = new TemporaryDimnesionArrow(QLineF(7, 9, 7, 9));
    scene.addItem(arrow);
    EXPECT_EQ(arrow->boundingRect(), QRectF(7, 9, 1, 1));
    EXPECT_FALSE(arrow->drawsHeads());
    // The bounds are 1 larger than the span of the points, 40 + 1 by 15 + 1, so a line of no
    // length still has an area of 1 by 1.
    arrow->setLine(QLineF(50, 20, 10, 5));
    EXPECT_EQ(arrow->boundingRect(), QRectF(10, 5, 41, 16));
    arrow->setLine(QLineF(10, 5, 50, 20));
    EXPECT_EQ(arrow->boundingRect(), QRectF(10, 5, 41, 16)) << "swapped points, same bounds";

    QGraphicsView view(&scene);
    view.setTransform(QTransform::fromScale(2, 2));
    // 29 units are 58 pixels at this scale, too few for two heads of 30. Pixel (20, 42) would be
    // dark if the first head were drawn.
    arrow->setLine(QLineF(0, 20, 29, 20));
    EXPECT_FALSE(arrow->drawsHeads());
    QImage image = painted(*arrow, 2);
    EXPECT_FALSE(dark(image.pixelColor(20, 42)));
    arrow->setLine(QLineF(0, 20, 100, 20));
    EXPECT_TRUE(arrow->drawsHeads());
    // The line lies at pixel row 40, and row 42 is just below it, so only a head can darken it.
    // The heads cover 0 to 30 and 170 to 200: 28 and 171 lie near their wide bases, while 35 and
    // 164 lie just past them on the bare shaft.
    image = painted(*arrow, 2);
    // Each head is 30 pixels long, 15 scene units at this scale, its tip on the end.
    EXPECT_TRUE(dark(image.pixelColor(28, 42)));
    EXPECT_FALSE(dark(image.pixelColor(35, 42)));
    EXPECT_TRUE(dark(image.pixelColor(171, 42)));
    EXPECT_FALSE(dark(image.pixelColor(164, 42)));
    EXPECT_FALSE(dark(image.pixelColor(100, 42)));
}

} // namespace
