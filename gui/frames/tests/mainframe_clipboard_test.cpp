// The main window's edit actions on the in-process clipboard: copy, paste onto the project or into a
// composition, paste onto several scheme elements, duplicate and select all, each paste or duplicate one
// undo step that gives the project's bytes back.

#include "mainframeprojectsupport.h"

#include "command/clipboard.h"
#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "support/commandtestsupport.h"
#include "system/logger/emessage.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

using namespace projecttest;

// Fixture that gives a test its own window and an empty clipboard. A test builds a project,
// selects items in the tree, calls the edit slots of the main window directly and then reads the
// model objects back. Steps are counted in the history of the project concerned, and results that
// may arrive later are awaited with ZOK_TRY_VERIFY.
class MainFrameClipboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the window is built, so that the window finds the value however early it
        // reads it.
        settings.set(QStringLiteral("Project/Visible composition"), true);
        w = std::make_unique<ProjectWindow>();
        Clipboard::initializeClipboard();
        // The clipboard is reached through static functions and so does not belong to one window.
        // Without this, content left by an earlier test in the same process could be pasted here.
        Clipboard::clear();
    }
    void TearDown() override
    {
        // Emptied while the window still exists, so nothing copied or cut in this test outlasts
        // it.
        Clipboard::clear();
        w.reset();
    }

    /// Selects exactly these items of the tree, in this order.
    static void selectOnly(QTreeWidget* tree, const QList<QTreeWidgetItem*>& items)
    {
        // Clearing first makes an empty list a valid request: it leaves nothing selected, which
        // the test of a paste without a target uses.
        tree->clearSelection();
        for (QTreeWidgetItem* item : items) {
            // A missing item is a fatal failure, but it ends this helper and not the calling test,
            // which goes on with the items selected so far.
            ASSERT_NE(item, nullptr);
            item->setSelected(true);
        }
    }

    CommandsHistory* history(const ProjectPtr& project) const
    {
        // Looked up by project, because one window can hold several: a step in one project's
        // history says nothing about another's.
        return (*w)->getHistoryManager()->getProjectHistory(project);
    }

    /// Runs the action, waits for its one step and checks that undo gives the bytes of before and redo
    /// those after.
    void expectOneUndoableStep(const ProjectPtr& project, const std::function<void()>& action, const QString& stepName)
    {
        CommandsHistory* h = history(project);
        ASSERT_TRUE(h);
        // The count is relative, so the helper can be called twice in a test: with one step
        // already there, the second call waits for two.
        const int steps = h->getCommandsCount();
        const cmdtest::Snapshot before = cmdtest::snapshot(*project);
        action();
        // The action may finish after its slot has returned, so the step is awaited. The name and
        // the second snapshot are read after this point, otherwise they could describe the state
        // before the action.
        ZOK_TRY_VERIFY(h->getCommandsCount() == steps + 1, 30000);
        EXPECT_EQ(h->undoName(), stepName);
        const cmdtest::Snapshot after = cmdtest::snapshot(*project);
        // A step that changed nothing would pass the undo and redo checks below without proving
        // anything.
        EXPECT_NE(before, after);
        (*w)->slotEditUndo();
        // Undo is awaited through its effect on the project, since the slot may return before the
        // project has changed back.
        ZOK_TRY_VERIFY(cmdtest::sameSnapshot(before, cmdtest::snapshot(*project)), 30000);
        (*w)->slotEditRedo();
        // The helper ends with the step redone. Callers can therefore check the pasted or
        // duplicated content straight afterwards, and a second call starts from that state.
        ZOK_TRY_VERIFY(cmdtest::sameSnapshot(after, cmdtest::snapshot(*project)), 30000);
    }

    /// The model project shown in the 3D designer with its tree filled.
    ModelProject openModel()
    {
        ModelProject p = makeModelProject();
        // Shown before the tree is refreshed, and both before a test calls itemFor, which looks
        // items up in the filled tree.
        w->show3D(p.project);
        (*w)->refreshProjectTree();
        return p;
    }

    /// The scheme project shown in its first scheme with its tree filled.
    SchemeProject openScheme()
    {
        SchemeProject p = makeSchemeProject();
        // This shows the first scheme alone. A test that needs the second one open as well calls
        // showScheme itself.
        w->showScheme(p.project, p.scheme);
        (*w)->refreshProjectTree();
        return p;
    }

    /// Runs the action and checks that it records no step and leaves the project's bytes as they were.
    void expectNothingRecorded(const ProjectPtr& project, const std::function<void()>& action)
    {
        CommandsHistory* h = history(project);
        ASSERT_TRUE(h);
        const int steps = h->getCommandsCount();
        // Compared with its earlier value and not with false, so the helper also works after a
        // recorded step, as in the duplicate test, where undo is already possible when the model
        // is tried.
        const bool couldUndo = h->isUndo();
        const cmdtest::Snapshot before = cmdtest::snapshot(*project);
        action();
        // Lets work queued by the action run, so that a late step is seen here. An action whose
        // outcome takes longer has to wait for it itself, as the paste of model content into a
        // scheme does.
        QCoreApplication::processEvents();
        EXPECT_EQ(h->getCommandsCount(), steps);
        EXPECT_EQ(h->isUndo(), couldUndo);
        EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*project)));
    }

    static QStringList names(const QList<CompositionPtr>& compositions)
    {
        QStringList result;
        for (const auto& c : compositions)
            result << c->getCompositionName();
        return result;
    }

    // Declared before the window: members are destroyed in reverse order, so the settings scope
    // outlives the window even if TearDown did not reset it.
    zoktest::SettingsScope settings;
    // Two levels are reached through this pointer: w-> gives the test helpers that show projects
    // and hand out trees, (*w)-> gives the main window with its slots.
    std::unique_ptr<ProjectWindow> w;
};

