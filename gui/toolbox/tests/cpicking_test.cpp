// Segment and angle-plane picking editors: one active field at a time, clicks in the designer, and
// the relation to the picked plane.
#include "panetestsupport.h"

#include "core/model/models/figures/circle.h"
#include "core/model/models/model.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/lineedit.h"
#include "gui/toolbox/component/cangle.h"
#include "gui/toolbox/component/cpicking.h"
#include "system/logger/emessage.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace panetest;

// Runs one full picking round of CSegment: a click on the field, a click in the designer, then
// deactivate(). While the field is active, a designer click only writes a log record, and the
// checked coordinates of both ends stay 0. After deactivate() the same designer signal has no
// effect on the editor.
TEST(CSegmentPicking, aClickIsLoggedAndKeepsTheEnds)
{
    LogRecords log;
    viewtest::RecordingDesigner designer(viewtest::makeProject(), Designer::DESIGNER_3D);
    CSegment segment("Segment", nullptr, &designer);
    segment.show();
    QSignalSpy active(&segment, &CSegment::signalActive);
    QSignalSpy refresh(&segment, &CSegment::signalRefresh);

    QTest::mouseClick(segment.getSegmentEdit(), Qt::LeftButton);
    EXPECT_EQ(segment.getActiveEdit(), segment.getSegmentEdit());
    EXPECT_TRUE(designer.isMouseOnFigure());
    EXPECT_EQ(active.count(), 1);
    // This click lands on the field that is already active, so signalActive must stay at one. The
    // refresh count of one is the total over both clicks.
    QTest::mouseClick(segment.getSegmentEdit(), Qt::LeftButton);
    EXPECT_EQ(active.count(), 1);
    EXPECT_EQ(refresh.count(), 1);

    // The signal is emitted by hand, so no real hit in a 3D view is needed. All three coordinates
    // differ from 0, so an end that took over the point would show in the checks below.
    emit designer.signalClicked(gp_Pnt(5, 6, 7));
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("todo change figure path")), 1);
    EXPECT_DOUBLE_EQ(segment.getpointA().X(), 0.0);
    EXPECT_DOUBLE_EQ(segment.getpointB().Z(), 0.0);

    segment.deactivate();
    EXPECT_EQ(segment.getActiveEdit(), nullptr);
    EXPECT_FALSE(designer.isMouseOnFigure());
    EXPECT_EQ(refresh.count(), 2);
    // The expected count is still the one record from the earlier click; an editor that went on
    // listening after deactivate() would make it 2.
    emit designer.signalClicked(gp_Pnt(1, 1, 1));
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("todo change figure path")), 1);
}

// The plane comes from the project's selection and not from the clicked point. With nothing
// selected the click must leave the editor active, silent and without its relation list, so that
// the user can click again; here only Escape ends the picking.
TEST(CAnglePlanePicking, withoutASelectionPickingGoesOn)
{
    viewtest::RecordingDesigner designer(viewtest::makeProject(), Designer::DESIGNER_3D);
    CAnglePlane editor("Plane", nullptr, &designer);
    editor.show();
    QSignalSpy change(&editor, &CAnglePlane::signalChange);
    QTest::mouseClick(editor.getPlaneEdit(), Qt::LeftButton);
    EXPECT_TRUE(editor.isActive());
    emit designer.signalClicked(gp_Pnt(0, 0, 0));
    EXPECT_TRUE(editor.isActive());
    EXPECT_EQ(change.count(), 0);
    EXPECT_FALSE(editor.getRelationCombo()->isVisible());
    QTest::keyClick(editor.getPlaneEdit(), Qt::Key_Escape);
    EXPECT_FALSE(editor.isActive());
}

// The editor has neither model nor designer here, so the angle depends on its own fields alone:
// relation index 0 gives 0, index 1 gives 90, and index 2 gives the value of the angle field, here
// 35.
TEST(CAnglePlanePicking, angleFollowsTheRelation)
{
    CAnglePlane editor("Plane", nullptr, nullptr);
    editor.show();
    QSignalSpy change(&editor, &CAnglePlane::signalChange);
    EXPECT_FLOAT_EQ(editor.getAngle(), 0.0f);
    editor.getRelationCombo()->setCurrentIndex(1);
    EXPECT_FLOAT_EQ(editor.getAngle(), 90.0f);
    EXPECT_FALSE(editor.getAngleEditor()->isVisibleTo(&editor));
    editor.getRelationCombo()->setCurrentIndex(2);
    EXPECT_TRUE(editor.getAngleEditor()->isVisibleTo(&editor));
    editor.getAngleEditor()->setValue(35);
    EXPECT_FLOAT_EQ(editor.getAngle(), 35.0f);
    // Two relation changes and one new angle make three; the lower bound accepts further
    // notifications.
    EXPECT_GE(change.count(), 3);
}

TEST(CAnglePlanePicking, aSelectedPlanarFigureGivesThePlane)
{
    auto project = viewtest::makeProject();
    viewtest::RecordingDesigner designer(project, Designer::DESIGNER_3D);
    CAnglePlane editor("Plane", nullptr, &designer);
    editor.show();
    QSignalSpy change(&editor, &CAnglePlane::signalChange);
    QTest::mouseClick(editor.getPlaneEdit(), Qt::LeftButton);
    ASSERT_TRUE(editor.isActive());

    auto circle = std::make_shared<Circle>(gp_Pnt(0, 0, 5), 3.0f);
    // The expected coefficients are asked from the circle itself, so the test does not depend on
    // how the plane's normal is signed or scaled.
    float expected[4] = {};
    ASSERT_TRUE(circle->getPlane(expected[0], expected[1], expected[2], expected[3]));
    // The figure must be selected before the click is emitted, because the editor looks at the
    // selection when the click arrives. In the reverse order it would find none and stay active.
    project->selector()->selectFigure(circle, SelectionModes::SingleSelection);
    emit designer.signalClicked(gp_Pnt(0, 0, 5));

    EXPECT_EQ(editor.getPlaneEdit()->text(), QStringLiteral("Plane@ID"));
    EXPECT_TRUE(editor.getRelationCombo()->isVisible());
    EXPECT_FALSE(editor.isActive());
    EXPECT_EQ(change.count(), 1);
    float picked[4] = {};
    editor.getPlane(picked);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(picked[i], expected[i]) << i;
}

// Both editors share one model, so its selection mode is shared state. Each editor sets its own
// mode while picking (8 for the segment, 4 for the plane) and must put 128 back when it ends,
// whether by the Return key or by slotDeactivePlane().
TEST(CSegmentPicking, theModelSelectionModeFollowsThePicking)
{
    viewtest::RecordingDesigner designer(viewtest::makeProject(), Designer::DESIGNER_3D);
    auto model = std::make_shared<Model>();
    CSegment segment("Segment", model, &designer);
    CAnglePlane plane("Plane", model, &designer);
    segment.show();
    plane.show();
    QTest::mouseClick(segment.getSegmentEdit(), Qt::LeftButton);
    EXPECT_EQ(int(model->getSelectionMode()), 8);
    QTest::keyClick(segment.getSegmentEdit(), Qt::Key_Return);
    EXPECT_EQ(int(model->getSelectionMode()), 128);
    QTest::mouseClick(plane.getPlaneEdit(), Qt::LeftButton);
    EXPECT_EQ(int(model->getSelectionMode()), 4);
    plane.slotDeactivePlane();
    EXPECT_EQ(int(model->getSelectionMode()), 128);
}
