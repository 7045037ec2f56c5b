// The figure component: its rectangle and position, the items it draws, resizing by the handles with
// the Shift constraint, clone families and the stored body of every version.

#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/graphicseditingrect.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/exceptions/baseexception.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>

#include <gtest/gtest.h>

#include <cmath>

using namespace sheettest;

namespace {

// The pointer source of FigureSheet is static, so a cursor set by one test would still answer in
// the next. TearDown replaces it with empty functions after each test.
class FigureSheets : public Calibrated
{
protected:
    void TearDown() override
    {
        FigureSheet::setPointerSource({}, {});
        Calibrated::TearDown();
    }
};

QPen penOf(double width, QColor colour = Qt::black)
{
    QPen pen(colour);
    pen.setWidthF(width);
    return pen;
}

// A shape keeps its rectangle at the origin and its offset in the position: (10, 20, 30, 40)
// becomes position (10, 20) and rectangle (0, 0, 30, 40). A segment keeps its rectangle as given,
// because the top left is its start and the signed width and height lead to its end: (5, 5) plus
// (-10, 5) is (-5, 10). A circle of no size gets width 1, while an empty rectangle stays empty.
TEST_F(FigureSheets, rectangleOffsetGoesIntoThePosition)
{
    const struct
    {
        Figure::FigureType type;
        QRectF given;
        QVector2D position;
        QRectF rect;
    } cases[] = {
        {Figure::RECTANGLE, QRectF(10, 20, 30, 40), QVector2D(10, 20), QRectF(0, 0, 30, 40)},
        {Figure::ELLIPSE, QRectF(0, 0, 30, 40), QVector2D(0, 0), QRectF(0, 0, 30, 40)},
        {Figure::CIRCLE, QRectF(5, 5, 0, 0), QVector2D(5, 5), QRectF(0, 0, 1, 0)},
        {Figure::RECTANGLE, QRectF(0, 0, 0, 0), QVector2D(0, 0), QRectF(0, 0, 0, 0)},
        {Figure::SEGMENT, QRectF(5, 5, -10, 5), QVector2D(0, 0), QRectF(5, 5, -10, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given.x() + 100 * c.given.width());
        FigureSheet figure(c.type, c.given, penOf(0.5), QBrush());
        EXPECT_EQ(figure.getPosition(), c.position);
        EXPECT_EQ(figure.getRect(), c.rect);
        EXPECT_EQ(figure.getType(), SheetComponent::SCT_FIGURE_SHEET_TYPE);
        // The constructor has already moved the offset, so a second pass finds nothing to do.
        // Segments are left out because their offset stays in the rectangle.
        if (c.type != Figure::SEGMENT) {
            EXPECT_FALSE(figure.fixRect()) << "already at the origin";
        }
    }
    FigureSheet segment(Figure::SEGMENT, QRectF(5, 5, -10, 5), penOf(0.5), QBrush());
    QGraphicsScene scene;
    segment.addToScene(&scene);
    auto* line = dynamic_cast<LineGraphicsItem*>(segment.getGraphicsItem());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->line(), QLineF(5, 5, -5, 10));
    EXPECT_TRUE(segment.buildName().startsWith(QStringLiteral("Segment_")));
    EXPECT_TRUE(
        FigureSheet(Figure::ELLIPSE, QRectF(), QPen(), QBrush()).buildName().startsWith(QStringLiteral("Ellipse_")));
    EXPECT_TRUE(
        FigureSheet(Figure::CIRCLE, QRectF(), QPen(), QBrush()).buildName().startsWith(QStringLiteral("Figure_")));
}

// A refused figure gets neither item nor scene, yet select still sets its flag without drawing
// handles. The expected 2 is one message for each of the two kinds, so select must not report the
// refusal again.
TEST_F(FigureSheets, otherFigureKindsAreRefusedOnce)
{
    LogRecords log;
    for (const auto type : {Figure::POLYGON, Figure::ARC}) {
        FigureSheet figure(type, QRectF(0, 0, 10, 10), penOf(0.5), QBrush());
        QGraphicsScene scene;
        figure.addToScene(&scene);
        EXPECT_EQ(figure.getGraphicsItem(), nullptr);
        EXPECT_EQ(figure.getScene(), nullptr);
        EXPECT_TRUE(scene.items().isEmpty());
        figure.select();
        EXPECT_TRUE(figure.isSelected());
        EXPECT_TRUE(scene.items().isEmpty());
    }
    if (log.available()) {
        EXPECT_EQ(
            log.count(EMessage::INFO,
                      QStringLiteral("Drawing this kind of figure is not allowed here. Figure will not be added")),
            2);
    }
}

// The two kinds treat the same pen differently. A rectangle is a plain Qt item, so its pen must
// already be in scene units, 0.5 * CALIBRATED. LineGraphicsItem scales its pen while painting, so
// it has to receive 0.5 unchanged or the width would be scaled twice.
TEST_F(FigureSheets, outlineWidthIsPaperForShapesAndPassedOnForSegments)
{
    QGraphicsScene scene;
    FigureSheet box(Figure::RECTANGLE, QRectF(10, 10, 30, 40), penOf(0.5), QBrush(Qt::yellow));
    box.addToScene(&scene);
    auto* rectItem = dynamic_cast<QGraphicsRectItem*>(box.getGraphicsItem());
    ASSERT_TRUE(rectItem);
    EXPECT_NEAR(rectItem->pen().widthF(), 0.5 * CALIBRATED, 1e-6);
    EXPECT_EQ(rectItem->pos(), QPointF(10, 10));
    EXPECT_TRUE(box.isFilled());
    FigureSheet segment(Figure::SEGMENT, QRectF(0, 0, 30, 0), penOf(0.5), QBrush());
    segment.setLineStyle(LineGraphicsItem::LGS_ARROW, LineGraphicsItem::LGS_CIRCLE);
    segment.addToScene(&scene);
    auto* line = dynamic_cast<LineGraphicsItem*>(segment.getGraphicsItem());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->pen().widthF(), 0.5);
    EXPECT_EQ(line->getFirstLineStyle(), LineGraphicsItem::LGS_ARROW);
    EXPECT_EQ(line->getSecondLineStyle(), LineGraphicsItem::LGS_CIRCLE);
    segment.setLineStyle(LineGraphicsItem::LGS_NONE, LineGraphicsItem::LGS_SQUARE);
    EXPECT_EQ(line->getSecondLineStyle(), LineGraphicsItem::LGS_SQUARE);

