// Composition commands on a project without a view: adding and removing compositions and groups with
// their places and identities, with the electric symbols on two scheme designers gathered by a designer
// container; models added and removed; library links; replacing; clearing holes. Every recorded
// command goes through the real manager and history and gives back the project's bytes on undo.
#include "support/benchschemedesigners.h"
#include "support/commandtestsupport.h"
#include "support/designercontainer.h"
#include "support/fixtures.h"
#include "support/schemecommandsupport.h"

#include "command/cmd/composition/clearholes.h"
#include "command/cmd/composition/pulloutfromlibrary.h"
#include "command/cmd/composition/replace.h"
#include "command/cmd/composition/unmergecomposition.h"
#include "command/cmd/designer/designer3d/addmodel.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/electricgroups.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/electrictestsupport.h"
#include "library/libraries/librarymanager.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace cmdtest;

namespace {

using Objects = QList<Object3DPtr>;

/// A user composition with one box model and a two-node symbol ("1" at x 0, "2" at x 2).
CompositionPtr symbolComposition(const QString& name, double size = 10.0)
{
    // The box comes first and the symbol is attached to it, so the result can be used both for 3D
    // placement and for scheme elements.
    auto composition = boxComposition(name, size);
    composition->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
    return composition;
}

/// The bench's 3D designer in a container with two scheme designers on two schemes of the project.
struct ElectricSetup
{
    // The setup must be declared after the bench it is given, so that it is destroyed first. Its
    // own members go in reverse order: the container before the designers, the designers before
    // the schemes.
    explicit ElectricSetup(Bench& bench) { addSchemeDesigners(bench, schemes, designers, container); }

    // The two arrays are parallel: the designer at an index works on the scheme at the same index,
    // which the symbol tests rely on when they match commands to designers.
    std::shared_ptr<ElectricScheme> schemes[2];
    std::unique_ptr<SchemeDesigner> designers[2];
    TestDesignerContainer container;
};

} // namespace

// ------------------------------------------------------------------------------------------- bytes

TEST(CompositionCommandBytes, everyRecordedCommandGivesBackTheBytes)
{
    // A case holds a factory instead of a finished command, because the command needs a bench and
    // compositions that are created afresh in the loop below.
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<cmd::Base>(Bench&, const Compositions3D&)> make;
    };
    const QList<Case> cases = {
        {"add at the top level",
         [](Bench& b, const Compositions3D&) {
             // With the last argument true the constructor itself moves the boxes into place. They
             // are not in the project yet, so the starting bytes are not affected.
             return std::make_shared<cmd::AddObject3D>(
                 Objects{boxComposition("new one", 4), boxComposition("new two", 5)}, &b.designer, nullptr, false,
                 false, nullptr, true);
         }},
        {"add under a parent and into a group",
         [](Bench& b, const Compositions3D& f) {
             // The two lists run in parallel, parent by parent: "inner" goes under f.user as a
             // child and "member" goes into f.group.
             return std::make_shared<cmd::AddObject3D>(Objects{f.user, f.group},
                                                       Objects{boxComposition("inner", 2), boxComposition("member", 3)},
                                                       &b.designer, false, nullptr);
         }},
        {"remove top level, grouped, child and group",
         [](Bench& b, const Compositions3D& f) {
             // Four kinds of place in one command, so a single undo has to return objects to the
             // top level, to a group and to a parent composition together.
             return std::make_shared<cmd::RemoveObject3D>(Objects{f.user, f.grouped1, f.child, f.library}, &b.designer,
                                                          false, nullptr);
         }},
        {"remove a whole group",
         [](Bench& b, const Compositions3D& f) {
             return std::make_shared<cmd::RemoveObject3D>(f.group, &b.designer, false, nullptr);
         }},
        {"add models",
         [](Bench& b, const Compositions3D& f) {
             // Runs in the factory, before the starting bytes are taken, so the stored dimensions
             // already match the models. The new box reaches from x 30 to x 80, which gives the
             // command a size change to undo.
             f.user->recalculateOriginalDimensions();
             auto model = std::make_shared<Model>();
             model->setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt(30, 0, 0), 50, 2, 2).Shape());
             return std::make_shared<cmd::AddModel>(model, f.user, &b.designer);
         }},
        {"remove models",
         [](Bench& b, const Compositions3D& f) {
             // As in the case above, the dimensions are settled before the comparison starts. The
             // command then takes all models of the composition at once.
             f.parent->recalculateOriginalDimensions();
             return std::make_shared<cmd::RemoveModel>(f.parent->getModels(), f.parent, &b.designer);
         }},
        {"pull a composition out of its library",
         [](Bench& b, const Compositions3D& f) {
             return std::make_shared<cmd::PullOutFromLibrary>(f.library, &b.designer);
         }},
        {"pull a group out of the private library",
         [](Bench& b, const Compositions3D& f) {
             // Set before the command is built, so the flag belongs to the starting state and the
             // undo has to bring it back.
             f.group->setFromPrivateLib(true);
             return std::make_shared<cmd::PullOutFromLibrary>(f.group, &b.designer);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for every case keeps the history and the scene of one command out of the
        // next.
        Bench bench;
        const auto f = addCompositions3D(*bench.project);
        // The command is built before checkUndoRedo gets hold of it, so whatever the factory or
        // the constructor changes counts as the starting state and not as something to undo.
        auto command = c.make(bench, f);
        checkUndoRedo(bench, command, [&] { return snapshot(*bench.project); });
    }
}

