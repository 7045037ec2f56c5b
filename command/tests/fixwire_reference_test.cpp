// The wire clean-up against the algorithm it replaced: the first run of the earlier FixWire (plain loops
// over the changed wires and their nets, the segment table rebuilt by every step, the lists searched
// by scanning) is kept here as the reference. The clean-up of a seeded random scheme, whole or after
// an edit of some of its components, must leave the same scheme bytes as the reference leaves on a copy.

#include "support/randomdrawing.h"
#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/fixwire.h"
#include "command/cmd/designer/designerElectric/schemeTools/removeclosedwireloop.h"
#include "command/cmd/designer/designerElectric/schemeTools/schemetoolsupport.h"
#include "command/cmd/designer/designerElectric/schemeTools/wiresegmentsedit.h"
#include "command/cmd/designer/designerElectric/wiringcleancheck.h"
#include "command/cmd/move.h"
#include "core/model/models/figures/segment.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QSet>
#include <functional>

namespace {

using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;
using Components = QList<std::shared_ptr<ElectricComponent>>;

constexpr double tolerance = 1e-5;

/// The earlier step that gives every wire its missing end nodes (first run only).
class ReferenceWireEnds : public cmd::Base
{
public:
    explicit ReferenceWireEnds(Designer* designer) : Base(designer) { setGroup(cmd::GROUP_EDIT); }
    std::shared_ptr<cmd::Base> getReversed() override { return nullptr; }
    cmd::ExecutionStatus execute() override
    {
        const auto scheme = cmd::schemecmd::schemeOf(designer);
        if (!scheme)
            return cmd::NOT_EXECUTED;
        bool added = false;
        for (const auto& wire : scheme->getElectricWires()) {
            if (!wire)
                continue;
            for (int end = 0; end < 2; ++end) {
                if (wire->getNodeNo(end))
                    continue;
                const QPointF at = end == 0 ? wire->getFirstPosition() : wire->getLastPosition();
                auto node = std::make_shared<ElectricNode>(Vec2f(float(at.x()), float(at.y())));
                wire->setNodeNo(node, end);
                scheme->addElectricNode(node);
                added = true;
            }
        }
        return added ? cmd::EXECUTED : cmd::NOT_EXECUTED;
    }
};

QList<QPair<int, QPointF>> cornersOf(const WirePtr& wire)
{
    QList<QPair<int, QPointF>> corners;
    const auto& segments = *wire->getSegments();
    if (segments.size() < 2)
        return corners;
    for (int e = 0; e < segments.size() - 1; ++e) {
        const auto& a = segments.at(e);
        const auto& b = segments.at(e + 1);
        if (!a || !b || a->getOrientation() == b->getOrientation())
            continue;
        if (double(a->length()) < tolerance || double(b->length()) < tolerance)
            continue;
        const gp_Pnt p = a->getPoints()[1];
        corners.append({e, QPointF(float(p.X()), float(p.Y()))});
    }
    return corners;
}

/// The first run of the earlier FixWire, with the plain junction loops.
class ReferenceFixWire
{
public:
    ReferenceFixWire(const Components& components, Designer* designer) : components(components), designer(designer) {}

    void run()
    {
        const auto scheme = cmd::schemecmd::schemeOf(designer);
        const QList<WirePtr> changed = changedWires();
        for (const auto& wire : changed) {
            runStep(std::make_shared<cmd::RemoveZeroLenSegments>(wire, designer));
            runStep(std::make_shared<cmd::MergeSegmentsWithSameOrientation>(wire, designer));
        }

        QList<WirePtr> splitWires;
        QList<QList<NodePtr>> splitPoints;
        QList<NodePtr> made;
        findJunctions(changed, scheme, splitWires, splitPoints, made);
        QList<NodePtr> junctionNodes = made;
        for (int i = 0; i < splitWires.size(); ++i)
            if (!splitPoints.at(i).isEmpty())
                runStep(cmd::schemecmd::splitCommand(splitWires.at(i), splitPoints.at(i), designer));
        for (const auto& node : QList<NodePtr>(junctionNodes)) {
            if (node->getConnectedComponentsCount() == 0) {
                cmd::schemecmd::unselect(designer, node);
                scheme->removeElectricNode(node);
                junctionNodes.removeOne(node);
            }
        }
        runStep(std::make_shared<ReferenceWireEnds>(designer));
        runStep(std::make_shared<cmd::RemoveClosedWireLoop>(designer));
        for (const auto& node : scheme->getElectricNodes())
            if (node && node->getConnectedComponentsCount() == 2 && !node->isElementChild())
                runStep(cmd::schemecmd::mergeWiresCommand(node, designer, scheme));
    }

private:
    /// Each step makes the segment table itself when it needs one (the splits and the joins do).
    static void runStep(const std::shared_ptr<cmd::Base>& command)
    {
        if (command)
            command->executeNow();
    }

