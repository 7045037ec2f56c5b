// Sheet commands on a real sheet designer: components with what hangs on them, description items,
// clones across pages, pages and sheet settings (templates written into real template files), each
// through the real manager and history as execute, undo and redo.
#include "support/commandroundtrip.h"
#include "support/commandtestsupport.h"
#include "support/fixtures.h"

#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/clonecommands.h"
#include "command/cmd/connectcomponents.h"
#include "command/cmd/cupdate.h"
#include "command/cmd/descriptionitemcommands.h"
#include "command/cmd/designer/editdesignersettings.h"
#include "command/cmd/editsheetcomponent.h"
#include "command/cmd/removesheetcomponent.h"
#include "command/cmd/sheetpages.h"
#include "core/model/grid.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designersheet.h"
#include "core/x/tests/sheetviewsupport.h"
#include "io/files/zokfile.h"
#include "system/system.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

using SheetList = QList<std::shared_ptr<SheetComponent>>;

std::shared_ptr<TextSheet> text(const QString& value)
{
    return std::make_shared<TextSheet>(value, QFont(QStringLiteral("Arial"), 12), QColor(Qt::black));
}

std::shared_ptr<sheettest::RectComponent> rect()
{
    return std::make_shared<sheettest::RectComponent>();
}

/// Moves the component so that its centre lies at the offset from the page's position.
void putOnPage(Sheet& sheet, const std::shared_ptr<SheetComponent>& component, int page, QPointF offset)
{
    // The target is measured from the page's own position, so the same offset can be used on any
    // page. The page must exist already: a test calls pages() before it uses an index above 0.
    const QPointF target = sheet.getPages().at(page).getPosition() + offset;
    component->translate(Sheet::translationToPosition(component, target), false);
}

// The projection belongs to the project but is on no sheet yet; a test adds it with addComponent()
// when it needs it there.
std::shared_ptr<ModelviewProjection> projection(Project& project)
{
    auto made = std::make_shared<ModelviewProjection>(&project, ModelviewProjection::PT_FRONT, gp_Vec(0, 0, 1),
                                                      gp_Vec(0, 1, 0), false, false);
    made->init();
    return made;
}

// Gives the arrow its mark and its target only. The tie to a description item is made separately,
// when the test puts the arrow into that item's arrows list.
std::shared_ptr<DescriptionArrowSheet> arrowOn(const std::shared_ptr<ModelviewProjection>& target, const QString& mark)
{
    return std::make_shared<DescriptionArrowSheet>(target, CompositionPath(), mark, QPointF(40, 40), QPointF(10, 10),
                                                   QFont(QStringLiteral("Arial"), 10),
                                                   DescriptionArrowSheet::DAS_HEAD_ARROW);
}

std::shared_ptr<DescriptionItem> item(const QString& name, const QString& mark)
{
    auto made = std::make_shared<DescriptionItem>();
    made->name = name;
    // The mark is kept in index; it is the text that an item's arrows show, so tests give both the
    // same string.
    made->index = mark;
    return made;
}

/// A description holding the items, in their order.
std::shared_ptr<TechnicalDescriptionSheet> describing(const QList<std::shared_ptr<DescriptionItem>>& items)
{
    auto made = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 10), 200);
    for (const auto& entry : items)
        made->addItem(entry);
    return made;
}

/// A description of one item marked "1" whose two arrows point into the view.
struct ItemWithTwoArrows
{
    // Tests unpack this struct with structured bindings, which go by position. A change in the
    // order of the fields would silently swap names in them, a and b above all, as these have the
    // same type.
    std::shared_ptr<TechnicalDescriptionSheet> description;
    std::shared_ptr<DescriptionItem> entry;
    std::shared_ptr<DescriptionArrowSheet> a, b;
};

ItemWithTwoArrows itemWithTwoArrows(const std::shared_ptr<ModelviewProjection>& view, const QString& name)
{
    ItemWithTwoArrows made;
    made.entry = item(name, QStringLiteral("1"));
    made.description = describing({made.entry});
    made.a = arrowOn(view, QStringLiteral("1"));
    made.b = arrowOn(view, QStringLiteral("1"));
    // Ties the arrows to the item, but puts neither the description nor the arrows on a sheet; the
    // test does that in the order it needs.
    made.entry->arrows = {made.a, made.b};
    return made;
}

/// Writes the sheet as a template file, marked as a template, as the program saves one.
bool writeTemplate(Sheet& model, const QString& path)
{
    // Changes the passed sheet itself, so callers hand over a model made just for the file.
    model.setType(1);
    QByteArray body;
    QDataStream out(&body, QIODevice::WriteOnly);
    // A fixed stream version keeps the written form independent of the default of the Qt library
    // in use.
    out.setVersion(QDataStream::Qt_4_6);
    model.serialize(out);
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    // The synchronous option makes the file complete when the call returns, so a test can open it
    // at once. A result of 0 means success.
    return file->write(path, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) == 0;
}

/// A real sheet designer on the bench's project showing a sheet of the given number of pages.
class SheetCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This is a static shared by all sheets, so it is set before the first sheet of the test
        // is made.
        Sheet::calibrationMultiplier = sheetview::CALIBRATED;
        settings.set(QStringLiteral("General/Enable animations"), false);
        // The 4 is no page count: the sheet starts with a single page, and pages() adds the rest.
        sheet = std::make_shared<Sheet>(bench.project.get(), 4);
        designer = std::make_unique<DesignerSheet>(bench.project, sheet, nullptr, nullptr);
        bench.manager.addActiveDesigner(designer.get());
    }

    void TearDown() override
    {
        // The order matters: first let running commands finish, then take the raw designer pointer
        // from the manager, drop the selection that the project holds, and only then destroy the
        // designer.
        waitDrained(bench.manager);
        bench.manager.removeActiveDesigner(designer.get());
        bench.project->selector()->unselectAllSheetComponents();
        designer.reset();
    }

    // Only ever adds: pages(3) on a fresh sheet adds two, and a count the sheet already has does
    // nothing.
    void pages(int count)
    {
        while (sheet->getPagesCount() < count)
            sheet->addNewPage(true);
    }

    // Returns a copy of the list, so a test can loop over it while it removes those components
    // from the sheet.
    SheetList components() const { return *sheet->getComponents(); }
    SheetList selected() const
    {
        auto* list = bench.project->selector()->getSelectedSheetComponents();
        // The selector may hand back null, which is treated here as an empty selection.
        return list ? *list : SheetList();
    }
    // Covers the whole project and not only the sheet, so a side effect elsewhere in its stored
    // form is noticed as well.
    Snapshot shot() { return snapshot(*bench.project); }

    // The sheet and the designer come after the bench because both are built from its project;
    // they also go before it when the fixture is destroyed.
    sheetview::SheetStatics statics;
    viewtest::SettingsScope settings;
    Bench bench;
    std::shared_ptr<Sheet> sheet;
    std::unique_ptr<DesignerSheet> designer;
};

} // namespace

// ----------------------------------------------------------------------------------------- components

