// The main window's removal of the selected project-tree items: what each designer removes, which
// parts go by commands of their own, one undo step per gathered removal (undo and redo to the bytes),
// the open tool page that takes the removal over, and the item that is current afterwards.

#include "mainframeprojectsupport.h"
#include "mainframeselectionsupport.h"

#include "support/commandtestsupport.h"

#include "command/cmd/base.h"
#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "gui/toolbox/composition/operation/compositionoperation.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/sheet/basesheetedit.h"
#include "gui/toolbox/tbwidget.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "system/userinfo.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QSignalSpy>

#include <functional>

namespace {

using namespace projecttest;

// Drives the main window's removal slot on projects built by fixtures and judges the outcome by
// the model objects, the names on the project's undo history and byte snapshots. A test shows a
// project, refreshes its tree, selects items with selectOnly, usually takes a snapshot, and then
// calls remove(), which returns once the command queue is drained. The window in w is shared by
// the helpers and is built by window() on first use. Table-driven tests reset it at the start of a
// case, so that case begins with a new window and refills its tree before looking items up.
class MainFrameRemove : public ::testing::Test
{
protected:
    // The setting is written before a window exists: window() builds one only when a test asks for
    // it, so the value is already in place while the window is being constructed.
    void SetUp() override { settings.set(QStringLiteral("Project/Visible composition"), true); }
    void TearDown() override
    {
        // w is empty if a test never asked for a window or stopped between a reset and the next
        // window() call. Draining first matters after a failed assertion, which can leave a test
        // early with commands still queued. The result is ignored, as there is nothing left to
        // check.
        if (w)
            cmdtest::waitDrained(*(*w)->getCommandManager());
        // Destroys the window here, while the settings scope and the rest of the fixture are still
        // alive.
        w.reset();
    }

    ProjectWindow& window()
    {
        // Builds the window on the first call and again on the first call after w.reset(). A
        // reference taken earlier dangles after a reset, so the loops fetch a new one for every
        // case.
        if (!w)
            w = std::make_unique<ProjectWindow>();
        return *w;
    }

    // A fatal assertion in here leaves only this helper, not the calling test. If the second of
    // three items is null, the first stays selected, the third is not reached, and the test goes
    // on with the failure recorded.
    static void selectOnly(QTreeWidget* tree, const QList<QTreeWidgetItem*>& items)
    {
        // Clears what an earlier step selected, so that a second removal in the same test does not
        // take in the first one's items.
        tree->clearSelection();
        for (QTreeWidgetItem* item : items) {
            // Catches an item lookup that found nothing before the pointer is used.
            ASSERT_NE(item, nullptr);
            item->setSelected(true);
        }
    }

    /// Runs the removal as the Delete key does and waits until its commands have run.
    void remove()
    {
        (*w)->slotEditRemove();
        // The slot may return before its commands have run. Reading the history or taking a
        // snapshot without this wait could see the project half changed.
        ASSERT_TRUE(cmdtest::waitDrained(*(*w)->getCommandManager()));
    }

    // May give null for a project without a history, so callers have to test the result, as
    // steps() does.
    CommandsHistory* history(const ProjectPtr& project) const
    {
        return (*w)->getHistoryManager()->getProjectHistory(project);
    }

    /// The names of the project's undo steps, oldest first.
    QStringList steps(const ProjectPtr& project) const
    {
        // Stays empty both when the project has no history and when its history holds no done
        // step. Tests that expect no removal accept either state.
        QStringList names;
        // Stops at the history's current index instead of its full length. After one removal the
        // index is 1 and only the command at 0 is named; commands past the index are not listed.
        if (CommandsHistory* h = history(project))
            for (int i = 0; i < h->getCurrentIndex(); ++i)
                names << h->commandAt(i)->getName();
        return names;
    }

    /// Undoes the steps (by the window's undo) back to before, then redoes them to after.
    void checkUndoRedo(const ProjectPtr& project, int count, const cmdtest::Snapshot& before,
                       const cmdtest::Snapshot& after)
    {
        // The count has to match the number of steps made between the two snapshots. With two
        // steps, as for a symbol label removed together with a block, the first snapshot is
        // compared only after both undos.
        for (int i = 0; i < count; ++i) {
            (*w)->slotEditUndo();
            // Every undo is drained before the next is asked for, so a later one starts from a
            // settled project.
            ASSERT_TRUE(cmdtest::waitDrained(*(*w)->getCommandManager()));
        }
        // Snapshots leave the selection out, so a difference in what is selected after an undo
        // does not count as a difference in the project.
        EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshotWithoutSelection(*project)));
        for (int i = 0; i < count; ++i) {
            (*w)->slotEditRedo();
            // The redo goes through the command queue too, so it needs the same wait before the
            // next redo or the final comparison.
            ASSERT_TRUE(cmdtest::waitDrained(*(*w)->getCommandManager()));
        }
        // The project is left in its redone state, with the removal in force. Checks that follow a
        // call to this helper start from there.
        EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshotWithoutSelection(*project)));
    }

    /// The messages the status tip shows, oldest first.
    QStringList statusMessages() const
    {
        QStringList texts;
        // Prepending reverses the order in which the tip frame hands out its messages.
        for (MessageTip* message : (*w)->getStatusTip()->getTipFrame()->getMessages())
            texts.prepend(message->getMessageLabel()->text());
        return texts;
    }

    // Declared before the window on purpose of order: members are destroyed in reverse, so the
    // settings scope outlasts a window that is still held when the fixture goes.
    viewtest::SettingsScope settings;
    // Reaching the main window takes two steps: *w gives the ProjectWindow, and its arrow operator
    // gives the window whose slots and managers are used.
    std::unique_ptr<ProjectWindow> w;
};