// ---- 3D: compositions and models

TEST_F(MainFrameClipboard, copiedCompositionsPasteAtTheTopLevelAndIntoTheCompositionOnlyByPasteInto)
{
    ModelProject p = openModel();
    QTreeWidget* tree = w->modelTree();
    selectOnly(tree, {itemFor(tree, ITEM_COMPOSITION, p.user.get())});
    (*w)->slotEditCopy();
    ASSERT_TRUE(Clipboard::hasCompositions());

    // Paste with the composition selected: the copy lands beside it, at the project's top level.
    const QList<CompositionPtr> housingChildren = p.user->getCompositions();
    selectOnly(tree, {itemFor(tree, ITEM_COMPOSITION, p.user.get())});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditPaste(); }, QStringLiteral("Paste"));
    EXPECT_TRUE(names(p.project->getCompositions(false)).contains(QStringLiteral("Housing (1)")));
    // The whole list is compared, not just its size, so a replaced or reordered child would be
    // noticed too.
    EXPECT_EQ(p.user->getCompositions(), housingChildren);

    // Paste into composition: the copy becomes a sub-composition of the selected one.
    (*w)->refreshProjectTree();
    // The item is looked up again after the refresh, so the selection does not rest on an item
    // pointer from before it.
    selectOnly(tree, {itemFor(tree, ITEM_COMPOSITION, p.user.get())});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditPasteCompositionToComposition(); }, QStringLiteral("Paste"));
    EXPECT_EQ(p.user->getCompositions().size(), housingChildren.size() + 1);
    // Numbering takes the whole project into account: "Housing (1)" sits at the top level, yet the
    // copy made inside the composition is still the second one. The new child is expected at the
    // end of the list.
    EXPECT_EQ(p.user->getCompositions().last()->getCompositionName(), QStringLiteral("Housing (2)"));
}

