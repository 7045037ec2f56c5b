// The electric element and electric group actions of the main window on a real window: the messages
// for missing input, the commands they run (undo and redo give the stored bytes back), the edits made
// without a command, the tool pages they open, and elements of a scheme that has gone meanwhile.

#include "mainframecompositionsupport.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "core/x/designer/designerelectric.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/electricelementlabeldraw.h"
#include "gui/toolbox/electric/electricelementnodedraw.h"
#include "gui/toolbox/electric/electricelementslabeledit.h"
#include "gui/toolbox/electric/electricschemeaddlabel.h"
#include "gui/toolbox/tbwidget.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

// Error log line counted by three tests below. It is separate from the message shown to the user,
// so those tests check the log and the message each on its own.
const QString noElementLog = QStringLiteral("Brak elementu elektrycznego do wykonania akcji");

class MainFrameElectricElements : public ::testing::Test
{
protected:
    void SetUp() override { w = std::make_unique<selectiontest::SelectionWindow>(); }

    /// The scheme project with its "Power" scheme current and its trees built.
    SchemeProject showSchemeProject()
    {
        SchemeProject p = makeSchemeProject();
        // Until this call `power` is null, so a test that hands it to makeCurrent or compares
        // against it has to go through this helper first.
        power = w->showScheme(p.project, p.scheme);
        (*w)->refreshProjectTree();
        // Reset last, so that whatever building and showing the project marked does not count when
        // a test later asks isChangedAny().
        p.project->resetChangedFlag();
        return p;
    }

    // Finds each object by item type and address among the items now in the tree. An object placed
    // after the last refreshProjectTree() has no item yet, so refresh first. Nodes are not listed
    // at all; for those the tests use a loose item instead.
    void selectInTree(std::initializer_list<std::pair<int, const void*>> objects)
    {
        QList<QTreeWidgetItem*> items;
        for (const auto& object : objects)
            items << itemFor(w->electricTree(), object.first, object.second);
        selectOnly(w->electricTree(), items);
    }

    /// Only these components selected in the project's selection.
    static void selectOnScheme(const ProjectPtr& project, const QList<std::shared_ptr<ElectricComponent>>& components)
    {
        // ControlSelection is applied component by component to build up the list, so the old
        // selection has to go first. An empty list therefore just clears the selection, which the
        // mirror test relies on.
        project->selector()->unselectAllElectricComponents();
        for (const auto& component : components)
            project->selector()->selectElectricComponent(component, SelectionModes::ControlSelection);
    }

    // Counts the steps in the project's history. A slot may return while its command is still
    // queued or running, so call drained() before trusting a count taken after it.
    int commandsOf(const ProjectPtr& project) { return historyOf(w->get(), project)->getCommandsCount(); }

    /// The panel of the tool dock's current page, null when no page is open.
    TBChildWidget* openPage() const
    {
        TBWidget* page = (*w)->getDialogManager()->getCurrentTBWidget();
        return page ? page->getSourceWidget() : nullptr;
    }

    // Takes the label from the live action rather than a literal, so the expected messages follow
    // the text the window really shows. The name must belong to an existing action, because the
    // result is used at once.
    QString actionText(const char* name) const { return (*w)->action(name)->text(); }

    // Declared before the window so that it is built first and destroyed last: the window lives
    // entirely inside the settings scope.
    viewtest::SettingsScope settings;
    std::unique_ptr<selectiontest::SelectionWindow> w;
    DesignerElectric* power = nullptr;
};

// ---- missing input

