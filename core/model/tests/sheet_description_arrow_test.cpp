// The description arrow: frames and heads of its styles, picking and dragging its text or its head,
// the correctness colour, its lines for DXF and the stored body of every version.

#include "core/model/projects/cuid.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/tests/sheettestsupport.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace sheettest;

namespace {

// Checks description arrows by building them from a style number and two points, adding them to a
// QGraphicsScene and inspecting the text, arrow and frame items they create. The drawing exists
// only after addToScene, and several results change with that. Picking carries state: the item
// last passed to containsGraphicsItem decides what a later translate or select acts on, so the
// order of calls matters. Stored bodies of older versions are assembled by hand and read back to
// see which fields each version holds.
class DescriptionArrows : public Calibrated
{
};

using Style = DescriptionArrowSheet::DescriptionArrowStyle;

std::shared_ptr<DescriptionArrowSheet> arrowOf(qint32 style, QPointF text = QPointF(100, 100),
                                               QPointF head = QPointF(200, 150))
{
    // The style comes in as a plain number and is cast, so tests can also use combinations for
    // which they have no name.
    return std::make_shared<DescriptionArrowSheet>(nullptr, CompositionPath(), QStringLiteral("12"), text, head,
                                                   QFont(QStringLiteral("DejaVu Sans"), 10), Style(style));
}

QColor frameColour(QGraphicsItem* frame)
{
    // Ellipse and rectangle items share this base class, but QGraphicsLineItem does not derive
    // from it and needs its own cast. A null frame fails both and yields an invalid colour, which
    // equals no real one.
    if (auto* shape = dynamic_cast<QAbstractGraphicsShapeItem*>(frame))
        return shape->pen().color();
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(frame))
        return line->pen().color();
    return QColor();
}

TEST_F(DescriptionArrows, stylesChooseFrameAndHead)
{
    enum Frame { UNDERLINE, CIRCLE, SQUARE, NONE };
    // In these cases the last two digits choose the frame: 0 underline, 1 circle, 2 square, 3
    // none. The rest chooses the head: nothing added gives a triangle, 100 a square, 1000 none. So
    // 102 is a square frame with a square head. 10000 is the exception, with no frame although its
    // last digits are 0.
    const struct
    {
        qint32 style;
        Frame frame;
        ArrowGraphicsItem::ArrowStyle head;
    } cases[] = {
        {0, UNDERLINE, ArrowGraphicsItem::AS_TRIANGLE}, {1, CIRCLE, ArrowGraphicsItem::AS_TRIANGLE},
        {101, CIRCLE, ArrowGraphicsItem::AS_SQUARE},    {102, SQUARE, ArrowGraphicsItem::AS_SQUARE},
        {1000, UNDERLINE, ArrowGraphicsItem::AS_NONE},  {1003, NONE, ArrowGraphicsItem::AS_NONE},
        {10000, NONE, ArrowGraphicsItem::AS_NONE},      {3, NONE, ArrowGraphicsItem::AS_TRIANGLE},
    };
    QGraphicsScene scene;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        auto arrow = arrowOf(c.style);
        arrow->addToScene(&scene);
        ArrowGraphicsItem* item = arrow->getArrowGraphicsItem();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->getStyle(), c.head);
        EXPECT_FALSE(item->hasSecondHead());
        QGraphicsItem* frame = arrow->getGraphicsItem();
        switch (c.frame) {
        case UNDERLINE:
            EXPECT_TRUE(dynamic_cast<QGraphicsLineItem*>(frame));
            break;
        case CIRCLE:
            EXPECT_TRUE(dynamic_cast<QGraphicsEllipseItem*>(frame));
            break;
        case SQUARE:
            EXPECT_TRUE(dynamic_cast<QGraphicsRectItem*>(frame));
            break;
        case NONE:
            EXPECT_EQ(frame, nullptr);
            break;
        }
        if (frame) {
            EXPECT_EQ(frame->pos(), QPointF(100, 100));
        }
        // The text is centred on its point; the shaft ends on the arrow point.
        QGraphicsTextItem* text = arrow->getTextGraphicsItem();
        ASSERT_TRUE(text);
        // The centre is measured on the bounding rectangle because a text item's own position is
        // its top left corner, not its middle.
        EXPECT_NEAR(text->sceneBoundingRect().center().x(), 100, 1e-6);
        EXPECT_NEAR(text->sceneBoundingRect().center().y(), 100, 1e-6);
        // Index 0 is where the shaft leaves the text, index 1 the arrow point.
        EXPECT_EQ(item->getPoints()[1], QPointF(200, 150));
        // Emptying the scene shows that every item is taken out again and lets the next style
        // start from nothing.
        arrow->removeFromScene(&scene);
        EXPECT_TRUE(scene.items().isEmpty());
    }
}