// The same paste slot as for compositions with another target rule: a copied composition lands
// beside the selected one, a copied model goes inside it.
TEST_F(MainFrameClipboard, aCopiedModelPastedOnACompositionGoesIntoIt)
{
    ModelProject p = openModel();
    QTreeWidget* tree = w->modelTree();
    selectOnly(tree, {itemFor(tree, ITEM_MODEL, p.childModel.get())});
    (*w)->slotEditCopy();
    ASSERT_TRUE(Clipboard::hasModels());

    const int topLevel = p.project->getCompositions(false).size();
    const int models = p.groupedA->getModels().size();
    selectOnly(tree, {itemFor(tree, ITEM_COMPOSITION, p.groupedA.get())});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditPaste(); }, QStringLiteral("Paste"));
    EXPECT_EQ(p.groupedA->getModels().size(), models + 1);
    // An unchanged top level shows that the model was not given a new composition of its own
    // there.
    EXPECT_EQ(p.project->getCompositions(false).size(), topLevel);
}

TEST_F(MainFrameClipboard, aCutCompositionPastedOnTheProjectMovesInOneStep)
{
    ModelProject p = openModel();
    QTreeWidget* tree = w->modelTree();
    selectOnly(tree, {itemFor(tree, ITEM_COMPOSITION, p.user.get())});
    (*w)->slotEditCut();
    // Cutting marks the content and leaves the project alone. The removal belongs to the paste,
    // which is why a single undo can bring the source back and take the copy out.
    ASSERT_TRUE(Clipboard::isCutModeOn());
    EXPECT_TRUE(p.project->getCompositions(false).contains(p.user)) << "cutting alone removes nothing";

    const int topLevel = p.project->getCompositions(false).size();
    // The first top-level item of the tree is the project, so no composition is the target here.
    selectOnly(tree, {tree->topLevelItem(0)});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditPaste(); }, QStringLiteral("Paste"));
    // The copy is in, the source out.
    const QList<CompositionPtr> top = p.project->getCompositions(false);
    EXPECT_FALSE(top.contains(p.user));
    // One in and one out leaves the size as it was. Together with the check above, this shows that
    // the pasted composition is a new object and not the source put back.
    EXPECT_EQ(top.size(), topLevel);
}

