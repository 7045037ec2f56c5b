// The composition actions of the main window on a real window: hiding, merging and unmerging, the
// electric symbol of a merged composition, the edits made without a command, and the electric
// representation of a composition.

#include "mainframecompositionsupport.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "gui/widgets/getelectricsymboldialog.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/librarysymbols.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

// Key under which the merge setting is kept as a SelectionList. Its current index decides the
// symbol step in these tests: 0 is Never, 1 goes straight to the chooser and 2 asks first.
const QString mergeSymbolKey = QStringLiteral("Designer3D/Set electric symbols after merge compositions");
const QString askTitle = QStringLiteral("Creating new composition from selected");

// Fixture for the tests below. Through w, "w->" reaches the test helper, "(*w)->" goes through the
// helper's own arrow to MainFrame, and "w->get()" gives MainFrame as a pointer for slots,
// histories and message lists.
class MainFrameCompositions : public ::testing::Test
{
protected:
    void SetUp() override { w = std::make_unique<selectiontest::SelectionWindow>(); }

    // Reads the stored list, moves its current index and writes the whole list back, so the
    // options in the list stay as they were and the value keeps the type that the window expects.
    void setMergeSymbolChoice(int choice)
    {
        SelectionList list = Settings::getInstance()->getValue(mergeSymbolKey).value<SelectionList>();
        list.setCurrent(choice);
        settings.set(mergeSymbolKey, QVariant::fromValue(list));
    }
    // Reads from the Settings singleton, so a test sees what the window itself stored, for
    // instance after a remembered answer.
    static int mergeSymbolChoice()
    {
        return Settings::getInstance()->getValue(mergeSymbolKey).value<SelectionList>().getCurrent();
    }

    /// The model project shown in a 3D tab with its tree built.
    ModelProject showModelProject()
    {
        ModelProject p = makeModelProject();
        // The project has to be in a tab before the tree is refreshed, because the tests look up
        // tree items by the addresses of this project's objects.
        w->show3D(p.project);
        (*w)->refreshProjectTree();
        return p;
    }

    /// Two user compositions added at the top level of the project, each with an electric symbol.
    std::pair<CompositionPtr, CompositionPtr> addSymbolCompositions(const ProjectPtr& project, const QString& prefix)
    {
        // The prefix keeps the pairs of one test apart: "Relay" gives "Relay 1" and "Relay 2", and
        // a second call with "Contactor" gives two more names.
        auto first = namedComposition(prefix + QStringLiteral(" 1"));
        auto second = namedComposition(prefix + QStringLiteral(" 2"));
        for (const auto& c : {first, second}) {
            // Each composition gets its own ElectricSymbol object, so changing the symbol id of
            // one does not touch the other.
            c->setElectricSymbol(std::make_shared<ElectricSymbol>(), ElectricSymbol::FIRST_SYMBOL);
            project->addComposition(c, false);
        }
        (*w)->refreshProjectTree();
        return {first, second};
    }

    // Finds each tree item by the address of its composition. A composition added after the last
    // refreshProjectTree() has no item yet, so refresh the tree before calling this.
    void selectCompositions(const QList<CompositionPtr>& compositions)
    {
        QList<QTreeWidgetItem*> items;
        for (const auto& c : compositions)
            items << itemFor(w->modelTree(), ITEM_COMPOSITION, c.get());
        selectOnly(w->modelTree(), items);
    }

    /// Whether an in-place editor holding the item's text is open in the model tree.
    bool editorFor(const QTreeWidgetItem* item) const
    {
        // An open in-place editor is a QLineEdit child of the viewport. It is matched by text and
        // not by position, so an editor on another item with the same text would count as well.
        for (const QLineEdit* editor : w->modelTree()->viewport()->findChildren<QLineEdit*>())
            if (editor->text() == item->text(0))
                return true;
        return false;
    }

    // Looks the dock up by object name; findChild gives null if no such child exists, so a renamed
    // panel shows up as a crash in the tests that use it.
    QDockWidget* projectDock() const { return (*w)->findChild<QDockWidget*>(QStringLiteral("projectPanel")); }

    // Declared before w on purpose of order: members are destroyed in reverse, so the window goes
    // first and the settings scope outlives it.
    viewtest::SettingsScope settings;
    std::unique_ptr<selectiontest::SelectionWindow> w;
};

