// The program's own clipboard on a real QTreeWidget whose items carry real model objects under their
// type-code roles, as the project trees give them: what each designer's copy keeps, where it may be
// pasted, and that bad items, missing designers and closed designers change nothing.
#include "support/commandtestsupport.h"
#include "support/fixtures.h"

#include "command/clipboard.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using namespace cmdtest;
using Items = QList<QTreeWidgetItem*>;
using Code = ProjectTreeItem::Type;

namespace {

// The clipboard is reached through static calls, so its state outlives a single test. The tree and
// the project, by contrast, are built anew for each test, and the tree owns the items made by the
// helpers.
class ClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs before each test. From the second test on, this is a repeated call, which must
        // leave the existing instance in place.
        Clipboard::initializeClipboard();
        // Clearing drops the content only. The designer, the project identity and the cut mode of
        // the previous test stay, so a test that looks at them has to copy or cut first.
        Clipboard::clear();
    }

    /// A tree item of the code holding the value under the code's role.
    template <typename T> QTreeWidgetItem* item(int code, const std::shared_ptr<T>& object)
    {
        // The tree as parent takes ownership and appends the item as a top-level one. Items
        // therefore stay valid to the end of the test, even when built inside a temporary
        // selection list.
        auto* treeItem = new QTreeWidgetItem(&tree, code);
        // The variant records the static pointer type T, not the dynamic type of the object. A
        // shared_ptr to a derived class is a different stored type from a shared_ptr to its base,
        // so some callers declare or cast the pointer to the base before passing it.
        treeItem->setData(0, ProjectTreeItem::role(code), QVariant::fromValue(object));
        return treeItem;
    }
    // Nothing is stored under the role, so reading it gives an invalid variant. That is enough for
    // a paste target judged by its code alone, and it serves as a bad item when copied.
    QTreeWidgetItem* bareItem(int code) { return new QTreeWidgetItem(&tree, code); }

    std::unique_ptr<viewtest::RecordingDesigner> designerOf(Designer::DesignerType type)
    {
        // The designers of a test share the fixture's project. The caller owns the result and
        // hands the clipboard only a raw pointer, so the designer has to be kept alive while the
        // test compares against it.
        return std::make_unique<viewtest::RecordingDesigner>(project, type);
    }

    QTreeWidget tree;
    ProjectPtr project = viewtest::makeProject();
};

QSet<int> codes(std::initializer_list<int> list)
{
    return QSet<int>(list);
}

/// An element of the two-terminal symbol standing for the composition.
std::shared_ptr<ElectricElement> elementOf(const CompositionPtr& composition, int symbolId = -1)
{
    auto symbol = electrictest::twoTerminalSymbol();
    // An id of -1 marks a symbol that belongs to the element itself, another id such as 17 a
    // symbol taken from the library. Paste rules differ between the two.
    symbol->setSymbolId(symbolId);
    auto element = std::make_shared<ElectricElement>(CUID(), symbol);
    // Without a composition the element stands for nothing, which the test of bad items uses on
    // purpose.
    if (composition)
        element->setParentComposition(composition);
    return element;
}

} // namespace

TEST_F(ClipboardTest, InitializingTwiceKeepsTheOneInstance)
{
    // The instance was already created by SetUp, so the call below is a repeated initialization,
    // and comparing addresses shows whether it was replaced.
    Clipboard* const first = Clipboard::instance();
    ASSERT_NE(first, nullptr);
    Clipboard::initializeClipboard();
    EXPECT_EQ(Clipboard::instance(), first);
}

