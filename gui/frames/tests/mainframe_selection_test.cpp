// The main window's reading of the project trees: the selection accessors, the element in focus, the
// context menus of the tree items, the clearing of the selection, showing and hiding one element and
// the tool panels opened for editing, on a real window.

#include "mainframeselectionsupport.h"

#include "mainframeactionsupport.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/toolbox/composition/operation/compositionoperation.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"
#include "gui/toolbox/electric/electricschemetoolbox.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "support/commandtestsupport.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/logrecords.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QLabel>
#include <QThread>

#include <atomic>

namespace {

using namespace projecttest;
using namespace selectiontest;

// Shared by the fixture, which has to write this setting before the window is built.
const QString visibleCompositionKey = QStringLiteral("Project/Visible composition");

class MainFrameSelection : public ::testing::Test
{
protected:
    // Builds the window on the first call and returns the same one afterwards. The argument
    // therefore counts on the first call of a test alone; a test that needs hidden compositions
    // must pass false before anything else asks for the window.
    SelectionWindow& window(bool visibleComposition = true)
    {
        if (!w) {
            // Written before the constructor runs, so that the window finds the value whenever it
            // reads the setting.
            settings.set(visibleCompositionKey, visibleComposition);
            w = std::make_unique<SelectionWindow>();
        }
        return *w;
    }

    /// The information messages of the status tip, oldest first.
    QStringList infoMessages() const
    {
        // Needs a window that window() has already made, since it goes through the pointer without
        // a check. Messages of other levels are left out, so a warning does not disturb the
        // comparisons.
        QStringList texts;
        // The frame lists the newest message first. Prepending turns that round: c, b, a in the
        // frame becomes a, b, c in the result, which is the order of the calls that caused them.
        for (MessageTip* message : (*w)->getStatusTip()->getTipFrame()->getMessages())
            if (message->getLevel() == MessageTip::INFORMATION)
                texts.prepend(message->getMessageLabel()->text());
        return texts;
    }

    /// Selects exactly these items of their trees, in this order.
    static void selectOnly(QTreeWidget* tree, const QList<QTreeWidgetItem*>& items)
    {
        // Emptied first, because setSelected(true) adds to what is selected. The items are then
        // selected one at a time, so the order of the list becomes the order of selection that
        // several tests rely on.
        tree->clearSelection();
        for (QTreeWidgetItem* item : items) {
            // A failed ASSERT leaves just this helper, not the test that called it: the failure is
            // recorded, the items before the null one stay selected, and the test goes on.
            ASSERT_NE(item, nullptr);
            item->setSelected(true);
        }
    }

    // Declared before the window, so it is destroyed after it: the settings scope is still in
    // place while the window shuts down.
    viewtest::SettingsScope settings;
    std::unique_ptr<SelectionWindow> w;
};

// ---- selection accessors

TEST_F(MainFrameSelection, nothingSelectedAndNoMenuGivesEmptyResultsWithTheirMessages)
{
    SelectionWindow& sw = window();
    ModelProject p = makeModelProject();
    sw.show3D(p.project);
    sw->refreshProjectTree();
    // Makes the starting point certain, whatever showing the project and filling the tree may have
    // selected.
    sw.modelTree()->clearSelection();

    // The order of these five calls matters. Each adds one message, and the list compared below
    // expects them in just this order.
    EXPECT_EQ(sw->getSelectedComposition(), nullptr);
    EXPECT_EQ(sw->getSelectedCompositionGroup(), nullptr);
    EXPECT_EQ(sw->getSelectedElectricElement(), nullptr);
    EXPECT_TRUE(sw->getSelectedCompositions().isEmpty());
    EXPECT_TRUE(sw->getSelectedCompositionGroups().isEmpty());
    EXPECT_EQ(infoMessages(), (QStringList{QStringLiteral("Composition is not selected!"),
                                           QStringLiteral("Composition group is not selected!"),
                                           QStringLiteral("Electric element is not selected!"),
                                           QStringLiteral("Compositions are not selected!"),
                                           QStringLiteral("Composition groups are not selected!")}));
}

TEST_F(MainFrameSelection, selectedItemsGiveTheirObjectsInSelectionOrderAndTheFirstForOne)
{
    SelectionWindow& sw = window();
    ModelProject p = makeModelProject();
    sw.show3D(p.project);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.modelTree();

    // A group stands between the two compositions, so the lists have to filter by kind and still
    // keep the order of selection. The accessors for a single object take the first of their kind.
    selectOnly(tree,
               {itemFor(tree, ITEM_COMPOSITION, p.user.get()), itemFor(tree, ITEM_COMPOSITION_GROUP, p.group.get()),
                itemFor(tree, ITEM_COMPOSITION, p.library.get())});
    EXPECT_EQ(sw->getSelectedComposition(), p.user);
    EXPECT_EQ(sw->getSelectedCompositions(), (QList<CompositionPtr>{p.user, p.library}));
    EXPECT_EQ(sw->getSelectedCompositionGroup(), p.group);
    EXPECT_EQ(sw->getSelectedCompositionGroups(), (QList<std::shared_ptr<CompositionGroup>>{p.group}));
    EXPECT_EQ(sw->getSelectedProjectItem(ITEM_MODEL), nullptr);
    // Successful lookups leave no message, and neither does the general lookup above, which found
    // no model.
    EXPECT_TRUE(infoMessages().isEmpty());

    // The list starts with a null placeholder to show that the call appends: 1 entry plus 2
    // compositions makes 3, with the found items at positions 1 and 2.
    QList<QTreeWidgetItem*> list{nullptr};
    sw->getSelectedProjectItemList(list, ITEM_COMPOSITION);
    ASSERT_EQ(list.size(), 3) << "appended to what the list held";
    EXPECT_EQ(objectOf<Composition>(list[1]), p.user.get());
    EXPECT_EQ(objectOf<Composition>(list[2]), p.library.get());
}

TEST_F(MainFrameSelection, selectedElectricElementsComeOnlyFromTheElectricSchemeDesigner)
{
    SelectionWindow& sw = window();
    SchemeProject p = makeSchemeProject();
    sw.showScheme(p.project, p.scheme);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.electricTree();
    // The wire lies between the two elements and must be skipped. The library element is selected
    // first, so it is the one the single accessor returns.
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.libraryElement.get()),
                      itemFor(tree, ITEM_ELECTRIC_WIRE, p.wire.get()),
                      itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get())});
    EXPECT_EQ(sw->getSelectedElectricElements(),
              (QList<std::shared_ptr<ElectricElement>>{p.libraryElement, p.userElement}));
    EXPECT_EQ(sw->getSelectedElectricElement(), p.libraryElement);

    // The same selection, seen while another designer is current, gives nothing.
    ComplexSchemeProject c = makeComplexSchemeProject();
    // The electric tree's selection is not touched here. What changes is the current designer, and
    // that alone must make the accessor return an empty list.
    sw.showComplex(c.project);
    EXPECT_TRUE(sw->getSelectedElectricElements().isEmpty());
    SheetProject s = makeSheetProject();
    sw.showSheet(s.project, s.sheet);
    EXPECT_TRUE(sw->getSelectedElectricElements().isEmpty());
}

