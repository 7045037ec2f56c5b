// The project trees of the main window: what each tree lists for the fixture projects, the items found
// again by kind and object, the expansion memory and the rebuild's guards, on a real window.

#include "mainframeprojectsupport.h"

#include "core/model/models/figures/figure2d.h"
#include "core/model/selectionmanager.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/logrecords.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

using namespace projecttest;

/// An item's kind and the address of its object.
using Entry = std::pair<int, const void*>;

// Only direct children are listed, in tree order, so comparing two results checks content and
// order together. A null item gives an empty list: a test that expects no children must check the
// item itself first.
std::vector<Entry> childEntries(const QTreeWidgetItem* item)
{
    std::vector<Entry> entries;
    for (int i = 0; item && i < item->childCount(); ++i)
        entries.emplace_back(item->child(i)->type(), objectAddress(item->child(i)));
    return entries;
}

// A null item counts as not editable. Before an EXPECT_FALSE on the result, assert that the item
// exists, or a failed lookup would pass unnoticed.
bool editable(const QTreeWidgetItem* item)
{
    return item && (item->flags() & Qt::ItemIsEditable);
}

// The window is not built in SetUp but on the first call of window(), because the
// visible-composition setting has to be stored before the window is constructed.
class MainFrameTrees : public ::testing::Test
{
protected:
    /// The window, built with the visible-composition setting given.
    ProjectWindow& window(bool visibleComposition = true)
    {
        // The argument counts only when the window is built. Later calls return the existing
        // window whatever flag they pass, so tests that try both values reset w first.
        if (!w) {
            settings.set(QStringLiteral("Project/Visible composition"), visibleComposition);
            w = std::make_unique<ProjectWindow>();
        }
        return *w;
    }

    // Null for a missing tree as well as for an empty one, since topLevelItem(0) returns null when
    // there are no items.
    static QTreeWidgetItem* root(QTreeWidget* tree) { return tree ? tree->topLevelItem(0) : nullptr; }

    // Declared before w on purpose: members are destroyed in reverse order, so the window goes
    // while the settings scope is still in place.
    viewtest::SettingsScope settings;
    std::unique_ptr<ProjectWindow> w;
};

// ---- what the trees list

TEST_F(MainFrameTrees, CompositionsListTheirSubCompositionsThenTheirModelsUnlessFromTheLibraryOrTheFlagIsOff)
{
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        // Without this reset the second pass would get the window built with the flag on, and its
        // expectations would fail.
        w.reset();
        ProjectWindow& pw = window(flag);
        ModelProject p = makeModelProject();
        pw.show3D(p.project);
        pw->refreshProjectTree();
        QTreeWidget* tree = pw.modelTree();

        QTreeWidgetItem* library = itemFor(tree, ITEM_COMPOSITION, p.library.get());
        ASSERT_NE(library, nullptr);
        EXPECT_EQ(library->childCount(), 0) << "a library composition never lists its models";

        // With the flag on, the list is child, userModel, hiddenModel; with it off, only child is
        // left. A hidden model is still listed, in contrast to a secret one.
        std::vector<Entry> expected = {{ITEM_COMPOSITION, p.child.get()}};
        if (flag) // the secret model is never listed
            expected.insert(expected.end(), {{ITEM_MODEL, p.userModel.get()}, {ITEM_MODEL, p.hiddenModel.get()}});
        EXPECT_EQ(childEntries(itemFor(tree, ITEM_COMPOSITION, p.user.get())), expected);

        // Top level: compositions first (secret and symbol ones left out), then the groups.
        EXPECT_EQ(childEntries(root(tree)), (std::vector<Entry>{{ITEM_COMPOSITION, p.library.get()},
                                                                {ITEM_COMPOSITION, p.user.get()},
                                                                {ITEM_COMPOSITION, p.privateLib.get()},
                                                                {ITEM_COMPOSITION, p.blocked.get()},
                                                                {ITEM_COMPOSITION_GROUP, p.group.get()}}));
    }
}

TEST_F(MainFrameTrees, AGroupListsItsCompositionsBeforeItsSubGroups)
{
    ProjectWindow& pw = window();
    ModelProject p = makeModelProject();
    pw.show3D(p.project);
    pw->refreshProjectTree();
    QTreeWidget* tree = pw.modelTree();

    // subGrouped must not appear here: a group shows its own members and its sub-groups, and
    // deeper compositions belong below the sub-group, which is checked next.
    EXPECT_EQ(childEntries(itemFor(tree, ITEM_COMPOSITION_GROUP, p.group.get())),
              (std::vector<Entry>{{ITEM_COMPOSITION, p.groupedA.get()},
                                  {ITEM_COMPOSITION, p.groupedB.get()},
                                  {ITEM_COMPOSITION_GROUP, p.subGroup.get()}}));
    EXPECT_EQ(childEntries(itemFor(tree, ITEM_COMPOSITION_GROUP, p.subGroup.get())),
              (std::vector<Entry>{{ITEM_COMPOSITION, p.subGrouped.get()}}));
}

