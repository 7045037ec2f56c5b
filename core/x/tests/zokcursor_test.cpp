/*
 * Checks how ZOKCursor rounds, stores and reports its point. The rounding rule is tested on its
 * own first, then through the two grid types that use it: Grid, whose step is multiplied by its
 * scale, and ElectricGrid, whose step comes from a level. Most cases build a cursor, move it and
 * read back both the current and the previous point, since the two follow different rules.
 * Expected values are worked out by hand from the step, so a change to the rounding or to the
 * level table shows up here.
 */
#include "viewtestsupport.h"

#include "core/model/grid.h"
#include "core/x/xcore/electricgrid.h"
#include "core/x/xcore/zokcursor.h"
#include "system/settings/types/typeint.h"

#include <QGraphicsScene>

#include <gtest/gtest.h>

using namespace viewtest;

namespace {

// One row of the rounding table: the grid step, the raw coordinate and the node expected for it.
struct Rounding
{
    float step;
    float in;
    float out;
};

} // namespace

TEST(ZOKCursorRounding, nearestNodeWithTiesTowardZero)
{
    // Ties are the delicate rows: 0.75 at step 0.5 is 1.5 steps and must fall to 0.5, and -1.25 is
    // -2.5 steps and must give -1.0. Rounding halves away from zero, as std::round does, would
    // fail them.
    const Rounding cases[] = {
        {0.5f, 1.3f, 1.5f},   {0.5f, -0.74f, -0.5f}, {0.5f, 0.75f, 0.5f},  {0.5f, -1.25f, -1.0f},
        {1.0f, 2.4f, 2.0f},   {1.0f, 2.6f, 3.0f},    {1.0f, 2.5f, 2.0f},   {1.0f, -2.6f, -3.0f},
        {1.0f, -2.5f, -2.0f}, {1.0f, 0.7f, 1.0f},    {1.0f, -0.7f, -1.0f}, {1.0f, 0.0f, 0.0f},
    };
    for (const Rounding& c : cases)
        EXPECT_FLOAT_EQ(ZOKCursor::roundToStep(c.in, c.step), c.out) << c.in << " at step " << c.step;
}

TEST(ZOKCursorPosition, snapsToTheScaledGridStep)
{
    Grid grid(Grid::GRID_2D);
    grid.setStep(0.25f);
    grid.setScale(2.0f); // effective step 0.5
    ZOKCursor cursor;
    cursor.setGrid(&grid);
    // In steps of 0.5, 1.3 is 2.6 and goes to node 3, or 1.5; -0.74 is -1.48 and goes to node -1,
    // or -0.5.
    cursor.setPosition(QPointF(1.3, -0.74), true, false);
    EXPECT_FLOAT_EQ(cursor.x(), 1.5f);
    EXPECT_FLOAT_EQ(cursor.y(), -0.5f);
    cursor.setPosition(gp_Pnt(0.75, -1.25, 9.0), true, false);
    EXPECT_FLOAT_EQ(cursor.x(), 0.5f);
    EXPECT_FLOAT_EQ(cursor.y(), -1.0f);
    // The previous point is the snapped one, not the raw (1.3, -0.74) that was passed in.
    EXPECT_EQ(cursor.getPrevPosition(), QPointF(1.5, -0.5));
}

TEST(ZOKCursorPosition, withoutSnapOrGridThePointIsKept)
{
    Grid grid(Grid::GRID_2D);
    grid.setStep(1.0f);
    ZOKCursor cursor;
    cursor.setPosition(QPointF(1.3, 2.7), true, false); // no grid
    EXPECT_EQ(cursor.getPosition(), QPointF(1.3, 2.7));
    cursor.setGrid(&grid);
    // With step 1.0 snapping would have given (-4, 1), so an unchanged point proves that the flag
    // is obeyed.
    cursor.setPosition(QPointF(-4.2, 0.6), false, false);
    EXPECT_EQ(cursor.getPosition(), QPointF(-4.2, 0.6));
}

TEST(ZOKCursorPosition, onlySetPositionFillsThePreviousPoint)
{
    ZOKCursor cursor;
    cursor.setPosition(QPointF(1, 2), false, false);
    cursor.setPosition(QPointF(3, 4), false, false);
    EXPECT_EQ(cursor.getPrevPosition(), QPointF(1, 2));
    // These three calls end at (10 + 1, 11 + 1), yet the previous point stays where the last
    // setPosition left it.
    cursor.setX(10.0f);
    cursor.setY(11.0f);
    cursor.translate(Vec2f(1.0f, 1.0f));
    EXPECT_EQ(cursor.getPosition(), QPointF(11, 12));
    EXPECT_EQ(cursor.getPrevPosition(), QPointF(1, 2));
}

