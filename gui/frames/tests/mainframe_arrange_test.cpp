// The arrange, align, stacking, grouping and locking actions of the main window on a real window: the
// table of the arrange and align actions against the form and the wiring, the selection each designer
// hands to its arrangement command, the symbol question of the 3D grouping, ungrouping of a mixed
// selection, and the stacking order and locking of sheet components.

#include "mainframecompositionsupport.h"

#include "command/cmd/compositionarrangement.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/electriccomponentsarrangement.h"
#include "command/cmd/groupelements.h"
#include "command/cmd/sheetcomponentsarrangement.h"
#include "command/cmd/ungroupelements.h"
#include "core/model/compositiongroup.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "core/model/tests/electrictestsupport.h"
#include "gui/frames/mainframe/arrangementactions.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

// The index stored under this key decides the symbol step of a 3D grouping: 2 makes the window
// ask, 1 groups the symbols unasked, and 0 leaves them ungrouped. A remembered answer overwrites
// it with 1 for Yes or 0 for No.
const QString groupSymbolsKey = QStringLiteral("Designer3D/Group electric symbols together with compositions");
// The INFO record expected from a designer that does not carry out an action. The tests count
// records by this text, so a change to the logged wording has to be made here too.
const QString unsupported = QStringLiteral("nie obsługiwany typ designera!");

/// The commands the window's manager finished, in order.
class FinishedCommands
{
public:
    // Records only what finishes after construction, so a test builds it once its project is shown
    // and before it triggers an action. It follows the manager of the window, not one project, and
    // so keeps recording when another project is shown.
    explicit FinishedCommands(MainFrame* window)
    {
        QObject::connect(window->getCommandManager(), &CommandManager::commandFinished, &context,
                         [this](std::shared_ptr<cmd::Base> command) { commands << command; });
    }

    // Filters the record by dynamic type, keeping the order in which the commands finished;
    // commands derived from T match as well. The result is a new list each time, so it has to be
    // fetched again after another action has run.
    template <typename T> QList<std::shared_ptr<T>> of() const
    {
        QList<std::shared_ptr<T>> found;
        for (const auto& command : commands)
            if (auto typed = std::dynamic_pointer_cast<T>(command))
                found << typed;
        return found;
    }

    // The shared pointers keep each finished command alive, so a test can still query it whatever
    // the history does with it.
    QList<std::shared_ptr<cmd::Base>> commands;

private:
    // Receiver of the connection, which ends when this object is destroyed, so no signal reaches a
    // recorder that has gone out of scope. Declared after the list, it is destroyed first, while
    // the list still exists.
    QObject context;
};

/// A composition of one box model, its lower corner at (x, y, 0).
CompositionPtr boxComposition(const QString& name, double x, double y)
{
    auto composition = namedComposition(name);
    auto model = std::make_shared<Model>();
    // The box is made with its corner at the origin and measures 10 by 6 by 4, so the translation
    // below gives its final place. For (30, 20) it spans x 30 to 40, y 20 to 26 and z 0 to 4.
    model->setTopoShape(BRepPrimAPI_MakeBox(10.0, 6.0, 4.0).Shape());
    composition->addModel(model);
    composition->translate(gp_Vec(x, y, 0.0), true);
    return composition;
}

// Base of all the tests here: a new window for each test, lookups of its actions and menus by
// name, and helpers that show a project, set the grouping choice and detect a refresh of the
// trees.
class MainFrameArrange : public ::testing::Test
{
protected:
    void SetUp() override { w = std::make_unique<selectiontest::SelectionWindow>(); }

    // The table test checks these lookups for null, row by row. The other tests use the result
    // directly and rely on the name being right.
    QAction* action(const char* name) const { return (*w)->action(name); }
    QMenu* menu(const char* name) const { return (*w)->menu(name); }

    // Reads the whole list and changes only its current index, so the entries of the setting stay
    // as they are. Writing goes through the settings scope of the fixture.
    void setGroupSymbolsChoice(int choice)
    {
        SelectionList list = Settings::getInstance()->getValue(groupSymbolsKey).value<SelectionList>();
        list.setCurrent(choice);
        settings.set(groupSymbolsKey, QVariant::fromValue(list));
    }
    // Reads the setting afresh on each call, so it also sees an answer that the window itself has
    // stored in the meantime.
    static int groupSymbolsChoice()
    {
        return Settings::getInstance()->getValue(groupSymbolsKey).value<SelectionList>().getCurrent();
    }