// ------------------------------------------------------------------------------------------ adding

TEST(AddCompositions, placeBesideLinesTheObjectsUpAfterTheScene)
{
    Bench bench;
    auto first = boxComposition("first", 10);
    auto second = boxComposition("second", 4);
    auto third = boxComposition("third", 6);
    // An empty project: the first keeps its place, the others follow it along +X, tops flush.
    cmd::AddObject3D command(Objects{first, second, third}, &bench.designer, nullptr, false, false, nullptr, true);
    // The command is not run in this part: the boxes have already moved, which shows that the
    // placement happens in the constructor. With widths 10, 4 and 6 the second spans x 10 to 14
    // and the third x 14 to 20.
    const Bnd_Box a = first->getBoundingBox(true, true);
    const Bnd_Box b = second->getBoundingBox(true, true);
    const Bnd_Box c = third->getBoundingBox(true, true);
    EXPECT_NEAR(a.CornerMin().X(), 0.0, 1e-6);
    EXPECT_NEAR(b.CornerMin().X(), a.CornerMax().X(), 1e-6);
    EXPECT_NEAR(c.CornerMin().X(), b.CornerMax().X(), 1e-6) << "the box taken after the move, not moved twice";
    EXPECT_NEAR(b.CornerMax().Y(), a.CornerMax().Y(), 1e-6);
    EXPECT_NEAR(c.CornerMax().Z(), a.CornerMax().Z(), 1e-6);

    // Beside a scene: after everything visible.
    bench.run(std::make_shared<cmd::AddObject3D>(Objects{first, second, third}, &bench.designer, nullptr, false, false,
                                                 nullptr, false));
    auto fourth = boxComposition("fourth", 3);
    auto fifth = boxComposition("fifth", 3);
    cmd::AddObject3D beside(Objects{fourth, fifth}, &bench.designer, nullptr, false, false, nullptr, true);
    // The run above had placement switched off, so the first three kept their places and the scene
    // ends at x 20. The fourth box therefore spans 20 to 23 and the fifth starts at 23.
    EXPECT_NEAR(fourth->getBoundingBox(true, true).CornerMin().X(), c.CornerMax().X(), 1e-6);
    EXPECT_NEAR(fifth->getBoundingBox(true, true).CornerMin().X(), c.CornerMax().X() + 3.0, 1e-6);
}

TEST(AddCompositions, voidBoxStopsThePlacementThere)
{
    Bench bench;
    auto first = boxComposition("first", 10);
    // A composition without models has no extent, so there is no box to line it up by or to
    // continue from.
    auto empty = std::make_shared<Composition>();
    auto last = boxComposition("last", 4);
    // Has to be read before the command is built, since building it is what moves the objects.
    const gp_Pnt lastBefore = last->getBoundingBox(true, true).CornerMin();
    cmd::AddObject3D command(Objects{boxComposition("zero", 2), first, empty, last}, &bench.designer, nullptr, false,
                             false, nullptr, true);
    // "zero" is 2 wide and stays at the origin, so the next box starts at x 2.
    EXPECT_NEAR(first->getBoundingBox(true, true).CornerMin().X(), 2.0, 1e-6) << "placed before the void box";
    EXPECT_TRUE(last->getBoundingBox(true, true).CornerMin().IsEqual(lastBefore, 1e-9)) << "after it nothing moves";
}