// A paste that finds no single target pastes nothing and says so in the log.
TEST_F(MainFrameClipboard, aPasteWithoutOneTargetLogsAndRecordsNothing)
{
    ModelProject p = openModel();
    QTreeWidget* tree = w->modelTree();
    selectOnly(tree, {itemFor(tree, ITEM_MODEL, p.childModel.get())});
    (*w)->slotEditCopy();

    struct Case
    {
        const char* name;
        QList<QTreeWidgetItem*> selection;
    };
    // The items are looked up once for both cases. That holds because neither case pastes anything
    // or refreshes the tree.
    const Case cases[] = {
        {"two compositions",
         {itemFor(tree, ITEM_COMPOSITION, p.user.get()), itemFor(tree, ITEM_COMPOSITION, p.groupedA.get())}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectOnly(tree, c.selection);
        // Created anew for each case, so the expected count is 1 both times and not 1 and then 2.
        zoktest::LogRecords log;
        expectNothingRecorded(p.project, [&] { (*w)->slotEditPaste(); });
        // The text has to match the logged message exactly, including its non-ASCII letter, hence
        // fromUtf8.
        EXPECT_EQ(log.count(EMessage::INFO, QString::fromUtf8("TODO: wklejanie do wielu elementów")), 1);
        // Stricter than the helper, which accepts a history that could be undone before: here the
        // copy must not have left a step either.
        EXPECT_FALSE(history(p.project)->isUndo());
    }
}

// A project with a published sheet: copying asks nothing, cut and paste answered No change nothing.
TEST_F(MainFrameClipboard, inAPublishedProjectCopyAsksNothingAndCutAndPasteAnsweredNoDoNothing)
{
    // The steps of openModel are written out so that the published sheet is in the project before
    // the project is shown.
    ModelProject p = makeModelProject();
    auto sheet = std::make_shared<Sheet>(0);
    sheet->setPublished(true, QStringLiteral("https://example.invalid/p/9"));
    p.project->addSheet(sheet);
    w->show3D(p.project);
    (*w)->refreshProjectTree();
    QTreeWidget* tree = w->modelTree();
    // Installed before the first action and kept to the end, so its list of seen dialogs adds up:
    // 0 after the copy, 1 after the cut, 3 after the two pastes.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

    selectOnly(tree, {itemFor(tree, ITEM_COMPOSITION, p.user.get())});
    (*w)->slotEditCopy();
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_TRUE(Clipboard::hasCompositions());

    // Emptied so that the check after the refused cut means something; the composition copied
    // above would still be there otherwise.
    Clipboard::clear();
    (*w)->slotEditCut();
    EXPECT_EQ(answerer.seen.size(), 1);
    EXPECT_TRUE(Clipboard::isEmpty());

    (*w)->slotEditCopy();
    // The copy just before fills the clipboard again, so it is the answer No that stops both
    // pastes and not a lack of content.
    expectNothingRecorded(p.project, [&] {
        (*w)->slotEditPaste();
        (*w)->slotEditPasteCompositionToComposition();
    });
    // One question from the cut and one from each paste. The second copy added none.
    EXPECT_EQ(answerer.seen.size(), 3);
    EXPECT_FALSE(history(p.project)->isUndo());
    EXPECT_TRUE(sheet->isPublished());
}

// ---- scheme

TEST_F(MainFrameClipboard, elementsOnTheClipboardPastedOnThreeSelectedElementsPasteOnce)
{
    SchemeProject p = openScheme();
    QTreeWidget* tree = w->electricTree();
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get())});
    (*w)->slotEditCopy();
    ASSERT_TRUE(Clipboard::hasElectricElements());

    const int elements = p.scheme->getElectricElements().size();
    const int compositions = p.project->getCompositions(false).size();
    // Several selected elements do not stop a paste in a scheme, unlike two selected compositions
    // in the 3D designer, where nothing is pasted.
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get()),
                      itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.libraryElement.get()),
                      itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.librarySymbolElement.get())});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditPaste(); }, QStringLiteral("Paste"));
    // One copy of the element with a composition of its own, not one per selected element.
    EXPECT_EQ(p.scheme->getElectricElements().size(), elements + 1);
    EXPECT_EQ(p.project->getCompositions(false).size(), compositions + 1);
    // The copy is taken as the last element of the scheme. It must have one connected node for
    // each node position of the source's symbol, so no terminal is missing.
    EXPECT_EQ(p.scheme->getElectricElements().last()->getConnectedNodes().size(),
              p.userElement->getElectricSymbol()->getNodePositions().size());
}

TEST_F(MainFrameClipboard, aPastedWireGetsTwoFreshEndNodesAndUndoTakesAllBack)
{
    SchemeProject p = openScheme();
    QTreeWidget* tree = w->electricTree();
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_WIRE, p.wire.get())});
    (*w)->slotEditCopy();

    const auto wiresBefore = p.scheme->getElectricWires();
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_WIRE, p.wire.get())});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditPaste(); }, QStringLiteral("Paste"));
    const auto wires = p.scheme->getElectricWires();
    ASSERT_EQ(wires.size(), wiresBefore.size() + 1);
    // The pasted wire is expected at the end of the list, after those that were there before.
    const auto pasted = wires.last();
    for (const auto& node : pasted->getConnectedNodes()) {
        // The copy must not hang on nodes that already exist in the scheme; sharing one would tie
        // the new wire to the old connections.
        EXPECT_NE(node, p.a2);
        EXPECT_NE(node, p.freeNode);
    }
    // Needed besides the loop, which would pass without checking anything if the wire had no
    // nodes.
    EXPECT_EQ(pasted->getConnectedNodes().size(), 2);
}