TEST_F(ClipboardTest, TheDesignerTypeChoosesTheKindOfContent)
{
    struct Case
    {
        Designer::DesignerType type;
        Clipboard::ClipboardDataType expected;
    };
    const Case cases[] = {
        {Designer::DESIGNER_3D, Clipboard::CDT_DESIGNER_3D},
        {Designer::DESIGNER_ELECTRIC, Clipboard::CDT_DESIGNER_ELECTRIC},
        {Designer::DESIGNER_SHEET, Clipboard::CDT_DESIGNER_SHEET},
        {Designer::DESIGNER_COMPLEX, Clipboard::CDT_DESIGNER_COMPLEX},
        {Designer::DESIGNER_TABLE, Clipboard::CDT_EMPTY},
        {Designer::DESIGNER_PRICE, Clipboard::CDT_EMPTY},
    };
    const auto composition = boxComposition(QStringLiteral("box"), 10.0);
    project->addComposition(composition, false);
    // A project item accepts a composition copied in a 3D designer, so a refusal for tables and
    // prices comes from the empty content and not from the target.
    QTreeWidgetItem* projectItem = bareItem(Code::PROJECT);
    const Items selection{item(Code::COMPOSITION, composition)};
    // The clipboard is not cleared between rounds. The table and price cases come after a complex
    // one, so they also show that a copy yielding no content replaces the kind left by the copy
    // before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        auto designer = designerOf(c.type);
        Clipboard::copy(selection, designer.get());
        EXPECT_EQ(Clipboard::getCurrentClipboardDataType(), c.expected);
        // Emptiness follows the kind of content, not the lists. A sheet designer ignores the
        // selected composition and keeps no component, yet the clipboard does not count as empty.
        EXPECT_EQ(Clipboard::isEmpty(), c.expected == Clipboard::CDT_EMPTY);
        // The source is recorded even when the designer type gives no content, so type, designer
        // and project are checked for each case.
        EXPECT_EQ(Clipboard::getCurrentDesignerType(), c.type);
        EXPECT_EQ(Clipboard::getCurrentDesigner(), designer.get());
        EXPECT_TRUE(Clipboard::getCurrentProjectId() == *project->getPGUID());
        if (c.expected == Clipboard::CDT_EMPTY) {
            EXPECT_TRUE(Clipboard::getPasteTargets().isEmpty());
            EXPECT_FALSE(Clipboard::canPaste(projectItem, c.type));
        }
    }
}

TEST_F(ClipboardTest, ThreeDSelectionsKeepDeepCopiesAndChooseTheirPasteTargets)
{
    auto f = addCompositions3D(*project);
    // The model comes from the user composition, while the selected compositions are the library
    // one and the empty one. A model is thus selected without its own composition.
    const auto model = f.user->getModels().first();
    auto empty = std::make_shared<Composition>(); // a composition without models copies as well
    project->addComposition(empty, false);

    struct Case
    {
        const char* name;
        // The order matters, because the kept objects are compared with the sources position by
        // position.
        QList<int> kinds; // what is selected, in order
        QSet<int> targets;
        bool compositions;
        bool models;
    };
    // Compositions alone go into a project or a composition. A model narrows this: a composition
    // with a model leaves only a composition as target. A group brings the project back, so
    // composition, model and group together give both, while a group alone gives only the project.
    const Case cases[] = {
        {"compositions",
         {Code::COMPOSITION, Code::COMPOSITION},
         codes({Code::PROJECT, Code::COMPOSITION}),
         true,
         false},
        {"models", {Code::MODEL}, codes({Code::COMPOSITION}), false, true},
        {"a composition and a model", {Code::COMPOSITION, Code::MODEL}, codes({Code::COMPOSITION}), true, true},
        {"a group as well",
         {Code::COMPOSITION, Code::MODEL, Code::COMPOSITION_GROUP},
         codes({Code::PROJECT, Code::COMPOSITION}),
         true,
         true},
        {"a group alone", {Code::COMPOSITION_GROUP}, codes({Code::PROJECT}), true, false},
    };
    auto designer = designerOf(Designer::DESIGNER_3D);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Items selection;
        QList<std::shared_ptr<Object3D>> expectedSources;
        int compositionsTaken = 0;
        for (int kind : c.kinds) {
            if (kind == Code::COMPOSITION) {
                // The first composition of a case is the library one and the second the empty one.
                // For the case with two compositions the expected sources are therefore library,
                // then empty.
                const CompositionPtr source = compositionsTaken++ == 0 ? f.library : empty;
                selection << item(kind, source);
                expectedSources << source;
            } else if (kind == Code::MODEL) {
                // A model is not added to the expected 3D sources, since the clipboard keeps
                // models in a list of their own.
                selection << item(kind, model);
            } else {
                selection << item(kind, f.group);
                expectedSources << f.group;
            }
        }
        selection << bareItem(Code::ELECTRIC_WIRE); // ignored in a 3D designer
        Clipboard::copy(selection, designer.get());

        EXPECT_EQ(Clipboard::getPasteTargets(), c.targets);
        // A group counts as composition content too, so this holds for a group selected alone.
        EXPECT_EQ(Clipboard::hasCompositions(), c.compositions);
        EXPECT_EQ(Clipboard::hasModels(), c.models);
        // Comparing lists of shared pointers compares addresses, so this checks both the order and
        // that the sources themselves are remembered, not copies of them.
        EXPECT_EQ(Clipboard::getOriginalObjects3D(), expectedSources);
        const auto copies = Clipboard::getObjects3D();
        // Copies and sources must pair by index, and the loop below relies on equal sizes to read
        // both lists.
        ASSERT_EQ(copies.size(), expectedSources.size());
        for (int i = 0; i < copies.size(); ++i) {
            EXPECT_NE(copies.at(i), expectedSources.at(i)) << "a copy is a new object";
            EXPECT_EQ(copies.at(i)->getObject3DType(), expectedSources.at(i)->getObject3DType());
        }
        if (c.models) {
            ASSERT_EQ(Clipboard::getModels().size(), 1);
            EXPECT_NE(Clipboard::getModels().first(), model);
            EXPECT_EQ(Clipboard::getOriginalModels(), QList<std::shared_ptr<Model>>{model});
            // The copied model is detached. If it still named its source composition, it would
            // appear to belong to a composition that does not contain it.
            EXPECT_EQ(Clipboard::getModels().first()->getParentComposition(), nullptr);
        }
    }
}