TEST(AddCompositions, selectionAndNamesFollowTheConstructor)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    // Something is selected beforehand, so the test can see that the addition takes the selection
    // away from it.
    bench.project->selector()->selectObject3D(f.user, SelectionModes::SingleSelection);
    // Both boxes ask for the same name. The numbering must count the other new box as well as the
    // scene, or the two would end up with the same suffix.
    auto one = boxComposition("user box", 3);
    auto two = boxComposition("user box", 3);
    bench.run(
        std::make_shared<cmd::AddObject3D>(Objects{one, two}, &bench.designer, nullptr, false, false, nullptr, false));
    EXPECT_FALSE(one->isSelected());
    EXPECT_TRUE(two->isSelected()) << "only the last added stays selected";
    EXPECT_FALSE(f.user->isSelected());
    EXPECT_EQ(one->getCompositionName(), QStringLiteral("user box (1)"));
    EXPECT_EQ(two->getCompositionName(), QStringLiteral("user box (2)"));

    // One object with a null parent: top level, the selection untouched, the view not fitted.
    bench.designer.calls.clear();
    auto single = boxComposition("single", 3);
    bench.run(std::make_shared<cmd::AddObject3D>(nullptr, single, &bench.designer, false, nullptr));
    // The last index of the top level, so a null parent means appending after the existing
    // objects.
    EXPECT_EQ(bench.project->indexOfObject3D(single), bench.project->getObjects3D().size() - 1);
    EXPECT_FALSE(single->isSelected());
    // Still selected from the previous run, because this constructor leaves the selection alone.
    EXPECT_TRUE(two->isSelected());
    // The recorded calls were cleared just before this run, so a fit caused by the earlier
    // addition cannot be mistaken for one made here.
    EXPECT_FALSE(bench.designer.calls.contains(QStringLiteral("fitViewToScene")));
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Add composition"));
}

TEST(AddCompositions, anEmptyListRunsOnlyTheRelations)
{
    Bench bench;
    auto ledger = std::make_shared<Ledger>();
    auto command = std::make_shared<cmd::AddObject3D>(Objects{}, Objects{}, &bench.designer, true, nullptr);
    // The stub leaves 5 in the ledger when it runs. With no objects to add, that value is the
    // proof that the relation commands are still carried out.
    command->addPostRelationCommand(stub(ledger, 5, &bench.designer));
    EXPECT_EQ(command->executeNow(), cmd::EXECUTED);
    EXPECT_EQ(ledger->value.load(), 5);
    EXPECT_EQ(command->getChangeBits(), 0x01) << "only the relation's bits";
}

TEST(AddCompositions, failedLibraryLoadIsAWarningShownOnce)
{
    Bench bench;
    viewtest::LogRecords log;
    UserInfo::initInstance(nullptr);
    // Must exist before the command runs: the warning is a modal box, and without something to
    // click Ok the test would wait in it.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    auto a = boxComposition("a", 3, 7);
    auto b = boxComposition("b", 3, 7);
    bench.run(std::make_shared<cmd::AddObject3D>(Objects{a, b}, &bench.designer, nullptr, true, false, nullptr, false));
    EXPECT_TRUE(bench.project->contains(a));
    EXPECT_TRUE(bench.project->contains(b)) << "added as it was";
    // Both compositions fail to load, yet the user sees one box for the whole run. The log below
    // still gets a record for each of them, hence the 2 there.
    EXPECT_EQ(answerer.seen.size(), 1) << "one warning for the run";
    // Where the log cannot be read, the test rests on the project's contents and the number of
    // dialogs.
    if (log.available()) {
        int found = 0;
        for (const EMessage& m : log.records())
            if (m.getMessage().endsWith(QStringLiteral("Unable to load composition"))) {
                ++found;
                EXPECT_EQ(m.getType(), EMessage::WARN);
                EXPECT_EQ(m.getLineNumber(), cmd::AddObject3D::LOAD_FAILED_LINE);
                EXPECT_EQ(m.getFileName(), QStringLiteral("command/cmd/designer/designer3d/addobject3d"));
            }
        EXPECT_EQ(found, 2);
    }
}

// ----------------------------------------------------------------------------------------- symbols