TEST_F(DescriptionArrows, theShaftStartsAtTheMark)
{
    QGraphicsScene scene;
    auto circle = arrowOf(1, QPointF(100, 100), QPointF(100, 200));
    circle->addToScene(&scene);
    const QRectF text = circle->getTextGraphicsItem()->boundingRect();
    // The circle's radius is half the longer side of the text. For a text of 20 by 24 it is 12,
    // and with the arrow point straight below, the shaft starts at (100, 112).
    const double r = std::max(text.width(), text.height()) / 2.0;
    EXPECT_NEAR(circle->getArrowGraphicsItem()->getPoints()[0].y(), 100 + r, 1e-4);
    EXPECT_NEAR(circle->getArrowGraphicsItem()->getPoints()[0].x(), 100, 1e-4);
    // The arrow point now lies to the lower left, so the left end of the underline is expected.
    // Both arrows use the same text and font, so the size measured above still applies.
    auto underline = arrowOf(0, QPointF(100, 100), QPointF(0, 200));
    underline->addToScene(&scene);
    EXPECT_EQ(underline->getArrowGraphicsItem()->getPoints()[0],
              QPointF(100 - text.width() / 2.0, 100 + text.height() / 2.0))
        << "the end of the underline on the arrow's side";
}

// Found with the tool, which creates an arrow with both points at the click: the circle, square and
// frameless styles divided by a zero length, so the shaft started at NaN and the sheet deleted the arrow.
TEST_F(DescriptionArrows, anArrowOnItsOwnTextStaysValid)
{
    for (const qint32 style : {0, 1, 2, 3, 101, 1003}) {
        SCOPED_TRACE(style);
        QGraphicsScene scene;
        // With both points equal the shaft has no direction, so its start cannot be found by
        // scaling a vector to the frame's edge.
        auto arrow = arrowOf(style, QPointF(50, 50), QPointF(50, 50));
        arrow->addToScene(&scene);
        const QPointF* points = arrow->getArrowGraphicsItem()->getPoints();
        EXPECT_TRUE(std::isfinite(points[0].x()) && std::isfinite(points[0].y()));
        EXPECT_TRUE(arrow->isValid());
        EXPECT_TRUE(arrow->getTextGraphicsItem());
        // The remainder drops the head part of the style: 3 and 1003 both leave 3, the frameless
        // case.
        EXPECT_EQ(arrow->getGraphicsItem() != nullptr, style % 100 != 3) << "the frame is still drawn";
    }
    // A NaN in a single coordinate is enough to make the arrow invalid, even before it is drawn.
    auto broken = arrowOf(0, QPointF(std::nan(""), 0));
    EXPECT_FALSE(broken->isValid());
}