    QList<WirePtr> changedWires()
    {
        const auto scheme = cmd::schemecmd::schemeOf(designer);
        QList<WirePtr> result;
        const cmd::schemecmd::SchemeOrder order(scheme);
        QSet<WirePtr> taken;
        auto take = [&](const WirePtr& wire) {
            if (wire && !taken.contains(wire)) {
                taken.insert(wire);
                result.append(wire);
            }
        };
        if (components.isEmpty()) {
            for (const auto& wire : scheme->getElectricWires())
                take(wire);
        } else {
            for (const auto& component : components) {
                if (!component)
                    continue;
                if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE) {
                    for (const auto& wire : order.wires(std::static_pointer_cast<ElectricNode>(component)))
                        take(wire);
                } else if (component->isFromElementFamilyType() ||
                           component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
                    for (const auto& node : component->getConnectedNodes())
                        if (node)
                            for (const auto& wire : order.wires(node))
                                take(wire);
                }
            }
        }
        QSet<WirePtr> inScheme;
        for (const auto& wire : scheme->getElectricWires())
            inScheme.insert(wire);
        QSet<WirePtr> reached;
        const QList<WirePtr> given = result;
        for (const auto& wire : given) {
            if (!inScheme.contains(wire)) {
                result.removeOne(wire);
                taken.remove(wire);
                continue;
            }
            if (reached.contains(wire))
                continue;
            QSet<WirePtr> net;
            wire->connectedWires(net);
            reached.unite(net);
            for (const auto& w : order.sorted(net.values()))
                take(w);
        }
        return result;
    }

    static void findJunctions(const QList<WirePtr>& changed, const std::shared_ptr<ElectricScheme>& scheme,
                              QList<WirePtr>& splitWires, QList<QList<NodePtr>>& splitPoints, QList<NodePtr>& made)
    {
        QHash<WirePtr, int> entryOf;
        auto entry = [&](const WirePtr& wire) {
            auto it = entryOf.constFind(wire);
            if (it != entryOf.constEnd())
                return it.value();
            splitWires.append(wire);
            splitPoints.append(QList<NodePtr>());
            entryOf.insert(wire, splitWires.size() - 1);
            return splitWires.size() - 1;
        };
        auto addPoint = [&](int index, const NodePtr& node) {
            if (!splitPoints[index].contains(node))
                splitPoints[index].append(node);
        };
        auto junctionAt = [&](const QPointF& p) {
            for (const auto& n : made)
                if (double(n->distance(float(p.x()), float(p.y()))) < tolerance)
                    return n;
            auto found = std::make_shared<ElectricNode>(Vec2f(float(p.x()), float(p.y())));
            made.append(found);
            return found;
        };
        for (const auto& A : changed) {
            entry(A);
            QSet<WirePtr> net;
            A->connectedWires(net);
            QList<NodePtr> J;
            for (const auto& B : changed) {
                if (B == A || !net.contains(B))
                    continue;
                entry(B);
                for (const auto& corner : cornersOf(B)) {
                    const QPointF at = corner.second;
                    if (!A->getSegmentWithPos(Vec2f(float(at.x()), float(at.y()))))
                        continue;
                    const NodePtr node = junctionAt(at);
                    scheme->addElectricNode(node);
                    if (!J.contains(node))
                        J.append(node);
                    addPoint(entry(B), node);
                }
            }
            for (const auto& node : J)
                addPoint(entry(A), node);
        }
    }

    Components components;
    Designer* designer;
};

/// Some of the scheme's components, picked with the seed: what an edit would hand to the clean-up.
Components someComponents(const ElectricScheme& scheme, quint32 seed, int count)
{
    QRandomGenerator random(seed);
    Components all;
    for (const auto& w : scheme.getElectricWires())
        all << w;
    for (const auto& e : scheme.getElectricElements())
        all << e;
    for (const auto& n : scheme.getElectricNodes())
        all << n;
    Components picked;
    for (int i = 0; i < count && !all.isEmpty(); ++i)
        picked << all.at(random.bounded(all.size()));
    return picked;
}

