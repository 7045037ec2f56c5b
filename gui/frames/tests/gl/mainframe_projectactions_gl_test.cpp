// The project menu of a real main window: rename in the tree, refresh, hiding the fronts, the project's
// parameters, the general rename and the names of scheme designers in the "find in scheme" menu.

#include "gui/frames/tests/mainframecompositionsupport.h"
#include "realtabsupport.h"

#include "command/commandmanager.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "gui/toolbox/tbwidget.h"
#include "testsupport/logrecords.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <QAbstractItemModel>
#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

// Tests trigger an action by its object name and then read the trees, docks and history. A command
// may still be running when the trigger returns, so a test drains the window before it compares
// state.
class MainFrameProjectActionsGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The setting is stored before the window is built, so any read of it during construction
        // already gets true.
        settings.set(QStringLiteral("Project/Visible composition"), true);
        w = std::make_unique<selectiontest::SelectionWindow>();
    }
    void TearDown() override
    {
        // Commands still running are waited for before the window is destroyed, and a wait that
        // fails is reported under the test that left them behind.
        if (w) {
            EXPECT_TRUE(drained(w->get()));
        }
        w.reset();
    }

    // findChild gives null when no dock has that object name, and the callers use the result
    // directly, so the names passed here must match the window's.
    QDockWidget* dock(const char* name) const { return (*w)->findChild<QDockWidget*>(QString::fromLatin1(name)); }

    /// The tree's in-place editor is open on the item.
    static bool editorOn(QTreeWidget* tree, QTreeWidgetItem* item)
    {
        // Only column 0 is looked at, and the cast tells a line edit from any other widget on the
        // item. A null item gives false instead of a crash.
        return item && qobject_cast<QLineEdit*>(tree->itemWidget(item, 0)) != nullptr;
    }

    static void closeEditors(QTreeWidget* tree)
    {
        // Open editors are children of the viewport. Escape makes the item delegate drop the edit
        // without committing it, so closing an editor here renames nothing.
        for (QLineEdit* editor : tree->viewport()->findChildren<QLineEdit*>())
            QTest::keyClick(editor, Qt::Key_Escape);
    }

    /// The names of the commands the window's manager takes from now on.
    QStringList* recordCommands()
    {
        // The list is shared by the connected lambda and the fixture, so the raw pointer returned
        // below stays valid and the signal never writes to a freed list. The window is the
        // connection's context, which ends the recording when the window goes.
        auto names = std::make_shared<QStringList>();
        QObject::connect((*w)->getCommandManager(), &CommandManager::commandAdded, w->get(),
                         [names](std::shared_ptr<cmd::Base> command) {
                             if (command)
                                 names->append(command->getName());
                         });
        recorded = names;
        return names.get();
    }

    // Declared before the window, so it is destroyed after it, and the window does not outlive the
    // settings the test put in place.
    viewtest::SettingsScope settings;
    std::unique_ptr<selectiontest::SelectionWindow> w;
    std::shared_ptr<QStringList> recorded;
};

/// A project whose sheet holds one text.
SheetProject textSheetProject()
{
    SheetProject p;
    p.project = std::make_shared<SwitchboardProject>(false);
    p.project->setProjectName(QStringLiteral("Sheet project"));
    // The sheet is built on the project's raw pointer, so the project has to exist first. The text
    // is added before the sheet joins the project, so the project never holds the sheet empty.
    p.sheet = std::make_shared<Sheet>(p.project.get(), 4);
    p.text = std::make_shared<TextSheet>(QStringLiteral("Title"), QFont(), QColor(Qt::black));
    p.sheet->addComponent(p.text);
    p.project->addSheet(p.sheet);
    return p;
}

// ---- rename

TEST_F(MainFrameProjectActionsGl, renameInTheSheetDesignerEditsTheProjectRootOfTheSheetTreeAndShowsTheProjectDock)
{
    SheetProject p = textSheetProject();
    w->showSheet(p.project, p.sheet);
    (*w)->refreshProjectTree();
    // Hidden first, so that finding the dock shown afterwards proves the action did it.
    dock("projectPanel")->hide();

    (*w)->action("actionProject_Rename")->trigger();

    QTreeWidgetItem* root = itemFor(w->sheetTree(), ITEM_PROJECT, p.project.get());
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(editorOn(w->sheetTree(), root)) << "no in-place editor on the project's root";
    // isHidden tells whether the dock itself was hidden, whatever the state of the main window;
    // isVisible would also need the window to be on screen.
    EXPECT_FALSE(dock("projectPanel")->isHidden());
    closeEditors(w->sheetTree());
}

