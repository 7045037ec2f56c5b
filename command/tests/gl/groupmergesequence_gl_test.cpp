// Seeded random sequences of adding, removing, grouping, ungrouping and merging compositions on the
// real designers of a project, run through the manager and the history: undoing the whole sequence
// step by step gives back each earlier state byte for byte, and redoing it gives back each later one.
#include "support/commandroundtrip.h"
#include "support/commandtestsupport.h"
#include "support/designercontainer.h"
#include "support/designersfixture.h"
#include "support/fixtures.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/groupelements.h"
#include "command/cmd/mergecompositions.h"
#include "command/cmd/ungroupelements.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/tests/compositionshapes.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

using namespace cmdtest;

namespace {

/// Bytes, visibility and order; grouping moves the selection on purpose, so it is left out.
Snapshot unselectedSnapshot(Project& project)
{
    Snapshot shot = snapshot(project);
    for (QString& line : shot.display)
        line.remove(QRegularExpression(QStringLiteral(" s[01]$")));
    return shot;
}

class GroupMergeSequences : public DesignersOnBench
{
protected:
    template <typename T> static T pick(std::mt19937& random, const QList<T>& list)
    {
        return list.at(int(std::uniform_int_distribution<int>(0, list.size() - 1)(random)));
    }

    /// One random step, or null when the project offers nothing for the kind drawn.
    std::shared_ptr<cmd::Base> randomStep(std::mt19937& random, int& made)
    {
        const QList<CompositionPtr> compositions = bench.project->getCompositions(false);
        const QList<std::shared_ptr<CompositionGroup>> groups = bench.project->getCompositionGroups();
        switch (std::uniform_int_distribution<int>(0, 4)(random)) {
        case 0: {
            ++made;
            auto composition = boxComposition(QStringLiteral("added %1").arg(made), 3.0 + made);
            composition->translate(gp_Vec(10.0 * made, 0.0, 0.0), true);
            return std::make_shared<cmd::AddObject3D>(Object3DPtr(), composition, designer, false, container);
        }
        case 1:
            if (compositions.isEmpty())
                return nullptr;
            return std::make_shared<cmd::RemoveObject3D>(Object3DPtr(pick(random, compositions)), designer, true,
                                                         container);
        case 2: {
            const QList<Object3DPtr> objects = bench.project->getObjects3D();
            if (objects.size() < 2)
                return nullptr;
            const Object3DPtr a = pick(random, objects);
            const Object3DPtr b = pick(random, objects);
            return std::make_shared<cmd::GroupElements>(QList<Object3DPtr>{a, b}, container, designer);
        }
        case 3:
            if (groups.isEmpty())
                return nullptr;
            return std::make_shared<cmd::UngroupElements>(pick(random, groups), container, designer);
        default: {
            // The result of an earlier merge is merged too: the free naming of the add renames such a
            // child ("New composition (1)") and the undo gives its name back.
            if (compositions.size() < 2)
                return nullptr;
            // Earlier merge results first, so that every seed meets the renaming.
            QList<CompositionPtr> merged;
            for (const auto& composition : compositions)
                if (composition->getCompositionName().startsWith(QStringLiteral("New composition")))
                    merged << composition;
            const CompositionPtr first = merged.isEmpty() ? pick(random, compositions) : pick(random, merged);
            QList<CompositionPtr> others = compositions;
            others.removeAll(first);
            if (first->getCompositionName() == QStringLiteral("New composition"))
                ++mergesOfMerges; // the new merged composition takes this name and renames it
            return std::make_shared<cmd::MergeCompositions>(QList<CompositionPtr>{first, pick(random, others)},
                                                            designer, container);
        }
        }
    }

    int mergesOfMerges = 0; ///< merges of a composition named as an earlier merge named it
};

} // namespace

TEST_F(GroupMergeSequences, undoingAndRedoingARandomSequenceGivesBackEveryState)
{
    for (const unsigned seed : {47u, 1047u, 2047u}) {
        SCOPED_TRACE(seed);
        bench.projectHistory()->clearCommandList();
        addCompositions3D(*bench.project);
        std::mt19937 random(seed);
        int made = 0;
        QList<Snapshot> states{unselectedSnapshot(*bench.project)};
        QStringList steps;
        // The history keeps ten steps by default: the sequence records at most that many.
        for (int step = 0; step < 60 && states.size() <= 10; ++step) {
            const auto command = randomStep(random, made);
            if (!command)
                continue;
            bench.run(command);
            if (command->getStatus() & cmd::STATUS_NOT_EXECUTED)
                continue; // a merge of one composition or a grouping of one object is not recorded
            ASSERT_FALSE(command->getStatus() & cmd::STATUS_FAILED) << command->getErrorString().toStdString();
            states << unselectedSnapshot(*bench.project);
            steps << command->getName();
        }
        ASSERT_GT(states.size(), 5) << "too few steps were recorded to mean anything";
        for (int i = states.size() - 2; i >= 0; --i) {
            ASSERT_TRUE(bench.projectHistory()->isUndo());
            bench.undo();
            ASSERT_TRUE(sameSnapshot(states.at(i), unselectedSnapshot(*bench.project)))
                << "after undoing to state " << i << " of " << steps.join(QStringLiteral(", ")).toStdString();
        }
        EXPECT_FALSE(bench.projectHistory()->isUndo());
        for (int i = 1; i < states.size(); ++i) {
            bench.redo();
            ASSERT_TRUE(sameSnapshot(states.at(i), unselectedSnapshot(*bench.project)))
                << "after redoing to state " << i << " of " << steps.join(QStringLiteral(", ")).toStdString();
        }
        // Leave an empty project for the next seed.
        for (const Object3DPtr& object : bench.project->getObjects3D())
            bench.run(std::make_shared<cmd::RemoveObject3D>(object, designer, true, container));
    }
    EXPECT_GT(mergesOfMerges, 0) << "no seed merged the result of an earlier merge";
}

