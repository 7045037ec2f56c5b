// The segment places a scheme keeps with its wire list: the wires through a few points, found without a
// walk over every wire, are those a walk over every segment box finds, while wires come and leave, move
// their points through their own operations (drags of a segment, of an end, of the whole wire, the tidy
// of a wire), get other segments, keep an edit open over a question, are cut at a node, are listed twice
// or are taken into another scheme's list; and the slots of the wire list keep its order while wires
// are appended and removed.

#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/electricElements/segmentplaces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>

namespace {

using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;

std::set<const ElectricWire*> walked(const ElectricScheme& scheme, const QVector<QPointF>& points)
{
    std::set<const ElectricWire*> through;
    for (const auto& wire : scheme.getElectricWires())
        for (const auto& segment : *wire->getSegments()) {
            bool accepts = false;
            const QRectF box = segment ? wireSegmentBox(*segment, accepts) : QRectF();
            const bool holds = std::any_of(points.begin(), points.end(), [&](const QPointF& p) {
                return box.left() <= p.x() && p.x() <= box.right() && box.top() <= p.y() && p.y() <= box.bottom();
            });
            if (accepts && holds)
                through.insert(wire.get());
        }
    return through;
}

/// Points on the wires (ends and middles of segments, a few of them) and beside them.
QVector<QPointF> probes(const ElectricScheme& scheme, std::mt19937& random)
{
    QVector<QPointF> points;
    const auto wires = scheme.getElectricWires();
    for (int k = 0; k < 6 && !wires.isEmpty(); ++k) {
        const auto& segments = *wires.at(int(random() % unsigned(wires.size())))->getSegments();
        if (segments.isEmpty())
            continue;
        const auto& s = *segments.at(int(random() % unsigned(segments.size())));
        const gp_Pnt a = s.getFirstPoint(), b = s.getLastPoint();
        points << QPointF(a.X(), a.Y()) << QPointF((a.X() + b.X()) / 2, (a.Y() + b.Y()) / 2);
    }
    points << QPointF(double(random() % 80u) / 2, double(random() % 80u) / 2) << QPointF(1.0, 0.5);
    return points;
}

void expectSameAsWalk(const ElectricScheme& scheme, const QVector<QPointF>& points, const char* when)
{
    std::vector<const ElectricWire*> through;
    ASSERT_TRUE(scheme.electricWiresThrough(points, through)) << when;
    const std::set<const ElectricWire*> kept(through.begin(), through.end());
    ASSERT_EQ(kept.size(), through.size()) << when << ": a wire given twice";
    ASSERT_EQ(kept, walked(scheme, points)) << when;
}

/// An L-shaped wire from (x, y) between two nodes of its own.
WirePtr madeWire(float x, float y)
{
    return ElectricWire::makeFromNodes(std::make_shared<ElectricNode>(Vec2f(x, y)),
                                       std::make_shared<ElectricNode>(Vec2f(x + 6.0f, y + 4.0f)), Segment::HORIZONTAL);
}

TEST(ElectricSegmentPlaces, answerAsTheWalkWhileWiresComeLeaveMoveAndChangeTheirSegments)
{
    for (const unsigned seed : {5u, 17u, 29u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto scheme = std::make_shared<ElectricScheme>();
        auto other = std::make_shared<ElectricScheme>();
        QList<WirePtr> made;
        for (int i = 0; i < 30; ++i) {
            made.append(madeWire(float(i % 6) * 7.0f, float(i / 6) * 5.0f));
            scheme->addElectricWire(made.last());
        }
        expectSameAsWalk(*scheme, probes(*scheme, random), "made");
        std::optional<ElectricWire::SegmentsEdit> open;
        for (int step = 0; step < 300; ++step) {
            const auto listed = scheme->getElectricWires();
            const WirePtr some = made.at(int(random() % unsigned(made.size())));
            const Vec2f by(float(int(random() % 9u) - 4), float(int(random() % 9u) - 4));
            switch (random() % 12u) {
            case 0: // a drag of one of its segments
                if (some->getSegments()->size() > 1)
                    some->translateSegmentByIndex(by, 1 + int(random() % unsigned(some->getSegments()->size() - 1)));
                break;
            case 1:
                some->nodeTranslation(int(random() % 2u), by);
                break;
            case 2:
                some->translateTotal(by);
                break;
            case 3:
                some->reverseDirection();
                some->fixWire();
                break;
            case 4: { // other segments
                auto s = std::make_shared<Segment>(gp_Pnt(by.x(), 3, 0), gp_Pnt(by.x() + 5, 3, 0), false);
                s->setOrientation(Segment::HORIZONTAL);
                if (random() % 2u)
                    some->setSegments({s});
                else
                    some->addSegment(s);
                break;
            }
            case 5: // points moved through an edit that stays open over the question
                if (!open && !some->getSegments()->isEmpty()) {
                    open.emplace(*some);
                    (**open).first()->setFirstPoint(gp_Pnt(by.x() * 3, by.y() * 3, 0));
                } else {
                    open.reset();
                }
                break;
            case 6:
                if (scheme->indexOfElectricWire(some) >= 0)
                    scheme->removeElectricWire(some);
                else
                    scheme->addElectricWire(some);
                break;
            case 7: // cut at a node in its middle: the piece comes after it in the list
                if (scheme->indexOfElectricWire(some) >= 0 && !some->getSegments()->isEmpty()) {
                    const auto& s = *some->getSegments()->first();
                    const gp_Pnt a = s.getFirstPoint(), b = s.getLastPoint();
                    const auto node =
                        std::make_shared<ElectricNode>(Vec2f(float((a.X() + b.X()) / 2), float((a.Y() + b.Y()) / 2)));
                    scheme->addElectricNode(node);
                    scheme->addNodeToWire(some, node, some->getSegments()->first());
                    const int at = scheme->indexOfElectricWire(some);
                    if (at >= 0 && at + 1 < scheme->getElectricWires().size())
                        made.append(scheme->getElectricWires().at(at + 1));
                }
                break;
            case 8: // taken into another scheme's list, changed there, given back
                other->addElectricWire(some);
                some->translateTotal(by);
                if (random() % 2u)
                    other->removeElectricWire(some);
                break;
            case 9:
                some->clearSegments();
                break;
            default: {
                made.append(madeWire(float(random() % 40u), float(random() % 30u)));
                scheme->insertElectricWire(int(random() % unsigned(listed.size() + 1)), made.last());
            }
            }
            expectSameAsWalk(*scheme, probes(*scheme, random), "after a step");
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

TEST(ElectricSegmentPlaces, aWireListedTwiceLeavesTheAnswerToTheWalk)
{
    auto scheme = std::make_shared<ElectricScheme>();
    const auto twice = madeWire(0.0f, 0.0f);
    scheme->addElectricWire(madeWire(20.0f, 0.0f));
    scheme->addElectricWire(twice);
    const QVector<QPointF> points{QPointF(0.0, 0.0)};
    expectSameAsWalk(*scheme, points, "listed once");
    scheme->insertElectricWire(0, twice);
    std::vector<const ElectricWire*> through{twice.get()};
    EXPECT_FALSE(scheme->electricWiresThrough(points, through));
    EXPECT_TRUE(through.empty());
    EXPECT_FALSE(scheme->electricWiresListedOnce());
    scheme->removeElectricWire(twice);
    twice->translateTotal(Vec2f(2.0f, 0.0f));
    expectSameAsWalk(*scheme, {QPointF(2.0, 0.0), QPointF(0.0, 0.0)}, "listed once again, moved");
}

TEST(ElectricSegmentPlaces, slotsKeepTheListsOrderWhileWiresAreAppendedAndRemoved)
{
    auto scheme = std::make_shared<ElectricScheme>();
    QList<WirePtr> wires;
    for (int i = 0; i < 6; ++i) {
        wires.append(madeWire(float(i), 0.0f));
        scheme->addElectricWire(wires.last());
    }
    ASSERT_TRUE(scheme->electricWiresListedOnce());
    const quint64 round = scheme->electricWireSlotRound();
    const int before = scheme->nextElectricWireSlot();
    const int third = scheme->electricWireSlot(wires.at(3).get());
    scheme->removeElectricWire(wires.at(1));
    scheme->addElectricWire(madeWire(9.0f, 0.0f));
    EXPECT_EQ(scheme->electricWireSlot(wires.at(3).get()), third);
    EXPECT_EQ(scheme->electricWireSlot(wires.at(1).get()), -1);
    EXPECT_GE(scheme->electricWireSlot(scheme->getElectricWires().last().get()), before);
    EXPECT_EQ(scheme->electricWireSlotRound(), round);
    for (int i = 1; i < scheme->getElectricWires().size(); ++i)
        EXPECT_LT(scheme->electricWireSlot(scheme->getElectricWires().at(i - 1).get()),
                  scheme->electricWireSlot(scheme->getElectricWires().at(i).get()));
    scheme->insertElectricWire(1, madeWire(8.0f, 0.0f)); // not an append: the slots are given anew
    scheme->electricWireSlot(wires.at(0).get());
    EXPECT_NE(scheme->electricWireSlotRound(), round);
}

} // namespace