    /// Puts a marker item into the tree: a refresh of the tree rebuilds it without the marker.
    static QTreeWidgetItem* marker(QTreeWidget* tree)
    {
        // The tree owns the item, so a rebuild leaves the returned pointer dangling. That is why
        // hasMarker looks for the text instead of keeping the pointer.
        auto* item = new QTreeWidgetItem(QStringList{QStringLiteral("marker")});
        tree->addTopLevelItem(item);
        return item;
    }
    static bool hasMarker(QTreeWidget* tree)
    {
        // Without the recursive flag findItems looks at top-level items only, which is exactly
        // where the marker is put.
        return !tree->findItems(QStringLiteral("marker"), Qt::MatchExactly).isEmpty();
    }

    /// The sheet project shown in its sheet designer, with the components selected.
    SheetProject showSheet(const std::function<QList<SheetComponentPtr>(const SheetProject&)>& selected)
    {
        // The components exist only once the project has been made, so the caller passes a
        // function that picks them from it instead of a ready list. They are selected after the
        // sheet is shown and the tree refreshed, and ControlSelection adds each one to those
        // before it.
        SheetProject p = makeSheetProject();
        w->showSheet(p.project, p.sheet);
        (*w)->refreshProjectTree();
        for (const SheetComponentPtr& component : selected(p))
            p.project->selector()->selectSheetComponent(component, SelectionModes::ControlSelection);
        return p;
    }

    // Declared before the window and therefore destroyed after it, so the scope ends only when the
    // window no longer exists.
    zoktest::SettingsScope settings;
    std::unique_ptr<selectiontest::SelectionWindow> w;
};

// ---- the table

TEST_F(MainFrameArrange, theTableHoldsEveryKindOnceWithItsActionMenuAndConnectedSlot)
{
    const QMetaObject* meta = (*w)->metaObject();
    for (std::size_t i = 0; i < arrangementActions.size(); ++i) {
        const ArrangementAction& row = arrangementActions[i];
        SCOPED_TRACE(row.slot);
        // Other code can then use a kind directly as an index, as the last line of this test does.
        // It also rules out a kind standing in two rows, since each row must carry its own index.
        EXPECT_EQ(static_cast<std::size_t>(row.type), i) << "the row stands at the index of its kind";
        QAction* a = action(row.action);
        QMenu* m = menu(row.menu);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->actions().contains(a)) << "the action is an entry of its menu";
        // The meta object expects the bare signature, such as "name()", and returns -1 for an
        // unknown slot. The string form of disconnect below needs the slot code in front of the
        // same signature, as the SLOT macro would add it.
        EXPECT_GE(meta->indexOfSlot((QByteArray(row.slot) + "()").constData()), 0);
        // Taking the connection away succeeds only where the wiring made it.
        const QByteArray slot = QByteArray::number(QSLOT_CODE) + row.slot + "()";
        // The check removes the connection it proves, so from here on the row's action no longer
        // reaches its slot. This does no harm, because every test has a window of its own.
        EXPECT_TRUE(QObject::disconnect(a, SIGNAL(triggered()), w->get(), slot.constData()))
            << "the wiring connects the action";
    }
    EXPECT_STREQ(arrangementActions[cmd::Arrangement::HorizontalLeft].slot, "arrangeHorizontaLleft");
}

TEST_F(MainFrameArrange, everyActionArrangesTheSheetSelectionByItsKindAndBecomesTheFaceOfItsMenu)
{
    SheetProject p = showSheet([](const SheetProject& f) -> QList<SheetComponentPtr> { return {f.image1, f.text2}; });
    // The two components differ in both x and y, so horizontal as well as vertical kinds start
    // with something to move. The positions are set before the first snapshot and are not reset
    // between rows: each action starts from the result of the one before.
    p.image1->setPosition(10.0f, 40.0f);
    p.text2->setPosition(80.0f, 10.0f);
    FinishedCommands finished(w->get());

    for (const ArrangementAction& row : arrangementActions) {
        SCOPED_TRACE(row.slot);
        // An action may find the components already where it would put them and record no step.
        // The count taken here tells the two cases apart, and undo and redo are checked only if
        // the history has grown.
        const int recorded = historyOf(w->get(), p.project)->getCommandsCount();
        const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
        action(row.action)->trigger();
        ASSERT_TRUE(drained(w->get()));
        const auto arrangements = finished.of<cmd::SheetComponentsArrangement>();
        ASSERT_FALSE(arrangements.isEmpty());
        EXPECT_EQ(arrangements.last()->getArrangementType(), row.type);
        const QList<SheetComponentPtr> arranged = arrangements.last()->getSheetComponents();
        // Compared as sets, because the order in which the command lists the components is not
        // part of what is checked.
        EXPECT_EQ(QSet<SheetComponentPtr>(arranged.begin(), arranged.end()),
                  (QSet<SheetComponentPtr>{p.image1, p.text2}));
        // The menu takes over the text of the action last used. The test of the published project
        // relies on this to see that an action stopped early.
        EXPECT_EQ(menu(row.menu)->title(), action(row.action)->text());
        if (historyOf(w->get(), p.project)->getCommandsCount() > recorded)
            expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
    }
    // Exactly one command per row. Looking only at the last command inside the loop would not
    // notice an action that ran two.
    EXPECT_EQ(finished.of<cmd::SheetComponentsArrangement>().size(), int(arrangementActions.size()));
}