TEST_F(MainFrameTrees, ModelItemsAreEditableDisabledOrLeftOutAsTheirObjectsSay)
{
    ProjectWindow& pw = window();
    ModelProject p = makeModelProject();
    pw.show3D(p.project);
    pw->refreshProjectTree();
    QTreeWidget* tree = pw.modelTree();

    // Objects are kept as plain addresses so that compositions, groups and models fit in one
    // table. In rows with listed set to false, the last two values are not used.
    struct Case
    {
        const char* name;
        int kind;
        const void* object;
        bool listed, editable, disabled;
    };
    const std::vector<Case> cases = {
        {"user composition", ITEM_COMPOSITION, p.user.get(), true, true, false},
        {"library composition", ITEM_COMPOSITION, p.library.get(), true, false, false},
        {"private-library composition", ITEM_COMPOSITION, p.privateLib.get(), true, false, false},
        {"blocked composition", ITEM_COMPOSITION, p.blocked.get(), true, true, true},
        {"secret composition", ITEM_COMPOSITION, p.secret.get(), false, false, false},
        {"symbol composition", ITEM_COMPOSITION, p.symbol.get(), false, false, false},
        {"group", ITEM_COMPOSITION_GROUP, p.group.get(), true, true, false},
        {"visible model", ITEM_MODEL, p.userModel.get(), true, false, false},
        {"hidden model", ITEM_MODEL, p.hiddenModel.get(), true, false, true},
        {"secret model", ITEM_MODEL, p.secretModel.get(), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All matches are collected, not just the first, so an object listed twice is caught by
        // the size check below.
        const QList<QTreeWidgetItem*> items = itemsFor(tree, c.kind, c.object);
        if (!c.listed) {
            EXPECT_TRUE(items.isEmpty());
            continue;
        }
        ASSERT_EQ(items.size(), 1);
        // Editable and disabled are separate properties: the blocked composition is both, and the
        // library composition is neither.
        EXPECT_EQ(editable(items.first()), c.editable);
        EXPECT_EQ(items.first()->isDisabled(), c.disabled);
    }
    EXPECT_EQ(itemFor(tree, ITEM_MODEL, p.userModel.get())->text(0), QStringLiteral("Model"));
    EXPECT_TRUE(editable(root(tree)));
}

TEST_F(MainFrameTrees, ElectricElementsListFiguresLabelsAndNodesOnlyWhenUserMade)
{
    for (const bool flag : {true, false}) {
        SCOPED_TRACE(flag);
        w.reset();
        ProjectWindow& pw = window(flag);
        SchemeProject p = makeSchemeProject();
        pw.showScheme(p.project, p.scheme);
        pw->refreshProjectTree();
        QTreeWidget* tree = pw.electricTree();

        QTreeWidgetItem* user = itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get());
        ASSERT_NE(user, nullptr);
        EXPECT_TRUE(editable(user));
        // In a scheme the flag decides only about the figures. Labels and nodes are expected in
        // both passes, so with the flag off the list simply starts with the label.
        std::vector<Entry> expected;
        if (flag)
            for (const auto& figure : p.userElement->getElectricSymbol()->getFigures())
                expected.emplace_back(ITEM_FIGURE2D, figure.get());
        expected.insert(expected.end(), {{ITEM_ELECTRIC_LABEL, p.ownLabel.get()},
                                         {ITEM_ELECTRIC_NODE, p.a1.get()},
                                         {ITEM_ELECTRIC_NODE, p.a2.get()}});
        EXPECT_EQ(childEntries(user), expected);

        // Library content, and an element whose composition is gone, stay closed and keep their names.
        for (const auto& element : {p.libraryElement, p.librarySymbolElement, p.orphanElement}) {
            // These elements are checked in both passes, because their children must stay out even
            // when the flag allows figures.
            QTreeWidgetItem* item = itemFor(tree, ITEM_ELECTRIC_ELEMENT, element.get());
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->childCount(), 0);
            EXPECT_FALSE(editable(item));
        }
    }
}

