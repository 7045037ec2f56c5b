// The hole cutting panel on the real 3D designer of a project, with a plate of real solids holding three
// cut holes, the real command manager and history: OK without change records nothing, dropping "#2"
// keeps #1 and #3, compositions picked in the designer become new holes (once each, never the plate
// itself), the command runs on its own thread and the test awaits it; undo gives the project bytes
// from before the panel and redo those after OK.
#include "support/commandtestsupport.h"
#include "support/designersfixture.h"
#include "support/fixtures.h"
#include "testsupport/testenv.h"

#include "command/cmd/composition/cutholes.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/composition/operation/ccompositionlist.h"
#include "gui/toolbox/composition/operation/compositioncuthole.h"
#include "gui/toolbox/tbwidget.h"
#include "gui/toolbox/tests/gl/compositionpanelsupport.h"
#include "gui/toolbox/tests/panetestsupport.h"
#include "gui/widgets/qtoverload/listwidget.h"
#include "gui/widgets/qtoverload/treewidget.h"

#include "core/model/models/model.h"
#include "core/model/selectionmanager.h"

#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace cmdtest;
using namespace paneltest;

namespace {

// Fixture shared by every test here: SetUp builds the cut plate and two loose devices, open() puts
// a panel on the plate, click() stands in for picks in the designer, and close() ends the panel
// and waits for the manager. Tests take steps() or shot() before acting and compare afterwards, so
// they depend on differences and not on what the bench recorded earlier.
class HolePanel : public DesignersOnBench
{
protected:
    void SetUp() override
    {
        DesignersOnBench::SetUp();
        // A skip raised in the base SetUp returns only from that function, so it has to be asked
        // for here before the bench and designer are used.
        if (IsSkipped())
            return;
        plate = boxAt(QStringLiteral("plate"), gp_Pnt(0, 0, 0), 2, 300, 400);
        bench.project->addComposition(plate, false);
        for (int i = 0; i < 3; ++i) {
            // The three cutters stand at y 30, 110 and 190 and start at x -10 with a depth of 30,
            // so each passes right through the 2 thick plate. This local hides the member of the
            // same name, and these cutters are never added to the project.
            auto device = boxAt(QStringLiteral("old device %1").arg(i), gp_Pnt(-10, 30 + 80 * i, 60), 30, 20, 40);
            plate->addHole(device, CompositionHole::Box, 3.0f, CompositionHole::Automatic);
        }
        // The cut comes after all three holes are listed and before their shapes are stored,
        // because later tests compare against the shapes of the finished plate.
        plate->cutHoles();
        ASSERT_EQ(plate->getCompositionHoles()->size(), 3);
        holeShapes.clear();
        for (const auto& hole : *plate->getCompositionHoles())
            holeShapes << hole.getHoleShape();
        // Both new devices start at z 300, well above the old cutters that end at z 100, so a hole
        // made from them takes away material that is still there.
        device = boxAt(QStringLiteral("new device"), gp_Pnt(-10, 100, 300), 30, 50, 50);
        other = boxAt(QStringLiteral("other device"), gp_Pnt(-10, 200, 300), 30, 40, 40);
        bench.project->addComposition(device, false);
        bench.project->addComposition(other, false);
        // Shown in the designer as the program shows a project's compositions.
        for (const auto& c : {plate, device, other})
            c->updateContext(true);
        designer->refresh();
    }

    void TearDown() override
    {
        // The QPointer turns null when the panel is deleted elsewhere, so a panel already closed
        // by its test is not deleted twice. Panel and frame go before the base TearDown, since the
        // panel was given the bench's manager and the designer.
        if (panel)
            delete panel.data();
        frame.reset();
        DesignersOnBench::TearDown();
    }

    CompositionCutHole* open()
    {
        panel = new CompositionCutHole({}, designer, plate, &bench.manager, nullptr);
        return panel;
    }

    void close(bool cancel)
    {
        ASSERT_TRUE(panel);
        // The cutting runs on its own thread: the test waits for the manager to be idle.
        closePanel(panel, bench.manager, cancel);
    }

    void click(const QList<CompositionPtr>& selected)
    {
        // Each call replaces the whole selection, so a test passes the full set of picks every
        // time and an empty list means a click on nothing.
        auto selection = bench.project->selector();
        selection->unselectAllObjects3D();
        for (const auto& c : selected)
            selection->selectObject3D(c, SelectionModes::ControlSelection);
        // The release signal is emitted by hand once the selection is complete; no real mouse
        // event or camera position is involved.
        emit designer->signalClickRelease(gp_Pnt(0, 0, 0));
    }

    int steps() { return bench.projectHistory()->getCommandsCount(); }