/// The same components in another scheme made by the copy constructor, by their places in its lists.
Components sameIn(const ElectricScheme& from, const ElectricScheme& to, const Components& components)
{
    Components result;
    for (const auto& c : components) {
        switch (c->getType()) {
        case ElectricComponent::ELECTRIC_WIRE_TYPE:
            result << to.getElectricWires().at(
                from.getElectricWires().indexOf(std::static_pointer_cast<ElectricWire>(c)));
            break;
        case ElectricComponent::ELECTRIC_NODE_TYPE:
            result << to.getElectricNodes().at(
                from.getElectricNodes().indexOf(std::static_pointer_cast<ElectricNode>(c)));
            break;
        default:
            result << to.getElectricElements().at(
                from.getElectricElements().indexOf(std::static_pointer_cast<ElectricElement>(c)));
            break;
        }
    }
    return result;
}

/// For every segment of every listed wire, the index of the wire the scheme's segment table names
/// (-1: none).
QList<int> tableOf(const ElectricScheme& scheme)
{
    QList<int> result;
    const auto wires = scheme.getElectricWires();
    for (const auto& wire : wires)
        for (const auto& segment : *wire->getSegments())
            result << wires.indexOf(scheme.getWireWithSegment(segment));
    return result;
}

} // namespace

TEST(FixWireReference, leavesTheBytesOfTheEarlierAlgorithmOnRandomSchemes)
{
    struct Case
    {
        quint32 seed;
        int count;
        int edited; // components handed to the clean-up; 0: the whole scheme
    };
    const Case cases[] = {{11u, 1500, 0}, {12u, 1500, 0}, {13u, 1500, 40}, {14u, 1500, 200}, {15u, 400, 0}};
    for (const Case& c : cases) {
        const auto drawn = schemetest::randomDrawing(c.seed, c.count);
        auto ours = std::make_shared<ElectricScheme>(*drawn);
        auto theirs = std::make_shared<ElectricScheme>(*drawn);
        ours->updateSegmentsList();
        theirs->updateSegmentsList();
        const QByteArray before = schemetest::schemeBytes(*ours);
        ASSERT_EQ(before, schemetest::schemeBytes(*theirs)) << "the copies start equal, seed " << c.seed;

        const Components edited = c.edited ? someComponents(*drawn, c.seed, c.edited) : Components();
        cmdtest::SchemeDesigner ourDesigner(viewtest::makeProject(), ours);
        cmdtest::SchemeDesigner theirDesigner(viewtest::makeProject(), theirs);
        auto fix = std::make_shared<cmd::FixWire>(sameIn(*drawn, *ours, edited), &ourDesigner);
        fix->executeNow();
        ReferenceFixWire(sameIn(*drawn, *theirs, edited), &theirDesigner).run();

        const QByteArray after = schemetest::schemeBytes(*ours);
        EXPECT_NE(after, before) << "the random scheme needed cleaning, seed " << c.seed;
        EXPECT_EQ(after, schemetest::schemeBytes(*theirs)) << "seed " << c.seed << ", " << c.edited << " edited";
        EXPECT_TRUE(schemetest::consistentScheme(*ours, true)) << "seed " << c.seed;

        // The segment tables agree too, segment by segment of the wires as listed.
        EXPECT_EQ(tableOf(*ours), tableOf(*theirs)) << "seed " << c.seed;
        EXPECT_EQ(ours->getSegments().size(), theirs->getSegments().size()) << "seed " << c.seed;

        fix->getReversed()->executeNow();
        EXPECT_EQ(schemetest::schemeBytes(*ours), before) << "undo, seed " << c.seed;
    }
}

// The order the clean-up walks components in is the order of the lists as they stood when it was
// made, even when the lists change afterwards: removed components keep their places, new ones come last.
TEST(FixWireReference, schemeOrderKeepsThePlacesOfTheListsAsMade)
{
    const auto scheme = schemetest::randomDrawing(21u, 300);
    scheme->indexOfElectricWire(scheme->getElectricWires().first()); // the position indexes stand, as in a session
    scheme->indexOfElectricNode(scheme->getElectricNodes().first());
    QHash<const ElectricComponent*, int> asMade;
    int rank = 0;
    for (const auto& w : scheme->getElectricWires())
        asMade.insert(w.get(), rank++);
    for (const auto& e : scheme->getElectricElements())
        asMade.insert(e.get(), rank++);
    for (const auto& g : scheme->getElectricGroups())
        asMade.insert(g.get(), rank++);
    for (const auto& n : scheme->getElectricNodes())
        asMade.insert(n.get(), rank++);

    Components sample = someComponents(*scheme, 21u, 120);
    const auto stranger = std::make_shared<ElectricWire>();
    sample << stranger;
    auto expected = [&](Components list) {
        std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
            const int ra = asMade.value(a.get(), -1), rb = asMade.value(b.get(), -1);
            if ((ra < 0) != (rb < 0))
                return ra >= 0;
            if (ra >= 0)
                return ra < rb;
            return a->getElectricComponentID() < b->getElectricComponentID() ||
                   (a->getElectricComponentID() == b->getElectricComponentID() &&
                    std::less<const void*>()(a.get(), b.get()));
        });
        return list;
    };

    const cmd::schemecmd::SchemeOrder order(scheme);
    EXPECT_EQ(order.sorted(sample), expected(sample)) << "the lists as they stand";

    // Changed after the order was made: a wire and a node leave, a node comes.
    const auto gone = scheme->getElectricWires().at(5);
    const auto goneNode = scheme->getElectricNodes().at(3);
    scheme->removeElectricWire(gone);
    scheme->removeElectricNode(goneNode);
    const auto newcomer = std::make_shared<ElectricNode>(Vec2f(1.0f, 2.0f));
    scheme->addElectricNode(newcomer);
    sample << gone << goneNode << newcomer;
    std::reverse(sample.begin(), sample.end());
    EXPECT_EQ(order.sorted(sample), expected(sample)) << "the lists as they stood when the order was made";
}

