/*
 * Sends key and mouse events to a designer, or calls its release handler directly, and checks the
 * signals, snapping state, translation blockade and accumulated motion that result. A fixture test
 * calls make first, since the designer type is chosen there, and then attaches its spies to the
 * new designer. The list of snapped bonds belongs to the project while the bond state is static in
 * CompositionBond, so the tests about bonds set up and check both. The tolerance table tests a
 * static function and needs no designer.
 */
#include "viewtestsupport.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/selectionmanager.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace viewtest;

namespace {

class DesignerInput : public ::testing::Test
{
protected:
    // Fills project and designer, which are null until then; press, release and fillSnappingList
    // depend on them.
    void make(Designer::DesignerType type)
    {
        project = makeProject();
        designer = std::make_unique<RecordingDesigner>(project, type);
        designer->resize(400, 300);
        designer->show();
    }

    // sendEvent delivers before it returns, so the outcome can be checked on the next line. With
    // autoRepeat the event looks like one that a held key produces.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(designer.get(), &event);
    }
    void release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false)
    {
        QKeyEvent event(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(designer.get(), &event);
    }

    /// Shift as the platform sends it: the state before the press (others), so that the event's
    /// modifiers() hold Shift on the press and lose it on the release.
    void pressShift(Qt::KeyboardModifiers others = Qt::NoModifier) { press(Qt::Key_Shift, others); }
    void releaseShift(Qt::KeyboardModifiers others = Qt::NoModifier)
    {
        // QKeyEvent::modifiers() flips the Shift bit for an event of the Shift key itself. The bit
        // set here therefore reads as clear, while the press, built without it, reads as set.
        release(Qt::Key_Shift, others | Qt::ShiftModifier);
    }

    /// A bond in the project's snapping list, to see whether the designer clears it.
    void fillSnappingList()
    {
        project->getSnappToList().append(std::make_shared<CompositionBond>());
        // The state is shared by the whole class and outlives the project of this test, so a test
        // that checks it has to set it first.
        CompositionBond::setBondState(CompositionBond::Snapped);
    }

    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<RecordingDesigner> designer;
};

} // namespace

// Control switches off the whole Shift handling: neither the key signal nor a change of snapping
// may follow.
TEST_F(DesignerInput, shiftWithControlDoesNothing)
{
    make(Designer::DESIGNER_TABLE);
    QSignalSpy shift(designer.get(), &Designer::signalPressShift);
    QSignalSpy snapping(designer.get(), &Designer::signalChangeSnappingState);
    pressShift(Qt::ControlModifier);
    EXPECT_EQ(shift.count(), 0);
    EXPECT_EQ(snapping.count(), 0);
    EXPECT_TRUE(designer->isSnappingEnabled());
}

TEST_F(DesignerInput, shiftSuspendsSnappingWhileHeld)
{
    make(Designer::DESIGNER_TABLE);
    QSignalSpy pressed(designer.get(), &Designer::signalPressShift);
    QSignalSpy released(designer.get(), &Designer::signalReleaseShift);
    QSignalSpy snapping(designer.get(), &Designer::signalChangeSnappingState);
    pressShift();
    EXPECT_FALSE(designer->isSnappingEnabled());
    // ASSERT stops the test before at(0) would read an entry that is not there. The argument is
    // the new state: false on the press and true on the release.
    ASSERT_EQ(snapping.count(), 1);
    EXPECT_FALSE(snapping.at(0).at(0).toBool());
    releaseShift();
    EXPECT_TRUE(designer->isSnappingEnabled());
    ASSERT_EQ(snapping.count(), 2);
    EXPECT_TRUE(snapping.at(1).at(0).toBool());
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
}

// The release gives back only what the press took away, so snapping that was off before stays off.
TEST_F(DesignerInput, shiftWithSnappingOffOnlyReportsTheKey)
{
    make(Designer::DESIGNER_TABLE);
    // Called before the spies exist, so a signal it may send is not counted.
    designer->disableSnapping();
    QSignalSpy pressed(designer.get(), &Designer::signalPressShift);
    QSignalSpy released(designer.get(), &Designer::signalReleaseShift);
    QSignalSpy snapping(designer.get(), &Designer::signalChangeSnappingState);
    pressShift();
    releaseShift();
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(snapping.count(), 0);
    EXPECT_FALSE(designer->isSnappingEnabled());
}