    /// The composition standing under the plate's identity: after a cut, the rebuilt copy.
    CompositionPtr current() { return bench.project->getCompositionByZOKIDfromAll(plate->getZOKID()); }

    /// The project's state without the picks the test made in the designer.
    Snapshot shot()
    {
        bench.project->selector()->unselectAllObjects3D();
        return snapshot(*bench.project);
    }

    // Keeps pointing at the original object even after OK has put a copy in its place; use
    // current() for the one in the project.
    CompositionPtr plate;
    CompositionPtr device;
    CompositionPtr other;
    // Shapes as cut in SetUp, in list order: index 0 belongs to the entry "#1", index 2 to "#3".
    QList<TopoDS_Shape> holeShapes;
    QPointer<CompositionCutHole> panel;
    std::unique_ptr<TBWidget> frame;
};

TEST_F(HolePanel, buildsItsPageWithTheExistingHolesAndTheHint)
{
    // Set before the panel opens, so that the last check shows this very mode being restored after
    // close.
    designer->setLeftBtnMouseState(Designer::LBMS_PAN);
    open();
    EXPECT_EQ(panel->getTitleLabel()->text(), QStringLiteral("Cut a hole in the \"plate\""));
    EXPECT_EQ(panel->getHintLabel()->text(), QStringLiteral("Hole will be add after selecting the composition"));
    EXPECT_EQ(panel->getMarginEditor()->getValue(), 1.0);
    EXPECT_EQ(panel->getHoleTypeList()->getCurrentData().toInt(), 0);
    EXPECT_EQ(panel->getOrientationList()->getCurrentData().toInt(), 3);
    // The entry data are zero-based indexes while the texts count from one: row 1 carries data 1
    // and reads "#2".
    EXPECT_EQ(panel->getExistingHolesList()->getAllDatas(), (QList<QVariant>{0, 1, 2}));
    EXPECT_EQ(panel->getExistingHolesList()->getListWidget()->item(1)->text(), QStringLiteral("#2"));
    close(true);
    EXPECT_EQ(designer->getLeftBtnMouseState(), Designer::LBMS_PAN) << "the left-button mode comes back";
}

TEST_F(HolePanel, okWithoutChangeAndCancelRecordNothing)
{
    const Snapshot before = shot();
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "Cancel" : "OK");
        open();
        const int count = steps();
        // Only the Cancel round picks a device, so there is a pending hole to throw away; the OK
        // round leaves the panel untouched.
        if (cancel)
            click({device});
        close(cancel);
        EXPECT_EQ(steps(), count);
        EXPECT_TRUE(sameSnapshot(before, shot()));
    }

} // namespace

TEST_F(HolePanel, droppingTheSecondOfThreeHolesKeepsTheFirstAndTheThird)
{
    const Snapshot before = shot();
    const double volumeBefore = volumeOf(plate);
    open();
    const int count = steps();
    CList* existing = panel->getExistingHolesList();
    existing->getListWidget()->item(1)->setSelected(true);
    // The signal is overloaded, so qOverload names the variant with the list of data; the spy must
    // exist before the key is sent.
    QSignalSpy removed(existing, qOverload<QList<QVariant>>(&CList::signalRemoveItems));
    QTest::keyClick(existing->getListWidget(), Qt::Key_Delete);
    ASSERT_EQ(removed.count(), 1) << "Delete on the list drops the entry";
    close(false);

    ASSERT_EQ(steps(), count + 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Cut holes"));
    ASSERT_NE(current(), plate) << "a rebuilt copy takes the plate's place";
    EXPECT_EQ(plate->getCompositionHoles()->size(), 3) << "the plate taken out keeps its list";
    const auto* holes = current()->getCompositionHoles();
    ASSERT_EQ(holes->size(), 2);
    // IsSame compares the underlying shape and its location, not just equal geometry, so the kept
    // holes must carry the very shapes from SetUp. With index 1 dropped, the old index 2 moves up
    // to 1.
    EXPECT_TRUE(holes->at(0).getHoleShape().IsSame(holeShapes.at(0)));
    EXPECT_TRUE(holes->at(1).getHoleShape().IsSame(holeShapes.at(2)));
    EXPECT_GT(volumeOf(current()), volumeBefore) << "the dropped hole is filled again";
    const Snapshot after = shot();
    bench.undo();
    // Undo brings back the original object itself, not another copy with the same identity.
    EXPECT_EQ(current(), plate);
    EXPECT_EQ(plate->getCompositionHoles()->size(), 3);
    EXPECT_NEAR(volumeOf(plate), volumeBefore, 1e-3);
    EXPECT_TRUE(sameSnapshot(before, shot())) << "undo gives the bytes from before the panel";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shot())) << "redo gives the bytes after OK";
}