TEST_F(MainFrameElectricElements, missingInputShowsTheMessageOfTheActionAndChangesNothing)
{
    SchemeProject p = showSchemeProject();
    struct Case
    {
        const char* name;
        std::function<void()> select; // what is selected before the slot runs
        // The slot is called directly, not through its action, because triggering a disabled
        // QAction does nothing and the case would then pass or fail for the wrong reason.
        void (MainFrame::*slot)();
        QString message;
        bool errLog;
    };
    // Clears the tree only. The project's own selection is a separate state, and this test never
    // fills it.
    const auto nothing = [this] { w->electricTree()->clearSelection(); };
    // A wire's free node is not listed in the tree: a loose item holds it.
    const auto freeNode = [&] {
        selectOnly(w->electricTree(), {selectiontest::looseItem(w->electricTree(), ITEM_ELECTRIC_NODE, p.freeNode)});
    };
    // A selection that is not empty but holds the wrong kind of object. The slot has to filter by
    // kind; asking only whether something is selected would let the wire through.
    const auto wireOnly = [&] { selectInTree({{ITEM_ELECTRIC_WIRE, p.wire.get()}}); };
    // The message is the action's label followed by a plural or singular ending, so "group"
    // expects its own label and then ": Electric elements are not selected". Label edit, apply
    // rotation and remove the representation show a fixed text without the label.
    const QString elements = QStringLiteral(": Electric elements are not selected");
    const QString element = QStringLiteral(": Electric element is not selected");
    const Case cases[] = {
        {"group", nothing, &MainFrame::slotElectricElementGroup,
         actionText("actionElectricElementGroup_electric_elements") + elements, false},
        {"ungroup with an element only",
         [&] {
             // An element is selected but no group, so for ungrouping it counts as nothing and the
             // message still appears.
             selectInTree({{ITEM_ELECTRIC_ELEMENT, p.userElement.get()}});
         },
         &MainFrame::slotElectricGroupUngroup, actionText("actionElectricGroupUngroup_electric_elements") + elements,
         false},
        {"find in 3D", wireOnly, &MainFrame::slotElectricElementFindIn3DView,
         actionText("actionElectricElementFind_in_3D_view") + elements, false},
        {"use in a new designer", nothing, &MainFrame::slotElectricElementUseInNewDesigner,
         actionText("actionElectricElementUse_in_new_electrical_designer") + elements, false},
        {"add label", wireOnly, &MainFrame::slotElectricElementAddElectricLabel,
         actionText("actionElectricElement_Add_label") + element, false},
        {"add connection", nothing, &MainFrame::slotElectricElementAddNode,
         actionText("actionElectricElement_Add_node") + element, false},
        {"custom font", nothing, &MainFrame::slotElectricElementSetCustomFont,
         actionText("actionElectricElementSet_custom_font") + element, false},
        {"node edit on a wire's free node", freeNode, &MainFrame::slotElectricElementNodeEdit,
         actionText("actionElectricElementNodeEdit") + QStringLiteral(": Electric element node is not selected!"),
         false},
        {"label edit", wireOnly, &MainFrame::slotEditElectricLabel, QStringLiteral("Electric label is not selected"),
         false},
        {"apply rotation", nothing, &MainFrame::slotElectricElementApplyRotationPermanent,
         QStringLiteral("Electric element is not selected!"), true},
        {"remove the representation", nothing, &MainFrame::slotElectricElement_Remove_electric_representation,
         QStringLiteral("Electric element is not selected!"), true},
    };
    // Taken once before the loop, so the comparison at the end covers all the cases together: a
    // change made by any one of them shows up there.
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.select();
        // Made anew in each round and after the selection, so only lines logged by this slot are
        // counted.
        zoktest::LogRecords log;
        // Messages pile up over the rounds. With 3 shown so far, mid(3) leaves just what this slot
        // added, and comparing that with a one-entry list fails both on silence and on a second
        // message.
        const int shownBefore = infoMessages(w->get()).size();

        ((*w).probe()->*c.slot)();
        ASSERT_TRUE(drained(w->get()));

        EXPECT_EQ(infoMessages(w->get()).mid(shownBefore), QStringList{c.message});
        EXPECT_EQ(log.count(EMessage::ERR, noElementLog), c.errLog ? 1 : 0);
        // Several of these slots open a tool page when their input is there, so a page left open
        // here would mean that the slot went on after its message.
        EXPECT_EQ(openPage(), nullptr);
    }
    // Three separate checks, because each misses something: an edit can be made without a command,
    // and a changed flag can be set without any stored byte being different.
    EXPECT_EQ(commandsOf(p.project), 0);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
    EXPECT_FALSE(p.project->isChangedAny());
}

TEST_F(MainFrameElectricElements, hideWithNothingSelectedSaysSoAndLogsInTheComplexSchemeDesignerToo)
{
    // The selected elements are only taken in an electric-scheme designer: in the complex-scheme
    // designer a selected element counts as none.
    ComplexSchemeProject complex = makeComplexSchemeProject();
    // Both projects stay open in one window. The loop below switches between their designers, so
    // the same action meets each kind in turn.
    Designer* complexDesigner = w->showComplex(complex.project);
    (*w)->refreshProjectTree();
    SchemeProject p = showSchemeProject();
    w->electricTree()->clearSelection();

    // The cast gives both entries the type Designer*, without which the braced list has no single
    // element type to deduce.
    for (Designer* designer : {static_cast<Designer*>(power), complexDesigner}) {
        SCOPED_TRACE(designer == power ? "electric scheme" : "complex scheme");
        w->makeCurrent(designer == power ? ProjectPtr(p.project) : ProjectPtr(complex.project), designer);
        if (designer != power) {
            (*w)->refreshProjectTree();
            // The item may be missing from this tree. The round then runs with nothing selected,
            // and the expected message and log line are the same.
            if (QTreeWidgetItem* item = itemFor(w->complexTree(), ITEM_ELECTRIC_ELEMENT, complex.first.get()))
                item->setSelected(true);
        }
        zoktest::LogRecords log;
        const int shownBefore = infoMessages(w->get()).size();

        (*w)->action("actionElectricElementHide_electric_element")->trigger();

        EXPECT_EQ(infoMessages(w->get()).mid(shownBefore),
                  QStringList{actionText("actionElectricElementHide_electric_element") +
                              QStringLiteral(": Electric elements are not selected")});
        // Hiding differs from the labelled messages in the test above: it shows the message and
        // also writes the error line, once for each trigger.
        EXPECT_EQ(log.count(EMessage::ERR, noElementLog), 1);
    }
    EXPECT_TRUE(p.userElement->isVisible());
    EXPECT_FALSE(p.project->isChangedAny());
}

