// Blocks: the rectangle and its edges, dragging an edge, picking and snapping, drawing and the stored record.

#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/objectstreams.h"

using electrictest::SwitchesGuard;

// The edge numbers fixed here are the ones that moveEge, selectLine, hilightLine, distance_squared
// and nearestPoint take in the tests below. The lines form a closed path when followed as 3, 2, 1,
// 0: the top ends at (10, 0), where the right side starts, and the left side ends at (0, 0), where
// the top starts.
TEST(ElectricBlock, constructionBuildsTheFourEdges)
{
    ElectricBlock none;
    EXPECT_TRUE(none.getRect().isNull());
    EXPECT_EQ(none.getLineStyle(), Qt::DashLine);
    EXPECT_EQ(none.getType(), ElectricComponent::ELECTRIC_BLOCK_TYPE);

    ElectricBlock block(QRectF(0, 0, 10, 5));
    const QLineF* lines = block.getLines();
    // 0 left, 1 bottom, 2 right, 3 top as seen on the scheme (item y points down).
    EXPECT_EQ(lines[0], QLineF(QPointF(0, 5), QPointF(0, 0)));
    EXPECT_EQ(lines[1], QLineF(QPointF(10, 5), QPointF(0, 5)));
    EXPECT_EQ(lines[2], QLineF(QPointF(10, 0), QPointF(10, 5)));
    EXPECT_EQ(lines[3], QLineF(QPointF(0, 0), QPointF(10, 0)));
}

TEST(ElectricBlock, settingFromTwoCornersNormalises)
{
    // The corners may come in any order. (-1, -1) and (-3, 4) give x from -3 to -1 and y from -1
    // to 4. Two corners at the same height give a rectangle of height 0, which is stored as it is.
    const struct
    {
        QPointF p, q;
        QRectF expected;
    } cases[] = {
        {{10, 5}, {2, 8}, QRectF(QPointF(2, 5), QPointF(10, 8))},
        {{2, 5}, {10, 5}, QRectF(2, 5, 8, 0)},
        {{-1, -1}, {-3, 4}, QRectF(QPointF(-3, -1), QPointF(-1, 4))},
    };
    for (const auto& c : cases) {
        ElectricBlock block;
        block.set(c.p, c.q);
        EXPECT_EQ(block.getRect(), c.expected);
    }
}

TEST(ElectricBlock, draggingAnEdgeMovesOnlyThatSide)
{
    // The shift is in scheme coordinates, where y points up, while the rectangle's y points down,
    // so the y part is subtracted. Raising the bottom by 1 takes it from 5 to 4. Lowering the top
    // by 9 takes it from 0 to 9, past the bottom at 5, and the result is normalised to 5..9. An
    // index outside 0..3 changes nothing.
    const struct
    {
        Vec2f d;
        int edge;
        QRectF expected;
    } cases[] = {
        {{0, 1}, 1, QRectF(0, 0, 10, 4)},  // the bottom rises by 1 on the scheme
        {{12, 0}, 0, QRectF(10, 0, 2, 5)}, // the left side dragged past the right one
        {{3, 7}, 2, QRectF(0, 0, 13, 5)},  // the right side follows x only
        {{3, 2}, 3, QRectF(0, -2, 10, 7)}, // the top side follows y only
        {{0, -9}, 3, QRectF(0, 5, 10, 4)}, // the top dragged below the bottom
        {{5, 5}, 4, QRectF(0, 0, 10, 5)},  // no such edge
        {{5, 5}, -1, QRectF(0, 0, 10, 5)},
    };
    for (const auto& c : cases) {
        ElectricBlock block(QRectF(0, 0, 10, 5));
        block.moveEge(c.d, c.edge);
        EXPECT_EQ(block.getRect(), c.expected) << "edge " << c.edge;
        EXPECT_EQ(block.getLines()[3].p1(), block.getRect().topLeft()) << "the lines follow";
    }
}