TEST_F(ClipboardTest, AWireWithItsEndNodesCopiesTheWireAndAFreeNodeCopiesAlone)
{
    auto f = addScheme(*project);
    auto designer = designerOf(Designer::DESIGNER_ELECTRIC);
    const auto terminal = f.first->getConnectedNodes().at(0);

    // The two nodes are the ends of the selected wire, so they are not copied on their own: three
    // electric items yield one component. The project item is no electric component and is
    // skipped.
    Clipboard::copy({item(Code::ELECTRIC_NODE, terminal), item(Code::ELECTRIC_WIRE, f.left),
                     item(Code::ELECTRIC_NODE, f.free1), bareItem(Code::PROJECT)},
                    designer.get());
    EXPECT_EQ(Clipboard::getOriginalElectricComponents(),
              QList<std::shared_ptr<ElectricComponent>>{std::static_pointer_cast<ElectricComponent>(f.left)});
    ASSERT_EQ(Clipboard::getElectricComponents().size(), 1);
    EXPECT_EQ(Clipboard::getElectricComponents().first()->getType(), ElectricComponent::ELECTRIC_WIRE_TYPE);
    EXPECT_NE(Clipboard::getElectricComponents().first(), f.left);
    EXPECT_FALSE(Clipboard::hasElectricElements());
    // The kinds tell what was selected, not what was stored. The node kind is present although no
    // node was kept, and the project kind is absent because it is not copied.
    EXPECT_EQ(Clipboard::getCopiedKinds(), codes({Code::ELECTRIC_NODE, Code::ELECTRIC_WIRE}));
    EXPECT_EQ(Clipboard::getPasteTargets(),
              codes({Code::PROJECT, Code::ELECTRIC_ELEMENT, Code::ELECTRIC_BLOCK, Code::ELECTRIC_LABEL,
                     Code::ELECTRIC_WIRE, Code::ELECTRIC_NODE, Code::ELECTRIC_GROUP}));

    // This node belongs to no wire in the selection, so nothing stands in for it and it has to be
    // copied itself.
    auto lonely = std::make_shared<ElectricNode>(Vec2f(30.0f, 30.0f));
    f.scheme->addElectricNode(lonely);
    Clipboard::copy({item(Code::ELECTRIC_NODE, lonely)}, designer.get());
    EXPECT_EQ(Clipboard::getOriginalElectricComponents(),
              QList<std::shared_ptr<ElectricComponent>>{std::static_pointer_cast<ElectricComponent>(lonely)});
    ASSERT_EQ(Clipboard::getElectricComponents().size(), 1);
    EXPECT_EQ(Clipboard::getElectricComponents().first()->getType(), ElectricComponent::ELECTRIC_NODE_TYPE);
}