// ---- the element in focus

TEST_F(MainFrameSelection, theFocusIsTheFirstSelectedItemOfTheKindInTheCurrentDesignersTree)
{
    SelectionWindow& sw = window();
    SchemeProject p = makeSchemeProject();
    sw.showScheme(p.project, p.scheme);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.electricTree();
    // The wire comes first in the selection, so asking for an element shows that the first item of
    // the wanted kind is taken, not simply the first item.
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_WIRE, p.wire.get()),
                      itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get()),
                      itemFor(tree, ITEM_ELECTRIC_LABEL, p.freeLabel1.get())});

    EXPECT_EQ(sw->getProjectElementFromFocus(ITEM_ELECTRIC_ELEMENT).get(), p.userElement.get());
    EXPECT_EQ(sw->getProjectElementFromFocus(ITEM_ELECTRIC_WIRE).get(), p.wire.get());
    EXPECT_EQ(sw->getProjectElementFromFocus(ITEM_ELECTRIC_NODE), nullptr) << "no node selected";
    // As electric components: the same objects, seen through their base class.
    EXPECT_EQ(sw->getProjectElectricElementFromFocus(ITEM_ELECTRIC_ELEMENT),
              std::static_pointer_cast<ElectricComponent>(p.userElement));
    EXPECT_EQ(sw->getProjectElectricElementFromFocus(ITEM_ELECTRIC_LABEL),
              std::static_pointer_cast<ElectricComponent>(p.freeLabel1));
    EXPECT_EQ(sw->getProjectElementFromFocus(ITEM_COMPOSITION), nullptr) << "the model tree is not asked";
}

TEST_F(MainFrameSelection, aFocusKindWithoutMeaningThrowsAndTheFigurePathOnlyLogs)
{
    SelectionWindow& sw = window();
    ModelProject p = makeModelProject();
    sw.show3D(p.project);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.modelTree();
    // The test puts this item into the tree by hand to get a selected entry of the figure-path
    // kind. It holds the composition as its object, so a lookup that ignored the kind would return
    // something instead of null.
    QTreeWidgetItem* path = looseItem(tree, ITEM_FIGURE_PATH, p.user);
    selectOnly(tree, {itemFor(tree, ITEM_COMPOSITION_GROUP, p.group.get()), path,
                      itemFor(tree, ITEM_COMPOSITION, p.user.get())});

    // Runs a call that has to throw. Reaching the line after the call records a failure, and a
    // BaseException must match in message, level and type. The expected text goes through
    // fromUtf8() because it holds letters outside ASCII.
    const auto expectUnhandled = [](const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QString::fromUtf8("Nie zdefiniowane działanie dla zmiennej: type"));
            EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
            EXPECT_EQ(e.getType(), BaseException::TYPE_NOT_IMPLEMENTED);
        }
    };
    // A composition group is selected at this moment and the call still throws: the kind itself is
    // refused, not the lack of a match. The electric accessor refuses a composition in the same
    // way, although one is selected too.
    expectUnhandled([&] { sw->getProjectElementFromFocus(ITEM_COMPOSITION_GROUP); });
    expectUnhandled([&] { sw->getProjectElectricElementFromFocus(ITEM_COMPOSITION); });

    // Created after the throwing calls, so the count of 1 covers the figure-path lookup and not
    // what was logged before it.
    zoktest::LogRecords log;
    EXPECT_EQ(sw->getProjectElementFromFocus(ITEM_FIGURE_PATH), nullptr);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("todo figure path")), 1);
    EXPECT_EQ(sw->getProjectElementFromFocus(ITEM_COMPOSITION).get(), p.user.get());
}

// ---- the context element