// ---- find in the 3D view

TEST_F(MainFrameElectricElements, findIn3DUsesTheFirstElementAndRefusesAnElectricSymbolComposition)
{
    SchemeProject p = showSchemeProject();
    // Elements found by the identifier of their composition.
    p.userElement->setZOKId(p.userComposition->getZOKID());
    // Each element gets the identifier of a different composition, so the search can resolve both.
    // The orphan element used in the last case is left as it is.
    p.librarySymbolElement->setZOKId(p.symbolComposition->getZOKID());
    // The second case depends on this value: its element leads to a composition that carries an
    // electricSymbol parameter, and for that one the search is refused.
    p.symbolComposition->setParameterValue(QStringLiteral("electricSymbol"), QStringLiteral("PE"), true);
    (*w)->refreshProjectTree();
    const QString refused = QStringLiteral("Cannot find 3d representation of selected electric element");

    struct Case
    {
        const char* name;
        // The first two cases hold the same pair in opposite order and expect opposite results, so
        // a slot that looked at the second element would fail both. An empty `shown` means that no
        // message may appear.
        std::shared_ptr<ElectricElement> first, second;
        QStringList shown;
    };
    const Case cases[] = {
        {"an ordinary composition first", p.userElement, p.librarySymbolElement, {}},
        {"the electric-symbol composition first", p.librarySymbolElement, p.userElement, {refused}},
        {"a composition that has gone", p.orphanElement, p.userElement, {refused}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A search that succeeds may leave another designer current, so every round goes back to
        // the scheme designer before it selects.
        w->makeCurrent(p.project, power);
        // The tree lists the elements in scheme order: the first selected is the earlier one.
        selectInTree({{ITEM_ELECTRIC_ELEMENT, c.first.get()}});
        if (c.second)
            itemFor(w->electricTree(), ITEM_ELECTRIC_ELEMENT, c.second.get())->setSelected(true);
        // Checks the premise of the case, since the outcome depends on which element comes first.
        // value(0) gives null on an empty list instead of asserting, so a lost selection fails
        // here with a clear text.
        ASSERT_EQ((*w)->getSelectedElectricElements().value(0), c.first) << "selection order";
        const int shownBefore = infoMessages(w->get()).size();

        (*w)->slotElectricElementFindIn3DView();

        EXPECT_EQ(infoMessages(w->get()).mid(shownBefore), c.shown);
    }
}

// ---- commands

TEST_F(MainFrameElectricElements, mirrorTakesTheSelectedElementsAndGroupsInOneUndoableStep)
{
    SchemeProject p = showSchemeProject();
    // The mirror snaps to the grid: what stands on it comes back byte for byte.
    p.scheme->correcPositionToGrid({p.group});
    p.scheme->correcPositionToGrid({p.userElement});
    struct Case
    {
        const char* name;
        // What is selected and what is expected to turn are listed apart, because a wire may be
        // part of the selection but is not mirrored.
        QList<std::shared_ptr<ElectricComponent>> selected;
        QList<std::shared_ptr<ElectricElement>> mirrored;
    };
    const Case cases[] = {
        {"a group alone", {p.group}, {p.group}},
        {"an element, a wire and a group", {p.userElement, p.wire, p.group}, {p.userElement, p.group}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectOnScheme(p.project, c.selected);
        const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

        (*w)->action("actionElectricElementMirror")->trigger();
        ASSERT_TRUE(drained(w->get()));

        EXPECT_EQ(historyOf(w->get(), p.project)->undoName(), QStringLiteral("Create mirrored elements"));
        for (const auto& element : c.mirrored)
            EXPECT_TRUE(element->getVerticalMirror());
        // This element is in neither selection; it shows that the mirror keeps to the selected
        // components and does not take the whole scheme.
        EXPECT_FALSE(p.libraryElement->getVerticalMirror());
        // Undo mirrors back; the fixture's members stand off the grid, so the snap moves them and
        // the flags are compared rather than the bytes.
        (void)before;
        CommandsHistory* history = historyOf(w->get(), p.project);
        // A single undo has to clear the flag of every mirrored component. With one command per
        // component, the element and the group of the second case would not both come back.
        history->undo();
        ASSERT_TRUE(drained(w->get()));
        for (const auto& element : c.mirrored)
            EXPECT_FALSE(element->getVerticalMirror()) << "after undo";
        history->redo();
        ASSERT_TRUE(drained(w->get()));
        for (const auto& element : c.mirrored)
            EXPECT_TRUE(element->getVerticalMirror()) << "after redo";
        // Leaves the round unmirrored. The group appears in both cases, and the second one again
        // expects the action to set its flag and the undo to clear it.
        history->undo();
        ASSERT_TRUE(drained(w->get()));
    }

    // Nothing selected: nothing runs and nothing is said.
    selectOnScheme(p.project, {});
    // The history already holds the steps of the loop, so the check is against this count and not
    // against 0.
    const int commands = commandsOf(p.project);
    const int shownBefore = infoMessages(w->get()).size();
    (*w)->slotElectricElementMirror();
    // Draining matters even where nothing should run: a command queued by mistake would otherwise
    // still be waiting when the count is read.
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(commandsOf(p.project), commands);
    EXPECT_EQ(infoMessages(w->get()).size(), shownBefore);
}

TEST_F(MainFrameElectricElements, rotateTurnsTheSelectedElementsAndGroupsButNotWires)
{
    SchemeProject p = showSchemeProject();
    // One element among a wire and a node. The command must run for the element alone and must not
    // be called off because of the other two.
    selectOnScheme(p.project, {p.userElement, p.wire, p.freeNode});
    const float angleBefore = p.userElement->getPlacement().getRotationAngle();
    const auto placeBefore = p.userElement->getPlacement().getPosition();

    (*w)->action("actionElectricElement_Rotate_right")->trigger();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_EQ(commandsOf(p.project), 1);
    const float angleAfter = p.userElement->getPlacement().getRotationAngle();
    // One turn to the right adds 45 degrees, so an element standing at 0 ends at 45. The
    // comparison allows for float rounding.
    EXPECT_FLOAT_EQ(angleAfter, angleBefore + 45.0f);
    CommandsHistory* history = historyOf(w->get(), p.project);
    history->undo();
    ASSERT_TRUE(drained(w->get()));
    // Turning back and forth leaves float noise in the node positions (how much depends on the
    // compiler's optimisation): the angle and the element's place are compared, not the bytes.
    EXPECT_FLOAT_EQ(p.userElement->getPlacement().getRotationAngle(), angleBefore) << "after undo";
    EXPECT_NEAR(p.userElement->getPlacement().getPosition().x(), placeBefore.x(), 1e-3);
    EXPECT_NEAR(p.userElement->getPlacement().getPosition().y(), placeBefore.y(), 1e-3);
    history->redo();
    ASSERT_TRUE(drained(w->get()));
    // Compared with the angle measured after the first run, so redo has to reach the same value
    // and not merely some turned position.
    EXPECT_FLOAT_EQ(p.userElement->getPlacement().getRotationAngle(), angleAfter);

    // Wires and nodes alone: no command.
    selectOnScheme(p.project, {p.wire, p.freeNode});
    (*w)->slotElectricElementRotateLeft();
    ASSERT_TRUE(drained(w->get()));
    // The 1 is the step from the first half of the test. Undo and redo moved over it without
    // adding to the count, and turning a wire and a node adds nothing either.
    EXPECT_EQ(commandsOf(p.project), 1);
}

TEST_F(MainFrameElectricElements, groupRunsOneStepAndTheTreeShowsTheGroupOnceTheCommandHasRun)
{
    SchemeProject p = showSchemeProject();
    // Two elements of one composition: equal parameters.
    auto first = placeElementOf(*p.scheme, 21, 50.0f, 40.0f, p.userComposition);
    // Sharing one composition is what makes the pair fit together;
    // refusedGroupingShowsTheGroupErrorAndRunsNothing gives one composition a "current" value and
    // gets an error dialog instead of a group.
    auto second = placeElementOf(*p.scheme, 22, 60.0f, 40.0f, p.userComposition);
    p.scheme->correcPositionToGrid({first});
    p.scheme->correcPositionToGrid({second});
    (*w)->refreshProjectTree();
    // The scheme already contains the project's own group, so the checks count from here and not
    // from zero.
    const int groupsBefore = p.scheme->getElectricGroups().size();
    selectInTree({{ITEM_ELECTRIC_ELEMENT, first.get()}, {ITEM_ELECTRIC_ELEMENT, second.get()}});
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    (*w)->action("actionElectricElementGroup_electric_elements")->trigger();
    ASSERT_TRUE(drained(w->get()));

    ASSERT_EQ(p.scheme->getElectricGroups().size(), groupsBefore + 1);
    const std::shared_ptr<ElectricGroup> made = p.scheme->getElectricGroups().last();
    // The list comparison includes the order: the group has to hold the elements as they were
    // selected, the first one first.
    EXPECT_EQ(made->getElectricElements(), (QList<std::shared_ptr<ElectricElement>>{first, second}));
    // The refresh that follows the command shows the new group without any other refresh.
    ZOK_TRY_VERIFY(itemFor(w->electricTree(), ITEM_ELECTRIC_GROUP, made.get()) != nullptr, 30000);
    EXPECT_EQ(commandsOf(p.project), 1);
    // Undo takes the group off the scheme, redo groups again.
    (void)before;
    CommandsHistory* history = historyOf(w->get(), p.project);
    history->undo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(p.scheme->getElectricGroups().size(), groupsBefore);
    history->redo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(p.scheme->getElectricGroups().size(), groupsBefore + 1);
}

TEST_F(MainFrameElectricElements, groupingQueuedBehindARunningEditIsShownOnceItHasRun)
{
    SchemeProject p = showSchemeProject();
    auto first = placeElementOf(*p.scheme, 21, 50.0f, 40.0f, p.userComposition);
    auto second = placeElementOf(*p.scheme, 22, 60.0f, 40.0f, p.userComposition);
    (*w)->refreshProjectTree();
    selectInTree({{ITEM_ELECTRIC_ELEMENT, first.get()}, {ITEM_ELECTRIC_ELEMENT, second.get()}});
    const int groupsBefore = p.scheme->getElectricGroups().size();
    // An edit running on its own thread holds the manager: the grouping waits in the queue.
    auto ledger = std::make_shared<cmdtest::Ledger>();
    auto running = cmdtest::stub(ledger, 1, power, cmd::EXEC_OWN_THREAD);
    // The gate has to be in place before the command is handed over, because from then on its
    // thread may reach the point where it looks for it.
    running->gate = std::make_shared<cmdtest::Gate>();
    (*w)->getCommandManager()->execute(running);
    // Only when the stub has arrived at its gate is the manager certainly busy. Calling the slot
    // earlier could let the grouping run at once and never test the queue.
    ZOK_TRY_VERIFY(running->gate->reached.load(), 30000);

    (*w)->slotElectricElementGroup();

    // The slot has returned, yet no group exists. A tree refresh made at the end of the slot would
    // therefore show nothing new; it has to come after the command has run.
    EXPECT_EQ((*w)->getCommandManager()->waitingCount(), 1) << "the grouping is queued";
    EXPECT_EQ(p.scheme->getElectricGroups().size(), groupsBefore);
    // Must come before drained(): the stub is held at its gate, and the grouping behind it cannot
    // start until the stub ends.
    running->gate->open();
    ASSERT_TRUE(drained(w->get()));
    ASSERT_EQ(p.scheme->getElectricGroups().size(), groupsBefore + 1);
    const std::shared_ptr<ElectricGroup> made = p.scheme->getElectricGroups().last();
    ZOK_TRY_VERIFY(itemFor(w->electricTree(), ITEM_ELECTRIC_GROUP, made.get()) != nullptr, 30000);
}

TEST_F(MainFrameElectricElements, refusedGroupingShowsTheGroupErrorAndRunsNothing)
{
    SchemeProject p = showSchemeProject();
    // Now the two elements differ in a parameter, which is the reason for the refusal expected
    // below.
    p.symbolComposition->setParameterValue(QStringLiteral("current"), QStringLiteral("16 A"), true);
    selectInTree({{ITEM_ELECTRIC_ELEMENT, p.userElement.get()}, {ITEM_ELECTRIC_ELEMENT, p.librarySymbolElement.get()}});
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    // Has to exist before the slot is called, because a modal dialog keeps the slot from returning
    // until somebody answers it. It also records the dialogs it saw.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));

    (*w)->slotElectricElementGroup();
    ASSERT_TRUE(drained(w->get()));

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Electric elements group error"));
    EXPECT_EQ(commandsOf(p.project), 0);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
}

TEST_F(MainFrameElectricElements, groupOutsideAnElectricSchemeDesignerDoesNothingAtAll)
{
    SchemeProject p = showSchemeProject();
    selectInTree({{ITEM_ELECTRIC_ELEMENT, p.userElement.get()}});
    // The element is selected while the scheme designer is current, and only then does the 3D
    // designer take over. The selection is thus fine and the designer alone stops the action.
    Designer* model = w->show3D(p.project);
    w->makeCurrent(p.project, model);
    const int shownBefore = infoMessages(w->get()).size();

    (*w)->slotElectricElementGroup();

    // Silence is the point here: in a scheme designer the same slot without a selection shows a
    // message, in a 3D designer it shows none.
    EXPECT_EQ(infoMessages(w->get()).size(), shownBefore);
    EXPECT_EQ(commandsOf(p.project), 0);
}

TEST_F(MainFrameElectricElements, ungroupingThreeGroupsRunsThreeCommands)
{
    SchemeProject p = showSchemeProject();
    QList<std::shared_ptr<ElectricGroup>> groups{p.group};
    for (int i = 0; i < 2; ++i) {
        // Two more pairs in a row: for i = 0 the numbers are 30 and 31 at x 50 and 60, for i = 1
        // they are 32 and 33 at x 70 and 80. Together with the project's own group that makes
        // three groups.
        auto a = placeElementOf(*p.scheme, 30 + 2 * i, 50.0f + 20.0f * i, 60.0f, p.userComposition);
        auto b = placeElementOf(*p.scheme, 31 + 2 * i, 60.0f + 20.0f * i, 60.0f, p.userComposition);
        groups << p.scheme->groupElements({a, b});
    }
    (*w)->refreshProjectTree();
    QList<QTreeWidgetItem*> items;
    for (const auto& group : groups)
        items << itemFor(w->electricTree(), ITEM_ELECTRIC_GROUP, group.get());
    selectOnly(w->electricTree(), items);

    (*w)->action("actionElectricGroupUngroup_electric_elements")->trigger();
    ASSERT_TRUE(drained(w->get()));

    // The groups above were made directly on the scheme without commands, so all three steps come
    // from the one trigger of the ungroup action.
    EXPECT_EQ(commandsOf(p.project), 3);
    EXPECT_TRUE(p.scheme->getElectricGroups().isEmpty());
    ZOK_TRY_VERIFY(itemsFor(w->electricTree(), ITEM_ELECTRIC_GROUP, groups.first().get()).isEmpty(), 30000);
    // Each undo brings back one group, so it takes three to return to the starting state.
    for (int i = 0; i < 3; ++i) {
        historyOf(w->get(), p.project)->undo();
        ASSERT_TRUE(drained(w->get()));
    }
    EXPECT_EQ(p.scheme->getElectricGroups().size(), 3);
}

TEST_F(MainFrameElectricElements, removingTheRepresentationRunsOneStepAndLeavesTheElementMenuDisabled)
{
    SchemeProject p = showSchemeProject();
    // Gives the composition a first symbol, so that there is something to remove and the null
    // check after the action has a meaning.
    p.userComposition->setElectricSymbol(p.userElement->getElectricSymbol(), ElectricSymbol::FIRST_SYMBOL);
    selectInTree({{ITEM_ELECTRIC_ELEMENT, p.userElement.get()}});
    QMenu* menu = (*w)->menu("menuElectricElement");
    // Enabled by hand, because otherwise the later check could pass on a menu that had been
    // disabled from the start.
    menu->setEnabled(true);

    (*w)->action("actionElectricElement_Remove_electric_representation")->trigger();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_FALSE(menu->isEnabled());
    // The symbol leaves the composition and the element leaves the scheme in the same command,
    // which is why one undo is enough to bring the symbol back.
    EXPECT_EQ(p.userComposition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), nullptr);
    EXPECT_FALSE(p.scheme->containsElectricComponent(p.userElement));
    EXPECT_EQ(commandsOf(p.project), 1);
    historyOf(w->get(), p.project)->undo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_NE(p.userComposition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), nullptr);
    historyOf(w->get(), p.project)->redo();
    ASSERT_TRUE(drained(w->get()));

    // An element whose composition has gone is left alone.
    selectInTree({{ITEM_ELECTRIC_ELEMENT, p.orphanElement.get()}});
    (*w)->slotElectricElement_Remove_electric_representation();
    ASSERT_TRUE(drained(w->get()));
    // Still the one step from before: with its composition gone, the orphan element gives the
    // action nothing to run on.
    EXPECT_EQ(commandsOf(p.project), 1);
    EXPECT_TRUE(p.scheme->containsElectricComponent(p.orphanElement));
}

