// The block of the 3D designer on a real 3D designer: a box "New block" added as one step, selected,
// handed to the resizing action and put on the cursor.

#include "gui/frames/tests/mainframecompositionsupport.h"
#include "realtabsupport.h"

#include "core/model/projects/compositionbox.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer3d.h"

#include <QAction>
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

// Each test gets a fresh instance of this fixture, so the window built in SetUp and its selection
// are not shared between tests.
class MainFrameElectricSchemeGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.set(QStringLiteral("Project/Visible composition"), true);
        w = std::make_unique<selectiontest::SelectionWindow>();
        w->realSwitchboardTabs = true;
    }

    /// Shows the project in its own 3D designer; the resizing action the new shapes are handed to.
    QAction* show(const ModelProject& p, Designer*& designer)
    {
        // Fills the caller's pointer through the reference, so the designer may be used only after
        // this returns without a fatal failure.
        showOwn3D(*w, p.project, designer);
        (*w)->refreshProjectTree();
        // The lookup goes by object name and gives null when nothing matches, which is why callers
        // assert the result before spying on it.
        return (*w)->findChild<QAction*>(QStringLiteral("actionCompositionResizing"));
    }

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the settings outlive the window.
    viewtest::SettingsScope settings;
    std::unique_ptr<selectiontest::SelectionWindow> w;
};

TEST_F(MainFrameElectricSchemeGl, blockAddsANewBoxSelectedForResizingAndOnTheCursor)
{
    ModelProject p = makeModelProject();
    Designer* designer = nullptr;
    QAction* resizing = nullptr;
    // A fatal failure inside a helper only leaves that helper; the macro makes it end the test
    // too.
    ASSERT_NO_FATAL_FAILURE(resizing = show(p, designer));
    ASSERT_NE(resizing, nullptr);
    QSignalSpy resizingRequests(resizing, &QAction::triggered);
    // The new shape is found by difference from this list, so it must be taken before drawBlock.
    const QList<CompositionPtr> before = p.project->getCompositions(true);
    const cmdtest::Snapshot snapshotBefore = cmdtest::snapshot(*p.project);

    (*w)->drawBlock();
    ASSERT_TRUE(drained(w->get()));

    std::shared_ptr<CompositionBox> box;
    // The cast leaves null if the added composition is not a CompositionBox, so the assertion
    // below covers both a missing and a wrongly typed shape.
    for (const auto& c : p.project->getCompositions(true))
        if (!before.contains(c))
            box = std::dynamic_pointer_cast<CompositionBox>(c);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCompositionName(), QStringLiteral("New block"));
    EXPECT_EQ(box->getBoxType(), CompositionBox::Box);
    EXPECT_TRUE(p.project->selector()->getSelectedObjects3D().contains(box));
    EXPECT_EQ(resizingRequests.count(), 1);
    EXPECT_TRUE(designer->asDesigner3D()->isPasteEnable()) << "the box follows the cursor";
    expectUndoRedo(w->get(), p.project, snapshotBefore, cmdtest::snapshot(*p.project));
}

TEST_F(MainFrameElectricSchemeGl, aQueuedBlockOrCylinderIsSelectedAndResizedOnlyOnceItIsInTheProject)
{
    struct Case
    {
        const char* name;
        // A member pointer lets one body run both drawing slots.
        void (MainFrame::*draw)();
        CompositionBox::BoxType type;
    };
    for (const Case& c : {Case{"block", &MainFrame::drawBlock, CompositionBox::Box},
                          Case{"cylinder", &MainFrame::drawCylinder, CompositionBox::Cylinder}}) {
        SCOPED_TRACE(c.name);
        // Replaces the window from SetUp, so the cylinder pass starts without the block's project,
        // selection or queue.
        w = std::make_unique<selectiontest::SelectionWindow>();
        w->realSwitchboardTabs = true;
        ModelProject p = makeModelProject();
        Designer* designer = nullptr;
        QAction* resizing = nullptr;
        ASSERT_NO_FATAL_FAILURE(resizing = show(p, designer));
        ASSERT_NE(resizing, nullptr);
        QSignalSpy resizingRequests(resizing, &QAction::triggered);
        const int before = p.project->getCompositions(true).size();

        // A long edit of the same project holds the queue: the new shape waits behind it.
        auto ledger = std::make_shared<cmdtest::Ledger>();
        auto gate = std::make_shared<cmdtest::Gate>();
        auto blocker = std::make_shared<cmdtest::StubCommand>(ledger, 1, designer, cmd::EXEC_OWN_THREAD);
        blocker->gate = gate;
        (*w)->getCommandManager()->execute(blocker);
        // Drawing may start only once the blocker is at the gate; otherwise the shape might not
        // have to wait.
        ZOK_TRY_VERIFY(gate->reached.load(), 10000);

        ((*w).get()->*c.draw)();
        // Gives already posted events a chance to run, so a premature selection or resize would
        // show up in the checks below.
        QCoreApplication::processEvents();
        EXPECT_EQ(resizingRequests.count(), 0) << "resized before the shape was added";
        EXPECT_TRUE(p.project->selector()->getSelectedObjects3D().isEmpty());

        // Must come before draining, since the queue cannot empty while the blocker waits at the
        // gate.
        gate->open();
        ASSERT_TRUE(drained(w->get()));
        ZOK_TRY_VERIFY(resizingRequests.count() == 1, 10000);
        ASSERT_EQ(p.project->getCompositions(true).size(), before + 1);
        const QSet<std::shared_ptr<Object3D>> selected = p.project->selector()->getSelectedObjects3D();
        ASSERT_EQ(selected.size(), 1);
        const auto shape = std::dynamic_pointer_cast<CompositionBox>(*selected.begin());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->getBoxType(), c.type);
        EXPECT_TRUE(designer->asDesigner3D()->isPasteEnable());
    }
}

} // namespace