// ---- hide

TEST_F(MainFrameCompositions, hideTakesTheCompositionsBeforeTheGroupsInOneUndoableStep)
{
    struct Case
    {
        const char* name;
        bool withCompositions; // the group is selected in both cases
    };
    // Each case builds a new project with its own history, which is why a command count of 1 holds
    // in both rounds.
    for (const Case c : {Case{"compositions and a group", true}, Case{"a group alone", false}}) {
        SCOPED_TRACE(c.name);
        ModelProject p = showModelProject();
        QList<QTreeWidgetItem*> items{itemFor(w->modelTree(), ITEM_COMPOSITION_GROUP, p.group.get())};
        if (c.withCompositions)
            items << itemFor(w->modelTree(), ITEM_COMPOSITION, p.user.get())
                  << itemFor(w->modelTree(), ITEM_COMPOSITION, p.library.get());
        selectOnly(w->modelTree(), items);
        const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

        (*w)->slotCompositionHide(true);
        ASSERT_TRUE(drained(w->get()));

        // With compositions selected the expected visibility is !true, so both are hidden and the
        // group's members stay visible. With the group alone the four expectations swap.
        EXPECT_EQ(p.user->getUserVisibility(), !c.withCompositions);
        EXPECT_EQ(p.library->getUserVisibility(), !c.withCompositions);
        EXPECT_EQ(p.groupedA->getUserVisibility(), c.withCompositions) << "groups only without compositions";
        EXPECT_EQ(p.subGrouped->getUserVisibility(), c.withCompositions);
        CommandsHistory* history = historyOf(w->get(), p.project);
        ASSERT_NE(history, nullptr);
        // One command even when two compositions are hidden together, so a single undo brings both
        // back.
        EXPECT_EQ(history->getCommandsCount(), 1);
        EXPECT_EQ(history->undoName(), QStringLiteral("Hide"));
        expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
    }
}

TEST_F(MainFrameCompositions, hideWithNothingSelectedSaysSoTwiceAndMakesNoCommand)
{
    ModelProject p = showModelProject();
    w->modelTree()->clearSelection();

    (*w)->slotCompositionHide(true);
    ASSERT_TRUE(drained(w->get()));

    // The slot first finds no compositions, then falls back to groups and finds none there either,
    // hence two messages in this order.
    EXPECT_EQ(infoMessages(w->get()), (QStringList{QStringLiteral("Compositions are not selected!"),
                                                   QStringLiteral("Composition groups are not selected!")}));
    EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo());
}

// ---- find in an electric scheme

TEST_F(MainFrameCompositions, findInSchemeShowsTheSchemeOfTheEntryOrSaysTheCompositionHasNoSymbol)
{
    SchemeProject p = makeSchemeProject();
    auto* other = w->showScheme(p.project, p.second);
    auto* power = w->showScheme(p.project, p.scheme);
    // The slot takes no argument, so the designer to show travels as the data of the action, and
    // the test has to trigger a connected action instead of calling the slot.
    QAction entry(QStringLiteral("Power"), nullptr);
    // The explicit Designer* fixes the type stored in the variant, whatever pointer type
    // showScheme() returns.
    entry.setData(QVariant::fromValue<Designer*>(power));
    QObject::connect(&entry, SIGNAL(triggered()), w->get(), SLOT(slotCompositionFindInElectricScheme()));

    struct Case
    {
        const char* name;
        CompositionPtr selected;
        Designer* current;   // expected afterwards
        const char* message; // expected information, or none
    };
    // A scheme finds a composition's element only while the composition carries the symbol.
    p.userComposition->setElectricSymbol(p.userElement->getElectricSymbol(), ElectricSymbol::FIRST_SYMBOL);
    // Gets no electric symbol, so no scheme can hold an element for it; this is the row that
    // expects the message.
    auto lonely = namedComposition(QStringLiteral("Cable duct"));
    p.project->addComposition(lonely, false);
    const Case cases[] = {
        {"with an element", p.userComposition, power, nullptr},
        {"without an element", lonely, other, "This composition doesn't contain electric symbol"},
        {"nothing selected", nullptr, other, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from the other scheme with an empty selection. Without this the switch
        // to power made by the first row would still be in place for the next two.
        w->makeCurrent(p.project, other);
        p.project->selector()->unselectAll();
        if (c.selected)
            p.project->selector()->selectObject3D(c.selected, SelectionModes::SingleSelection);
        // Messages pile up in the window over the rows, so the count taken here marks where this
        // row's messages begin.
        const int messagesBefore = infoMessages(w->get()).size();

        entry.trigger();

        EXPECT_EQ((*w)->getCurrentDesigner(), c.current);
        const QStringList shown = infoMessages(w->get()).mid(messagesBefore);
        // Joining the new messages checks number and text at once: none gives an empty string, and
        // an unexpected second one would add a "|" and fail the comparison.
        EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), c.message ? c.message : "");
    }
}

