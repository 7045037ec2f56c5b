// Editing a scheme: splitting and ending wires, detaching elements, removing components (also from
// schemes whose relations were cut), grouping and ungrouping.

#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/schemetestsupport.h"

#include <QGraphicsScene>
#include <QRandomGenerator>

using electrictest::LogRecords;
using namespace projecttest;

namespace {

using SchemeFixture = schemetest::SchemeBuilder;

// Adds a third terminal at (1, 1) to the shared two-terminal symbol. Its y differs from zero, so a
// test that places an element of this symbol can check both coordinates of a terminal, not just x.
std::shared_ptr<ElectricSymbol> threeTerminalSymbol()
{
    auto symbol = electrictest::twoTerminalSymbol();
    symbol->addNodePosition(Vec2f(1, 1), nullptr, QStringLiteral("3"));
    return symbol;
}

// Compares the ends in order, so a segment with the right points but running backwards fails. The
// ASSERT on a null segment leaves this helper alone; the calling test carries on with its next
// line.
void expectSegment(const std::shared_ptr<Segment>& s, double x1, double y1, double x2, double y2)
{
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->getFirstPoint().X(), x1, 1e-6);
    EXPECT_NEAR(s->getFirstPoint().Y(), y1, 1e-6);
    EXPECT_NEAR(s->getLastPoint().X(), x2, 1e-6);
    EXPECT_NEAR(s->getLastPoint().Y(), y2, 1e-6);
}

// Wiring

TEST(ElectricEditing, splittingTheMiddleSegmentOfAThreeSegmentWire)
{
    SchemeFixture f;
    auto start = f.node(0, 0);
    auto end = f.node(4, 2);
    // The wire runs right, up and right again. Splitting its middle segment (2,0)-(2,2) at (2,1)
    // should leave (0,0)-(2,0)-(2,1) in the old wire and give (2,1)-(2,2)-(4,2) to a new one.
    auto w = f.wire(start, end, {{0, 0}, {2, 0}, {2, 2}, {4, 2}},
                    {Segment::HORIZONTAL, Segment::VERTICAL, Segment::HORIZONTAL});
    // A second wire makes the insertion position visible: if the new half were appended to the
    // list, it would land behind this one instead of between the two.
    auto tail = f.wire(f.node(9, 9), f.node(9, 8), {{9, 9}, {9, 8}}, {Segment::VERTICAL});
    // The segment pointers are taken before the split, because afterwards the wire no longer lists
    // the middle and last ones. They let the checks below tell a kept segment from an equal copy.
    const auto first = w->getSegments()->at(0);
    const auto middle = w->getSegments()->at(1);
    const auto last = w->getSegments()->at(2);
    auto split = std::make_shared<ElectricNode>(Vec2f(2, 1));
    const int nodesBefore = f.scheme->getElectricNodes().size();

    f.scheme->addNodeToWire(w, split, middle);

    const auto wires = f.scheme->getElectricWires();
    ASSERT_EQ(wires.size(), 3);
    EXPECT_EQ(wires[0], w);
    EXPECT_EQ(wires[2], tail) << "the new wire comes right after the split one";
    const auto second = wires[1];
    ASSERT_EQ(w->getSegments()->size(), 2);
    EXPECT_EQ(w->getSegments()->at(0), first);
    expectSegment(w->getSegments()->at(1), 2, 0, 2, 1);
    EXPECT_EQ(w->getSegments()->at(1)->getOrientation(), Segment::VERTICAL);
    ASSERT_EQ(second->getSegments()->size(), 2);
    expectSegment(second->getSegments()->at(0), 2, 1, 2, 2);
    EXPECT_EQ(second->getSegments()->at(0)->getOrientation(), Segment::VERTICAL);
    // The pointers must differ while the values match, so the two wires never share a segment
    // object and moving one cannot bend the other.
    EXPECT_NE(second->getSegments()->at(1), last) << "a copy of the third segment";
    EXPECT_TRUE(*second->getSegments()->at(1) == *last);

    EXPECT_EQ(w->getNodeNo(0), start);
    EXPECT_EQ(w->getNodeNo(1), split);
    EXPECT_EQ(second->getNodeNo(0), split);
    EXPECT_EQ(second->getNodeNo(1), end);
    // The old end node now belongs to the second wire, so its link back to the first must be gone.
    // A stale link would make the node report a wire that no longer reaches it.
    EXPECT_FALSE(end->isConnectedWith(w));
    EXPECT_TRUE(split->isConnectedWith(w) && split->isConnectedWith(second));
    EXPECT_EQ(f.scheme->getElectricNodes().size(), nodesBefore) << "the caller adds the node";
    EXPECT_NE(second->getElectricComponentID(), ElectricComponent::UNDEFINED_ID);
    EXPECT_EQ(f.scheme->getWireWithSegment(second->getSegments()->at(0)), second);
    // The split segment is replaced by two new halves, so looking up the wire by the old pointer
    // finds nothing. Code that keeps a segment pointer across a split has to fetch it again.
    EXPECT_EQ(f.scheme->getWireWithSegment(middle), nullptr);
}

