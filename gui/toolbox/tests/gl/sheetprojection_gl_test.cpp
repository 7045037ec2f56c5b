// The projections panel of the sheet tools on a real switchboard project, a real sheet designer and the
// real command manager: the buttons a project offers, view buttons that insert one projection and then
// re-orient it, scheme and table buttons that replace it where it stood, the composition selection
// applied once per projection before OK confirms, scale changes that leave tables alone, a designer
// closed while a projection computes or while the close waits for reloads, and the drawn projection in
// a grab of the sheet view.
#include "sheetpanelsupport.h"
#include "testsupport/testenv.h"

#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/createmodelviewprojection.h"
#include "command/cmd/cupdate.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/cprojectionproperties.h"
#include "gui/toolbox/component/ctabeditors.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ctabtoolbox.h"
#include "gui/toolbox/sheet/projectiondrag.h"
#include "gui/toolbox/sheet/sheetprojection.h"

#include <QDir>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include <climits>
#include <iostream>

using namespace sheetpaneltest;

namespace {

using ProjectionPtr = std::shared_ptr<ModelviewProjection>;

// Milliseconds, so two minutes. It bounds the waits for projections that compute on a worker
// thread; a wait ends as soon as its condition holds, so a generous limit costs time only when
// something fails.
constexpr int LONG_WAIT = 120000;

// The distance is the straight line between the points and the comparison is strict. With the
// default tolerance (0, 0) and (0.3, 0.3) match at about 0.42, while (0.4, 0.4) is about 0.57 away
// and does not.
bool near(const QPointF& a, const QPointF& b, double tolerance = 0.5)
{
    return QLineF(a, b).length() < tolerance;
}

// A null tab widget gives an empty list, because the loop condition tests the pointer before it
// asks for a count.
QStringList tabTitles(QTabWidget* tabs)
{
    QStringList titles;
    for (int i = 0; tabs && i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

/// The panel's protected parts opened for the tests.
class OpenPanel : public SheetProjection
{
public:
    using SheetProjection::reloadModelviewProjections;
    using SheetProjection::SheetProjection;
};

// Fixture for panels driven by clicks. It adds to the bench a drag runner that does nothing, one
// hosted panel at a time, and helpers that wait until both the panel and the command manager are
// at rest.
class SheetProjectionTest : public SheetPanelBench
{
protected:
    void SetUp() override
    {
        // A click also releases its button; the panel starts a drag when the application believes the left
        // button is still held (a state another test may leave behind). These tests click, they never drag.
        previousRunner = projectiondrag::setRunner([](QDrag*) { return Qt::IgnoreAction; });
        // The runner is replaced before the bench is built and put back after it is torn down, so
        // nothing the bench does in between can start a real drag.
        SheetPanelBench::SetUp();
    }

    void TearDown() override
    {
        SheetPanelBench::TearDown();
        // setRunner keeps its runner outside the fixture, so without this call later tests in the
        // same process would still get the stub.
        projectiondrag::setRunner(previousRunner);
    }

    /// A panel for insertion in its dock frame.
    OpenPanel* openPanel()
    {
        // The panel is handed to the host and the caller gets a plain pointer for use while that
        // host lives. Opening another panel replaces the host.
        auto* panel = new OpenPanel(sheetDesigner, &bench.manager);
        host = std::make_unique<PanelHost>(panel);
        return panel;
    }

    // The constructor that takes components opens the panel for editing them, which shows in its
    // title ("Editing projections") instead of the inserting one.
    OpenPanel* openEditor(const QList<SheetComponentPtr>& edited)
    {
        auto* panel = new OpenPanel(edited, sheetDesigner, &bench.manager);
        host = std::make_unique<PanelHost>(panel);
        return panel;
    }

    // Page 0 holds the model views, page 1 the schemes and page 2 the tables. The lookup goes by
    // the value a button carries, not by its position: on page 1 the value 1 is the second scheme,
    // which stands at position 2 behind "All". The result is null when the page or the value does
    // not exist.
    static QToolButton* button(SheetProjection* panel, int page, int data)
    {
        CButtonsGroup* group = panel->getProjectionButtons()->getButtonGroup(QVariant(page));
        return group ? group->getButtonFromData(QVariant(data)) : nullptr;
    }

    /// Clicks a projection button and waits until the panel is idle again (a view button starts a
    /// computation on a worker thread; its end re-enables the panel).
    void click(SheetProjection* panel, int page, int data)
    {
        QToolButton* target = button(panel, page, data);
        // A failed ASSERT leaves this helper but not the calling test, so callers still check the
        // components they expect after a click.
        ASSERT_TRUE(target) << "no button " << data << " on page " << page;
        target->click();
        waitIdle(panel);
    }

    void waitIdle(SheetProjection* panel)
    {
        // The busy flag is waited for first and the command queue second. If the computation never
        // ends, the helper returns here without looking at the queue.
        ASSERT_TRUE(cmdtest::waitFor([&] { return !panel->isBusy(); }, LONG_WAIT)) << "the computation never ended";
        ASSERT_TRUE(drained());
    }

    // Keeps the panel's order and skips schemes and tables. A size of 1 here therefore does not
    // prove that the panel holds a single component, which is why tests also check
    // getComponents().
    static QList<ProjectionPtr> projectionsOf(const SheetProjection* panel)
    {
        QList<ProjectionPtr> found;
        for (const auto& component : panel->getComponents())
            if (auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component))
                found << projection;
        return found;
    }

    // Counts what is stored on the sheet, independent of what the panel believes it placed. The
    // type numbers used below are 1 for an electric scheme projection, 2 for a model view
    // projection and 10 for a table.
    int onSheet(int type)
    {
        int count = 0;
        for (const auto& component : *sheet->getComponents())
            if (component->getType() == type)
                ++count;
        return count;
    }

    /// Two projections of the three boxes placed as one clone set, confirmed outside any panel.
    QList<SheetComponentPtr> placeTwoProjections()
    {
        // One position per projection: the two points on page 0 make the command create two
        // projections of the same boxes.
        auto create = std::make_shared<cmd::CreateModelviewProjection>(
            boxes, ModelviewProjection::PT_FRONT, designer3D->getProj(), designer3D->getUp(), false, 0.1f, 0.1f,
            QColor(Qt::black), sheetDesigner, QList<QPointF>{onPage(0, 300, 300), onPage(0, 500, 600)}, false);
        // The spy has to exist before execute, since a signal sent earlier would go unseen.
        QSignalSpy finished(create.get(), &cmd::Base::commandFinished);
        bench.manager.execute(create);
        // QSignalSpy::wait waits for a further signal and ignores those already counted, so the
        // count is looked at first. Otherwise a command that ended inside execute would use up the
        // whole wait and then fail.
        EXPECT_TRUE(finished.count() > 0 || finished.wait(LONG_WAIT));
        EXPECT_TRUE(drained());
        QList<SheetComponentPtr> placed;
        for (const auto& projection : create->getModelviewProjections())
            placed << projection;
        return placed;
    }

    // Owned by the fixture, so it is still there when the bench is torn down unless a test
    // replaced or closed it.
    std::unique_ptr<PanelHost> host;
    projectiondrag::Runner previousRunner;
};

// ------------------------------------------------------------------------------------ buttons offered

TEST_F(SheetProjectionTest, SwitchboardProjectOffersViewsSchemesAndTables)
{
    SheetProjection* panel = openPanel();
    CButtonsTabGroup* buttons = panel->getProjectionButtons();
    ASSERT_TRUE(buttons->getButtonGroup(QVariant(0)));
    // The eleven views carry the values 0 to 10, so 11 is the first value outside the page.
    EXPECT_EQ(buttons->getButtonGroup(QVariant(0))->getCountButtons(), 11);
    EXPECT_EQ(button(panel, 0, 8)->text(), QStringLiteral("Isometric mirror"));
    EXPECT_EQ(button(panel, 0, 8)->toolTip(), QStringLiteral("Isometric mirror"));

    CButtonsGroup* electric = buttons->getButtonGroup(QVariant(1));
    ASSERT_TRUE(electric);
    // The hidden "All" button is counted too, so two schemes give three buttons and the scheme at
    // list index i stands at position i + 1.
    ASSERT_EQ(electric->getCountButtons(), 3) << "All, then one per scheme";
    EXPECT_EQ(electric->getButton(0)->text(), QStringLiteral("All"));
    EXPECT_TRUE(electric->getButton(0)->isHidden());
    EXPECT_EQ(electric->getButton(1)->text(), QStringLiteral("scheme one"));
    EXPECT_EQ(electric->getButton(2)->text(), QStringLiteral("scheme two"));

    CButtonsGroup* tables = buttons->getButtonGroup(QVariant(2));
    ASSERT_TRUE(tables);
    ASSERT_EQ(tables->getCountButtons(), 1);
    EXPECT_EQ(tables->getButton(0)->text(), QStringLiteral("Parts list"));

    EXPECT_EQ(tabTitles(panel->getToolBox()->getTabWidget()),
              (QStringList{QStringLiteral("Insert"), QStringLiteral("Properties"), QStringLiteral("Compositions")}));
    ASSERT_TRUE(panel->getReloadButton());
    // There is no placed projection whose selection could have changed, so there is nothing to
    // reload. The button becomes enabled once a selection change leaves projections waiting for an
    // update.
    EXPECT_FALSE(panel->getReloadButton()->isEnabled());
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Inserting projection"));
    EXPECT_EQ(buttons->getCurrentTabData(), QVariant(0));
}

// The bench holds a switchboard project, so this test builds its own project, sheet, designer and
// command manager beside it.
TEST_F(SheetProjectionTest, ComplexProjectOffersOnlyTheComplexScheme)
{
    auto complex = std::make_shared<ComplexProject>();
    auto complexSheet = std::make_shared<Sheet>(complex.get(), 4);
    complex->addSheet(complexSheet);
    auto complexDesigner = std::make_unique<DesignerSheet>(complex, complexSheet, nullptr, nullptr);
    CommandManager manager;
    manager.addActiveDesigner(complexDesigner.get());
    {
        // The inner block ends the panel before the designer is taken off the manager below. The
        // panel was given both as plain pointers, so they have to outlive it.
        SheetProjection panel(complexDesigner.get(), &manager);
        CButtonsTabGroup* buttons = panel.getProjectionButtons();
        EXPECT_FALSE(buttons->getButtonGroup(QVariant(0))) << "no Model page";
        EXPECT_FALSE(buttons->getButtonGroup(QVariant(2))) << "no Table page";
        EXPECT_FALSE(panel.getCompositionsList());
        EXPECT_FALSE(panel.getReloadButton());
        EXPECT_FALSE(tabTitles(panel.getToolBox()->getTabWidget()).contains(QStringLiteral("Compositions")));
        CButtonsGroup* electric = buttons->getButtonGroup(QVariant(1));
        ASSERT_TRUE(electric);
        ASSERT_EQ(electric->getCountButtons(), 1);
        EXPECT_EQ(electric->getButton(0)->text(), QStringLiteral("Complex scheme"));
        // The value -2 stands for the complex scheme, apart from the zero-based indices of
        // ordinary schemes and the -1 of "All".
        EXPECT_EQ(electric->getButtonFromData(QVariant(-2)), electric->getButton(0));

        // The complex scheme is placed even though it reports itself empty.
        electric->getButton(0)->click();
        // The commands run in the local manager, so that one is waited for and not the bench's.
        EXPECT_TRUE(cmdtest::waitDrained(manager));
        ASSERT_EQ(panel.getComponents().size(), 1);
        EXPECT_EQ(panel.getComponents().first()->getType(), 1);
        // This panel has no PanelHost, so the test makes the two calls itself: first take back
        // what was placed, then close.
        panel.slotCancel(false);
        panel.slotClose(false);
        EXPECT_TRUE(cmdtest::waitDrained(manager));
        EXPECT_TRUE(complexSheet->getComponents()->isEmpty()) << "cancel took it away again";
    }
    // The manager was given a plain pointer to the designer, so the registration ends while the
    // designer still exists.
    manager.removeActiveDesigner(complexDesigner.get());
}

/// The electric page stays usable while any scheme has content; only a project whose schemes are all
/// empty disables it.
TEST_F(SheetProjectionTest, ElectricPageIsDisabledOnlyWhenEverySchemeIsEmpty)
{
    struct Case
    {
        const char* name;
        bool firstEmpty;
        bool secondEmpty;
        bool pageEnabled;
    };
    // All four combinations of the two flags. The two mixed rows matter most: a check that looked
    // at just the first or just the last scheme would get one of them wrong.
    const Case cases[] = {
        {"both with content", false, false, true},
        {"first empty, second with content", true, false, true},
        {"first with content, second empty", false, true, true},
        {"both empty", true, true, false},
    };
    auto* schemes = project()->getElectricSchemes();
    // A copy of the list. Putting other schemes into the project's list below does not touch it,
    // so each case can start from the same two schemes.
    const auto original = *schemes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *schemes = original;
        if (c.firstEmpty)
            (*schemes)[0] = std::make_shared<ElectricScheme>();
        if (c.secondEmpty)
            (*schemes)[1] = std::make_shared<ElectricScheme>();
        // A new panel per case, built after the schemes were exchanged, so that no state carries
        // over from the previous case.
        auto panel = std::make_unique<SheetProjection>(sheetDesigner, &bench.manager);
        QTabWidget* tabs = panel->getProjectionButtons()->getTabWidget();
        // The tab is found through its page widget because the page value 1 need not be its tab
        // index. indexOf gives -1 for a widget that is no tab, hence the check that follows.
        const int electricTab = tabs->indexOf(panel->getProjectionButtons()->getButtonGroup(QVariant(1)));
        ASSERT_GE(electricTab, 0);
        EXPECT_EQ(tabs->isTabEnabled(electricTab), c.pageEnabled);
        // Closed explicitly before the unique pointer destroys it at the end of the round.
        panel->slotClose(false);
    }
    *schemes = original;
}

TEST_F(SheetProjectionTest, SchemeButtonsBeginANewRowAfterEveryThirdButton)
{
    auto* schemes = project()->getElectricSchemes();
    // The project starts with two schemes, so these three make five, and with the hidden "All" six
    // buttons. They have no content but are still listed; emptiness decides whether the page is
    // enabled, not which buttons it has.
    for (int i = 3; i <= 5; ++i) {
        auto scheme = std::make_shared<ElectricScheme>();
        scheme->setElectricSchemeName(QStringLiteral("scheme %1").arg(i));
        schemes->append(scheme);
    }
    SheetProjection* panel = openPanel();
    CButtonsGroup* electric = panel->getProjectionButtons()->getButtonGroup(QVariant(1));
    auto* grid = qobject_cast<QGridLayout*>(electric->layout());
    ASSERT_TRUE(grid);
    // Looks up the grid cell of the button at a position in the group. For a button that is not in
    // the grid indexOf gives -1, getItemPosition writes nothing and the row stays -1, which no
    // expectation below accepts.
    auto rowOf = [&](int index) {
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(electric->getButton(index)), &row, &column, &rows, &columns);
        return row;
    };
    ASSERT_EQ(electric->getCountButtons(), 6) << "All (hidden) and one per scheme";
    EXPECT_TRUE(electric->getButton(0)->isHidden());
    EXPECT_EQ(electric->getButton(5)->text(), QStringLiteral("scheme 5"));
    // The value is the scheme's zero-based index, one less than the position in the group: the
    // fifth scheme has value 4 and position 5.
    EXPECT_EQ(electric->getButtonFromData(QVariant(4)), electric->getButton(5));
    // The row is the position divided by three. The hidden "All" takes the first cell, so row 0
    // shows two schemes and "scheme 3" at position 3 already begins row 1.
    for (int index : {0, 1, 2})
        EXPECT_EQ(rowOf(index), 0) << index;
    for (int index : {3, 4, 5})
        EXPECT_EQ(rowOf(index), 1) << index;