TEST_F(SheetCommands, addingSelectsOnlyTheLastComponentOfAMainKind)
{
    auto words = text(QStringLiteral("words"));
    auto dimension = std::make_shared<DimensionSheet>();
    auto picture = std::make_shared<ImageSheet>();
    auto command =
        std::make_shared<cmd::AddSheetComponent>(SheetList{words, dimension, picture}, designer.get(), false);
    EXPECT_EQ(command->getName(), QStringLiteral("Add sheet component"));
    bench.run(command);
    EXPECT_EQ(components(), (SheetList{words, dimension, picture}));
    // All three were added by one command, yet the selection holds just the picture, the last one
    // in the list.
    EXPECT_EQ(selected(), SheetList{picture});
    // Masks the one bit that marks a changed sheet, whatever other bits the command may set.
    EXPECT_EQ(command->getChangeBits() & 0x04, 0x04);

    // A dimension alone leaves the selection as it was.
    bench.run(std::make_shared<cmd::AddSheetComponent>(std::make_shared<DimensionSheet>(), designer.get()));
    EXPECT_EQ(selected(), SheetList{picture});

    // Two commands were run, so two undos are needed: the first takes out the single dimension,
    // the second the three components.
    bench.undo();
    bench.undo();
    EXPECT_TRUE(components().isEmpty());
}

TEST_F(SheetCommands, theCloneFlagLinksTheListAtConstruction)
{
    const SheetList three{rect(), rect(), rect()};
    // Only built, never run: the links between the clones are the constructor's work. Each of the
    // three then knows the other two, but not itself.
    cmd::AddSheetComponent linked(three, designer.get(), true);
    for (const auto& component : three) {
        EXPECT_TRUE(component->isCloned());
        EXPECT_EQ(component->getConnectedClones().size(), 2);
        for (const auto& other : three)
            if (other != component) {
                EXPECT_TRUE(component->getConnectedClones().contains(other));
            }
    }
    auto alone = rect();
    // The flag is true here too, but a list of one has nothing to link, so the component is not
    // marked as cloned.
    cmd::AddSheetComponent single(SheetList{alone}, designer.get(), true);
    EXPECT_FALSE(alone->isCloned());
    EXPECT_TRUE(components().isEmpty()) << "construction puts nothing on the sheet";
    // Never run, the linked clones never reach a sheet that would part them.
    for (const auto& component : three)
        component->disconnectAllClones();
}

