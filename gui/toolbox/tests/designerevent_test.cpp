// The designer-driven tool base and the ready-made designer edit panel.
#include "docktestsupport.h"

#include "gui/toolbox/component/ctoolbuttontabwidget.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace docktest;

namespace {

// Each signal that carries a point has its own coordinates, so two crossed connections would show
// in the recorded texts. The order here has to match everyEvent.
void emitAll(Designer* d)
{
    emit d->signalClicked(gp_Pnt(1, 2, 3));
    emit d->signalClickRelease(gp_Pnt(4, 5, 6));
    emit d->signalRightClicked(QPoint(7, 8));
    emit d->signalRightClickReleaseWithoutDrag(QPoint(9, 10));
    emit d->signalDragTo(gp_Pnt(1, 1, 1));
    emit d->signalMoveTo(gp_Pnt(2, 2, 2));
    emit d->signalDoubleClicked(gp_Pnt(3, 3, 3));
    emit d->signalPressShift();
    emit d->signalReleaseShift();
    emit d->signalDesignerShowEvent();
}

// Pressing and releasing Shift are recorded with the same word, which is why "shift" stands here
// twice. The right-button entries leave out their coordinates.
const QStringList everyEvent = {"click 1,2,3", "release 4,5,6", "right", "right release", "drag 1,1,1",
                                "move 2,2,2",  "double 3,3,3",  "shift", "shift",         "show"};

} // namespace

TEST(DesignerEventSubscription, eachEventArrivesOnceWhateverTheNumberOfSubscriptions)
{
    auto designer = makeDesigner(Designer::DESIGNER_SHEET);
    // The panel connects itself here because of the true, so the two calls below make three
    // requests in all. Each event must still arrive once, or a tool would handle one click several
    // times.
    RecordingEventPanel panel(designer.get(), true);
    EXPECT_EQ(panel.focusPolicy(), Qt::ClickFocus);
    panel.setConnecting(true);
    panel.setConnecting(true);
    emitAll(designer.get());
    EXPECT_EQ(panel.calls, everyEvent);

    panel.calls.clear();
    // A single false undoes all three requests: the subscription is a state that is on or off and
    // not a counter.
    panel.setConnecting(false);
    emitAll(designer.get());
    EXPECT_TRUE(panel.calls.isEmpty());
}

TEST(DesignerEventSubscription, withoutConnectOrDesignerNothingArrives)
{
    auto designer = makeDesigner(Designer::DESIGNER_3D);
    RecordingEventPanel unconnected(designer.get(), false);
    RecordingEventPanel orphan(nullptr, true);
    // There is no designer to connect to, so the call has to do nothing instead of using the null
    // pointer.
    orphan.setConnecting(true);
    emitAll(designer.get());
    EXPECT_TRUE(unconnected.calls.isEmpty());
    EXPECT_TRUE(orphan.calls.isEmpty());
    unconnected.setConnecting(true);
    emit designer->signalRightClicked(QPoint(3, 4));
    EXPECT_EQ(unconnected.calls, (QStringList{"right"}));
}

TEST(DesignerEditKeys, keypadEnterEscAndDeleteReachTheHooksButReturnDoesNot)
{
    auto designer = makeDesigner(Designer::DESIGNER_SHEET);
    RecordingEdit edit(designer.get());
    // Key_Return is the Enter key of the main keyboard and Key_Enter the one on the keypad. Return
    // goes first and must leave no entry, so the list begins with the keypad key.
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(&edit, Qt::Key_Escape);
    QTest::keyClick(&edit, Qt::Key_Delete);
    EXPECT_EQ(edit.calls, (QStringList{"enter", "esc", "delete"}));

    auto* title = edit.getTitleLabel();
    EXPECT_EQ(title->objectName(), QStringLiteral("labelTitle"));
    EXPECT_TRUE(title->styleSheet().contains(QStringLiteral("MS Shell Dlg 2")));
    EXPECT_EQ(title->alignment(), Qt::AlignCenter);
    EXPECT_NE(edit.getToolStack(), nullptr);
}

TEST(DesignerEditKeys, shiftRepeatsTheLastMoveFromTheOrigin)
{
    auto designer = makeDesigner(Designer::DESIGNER_SHEET);
    RecordingEdit edit(designer.get());
    // No move has been stored yet, so the hook gets the origin. After setLastMove the release
    // repeats the point 5,6,0. Both edges of Shift thus run the last move again without the mouse
    // having moved.
    emit designer->signalPressShift();
    edit.setLastMove(gp_Pnt(5, 6, 0));
    emit designer->signalReleaseShift();
    EXPECT_EQ(edit.calls, (QStringList{"move 0,0,0", "move 5,6,0"}));
    QSignalSpy changed(&edit, &DesignerEdit::signalChangeParameters);
    // The change of index on its own must not announce changed parameters.
    QMetaObject::invokeMethod(&edit, [&] { edit.comboTBCurrentIndexChange(1); });
    EXPECT_EQ(changed.count(), 0);
}