TEST_F(DescriptionArrows, whatWasPickedIsWhatMoves)
{
    QGraphicsScene scene;
    auto arrow = arrowOf(0);
    arrow->addToScene(&scene);
    EXPECT_TRUE(arrow->canBeSelectedByArrowHead(QPointF(0, 0))) << "the text is picked at first";
    EXPECT_FALSE(arrow->containsGraphicsItem(arrow->getGraphicsItem())) << "the frame is no handle";
    // This call does more than answer: it also makes the text the picked part, which the following
    // translate moves.
    ASSERT_TRUE(arrow->containsGraphicsItem(arrow->getTextGraphicsItem()));
    // With false as second argument only the picked part moves: the text goes from (100, 100) to
    // (110, 105) and the arrow point stays.
    arrow->translate(QVector2D(10, 5), false);
    EXPECT_EQ(arrow->getTextPoint(), QPointF(110, 105));
    EXPECT_EQ(arrow->getArrowPoint(), QPointF(200, 150));
    EXPECT_TRUE(arrow->canBeSelectedByArrowHead(QPointF(0, 0)));

    // Picking the arrow item switches the state, so from here a hit needs a point on the head and
    // a move shifts the arrow point.
    ASSERT_TRUE(arrow->containsGraphicsItem(arrow->getArrowGraphicsItem()));
    EXPECT_FALSE(arrow->isTextTranslation());
    EXPECT_FALSE(arrow->canBeSelectedByArrowHead(QPointF(0, 0)));
    EXPECT_FALSE(arrow->canBeSelectedByArrowHead(QPointF(150, 125))) << "the shaft is no handle";
    // The head's shape is read from the item, so the test does not depend on the head's size.
    const QPointF inHead = arrow->getArrowGraphicsItem()->getFirstHead().boundingRect().center();
    EXPECT_TRUE(arrow->canBeSelectedByArrowHead(inHead));
    arrow->translate(QVector2D(-10, 0), false);
    EXPECT_EQ(arrow->getTextPoint(), QPointF(110, 105));
    EXPECT_EQ(arrow->getArrowPoint(), QPointF(190, 150));
    arrow->select();
    EXPECT_TRUE(arrow->isSelected());
    EXPECT_EQ(arrow->getGraphicsSelectionRect(), nullptr) << "no rectangle after the arrow was picked";
    arrow->unselect();

    // With true both points move by the same amount, whichever part is picked.
    arrow->translate(QVector2D(1, 1), true);
    EXPECT_EQ(arrow->getTextPoint(), QPointF(111, 106));
    EXPECT_EQ(arrow->getArrowPoint(), QPointF(191, 151));

    auto headless = arrowOf(1003);
    headless->addToScene(&scene);
    // Called only for its effect of picking the arrow; the answer does not matter here. Without a
    // head even the arrow point itself is no hit.
    headless->containsGraphicsItem(headless->getArrowGraphicsItem());
    EXPECT_FALSE(headless->canBeSelectedByArrowHead(QPointF(200, 150)));
    EXPECT_TRUE(arrowOf(1003)->canBeSelectedByArrowHead(QPointF(3, 3))) << "no drawing, nothing to refuse";

    // Picking the text again brings the selection rectangle back, placed at the text item. There
    // are no resize handles, as the list stays empty.
    arrow->containsGraphicsItem(arrow->getTextGraphicsItem());
    arrow->select();
    ASSERT_TRUE(arrow->getGraphicsSelectionRect());
    EXPECT_EQ(arrow->getGraphicsSelectionRect()->pos(), arrow->getTextGraphicsItem()->pos());
    EXPECT_TRUE(arrow->getGraphicsEditingRects()->isEmpty());
}

TEST_F(DescriptionArrows, linesOfASquareMark)
{
    QGraphicsScene scene;
    auto arrow = arrowOf(2);
    arrow->addToScene(&scene);
    const QList<QLineF> lines = arrow->getArrows();
    // One shaft, three sides of the triangular head and four sides of the frame, in that order.
    ASSERT_EQ(lines.size(), 1 + 3 + 4);
    const QPointF* points = arrow->getArrowGraphicsItem()->getPoints();
    EXPECT_EQ(lines[0], QLineF(points[0], points[1]));
    EXPECT_EQ(lines.mid(1, 3), arrow->getArrowGraphicsItem()->getHeads());
    // The item's rectangle is in its own coordinates, so its position (100, 100) is added to
    // compare it with scene lines. The four sides then run round the frame, each starting where
    // the last one ended.
    const QRectF r = static_cast<QGraphicsRectItem*>(arrow->getGraphicsItem())->rect().translated(QPointF(100, 100));
    EXPECT_EQ(lines[4], QLineF(r.topLeft(), r.bottomLeft()));
    EXPECT_EQ(lines[5], QLineF(r.bottomLeft(), r.bottomRight()));
    EXPECT_EQ(lines[6], QLineF(r.bottomRight(), r.topRight()));
    EXPECT_EQ(lines[7], QLineF(r.topRight(), r.topLeft()));
    auto circle = arrowOf(1);
    circle->addToScene(&scene);
    EXPECT_EQ(circle->getArrows().size(), 1 + 3) << "a circle is not given as lines";
    // An arrow not yet drawn has no items to take lines from and gives an empty list.
    EXPECT_TRUE(arrowOf(1)->getArrows().isEmpty());
}