// The order for a step that only takes wires out holds no copy of the wire list: while wires only leave,
// it sorts the components the scheme still lists (and those it never listed) as the order made before
// the removals does, with or without the position indexes made and with a wire listed twice.
TEST(FixWireReference, orderWhileWiresOnlyLeaveSortsAsTheOrderMadeBefore)
{
    struct Case
    {
        quint32 seed;
        int removals;
        bool indexesMade;
        bool listedTwice;
    };
    const Case cases[] = {
        {41u, 0, true, false},   {42u, 1, true, false}, {43u, 12, true, false},
        {44u, 12, false, false}, {45u, 8, true, true},  {46u, 8, false, true},
    };
    for (const Case& c : cases) {
        const auto scheme = schemetest::randomDrawing(c.seed, 200);
        QRandomGenerator random(c.seed);
        if (c.listedTwice)
            scheme->insertElectricWire(0, scheme->getElectricWires().at(7));
        if (c.indexesMade) {
            scheme->indexOfElectricWire(scheme->getElectricWires().first());
            scheme->indexOfElectricNode(scheme->getElectricNodes().first());
        }
        const cmd::schemecmd::SchemeOrder asMade(scheme);
        const auto live = cmd::schemecmd::SchemeOrder::whileWiresOnlyLeave(scheme);
        for (int i = 0; i < c.removals; ++i) {
            const auto wires = scheme->getElectricWires();
            scheme->removeElectricWire(wires.at(random.bounded(wires.size())));
        }
        Components sample = someComponents(*scheme, c.seed, 150);
        sample << std::make_shared<ElectricWire>() << std::make_shared<ElectricWire>();
        if (c.listedTwice)
            sample << scheme->getElectricWires().at(0);
        std::reverse(sample.begin(), sample.end());
        EXPECT_EQ(live.sorted(sample), asMade.sorted(sample))
            << "seed " << c.seed << ", " << c.removals << " removed" << (c.indexesMade ? "" : ", no indexes")
            << (c.listedTwice ? ", a wire listed twice" : "");
    }
}

namespace {

Components everything(const ElectricScheme& scheme)
{
    Components all;
    for (const auto& w : scheme.getElectricWires())
        all << w;
    for (const auto& e : scheme.getElectricElements())
        all << e;
    return all;
}

std::shared_ptr<ElectricScheme> copyOf(const ElectricScheme& scheme)
{
    auto copy = std::make_shared<ElectricScheme>(scheme);
    copy->updateSegmentsList();
    return copy;
}

std::shared_ptr<cmd::PostEditElectricComponent> passAfter(bool drag, const Components& components, Designer* designer)
{
    std::shared_ptr<cmd::PostEditElectricComponent> post;
    if (drag)
        post = std::make_shared<cmd::PostMoveElectricComponent>(components, designer);
    else
        post = std::make_shared<cmd::PostAddElectricComponent>(components, designer);
    post->executeNow();
    return post;
}

} // namespace