TEST_F(SheetCommands, pointsPlaceTheCentresOnlyWhenThereIsOnePerComponent)
{
    struct Case
    {
        const char* name;
        QList<QPointF> points;
        bool placed;
    };
    // Two components are used in both cases. With three points there is no clear pairing, so the
    // command uses none of them and does not place the first two.
    const QList<Case> cases{{"one point each", {QPointF(100, 120), QPointF(300, 340)}, true},
                            {"a point too many", {QPointF(100, 120), QPointF(300, 340), QPointF(1, 1)}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetList two{rect(), rect()};
        auto command = std::make_shared<cmd::AddSheetComponent>(two, designer.get(), c.points, false);
        EXPECT_EQ(command->getName(), QStringLiteral("Add sheet components"));
        bench.run(command);
        if (c.placed) {
            EXPECT_EQ(two.at(0)->getCenterOfGravity(), c.points.at(0));
            EXPECT_EQ(two.at(1)->getCenterOfGravity(), c.points.at(1));
        } else {
            EXPECT_NE(two.at(0)->getCenterOfGravity(), c.points.at(0));
            EXPECT_NE(two.at(1)->getCenterOfGravity(), c.points.at(1));
        }
    }
}

TEST_F(SheetCommands, removingAProjectionTakesItsDimensionAndArrowAndUndoConnectsThemAgain)
{
    auto view = projection(*bench.project);
    auto dimension = std::make_shared<DimensionSheet>();
    // This call alone ties the dimension to the projection; the arrow got its projection when it
    // was made. Together they are the two connected components asserted below.
    dimension->setModelviewProjection(view);
    auto arrow = arrowOn(view, QStringLiteral("1"));
    auto other = rect();
    for (const auto& component : SheetList{other, view, dimension, arrow})
        sheet->addComponent(component);
    ASSERT_EQ(view->getConnectedComponents()->size(), 2);

    const Snapshot before = shot();
    // Only the projection is listed; the command finds the dimension and the arrow by itself
    // through what is connected to the projection.
    auto command = std::make_shared<cmd::RemoveSheetComponent>(view, designer.get());
    bench.run(command);
    EXPECT_EQ(components(), SheetList{other});
    EXPECT_EQ(command->getComponents(), (SheetList{view, dimension, arrow})) << "each recorded once";

    bench.undo();
    EXPECT_EQ(components(), (SheetList{other, view, dimension, arrow})) << "the projection first, then both";
    EXPECT_EQ(*view->getConnectedComponents(), (SheetList{dimension, arrow}));
    EXPECT_EQ(dimension->getModelviewProjection(), view);
    EXPECT_TRUE(sameSnapshot(before, shot()));
    bench.redo();
    // Redo takes out all three again, so the reversed command must still know the components it
    // did not get from the caller.
    EXPECT_EQ(components(), SheetList{other});
}

TEST_F(SheetCommands, removingAProjectionTakesItsArrowsOutOfTheirItemsAndTheRedoStoresTheSameBytes)
{
    // Arrows on the projection held by description items, alone or with other arrows of their
    // item, beside a dimension: the projection goes, its arrows leave their items (a removed arrow
    // left in its item is stored as a reference to nothing), and undo and redo give the bytes back.
    struct Case
    {
        const char* name;
        bool secondArrowOnOtherProjection;
        bool withDimension;
    };
    for (const Case& c : {Case{"one arrow", false, false}, Case{"arrows of two items and a dimension", false, true},
                          Case{"an item keeping an arrow on another projection", true, false}}) {
        SCOPED_TRACE(c.name);
        // The cases share one sheet, so each begins by emptying it. The loop runs over a copy of
        // the component list and is not upset by the removal.
        for (const auto& component : components())
            sheet->removeComponent(component);
        auto view = projection(*bench.project);
        auto otherView = projection(*bench.project);
        auto first = item(QStringLiteral("first"), QStringLiteral("1"));
        auto second = item(QStringLiteral("second"), QStringLiteral("2"));
        auto description = describing({first, second});
        auto a = arrowOn(view, QStringLiteral("1"));
        // In the third case this arrow points at the other projection. Its item then loses a but
        // must keep b.
        auto b = arrowOn(c.secondArrowOnOtherProjection ? otherView : view, QStringLiteral("1"));
        auto d = arrowOn(view, QStringLiteral("2"));
        first->arrows = {a, b};
        second->arrows = {d};
        SheetList onSheet{otherView, view, description, a, b, d};
        if (c.withDimension) {
            auto dimension = std::make_shared<DimensionSheet>();
            dimension->setModelviewProjection(view);
            onSheet.append(dimension);
        }
        for (const auto& component : onSheet)
            sheet->addComponent(component);

        auto command = std::make_shared<cmd::RemoveSheetComponent>(view, designer.get());
        // The round trip leaves the command executed: the checks right after it expect the arrows
        // gone, and the undo that follows brings them back.
        EXPECT_TRUE(commandRoundTrip(bench, command));
        const QList<std::shared_ptr<DescriptionArrowSheet>> kept =
            c.secondArrowOnOtherProjection ? QList<std::shared_ptr<DescriptionArrowSheet>>{b}
                                           : QList<std::shared_ptr<DescriptionArrowSheet>>{};
        EXPECT_EQ(first->arrows, kept) << "no item keeps an arrow that left the sheet";
        EXPECT_TRUE(second->arrows.isEmpty());
        bench.undo();
        // The order counts as well: a has to return to the front of its item's list, ahead of b,
        // in the case where b never left.
        EXPECT_EQ(first->arrows, (QList<std::shared_ptr<DescriptionArrowSheet>>{a, b}));
        EXPECT_EQ(second->arrows, QList<std::shared_ptr<DescriptionArrowSheet>>{d});
        EXPECT_EQ(components(), onSheet);
        // Clears the history so that the next case does not start on top of entries for components
        // that are no longer on the sheet.
        bench.projectHistory()->clearCommandList();
    }
}

TEST_F(SheetCommands, removingADescriptionWithArrowsAmongOtherComponentsGivesTheBytesBack)
{
    auto view = projection(*bench.project);
    const auto [description, first, a, b] = itemWithTwoArrows(view, QStringLiteral("first"));
    // The arrows do not stand next to the description: one lies before it, one after, with a text
    // between. An undo that just appended the removed components would give another order.
    const SheetList onSheet{view, a, text(QStringLiteral("between")), description, b, rect()};
    for (const auto& component : onSheet)
        sheet->addComponent(component);
    // Only the description is passed to the command. The round trip ends in the executed state, so
    // one more undo is needed before the order is compared.
    EXPECT_TRUE(commandRoundTrip(bench, std::make_shared<cmd::RemoveSheetComponent>(description, designer.get())));
    bench.undo();
    EXPECT_EQ(components(), onSheet);
}

TEST_F(SheetCommands, aProjectionListedWithItsDimensionRemovesTheDimensionOnce)
{
    auto view = projection(*bench.project);
    auto dimension = std::make_shared<DimensionSheet>();
    dimension->setModelviewProjection(view);
    sheet->addComponent(view);
    sheet->addComponent(dimension);
    // The dimension can be reached twice, as a listed component and through its projection. Both
    // orders are tried, since the repeat is met at a different moment in each.
    for (const SheetList& listed : {SheetList{view, dimension}, SheetList{dimension, view}}) {
        auto command = std::make_shared<cmd::RemoveSheetComponent>(listed, designer.get());
        bench.run(command);
        EXPECT_TRUE(components().isEmpty());
        EXPECT_EQ(command->getComponents().count(dimension), 1);
        bench.undo();
        EXPECT_EQ(components().size(), 2);
        // After undo the projection must list its dimension once and not twice, though the command
        // could reach it in two ways.
        EXPECT_EQ(*view->getConnectedComponents(), SheetList{dimension});
    }
}

TEST_F(SheetCommands, removalsThatChangeNothingAreNotRecorded)
{
    auto first = rect();
    auto second = rect();
    sheet->addComponent(first);
    sheet->addComponent(second);
    // Members of a group can't be removed on their own; the group has to be dealt with first. That
    // is what makes the first case a removal without effect.
    sheet->groupComponents(SheetList{first, second});
    ASSERT_TRUE(first->isGrouped());
    // The arrow is on the sheet but in no item's arrows list. The removal refuses it, so the
    // command has nothing to do.
    auto loose = arrowOn(projection(*bench.project), QStringLiteral("9"));
    sheet->addComponent(loose);

    struct Case
    {
        const char* name;
        SheetList listed;
    };
    for (const Case& c :
         {Case{"only grouped components", {first, second}}, Case{"an arrow no description holds", {loose}}}) {
        SCOPED_TRACE(c.name);
        const SheetList before = components();
        auto command = std::make_shared<cmd::RemoveSheetComponent>(c.listed, designer.get());
        bench.run(command);
        // Having done nothing, the command reports it in its status, leaves the change bits at 0
        // and does not reach the undo list. Otherwise the user would get an undo step without
        // effect.
        EXPECT_EQ(command->getStatus() & cmd::STATUS_NOT_EXECUTED, cmd::STATUS_NOT_EXECUTED);
        EXPECT_EQ(command->getChangeBits(), 0);
        EXPECT_FALSE(bench.projectHistory()->isUndo());
        EXPECT_EQ(components(), before);
    }
    EXPECT_EQ(loose->getModelviewProjection()->getConnectedComponents()->count(loose), 1)
        << "the arrow stays on its projection";
    // The projection is on no sheet: part it from its arrow here.
    loose->getModelviewProjection()->clearConnectedComponents();
}

TEST_F(SheetCommands, removedItemAndArrowsReturnToTheDescription)
{
    auto view = projection(*bench.project);
    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 10), 200);
    auto firstItem = item(QStringLiteral("first"), QStringLiteral("1"));
    auto secondItem = item(QStringLiteral("second"), QStringLiteral("2"));
    auto thirdItem = item(QStringLiteral("third"), QStringLiteral("3"));
    for (const auto& entry : {firstItem, secondItem, thirdItem})
        description->addItem(entry);
    auto a = arrowOn(view, QStringLiteral("1"));
    auto b = arrowOn(view, QStringLiteral("1"));
    firstItem->arrows = {a, b};
    for (const auto& component : SheetList{view, description, a, b})
        sheet->addComponent(component);

    // This form names an item of the description and not the description itself: the item and its
    // arrows go, while the description stays on the sheet.
    auto command = std::make_shared<cmd::RemoveSheetComponent>(description, firstItem, designer.get());
    bench.run(command);
    EXPECT_EQ(components(), (SheetList{view, description}));
    EXPECT_EQ(*description->getItems(), (QList<std::shared_ptr<DescriptionItem>>{secondItem, thirdItem}));
    EXPECT_EQ(command->getChangeBits() & 0x04, 0x04);

    bench.undo();
    EXPECT_EQ(components(), (SheetList{view, description, a, b}));
    EXPECT_EQ(*description->getItems(), (QList<std::shared_ptr<DescriptionItem>>{firstItem, secondItem, thirdItem}))
        << "the item is back first";
    // The item still holds both arrows in their old order, so the description and the sheet agree
    // again about which arrows exist.
    EXPECT_EQ(firstItem->arrows, (QList<std::shared_ptr<DescriptionArrowSheet>>{a, b}));
    EXPECT_EQ(view->getConnectedComponents()->size(), 2);
    bench.redo();
    EXPECT_EQ(description->getItems()->size(), 2);
    EXPECT_EQ(components(), (SheetList{view, description}));

    // One arrow alone leaves its item and comes back at its index.
    bench.undo();
    // Removing one arrow must take it out of its item as well, not only off the sheet; otherwise
    // the item would refer to an arrow that isn't there.
    auto single = std::make_shared<cmd::RemoveSheetComponent>(a, designer.get());
    bench.run(single);
    EXPECT_EQ(firstItem->arrows, (QList<std::shared_ptr<DescriptionArrowSheet>>{b}));
    bench.undo();
    EXPECT_EQ(firstItem->arrows, (QList<std::shared_ptr<DescriptionArrowSheet>>{a, b}));
    EXPECT_TRUE(sheet->containsSheetComponent(a));
}