TEST_F(MainFrameProjectActionsGl, renameInADesignerWithoutATreeOnlyWarns)
{
    SheetProject p = textSheetProject();
    w->showTable(p.project);
    // The log is opened after the table is shown, so the count of one covers the action alone.
    zoktest::LogRecords log;

    (*w)->action("actionProject_Rename")->trigger();

    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nieobsługiwany typ projektanta!")), 1);
    // All four trees are searched, since an editor opened in a tree that is not in front would be
    // just as wrong.
    for (QTreeWidget* tree : {w->modelTree(), w->electricTree(), w->sheetTree(), w->complexTree()})
        EXPECT_TRUE(tree->viewport()->findChildren<QLineEdit*>().isEmpty());
}

TEST_F(MainFrameProjectActionsGl, renameOfAPublishedProjectAnsweredNoOpensNoEditor)
{
    SheetProject p = textSheetProject();
    publish(p.project);
    w->showSheet(p.project, p.sheet);
    (*w)->refreshProjectTree();
    // The question is modal and holds up the trigger until it is answered, so the answerer has to
    // be in place before the action runs.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

    (*w)->action("actionProject_Rename")->trigger();

    EXPECT_EQ(answerer.seen.size(), 1);
    EXPECT_TRUE(w->sheetTree()->viewport()->findChildren<QLineEdit*>().isEmpty());
}

TEST_F(MainFrameProjectActionsGl, theGeneralRenameWithACompositionAndAGroupSelectedRenamesTheComposition)
{
    ModelProject p = makeModelProject();
    Designer* designer = nullptr;
    w->realSwitchboardTabs = true;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(*w, p.project, designer));
    (*w)->refreshProjectTree();
    QTreeWidgetItem* composition = itemFor(w->modelTree(), ITEM_COMPOSITION, p.user.get());
    QTreeWidgetItem* group = itemFor(w->modelTree(), ITEM_COMPOSITION_GROUP, p.group.get());
    // The group is passed first, so the composition is not picked merely for leading this list.
    selectOnly(w->modelTree(), {group, composition});

    (*w)->action("actionRename")->trigger();

    EXPECT_TRUE(editorOn(w->modelTree(), composition));
    EXPECT_FALSE(editorOn(w->modelTree(), group));
    closeEditors(w->modelTree());
}

// ---- refresh

TEST_F(MainFrameProjectActionsGl, refreshingASheetRunsOneSheetUpdateAndRebuildsTheTreeOnceItEnds)
{
    SheetProject p = textSheetProject();
    w->showSheet(p.project, p.sheet);
    (*w)->refreshProjectTree();
    // Showing the sheet and filling the tree may leave commands running. They end here, before the
    // recorder and the spy start, or they would be counted as the refresh's own.
    ASSERT_TRUE(drained(w->get()));
    QStringList* names = recordCommands();
    // Clearing a QTreeWidget resets its model, so the number of resets stands for the number of
    // rebuilds.
    QSignalSpy rebuilt(w->sheetTree()->model(), &QAbstractItemModel::modelReset);

    (*w)->action("actionProject_Refresh")->trigger();

    EXPECT_EQ(rebuilt.count(), 0) << "the update regenerates the sheet's projections on its own thread";
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(rebuilt.count(), 1) << "the tree is rebuilt once the update has ended";
    // The whole list is compared, so a second update or any other command would fail the test as
    // well.
    EXPECT_EQ(*names, QStringList{QStringLiteral("Designer sheet update")});
    EXPECT_NE(itemFor(w->sheetTree(), ITEM_PROJECT, p.project.get()), nullptr);
}

// ---- fronts

/// A project of one composition marked as a front (a door).
std::shared_ptr<SwitchboardProject> frontProject()
{
    auto project = manyCompositionsProject(0, true);
    auto front = namedComposition(QStringLiteral("Door"));
    auto model = std::make_shared<Model>();
    model->setTopoShape(BRepPrimAPI_MakeBox(10.0, 2.0, 20.0).Shape());
    front->addModel(model);
    // The mark is carried by a boolean parameter named "front".
    front->addParameter(
        std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false, QStringLiteral("front"), true));
    project->addComposition(front, false);
    return project;
}

/// The project of a front on its own 3D view with the fronts action ready; the fronts hidden by one click.
class MainFrameFrontsGl : public MainFrameProjectActionsGl
{
protected:
    void SetUp() override
    {
        MainFrameProjectActionsGl::SetUp();
        project = frontProject();
        Designer* designer = nullptr;
        w->realSwitchboardTabs = true;
        // A fatal failure inside the helper leaves only the helper. The macro also ends SetUp,
        // before the steps below use a view that was not opened.
        ASSERT_NO_FATAL_FAILURE(showOwn3D(*w, project, designer));
        (*w)->refreshProjectTree();
        action = (*w)->action("actionProjectHide_fronts");
        // A checkable action flips its check on each trigger and passes the new value on. The
        // first click therefore asks for hidden and the second for shown; without this each click
        // would pass false.
        action->setCheckable(true);
        shown = cmdtest::snapshot(*project);

        action->trigger(); // on
        ASSERT_TRUE(drained(w->get()));
        // Taken only after the drain, so it holds the finished state and not one from the middle
        // of the command.
        hidden = cmdtest::snapshot(*project);
    }