TEST_F(ClipboardTest, AnElementCopiesTheOutermostOfAnUnbrokenChainOfLibraryCompositions)
{
    struct Case
    {
        const char* name;
        int outerLibrary, middleLibrary, innerLibrary; // -1: a user composition
        // Used directly as an index into the levels array, which is ordered from the outermost
        // composition inwards.
        int expectedLevel;                             // 0 outer, 1 middle, 2 inner
    };
    // The search starts at the element's composition and climbs while both it and its parent are
    // library ones. With 3, 3, 3 it reaches outer. With 3, -1, 3 the user composition in the
    // middle stops it at inner, although outer is a library one again. With -1, 3, 3 it stops at
    // middle. With no library composition it stays at inner.
    const Case cases[] = {
        {"library in library in library", 3, 3, 3, 0},
        {"a user composition breaks the chain", 3, -1, 3, 2},
        {"library inside a user composition", -1, 3, 3, 1},
        {"a user composition", -1, -1, -1, 2},
    };
    auto designer = designerOf(Designer::DESIGNER_ELECTRIC);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CompositionPtr levels[] = {boxComposition(QStringLiteral("outer"), 30.0, c.outerLibrary),
                                         boxComposition(QStringLiteral("middle"), 20.0, c.middleLibrary),
                                         boxComposition(QStringLiteral("inner"), 10.0, c.innerLibrary)};
        // Builds outer, then middle inside it, then inner inside middle. The element below is
        // attached to inner, so a result other than level 2 means that the search climbed.
        levels[0]->addComposition(levels[1], false, true);
        levels[1]->addComposition(levels[2], false, true);
        project->addComposition(levels[0], false);
        const auto element = elementOf(levels[2]);

        Clipboard::copy({item(Code::ELECTRIC_ELEMENT, element)}, designer.get());
        const CompositionPtr expected = levels[c.expectedLevel];
        ASSERT_EQ(Clipboard::getOriginalObjects3D().size(), 1);
        EXPECT_EQ(Clipboard::getOriginalObjects3D().first(), expected);
        const auto copiedComposition = std::dynamic_pointer_cast<Composition>(Clipboard::getObjects3D().first());
        ASSERT_TRUE(copiedComposition);
        EXPECT_NE(copiedComposition, expected);
        // The copy is a different object, so its level is recognized by its name, which differs
        // between the three.
        EXPECT_EQ(copiedComposition->getCompositionName(), expected->getCompositionName());
        ASSERT_EQ(Clipboard::getElectricComponents().size(), 1);
        const auto copiedElement =
            std::dynamic_pointer_cast<ElectricElement>(Clipboard::getElectricComponents().first());
        ASSERT_TRUE(copiedElement);
        EXPECT_NE(copiedElement, element);
        // In the first case the source element stands for inner, but its copy points at outer, the
        // composition chosen for copying. A copied group differs: its members point at the copied
        // compositions.
        EXPECT_EQ(copiedElement->getParentComposition(), expected) << "the copy points at the source composition";
        EXPECT_TRUE(Clipboard::hasElectricElements());
    }
}

TEST_F(ClipboardTest, AGroupCopiesEveryMemberWithACopyOfItsComposition)
{
    auto designer = designerOf(Designer::DESIGNER_ELECTRIC);
    const auto one = boxComposition(QStringLiteral("one"), 5.0);
    const auto two = boxComposition(QStringLiteral("two"), 6.0);
    project->addComposition(one, false);
    project->addComposition(two, false);
    auto group = std::make_shared<ElectricGroup>();
    // The order of the members decides the order of the copied compositions, which the index
    // checks below depend on.
    group->groupElements({elementOf(one), elementOf(two)});

    Clipboard::copy({item(Code::ELECTRIC_GROUP, group)}, designer.get());
    // One composition is kept for each member, in member order: one at index 0 and two at index 1.
    EXPECT_EQ(Clipboard::getOriginalObjects3D(), (QList<std::shared_ptr<Object3D>>{one, two}));
    // Reading with value gives a null pointer when the list is empty, so the assertion after the
    // cast fails cleanly instead of an out-of-range access. A component that is not a group fails
    // there as well.
    const auto copiedGroup = std::dynamic_pointer_cast<ElectricGroup>(Clipboard::getElectricComponents().value(0));
    ASSERT_TRUE(copiedGroup);
    EXPECT_NE(copiedGroup, group);
    const auto members = copiedGroup->getElectricElements();
    ASSERT_EQ(members.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(members.at(i)->getParentComposition(), Clipboard::getObjects3D().at(i))
            << "a copied member stands for the copied composition";
        // Membership has to be restored in the copy, not only the list of elements.
        EXPECT_TRUE(members.at(i)->isGrouped());
    }
    EXPECT_FALSE(Clipboard::hasElectricElements()) << "a group is not an element";
}