// ---- what each designer arranges

TEST_F(MainFrameArrange, oneObjectIn3DIsAlignedWhileOneSchemeOrSheetItemIsLeftAlone)
{
    auto project = manyCompositionsProject(0, false);
    auto single = boxComposition(QStringLiteral("Box"), 30.0, 20.0);
    project->addComposition(single, false);
    w->show3D(project);
    project->selector()->selectObject3D(single, SelectionModes::SingleSelection);
    FinishedCommands finished(w->get());

    const cmdtest::Snapshot before = cmdtest::snapshot(*project);
    action("actionAlign_left")->trigger();
    ASSERT_TRUE(drained(w->get()));
    const auto arrangements = finished.of<cmd::CompositionArrangement>();
    ASSERT_EQ(arrangements.size(), 1);
    EXPECT_EQ(arrangements[0]->getArrangementType(), cmd::Arrangement::AlignLeft);
    EXPECT_EQ(arrangements[0]->getObjects(), (QList<std::shared_ptr<Object3D>>{single}));
    // Aligning a single object may leave it where it is, so undo is checked only if a step was
    // recorded. That the command ran has already been shown by the recorder.
    if (historyOf(w->get(), project)->isUndo())
        expectUndoRedo(w->get(), project, before, cmdtest::snapshot(*project));
    // The same recorder stays in use for the sheet and the scheme below, so this count is the
    // baseline that must not grow.
    const int afterTheObject = finished.commands.size();

    // One sheet component, then one scheme element: no command and no refresh of the tree.
    SheetProject sheet = showSheet([](const SheetProject& f) -> QList<SheetComponentPtr> { return {f.image1}; });
    // A refresh would rebuild the tree and drop the marker. Its survival shows that the action
    // ended before the refresh, which an empty list of commands alone would not prove.
    marker(w->sheetTree());
    action("actionAlign_left")->trigger();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_TRUE(hasMarker(w->sheetTree()));

    SchemeProject scheme = makeSchemeProject();
    w->showScheme(scheme.project, scheme.scheme);
    (*w)->refreshProjectTree();
    scheme.project->selector()->selectElectricComponent(scheme.userElement, SelectionModes::SingleSelection);
    marker(w->electricTree());
    action("actionAlign_left")->trigger();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_TRUE(hasMarker(w->electricTree()));

    EXPECT_EQ(finished.commands.size(), afterTheObject) << "nothing ran for one sheet or scheme item";
}

TEST_F(MainFrameArrange, anArrangeActionInTheTableDesignerOnlyRefreshes)
{
    ModelProject p = makeModelProject();
    w->showTable(p.project);
    p.project->selector()->selectObject3D(p.user, SelectionModes::SingleSelection);
    // The opposite of the check for a single sheet or scheme item: here the marker has to
    // disappear, which proves that the action got as far as its refresh although no command
    // finished.
    marker(w->modelTree());
    FinishedCommands finished(w->get());

    action("actionArrange_horizontal")->trigger();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_TRUE(finished.commands.isEmpty());
    EXPECT_FALSE(hasMarker(w->modelTree())) << "the trees were refreshed";
    EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo());
}