TEST(ElectricBlock, translationMovesTheWholeFrame)
{
    ElectricBlock block(QRectF(0, 0, 10, 5));
    block.translate(Vec2f(1, 2), false);
    // A shift of 2 up on the scheme lowers the item's y by 2, so the top goes from 0 to -2 while
    // the size stays.
    EXPECT_EQ(block.getRect(), QRectF(1, -2, 10, 5));
}

TEST(ElectricBlock, boundingRectWidensDegenerateFrames)
{
    // Only a side of length zero is widened, by 0.001 in both directions: y = 3 becomes
    // 2.999..3.001, while x keeps its exact 2..10.
    ElectricBlock flat;
    flat.set(QPointF(2, 3), QPointF(10, 3));
    const QRectF r = flat.boundingRect();
    EXPECT_NEAR(r.top(), 2.999, 1e-9);
    EXPECT_NEAR(r.bottom(), 3.001, 1e-9);
    EXPECT_DOUBLE_EQ(r.left(), 2);
    EXPECT_DOUBLE_EQ(r.right(), 10);

    ElectricBlock reversed;
    // Unlike set(), setRect() does not normalise, so boundingRect() has to cope with negative
    // sizes itself.
    reversed.setRect(QRectF(QPointF(10, 5), QPointF(0, 0))); // negative width and height, kept as given
    EXPECT_EQ(reversed.boundingRect(), QRectF(0, 0, 10, 5));

    ElectricBlock point;
    point.setRect(QRectF(1, 1, 0, 0));
    EXPECT_NEAR(point.boundingRect().width(), 0.002, 1e-9);
    EXPECT_NEAR(point.boundingRect().height(), 0.002, 1e-9);
}

