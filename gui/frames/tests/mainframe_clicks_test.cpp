// Clicks in the project trees and in the designers' scenes: selecting by tree items with and without
// Control or Shift, double clicks that open editors, renaming in place, the context menus of the trees
// and of the scene, the scene's clicks and rubber bands brought into the tree, and the pending
// placement that the left-button release ends.

#include "mainframeclickssupport.h"

#include "mainframeactionsupport.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/selectionmanager.h"
#include "library/libraries/compositiondata.h"
#include "support/commandtestsupport.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>
#include <optional>

namespace {

using namespace projecttest;
using namespace selectiontest;
using namespace clickstest;

// Plays mouse clicks, designer signals and direct slot calls into a main window and checks that
// the project's selector, the selected tree items and the window's menus agree. A typical test
// builds a sample project, shows its designer, refreshes the tree and then finds items by the
// address of their object. Renames and symbol placements are followed by a wait for the command
// manager, because project snapshots and the undo history can be compared only once nothing is
// waiting or running. The fixture owns the window and the settings it starts with.
const QString visibleCompositionKey = QStringLiteral("Project/Visible composition");

class MainFrameClicks : public ::testing::Test
{
protected:
    // The window is held by pointer so that it can be created here, after the setting is stored.
    // As a plain member it would be built before this body runs and would start without the value.
    MainFrameClicks()
    {
        settings.set(visibleCompositionKey, true);
        w = std::make_unique<ClicksWindow>();
    }

    CommandsHistory* history(const ProjectPtr& project) const
    {
        return (*w)->getHistoryManager()->getProjectHistory(project);
    }

    /// Runs the check while the command manager has nothing waiting or running.
    bool drained() const { return cmdtest::waitDrained(*(*w)->getCommandManager()); }

    // Collects plain addresses into a set, so a test can compare the whole selection with the
    // expected objects without caring about their order. The addresses own nothing and are good
    // only while the project lives.
    static QSet<Object3D*> selected3D(const ProjectPtr& project)
    {
        QSet<Object3D*> objects;
        for (const auto& object : project->selector()->getSelectedObjects3D())
            objects.insert(object.get());
        return objects;
    }

    // Declared before the window and therefore destroyed after it, so the window closes while the
    // scope still holds.
    viewtest::SettingsScope settings;
    std::unique_ptr<ClicksWindow> w;
};

// ---- clicks on tree items

TEST_F(MainFrameClicks, aSecondCompositionClickedWithControlOrShiftJoinsTheSelectionInTheSameTree)
{
    // Each modifier gets its own project, which is closed at the end of the round, so the Shift
    // round does not start with what the Control round selected.
    for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier}) {
        SCOPED_TRACE(modifier == Qt::ControlModifier ? "Control" : "Shift");
        ModifierReset reset;
        ModelProject p = makeModelProject();
        w->show3D(p.project);
        (*w)->refreshProjectTree();
        QTreeWidget* tree = w->modelTree();

        clickItem(tree, itemFor(tree, ITEM_COMPOSITION, p.user.get()));
        EXPECT_EQ(selected3D(p.project), QSet<Object3D*>({p.user.get()}));

        // Set after the first click, so that only a rebuild caused by the click with the modifier
        // counts.
        RebuildMark mark(tree);
        QTreeWidgetItem* second = itemFor(tree, ITEM_COMPOSITION, p.privateLib.get());
        // Control adds one item in the tree; Shift takes the range, so the user item and the one
        // clicked are both in it.
        clickItem(tree, second, modifier);
        EXPECT_TRUE(selected3D(p.project).contains(p.user.get()));
        EXPECT_TRUE(selected3D(p.project).contains(p.privateLib.get()));
        EXPECT_FALSE(mark.rebuilt()) << "the tree keeps its items and takes the selection";
        // Both items are looked up again instead of reusing the earlier pointer. The check above
        // does not stop the test, and after a rebuild that pointer could refer to a deleted item.
        QTreeWidgetItem* userItem = itemFor(tree, ITEM_COMPOSITION, p.user.get());
        QTreeWidgetItem* privateItem = itemFor(tree, ITEM_COMPOSITION, p.privateLib.get());
        ASSERT_TRUE(userItem && privateItem);
        EXPECT_TRUE(userItem->isSelected());
        EXPECT_TRUE(privateItem->isSelected());
        EXPECT_FALSE(p.project->isSelected());

        // A plain click afterwards leaves that one alone.
        clickItem(tree, privateItem);
        EXPECT_EQ(selected3D(p.project), QSet<Object3D*>({p.privateLib.get()}));
        ASSERT_EQ(tree->selectedItems().size(), 1);
        EXPECT_EQ(objectAddress(tree->selectedItems().first()), p.privateLib.get());
        w->close(p.project);
    }
}