TEST_F(HolePanel, pickedCompositionsAreListedOnceAndNeverThePlateThenCutOnItsOwnThread)
{
    const Snapshot before = shot();
    const double volumeBefore = volumeOf(plate);
    open();
    const int count = steps();
    click({});
    EXPECT_TRUE(panel->getNewHolesList()->getCompositions().isEmpty()) << "a click without selection is ignored";
    EXPECT_FALSE(panel->getHintLabel()->isHidden());
    // The listed compositions grow as follows: device alone, since the plate is passed over; still
    // device alone after the repeated pick; then device and other, in order of first pick.
    click({device, plate});
    click({device});
    click({other, device});
    EXPECT_EQ(panel->getNewHolesList()->getCompositions(), (QList<CompositionPtr>{device, other}));
    EXPECT_EQ(panel->getNewHolesList()->getTree()->topLevelItemCount(), 2);
    EXPECT_TRUE(panel->getHintLabel()->isHidden());

    // Delete in the new holes list drops the selected entry.
    TreeWidget* tree = panel->getNewHolesList()->getTree();
    QSignalSpy dropped(panel->getNewHolesList(), &CCompositionList::signalRemoveComposition);
    // Sets the selection state of every row, so exactly the row with the other device's name is
    // selected, whatever was selected before.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        tree->topLevelItem(i)->setSelected(tree->topLevelItem(i)->text(0) == other->getCompositionTranslateName());
    panel->getNewHolesList()->slotListPressDelete();
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(panel->getNewHolesList()->getCompositions(), (QList<CompositionPtr>{device}));

    close(false);
    ASSERT_EQ(steps(), count + 1);
    // Three old holes plus the one for the device that stayed listed; the dropped one adds
    // nothing.
    EXPECT_EQ(current()->getCompositionHoles()->size(), 4);
    EXPECT_LT(volumeOf(current()), volumeBefore - 1.0) << "the new hole is cut";
    const Snapshot after = shot();
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shot()));
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shot()));
}

TEST_F(HolePanel, theOrientationListShowsForCylindersOnlyAndItsDataTravelsWithBoxes)
{
    open();
    QComboBox* type = panel->getHoleTypeList()->getComboBox();
    // The panel starts at index 0, so this order checks showing, hiding and showing again, each as
    // a real change of index.
    const struct
    {
        int index;
        bool visible;
    } cases[] = {{1, true}, {0, false}, {1, true}};
    for (const auto& c : cases) {
        type->setCurrentIndex(c.index);
        // isHidden tells the list's own state; isVisible would also need the panel's window to be
        // on screen, and this test never shows one.
        EXPECT_EQ(!panel->getOrientationList()->isHidden(), c.visible) << c.index;
    }
    // Back to boxes with the orientation list hidden: the new hole must still receive the value
    // that list holds.
    type->setCurrentIndex(0);
    click({device});
    close(false);
    ASSERT_TRUE(bench.projectHistory()->isUndo());
    EXPECT_EQ(current()->getCompositionHoles()->last().getHoleDir(), CompositionHole::Automatic);
    EXPECT_EQ(current()->getCompositionHoles()->last().getHoleType(), CompositionHole::Box);
}

TEST_F(HolePanel, escapeInTheNewHolesListKeepsThePanel)
{
    open();
    // Keyboard focus needs an active window, so the panel is put into a real frame here instead of
    // standing alone.
    frame = std::make_unique<TBWidget>(TBWidget::CompositionOperationType, TBWidget::ButtonOk | TBWidget::ButtonCancel,
                                       panel, nullptr);
    ASSERT_TRUE(zoktest::activateWindow(frame.get()));
    click({device});
    QSignalSpy closing(frame.get(), &TBWidget::signalClose);
    panel->getNewHolesList()->getTree()->setFocus();
    // Focus arrives through the event loop, so it is polled for before Esc is sent; the outcome of
    // Esc depends on whether the new holes list has it.
    ZOK_TRY_VERIFY(panel->getNewHolesList()->hasKeyboardFocus(), 30000);
    panel->mainFramePressEsc();
    EXPECT_FALSE(panel->isCancelled());
    EXPECT_EQ(closing.count(), 0);

    panel->getMarginEditor()->setFocus();
    ZOK_TRY_VERIFY(!panel->getNewHolesList()->hasKeyboardFocus(), 30000);
    const int count = steps();
    // The same call as before, now with the focus in the margin editor, cancels the panel.
    panel->mainFramePressEsc();
    EXPECT_TRUE(waitFor([&] { return closing.count() == 1; }));
    EXPECT_TRUE(waitDrained(bench.manager));
    // The panel is removed by deferred deletion, so the pending deletions must run before the
    // QPointer can be expected to be null.
    panetest::flushDeletions();
    EXPECT_TRUE(panel.isNull());
    EXPECT_EQ(steps(), count) << "Cancel cuts nothing";
    EXPECT_EQ(plate->getCompositionHoles()->size(), 3);
}