TEST_F(MainFrameClipboard, aCutLabelPastedOnAnElementGoesIntoItsSymbolAndTheSourceStays)
{
    SchemeProject p = openScheme();
    QTreeWidget* tree = w->electricTree();
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_LABEL, p.freeLabel2.get())});
    (*w)->slotEditCut();

    const int ownLabels = p.userElement->getElectricLabels()->size();
    const int elements = p.scheme->getElectricElements().size();
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get())});
    (*w)->slotEditPaste();
    // Nothing has been recorded in this project yet, because cutting alone adds no step, so the
    // first possible undo is the paste.
    ZOK_TRY_VERIFY(history(p.project)->isUndo(), 30000);
    EXPECT_EQ(history(p.project)->undoName(), QStringLiteral("Paste"));
    EXPECT_EQ(p.userElement->getElectricLabels()->size(), ownLabels + 1);
    // Here cut behaves like copy. A cut composition, wire or group leaves its place on paste, but
    // a label that goes into a symbol does not.
    EXPECT_TRUE(p.scheme->getElectricLabels().contains(p.freeLabel2)) << "a label into a symbol removes no source";
    EXPECT_EQ(p.scheme->getElectricElements().size(), elements) << "nothing else of the clipboard is pasted";

    (*w)->slotEditUndo();
    // Undo and redo are followed through the number of labels in the element: back to ownLabels,
    // then up by one again.
    ZOK_TRY_VERIFY(p.userElement->getElectricLabels()->size() == ownLabels, 30000);
    (*w)->slotEditRedo();
    ZOK_TRY_VERIFY(p.userElement->getElectricLabels()->size() == ownLabels + 1, 30000);
}

TEST_F(MainFrameClipboard, aCutWireAndGroupPastedInTheSchemeMoveInOneStep)
{
    SchemeProject p = openScheme();
    QTreeWidget* tree = w->electricTree();
    selectOnly(tree,
               {itemFor(tree, ITEM_ELECTRIC_WIRE, p.wire.get()), itemFor(tree, ITEM_ELECTRIC_GROUP, p.group.get())});
    (*w)->slotEditCut();

    const int wires = p.scheme->getElectricWires().size();
    const int groups = p.scheme->getElectricGroups().size();
    // The paste target is a block, which is not part of the cut content.
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_BLOCK, p.block.get())});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditPaste(); }, QStringLiteral("Paste"));
    EXPECT_FALSE(p.scheme->getElectricWires().contains(p.wire));
    EXPECT_FALSE(p.scheme->getElectricGroups().contains(p.group));
    // The copies make up for the removed sources, for example n wires + 1 pasted - 1 cut = n, so
    // equal sizes together with the missing sources mean a move.
    EXPECT_EQ(p.scheme->getElectricWires().size(), wires);
    EXPECT_EQ(p.scheme->getElectricGroups().size(), groups);
}

// ---- duplicate

TEST_F(MainFrameClipboard, duplicateCopiesTheSelectedCompositionInOneStepAndIgnoresWhatItCannotCopy)
{
    ModelProject p = openModel();
    QTreeWidget* tree = w->modelTree();

    selectOnly(tree, {itemFor(tree, ITEM_COMPOSITION, p.user.get())});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditDuplicate(); }, QStringLiteral("Duplicate"));
    EXPECT_TRUE(names(p.project->getCompositions(false)).contains(QStringLiteral("Housing (1)")));

    // A model gives nothing to duplicate: no step at all.
    (*w)->refreshProjectTree();
    selectOnly(tree, {itemFor(tree, ITEM_MODEL, p.userModel.get())});
    expectNothingRecorded(p.project, [&] { (*w)->slotEditDuplicate(); });
}