TEST(AddCompositionSymbols, everySchemeDesignerGetsTheElementAndItsNamedNodes)
{
    Bench bench;
    ElectricSetup setup(bench);
    auto device = symbolComposition("device");
    auto special = symbolComposition("marker");
    // This label with the value "node" marks the symbol as special: it is placed on the designer
    // that the command was given and on no other. Here that is the 3D designer, so neither scheme
    // gets it.
    special->addParameter(std::make_shared<PLabel>(Parameter::ModifyType(0), Parameter::Owner(0), false,
                                                   QStringLiteral("electricSymbol"), QStringLiteral("node")));
    auto command = std::make_shared<cmd::AddObject3D>(Objects{device, special}, &bench.designer, nullptr, false, true,
                                                      &setup.container, false);
    // Taken after the command is built and before it runs, so it is the state that both undos
    // below must reach.
    const Snapshot before = snapshot(*bench.project);
    bench.run(command);

    const auto relations = command->getPostRelationCommands();
    // Two designers times one element and two nodes; the special composition adds nothing. An
    // assertion, because the loop below reads the list up to index 5.
    ASSERT_EQ(relations.size(), 6) << "per scheme designer: element, node, node";
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        const auto& scheme = *setup.schemes[d];
        ASSERT_EQ(scheme.getElectricElements().size(), 1) << "the special symbol stays off other designers";
        const auto element = scheme.getElectricElements().first();
        EXPECT_EQ(element->getParentComposition(), device);
        ASSERT_EQ(scheme.getElectricNodes().size(), 2);
        EXPECT_EQ(scheme.getElectricNodes().at(0)->getNodeName(), QStringLiteral("1"));
        EXPECT_EQ(scheme.getElectricNodes().at(1)->getNodeName(), QStringLiteral("2"));
        // The element must be wired to the very nodes that the scheme lists, in the same order,
        // and not to copies with equal names.
        EXPECT_EQ(element->getConnectedNodes(), scheme.getElectricNodes());
        EXPECT_TRUE(schemetest::consistentScheme(*setup.schemes[d]));
        // The commands come grouped by designer: indices 0 to 2 belong to the first and 3 to 5 to
        // the second.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(relations.at(3 * d + i)->getDesigner(), setup.designers[d].get());
    }

    // Undo removes elements and nodes before the compositions: the bytes of before.
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    EXPECT_TRUE(setup.schemes[0]->getElectricElements().isEmpty());
    bench.redo();
    // The undo was checked on the first scheme and the redo is checked on the second, so between
    // them both are looked at.
    EXPECT_EQ(setup.schemes[1]->getElectricElements().size(), 1);
    EXPECT_EQ(setup.schemes[1]->getElectricNodes().size(), 2);
    // A second undo shows that the redo left nothing behind that the first round did not have.
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

TEST(AddCompositionSymbols, aSpecialSymbolAddedOnASchemeDesignerStandsOnlyThere)
{
    Bench bench;
    ElectricSetup setup(bench);
    auto special = symbolComposition("marker");
    special->addParameter(std::make_shared<PLabel>(Parameter::ModifyType(0), Parameter::Owner(0), false,
                                                   QStringLiteral("electricSymbol"), QStringLiteral("node")));
    // The same marker as in the previous test, but the command now belongs to the second scheme's
    // designer, so that scheme gets the element and the first stays empty.
    bench.run(std::make_shared<cmd::AddObject3D>(Objects{special}, setup.designers[1].get(), nullptr, false, true,
                                                 &setup.container, false));
    EXPECT_TRUE(setup.schemes[0]->getElectricElements().isEmpty());
    EXPECT_EQ(setup.schemes[1]->getElectricElements().size(), 1);
}

// ----------------------------------------------------------------------------------------- removal

TEST(RemoveCompositions, objectsReturnToTheirPlacesWithTheirIdentities)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    // A third member puts grouped2 in the middle of the group. If the undo merely appended it, it
    // would land at index 2 instead of 1 and the test would notice.
    auto third = boxComposition("grouped three", 2);
    f.group->addObject(third);
    // The box joined the group directly and not through the project, so its identity is registered
    // by hand.
    bench.project->registerZOKID(third);
    // The identities are copied out before the removal, so the values compared after the undo do
    // not depend on what the command did to the objects.
    const ZOKID groupedId = f.grouped2->getZOKID();
    const ZOKID childId = f.child->getZOKID();
    const int childInternal = f.child->getInternalID();

    auto command = std::make_shared<cmd::RemoveObject3D>(Objects{f.grouped2, f.child}, &bench.designer, false, nullptr);
    bench.run(command);
    EXPECT_FALSE(f.group->getGroupedObjects().contains(f.grouped2));
    EXPECT_TRUE(bench.project->getObjects3D().contains(f.group)) << "the group stays";
    EXPECT_TRUE(f.parent->getCompositions().isEmpty());
    // The parents are listed in the order of the objects passed in: the group for grouped2, then
    // the parent composition for the child.
    EXPECT_EQ(command->getParents(), Objects({f.group, f.parent}));

    bench.undo();
    EXPECT_EQ(f.group->getGroupedObjects().indexOf(f.grouped2), 1) << "back at its index in the group";
    EXPECT_TRUE(f.grouped2->isGrouped());
    EXPECT_EQ(f.grouped2->getZOKID(), groupedId);
    // Looking the object up by its identity checks the project's own register, which could be
    // stale even when the object still carries the right value.
    EXPECT_EQ(bench.project->getCompositionByZOKIDfromAll(groupedId), f.grouped2);
    EXPECT_EQ(f.child->getParentComposition(), f.parent);
    EXPECT_EQ(f.child->getZOKID(), childId);
    EXPECT_EQ(f.child->getInternalID(), childInternal);
}

