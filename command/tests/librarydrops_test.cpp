// Compositions dropped from a real library folder and deleted again, with their symbols on two scheme
// designers: the library data base file is written by the library's own body writer and its part
// files by the composition writer, and the library manager loads the dropped compositions from it.
// A two-node symbol, a library composition holding a user child and a group of the private library
// are dropped and deleted; undo and redo give back the project's bytes. Seeded random sequences of
// drops and deletions are undone to the first bytes and redone to the last.
#include "support/benchschemedesigners.h"
#include "support/commandtestsupport.h"
#include "support/designercontainer.h"
#include "support/droplibrary.h"
#include "support/fixtures.h"
#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/electrictestsupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <random>

using namespace cmdtest;

namespace {

using Objects = QList<Object3DPtr>;

/// Bytes, visibility and order without the selection marks: an add selects what it adds and its undo
/// does not select again what was selected before, which a random sequence meets all the time.
Snapshot unselectedSnapshot(Project& project)
{
    // Only the display lines carry the marks. The pattern is anchored at the line's end, so a line
    // ending in " s1" loses just those three characters and the rest still counts in the
    // comparison.
    Snapshot shot = snapshot(project);
    for (QString& line : shot.display)
        line.remove(QRegularExpression(QStringLiteral(" s[01]$")));
    return shot;
}

/// The drop library (a relay with a two-node symbol, a cabinet holding a user child, a terminal) and
/// a project on a bench with two scheme designers on two schemes of the project.
class LibraryDrops : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { compositiontest::silenceKernel(); }

    // A failed ASSERT returns from here before the scheme designers exist. GoogleTest then skips
    // the test body but still calls TearDown, which is why that method tests each designer for
    // null.
    void SetUp() override
    {
        ASSERT_TRUE(library.ready()) << "the library folder was not read";
        relayCuid = library.relayCuid;
        cabinetCuid = library.cabinetCuid;
        terminalCuid = library.terminalCuid;
        addSchemeDesigners(bench, schemes, designers, container);
    }

    void TearDown() override
    {
        // The manager is waited for first, and each designer is taken off it while still alive:
        // the manager is handed raw pointers, and the unique_ptr members are destroyed only after
        // TearDown.
        waitDrained(bench.manager);
        for (auto& designer : designers)
            if (designer)
                bench.manager.removeActiveDesigner(designer.get());
    }

    // The tests count on each call giving an object of its own: the electric group test drops two
    // relays made from one cuid and then deletes only the first.
    static CompositionPtr stored(const CUID& cuid) { return DropLibrary::stored(cuid); }
    std::shared_ptr<CompositionGroup> privateGroup() { return library.privateGroup(); }

    // Builds the command without running it. It gets raw pointers to the bench's designer, the
    // library manager and the container, so all three must outlive the command.
    std::shared_ptr<cmd::AddObject3D> drop(const Objects& objects)
    {
        return std::make_shared<cmd::AddObject3D>(objects, &bench.designer, library.manager.get(), true, true,
                                                  &container, false);
    }

    // The concrete command type is returned, not the base, so that a test can read the removed
    // objects after the run. Passing the container lets the deletion reach the scheme designers as
    // well.
    std::shared_ptr<cmd::RemoveObject3D> deletion(const Objects& objects)
    {
        return std::make_shared<cmd::RemoveObject3D>(objects, &bench.designer, true, &container);
    }

    int elementsOn(int scheme) const { return schemes[scheme]->getElectricElements().size(); }
    int nodesOn(int scheme) const { return schemes[scheme]->getElectricNodes().size(); }

    // Declared before the bench and so destroyed after it: commands in the bench's history were
    // given the raw pointer of this library's manager.
    DropLibrary library;
    CUID relayCuid, cabinetCuid, terminalCuid;
    Bench bench;
    std::shared_ptr<ElectricScheme> schemes[2];
    // Destroyed before the schemes and the bench, since members go in reverse order of
    // declaration.
    std::unique_ptr<SchemeDesigner> designers[2];
    TestDesignerContainer container;
};

} // namespace