TEST_F(SheetCommands, aDescriptionComesAndGoesWithTheArrowsOfItsItems)
{
    auto view = projection(*bench.project);
    sheet->addComponent(view);
    auto first = item(QStringLiteral("first"), QStringLiteral("1"));
    auto second = item(QStringLiteral("second"), QStringLiteral("2"));
    auto description = describing({first, second});
    auto a = arrowOn(view, QStringLiteral("1"));
    auto b = arrowOn(view, QStringLiteral("2"));
    first->arrows = {a};
    second->arrows = {b};

    // Only the description is passed in. The command adds the arrows of its items too, in the
    // order of the items, right after the description.
    bench.run(std::make_shared<cmd::AddSheetComponent>(description, designer.get()));
    EXPECT_EQ(components(), (SheetList{view, description, a, b}));
    EXPECT_EQ(view->getConnectedComponents()->size(), 2);
    EXPECT_TRUE(selected().isEmpty()) << "a description is not selected";
    bench.undo();
    EXPECT_EQ(components(), SheetList{view});
    EXPECT_EQ(first->arrows, (QList<std::shared_ptr<DescriptionArrowSheet>>{a})) << "the arrows stay in their items";
    bench.redo();
    EXPECT_EQ(components(), (SheetList{view, description, a, b}));
}

TEST_F(SheetCommands, removingOneCloneLeavesTheOthersLinked)
{
    pages(2);
    auto words = text(QStringLiteral("title"));
    sheet->addComponent(words);
    putOnPage(*sheet, words, 0, QPointF(60, 60));
    auto cloning = std::make_shared<cmd::CloneToAllPages>(words, designer.get());
    bench.run(cloning);
    // getClones() gives one list for each cloned component. With two pages there is one other
    // page, so the first list holds a single copy.
    const auto copy = cloning->getClones().first().first();
    bench.run(std::make_shared<cmd::RemoveSheetComponent>(copy, designer.get()));
    EXPECT_EQ(components(), SheetList{words});
    EXPECT_TRUE(words->isCloned());
    // The removed copy stays linked to the original while it is off the sheet. The undo puts that
    // same object back, and the link is still there.
    EXPECT_TRUE(words->getConnectedClones().contains(copy));
    bench.undo();
    EXPECT_EQ(components(), (SheetList{words, copy}));
}

TEST_F(SheetCommands, removingAComponentShownOnAllPagesWithItsCopiesGivesTheBytesBack)
{
    pages(3);
    auto words = text(QStringLiteral("title"));
    auto other = text(QStringLiteral("other"));
    sheet->addComponent(words);
    sheet->addComponent(other);
    putOnPage(*sheet, words, 0, QPointF(60, 60));
    putOnPage(*sheet, other, 1, QPointF(90, 60));
    // Two texts are shown on all three pages, so the sheet holds six components. Three of them are
    // removed, and the undo has to fit these in among those that stayed.
    auto cloning = std::make_shared<cmd::CloneToAllPages>(words, designer.get());
    bench.run(cloning);
    bench.run(std::make_shared<cmd::CloneToAllPages>(other, designer.get()));
    // As the main window's Remove lists them: the component, then its copies.
    SheetList listed{words};
    for (const auto& copy : words->getConnectedClones())
        listed.append(copy);
    EXPECT_TRUE(commandRoundTrip(bench, std::make_shared<cmd::RemoveSheetComponent>(listed, designer.get())));
}

TEST_F(SheetCommands, removingGroupsGivesTheirMembersBackOnUndoAndTheRedoStoresTheSameBytes)
{
    // Removing a group leaves its members on the sheet, ungrouped (or in the group around it); the
    // undo puts the group back with its members, also for groups inside groups removed together.
    struct Case
    {
        const char* name;
        bool nested;
        bool innerFirst;
    };
    // In the second case the outer group goes first, which frees the inner one, so that goes as
    // well. In the third the inner one is still a member when its turn comes and is passed over;
    // only the outer one is removed.
    for (const Case& c : {Case{"one group", false, false}, Case{"a group and the group inside it", true, false},
                          Case{"a group inside a group, listed before it: only the outer goes", true, true}}) {
        SCOPED_TRACE(c.name);
        for (const auto& component : components())
            sheet->removeComponent(component);
        auto first = rect();
        auto second = rect();
        auto third = rect();
        for (const auto& component : {first, second, third})
            sheet->addComponent(component);
        const auto inner = sheet->groupComponents(SheetList{first, second});
        SheetList listed{inner};
        if (c.nested) {
            const auto outer = sheet->groupComponents(SheetList{inner, third});
            ASSERT_TRUE(inner->isGrouped());
            listed = c.innerFirst ? SheetList{inner, outer} : SheetList{outer, inner};
        }
        EXPECT_TRUE(commandRoundTrip(bench, std::make_shared<cmd::RemoveSheetComponent>(listed, designer.get())));
        // The round trip ends with the groups removed. The first member is then still grouped only
        // where the inner group was passed over.
        EXPECT_EQ(first->isGrouped(), c.innerFirst);
        bench.undo();
        EXPECT_EQ(inner->getGroupedComponents(), (SheetList{first, second}));
    }
}

TEST_F(SheetCommands, removingAnArrowlessItemMarksTheSheetAndIsUndone)
{
    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 10), 200);
    auto only = item(QStringLiteral("only"), QStringLiteral("1"));
    description->addItem(only);
    sheet->addComponent(description);
    // The item has no arrows, so no sheet component goes. The command must set the sheet's change
    // bit all the same, because the list of items is part of what is saved.
    auto command = std::make_shared<cmd::RemoveSheetComponent>(description, only, designer.get());
    bench.run(command);
    EXPECT_TRUE(description->getItems()->isEmpty());
    EXPECT_EQ(command->getChangeBits(), 0x04);
    EXPECT_EQ(components(), SheetList{description});
    bench.undo();
    EXPECT_EQ(*description->getItems(), QList<std::shared_ptr<DescriptionItem>>{only});
    bench.redo();
    EXPECT_TRUE(description->getItems()->isEmpty());
}

TEST_F(SheetCommands, rejectedEditsOfOneComponentCollapseIntoTheFirst)
{
    auto component = rect();
    component->setLineWidth(1.0f);
    sheet->addComponent(component);
    // Makes a copy of the component that serves only to carry the wanted line width to the
    // command; the component itself changes when the command runs.
    auto withWidth = [&](float width) {
        auto attributes = component->clone();
        attributes->setLineWidth(width);
        return attributes;
    };
    auto first = std::make_shared<cmd::EditSheetComponent>(component, withWidth(2.0f), designer.get(), false);
    // A temporary edit is shown at once but may still be rejected, as with a preview. It has to be
    // marked before it runs.
    first->setTemporary(true);
    bench.run(first);
    EXPECT_EQ(component->getLineWidth(), 2.0f);
    auto second = std::make_shared<cmd::EditSheetComponent>(component, withWidth(3.0f), designer.get(), false);
    second->setTemporary(true);
    bench.run(second);
    EXPECT_EQ(component->getLineWidth(), 3.0f);
    // The width goes straight from 3 to 1, not to 2: the second edit was merged into the first,
    // which still knows the state before both. No entry remains in the history.
    bench.manager.rejectAllTemporary();
    ASSERT_TRUE(waitDrained(bench.manager));
    EXPECT_EQ(component->getLineWidth(), 1.0f);
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), 0);

    // Without the projection flag no follow-up command is made.
    auto plain = std::make_shared<cmd::EditSheetComponent>(component, withWidth(4.0f), designer.get(), false);
    plain->createFinishedCommands();
    EXPECT_FALSE(plain->getFinishedCommand());
    // Compare this with the edit that has the projection flag: its group is 0x24, which is this
    // 0x04 with 0x20 added.
    EXPECT_EQ(plain->getGroup(), 0x04);
}