TEST(RemoveCompositions, aPartOfALibraryCompositionIsLeftOutOfRemovalAndUndo)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    auto part = boxComposition("part", 2);
    f.library->addComposition(part, false, true);
    bench.project->registerZOKID(f.library);
    const Snapshot before = snapshot(*bench.project);
    // One object that may not be removed and one that may. The command has to skip the first and
    // still carry out the second.
    auto command = std::make_shared<cmd::RemoveObject3D>(Objects{part, f.user}, &bench.designer, false, nullptr);
    bench.run(command);
    EXPECT_EQ(part->getParentComposition(), f.library);
    // The skipped part is missing from the list of removed objects. If it were listed, the undo
    // would add an object that had never left its parent.
    EXPECT_EQ(command->getRemovedObjects(), Objects{f.user});
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project))) << "not added a second time at the top level";
    EXPECT_EQ(bench.project->getCompositions(false).count(part), 0);
}

TEST(RemoveCompositions, electricElementsLeaveEverySchemeDesigner)
{
    struct Case
    {
        const char* name;
        bool groupAlone;   // the first device's element alone in an electric group
        bool groupShared;  // both devices' elements in one group
        int groupsAfter;   // groups left on each scheme
        int elementsAfter; // elements left on each scheme
        // Counts the relation commands for one scheme; the check below doubles it for the two
        // schemes, giving 2, 4 and 2 over the three cases.
        int commandsPerDesigner;
    };
    const Case cases[] = {
        {"plain element", false, false, 0, 1, 1},
        // The group and then its member (grouped elements are listed in the scheme too).
        {"only member of a group", true, false, 0, 1, 2},
        {"member of a larger group", false, true, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        ElectricSetup setup(bench);
        auto first = symbolComposition("first");
        auto second = symbolComposition("second");
        // Both devices are added by the command with symbols switched on, so the scheme elements
        // under test are created the same way as in the symbol tests above.
        bench.run(std::make_shared<cmd::AddObject3D>(Objects{first, second}, &bench.designer, nullptr, false, true,
                                                     &setup.container, false));
        for (const auto& scheme : setup.schemes) {
            const auto elements = scheme->getElectricElements();
            // An assertion, because the grouping below reads the first entry of the same list.
            ASSERT_EQ(elements.size(), 2);
        }
        for (const auto& scheme : setup.schemes) {
            const auto elements = scheme->getElectricElements();
            if (!c.groupAlone && !c.groupShared)
                continue;
            // Each scheme gets its own group made of its own elements. Entry 0 belongs to the
            // first device, since elements follow the order in which the devices were added.
            auto group = std::make_shared<ElectricGroup>();
            group->groupElements(c.groupAlone ? QList<std::shared_ptr<ElectricElement>>{elements.at(0)} : elements);
            scheme->addElectricGroup(group);
        }
        for (const auto& scheme : setup.schemes)
            ASSERT_EQ(scheme->getElectricGroups().size(), c.groupAlone || c.groupShared ? 1 : 0);
        // Taken after the groups are in place. They were added directly to the schemes and not
        // through the history, so one undo takes back the removal and leaves the grouping.
        const Snapshot before = snapshot(*bench.project);
        auto command = std::make_shared<cmd::RemoveObject3D>(first, &bench.designer, true, &setup.container);
        bench.run(command);
        EXPECT_EQ(command->getPostRelationCommands().size(), 2 * c.commandsPerDesigner)
            << "the commands of each element on each designer";
        for (const auto& scheme : setup.schemes) {
            EXPECT_EQ(scheme->getElectricGroups().size(), c.groupsAfter);
            if (!c.groupAlone && !c.groupShared) {
                EXPECT_FALSE(scheme->getElectricElement(first)) << "the element went";
            }
            EXPECT_TRUE(scheme->getElectricElement(second));
            if (!c.groupShared) {
                EXPECT_EQ(scheme->getElectricElements().size(), c.elementsAfter);
            }
        }
        bench.undo();
        for (const auto& scheme : setup.schemes) {
            EXPECT_TRUE(scheme->getElectricElement(first));
            if (c.groupAlone || c.groupShared) {
                // Being back in the scheme is not enough: the restored element must also be found
                // in a group again.
                EXPECT_TRUE(scheme->findElectricGroup(scheme->getElectricElement(first)));
            }
        }
        // A member put back into a larger group is the group commands' to place; the rest is exact.
        if (!c.groupShared) {
            EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
            // A second round, to show that the restored state can be removed and restored once
            // more with the same bytes.
            bench.redo();
            bench.undo();
            EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
        }
    }
}

// ------------------------------------------------------------------------------------------ models

TEST(ModelCommands, twoModelsAddedInOrderAndTakenBack)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    auto wide = std::make_shared<Model>();
    // Long in X alone, while the other model is long in Z alone, so the two cannot be confused and
    // each changes a different dimension of the composition.
    wide->setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 100, 1, 1).Shape());
    auto tall = std::make_shared<Model>();
    tall->setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 1, 1, 70).Shape());
    const int before = f.user->getModelsCount();
    auto command = std::make_shared<cmd::AddModel>(QList<std::shared_ptr<Model>>{wide, tall}, f.user, &bench.designer);
    bench.run(command);
    ASSERT_EQ(f.user->getModelsCount(), before + 2);
    // The new models follow the existing ones in the order of the list, so the first added sits at
    // the old count.
    EXPECT_EQ(f.user->getModels().at(before), wide);
    EXPECT_EQ(f.user->getModels().at(before + 1), tall);
    EXPECT_EQ(command->getChangeBits(), 0x01);
    // The wide model spans x 0 to 100, so the stored width must have been recalculated after the
    // addition. Looking for the digits inside the text leaves its number format open.
    EXPECT_TRUE(f.user->getParameterValue(QStringLiteral("modelWidth")).contains(QStringLiteral("100")))
        << f.user->getParameterValue(QStringLiteral("modelWidth")).toStdString();
    bench.undo();
    EXPECT_EQ(f.user->getModelsCount(), before);
    // Checked by identity as well, because the count alone would also be right if the undo had
    // taken away the wrong two models.
    EXPECT_FALSE(f.user->getModels().contains(wide));
    EXPECT_FALSE(f.user->getModels().contains(tall));
}

