/*
 * Checks the grid item from its data to its pixels: the points buildGrid lays out, the bounds once
 * positions are set, and what a scene shows of it.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/gridgraphicsitem.h"

#include "core/model/tests/gridpixels.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

TEST(GridGraphicsItem, buildsPointsColumnByColumn)
{
    GridGraphicsItem item;
    item.buildGrid(10, 5, 5);
    ASSERT_EQ(item.getPointsCount(), 6);
    // Both ends of each axis count, so width 10 and height 5 at step 5 give 3 columns of 2 points.
    const QList<QPointF> expected{QPointF(0, 0), QPointF(0, 5),  QPointF(5, 0),
                                  QPointF(5, 5), QPointF(10, 0), QPointF(10, 5)};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(item.getPoints()[i], expected[i]) << i;
    item.buildGrid(-1, 5, 5);
    EXPECT_EQ(item.getPointsCount(), 0);
    item.buildGrid(10, -1, 5);
    EXPECT_EQ(item.getPointsCount(), 0);
}

TEST(GridGraphicsItem, boundsReachTheLastPosition)
{
    GridGraphicsItem item;
    item.buildGrid(10, 5, 1);
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 10, 5));
    item.setPositions({QPointF(0, 0), QPointF(0, 20)});
    // The copy at y = 20 is 5 high, which puts the bottom at 25.
    EXPECT_EQ(item.boundingRect(), QRectF(0, 0, 10, 25));
}

TEST(GridGraphicsItem, paintsItsPointsAtEveryPositionAndNothingWhenHidden)
{
    QGraphicsScene scene(0, 0, 40, 20);
    auto* item = new GridGraphicsItem;
    item->buildGrid(4, 4, 2);
    item->setPositions({QPointF(1, 1), QPointF(21, 1)});
    scene.addItem(item);
    // Size 4 at step 2 gives 3 by 3 points, one dark pixel each, in two copies that don't overlap.
    EXPECT_EQ(darkPixels(scene, QRectF(0, 0, 40, 20)), 2 * 9);
    item->hide();
    EXPECT_EQ(darkPixels(scene, QRectF(0, 0, 40, 20)), 0);
}