// ---- merge and its electric symbol

TEST_F(MainFrameCompositions, mergeAnsweredNoWithRememberStoresNeverAndTheNextMergeAsksNothing)
{
    // Index 2 makes the merge ask, which the test needs in order to give a remembered answer.
    setMergeSymbolChoice(2);
    ModelProject p = showModelProject();
    auto first = addSymbolCompositions(p.project, QStringLiteral("Relay"));

    // The check box is ticked before No is clicked, because the click ends the box and the
    // remembered state must be set by then.
    zoktest::ModalAnswerer answerer([](QMessageBox* box) {
        if (box->checkBox())
            box->checkBox()->setChecked(true);
        zoktest::ModalAnswerer::clickButton(QMessageBox::No)(box);
    });
    selectCompositions({first.first, first.second});
    // Taken after the pair was added, so undoing the merge must lead back to two separate relays
    // and not to the project without them.
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    (*w)->slotCompositionMerge();
    // The question comes after the merge and not from within the slot call, so the test waits for
    // it, up to ten seconds.
    ZOK_TRY_VERIFY(answerer.seen.size() == 1, 10000);
    ASSERT_TRUE(drained(w->get()));
    // Undo and redo both run here, and the project is left in the redone state: the check of
    // undoName() below still finds the merge on top.
    expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));

    EXPECT_EQ(answerer.seen[0].title, askTitle);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Do you want to set electric symbol for new composition?"));
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question);
    EXPECT_EQ(answerer.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(answerer.seen[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(historyOf(w->get(), p.project)->undoName(), QStringLiteral("Merge compositions"));
    // The remembered No moved the setting from 2 to 0, which is what silences the second merge.
    EXPECT_EQ(mergeSymbolChoice(), 0) << "Never";

    // A new pair is needed, since the relays now sit inside the merged composition and are no
    // longer separate top-level ones.
    auto second = addSymbolCompositions(p.project, QStringLiteral("Contactor"));
    selectCompositions({second.first, second.second});
    (*w)->slotCompositionMerge();
    ASSERT_TRUE(drained(w->get()));
    // Gives a question that was only posted to the event loop the chance to appear before the
    // count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 2);
    EXPECT_EQ(answerer.seen.size(), 1) << "the second merge asks nothing";
}

TEST_F(MainFrameCompositions, theSymbolStepWaitsForAQueuedMergeAndFindsTheNewComposition)
{
    setMergeSymbolChoice(2);
    ModelProject p = showModelProject();
    auto pair = addSymbolCompositions(p.project, QStringLiteral("Relay"));

    // A long edit of the same project holds the queue: the merge waits behind it.
    auto ledger = std::make_shared<cmdtest::Ledger>();
    auto gate = std::make_shared<cmdtest::Gate>();
    // Runs in a thread of its own, so it can stand still at the gate while the test goes on using
    // the window.
    auto blocker =
        std::make_shared<cmdtest::StubCommand>(ledger, 1, w->tab(p.project)->getDesigner(0), cmd::EXEC_OWN_THREAD);
    // The gate must be in place before execute(), or the command could run through without
    // stopping.
    blocker->gate = gate;
    (*w)->getCommandManager()->execute(blocker);
    // Waits until the blocker is really running; from then on the merge has to queue behind it.
    ZOK_TRY_VERIFY(gate->reached.load(), 10000);

    CompositionPtr parentWhenAsked;
    bool asked = false;
    zoktest::ModalAnswerer answerer([&](QMessageBox* box) {
        asked = true;
        // The parent is recorded at the moment of the question, which shows whether the merge had
        // already run by then. Reading it later would prove nothing about the order.
        parentWhenAsked = pair.first->getParentComposition();
        zoktest::ModalAnswerer::clickButton(QMessageBox::No)(box);
    });
    selectCompositions({pair.first, pair.second});
    (*w)->slotCompositionMerge();
    QCoreApplication::processEvents();
    EXPECT_FALSE(asked) << "asked before the merge ran";
    // A null parent shows that the merge itself is still waiting, not just its question.
    EXPECT_EQ(pair.first->getParentComposition(), nullptr);

    gate->open();
    ZOK_TRY_VERIFY(asked, 10000);
    ASSERT_NE(parentWhenAsked, nullptr) << "the merged composition exists when the step runs";
    // The new composition must be a top-level one of the project, in the place where the two
    // relays were.
    EXPECT_TRUE(p.project->getCompositions(false).contains(parentWhenAsked));
}

TEST_F(MainFrameCompositions, theChosenSymbolGoesOnEveryElectricSchemeWithOneStepPerSchemeDesigner)
{
    setMergeSymbolChoice(1); // Always: no question, the chooser at once
    auto stored = schemetest::SchemeBuilder::namedSymbol(QStringLiteral("A1"), QStringLiteral("A2"));
    // The id under which the library stored the symbol ties the test together: both parts refer to
    // it, and the merged composition must end up with it.
    const int id = (*w)->getLibraryManager()->getLibrarySymbols()->addNewSymbol(stored, QStringLiteral("Relay"),
                                                                                QStringLiteral("Relay coil"));
    ModelProject p = makeModelProject();
    auto power = std::make_shared<ElectricScheme>();
    auto control = std::make_shared<ElectricScheme>();
    p.project->addElectricScheme(power);
    p.project->addElectricScheme(control);
    w->show3D(p.project);
    w->showScheme(p.project, power);
    w->showScheme(p.project, control);
    // Goes back to the 3D designer, the first one opened in the tab, after the two schemes were
    // shown.
    w->makeCurrent(p.project, w->tab(p.project)->getDesigner(0));
    auto pair = addSymbolCompositions(p.project, QStringLiteral("Relay"));
    // Both parts point to the same library symbol, so the merged composition is expected to carry
    // this id whichever part the first button stands for.
    for (const auto& c : {pair.first, pair.second})
        c->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL)->setSymbolId(id);

    QStringList added;
    // Names are gathered as commands are added, because undoName() tells only the last one and
    // this test has to count two equal steps.
    QObject::connect((*w)->getCommandManager(), &CommandManager::commandAdded, w->get(),
                     [&](std::shared_ptr<cmd::Base> command) { added << command->getName(); });
    int choosers = 0;
    zoktest::WidgetAnswerer chooser([&](QWidget* widget) {
        // The answerer can be handed other widgets too, so anything that is not the symbol chooser
        // is left alone.
        auto* dialog = qobject_cast<GetElectricSymbolDialog*>(widget);
        if (!dialog)
            return;
        ++choosers;
        // Inside the lambda a failed ASSERT returns from the lambda and not from the test; the
        // wait for the steps below then fails as well.
        ASSERT_FALSE(dialog->getSymbolButtons().isEmpty());
        dialog->getSymbolButtons().first()->click();
    });
    selectCompositions({pair.first, pair.second});
    (*w)->slotCompositionMerge();
    const QString step = QStringLiteral("Add electric symbol for new composition");
    // Two steps for two open scheme designers, power and control. The signal reports a command
    // when it is added, so the queue is drained afterwards before the results are read.
    ZOK_TRY_VERIFY(added.count(step) == 2, 10000);
    ASSERT_TRUE(drained(w->get()));

    // The user chooses once, and that choice serves both schemes.
    EXPECT_EQ(choosers, 1);
    CompositionPtr merged = pair.first->getParentComposition();
    ASSERT_NE(merged, nullptr);
    ASSERT_NE(merged->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), nullptr);
    EXPECT_EQ(merged->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL)->getSymbolId(), id);
    EXPECT_NE(power->getElectricElement(merged), nullptr);
    EXPECT_NE(control->getElectricElement(merged), nullptr);
}