// The pass after a drawn wire or a drag looks only at the neighbourhood of the edit when the pass before
// left the wiring clean. A session on a seeded random scheme: a first pass over the whole scheme, then
// drawings and drags, each followed by its pass; every pass after the first must look near the edit only
// and leave the bytes, the segment table and the undo that the pass over the whole scheme leaves on a
// copy (a copy is not known clean).
TEST(FixWireReference, passNearTheEditMendsWhatTheWholeSchemePassMends)
{
    for (quint32 seed = 31; seed < 35; ++seed) {
        auto live = schemetest::randomDrawing(seed, 200);
        // Some nets carry a name: the name checks rename the nets a drawing joins to them.
        const auto drawnWires = live->getElectricWires();
        for (int i = 0; i < drawnWires.size(); i += 5)
            drawnWires.at(i)->setName(QStringLiteral("N"));
        cmdtest::SchemeDesigner liveDesigner(viewtest::makeProject(), live);
        const auto first = passAfter(true, everything(*live), &liveDesigner);
        ASSERT_FALSE(first->looksNearTheEdit()) << "a drawing never cleaned, seed " << seed;
        ASSERT_TRUE(schemetest::consistentScheme(*live, true)) << "seed " << seed;
        ASSERT_TRUE(live->isWiringCleanApartFrom(cmd::Base::editRuns(), [](const ElectricComponent*) { return false; }))
            << "marked clean by the first pass, seed " << seed;
        schemetest::SchemeBuilder s(live);
        s.elementNumber = 100000;
        QRandomGenerator random(seed);
        const int span = int(std::sqrt(200.0)) * 3 + 8;
        for (int step = 0; step < 10; ++step) {
            const bool drag = random.bounded(3) == 0 && !live->getElectricElements().isEmpty();
            const QString where =
                QStringLiteral("seed %1 step %2 (%3)").arg(seed).arg(step).arg(drag ? "drag" : "drawing");
            Components given;
            if (drag) {
                const auto elements = live->getElectricElements();
                for (int i = 1 + random.bounded(4); i > 0; --i)
                    given << elements.at(random.bounded(elements.size()));
                const gp_Vec by(double(random.bounded(5) - 2) * 2.0, double(random.bounded(5) - 2), 0.0);
                std::make_shared<cmd::Move>(given, by, &liveDesigner, true, false)->executeNow();
            } else {
                // As the wire tool draws: straight into the scheme, then the pass.
                for (const auto& c : schemetest::drawRandomly(s, random, span))
                    if (c->getType() != ElectricComponent::ELECTRIC_NODE_TYPE)
                        given << c;
                live->updateSegmentsList();
            }
            auto theirs = copyOf(*live);
            const QByteArray edited = schemetest::schemeBytes(*theirs);
            cmdtest::SchemeDesigner theirDesigner(viewtest::makeProject(), theirs);
            auto probe = copyOf(*live);
            cmdtest::SchemeDesigner probeDesigner(viewtest::makeProject(), probe);
            const Components theirGiven = sameIn(*live, *theirs, given);
            const Components probeGiven = sameIn(*live, *probe, given);

            // Any command run elsewhere in between would make the live scheme's pass look at the whole.
            const auto ourPass = passAfter(drag, given, &liveDesigner);
            const auto noOther = [](const ElectricComponent*) { return false; };
            ASSERT_TRUE(live->isWiringCleanApartFrom(cmd::Base::editRuns(), noOther)) << where.toStdString();
            // The probe stands for the live scheme in the undo check; it is as clean as the live one.
            probe->markWiringClean(cmd::Base::editRuns());
            const auto probePass = passAfter(drag, probeGiven, &probeDesigner);
            const auto theirPass = passAfter(drag, theirGiven, &theirDesigner);
            ASSERT_FALSE(theirPass->looksNearTheEdit()) << where.toStdString();
            ASSERT_TRUE(ourPass->looksNearTheEdit()) << where.toStdString();
            ASSERT_TRUE(probePass->looksNearTheEdit()) << where.toStdString();

            // The copies compare byte for byte (a copy gives ids afresh); the live scheme through copies.
            ASSERT_EQ(schemetest::schemeBytes(*probe), schemetest::schemeBytes(*theirs)) << where.toStdString();
            EXPECT_EQ(tableOf(*probe), tableOf(*theirs)) << where.toStdString();
            EXPECT_EQ(probe->getSegments().size(), theirs->getSegments().size()) << where.toStdString();
            ASSERT_EQ(schemetest::schemeBytes(*copyOf(*live)), schemetest::schemeBytes(*copyOf(*theirs)))
                << where.toStdString();
            EXPECT_EQ(tableOf(*live), tableOf(*theirs)) << where.toStdString();
            ASSERT_TRUE(schemetest::consistentScheme(*live, true)) << where.toStdString();

            probePass->getReversed()->executeNow();
            theirPass->getReversed()->executeNow();
            EXPECT_EQ(schemetest::schemeBytes(*probe), schemetest::schemeBytes(*theirs))
                << "undo, " << where.toStdString();
            EXPECT_EQ(tableOf(*probe), tableOf(*theirs)) << "undo, " << where.toStdString();
            EXPECT_EQ(schemetest::schemeBytes(*probe), edited) << "undo, " << where.toStdString();
            // The passes on the copies and their undo count as commands run since the live scheme's
            // pass; nothing touched the live scheme, which stays as clean as its pass left it.
            live->markWiringClean(cmd::Base::editRuns());
        }
    }
}