TEST_F(DesignerInput, axisKeyInTheSchemeDesignerLeavesTheSnappingLists)
{
    make(Designer::DESIGNER_ELECTRIC);
    fillSnappingList();
    QSignalSpy blockade(designer.get(), &Designer::signalChangeTranslationBlockadeByKeybordEvent);
    press(Qt::Key_Y);
    EXPECT_EQ(designer->getTranslationBlockade(), Designer::BLOCKADE_Y);
    ASSERT_EQ(blockade.count(), 1);
    EXPECT_EQ(blockade.at(0).at(0).value<Designer::TranslationBlockade>(), Designer::BLOCKADE_Y);
    // An auto-repeat press comes while the key is held, so it must not report the blockade a
    // second time.
    press(Qt::Key_Y, Qt::NoModifier, true);
    EXPECT_EQ(blockade.count(), 1) << "auto-repeat does nothing";
    release(Qt::Key_Y);
    EXPECT_EQ(designer->getTranslationBlockade(), Designer::BLOCKADE_NONE);
    ASSERT_EQ(blockade.count(), 2);
    EXPECT_EQ(blockade.at(1).at(0).value<Designer::TranslationBlockade>(), Designer::BLOCKADE_NONE);
    // Only the blockade has changed here: the bond is still listed and the state is still Snapped,
    // whereas the same kind of key in the 3D designer clears both.
    EXPECT_EQ(project->getSnappToList().size(), 1);
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Snapped);
}

TEST_F(DesignerInput, axisKeyInThe3DDesignerStopsBondSnapping)
{
    make(Designer::DESIGNER_3D);
    fillSnappingList();
    press(Qt::Key_Z);
    EXPECT_EQ(designer->getTranslationBlockade(), Designer::BLOCKADE_Z);
    // In the 3D designer the axis key also switches snapping off, empties the project's list and
    // sets the bond state to Free.
    EXPECT_FALSE(designer->isSnappingEnabled());
    EXPECT_TRUE(project->getSnappToList().isEmpty());
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
    // The refused key must leave the blockade of the held Z in force, neither replacing it with X
    // nor lifting it.
    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(designer->getTranslationBlockade(), Designer::BLOCKADE_Z) << "a modifier makes it no axis key";
    release(Qt::Key_Z);
    EXPECT_TRUE(designer->isSnappingEnabled());
}

TEST_F(DesignerInput, plainKeysReportAndReturnFinishesTheAction)
{
    make(Designer::DESIGNER_TABLE);
    // Each entry holds the calls recorded up to the moment of the signal, which shows the order of
    // signal and finishAction. The first entry is empty, so the signal comes before the call; the
    // second one sees just the call that the first key caused.
    QStringList order;
    QObject::connect(designer.get(), &Designer::signalPressEnter,
                     [&] { order << QStringLiteral("enter:") + designer->calls.join(QLatin1Char(',')); });
    QSignalSpy escape(designer.get(), &Designer::signalPressESC);
    QSignalSpy del(designer.get(), &Designer::signalPressDelete);
    press(Qt::Key_Return);
    press(Qt::Key_Enter);
    press(Qt::Key_Escape);
    press(Qt::Key_Delete);
    EXPECT_EQ(order, QStringList({QStringLiteral("enter:"), QStringLiteral("enter:finishAction")}));
    EXPECT_EQ(designer->calls.count(QStringLiteral("finishAction")), 2);
    EXPECT_EQ(escape.count(), 1);
    EXPECT_EQ(del.count(), 1);
}