    // A scheme added later appears when the designer is shown again, on a row of its own.
    auto sixth = std::make_shared<ElectricScheme>();
    sixth->setElectricSchemeName(QStringLiteral("scheme 6"));
    schemes->append(sixth);
    // Called directly in place of a real show of the designer. The group and grid obtained earlier
    // are read again afterwards, so the page has to be refilled and not replaced.
    panel->designerShowEvent();
    panetest::flushDeletions();
    ASSERT_EQ(electric->getCountButtons(), 7);
    EXPECT_EQ(electric->getButton(6)->text(), QStringLiteral("scheme 6"));
    // Position 6 divided by three gives row 2, and the earlier buttons keep their rows.
    EXPECT_EQ(rowOf(6), 2);
    EXPECT_EQ(rowOf(5), 1);
}

TEST_F(SheetProjectionTest, EditingASchemeProjectionShowsItsPageAndButtonWithoutRunningAnything)
{
    auto scheme = std::make_shared<ElectricSchemeProjection>(designers->schemes[1], false);
    bench.run(std::make_shared<cmd::AddSheetComponent>(scheme, sheetDesigner, onPage(0, 300, 300)));
    // Placing the scheme marked the project as changed. Clearing that here makes the last
    // expectation speak about the panel alone.
    project()->resetChangedFlag();
    // Taken after the scheme was placed and before the panel opens, so any change made by merely
    // opening the editor or pressing OK would show.
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetProjection* panel = new SheetProjection(SheetComponentPtr(scheme), sheetDesigner, &bench.manager);
    host = std::make_unique<PanelHost>(panel);
    ASSERT_TRUE(drained());

    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Editing projection"));
    EXPECT_EQ(panel->getProjectionButtons()->getCurrentTabData(), QVariant(1));
    // Value 1 is the list index of the scheme that was placed, so the panel found the button from
    // the component it was given.
    EXPECT_TRUE(button(panel, 1, 1)->isChecked()) << "the button of the second scheme";
    EXPECT_EQ(panel->getCurrentButtonData(), QVariant(1));
    EXPECT_EQ(panel->getProperties()->getMode(), 2) << "the electric settings";
    // Choosing the button while opening must not count as a click. A click would replace the
    // scheme through a temporary command, and OK would then record a step.
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
    host->ok();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_FALSE(project()->isChangedAny()) << "nothing confirmed, nothing marked";
}