TEST_F(SheetCommands, aProjectionEditCarriesAnUpdateAsItsFinishedCommand)
{
    auto view = projection(*bench.project);
    sheet->addComponent(view);
    auto attributes = view->getAttributes();
    auto command = std::make_shared<cmd::EditSheetComponent>(view, attributes, designer.get(), true);
    EXPECT_FALSE(command->getFinishedCommand()) << "only createFinishedCommands makes it";
    // The follow-up update is made only on request, so the command had none until this call.
    command->createFinishedCommands();
    ASSERT_TRUE(std::dynamic_pointer_cast<cmd::CUpdate>(command->getFinishedCommand()));
    EXPECT_EQ(command->getGroup(), 0x24);
    // An undo changes the projection as much as the edit did, so the reversed command must bring
    // an update of its own.
    auto reversed = std::dynamic_pointer_cast<cmd::EditSheetComponent>(command->getReversed());
    ASSERT_TRUE(reversed);
    EXPECT_TRUE(std::dynamic_pointer_cast<cmd::CUpdate>(reversed->getFinishedCommand()));
    EXPECT_EQ(reversed->getGroup(), 0x24);

    // A rejected run of temporary edits keeps the update that a later edit brought.
    auto first = std::make_shared<cmd::EditSheetComponent>(view, attributes, designer.get(), true);
    auto second = std::make_shared<cmd::EditSheetComponent>(view, view->getAttributes(), designer.get(), true);
    second->createFinishedCommands();
    // Compensation returns the first command itself when it takes over the second. The first had
    // no follow-up update, so it now holds the one that the second was carrying.
    EXPECT_EQ(first->compensation(second), first);
    EXPECT_EQ(first->getFinishedCommand(), second->getFinishedCommand());
    auto unrelated = std::make_shared<cmd::EditSheetComponent>(view, attributes, designer.get(), false);
    // The edits differ in their projection flag, so they can't be merged, and the empty result
    // says so.
    EXPECT_FALSE(first->compensation(unrelated)) << "another projection flag is not absorbed";
}

TEST_F(SheetCommands, connectingAndReleasingSwapAndKeepTheirNames)
{
    auto view = projection(*bench.project);
    auto dimension = std::make_shared<DimensionSheet>();
    cmd::DisconnectComponents one(view, dimension, designer.get());
    cmd::DisconnectComponents many(view, SheetList{dimension}, designer.get());
    cmd::ConnectComponents join(view, dimension, designer.get());
    EXPECT_EQ(one.getName(), QStringLiteral("Disonnect component"));
    EXPECT_EQ(many.getName(), QStringLiteral("Disconnect component"));
    EXPECT_EQ(join.getName(), QStringLiteral("Connect component"));
    // Runs directly, without the manager, since only the link between the two objects is of
    // interest and neither is on a sheet.
    join.executeNow();
    EXPECT_EQ(*view->getConnectedComponents(), SheetList{dimension});
    join.executeNow();
    EXPECT_EQ(view->getConnectedComponents()->size(), 1) << "never twice";
    // The reversal of a connection is a command of the opposite class; running it leaves the
    // projection with nothing connected.
    auto release = join.getReversed();
    ASSERT_TRUE(std::dynamic_pointer_cast<cmd::DisconnectComponents>(release));
    release->executeNow();
    EXPECT_TRUE(view->getConnectedComponents()->isEmpty());
    EXPECT_EQ(release->getChangeBits(), 0);
}

// -------------------------------------------------------------------------------------------- items

TEST_F(SheetCommands, itemCommandsKeepTheOrderAndMarkTheSheet)
{
    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 10), 200);
    auto first = item(QStringLiteral("first"), QStringLiteral("1"));
    auto second = item(QStringLiteral("second"), QStringLiteral("2"));
    auto third = item(QStringLiteral("third"), QStringLiteral("3"));
    for (const auto& entry : {first, second, third})
        description->addItem(entry);
    sheet->addComponent(description);
    using Items = QList<std::shared_ptr<DescriptionItem>>;

    // Removes the first item on purpose: putting it back at the end would be wrong, and only an
    // item that is not the last one can show that.
    auto removal = std::make_shared<cmd::RemoveDescriptionItem>(designer.get(), description, first);
    bench.run(removal);
    EXPECT_EQ(*description->getItems(), (Items{second, third}));
    EXPECT_EQ(removal->getChangeBits(), 0x04);
    bench.undo();
    EXPECT_EQ(*description->getItems(), (Items{first, second, third})) << "first again";

    auto fourth = item(QStringLiteral("fourth"), QStringLiteral("4"));
    auto adding = std::make_shared<cmd::AddDescriptionItem>(designer.get(), description, fourth);
    bench.run(adding);
    // A new item goes to the end of the list, behind the three that were there.
    EXPECT_EQ(description->getItems()->last(), fourth);
    EXPECT_EQ(adding->getChangeBits(), 0x04);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Add description item"));
    bench.undo();
    EXPECT_EQ(*description->getItems(), (Items{first, second, third}));
}

TEST_F(SheetCommands, editingAnItemsMarkRelabelsItsArrows)
{
    auto view = projection(*bench.project);
    const auto [description, entry, a, b] = itemWithTwoArrows(view, QStringLiteral("box"));
    for (const auto& component : SheetList{view, description, a, b})
        sheet->addComponent(component);

    // The wanted values go into a separate item from getAttributes(); entry is still marked "1"
    // while the command is being built.
    auto edited = entry->getAttributes();
    edited->index = QStringLiteral("B.7");
    auto command = std::make_shared<cmd::EditDescriptionItem>(description, entry, edited, designer.get());
    bench.run(command);
    // The arrows carry their own copy of the mark as text, so the command has to update each arrow
    // of the item, and the undo has to do it again with the old mark.
    EXPECT_EQ(a->getDescription(), QStringLiteral("B.7"));
    EXPECT_EQ(b->getDescription(), QStringLiteral("B.7"));
    EXPECT_EQ(command->getChangeBits(), 0x04);
    bench.undo();
    EXPECT_EQ(entry->index, QStringLiteral("1"));
    EXPECT_EQ(a->getDescription(), QStringLiteral("1"));
    bench.redo();
    EXPECT_EQ(b->getDescription(), QStringLiteral("B.7"));
}