TEST_F(DesignerInput, mousePressFinishesAndMovesReportTheCursor)
{
    make(Designer::DESIGNER_TABLE);
    // The middle button must not end the running action, whereas the press of the right button
    // below does so at once, without waiting for a release.
    QTest::mousePress(designer.get(), Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseRelease(designer.get(), Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(designer->calls.count(QStringLiteral("finishAction")), 0);
    QTest::mousePress(designer.get(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(designer->calls.count(QStringLiteral("finishAction")), 1);

    QSignalSpy moves(designer.get(), &Designer::signalMouseMove);
    // The signal must carry these two values and not the widget position (30, 40) of the event.
    // Both have an exact float form, so they can be compared for equality.
    designer->cursorMM[0] = 1.5f;
    designer->cursorMM[1] = -2.0f;
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(designer.get(), &move);
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.last().at(0).toFloat(), 1.5f);
    EXPECT_EQ(moves.last().at(1).toFloat(), -2.0f);

    QSignalSpy doubles(designer.get(), &Designer::signalDoubleClicked);
    QTest::mouseDClick(designer.get(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 40));
    ASSERT_EQ(doubles.count(), 1);
    // The reported point has the widget's y with its sign turned: 40 becomes -40.
    EXPECT_EQ(doubles.at(0).at(0).value<gp_Pnt>().Y(), -40.0);
}

TEST_F(DesignerInput, releaseReportsALongEnoughMoveOfTheSelection)
{
    make(Designer::DESIGNER_ELECTRIC);
    // Comes back as the third argument of signalSelectedObjectTranslated.
    designer->setEnableTemporaryCommands(true);
    QSignalSpy moved(designer.get(), &Designer::signalSelectedObjectTranslated);
    QSignalSpy clicks(designer.get(), &Designer::signalLeftClickRelease);

    // Nothing selected keeps the translation.
    designer->addTranslation(gp_Vec(0, 1e-4, 0));
    designer->mouseRelese(QPoint(5, 6), Qt::LeftButton);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_NEAR(designer->getSummaryTranslation().Magnitude(), 1e-4, 1e-12);
    EXPECT_EQ(designer->getLastLeftRelease_QPoint(), QPoint(5, 6));
    EXPECT_EQ(clicks.count(), 1);

    auto node = std::make_shared<ElectricNode>(Vec2f(1, 2));
    project->selector()->selectElectricComponent(node, SelectionModes::SingleSelection);
    // The translation kept by the first release is still there. With a selection this release
    // reports that same 1e-4 and then sets the sum back to zero.
    designer->mouseRelese(QPoint(5, 6), Qt::LeftButton);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_NEAR(moved.at(0).at(0).value<gp_Vec>().Y(), 1e-4, 1e-12);
    EXPECT_EQ(moved.at(0).at(1).value<Designer*>(), designer.get());
    EXPECT_TRUE(moved.at(0).at(2).toBool()) << "the temporary-commands flag";
    EXPECT_EQ(designer->getSummaryTranslation().Magnitude(), 0.0);

    // The sum starts again from zero, so only this vector counts. A length of 1e-6 is not reported
    // and 1e-4 was, so the limit lies between the two.
    designer->addTranslation(gp_Vec(0, 1e-6, 0));
    designer->mouseRelese(QPoint(5, 6), Qt::LeftButton);
    EXPECT_EQ(moved.count(), 1) << "too short to report";
}

TEST_F(DesignerInput, releaseReportsARotationOfA3DSelection)
{
    make(Designer::DESIGNER_3D);
    designer->setLeftBtnMouseState(Designer::LBMS_ROTATE_SELECTION);
    auto composition = std::make_shared<Composition>();
    project->addComposition(composition, false);
    project->selector()->selectObject3D(composition, SelectionModes::SingleSelection);
    // A failed selection should show here and not as a missing signal further down.
    ASSERT_TRUE(project->selector()->hasSelectedObjects3D());
    QSignalSpy rotated(designer.get(), &Designer::signalSelectedObjectRotated);
    const gp_Quaternion turn(gp_Vec(0, 0, 1), 10.0 * M_PI / 180.0);
    designer->setRotation(turn);
    designer->mouseRelese(QPoint(1, 1), Qt::LeftButton);
    ASSERT_EQ(rotated.count(), 1);
    EXPECT_NEAR(rotated.at(0).at(0).value<gp_Quaternion>().GetRotationAngle(), 10.0 * M_PI / 180.0, 1e-9);
    // W of 1 and Z of 0 describe no rotation: the release has cleared what it reported.
    EXPECT_EQ(designer->getSummaryRotation().W(), 1.0);
    EXPECT_EQ(designer->getSummaryRotation().Z(), 0.0);

    // The middle button reports any rotation, whatever is selected.
    project->selector()->unselectAll();
    // The release above cleared the rotation, so it is set again. With nothing selected, a second
    // report can only be due to the button.
    designer->setRotation(turn);
    designer->mouseRelese(QPoint(1, 1), Qt::MiddleButton);
    EXPECT_EQ(rotated.count(), 2);
}

TEST(DesignerTolerance, rightClickToleranceFromTheDesktopSize)
{
    struct Size
    {
        int w, h, tolerance;
    };
    // The tolerance does not follow the width alone: 1366 x 768 and 1280 x 1024 both give 2. Going
    // from 1920 x 1080 to 3840 x 2160 makes four times as many pixels and raises it from 4 to 16.
    const Size sizes[] = {{800, 600, 1},   {1366, 768, 2},  {1600, 900, 3}, {3840, 2160, 16},
                          {1920, 1080, 4}, {1280, 1024, 2}, {2560, 1440, 7}};
    // The size is passed in, so no screen of that size is needed.
    for (const Size& s : sizes)
        EXPECT_EQ(Designer::rightMBMoveToleranceFor(s.w, s.h), s.tolerance) << s.w << " x " << s.h;
}

TEST_F(DesignerInput, rightReleaseWithinTheToleranceIsAClick)
{
    make(Designer::DESIGNER_TABLE);
    // Asked of the designer instead of written as a number, so the test holds for whatever value
    // applies on the machine.
    const int tolerance = designer->getRightMBMoveTolerance();
    QSignalSpy released(designer.get(), &Designer::signalRightClickRelease);
    QSignalSpy clicked(designer.get(), &Designer::signalRightClickReleaseWithoutDrag);
    designer->setLastRightClick(QPoint(100, 100));
    // Both axes are exactly at the limit and it still counts as a click, so the limit is inclusive
    // and each axis is judged by itself. With a tolerance of 4 this point is (104, 96); the next
    // release, at (105, 100), is one pixel too far on x alone.
    designer->mouseRelese(QPoint(100 + tolerance, 100 - tolerance), Qt::RightButton);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
    designer->mouseRelese(QPoint(100 + tolerance + 1, 100), Qt::RightButton);
    EXPECT_EQ(released.count(), 2);
    EXPECT_EQ(clicked.count(), 1);
}