TEST_F(MainFrameArrange, aKindAlongZInASchemeStillRunsItsCommand)
{
    SchemeProject p = makeSchemeProject();
    w->showScheme(p.project, p.scheme);
    (*w)->refreshProjectTree();
    // Two elements are needed, because a single selected scheme element is left alone and no
    // command would run at all.
    p.project->selector()->selectElectricComponent(p.userElement, SelectionModes::ControlSelection);
    p.project->selector()->selectElectricComponent(p.libraryElement, SelectionModes::ControlSelection);
    FinishedCommands finished(w->get());

    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    action("actionArrange_along_Z_front")->trigger();
    ASSERT_TRUE(drained(w->get()));

    const auto arrangements = finished.of<cmd::ElectricComponentsArrangement>();
    ASSERT_EQ(arrangements.size(), 1);
    EXPECT_EQ(arrangements[0]->getArrangementType(), cmd::Arrangement::AlongZFront);
    if (historyOf(w->get(), p.project)->isUndo())
        expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
}

TEST_F(MainFrameArrange, aPublishedProjectAnsweredNoIsNotArranged)
{
    SheetProject p = showSheet([](const SheetProject& f) -> QList<SheetComponentPtr> { return {f.image1, f.text2}; });
    publish(p.project);
    // The answerer has to exist before the action is triggered, since the question opens while the
    // action is being handled and would otherwise wait for a reply.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    FinishedCommands finished(w->get());

    action("actionAlign_top")->trigger();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_EQ(answerer.seen.size(), 1);
    EXPECT_TRUE(finished.commands.isEmpty());
    EXPECT_NE(menu("menuAlign")->title(), action("actionAlign_top")->text()) << "the action ended at the check";
}

// ---- grouping

/// A project of four box compositions, each drawn by an element on the scheme "Power", shown in a 3D
/// designer with the scheme's designer in the same tab.
struct GroupingProject
{
    std::shared_ptr<SwitchboardProject> project;
    std::shared_ptr<ElectricScheme> scheme;
    // This list and the next run in parallel: the element at an index draws the composition at the
    // same index. Grouping compositions 0 and 1 with their symbols therefore concerns elements 0
    // and 1.
    QList<CompositionPtr> compositions;
    QList<std::shared_ptr<ElectricElement>> elements;
    // Plain pointers that do not keep the designers alive. A test that destroys one while it is
    // running watches it through a QPointer instead.
    Designer* designer3D = nullptr;
    DesignerElectric* schemeDesigner = nullptr;
};

// Adds the project with both a 3D designer and a scheme designer, which the symbol step needs: the
// grouping starts in 3D and its electric groups appear on the scheme.
class MainFrameArrangeGroup : public MainFrameArrange
{
protected:
    GroupingProject showGroupingProject()
    {
        GroupingProject g;
        g.project = manyCompositionsProject(0, false);
        g.scheme = std::make_shared<ElectricScheme>();
        g.scheme->setElectricSchemeName(QStringLiteral("Power"));
        for (int i = 0; i < 4; ++i) {
            // The boxes are 10 wide and start 20 apart, so they never touch: "Relay K1" begins at
            // x 0 and "Relay K4" at x 60. Each composition gets its symbol before the element that
            // draws it is placed.
            auto c = boxComposition(QStringLiteral("Relay K%1").arg(i + 1), 20.0 * i, 0.0);
            c->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
            g.project->addComposition(c, false);
            g.compositions << c;
            g.elements << placeElementOf(*g.scheme, quint64(i + 1), 20.0f * i, 0.0f, c);
        }
        g.scheme->updateSegmentsList();
        g.project->addElectricScheme(g.scheme);
        // The scheme is shown first and the 3D view last. The tests trigger the grouping straight
        // afterwards and expect the 3D command, whereas a scheme designer would only log that the
        // action is not supported.
        g.schemeDesigner = w->showScheme(g.project, g.scheme);
        g.designer3D = w->show3D(g.project);
        (*w)->refreshProjectTree();
        return g;
    }

    void selectObjects(const GroupingProject& g, const QList<CompositionPtr>& objects)
    {
        // ControlSelection adds to what is selected. Without clearing first, a second grouping of
        // objects 2 and 3 could still include whatever the previous step left selected.
        g.project->selector()->unselectAll();
        for (const CompositionPtr& c : objects)
            g.project->selector()->selectObject3D(c, SelectionModes::ControlSelection);
    }

    /// The electric groups of the scheme.
    static int electricGroups(const GroupingProject& g) { return g.scheme->getElectricGroups().size(); }
};