TEST_F(MainFrameSelection, whileACompositionsMenuRunsOneCompositionIsTheClickedOneAndTheListTheSelection)
{
    SelectionWindow& sw = window();
    ModelProject p = makeModelProject();
    sw.show3D(p.project);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.modelTree();
    // The clicked composition is left out of the selection on purpose. With user and library
    // selected and blocked clicked, the results show which of the two sources an accessor used.
    selectOnly(tree, {itemFor(tree, ITEM_COMPOSITION, p.user.get()), itemFor(tree, ITEM_COMPOSITION, p.library.get())});
    QTreeWidgetItem* clicked = itemFor(tree, ITEM_COMPOSITION, p.blocked.get());
    ASSERT_NE(clicked, nullptr);

    // Filled while the menu is open and checked after it has closed. They are declared out here
    // because the menu's element is gone by the time the checks run.
    CompositionPtr one;
    QList<CompositionPtr> list;
    std::shared_ptr<void> focus, otherFocus;
    std::shared_ptr<CompositionGroup> group;
    // The first function opens the menu and the second is called while it is up, which is when the
    // window knows a clicked element.
    const MenuRun run = runMenu([&] { sw->showContextMenuProjectItem(clicked); },
                                [&](QMenu*) {
                                    one = sw->getSelectedComposition();
                                    list = sw->getSelectedCompositions();
                                    focus = sw->getProjectElementFromFocus(ITEM_COMPOSITION);
                                    otherFocus = sw->getProjectElementFromFocus(ITEM_MODEL);
                                    group = sw->getSelectedCompositionGroup();
                                });
    ASSERT_TRUE(run.shown);
    EXPECT_EQ(one, p.blocked);
    EXPECT_EQ(list, (QList<CompositionPtr>{p.user, p.library}));
    EXPECT_EQ(focus.get(), p.blocked.get());
    // The menu's element is a composition: accessors of other kinds get nothing rather than the
    // composition dressed up as their type.
    EXPECT_EQ(otherFocus, nullptr);
    EXPECT_EQ(group, nullptr);

    // Once the menu is gone the selection answers again.
    EXPECT_EQ(sw->getSelectedComposition(), p.user);
    EXPECT_EQ(sw->getProjectElementFromFocus(ITEM_COMPOSITION).get(), p.user.get());
}

TEST_F(MainFrameSelection, anElementsMenuGivesTheElementToTheElectricAccessorsOfItsKindOnly)
{
    SelectionWindow& sw = window();
    SchemeProject p = makeSchemeProject();
    sw.showScheme(p.project, p.scheme);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.electricTree();
    // One element is selected and another clicked, so each accessor's answer tells whether it came
    // from the menu or from the tree.
    selectOnly(tree, {itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.libraryElement.get())});
    QTreeWidgetItem* clicked = itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get());

    std::shared_ptr<ElectricElement> element;
    std::shared_ptr<ElectricComponent> asComponent, asLabel;
    const MenuRun run = runMenu([&] { sw->showContextMenuProjectItem(clicked); },
                                [&](QMenu*) {
                                    element = sw->getSelectedElectricElement();
                                    asComponent = sw->getProjectElectricElementFromFocus(ITEM_ELECTRIC_ELEMENT);
                                    asLabel = sw->getProjectElectricElementFromFocus(ITEM_ELECTRIC_LABEL);
                                });
    ASSERT_TRUE(run.shown);
    EXPECT_EQ(element, p.userElement);
    EXPECT_EQ(asComponent, std::static_pointer_cast<ElectricComponent>(p.userElement));
    EXPECT_EQ(asLabel, nullptr);
    // After the menu has closed the same accessor gives the selected element again, so the clicked
    // one was not kept.
    EXPECT_EQ(sw->getSelectedElectricElement(), p.libraryElement);
}

// ---- what the menus offer

TEST_F(MainFrameSelection, eachKindsMenuHoldsItsFormMenusInOrder)
{
    SelectionWindow& sw = window();
    ModelProject m = makeModelProject();
    sw.show3D(m.project);
    sw->refreshProjectTree();
    MainFrame* f = sw.get();
    QTreeWidget* model = sw.modelTree();

    // The item is a function, so it is looked up when its case runs. A lookup that fails is then
    // reported under that case's name, before the item is used.
    struct Case
    {
        const char* name;
        std::function<QTreeWidgetItem*()> item;
        QStringList expected;
    };
    const QStringList sep{QStringLiteral("-")};
    // The entries of the form menus are read from the window itself. Adding an action to such a
    // menu therefore doesn't break the test; what is fixed here is which groups a menu holds, in
    // which order, and where the separators stand.
    const std::vector<Case> modelCases = {
        {"project in the model tree", [&] { return model->topLevelItem(0); },
         menuOf({formEntries(f, "menuProject"), sep,
                 QStringList{"actionPaste", "actionUndo", "actionRedo", "-", "actionView_Show_grid",
                             "actionView_Fit_view", "actionProject_Refresh"}})},
        {"composition", [&] { return itemFor(model, ITEM_COMPOSITION, m.user.get()); },
         formEntries(f, "menuComposition") + sep + formEntries(f, "menuScene_element") + sep + arrangeSubmenus() +
             editGroup()},
        {"composition group", [&] { return itemFor(model, ITEM_COMPOSITION_GROUP, m.group.get()); },
         formEntries(f, "menuCompositionGroup") + sep + formEntries(f, "menuScene_element") + sep + arrangeSubmenus() +
             editGroup()},
        {"model", [&] { return itemFor(model, ITEM_MODEL, m.userModel.get()); },
         menuOf({formEntries(f, "menuModel"), editGroup(), QStringList{"actionModelProperties"}})},
    };
    for (const Case& c : modelCases) {
        SCOPED_TRACE(c.name);
        QTreeWidgetItem* item = c.item();
        ASSERT_NE(item, nullptr);
        const MenuRun run = runMenu([&] { sw->showContextMenuProjectItem(item); });
        ASSERT_TRUE(run.shown);
        // The lists are joined to one text before they are compared, so a failure shows both menus
        // in full.
        EXPECT_EQ(joined(run.entries), joined(c.expected));
    }

    SchemeProject s = makeSchemeProject();
    sw.showScheme(s.project, s.scheme);
    sw->refreshProjectTree();
    QTreeWidget* electric = sw.electricTree();
    // Some differences are easy to lose when the menus are changed: a wire has no arrange
    // submenus, a block and a free node begin with a separator because no form menu comes before
    // it, and a node that belongs to an element gets the node menu where a free one gets the
    // arrange submenus.
    const std::vector<Case> schemeCases = {
        {"electric element", [&] { return itemFor(electric, ITEM_ELECTRIC_ELEMENT, s.userElement.get()); },
         formEntries(f, "menuElectricElement") + sep + arrangeSubmenus() + editGroup()},
        {"label", [&] { return itemFor(electric, ITEM_ELECTRIC_LABEL, s.freeLabel1.get()); },
         formEntries(f, "menuLabel") + sep + arrangeSubmenus() + editGroup()},
        {"wire", [&] { return itemFor(electric, ITEM_ELECTRIC_WIRE, s.wire.get()); },
         formEntries(f, "menuElectric_wire") + sep + editGroup()},
        {"block", [&] { return itemFor(electric, ITEM_ELECTRIC_BLOCK, s.block.get()); },
         sep + arrangeSubmenus() + editGroup()},
        {"electric group", [&] { return itemFor(electric, ITEM_ELECTRIC_GROUP, s.group.get()); },
         formEntries(f, "menuElectric_group") + sep + arrangeSubmenus() + editGroup()},
        {"node of an element", [&] { return looseItem(electric, ITEM_ELECTRIC_NODE, s.a1); },
         sep + formEntries(f, "menuElectric_element_node") + sep + editGroup()},
        {"free node", [&] { return looseItem(electric, ITEM_ELECTRIC_NODE, s.lonelyNode); },
         sep + arrangeSubmenus() + editGroup()},
    };
    for (const Case& c : schemeCases) {
        SCOPED_TRACE(c.name);
        QTreeWidgetItem* item = c.item();
        ASSERT_NE(item, nullptr);
        const MenuRun run = runMenu([&] { sw->showContextMenuProjectItem(item); });
        ASSERT_TRUE(run.shown);
        EXPECT_EQ(joined(run.entries), joined(c.expected));
    }

    ComplexSchemeProject x = makeComplexSchemeProject();
    sw.showComplex(x.project);
    sw->refreshProjectTree();
    {
        SCOPED_TRACE("complex element");
        QTreeWidgetItem* item = itemFor(sw.complexTree(), ITEM_COMPLEX_ELEMENT, x.first.get());
        ASSERT_NE(item, nullptr);
        const MenuRun run = runMenu([&] { sw->showContextMenuProjectItem(item); });
        EXPECT_EQ(joined(run.entries),
                  joined(formEntries(f, "menuSwitchgearScheme") + sep + arrangeSubmenus() + editGroup()));
    }
}