TEST_F(DescriptionArrows, incorrectArrowsAreRed)
{
    const QColor red(255, 0, 0, 255);
    const QColor black(0, 0, 0, 255);
    // The three styles cover a line, an ellipse and a rectangle as frame, so both branches of
    // frameColour are used.
    for (const qint32 style : {0, 1, 2}) {
        SCOPED_TRACE(style);
        QGraphicsScene scene;
        auto arrow = arrowOf(style);
        arrow->setColor(Qt::blue);
        arrow->addToScene(&scene);
        EXPECT_EQ(arrow->getArrowGraphicsItem()->getColor(), QColor(Qt::blue));
        arrow->setCorrect(false);
        EXPECT_EQ(arrow->getArrowGraphicsItem()->getColor(), red);
        EXPECT_EQ(arrow->getTextGraphicsItem()->defaultTextColor(), red);
        EXPECT_EQ(frameColour(arrow->getGraphicsItem()), red);
        // Rebuilding must take the colour from the arrow's correctness, not from its stored blue.
        arrow->updateDescriptionArrow();
        EXPECT_EQ(arrow->getArrowGraphicsItem()->getColor(), red) << "rebuilt while still incorrect";
        // Marking the arrow correct draws it in black, while its own colour stays blue.
        arrow->setCorrect(true);
        EXPECT_EQ(arrow->getArrowGraphicsItem()->getColor(), black);
        EXPECT_EQ(arrow->getTextGraphicsItem()->defaultTextColor(), black);
        EXPECT_EQ(frameColour(arrow->getGraphicsItem()), black);
        EXPECT_EQ(arrow->getColor(), QColor(Qt::blue));
    }
}

TEST_F(DescriptionArrows, hiddenArrowComesBackInItsScene)
{
    QGraphicsScene scene;
    auto arrow = arrowOf(1);
    arrow->setDepth(4);
    arrow->addToScene(&scene);
    // Text, arrow and frame.
    EXPECT_EQ(scene.items().size(), 3);
    arrow->hide();
    EXPECT_TRUE(scene.items().isEmpty());
    // Hiding removes the items but keeps the scene, so show() needs no argument to put them back.
    EXPECT_EQ(arrow->getScene(), &scene);
    arrow->show();
    EXPECT_EQ(scene.items().size(), 3);
    EXPECT_EQ(arrow->getArrowGraphicsItem()->zValue(), 4.0);
    // A new font still leaves three items; a rebuild that kept the old ones would leave more.
    arrow->setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    EXPECT_EQ(scene.items().size(), 3);

    auto projection = std::make_shared<ModelviewProjection>();
    EXPECT_EQ(projection->getType(), SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE);
    // Of these two only the projection is accepted. It is held apart from the general list, which
    // is why that list stays empty.
    arrow->connectComponent(arrowOf(0));
    EXPECT_EQ(arrow->getModelviewProjection(), nullptr);
    arrow->connectComponent(projection);
    EXPECT_EQ(arrow->getModelviewProjection(), projection);
    EXPECT_TRUE(arrow->getConnectedComponents()->isEmpty());
    auto copy = std::static_pointer_cast<DescriptionArrowSheet>(arrow->clone());
    // The copy refers to the same projection object but has no drawing of its own until it is
    // added to a scene.
    EXPECT_EQ(copy->getModelviewProjection(), projection);
    EXPECT_EQ(copy->getArrowGraphicsItem(), nullptr);
}