// ------------------------------------------------------------------------- view and scheme buttons

TEST_F(SheetProjectionTest, SecondClickOnTheActiveViewButtonChangesNothing)
{
    SheetProjection* panel = openPanel();
    click(panel, 0, 0);
    ASSERT_EQ(projectionsOf(panel).size(), 1);
    const ProjectionPtr inserted = projectionsOf(panel).first();
    const int temporary = bench.manager.temporaryCount();
    const Snapshot before = shoot();

    // Created after the first click, so it counts just the commands of the second one.
    QSignalSpy added(&bench.manager, &CommandManager::commandAdded);
    // The button is clicked directly, without the helper: no computation is expected, and isBusy
    // is checked below as a result of its own.
    button(panel, 0, 0)->click();
    ASSERT_TRUE(drained());

    EXPECT_TRUE(button(panel, 0, 0)->isChecked()) << "the active button stays active";
    EXPECT_EQ(panel->getProjectionButtons()->getButtonGroup(QVariant(0))->getCurrentData(), QVariant(0));
    EXPECT_EQ(added.count(), 0) << "no command ran";
    EXPECT_EQ(bench.manager.temporaryCount(), temporary);
    EXPECT_FALSE(panel->isBusy());
    ASSERT_EQ(panel->getComponents().size(), 1);
    // Compares pointers, so an equal-looking projection created anew would fail as well.
    EXPECT_EQ(panel->getComponents().first(), inserted);
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

TEST_F(SheetProjectionTest, LeftAfterFrontReorientsTheProjectionAndASchemeReplacesItAtItsCentre)
{
    SheetProjection* panel = openPanel();
    click(panel, 0, 0);
    ASSERT_EQ(projectionsOf(panel).size(), 1);
    const ProjectionPtr projection = projectionsOf(panel).first();
    EXPECT_EQ(projection->getProjectionType(), ModelviewProjection::PT_FRONT);

    // The value of a view button is the number of its projection type, so after this click the
    // type has to be 2.
    click(panel, 0, 2);
    ASSERT_EQ(panel->getComponents().size(), 1) << "no second projection";
    EXPECT_EQ(panel->getComponents().first(), projection) << "the same projection, re-oriented";
    EXPECT_EQ(projection->getProjectionType(), ModelviewProjection::ProjectionType(2));
    EXPECT_EQ(onSheet(2), 1);
    // Read now, because the next click takes the projection off the sheet and this point is where
    // the scheme has to appear.
    const QPointF centre = projection->getCenterOfGravity();

    click(panel, 1, 0);
    ASSERT_EQ(panel->getComponents().size(), 1);
    const SheetComponentPtr scheme = panel->getComponents().first();
    EXPECT_EQ(scheme->getType(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<ElectricSchemeProjection>(scheme)->getElectricScheme(), designers->schemes[0]);
    EXPECT_TRUE(near(scheme->getCenterOfGravity(), centre))
        << scheme->getCenterOfGravity().x() << "," << scheme->getCenterOfGravity().y() << " vs " << centre.x() << ","
        << centre.y();
    EXPECT_EQ(onSheet(2), 0) << "the projection left the sheet";
    EXPECT_EQ(onSheet(1), 1);
    // The views and the schemes are separate groups, so checking a scheme button does not by
    // itself release the view button; the panel has to do that.
    EXPECT_FALSE(button(panel, 0, 2)->isChecked()) << "the model page lost its current button";

    host->ok();
    ASSERT_TRUE(drained());
    // Counted again after OK, since confirming must neither drop the scheme nor add a second one.
    EXPECT_EQ(onSheet(1), 1);
}

TEST_F(SheetProjectionTest, RefusedSchemeButtonLeavesThePlacedComponents)
{
    SheetProjection* panel = openPanel();
    // A table is placed first so that there is something a refused replacement could lose.
    click(panel, 2, 0);
    ASSERT_EQ(panel->getComponents().size(), 1);
    const SheetComponentPtr table = panel->getComponents().first();
    (*project()->getElectricSchemes())[1] = std::make_shared<ElectricScheme>(); // the second scheme is empty now

    // The first scheme still has content, so the page stays enabled and the click reaches the
    // panel. The refusal has to come before the table is removed.
    click(panel, 1, 1);
    ASSERT_EQ(panel->getComponents().size(), 1);
    EXPECT_EQ(panel->getComponents().first(), table);
    EXPECT_EQ(onSheet(10), 1) << "the table stays on the sheet";
    EXPECT_EQ(onSheet(1), 0);
    (*project()->getElectricSchemes())[1] = designers->schemes[1];
}

/// The button slots are public: a value no button carries changes nothing on the sheet.
TEST_F(SheetProjectionTest, ClickedValuesOutsideTheButtonsChangeNothing)
{
    // The slots are called directly, because no real button could deliver these values.
    SheetProjection* panel = openPanel();
    click(panel, 2, 0);
    ASSERT_EQ(panel->getComponents().size(), 1);
    const SheetComponentPtr table = panel->getComponents().first();
    const Snapshot before = shoot();
    const int temporary = bench.manager.temporaryCount();

    QSignalSpy added(&bench.manager, &CommandManager::commandAdded);
    // 0 to 10 are views, so -1 and 11 are the nearest values outside.
    for (int value : {-1, 11, 12, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        panel->buttonModelProjectionClickData(QVariant(value));
    }
    // -1 is left out because it is the value of "All" and would place something.
    for (int value : {-3, -2, 2, 3, INT_MAX, INT_MIN}) { // -2 only in a complex project; two schemes here
        SCOPED_TRACE(value);
        panel->buttonElectricProjectionClickData(QVariant(value));
    }
    // The project offers one table, so 0 is the single valid value and 1 is already outside.
    for (int value : {-1, 1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        panel->buttonExportTablesClickData(QVariant(value));
    }
    // QVariant::toInt gives 0 for such text, which is also the value of the parts list button.
    // Without a look at whether the conversion succeeded, this call would replace the table.
    panel->buttonExportTablesClickData(QVariant(QStringLiteral("not a number")));
    ASSERT_TRUE(drained());
    // Nothing was even handed to the manager, which says more than an unchanged sheet: a command
    // that ran and was taken back would be counted here.
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(bench.manager.temporaryCount(), temporary);
    ASSERT_EQ(panel->getComponents().size(), 1);
    EXPECT_EQ(panel->getComponents().first(), table);
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

// ------------------------------------------------------------------ selection, reload and confirmation

TEST_F(SheetProjectionTest, SelectionChangedTwiceRecomputesEachProjectionOnceBeforeOkConfirms)
{
    const QList<SheetComponentPtr> placed = placeTwoProjections();
    ASSERT_EQ(placed.size(), 2);
    const int stepsBefore = steps();
    OpenPanel* panel = openEditor(placed);
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Editing projections"));
    EXPECT_EQ(panel->getInitialCompositions().size(), 3);

    CProjectionProperties* properties = panel->getProperties();
    // Two changes in a row with no reload between them. The first selection is overtaken before
    // anything is computed, so the result must have two boxes and come from a single recomputation
    // per projection.
    properties->setSelectedCompositions({boxes.at(0)});
    panel->slotChangeProjectionSelectedCompositions();
    properties->setSelectedCompositions({boxes.at(0), boxes.at(1)});
    panel->slotChangeProjectionSelectedCompositions();
    EXPECT_TRUE(panel->getReloadButton()->isEnabled());
    // The panel only marks the projections as outdated at this point; the computing is left to the
    // reload button or to the close.
    for (const auto& projection : projectionsOf(panel))
        EXPECT_TRUE(projection->isNeedUpdate());

    // The order in which updates end and the step is recorded.
    QStringList events;
    // Plain pointers suffice because they are only compared, and the list of placed components
    // keeps the projections alive.
    QList<const ModelviewProjection*> updated;
    QObject listening; // the connections end with the test body
    QObject::connect(&bench.manager, &CommandManager::commandFinished, &listening,
                     [&](std::shared_ptr<cmd::Base> command) {
                         // The manager reports other commands through the same signal; the cast
                         // lets just the updates into the list.
                         if (auto update = std::dynamic_pointer_cast<cmd::CUpdate>(command)) {
                             events << QStringLiteral("update");
                             updated << update->getProjection().get();
                         }
                     });
    QObject::connect(&bench.manager, &CommandManager::changeHistory, &listening,
                     [&] { events << QStringLiteral("step"); });

    // The close has to recompute the marked projections and wait for them before it confirms, as
    // the recorded step would otherwise hold outdated drawings.
    host->ok();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(host->removed());

    ASSERT_EQ(updated.size(), 2) << "one recomputation per projection";
    // Two updates of the same projection would also give a size of 2, so the projections
    // themselves are compared.
    EXPECT_NE(updated.at(0), updated.at(1));
    ASSERT_FALSE(events.isEmpty());
    // With two updates in front, no step can have been recorded before both had ended: "update
    // update step" passes and "update step update" fails. What follows the second entry is left
    // open.
    EXPECT_EQ(events.mid(0, 2), (QStringList{QStringLiteral("update"), QStringLiteral("update")}))
        << events.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(events.contains(QStringLiteral("step")));
    EXPECT_EQ(steps(), stepsBefore + 1) << "one step";
    EXPECT_EQ(history()->undoName(), QStringLiteral("Editing projections"));
    for (const auto& component : placed) {
        auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component);
        EXPECT_FALSE(projection->isNeedUpdate());
        // Two boxes from the second selection. One would mean that the first selection was used,
        // three that the original was kept.
        EXPECT_EQ(projection->getCompositionPaths().size(), 2);
    }
}

TEST_F(SheetProjectionTest, ScaleChangesLeaveTablesAlone)
{
    auto table =
        std::make_shared<TableSheet>(QFont(), QList<QList<QString>>{{QStringLiteral("a"), QStringLiteral("b")}});
    auto scheme = std::make_shared<ElectricSchemeProjection>(designers->schemes[0], false);
    bench.run(std::make_shared<cmd::AddSheetComponent>(table, sheetDesigner, onPage(0, 200, 200)));
    bench.run(std::make_shared<cmd::AddSheetComponent>(scheme, sheetDesigner, onPage(0, 400, 500)));
    // Both scales are read after placing, so they are the values on the sheet from which the panel
    // starts.
    const float tableScale = table->getScale();
    const float schemeScale = scheme->getScale();

    SheetProjection* panel = openEditor({table, scheme});
    // Picks a value clearly different from the present one: a scale of 0.4 gives 0.2, and 0.3 or
    // less gives 0.5. The difference is always at least 0.1, far above the tolerance of 1e-4.
    const float newScale = schemeScale > 0.3f ? 0.2f : 0.5f;
    panel->getProperties()->setScale(newScale);
    // The test calls the slot itself after setting the value in the properties.
    panel->slotChangeProjectionScale();
    ASSERT_TRUE(drained());

    EXPECT_FLOAT_EQ(table->getScale(), tableScale);
    EXPECT_NEAR(scheme->getScale(), newScale, 1e-4);
    // Shows that a command did run, so the table kept its scale because it was left out and not
    // because nothing happened.
    EXPECT_GE(bench.manager.temporaryCount(), 1);
    host->cancel();
    ASSERT_TRUE(drained());
    EXPECT_NEAR(scheme->getScale(), schemeScale, 1e-4);
}

// ------------------------------------------------------------------------------ the designer closing

/// The project tab removes a sheet designer: it stops the designer's commands and destroys it, while
/// the dock removes the designer's pages later.
class SheetProjectionClosingTest : public SheetProjectionTest
{
protected:
    // The order matters. The commands are stopped while the designer still exists, then the
    // manager and the container's list drop their pointers to it, and only then is it destroyed.
    // The fixture's own pointer is cleared last so that later code can see it is gone.
    void closeSheetDesigner()
    {
        bench.manager.terminateCommands(sheetDesigner);
        bench.manager.removeActiveDesigner(sheetDesigner);
        designers->container.designers.removeAll(sheetDesigner);
        designers->sheetDesigner.reset();
        sheetDesigner = nullptr;
    }
};

TEST_F(SheetProjectionClosingTest, DesignerClosedWhileAProjectionComputesEndsCleanly)
{
    // A QPointer turns null if the panel is deleted, so the test can tell whether the panel
    // outlived its designer.
    QPointer<SheetProjection> panel = openPanel();
    QSignalSpy added(&bench.manager, &CommandManager::commandAdded);
    // The click helper would wait until the computation has ended, and this test needs it still
    // running.
    button(panel, 0, 0)->click();
    ASSERT_TRUE(panel->isBusy()) << "the projection computes on its thread";
    ASSERT_GE(added.count(), 1);
    // The running command is taken from the signal's first argument. Holding the shared pointer
    // keeps it alive for the two spies after the manager lets go of it.
    const auto create = std::dynamic_pointer_cast<cmd::CreateModelviewProjection>(
        added.first().first().value<std::shared_ptr<cmd::Base>>());
    ASSERT_TRUE(create);
    QSignalSpy ended(create.get(), &cmd::Base::commandFinished);
    QSignalSpy stopped(create.get(), &cmd::Base::commandTerminated);

    closeSheetDesigner();
    // Either end is accepted, because stopping the command races with the computation finishing by
    // itself.
    ASSERT_TRUE(cmdtest::waitFor([&] { return ended.count() + stopped.count() > 0; }, LONG_WAIT));
    ASSERT_TRUE(drained());
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isBusy()) << "the panel can be closed again";
    EXPECT_TRUE(panel->canClose());
    // OK is pressed with the designer already destroyed, so the close must get through without
    // using it.
    host->ok();
    EXPECT_TRUE(host->removed());
}

TEST_F(SheetProjectionClosingTest, DesignerClosedDuringTheWaitedReloadEndsTheWaitCleanly)
{
    const QList<SheetComponentPtr> placed = placeTwoProjections();
    ASSERT_EQ(placed.size(), 2);
    QPointer<SheetProjection> panel = openEditor(placed);
    panel->getProperties()->setSelectedCompositions({boxes.at(2)});
    // Leaves both projections waiting for an update, so that the close below has something to wait
    // for.
    panel->slotChangeProjectionSelectedCompositions();

    // The first update of the close's wait closes the designer as soon as it is handed over.
    bool closedDuringWait = false;
    // With the frame as context, the connection ends when the frame is deleted.
    QObject::connect(&bench.manager, &CommandManager::commandAdded, host->frame.data(),
                     [&](std::shared_ptr<cmd::Base> command) {
                         // Other commands are ignored, and so are later updates, since the
                         // designer can be closed just once.
                         if (!std::dynamic_pointer_cast<cmd::CUpdate>(command) || closedDuringWait)
                             return;
                         closedDuringWait = true;
                         // Queued, so the manager finishes handing the command over before the
                         // designer goes. The call then runs from the event loop that turns while
                         // the close waits.
                         QMetaObject::invokeMethod(
                             host->frame.data(), [&] { closeSheetDesigner(); }, Qt::QueuedConnection);
                     });
    host->ok();
    EXPECT_TRUE(closedDuringWait);
    // The queued call needs a running event loop, so a null pointer right after ok() shows that
    // the designer was closed during the wait.
    EXPECT_EQ(sheetDesigner, nullptr) << "the designer went away inside the wait";
    ASSERT_TRUE(drained());
    EXPECT_TRUE(host->removed()) << "the close went on and the frame was removed";
}

// ----------------------------------------------------------------------------------- drawn pixels

TEST_F(SheetProjectionTest, GrabOfTheSheetViewShowsTheInsertedViewInsideItsRectangle)
{
    SheetProjection* panel = openPanel();
    // Set before the click, so the projection is computed at this scale from the start.
    panel->getProperties()->setScale(1.0f); // a projection large enough to count its lines
    click(panel, 0, 6);
    ASSERT_EQ(projectionsOf(panel).size(), 1);
    const ProjectionPtr projection = projectionsOf(panel).first();
    host->ok();
    ASSERT_TRUE(drained());

    XQTSheetCore* core = sheetDesigner->getSheetCore();
    ASSERT_TRUE(core);
    ASSERT_TRUE(projection->getGraphicsItem());
    // Scene coordinates; they are mapped to viewport pixels after zooming and centring, because
    // both change that mapping.
    const QRectF bounds = projection->getGraphicsItem()->sceneBoundingRect();
    core->setZoom(1.0f);
    core->centerOn(bounds.center());
    QWidget* viewport = core->viewport();
    viewport->repaint();
    QApplication::processEvents();
    // Clipped to the viewport, since at this zoom the projection may be larger than the visible
    // part and pixels outside it cannot be grabbed.
    const QRect inView = core->mapFromScene(bounds).boundingRect().intersected(viewport->rect());
    ASSERT_GT(inView.width(), 50);
    ASSERT_GT(inView.height(), 50);
    // An area of the same size below the projection, on the empty page, for comparison.
    const QRect beside = inView.translated(0, inView.height() + 10).intersected(viewport->rect());
    // The comparison area is clipped as well. In a viewport 800 pixels high, a centred projection
    // 300 high covers rows 250 to 549; the area below starts at 560 and keeps 240 of its 300 rows.
    // Less than about 20 rows would be too little to compare with.
    ASSERT_GT(beside.height(), 20);

    // qGray runs from 0 for black to 255 for white, so dark lines count and the white page does
    // not.
    auto isInk = [](QRgb c) { return qGray(c) < 160; };
    // A grab may be taken before the view has painted, so grabs are tested against the same two
    // conditions that are checked at the end. For a rectangle 400 pixels wide with 30 dark pixels
    // beside it, more than 400 are needed inside; with 150 beside it, more than 600.
    const QImage shot = grabViewUntil(core, [&](const QImage& grab) {
        const int ink = countPixels(grab, inView, isInk);
        return ink > inView.width() && ink > countPixels(grab, beside, isInk) * 4;
    });
    ASSERT_FALSE(shot.isNull());
    const int drawn = countPixels(shot, inView, isInk);
    const int outside = countPixels(shot, beside, isInk);
    // Kept for a look by hand when the variable names a folder.
    const QString keep = qEnvironmentVariable("SHEETPROJECTION_GRAB_DIR");
    // An unset variable reads as an empty string, so ordinary runs write no file.
    if (!keep.isEmpty())
        shot.save(QDir(keep).filePath(QStringLiteral("sheetprojection_grab.png")));
    EXPECT_GT(drawn, inView.width()) << "lines of the projection are drawn inside its rectangle";
    EXPECT_GT(drawn, outside * 4) << "far more ink inside the projection than beside it";
}

} // namespace