TEST_F(MainFrameSelection, theSheetTreesMenusFollowTheSheetDesignersEditMode)
{
    SelectionWindow& sw = window();
    SheetProject p = makeSheetProject();
    DesignerSheet* designer = sw.showSheet(p.project, p.sheet);
    sw->refreshProjectTree();
    MainFrame* f = sw.get();
    QTreeWidget* tree = sw.sheetTree();
    const QStringList sep{QStringLiteral("-")};

    // The sheet tree's project item has a longer menu than the one in the model tree: it begins
    // with the sheet's own entries and adds export and print.
    const MenuRun project = runMenu([&] { sw->showContextMenuProjectItem(tree->topLevelItem(0)); });
    const QStringList projectMenu =
        formEntries(f, "menuSheet") + sep +
        QStringList{"actionExport",        "actionPrint",          "-", "actionPaste",
                    "actionUndo",          "actionRedo",           "-", "actionView_Show_grid",
                    "actionView_Fit_view", "actionProject_Refresh"};
    EXPECT_EQ(joined(project.entries), joined(projectMenu));

    // This is the menu outside edit mode. It is compared once before any editing starts, so the
    // shorter menus below can be put down to the edit mode and not to the clicked item.
    const QStringList componentMenu = formEntries(f, "menuSheetElement") + sep +
                                      QStringList{"actionArrangeBring_to_front", "actionArrangeSend_to_back", "-",
                                                  "actionArrangeGroup",          "actionArrangeUngroup",      "-",
                                                  "actionArrangeLock",           "actionArrangeUnlock",       "-"} +
                                      arrangeSubmenus() + QStringList{"menu menuZoom"} + sep + editGroup();
    QTreeWidgetItem* image = itemFor(tree, ITEM_SHEET_COMPONENT, p.image1.get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(joined(runMenu([&] { sw->showContextMenuProjectItem(image); }).entries), joined(componentMenu));

    // A panel on show while a component is edited: only its buttons; while a text is edited: nothing.
    QPointer<frametest::RecordingPanel> panel = frametest::openPanel(*f, designer);
    // The panel's button names are read from the page itself and must not be empty; otherwise the
    // editing menu could match with nothing in it.
    const QStringList buttons = entryNames(f->getDialogManager()->getCurrentTBWidget()->getButtonsAction());
    ASSERT_FALSE(buttons.isEmpty());
    // The second image is edited while the menu is asked for on the first one, so the designer's
    // mode decides about the menu and not the item under the mouse.
    designer->enableEditMode({p.image2});
    const MenuRun editing = runMenu([&] { sw->showContextMenuProjectItem(image); });
    EXPECT_TRUE(editing.shown);
    EXPECT_EQ(joined(editing.entries), joined(buttons + sep));
    designer->disableEditMode();
    // The previous edit mode is ended first, so the text is the one component being edited. The
    // panel is still open, which shows that text editing suppresses the menu even when buttons
    // would be there to offer.
    designer->enableEditMode({p.text});
    EXPECT_FALSE(runMenu([&] { sw->showContextMenuProjectItem(image); }).shown);
    designer->disableEditMode();
    // Closes the pages opened for this designer while the project and the designer still exist;
    // the locals of the test go right after.
    f->getDialogManager()->removeDesignerDialogs({designer});
}

TEST_F(MainFrameSelection, withTheWireToolOpenEveryMenuStartsWithItsButtonsAndTheSymbolSubmenu)
{
    SelectionWindow& sw = window();
    SchemeProject p = makeSchemeProject();
    DesignerElectric* designer = sw.showScheme(p.project, p.scheme);
    sw->refreshProjectTree();
    MainFrame* f = sw.get();
    // Made without a parent and handed straight to the dialog manager, which puts it on a page of
    // its own. The menus below take their first entries from that page.
    auto* tool = new ElectricSchemeAddWire(designer, f->getCommandManager(), nullptr);
    f->getDialogManager()->createNewDialog(designer, TBWidget::ElectricSchemeType, 0x400400, tool,
                                           QStringLiteral("Electric"));
    ASSERT_NE(f->getDialogManager()->getCurrentTBWidget(), nullptr);
    const QStringList buttons = entryNames(f->getDialogManager()->getCurrentTBWidget()->getButtonsAction());
    ASSERT_FALSE(buttons.isEmpty());
    TBWidget* page = f->getDialogManager()->getCurrentTBWidget();
    // Counts the actions below the page before any menu has been opened. The same count after
    // three menus proves that the entries made for them did not pile up on the page.
    const int panelActions = page->findChildren<QAction*>().size();
    const QString submenu = QStringLiteral("Use electrical symbol for end");
    // The expected start of each menu: the tool's buttons, a separator, the symbol submenu and
    // another separator. What follows depends on the kind of item and is not compared here.
    const QStringList start = buttons + QStringList{"-", "menu " + submenu, "-"};

    QTreeWidget* tree = sw.electricTree();
    for (QTreeWidgetItem* item : {tree->topLevelItem(0), itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get()),
                                  itemFor(tree, ITEM_ELECTRIC_WIRE, p.wire.get())}) {
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(item->type());
        const MenuRun run = runMenu([&] { sw->showContextMenuProjectItem(item); });
        // Checked before the comparison of the first entries, so a menu that is too short is
        // reported as such.
        ASSERT_GE(run.entries.size(), start.size());
        EXPECT_EQ(joined(run.entries.mid(0, start.size())), joined(start));
        // The submenu is found by its title, and its entries must be those of the form's symbol
        // menu.
        EXPECT_EQ(joined(run.submenus.value(submenu)), joined(formEntries(f, "menuAdd_electrical_symbol")));
    }
    EXPECT_EQ(page->findChildren<QAction*>().size(), panelActions) << "the menus' button entries went with them";
    f->getDialogManager()->removeDesignerDialogs({designer});
}

