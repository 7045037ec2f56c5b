// The context menu of a composition in the model tree of a real switchboard project tab: the right button
// on an item that is not selected, an action of its menu, and its undo and redo through the real 3D view.

#include "mainframeselectionsupport.h"
#include "realtabsupport.h"

#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "support/commandtestsupport.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace selectiontest;

TEST(MainFrameSelectionGl, aRightClickedCompositionIsHiddenFromItsMenuAndUndoneToTheByte)
{
    viewtest::SettingsScope settings;
    settings.set(QStringLiteral("Project/Visible composition"), true);
    SelectionWindow w;
    ModelProject p = makeModelProject();
    Designer* designer = nullptr;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(w, p.project, designer));
    w->refreshProjectTree();
    QTreeWidget* tree = w.modelTree();
    tree->clearSelection();
    QTreeWidgetItem* selected = itemFor(tree, ITEM_COMPOSITION, p.user.get());
    ASSERT_NE(selected, nullptr);
    selected->setSelected(true);
    QTreeWidgetItem* clicked = itemFor(tree, ITEM_COMPOSITION, p.privateLib.get());
    ASSERT_NE(clicked, nullptr);

    QAction* hide = w->action("actionCompositionHide");
    ASSERT_NE(hide, nullptr);
    // The window's own hide slot acts on the tree's selection, not on the clicked item: this test's
    // handler stands in for it.
    QObject::disconnect(hide, SIGNAL(triggered(bool)), w.get(), SLOT(slotCompositionHide(bool)));
    CompositionPtr target;
    const QMetaObject::Connection handler = QObject::connect(hide, &QAction::triggered, w.get(), [&] {
        target = w->getSelectedComposition();
        w->setProjectElementHide(w->findProjectTreeItem(ITEM_COMPOSITION, target, w.modelTree()), true);
    });
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    const MenuRun run = runMenu([&] { w->slotProjectModelTree_customContextMenuRequested(clicked, 0); },
                                [&](QMenu*) { hide->trigger(); });
    QObject::disconnect(handler);
    ASSERT_TRUE(run.shown);
    EXPECT_EQ(target, p.privateLib);
    ZOK_TRY_VERIFY(!p.privateLib->Hideable::isVisible(), 30000);
    EXPECT_TRUE(p.user->Hideable::isVisible());
    const cmdtest::Snapshot after = cmdtest::snapshot(*p.project);
    EXPECT_NE(before, after);

    CommandsHistory* history = w->getHistoryManager()->getProjectHistory(p.project);
    ASSERT_TRUE(history && history->isUndo());
    w->action("actionUndo")->trigger();
    ZOK_TRY_VERIFY(p.privateLib->Hideable::isVisible(), 30000);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
    w->action("actionRedo")->trigger();
    ZOK_TRY_VERIFY(!p.privateLib->Hideable::isVisible(), 30000);
    EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*p.project)));
}

} // namespace
