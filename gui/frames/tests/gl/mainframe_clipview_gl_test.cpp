// The view and clipboard actions on the real 3D designer of a switchboard project tab: the axis blocks
// step the designer's own blockade, and compositions pasted onto the project are handed to the view for
// placing, the paste one undo step.

#include "mainframeprojectsupport.h"

#include "command/clipboard.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/x/designer/designer3d.h"
#include "support/commandtestsupport.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QAction>

namespace {

using namespace projecttest;

// Shared start of both tests. Window and project already exist when the constructor body runs, so
// the setting and the tab switch act on what showReal3D() builds. The designer may stay null, so
// each test asserts it first.
struct Real3D
{
    Real3D()
    {
        settings.set(QStringLiteral("Project/Visible composition"), true);
        w.realSwitchboardTabs = true;
        p.project->setModelview3dVisible(true);
        designer = w.showReal3D(p.project);
        w->refreshProjectTree();
    }
    zoktest::SettingsScope settings;
    ProjectWindow w;
    ModelProject p = makeModelProject();
    Designer* designer = nullptr;
};

TEST(MainFrameClipViewGl, theAxisBlocksOfThe3DDesignerFollowTheTable)
{
    Real3D r;
    ASSERT_NE(r.designer, nullptr);
    ASSERT_EQ(r.designer->getDesignerType(), Designer::DESIGNER_3D);
    QAction* blockX = r.w->findChild<QAction*>(QStringLiteral("actionSceneBlockX"));
    QAction* blockZ = r.w->findChild<QAction*>(QStringLiteral("actionSceneBlockZ"));

    // Each slot steps on from the current blockade, so the start must be known. X gives X, Y then
    // gives XY, and Z as the third axis clears the blockade instead of blocking all three.
    r.designer->setTranslationBlockade(Designer::BLOCKADE_NONE);
    r.w->slotSceneBlockX(true);
    EXPECT_EQ(r.designer->getTranslationBlockade(), Designer::BLOCKADE_X);
    r.w->slotSceneBlockY(true);
    EXPECT_EQ(r.designer->getTranslationBlockade(), Designer::BLOCKADE_XY);
    r.w->slotSceneBlockZ(true);
    EXPECT_EQ(r.designer->getTranslationBlockade(), Designer::BLOCKADE_NONE);
    EXPECT_TRUE(r.designer->isSnappingEnabled()) << "unblocking all turns bond snapping back on";

    // From none again, Z and then X end in XZ: the result names the axes, whatever their order.
    r.w->slotSceneBlockZ(true);
    r.w->slotSceneBlockX(true);
    EXPECT_EQ(r.designer->getTranslationBlockade(), Designer::BLOCKADE_XZ);
    EXPECT_TRUE(blockX->isChecked());
    EXPECT_TRUE(blockZ->isChecked());
}

TEST(MainFrameClipViewGl, compositionsPastedOntoTheProjectAreOneStepAndFollowTheCursor)
{
    Real3D r;
    ASSERT_NE(r.designer, nullptr);
    Clipboard::initializeClipboard();
    QTreeWidget* tree = r.w.modelTree();
    tree->clearSelection();
    itemFor(tree, ITEM_COMPOSITION, r.p.user.get())->setSelected(true);
    r.w->slotEditCopy();

    CommandsHistory* history = r.w->getHistoryManager()->getProjectHistory(r.p.project);
    ASSERT_NE(history, nullptr);
    const cmdtest::Snapshot before = cmdtest::snapshot(*r.p.project);
    // The project's root is selected after the refresh, so the paste targets the project and not
    // the composition that was copied.
    r.w->refreshProjectTree();
    tree->clearSelection();
    tree->topLevelItem(0)->setSelected(true);
    r.w->slotEditPaste();
    ZOK_TRY_VERIFY(history->isUndo(), 30000);
    EXPECT_TRUE(r.designer->isPasteEnable()) << "the copies follow the cursor";
    // Ends the placing, so the snapshot below holds the copies at rest and can be compared after
    // redo.
    r.designer->finishAction();
    const cmdtest::Snapshot after = cmdtest::snapshot(*r.p.project);
    // Without a real difference the undo and redo checks below would pass trivially.
    EXPECT_NE(before, after);

    r.w->slotEditUndo();
    ZOK_TRY_VERIFY(cmdtest::sameSnapshot(before, cmdtest::snapshot(*r.p.project)), 30000);
    r.w->slotEditRedo();
    ZOK_TRY_VERIFY(cmdtest::sameSnapshot(after, cmdtest::snapshot(*r.p.project)), 30000);
    // The clipboard is static and would otherwise carry its content into the next test of the
    // process.
    Clipboard::clear();
}

} // namespace