TEST_F(MainFrameTrees, TheSchemeTopLevelKeepsGroupedElementsAndHiddenNodesBelowTheirOwners)
{
    ProjectWindow& pw = window();
    SchemeProject p = makeSchemeProject();
    pw.showScheme(p.project, p.scheme);
    pw->refreshProjectTree();
    QTreeWidget* tree = pw.electricTree();
    QTreeWidgetItem* top = root(tree);
    ASSERT_NE(top, nullptr);

    // Kinds in the order elements, groups, blocks, wires, nodes, labels.
    const std::vector<int> order = {ITEM_ELECTRIC_ELEMENT, ITEM_ELECTRIC_GROUP, ITEM_ELECTRIC_BLOCK,
                                    ITEM_ELECTRIC_WIRE, ITEM_ELECTRIC_NODE, ITEM_ELECTRIC_LABEL};
    // rank is the position of the last kind seen and may only stay or grow. Element, element,
    // wire, node gives 0, 0, 3, 4 and passes; a block after that gives 2, which is below 4 and
    // fails. Kinds that do not occur are simply skipped.
    size_t rank = 0;
    for (const Entry& entry : childEntries(top)) {
        const auto at = std::find(order.begin(), order.end(), entry.first);
        // An ASSERT, because an unlisted kind would put the position past the end of the table,
        // and every later entry would then be reported as out of order.
        ASSERT_NE(at, order.end()) << entry.first;
        EXPECT_GE(size_t(at - order.begin()), rank) << "kind " << entry.first << " out of order";
        rank = size_t(at - order.begin());
    }

    // One match in the whole tree, with the group as its parent, means that the element is not
    // listed a second time at the top level.
    for (const auto& grouped : {p.grouped1, p.grouped2}) {
        const QList<QTreeWidgetItem*> items = itemsFor(tree, ITEM_ELECTRIC_ELEMENT, grouped.get());
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items.first()->parent(), itemFor(tree, ITEM_ELECTRIC_GROUP, p.group.get()));
    }
    const QList<QTreeWidgetItem*> terminal = itemsFor(tree, ITEM_ELECTRIC_NODE, p.a1.get());
    ASSERT_EQ(terminal.size(), 1) << "a terminal is not drawable: only under its element";
    EXPECT_EQ(terminal.first()->parent(), itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.userElement.get()));
    ASSERT_NE(itemFor(tree, ITEM_ELECTRIC_NODE, p.lonelyNode.get()), nullptr);
    // A free node hangs directly below the project, whereas the terminal above appears only under
    // its element.
    EXPECT_EQ(itemFor(tree, ITEM_ELECTRIC_NODE, p.lonelyNode.get())->parent(), top);
    EXPECT_TRUE(itemsFor(tree, ITEM_ELECTRIC_NODE, p.secretNode.get()).isEmpty());
    for (const auto& label : {p.freeLabel1, p.freeLabel2})
        EXPECT_NE(itemFor(tree, ITEM_ELECTRIC_LABEL, label.get()), nullptr);
    EXPECT_NE(itemFor(tree, ITEM_ELECTRIC_WIRE, p.wire.get()), nullptr);
    EXPECT_NE(itemFor(tree, ITEM_ELECTRIC_BLOCK, p.block.get()), nullptr);
}

TEST_F(MainFrameTrees, TheSheetListsOneCloneGroupMembersBelowTheGroupAndVisibleArrowsBelowTheirItem)
{
    ProjectWindow& pw = window();
    SheetProject p = makeSheetProject();
    pw.showSheet(p.project, p.sheet);
    pw->refreshProjectTree();
    QTreeWidget* tree = pw.sheetTree();

    // The exact list also shows what is left out at this level: the second clone, the members of
    // the group and both arrows.
    EXPECT_EQ(childEntries(root(tree)), (std::vector<Entry>{{ITEM_SHEET_COMPONENT, p.text.get()},
                                                            {ITEM_SHEET_COMPONENT, p.cloneA.get()},
                                                            {ITEM_SHEET_COMPONENT, p.group.get()},
                                                            {ITEM_SHEET_COMPONENT, p.image1.get()},
                                                            {ITEM_SHEET_COMPONENT, p.image2.get()},
                                                            {ITEM_SHEET_COMPONENT, p.text2.get()},
                                                            {ITEM_SHEET_COMPONENT, p.description.get()}}));
    EXPECT_EQ(childEntries(itemFor(tree, ITEM_SHEET_COMPONENT, p.group.get())),
              (std::vector<Entry>{{ITEM_SHEET_COMPONENT, p.member1.get()}, {ITEM_SHEET_COMPONENT, p.member2.get()}}));
    EXPECT_EQ(childEntries(itemFor(tree, ITEM_SHEET_COMPONENT, p.description.get())),
              (std::vector<Entry>{{ITEM_DESCRIPTION_ITEM, p.item1.get()}, {ITEM_DESCRIPTION_ITEM, p.item2.get()}}));
    QTreeWidgetItem* item1 = itemFor(tree, ITEM_DESCRIPTION_ITEM, p.item1.get());
    ASSERT_NE(item1, nullptr);
    EXPECT_EQ(item1->text(0), QStringLiteral("Relay K1"));
    EXPECT_TRUE(item1->icon(0).isNull());
    // The complete list of children is compared, so the hidden arrow may not appear beside the
    // visible one.
    EXPECT_EQ(childEntries(item1), (std::vector<Entry>{{ITEM_SHEET_COMPONENT, p.visibleArrow.get()}}));
    EXPECT_TRUE(itemsFor(tree, ITEM_SHEET_COMPONENT, p.hiddenArrow.get()).isEmpty());
    EXPECT_TRUE(itemsFor(tree, ITEM_SHEET_COMPONENT, p.cloneB.get()).isEmpty());

    // The arrow's nearest ancestors by kind.
    QTreeWidgetItem* arrow = itemFor(tree, ITEM_SHEET_COMPONENT, p.visibleArrow.get());
    EXPECT_EQ(pw->getParentItem(ITEM_DESCRIPTION_ITEM, arrow), item1);
    // The arrow is a sheet component itself, but the search starts above it: it passes the
    // description item and ends at the description, two levels up.
    EXPECT_EQ(pw->getParentItem(ITEM_SHEET_COMPONENT, arrow), itemFor(tree, ITEM_SHEET_COMPONENT, p.description.get()));
    EXPECT_EQ(pw->getParentItem(ITEM_PROJECT, arrow), root(tree));
    // A kind that does not occur among the ancestors gives null and no exception.
    EXPECT_EQ(pw->getParentItem(ITEM_COMPOSITION, arrow), nullptr);
    EXPECT_EQ(pw->getParentItem(ITEM_PROJECT, root(tree)), nullptr) << "the item itself does not count";
}

