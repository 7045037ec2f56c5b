// Grouping and ungrouping on real designers: composition groups through a real 3D designer (kernel
// viewer in an X window), the electric groups that draw the grouped compositions on two real scheme
// designers, and sheet groups on a real sheet designer; each through the manager and history as
// execute, undo and redo, questions answered by the modal answerer.
#include "support/commandtestsupport.h"
#include "support/designercontainer.h"
#include "support/designersfixture.h"
#include "support/fixtures.h"

#include "command/cmd/designer/designerElectric/electricgroups.h"
#include "command/cmd/groupelements.h"
#include "command/cmd/ungroupelements.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designersheet.h"
#include "core/x/tests/sheetviewsupport.h"
#include "core/x/xcore/xoc3dcore.h"
#include "testsupport/modalanswerer.h"

#include <Standard_Failure.hxx>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace cmdtest;

namespace {

using Objects = QList<std::shared_ptr<Object3D>>;
using Elements = QList<std::shared_ptr<ElectricElement>>;
using SheetList = QList<std::shared_ptr<SheetComponent>>;

// Compared character for character with the text the modal answerer saw, so a reworded prompt in
// the ungroup command makes that check fail.
const QString ungroupQuestion = QStringLiteral("Do you want to ungroup symbols on electrical schemes?");

/// The project snapshot without the selection marks: grouping selects the group and its undo the
/// members, as the user expects, so only bytes, visibility and order are compared.
Snapshot unselectedSnapshot(Project& project)
{
    Snapshot shot = snapshot(project);
    // The loop edits the copied lines in place. The $ anchors the pattern to the line end, so a
    // line ending in " s1" loses those three characters while the same letters further inside the
    // line stay.
    for (QString& line : shot.display)
        line.remove(QRegularExpression(QStringLiteral(" s[01]$")));
    return shot;
}

/// The real designers of the bench's project (a 3D designer in an X window, two scheme designers and
/// a sheet designer), all known to the manager and listed by the container.
class GroupsOnDesigners : public DesignersOnBench
{
protected:
    void SetUp() override
    {
        DesignersOnBench::SetUp();
        // A skip raised in the base SetUp only ends that function, not this one. Without this
        // check the code below would go on to use designers that a skipped set-up need not have
        // created.
        if (IsSkipped())
            return;
        // Both entries are borrowed pointers; the smart pointers in designers keep the ownership,
        // so nothing here may delete them.
        electrics[0] = designers->electric[0].get();
        electrics[1] = designers->electric[1].get();
    }

    /// A top-level composition of the project drawn by a two-terminal symbol.
    CompositionPtr device(const QString& name, double size)
    {
        auto composition = boxComposition(name, size);
        composition->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        bench.project->addComposition(composition, false);
        return composition;
    }

    /// An element of each composition on the scheme designer, side by side.
    Elements place(DesignerElectric* electric, const QList<CompositionPtr>& compositions)
    {
        Elements elements;
        float x = 0.0f;
        for (const auto& composition : compositions) {
            // The second argument counts from 1 within one call: three compositions get 1, 2 and 3
            // and stand at x = 0, 10 and 20. The next call starts again at 1 and 0, so the tests
            // call this once for each scheme.
            auto element =
                schemetest::placeElement(*electric->getElectricScheme(), quint64(elements.size() + 1), x, 0.0f);
            // This link ties the symbol to its device. Without it a scheme could not be asked for
            // the element of a composition, which the ungroup tests rely on.
            element->setParentComposition(composition);
            elements << element;
            x += 10.0f;
        }
        return elements;
    }

    /// The elements joined into one electric group by the scheme command.
    std::shared_ptr<ElectricGroup> groupElectrically(DesignerElectric* electric, const Elements& elements)
    {
        // Executed directly on the command instead of through bench.run. A result other than
        // EXECUTED is a non-fatal failure and getGroup() is returned all the same, so a caller
        // that goes on to use the group should assert on the pointer first.
        auto grouping = std::make_shared<cmd::GroupElectricalElements>(elements, electric);
        EXPECT_EQ(grouping->executeNow(), cmd::EXECUTED);
        return grouping->getGroup();
    }