namespace {

/// Any command that changes the scheme without noting it there.
class UnnotedEdit : public cmd::Base
{
public:
    explicit UnnotedEdit(Designer* designer) : Base(designer) {}
    std::shared_ptr<cmd::Base> getReversed() override { return nullptr; }
    cmd::ExecutionStatus execute() override { return cmd::EXECUTED; }
};

} // namespace

// The scheme is known clean only while nothing but the edits handed to the passes changed it: whatever
// else happens between two passes makes the second one look at the whole scheme.
TEST(FixWireReference, wiringIsKnownCleanOnlyBetweenPassesAndTheEditsHandedToThem)
{
    struct Case
    {
        const char* what;
        std::function<void(std::shared_ptr<ElectricScheme>&, cmdtest::SchemeDesigner&, cmd::Base& pass)> between;
        bool near;
    };
    const auto farElement = [](const ElectricScheme& scheme) { return scheme.getElectricElements().first(); };
    const Case cases[] = {
        {"nothing", [](auto&, auto&, auto&) {}, true},
        {"a command that does not note its changes",
         [](auto&, cmdtest::SchemeDesigner& designer, auto&) {
             std::make_shared<UnnotedEdit>(&designer)->executeNow();
         },
         false},
        {"a move without its pass",
         [&](std::shared_ptr<ElectricScheme>& scheme, cmdtest::SchemeDesigner& designer, auto&) {
             std::make_shared<cmd::Move>(Components{farElement(*scheme)}, gp_Vec(2, 0, 0), &designer, true, false)
                 ->executeNow();
         },
         false},
        {"a drag recorded without its pass",
         [&](std::shared_ptr<ElectricScheme>& scheme, cmdtest::SchemeDesigner& designer, auto&) {
             farElement(*scheme)->translate(Vec2f(2.0f, 0.0f), false);
             std::make_shared<cmd::Move>(Components{farElement(*scheme)}, gp_Vec(2, 0, 0), &designer, false, false);
         },
         false},
        {"the undo of the pass before", [](auto&, auto&, cmd::Base& pass) { pass.getReversed()->executeNow(); }, false},
        {"a wire taken out of the scheme",
         [](std::shared_ptr<ElectricScheme>& scheme, auto&, auto&) {
             scheme->removeElectricWire(scheme->getElectricWires().first());
         },
         false},
        {"a copy of the scheme",
         [](std::shared_ptr<ElectricScheme>& scheme, cmdtest::SchemeDesigner& designer, auto&) {
             scheme = copyOf(*scheme);
             designer.scheme = scheme;
         },
         false},
    };
    for (const Case& c : cases) {
        auto scheme = schemetest::randomDrawing(41u, 200);
        cmdtest::SchemeDesigner designer(viewtest::makeProject(), scheme);
        const auto first = passAfter(true, everything(*scheme), &designer);
        ASSERT_FALSE(first->looksNearTheEdit()) << c.what;
        c.between(scheme, designer, *first);
        schemetest::SchemeBuilder s(scheme);
        s.elementNumber = 100000;
        QRandomGenerator random(41u);
        Components drawn;
        for (const auto& component : schemetest::drawRandomly(s, random, 50))
            if (component->getType() != ElectricComponent::ELECTRIC_NODE_TYPE)
                drawn << component;
        scheme->updateSegmentsList();
        EXPECT_EQ(passAfter(false, drawn, &designer)->looksNearTheEdit(), c.near) << c.what;
    }
}

namespace {

/// The middle of the first segment, at least one long, of the first such wire of the scheme.
std::pair<WirePtr, Vec2f> middleOfSomeWire(const ElectricScheme& scheme)
{
    for (const auto& wire : scheme.getElectricWires())
        for (const auto& segment : *wire->getSegments())
            if (segment && segment->length() >= 1.0f) {
                const gp_Pnt* p = segment->getPoints();
                return {wire, Vec2f(float((p[0].X() + p[1].X()) / 2), float((p[0].Y() + p[1].Y()) / 2))};
            }
    return {};
}

/// A second wire along the same segments between the same nodes.
void doubleWire(ElectricScheme& scheme, const WirePtr& wire)
{
    auto twin = std::make_shared<ElectricWire>();
    for (const auto& segment : *wire->getSegments()) {
        const gp_Pnt* p = segment->getPoints();
        auto copy = std::make_shared<Segment>(p[0], p[1], false);
        copy->setOrientation(segment->getOrientation());
        twin->addSegment(copy);
    }
    twin->connectNode(wire->getNodeNo(0), 0);
    twin->connectNode(wire->getNodeNo(1), 1);
    scheme.addElectricWire(twin);
}

} // namespace