TEST_F(MainFrameClicks, aSelectionByControlShowsWhatARebuildOfTheTreeShows)
{
    ModifierReset reset;
    ModelProject p = makeModelProject();
    w->show3D(p.project);
    QTreeWidget* tree = w->modelTree();
    // Gives the selection as addresses of project objects, not of tree items, because the result
    // is compared across a refresh that may replace the items. The root is mapped to the project
    // by hand, and the other items go through objectAddress.
    const auto selectedObjects = [&] {
        QSet<const void*> objects;
        for (QTreeWidgetItem* item : tree->selectedItems())
            objects.insert(item->type() == ITEM_PROJECT ? static_cast<const void*>(p.project.get())
                                                        : objectAddress(item));
        return objects;
    };
    struct Click
    {
        int kind;
        const void* object;
    };
    struct Case
    {
        const char* name;
        QList<Click> clicks; // the first plain, the others with Control
    };
    const Case cases[] = {
        {"the project root, then two compositions",
         {{ITEM_PROJECT, p.project.get()}, {ITEM_COMPOSITION, p.user.get()}, {ITEM_COMPOSITION, p.privateLib.get()}}},
        {"a composition, then a model of another",
         {{ITEM_COMPOSITION, p.privateLib.get()}, {ITEM_MODEL, p.userModel.get()}}},
        {"a group, then a composition", {{ITEM_COMPOSITION_GROUP, p.group.get()}, {ITEM_COMPOSITION, p.user.get()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Objects and models are cleared separately, since the cases select both kinds. The
        // refresh that follows brings the tree in line before the first click of the case.
        p.project->selector()->unselectAllObjects3D();
        p.project->selector()->unselectAllModels();
        (*w)->refreshProjectTree();
        for (int i = 0; i < c.clicks.size(); ++i) {
            const Click& click = c.clicks.at(i);
            // Looked up just before its own click rather than once for the whole case, so a click
            // that replaces the items leaves no stale pointer for the next one.
            QTreeWidgetItem* target =
                click.kind == ITEM_PROJECT ? tree->topLevelItem(0) : itemFor(tree, click.kind, click.object);
            ASSERT_NE(target, nullptr) << i;
            clickItem(tree, target, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        }
        const QSet<const void*> shown = selectedObjects();
        // Two empty selections would also be equal, so without this the comparison after the
        // refresh could pass with nothing selected.
        EXPECT_FALSE(shown.isEmpty());
        // A rebuild of the tree selects the items of the selected objects: the same ones.
        (*w)->refreshProjectTree();
        EXPECT_EQ(selectedObjects(), shown);
    }

    // Items taken out of the tree and put in between two clicks are read again, not remembered.
    (*w)->refreshProjectTree();
    clickItem(tree, itemFor(tree, ITEM_COMPOSITION, p.user.get()));
    clickItem(tree, itemFor(tree, ITEM_COMPOSITION, p.privateLib.get()), Qt::ControlModifier);
    // Deleting an item takes it out of the tree at once. A pointer to it kept since the earlier
    // click would now refer to freed memory, so the next click has to read the tree's selection
    // anew.
    delete itemFor(tree, ITEM_COMPOSITION, p.user.get());
    // This item has the type of a composition but carries no object of the project. It is placed
    // under the root, as a real item could be, to show that such an item neither joins the
    // selection nor upsets the click.
    auto* stranger = new QTreeWidgetItem(tree->topLevelItem(0), ITEM_COMPOSITION);
    stranger->setText(0, QStringLiteral("not from the project"));
    clickItem(tree, itemFor(tree, ITEM_COMPOSITION_GROUP, p.group.get()), Qt::ControlModifier);
    EXPECT_FALSE(stranger->isSelected());
    EXPECT_TRUE(itemFor(tree, ITEM_COMPOSITION_GROUP, p.group.get())->isSelected());
    w->close(p.project);
}

TEST_F(MainFrameClicks, controlClicksOnTwoComplexElementsSelectThoseTwo)
{
    ModifierReset reset;
    ComplexSchemeProject p = makeComplexSchemeProject();
    w->showComplex(p.project);
    (*w)->refreshProjectTree();
    QTreeWidget* tree = w->complexTree();
    QTreeWidgetItem* first = itemFor(tree, ITEM_COMPLEX_ELEMENT, p.first.get());
    ASSERT_NE(first, nullptr);
    // The first click holds Control as well. Nothing was selected in the new project, so it adds
    // to an empty selection, and the second click brings the count to two.
    clickItem(tree, first, Qt::ControlModifier);
    QTreeWidgetItem* second = itemFor(tree, ITEM_COMPLEX_ELEMENT, p.second.get());
    ASSERT_NE(second, nullptr);
    clickItem(tree, second, Qt::ControlModifier);

    const auto* components = p.project->selector()->getSelectedElectricComponents();
    EXPECT_EQ(components->size(), 2);
    EXPECT_TRUE(components->contains(p.first));
    EXPECT_TRUE(components->contains(p.second));
}

TEST_F(MainFrameClicks, aPlainClickSelectsTheObjectOfEachKindAlone)
{
    // All three projects are used in one window, so the cases also switch between tabs and
    // designers of different kinds.
    ModelProject model = makeModelProject();
    SchemeProject scheme = makeSchemeProject();
    SheetProject sheet = makeSheetProject();
    struct Case
    {
        const char* name;
        std::function<QTreeWidget*()> show; // makes the designer current; the tree clicked
        std::function<QTreeWidgetItem*(QTreeWidget*)> item;
        std::function<bool()> selected;
    };
    const auto selector = [](const ProjectPtr& project) { return project->selector(); };
    // The order of the cases matters. The first case of each project opens its designer, and the
    // later cases of that project only make the same designer current again, so moving a later
    // case to the front would leave it without a tab.
    const Case cases[] = {
        {"project root",
         [&] {
             w->show3D(model.project);
             return w->modelTree();
         },
         [&](QTreeWidget* t) { return t->topLevelItem(0); },
         [&] { return model.project->isSelected() && !selector(model.project)->hasSelectedObjects3D(); }},
        {"composition group",
         [&] {
             w->makeCurrent(model.project, w->tab(model.project)->getCurrentDesigner());
             return w->modelTree();
         },
         [&](QTreeWidget* t) { return itemFor(t, ITEM_COMPOSITION_GROUP, model.group.get()); },
         [&] { return selected3D(model.project) == QSet<Object3D*>({model.group.get()}); }},
        {"model",
         [&] {
             w->makeCurrent(model.project, w->tab(model.project)->getCurrentDesigner());
             return w->modelTree();
         },
         [&](QTreeWidget* t) { return itemFor(t, ITEM_MODEL, model.userModel.get()); },
         [&] {
             const auto* models = selector(model.project)->getSelectedModels();
             // The list of models may be null, so it is tested before its size is read. The
             // project must not stay selected beside the model.
             return models && models->size() == 1 && models->first() == model.userModel && !model.project->isSelected();
         }},
        {"scheme label",
         [&] {
             w->showScheme(scheme.project, scheme.scheme);
             return w->electricTree();
         },
         [&](QTreeWidget* t) { return itemFor(t, ITEM_ELECTRIC_LABEL, scheme.freeLabel1.get()); },
         [&] {
             const auto* components = selector(scheme.project)->getSelectedElectricComponents();
             return components->size() == 1 && components->contains(scheme.freeLabel1);
         }},
        {"scheme wire",
         [&] {
             w->makeCurrent(scheme.project, w->tab(scheme.project)->getCurrentDesigner());
             return w->electricTree();
         },
         [&](QTreeWidget* t) { return itemFor(t, ITEM_ELECTRIC_WIRE, scheme.wire.get()); },
         [&] {
             const auto* components = selector(scheme.project)->getSelectedElectricComponents();
             return components->size() == 1 && components->contains(scheme.wire);
         }},
        {"sheet component",
         [&] {
             w->showSheet(sheet.project, sheet.sheet);
             return w->sheetTree();
         },
         [&](QTreeWidget* t) { return itemFor(t, ITEM_SHEET_COMPONENT, sheet.text.get()); },
         [&] {
             const auto* components = selector(sheet.project)->getSelectedSheetComponents();
             return components->size() == 1 && components->first() == sheet.text;
         }},
        {"description item: its arrows",
         [&] {
             w->makeCurrent(sheet.project, w->tab(sheet.project)->getCurrentDesigner());
             return w->sheetTree();
         },
         [&](QTreeWidget* t) { return itemFor(t, ITEM_DESCRIPTION_ITEM, sheet.item1.get()); },
         [&] {
             // One tree item stands for two sheet components here: the click must select the
             // visible arrow and the hidden one, and nothing else, hence the exact count of two.
             const auto* components = selector(sheet.project)->getSelectedSheetComponents();
             return components->size() == 2 && components->contains(sheet.visibleArrow) &&
                    components->contains(sheet.hiddenArrow);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTreeWidget* tree = c.show();
        (*w)->refreshProjectTree();
        // Something else is selected first: the click replaces it.
        if (QTreeWidgetItem* root = tree->topLevelItem(0))
            clickItem(tree, root);
        // Looked up after the click on the root, in case that click replaced the items. In the
        // root's own case the root is simply clicked a second time, and that second click is the
        // one checked.
        QTreeWidgetItem* item = c.item(tree);
        ASSERT_NE(item, nullptr);
        clickItem(tree, item);
        EXPECT_TRUE(c.selected());
    }
}

TEST_F(MainFrameClicks, withShiftInASheetsEditModeTheComponentsTheDesignerRefusesLeaveTheTreesSelection)
{
    ModifierReset reset;
    SheetProject p = makeSheetProject();
    DesignerSheet* designer = w->showSheet(p.project, p.sheet);
    // Only the text belongs to the edit mode. The image clicked later is a component of the same
    // sheet outside it, which is what the designer refuses.
    designer->enableEditMode({p.text});
    ASSERT_TRUE(designer->isInEditMode());
    (*w)->refreshProjectTree();
    QTreeWidget* tree = w->sheetTree();
    clickItem(tree, itemFor(tree, ITEM_SHEET_COMPONENT, p.text.get()));

    // Starts after the plain click on the text, so only lines written by the Shift click are
    // counted.
    zoktest::LogRecords log;
    QTreeWidgetItem* image = itemFor(tree, ITEM_SHEET_COMPONENT, p.image1.get());
    ASSERT_NE(image, nullptr);
    clickItem(tree, image, Qt::ShiftModifier);

    // The tree itself selects the clicked range first. The window then has to take the refused
    // items out again, so that the tree and the selector both end with the text alone.
    EXPECT_FALSE(image->isSelected());
    ASSERT_EQ(tree->selectedItems().size(), 1);
    EXPECT_EQ(objectAddress(tree->selectedItems().first()), p.text.get());
    const auto* components = p.project->selector()->getSelectedSheetComponents();
    ASSERT_EQ(components->size(), 1);
    EXPECT_EQ(components->first(), p.text);
    // At least one line is expected rather than exactly one, since a Shift range can hold more
    // refused components than the image that was clicked.
    EXPECT_GE(log.count(EMessage::INFO, QString::fromUtf8("todo: wyłączenie trybu edycji")), 1);
    designer->disableEditMode();
}

TEST_F(MainFrameClicks, anItemTheTreeDidNotSelectChangesNothingButTheOperationsMenu)
{
    ModelProject p = makeModelProject();
    w->show3D(p.project);
    (*w)->refreshProjectTree();
    QTreeWidget* tree = w->modelTree();
    clickItem(tree, itemFor(tree, ITEM_COMPOSITION, p.user.get()));
    // Enabled by hand, so that finding it disabled afterwards can only be the work of the slot.
    // The same is done again before the call with a null item.
    QMenu* operations = (*w)->menu("menuOperations");
    operations->setEnabled(true);

    // As when a rubber band ends over an item: the release names an item that is not selected.
    QTreeWidgetItem* other = itemFor(tree, ITEM_COMPOSITION, p.privateLib.get());
    // The case rests on this: calling the slot directly does not make the tree select the item, as
    // a real click would.
    ASSERT_FALSE(other->isSelected());
    (*w)->slotProjectTree_itemClicked(other, 0);
    EXPECT_EQ(selected3D(p.project), QSet<Object3D*>({p.user.get()}));
    EXPECT_FALSE(operations->isEnabled());

    // A null item takes the same path: the menu is disabled and the call returns without touching
    // an item.
    operations->setEnabled(true);
    (*w)->slotProjectTree_itemClicked(nullptr, 0);
    EXPECT_FALSE(operations->isEnabled());
}

// Every state of the window's actions, menus and tool buttons, and the trees' selections, in the order
// the window holds them.
QStringList windowStates(QWidget* window)
{
    // Menus the exchange refresh let go of leave with the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto flag = [](bool on) { return on ? QStringLiteral(" 1") : QStringLiteral(" 0"); };
    QStringList lines;
    // Every state becomes one line of text that names its owner and ends in flags, so two windows
    // can be compared as string lists. An enabled menu gives a line that ends in " 1", a disabled
    // one a line that ends in " 0".
    for (const QMenu* menu : window->findChildren<QMenu*>())
        lines << QStringLiteral("menu ") + menu->objectName() + QLatin1Char('/') + menu->title() +
                     flag(menu->isEnabled());
    // Four flags follow the text: enabled, visible, checkable and checked. An action that is
    // enabled and visible but cannot be checked ends in " 1 1 0 0".
    for (const QAction* action : window->findChildren<QAction*>())
        lines << QStringLiteral("action ") + action->objectName() + QLatin1Char('/') + action->text() +
                     flag(action->isEnabled()) + flag(action->isVisible()) + flag(action->isCheckable()) +
                     flag(action->isChecked());
    // Asks for isHidden and not isVisible. A button inside a parent that is not shown counts as
    // not visible whatever its own state is, while isHidden tells whether the button itself was
    // hidden.
    for (const QToolButton* button : window->findChildren<QToolButton*>())
        lines << QStringLiteral("button ") + button->objectName() + flag(button->isEnabled()) +
                     flag(button->isHidden()) + flag(button->isChecked());
    // Selected items are written with their text, not with an address. The two runs compared work
    // on separate projects, whose objects lie at different addresses.
    for (const QTreeWidget* tree : window->findChildren<QTreeWidget*>())
        for (const QTreeWidgetItem* item : tree->selectedItems())
            lines << QStringLiteral("selected ") + tree->objectName() + QLatin1Char('/') + item->text(0);
    return lines;
}

TEST_F(MainFrameClicks, afterEveryClickTheMenusShowWhatTheUpdateSettingEveryStateGives)
{
    // The same clicks in two fresh windows on two equal sets of projects: the first window's menu
    // update sets every state as it goes, the second's only the states that change.
    struct Projects
    {
        ModelProject model = makeModelProject();
        SchemeProject scheme = makeSchemeProject();
        SheetProject sheet = makeSheetProject();
    };
    // SheetEditing uses the same tree and designer as Sheet, but with the edit mode on. As a value
    // of its own it makes the change between the two count as a switch, with a refresh of the
    // tree.
    enum Tree { Model, Scheme, Sheet, SheetEditing };
    struct Click
    {
        const char* name;
        Tree tree;
        int kind;
        std::function<const void*(const Projects&)> object; // unused for the project root
        Qt::KeyboardModifiers modifiers;
    };
    // Turns a choice of member into a function that yields the object's address in whichever set
    // of projects it is given. The click table can therefore be written once and used by both
    // runs, although each run creates its own objects.
    const auto object = [](auto member) {
        return [member](const Projects& p) -> const void* { return member(p).get(); };
    };
    const Qt::KeyboardModifiers plain = Qt::NoModifier, control = Qt::ControlModifier, shift = Qt::ShiftModifier;
    // The clicks build on each other, so their order is part of the test. The first four gather
    // the user composition, the private one, the group and the library one. The fifth holds
    // Control on the private composition again and takes it out. The root needs no object
    // function, because its item is taken from the top of the tree.
    const Click clicks[] = {
        {"user composition", Model, ITEM_COMPOSITION, object([](auto& p) { return p.model.user; }), plain},
        {"+ private composition", Model, ITEM_COMPOSITION, object([](auto& p) { return p.model.privateLib; }), control},
        {"+ group", Model, ITEM_COMPOSITION_GROUP, object([](auto& p) { return p.model.group; }), control},
        {"+ library composition", Model, ITEM_COMPOSITION, object([](auto& p) { return p.model.library; }), control},
        {"- private composition", Model, ITEM_COMPOSITION, object([](auto& p) { return p.model.privateLib; }), control},
        {"range to the blocked composition", Model, ITEM_COMPOSITION, object([](auto& p) { return p.model.blocked; }),
         shift},
        {"model", Model, ITEM_MODEL, object([](auto& p) { return p.model.userModel; }), plain},
        {"group alone", Model, ITEM_COMPOSITION_GROUP, object([](auto& p) { return p.model.group; }), plain},
        {"library composition", Model, ITEM_COMPOSITION, object([](auto& p) { return p.model.library; }), plain},
        {"child composition", Model, ITEM_COMPOSITION, object([](auto& p) { return p.model.child; }), plain},
        {"+ user composition", Model, ITEM_COMPOSITION, object([](auto& p) { return p.model.user; }), control},
        {"blocked composition", Model, ITEM_COMPOSITION, object([](auto& p) { return p.model.blocked; }), plain},
        {"+ grouped composition", Model, ITEM_COMPOSITION, object([](auto& p) { return p.model.groupedA; }), control},
        {"project root", Model, ITEM_PROJECT, nullptr, plain},
        {"user element", Scheme, ITEM_ELECTRIC_ELEMENT, object([](auto& p) { return p.scheme.userElement; }), plain},
        {"+ library element", Scheme, ITEM_ELECTRIC_ELEMENT, object([](auto& p) { return p.scheme.libraryElement; }),
         control},
        {"electric group", Scheme, ITEM_ELECTRIC_GROUP, object([](auto& p) { return p.scheme.group; }), plain},
        {"wire", Scheme, ITEM_ELECTRIC_WIRE, object([](auto& p) { return p.scheme.wire; }), plain},
        {"+ second wire", Scheme, ITEM_ELECTRIC_WIRE, object([](auto& p) { return p.scheme.wire2; }), control},
        {"label", Scheme, ITEM_ELECTRIC_LABEL, object([](auto& p) { return p.scheme.freeLabel1; }), plain},
        {"library element", Scheme, ITEM_ELECTRIC_ELEMENT, object([](auto& p) { return p.scheme.libraryElement; }),
         plain},
        {"text", Sheet, ITEM_SHEET_COMPONENT, object([](auto& p) { return p.sheet.text; }), plain},
        {"+ second text", Sheet, ITEM_SHEET_COMPONENT, object([](auto& p) { return p.sheet.text2; }), control},
        {"+ sheet group", Sheet, ITEM_SHEET_COMPONENT, object([](auto& p) { return p.sheet.group; }), control},
        {"sheet group", Sheet, ITEM_SHEET_COMPONENT, object([](auto& p) { return p.sheet.group; }), plain},
        {"image", Sheet, ITEM_SHEET_COMPONENT, object([](auto& p) { return p.sheet.image1; }), plain},
        {"cloned component", Sheet, ITEM_SHEET_COMPONENT, object([](auto& p) { return p.sheet.cloneA; }), plain},
        {"description item", Sheet, ITEM_DESCRIPTION_ITEM, object([](auto& p) { return p.sheet.item1; }), plain},
        {"text in edit mode", SheetEditing, ITEM_SHEET_COMPONENT, object([](auto& p) { return p.sheet.text; }), plain},
        {"+ image in edit mode", SheetEditing, ITEM_SHEET_COMPONENT, object([](auto& p) { return p.sheet.image1; }),
         shift},
        {"composition again", Model, ITEM_COMPOSITION, object([](auto& p) { return p.model.user; }), plain},
        {"+ group again", Model, ITEM_COMPOSITION_GROUP, object([](auto& p) { return p.model.group; }), control},
    };

    // Plays the whole table in a new window and returns one list of states per click, in the order
    // of the table. The argument chooses how the window updates its menus and is the only
    // difference between the two runs.
    const auto run = [&](bool deferred) {
        std::vector<QStringList> states;
        ModifierReset reset;
        // Replaces the fixture's window in the first run. The second run finds an empty pointer,
        // because the first one released its window at the end.
        w = std::make_unique<ClicksWindow>();
        // Set before any designer is shown, so that opening the projects already runs under the
        // chosen kind of update.
        w->probe()->setMenuStatesDeferred(deferred);
        Projects p;
        Designer* model = w->show3D(p.model.project);
        Designer* scheme = w->showScheme(p.scheme.project, p.scheme.scheme);
        DesignerSheet* sheet = w->showSheet(p.sheet.project, p.sheet.sheet);
        // An empty optional differs from every tree, so the first click always goes through the
        // switch below and gets a current designer and a refreshed tree.
        std::optional<Tree> shown; // none shown before the first click
        for (const Click& click : clicks) {
            SCOPED_TRACE(click.name);
            if (click.tree != shown) {
                // The edit mode is left before the next designer becomes current, so it does not
                // stay on for later clicks in the other trees.
                if (shown == SheetEditing)
                    sheet->disableEditMode();
                switch (click.tree) {
                case Model:
                    w->makeCurrent(p.model.project, model);
                    break;
                case Scheme:
                    w->makeCurrent(p.scheme.project, scheme);
                    break;
                case Sheet:
                case SheetEditing:
                    w->makeCurrent(p.sheet.project, sheet);
                    if (click.tree == SheetEditing)
                        sheet->enableEditMode({p.sheet.text});
                    break;
                }
                shown = click.tree;
                (*w)->refreshProjectTree();
            }
            QTreeWidget* tree = click.tree == Model    ? w->modelTree()
                                : click.tree == Scheme ? w->electricTree()
                                                       : w->sheetTree();
            QTreeWidgetItem* item =
                click.kind == ITEM_PROJECT ? tree->topLevelItem(0) : itemFor(tree, click.kind, click.object(p));
            // An empty list is still stored, so that entry i belongs to click i in both runs. The
            // check for an empty list after the runs then fails for that click as well.
            if (!item) {
                ADD_FAILURE() << "no item to click";
                states.push_back({});
                continue;
            }
            clickItem(tree, item, click.modifiers);
            states.push_back(windowStates(w->probe()));
        }
        // Needed only when the table ends with clicks in the edit mode. At present the last clicks
        // are in the model tree, so the mode has been left by then.
        if (shown == SheetEditing)
            sheet->disableEditMode();
        // The window goes first, while the projects declared after it in this function still
        // exist. The fixture has no window after a run, so code added below must not use it.
        w.reset();
        return states;
    };
    const std::vector<QStringList> everyState = run(false);
    const std::vector<QStringList> changesOnly = run(true);
    ASSERT_EQ(everyState.size(), changesOnly.size());
    for (size_t i = 0; i < everyState.size(); ++i) {
        SCOPED_TRACE(clicks[i].name);
        EXPECT_FALSE(everyState[i].isEmpty());
        // Sets are used to print short differences. If one run gives "a 1" and "b 0" and the other
        // "a 1" and "b 1", the two messages show just "b 0" and "b 1" instead of both complete
        // lists.
        const QSet<QString> expected(everyState[i].begin(), everyState[i].end());
        const QSet<QString> shown(changesOnly[i].begin(), changesOnly[i].end());
        EXPECT_EQ(QStringList(QSet<QString>(expected).subtract(shown).values()).join(QLatin1Char('\n')).toStdString(),
                  "")
            << "shown by the update setting every state only";
        EXPECT_EQ(QStringList(QSet<QString>(shown).subtract(expected).values()).join(QLatin1Char('\n')).toStdString(),
                  "")
            << "shown by the update setting the changes only";
        // Compares the lists themselves, because sets lose the order and the repeated lines, such
        // as two unnamed menus in the same state.
        EXPECT_EQ(everyState[i], changesOnly[i]);
    }
}

// ---- double clicks in the trees

TEST_F(MainFrameClicks, aDoubleClickOpensTheEditorOfAWireALabelOrASheetElementAndOnlyLogsOtherwise)
{
    SchemeProject scheme = makeSchemeProject();
    SheetProject sheet = makeSheetProject();
    ModelProject model = makeModelProject();
    struct Case
    {
        const char* name;
        std::function<QTreeWidget*()> show;
        std::function<QTreeWidgetItem*(QTreeWidget*)> item;
        const char* editor; // the action of the editor opened; null when none opens
        QString logged;     // the DEBUG line when no editor opens
    };
    const Case cases[] = {
        {"label in the scheme tree",
         [&] {
             w->showScheme(scheme.project, scheme.scheme);
             return w->electricTree();
         },
         [&](QTreeWidget* t) { return itemFor(t, ITEM_ELECTRIC_LABEL, scheme.freeLabel1.get()); }, "actionEditLabel",
         QString()},
        {"wire in the scheme tree",
         [&] {
             w->makeCurrent(scheme.project, w->tab(scheme.project)->getCurrentDesigner());
             return w->electricTree();
         },
         [&](QTreeWidget* t) { return itemFor(t, ITEM_ELECTRIC_WIRE, scheme.wire.get()); }, "actionElectricWireEdit",
         QString()},
        {"element in the scheme tree",
         [&] {
             w->makeCurrent(scheme.project, w->tab(scheme.project)->getCurrentDesigner());
             return w->electricTree();
         },
         [&](QTreeWidget* t) { return itemFor(t, ITEM_ELECTRIC_ELEMENT, scheme.userElement.get()); }, nullptr,
         QStringLiteral("Brak edycji typu projektanta elektrycznego, item type: 1100")},
        {"any item of the sheet tree",
         [&] {
             w->showSheet(sheet.project, sheet.sheet);
             return w->sheetTree();
         },
         [&](QTreeWidget* t) { return t->topLevelItem(0); }, "actionSheetElementEdit", QString()},
        {"composition in the model tree",
         [&] {
             w->show3D(model.project);
             return w->modelTree();
         },
         [&](QTreeWidget* t) { return itemFor(t, ITEM_COMPOSITION, model.user.get()); }, nullptr,
         QStringLiteral("Brak edycji przez \"dbl click\" dla projektanta: 0")},
    };
    // All three editors are watched in every case, so an editor that opens in addition to the
    // expected one, or in a case without one, is noticed too.
    const char* editors[] = {"actionEditLabel", "actionElectricWireEdit", "actionSheetElementEdit"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTreeWidget* tree = c.show();
        (*w)->refreshProjectTree();
        QTreeWidgetItem* item = c.item(tree);
        ASSERT_NE(item, nullptr);
        // The spies are made after the designer is shown and the item found, so only the double
        // click is counted. They are held by pointer because a spy cannot be copied, and the
        // string keys compare by text and not by address.
        std::map<std::string, std::unique_ptr<QSignalSpy>> opened;
        for (const char* editor : editors)
            opened[editor] = std::make_unique<QSignalSpy>((*w)->action(editor), &QAction::triggered);
        zoktest::LogRecords log;

        // Through the tree's own signal, as the window wires it. The model tree's double click is not
        // wired; the slot itself answers a designer without editors with the log line.
        emit tree->itemDoubleClicked(item, 0);
        if (tree == w->modelTree()) {
            // No line may exist yet: this shows that the tree's signal did not reach the slot. The
            // count of one at the end of the case then comes from the direct call.
            EXPECT_EQ(log.count(EMessage::DEBUG, c.logged), 0);
            (*w)->slotProjectTree_itemDoubleClicked(item, 0);
        }

        // The null test comes first, since building a string from a null pointer is not allowed. A
        // case without an editor therefore expects 0 for all three, and the others expect 1 for
        // their own editor and 0 for the rest.
        for (const char* editor : editors)
            EXPECT_EQ(opened[editor]->size(), c.editor && std::string(c.editor) == editor ? 1 : 0) << editor;
        // The cases that open an editor carry an empty text, and no log line is checked for them.
        if (!c.logged.isEmpty()) {
            EXPECT_EQ(log.count(EMessage::DEBUG, c.logged), 1);
        }
    }
}

// ---- renaming in place

TEST_F(MainFrameClicks, renamingInPlaceMakesOneUndoableStepExceptForACompositionsOwnName)
{
    struct Case
    {
        const char* name;
        int kind;
        std::function<const void*(const ModelProject&)> object;
        QString text;
        QString step; // the undo entry; empty when no command runs
        std::function<QString(const ModelProject&)> nameNow;
    };
    // The names Housing, Rack and Model project must be those of the sample project, or the cases
    // for an unchanged name would test a real rename. A composition or group given the name it
    // already has adds no step, while the project adds one even for the same name.
    const Case cases[] = {
        {"composition to its own name", ITEM_COMPOSITION, [](const ModelProject& p) { return p.user.get(); },
         QStringLiteral("Housing"), QString(), [](const ModelProject& p) { return p.user->getCompositionName(); }},
        {"composition to a new name", ITEM_COMPOSITION, [](const ModelProject& p) { return p.user.get(); },
         QStringLiteral("Cabinet"), QStringLiteral("Rename composition"),
         [](const ModelProject& p) { return p.user->getCompositionName(); }},
        {"group to its own name", ITEM_COMPOSITION_GROUP, [](const ModelProject& p) { return p.group.get(); },
         QStringLiteral("Rack"), QString(), [](const ModelProject& p) { return p.group->getName(); }},
        {"group to a new name", ITEM_COMPOSITION_GROUP, [](const ModelProject& p) { return p.group.get(); },
         QStringLiteral("Frame"), QStringLiteral("Rename group"),
         [](const ModelProject& p) { return p.group->getName(); }},
        {"project to its own name", ITEM_PROJECT, [](const ModelProject& p) { return p.project.get(); },
         QStringLiteral("Model project"), QStringLiteral("Rename project"),
         [](const ModelProject& p) { return p.project->getProjectName(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelProject p = makeModelProject();
        w->show3D(p.project);
        (*w)->refreshProjectTree();
        // Held as TreeWidget because the signal that ends an edit is declared there and not in
        // Qt's own tree class.
        TreeWidget* tree = w->modelTree();
        QTreeWidgetItem* item = itemFor(tree, c.kind, c.object(p));
        ASSERT_NE(item, nullptr);
        const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

        // Stands for typing in the tree. The text has to be set before the signal, since the
        // signal carries only the item and the column, and the new name is found in the item.
        item->setText(0, c.text);
        emit tree->signalFinishedEditItem(item, 0);
        ASSERT_TRUE(drained());

        CommandsHistory* steps = history(p.project);
        ASSERT_NE(steps, nullptr);
        // Without a step there must be no trace at all: nothing to undo, and a project equal to
        // its snapshot from before the edit.
        if (c.step.isEmpty()) {
            EXPECT_FALSE(steps->isUndo());
            EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
        } else {
            ASSERT_TRUE(steps->isUndo());
            EXPECT_EQ(steps->undoName(), c.step);
            EXPECT_EQ(c.nameNow(p), c.text);
            // Taken before the undo, so there is a state to compare the redo with. Undo has to
            // lead back to the first snapshot and redo to this one, with a wait after each, as
            // both run through the command manager.
            const cmdtest::Snapshot after = cmdtest::snapshot(*p.project);
            (*w)->action("actionUndo")->trigger();
            ASSERT_TRUE(drained());
            EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
            (*w)->action("actionRedo")->trigger();
            ASSERT_TRUE(drained());
            EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*p.project)));
        }
        w->close(p.project);
    }
}

TEST_F(MainFrameClicks, renamingASchemeElementRenamesItsCompositionInOneStep)
{
    SchemeProject p = makeSchemeProject();
    w->showScheme(p.project, p.scheme);
    (*w)->refreshProjectTree();
    TreeWidget* tree = w->electricTree();
    QTreeWidgetItem* item = itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get());
    ASSERT_NE(item, nullptr);
    // Covers the whole project and not just the name, so the undo must also take back whatever
    // else the rename changed.
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    item->setText(0, QStringLiteral("Relay K9"));
    emit tree->signalFinishedEditItem(item, 0);
    ASSERT_TRUE(drained());

    CommandsHistory* steps = history(p.project);
    ASSERT_TRUE(steps && steps->isUndo());
    EXPECT_EQ(steps->undoName(), QStringLiteral("Rename electric element"));
    // The edit was made on the electric element, but the name is read from its composition. It
    // goes from Relay K1 to Relay K9, and a single undo brings K1 back.
    EXPECT_EQ(p.userComposition->getCompositionName(), QStringLiteral("Relay K9"));
    (*w)->action("actionUndo")->trigger();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
    EXPECT_EQ(p.userComposition->getCompositionName(), QStringLiteral("Relay K1"));
}

TEST_F(MainFrameClicks, aRenameRefusedForAPublishedProjectPutsTheOldNameBackWithoutAStep)
{
    ModelProject p = makeModelProject();
    auto published = std::make_shared<Sheet>(p.project.get(), 4);
    // One published sheet is enough for the rename to ask first. It is added before the project is
    // shown.
    published->setPublished(true, QStringLiteral("https://example.invalid/p/9"));
    p.project->addSheet(published);
    w->show3D(p.project);
    (*w)->refreshProjectTree();
    TreeWidget* tree = w->modelTree();
    QTreeWidgetItem* item = itemFor(tree, ITEM_COMPOSITION, p.user.get());
    ASSERT_NE(item, nullptr);

    // Must exist before the signal is sent. The question is modal and would otherwise hold up the
    // test with nobody to answer it.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    item->setText(0, QStringLiteral("Cabinet"));
    emit tree->signalFinishedEditItem(item, 0);
    ASSERT_TRUE(drained());

    // Stops the test if no question came, because the next line reads the first entry.
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Project is published"));
    // The item already showed Cabinet when the question was refused, so keeping the composition
    // unchanged is not enough: the old name has to be written back into the tree.
    EXPECT_EQ(item->text(0), QStringLiteral("Housing"));
    EXPECT_EQ(p.user->getCompositionName(), QStringLiteral("Housing"));
    EXPECT_FALSE(history(p.project)->isUndo());
    EXPECT_TRUE(published->isPublished());
}

TEST_F(MainFrameClicks, aRenameWithoutItemOrProjectIsLoggedAsAnError)
{
    zoktest::LogRecords log;
    (*w)->slotProjectTreeRenameItem(nullptr);
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("item edition is NULL")), 1);

    // This item is real but belongs to no tree, and no project is open in the window. It passes
    // the test for a null item and is stopped by the one for the current project, which gives the
    // second message.
    QTreeWidgetItem loose(ITEM_COMPOSITION);
    (*w)->slotProjectTreeRenameItem(&loose);
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("current project is NULL")), 1);
}

// ---- context menus

TEST_F(MainFrameClicks, aRightClickOnTheUnselectedRootOfTheSheetTreeSelectsTheProjectAndShowsItsMenu)
{
    SheetProject p = makeSheetProject();
    w->showSheet(p.project, p.sheet);
    (*w)->refreshProjectTree();
    QTreeWidget* tree = w->sheetTree();
    // Another component is selected first, so that the right click has a selection to replace.
    // Otherwise the empty list of components at the end would prove nothing.
    clickItem(tree, itemFor(tree, ITEM_SHEET_COMPONENT, p.text.get()));
    ASSERT_FALSE(p.project->isSelected());
    QTreeWidgetItem* root = tree->topLevelItem(0);
    ASSERT_FALSE(root->isSelected());

    // The click is passed as a function because the menu opens while the click is still being
    // handled. The result tells whether a menu came up and which entries it had.
    const MenuRun run = runMenu([&] { clickItem(tree, root, Qt::NoModifier, Qt::RightButton); });
    ASSERT_TRUE(run.shown);
    EXPECT_TRUE(run.entries.contains(QStringLiteral("actionExport"))) << joined(run.entries);
    EXPECT_TRUE(p.project->isSelected());
    EXPECT_TRUE(p.project->selector()->getSelectedSheetComponents()->isEmpty());
}

TEST_F(MainFrameClicks, theContextMenuKeyShowsTheCurrentItemsMenuAndDoesNothingInTheTableDesigner)
{
    SheetProject p = makeSheetProject();
    w->showSheet(p.project, p.sheet);
    (*w)->refreshProjectTree();
    QTreeWidget* tree = w->sheetTree();
    QTreeWidgetItem* text = itemFor(tree, ITEM_SHEET_COMPONENT, p.text.get());
    clickItem(tree, text);
    // The key has no mouse position to go by, so the current item decides. The item is looked up
    // once more in case the click replaced it.
    tree->setCurrentItem(itemFor(tree, ITEM_SHEET_COMPONENT, p.text.get()));

    // The slot is called by its name, and a direct connection runs it before the call returns,
    // while the menu is being watched. A misspelled name would not stop the build but only make
    // the call fail, which the check for a shown menu would reveal.
    MenuRun run = runMenu(
        [&] { QMetaObject::invokeMethod(w->get(), "slotshowContextMenuCurrentProjectItem", Qt::DirectConnection); });
    ASSERT_TRUE(run.shown);
    EXPECT_TRUE(run.entries.contains(QStringLiteral("actionSheetElementEdit"))) << joined(run.entries);

    // The table designer has no tree: the key shows nothing and throws nothing.
    w->showTable(p.project);
    ASSERT_EQ((*w)->getCurrentDesignerType(), Designer::DESIGNER_TABLE);
    run = runMenu([&] {
        EXPECT_NO_THROW(
            QMetaObject::invokeMethod(w->get(), "slotshowContextMenuCurrentProjectItem", Qt::DirectConnection));
    });
    EXPECT_FALSE(run.shown);
}

TEST_F(MainFrameClicks, theSceneMenuFollowsTheDesignersSelection)
{
    ModelProject p = makeModelProject();
    Designer* designer = w->show3D(p.project);
    (*w)->initializeDesignerSignals(designer);

    // Nothing selected: the project's menu.
    MenuRun run = runMenu([&] { emit designer->signalRightClickReleaseWithoutDrag(QPoint(5, 5)); });
    ASSERT_TRUE(run.shown);
    EXPECT_TRUE(run.entries.contains(QStringLiteral("actionProject_Refresh"))) << joined(run.entries);

    // A composition the designer picked (the project is no longer selected): the tree is rebuilt first,
    // and the composition's menu runs.
    p.project->setSelected(false);
    // The selector is changed without telling the tree, as when the designer picks an object
    // itself. The tree still shows the old selection when the right click arrives.
    p.project->selector()->selectObject3D(p.user, SelectionModes::SingleSelection);
    run = runMenu([&] { emit designer->signalRightClickReleaseWithoutDrag(QPoint(5, 5)); });
    ASSERT_TRUE(run.shown);
    // Only as many entries as the form's menu has are compared, from the start. Further entries
    // may follow them without failing the test, but none may come before or between them.
    EXPECT_EQ(run.entries.mid(0, formEntries(w->get(), "menuComposition").size()),
              formEntries(w->get(), "menuComposition"));

    // The table designer has no scene menu.
    w->showTable(p.project);
    zoktest::LogRecords log;
    // The slot is called directly, because the signals of the table designer were not connected in
    // this test.
    run = runMenu([&] { (*w)->slotProjectSceneRightButtonClicked(QPoint()); });
    EXPECT_FALSE(run.shown);
    EXPECT_EQ(log.count(EMessage::INFO, QString::fromUtf8("Nie obsługiwany typ designera!")), 1);
}

TEST_F(MainFrameClicks, theLibraryPanelsMenuIsTheLibraryMenuWhenNoEntryIsSelected)
{
    const MenuRun run = runMenu([&] { (*w)->slotDockLibrariesShowLibrariesContextMenu(QPoint(3, 3)); });
    ASSERT_TRUE(run.shown);
    // Here the complete list must match, unlike in the scene's menu, where only the first entries
    // are compared.
    EXPECT_EQ(run.entries, formEntries(w->get(), "menuLibrary"));
}

// ---- scene clicks

TEST_F(MainFrameClicks, aClickIntoEmptySpaceSelectsTheRootAndABandOverThreeCompositionsSelectsTheirItems)
{
    ModelProject p = makeModelProject();
    Designer* designer = w->show3D(p.project);
    (*w)->initializeDesignerSignals(designer);
    (*w)->refreshProjectTree();
    QTreeWidget* tree = w->modelTree();

    // A click that picked nothing: the designer's selection is empty.
    emit designer->signalClicked(gp_Pnt(0, 0, 0));
    // An empty selection in the designer means the project itself: the root is selected in the
    // tree, the project is marked as selected, and no other item is.
    EXPECT_TRUE(tree->topLevelItem(0)->isSelected());
    EXPECT_TRUE(p.project->isSelected());
    EXPECT_EQ(tree->selectedItems().size(), 1);

    // A rubber band: the designer selected three compositions; the release lies away from the press.
    SelectionManager* selector = p.project->selector().get();
    // The Control mode adds to what is selected, so after three rounds all three compositions are.
    // With the single mode only the last one would remain.
    for (const auto& c : {p.library, p.user, p.privateLib})
        selector->selectObject3D(c, SelectionModes::ControlSelection);
    // The distance from the press tells a band from a click. A press at x, y is released at x +
    // 120, y + 80 here, and the tree takes over the designer's selection.
    emit designer->signalLeftClickRelease(designer->getLastLeftClicked_QPoint() + QPoint(120, 80));
    EXPECT_FALSE(p.project->isSelected());
    EXPECT_FALSE(tree->topLevelItem(0)->isSelected());
    QSet<const void*> inTree;
    for (QTreeWidgetItem* item : tree->selectedItems())
        inTree.insert(objectAddress(item));
    // The order of the items does not matter, so sets are compared. The outer parentheses keep the
    // macro from splitting the list at its commas.
    EXPECT_EQ(inTree, (QSet<const void*>{p.library.get(), p.user.get(), p.privateLib.get()}));
}

TEST_F(MainFrameClicks, aReleaseWhereThePressWasLeavesTheTreeToTheClickSignal)
{
    ModelProject p = makeModelProject();
    Designer* designer = w->show3D(p.project);
    (*w)->initializeDesignerSignals(designer);
    (*w)->refreshProjectTree();
    QTreeWidget* tree = w->modelTree();
    const QList<QTreeWidgetItem*> before = tree->selectedItems(); // the root of a project without selection
    // Selects the composition behind the tree's back, so that the tree and the selector differ
    // until one of the signals brings them together.
    p.project->selector()->selectObject3D(p.user, SelectionModes::SingleSelection);

    // Released exactly at the point of the press, so it counts as a click. Updating the tree is
    // then left to the click signal sent next.
    emit designer->signalLeftClickRelease(designer->getLastLeftClicked_QPoint());
    EXPECT_EQ(tree->selectedItems(), before) << "no second tree update for a click without movement";

    emit designer->signalClicked(gp_Pnt(0, 0, 0));
    ASSERT_EQ(tree->selectedItems().size(), 1);
    EXPECT_EQ(objectAddress(tree->selectedItems().first()), p.user.get());
}

TEST_F(MainFrameClicks, aPendingSymbolPlacementEndsWithTheReleaseAndPlacesNothingOutsideAScheme)
{
    SheetProject p = makeSheetProject();
    DesignerSheet* designer = w->showSheet(p.project, p.sheet);
    (*w)->initializeDesignerSignals(designer);
    // Later checks read the override cursor of the whole application, so one left behind earlier
    // would make them meaningless.
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);

    auto entry = std::make_shared<CompositionData>();
    // A local object with the window as its parent. It is destroyed at the end of the test, before
    // the fixture's window, and takes itself off its parent's list, so it is not deleted twice.
    QAction symbol(QStringLiteral("Contact"), w->get());
    symbol.setData(QVariant::fromValue(entry));
    (*w)->beginPendingOperation(MainFrame::OPERATION_ELECTRIC_SYMBOL, &symbol);
    // Starting the operation changes the cursor at once. This is the state that the release has to
    // take back.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);

    // The current designer shows a sheet and not a scheme. The release still ends the operation
    // and restores the cursor, but it changes nothing in the project and adds no undo step.
    emit designer->signalLeftClickRelease(designer->getLastLeftClicked_QPoint());
    ASSERT_TRUE(drained());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is restored";
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
    EXPECT_FALSE(history(p.project)->isUndo());

    // The placement is over: a later release restores no cursor of anyone else.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors form a stack. If the operation were still pending, this release would
    // remove the wait cursor that the test has just set.
    emit designer->signalLeftClickRelease(designer->getLastLeftClicked_QPoint());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    // Removes the test's own cursor, which would otherwise stay for the tests that follow in the
    // same program.
    QApplication::restoreOverrideCursor();
}