TEST(ElectricEditing, splitHalvesKeepTheOrientationAndAMissingEndStaysMissing)
{
    const Segment::Orientation kinds[] = {Segment::DIAGONAL_RISING, Segment::DIAGONAL_FALLING, Segment::UNDEFINED};
    for (const auto kind : kinds) {
        SCOPED_TRACE(int(kind));
        SchemeFixture f;
        // The falling case needs an end below the start, so dy changes sign: (0,0) to (2,-2),
        // split at (1,-1). The other kinds go to (2,2) and are split at (1,1).
        const float dy = kind == Segment::DIAGONAL_FALLING ? -2.0f : 2.0f;
        auto w = f.wire(f.node(0, 0), nullptr, {{0, 0}, {2, dy}}, {kind});
        auto split = std::make_shared<ElectricNode>(Vec2f(1, dy / 2));
        // With a null segment argument the wire's selected segment is split, so the selection has
        // to be made before the call.
        w->getSegments()->first()->select();
        f.scheme->addNodeToWire(w, split, nullptr); // the selected segment

        const auto second = f.scheme->getElectricWires().at(1);
        EXPECT_EQ(w->getSegments()->first()->getOrientation(), kind);
        EXPECT_EQ(second->getSegments()->first()->getOrientation(), kind);
        EXPECT_EQ(w->getNodeNo(1), split);
        // The wire had no end node, and the new half takes that gap over as it is. The first half,
        // in contrast, gains the split node as its end.
        EXPECT_EQ(second->getNodeNo(1), nullptr);
    }
}

TEST(ElectricEditing, addNodeToWireWithAForeignSegmentChangesNothing)
{
    SchemeFixture f;
    LogRecords log;
    auto a = f.node(0, 0);
    auto b = f.node(4, 0);
    auto w = f.wire(a, b, {{0, 0}, {4, 0}}, {Segment::HORIZONTAL});
    auto other = f.wire(f.node(0, 5), f.node(4, 5), {{0, 5}, {4, 5}}, {Segment::HORIZONTAL});
    // This copies the list of pointers, so the later comparison demands the same segment objects
    // in the same order, not merely equal geometry.
    const auto own = *w->getSegments();
    auto split = std::make_shared<ElectricNode>(Vec2f(2, 5));

    f.scheme->addNodeToWire(w, split, other->getSegments()->first());
    // This segment has the same end points as the wire's own one but is a separate object. It is
    // refused too, so a caller must pass a pointer taken from the wire itself.
    f.scheme->addNodeToWire(w, split, std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(4, 0, 0), true));
    // No segment given and none selected.
    f.scheme->addNodeToWire(w, split, nullptr);

    EXPECT_EQ(f.scheme->getElectricWires().size(), 2);
    EXPECT_EQ(*w->getSegments(), own);
    EXPECT_EQ(w->getNodeNo(0), a);
    EXPECT_EQ(w->getNodeNo(1), b);
    // A refused split must not leave half-made links: the node would otherwise claim a connection
    // to a wire that does not list it.
    EXPECT_EQ(split->getConnectedComponentsCount(), 0);
    // The log counts are checked just when records can be captured; the checks on the scheme above
    // run either way.
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Segment does not belong to the wire. Cannot add new node"), EMessage::WARN),
                  2);
        EXPECT_EQ(log.count(QStringLiteral("No selected segments. Cannot add new node"), EMessage::INFO), 1);
    }
}