TEST_F(SheetCommands, undoingAMarkPutsTheItemBackInItsPlaceAmongUnmarkedItems)
{
    // Unmarked items all sort alike: a mark moves its item, and taking the mark away alone would leave
    // it at its new place.
    using Items = QList<std::shared_ptr<DescriptionItem>>;
    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 10), 200);
    auto relay = item(QStringLiteral("Relay K1"), QString());
    auto breaker = item(QStringLiteral("Breaker Q1"), QString());
    description->addItem(relay);
    description->addItem(breaker);
    sheet->addComponent(description);
    const Snapshot before = shot();

    auto numberBreaker = breaker->getAttributes();
    numberBreaker->index = QStringLiteral("1");
    auto numberRelay = relay->getAttributes();
    numberRelay->index = QStringLiteral("2");
    // The marks are given against the present order: the relay, first in the list, gets "2" and
    // the breaker gets "1". Sorted by mark, the two must change places.
    bench.run(std::make_shared<cmd::EditDescriptionItem>(description, relay, numberRelay, designer.get()));
    bench.run(std::make_shared<cmd::EditDescriptionItem>(description, breaker, numberBreaker, designer.get()));
    // Brings the description up to date with its marks, so that the order and the snapshot below
    // show the sorted state.
    description->updateSheetComponent();
    ASSERT_EQ(*description->getItems(), (Items{breaker, relay}));
    const Snapshot after = shot();

    bench.undo();
    bench.undo();
    EXPECT_EQ(*description->getItems(), (Items{relay, breaker}));
    // Comparing the list alone would miss a mark that was left behind, so the stored bytes are
    // compared too.
    EXPECT_TRUE(sameSnapshot(before, shot()));
    bench.redo();
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shot()));
}

// ------------------------------------------------------------------------------------------- clones

TEST_F(SheetCommands, showingOnAllPagesCopiesToEveryOtherPageAndUndoTakesThemAway)
{
    pages(3);
    auto words = text(QStringLiteral("title"));
    sheet->addComponent(words);
    const QPointF offset(120, 90);
    // The text lies on the middle page of three, so copies are needed both before and after it, on
    // pages 0 and 2.
    putOnPage(*sheet, words, 1, offset);
    ASSERT_EQ(sheet->findPageByComponent(words), 1);

    auto command = std::make_shared<cmd::CloneToAllPages>(words, designer.get());
    EXPECT_EQ(command->getName(), QStringLiteral("Show on all pages"));
    bench.run(command);
    const QList<SheetList> clones = command->getClones();
    ASSERT_EQ(clones.size(), 1);
    const SheetList copies = clones.first();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(command->getChangeBits(), 0x04);
    const QList<int> copyPages{0, 2};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(sheet->findPageByComponent(copies.at(i)), copyPages.at(i));
        // Measures from the copy's own page: each copy must lie at the same offset (120, 90) there
        // as the original does on page 1.
        const QPointF relative =
            copies.at(i)->getCenterOfGravity() - sheet->getPages().at(copyPages.at(i)).getPosition();
        EXPECT_NEAR(relative.x(), offset.x(), 1e-3);
        EXPECT_NEAR(relative.y(), offset.y(), 1e-3);
    }
    for (const auto& member : SheetList{words} + copies) {
        EXPECT_TRUE(member->isCloned());
        // Every member of the set knows the other two, the copies among themselves included, and
        // not only the original and a copy.
        EXPECT_EQ(member->getConnectedClones().size(), 2);
        EXPECT_TRUE(sheet->containsSheetComponent(member));
    }

    bench.undo();
    EXPECT_EQ(components(), SheetList{words});
    EXPECT_FALSE(words->isCloned());
    EXPECT_TRUE(words->getConnectedClones().isEmpty());

    // Redo must not make fresh copies: later commands in the history may refer to the ones from
    // the first run.
    bench.redo();
    EXPECT_EQ(components().size(), 3);
    for (const auto& copy : copies) {
        EXPECT_TRUE(sheet->containsSheetComponent(copy)) << "the same copy objects come back";
        EXPECT_TRUE(words->getConnectedClones().contains(copy));
    }
}

TEST_F(SheetCommands, aSinglePageGetsNoCopy)
{
    auto words = text(QStringLiteral("title"));
    sheet->addComponent(words);
    putOnPage(*sheet, words, 0, QPointF(50, 50));
    auto command = std::make_shared<cmd::CloneToAllPages>(words, designer.get());
    bench.run(command);
    EXPECT_EQ(components(), SheetList{words});
    // With one page there is nowhere to put a copy, yet the text gets its cloned mark. That mark
    // is a change in itself, so the command is recorded and can be undone.
    EXPECT_TRUE(words->isCloned());
    EXPECT_EQ(command->getChangeBits(), 0x04) << "the file keeps the mark of a cloned component";

    // After a save, the undo takes the mark off again: the project differs from its file.
    bench.project->markSaved();
    bench.undo();
    EXPECT_FALSE(words->isCloned());
    EXPECT_EQ(bench.project->getChangedFlag(), quint32(Project::CHANGED_SHEET));
    bench.project->markSaved();
    bench.redo();
    EXPECT_TRUE(words->isCloned());
    EXPECT_EQ(bench.project->getChangedFlag(), quint32(Project::CHANGED_SHEET));
}

TEST_F(SheetCommands, disconnectingClonesKeepsTheCopiesAndUndoRelinksThem)
{
    pages(3);
    auto words = text(QStringLiteral("title"));
    sheet->addComponent(words);
    putOnPage(*sheet, words, 0, QPointF(60, 60));
    bench.run(std::make_shared<cmd::CloneToAllPages>(words, designer.get()));
    const SheetList all = components();
    ASSERT_EQ(all.size(), 3);

    // Only the original is listed, but all three members lose their links and their mark; the
    // command follows the links to the copies.
    auto command = std::make_shared<cmd::DisableCloneToAllPages>(SheetList{words}, designer.get());
    EXPECT_EQ(command->getName(), QStringLiteral("Disconnect clones"));
    bench.run(command);
    EXPECT_EQ(command->getChangeBits(), 0x04);
    EXPECT_EQ(components(), all) << "every copy stays";
    for (const auto& member : all) {
        EXPECT_FALSE(member->isCloned());
        EXPECT_TRUE(member->getConnectedClones().isEmpty());
    }
    bench.undo();
    // The undo must link each member with both others again, as it was before, and not only with
    // the listed component.
    for (const auto& member : all) {
        EXPECT_TRUE(member->isCloned());
        EXPECT_EQ(member->getConnectedClones().size(), 2);
    }
    bench.redo();
    EXPECT_FALSE(all.last()->isCloned());
}

// -------------------------------------------------------------------------------- settings and pages

