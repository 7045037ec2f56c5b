// Turning, arranging and aligning scheme elements stretch the wires on their terminals, which can add
// segments to them. Undo gives back the wires as they were and redo those the first run left, instead of
// turning or moving back (which would stretch the wires once more).
#include "support/schemecommandsupport.h"

#include "command/cmd/electriccomponentsarrangement.h"
#include "command/cmd/rotate.h"

#include <gtest/gtest.h>

#include <functional>

using namespace cmdtest;

namespace {

using ComponentList = QList<std::shared_ptr<ElectricComponent>>;

/// Two relays "Q1" at (0, 0) and "K1" at (20, 3) joined by a wire with two corners, a wire from K1's second
/// terminal to a free node and one down from Q1's first terminal: every element has wires to stretch.
struct WiredPair
{
    explicit WiredPair(schemetest::SchemeBuilder& b)
    {
        q1 = b.namedElement(0, 0);
        k1 = b.namedElement(20, 3);
        b.path({QPointF(2, 0), QPointF(2, 6), QPointF(20, 6), QPointF(20, 3)});
        b.path({QPointF(22, 3), QPointF(30, 3)});
        b.path({QPointF(0, 0), QPointF(0, -5), QPointF(-8, -5)});
    }
    std::shared_ptr<ElectricElement> q1;
    std::shared_ptr<ElectricElement> k1;
};

} // namespace

TEST(SchemePlacementUndo, undoAndRedoGiveBackTheStretchedWiresExactly)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<cmd::Base>(const WiredPair&, Designer*)> make;
    };
    const Case cases[] = {
        {"turn one element right",
         [](const WiredPair& p, Designer* d) {
             return std::make_shared<cmd::Rotate>(ComponentList{p.q1}, 45.0f, d, true);
         }},
        {"turn both elements left",
         [](const WiredPair& p, Designer* d) {
             return std::make_shared<cmd::Rotate>(ComponentList{p.q1, p.k1}, -45.0f, d, true);
         }},
        {"turn a quarter",
         [](const WiredPair& p, Designer* d) {
             return std::make_shared<cmd::Rotate>(ComponentList{p.k1}, 90.0f, d, true);
         }},
        {"arrange horizontally",
         [](const WiredPair& p, Designer* d) {
             return std::make_shared<cmd::ElectricComponentsArrangement>(ComponentList{p.q1, p.k1},
                                                                         cmd::Arrangement::Horizontal, d);
         }},
        {"align to the top",
         [](const WiredPair& p, Designer* d) {
             return std::make_shared<cmd::ElectricComponentsArrangement>(ComponentList{p.q1, p.k1},
                                                                         cmd::Arrangement::AlignTop, d);
         }},
        {"align to the left",
         [](const WiredPair& p, Designer* d) {
             return std::make_shared<cmd::ElectricComponentsArrangement>(ComponentList{p.q1, p.k1},
                                                                         cmd::Arrangement::AlignLeft, d);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        schemetest::SchemeBuilder b;
        const WiredPair pair(b);
        SchemeBench bench(b.scheme);
        bench.checkUndoRedo(c.make(pair, &bench.designer));
        // The turn or move again after the round trip stretches from the wires as they first were.
        bench.redo();
        const Snapshot redone = bench.shoot();
        bench.undo();
        bench.redo();
        EXPECT_TRUE(sameSnapshot(redone, bench.shoot())) << "after a second undo and redo";
    }
}

TEST(SchemePlacementUndo, anArrangementThatMovesNothingIsNotRecordedAndLeavesTheProjectSaved)
{
    // Two free nodes at one height joined by a wire with two corners; a first alignment puts them on the
    // grid, after which they are aligned both ways.
    schemetest::SchemeBuilder b;
    b.path({QPointF(0, 0), QPointF(0, 5), QPointF(20, 5), QPointF(20, 0)});
    const ComponentList nodes{b.nodeAt(0, 0), b.nodeAt(20, 0)};
    SchemeBench bench(b.scheme);
    bench.run(std::make_shared<cmd::ElectricComponentsArrangement>(nodes, cmd::Arrangement::AlignTop, &bench.designer));
    const int steps = bench.projectHistory()->getCurrentIndex();
    bench.project->markSaved();
    const Snapshot before = bench.shoot();
    for (const auto type : {cmd::Arrangement::AlignTop, cmd::Arrangement::AlignBottom}) {
        SCOPED_TRACE(int(type));
        auto align = std::make_shared<cmd::ElectricComponentsArrangement>(nodes, type, &bench.designer);
        bench.run(align);
        EXPECT_EQ(align->getStatus() & cmd::STATUS_NOT_EXECUTED, cmd::STATUS_NOT_EXECUTED);
        EXPECT_EQ(bench.projectHistory()->getCurrentIndex(), steps) << "no step recorded";
        EXPECT_FALSE(bench.project->isChangedAny());
        EXPECT_TRUE(sameSnapshot(before, bench.shoot()));
    }
}