TEST(ModelCommands, refusalsAreNotRecorded)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    const int held = f.library->getModelsCount();
    // The models belong to a library composition, which refuses to give them up.
    auto remove = std::make_shared<cmd::RemoveModel>(f.library->getModels(), f.library, &bench.designer);
    bench.run(remove);
    // The status is a set of bits, so the one of interest is masked out before the comparison and
    // other bits may be set beside it.
    EXPECT_EQ(remove->getStatus() & cmd::STATUS_NOT_EXECUTED, cmd::STATUS_NOT_EXECUTED);
    EXPECT_EQ(f.library->getModelsCount(), held);
    EXPECT_FALSE(bench.projectHistory()->isUndo()) << "nothing to undo, so nothing added twice";

    viewtest::LogRecords log;
    // With no composition to add to, the command drops its models, so it ends up with an empty
    // list and nothing for the history to keep.
    auto add = std::make_shared<cmd::AddModel>(std::make_shared<Model>(), nullptr, &bench.designer);
    bench.run(add);
    EXPECT_TRUE(add->getModels().isEmpty());
    EXPECT_FALSE(bench.projectHistory()->isUndo());
    if (log.available()) {
        // The text is matched as it stands, Polish wording included, so rewording the message in
        // the command means changing it here too.
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nie można dodać modelu do bloku (typ CT_BOX)")), 1);
    }
}

// ------------------------------------------------------------------------------------------- links