TEST_F(MainFrameArrangeGroup, aRememberedAnswerDecidesEveryLaterGroupingWithoutAsking)
{
    struct Case
    {
        const char* name;
        QMessageBox::StandardButton answer;
        int stored;
        int groupsAfterFirst;
        int groupsAfterSecond;
    };
    // The last three numbers are the stored choice and the electric groups after each grouping.
    // Yes stores 1 and gives one group, then two; No stores 0 and the scheme never gets a group.
    const Case cases[] = {{"Yes", QMessageBox::Yes, 1, 1, 2}, {"No", QMessageBox::No, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setGroupSymbolsChoice(2);
        settings.restoreLater(groupSymbolsKey);
        GroupingProject g = showGroupingProject();
        FinishedCommands finished(w->get());
        const QMessageBox::StandardButton button = c.answer;
        // The check box has to be ticked before the button is clicked, because the click closes
        // the question and the answer is remembered only if the box is ticked by then.
        zoktest::ModalAnswerer answerer([button](QMessageBox* box) {
            if (box->checkBox())
                box->checkBox()->setChecked(true);
            zoktest::ModalAnswerer::clickButton(button)(box);
        });
        zoktest::LogRecords log;

        selectObjects(g, {g.compositions[0], g.compositions[1]});
        const cmdtest::Snapshot before = cmdtest::snapshot(*g.project);
        action("actionArrangeGroup")->trigger();
        // The question may open after trigger has returned, so the test waits for it before
        // draining the window. A check made at once could run before there is anything to see.
        ZOK_TRY_VERIFY(answerer.seen.size() == 1, 10000);
        ASSERT_TRUE(drained(w->get()));
        QCoreApplication::processEvents();

        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Compositions group"));
        EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Do you want to group electric symbols on elektric scheme?"));
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question);
        EXPECT_EQ(answerer.seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(answerer.seen[0].defaultButton, QMessageBox::No);
        EXPECT_EQ(groupSymbolsChoice(), c.stored);
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Grupowanie także symboli elektrycznych")),
                  c.answer == QMessageBox::Yes ? 1 : 0);
        EXPECT_EQ(finished.of<cmd::GroupElements>().size(), 1);
        EXPECT_EQ(finished.of<cmd::GroupElectricalElements>().size(), c.groupsAfterFirst);
        EXPECT_EQ(electricGroups(g), c.groupsAfterFirst);
        EXPECT_TRUE(g.compositions[0]->isGrouped());
        // Only with No is the grouping the single command between the two snapshots. With Yes the
        // grouping of the symbols has finished as well, so the snapshots are not just one grouping
        // apart.
        if (c.groupsAfterFirst == 0)
            expectUndoRedo(w->get(), g.project, before, cmdtest::snapshot(*g.project));

        // The number of groupings so far, so that the wait below ends with the second one and is
        // not satisfied by the first.
        const int groupings = finished.of<cmd::GroupElements>().size();
        selectObjects(g, {g.compositions[2], g.compositions[3]});
        action("actionArrangeGroup")->trigger();
        ASSERT_TRUE(drained(w->get()));
        ZOK_TRY_VERIFY(finished.of<cmd::GroupElements>().size() == groupings + 1, 10000);
        ASSERT_TRUE(drained(w->get()));
        QCoreApplication::processEvents();
        EXPECT_EQ(answerer.seen.size(), 1) << "the second grouping asks nothing";
        EXPECT_EQ(electricGroups(g), c.groupsAfterSecond);
        // Both cases share one window, so the project is closed before the next case opens its
        // own.
        w->close(g.project);
    }
}

TEST_F(MainFrameArrangeGroup, theSymbolStepWaitsForTheGroupingItself)
{
    // A grouping that the manager has only queued has no schemes to offer yet; the question comes once
    // it has run, and a grouping of one object (not made) asks nothing.
    setGroupSymbolsChoice(1);
    GroupingProject g = showGroupingProject();
    FinishedCommands finished(w->get());
    // No question is expected in this test. The answerer is there so that an unexpected one is
    // answered and counted instead of holding up the run.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));

    selectObjects(g, {g.compositions[0]});
    action("actionArrangeGroup")->trigger();
    ASSERT_TRUE(drained(w->get()));
    QCoreApplication::processEvents();
    EXPECT_TRUE(finished.of<cmd::GroupElectricalElements>().isEmpty());

    // Three compositions lead to one electric group with three elements, one for each composition.
    // The setting is 1, so this happens without a question.
    selectObjects(g, {g.compositions[0], g.compositions[1], g.compositions[2]});
    action("actionArrangeGroup")->trigger();
    ZOK_TRY_VERIFY(finished.of<cmd::GroupElectricalElements>().size() == 1, 10000);
    ASSERT_EQ(electricGroups(g), 1);
    EXPECT_EQ(g.scheme->getElectricGroups().first()->getElectricElements().size(), 3);
    EXPECT_TRUE(answerer.seen.isEmpty());
}