TEST(ElectricEditing, endWireWithSymbolOnATerminalIsRefused)
{
    SchemeFixture f;
    LogRecords log;
    auto target = f.element(10, 0);
    auto holder = f.element(0, 0);
    // The wire already ends on a terminal of another element, so that end is taken and the target
    // must not be pulled onto it.
    auto w = f.wire(f.node(-3, 0), holder->getConnectedNodes().first(), {{-3, 0}, {0, 0}}, {Segment::HORIZONTAL});
    const auto placement = target->getPlacement();

    f.scheme->endWireWithSymbol(w, target);
    auto loose = f.wire(f.node(-3, 3), nullptr, {{-3, 3}, {-1, 3}}, {Segment::HORIZONTAL});
    f.scheme->endWireWithSymbol(loose, target);

    EXPECT_FLOAT_EQ(target->getPlacement().x(), placement.x());
    EXPECT_FLOAT_EQ(target->getPlacement().y(), placement.y());
    if (log.available()) {
        // The occupied terminal and the missing end node are reported with the same text, which is
        // why one message is counted twice.
        EXPECT_EQ(
            log.count(QStringLiteral("Failed: end wire with symbol (Electric wire node 1 is NULL)"), EMessage::ERR), 2);
    }
}

TEST(ElectricEditing, endWireWithSymbolMovesTheElementOntoTheWireEnd)
{
    SchemeFixture f;
    auto start = f.node(0, 0);
    auto end = f.node(3, 1);
    auto w = f.wire(start, end, {{0, 0}, {3, 0}, {3, 1}}, {Segment::HORIZONTAL, Segment::VERTICAL});
    auto target = f.element(10, 5);
    // The terminal is fetched before the call, so the checks follow the same node object through
    // the move and confirm that it was not swapped for a new one.
    const auto terminal = target->getConnectedNodes().first();

    f.scheme->endWireWithSymbol(w, target);

    EXPECT_NEAR(terminal->x(), 3, 1e-5);
    EXPECT_NEAR(terminal->y(), 1, 1e-5);
    // The terminals of this symbol lie two units apart, so with the first one at x = 3 the second
    // must be at x = 5.
    EXPECT_NEAR(target->getConnectedNodes().at(1)->x(), 5, 1e-5) << "the whole element moved";
    EXPECT_EQ(w->getNodeNo(1), terminal);
    EXPECT_TRUE(terminal->isConnectedWith(w));
    // The terminal takes the place of the wire's former end node, which is then dropped from the
    // scheme; otherwise an unused node would stay at the same point.
    EXPECT_FALSE(f.scheme->getElectricNodes().contains(end));
}