TEST_F(MainFrameCompositions, aMergeThatMergedNothingSkipsTheSymbolStep)
{
    // With the setting at 2 a question would appear if the symbol step ran, so an empty list of
    // seen boxes proves that it was skipped.
    setMergeSymbolChoice(2);
    ModelProject p = showModelProject();
    auto pair = addSymbolCompositions(p.project, QStringLiteral("Relay"));
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    zoktest::LogRecords log;

    selectCompositions({pair.first});
    (*w)->slotCompositionMerge();
    ASSERT_TRUE(drained(w->get()));
    // The Polish record says that the merge did not create a composition. Waiting for it makes
    // sure that the follow-up has run before the absence of a question is checked.
    ZOK_TRY_VERIFY(log.count(EMessage::INFO, QStringLiteral("Scalenie nie utworzyło kompozycji")) == 1, 10000);

    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo()) << "a merge of one is not recorded";
    EXPECT_EQ(pair.first->getParentComposition(), nullptr);
}

TEST_F(MainFrameCompositions, mergeAndUnmergeWithoutSelectedItemsOnlyLog)
{
    struct Case
    {
        const char* name;
        void (MainFrame::*slot)();
        const char* record;
    };
    // The expected records end with the signature of the slot, so renaming a slot means changing
    // its text here too.
    const Case cases[] = {
        {"merge", &MainFrame::slotCompositionMerge,
         "Brak zaznaczonych kompozycji! (prawdopodobnie nieprawidłowe działanie metody updateMenu()): void "
         "MainFrame::slotCompositionMerge()"},
        {"unmerge", &MainFrame::slotCompostiionUnmerge,
         "Brak zaznaczonych kompozycji! (prawdopodobnie nieprawidłowe działanie metody updateMenu()): void "
         "MainFrame::slotCompostiionUnmerge()"},
    };
    ModelProject p = showModelProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A group is selected on purpose of contrast with an empty tree: it does not count as a
        // composition for either slot.
        selectOnly(w->modelTree(), {itemFor(w->modelTree(), ITEM_COMPOSITION_GROUP, p.group.get())});
        // Created anew for each row, so the count of 1 covers this slot call alone.
        zoktest::LogRecords log;
        (w->get()->*c.slot)();
        ASSERT_TRUE(drained(w->get()));
        EXPECT_EQ(log.count(EMessage::ERR, QString::fromUtf8(c.record)), 1);
        EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo());
    }
}