    std::shared_ptr<SelectionManager> selector() const { return bench.project->selector(); }
    bool selected(const std::shared_ptr<Object3D>& object) const
    {
        // The list holds shared pointers, so contains compares identity: only this very object
        // counts, and a member does not count just because its group is selected.
        return selector()->getSelectedObjects3D().contains(object);
    }

    // Index 0 is the first scheme and index 1 the second. Both stay null until SetUp has passed
    // its skip check.
    DesignerElectric* electrics[2] = {nullptr, nullptr};
};

/// A real sheet designer on the bench's project showing the three-page sheet.
class SheetGroups : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This is a static of Sheet and so shared by every sheet in the process; it is set before
        // the sheet and its designer are built.
        Sheet::calibrationMultiplier = sheetview::CALIBRATED;
        settings.set(QStringLiteral("General/Enable animations"), false);
        fixture = addThreePageSheet(*bench.project);
        // The designer takes fixture.sheet, so the sheet has to be in place first. The manager
        // then receives only a raw pointer, and TearDown must withdraw it.
        sheetDesigner = std::make_unique<DesignerSheet>(bench.project, fixture.sheet, nullptr, nullptr);
        bench.manager.addActiveDesigner(sheetDesigner.get());
    }

    void TearDown() override
    {
        // The order matters: pending work of the manager is waited for, then the manager forgets
        // the designer, and only then is the designer destroyed. Resetting it earlier would leave
        // the manager with a dangling pointer.
        waitDrained(bench.manager);
        bench.manager.removeActiveDesigner(sheetDesigner.get());
        sheetDesigner.reset();
    }

    std::shared_ptr<GroupSheet> onlyGroup() const
    {
        std::shared_ptr<GroupSheet> found;
        // The loop does not stop at the first hit: with several groups on the sheet the last one
        // in component order is returned, and with none the result is null. Tests with nested
        // groups therefore ask the command for its group instead.
        for (const auto& component : *fixture.sheet->getComponents())
            if (component->getType() == SheetComponent::SCT_GROUP_SHEET_TYPE)
                found = std::dynamic_pointer_cast<GroupSheet>(component);
        return found;
    }

    // Members are destroyed in reverse order of declaration, so the designer and the fixture go
    // before the bench whose project they use, and the settings and statics outlive all three.
    // Keep this order when adding members.
    sheetview::SheetStatics statics;
    viewtest::SettingsScope settings;
    Bench bench;
    ThreePageSheet fixture;
    std::unique_ptr<DesignerSheet> sheetDesigner;
};

} // namespace

// ------------------------------------------------------------------------------ composition groups

TEST_F(GroupsOnDesigners, twoTopLevelCompositionsBecomeASelectedGroupThatUndoAndRedoKeep)
{
    auto f = addCompositions3D(*bench.project);
    // Adding the compositions may already have marked the project as changed; clearing the flag
    // here makes the bit checked below come from the grouping alone.
    bench.project->resetChangedFlag();
    auto command = std::make_shared<cmd::GroupElements>(Objects{f.user, f.child, f.library}, container, designer);

    bench.run(command);
    const auto group = command->getCompositionGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getGroupedObjects(), (Objects{f.user, f.library})) << "the sub-composition is dropped";
    // The command reports the filtered list, not the one it was constructed with: three objects go
    // in and two come out, in their original order.
    EXPECT_EQ(command->getObjects3D(), (Objects{f.user, f.library}));
    EXPECT_TRUE(bench.project->getCompositionGroups().contains(group));
    EXPECT_TRUE(f.user->isGrouped());
    EXPECT_FALSE(f.child->isGrouped());
    EXPECT_EQ(f.child->getParentComposition(), f.parent);
    EXPECT_TRUE(selected(group));
    EXPECT_FALSE(selected(f.user));
    // Only the lowest bit is tested, so other change bits may be set without failing the check.
    EXPECT_EQ(bench.project->getChangedFlag() & 0x1u, 0x1u) << "grouping changes the 3D assembly";
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Group"));

    bench.undo();
    // The test's own shared pointer keeps the group alive while it is out of the project, so the
    // object that redo inserts can be compared with it by identity.
    EXPECT_FALSE(bench.project->getCompositionGroups().contains(group));
    EXPECT_FALSE(f.user->isGrouped());
    EXPECT_TRUE(selected(f.user));
    EXPECT_TRUE(selected(f.library));
    EXPECT_FALSE(selected(group));

    bench.redo();
    ASSERT_TRUE(bench.project->getCompositionGroups().contains(group)) << "redo refills the same group object";
    EXPECT_EQ(group->getGroupedObjects(), (Objects{f.user, f.library}));
    EXPECT_TRUE(selected(group));
}