TEST_F(MainFrameClicks, aSymbolPlacementWhoseEntryIsGoneEndsWithAWarning)
{
    SchemeProject p = makeSchemeProject();
    DesignerElectric* designer = w->showScheme(p.project, p.scheme);
    (*w)->initializeDesignerSignals(designer);
    // Taken once for both cases and compared after the loop, so neither of the two releases may
    // change the project.
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    struct Case
    {
        const char* name;
        bool deleteAction;
    };
    for (const Case c : {Case{"no entry in the action's data", false}, Case{"the action is gone", true}}) {
        SCOPED_TRACE(c.name);
        // Created on the heap so that the second case can delete it while the operation is
        // pending. The first case keeps the action but gives it no data, and both must end in the
        // same warning.
        auto* symbol = new QAction(QStringLiteral("Contact"), w->get());
        (*w)->beginPendingOperation(MainFrame::OPERATION_ELECTRIC_SYMBOL, symbol);
        if (c.deleteAction)
            delete symbol; // the symbol menu was rebuilt meanwhile
        // A new record for each case, so the expected count is one both times and not a running
        // total.
        zoktest::LogRecords log;
        emit designer->signalLeftClickRelease(designer->getLastLeftClicked_QPoint());
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Composition Data is null for inserting electrical symbol")),
                  1);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // Frees the action in the case that kept it. In the other case it is already gone, and a
        // second delete would be an error.
        if (!c.deleteAction) {
            delete symbol;
        }
    }
    ASSERT_TRUE(drained());
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
}