TEST(ElectricEditing, detachingAnElementKeepsTheNodesOfWires)
{
    SchemeFixture f;
    auto e = f.element(0, 0);
    const auto shared = e->getConnectedNodes().at(0);
    const auto own = e->getConnectedNodes().at(1);
    auto w = f.wire(f.node(-3, 0), shared, {{-3, 0}, {0, 0}}, {Segment::HORIZONTAL});
    const int nodes = f.scheme->getElectricNodes().size();

    // The wire keeps the original node and the element gets a copy in its place, so the node count
    // grows by one. The terminal without a wire is not duplicated and stays with the element.
    f.scheme->unconnectElementLeaveNodes(e);
    EXPECT_EQ(f.scheme->getElectricNodes().size(), nodes + 1) << "one copy for the shared terminal";
    EXPECT_EQ(w->getNodeNo(1), shared);
    EXPECT_FALSE(shared->isConnectedWith(e));
    EXPECT_TRUE(e->getConnectedNodes().contains(own));
    f.scheme->unconnectElementLeaveNodes(e);
    EXPECT_EQ(f.scheme->getElectricNodes().size(), nodes + 1) << "nothing shared any more";

    SchemeFixture g;
    auto d = g.element(0, 0);
    const auto kept = d->getConnectedNodes().at(0);
    const auto dropped = d->getConnectedNodes().at(1);
    g.wire(g.node(-3, 0), kept, {{-3, 0}, {0, 0}}, {Segment::HORIZONTAL});
    // Unlike the call above, this one leaves the element without any nodes: the terminal held by
    // the wire survives in the scheme, the one nobody else uses is removed.
    g.scheme->unconnectElectricElement(d);
    EXPECT_TRUE(d->getConnectedNodes().isEmpty());
    EXPECT_TRUE(g.scheme->getElectricNodes().contains(kept));
    EXPECT_FALSE(g.scheme->getElectricNodes().contains(dropped));
    // An element of no scheme is left alone.
    SchemeFixture h;
    auto stranger = g.element(5, 5);
    h.scheme->unconnectElectricElement(stranger);
    EXPECT_EQ(stranger->getConnectedNodes().size(), 2);
}

// Removal

TEST(ElectricEditing, aNodeRemovedTwiceWarnsAndFreesItsIdOnce)
{
    SchemeFixture f;
    LogRecords log;
    auto a = f.node(0, 0);
    auto b = f.node(1, 0);
    // The id is read before the removal so that its reuse can be recognised later.
    const QString freed = a->getElectricComponentID();

    f.scheme->removeElectricNode(a);
    f.scheme->removeElectricNode(a);

    EXPECT_EQ(f.scheme->getElectricNodes(), QList<std::shared_ptr<ElectricNode>>{b});
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Cannot remove electric node"), EMessage::WARN), 1);
    }
    // Freed ids are handed out again, so the first new node gets the old id. Had the second
    // removal freed it once more, the next node would receive the same id and two nodes would
    // share it.
    auto c = f.node(2, 0);
    auto d = f.node(3, 0);
    EXPECT_EQ(c->getElectricComponentID(), freed);
    EXPECT_NE(d->getElectricComponentID(), freed) << "the id was given back once only";
    EXPECT_NE(d->getElectricComponentID(), b->getElectricComponentID());
}

TEST(ElectricEditing, removingTheLastMemberOfAGroupRemovesTheGroup)
{
    // Locals are destroyed in reverse order, so the scene has to be declared before the fixture. A
    // QGraphicsScene deletes the items it still holds when it goes, which must not happen while
    // components still refer to them.
    QGraphicsScene scene; // outlives the components
    SchemeFixture f;
    f.scheme->setScene(&scene);
    auto a = f.element(0, 0);
    auto b = f.element(5, 0);
    auto group = f.scheme->groupElements({a, b});
    ASSERT_EQ(group->getScene(), &scene);
    const QString groupId = group->getElectricComponentID();

    f.scheme->removeElectricElement(a);
    EXPECT_EQ(f.scheme->getElectricGroups().size(), 1) << "one member is left";
    EXPECT_EQ(group->getElementsCount(), 1);
    EXPECT_FALSE(a->isGrouped());

    f.scheme->removeElectricElement(b);
    EXPECT_TRUE(f.scheme->getElectricGroups().isEmpty());
    EXPECT_EQ(group->getScene(), nullptr);
    // Grouping an empty list still creates a group, which makes it a cheap way to see which id is
    // handed out next.
    auto next = f.scheme->groupElements({});
    EXPECT_EQ(next->getElectricComponentID(), groupId) << "the group's id was freed";
}