TEST_F(MainFrameSelection, withCompositionsHiddenFromTheTreeTheirKindsAndUnknownKindsOnlyLog)
{
    // False has to go in with this first call, because the fixture uses the argument when it
    // creates the window and ignores it afterwards.
    SelectionWindow& sw = window(false);
    ModelProject p = makeModelProject();
    sw.show3D(p.project);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.modelTree();
    // The last two items are put into the tree by hand: a model, and a kind for which the window
    // has no menu. Both must end in the same log entry as the composition and the group.
    const std::vector<QTreeWidgetItem*> items = {
        itemFor(tree, ITEM_COMPOSITION, p.user.get()), itemFor(tree, ITEM_COMPOSITION_GROUP, p.group.get()),
        looseItem(tree, ITEM_MODEL, p.userModel),
        looseItem(tree, ITEM_DESCRIPTION_ITEM, std::make_shared<DescriptionItem>())};
    for (QTreeWidgetItem* item : items) {
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(item->type());
        // A new recorder on each pass, so the count of 1 belongs to this item alone.
        zoktest::LogRecords log;
        EXPECT_FALSE(runMenu([&] { sw->showContextMenuProjectItem(item); }).shown);
        EXPECT_EQ(log.count(EMessage::INFO, QString::fromUtf8("Niezdefiniowana obsługa typu")), 1);
        EXPECT_EQ(sw->getSelectedComposition(), nullptr) << "no context element left behind";
    }
    // A null item is accepted and opens nothing.
    EXPECT_FALSE(runMenu([&] { sw->showContextMenuProjectItem(nullptr); }).shown);

    // The same through the tree's right button, on a selected and on an unselected composition.
    for (const bool selected : {true, false}) {
        SCOPED_TRACE(selected);
        QTreeWidgetItem* item = itemFor(sw.modelTree(), ITEM_COMPOSITION, p.library.get());
        ASSERT_NE(item, nullptr);
        // Cleared on both passes, so the second one starts without the selection that the first
        // one made.
        sw.modelTree()->clearSelection();
        item->setSelected(selected);
        zoktest::LogRecords log;
        EXPECT_FALSE(runMenu([&] { sw->slotProjectModelTree_customContextMenuRequested(item, 0); }).shown);
        EXPECT_EQ(log.count(EMessage::INFO, QString::fromUtf8("Niezdefiniowana obsługa typu")), 1);
    }
}