// ---- 3D designer

TEST_F(MainFrameRemove, theModelTreeRemovesCompositionsGroupsAndModelsInOneStepEachAndUndoesToTheBytes)
{
    // The select function runs only after the tree has been filled, since the items do not exist
    // when the table is built. An empty steps list means that the removal must change nothing;
    // otherwise it gives the expected names, oldest first.
    struct Case
    {
        const char* name;
        std::function<QList<QTreeWidgetItem*>(QTreeWidget*, const ModelProject&, const CompositionPtr&)> select;
        QStringList steps;
        std::function<void(const ModelProject&, const CompositionPtr&)> check;
    };
    // The select functions capture this helper by reference, so it has to stay in scope for as
    // long as the table is used.
    const auto item = [](QTreeWidget* tree, int kind, const void* object) { return itemFor(tree, kind, object); };
    const Case cases[] = {
        {"a composition and its own sub-composition",
         [&](QTreeWidget* t, const ModelProject& p, const CompositionPtr&) {
             return QList<QTreeWidgetItem*>{item(t, ITEM_COMPOSITION, p.user.get()),
                                            item(t, ITEM_COMPOSITION, p.child.get())};
         },
         {QStringLiteral("Remove compositions")},
         [](const ModelProject& p, const CompositionPtr&) {
             // The fixture's own shared pointers keep removed compositions and models alive, so
             // their lists can still be read after the project has let them go.
             EXPECT_FALSE(p.project->getCompositions(true).contains(p.user));
             // The sub-composition went with its composition, not on its own.
             EXPECT_TRUE(p.user->getCompositions().contains(p.child));
         }},
        {"a sub-composition below a library composition",
         [&](QTreeWidget* t, const ModelProject&, const CompositionPtr& libraryChild) {
             // Only the inner composition is selected. It has to stay, with no undo step and no
             // status message, while the next case shows that the library composition as a whole
             // can be removed.
             return QList<QTreeWidgetItem*>{item(t, ITEM_COMPOSITION, libraryChild.get())};
         },
         {},
         [](const ModelProject& p, const CompositionPtr& libraryChild) {
             EXPECT_TRUE(p.library->getCompositions().contains(libraryChild));
         }},
        {"the library composition itself",
         [&](QTreeWidget* t, const ModelProject& p, const CompositionPtr&) {
             return QList<QTreeWidgetItem*>{item(t, ITEM_COMPOSITION, p.library.get())};
         },
         {QStringLiteral("Remove compositions")},
         [](const ModelProject& p, const CompositionPtr&) {
             EXPECT_FALSE(p.project->getCompositions(true).contains(p.library));
         }},
        {"a composition group",
         [&](QTreeWidget* t, const ModelProject& p, const CompositionPtr&) {
             return QList<QTreeWidgetItem*>{item(t, ITEM_COMPOSITION_GROUP, p.group.get())};
         },
         {QStringLiteral("Remove compositions")},
         [](const ModelProject& p, const CompositionPtr&) {
             EXPECT_FALSE(p.project->getCompositionGroups().contains(p.group));
         }},
        {"two models of two compositions",
         [&](QTreeWidget* t, const ModelProject& p, const CompositionPtr&) {
             // The models have different owners, yet the selection is expected to make one step,
             // so a single undo must put both back in their own compositions.
             return QList<QTreeWidgetItem*>{item(t, ITEM_MODEL, p.userModel.get()),
                                            item(t, ITEM_MODEL, p.childModel.get())};
         },
         {QStringLiteral("Remove models")},
         [](const ModelProject& p, const CompositionPtr&) {
             EXPECT_FALSE(p.user->getModels().contains(p.userModel));
             EXPECT_FALSE(p.child->getModels().contains(p.childModel));
             // An unselected model of the same composition stays, which shows that the removal
             // takes the chosen models and not the whole list.
             EXPECT_TRUE(p.user->getModels().contains(p.hiddenModel));
         }},
        {"a model and a composition",
         [&](QTreeWidget* t, const ModelProject& p, const CompositionPtr&) {
             // A mixed selection gets a step name of its own, neither the one for models nor the
             // one for compositions, and both kinds share that one step.
             return QList<QTreeWidgetItem*>{item(t, ITEM_MODEL, p.userModel.get()),
                                            item(t, ITEM_COMPOSITION, p.privateLib.get())};
         },
         {QStringLiteral("Remove components")},
         [](const ModelProject& p, const CompositionPtr&) {
             EXPECT_FALSE(p.user->getModels().contains(p.userModel));
             EXPECT_FALSE(p.project->getCompositions(true).contains(p.privateLib));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the last case's window before the new project is made, so no tree, history or
        // status message carries over into this case.
        w.reset();
        ProjectWindow& pw = window();
        ModelProject p = makeModelProject();
        CompositionPtr libraryChild = namedComposition(QStringLiteral("Terminal insert"), fixtureLibraryCuid());
        // The inner composition is added before the project is shown, so the tree is filled with
        // it and the second case can find its item.
        p.project->addCompositionToComposition(p.library, libraryChild, true, false);
        pw.show3D(p.project);
        pw->refreshProjectTree();
        selectOnly(pw.modelTree(), c.select(pw.modelTree(), p, libraryChild));
        // Taken after the project has been shown and the items selected. Whatever showing it may
        // have changed is then part of the starting state and is not blamed on the removal.
        const cmdtest::Snapshot before = cmdtest::snapshotWithoutSelection(*p.project);

        remove();

        EXPECT_EQ(steps(p.project), c.steps);
        EXPECT_TRUE(statusMessages().isEmpty()) << statusMessages().join(QLatin1Char('|')).toStdString();
        c.check(p, libraryChild);
        // With no step there is nothing to undo, so the case ends by comparing the bytes with the
        // state before.
        if (c.steps.isEmpty()) {
            EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshotWithoutSelection(*p.project)));
            continue;
        }
        // The last argument is evaluated before the helper is entered, so the snapshot holds the
        // state right after the removal and before the first undo.
        checkUndoRedo(p.project, c.steps.size(), before, cmdtest::snapshotWithoutSelection(*p.project));
    }
}