TEST_F(ClipboardTest, FiguresPasteOnlyIntoElementsAndOnlyWhenSelectedAlone)
{
    auto designer = designerOf(Designer::DESIGNER_ELECTRIC);
    auto f = addScheme(*project);
    // Declared as the base pointer so that the tree item stores a shared_ptr to Figure2d and not
    // one to Segment2d.
    std::shared_ptr<Figure2d> figure = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 1));

    Clipboard::copy({item(Code::SYMBOL_FIGURE, figure)}, designer.get());
    // A figure is part of a symbol, so neither the project nor the other electric items take it.
    EXPECT_EQ(Clipboard::getPasteTargets(), codes({Code::ELECTRIC_ELEMENT}));
    ASSERT_EQ(Clipboard::getFigures().size(), 1);
    EXPECT_NE(Clipboard::getFigures().first(), figure);
    EXPECT_EQ(Clipboard::getOriginalFigures().first(), figure);
    EXPECT_TRUE(Clipboard::getElectricComponents().isEmpty());

    // Adding one wire to the same figure takes away the targets altogether, instead of joining
    // those of figures and those of wires.
    Clipboard::copy({item(Code::SYMBOL_FIGURE, figure), item(Code::ELECTRIC_WIRE, f.left)}, designer.get());
    // The content is there although it can be pasted nowhere, so a check for emptiness cannot
    // stand in for a check of the targets.
    EXPECT_FALSE(Clipboard::isEmpty());
    EXPECT_TRUE(Clipboard::getPasteTargets().isEmpty());
    // This is an element, the one target that the figure alone would have had.
    EXPECT_FALSE(Clipboard::canPaste(item(Code::ELECTRIC_ELEMENT, f.first), Designer::DESIGNER_ELECTRIC));
    EXPECT_TRUE(Clipboard::getElectricComponents().isEmpty()) << "the working list is not used with figures";
}

TEST_F(ClipboardTest, AnElementWithItsOwnSymbolAcceptsEverythingALibrarySymbolOnlyElements)
{
    auto designer = designerOf(Designer::DESIGNER_ELECTRIC);
    const auto composition = boxComposition(QStringLiteral("device"), 5.0);
    project->addComposition(composition, false);
    const auto copiedElement = elementOf(composition);
    const auto label = std::make_shared<ElectricLabel>(QStringLiteral("L"), QFont());
    std::shared_ptr<Figure2d> figure = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 1));

    // Both targets stand for the same composition and differ only in the symbol id, so a different
    // answer can come only from the symbol.
    QTreeWidgetItem* ownSymbol = item(Code::ELECTRIC_ELEMENT, elementOf(composition, -1));
    QTreeWidgetItem* librarySymbol = item(Code::ELECTRIC_ELEMENT, elementOf(composition, 17));
    struct Case
    {
        const char* name;
        Items selection;
        bool ontoOwn;
        bool ontoLibrary;
    };
    // The selections are built before the loop and stay valid because the tree owns their items. A
    // single item that is not an element is enough for the library symbol to refuse the whole
    // selection, as the mixed case shows: the element alone is accepted, with the label it is not.
    const Case cases[] = {
        {"an element", {item(Code::ELECTRIC_ELEMENT, copiedElement)}, true, true},
        {"a label", {item(Code::ELECTRIC_LABEL, label)}, true, false},
        {"an element and a label",
         {item(Code::ELECTRIC_ELEMENT, copiedElement), item(Code::ELECTRIC_LABEL, label)},
         true,
         false},
        {"a figure", {item(Code::SYMBOL_FIGURE, figure)}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clipboard::copy(c.selection, designer.get());
        EXPECT_EQ(Clipboard::canPaste(ownSymbol, Designer::DESIGNER_ELECTRIC), c.ontoOwn);
        EXPECT_EQ(Clipboard::canPaste(librarySymbol, Designer::DESIGNER_ELECTRIC), c.ontoLibrary);
        // The designer type has to match the one copied from. Even the target that accepts all
        // four selections refuses when the type differs.
        EXPECT_FALSE(Clipboard::canPaste(ownSymbol, Designer::DESIGNER_COMPLEX)) << "another designer type";
    }
}