// A scheme read from a file (or made) is known clean from the start when a pass over the whole scheme
// would find nothing to mend away from an edit: the pass after its first edit then looks near the edit
// and leaves what the pass over the whole scheme leaves. A scheme read with something to mend is not
// marked, and the pass after its first edit mends it over the whole scheme, as before.
TEST(FixWireReference, aSchemeReadIsKnownCleanOnlyWhenThereIsNothingToMendAwayFromTheEdit)
{
    struct Case
    {
        const char* what;
        std::function<void(std::shared_ptr<ElectricScheme>&, cmdtest::SchemeDesigner&)> fault;
        bool clean;
    };
    const Case cases[] = {
        {"nothing to mend", [](auto&, auto&) {}, true},
        {"a node lying on a wire",
         [](std::shared_ptr<ElectricScheme>& scheme, auto&) {
             scheme->addElectricNode(std::make_shared<ElectricNode>(middleOfSomeWire(*scheme).second));
         },
         false},
        {"a wire doubled between the same nodes",
         [](std::shared_ptr<ElectricScheme>& scheme, auto&) { doubleWire(*scheme, scheme->getElectricWires().at(3)); },
         false},
        {"a free node between two wires that can be one",
         [](std::shared_ptr<ElectricScheme>& scheme, cmdtest::SchemeDesigner& designer) {
             const auto [wire, at] = middleOfSomeWire(*scheme);
             auto node = std::make_shared<ElectricNode>(at);
             scheme->addElectricNode(node);
             cmd::schemecmd::splitCommand(wire, {node}, &designer)->executeNow();
         },
         false},
    };
    for (const bool drag : {true, false}) {
        for (const Case& c : cases) {
            const std::string where = std::string(c.what) + (drag ? ", a drag" : ", a drawn wire");
            auto cleaned = schemetest::randomDrawing(51u, 200);
            cmdtest::SchemeDesigner cleanedDesigner(viewtest::makeProject(), cleaned);
            passAfter(true, everything(*cleaned), &cleanedDesigner);
            c.fault(cleaned, cleanedDesigner);
            cleaned->updateSegmentsList();
            const QByteArray file = schemetest::schemeBytes(*cleaned);

            // Ours is checked as an opening checks it; theirs is not and gets the pass over the whole.
            auto ours = schemetest::readScheme(file, ElectricScheme::VERSION);
            auto theirs = schemetest::readScheme(file, ElectricScheme::VERSION);
            ours->updateSegmentsList();
            theirs->updateSegmentsList();
            cmdtest::SchemeDesigner ourDesigner(viewtest::makeProject(), ours);
            cmdtest::SchemeDesigner theirDesigner(viewtest::makeProject(), theirs);
            ASSERT_EQ(cmd::PostEditElectricComponent::markCleanWhenNothingToMend(ours), c.clean) << where;

            auto edit = [&](const std::shared_ptr<ElectricScheme>& scheme, cmdtest::SchemeDesigner& designer) {
                QRandomGenerator random(51u);
                Components given;
                if (drag) {
                    const auto elements = scheme->getElectricElements();
                    for (int i = 0; i < 3; ++i)
                        given << elements.at(random.bounded(elements.size()));
                    std::make_shared<cmd::Move>(given, gp_Vec(2, 1, 0), &designer, true, false)->executeNow();
                } else {
                    schemetest::SchemeBuilder s(scheme);
                    s.elementNumber = 100000;
                    for (const auto& component : schemetest::drawRandomly(s, random, 50))
                        if (component->getType() != ElectricComponent::ELECTRIC_NODE_TYPE)
                            given << component;
                    scheme->updateSegmentsList();
                }
                return passAfter(drag, given, &designer);
            };
            const auto ourPass = edit(ours, ourDesigner);
            const auto theirPass = edit(theirs, theirDesigner);
            EXPECT_FALSE(theirPass->looksNearTheEdit()) << where;
            EXPECT_EQ(ourPass->looksNearTheEdit(), c.clean) << where;
            EXPECT_EQ(schemetest::schemeBytes(*ours), schemetest::schemeBytes(*theirs)) << where;
            EXPECT_EQ(tableOf(*ours), tableOf(*theirs)) << where;
            ASSERT_TRUE(schemetest::consistentScheme(*ours, true)) << where;
            if (drag) {
                // The pass after a drag leaves nothing to mend anywhere.
                EXPECT_TRUE(cmd::PostEditElectricComponent::markCleanWhenNothingToMend(copyOf(*ours))) << where;
            }
        }
    }
    EXPECT_TRUE(cmd::PostEditElectricComponent::markCleanWhenNothingToMend(std::make_shared<ElectricScheme>()))
        << "a new scheme";
}

