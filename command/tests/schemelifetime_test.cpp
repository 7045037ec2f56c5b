// Scheme components that commands took out of a scheme are freed once those commands and the scheme
// are gone: the node <-> component links form cycles of shared pointers that the scheme breaks when
// it is destroyed, and a component that entered another scheme keeps its links.
#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "core/model/projects/electricElements/departedcomponents.h"

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

using Weak = std::weak_ptr<ElectricComponent>;

QStringList stillAlive(const QList<QPair<QString, Weak>>& watched)
{
    QStringList alive;
    for (const auto& entry : watched)
        if (!entry.second.expired())
            alive << entry.first;
    return alive;
}

} // namespace

// Merging takes both wires and the free node out of the scheme; the command holds them for its undo.
// Run alone, after its undo, and after undo and redo: once the command and the scheme are dropped,
// nothing of the merge is left.
TEST(SchemeComponentLifetime, mergedPiecesAreFreedWithTheCommandAndTheScheme)
{
    for (const int undos : {0, 1, 2}) {
        SCOPED_TRACE(undos);
        QList<QPair<QString, Weak>> watched;
        {
            schemetest::SchemeBuilder b;
            auto first = b.path({QPointF(0, 0), QPointF(5, 0)});
            auto second = b.path({QPointF(5, 0), QPointF(5, 4)});
            auto corner = b.nodeAt(5, 0);
            auto merge = std::make_shared<cmd::MergeWires>(corner, nullptr, b.scheme);
            ASSERT_EQ(merge->executeNow(), cmd::EXECUTED);
            std::shared_ptr<cmd::Base> undo, redo;
            if (undos >= 1) {
                undo = merge->getReversed();
                ASSERT_EQ(undo->executeNow(), cmd::EXECUTED);
            }
            if (undos >= 2) {
                redo = undo->getReversed();
                ASSERT_EQ(redo->executeNow(), cmd::EXECUTED);
            }
            watched = {{QStringLiteral("first"), first},
                       {QStringLiteral("second"), second},
                       {QStringLiteral("corner"), corner},
                       {QStringLiteral("merged"), merge->getMergedWire()},
                       {QStringLiteral("end"), b.nodeAt(0, 0)}};
            EXPECT_GT(departedcomponents::aliveDepartedCount(b.scheme.get()), 0);
        }
        EXPECT_EQ(stillAlive(watched), QStringList());
    }
}

// The same through the real manager and history: a removal recorded in the history keeps its wires
// and nodes for undo while the history lives, and frees them when the history and scheme go.
TEST(SchemeComponentLifetime, removedComponentsLiveWhileTheHistoryDoesAndAreFreedAfter)
{
    QList<QPair<QString, Weak>> watched;
    {
        schemetest::SchemeBuilder b;
        auto lone = b.path({QPointF(0, 0), QPointF(0, 8)});
        auto end0 = b.nodeAt(0, 0);
        auto end1 = b.nodeAt(0, 8);
        watched = {{QStringLiteral("wire"), lone}, {QStringLiteral("end0"), end0}, {QStringLiteral("end1"), end1}};
        {
            SchemeBench bench(b.scheme);
            bench.run(std::make_shared<cmd::RemoveElectricComponent>(QList<std::shared_ptr<ElectricComponent>>{lone},
                                                                     &bench.designer));
            ASSERT_TRUE(b.scheme->getElectricWires().isEmpty());
            lone.reset();
            end0.reset();
            end1.reset();
            EXPECT_EQ(stillAlive(watched).size(), 3) << "the history holds them for undo";
            bench.undo();
            ASSERT_EQ(b.scheme->getElectricWires().size(), 1);
            EXPECT_EQ(b.scheme->getElectricWires().first()->getConnectedNodes().size(), 2);
            bench.redo();
            ASSERT_TRUE(b.scheme->getElectricWires().isEmpty());
        }
        b.scheme.reset();
    }
    EXPECT_EQ(stillAlive(watched), QStringList());
}

// A node that left one scheme and entered another is that scheme's node: the first scheme's end
// leaves its links alone.
TEST(SchemeComponentLifetime, componentThatEnteredAnotherSchemeKeepsItsLinks)
{
    auto target = std::make_shared<ElectricScheme>();
    std::shared_ptr<ElectricWire> wire;
    {
        schemetest::SchemeBuilder b;
        wire = b.path({QPointF(0, 0), QPointF(6, 0)});
        const auto ends = wire->getConnectedNodes();
        b.scheme->removeElectricWire(wire);
        for (const auto& node : ends)
            b.scheme->removeElectricNode(node);
        for (const auto& node : ends)
            target->addElectricNode(node);
        target->addElectricWire(wire);
    }
    ASSERT_EQ(wire->getConnectedNodes().size(), 2);
    for (const auto& node : wire->getConnectedNodes()) {
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->isConnectedWith(wire)) << "the old scheme's end unlinked a node of another scheme";
    }
    EXPECT_TRUE(schemetest::consistentScheme(*target));
}