TEST(ElectricEditing, removingAMixedListByKind)
{
    SchemeFixture f;
    LogRecords log;
    auto e = f.element(0, 0);
    auto w = f.wire(f.node(-3, 0), e->getConnectedNodes().first(), {{-3, 0}, {0, 0}}, {Segment::HORIZONTAL});
    auto loose = f.node(7, 7);
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("free"), QFont());
    f.scheme->addElectricLabel(label);
    auto block = std::make_shared<ElectricBlock>();
    f.scheme->addElectricBlock(block);
    auto carried = std::make_shared<ElectricLabel>(QStringLiteral("carried"), QFont());
    e->addElectricLabel(carried);
    // This label hangs on the element, not in the scheme's own label list. Its removal therefore
    // has to shorten the element's list, as checked below.
    carried->setElementChild(true);
    const int labelsOfElement = e->getElectricLabels()->size();
    auto stranger = std::make_shared<ElectricNode>(Vec2f(1, 1));

    QList<std::shared_ptr<ElectricComponent>> list;
    // The order and content matter: a node that was never added and a repeated node must each give
    // a warning without stopping the rest. The element is left out and must survive.
    list << w << loose << label << block << carried << stranger << loose;
    const auto request = list;
    f.scheme->removeElectricComponents(&list);

    EXPECT_EQ(list, request) << "the list is only read";
    EXPECT_TRUE(f.scheme->getElectricWires().isEmpty());
    EXPECT_FALSE(f.scheme->getElectricNodes().contains(loose));
    EXPECT_TRUE(f.scheme->getElectricNodes().contains(w->getNodeNo(0))) << "a wire's nodes stay";
    EXPECT_TRUE(f.scheme->getElectricLabels().isEmpty());
    EXPECT_TRUE(f.scheme->getElectricBlocks().isEmpty());
    EXPECT_EQ(e->getElectricLabels()->size(), labelsOfElement - 1);
    EXPECT_EQ(f.scheme->getElectricElements(), QList<std::shared_ptr<ElectricElement>>{e});
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Cannot remove electric node"), EMessage::WARN), 2)
            << "the stranger and the second request for the same node";
    }

    // The wire is already gone here, so the element is removed with a terminal that nothing else
    // uses any more.
    QList<std::shared_ptr<ElectricComponent>> elementOnly{e};
    f.scheme->removeElectricComponents(&elementOnly);
    EXPECT_TRUE(f.scheme->getElectricElements().isEmpty());
}

/// A scheme of elements, wires, labels, blocks and groups where a seeded share of the relations is
/// cut (a wire end dropped, a terminal no longer listed, a member gone from the element list).
struct CutScheme
{
    SchemeFixture f;
    QList<std::shared_ptr<ElectricComponent>> all;

    // The same seed repeats the same cuts, so a failing seed can be run again alone. The scheme is
    // built whole first and cut afterwards.
    explicit CutScheme(quint32 seed)
    {
        QRandomGenerator random(seed);
        QList<std::shared_ptr<ElectricElement>> elements;
        for (int i = 0; i < 30; ++i)
            elements.append(f.element(float(i * 5), 0));
        // Neighbours are chained, second terminal to first, for example from x = 2 to x = 5
        // between the first two elements. Thirty elements give 29 wires, and inner elements share
        // both terminals with wires.
        for (int i = 0; i + 1 < elements.size(); ++i) {
            const auto a = elements[i]->getConnectedNodes().at(1);
            const auto b = elements[i + 1]->getConnectedNodes().at(0);
            f.wire(a, b, {{a->x(), a->y()}, {b->x(), b->y()}}, {Segment::HORIZONTAL});
        }
        for (int i = 0; i < 5; ++i) {
            auto label = std::make_shared<ElectricLabel>(QStringLiteral("L%1").arg(i), QFont());
            f.scheme->addElectricLabel(label);
            auto block = std::make_shared<ElectricBlock>();
            f.scheme->addElectricBlock(block);
        }
        // Grouping comes after the wiring, so the members are detached from terminals that wires
        // still hold.
        f.scheme->groupElements({elements[3], elements[4]});
        f.scheme->groupElements({elements[10], elements[11], elements[12]});

        for (const auto& wire : f.scheme->getElectricWires())
            if (random.bounded(4) == 0)
                wire->setNodeNo(nullptr, int(random.bounded(2)));
        // About one node in five forgets its connections, while wires may go on naming it as their
        // end.
        for (const auto& node : f.scheme->getElectricNodes())
            if (random.bounded(5) == 0)
                node->clearConnectedComponents();
        // The flag is flipped without touching any group, so a loose element may claim to be
        // grouped and a real member may deny it.
        for (const auto& element : f.scheme->getElectricElements())
            if (random.bounded(6) == 0)
                element->setGrouped(!element->isGrouped());
        if (random.bounded(2))
            f.scheme->removeElectricElement(elements[4]);
        // Taken last, so the list describes the scheme after the cuts and leaves out anything the
        // step above removed.
        all = f.scheme->getAllComponentsList();
    }
};