TEST_F(SheetCommands, aPaperFormatChangeAndItsUndoRestoreFormatAndGrid)
{
    pages(2);
    Grid* grid = designer->getGrid();
    ASSERT_TRUE(grid);
    const int format = sheet->getPaperSize();
    sheet->setPaperSize(format); // the positions as the sheet lays the pages out for a format
    // Gives the grid the same page positions as the sheet has now. Without this, the check after
    // the undo could fail because of where the grid started.
    grid->setPositions(sheet->getPagesPositions());
    const QList<QPointF> positions = sheet->getPagesPositions();
    float width = 0, height = 0;
    sheet->getPaperSize(width, height);

    // Picks a format that differs from the present one, so the change is a real one whatever the
    // sheet started with.
    const int other = format == 3 ? 4 : 3;
    auto command = std::make_shared<cmd::EditDesignerSettings>(designer.get(), other,
                                                               int(cmd::EditDesignerSettings::PAPER_FORMAT));
    EXPECT_EQ(command->getName(), QStringLiteral("Designer settings change"));
    bench.run(command);
    EXPECT_EQ(sheet->getPaperSize(), other);
    EXPECT_NE(sheet->getPagesPositions(), positions);
    // The grid is drawn at page positions of its own, so the command has to pass the new ones on.
    // The undo must do so too.
    EXPECT_EQ(grid->getPositions(), sheet->getPagesPositions());
    EXPECT_EQ(command->getChangeBits(), 0x04);

    bench.undo();
    EXPECT_EQ(sheet->getPaperSize(), format);
    EXPECT_EQ(sheet->getPagesPositions(), positions);
    EXPECT_EQ(grid->getPositions(), positions);
    float w = 0, h = 0;
    sheet->getPaperSize(w, h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
}

TEST_F(SheetCommands, aGridStepChangeMarksTheSheetAndIsUndone)
{
    Grid* grid = designer->getGrid();
    ASSERT_TRUE(grid);
    const float step = grid->getStep();
    // The float argument selects the grid step. Paper settings come as an int together with a
    // kind, and a template as a path.
    auto command = std::make_shared<cmd::EditDesignerSettings>(designer.get(), step * 2.0f);
    bench.run(command);
    EXPECT_FLOAT_EQ(grid->getStep(), step * 2.0f);
    EXPECT_EQ(command->getChangeBits(), 0x04);
    bench.undo();
    EXPECT_FLOAT_EQ(grid->getStep(), step);
}

TEST_F(SheetCommands, aTemplateIsReadOnceAndUndoRedoSwapTheSheets)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.ytm"));
    {
        Sheet model(bench.project.get(), 4);
        // Gives the template two pages, while the sheet on display has one; the page count then
        // shows that the file was really read.
        model.addNewPage(true);
        ASSERT_TRUE(writeTemplate(model, path));
    }
    // Holds on to the sheet that the template replaces, so that the undo can be checked to bring
    // back this very object.
    const auto former = sheet;
    auto command = std::make_shared<cmd::EditDesignerSettings>(designer.get(), path);
    bench.run(command);
    ASSERT_TRUE(command->getStatus() & cmd::STATUS_DONE) << command->getErrorString().toStdString();
    const auto loaded = designer->getSheet();
    ASSERT_NE(loaded, former);
    EXPECT_EQ(loaded->getPagesCount(), 2);
    EXPECT_TRUE(bench.project->getSheets()->contains(loaded));
    // Taken into the project, the sheet is an ordinary one: the project writes it in its own form
    // every time, never in the template form that drops dimensions and descriptions on reading.
    EXPECT_EQ(loaded->getType(), 0);
    EXPECT_TRUE(sameSnapshot(shot(), shot()));
    // With the file gone, a redo that tried to read the template again would fail. It has to reuse
    // the sheet loaded on the first run.
    ASSERT_TRUE(QFile::remove(path));

    bench.undo();
    EXPECT_EQ(designer->getSheet(), former);
    EXPECT_TRUE(bench.project->getSheets()->contains(former));
    // Only one of the two sheets is in the project at a time; the other waits until it is needed
    // by undo or redo.
    EXPECT_FALSE(bench.project->getSheets()->contains(loaded));
    bench.redo();
    EXPECT_EQ(designer->getSheet(), loaded) << "the same sheet, the file is gone";
}

TEST_F(SheetCommands, aNewTemplateForTheFirstOfTwoSheetsKeepsItsPlaceItsNumberAndItsDay)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("numbered.ytm"));
    {
        Sheet model(bench.project.get(), 4);
        // The text consists of placeholders that are filled in from the project: the number of the
        // sheet, the count of sheets and the day the sheet was made.
        model.addComponent(std::make_shared<TextSheet>(QStringLiteral("$sheet_no$/$sheet_count$ $drawing_date$"),
                                                       QFont(QStringLiteral("Arial"), 10), QColor(Qt::black)));
        ASSERT_TRUE(writeTemplate(model, path));
    }
    const QDate made(2026, 12, 30);
    // Sets the day on the former sheet and not on the template, so it shows whether the command
    // carries it over to the new sheet.
    sheet->setMadeDate(made);
    const auto second = std::make_shared<Sheet>(bench.project.get(), 4);
    bench.project->addSheet(second);
    // Makes sure of the starting order. The replaced sheet is the first of two, so adding the new
    // one at the end would show up as a wrong place and as number 2.
    ASSERT_EQ(*bench.project->getSheets(), (QList<std::shared_ptr<Sheet>>{sheet, second}));

    auto command = std::make_shared<cmd::EditDesignerSettings>(designer.get(), path);
    bench.run(command);
    ASSERT_TRUE(command->getStatus() & cmd::STATUS_DONE) << command->getErrorString().toStdString();
    const auto loaded = designer->getSheet();
    EXPECT_EQ(*bench.project->getSheets(), (QList<std::shared_ptr<Sheet>>{loaded, second}))
        << "the new sheet stands where the former one stood";
    EXPECT_EQ(loaded->getMadeDate(), made) << "the sheet is the same to its user: the day it was made stays";
    QString shown;
    for (const auto& component : *loaded->getComponents())
        if (const auto text = std::dynamic_pointer_cast<TextSheet>(component))
            shown = text->getText();
    // First sheet of two gives "1/2 ". The date is formatted with the program's own locale, so the
    // expected text does not depend on the machine's language.
    EXPECT_EQ(shown, QStringLiteral("1/2 ") + System::getInstance()->getLocale().toString(made, QLocale::ShortFormat));

    bench.undo();
    EXPECT_EQ(*bench.project->getSheets(), (QList<std::shared_ptr<Sheet>>{sheet, second}));
    bench.redo();
    EXPECT_EQ(*bench.project->getSheets(), (QList<std::shared_ptr<Sheet>>{loaded, second}));
}

TEST_F(SheetCommands, anUnreadableTemplateFailsWithAWarningAndKeepsTheSheet)
{
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.ytm"));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ZOK2 this is no template");
    file.close();
    // Two ways to fail are covered, a file with the wrong content and no file at all, and both
    // must end alike.
    for (const QString& path : {damaged, dir.filePath(QStringLiteral("missing.ytm"))}) {
        SCOPED_TRACE(path.toStdString());
        // A new spy is made for each path, so the count of one warning holds for that single run.
        QSignalSpy warnings(&bench.manager, &CommandManager::showWarning);
        auto command = std::make_shared<cmd::EditDesignerSettings>(designer.get(), path);
        bench.run(command);
        EXPECT_TRUE(command->getStatus() & cmd::STATUS_FAILED);
        EXPECT_EQ(command->getChangeBits(), 0);
        // A failed load must leave the old sheet on display, set no change bit and make no undo
        // step.
        EXPECT_EQ(designer->getSheet(), sheet);
        EXPECT_FALSE(bench.projectHistory()->isUndo());
        ASSERT_EQ(warnings.count(), 1);
        EXPECT_EQ(warnings.first().first().toString(), QStringLiteral("Problem z otwarciem szablonu"));
    }
}

TEST_F(SheetCommands, anInsertedPageMovesTheLaterPagesComponentsDown)
{
    pages(2);
    auto onSecond = rect();
    sheet->addComponent(onSecond);
    putOnPage(*sheet, onSecond, 1, QPointF(70, 80));
    // The new page takes index 1, so the former second page becomes the third, and its component
    // has to move along with it to index 2.
    auto command = std::make_shared<cmd::AddNewPage>(designer.get(), 1);
    EXPECT_EQ(command->getName(), QStringLiteral("Add new page"));
    bench.run(command);
    EXPECT_EQ(sheet->getPagesCount(), 3);
    EXPECT_EQ(sheet->findPageByComponent(onSecond), 2);
    // Another page means another set of page positions, and the grid must have them as well.
    EXPECT_EQ(designer->getGrid()->getPositions(), sheet->getPagesPositions());
    bench.undo();
    EXPECT_EQ(sheet->getPagesCount(), 2);
    EXPECT_EQ(sheet->findPageByComponent(onSecond), 1);
}

