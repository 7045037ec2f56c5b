// Edit > Remove in a real switchboard project tab: the composition selected in the model tree of the real
// 3D view leaves the project and its elements leave both scheme designers of the tab, as one undo step
// that undoes and redoes to the bytes.

#include "mainframeselectionsupport.h"
#include "realtabsupport.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "support/commandtestsupport.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace selectiontest;

// The contactor is placed once in each scheme, so its removal has to reach the project, two
// schemes and the model tree together. Snapshots taken before and after the removal are what undo
// and redo are measured against.
TEST(MainFrameRemoveGl, aCompositionLeavesTheProjectAndBothSchemeDesignersOfTheRealTab)
{
    viewtest::SettingsScope settings;
    settings.set(QStringLiteral("Project/Visible composition"), true);
    SelectionWindow w;
    SchemeProject p = makeSchemeProject();
    CompositionPtr contactor = namedComposition(QStringLiteral("Contactor K3"));
    contactor->setElectricSymbol(std::make_shared<ElectricSymbol>(), ElectricSymbol::FIRST_SYMBOL);
    addModel(contactor);
    p.project->addComposition(contactor, false);
    auto inPower = placeElementOf(*p.scheme, 40, 80.0f, 0.0f, contactor);
    auto inControl = placeElementOf(*p.second, 41, 80.0f, 30.0f, contactor);

    Designer* designer = nullptr;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(w, p.project, designer));
    // Without a designer for each of the two schemes in the tab, the test would not cover what it
    // is for.
    ASSERT_EQ(w.tab(p.project)->getDesignersType(Designer::DESIGNER_ELECTRIC).size(), 2);
    w->refreshProjectTree();
    QTreeWidget* tree = w.modelTree();
    tree->clearSelection();
    QTreeWidgetItem* item = itemFor(tree, ITEM_COMPOSITION, contactor.get());
    ASSERT_NE(item, nullptr);
    item->setSelected(true);
    // Selection is left out of the snapshots, so a different selection after undo or redo cannot
    // fail the comparison.
    const cmdtest::Snapshot before = cmdtest::snapshotWithoutSelection(*p.project);

    w->action("actionRemove")->trigger();
    // The composition may leave the project before the command has ended, so the wait of up to 30
    // seconds is followed by a drain before anything else is read.
    ZOK_TRY_VERIFY(!p.project->getCompositions(true).contains(contactor), 30000);
    ASSERT_TRUE(cmdtest::waitDrained(*w->getCommandManager()));
    EXPECT_FALSE(p.scheme->getElectricElements().contains(inPower));
    EXPECT_FALSE(p.second->getElectricElements().contains(inControl));
    EXPECT_TRUE(p.project->getCompositions(true).contains(p.userComposition));
    // Looked up anew, because the item found earlier may have been deleted with the change of the
    // tree.
    EXPECT_EQ(itemFor(tree, ITEM_COMPOSITION, contactor.get()), nullptr);
    CommandsHistory* history = w->getHistoryManager()->getProjectHistory(p.project);
    ASSERT_TRUE(history && history->isUndo());
    EXPECT_EQ(history->undoName(), QStringLiteral("Remove compositions"));
    // One applied step covers the project and both schemes, so a single undo has to bring
    // everything back.
    EXPECT_EQ(history->getCurrentIndex(), 1);
    const cmdtest::Snapshot after = cmdtest::snapshotWithoutSelection(*p.project);

    w->action("actionUndo")->trigger();
    ZOK_TRY_VERIFY(p.project->getCompositions(true).contains(contactor), 30000);
    ASSERT_TRUE(cmdtest::waitDrained(*w->getCommandManager()));
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshotWithoutSelection(*p.project)));
    // The very same element object has to return to the scheme, not an equal copy.
    EXPECT_TRUE(p.second->getElectricElements().contains(inControl));
    w->action("actionRedo")->trigger();
    ZOK_TRY_VERIFY(!p.project->getCompositions(true).contains(contactor), 30000);
    ASSERT_TRUE(cmdtest::waitDrained(*w->getCommandManager()));
    EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshotWithoutSelection(*p.project)));
}

} // namespace