TEST_F(MainFrameArrangeGroup, aDesignerClosedWhileTheQuestionIsOpenEndsCleanly)
{
    struct Case
    {
        const char* name;
        bool wholeProject;
    };
    // Two ways of losing the scheme designer: deleted on its own while the project stays open, or
    // taken away together with the project. In both the code that opened the question resumes with
    // a Yes for a designer that no longer exists.
    const Case cases[] = {{"the scheme designer", false}, {"the whole project", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setGroupSymbolsChoice(2);
        GroupingProject g = showGroupingProject();
        FinishedCommands finished(w->get());
        QPointer<DesignerElectric> schemeDesigner(g.schemeDesigner);
        const bool wholeProject = c.wholeProject;
        auto project = g.project;
        // The handler runs while the question is open, and it destroys the designer before it
        // clicks. The project is captured by value, so the object outlives its closing in the
        // window.
        zoktest::ModalAnswerer answerer([&, wholeProject, project](QMessageBox* box) {
            if (wholeProject)
                w->close(project);
            else
                delete schemeDesigner.data();
            zoktest::ModalAnswerer::clickButton(QMessageBox::Yes)(box);
        });

        selectObjects(g, {g.compositions[0], g.compositions[1]});
        action("actionArrangeGroup")->trigger();
        ZOK_TRY_VERIFY(answerer.seen.size() == 1, 10000);
        ASSERT_TRUE(drained(w->get()));
        QCoreApplication::processEvents();

        EXPECT_TRUE(finished.of<cmd::GroupElectricalElements>().isEmpty());
        EXPECT_EQ(electricGroups(g), 0);
        // Still 2, because the check box was not ticked: a plain Yes counts for this one question
        // and is not remembered.
        EXPECT_EQ(groupSymbolsChoice(), 2);
        // In the other case the handler has already closed the project.
        if (!wholeProject)
            w->close(g.project);
    }
}

TEST_F(MainFrameArrangeGroup, schemeDesignersOnlyLogThatGroupingIsNotTheirs)
{
    SchemeProject p = makeSchemeProject();
    w->showScheme(p.project, p.scheme);
    p.project->selector()->selectElectricComponent(p.userElement, SelectionModes::ControlSelection);
    p.project->selector()->selectElectricComponent(p.libraryElement, SelectionModes::ControlSelection);
    FinishedCommands finished(w->get());
    zoktest::LogRecords log;

    for (const char* name : {"actionArrangeGroup", "actionArrangeUngroup", "actionArrangeBring_to_front",
                             "actionArrangeSend_to_back", "actionArrangeLock", "actionArrangeUnlock"}) {
        SCOPED_TRACE(name);
        // The records add up over the six actions, so each one is measured against the count just
        // before it and must add exactly one.
        const int logged = log.count(EMessage::INFO, unsupported);
        action(name)->trigger();
        ASSERT_TRUE(drained(w->get()));
        EXPECT_EQ(log.count(EMessage::INFO, unsupported), logged + 1);
    }
    EXPECT_TRUE(finished.commands.isEmpty());
    EXPECT_FALSE(p.project->isChangedAny());
}

// ---- ungrouping

TEST_F(MainFrameArrange, ungroupingAMixedSelectionUngroupsOnlyTheGroupsOneCommandEach)
{
    ModelProject m = makeModelProject();
    // A second group beside the one the project already has. With the single composition between
    // them, three selected objects must lead to two commands.
    auto other = m.project->addCompositionGroup({m.privateLib, m.secret}, nullptr);
    w->show3D(m.project);
    (*w)->refreshProjectTree();
    for (const std::shared_ptr<Object3D>& object : QList<std::shared_ptr<Object3D>>{m.group, m.user, other})
        m.project->selector()->selectObject3D(object, SelectionModes::ControlSelection);
    FinishedCommands finished(w->get());

    const cmdtest::Snapshot before = cmdtest::snapshot(*m.project);
    action("actionArrangeUngroup")->trigger();
    ASSERT_TRUE(drained(w->get()));

    const auto ungroupings = finished.of<cmd::UngroupElements>();
    ASSERT_EQ(ungroupings.size(), 2);
    EXPECT_EQ(finished.commands.size(), 2);
    // Collected into a set, because the selected 3D objects themselves come as a set and the order
    // in which the groups are dissolved is not fixed.
    QSet<std::shared_ptr<CompositionGroup>> dissolved;
    for (const auto& u : ungroupings)
        dissolved << u->getCompositionGroup();
    EXPECT_EQ(dissolved, (QSet<std::shared_ptr<CompositionGroup>>{m.group, other}));
    const QSet<std::shared_ptr<Object3D>> stillSelected = m.project->selector()->getSelectedObjects3D();
    EXPECT_FALSE(stillSelected.contains(m.group));
    EXPECT_FALSE(stillSelected.contains(other));
    EXPECT_TRUE(stillSelected.contains(m.user)) << "a single composition is left as it was";
    EXPECT_FALSE(m.privateLib->isGrouped());
    EXPECT_EQ(historyOf(w->get(), m.project)->getCommandsCount(), 2);

    // The last step alone gives back the first group's dissolution; two undos give the project before.
    CommandsHistory* history = historyOf(w->get(), m.project);
    // Each undo is drained before the next one, so that the second starts from the finished result
    // of the first.
    history->undo();
    ASSERT_TRUE(drained(w->get()));
    history->undo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*m.project)));
}