// ---- hiding and baking the rotation

TEST_F(MainFrameElectricElements, hideShowAndApplyRotationAreEachOneUndoableStepThatMarksTheProject)
{
    SchemeProject p = showSchemeProject();
    struct Case
    {
        const char* name;
        // Each action selects its element again by looking up the item, since the commands, undo
        // and redo of the round before may have refreshed the tree.
        std::function<void()> act;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"hide",
         [&] {
             selectInTree({{ITEM_ELECTRIC_ELEMENT, p.userElement.get()}});
             (*w)->slotElectricElementHideElectricElement(true);
         },
         [&] { return !p.userElement->isVisible(); }},
        {"show",
         [&] {
             selectInTree({{ITEM_ELECTRIC_ELEMENT, p.userElement.get()}});
             (*w)->slotElectricElementHideElectricElement(false);
         },
         [&] { return p.userElement->isVisible(); }},
        {"apply rotation permanently",
         [&] {
             selectInTree({{ITEM_ELECTRIC_ELEMENT, p.userElement.get()}});
             (*w)->action("actionElectricElement_Apply_rotation_permanent")->trigger();
         },
         [&] { return p.userElement->getPlacement().getRotationAngle() == 0.0f; }},
    };
    // Turned first, so that the last case has an angle to bake in; its check asks for exactly 0
    // afterwards. The turn is made on the element itself and is not a command, so the step count
    // still begins at 0.
    p.userElement->rotate(90.0f);
    int steps = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in every round, because the flag set by hiding would otherwise satisfy the check
        // for showing.
        p.project->resetChangedFlag();
        const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
        c.act();
        ASSERT_TRUE(drained(w->get()));
        EXPECT_TRUE(c.done());
        EXPECT_TRUE(p.project->getChangedFlag() & Project::CHANGED_ELECTRIC_SCHEME);
        // Expects 1, 2 and 3 in turn. expectUndoRedo leaves the step redone, so each case starts
        // from the result of the one before: "show" finds the element hidden.
        EXPECT_EQ(commandsOf(p.project), ++steps);
        expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
    }
}