TEST_F(GroupMergeSequences, aFrontElementHiddenWithTheFrontsComesBackVisibleToTheUser)
{
    // The fronts are hidden, the user never hid the door: removing, merging or grouping it and undoing
    // gives it back so, and the file stores it as visible (the project's flag hides it when read).
    enum Kind { REMOVE, MERGE, GROUP };
    bench.project->setContext(designer->getContext(), designer->getContextMutex());
    for (const Kind kind : {REMOVE, MERGE, GROUP}) {
        SCOPED_TRACE(kind);
        bench.projectHistory()->clearCommandList();
        for (const Object3DPtr& object : bench.project->getObjects3D())
            bench.run(std::make_shared<cmd::RemoveObject3D>(object, designer, true, container));
        if (bench.project->isFrontElementsHide())
            bench.project->showFrontElements();
        auto door = boxComposition(QStringLiteral("door"), 20.0);
        door->addOrUpdateParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                           QStringLiteral("front"), true));
        auto box = boxComposition(QStringLiteral("box"), 10.0);
        box->translate(gp_Vec(40.0, 0.0, 0.0), true);
        for (const auto& composition : {door, box})
            bench.run(std::make_shared<cmd::AddObject3D>(Object3DPtr(), composition, designer, false, container));
        bench.project->hideFrontElements();
        ASSERT_FALSE(door->isVisible());
        const Snapshot before = unselectedSnapshot(*bench.project);

        std::shared_ptr<cmd::Base> command;
        if (kind == REMOVE)
            command = std::make_shared<cmd::RemoveObject3D>(Object3DPtr(door), designer, true, container);
        else if (kind == MERGE)
            command = std::make_shared<cmd::MergeCompositions>(QList<CompositionPtr>{door, box}, designer, container);
        else
            command = std::make_shared<cmd::GroupElements>(QList<Object3DPtr>{door, box}, container, designer);
        bench.run(command);
        ASSERT_FALSE(command->getStatus() & (cmd::STATUS_FAILED | cmd::STATUS_NOT_EXECUTED));
        const Snapshot after = unselectedSnapshot(*bench.project);
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, unselectedSnapshot(*bench.project))) << "undo";
        EXPECT_TRUE(door->getUserVisibility());
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, unselectedSnapshot(*bench.project))) << "redo";
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, unselectedSnapshot(*bench.project))) << "second undo";
    }
    bench.project->showFrontElements();
    for (const Object3DPtr& object : bench.project->getObjects3D())
        bench.run(std::make_shared<cmd::RemoveObject3D>(object, designer, true, container));
    bench.project->setContext(Handle(AIS_InteractiveContext)(), nullptr);
}

TEST_F(GroupMergeSequences, ungroupingAGroupWhoseMembersWereRemovedIsUndoneToTheSameBytes)
{
    // Removing grouped compositions leaves their group with fewer members; dissolving it and undoing
    // puts that very group back.
    for (const int removedMembers : {1, 2}) {
        SCOPED_TRACE(removedMembers);
        bench.projectHistory()->clearCommandList();
        for (const Object3DPtr& object : bench.project->getObjects3D())
            bench.run(std::make_shared<cmd::RemoveObject3D>(object, designer, true, container));
        QList<Object3DPtr> members;
        for (int i = 0; i < 2; ++i) {
            auto composition = boxComposition(QStringLiteral("member %1").arg(i), 10.0);
            composition->translate(gp_Vec(30.0 * i, 0.0, 0.0), true);
            bench.run(std::make_shared<cmd::AddObject3D>(Object3DPtr(), composition, designer, false, container));
            members << composition;
        }
        auto grouping = std::make_shared<cmd::GroupElements>(members, container, designer);
        bench.run(grouping);
        const std::shared_ptr<CompositionGroup> group = grouping->getCompositionGroup();
        ASSERT_TRUE(group);
        for (int i = 0; i < removedMembers; ++i)
            bench.run(std::make_shared<cmd::RemoveObject3D>(members.at(i), designer, true, container));
        ASSERT_EQ(group->getGroupedObjects().size(), 2 - removedMembers);

        EXPECT_TRUE(commandRoundTrip(bench, std::make_shared<cmd::UngroupElements>(group, container, designer)));
        bench.undo();
        EXPECT_TRUE(bench.project->getCompositionGroups().contains(group)) << "the undo puts the very group back";
    }
}