TEST_F(ClipboardTest, ASheetCopyDropsArrowsAndDimensionsButCountsThemAsCopied)
{
    auto designer = designerOf(Designer::DESIGNER_SHEET);
    // The three components are held as base pointers, since that is the type the tree item stores
    // for a sheet component.
    std::shared_ptr<SheetComponent> arrow = std::make_shared<DescriptionArrowSheet>();
    std::shared_ptr<SheetComponent> dimension = std::make_shared<DimensionSheet>();
    std::shared_ptr<SheetComponent> rectangle = std::make_shared<sheettest::RectComponent>();
    const auto sheetTargets = codes({Code::PROJECT, Code::SHEET_COMPONENT, Code::DESCRIPTION_ITEM});

    // The plain rectangle stands between an arrow and a dimension, so the filter must drop items
    // on both sides of it. The composition is of no kind that a sheet copies.
    Clipboard::copy({item(Code::SHEET_COMPONENT, arrow), item(Code::SHEET_COMPONENT, rectangle),
                     item(Code::SHEET_COMPONENT, dimension),
                     item(Code::COMPOSITION, boxComposition(QStringLiteral("x"), 1.0))},
                    designer.get());
    EXPECT_EQ(Clipboard::getOriginalSheetComponents(), QList<std::shared_ptr<SheetComponent>>{rectangle});
    ASSERT_EQ(Clipboard::getSheetComponents().size(), 1);
    EXPECT_NE(Clipboard::getSheetComponents().first(), rectangle);
    // The dropped arrow and dimension share the rectangle's code, so this set looks the same with
    // or without them. The second copy below tells the difference.
    EXPECT_EQ(Clipboard::getCopiedKinds(), codes({Code::SHEET_COMPONENT}));
    EXPECT_EQ(Clipboard::getPasteTargets(), sheetTargets);

    // With only an arrow and a dimension nothing is stored, yet the kind and the paste targets are
    // the same as before. A caller that needs real content has to look at the components, not at
    // the targets.
    Clipboard::copy({item(Code::SHEET_COMPONENT, arrow), item(Code::SHEET_COMPONENT, dimension)}, designer.get());
    EXPECT_TRUE(Clipboard::getSheetComponents().isEmpty());
    EXPECT_EQ(Clipboard::getCopiedKinds(), codes({Code::SHEET_COMPONENT}));
    EXPECT_EQ(Clipboard::getPasteTargets(), sheetTargets);
}

// Each description item records one identity, an item none of whose compositions is left the empty
// one, so that the items after it keep pairing with their own compositions on paste.
TEST_F(ClipboardTest, aDescriptionItemWithoutCompositionsRecordsTheEmptyIdentity)
{
    auto designer = designerOf(Designer::DESIGNER_SHEET);
    const auto first = boxComposition(QStringLiteral("first"), 5.0);
    const auto second = boxComposition(QStringLiteral("second"), 6.0);
    const auto gone = boxComposition(QStringLiteral("gone"), 7.0);
    for (const auto& c : {first, second, gone})
        project->addComposition(c, false);
    // The path has to be built while the composition is still in the project. After the removal it
    // serves as a path that leads nowhere.
    const CompositionPath gonePath = gone->buildInternalPath();
    project->removeComposition(gone, false);
    // Without this the items below would not be testing lost compositions at all.
    ASSERT_FALSE(project->getCompositionByCompositionPath(gonePath));

    auto description = std::make_shared<TechnicalDescriptionSheet>();
    // Appends one item with the given paths. The order of the calls is the order of the identities
    // checked later.
    auto addItem = [&](const QList<CompositionPath>& paths) {
        auto entry = std::make_shared<DescriptionItem>();
        entry->paths = paths;
        description->addItem(entry);
    };
    // Four items cover the ways a path list can resolve: a present composition, only a removed
    // one, a removed one before a present one, and no path at all.
    addItem({first->buildInternalPath()});
    addItem({gonePath});
    addItem({gonePath, second->buildInternalPath()});
    addItem({});

    // The cast makes the tree item store the base pointer, as it does for other sheet components.
    Clipboard::copy({item(Code::SHEET_COMPONENT, std::static_pointer_cast<SheetComponent>(description))},
                    designer.get());
    const auto copied = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(Clipboard::getSheetComponents().value(0));
    ASSERT_TRUE(copied);
    const QList<CUID> identities = Clipboard::getTechnicalDescriptionState(copied);
    // The expected list is first, empty, second, empty. If the items without a composition were
    // skipped, second would move from index 2 to index 1 and be paired with the wrong item.
    ASSERT_EQ(identities.size(), 4) << "one identity per item";
    EXPECT_TRUE(identities.at(0) == first->getCUID());
    EXPECT_TRUE(Clipboard::isEmptyIdentity(identities.at(1)));
    // The first path of this item is dead, so the identity comes from the next path that still
    // resolves.
    EXPECT_TRUE(identities.at(2) == second->getCUID());
    EXPECT_TRUE(Clipboard::isEmptyIdentity(identities.at(3)));
    // The empty identity must not be equal to that of a real composition, not even of one that was
    // removed, or the two could not be told apart.
    for (const auto& c : {first, second, gone})
        EXPECT_FALSE(Clipboard::isEmptyIdentity(c->getCUID()));
    EXPECT_FALSE(Clipboard::emptyIdentity() == first->getCUID());
    EXPECT_TRUE(Clipboard::getTechnicalDescriptionState(description).isEmpty()) << "keyed by the stored copy";
}