TEST_F(MainFrameClipboard, aDuplicatedElementGetsOneCompositionAndACopyWithNamedTerminalsOnEachScheme)
{
    SchemeProject p = makeSchemeProject();
    // Both schemes are opened because the duplicate must appear on each. The one with the selected
    // element is shown last.
    w->showScheme(p.project, p.second);
    w->showScheme(p.project, p.scheme);
    (*w)->refreshProjectTree();
    QTreeWidget* tree = w->electricTree();
    const int inScheme = p.scheme->getElectricElements().size();
    const int inSecond = p.second->getElectricElements().size();
    const int compositions = p.project->getCompositions(false).size();

    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get())});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditDuplicate(); }, QStringLiteral("Duplicate"));
    ASSERT_EQ(p.scheme->getElectricElements().size(), inScheme + 1);
    ASSERT_EQ(p.second->getElectricElements().size(), inSecond + 1);
    // One more composition, not two: the copies on both schemes stand for the same new
    // composition, as the comparison of their parents below confirms.
    EXPECT_EQ(p.project->getCompositions(false).size(), compositions + 1);
    const auto copy = p.scheme->getElectricElements().last();
    const auto other = p.second->getElectricElements().last();
    EXPECT_EQ(copy->getParentComposition(), other->getParentComposition());
    EXPECT_NE(copy->getParentComposition(), p.userComposition);
    // This local list hides the fixture's function of the same name for the rest of the test.
    const QList<QString> names = p.userElement->getElectricSymbol()->getNodeNames();
    for (const auto& element : {copy, other}) {
        const auto nodes = element->getConnectedNodes();
        // Fatal, because the loop below uses one index for both lists.
        ASSERT_EQ(nodes.size(), names.size());
        for (int i = 0; i < nodes.size(); ++i) {
            // Names are compared by position, so the right names in the wrong order fail as well.
            EXPECT_EQ(nodes.at(i)->getNodeName(), names.at(i));
            // The copy needs nodes of its own. Shared ones would connect it to whatever the source
            // is connected to.
            EXPECT_FALSE(p.userElement->getConnectedNodes().contains(nodes.at(i)));
        }
    }
}

TEST_F(MainFrameClipboard, aGroupDuplicatesWithItsMembersWhileAGroupedElementAloneGivesNothing)
{
    SchemeProject p = openScheme();
    QTreeWidget* tree = w->electricTree();

    // A member selected on its own is not duplicated: no step.
    QTreeWidgetItem* member = itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.grouped1.get());
    ASSERT_NE(member, nullptr);
    selectOnly(tree, {member});
    // Done before the group is duplicated, so that the check below can demand a history with
    // nothing to undo.
    expectNothingRecorded(p.project, [&] { (*w)->slotEditDuplicate(); });
    EXPECT_FALSE(history(p.project)->isUndo());

    const int groups = p.scheme->getElectricGroups().size();
    const int compositions = p.project->getCompositions(false).size();
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_GROUP, p.group.get())});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditDuplicate(); }, QStringLiteral("Duplicate"));
    ASSERT_EQ(p.scheme->getElectricGroups().size(), groups + 1);
    const auto copy = p.scheme->getElectricGroups().last();
    EXPECT_EQ(copy->getElectricElements().size(), p.group->getElectricElements().size());
    // Each member of the group gets its own new composition: a group of n elements adds n, all
    // within the one step.
    EXPECT_EQ(p.project->getCompositions(false).size(), compositions + p.group->getElectricElements().size());
}