TEST_F(MainFrameTrees, TheComplexTreeListsComplexElementsFirstAndNoElectricGroups)
{
    ProjectWindow& pw = window();
    ComplexSchemeProject p = makeComplexSchemeProject();
    pw.showComplex(p.project);
    pw->refreshProjectTree();
    QTreeWidget* tree = pw.complexTree();

    const std::vector<Entry> top = childEntries(root(tree));
    // The size check comes first because top[0] and top[1] are read without any range check.
    ASSERT_GE(top.size(), 2u);
    EXPECT_EQ(top[0], Entry(ITEM_COMPLEX_ELEMENT, p.first.get()));
    EXPECT_EQ(top[1], Entry(ITEM_COMPLEX_ELEMENT, p.second.get()));
    for (const Entry& entry : top)
        EXPECT_NE(entry.first, ITEM_ELECTRIC_GROUP);
    // The loop above covers only the top level; this search covers the whole tree, so the group
    // may not be hidden further down either.
    EXPECT_TRUE(itemsFor(tree, ITEM_ELECTRIC_GROUP, p.group.get()).isEmpty());
    EXPECT_NE(itemFor(tree, ITEM_ELECTRIC_ELEMENT, p.element.get()), nullptr);
    EXPECT_NE(itemFor(tree, ITEM_ELECTRIC_WIRE, p.joining.get()), nullptr);
}