/// A body as the given version wrote it, with the identity record that version kept.
QByteArray oldBody(int version, QPointF arrowPoint, QPointF textPoint, bool shown,
                   const std::function<void(QDataStream&)>& identity)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    // The float literals take 64 bits each in this stream version. The fourth number, 1, is the
    // scale.
    out << 0.0f << 0.0f << 0.0f << 1.0f << 0.0f << 1.0f << false;
    // Fields were added over time, so the layout depends on the version: colour from 13, the flag
    // after it from 15, visibility from 11. A version 11 body therefore ends with visibility but
    // has neither of the other two.
    if (version > 12)
        out << QColor(Qt::black);
    if (version > 14)
        out << false;
    out << arrowPoint << textPoint << QFont(QStringLiteral("DejaVu Sans"), 9) << QStringLiteral("7") << qint32(101);
    identity(out);
    if (version > 10)
        out << shown;
    QByteArray body;
    QDataStream head(&body, QIODevice::WriteOnly);
    head.setVersion(QDataStream::Qt_4_6);
    // The header is written last because it holds the payload's size.
    head << qint32(version) << qint32(version) << qint64(payload.size());
    return body + payload;
}

TEST_F(DescriptionArrows, everyVersionReads)
{
    CompositionPath path;
    path.internalIds = {3, 4};
    const ZOKID zokid(CUID(), 77);
    // The number 5 differs from the 77 above, so the check at the end cannot mistake the path's id
    // for one stored on its own.
    path.zokid = ZOKID(CUID(), 5);
    auto nothing = [](QDataStream&) {};
    auto cuid = [](QDataStream& out) { out << CUID(); };
    auto withZokid = [&zokid](QDataStream& out) { out << zokid; };
    auto withPath = [&path](QDataStream& out) { out << path; };
    const QPointF a(10, 20);
    const QPointF t(30, 40);
    const double k = CALIBRATED;
    // Up to version 10 the points are taken as they are and the arrow is visible, because no
    // visibility was stored. From 11 on they are multiplied by k, so x = 10 becomes 10 * k. The
    // identity is absent, a CUID, a ZOKID or a whole path, depending on the version.
    const struct
    {
        int version;
        std::function<void(QDataStream&)> identity;
        QPointF arrowPoint;
        bool visible;
        bool pathRead;
        bool zokidRead;
    } cases[] = {
        {2, nothing, a, true, false, false},        {4, cuid, a, true, false, false},
        {10, withZokid, a, true, false, true},      {11, withZokid, a * k, false, false, true},
        {20, withZokid, a * k, false, false, true}, {21, withPath, a * k, false, true, false},
        {110, nothing, a * k, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        QByteArray body;
        // The current version is written by the class itself. Its points are given already
        // multiplied, so the same expected values apply.
        if (c.version == 110) {
            auto current = arrowOf(101, t * k, a * k);
            current->hide();
            body = written(*current);
        } else {
            // Visibility is passed as false every time. Versions that do not write it must still
            // come back visible.
            body = oldBody(c.version, a, t, false, c.identity);
        }
        DescriptionArrowSheet back;
        qint64 end = 0;
        readInto(back, body, 110, &end);
        // Stopping exactly at the end shows that the identity record was read at its right length;
        // one byte more or less would shift the fields behind it.
        EXPECT_EQ(end, body.size()) << "every field read";
        EXPECT_NEAR(back.getArrowPoint().x(), c.arrowPoint.x(), 1e-4);
        EXPECT_NEAR(back.getArrowPoint().y(), c.arrowPoint.y(), 1e-4);
        EXPECT_EQ(back.isVisible(), c.visible);
        EXPECT_EQ(back.getArrowStyle(), 101);
        EXPECT_EQ(!back.getPath().internalIds.isEmpty(), c.pathRead);
        EXPECT_EQ(back.getZOKID().getNumId() == zokid.getNumId(), c.zokidRead);
    }
}

} // namespace