TEST_F(MainFrameSelection, theTreesRightButtonServesItsOwnKindsSelectedOrNot)
{
    SelectionWindow& sw = window();
    SchemeProject p = makeSchemeProject();
    sw.showScheme(p.project, p.scheme);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.electricTree();
    QTreeWidgetItem* element = itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get());
    ASSERT_NE(element, nullptr);

    // The slot is wrapped in a function so that four different slots can be run by one loop. The
    // two flags are separate: whether the item is selected beforehand, and whether a menu is
    // expected.
    struct Case
    {
        const char* name;
        std::function<void(QTreeWidgetItem*)> slot;
        bool selected;
        bool menu;
    };
    // The same electric element goes to each slot. The electric slot opens a menu with or without
    // a selection and the model slot opens one too, while the complex-scheme and sheet slots
    // refuse the kind even though the item is selected.
    const std::vector<Case> cases = {
        {"electric slot, selected",
         [&](QTreeWidgetItem* i) { sw->slotProjectElectricTree_customContextMenuRequested(i, 0); }, true, true},
        {"electric slot, not selected",
         [&](QTreeWidgetItem* i) { sw->slotProjectElectricTree_customContextMenuRequested(i, 0); }, false, true},
        {"model slot serves every kind",
         [&](QTreeWidgetItem* i) { sw->slotProjectModelTree_customContextMenuRequested(i, 0); }, true, true},
        {"complex-scheme slot: no elements",
         [&](QTreeWidgetItem* i) { sw->slotProjectComplexSchemeTree_customContextMenuRequested(i, 0); }, true, false},
        {"sheet slot: no elements",
         [&](QTreeWidgetItem* i) { sw->slotProjectSheetTree_customContextMenuRequested(i, 0); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selectOnly(tree, c.selected ? QList<QTreeWidgetItem*>{element} : QList<QTreeWidgetItem*>{});
        // Declared inside the loop so that it is null at the start of each case; an element from
        // an earlier menu can't satisfy the check.
        std::shared_ptr<ElectricElement> inMenu;
        const MenuRun run =
            runMenu([&] { c.slot(element); }, [&](QMenu*) { inMenu = sw->getSelectedElectricElement(); });
        EXPECT_EQ(run.shown, c.menu);
        if (c.menu) {
            EXPECT_EQ(inMenu, p.userElement);
        }
    }
    // No item under the button: the scene's context menu runs instead (for what the scheme has selected).
    EXPECT_TRUE(runMenu([&] { sw->slotProjectElectricTree_customContextMenuRequested(nullptr, 0); }).shown);
}

TEST_F(MainFrameSelection, theSheetTreeFindsAnUnselectedProjectItemAgainByItsOwnKind)
{
    SelectionWindow& sw = window();
    SheetProject p = makeSheetProject();
    sw.showSheet(p.project, p.sheet);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.sheetTree();
    // With nothing selected the slot can't take the item from the selection and has to find it by
    // its kind, which is the path tested here.
    tree->clearSelection();
    QTreeWidgetItem* project = tree->topLevelItem(0);
    ASSERT_NE(project, nullptr);
    ASSERT_EQ(project->type(), int(ITEM_PROJECT));

    const MenuRun run = runMenu([&] { sw->slotProjectSheetTree_customContextMenuRequested(project, 0); });
    ASSERT_TRUE(run.shown);
    // Just the first entries are compared, as many as the form's sheet menu has. That is enough to
    // tell that the project's menu was opened and not a component's.
    EXPECT_EQ(joined(run.entries.mid(0, formEntries(sw.get(), "menuSheet").size())),
              joined(formEntries(sw.get(), "menuSheet")));
}

TEST_F(MainFrameSelection, anActionThatRebuildsTheTreeUnderItsMenuEndsCleanly)
{
    SelectionWindow& sw = window();
    ModelProject p = makeModelProject();
    sw.show3D(p.project);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.modelTree();
    tree->clearSelection();
    QTreeWidgetItem* clicked = itemFor(tree, ITEM_COMPOSITION, p.user.get());
    ASSERT_NE(clicked, nullptr);
    // A private mark on the item itself. A rebuilt tree has new items without it, so its absence
    // later proves that the rebuild really took place.
    clicked->setData(0, Qt::UserRole + 77, true);

    CompositionPtr seen;
    const MenuRun run = runMenu([&] { sw->slotProjectModelTree_customContextMenuRequested(clicked, 0); },
                                [&](QMenu*) {
                                    // From here on the clicked pointer refers to a deleted item
                                    // and must not be used. The test looks the composition up
                                    // again in the new tree, and the window has to get by without
                                    // the old item as well.
                                    sw->refreshProjectTree(); // the clicked item goes
                                    seen = sw->getSelectedComposition();
                                });
    ASSERT_TRUE(run.shown);
    EXPECT_EQ(seen, p.user) << "the menu's element outlives its item";
    QTreeWidgetItem* again = itemFor(sw.modelTree(), ITEM_COMPOSITION, p.user.get());
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->data(0, Qt::UserRole + 77).toBool()) << "the tree was rebuilt";
    // Nothing was selected in the rebuilt tree, so a composition returned here would be one left
    // over from the menu.
    EXPECT_EQ(sw->getSelectedComposition(), nullptr);
}

// ---- clearing the selection

TEST_F(MainFrameSelection, unselectProjectAllKeepsOnlyTheKindGiven)
{
    SelectionWindow& sw = window();
    ModelProject m = makeModelProject();
    SchemeProject s = makeSchemeProject();
    SheetProject sh = makeSheetProject();
    // One project holding compositions, models, electric components and sheet components.
    ProjectPtr project = m.project;
    // Adding the scheme and the sheet to the first project gives one project with something of
    // each kind to select, so a single call can be checked against all of them.
    project->addElectricScheme(s.scheme);
    project->addSheet(sh.sheet);
    sw.show3D(project);
    auto selector = project->selector();

    struct Case
    {
        int keep;
        bool project, compositions, models, electric, sheet;
    };
    // The value passed names the kind that stays selected, and each row has at most one true flag.
    // ITEM_NONE matches no kind, so everything is cleared. Electric components are named by a role
    // value, not by the kind of one tree item.
    const std::vector<Case> cases = {
        {ITEM_SHEET_COMPONENT, false, false, false, false, true},
        {ITEM_COMPOSITION, false, true, false, false, false},
        {ITEM_PROJECT, true, false, false, false, false},
        {ITEM_MODEL, false, false, true, false, false},
        {ROLE_ELECTRIC_COMPONENT, false, false, false, true, false},
        {ITEM_NONE, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keep);
        // The selection is made again on each pass, because the call under test has just cleared
        // most of it.
        project->setSelected(true);
        selector->selectObject3D(m.user, SelectionModes::SingleSelection);
        // The control mode adds the group to the composition selected before it; a second single
        // selection would have replaced it.
        selector->selectObject3D(m.group, SelectionModes::ControlSelection);
        selector->selectModel(m.userModel);
        selector->selectElectricComponent(s.userElement, SelectionModes::SingleSelection);
        selector->selectSheetComponent(sh.image1, SelectionModes::SingleSelection);
        // Makes sure there is something to clear. With an empty selection the checks for cleared
        // kinds would pass without proving anything.
        ASSERT_FALSE(selector->getSelectedObjects3D().isEmpty());

        sw->unselectProjectAll(c.keep);
        EXPECT_EQ(project->isSelected(), c.project);
        EXPECT_EQ(!selector->getSelectedObjects3D().isEmpty(), c.compositions);
        // The selection is kept in two places, the selector's list and the object's own flag. Both
        // are checked, here and for the sheet image, so that they can't drift apart unnoticed.
        EXPECT_EQ(m.user->isSelected(), c.compositions);
        EXPECT_EQ(selector->hasSelectedModels(), c.models);
        EXPECT_EQ(selector->hasSelectedElectricComponents(), c.electric);
        EXPECT_EQ(selector->hasSelectedSheetComponents(), c.sheet);
        EXPECT_EQ(sh.image1->isSelected(), c.sheet);
    }
}