TEST_F(MainFrameTrees, HiddenElementsAndBlockedSheetComponentsAreDrawnGrey)
{
    ProjectWindow& pw = window();
    SchemeProject s = makeSchemeProject();
    SheetProject sh = makeSheetProject();
    ComplexSchemeProject c = makeComplexSchemeProject();
    // The three states are set before any tree is built, so the rebuild in each case has to read
    // them from the objects.
    s.libraryElement->hide();
    sh.text2->block();
    c.second->hide();

    // All cases share one window, so each row carries the call that makes its own designer
    // current. The lambdas capture by reference, which works because the projects outlive the
    // table.
    struct Case
    {
        const char* name;
        std::function<void()> show;
        QTreeWidget* tree;
        int kind;
        const void* object;
        bool grey;
    };
    const std::vector<Case> cases = {
        {"hidden element", [&] { pw.showScheme(s.project, s.scheme); }, pw.electricTree(), ITEM_ELECTRIC_ELEMENT,
         s.libraryElement.get(), true},
        {"shown element", [&] { pw.showScheme(s.project, s.scheme); }, pw.electricTree(), ITEM_ELECTRIC_ELEMENT,
         s.userElement.get(), false},
        {"blocked component", [&] { pw.showSheet(sh.project, sh.sheet); }, pw.sheetTree(), ITEM_SHEET_COMPONENT,
         sh.text2.get(), true},
        {"free component", [&] { pw.showSheet(sh.project, sh.sheet); }, pw.sheetTree(), ITEM_SHEET_COMPONENT,
         sh.text.get(), false},
        {"hidden complex element", [&] { pw.showComplex(c.project); }, pw.complexTree(), ITEM_COMPLEX_ELEMENT,
         c.second.get(), true},
        {"shown complex element", [&] { pw.showComplex(c.project); }, pw.complexTree(), ITEM_COMPLEX_ELEMENT,
         c.first.get(), false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.show();
        pw->refreshProjectTree();
        QTreeWidgetItem* item = itemFor(k.tree, k.kind, k.object);
        ASSERT_NE(item, nullptr);
        // Comparing two booleans checks both directions: hidden and blocked objects must be grey,
        // and the others must not be.
        EXPECT_EQ(item->foreground(0).color() == QColor(Qt::gray), k.grey);
    }
}

// ---- finding items again

TEST_F(MainFrameTrees, EveryKindIsReadBackAndFoundAgainAfterARebuild)
{
    // The default setting is needed here: with visible composition off, the model and figure rows
    // would have no item to find.
    ProjectWindow& pw = window();
    ModelProject m = makeModelProject();
    SchemeProject s = makeSchemeProject();
    SheetProject sh = makeSheetProject();
    ComplexSchemeProject c = makeComplexSchemeProject();
    // value(0) gives a null pointer for an empty list, and the assertion then ends the test before
    // that pointer gets into the table.
    const auto figure = s.userElement->getElectricSymbol()->getFigures().value(0);
    ASSERT_TRUE(figure);

    // shared_ptr<void> holds objects of unrelated classes in one column and still shares
    // ownership, so it keeps them alive across the rebuild between the two lookups.
    struct Case
    {
        const char* name;
        std::function<void()> show;
        TreeWidget* tree;
        ItemType kind;
        std::shared_ptr<void> object;
    };
    const std::vector<Case> cases = {
        {"project", [&] { pw.show3D(m.project); }, pw.modelTree(), ITEM_PROJECT, m.project},
        {"composition", [&] { pw.show3D(m.project); }, pw.modelTree(), ITEM_COMPOSITION, m.child},
        {"model", [&] { pw.show3D(m.project); }, pw.modelTree(), ITEM_MODEL, m.userModel},
        {"composition group", [&] { pw.show3D(m.project); }, pw.modelTree(), ITEM_COMPOSITION_GROUP, m.subGroup},
        {"element", [&] { pw.showScheme(s.project, s.scheme); }, pw.electricTree(), ITEM_ELECTRIC_ELEMENT,
         s.grouped2},
        {"figure", [&] { pw.showScheme(s.project, s.scheme); }, pw.electricTree(), ITEM_FIGURE2D, figure},
        {"block", [&] { pw.showScheme(s.project, s.scheme); }, pw.electricTree(), ITEM_ELECTRIC_BLOCK, s.block},
        {"label", [&] { pw.showScheme(s.project, s.scheme); }, pw.electricTree(), ITEM_ELECTRIC_LABEL, s.ownLabel},
        {"wire", [&] { pw.showScheme(s.project, s.scheme); }, pw.electricTree(), ITEM_ELECTRIC_WIRE, s.wire2},
        {"node", [&] { pw.showScheme(s.project, s.scheme); }, pw.electricTree(), ITEM_ELECTRIC_NODE, s.a2},
        {"electric group", [&] { pw.showScheme(s.project, s.scheme); }, pw.electricTree(), ITEM_ELECTRIC_GROUP,
         s.group},
        {"sheet component", [&] { pw.showSheet(sh.project, sh.sheet); }, pw.sheetTree(), ITEM_SHEET_COMPONENT,
         sh.member2},
        {"description item", [&] { pw.showSheet(sh.project, sh.sheet); }, pw.sheetTree(), ITEM_DESCRIPTION_ITEM,
         sh.item2},
        {"complex element", [&] { pw.showComplex(c.project); }, pw.complexTree(), ITEM_COMPLEX_ELEMENT, c.second},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.show();
        pw->refreshProjectTree();
        QTreeWidgetItem* clicked = pw->findProjectTreeItem(k.kind, k.object, k.tree);
        ASSERT_NE(clicked, nullptr);
        EXPECT_EQ(clicked->type(), k.kind);

        // The right-click path: read the object, let the click rebuild the tree, look it up again.
        zoktest::LogRecords log;
        // Read before the rebuild, because the rebuild discards the clicked item. From here on
        // only the object is used, not the item.
        const std::shared_ptr<void> read = pw->getDataFromProjectItem(clicked);
        EXPECT_EQ(read.get(), k.object.get());
        pw->refreshProjectTree();
        QTreeWidgetItem* again = pw->findProjectTreeItem(k.kind, read, k.tree);
        ASSERT_NE(again, nullptr);
        // The new item must refer to the same object, not merely to one of the same kind.
        EXPECT_EQ(objectAddress(again), k.object.get());
        // The log covers both the reading and the second lookup, so a kind that
        // getDataFromProjectItem does not handle would show up here as a warning.
        EXPECT_EQ(log.count(EMessage::WARN), 0);
    }
}

TEST_F(MainFrameTrees, LookupsWithoutAnObjectOrATreeFailClearly)
{
    ProjectWindow& pw = window();
    ModelProject p = makeModelProject();

    // No rebuild yet: the model tree is empty.
    try {
        // A tree without a root item is treated as a wrong state and throws, unlike an object that
        // is not found in a filled tree, which gives null below. ADD_FAILURE is reached only if
        // nothing was thrown.
        pw->findProjectTreeItem(ITEM_COMPOSITION, p.user, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("RootItem == NULL"));
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), BaseException::TYPE_INVALID_STATE);
    }

    pw.show3D(p.project);
    pw->refreshProjectTree();
    EXPECT_EQ(pw->findProjectTreeItem(ITEM_COMPOSITION, p.secret, nullptr), nullptr);
    // An empty pointer is a valid question with the answer null. It must not match an item by
    // accident, nor throw.
    EXPECT_EQ(pw->findProjectTreeItem(ITEM_COMPOSITION, std::shared_ptr<void>(), nullptr), nullptr);
    // A composition is not found under another kind.
    EXPECT_EQ(pw->findProjectTreeItem(ITEM_MODEL, p.user, nullptr), nullptr);

    // The casts give the list a single type. For each of these kinds the function has no object to
    // return, so it must answer null and leave a warning.
    for (const int kind : {int(ITEM_FIGURE_PATH), int(ITEM_NONE), 4711}) {
        SCOPED_TRACE(kind);
        // The item lives on the stack and belongs to no tree, so its kind is all there is to go
        // by.
        QTreeWidgetItem stray(kind);
        zoktest::LogRecords log;
        EXPECT_EQ(pw->getDataFromProjectItem(&stray), nullptr);
        EXPECT_GT(log.count(EMessage::WARN, QStringLiteral("Not type implement : void "
                                                           "*MainFrame::getDataFromProjectItem(QTreeWidgetItem *item)")),
                  0);
    }
}