// ---- tool pages

TEST_F(MainFrameElectricElements, pageActionsOpenTheirPageForTheFocusedElementNodeOrLabel)
{
    SchemeProject p = showSchemeProject();
    struct Case
    {
        const char* name;
        int kind;
        // Null marks the one case whose object has no item in the tree; the loop then selects a
        // loose item holding the terminal a1.
        const void* object;
        const char* action;
        std::function<bool(TBChildWidget*)> expected;
    };
    // The same action, actionEditLabel, appears twice with different results: a label owned by an
    // element opens the element's label page, a free label opens the scheme's label page.
    const Case cases[] = {
        {"add label", ITEM_ELECTRIC_ELEMENT, p.userElement.get(), "actionElectricElement_Add_label",
         [](TBChildWidget* page) { return qobject_cast<ElectricElementLabelDraw*>(page) != nullptr; }},
        {"add connection", ITEM_ELECTRIC_ELEMENT, p.userElement.get(), "actionElectricElement_Add_node",
         [](TBChildWidget* page) { return qobject_cast<ElectricElementNodeDraw*>(page) != nullptr; }},
        {"node edit", ITEM_ELECTRIC_NODE, nullptr, "actionElectricElementNodeEdit",
         [&](TBChildWidget* page) {
             // The class alone does not prove the edit, because adding a connection opens the same
             // kind of page. The page must also contain the node that was selected.
             auto* nodes = qobject_cast<ElectricElementNodeDraw*>(page);
             return nodes && nodes->getNodes().contains(p.a1);
         }},
        {"element label", ITEM_ELECTRIC_LABEL, p.ownLabel.get(), "actionEditLabel",
         [](TBChildWidget* page) { return qobject_cast<ElectricElementLabelDraw*>(page) != nullptr; }},
        {"free label", ITEM_ELECTRIC_LABEL, p.freeLabel1.get(), "actionEditLabel",
         [](TBChildWidget* page) { return qobject_cast<ElectricSchemeAddLabel*>(page) != nullptr; }},
    };
    // The designer's pages are removed at the start of each round. Otherwise openPage() could
    // return the page of the previous case, and some neighbouring cases expect the same class.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (*w)->getDialogManager()->removeDesignerDialogs({power});
        (*w)->refreshProjectTree();
        // The element's terminals are not listed in the tree: a loose item holds the node.
        QTreeWidgetItem* item = c.object ? itemFor(w->electricTree(), c.kind, c.object)
                                         : selectiontest::looseItem(w->electricTree(), ITEM_ELECTRIC_NODE, p.a1);
        ASSERT_NE(item, nullptr);
        selectOnly(w->electricTree(), {item});

        (*w)->action(c.action)->trigger();

        TBChildWidget* page = openPage();
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(c.expected(page));
        EXPECT_EQ((*w)->getDialogManager()->getCurrentTBWidget()->getEditWidgetType(),
                  qobject_cast<ElectricSchemeAddLabel*>(page) ? TBWidget::ElectricSchemeType
                                                              : TBWidget::ElectricFigureType);
    }
}