TEST_F(GroupsOnDesigners, groupAndUngroupGiveBackTheBytes)
{
    struct Case
    {
        const char* name;
        // A factory instead of a finished command, because the command needs objects that exist
        // only once the compositions of its case have been added.
        std::function<std::shared_ptr<cmd::Base>(const Compositions3D&)> make;
    };
    const QList<Case> cases = {
        {"group two compositions and a group",
         [&](const Compositions3D& f) {
             return std::make_shared<cmd::GroupElements>(Objects{f.library, f.group, f.user}, container, designer);
         }},
        {"ungroup",
         [&](const Compositions3D& f) { return std::make_shared<cmd::UngroupElements>(f.group, container, designer); }},
        {"ungroup a group that is not the last object",
         [&](const Compositions3D& f) {
             // The extra composition is added while the argument of checkUndoRedo is evaluated, so
             // it already belongs to the state that undo must restore. As the snapshot compares
             // order, an undo that merely appended the group at the end would fail.
             bench.project->addComposition(boxComposition(QStringLiteral("after the group"), 4.0), false);
             return std::make_shared<cmd::UngroupElements>(f.group, container, designer);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs once per case on the same project, so a later case also works among the objects
        // that earlier cases added.
        auto f = addCompositions3D(*bench.project);
        checkUndoRedo(bench, c.make(f), [&] { return unselectedSnapshot(*bench.project); });
    }
}

TEST_F(GroupsOnDesigners, fewerThanTwoGroupableObjectsGroupNothingAndRecordNothing)
{
    auto f = addCompositions3D(*bench.project);
    // The full snapshot is used here, selection marks included: a refused grouping must not even
    // move the selection.
    const Snapshot before = snapshot(*bench.project);
    // Each list shrinks to fewer than two groupable objects. For {f.user, f.grouped1} the grouped
    // one falls away and one is left, {f.user, f.user} counts as one object, and the empty list
    // gives zero.
    const QList<Objects> selections = {
        {f.user, f.grouped1}, // one free composition and one that is grouped already
        {f.child, f.library}, // a sub-composition and one free composition
        {f.user},
        {f.user, f.user}, // one composition twice
        {},
    };
    for (const Objects& selection : selections) {
        auto command = std::make_shared<cmd::GroupElements>(selection, container, designer);
        bench.run(command);
        // The status is a set of bits, so it is masked before the comparison and other bits do not
        // matter.
        EXPECT_EQ(command->getStatus() & cmd::STATUS_NOT_EXECUTED, cmd::STATUS_NOT_EXECUTED);
        EXPECT_FALSE(command->getCompositionGroup());
    }
    // Nothing is undone or cleared inside the loop, so this single check covers all the
    // selections: one recorded step from any of them would show here.
    EXPECT_FALSE(bench.projectHistory()->isUndo());
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

TEST_F(GroupsOnDesigners, ungroupingReturnsTheMembersSelectedAndUndoRebuildsTheSameGroup)
{
    auto f = addCompositions3D(*bench.project);
    bench.project->resetChangedFlag();
    auto command = std::make_shared<cmd::UngroupElements>(f.group, container, designer);
    bench.run(command);
    EXPECT_FALSE(bench.project->getCompositionGroups().contains(f.group));
    EXPECT_FALSE(f.grouped1->isGrouped());
    EXPECT_TRUE(selected(f.grouped1));
    EXPECT_TRUE(selected(f.grouped2));
    EXPECT_EQ(bench.project->getChangedFlag() & 0x1u, 0x1u) << "ungrouping changes the 3D assembly";
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Ungroup"));

    bench.undo();
    ASSERT_TRUE(bench.project->getCompositionGroups().contains(f.group));
    // List equality also compares the order, so the undo has to put grouped1 before grouped2
    // again, not just bring both back.
    EXPECT_EQ(f.group->getGroupedObjects(), (Objects{f.grouped1, f.grouped2}));
    EXPECT_EQ(f.group->getName(), QStringLiteral("the group"));
    EXPECT_TRUE(selected(f.group));
}

// --------------------------------------------------------------------- symbols on electric schemes

TEST_F(GroupsOnDesigners, theSchemesOnWhichTheGroupedCompositionsSymbolsCouldBeGrouped)
{
    const auto a = device(QStringLiteral("a"), 5.0);
    const auto b = device(QStringLiteral("b"), 6.0);
    const auto c = device(QStringLiteral("c"), 7.0);
    const Elements onFirst = place(electrics[0], {a, b, c});
    place(electrics[1], {a, c}); // b has no symbol on the second scheme

    // The command is never run; these queries work on the selection passed to the constructor.
    cmd::GroupElements grouping(Objects{a, b, c}, container, designer);
    // The first scheme qualifies because a, b and c all have an element there. The second has
    // elements for only two of the three and is left out.
    EXPECT_EQ(grouping.getElectricSchemesToGroupSymbols(), QList<DesignerElectric*>{electrics[0]});
    EXPECT_EQ(grouping.getElectricElementsToGroup(electrics[0]), onFirst);
    // The result runs parallel to the selection: entry i belongs to composition i, so the missing
    // b shows as a null pointer at index 1. Callers must check the entries before using them.
    const Elements onSecond = grouping.getElectricElementsToGroup(electrics[1]);
    ASSERT_EQ(onSecond.size(), 3) << "an empty entry stands for a composition without an element";
    EXPECT_FALSE(onSecond.at(1));

    auto f = addCompositions3D(*bench.project);
    // Device a has an element on both schemes, yet one composition group in the selection is
    // enough to leave no scheme at all.
    cmd::GroupElements withGroup(Objects{a, f.group}, container, designer);
    EXPECT_TRUE(withGroup.getElectricSchemesToGroupSymbols().isEmpty()) << "a composition group in the selection";
    // The same three compositions that gave the first scheme above give an empty list once there
    // is no container to list the designers.
    cmd::GroupElements noContainer(Objects{a, b, c}, nullptr, designer);
    EXPECT_TRUE(noContainer.getElectricSchemesToGroupSymbols().isEmpty());
}

TEST_F(GroupsOnDesigners, ungroupingAsksOnceForTwoSchemesAndYesDissolvesBothElectricGroups)
{
    const QList<CompositionPtr> devices = {device(QStringLiteral("a"), 5.0), device(QStringLiteral("b"), 6.0),
                                           device(QStringLiteral("c"), 7.0)};
    // Entry i is the group on electrics[i]; the loops below use one index for both. Each group
    // joins the elements of all three devices, which is the condition for the question.
    const auto electricGroups =
        QList<std::shared_ptr<ElectricGroup>>{groupElectrically(electrics[0], place(electrics[0], devices)),
                                              groupElectrically(electrics[1], place(electrics[1], devices))};
    ASSERT_TRUE(electricGroups[0] && electricGroups[1]);
    auto grouping =
        std::make_shared<cmd::GroupElements>(Objects{devices[0], devices[1], devices[2]}, container, designer);
    bench.run(grouping);
    const auto group = grouping->getCompositionGroup();
    ASSERT_TRUE(group);
    const Snapshot grouped = unselectedSnapshot(*bench.project);

    // Has to exist before the command runs, since the modal question opens and must be answered
    // while bench.run is still under way.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    auto ungrouping = std::make_shared<cmd::UngroupElements>(group, container, designer);
    bench.run(ungrouping);
    ASSERT_EQ(answerer.seen.size(), 1) << "one question for both schemes";
    EXPECT_EQ(answerer.seen.first().text, ungroupQuestion);
    EXPECT_TRUE(answerer.seen.first().title.isEmpty());
    EXPECT_EQ(answerer.seen.first().defaultButton, QMessageBox::Yes);
    EXPECT_EQ(ungrouping->getPreRelationCommands().size(), 2) << "one electric ungrouping per scheme";
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(electrics[i]->getElectricScheme()->getElectricGroups().contains(electricGroups[i]));
        for (const auto& composition : devices) {
            // Dissolving the electric group must leave the symbols themselves on the scheme: the
            // element is still found through its composition and is merely no longer grouped.
            const auto element = electrics[i]->getElectricScheme()->getElectricElement(composition);
            ASSERT_TRUE(element);
            EXPECT_FALSE(element->isGrouped());
        }
    }
    EXPECT_FALSE(bench.project->getCompositionGroups().contains(group));
    const Snapshot ungrouped = unselectedSnapshot(*bench.project);

    // A single undo has to bring back the composition group and both electric groups, because the
    // electric ungroupings belong to the same step.
    bench.undo();
    EXPECT_TRUE(bench.project->getCompositionGroups().contains(group));
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(electrics[i]->getElectricScheme()->getElectricGroups().contains(electricGroups[i]))
            << "undo restores the electric group of scheme " << i;
    EXPECT_TRUE(sameSnapshot(grouped, unselectedSnapshot(*bench.project)));

    bench.redo();
    EXPECT_TRUE(sameSnapshot(ungrouped, unselectedSnapshot(*bench.project)));
    // The second undo shows that the redo left the command in a state that can be undone again.
    bench.undo();
    EXPECT_TRUE(sameSnapshot(grouped, unselectedSnapshot(*bench.project)));
    EXPECT_EQ(answerer.seen.size(), 1) << "undo and redo replay without asking";
}

TEST_F(GroupsOnDesigners, answeringNoLeavesEveryElectricGroup)
{
    const QList<CompositionPtr> devices = {device(QStringLiteral("a"), 5.0), device(QStringLiteral("b"), 6.0),
                                           device(QStringLiteral("c"), 7.0)};
    for (DesignerElectric* electric : electrics)
        ASSERT_TRUE(groupElectrically(electric, place(electric, devices)));
    auto grouping =
        std::make_shared<cmd::GroupElements>(Objects{devices[0], devices[1], devices[2]}, container, designer);
    bench.run(grouping);

    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    auto ungrouping = std::make_shared<cmd::UngroupElements>(grouping->getCompositionGroup(), container, designer);
    bench.run(ungrouping);
    EXPECT_EQ(answerer.seen.size(), 1);
    // Answering No adds no electric ungrouping to the command, but it does not cancel the command:
    // the composition group is still dissolved, as the last check shows.
    EXPECT_TRUE(ungrouping->getPreRelationCommands().isEmpty());
    for (DesignerElectric* electric : electrics)
        EXPECT_EQ(electric->getElectricScheme()->getElectricGroups().size(), 1);
    EXPECT_FALSE(bench.project->getCompositionGroups().contains(grouping->getCompositionGroup()));
}

TEST_F(GroupsOnDesigners, nothingIsAskedWhenTheSymbolsAreNotOneElectricGroup)
{
    const QList<CompositionPtr> devices = {device(QStringLiteral("a"), 5.0), device(QStringLiteral("b"), 6.0),
                                           device(QStringLiteral("c"), 7.0), device(QStringLiteral("d"), 8.0)};
    // First scheme: a and b in one electric group, c and d in another. Second scheme: a, b and c
    // grouped, d has no symbol there.
    const Elements first = place(electrics[0], devices);
    // All four devices have symbols here, but they are split two and two, so no single electric
    // group matches the composition group {a, b, c, d}.
    groupElectrically(electrics[0], {first[0], first[1]});
    groupElectrically(electrics[0], {first[2], first[3]});
    // Here there is one electric group, but it covers three of the four devices, so this scheme
    // gives no reason to ask either.
    groupElectrically(electrics[1], place(electrics[1], {devices[0], devices[1], devices[2]}));
    auto grouping = std::make_shared<cmd::GroupElements>(Objects{devices[0], devices[1], devices[2], devices[3]},
                                                         container, designer);
    bench.run(grouping);

    // Set to Yes on purpose: if the question did appear, the answer would dissolve electric groups
    // and the counts of 2 and 1 below would change as well.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    bench.run(std::make_shared<cmd::UngroupElements>(grouping->getCompositionGroup(), container, designer));
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_EQ(electrics[0]->getElectricScheme()->getElectricGroups().size(), 2);
    EXPECT_EQ(electrics[1]->getElectricScheme()->getElectricGroups().size(), 1);
}

// ------------------------------------------------------------------------------------- sheet groups

TEST_F(SheetGroups, sheetComponentsGroupIntoOneGroupThatUndoAndRedoKeep)
{
    const SheetList members{fixture.components[0], fixture.components[2]};
    auto command = std::make_shared<cmd::GroupElements>(members, sheetDesigner.get());
    bench.run(command);
    const auto group = onlyGroup();
    ASSERT_TRUE(group);
    EXPECT_EQ(command->getSheetGroup(), group);
    EXPECT_EQ(group->getGroupedComponents(), members);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Group sheet components"));

    bench.undo();
    // The group has left the sheet, but the local pointer still holds it, which lets the check
    // after the redo tell the same object from a new one with equal members.
    EXPECT_FALSE(onlyGroup());
    EXPECT_FALSE(fixture.components[0]->isGrouped());
    bench.redo();
    EXPECT_EQ(onlyGroup(), group) << "redo refills the same group";
    EXPECT_TRUE(fixture.components[0]->isGrouped());

    // The round trip starts from the redone state, where the group is on the sheet again. It
    // compares the unfiltered snapshot, unlike the composition group tests.
    checkUndoRedo(bench, std::make_shared<cmd::UngroupElements>(group, sheetDesigner.get()),
                  [&] { return snapshot(*bench.project); });
}

// A group that is not last on the sheet and is selected: dissolving it frees its selection frame, and the
// undo puts it back where it stood, so the stored sheet is the one of before byte for byte.
TEST_F(SheetGroups, undoingAnUngroupPutsTheGroupBackInItsPlace)
{
    bench.run(std::make_shared<cmd::GroupElements>(SheetList{fixture.components[0], fixture.components[2]},
                                                   sheetDesigner.get()));
    const auto group = onlyGroup();
    ASSERT_TRUE(group);
    // Another component comes after the group.
    fixture.sheet->removeComponent(fixture.components[1]);
    fixture.sheet->addComponent(fixture.components[1]);
    const int place = fixture.sheet->findIndex(group);
    // Guards the point of the test: if the group were last, an undo that simply appended it would
    // pass too. With five components, for example, the index must be below 4.
    ASSERT_LT(place, fixture.sheet->getComponents()->size() - 1);
    // Selecting comes before the snapshot, so the selection is part of the state that undo must
    // give back. It also creates the frame whose removal is checked below.
    bench.project->selector()->selectSheetComponent(group, SelectionManager::SelectionMode(0));
    ASSERT_TRUE(group->getGraphicsSelectionRect());
    const auto before = snapshot(*bench.project);

    bench.run(std::make_shared<cmd::UngroupElements>(group, sheetDesigner.get()));
    EXPECT_FALSE(fixture.sheet->getComponents()->contains(group));
    EXPECT_FALSE(group->isSelected());
    EXPECT_FALSE(group->getGraphicsSelectionRect()) << "the frame leaves the scene with the group";
    EXPECT_FALSE(bench.project->selector()->getSelectedSheetComponents()->contains(group));

    bench.undo();
    // Compared with the index noted before the ungrouping, so a failure names the wrong position
    // directly instead of only reporting different bytes.
    EXPECT_EQ(fixture.sheet->findIndex(group), place);
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    bench.redo();
    EXPECT_FALSE(fixture.sheet->getComponents()->contains(group));
    bench.undo();
    EXPECT_EQ(fixture.sheet->findIndex(group), place);
}

// Descriptions and their arrows never join a group: a selection with them groups only the others, and
// one with fewer than two of those groups nothing; a redo then gives the very group of the first run.
TEST_F(SheetGroups, componentsThatCannotBeGroupedAreLeftOutAndTheRedoGivesTheSameBytes)
{
    auto arrow = std::make_shared<DescriptionArrowSheet>();
    auto description = std::make_shared<TechnicalDescriptionSheet>();
    fixture.sheet->addComponent(arrow);
    fixture.sheet->addComponent(description);
    struct Case
    {
        const char* name;
        SheetList selected;
        int members; ///< 0: nothing is grouped or recorded
    };
    const Case cases[] = {
        {"an arrow and a description", {arrow, description}, 0},
        {"a component and an arrow", {fixture.components[0], arrow}, 0},
        {"two components and a description", {fixture.components[0], description, fixture.components[2]}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without clearing, a step recorded by an earlier case would make the check for an empty
        // history fail in a later one.
        bench.projectHistory()->clearCommandList();
        const auto before = snapshot(*bench.project);
        auto command = std::make_shared<cmd::GroupElements>(c.selected, sheetDesigner.get());
        // A refused grouping leaves no step in the history, so there is nothing for an undo and
        // redo round trip to work on; the command is run once and the state must simply be
        // unchanged.
        if (c.members == 0) {
            bench.run(command);
            EXPECT_FALSE(onlyGroup());
            EXPECT_FALSE(bench.projectHistory()->isUndo()) << "nothing recorded";
            EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
            continue;
        }
        checkUndoRedo(bench, command, [&] { return snapshot(*bench.project); });
        // Relies on checkUndoRedo leaving the command undone. The redo brings the group back for
        // counting, two members out of three selected components, and the undo after it removes
        // the group again.
        bench.redo();
        ASSERT_TRUE(onlyGroup());
        EXPECT_EQ(onlyGroup()->getGroupedComponents().size(), c.members);
        bench.undo();
    }
}

// A group inside another: dissolving it hands its members to the outer group, and the undo takes them
// back into the very group, which stands again where it stood among the outer group's members.
TEST_F(SheetGroups, undoingTheUngroupOfAGroupInsideAnotherGivesBackTheSameBytes)
{
    auto inner = std::make_shared<cmd::GroupElements>(SheetList{fixture.components[0], fixture.components[1]},
                                                      sheetDesigner.get());
    bench.run(inner);
    ASSERT_TRUE(inner->getSheetGroup());
    // The inner group is asked for only after its command has run, because grouping is what
    // creates it. The outer group then has two members: that group and the third component.
    bench.run(std::make_shared<cmd::GroupElements>(SheetList{inner->getSheetGroup(), fixture.components[2]},
                                                   sheetDesigner.get()));
    // Makes sure the groups are really nested; otherwise the round trip below would only repeat
    // the case of a group standing directly on the sheet.
    ASSERT_TRUE(inner->getSheetGroup()->isGrouped());

    checkUndoRedo(bench, std::make_shared<cmd::UngroupElements>(inner->getSheetGroup(), sheetDesigner.get()),
                  [&] { return snapshot(*bench.project); });
    // After the round trip the inner group must again be a member of the outer one and hold its
    // own two components in their old order.
    EXPECT_TRUE(inner->getSheetGroup()->isGrouped());
    EXPECT_EQ(inner->getSheetGroup()->getGroupedComponents(),
              (SheetList{fixture.components[0], fixture.components[1]}));
}

// One component makes no group: nothing is done and nothing is recorded.
TEST_F(SheetGroups, groupingOneSheetComponentIsNotRecorded)
{
    // Covers both sizes below the minimum of two: one component and none at all.
    for (const SheetList& selection : {SheetList{fixture.components[1]}, SheetList{}}) {
        auto command = std::make_shared<cmd::GroupElements>(selection, sheetDesigner.get());
        bench.run(command);
        EXPECT_EQ(command->getStatus() & cmd::STATUS_NOT_EXECUTED, cmd::STATUS_NOT_EXECUTED);
    }
    EXPECT_FALSE(onlyGroup());
    EXPECT_FALSE(bench.projectHistory()->isUndo());
}