// ---- expansion and selection

TEST_F(MainFrameTrees, TheRootStaysCollapsedAcrossADesignerSwitchOnceTheUserCollapsedIt)
{
    ProjectWindow& pw = window();
    SchemeProject p = makeSchemeProject();
    Designer* model = pw.show3D(p.project);
    Designer* scheme = pw.showScheme(p.project, p.scheme);
    // showScheme was called last, so the model designer has to be made current again before its
    // tree can be rebuilt.
    pw.makeCurrent(p.project, model);
    pw->refreshProjectTree();
    ASSERT_NE(root(pw.modelTree()), nullptr);
    EXPECT_TRUE(root(pw.modelTree())->isExpanded()) << "a project never collapsed shows expanded";

    root(pw.modelTree())->setExpanded(false);
    // The item is changed first and handed over afterwards, so the window sees it collapsed. In
    // the opposite order it would still look expanded.
    pw->setExpanded(root(pw.modelTree()));
    pw.makeCurrent(p.project, scheme);
    pw->refreshProjectTree();
    // Nobody touched the root of the electric tree. It is collapsed because the state belongs to
    // the project and is shared by the trees of its designers.
    EXPECT_FALSE(root(pw.electricTree())->isExpanded());
    pw.makeCurrent(p.project, model);
    pw->refreshProjectTree();
    EXPECT_FALSE(root(pw.modelTree())->isExpanded());

    // Another project keeps its own state.
    ModelProject other = makeModelProject();
    // The second project uses the same tree widget, so an expanded root here shows that the
    // collapsed state was not remembered for the widget.
    pw.show3D(other.project);
    pw->refreshProjectTree();
    EXPECT_TRUE(root(pw.modelTree())->isExpanded());
}