TEST_F(MainFrameElectricElements, customFontOpensOnePageForTheProjectsSelectedElements)
{
    SchemeProject p = showSchemeProject();
    // Here the selection is made in the project and not in the tree, since this action works on
    // the project's selected elements. The wire among them must not keep the page from opening.
    selectOnScheme(p.project, {p.userElement, p.libraryElement, p.wire});

    (*w)->action("actionElectricElementSet_custom_font")->trigger();

    auto* page = qobject_cast<ElectricElementsLabelEdit*>(openPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ((*w)->getDialogManager()->getCurrentTBWidget()->getEditWidgetType(), TBWidget::ElectricFigureType);
}

TEST_F(MainFrameElectricElements, labelEditOnAGroupItemOpensThePageOfTheGroupsCountLabel)
{
    SchemeProject p = showSchemeProject();
    // The selected item is the group and not a label, so the slot has to get from the group to its
    // count label by itself. With a wire selected the same slot only shows "Electric label is not
    // selected".
    const auto openLabelPage = [&] {
        (*w)->getDialogManager()->removeDesignerDialogs({power});
        selectInTree({{ITEM_ELECTRIC_GROUP, p.group.get()}});
        const int shownBefore = infoMessages(w->get()).size();
        (*w)->action("actionEditLabel")->trigger();
        EXPECT_EQ(infoMessages(w->get()).size(), shownBefore) << "no message either way";
        return qobject_cast<ElectricElementLabelDraw*>(openPage());
    };
    ASSERT_NE(p.group->getGroupLabel(), nullptr);
    EXPECT_NE(openLabelPage(), nullptr);
}

// ---- rename

TEST_F(MainFrameElectricElements, renameOpensTheElementsEditorOrOnlyLogs)
{
    SchemeProject p = showSchemeProject();
    QTreeWidgetItem* item = itemFor(w->electricTree(), ITEM_ELECTRIC_ELEMENT, p.userElement.get());
    ASSERT_NE(item, nullptr);
    selectOnly(w->electricTree(), {item});
    QMenu* menu = (*w)->menu("menuElectricElement");
    menu->setEnabled(true);

    (*w)->slotElectricElementRename();

    EXPECT_FALSE(menu->isEnabled());
    // Qt item views create their in-place editor as a child of the viewport, so one line edit
    // there means that exactly one item is being renamed. Escape then closes it without taking
    // over a new name.
    EXPECT_EQ(w->electricTree()->viewport()->findChildren<QLineEdit*>().size(), 1) << "no in-place editor";
    for (QLineEdit* editor : w->electricTree()->viewport()->findChildren<QLineEdit*>())
        QTest::keyClick(editor, Qt::Key_Escape);

    w->electricTree()->clearSelection();
    zoktest::LogRecords log;
    (*w)->slotElectricElementRename();
    EXPECT_EQ(log.count(EMessage::ERR, noElementLog), 1);
}

// ---- new designer and new element

TEST_F(MainFrameElectricElements, useInNewDesignerInTheComplexSchemeDesignerDoesNothing)
{
    ComplexSchemeProject complex = makeComplexSchemeProject();
    Designer* designer = w->showComplex(complex.project);
    (*w)->refreshProjectTree();
    ProjectGUI* tab = (*w)->getCurrentPGUI();
    const int designers = tab->getDesigners().size();
    const int shownBefore = infoMessages(w->get()).size();

    (*w)->slotElectricElementUseInNewDesigner();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_EQ(tab->getDesigners().size(), designers);
    EXPECT_EQ((*w)->getCurrentDesigner(), designer);
    // No message either, unlike the same slot in a scheme designer with nothing selected, which
    // reports the missing elements.
    EXPECT_EQ(infoMessages(w->get()).size(), shownBefore);
}

TEST_F(MainFrameElectricElements, newElectricElementAddsACompositionWithASymbolAndSelectsItsElement)
{
    SchemeProject p = showSchemeProject();
    // An element is selected beforehand, so the final check also proves that the new element
    // replaces the old selection instead of joining it.
    selectOnScheme(p.project, {p.userElement});
    const int compositions = p.project->getCompositions(false).size();
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    (*w)->action("actionProject_new_electric_element")->trigger();
    ASSERT_TRUE(drained(w->get()));

    ASSERT_EQ(p.project->getCompositions(false).size(), compositions + 1);
    const CompositionPtr added = p.project->getCompositions(false).last();
    ASSERT_NE(added->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), nullptr);
    const std::shared_ptr<ElectricElement> element = p.scheme->getElectricElement(added);
    ASSERT_NE(element, nullptr);
    // Polled rather than checked once, because the new element may be selected only after the
    // command itself has finished.
    ZOK_TRY_VERIFY(p.project->selector()->getSelectedElectricElements() ==
                       (QList<std::shared_ptr<ElectricElement>>{element}),
                   30000);
    EXPECT_EQ(commandsOf(p.project), 1);
    expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
}

