// Composition actions that need the real 3D designer: transparency.

#include "gui/frames/tests/mainframecompositionsupport.h"
#include "realtabsupport.h"

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

class MainFrameCompositionsGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the window is made, so it holds from the window's construction on.
        settings.set(QStringLiteral("Project/Visible composition"), true);
        w = std::make_unique<selectiontest::SelectionWindow>();
        w->realSwitchboardTabs = true;
    }

    // Tree items are looked up by composition address at each call, so the tree must have been
    // refreshed since the compositions were added.
    void selectCompositions(const QList<CompositionPtr>& compositions)
    {
        QList<QTreeWidgetItem*> items;
        for (const auto& c : compositions)
            items << itemFor(w->modelTree(), ITEM_COMPOSITION, c.get());
        selectOnly(w->modelTree(), items);
    }

    viewtest::SettingsScope settings;
    std::unique_ptr<selectiontest::SelectionWindow> w;
};

TEST_F(MainFrameCompositionsGl, transparencyIsOneUndoableStepNamedByTheCheckedState)
{
    ModelProject p = makeModelProject();
    Designer* designer = nullptr;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(*w, p.project, designer));
    (*w)->refreshProjectTree();
    // Two compositions are selected so that the command count of 1 below proves they share a
    // single step.
    selectCompositions({p.user, p.library});
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    (*w)->slotCompositionTransparency(true);
    // The action goes through the command queue, so state and history are read only once it has
    // drained.
    ASSERT_TRUE(drained(w->get()));

    EXPECT_TRUE(p.user->isTransparencyOn());
    EXPECT_TRUE(p.library->isTransparencyOn());
    EXPECT_EQ(historyOf(w->get(), p.project)->undoName(), QStringLiteral("Set transparency"));
    EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 1);
    // The last argument is taken before the call starts undoing, so it is the state that redo must
    // restore.
    expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
}

} // namespace