TEST_F(MainFrameClicks, aDoubleClickOnASelectedWireOpensItsEditorOnlyWithoutAToolPanel)
{
    SchemeProject p = makeSchemeProject();
    DesignerElectric* designer = w->showScheme(p.project, p.scheme);
    (*w)->initializeDesignerSignals(designer);
    (*w)->refreshProjectTree();
    // The first click of the double click picked the wire.
    p.project->selector()->selectElectricComponent(p.wire, SelectionModes::SingleSelection);
    // Brings the selected wire into the tree, which is where the window's selected items are read
    // from at the end of the test.
    emit designer->signalClicked(gp_Pnt(0, 0, 0));
    QSignalSpy wireEditor((*w)->action("actionElectricWireEdit"), &QAction::triggered);

    (*w)->getDialogManager()->changeCurrentMainWidget(designer);
    QPointer<frametest::RecordingPanel> panel = frametest::openPanel(*w->get(), designer);
    // Makes sure that a panel really is open. Otherwise the missing editor after the next signal
    // could have another cause.
    ASSERT_NE((*w)->getDialogManager()->getCurrentTBWidget(), nullptr);
    emit designer->signalDoubleClicked(gp_Pnt(0, 0, 0));
    EXPECT_EQ(wireEditor.size(), 0);

    (*w)->getDialogManager()->removeDesignerDialogs({designer});
    ASSERT_EQ((*w)->getDialogManager()->getCurrentTBWidget(), nullptr);
    // The same signal with the same selection as before. Only the panel has gone, so the one
    // opening counted here is due to that.
    emit designer->signalDoubleClicked(gp_Pnt(0, 0, 0));
    EXPECT_EQ(wireEditor.size(), 1);
    // The wire must still be the single selected item, so the editor was opened for it and neither
    // double click changed the selection.
    ASSERT_EQ((*w)->getSelectedTreeItems().size(), 1);
    EXPECT_EQ(objectAddress((*w)->getSelectedTreeItems().first()), p.wire.get());
}

} // namespace