TEST_F(MainFrameArrange, ungroupingOnASheetUngroupsTheSheetGroupsOnly)
{
    SheetProject p = showSheet([](const SheetProject& f) -> QList<SheetComponentPtr> { return {f.text, f.group}; });
    FinishedCommands finished(w->get());
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    const int componentsBefore = p.sheet->getComponents()->size();

    action("actionArrangeUngroup")->trigger();
    ASSERT_TRUE(drained(w->get()));

    const auto ungroupings = finished.of<cmd::UngroupElements>();
    ASSERT_EQ(ungroupings.size(), 1);
    EXPECT_EQ(ungroupings[0]->getSheetGroup(), p.group);
    EXPECT_FALSE(p.project->selector()->getSelectedSheetComponents()->contains(p.group));
    EXPECT_TRUE(p.project->selector()->getSelectedSheetComponents()->contains(p.text));
    EXPECT_FALSE(p.sheet->getComponents()->contains(p.group));
    // Dissolving the group puts its members on the sheet as components of their own; only the
    // group itself leaves the sheet and the selection.
    EXPECT_TRUE(p.sheet->getComponents()->contains(p.member1));

    // One step: its undo brings the group back in its place on the sheet and its redo dissolves it again.
    CommandsHistory* history = historyOf(w->get(), p.project);
    ASSERT_EQ(history->getCommandsCount(), 1);
    history->undo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_TRUE(p.sheet->getComponents()->contains(p.group));
    EXPECT_EQ(p.sheet->getComponents()->size(), componentsBefore);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
    history->redo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_FALSE(p.sheet->getComponents()->contains(p.group));
}

// ---- stacking order and locking

TEST_F(MainFrameArrange, bringToFrontIn3DOnlyLogs)
{
    ModelProject m = makeModelProject();
    w->show3D(m.project);
    m.project->selector()->selectObject3D(m.user, SelectionModes::SingleSelection);
    FinishedCommands finished(w->get());
    zoktest::LogRecords log;
    // Taken after the object was selected, so the comparison at the end is not disturbed by the
    // test's own selection.
    const cmdtest::Snapshot before = cmdtest::snapshot(*m.project);

    action("actionArrangeBring_to_front")->trigger();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_EQ(log.count(EMessage::INFO, unsupported), 1);
    EXPECT_TRUE(finished.commands.isEmpty());
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*m.project)));
    EXPECT_FALSE(m.project->isChangedAny());
}