TEST_F(ClipboardTest, ClearEmptiesTheContentButKeepsDesignerProjectAndCutMode)
{
    auto designer = designerOf(Designer::DESIGNER_3D);
    const auto composition = boxComposition(QStringLiteral("box"), 10.0);
    project->addComposition(composition, false);

    // A cut is used instead of a copy because it turns on the cut mode, whose survival is checked
    // after the clear.
    Clipboard::cut({item(Code::COMPOSITION, composition)}, designer.get());
    ASSERT_TRUE(Clipboard::isCutModeOn());
    ASSERT_TRUE(Clipboard::hasCompositions());
    Clipboard::clear();
    EXPECT_TRUE(Clipboard::isEmpty());
    EXPECT_FALSE(Clipboard::hasCompositions());
    EXPECT_TRUE(Clipboard::getOriginalObjects3D().isEmpty());
    EXPECT_TRUE(Clipboard::getPasteTargets().isEmpty());
    // The cut mode describes the last operation and not the content, so an empty clipboard can
    // still report it. Callers must check for emptiness separately.
    EXPECT_TRUE(Clipboard::isCutModeOn());
    EXPECT_EQ(Clipboard::getCurrentDesigner(), designer.get());
    EXPECT_EQ(Clipboard::getCurrentDesignerType(), Designer::DESIGNER_3D);
    EXPECT_TRUE(Clipboard::getCurrentProjectId() == *project->getPGUID());

    Clipboard::copy({item(Code::COMPOSITION, composition)}, designer.get());
    EXPECT_FALSE(Clipboard::isCutModeOn()) << "a copy turns the cut mode off";
}

TEST_F(ClipboardTest, ACopyWithoutDesignerChangesNothing)
{
    auto designer = designerOf(Designer::DESIGNER_3D);
    const auto composition = boxComposition(QStringLiteral("box"), 10.0);
    project->addComposition(composition, false);
    // Starting from a cut gives each part a value that a wrongly accepted copy would change: the
    // mode would be turned off and the composition replaced.
    Clipboard::cut({item(Code::COMPOSITION, composition)}, designer.get());
    // Keeps the pointers to the copies. The later comparison by address would fail even if the
    // same composition were merely copied again.
    const auto copies = Clipboard::getObjects3D();

    // A second project makes a wrongly recorded source visible in the project identity as well.
    auto other = viewtest::makeProject();
    const auto elsewhere = boxComposition(QStringLiteral("elsewhere"), 3.0);
    other->addComposition(elsewhere, false);
    // Both entry points are tried, since either one could change the content or the mode before
    // noticing that there is no designer.
    Clipboard::copy({item(Code::COMPOSITION, elsewhere)}, nullptr);
    Clipboard::cut({item(Code::COMPOSITION, elsewhere)}, nullptr);

    EXPECT_EQ(Clipboard::getObjects3D(), copies);
    EXPECT_EQ(Clipboard::getOriginalObjects3D(), QList<std::shared_ptr<Object3D>>{composition});
    EXPECT_TRUE(Clipboard::isCutModeOn());
    EXPECT_EQ(Clipboard::getCurrentDesigner(), designer.get());
    EXPECT_TRUE(Clipboard::getCurrentProjectId() == *project->getPGUID());
    EXPECT_FALSE(Clipboard::getCurrentProjectId() == *other->getPGUID());
}

TEST_F(ClipboardTest, AClosedSourceDesignerReadsAsNoneAndTheContentStays)
{
    const auto composition = boxComposition(QStringLiteral("box"), 10.0);
    project->addComposition(composition, false);
    QTreeWidgetItem* target = bareItem(Code::PROJECT);
    {
        // The designer is destroyed at the end of this block, while the clipboard still remembers
        // it as its source.
        auto designer = designerOf(Designer::DESIGNER_3D);
        Clipboard::copy({item(Code::COMPOSITION, composition)}, designer.get());
    }
    // The clipboard must give null here and not the old address, which would point at a destroyed
    // object.
    EXPECT_EQ(Clipboard::getCurrentDesigner(), nullptr);
    EXPECT_TRUE(Clipboard::hasCompositions());
    // Pasting depends on the kept copies and on the type passed in, so it does not need the source
    // designer to be open.
    EXPECT_TRUE(Clipboard::canPaste(target, Designer::DESIGNER_3D));
    // Clearing has to work with the source designer gone as well.
    Clipboard::clear();
    EXPECT_TRUE(Clipboard::isEmpty());
}