TEST(ElectricBlock, edgeHandlesArePickedAtTheirMidpoints)
{
    SwitchesGuard guard;
    // The size decides how far from a midpoint a point still hits. With 0.06, points 0.05 away
    // from the midpoints (5, 5) and (10, 2.5) hit, and the point 0.07 away from (5, 0) misses.
    ElectricWire::editRectSize = 0.06f;
    ElectricBlock block(QRectF(0, 0, 10, 5));
    const struct
    {
        QPointF p;
        int expected;
    } cases[] = {
        {{5, 2}, -1}, {{0, 2.5}, 1}, {{5.05, 5}, 2}, {{10, 2.45}, 3}, {{5, 0}, 4}, {{5, 0.07}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(block.updateMoveableSegment(c.p), c.expected) << c.p.x() << "," << c.p.y();
        // updateMoveableSegment returns the edge index plus one, or -1 for a miss, while
        // currentSelectedEdgeIndex is the plain index. A hit on the left edge returns 1 and
        // selects edge 0. A miss also clears the selection left by the hit before it.
        EXPECT_EQ(block.currentSelectedEdgeIndex(), c.expected > 0 ? c.expected - 1 : -1);
        EXPECT_EQ(block.hasEdgeSelected(), c.expected > 0);
    }
}

TEST(ElectricBlock, distancesAndNearestPointsOfEdges)
{
    // Distances are measured in item coordinates, y down: the bottom lies at y = 5, so (4, 7) is 2
    // away and gives 4. The ends of an edge still count as on it, as (10, -1) shows for the top.
    // Beyond them the result is the large value 1e20 and not the distance to the nearer corner.
    ElectricBlock block(QRectF(0, 0, 10, 5));
    EXPECT_FLOAT_EQ(block.distance_squared(0, QPointF(-2, 3)), 4.0f);
    EXPECT_FLOAT_EQ(block.distance_squared(2, QPointF(13, 0)), 9.0f);
    EXPECT_FLOAT_EQ(block.distance_squared(1, QPointF(4, 7)), 4.0f);
    EXPECT_FLOAT_EQ(block.distance_squared(3, QPointF(10, -1)), 1.0f);
    EXPECT_FLOAT_EQ(block.distance_squared(1, QPointF(11, 5)), 1e20f) << "beyond the bottom edge's ends";
    EXPECT_FLOAT_EQ(block.distance_squared(0, QPointF(0, 6)), 1e20f);

    // Scheme coordinates in and out.
    EXPECT_EQ(block.nearestPoint(0, QPointF(-3, -2)), QPointF(0, -2));
    EXPECT_EQ(block.nearestPoint(2, QPointF(7, -4)), QPointF(10, -4));
    // In scheme coordinates the bottom edge lies at y = -5, so a point above the block at (4, 1)
    // is projected down to (4, -5).
    EXPECT_EQ(block.nearestPoint(1, QPointF(4, 1)), QPointF(4, -5));
    EXPECT_EQ(block.nearestPoint(3, QPointF(4, 1)), QPointF(4, 0));
}

TEST(ElectricBlock, gridSnapPointsAreTheCornersOrTheSelectedEdgesMidpoint)
{
    ElectricBlock block(QRectF(0, 0, 10, 5));
    EXPECT_EQ(block.getGridSnapPoints(), (QSet<QPointF>{{0, 0}, {10, 0}, {10, -5}, {0, -5}}));
    block.selectLine(1);
    EXPECT_EQ(block.getGridSnapPoints(), (QSet<QPointF>{{5, -5}}));
    // Selecting another edge replaces the earlier selection, so there is again a single snap
    // point, now (10, -2.5), the midpoint of the right edge.
    block.selectLine(2);
    EXPECT_FALSE(block.isEdgeSelected(1));
    EXPECT_EQ(block.getGridSnapPoints(), (QSet<QPointF>{{10, -2.5}}));
}

TEST(ElectricBlock, hilightOffClearsTheHilightedEdge)
{
    auto block = std::make_shared<ElectricBlock>(QRectF(0, 0, 10, 5));
    block->hilightLine(3);
    block->setHilight(true);
    // The point is far outside the frame. The answer is still true because an edge is hilighted,
    // and it turns false once the hilight is off, even at the midpoint of the top edge.
    EXPECT_TRUE(block->preSelection(QPointF(100, 100)));
    EXPECT_TRUE(block->isEdgeHilighted(3));
    block->setHilight(false);
    EXPECT_FALSE(block->isEdgeHilighted(3));
    EXPECT_FALSE(block->preSelection(QPointF(5, 0)));
    // This static call clears hilighting kept outside the block, so that none of it reaches later
    // tests.
    ElectricComponent::unhilightAll();
}

TEST(ElectricBlock, copiesKeepTheFrameButNotTheIdOrPicking)
{
    auto block = std::make_shared<ElectricBlock>(QRectF(1, 2, 3, 4));
    block->setLineStyle(Qt::DotLine);
    block->selectLine(2);
    const auto copy = std::static_pointer_cast<ElectricBlock>(block->clone());
    EXPECT_EQ(copy->getRect(), block->getRect());
    EXPECT_EQ(copy->getLineStyle(), Qt::DotLine);
    EXPECT_FALSE(copy->hasEdgeSelected());
    EXPECT_EQ(copy->getElectricComponentID(), ElectricComponent::UNDEFINED_ID);

    // copyAttributes takes the rectangle but not the line style, and only from a block.
    ElectricBlock target(QRectF(0, 0, 1, 1));
    target.copyAttributes(block);
    EXPECT_EQ(target.getRect(), block->getRect());
    EXPECT_EQ(target.getLineStyle(), Qt::DashLine);
    // A component of another kind is ignored: the rectangle copied just before must survive.
    target.copyAttributes(std::make_shared<ElectricNode>());
    EXPECT_EQ(target.getRect(), block->getRect());
}

TEST(ElectricBlock, selectedBlocksDrawHandlesInTheSelectionColour)
{
    SwitchesGuard guard;
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    ElectricWire::editRectSize = 3.0f;
    electrictest::ViewedScene viewed;
    auto block = std::make_shared<ElectricBlock>(QRectF(10, 10, 60, 40));
    block->setLineStyle(Qt::SolidLine);
    viewed.scene.addItem(block.get());
    // The area and the image are both 80 by 60, so one scheme unit is one pixel and item points
    // can be used directly as pixel positions.
    const QRectF area(0, 0, 80, 60);
    const QColor background = ElectricSchemeStyler::getBackgroundColor();
    const QColor normal = ElectricSchemeStyler::getNormalColor(ElectricComponent::ELECTRIC_BLOCK_TYPE);
    const QColor selected = ElectricSchemeStyler::getSelectedColor(ElectricComponent::ELECTRIC_BLOCK_TYPE);
    ASSERT_NE(normal, selected);
    // (11, 29) lies inside the handle of the left edge (midpoint (10, 30)) but off the frame's line.
    const QPoint insideHandle(11, 29);

    const QImage plain = electrictest::render(viewed.scene, area, QSize(80, 60), background);
    // The frame is 2 * (60 + 40) = 200 units long. Asking for more than 150 pixels leaves room for
    // blended edges and still proves that most of the frame was drawn.
    EXPECT_GT(electrictest::pixelsOf(plain, normal), 150);
    EXPECT_EQ(plain.pixelColor(insideHandle).rgb(), background.rgb());

    block->select();
    const QImage chosen = electrictest::render(viewed.scene, area, QSize(80, 60), background);
    EXPECT_GT(electrictest::pixelsOf(chosen, selected), 150);
    EXPECT_EQ(chosen.pixelColor(insideHandle).rgb(), QColor(Qt::white).rgb()) << "white handles at the edge midpoints";
    // addItem hands the item to the scene, although the shared pointer owns it as well. Taking it
    // out again leaves a single owner.
    viewed.scene.removeItem(block.get());
}

TEST(ElectricBlock, storedRecordAndOlderVersions)
{
    ElectricBlock block(QRectF(1.5, -2, 4, 3));
    block.setLineStyle(Qt::DotLine);
    const QByteArray bytes = objectstest::storedBytes(block);
    ElectricBlock read;
    objectstest::readBytes(read, bytes, ElectricBlock::VERSION);
    EXPECT_EQ(read.getRect(), block.getRect());
    EXPECT_EQ(read.getLineStyle(), Qt::DotLine);
    // The edges follow from the rectangle, so they have to be rebuilt after reading.
    EXPECT_EQ(read.getLines()[2], block.getLines()[2]);

    // Version 21 stores no line style: the dash line stays. A stored rectangle is normalised.
    QByteArray old;
    {
        QDataStream out(&old, QIODevice::WriteOnly);
        // The stream version is fixed so that the hand-made bytes do not depend on the Qt the test
        // is built with.
        out.setVersion(QDataStream::Qt_4_6);
        out << QRectF(QPointF(5, 5), QPointF(1, 2)) << QStringLiteral("b_4");
    }
    ElectricBlock older;
    objectstest::readBytes(older, old, 21);
    EXPECT_EQ(older.getLineStyle(), Qt::DashLine);
    EXPECT_EQ(older.getRect(), QRectF(QPointF(1, 2), QPointF(5, 5)));
    EXPECT_EQ(older.getElectricComponentID(), QStringLiteral("b_4"));

    // Version 7 has no id either.
    ElectricBlock oldest;
    // A QRectF is stored as four doubles, 4 * 8 = 32 bytes, so the first 32 bytes are the
    // rectangle without the id.
    objectstest::readBytes(oldest, old.left(32), 7);
    EXPECT_EQ(oldest.getElectricComponentID(), ElectricComponent::UNDEFINED_ID);
}

TEST(ElectricBlock, damagedRecordsAreReadErrors)
{
    ElectricBlock block(QRectF(1, 2, 3, 4));
    const QByteArray good = objectstest::storedBytes(block);
    // Each attempt reads into a new block, so nothing left over from a failed read can affect the
    // next one.
    auto read = [](const QByteArray& bytes) {
        ElectricBlock b;
        objectstest::readBytes(b, bytes, ElectricBlock::VERSION);
    };
    // Each proper prefix is tried, from no bytes at all to one byte short. The full record is left
    // out because it reads without an error.
    for (int length = 0; length < good.size(); ++length)
        EXPECT_THROW(read(good.left(length)), BaseException) << "cut at " << length;
    objectstest::feedDamaged(good, read, 300, 31);
}