// The cases share one project. Each runs drop, deletion, two undos and two redos, and compares
// whole snapshots after every step back and forth, so an undo that restores the objects but
// changes their stored bytes fails too.
TEST_F(LibraryDrops, droppedAndDeletedWithTheirSymbolsAndUndoneByteForByte)
{
    struct Case
    {
        const char* name;
        // A function, not a list, so that the compositions are loaded when their case runs and not
        // while the table is built.
        std::function<Objects()> objects;
        int elements; ///< on each scheme after the drop
        // Called between the drop and the deletion, while the schemes still hold the symbols. An
        // ASSERT inside it leaves only the lambda; the deletion and the undos of the case still
        // run.
        std::function<void(const Objects&)> check;
    };
    const Case cases[] = {
        {"a two-node symbol", [&] { return Objects{stored(relayCuid)}; }, 1,
         [&](const Objects& dropped) {
             const auto relay = std::static_pointer_cast<Composition>(dropped.first());
             EXPECT_EQ(relay->getCompositionName(), QStringLiteral("relay")) << "loaded from the library file";
             EXPECT_EQ(relay->getModelsCount(), 1);
             for (const auto& scheme : schemes) {
                 // Guards the two index accesses below, which need both nodes to be there.
                 ASSERT_EQ(scheme->getElectricNodes().size(), 2);
                 EXPECT_EQ(scheme->getElectricNodes().at(0)->getNodeName(), QStringLiteral("1"));
                 EXPECT_EQ(scheme->getElectricNodes().at(1)->getNodeName(), QStringLiteral("2"));
                 // Compares the pointers and their order: the element must be connected to the
                 // very nodes the scheme lists, not to equal copies of them.
                 EXPECT_EQ(scheme->getElectricElement(relay)->getConnectedNodes(), scheme->getElectricNodes());
             }
         }},
        {"a library composition with a user child",
         [&] {
             // Two compositions are dropped, but one element per scheme is expected: the count is
             // of symbols, not of dropped objects. The cabinet must stay first, because the check
             // casts the first object.
             return Objects{stored(cabinetCuid), stored(terminalCuid)};
         },
         1,
         [&](const Objects& dropped) {
             const auto cabinet = std::static_pointer_cast<Composition>(dropped.first());
             ASSERT_EQ(cabinet->getCompositions().size(), 1);
             EXPECT_EQ(cabinet->getCompositions().first()->getCompositionName(), QStringLiteral("door"));
             // The child keeps its own origin: being loaded inside a library composition does not
             // make it a library part.
             EXPECT_FALSE(cabinet->getCompositions().first()->isFromLibrary());
         }},
        {"a group of the private library", [&] { return Objects{privateGroup()}; }, 2,
         [&](const Objects& dropped) {
             const auto group = std::static_pointer_cast<CompositionGroup>(dropped.first());
             EXPECT_TRUE(group->isFromPrivateLib());
             EXPECT_EQ(group->getAllCompositions().size(), 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case. After the first case the project holds what a redone deletion
        // left, and that state is the one the undo of this drop must give back.
        const Snapshot empty = snapshot(*bench.project);
        // Called once per case: the drop, the check and the deletion must all work on the same
        // objects, and a second call would load others.
        const Objects objects = c.objects();
        bench.run(drop(objects));
        const Snapshot dropped = snapshot(*bench.project);
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(elementsOn(s), c.elements);
            // Two nodes for each symbol: the private group with its 2 elements must bring 4 nodes
            // to each scheme.
            EXPECT_EQ(nodesOn(s), 2 * c.elements);
            EXPECT_TRUE(schemetest::consistentScheme(*schemes[s]));
        }
        c.check(objects);

        bench.run(deletion(objects));
        // Kept apart from the empty snapshot, as the redone deletion is compared with this one.
        // The test does not ask that deleting gives the same bytes as never having dropped.
        const Snapshot deleted = snapshot(*bench.project);
        for (int s = 0; s < 2; ++s) {
            EXPECT_EQ(elementsOn(s), 0) << "the symbols go with the compositions";
            EXPECT_EQ(nodesOn(s), 0);
        }
        EXPECT_TRUE(bench.project->getObjects3D().isEmpty());

        // The history goes back last command first, so this undo brings the compositions back and
        // the next one takes them out.
        bench.undo();
        EXPECT_TRUE(sameSnapshot(dropped, snapshot(*bench.project))) << "undo of the deletion";
        bench.undo();
        EXPECT_TRUE(sameSnapshot(empty, snapshot(*bench.project))) << "undo of the drop";
        bench.redo();
        EXPECT_TRUE(sameSnapshot(dropped, snapshot(*bench.project))) << "redo of the drop";
        bench.redo();
        EXPECT_TRUE(sameSnapshot(deleted, snapshot(*bench.project))) << "redo of the deletion";
        // The next case must not be able to undo into the commands of this one.
        bench.projectHistory()->clearCommandList();
    }
}

TEST_F(LibraryDrops, theUserChildOfALibraryCompositionStaysWhenDeletedAlone)
{
    const auto cabinet = stored(cabinetCuid);
    bench.run(drop({cabinet}));
    ASSERT_EQ(cabinet->getCompositions().size(), 1);
    const auto door = cabinet->getCompositions().first();
    const Snapshot before = snapshot(*bench.project);
    // Held in a variable because the list of removed objects is read from it after the run.
    auto command = deletion({door});
    bench.run(command);
    EXPECT_EQ(door->getParentComposition(), cabinet);
    EXPECT_TRUE(command->getRemovedObjects().isEmpty());
    // This has to take back the deletion, although it removed nothing. If it reached the drop
    // instead, the cabinet would be gone and the snapshots would differ.
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project))) << "not added a second time at the top level";
}

