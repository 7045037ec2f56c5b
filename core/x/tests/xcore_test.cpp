/*
 * Checks what the view core base does by itself, through a subclass that keeps its defaults and
 * one that records wheel events. Operations without an implementation either log and return a
 * neutral value or stay silent, and the log counts tell the two groups apart.
 */
#include "viewtestsupport.h"

#include <gtest/gtest.h>

using namespace viewtest;

TEST(XCoreInterface, defaultConstructionHasNoDesignerAndCopiesCarryIt)
{
    DefaultCore core;
    EXPECT_EQ(core.getParentDesigner(), nullptr);
    auto project = makeProject();
    RecordingDesigner designer(project, Designer::DESIGNER_TABLE);
    core.setParentDesigner(&designer);
    DefaultCore copy(core);
    EXPECT_EQ(copy.getParentDesigner(), &designer);
}

// The text with three exclamation marks belongs to the warning; the other missing operations log a
// shorter text at INFO level.
TEST(XCoreInterface, defaultZoomStepLogsOneWarning)
{
    LogRecords log;
    ASSERT_TRUE(log.available());
    DefaultCore core;
    core.zoomIn();
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Method not implemented for this type!!!")), 1);
    EXPECT_EQ(log.total(), 1);
}

// The base turns each zoom step into a wheel event of one notch, 120 or -120, at the point
// getZoomPos() returns.
TEST(XCoreInterface, zoomStepsReachTheRealisationsWheelAtTheZoomPoint)
{
    RecordingCore core;
    core.zoomIn();
    core.zoomOut();
    ASSERT_EQ(core.wheels.size(), 2u);
    EXPECT_EQ(core.wheels[0].first, QPointF(40, 30));
    EXPECT_EQ(core.wheels[0].second, 120);
    EXPECT_EQ(core.wheels[1].first, QPointF(40, 30));
    EXPECT_EQ(core.wheels[1].second, -120);
}

TEST(XCoreInterface, missingOperationsLogAndAnswerNeutralValues)
{
    LogRecords log;
    DefaultCore core;
    const QString text = QStringLiteral("Method not implemented for this type");

    EXPECT_FALSE(core.processSelection(1, 2, 3, 4, XCore::RectangleSelection, true));
    const gp_Pnt onPlane = core.screenToScenePosition(5, 6, gp_Pnt(1, 2, 3));
    const gp_Pnt plain = core.screenToScenePosition(5, 6);
    EXPECT_EQ(onPlane.Distance(gp_Pnt(0, 0, 0)), 0.0);
    EXPECT_EQ(plain.Distance(gp_Pnt(0, 0, 0)), 0.0);
    EXPECT_EQ(core.recalculatePhysicalMMLength(12.0f), 0.0f);
    EXPECT_EQ(core.getSelectionIDUnderCursor(10, 10), 0u);
    EXPECT_EQ(core.getSelectionIDUnderCursor(0, 0), 0u);
    core.setContextAsCurrent();
    float fx = 7.0f, fy = 8.0f, fz = 9.0f;
    core.getMousePosition(fx, fy, fz);
    // One entry for each call above: the selection, two scene positions, the length, two selection
    // IDs, the context and the float mouse position.
    EXPECT_EQ(log.count(EMessage::INFO, text), 8);

    // Silent defaults leave outputs as the caller set them.
    float cx = 1.5f, cy = -2.5f;
    core.center(cx, cy);
    int ix = 3, iy = 4;
    core.getMousePosition(ix, iy);
    gp_Pnt p(1, 2, 3);
    core.sceneToScreenPosition(p, ix, iy);
    const gp_Pnt projected = core.screenPointToPlaneProjection(1, 1, 0, 0, 1, 0);
    EXPECT_EQ(projected.Distance(gp_Pnt(0, 0, 0)), 0.0);
    EXPECT_EQ(cx, 1.5f);
    EXPECT_EQ(cy, -2.5f);
    EXPECT_EQ(ix, 3);
    EXPECT_EQ(iy, 4);
    EXPECT_EQ(fx, 7.0f);
    EXPECT_EQ(log.total(), 8) << "the silent defaults write nothing";
}