// A tree item whose data holds no object of the kind its code names adds nothing, in any designer.
TEST_F(ClipboardTest, ItemsHoldingNoObjectOfTheirCodeAddNothing)
{
    auto f = addScheme(*project);
    const auto composition = boxComposition(QStringLiteral("box"), 10.0);
    // A null pointer of the right type: the variant is valid and its type matches, so checking the
    // type alone would let it through.
    std::shared_ptr<SheetComponent> noComponent;
    // The items fail in different ways: no data at all, a pointer of another type under the code's
    // role, a null pointer of the right type, and last an intact element that stands for no
    // composition.
    const Items bad{bareItem(Code::COMPOSITION),
                    item(Code::COMPOSITION, composition->getModels().first()),
                    item(Code::COMPOSITION_GROUP, composition),
                    bareItem(Code::MODEL),
                    item(Code::ELECTRIC_ELEMENT, f.left),
                    item(Code::ELECTRIC_WIRE, f.first),
                    bareItem(Code::ELECTRIC_NODE),
                    item(Code::SYMBOL_FIGURE, f.free1),
                    item(Code::COMPLEX_ELEMENT, f.first),
                    item(Code::SHEET_COMPONENT, noComponent),
                    item(Code::SHEET_COMPONENT, composition),
                    item(Code::ELECTRIC_ELEMENT, elementOf(nullptr))};
    // The whole list goes through each of the four designers that keep content, so each bad item
    // also meets a designer that would take its kind.
    for (auto type :
         {Designer::DESIGNER_3D, Designer::DESIGNER_ELECTRIC, Designer::DESIGNER_SHEET, Designer::DESIGNER_COMPLEX}) {
        SCOPED_TRACE(int(type));
        auto designer = designerOf(type);
        Clipboard::copy(bad, designer.get());
        EXPECT_TRUE(Clipboard::getObjects3D().isEmpty());
        EXPECT_TRUE(Clipboard::getModels().isEmpty());
        EXPECT_TRUE(Clipboard::getElectricComponents().isEmpty());
        EXPECT_TRUE(Clipboard::getFigures().isEmpty());
        EXPECT_TRUE(Clipboard::getSheetComponents().isEmpty());
        EXPECT_FALSE(Clipboard::hasElectricElements());
    }
}

TEST_F(ClipboardTest, AComplexDesignerCopiesOnlyItsOwnKinds)
{
    auto designer = designerOf(Designer::DESIGNER_COMPLEX);
    auto f = addScheme(*project);
    const auto label = std::make_shared<ElectricLabel>(QStringLiteral("L"), QFont());
    std::shared_ptr<Figure2d> figure = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 1));

    // An electric designer takes the element and the figure, a complex one drops them. They come
    // first in the selection, so the label and the wire have to be found after skipped items.
    Clipboard::copy({item(Code::ELECTRIC_ELEMENT, f.first), item(Code::SYMBOL_FIGURE, figure),
                     item(Code::ELECTRIC_LABEL, label), item(Code::ELECTRIC_WIRE, f.between)},
                    designer.get());
    // The remaining components keep their order of selection.
    EXPECT_EQ(Clipboard::getOriginalElectricComponents(),
              (QList<std::shared_ptr<ElectricComponent>>{label, f.between}));
    EXPECT_TRUE(Clipboard::getFigures().isEmpty());
    // Kinds that the designer does not take are not counted, unlike the arrows and dimensions of a
    // sheet, which are dropped but still counted under their code.
    EXPECT_EQ(Clipboard::getCopiedKinds(), codes({Code::ELECTRIC_LABEL, Code::ELECTRIC_WIRE}));
    // Compared with the targets of a wire copied in an electric designer, elements and groups are
    // missing and complex elements are added.
    EXPECT_EQ(Clipboard::getPasteTargets(), codes({Code::PROJECT, Code::ELECTRIC_BLOCK, Code::ELECTRIC_LABEL,
                                                   Code::ELECTRIC_WIRE, Code::ELECTRIC_NODE, Code::COMPLEX_ELEMENT}));
}