TEST_F(LibraryDrops, theOnlyMemberOfAnElectricGroupLeavesTheSchemeWithItsGroup)
{
    struct Case
    {
        const char* name;
        bool byCommand; ///< grouped by the grouping command (members leave the element list) or listed
        // Also deletes the second relay, which is in no group, so that one command handles a
        // grouped and an ungrouped element together.
        bool bothDeleted;
    };
    const Case cases[] = {
        {"a group whose member the scheme still lists", false, false},
        {"a group made by the grouping command", true, false},
        {"a group made by the grouping command, deleted with an ungrouped neighbour", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bench.projectHistory()->clearCommandList();
        // Every case ends with an undo that brings its relays back, so they are cleared out here.
        // These deletions stay in the history, but the undos below do not reach as far back as
        // them.
        for (const auto& object : bench.project->getObjects3D())
            bench.run(deletion({object}));
        const auto first = stored(relayCuid);
        const auto second = stored(relayCuid);
        bench.run(drop({first, second}));
        // Each scheme has its own element for the same relay, so the group is made once per
        // scheme.
        for (int s = 0; s < 2; ++s) {
            const auto element = schemes[s]->getElectricElement(first);
            if (c.byCommand) {
                // Recorded in the history, one command for each scheme, both on top of the drop.
                // The undo further down takes back only the deletion and must leave these
                // groupings in force.
                bench.run(std::make_shared<cmd::GroupElectricalElements>(
                    QList<std::shared_ptr<ElectricElement>>{element}, designers[s].get()));
            } else {
                // Made directly on the scheme, with no command, so no undo takes this group back.
                // The element also stays in the scheme's element list, unlike in the other branch.
                auto group = std::make_shared<ElectricGroup>();
                group->groupElements({element});
                schemes[s]->addElectricGroup(group);
            }
            ASSERT_EQ(schemes[s]->getElectricGroups().size(), 1);
        }
        // Taken after the grouping, so that the undo has to restore the groups and not only the
        // elements.
        const Snapshot before = snapshot(*bench.project);
        bench.run(deletion(c.bothDeleted ? Objects{first, second} : Objects{first}));
        const Snapshot after = snapshot(*bench.project);
        for (const auto& scheme : schemes) {
            EXPECT_TRUE(scheme->getElectricGroups().isEmpty());
            EXPECT_FALSE(scheme->getElectricElement(first)) << "the member went with its group";
            // A member grouped by the command is not in the element list, so its removal must not
            // leave a null entry there.
            EXPECT_FALSE(scheme->getElectricElements().contains(std::shared_ptr<ElectricElement>()));
            // Two relays give two elements per scheme. Deleting the first leaves 1, that of the
            // ungrouped second; deleting both leaves 0.
            EXPECT_EQ(scheme->getElectricElements().size(), c.bothDeleted ? 0 : 1);
            EXPECT_TRUE(schemetest::consistentScheme(*scheme));
        }
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
        for (const auto& scheme : schemes) {
            const auto element = scheme->getElectricElement(first);
            ASSERT_TRUE(element);
            // The group is searched by its member, so this fails if the element came back without
            // its group.
            const auto group = scheme->findElectricGroup(element);
            ASSERT_TRUE(group) << "back in its group";
            EXPECT_EQ(group->getElementsCount(), 1);
        }
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
        // A second undo shows that the redo recorded enough to be taken back again.
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    }
}

TEST_F(LibraryDrops, randomDropsAndDeletionsUndoToTheFirstBytesAndRedoToTheLast)
{
    int groupings = 0;
    // Fixed seeds make a failure repeatable. The engine's numbers are the same everywhere, but the
    // distributions and the shuffle may differ between standard libraries, so a seed need not give
    // the same steps on another platform.
    for (const unsigned seed : {7u, 47u, 4711u, 1u, 2u, 3u, 5u, 11u, 13u, 17u, 19u, 23u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // What the last seed left selected is no step of this one.
        bench.project->selector()->unselectAll();
        // Entry 0 is the state before the first step and entry i the one after i recorded steps,
        // so the list is always one longer than the number recorded. Later seeds start from the
        // objects earlier ones left.
        QList<Snapshot> states{unselectedSnapshot(*bench.project)};
        QStringList steps;
        int recorded = 0;
        for (int step = 0; step < 24; ++step) {
            const Objects present = bench.project->getObjects3D();
            // 4 groups elements, 0 and 1 drop, 2 and 3 delete. With nothing in the project a
            // deletion turns into a drop, so the draws below always have an object to pick.
            const int kind = std::uniform_int_distribution<int>(0, 4)(random);
            std::shared_ptr<cmd::Base> command;
            QString detail;
            if (kind == 4) {
                // An ungrouped element of a scheme becomes a one-member electric group, whose
                // composition's deletion takes group and element along. (A member of a larger group
                // only leaves it and stays in the scheme; its undo is the group commands' business.)
                const int s = int(random() & 1);
                QList<std::shared_ptr<ElectricElement>> loose;
                for (const auto& element : schemes[s]->getElectricElements())
                    if (!element->isGrouped())
                        loose << element;
                // The step is used up without a command, so 24 is the upper limit of recorded
                // steps and not their number.
                if (loose.isEmpty())
                    continue;
                std::shuffle(loose.begin(), loose.end(), random);
                // One or two elements, but no more than there are: with a single loose element a
                // draw of 2 becomes 1.
                const int count = std::min(int(loose.size()), std::uniform_int_distribution<int>(1, 2)(random));
                command = std::make_shared<cmd::GroupElectricalElements>(loose.mid(0, count), designers[s].get());
                detail = QStringLiteral(" on %1 of %2")
                             .arg(s)
                             .arg(loose.first()->getParentComposition()->getCompositionName());
            } else if (kind <= 1 || present.isEmpty()) {
                const int what = std::uniform_int_distribution<int>(0, 3)(random);
                Objects objects;
                if (what == 0)
                    objects = {stored(relayCuid)};
                else if (what == 1)
                    objects = {stored(cabinetCuid), stored(terminalCuid)};
                else if (what == 2)
                    objects = {privateGroup()};
                else
                    objects = {stored(terminalCuid), stored(relayCuid), stored(terminalCuid)};
                command = drop(objects);
            } else {
                // One or two objects, a top-level one or a composition inside a group.
                Objects objects;
                // An upper limit: the same object may be drawn twice and is then listed once.
                const int count = std::uniform_int_distribution<int>(1, 2)(random);
                for (int i = 0; i < count; ++i) {
                    Object3DPtr object = present.at(std::uniform_int_distribution<int>(0, present.size() - 1)(random));
                    // About half the drawn groups are replaced by their first member. A group
                    // drawn twice can therefore put both itself and its member into one deletion.
                    // An empty group stays as it is.
                    if (object->getObject3DType() == Object3D::COMPOSITION_GROUP_TYPE && (random() & 1)) {
                        const auto members = std::static_pointer_cast<CompositionGroup>(object)->getGroupedObjects();
                        if (!members.isEmpty())
                            object = members.first();
                    }
                    if (!objects.contains(object))
                        objects << object;
                }
                command = deletion(objects);
                // Described before the command runs, since the deletion may change whether an
                // object is grouped.
                for (const auto& object : objects)
                    detail += (object->getObject3DType() == Object3D::COMPOSITION_GROUP_TYPE
                                   ? QStringLiteral(" group")
                                   : QStringLiteral(" ") +
                                         std::static_pointer_cast<Composition>(object)->getCompositionName() +
                                         (object->isGrouped() ? QStringLiteral("(grouped)") : QString()));
            }
            bench.run(command);
            ASSERT_FALSE(command->getStatus() & cmd::STATUS_FAILED) << command->getErrorString().toStdString();
            // Such a command is taken to leave no entry in the history. Counting it would make the
            // undo loop below go one step too far and shift every later state.
            if (command->getStatus() & cmd::STATUS_NOT_EXECUTED)
                continue;
            ++recorded;
            states << unselectedSnapshot(*bench.project);
            steps << command->getName() + detail;
            if (kind == 4)
                ++groupings;
            for (const auto& scheme : schemes)
                ASSERT_TRUE(schemetest::consistentScheme(*scheme)) << "after step " << step;
        }
        // Every state on the way back and forth, so that a failure names the step.
        for (int i = recorded - 1; i >= 0; --i) {
            bench.undo();
            ASSERT_TRUE(sameSnapshot(states.at(i), unselectedSnapshot(*bench.project)))
                << "undone to state " << i << " of " << steps.join(QStringLiteral(", ")).toStdString();
        }
        // Nothing may be left to undo: the history must hold exactly the commands counted as
        // recorded.
        EXPECT_FALSE(bench.projectHistory()->isUndo());
        // The redos meet states 1, 2 and 3 in the same example; state 0 is where they start.
        for (int i = 1; i <= recorded; ++i) {
            bench.redo();
            ASSERT_TRUE(sameSnapshot(states.at(i), unselectedSnapshot(*bench.project)))
                << "redone to state " << i << " of " << steps.join(QStringLiteral(", ")).toStdString();
        }
        bench.projectHistory()->clearCommandList();
    }
    // Grouping depends on the draws and on loose elements being present, so without this check the
    // test could pass without ever trying it.
    EXPECT_GT(groupings, 0) << "no seed grouped elements on a scheme";
}