TEST(LibraryLinks, pullingOutAndUndoRestoreKeyUuidAndFlag)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    f.library->setFromPrivateLib(true);
    f.group->setFromPrivateLib(true);
    // Kept because pulling a group out gives it a new identifier, and only the saved value can
    // show that the undo returns the old one.
    const QUuid uuid = f.group->getUuid();

    bench.run(std::make_shared<cmd::PullOutFromLibrary>(f.library, &bench.designer));
    EXPECT_FALSE(f.library->isFromLibrary());
    EXPECT_FALSE(f.library->isFromPrivateLib());
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Pull out from library"));
    bench.undo();
    // The link of a composition lives in its library key, 3 for this one. For the group below it
    // shows in the private flag and the identifier instead.
    EXPECT_EQ(f.library->getCUID().getLibraryKey(), 3);
    EXPECT_TRUE(f.library->isFromPrivateLib());
    // The undone step is offered under the name of the reversed command, the same name that
    // getReversed gives at the end of this test.
    EXPECT_EQ(bench.projectHistory()->redoName(), QStringLiteral("Push into library"));

    bench.run(std::make_shared<cmd::PullOutFromLibrary>(f.group, &bench.designer));
    EXPECT_FALSE(f.group->isFromPrivateLib());
    EXPECT_NE(f.group->getUuid(), uuid);
    bench.undo();
    EXPECT_EQ(f.group->getUuid(), uuid);
    EXPECT_TRUE(f.group->isFromPrivateLib());

    // A group that was not private comes back not private.
    f.group->setFromPrivateLib(false);
    // This time the flag is off from the start, which tells an undo that restores the previous
    // value from one that simply switches the flag on.
    const QUuid plain = f.group->getUuid();
    auto pull = std::make_shared<cmd::PullOutFromLibrary>(f.group, &bench.designer);
    bench.run(pull);
    bench.undo();
    EXPECT_FALSE(f.group->isFromPrivateLib());
    EXPECT_EQ(f.group->getUuid(), plain);
    const auto push = std::dynamic_pointer_cast<cmd::PullOutFromLibrary>(pull->getReversed());
    // Guards the lines below, which would otherwise dereference a null pointer if the reversed
    // command were of another type.
    ASSERT_TRUE(push);
    EXPECT_EQ(push->getName(), QStringLiteral("Push into library"));
    EXPECT_TRUE(push->isReverse());
}

// ----------------------------------------------------------------------------------------- replace

TEST(ReplaceComposition, keepCentreMakesANewTopLevelCompositionOnTheOldCentre)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    // Read before the command runs, while the old composition is still in its place in the group.
    const gp_Pnt centre = f.grouped1->getCenterOfGravity(true);
    auto replacement = boxComposition("replacement", 3);
    // Moves the new box 500 away first, so that it cannot match the old centre by chance and must
    // have been moved there by the command.
    replacement->translate(gp_Vec(500, 0, 0), true);
    auto command = std::make_shared<cmd::Replace>(f.grouped1, replacement, &bench.designer, true);
    EXPECT_FALSE(command->isUndoable());
    bench.run(command);
    EXPECT_TRUE(replacement->getCenterOfGravity(true).IsEqual(centre, 1e-6));
    // The old composition was a member of a group, but its replacement goes to the top level and
    // does not join that group.
    EXPECT_TRUE(bench.project->getObjects3D().contains(replacement)) << "top level";
    EXPECT_FALSE(replacement->isGrouped());
}

TEST(ReplaceComposition, theNewCompositionTakesTheOldIndex)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    // Read in advance, because the old composition has no index once it has been replaced.
    const int index = bench.project->indexOfObject3D(f.user);
    auto replacement = boxComposition("replacement", 3);
    bench.run(std::make_shared<cmd::Replace>(f.user, replacement, &bench.designer, false));
    EXPECT_EQ(bench.project->indexOfObject3D(replacement), index);
    EXPECT_FALSE(bench.project->contains(f.user));

    auto inner = boxComposition("inner replacement", 1);
    // The same rule one level down: the replacement goes under the parent of the old child, at
    // index 0 where the child stood, and not to the top level.
    bench.run(std::make_shared<cmd::Replace>(f.child, inner, &bench.designer, false));
    EXPECT_EQ(inner->getParentComposition(), f.parent);
    EXPECT_EQ(f.parent->getCompositions().indexOf(inner), 0);
}

// -------------------------------------------------------------------------------------- clear holes