    // The rectangle changes: a new item of the new size.
    box.setDepth(3);
    // The depth was set on the component, and the new item must take it over as its z value.
    // rectItem names the item from before the update and is not used from here on.
    box.update(QRectF(20, 20, 5, 6));
    auto* rebuilt = dynamic_cast<QGraphicsRectItem*>(box.getGraphicsItem());
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->rect(), QRectF(0, 0, 5, 6));
    EXPECT_EQ(rebuilt->pos(), QPointF(20, 20));
    EXPECT_EQ(rebuilt->zValue(), 3.0);
}

/// A view whose viewport pixels are scene units, so that a cursor position names a scene point.
class PointerView
{
public:
    // Nothing may shift or scale the picture if pixels are to equal scene units: the fixed scene
    // rectangle cannot grow with added items, the view has the same 400 by 400 size, and frame,
    // scroll bars and centring are off.
    explicit PointerView(QGraphicsScene& scene) : view(&scene)
    {
        scene.setSceneRect(0, 0, 400, 400);
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.resize(400, 400);
        view.show();
    }
    /// The cursor and the modifiers the figures read from now on.
    void point(QPoint scenePoint, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The figures ask for a global cursor position, hence the two mappings. The lambdas hold
        // copies, so they stay valid after this call and answer until the next one or TearDown.
        const QPoint global = view.viewport()->mapToGlobal(view.mapFromScene(scenePoint));
        FigureSheet::setPointerSource([global] { return global; }, [modifiers] { return modifiers; });
    }
    QGraphicsView view;
};

