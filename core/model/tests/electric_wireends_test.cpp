// The wire ends a scheme keeps: the wires missing an end node, found without a walk over the wire
// list, are those the walk finds, in list order, while wires come, leave, gain and lose end nodes, are
// listed twice or are taken into another scheme's list.

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;

// Gives the reference answer: it goes over the list in order and keeps a wire when end 0, end 1 or
// both have no node. It reads the scheme's list afresh at each call, so it can't go stale.
QList<WirePtr> walked(const ElectricScheme& scheme)
{
    QList<WirePtr> missing;
    for (const auto& wire : scheme.getElectricWires())
        if (!wire->hasNodeNo(0) || !wire->hasNodeNo(1))
            missing.append(wire);
    return missing;
}

void expectSameAsWalk(const ElectricScheme& scheme, const char* when)
{
    QList<WirePtr> missing;
    ASSERT_TRUE(scheme.electricWiresMissingAnEnd(missing)) << when;
    // Lists compare entry by entry, here by pointer, so the right wires in another order fail as
    // well.
    ASSERT_EQ(missing, walked(scheme)) << when;
}

// Both ends get a node of their own, so a new wire is not among the missing ones until a test
// takes an end away.
WirePtr madeWire(float y)
{
    return ElectricWire::makeFromNodes(std::make_shared<ElectricNode>(Vec2f(0.0f, y)),
                                       std::make_shared<ElectricNode>(Vec2f(4.0f, y)), Segment::HORIZONTAL);
}

TEST(ElectricWireEnds, answerAsTheWalkWhileWiresComeLeaveAndChangeTheirEnds)
{
    // The standard fixes the output of mt19937, so the constant seed gives the same steps on each
    // run and a failure can be repeated.
    std::mt19937 random(31u);
    auto scheme = std::make_shared<ElectricScheme>();
    // Holds wires that have left the scheme too, so a step can change a wire while it is unlisted
    // and a later one can list it again.
    QList<WirePtr> made;
    for (int i = 0; i < 40; ++i) {
        made.append(madeWire(float(i)));
        scheme->addElectricWire(made.last());
    }
    expectSameAsWalk(*scheme, "made");
    for (int step = 0; step < 400; ++step) {
        // Copied before the step: cases below pick wires and an insert position from the list as
        // it was.
        const auto listed = scheme->getElectricWires();
        const WirePtr some = made.at(int(random() % unsigned(made.size())));
        const int end = int(random() % 2u);
        switch (random() % 9u) {
        case 0:
            some->disconnectNode(end);
            break;
        case 1:
            // Two draws in three give a new node, the third sets the end to null.
            some->setNodeNo(random() % 3u ? std::make_shared<ElectricNode>(Vec2f(1.0f, 1.0f)) : nullptr, end);
            break;
        case 2:
            some->connectNode(std::make_shared<ElectricNode>(Vec2f(2.0f, 2.0f)), end);
            break;
        case 3:
            if (const auto node = some->getNodeNo(end))
                some->removeNode(node);
            break;
        case 4:
            if (random() % 2u)
                some->clearConnectedNodes();
            else
                some->reverseDirection();
            break;
        case 5:
            // Adding only when the wire is unlisted keeps it at one entry; a second entry would
            // make the scheme refuse to answer.
            if (scheme->indexOfElectricWire(some) >= 0)
                scheme->removeElectricWire(some);
            else
                scheme->addElectricWire(some);
            break;
        case 6: { // a few leave together
            QList<std::shared_ptr<ElectricComponent>> request;
            for (int k = 0; k < 2 && !listed.isEmpty(); ++k) {
                const auto w = listed.at(int(random() % unsigned(listed.size())));
                // Both draws may hit the same wire; the request then holds it once.
                if (!request.contains(w))
                    request << w;
            }
            scheme->removeElectricComponents(&request);
            break;
        }
        case 7:
            some->clearSegments();
            break;
        // Only a draw of 8 gets here. The position runs from 0 to the list's size, so it may
        // append, and the added 1 avoids a modulo by zero on an empty list.
        default:
            made.append(madeWire(-1.0f));
            if (random() % 2u)
                made.last()->disconnectNode(end);
            scheme->insertElectricWire(int(random() % unsigned(listed.size() + 1)), made.last());
        }
        expectSameAsWalk(*scheme, "after a step");
        // A fatal assertion leaves only the helper it stands in, so the loop has to stop itself.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(ElectricWireEnds, aWireTakenIntoAnotherSchemeIsFollowedByBoth)
{
    auto first = std::make_shared<ElectricScheme>();
    auto second = std::make_shared<ElectricScheme>();
    const auto shared = madeWire(0.0f);
    first->addElectricWire(madeWire(5.0f));
    first->addElectricWire(shared);
    expectSameAsWalk(*first, "first alone");
    second->addElectricWire(shared);
    expectSameAsWalk(*second, "second took it");
    shared->disconnectNode(1);
    expectSameAsWalk(*first, "lost an end while the second follows it");
    expectSameAsWalk(*second, "lost an end, the second");
    // The schemes are asked in the opposite order this time, so neither may depend on being asked
    // first.
    shared->setNodeNo(std::make_shared<ElectricNode>(Vec2f(4.0f, 0.0f)), 1);
    expectSameAsWalk(*second, "end given back, the second");
    expectSameAsWalk(*first, "end given back, the first");
}

TEST(ElectricWireEnds, aWireListedTwiceLeavesTheAnswerToTheWalk)
{
    auto scheme = std::make_shared<ElectricScheme>();
    const auto twice = madeWire(0.0f);
    twice->disconnectNode(0);
    scheme->addElectricWire(madeWire(1.0f));
    scheme->addElectricWire(twice);
    scheme->insertElectricWire(0, twice);
    // Starts with an entry to show that a refusal also empties the caller's list.
    QList<WirePtr> missing{twice};
    EXPECT_FALSE(scheme->electricWiresMissingAnEnd(missing));
    EXPECT_TRUE(missing.isEmpty());
    scheme->removeElectricWire(twice); // the first entry goes: listed once again
    expectSameAsWalk(*scheme, "listed once again");
}

} // namespace