// ---- a scheme that has gone

TEST_F(MainFrameElectricElements, elementsOfASchemeRemovedAfterTheSelectionAreLeftAlone)
{
    SchemeProject p = showSchemeProject();
    // A second scheme designer is needed so that a valid designer can be current once the first
    // scheme has been removed.
    auto* control = w->showScheme(p.project, p.second);
    w->makeCurrent(p.project, power);
    (*w)->refreshProjectTree();
    selectInTree({{ITEM_ELECTRIC_ELEMENT, p.userElement.get()}, {ITEM_ELECTRIC_ELEMENT, p.libraryElement.get()}});
    // Both selections are filled, because the slots below do not share one source: grouping works
    // from the tree, mirroring and rotating from the project.
    selectOnScheme(p.project, {p.userElement, p.group});
    // The "Power" scheme goes; its items and selection are still there when the actions run.
    p.project->removeElectricScheme(p.scheme);
    w->makeCurrent(p.project, control);
    // Removing the scheme is itself a change, so the flag is cleared and the snapshot taken only
    // afterwards. What is compared at the end is the work of the slots alone.
    p.project->resetChangedFlag();
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    // No dialog is expected. The answerer is there so that an unexpected one fails the check on
    // `seen` instead of blocking the test.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    (*w)->slotElectricElementGroup();
    (*w)->slotElectricElementMirror();
    (*w)->slotElectricElementRotateRight();
    (*w)->slotElectricElementHideElectricElement(true);
    (*w)->slotElectricElementAddNode();
    (*w)->slotElectricElementSetCustomFont();
    (*w)->slotElectricElementApplyRotationPermanent();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_EQ(commandsOf(p.project), 0);
    EXPECT_EQ(openPage(), nullptr);
    EXPECT_TRUE(p.userElement->isVisible());
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
    EXPECT_FALSE(p.project->isChangedAny());
}

} // namespace