TEST_F(MainFrameArrange, stackingOrderOnASheetIsOneUndoableStepThatMarksTheProject)
{
    struct Case
    {
        const char* action;
        bool front;
    };
    for (const Case& c : {Case{"actionArrangeBring_to_front", true}, Case{"actionArrangeSend_to_back", false}}) {
        SCOPED_TRACE(c.action);
        SheetProject p = showSheet([](const SheetProject& f) -> QList<SheetComponentPtr> { return {f.image1}; });
        // Clears whatever building and showing the project has marked, so that a flag found later
        // can only come from the action.
        p.project->resetChangedFlag();
        const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

        action(c.action)->trigger();
        ASSERT_TRUE(drained(w->get()));

        // The start value lies beyond any real depth, so the first other component replaces it. If
        // the others had depths 1, 3 and 2, the front case would compare with 3 and the back case
        // with 1. The comparison is strict: sharing the outermost depth is not enough.
        float others = c.front ? -1e30f : 1e30f;
        for (const SheetComponentPtr& component : *p.sheet->getComponents())
            if (component != p.image1)
                others = c.front ? std::max(others, component->getDepth()) : std::min(others, component->getDepth());
        if (c.front)
            EXPECT_GT(p.image1->getDepth(), others);
        else
            EXPECT_LT(p.image1->getDepth(), others);
        EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 1);
        EXPECT_TRUE(p.project->getChangedFlag() & Project::CHANGED_SHEET) << "the project has to be saved";
        expectUndoRedo(w->get(), p.project, before, cmdtest::snapshot(*p.project));
        w->close(p.project);
    }
}

TEST_F(MainFrameArrange, lockAndUnlockLeaveTheComponentsUnselectedAndAreOneStepEach)
{
    SheetProject p = showSheet([](const SheetProject& f) -> QList<SheetComponentPtr> { return {f.image1, f.text2}; });
    p.project->resetChangedFlag();
    // Locking clears the selection, so the snapshots of this test leave it out and compare only
    // the state of the project itself.
    const cmdtest::Snapshot unlocked = cmdtest::snapshotWithoutSelection(*p.project);

    action("actionArrangeLock")->trigger();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_TRUE(p.image1->isBlocked());
    EXPECT_TRUE(p.text2->isBlocked());
    EXPECT_TRUE(p.project->selector()->getSelectedSheetComponents()->isEmpty());
    EXPECT_TRUE(p.project->getChangedFlag() & Project::CHANGED_SHEET);
    const cmdtest::Snapshot locked = cmdtest::snapshotWithoutSelection(*p.project);

    // The flag is cleared again so that unlocking has to set it itself, and the components are
    // selected again because locking has left them unselected.
    p.project->resetChangedFlag();
    for (const SheetComponentPtr& component : QList<SheetComponentPtr>{p.image1, p.text2})
        p.project->selector()->selectSheetComponent(component, SelectionModes::ControlSelection);
    action("actionArrangeUnlock")->trigger();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_FALSE(p.image1->isBlocked());
    EXPECT_FALSE(p.text2->isBlocked());
    EXPECT_TRUE(p.project->selector()->getSelectedSheetComponents()->isEmpty());
    EXPECT_TRUE(p.project->getChangedFlag() & Project::CHANGED_SHEET);

    CommandsHistory* history = historyOf(w->get(), p.project);
    EXPECT_EQ(history->getCommandsCount(), 2);
    // The steps come back in reverse order: the first undo takes back the unlocking and gives the
    // locked state, the second gives the state before both.
    history->undo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_TRUE(cmdtest::sameSnapshot(locked, cmdtest::snapshotWithoutSelection(*p.project)));
    history->undo();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_TRUE(cmdtest::sameSnapshot(unlocked, cmdtest::snapshotWithoutSelection(*p.project)));
}

TEST_F(MainFrameArrange, lockingAPublishedProjectAsksFirstAndNoLeavesEverything)
{
    struct Case
    {
        const char* name;
        QMessageBox::StandardButton answer;
        bool locked;
    };
    for (const Case& c : {Case{"No", QMessageBox::No, false}, Case{"Yes", QMessageBox::Yes, true}}) {
        SCOPED_TRACE(c.name);
        SheetProject p = showSheet([](const SheetProject& f) -> QList<SheetComponentPtr> { return {f.image1}; });
        // The published sheet is kept so that its state can be read after the action: it stays
        // published after No and loses the publication after Yes.
        std::shared_ptr<Sheet> published = publish(p.project);
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(c.answer));

        action("actionArrangeLock")->trigger();
        ASSERT_TRUE(drained(w->get()));

        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Project is published"));
        EXPECT_EQ(p.image1->isBlocked(), c.locked);
        EXPECT_EQ(published->isPublished(), !c.locked) << "Yes clears the publication";
        // Selection follows the outcome: No changes nothing, so the component stays selected,
        // while Yes locks it and locking unselects it.
        EXPECT_EQ(p.project->selector()->getSelectedSheetComponents()->contains(p.image1), !c.locked);
        w->close(p.project);
    }
}

} // namespace