TEST_F(MainFrameCompositions, unmergeOfOneIsAStepAndOfTwoOnlyRefreshesAndShowsTheTree)
{
    ModelProject p = showModelProject();
    // Hidden first, so that finding it shown afterwards can be put down to the slot.
    projectDock()->hide();
    selectCompositions({p.user, p.library});

    (*w)->slotCompostiionUnmerge();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo()) << "two compositions make no command";
    // isHidden() looks at the dock's own state, whereas isVisible() would also depend on its
    // parent windows being shown.
    EXPECT_FALSE(projectDock()->isHidden());

    // A composition of two parts (an unmerge of one part could not be merged back).
    auto cabinet = namedComposition(QStringLiteral("Cabinet"));
    auto left = namedComposition(QStringLiteral("Left wall"));
    auto right = namedComposition(QStringLiteral("Right wall"));
    cabinet->addComposition(left, false, true);
    cabinet->addComposition(right, false, true);
    p.project->addComposition(cabinet, false);
    (*w)->refreshProjectTree();
    // Taken once the cabinet is in the project, so undoing the unmerge must put both walls back
    // into it.
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    selectCompositions({cabinet});
    (*w)->slotCompostiionUnmerge();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(historyOf(w->get(), p.project)->undoName(), QStringLiteral("Unmerge compositions"));
    EXPECT_TRUE(p.project->getCompositions(false).contains(left)) << "the walls left the cabinet";
    EXPECT_TRUE(p.project->getCompositions(false).contains(right));
    expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
}

// ---- rename in the tree