// Plays one handle drag on a figure that is already selected. The handle number is both the index
// into the editing rectangles and the RectPosition, so their orders must agree. The two points
// stay empty because the figure takes the cursor from the pointer source.
void drag(FigureSheet& figure, int handle)
{
    figure.setDraggedEditingRect(figure.getGraphicsEditingRects()->at(handle));
    figure.resizeBoundingRect(QPointF(), QPointF(), SheetComponent::RectPosition(handle), true);
}

TEST_F(FigureSheets, handlesResizeWithTheShiftConstraint)
{
    QGraphicsScene scene;
    PointerView pointer(scene);
    ASSERT_EQ(pointer.view.mapToScene(QPoint(105, 100)), QPointF(105, 100));
    auto box = std::make_shared<FigureSheet>(Figure::RECTANGLE, QRectF(100, 100, 30, 40), penOf(0.2), QBrush());
    auto copy = std::static_pointer_cast<FigureSheet>(box->clone());
    box->connectClone(copy);
    box->addToScene(&scene);
    box->select();
    ASSERT_EQ(box->getGraphicsEditingRects()->size(), 4);
    auto* item = dynamic_cast<QGraphicsRectItem*>(box->getGraphicsItem());
    ASSERT_TRUE(item);

    // The fixed corner is (100, 100), so this cursor would give a width and height of -50. The
    // drag changes nothing but still releases the handle.
    pointer.point(QPoint(50, 50));
    drag(*box, SheetComponent::RP_BOTTOM_RIGHT);
    EXPECT_EQ(box->getRect(), QRectF(0, 0, 30, 40)) << "past the opposite corner: unchanged";
    EXPECT_EQ(box->getDraggedEditingRect(), nullptr);

    // The opposite corner is (130, 140). A free drag would give 25 by 40; Shift makes it 25 by 25
    // against that corner, so the top left lands on (105, 115). The position stays (100, 100),
    // which gives the local rectangle (5, 15, 25, 25). item was fetched before the drags, so a
    // drag must change it in place.
    pointer.point(QPoint(105, 100), Qt::ShiftModifier);
    drag(*box, SheetComponent::RP_TOP_LEFT);
    EXPECT_EQ(box->getRect(), QRectF(5, 15, 25, 25)) << "Shift makes a square";
    EXPECT_EQ(item->rect(), box->getRect());
    auto* corner = dynamic_cast<GraphicsEditingRect*>(box->getGraphicsEditingRects()->at(0));
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->getCenter(), item->boundingRect().topLeft()) << "the handle follows";
    EXPECT_EQ(copy->getRect(), box->getRect()) << "the clone on the other page follows";

    pointer.point(QPoint(100, 100), Qt::ShiftModifier | Qt::ControlModifier);
    drag(*box, SheetComponent::RP_TOP_LEFT);
    EXPECT_EQ(box->getRect(), QRectF(0, 0, 30, 40)) << "with Ctrl the corner follows freely";

    // Now (100, 140) is fixed: the free size would be 40 by 50, and the square of 40 has its top
    // at local 0.
    pointer.point(QPoint(140, 90), Qt::ShiftModifier);
    drag(*box, SheetComponent::RP_TOP_RIGHT);
    EXPECT_EQ(box->getRect(), QRectF(0, 0, 40, 40)) << "the other diagonal for the top-right corner";

    auto segment = std::make_shared<FigureSheet>(Figure::SEGMENT, QRectF(50, 50, 100, 0), penOf(0.2), QBrush());
    segment->addToScene(&scene);
    segment->select();
    ASSERT_EQ(segment->getGraphicsEditingRects()->size(), 2);
    const double angle = 10.0 * M_PI / 180.0;
    // Cursor positions are whole pixels, so 98.48 and 17.36 are rounded and the point is (148,
    // 33). The sine is subtracted because y points down.
    const QPoint tenDegrees(50 + int(std::lround(100 * std::cos(angle))), 50 - int(std::lround(100 * std::sin(angle))));
    pointer.point(tenDegrees);
    drag(*segment, 1);
    EXPECT_EQ(segment->getRect().bottomRight(), QPointF(tenDegrees)) << "without Shift the end follows";
    pointer.point(tenDegrees, Qt::ShiftModifier);
    drag(*segment, 1);
    auto* line = dynamic_cast<LineGraphicsItem*>(segment->getGraphicsItem());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->line(), QLineF(QPointF(50, 50), QPointF(tenDegrees.x(), 50))) << "turned horizontal";
    // Seen from the end at (148, 50), this cursor is about 4 degrees off level, so y becomes 50.
    pointer.point(QPoint(10, 60), Qt::ShiftModifier);
    drag(*segment, 0);
    EXPECT_EQ(line->line().p1(), QPointF(10, 50)) << "the start snaps the same way";
    box->disconnectAllClones();
}