TEST_F(MainFrameTrees, ExpandedItemsStayExpandedAndARebuildRecordsNothing)
{
    ProjectWindow& pw = window();
    ModelProject p = makeModelProject();
    pw.show3D(p.project);
    pw->refreshProjectTree();
    QTreeWidget* tree = pw.modelTree();
    QTreeWidgetItem* user = itemFor(tree, ITEM_COMPOSITION, p.user.get());
    ASSERT_NE(user, nullptr);
    EXPECT_FALSE(user->isExpanded()) << "objects start collapsed";
    // Two steps, as for the root: the widget changes first, then the window is told about the item
    // in its new state.
    user->setExpanded(true);
    pw->setExpanded(user);
    QTreeWidgetItem* group = itemFor(tree, ITEM_COMPOSITION_GROUP, p.group.get());
    group->setExpanded(true);
    pw->setExpanded(group);

    // The spies are created after the items have been expanded by hand, so only signals sent
    // during the rebuild are counted. Such signals would look just like clicks of the user.
    QSignalSpy expanded(tree, &QTreeWidget::itemExpanded);
    QSignalSpy collapsed(tree, &QTreeWidget::itemCollapsed);
    pw->refreshProjectTree();
    EXPECT_TRUE(expanded.isEmpty());
    EXPECT_TRUE(collapsed.isEmpty());
    // Silence during the rebuild must not last: with signals still blocked, later expanding by the
    // user would go unnoticed.
    EXPECT_FALSE(tree->signalsBlocked());
    EXPECT_TRUE(itemFor(tree, ITEM_COMPOSITION, p.user.get())->isExpanded());
    EXPECT_TRUE(itemFor(tree, ITEM_COMPOSITION_GROUP, p.group.get())->isExpanded());
    // The sub-group was never expanded, so it stays closed even though the group around it is
    // open.
    EXPECT_FALSE(itemFor(tree, ITEM_COMPOSITION_GROUP, p.subGroup.get())->isExpanded());
}

TEST_F(MainFrameTrees, ARemovedObjectIsNotKeptAliveByTheTreeOrTheExpansionMemory)
{
    ProjectWindow& pw = window();
    ModelProject p = makeModelProject();
    pw.show3D(p.project);
    pw->refreshProjectTree();
    // The blocked composition is used as the removed object; expanding it first puts it into the
    // expansion memory, the second place that could hold on to it.
    QTreeWidgetItem* item = itemFor(pw.modelTree(), ITEM_COMPOSITION, p.blocked.get());
    ASSERT_NE(item, nullptr);
    item->setExpanded(true);
    pw->setExpanded(item);

    // A weak pointer observes the composition without owning it, so it can tell when the last
    // owner has let go.
    std::weak_ptr<Composition> watched = p.blocked;
    p.project->removeComposition(p.blocked, false);
    // The fixture's own reference has to go as well; while it exists, the object could not expire
    // whatever the tree does. The rebuild that follows drops the item.
    p.blocked.reset();
    pw->refreshProjectTree();
    EXPECT_TRUE(watched.expired());

    // A new composition is collapsed even if it lands at the removed one's address.
    auto fresh = namedComposition(QStringLiteral("Fresh"));
    p.project->addComposition(fresh, false);
    pw->refreshProjectTree();
    ASSERT_NE(itemFor(pw.modelTree(), ITEM_COMPOSITION, fresh.get()), nullptr);
    EXPECT_FALSE(itemFor(pw.modelTree(), ITEM_COMPOSITION, fresh.get())->isExpanded());
}

TEST_F(MainFrameTrees, TheTreeMirrorsTheSelectionAndSelectsTheProjectWhenNothingElseIs)
{
    ProjectWindow& pw = window();
    ModelProject p = makeModelProject();
    pw.show3D(p.project);
    // Deselected first, so that a selected project below must be the work of the rebuild.
    p.project->setSelected(false);
    pw->refreshProjectTree();
    QTreeWidget* tree = pw.modelTree();
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem*>{root(tree)});
    // The selection goes both ways here: the rebuild not only marks the root item but also selects
    // the project object itself.
    EXPECT_TRUE(p.project->isSelected());
    EXPECT_EQ(tree->currentItem(), root(tree));

    // The previous rebuild has selected the project, so it must be deselected again; otherwise the
    // root would rightly stay selected beside the two objects.
    p.project->setSelected(false);
    p.child->select();
    p.userModel->select();
    pw->refreshProjectTree();
    QTreeWidgetItem* child = itemFor(tree, ITEM_COMPOSITION, p.child.get());
    QTreeWidgetItem* model = itemFor(tree, ITEM_MODEL, p.userModel.get());
    EXPECT_TRUE(child->isSelected());
    EXPECT_TRUE(model->isSelected());
    EXPECT_FALSE(root(tree)->isSelected());
    // The child started below a collapsed composition, so its selection would be out of sight if
    // the rebuild did not open the parent.
    EXPECT_TRUE(child->parent()->isExpanded()) << "the parents of selected items are shown";

    // Copying the selection in later.
    p.child->unselect();
    p.library->select();
    // This copies the selection into the existing items without a rebuild, which is why the
    // pointer in model can still be used below. Starting from the invisible root includes the
    // project item in the walk.
    pw->updateSelectionInProjectTree(tree->invisibleRootItem());
    EXPECT_FALSE(itemFor(tree, ITEM_COMPOSITION, p.child.get())->isSelected());
    EXPECT_TRUE(itemFor(tree, ITEM_COMPOSITION, p.library.get())->isSelected());
    EXPECT_TRUE(model->isSelected());
}