TEST_F(MainFrameCompositions, renameOpensTheEditorOnTheSelectedItemAndTurnsItsMenuOff)
{
    struct Case
    {
        const char* name;
        void (MainFrame::*slot)();
        int kind;
        const char* menu;
    };
    const Case cases[] = {
        {"composition", &MainFrame::slotCompositionRename, ITEM_COMPOSITION, "menuComposition"},
        {"group", &MainFrame::slotCompositionGroupRename, ITEM_COMPOSITION_GROUP, "menuCompositionGroup"},
    };
    ModelProject p = showModelProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTreeWidgetItem* item = c.kind == ITEM_COMPOSITION
                                    ? itemFor(w->modelTree(), ITEM_COMPOSITION, p.user.get())
                                    : itemFor(w->modelTree(), ITEM_COMPOSITION_GROUP, p.group.get());
        selectOnly(w->modelTree(), {item});
        // Switched on by hand, so the disabled menu found below is the work of the slot and not a
        // leftover state.
        w->probe()->menu(c.menu)->setEnabled(true);
        projectDock()->hide();

        (w->get()->*c.slot)();

        EXPECT_TRUE(editorFor(item)) << "no in-place editor on the item";
        EXPECT_FALSE(w->probe()->menu(c.menu)->isEnabled());
        EXPECT_FALSE(projectDock()->isHidden());
        // Closing the editors keeps the next row honest: an editor left open could be found in
        // place of the one its slot should open.
        for (QLineEdit* editor : w->modelTree()->viewport()->findChildren<QLineEdit*>())
            QTest::keyClick(editor, Qt::Key_Escape); // the edit ends unchanged
        w->modelTree()->clearSelection();
    }
}

TEST_F(MainFrameCompositions, renameWithNothingSelectedOnlyLogs)
{
    showModelProject();
    w->modelTree()->clearSelection();
    zoktest::LogRecords log;

    (*w)->slotCompositionRename();

    EXPECT_EQ(log.count(EMessage::ERR,
                        QStringLiteral("Brak kompozycji do wykonania akcji: void MainFrame::slotCompositionRename()")),
              1);
    EXPECT_TRUE(w->modelTree()->viewport()->findChildren<QLineEdit*>().isEmpty());
}

// ---- base and transformations

TEST_F(MainFrameCompositions, baseAndTransformationEditsAreOneUndoableStepAndAskOnAPublishedProject)
{
    struct Case
    {
        const char* name;
        void (MainFrame::*slot)();
        bool selectChild; // set as base works on the sub-composition
        // Tells from the model itself whether the edit took effect, separately from the history
        // and the changed flag.
        std::function<bool(const ModelProject&)> done;
    };
    const Case cases[] = {
        {"set as base", &MainFrame::slotCompositionSetAsBase, true,
         [](const ModelProject& p) { return p.child->isBase(); }},
        {"reset and block", &MainFrame::slotCompositionReset_and_block_transformations, false,
         [](const ModelProject& p) { return p.user->getTransformationsBlocked(); }},
        {"apply permanently", &MainFrame::slotCompositionApply_current_transformations_permanently, false,
         [](const ModelProject& p) { return p.user->getPlacement().isIdentity(); }},
    };
    // Each edit runs against each answer, nine rounds in all. NoButton belongs to the round in
    // which no box is expected.
    struct Answer
    {
        const char* name;
        bool published;
        QMessageBox::StandardButton button;
        bool changes;
    };
    const Answer answers[] = {{"not published", false, QMessageBox::NoButton, true},
                              {"published, No", true, QMessageBox::No, false},
                              {"published, Yes", true, QMessageBox::Yes, true}};
    QAction* resetAction = w->probe()->action("actionReset_and_block_transformations");
    ASSERT_NE(resetAction, nullptr);
    for (const Case& c : cases)
        for (const Answer& a : answers) {
            SCOPED_TRACE(std::string(c.name) + ", " + a.name);
            ModelProject p = makeModelProject();
            if (a.published)
                publish(p.project);
            // Both parts are moved off the identity placement; otherwise "apply permanently" would
            // pass its check without doing anything.
            p.child->translate(gp_Vec(4.0, 5.0, 6.0), true);
            p.user->translate(gp_Vec(1.5, -2.0, 3.25), true);
            w->show3D(p.project);
            (*w)->refreshProjectTree();
            // The setup has changed the project, so the flag is cleared last and then reflects the
            // slot alone.
            p.project->resetChangedFlag();
            selectCompositions({c.selectChild ? p.child : p.user});
            const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

            zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(a.button));
            resetAction->setChecked(true); // as the click leaves it
            (w->get()->*c.slot)();
            ASSERT_TRUE(drained(w->get()));

            EXPECT_EQ(answerer.seen.size(), a.published ? 1 : 0) << "asked once";
            EXPECT_EQ(c.done(p), a.changes);
            // Tests one bit of the flag, so other kinds of change may be marked too. For
            // "published, No" the box is seen once, the bit stays 0 and the history stays empty.
            EXPECT_EQ((p.project->getChangedFlag() & Project::CHANGED_3D_VIEW) != 0, a.changes)
                << "the unsaved mark follows the change";
            EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), a.changes ? 1 : 0);
            // A Yes has withdrawn the publication as well: that is no part of the step.
            if (a.changes && !a.published)
                expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
        }
}