TEST_F(HolePanel, removeAllInTheContextMenuEmptiesTheNewHolesList)
{
    open();
    frame = std::make_unique<TBWidget>(TBWidget::CompositionOperationType, TBWidget::ButtonOk | TBWidget::ButtonCancel,
                                       panel, nullptr);
    frame->resize(400, 700);
    ASSERT_TRUE(zoktest::activateWindow(frame.get()));
    click({device, other});
    TreeWidget* tree = panel->getNewHolesList()->getTree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    // Scrolling comes first because visualItemRect gives viewport coordinates, which change with
    // the scroll position.
    tree->scrollToItem(tree->topLevelItem(0));
    const QRect rect = tree->visualItemRect(tree->topLevelItem(0));
    // The slot called below takes no position, so the real cursor is placed over an item first.
    QCursor::setPos(tree->viewport()->mapToGlobal(rect.center()));
    ASSERT_TRUE(waitFor(
        [&] { return tree->itemAt(tree->viewport()->mapFromGlobal(QCursor::pos())) == tree->topLevelItem(0); }, 30000))
        << "the cursor does not reach the item on this display";

    QSignalSpy dropped(panel->getNewHolesList(), &CCompositionList::signalRemoveComposition);
    bool chosen = false;
    // Must be queued before the slot is called: the menu blocks there until it closes, and this
    // callback runs inside the menu's loop.
    QTimer::singleShot(0, [&] {
        // The menu runs its own loop: find it and choose "Remove all".
        waitFor([&] { return QApplication::activePopupWidget() != nullptr; }, 30000);
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                if (action->text() == QStringLiteral("Remove all")) {
                    chosen = true;
                    menu->close();
                    action->trigger();
                }
            // Closes the menu even when the entry was not found, so the test fails on the chosen
            // flag instead of hanging in the menu's loop.
            menu->close();
        }
    });
    panel->getNewHolesList()->slotListRightClickRelease();
    EXPECT_TRUE(chosen);
    EXPECT_TRUE(panel->getNewHolesList()->getCompositions().isEmpty());
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // Clearing two entries gives one signal for the whole list, not one for each entry.
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_FALSE(dropped.first().first().value<CompositionPtr>()) << "reported with an empty pointer";
}

TEST_F(HolePanel, commandAloneRedoesTheSameHolesAfterTheCutterMoved)
{
    const Snapshot before = shot();
    auto command = std::make_shared<cmd::CutHoles>(plate, QList<CompositionPtr>{device}, *plate->getCompositionHoles(),
                                                   CompositionHole::Box, CompositionHole::Automatic, 2.0f, designer);
    EXPECT_EQ(command->getCommandExecTime(), cmd::EXEC_OWN_THREAD);
    // The copy exists as soon as the command is constructed, before it runs; running it puts this
    // same object into the project.
    const CompositionPtr copy = command->getNewCompositionPointer();
    EXPECT_NE(copy, plate) << "the panel goes on with the work copy";
    bench.run(command);
    ASSERT_EQ(current(), copy);
    const double cut = volumeOf(copy);
    // Moves the device from z 300 to z 100, where it meets the second old cutter (y 110 to 130, z
    // 60 to 100). The command must not follow this move when redone.
    device->translate(gp_Vec(0, 0, -200), false);
    bench.undo();
    EXPECT_EQ(current(), plate);
    bench.redo();
    EXPECT_EQ(current(), copy);
    EXPECT_NEAR(volumeOf(current()), cut, 1e-3) << "redo cuts where the device stood at OK";
}

} // namespace
namespace {

// Cutting a composition's holes again, as undo and redo do, must not change the saved project.
TEST_F(HolePanel, cuttingTheSameHolesAgainLeavesTheProjectBytes)
{
    // Two snapshots with nothing done between them show that taking one is repeatable, so a later
    // difference comes from the cutting.
    const Snapshot a = shot();
    const Snapshot b = shot();
    EXPECT_TRUE(sameSnapshot(a, b)) << "twice";
    plate->cutHoles();
    EXPECT_TRUE(sameSnapshot(a, shot())) << "recut";
    // A copy of the list, taken before clear() empties the plate's own; the holes are then added
    // back in the same order.
    auto holes = *plate->getCompositionHoles();
    plate->getCompositionHoles()->clear();
    for (const auto& hole : holes)
        plate->addHole(CompositionHole(hole));
    EXPECT_TRUE(sameSnapshot(a, shot())) << "readd";
    plate->cutHoles();
    EXPECT_TRUE(sameSnapshot(a, shot())) << "readd recut";
}

} // namespace