TEST_F(MainFrameRemove, theFollowUpItemTakenBeforeTheRemovalBecomesCurrentInTheRebuiltTree)
{
    // The follow-up path names the place the removed items leave behind, as the tree counts it before
    // the removal: a block takes the sibling before it, scattered items the sibling after the first gap,
    // and the first child its parent.
    struct Case
    {
        const char* name;
        // Indexes into the list of parts as it stood before the removal, from 0 to 4.
        QList<int> removed;
        QString current;
    };
    // Worked through for five parts: without 1 and 2 the parts left are 0, 3 and 4, and row 0 is
    // Part 0. Without 1 and 4 they are 0, 2 and 3; the first gap was row 2, which now holds Part
    // 3. Without 0 no sibling comes before the gap, so the project's own item is expected.
    const Case cases[] = {
        {"a block of two", {1, 2}, QStringLiteral("Part 0")},
        {"two apart", {1, 4}, QStringLiteral("Part 3")},
        {"the first child", {0}, QStringLiteral("Big project")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.reset();
        ProjectWindow& pw = window();
        auto project = manyCompositionsProject(5, false);
        pw.show3D(project);
        pw->refreshProjectTree();
        // This copy is taken before the removal and keeps the original numbering, so the same
        // indexes still name the removed parts afterwards.
        const QList<CompositionPtr> parts = project->getCompositions(true);
        // The indexes in the table reach 4, so a shorter list has to stop the test before
        // parts.at() is called.
        ASSERT_EQ(parts.size(), 5);
        QList<QTreeWidgetItem*> items;
        for (int index : c.removed)
            items << itemFor(pw.modelTree(), ITEM_COMPOSITION, parts.at(index).get());
        selectOnly(pw.modelTree(), items);

        remove();

        for (int index : c.removed)
            EXPECT_FALSE(project->getCompositions(true).contains(parts.at(index)));
        // The tree has been rebuilt by now, so the items collected above must not be used again.
        // The current item is looked up afresh and compared by its text.
        ASSERT_NE(pw.modelTree()->currentItem(), nullptr);
        EXPECT_EQ(pw.modelTree()->currentItem()->text(0), c.current);
    }
}

// ---- scheme designers

TEST_F(MainFrameRemove, anElementTakesItsTopLibraryCompositionOutOfTheProjectAndEverySchemeOfTheTab)
{
    ProjectWindow& pw = window();
    SchemeProject p = makeSchemeProject();
    // A pole inside the library breaker, with the breaker's symbol, drawn on both schemes.
    CompositionPtr pole = namedComposition(QStringLiteral("Breaker pole"), fixtureLibraryCuid());
    // The pole gets a symbol and is nested in the library composition before its elements are
    // placed and the schemes are shown.
    pole->setElectricSymbol(std::make_shared<ElectricSymbol>(), ElectricSymbol::FIRST_SYMBOL);
    p.project->addCompositionToComposition(p.libraryComposition, pole, true, false);
    auto poleElement = placeElementOf(*p.scheme, 30, 60.0f, 0.0f, pole);
    auto poleInSecond = placeElementOf(*p.second, 31, 60.0f, 30.0f, pole);
    // Both schemes are opened, the second one first, so that the first is the one shown last and
    // its tree holds the element selected below.
    pw.showScheme(p.project, p.second);
    pw.showScheme(p.project, p.scheme);
    pw->refreshProjectTree();
    // One element on one scheme is the whole selection. The removal has to climb from the pole to
    // the library composition around it and then take the pole's element off the other scheme as
    // well.
    selectOnly(pw.electricTree(), {itemFor(pw.electricTree(), ITEM_ELECTRIC_ELEMENT, poleElement.get())});
    const cmdtest::Snapshot before = cmdtest::snapshotWithoutSelection(*p.project);

    remove();

    // The step is named after compositions although a scheme element was selected, because the
    // element's composition is what leaves the project.
    EXPECT_EQ(steps(p.project), QStringList{QStringLiteral("Remove compositions")});
    EXPECT_FALSE(p.project->getCompositions(true).contains(p.libraryComposition));
    EXPECT_TRUE(p.project->getCompositions(true).contains(p.userComposition));
    EXPECT_FALSE(p.scheme->getElectricElements().contains(poleElement));
    EXPECT_FALSE(p.second->getElectricElements().contains(poleInSecond));
    // The other element stands for a composition of its own, which stays in the project, so it
    // must stay on the scheme.
    EXPECT_TRUE(p.scheme->getElectricElements().contains(p.userElement));
    // The bytes cover both schemes: undo brings both elements back, redo takes them off again.
    checkUndoRedo(p.project, 1, before, cmdtest::snapshotWithoutSelection(*p.project));
    // The helper ends with a redo, so the element is gone again here. One more undo then allows
    // the two elements to be checked by name, not only through the bytes.
    EXPECT_FALSE(p.second->getElectricElements().contains(poleInSecond));
    (*w)->slotEditUndo();
    ASSERT_TRUE(cmdtest::waitDrained(*(*w)->getCommandManager()));
    EXPECT_TRUE(p.scheme->getElectricElements().contains(poleElement));
    EXPECT_TRUE(p.second->getElectricElements().contains(poleInSecond));
}

TEST_F(MainFrameRemove, schemeItemsGoByTheirOwnRulesSymbolPartsFirstAndBusyNodesStay)
{
    // The steps list also fixes the order of the commands. An empty one marks an item that must
    // stay, without a status message.
    struct Case
    {
        const char* name;
        std::function<QList<QTreeWidgetItem*>(QTreeWidget*, const SchemeProject&)> select;
        QStringList steps;
        std::function<void(const SchemeProject&)> check;
    };
    const Case cases[] = {
        {"a symbol label with a block",
         [](QTreeWidget* t, const SchemeProject& p) {
             // The block comes first in the selection, yet the label's step is expected first. The
             // label belongs to the symbol and goes by its own command, so this selection makes
             // two steps and takes two undos.
             return QList<QTreeWidgetItem*>{itemFor(t, ITEM_ELECTRIC_BLOCK, p.block.get()),
                                            itemFor(t, ITEM_ELECTRIC_LABEL, p.ownLabel.get())};
         },
         {QStringLiteral("Remove label from symbol"), QStringLiteral("Remove electric component")},
         [](const SchemeProject& p) {
             EXPECT_FALSE(p.userElement->getElectricLabels()->contains(p.ownLabel));
             EXPECT_FALSE(p.scheme->getElectricBlocks().contains(p.block));
             EXPECT_TRUE(p.scheme->getElectricElements().contains(p.userElement));
         }},
        {"a symbol figure",
         [](QTreeWidget* t, const SchemeProject& p) {
             // value(0) gives an empty pointer for a symbol without figures, where at(0) would
             // read past the end of the list.
             return QList<QTreeWidgetItem*>{
                 itemFor(t, ITEM_FIGURE2D, p.userElement->getElectricSymbol()->getFigures().value(0).get())};
         },
         {QStringLiteral("Remove figure")},
         [](const SchemeProject& p) { EXPECT_TRUE(p.userElement->getElectricSymbol()->getFigures().isEmpty()); }},
        {"a symbol node held by its element alone",
         [](QTreeWidget* t, const SchemeProject& p) {
             return QList<QTreeWidgetItem*>{itemFor(t, ITEM_ELECTRIC_NODE, p.a1.get())};
         },
         {QStringLiteral("Remove node")},
         [](const SchemeProject& p) {
             // The node is listed twice, by its element and by the scheme, and one step has to
             // take it out of both.
             EXPECT_FALSE(p.userElement->getConnectedNodes().contains(p.a1));
             EXPECT_FALSE(p.scheme->getElectricNodes().contains(p.a1));
         }},
        {"an element whose composition is gone",
         [](QTreeWidget* t, const SchemeProject& p) {
             // Without a composition to remove, the element itself goes as an electric component.
             // An element that still has its composition is removed through that composition
             // instead.
             return QList<QTreeWidgetItem*>{itemFor(t, ITEM_ELECTRIC_ELEMENT, p.orphanElement.get())};
         },
         {QStringLiteral("Remove electric component")},
         [](const SchemeProject& p) {
             EXPECT_FALSE(p.scheme->getElectricElements().contains(p.orphanElement));
             EXPECT_TRUE(p.scheme->getElectricElements().contains(p.userElement));
         }},
        {"an electric group",
         [](QTreeWidget* t, const SchemeProject& p) {
             return QList<QTreeWidgetItem*>{itemFor(t, ITEM_ELECTRIC_GROUP, p.group.get())};
         },
         {QStringLiteral("Remove electric component")},
         [](const SchemeProject& p) {
             // The group goes, and with it the composition its elements stand for.
             EXPECT_FALSE(p.scheme->getElectricGroups().contains(p.group));
             EXPECT_FALSE(p.project->getCompositions(true).contains(p.userComposition));
             EXPECT_TRUE(p.project->getCompositions(true).contains(p.symbolComposition));
         }},
        {"a symbol node with a wire on it",
         [](QTreeWidget* t, const SchemeProject& p) {
             // This node differs from the one above by the wire attached to it. It must stay in
             // both lists, and the selection must leave no step behind.
             return QList<QTreeWidgetItem*>{itemFor(t, ITEM_ELECTRIC_NODE, p.a2.get())};
         },
         {},
         [](const SchemeProject& p) {
             EXPECT_TRUE(p.userElement->getConnectedNodes().contains(p.a2));
             EXPECT_TRUE(p.scheme->getElectricNodes().contains(p.a2));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.reset();
        ProjectWindow& pw = window();
        SchemeProject p = makeSchemeProject();
        pw.showScheme(p.project, p.scheme);
        pw->refreshProjectTree();
        selectOnly(pw.electricTree(), c.select(pw.electricTree(), p));
        const cmdtest::Snapshot before = cmdtest::snapshotWithoutSelection(*p.project);

        remove();

        EXPECT_EQ(steps(p.project), c.steps);
        EXPECT_TRUE(statusMessages().isEmpty()) << statusMessages().join(QLatin1Char('|')).toStdString();
        c.check(p);
        // The node with a wire is the case that ends here: no step was made, so the bytes must
        // equal those from before.
        if (c.steps.isEmpty()) {
            EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshotWithoutSelection(*p.project)));
            continue;
        }
        // The count is taken from the table, so the case with a label and a block undoes both of
        // its steps before the first comparison.
        checkUndoRedo(p.project, c.steps.size(), before, cmdtest::snapshotWithoutSelection(*p.project));
    }
}

TEST_F(MainFrameRemove, aWireInEditStaysWithAWarningWhileTheOtherItemsGo)
{
    ProjectWindow& pw = window();
    SchemeProject p = makeSchemeProject();
    pw.showScheme(p.project, p.scheme);
    pw->refreshProjectTree();
    selectOnly(pw.electricTree(), {itemFor(pw.electricTree(), ITEM_ELECTRIC_WIRE, p.wire.get()),
                                   itemFor(pw.electricTree(), ITEM_ELECTRIC_LABEL, p.freeLabel1.get())});
    // Puts the wire into the state that the removal treats as being edited. This comes after the
    // tree was filled and the items selected, so only the removal itself meets the blocked wire.
    p.wire->blockSerialization();
    // Recording starts just before the removal, so the count below is not raised by messages from
    // showing the project.
    zoktest::LogRecords log;

    remove();

    // A single step for the free label: the wire that was refused adds no step and does not stop
    // the rest of the selection.
    EXPECT_EQ(steps(p.project), QStringList{QStringLiteral("Remove electric component")});
    EXPECT_TRUE(p.scheme->getElectricWires().contains(p.wire));
    EXPECT_FALSE(p.scheme->getElectricLabels().contains(p.freeLabel1));
    // The refusal is reported in two places, once in the log and once in the status tip, with
    // different texts. Both are checked so that neither can be dropped or doubled unnoticed.
    EXPECT_EQ(log.count(EMessage::INFO, QString::fromUtf8("Przewód będący w edycji - nie można go usunąć")), 1);
    EXPECT_EQ(statusMessages(), QStringList{QStringLiteral("Electric wire cannot be removed")});
}

// ---- sheet designer

TEST_F(MainFrameRemove, aSheetComponentGoesWithItsClonesAndADescriptionItemByItself)
{
    // There is no steps field, because both cases expect the same single step.
    struct Case
    {
        const char* name;
        std::function<QTreeWidgetItem*(QTreeWidget*, const SheetProject&)> select;
        std::function<void(const SheetProject&)> check;
    };
    const Case cases[] = {
        {"one of two clones",
         [](QTreeWidget* t, const SheetProject& p) {
             // The tree may hold an item for either clone. If the lookup for the first gives null,
             // the second is taken, and the expected result is the same for both.
             QTreeWidgetItem* item = itemFor(t, ITEM_SHEET_COMPONENT, p.cloneA.get());
             return item ? item : itemFor(t, ITEM_SHEET_COMPONENT, p.cloneB.get());
         },
         [](const SheetProject& p) {
             // Only one clone was selected, but both have to be gone.
             EXPECT_FALSE(p.sheet->getComponents()->contains(p.cloneA));
             EXPECT_FALSE(p.sheet->getComponents()->contains(p.cloneB));
             EXPECT_TRUE(p.sheet->getComponents()->contains(p.text));
         }},
        {"a description item",
         [](QTreeWidget* t, const SheetProject& p) { return itemFor(t, ITEM_DESCRIPTION_ITEM, p.item1.get()); },
         [](const SheetProject& p) {
             // Only the chosen entry leaves the description; its neighbour and the description
             // component itself stay on the sheet.
             EXPECT_FALSE(p.description->getItems()->contains(p.item1));
             EXPECT_TRUE(p.description->getItems()->contains(p.item2));
             EXPECT_TRUE(p.sheet->getComponents()->contains(p.description));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.reset();
        ProjectWindow& pw = window();
        SheetProject p = makeSheetProject();
        pw.showSheet(p.project, p.sheet);
        pw->refreshProjectTree();
        selectOnly(pw.sheetTree(), {c.select(pw.sheetTree(), p)});
        const cmdtest::Snapshot before = cmdtest::snapshotWithoutSelection(*p.project);

        remove();

        EXPECT_EQ(steps(p.project), QStringList{QStringLiteral("Remove sheet component")});
        c.check(p);
        checkUndoRedo(p.project, 1, before, cmdtest::snapshotWithoutSelection(*p.project));
    }
}

TEST_F(MainFrameRemove, aPublishedProjectAnsweredNoKeepsEverything)
{
    ProjectWindow& pw = window();
    ModelProject p = makeModelProject();
    auto sheet = std::make_shared<Sheet>(p.project.get(), 4);
    sheet->setLabelParameterValue(QStringLiteral("sheetNumber"), QStringLiteral("K-7"));
    // One published sheet is enough to bring up the question, even though the item to be removed
    // is a composition and not the sheet.
    sheet->setPublished(true, QStringLiteral("https://example.invalid/p/7"));
    p.project->addSheet(sheet);
    pw.show3D(p.project);
    pw->refreshProjectTree();
    selectOnly(pw.modelTree(), {itemFor(pw.modelTree(), ITEM_COMPOSITION, p.user.get())});
    // The outline keeps the tree's content as text, so it can be compared later even if the items
    // themselves have been rebuilt.
    const QStringList treeBefore = outline(pw.modelTree());
    const cmdtest::Snapshot before = cmdtest::snapshotWithoutSelection(*p.project);
    // Has to exist before the removal starts: the question is modal, and the slot would wait in it
    // with nobody to answer.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

    remove();

    // Exactly one question is expected. The size is asserted first because the next line reads
    // entry 0.
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Project is published"));
    EXPECT_TRUE(steps(p.project).isEmpty());
    EXPECT_TRUE(sheet->isPublished());
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshotWithoutSelection(*p.project)));
    EXPECT_EQ(outline(pw.modelTree()), treeBefore);
}

// ---- complex scheme designer and kinds a designer cannot remove

TEST_F(MainFrameRemove, theComplexSchemeRemovesItsItemsAsElectricComponentsInOneStep)
{
    ProjectWindow& pw = window();
    ComplexSchemeProject p = makeComplexSchemeProject();
    Designer* designer = pw.showComplex(p.project);
    ASSERT_NE(designer, nullptr);
    // Confirms which designer is active before its tree is used, so a wrong designer fails here
    // and not in a confusing item lookup.
    ASSERT_EQ(designer->getDesignerType(), Designer::DESIGNER_COMPLEX);
    pw->refreshProjectTree();
    // Three kinds of item are selected together, and all of them have to fit into one step of the
    // same name.
    selectOnly(pw.complexTree(), {itemFor(pw.complexTree(), ITEM_ELECTRIC_BLOCK, p.block.get()),
                                  itemFor(pw.complexTree(), ITEM_ELECTRIC_LABEL, p.label.get()),
                                  itemFor(pw.complexTree(), ITEM_ELECTRIC_ELEMENT, p.element.get())});
    const cmdtest::Snapshot before = cmdtest::snapshotWithoutSelection(*p.project);

    remove();

    EXPECT_EQ(steps(p.project), QStringList{QStringLiteral("Remove electric component")});
    EXPECT_FALSE(p.scheme->getElectricBlocks().contains(p.block));
    EXPECT_FALSE(p.scheme->getElectricLabels().contains(p.label));
    EXPECT_FALSE(p.scheme->getElectricElements().contains(p.element));
    EXPECT_TRUE(p.scheme->getComplexElements().contains(p.second));
    // Leaves the first removal redone, so its step still counts when the second removal adds
    // another.
    checkUndoRedo(p.project, 1, before, cmdtest::snapshotWithoutSelection(*p.project));

    // A complex element goes the same way. (Its undo is left out here: the complex scheme does not give
    // the element's id number back on removal, so the element returns with a new one.)
    selectOnly(pw.complexTree(), {itemFor(pw.complexTree(), ITEM_COMPLEX_ELEMENT, p.second.get())});
    remove();
    // The history carries on from the first part of the test, so the expected list holds both
    // steps, the older one first.
    EXPECT_EQ(steps(p.project),
              (QStringList{QStringLiteral("Remove electric component"), QStringLiteral("Remove electric component")}));
    EXPECT_FALSE(p.scheme->getComplexElements().contains(p.second));
    EXPECT_TRUE(p.scheme->getComplexElements().contains(p.first));
}

TEST_F(MainFrameRemove, aKindTheDesignerCannotRemoveIsLoggedWhileTheOtherItemsGo)
{
    // Every case pairs an item the designer cannot remove with one that it can. The warning is the
    // log text for the first, the step the name expected for the second.
    struct Case
    {
        const char* name;
        /// Shows the project and gives its tree and the removable item; the step it makes.
        std::function<std::pair<QTreeWidget*, QTreeWidgetItem*>(ProjectWindow&)> show;
        QString step;
        QString warning;
    };
    // All four projects are made once, ahead of the loop, and the table's functions capture them
    // by reference. They therefore outlive the windows that are replaced from case to case.
    ModelProject model = makeModelProject();
    SchemeProject scheme = makeSchemeProject();
    SheetProject sheet = makeSheetProject();
    ComplexSchemeProject complex = makeComplexSchemeProject();
    const Case cases[] = {
        {"3D",
         [&](ProjectWindow& pw) {
             pw.show3D(model.project);
             pw->refreshProjectTree();
             return std::make_pair<QTreeWidget*, QTreeWidgetItem*>(
                 pw.modelTree(), itemFor(pw.modelTree(), ITEM_COMPOSITION, model.user.get()));
         },
         QStringLiteral("Remove compositions"),
         QStringLiteral("Brak obslugi usuniecia obiektu modelu: void MainFrame::slotEditRemove()")},
        {"electric scheme",
         [&](ProjectWindow& pw) {
             pw.showScheme(scheme.project, scheme.scheme);
             pw->refreshProjectTree();
             return std::make_pair<QTreeWidget*, QTreeWidgetItem*>(
                 pw.electricTree(), itemFor(pw.electricTree(), ITEM_ELECTRIC_BLOCK, scheme.block.get()));
         },
         QStringLiteral("Remove electric component"),
         QStringLiteral("Brak obslugi usuniecia obiektu elektrycznego: 1004")},
        {"sheet",
         [&](ProjectWindow& pw) {
             pw.showSheet(sheet.project, sheet.sheet);
             pw->refreshProjectTree();
             return std::make_pair<QTreeWidget*, QTreeWidgetItem*>(
                 pw.sheetTree(), itemFor(pw.sheetTree(), ITEM_SHEET_COMPONENT, sheet.text.get()));
         },
         QStringLiteral("Remove sheet component"), QString::fromUtf8("Brak obsługi usuniecia komponentu wydruku")},
        {"complex scheme",
         [&](ProjectWindow& pw) {
             pw.showComplex(complex.project);
             pw->refreshProjectTree();
             return std::make_pair<QTreeWidget*, QTreeWidgetItem*>(
                 pw.complexTree(), itemFor(pw.complexTree(), ITEM_ELECTRIC_BLOCK, complex.block.get()));
         },
         QStringLiteral("Remove electric component"),
         QString::fromUtf8("Brak obsługi usuniecia komponentu schematu kompleksowego")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.reset();
        ProjectWindow& pw = window();
        const auto shown = c.show(pw);
        // The same kind of item is used for all four designers. It is made by hand for the shown
        // tree, not looked up in it.
        QTreeWidgetItem* odd = selectiontest::looseItem(shown.first, ITEM_FIGURE, model.user);
        selectOnly(shown.first, {odd, shown.second});
        zoktest::LogRecords log;

        remove();

        // One warning for one such item: zero would mean that it was skipped silently.
        EXPECT_EQ(log.count(EMessage::WARN, c.warning), 1);
        // The case itself decides which project is shown, so the loop asks the manager for the
        // current one instead of naming it.
        const ProjectPtr project = pw.manager.getCurrent();
        ASSERT_NE(project, nullptr);
        // The one step comes from the removable item, which shows that the other one did not end
        // the removal early.
        EXPECT_EQ(steps(project), QStringList{c.step});
    }
}

// ---- open tool pages

/// A hole-cut style operation page that records the deletes handed to it.
class RecordingOperation : public CompositionOperation
{
public:
    RecordingOperation(Designer* designer, CompositionPtr composition)
        : CompositionOperation({}, designer, std::move(composition), nullptr, nullptr, false)
    {
    }
    // Only counts the call and removes nothing. That is why the project's bytes must stay the same
    // even when the page takes the removal over.
    void actionDelete() override { ++deletes; }
    int deletes = 0;
};

TEST_F(MainFrameRemove, anOpenToolPageTakesTheRemovalOrRefusesItAndTheTreeStaysUntouched)
{
    struct Case
    {
        const char* name;
        TBWidget::EditWidgetType kind;
        // True if the page should receive the delete; false if the removal should be refused with
        // a message to the user.
        bool handedOver;
    };
    const Case cases[] = {
        {"a composition operation page", TBWidget::CompositionOperationType, true},
        {"an electric scheme page", TBWidget::ElectricSchemeType, false},
        {"an electric figure page", TBWidget::ElectricFigureType, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.reset();
        ProjectWindow& pw = window();
        ModelProject p = makeModelProject();
        Designer* designer = pw.show3D(p.project);
        pw->refreshProjectTree();
        // The same panel class is used for every case and only the kind given to the dialog
        // manager changes, so the choice between handing over and refusing has to follow from that
        // kind. The panel must outlive the removal, as its counter is read afterwards.
        auto* panel = new RecordingOperation(designer, p.user);
        pw->getDialogManager()->createNewDialog(designer, c.kind, TBWidget::ButtonOk | TBWidget::ButtonCancel, panel,
                                                QStringLiteral("Edit"));
        // Without an open page the removal would take its normal path, so the case would no longer
        // test what it is meant to.
        ASSERT_NE(pw->getDialogManager()->getCurrentTBWidget(), nullptr);
        selectOnly(pw.modelTree(), {itemFor(pw.modelTree(), ITEM_COMPOSITION, p.user.get())});
        const QStringList treeBefore = outline(pw.modelTree());
        const cmdtest::Snapshot before = cmdtest::snapshotWithoutSelection(*p.project);
        // Created right before the removal, so messages sent while the page was being opened are
        // not counted.
        QSignalSpy infos(UserInfo::getInstance(), &UserInfo::sigShowMessageInfo);

        remove();

        // The count also rules out a second call to the page, and any call at all when the
        // operation is refused.
        EXPECT_EQ(panel->deletes, c.handedOver ? 1 : 0);
        if (c.handedOver) {
            EXPECT_TRUE(infos.isEmpty());
        } else {
            // Guards the reads of entry 0 below. Of the signal's arguments, those at index 0 and 2
            // are compared.
            ASSERT_EQ(infos.size(), 1);
            EXPECT_EQ(infos.at(0).at(0).toString(), QStringLiteral("This operation is disallowed in edit mode"));
            EXPECT_EQ(infos.at(0).at(2).toString(), QStringLiteral("Disallowed operation"));
        }
        // Whether the page takes the removal or refuses it, the main window itself must add no
        // step to the history.
        EXPECT_TRUE(steps(p.project).isEmpty());
        EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshotWithoutSelection(*p.project)));
        EXPECT_EQ(outline(pw.modelTree()), treeBefore);
        // The selection survives too, so the user finds the same item selected as before.
        EXPECT_TRUE(itemFor(pw.modelTree(), ITEM_COMPOSITION, p.user.get())->isSelected());
    }
}

TEST_F(MainFrameRemove, theTableDesignerRemovesNothingButStillRefreshesTheUndoActions)
{
    ProjectWindow& pw = window();
    ModelProject p = makeModelProject();
    pw.show3D(p.project);
    pw->refreshProjectTree();
    // A composition that the 3D designer could remove is selected before the switch to the table,
    // so having nothing selected cannot be the reason that nothing is removed.
    selectOnly(pw.modelTree(), {itemFor(pw.modelTree(), ITEM_COMPOSITION, p.user.get())});
    pw.showTable(p.project);
    // Out of step with the empty history on purpose: the removal's tail puts it right.
    auto* undo = pw->findChild<QAction*>(QStringLiteral("actionUndo"));
    // findChild gives null when no action has that object name, so this is checked before the
    // action is used.
    ASSERT_NE(undo, nullptr);
    undo->setEnabled(true);
    const cmdtest::Snapshot before = cmdtest::snapshotWithoutSelection(*p.project);

    remove();

    EXPECT_TRUE(steps(p.project).isEmpty());
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshotWithoutSelection(*p.project)));
    // The action was switched on by hand while the history was empty. Finding it off again shows
    // that the undo state is refreshed even when the designer had nothing to remove.
    EXPECT_FALSE(undo->isEnabled());
}

} // namespace