/// A figure body of an old version: no block could say where it ends, so fields are as that
/// version wrote them.
QByteArray oldBody(int version, Figure::FigureType type, const QRectF& rect, const QPen& pen, bool styles)
{
    // The payload comes first because the header in front of it states its length. In the Qt_4_6
    // format each float takes 8 bytes, so the six numbers fill 48.
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << 1.0f << 2.0f << 0.0f << 1.0f << 0.0f << 1.0f << false;
    // Both conditions must match what the reader expects of each version, since one field too many
    // would shift all that follow.
    if (version > 12)
        out << QColor(Qt::black);
    if (version > 14)
        out << false;
    out << qint32(type) << rect << pen << QBrush(Qt::green);
    if (styles)
        out << qint32(1) << qint32(2);
    QByteArray body;
    QDataStream head(&body, QIODevice::WriteOnly);
    head.setVersion(QDataStream::Qt_4_6);
    head << qint32(version) << qint32(version) << qint64(payload.size());
    return body + payload;
}

// The versions stand on both sides of each change. At version 7 the pen width is divided by three,
// 0.9 becoming 0.3; 26 has no line styles and leaves them unset, while 27 has them; 104 holds the
// rectangle in scene units and 105 in millimetres, so a stored 3 becomes 3 * CALIBRATED.
TEST_F(FigureSheets, everyVersionReads)
{
    FigureSheet v7;
    readInto(v7, oldBody(7, Figure::RECTANGLE, QRectF(1, 2, 3, 4), penOf(0.9), false));
    EXPECT_NEAR(v7.getPen().widthF(), 0.3, 1e-9);
    EXPECT_EQ(v7.getRect(), QRectF(1, 2, 3, 4)) << "scene units, not normalised";
    EXPECT_EQ(v7.getFirstLineStyle(), LineGraphicsItem::LGS_UNSET);

    FigureSheet v26;
    readInto(v26, oldBody(26, Figure::SEGMENT, QRectF(1, 2, 3, 4), penOf(0.9), false));
    EXPECT_EQ(v26.getFirstLineStyle(), LineGraphicsItem::LGS_UNSET);
    EXPECT_EQ(v26.getSecondLineStyle(), LineGraphicsItem::LGS_UNSET);
    EXPECT_NEAR(v26.getPen().widthF(), 0.9, 1e-9);
    EXPECT_EQ(v26.getFigureType(), Figure::SEGMENT);

    FigureSheet v27;
    readInto(v27, oldBody(27, Figure::SEGMENT, QRectF(1, 2, 3, 4), penOf(0.9), true));
    EXPECT_EQ(v27.getFirstLineStyle(), LineGraphicsItem::LGS_ARROW);
    EXPECT_EQ(v27.getSecondLineStyle(), LineGraphicsItem::LGS_SQUARE);

    FigureSheet v104;
    readInto(v104, oldBody(104, Figure::ELLIPSE, QRectF(1, 2, 3, 4), penOf(0.9), true));
    EXPECT_EQ(v104.getRect(), QRectF(1, 2, 3, 4));
    EXPECT_EQ(v104.getBrush(), QBrush(Qt::green));
    FigureSheet v105;
    readInto(v105, oldBody(105, Figure::ELLIPSE, QRectF(1, 2, 3, 4), penOf(0.9), true));
    EXPECT_NEAR(v105.getRect().width(), 3 * CALIBRATED, 1e-5);
}