TEST(ZOKCursorState, sceneHidesAndCopiesCarryEveryField)
{
    QGraphicsScene scene;
    ZOKCursor cursor;
    EXPECT_TRUE(cursor.isVisible());
    cursor.setScene(&scene);
    EXPECT_FALSE(cursor.isVisible());
    EXPECT_EQ(cursor.getScene(), &scene);
    // Has to follow setScene, which hides the cursor.
    cursor.setVisible(true);
    cursor.setSnapMark(true);
    cursor.setColor(Color(1.0f, 0.0f, 0.0f));
    cursor.setPosition(QPointF(2, 3), false, false);
    ZOKCursor copy;
    copy = cursor;
    EXPECT_TRUE(copy.isVisible());
    EXPECT_TRUE(copy.hasSnapMark());
    EXPECT_EQ(copy.getScene(), &scene);
    EXPECT_EQ(copy.getPosition(), QPointF(2, 3));
}

TEST(ZOKCursorGeometry, boundingRectIsForTheYUpScene)
{
    ZOKCursor cursor;
    cursor.setPosition(QPointF(-1, 3), false, false);
    // The scene's y axis points up, so top is the larger y: 3.0035 against 2.9965. The height is
    // therefore about -0.007, and QRectF::isValid() is false for such a rectangle.
    const QRectF r = cursor.getBoundingRect(2.0f);
    EXPECT_NEAR(r.left(), -1.0035, 1e-6);
    EXPECT_NEAR(r.right(), -0.9965, 1e-6);
    EXPECT_NEAR(r.top(), 3.0035, 1e-6);
    EXPECT_NEAR(r.bottom(), 2.9965, 1e-6);
    EXPECT_LT(r.height(), 0.0);

    // Only x and y count: the differences 3 and 4 give 25 and 5, while z = 100 has no effect.
    gp_Pnt p(2, 7, 100);
    EXPECT_FLOAT_EQ(cursor.distance_squared(p), 25.0f);
    EXPECT_FLOAT_EQ(cursor.distance(p), 5.0f);
}

TEST(ZOKCursorElectric, roundsToTheGridLevelStepAndRecordsTheSnap)
{
    SettingsScope settings;
    // Must be set before the grid is constructed, because construction picks the step from the
    // level.
    settings.set(QStringLiteral("Electric scheme/Grid level"), QVariant::fromValue(TypeInt(7, 5, 10, 1)));
    ElectricGrid grid;
    EXPECT_FLOAT_EQ(grid.step, 0.23625f);
    EXPECT_TRUE(grid.visible);
    EXPECT_FALSE(grid.tooDense);
    EXPECT_EQ(grid.gridPen.color(), QColor(178, 178, 178, 70));

    ZOKCursor cursor;
    // 0.5 / 0.23625 is about 2.12, so x lands on node 2, or 0.4725; -0.3 is about -1.27 steps and
    // lands on node -1.
    cursor.setElectricPosition(gp_Pnt(0.5, -0.3, 0), &grid, true);
    EXPECT_FLOAT_EQ(cursor.x(), 0.4725f);
    EXPECT_FLOAT_EQ(cursor.y(), -0.23625f);
    EXPECT_TRUE(grid.cursorSnapped);
    EXPECT_EQ(grid.snappedCursorPoint, cursor.getPosition());

    cursor.setElectricPosition(gp_Pnt(0.5, -0.3, 0), &grid, false);
    EXPECT_EQ(cursor.getPosition(), QPointF(0.5, -0.3));
    EXPECT_FALSE(grid.cursorSnapped);
    EXPECT_NEAR(cursor.getPrevPosition().x(), 0.4725, 1e-6);

    cursor.setElectricPosition(gp_Pnt(0.5, -0.3, 0), nullptr, true);
    EXPECT_EQ(cursor.getPosition(), QPointF(0.5, -0.3));
}

TEST(ZOKCursorElectric, gridLevelsGiveTheirSteps)
{
    // Each level doubles the step of the one below: 0.0590625 at level 5, times 2 five times, is
    // 1.89 at level 10.
    EXPECT_FLOAT_EQ(ElectricGrid::stepForLevel(5), 0.0590625f);
    EXPECT_FLOAT_EQ(ElectricGrid::stepForLevel(6), 0.118125f);
    EXPECT_FLOAT_EQ(ElectricGrid::stepForLevel(8), 0.4725f);
    EXPECT_FLOAT_EQ(ElectricGrid::stepForLevel(10), 1.89f);
    EXPECT_FLOAT_EQ(ElectricGrid().step, 0.118125f) << "default level 6";
}

TEST(ZOKCursorElectric, snapToGridChangesOnlyTheChosenAxes)
{
    ElectricGrid grid;
    grid.step = 0.5f;
    ZOKCursor cursor;
    cursor.setPosition(QPointF(1.3, 1.3), false, false);
    cursor.snapToGrid(&grid, true, false);
    EXPECT_EQ(cursor.getPosition(), QPointF(1.5, 1.3));
    cursor.snapToGrid(nullptr, true, true);
    EXPECT_EQ(cursor.getPosition(), QPointF(1.5, 1.3));
    cursor.snapToGrid(&grid, false, true);
    EXPECT_EQ(cursor.getPosition(), QPointF(1.5, 1.5));
    // Snapping in place leaves the previous point alone; (0, 0) is the starting position that
    // setPosition replaced.
    EXPECT_EQ(cursor.getPrevPosition(), QPointF(0, 0));
}