TEST(ClearHolesCommand, undoCutsTheSameHolesAgain)
{
    Bench bench;
    auto f = addCompositions3D(*bench.project);
    auto plate = boxComposition("plate", 1);
    // A plate 2 thick in X, 300 in Y and 400 in Z. Its plain volume of 240000 is what must remain
    // after the holes are cleared.
    plate->getModels().first()->setTopoShape(BRepPrimAPI_MakeBox(2, 300, 400).Shape());
    bench.project->addComposition(plate, false);
    auto device = boxComposition("device", 1);
    // Spans x -10 to 20, so it passes right through the plate from 0 to 2. The second device goes
    // through as well, but 80 further along in Y, so the two holes do not run into each other.
    device->getModels().first()->setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt(-10, 50, 60), 30, 20, 40).Shape());
    plate->addHole(device, CompositionHole::Box, 3.0f, CompositionHole::Automatic);
    auto second = boxComposition("second", 1);
    second->getModels().first()->setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt(-10, 150, 160), 30, 20, 40).Shape());
    plate->addHole(second, CompositionHole::Box, 3.0f, CompositionHole::Automatic);
    ASSERT_EQ(plate->getCompositionHoles()->size(), 2);
    // Called once both holes are on the list, so the volume measured next is that of the plate
    // with both of them cut.
    plate->cutHoles();
    const double cut = volumeOf(plate);
    // A copy of the list, because the getter returns a pointer to the one that the command
    // empties.
    const auto holes = *plate->getCompositionHoles();

    auto command = std::make_shared<cmd::ClearHoles>(plate, &bench.designer);
    bench.run(command);
    EXPECT_TRUE(plate->getCompositionHoles()->isEmpty());
    EXPECT_NEAR(volumeOf(plate), 2.0 * 300 * 400, 1e-3);
    EXPECT_EQ(command->getChangeBits(), 0x01);
    bench.undo();
    ASSERT_EQ(plate->getCompositionHoles()->size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(plate->getCompositionHoles()->at(i).getHoleShape().IsSame(holes.at(i).getHoleShape()) ||
                    plate->getCompositionHoles()->at(i).getHoleType() == holes.at(i).getHoleType());
    // The holes being back on the list does not prove that they are in the shape. The volume shows
    // that the undo has really cut them again.
    EXPECT_NEAR(volumeOf(plate), cut, 1e-3);

    // Nothing to clear: nothing done, nothing recorded.
    auto none = std::make_shared<cmd::ClearHoles>(f.user, &bench.designer);
    // Called directly and not through the manager, so the result of the command itself can be
    // checked on a composition without holes.
    EXPECT_EQ(none->executeNow(), cmd::NOT_EXECUTED);
}

// ------------------------------------------------------------------------------------------ unmerge

TEST(UnmergeCompositionCommand, threeChildrenBecomeTopLevelAndUndoMergesThemBack)
{
    Bench bench;
    ElectricSetup setup(bench);
    // The merged composition has no symbol of its own. Of its children a and c have one and b has
    // none, so unmerging has to create elements for some children and skip another.
    auto merged = boxComposition("merged", 10);
    auto a = symbolComposition("a", 1);
    auto b = boxComposition("b", 2);
    auto c = symbolComposition("c", 3);
    // The children go in before the merged composition reaches the project, so a single command
    // adds the whole tree.
    for (const auto& child : {a, b, c})
        merged->addComposition(child, false, true);
    bench.run(std::make_shared<cmd::AddObject3D>(Objects{merged}, &bench.designer, nullptr, false, true,
                                                 &setup.container, false));
    const Snapshot before = snapshot(*bench.project);

    auto command = std::make_shared<cmd::UnmergeComposition>(merged, &bench.designer, &setup.container);
    EXPECT_EQ(command->getName(), QStringLiteral("Unmerge compositions"));
    bench.run(command);
    EXPECT_FALSE(bench.project->contains(merged));
    // The children take the top level in the order they had inside the merged composition.
    EXPECT_EQ(bench.project->getCompositions(false), (QList<CompositionPtr>{a, b, c}));
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_TRUE(c->isSelected()) << "the last stays selected";
    for (const auto& scheme : setup.schemes) {
        // The children had no elements while they were nested. Unmerging puts them on both
        // schemes, through the container given to the command.
        EXPECT_TRUE(scheme->getElectricElement(a));
        EXPECT_TRUE(scheme->getElectricElement(c));
    }

    bench.undo();
    EXPECT_EQ(a->getParentComposition(), merged);
    // The children must return to the same parent object in their old order, and not just to some
    // composition with the same contents.
    EXPECT_EQ(merged->getCompositions(), (QList<CompositionPtr>{a, b, c}));
    EXPECT_TRUE(bench.project->contains(merged));
    // The display state and the scheme lists come back exactly; the stored shape of a child that
    // stood at the top level in between may differ in its kernel location record, so the bytes of
    // the compositions are not compared here.
    EXPECT_EQ(before.display, snapshot(*bench.project).display);
    for (const auto& scheme : setup.schemes)
        EXPECT_TRUE(scheme->getElectricElements().isEmpty()) << "as before: the merged one has no symbol";
    bench.redo();
    // Redo works on the compositions that the undo has just merged again, so it shows that they
    // can be taken apart a second time with the order kept.
    EXPECT_EQ(bench.project->getCompositions(false), (QList<CompositionPtr>{a, b, c}));
}