// ---- showing and hiding one element; undo of an action run from a menu

TEST_F(MainFrameSelection, anActionOfACompositionsMenuHidesTheClickedOneUndoablyToTheByte)
{
    SelectionWindow& sw = window();
    ModelProject p = makeModelProject();
    sw.show3D(p.project);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.modelTree();
    // The selected composition is a different one from the clicked one, so hiding the wrong one
    // would be noticed below.
    selectOnly(tree, {itemFor(tree, ITEM_COMPOSITION, p.user.get())});
    QTreeWidgetItem* clicked = itemFor(tree, ITEM_COMPOSITION, p.privateLib.get());
    ASSERT_NE(clicked, nullptr);

    // The menu's Hide entry, as the composition slots use the accessors: the composition asked for is
    // the clicked one, hidden through its tree item.
    QAction* hide = sw->action("actionCompositionHide");
    ASSERT_NE(hide, nullptr);
    // The window's own hide slot acts on the tree's selection, not on the clicked item: this test's
    // handler stands in for it.
    QObject::disconnect(hide, SIGNAL(triggered(bool)), sw.get(), SLOT(slotCompositionHide(bool)));
    // The connection is kept so that it can be cut as soon as the menu has closed: the lambda
    // refers to locals of this test, while the action belongs to the window and lives longer.
    const QMetaObject::Connection handler = QObject::connect(hide, &QAction::triggered, sw.get(), [&] {
        // Asks the same accessor as a slot of the window would. While the menu is open it gives
        // the clicked composition, which is then turned back into its tree item, because hiding
        // works on items.
        const CompositionPtr target = sw->getSelectedComposition();
        sw->setProjectElementHide(sw->findProjectTreeItem(ITEM_COMPOSITION, target, sw.modelTree()), true);
    });

    // Taken before the menu runs. The undo at the end must lead back to exactly this state.
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    const MenuRun run = runMenu([&] { sw->showContextMenuProjectItem(clicked); },
                                [&](QMenu* menu) {
                                    // Confirms that the menu really offers this action. Triggering
                                    // it alone would work without its being in the menu.
                                    ASSERT_TRUE(menu->actions().contains(hide));
                                    hide->trigger();
                                });
    QObject::disconnect(handler);
    ASSERT_TRUE(run.shown);
    // The command is carried out later than the trigger, so the test waits for its effect. The
    // call is qualified with Hideable to read that base class's own answer and not one given by a
    // derived class.
    ZOK_TRY_VERIFY(!p.privateLib->Hideable::isVisible(), 30000);
    EXPECT_TRUE(p.user->Hideable::isVisible()) << "the selected composition is not the one clicked";
    const cmdtest::Snapshot after = cmdtest::snapshot(*p.project);
    // If the two snapshots were equal, the comparisons after undo and redo could not tell one
    // state from the other.
    EXPECT_NE(before, after);

    auto history = sw->getHistoryManager()->getProjectHistory(p.project);
    ASSERT_TRUE(history && history->isUndo());
    // Undo and redo go through the window's own actions. Each is followed by a wait for the
    // visible effect before the snapshot, since a snapshot taken at once could still show the
    // earlier state.
    sw->action("actionUndo")->trigger();
    ZOK_TRY_VERIFY(p.privateLib->Hideable::isVisible(), 30000);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
    sw->action("actionRedo")->trigger();
    ZOK_TRY_VERIFY(!p.privateLib->Hideable::isVisible(), 30000);
    EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*p.project)));
}

TEST_F(MainFrameSelection, oneElementShownAloneAndModelsHiddenWithoutACommand)
{
    SelectionWindow& sw = window();
    ModelProject p = makeModelProject();
    sw.show3D(p.project);
    sw->refreshProjectTree();
    QTreeWidget* tree = sw.modelTree();
    auto history = sw->getHistoryManager()->getProjectHistory(p.project);
    ASSERT_TRUE(history);

    QTreeWidgetItem* model = itemFor(tree, ITEM_MODEL, p.userModel.get());
    ASSERT_NE(model, nullptr);
    // The flag is checked straight after the call without a wait, because a model is hidden
    // directly. That is also why the history stays empty, unlike for the composition further down.
    sw->setProjectElementHide(model, true);
    EXPECT_FALSE(p.userModel->Hideable::isVisible());
    sw->setProjectElementHide(model, false);
    EXPECT_TRUE(p.userModel->Hideable::isVisible());
    EXPECT_FALSE(history->isUndo()) << "a model is hidden at once";

    sw->setEnableOneProjectElement(itemFor(tree, ITEM_COMPOSITION, p.user.get()));
    // Both halves have to hold before the test goes on: the chosen composition visible and another
    // one hidden. Waiting for the first half alone would end at once, as that composition may be
    // visible from the start.
    ZOK_TRY_VERIFY(p.user->Hideable::isVisible() && !p.library->Hideable::isVisible(), 30000);
    // The list includes a composition that sits inside a group, so hiding the others has to reach
    // below the top level.
    for (const auto& other : {p.library, p.privateLib, p.groupedA})
        EXPECT_FALSE(other->Hideable::isVisible()) << other->getCompositionName().toStdString();
    EXPECT_TRUE(history->isUndo()) << "showing the composition is a command";

    // Kinds without a visibility of their own, and no item, change nothing.
    sw->setProjectElementHide(itemFor(tree, ITEM_PROJECT, p.project.get()), true);
    // A null item is passed over without effect, so callers may hand on a failed lookup.
    sw->setProjectElementHide(nullptr, true);
    EXPECT_TRUE(p.user->Hideable::isVisible());
}