TEST_F(MainFrameClipboard, sheetComponentsPasteAndDuplicateAsOneStepEach)
{
    SheetProject p = makeSheetProject();
    w->showSheet(p.project, p.sheet);
    (*w)->refreshProjectTree();
    QTreeWidget* tree = w->sheetTree();
    selectOnly(tree, {itemFor(tree, ITEM_SHEET_COMPONENT, p.text.get())});
    (*w)->slotEditCopy();

    const int components = p.sheet->getComponents()->size();
    // The other text is selected to show that the paste takes its content from the clipboard and
    // not from the selection.
    selectOnly(tree, {itemFor(tree, ITEM_SHEET_COMPONENT, p.text2.get())});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditPaste(); }, QStringLiteral("Paste"));
    EXPECT_EQ(p.sheet->getComponents()->size(), components + 1);

    (*w)->refreshProjectTree();
    selectOnly(tree, {itemFor(tree, ITEM_SHEET_COMPONENT, p.text2.get())});
    expectOneUndoableStep(
        p.project, [&] { (*w)->slotEditDuplicate(); }, QStringLiteral("Duplicate"));
    // Counted from the start of the test: one from the paste, which the helper left redone, and
    // one from the duplicate.
    EXPECT_EQ(p.sheet->getComponents()->size(), components + 2);
}

TEST_F(MainFrameClipboard, modelContentPastedInASchemeFailsWithItsMessageAndRecordsNothing)
{
    ModelProject m = openModel();
    selectOnly(w->modelTree(), {itemFor(w->modelTree(), ITEM_COMPOSITION, m.user.get())});
    (*w)->slotEditCopy();

    // A second project is opened in the same window. The clipboard keeps the composition copied
    // from the first, and the history checked below is that of the second.
    SchemeProject p = openScheme();
    QTreeWidget* tree = w->electricTree();
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get())});
    // The spy must exist before the paste, since it records just the signals sent after its
    // creation.
    QSignalSpy warnings((*w)->getCommandManager(), &CommandManager::showWarning);
    expectNothingRecorded(p.project, [&] {
        (*w)->slotEditPaste();
        // The wait is inside the action so that the helper compares history and bytes after the
        // failure has been reported, not while the paste may still be running.
        ZOK_TRY_VERIFY(!warnings.isEmpty(), 30000);
    });
    // Asked again because a failed wait leaves the lambda and not the test; first() below needs a
    // non-empty list.
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_EQ(warnings.first().first().toString(), QStringLiteral("Paste into model 3D designer is not possible!"));
    EXPECT_FALSE(history(p.project)->isUndo());
}

// ---- select all

TEST_F(MainFrameClipboard, selectAllTakesTheTopLevelOfTheModelAndOnlyLogsInTheComplexScheme)
{
    ModelProject p = openModel();
    (*w)->slotEditSelectAll();
    EXPECT_TRUE(p.user->isSelected());
    EXPECT_TRUE(p.group->isSelected());
    EXPECT_FALSE(p.child->isSelected()) << "a sub-composition is not top level";
    EXPECT_FALSE(p.groupedA->isSelected()) << "a grouped composition goes with its group";
    EXPECT_FALSE(p.project->isSelected());

    ComplexSchemeProject c = makeComplexSchemeProject();
    w->showComplex(c.project);
    (*w)->refreshProjectTree();
    // Selected by hand so that there is a selection to lose; otherwise an unchanged state could
    // not be told from a cleared one.
    c.project->setSelected(true);
    // Started after the project is shown, so messages from opening it do not enter the count.
    zoktest::LogRecords log;
    (*w)->slotEditSelectAll();
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Brak obsługi typu designera: 6")), 1);
    EXPECT_TRUE(c.project->isSelected()) << "the selection stays as it was";
}

// ---- find

TEST_F(MainFrameClipboard, findSelectsTheWholeTextOfTheLibrarySearch)
{
    // Found by its object name, so renaming the field in the form makes this null and the test
    // stops at the next line.
    auto* search = (*w)->findChild<QLineEdit*>(QStringLiteral("lineEditLibSearch"));
    ASSERT_NE(search, nullptr);
    search->setText(QStringLiteral("breaker"));
    // Makes sure no text is selected beforehand, so the selection checked below comes from the
    // find action.
    search->deselect();
    (*w)->slotEditFind();
    EXPECT_EQ(search->selectedText(), QStringLiteral("breaker"));
}

} // namespace