TEST_F(SheetCommands, undoingAPageRemovalBringsItsComponentsBack)
{
    pages(3);
    auto first = rect();
    auto words = text(QStringLiteral("on page two"));
    auto last = rect();
    sheet->addComponent(first);
    sheet->addComponent(words);
    sheet->addComponent(last);
    putOnPage(*sheet, first, 0, QPointF(40, 40));
    putOnPage(*sheet, words, 1, QPointF(90, 110));
    putOnPage(*sheet, last, 2, QPointF(40, 40));
    // The place and the snapshot are taken after all three are on their pages, so they describe
    // the state that the undo must restore exactly.
    const QPointF place = words->getCenterOfGravity();
    const Snapshot before = shot();

    auto command = std::make_shared<cmd::RemovePage>(designer.get(), 1);
    bench.run(command);
    EXPECT_EQ(sheet->getPagesCount(), 2);
    // Removing the middle page takes its text along and leaves the rest. The components of the
    // last page stay on the sheet and move up with it.
    EXPECT_EQ(components(), (SheetList{first, last}));
    bench.undo();
    EXPECT_EQ(sheet->getPagesCount(), 3);
    // The text must return between the other two and not at the end, because the order of
    // components is part of the comparison.
    EXPECT_EQ(components(), (SheetList{first, words, last}));
    EXPECT_EQ(words->getCenterOfGravity(), place);
    EXPECT_EQ(sheet->findPageByComponent(last), 2);
    EXPECT_TRUE(sameSnapshot(before, shot()));
}

TEST_F(SheetCommands, aRemovedPageWithAClonedComponentComesBackWithoutDuplicates)
{
    pages(3);
    auto words = text(QStringLiteral("header"));
    sheet->addComponent(words);
    putOnPage(*sheet, words, 0, QPointF(60, 60));
    bench.run(std::make_shared<cmd::CloneToAllPages>(words, designer.get()));
    const SheetList all = components();
    ASSERT_EQ(all.size(), 3);
    const Snapshot before = shot();

    // The text stands on every page, so this page's copy goes with it and two members of the set
    // remain.
    bench.run(std::make_shared<cmd::RemovePage>(designer.get(), 1));
    EXPECT_EQ(components().size(), 2);
    bench.undo();
    EXPECT_EQ(components(), all);
    // Two links for each member, neither more nor fewer: the undo must not link the returning copy
    // a second time.
    for (const auto& member : all)
        EXPECT_EQ(member->getConnectedClones().size(), 2);
    EXPECT_TRUE(sameSnapshot(before, shot()));
}

TEST_F(SheetCommands, theOnlyPageIsNeverRemoved)
{
    auto command = std::make_shared<cmd::RemovePage>(designer.get(), -1);
    bench.run(command);
    EXPECT_EQ(sheet->getPagesCount(), 1);
    // The refusal shows in the status and in the missing undo step; the sheet keeps its one page.
    EXPECT_EQ(command->getStatus() & cmd::STATUS_NOT_EXECUTED, cmd::STATUS_NOT_EXECUTED);
    EXPECT_FALSE(bench.projectHistory()->isUndo());
}

// ----------------------------------------------------------------------------------- the byte helper

TEST_F(SheetCommands, everyUndoableSheetCommandGivesBackTheBytes)
{
    pages(3);
    auto view = projection(*bench.project);
    auto dimension = std::make_shared<DimensionSheet>();
    dimension->setModelviewProjection(view);
    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 10), 200);
    auto first = item(QStringLiteral("first"), QStringLiteral("1"));
    auto second = item(QStringLiteral("second"), QStringLiteral("2"));
    description->addItem(first);
    description->addItem(second);
    auto words = text(QStringLiteral("words"));
    for (const auto& component : SheetList{view, dimension, description, words})
        sheet->addComponent(component);
    putOnPage(*sheet, words, 1, QPointF(80, 80));

    struct Case
    {
        const char* name;
        // Holds a function and not a finished command, so each command is built only when its case
        // comes up, from the sheet as it is then. Some cases also have to prepare data first.
        std::function<std::shared_ptr<cmd::Base>()> make;
    };
    const QList<Case> cases{
        {"add", [&] { return std::make_shared<cmd::AddSheetComponent>(text(QStringLiteral("new")), designer.get()); }},
        {"remove projection", [&] { return std::make_shared<cmd::RemoveSheetComponent>(view, designer.get()); }},
        {"remove item",
         [&] { return std::make_shared<cmd::RemoveSheetComponent>(description, first, designer.get()); }},
        {"edit",
         [&] {
             auto attributes = words->getAttributes();
             attributes->setLineWidth(7.0f);
             return std::make_shared<cmd::EditSheetComponent>(words, attributes, designer.get(), false);
         }},
        {"clone", [&] { return std::make_shared<cmd::CloneToAllPages>(words, designer.get()); }},
        {"disconnect clones",
         [&] {
             // Links a copy by hand before the command is built, because the command under test
             // needs clones to part. This setup is outside the command, so it is already in place
             // when the first snapshot is taken.
             auto copy = words->clone();
             copy->translate(QVector2D(0.0f, 400.0f), false);
             sheet->addComponent(copy);
             words->setCloned(true);
             copy->setCloned(true);
             words->connectClone(copy);
             return std::make_shared<cmd::DisableCloneToAllPages>(SheetList{words}, designer.get());
         }},
        {"remove description item",
         [&] { return std::make_shared<cmd::RemoveDescriptionItem>(designer.get(), description, second); }},
        {"add description item",
         [&] {
             return std::make_shared<cmd::AddDescriptionItem>(designer.get(), description,
                                                              item(QStringLiteral("third"), QStringLiteral("3")));
         }},
        {"edit description item",
         [&] {
             auto attributes = second->getAttributes();
             attributes->name = QStringLiteral("renamed");
             return std::make_shared<cmd::EditDescriptionItem>(description, second, attributes, designer.get());
         }},
        {"add page", [&] { return std::make_shared<cmd::AddNewPage>(designer.get(), 1); }},
        {"remove page", [&] { return std::make_shared<cmd::RemovePage>(designer.get(), 1); }},
        {"paper format",
         [&] {
             return std::make_shared<cmd::EditDesignerSettings>(designer.get(), 3,
                                                                int(cmd::EditDesignerSettings::PAPER_FORMAT));
         }},
        {"orientation",
         [&] {
             return std::make_shared<cmd::EditDesignerSettings>(designer.get(), 1,
                                                                int(cmd::EditDesignerSettings::PAPER_ORIENTATION));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The command is made here, before the helper starts, so what its factory did to the sheet
        // counts as part of the starting state. The snapshot function is called by the helper at
        // each step.
        checkUndoRedo(bench, c.make(), [&] { return shot(); });
        // Empties the history between cases, so that each one undoes and redoes only its own
        // command.
        bench.projectHistory()->clearCommandList();
    }
}