TEST_F(MainFrameTrees, ElectricSelectionIsCopiedThroughTheComponentRole)
{
    ProjectWindow& pw = window();
    SchemeProject p = makeSchemeProject();
    pw.showScheme(p.project, p.scheme);
    pw->refreshProjectTree();
    QTreeWidget* tree = pw.electricTree();
    p.wire->select();
    // Electric items take the same call as the model tree. The second wire serves as the
    // counter-check: it was not selected, so its item must stay unmarked.
    pw->updateSelectionInProjectTree(tree->invisibleRootItem());
    EXPECT_TRUE(itemFor(tree, ITEM_ELECTRIC_WIRE, p.wire.get())->isSelected());
    EXPECT_FALSE(itemFor(tree, ITEM_ELECTRIC_WIRE, p.wire2.get())->isSelected());
    p.wire->unselect();
    // The call must also remove marks: after unselect, the item has to follow the object back.
    pw->updateSelectionInProjectTree(tree->invisibleRootItem());
    EXPECT_FALSE(itemFor(tree, ITEM_ELECTRIC_WIRE, p.wire.get())->isSelected());
}

// ---- guards of the rebuild

TEST_F(MainFrameTrees, DesignersWithoutATreeLeaveAllFourTreesEmptyAndTheMenusInTheirNoProjectState)
{
    ProjectWindow& pw = window();
    ModelProject p = makeModelProject();
    pw.show3D(p.project);
    pw->refreshProjectTree();
    // Shows that there was something to clear; with an empty tree from the start, the checks below
    // would prove nothing.
    ASSERT_NE(root(pw.modelTree()), nullptr);
    QMenu* operations = pw->findChild<QMenu*>(QStringLiteral("menuOperations"));
    ASSERT_NE(operations, nullptr);
    // Enabled by hand, so that a disabled menu at the end must come from the rebuild.
    operations->setEnabled(true);

    pw.showTable(p.project);
    pw->refreshProjectTree();
    // The casts give the list one common element type, so a single loop can check the four trees.
    for (QTreeWidget* tree : {static_cast<QTreeWidget*>(pw.modelTree()), static_cast<QTreeWidget*>(pw.electricTree()),
                              static_cast<QTreeWidget*>(pw.sheetTree()), static_cast<QTreeWidget*>(pw.complexTree())}) {
        SCOPED_TRACE(tree->objectName().toStdString());
        EXPECT_EQ(tree->topLevelItemCount(), 0);
        // isHidden is true only for a widget hidden explicitly. The opposite of isVisible would
        // also hold when just the window around the tree is not shown.
        EXPECT_TRUE(tree->isHidden());
    }
    EXPECT_FALSE(operations->isEnabled());
}

TEST_F(MainFrameTrees, WhileRefreshIsBlockedARebuildLeavesTheTreeAsItWas)
{
    ProjectWindow& pw = window();
    ModelProject p = makeModelProject();
    pw.show3D(p.project);
    pw->refreshProjectTree();
    // The address of the root shows whether the tree was rebuilt, and the outline shows whether
    // its content changed. Both are noted before the refresh is blocked.
    QTreeWidgetItem* before = root(pw.modelTree());
    const QStringList shape = outline(pw.modelTree());

    pw->setBlockRefresh(true);
    // The project really changes while the refresh is blocked, so an unchanged tree cannot be
    // explained by there being nothing new.
    p.project->addComposition(namedComposition(QStringLiteral("Late arrival")), false);
    pw->refreshProjectTree();
    EXPECT_EQ(root(pw.modelTree()), before);
    EXPECT_EQ(outline(pw.modelTree()), shape);

    pw->setBlockRefresh(false);
    // The refresh is asked for again after unblocking. The different outline then shows that only
    // the block had held the new composition back.
    pw->refreshProjectTree();
    EXPECT_NE(outline(pw.modelTree()), shape);
}

TEST_F(MainFrameTrees, WithoutACurrentProjectTheTreeIsClearedAndItsSignalsWork)
{
    ProjectWindow& pw = window();
    ModelProject p = makeModelProject();
    pw.show3D(p.project);
    pw->refreshProjectTree();
    ASSERT_NE(root(pw.modelTree()), nullptr);

    // The project is closed while its tree is shown.
    pw.manager.close(p.project);
    // The precondition of the test: if another project had become current, the rebuild would fill
    // the tree instead of clearing it.
    ASSERT_EQ(pw.manager.getCurrent(), nullptr);
    pw->refreshProjectTree();
    EXPECT_EQ(pw.modelTree()->topLevelItemCount(), 0);
    EXPECT_TRUE(pw.modelTree()->isHidden());
    // Leaving early without a project must also end with working signals, or the tree would stay
    // silent for the next project shown in it.
    EXPECT_FALSE(pw.modelTree()->signalsBlocked());
}

} // namespace
