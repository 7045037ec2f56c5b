// The main window's menu and action state where no 3D view is needed: the axis-block actions, the
// navigation between main tabs, menu buttons, and a complex project's sheet designer (editing several
// components, edit mode, publication). The 3D designer's cases are in gl/mainframe_menustate_gl_test.cpp.

#include "mainframeprojectsupport.h"
#include "menustatesupport.h"

#include "core/model/projects/complexproject.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/sheettestsupport.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designersheet.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <iterator>
#include <memory>

using namespace menustatetest;

namespace {

// Groups the three checkboxes into one value, so that a single EXPECT_EQ compares them together
// and a failure shows the whole combination, not just the first axis that differs.
struct AxisChecks
{
    bool x, y, z;
};

// Both operators sit in the same unnamed namespace as the type, which is where GoogleTest's
// argument-dependent lookup finds them.
bool operator==(const AxisChecks& a, const AxisChecks& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// GoogleTest uses this to print a mismatch. Bools stream as digits, so a blockade of X and Z reads
// "X 1, Y 0, Z 1".
std::ostream& operator<<(std::ostream& out, const AxisChecks& c)
{
    return out << "X " << c.x << ", Y " << c.y << ", Z " << c.z;
}

// GoogleTest builds a new fixture object for each test, so each test gets its own window and no
// action state carries over. Within one test the window is shared, which is why loops over cases
// reset the actions they check.
class MenuState : public ::testing::Test
{
protected:
    AxisChecks axisChecks() const
    {
        return {w.action("actionSceneBlockX")->isChecked(), w.action("actionSceneBlockY")->isChecked(),
                w.action("actionSceneBlockZ")->isChecked()};
    }
    // QAction::setChecked emits toggled but not triggered, so this sets the check marks without
    // running what a user's click on the action would run.
    void setAxisChecks(bool checked) const
    {
        for (const char* name : {"actionSceneBlockX", "actionSceneBlockY", "actionSceneBlockZ"})
            w.action(name)->setChecked(checked);
    }

    MenuWindow w;
};

TEST_F(MenuState, EachBlockadeChecksExactlyItsAxes)
{
    // Each row pairs a blockade with the full expected combination, including the axes that must
    // be off. BLOCKADE_NONE is a row too: it has to clear all three checks.
    struct Case
    {
        Designer::TranslationBlockade blockade;
        AxisChecks checks;
    };
    const Case cases[] = {
        {Designer::BLOCKADE_X, {true, false, false}},     {Designer::BLOCKADE_Y, {false, true, false}},
        {Designer::BLOCKADE_Z, {false, false, true}},     {Designer::BLOCKADE_XY, {true, true, false}},
        {Designer::BLOCKADE_XZ, {true, false, true}},     {Designer::BLOCKADE_YZ, {false, true, true}},
        {Designer::BLOCKADE_NONE, {false, false, false}},
    };
    for (const Case& c : cases) {
        // From all three checked and from none: an axis left over from before must not stay checked.
        for (bool before : {true, false}) {
            // The enum is cast to int so that the trace shows its number. With two starting states
            // for each blockade, the trace also has to say which of the two failed.
            SCOPED_TRACE(testing::Message() << "blockade " << int(c.blockade) << ", checked before " << before);
            setAxisChecks(before);
            // The value is passed straight to the window here, without a designer; the path
            // through updateMenu and the current designer has its own test below.
            w.get()->setCheckedBlockAction(c.blockade);
            EXPECT_EQ(axisChecks(), c.checks);
        }
    }
}

TEST_F(MenuState, ABlockadeOutsideTheTableThrowsAndNamesTheValue)
{
    // The values lie on both sides of the table, including a negative one, so a check of the upper
    // bound alone would not be enough.
    for (int value : {9, -1, 7}) {
        SCOPED_TRACE(value);
        try {
            w.get()->setCheckedBlockAction(Designer::TranslationBlockade(value));
            // Reached only when the call returns normally. ADD_FAILURE does not end the test, so
            // the remaining values are still tried.
            ADD_FAILURE() << "no exception";
        } catch (const BaseException& e) {
            // The text is compared letter for letter and ends with the number passed in, so for 9
            // it closes with "type: 9". Changing the wording where it is thrown means changing it
            // here as well.
            EXPECT_EQ(e.getMessage(), QStringLiteral("Not immplemented for TranslationBlockade type: %1").arg(value));
            // Level and type are each compared with a value that has a single bit set, bit 30 for
            // the level and bit 26 for the type.
            EXPECT_EQ(e.getLevel(), 1 << 30);
            EXPECT_EQ(e.getType(), 1 << 26);
            EXPECT_EQ(e.getSubcode(), 0);
        }
    }
}

// The value is set on the designer, and updateMenu passes it on to the block actions, so the
// exception has to come out of updateMenu rather than be swallowed on the way.
TEST_F(MenuState, UpdateMenuThrowsForTheDesignersUnknownBlockade)
{
    auto project = std::make_shared<ComplexProject>();
    ProjectGUI* tab = w.open(project);
    tab->getCurrentDesigner()->setTranslationBlockade(Designer::TranslationBlockade(9));
    EXPECT_THROW(w.get()->updateMenu(), BaseException);
    // Going back to a known blockade shows that the blockade alone caused the exception, and that
    // the window can still update its menu after one was thrown.
    tab->getCurrentDesigner()->setTranslationBlockade(Designer::BLOCKADE_NONE);
    EXPECT_NO_THROW(w.get()->updateMenu());
}

// Walks through three tab layouts: the welcome page alone, a project alone, and both together.
// What counts is the number of tabs, not their kind, so one project by itself is still too few.
TEST_F(MenuState, NextAndPreviousProjectNeedAtLeastTwoMainTabs)
{
    QAction* next = w.action("actionViewNext_project");
    QAction* previous = w.action("actionViewPrevious_project");
    QTabWidget* tabs = w.tabs();
    ASSERT_EQ(tabs->count(), 1) << "the window starts with its welcome page";

    // Only the welcome page: the window's no-project state.
    next->setEnabled(true);
    // Both actions are switched on by hand first. Otherwise the checks for "disabled" could pass
    // merely because the actions had started out that way.
    previous->setEnabled(true);
    w.get()->updateMenuForNullProject();
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(previous->isEnabled());

    // Only a project.
    QWidget* welcome = tabs->widget(0);
    // QTabWidget::removeTab takes the page out without deleting it, so the welcome pointer stays
    // usable and the same page can be inserted again further down.
    tabs->removeTab(0);
    auto project = std::make_shared<ComplexProject>();
    w.open(project);
    ASSERT_EQ(tabs->count(), 1);
    next->setEnabled(true);
    previous->setEnabled(true);
    w.get()->updateMenu();
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(previous->isEnabled());

    // The project and the welcome page, whichever is current.
    tabs->insertTab(0, welcome, QStringLiteral("Welcome!"));
    // Inserting a page at or before the current index keeps the current page current, so the
    // project is still in front here, now at index 1 of 2.
    w.get()->updateMenu();
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    // With the welcome page in front there is no current project, so the other update method is
    // the one to check. It must also count the tabs rather than switch both actions off outright.
    tabs->setCurrentWidget(welcome);
    w.get()->updateMenuForNullProject();
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
}

TEST_F(MenuState, WithoutAProjectOnlyTheDockListsAndTheSamplesStayOn)
{
    // Each action starts in the opposite of its expected state: these three on, the samples off.
    // An update that left them untouched would therefore fail.
    for (const char* name : {"actionProject_Rename", "actionView_Fit_view", "actionComposition_Merge"})
        w.action(name)->setEnabled(true);
    w.action("actionSample_solutions")->setEnabled(false);

    w.get()->updateMenuForNullProject();

    EXPECT_FALSE(w.menu("menuProject")->isEnabled());
    EXPECT_FALSE(w.action("actionProject_Rename")->isEnabled());
    EXPECT_FALSE(w.action("actionView_Fit_view")->isEnabled());
    EXPECT_FALSE(w.action("actionComposition_Merge")->isEnabled());
    EXPECT_TRUE(w.action("actionShow_libraries")->isEnabled());
    EXPECT_FALSE(w.menu("menuView")->isEnabled());
    EXPECT_TRUE(w.menu("menuViewToolboxes")->isEnabled()) << "the panels stay reachable from their tool button";
    EXPECT_TRUE(w.action("actionSample_solutions")->isEnabled());
}

TEST_F(MenuState, AMenuButtonPopsItsMenuUpAndWithoutASenderOnlyLogs)
{
    QMenu menu;
    QAction* entry = menu.addAction(QStringLiteral("Entry"));
    QSignalSpy chosen(entry, &QAction::triggered);
    // slotMenuClick finds the menu through its sender, so it has to be called by a real signal
    // from the menu's own action. A direct call would not give it one.
    QObject::connect(menu.menuAction(), SIGNAL(triggered()), w.get(), SLOT(slotMenuClick()));
    {
        // The answerer has to exist before the trigger, because the menu opens and is answered
        // while trigger() runs. The inner block ends its life before the part that expects no
        // popup.
        zoktest::WidgetAnswerer popups(zoktest::WidgetAnswerer::triggerMenuAction(QStringLiteral("Entry")));
        menu.menuAction()->trigger();
        // Comparing the whole list checks that exactly one popup appeared and that it was a menu.
        EXPECT_EQ(popups.seen, QStringList{QStringLiteral("QMenu")});
    }
    EXPECT_EQ(chosen.count(), 1);

    zoktest::LogRecords log;
    // Called as a plain function there is no signal behind it, so QObject::sender() is null. The
    // slot must then write one info record and return without opening anything.
    w.get()->slotMenuClick();
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Sender is NULL")), 1);
}

// ---------------------------------------------------------------------------------------- sheets

/// A complex project with one sheet whose designer is current, and components of chosen types on it.
class SheetMenuState : public MenuState
{
protected:
    // The sheet is added before the project is opened, so that the new tab has a designer for it.
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so the tests can use
    // sheetDesigner without checking it again.
    void SetUp() override
    {
        project = std::make_shared<ComplexProject>();
        sheet = std::make_shared<Sheet>(project.get(), 4);
        project->addSheet(sheet);
        tab = w.open(project);
        // The tab holds designers of several possible types. With just one sheet in the project,
        // the designer of sheet type is the one wanted.
        for (Designer* designer : tab->getDesigners())
            if (designer->getDesignerType() == Designer::DESIGNER_SHEET)
                sheetDesigner = qobject_cast<DesignerSheet*>(designer);
        ASSERT_NE(sheetDesigner, nullptr);
        tab->setCurrentTab(sheetDesigner);
        // The menus follow the window's current designer, so switching the tab is not enough: the
        // window has to agree that the sheet designer is the current one.
        ASSERT_EQ(w.get()->getCurrentDesigner(), sheetDesigner);
    }

    // The same rectangle class stands in for every kind, and only the type set on it differs.
    // Components stay on the sheet for the rest of the test, so later cases run with those of
    // earlier cases still there, though not selected.
    SheetComponentPtr component(SheetComponent::SheetComponentType type)
    {
        auto made = std::make_shared<sheettest::RectComponent>();
        made->setType(type);
        sheet->addComponent(made);
        return made;
    }

    /// Fresh tree items for the components, all selected, and the menus recomputed.
    void selectAndUpdate(const QList<SheetComponentPtr>& components, bool withRoot = false)
    {
        // Building the items anew keeps a selection from an earlier call out of this one. The
        // order matters: the menu update reads the selection, so it comes last.
        QTreeWidgetItem* root = w.freshTree(project);
        QList<QTreeWidgetItem*> items;
        if (withRoot)
            items << root;
        for (const SheetComponentPtr& c : components)
            items << addItem(root, itemSheetComponent, c, QStringLiteral("component"));
        w.select(items);
        w.get()->updateMenu();
    }

    // Members of a derived class are destroyed before those of its base, so these references to
    // the project and the sheet are released before the window goes.
    std::shared_ptr<ComplexProject> project;
    std::shared_ptr<Sheet> sheet;
    // Both pointers are only borrowed and stay null until SetUp fills them; its null check relies
    // on that start value.
    ProjectGUI* tab = nullptr;
    DesignerSheet* sheetDesigner = nullptr;
};

// Editing together needs a selection of one single kind, and that kind must be text or table. Two
// images share a kind but fail the second condition, a text with a table fails the first, and the
// project's own item among two texts also rules it out.
TEST_F(SheetMenuState, SeveralComponentsOfOneEditableKindMayBeEditedTogether)
{
    using T = SheetComponent;
    struct Case
    {
        const char* what;
        QList<T::SheetComponentType> types;
        bool withRoot;
        bool edit;
    };
    // The last row differs from the first only in withRoot, so the project item alone accounts for
    // the change from true to false.
    const Case cases[] = {
        {"two texts", {T::SCT_TEXT_SHEET_TYPE, T::SCT_TEXT_SHEET_TYPE}, false, true},
        {"three tables", {T::SCT_TABLE_SHEET_TYPE, T::SCT_TABLE_SHEET_TYPE, T::SCT_TABLE_SHEET_TYPE}, false, true},
        {"two images", {T::SCT_IMAGE_SHEET_TYPE, T::SCT_IMAGE_SHEET_TYPE}, false, false},
        {"two technical descriptions",
         {T::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE, T::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE},
         false,
         false},
        {"two description arrows",
         {T::SCT_DESCRIPTION_ARROW_SHEET_TYPE, T::SCT_DESCRIPTION_ARROW_SHEET_TYPE},
         false,
         false},
        {"a text and a table", {T::SCT_TEXT_SHEET_TYPE, T::SCT_TABLE_SHEET_TYPE}, false, false},
        {"two texts and the project", {T::SCT_TEXT_SHEET_TYPE, T::SCT_TEXT_SHEET_TYPE}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<SheetComponentPtr> components;
        for (T::SheetComponentType type : c.types)
            components << component(type);
        // The opposite state first, so that a rule that never fires is seen.
        w.action("actionSheetElementEdit")->setEnabled(!c.edit);
        selectAndUpdate(components, c.withRoot);
        EXPECT_EQ(w.action("actionSheetElementEdit")->isEnabled(), c.edit);
        // Grouping does not depend on the kinds: a text and a table cannot be edited together, yet
        // they can be grouped.
        EXPECT_TRUE(w.action("actionArrangeGroup")->isEnabled());
        EXPECT_FALSE(w.action("actionPaste")->isEnabled());
    }
}

TEST_F(SheetMenuState, ASelectedGroupOffersUngroupingAndLockFollowsTheLastComponent)
{
    const SheetComponentPtr text = component(SheetComponent::SCT_TEXT_SHEET_TYPE);
    const SheetComponentPtr group = component(SheetComponent::SCT_GROUP_SHEET_TYPE);
    // Blocking the group gives the two components opposite lock states, so the two actions must
    // swap when the selection moves from one to the other.
    group->block();

    selectAndUpdate({text});
    EXPECT_FALSE(w.action("actionArrangeUngroup")->isEnabled());
    EXPECT_TRUE(w.action("actionArrangeLock")->isEnabled());
    EXPECT_FALSE(w.action("actionArrangeUnlock")->isEnabled());

    selectAndUpdate({group});
    EXPECT_TRUE(w.action("actionArrangeUngroup")->isEnabled());
    EXPECT_FALSE(w.action("actionArrangeLock")->isEnabled());
    EXPECT_TRUE(w.action("actionArrangeUnlock")->isEnabled());

    // The order of the list matters. The unlocked text comes first and the blocked group last, so
    // Lock goes off and Unlock on, as for the group alone, although the text by itself gave the
    // reverse.
    selectAndUpdate({text, group});
    EXPECT_TRUE(w.action("actionArrangeUngroup")->isEnabled());
    EXPECT_FALSE(w.action("actionArrangeLock")->isEnabled());
    EXPECT_TRUE(w.action("actionArrangeUnlock")->isEnabled());

    // Nothing selected: nothing to arrange.
    selectAndUpdate({});
    for (const char* name :
         {"actionArrangeLock", "actionArrangeUnlock", "actionArrangeBring_to_front", "actionArrangeSend_to_back"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(w.action(name)->isEnabled());
    }
}

TEST_F(SheetMenuState, InEditModeCopyCutAndTheViewActionsKeepTheirStates)
{
    const SheetComponentPtr text = component(SheetComponent::SCT_TEXT_SHEET_TYPE);
    const char* kept[] = {"actionCopy",
                          "actionCut",
                          "actionView_Fit_view",
                          "actionView_Zoom_in",
                          "actionView_Zoom_out",
                          "actionView_Show_grid",
                          "actionViewSnap_to_grid"};
    // States are matched to the names by index and alternate: Copy on, Cut off, Fit view on, Zoom
    // in off, and so on. Code that turned all of them on, or all of them off, would break at least
    // three of the seven.
    const bool states[] = {true, false, true, false, true, false, true};
    auto preset = [&] {
        for (size_t i = 0; i < std::size(kept); ++i)
            w.action(kept[i])->setEnabled(states[i]);
    };

    // The mode is entered before the preset, so whatever entering it does to the actions is
    // overwritten, and only the menu update is measured.
    sheetDesigner->enableEditMode({text});
    ASSERT_TRUE(sheetDesigner->isInEditMode());
    preset();
    selectAndUpdate({text});
    for (size_t i = 0; i < std::size(kept); ++i) {
        SCOPED_TRACE(kept[i]);
        EXPECT_EQ(w.action(kept[i])->isEnabled(), states[i]);
    }
    // These are off although a component is selected, so here the edit mode decides and not an
    // empty selection.
    for (const char* name :
         {"actionArrangeLock", "actionArrangeUnlock", "actionArrangeBring_to_front", "actionArrangeSend_to_back"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(w.action(name)->isEnabled());
    }

    // Out of edit mode the sheet designer sets them itself.
    sheetDesigner->disableEditMode();
    // The preset runs again so that Cut, Zoom in and Show grid are off beforehand. The update has
    // to turn those three on itself for the checks below to hold.
    preset();
    selectAndUpdate({text});
    for (const char* name : {"actionCopy", "actionCut", "actionView_Fit_view", "actionView_Zoom_in",
                             "actionView_Zoom_out", "actionView_Show_grid", "actionViewSnap_to_grid"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(w.action(name)->isEnabled());
    }
}

// The three states exclude one another, and each offers exactly one of publish, edit and update.
// Nothing is selected, so the result depends on the sheet alone.
TEST_F(SheetMenuState, PublicationActionsFollowTheSheetsPublicationState)
{
    struct Case
    {
        const char* what;
        bool published;
        bool editingPublication;
        bool publish, edit, update;
    };
    const Case cases[] = {
        {"not published", false, false, true, false, false},
        {"published", true, false, false, true, false},
        {"publication being edited", true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one sheet, so the edit mode is cleared first. The published state is set
        // next and the edit mode after it, since editing starts from a sheet that is already
        // published.
        sheet->setEditionPublicationMode(false);
        sheet->setPublished(c.published, c.published ? QStringLiteral("https://example.invalid/p") : QString());
        if (c.editingPublication)
            sheet->setEditionPublicationMode(true);
        selectAndUpdate({});
        EXPECT_EQ(w.enabledOnceShown("actionSheetPublish"), c.publish);
        EXPECT_EQ(w.enabledOnceShown("actionSheetEditPublication"), c.edit);
        EXPECT_EQ(w.enabledOnceShown("actionSheetUpdatePublication"), c.update);
        // A published sheet (an edited publication is unpublished meanwhile) offers the recipe.
        EXPECT_EQ(w.enabledOnceShown("actionCreate_Recipe"), c.published && !c.editingPublication);
    }
}

TEST_F(SheetMenuState, AComplexProjectHidesWhatOnlySwitchboardsOffer)
{
    selectAndUpdate({});
    // A QMenu is itself a popup window and counts as invisible until it opens. Whether it is
    // offered in its parent menu is told by its menuAction.
    EXPECT_TRUE(w.menu("menuComplexProjectAdd_scheme_from_project")->menuAction()->isVisible());
    for (const char* name : {"actionProject_Add_new_electric_sheme", "actionProject_New_composition",
                             "actionProject_Open_composition", "actionProject_new_electric_element", "actionImport"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(w.action(name)->isVisible());
    }
    EXPECT_FALSE(w.action("actionSheetImage3DModel")->isVisible()) << "a complex project has no 3D view";
    EXPECT_FALSE(w.action("actionWork_with_modelview_3D")->isEnabled());
}

// ---------------------------------------------------------------------------------------- built trees

TEST(MenuStateOnBuiltTrees, MergeRemoveAndArrangingFollowTheBuiltModelTree)
{
    projecttest::ProjectWindow w;
    projecttest::ModelProject p = projecttest::makeModelProject();
    // The library flag is set before the project is shown and the tree refreshed, so that the tree
    // is built from the final state of the model.
    p.group->setFromPrivateLib(true);
    w.show3D(p.project);
    w->refreshProjectTree();
    TreeWidget* tree = w.modelTree();
    // Items are looked up by the model object they stand for. They are kept for all the cases
    // below, so the tree must not be rebuilt once they have been fetched.
    QTreeWidgetItem* housing = projecttest::itemFor(tree, itemComposition, p.user.get());
    QTreeWidgetItem* door = projecttest::itemFor(tree, itemComposition, p.child.get());
    QTreeWidgetItem* bracket = projecttest::itemFor(tree, itemComposition, p.privateLib.get());
    QTreeWidgetItem* rail = projecttest::itemFor(tree, itemComposition, p.groupedA.get());
    // If an item is missing, the failure prints the tree as it was actually built, which shows
    // whether the model or the lookup differs.
    for (QTreeWidgetItem* item : {housing, door, bracket, rail})
        ASSERT_NE(item, nullptr) << projecttest::outline(tree).join(QLatin1Char('\n')).toStdString();

    struct Case
    {
        const char* what;
        QList<QTreeWidgetItem*> selected;
        bool merge, remove, arrange;
    };
    // Merging and removing are refused as soon as one selected item is a sub-composition, while
    // arranging is still allowed. For the item from the private-library group all three are off.
    const Case cases[] = {
        {"two top-level compositions", {housing, bracket}, true, true, true},
        {"a sub-composition and a top-level one", {door, bracket}, false, false, true},
        {"a composition of a private-library group", {rail}, false, false, false},
    };
    auto action = [&](const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // setSelected adds to the selection, so without clearing it the items of the previous case
        // would still count.
        tree->clearSelection();
        for (QTreeWidgetItem* item : c.selected)
            item->setSelected(true);
        action("actionComposition_Merge")->setEnabled(!c.merge);
        w->updateMenu();
        EXPECT_EQ(action("actionComposition_Merge")->isEnabled(), c.merge);
        EXPECT_EQ(action("actionRemove")->isEnabled(), c.remove);
        EXPECT_EQ(w->findChild<QMenu*>(QStringLiteral("menuArrange"))->isEnabled(), c.arrange);
    }
}

TEST(MenuStateOnBuiltTrees, FindInSchemeOffersOnlyTheSchemesOfTheCurrentTab)
{
    projecttest::ProjectWindow w;
    const projecttest::ModelProject own = projecttest::makeModelProject();
    const projecttest::ModelProject other = projecttest::makeModelProject();
    Designer* ownScheme = w.showScheme(own.project, std::make_shared<ElectricScheme>());
    Designer* otherScheme = w.showScheme(other.project, std::make_shared<ElectricScheme>());
    // A closed designer's entry must not be read: under AddressSanitizer a read of it fails the test.
    auto* closed = new DesignerElectric(own.project, std::make_shared<ElectricScheme>(), nullptr);
    // Only the address is kept, to be compared with those of living designers. Copying it into the
    // entry does not touch the object it once pointed to.
    Designer* closedAddress = closed;
    delete closed;

    QMenu* find = w->findChild<QMenu*>(QStringLiteral("menuCompositionFind_in_electric_scheme"));
    ASSERT_NE(find, nullptr);
    struct Case
    {
        const char* what;
        Designer* designer;
        bool visible;
    };
    const Case cases[] = {{"this tab's scheme", ownScheme, true},
                          {"another tab's scheme", otherScheme, false},
                          {"a closed scheme", closedAddress, false}};
    QList<QAction*> entries;
    for (const Case& c : cases) {
        QAction* entry = find->addAction(QString::fromLatin1(c.what));
        // All three pointers have the static type Designer*, so the variants hold that same type.
        // A DesignerElectric* would be stored as a different type, and a reader asking for
        // Designer* might not get it.
        entry->setData(QVariant::fromValue(c.designer));
        entries << entry;
    }

    // The other project's scheme was opened last, so the first project's tab has to be brought to
    // the front before the update decides which entries belong to it.
    w.show3D(own.project);
    w->updateMenu();
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_EQ(entries[i]->isVisible(), cases[i].visible);
    }
}

// Follows one window through its stages: no project, 3D view, scheme, closed again. The menu is
// recomputed after each step, and the last check shows that the action is hidden again, not just
// left visible.
TEST(MenuStateOnBuiltTrees, FileImportIsOfferedWhileASwitchboardProjectIsOpen)
{
    projecttest::ProjectWindow w;
    QAction* import = w->findChild<QAction*>(QStringLiteral("actionImport"));
    ASSERT_NE(import, nullptr);
    w->updateMenu();
    EXPECT_FALSE(import->isVisible()) << "no project";

    const projecttest::ModelProject p = projecttest::makeModelProject();
    w.show3D(p.project);
    w->updateMenu();
    EXPECT_TRUE(import->isVisible()) << "the 3D view of a switchboard";
    w.showScheme(p.project, std::make_shared<ElectricScheme>());
    w->updateMenu();
    EXPECT_TRUE(import->isVisible()) << "a scheme, where a DXF goes into the selected element's symbol";

    w.close(p.project);
    w->updateMenu();
    EXPECT_FALSE(import->isVisible()) << "the last project closed";
}

TEST(MenuStateOnBuiltTrees, TheBruxEditionKeepsValuationExportAndWizardHidden)
{
    struct Case
    {
        const char* provider;
        bool offered;
    };
    // The first provider serves as the control: with the same kind of project and the same view
    // the actions are visible, so the provider is what hides them in the second run.
    for (const Case& c : {Case{"KORVAN", true}, Case{"BRUX", false}}) {
        SCOPED_TRACE(c.provider);
        // Declared before the window, so the provider is already in force while the window is
        // built. Locals are destroyed in reverse order, so it also stays in force until the window
        // is gone.
        docktest::ProviderScope provider(QString::fromLatin1(c.provider));
        projecttest::ProjectWindow w;
        const projecttest::ModelProject p = projecttest::makeModelProject();
        w.show3D(p.project);
        w->updateMenu();
        for (const char* name :
             {"actionProjectExportToCsv", "actionProject_Add_new_valuation", "actionCabinet_selection_wizard"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(w->findChild<QAction*>(QString::fromLatin1(name))->isVisible(), c.offered);
        }
    }
}

} // namespace