TEST(ElectricEditing, removingFromSchemesWithCutRelationsNeverBreaks)
{
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        CutScheme cut(seed);
        // The choice has its own generator, so it stays repeatable per seed without following the
        // random sequence that made the cuts.
        QRandomGenerator random(seed * 7919u);
        QList<std::shared_ptr<ElectricComponent>> chosen;
        for (const auto& component : cut.all)
            if (random.bounded(3) == 0)
                chosen.append(component);
        chosen.append(std::make_shared<ElectricNode>(Vec2f(0, 0))); // not in the scheme

        // Odd seeds remove through the list call, even seeds one component at a time. The second
        // way handles nodes, elements and wires; chosen labels, blocks and groups are passed over.
        if (seed % 2) {
            cut.f.scheme->removeElectricComponents(&chosen);
        } else {
            for (const auto& component : chosen) {
                // The static casts check nothing at run time, so the type test before each one is
                // what makes it valid.
                if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE)
                    cut.f.scheme->removeElectricNode(std::static_pointer_cast<ElectricNode>(component));
                else if (component->getType() == ElectricComponent::ELECTRIC_ELEMENT_TYPE)
                    cut.f.scheme->removeElectricElement(std::static_pointer_cast<ElectricElement>(component));
                else if (component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE)
                    cut.f.scheme->removeElectricWire(std::static_pointer_cast<ElectricWire>(component));
            }
        }

        const auto left = cut.f.scheme->getAllComponentsList();
        QSet<QString> ids;
        for (const auto& component : left) {
            // For even seeds, kinds numbered above the wire type were not removed and may still be
            // present. The comparison depends on the order of the type constants, so reordering
            // them changes what is checked here.
            if (seed % 2 || component->getType() <= ElectricComponent::ELECTRIC_WIRE_TYPE) {
                EXPECT_FALSE(chosen.contains(component)) << component->getElectricComponentID().toStdString();
            }
            // Ids must be unique across the kinds, not just within one of them.
            EXPECT_FALSE(ids.contains(component->getElectricComponentID()));
            ids.insert(component->getElectricComponentID());
        }
        // What is left can still be worked on.
        for (const auto& group : cut.f.scheme->getElectricGroups())
            cut.f.scheme->ungroupElements(group);
        // The list still names components removed earlier, so this also covers repeated requests.
        // Ungrouping can add nodes that the list does not hold; the checks below look at elements
        // and wires.
        cut.f.scheme->removeElectricComponents(&cut.all);
        EXPECT_TRUE(cut.f.scheme->getElectricElements().isEmpty());
        EXPECT_TRUE(cut.f.scheme->getElectricWires().isEmpty());
    }
}

// Grouping