TEST_F(MainFrameCompositions, liftingTheBlockOfMovesChangesNothingStoredAndIsNoStep)
{
    ModelProject p = showModelProject();
    // Set directly on the composition, without a command, so the history is still empty when the
    // slot lifts the block.
    p.user->setTransformationsBlocked(true);
    p.project->resetChangedFlag();
    selectCompositions({p.user});
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    QAction* resetAction = w->probe()->action("actionReset_and_block_transformations");
    resetAction->setChecked(false); // as the click leaves it
    (*w)->slotCompositionReset_and_block_transformations();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_FALSE(p.user->getTransformationsBlocked());
    EXPECT_FALSE(p.project->isChangedAny());
    EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo());
    // The snapshots are equal although the block went from true to false, so a snapshot does not
    // cover the block and cannot be used to check it.
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
}

TEST_F(MainFrameCompositions, baseOfATopLevelCompositionAndABakeOfNothingMakeNoStep)
{
    ModelProject p = showModelProject();
    p.project->resetChangedFlag();
    selectCompositions({p.user});
    (*w)->slotCompositionSetAsBase();
    // With the selection cleared the second slot has nothing to bake; the single drain below
    // covers both calls.
    w->modelTree()->clearSelection();
    (*w)->slotCompositionApply_current_transformations_permanently();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo());
    // Compares the whole flag with zero, so a change of any kind would fail here, not just one of
    // the 3D view.
    EXPECT_EQ(p.project->getChangedFlag(), 0u);
}

// ---- electric representation

TEST_F(MainFrameCompositions, electricRepresentationOfAUserCompositionAddsAnEmptySymbolAndSelectsItsElement)
{
    ModelProject p = makeModelProject();
    auto scheme = std::make_shared<ElectricScheme>();
    p.project->addElectricScheme(scheme);
    w->show3D(p.project);
    auto* schemeDesigner = w->showScheme(p.project, scheme);
    // Starts from the 3D view, so that ending on the scheme designer shows that the slot switched
    // to it.
    w->makeCurrent(p.project, w->tab(p.project)->getDesigner(0));
    (*w)->refreshProjectTree();
    selectCompositions({p.user});
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    (*w)->slotCompositionElectricRepresentation();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_EQ((*w)->getCurrentDesigner(), schemeDesigner);
    ASSERT_NE(p.user->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), nullptr);
    std::shared_ptr<ElectricElement> element = scheme->getElectricElement(p.user);
    ASSERT_NE(element, nullptr);
    // The selector hands out a pointer that is checked for null before it is used to look for the
    // element.
    const auto* selected = p.project->selector()->getSelectedElectricComponents();
    ASSERT_NE(selected, nullptr);
    EXPECT_TRUE(selected->contains(element));
    EXPECT_EQ(historyOf(w->get(), p.project)->undoName(), QStringLiteral("Add electrical symbol"));
    // The new symbol and its element on the scheme belong to one step, so a single undo must take
    // both away.
    expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
}

TEST_F(MainFrameCompositions, electricRepresentationOfALibraryCompositionIsRefusedAndClearsTheSchemeSelection)
{
    ModelProject p = makeModelProject();
    auto scheme = std::make_shared<ElectricScheme>();
    p.project->addElectricScheme(scheme);
    w->show3D(p.project);
    w->showScheme(p.project, scheme);
    w->makeCurrent(p.project, w->tab(p.project)->getDesigner(0));
    (*w)->refreshProjectTree();
    selectCompositions({p.library});

    (*w)->slotCompositionElectricRepresentation();
    ASSERT_TRUE(drained(w->get()));

    // Refused means that nothing is left behind: no symbol on the composition, no element on the
    // scheme and nothing to undo.
    EXPECT_EQ(p.library->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), nullptr);
    EXPECT_EQ(scheme->getElectricElement(p.library), nullptr);
    EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo());
    EXPECT_TRUE(p.project->selector()->getSelectedElectricComponents()->isEmpty());
}

} // namespace