// The check at opening walked in slices gives the answer of the check walked at once, on random schemes
// with and without something to mend; an edit between two slices ends it without a mark, whether it ran
// as a command or went straight to the scheme.
TEST(FixWireReference, wiringCheckInSlicesAnswersAsTheCheckAtOnceAndDropsItsAnswerAfterAnEdit)
{
    const auto slicedOutcome = [](const std::shared_ptr<ElectricScheme>& scheme, int& slices) {
        cmd::WiringCleanCheck check(scheme);
        slices = 0;
        // No budget: every slice ends at the first reading of the clock.
        while (check.step(0) == cmd::WiringCleanCheck::RUNNING)
            ++slices;
        return check.outcome();
    };
    const auto noOther = [](const ElectricComponent*) { return false; };
    QRandomGenerator pick(2027u);
    int slicedSomewhere = 0;
    int markedSomewhere = 0;
    for (quint32 seed = 1; seed <= 9; ++seed) {
        auto drawn = schemetest::randomDrawing(seed, 120 + int(seed) * 10);
        cmdtest::SchemeDesigner designer(viewtest::makeProject(), drawn);
        passAfter(true, everything(*drawn), &designer);
        // Every third scheme keeps a fault of one of the kinds the check looks for.
        switch (seed % 3) {
        case 1:
            drawn->addElectricNode(std::make_shared<ElectricNode>(middleOfSomeWire(*drawn).second));
            break;
        case 2:
            doubleWire(*drawn, drawn->getElectricWires().at(int(pick.bounded(drawn->getElectricWires().size()))));
            break;
        default:
            break;
        }
        drawn->updateSegmentsList();
        const QByteArray file = schemetest::schemeBytes(*drawn);
        auto atOnce = schemetest::readScheme(file, ElectricScheme::VERSION);
        auto sliced = schemetest::readScheme(file, ElectricScheme::VERSION);
        atOnce->updateSegmentsList();
        sliced->updateSegmentsList();
        const bool marked = cmd::PostEditElectricComponent::markCleanWhenNothingToMend(atOnce);
        int slices = 0;
        const auto outcome = slicedOutcome(sliced, slices);
        slicedSomewhere += slices > 1 ? 1 : 0;
        EXPECT_EQ(outcome, marked ? cmd::WiringCleanCheck::MARKED : cmd::WiringCleanCheck::NOT_CLEAN) << seed;
        EXPECT_EQ(sliced->isWiringCleanApartFrom(cmd::Base::editRuns(), noOther), marked) << seed;
        if (seed % 3 != 0)
            EXPECT_FALSE(marked) << seed << ": a fault was not found";
        markedSomewhere += marked ? 1 : 0;
        EXPECT_EQ(schemetest::schemeBytes(*sliced), file) << seed << ": the check changed the scheme";
    }
    EXPECT_GT(slicedSomewhere, 0) << "no scheme was walked in more than one slice";
    EXPECT_GT(markedSomewhere, 0) << "no scheme was found clean";

    // An edit between two slices: a command run, or a node added straight to the scheme.
    for (const bool asCommand : {true, false}) {
        auto drawn = schemetest::randomDrawing(7u, 400);
        cmdtest::SchemeDesigner designer(viewtest::makeProject(), drawn);
        passAfter(true, everything(*drawn), &designer);
        drawn->updateSegmentsList();
        ASSERT_TRUE(cmd::PostEditElectricComponent::markCleanWhenNothingToMend(copyOf(*drawn)));
        auto scheme = copyOf(*drawn);
        cmdtest::SchemeDesigner schemeDesigner(viewtest::makeProject(), scheme);
        cmd::WiringCleanCheck check(scheme);
        ASSERT_EQ(check.step(0), cmd::WiringCleanCheck::RUNNING);
        if (asCommand) {
            const Components moved{scheme->getElectricElements().first()};
            std::make_shared<cmd::Move>(moved, gp_Vec(2, 1, 0), &schemeDesigner, true, false)->executeNow();
        } else {
            scheme->addElectricNode(std::make_shared<ElectricNode>(middleOfSomeWire(*scheme).second));
        }
        EXPECT_EQ(check.step(-1), cmd::WiringCleanCheck::DROPPED) << asCommand;
        EXPECT_FALSE(scheme->isWiringCleanApartFrom(cmd::Base::editRuns(), noOther)) << asCommand;
    }
}