// The colour of a figure follows its pen, but the body stores both: black in the common data and
// red in the pen. A RectComponent therefore reads black from the same bytes that give a
// FigureSheet red.
TEST_F(FigureSheets, bodyKeepsTheFigureAndTheComponentColour)
{
    FigureSheet segment(Figure::SEGMENT, QRectF(10, 20, -30, 40), penOf(0.5), QBrush());
    segment.setLineStyle(LineGraphicsItem::LGS_ARROW, LineGraphicsItem::LGS_CIRCLE);
    segment.setPen(penOf(0.5, Qt::red));
    EXPECT_EQ(segment.getColor(), QColor(Qt::red));
    const QByteArray body = written(segment);
    RectComponent common;
    readInto(common, body);
    EXPECT_EQ(common.getColor(), QColor(Qt::black)) << "the common data keeps the component colour";

    auto shared = std::make_shared<FigureSheet>();
    FigureSheet& back = *shared;
    readInto(back, body);
    EXPECT_EQ(back.getFigureType(), Figure::SEGMENT);
    EXPECT_NEAR(back.getRect().x(), 10, 1e-4);
    EXPECT_NEAR(back.getRect().width(), -30, 1e-4);
    EXPECT_EQ(back.getPen(), segment.getPen());
    EXPECT_EQ(back.getColor(), QColor(Qt::red));
    EXPECT_EQ(back.getFirstLineStyle(), LineGraphicsItem::LGS_ARROW);
    EXPECT_EQ(back.getSecondLineStyle(), LineGraphicsItem::LGS_CIRCLE);

    back.setColor(Qt::blue);
    EXPECT_EQ(back.getPen().color(), QColor(Qt::blue));
    auto record = std::dynamic_pointer_cast<FigureSheet>(back.getAttributes());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getPen(), back.getPen());
    EXPECT_EQ(record->getRect(), back.getRect());
}

TEST_F(FigureSheets, damagedDrawingAttributesAreReadErrors)
{
    FigureSheet box(Figure::RECTANGLE, QRectF(1, 2, 3, 4), penOf(0.5), QBrush(Qt::red));
    const QByteArray body = written(box);
    // Common data (6 doubles, bool, colour, bool), type, rectangle: the pen follows.
    const int penAt = 16 + 6 * 8 + 1 + 11 + 1 + 4 + 32;
    // The offsets walk through the stored pen: 3 bytes of style and cosmetic flag, 8 of width, a
    // brush of 84, 8 of miter limit, 4 of dash count and 8 of dash offset. The figure's own brush
    // follows at penAt + 115.
    const struct
    {
        const char* what;
        int at;
        QByteArray bytes;
    } cases[] = {
        {"pen style of no kind", penAt, QByteArray::fromHex("0fff")},
        {"a gradient brush in the pen", penAt + 11, QByteArray::fromHex("0f")},
        {"colour model of no kind", penAt + 12, QByteArray::fromHex("7f")},
        {"dashes past the end", penAt + 3 + 8 + 84 + 8, QByteArray::fromHex("7fffffff")},
        {"a texture brush", penAt + 2 + 8 + 84 + 8 + 4 + 8 + 1, QByteArray::fromHex("18")},
        {"a width that is no number", penAt + 3, QByteArray::fromHex("7ff8000000000000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray damaged = body;
        // The replacement is as long as what it replaces, so the stored length and the later
        // fields still fit and only the value is wrong.
        damaged.replace(c.at, c.bytes.size(), c.bytes);
        FigureSheet back;
        EXPECT_THROW(readInto(back, damaged), BaseException);
    }
    FigureSheet intact;
    EXPECT_NO_THROW(readInto(intact, body));
}

} // namespace