    std::shared_ptr<SwitchboardProject> project;
    QAction* action = nullptr;
    cmdtest::Snapshot shown;
    cmdtest::Snapshot hidden;
};

TEST_F(MainFrameFrontsGl, hidingTheFrontsOnAndOffGivesTwoUndoableSteps)
{
    EXPECT_EQ(historyOf(w->get(), project)->undoName(), QStringLiteral("Hide fronts"));
    action->trigger(); // off
    ASSERT_TRUE(drained(w->get()));

    CommandsHistory* history = historyOf(w->get(), project);
    EXPECT_EQ(history->getCommandsCount(), 2);
    EXPECT_EQ(history->undoName(), QStringLiteral("Show fronts"));
    // This has to leave both steps applied, because the loop below undoes two: "Show fronts"
    // first, then "Hide fronts".
    expectUndoRedo(w->get(), project, hidden, cmdtest::snapshot(*project));
    // If hiding changed nothing in the snapshot, the comparisons with the hidden state would prove
    // nothing.
    EXPECT_FALSE(cmdtest::sameSnapshot(shown, hidden));
    for (int i = 0; i < 2; ++i) {
        history->undo();
        ASSERT_TRUE(drained(w->get()));
    }
    EXPECT_TRUE(cmdtest::sameSnapshot(shown, cmdtest::snapshot(*project))) << "both steps undone";
}

TEST_F(MainFrameFrontsGl, afterAnUndoTheFrontsCheckFollowsTheProjectAndTheNextClickHidesAgain)
{
    CommandsHistory* history = historyOf(w->get(), project);
    (*w)->slotEditUndo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_FALSE(project->isFrontElementsHide());
    // The next click depends on this: from a check left on it would go to off and ask to show
    // fronts that are already shown.
    EXPECT_FALSE(action->isChecked()) << "the check shows the fronts the undo gave back";

    // The next click hides them again: one step, whose undo shows them.
    action->trigger();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_TRUE(project->isFrontElementsHide());
    EXPECT_TRUE(cmdtest::sameSnapshot(hidden, cmdtest::snapshot(*project)));
    // The new step takes the place of the undone one: one step, undone, then one new step still
    // counts 1.
    EXPECT_EQ(history->getCommandsCount(), 1);
    expectUndoRedo(w->get(), project, shown, hidden);

    // Asking for the state the fronts have makes no step.
    (*w)->slotProjectHideFronts(true);
    // The slot is called directly because a click would flip the check and so ask for the opposite
    // state.
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(history->getCommandsCount(), 1);
    EXPECT_TRUE(action->isChecked());
}

// ---- parameters

TEST_F(MainFrameProjectActionsGl, editingTheParametersOpensTheirPanelAndShowsTheToolDock)
{
    ModelProject p = makeModelProject();
    Designer* designer = nullptr;
    w->realSwitchboardTabs = true;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(*w, p.project, designer));
    dock("toolboxPanel")->hide();

    (*w)->action("actionProjectEdit_parameters")->trigger();

    EXPECT_TRUE((*w)->isTBWidgetContain(TBWidget::ProjectParametersType));
    EXPECT_FALSE(dock("toolboxPanel")->isHidden());
}

// ---- scheme designer names

TEST_F(MainFrameProjectActionsGl, renamingASchemeDesignerRetitlesOnlyItsFindInSchemeEntry)
{
    SchemeProject p = makeSchemeProject();
    DesignerElectric* power = w->showScheme(p.project, p.scheme);
    DesignerElectric* control = w->showScheme(p.project, p.second);
    (*w)->initializeDesignerSignals(power);
    (*w)->initializeDesignerSignals(control);
    QMenu* menu = (*w)->menu("menuCompositionFind_in_electric_scheme");
    // An entry is found by the designer pointer in its data, since the text is what changes. The
    // menu is read anew on each call, so the same lambda serves before and after the rename.
    auto entryText = [menu](Designer* designer) {
        for (QAction* action : menu->actions())
            if (action->data().value<Designer*>() == designer)
                return action->text();
        return QStringLiteral("<none>");
    };
    const QString controlBefore = entryText(control);

    power->setDesignerName(QStringLiteral("Main supply"));
    (*w)->slotDesignerRenamed(power);
    (*w)->slotDesignerRenamed(nullptr);

    // Changing the name and telling the window are separate calls. The call with null in between
    // has to leave both entries as they are.
    EXPECT_EQ(entryText(power), QStringLiteral("Main supply"));
    EXPECT_EQ(entryText(control), controlBefore);
}

} // namespace