TEST(ElectricEditing, aGroupTakesTheTopCompositionItsMembersShare)
{
    auto a = composition(QStringLiteral("a"));
    auto b = composition(QStringLiteral("b"));
    // The two compositions meet in their common parent, while the fourth one stands apart. That
    // gives one pair with a shared top and one without.
    auto top = withChildren(composition(QStringLiteral("top")), {a, b});
    auto elsewhere = composition(QStringLiteral("elsewhere"));

    SchemeFixture f;
    auto x = f.element(0, 0);
    auto y = f.element(5, 0);
    auto z = f.element(10, 0);
    x->setParentComposition(a);
    y->setParentComposition(b);
    z->setParentComposition(elsewhere);

    EXPECT_EQ(f.scheme->groupElements({x, y})->getParentComposition(), top);
    // One member already belongs to the previous group, and the call still makes a new one.
    // Without a common top composition the group gets none, rather than that of its first member.
    EXPECT_EQ(f.scheme->groupElements({z, x})->getParentComposition(), nullptr);
    auto empty = f.scheme->groupElements({});
    EXPECT_EQ(empty->getParentComposition(), nullptr);
    EXPECT_EQ(f.scheme->getElectricGroups().size(), 3);

    auto given = std::make_shared<ElectricGroup>();
    // A group passed in is filled but not registered with the scheme, so the group count stays at
    // three.
    f.scheme->groupElements({f.element(20, 0)}, given);
    EXPECT_EQ(given->getElementsCount(), 1);
    EXPECT_EQ(f.scheme->getElectricGroups().size(), 3) << "the given group is the caller's to add";
}

TEST(ElectricEditing, groupingDetachesMembersFromTheirTerminals)
{
    QGraphicsScene scene; // outlives the components
    SchemeFixture f;
    f.scheme->setScene(&scene);
    auto e = f.element(0, 0);
    auto other = f.element(10, 0);
    const auto shared = e->getConnectedNodes().at(0);
    const auto own = e->getConnectedNodes().at(1);
    auto w = f.wire(f.node(-3, 0), shared, {{-3, 0}, {0, 0}}, {Segment::HORIZONTAL});

    auto group = f.scheme->groupElements({e, other});

    EXPECT_TRUE(e->isGrouped());
    // While grouped, a member is taken off the scene yet remains in the scheme's element list.
    // Code that walks that list must expect elements without a scene.
    EXPECT_EQ(e->getScene(), nullptr);
    EXPECT_TRUE(f.scheme->getElectricElements().contains(e)) << "members stay in the element list";
    EXPECT_FALSE(f.scheme->getElectricNodes().contains(own));
    EXPECT_TRUE(f.scheme->getElectricNodes().contains(shared));
    // The wire must not notice the grouping: it keeps its end node, and just the link between that
    // node and the element is cut.
    EXPECT_EQ(w->getNodeNo(1), shared);
    EXPECT_FALSE(shared->isConnectedWith(e));
    EXPECT_EQ(f.scheme->findElectricGroup(e), group);
    EXPECT_EQ(f.scheme->findElectricGroup(f.element(30, 0)), nullptr);
}

TEST(ElectricEditing, ungroupingGivesEachMemberNodesAtItsSymbolPositions)
{
    QGraphicsScene scene; // outlives the components
    SchemeFixture f;
    f.scheme->setScene(&scene);
    auto a = f.element(0, 0, threeTerminalSymbol());
    auto b = f.element(10, 0, threeTerminalSymbol());
    auto group = f.scheme->groupElements({a, b});
    // Counted after grouping, when the members' unshared terminals are already gone. Ungrouping
    // two members with three terminals each must then add six nodes.
    const int nodes = f.scheme->getElectricNodes().size();
    const QString groupId = group->getElectricComponentID();

    f.scheme->ungroupElements(group);

    EXPECT_EQ(f.scheme->getElectricNodes().size(), nodes + 6);
    EXPECT_TRUE(f.scheme->getElectricGroups().isEmpty());
    EXPECT_EQ(group->getScene(), nullptr);
    EXPECT_EQ(a->getScene(), &scene);
    EXPECT_FALSE(a->isGrouped());
    ASSERT_EQ(b->getConnectedNodes().size(), 3);
    // The element stands at (10, 0) and the third symbol position is (1, 1), so the new node
    // belongs at (11, 1).
    EXPECT_NEAR(b->getConnectedNodes().at(2)->x(), 11, 1e-5);
    EXPECT_NEAR(b->getConnectedNodes().at(2)->y(), 1, 1e-5);
    EXPECT_EQ(f.scheme->groupElements({})->getElectricComponentID(), groupId);
}

} // namespace