// ---- tool panels

/// A task that runs until released.
class HeldTask : public Task
{
public:
    HeldTask() : Task(QStringLiteral("held"), QStringLiteral("held"), 10) {}
    // Released first and waited for second; the other way round the wait would not end. Both have
    // to happen here and not in the base class, because run() reads a member of this class that is
    // gone once this destructor is done.
    ~HeldTask() override
    {
        released.store(true);
        wait();
    }
    // Written by the test and read by the task's thread, hence atomic.
    std::atomic<bool> released{false};

protected:
    void run() override
    {
        // Keeps the task alive until the test lets go, so it can't finish before the task manager
        // has been seen to hold it.
        while (!released.load())
            QThread::msleep(2);
    }
};

TEST_F(MainFrameSelection, aCompositionPanelOpensAsAnEditPageWhoseTasksReachTheTaskManager)
{
    SelectionWindow& sw = window();
    ModelProject p = makeModelProject();
    Designer* designer = sw.show3D(p.project);
    sw->refreshProjectTree();
    MainFrame* f = sw.get();

    // Created without a parent; opening it below makes it the source widget of a page that the
    // dialog manager looks after.
    auto* panel = new CompositionOperation({}, designer, p.user, f->getCommandManager(), nullptr, true);
    sw->initEditComposition(panel);
    TBWidget* page = f->getDialogManager()->getCurrentTBWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSourceWidget(), panel);
    EXPECT_EQ(page->getEditWidgetType(), TBWidget::CompositionOperationType);
    // isVisibleTo() asks whether the panel would be visible if the window were shown, so the check
    // doesn't depend on the window being on screen.
    EXPECT_TRUE(f->getToolBoxPanel()->isVisibleTo(f));

    HeldTask task;
    // The panel announces the task before it is started. The manager's id for it, anything other
    // than noTaskId, is the sign that the panel's signal was connected when the page was opened.
    emit panel->signalAddTask(&task);
    task.start();
    ZOK_TRY_VERIFY(f->getTaskManager()->getTaskId(&task) != TaskManager::noTaskId, 30000);
    // The task is let go and waited for before the panel's page is removed, so no thread is still
    // running when the objects around it are taken down.
    task.released.store(true);
    task.wait();
    f->getDialogManager()->removeDesignerDialogs({designer});
}

// A panel that can be watched and driven from the test: it counts the settings changes that reach
// it and can send its change signal on request. The constructors are those of the base class.
class SettingsPanel : public ElectricSchemeToolBox
{
public:
    using ElectricSchemeToolBox::ElectricSchemeToolBox;
    // A virtual override, so a connection made to the base class's slot ends up here. It just
    // counts and leaves out what the base would do.
    void slotSettingsChange() override { ++settingsChanges; }
    void announceChange() { emit change(); }
    int settingsChanges = 0;
};

TEST_F(MainFrameSelection, anElectricPanelOpensAsAPageFollowingSettingsAndRefreshingTheTreeOnChange)
{
    SelectionWindow& sw = window();
    SchemeProject p = makeSchemeProject();
    DesignerElectric* designer = sw.showScheme(p.project, p.scheme);
    sw->refreshProjectTree();
    MainFrame* f = sw.get();

    // Also made without a parent and passed to the window, which puts it on a page as its source
    // widget.
    auto* panel = new SettingsPanel(designer, f->getCommandManager(), nullptr);
    QPointer<SettingsPanel> guard(panel);
    sw->initEditElectricScheme(panel);
    TBWidget* page = f->getDialogManager()->getCurrentTBWidget();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSourceWidget(), panel);
    EXPECT_EQ(page->getEditWidgetType(), TBWidget::ElectricSchemeType);

    emit f->signalSettingsChange();
    // Exactly 1 for one signal: 0 would mean that the panel was not connected, and 2 that it was
    // connected twice.
    EXPECT_EQ(panel->settingsChanges, 1);

    // A change of the scheme rebuilds the tree, after the panel's own work (queued): the marked item
    // goes.
    const auto marked = [&] {
        // Looks the item up anew on each call, because a rebuild deletes the old one and a kept
        // pointer would dangle. A missing item counts as not marked, so the wait below could also
        // end with the element gone from the tree.
        QTreeWidgetItem* item = itemFor(sw.electricTree(), ITEM_ELECTRIC_ELEMENT, p.userElement.get());
        return item && item->data(0, Qt::UserRole + 77).toBool();
    };
    QTreeWidgetItem* before = itemFor(sw.electricTree(), ITEM_ELECTRIC_ELEMENT, p.userElement.get());
    ASSERT_NE(before, nullptr);
    // The mark lives on the tree item and not on the electric element, so a rebuild loses it
    // although the element stays the same.
    before->setData(0, Qt::UserRole + 77, true);
    panel->announceChange();
    // The signal has been delivered by now and the old item must still be there. A rebuild at this
    // point would delete tree items while the panel is still at work in its own signal.
    EXPECT_TRUE(marked()) << "not rebuilt inside the panel's signal";
    ZOK_TRY_VERIFY(!marked(), 30000);
    // Completes the wait above: the mark is gone because there is a new item for the element, not
    // because the element disappeared.
    EXPECT_NE(itemFor(sw.electricTree(), ITEM_ELECTRIC_ELEMENT, p.userElement.get()), nullptr);

    // No panel: nothing is opened.
    f->getDialogManager()->removeDesignerDialogs({designer});
    // The open page was removed just before, so a current page at the end could come only from one
    // of these five calls with a null panel.
    sw->initEditElectricScheme(nullptr);
    sw->initEditComposition(nullptr);
    sw->initEditElectricElement(nullptr);
    sw->initEditElectricFigure(nullptr);
    sw->initEditSheet(nullptr);
    EXPECT_EQ(f->getDialogManager()->getCurrentTBWidget(), nullptr);
}

} // namespace
