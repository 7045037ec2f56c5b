// Binding a read scheme to the compositions and symbols of a real project, and hiding and showing
// elements.

#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/objectstreams.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/standins.h"
#include "system/exceptions/baseexception.h"

#include <QGraphicsScene>

using electrictest::LogRecords;
using namespace projecttest;

namespace {

// Positions are added in list order and named "1", "2", "3" and so on. Equal positions are not
// merged here: {{0, 0}, {0, 0}} is added twice, as "1" and "2", which the case about one shared
// terminal depends on.
std::shared_ptr<ElectricSymbol> symbolAt(const QList<Vec2f>& positions)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    int n = 0;
    for (const auto& p : positions)
        symbol->addNodePosition(p, nullptr, QString::number(++n));
    return symbol;
}

/// A group as files of the oldest kind store it: the members by ZOKID only.
class OldGroupRecord : public Serializable
{
public:
    explicit OldGroupRecord(const QList<ZOKID>& ids) : members(ids) {}

    void serialize(QDataStream& stream) override
    {
        // A group's record begins with the part of its element base, so a default element writes
        // that part before the group's own block is opened.
        ElectricElement part;
        part.serialize(stream);
        write_begin(stream, 20, 20);
        // The cast fixes the width of the count at four bytes. The ids follow without separators,
        // so the count alone tells a reader where they end.
        stream << qint32(members.size());
        for (const ZOKID& id : members)
            stream << id;
        stream << QString();
        // The count label of that version: font, expression, position, rotation, id.
        stream << QFont(QStringLiteral("Arial"), 12) << QStringLiteral("x3") << QPointF() << 0.0f
               << QStringLiteral("undefined_0");
        write_end(stream);
    }
    // This class only produces bytes. The reading side is the real ElectricGroup, which gets them
    // through readBytes.
    void deserialize(QDataStream&, int) override {}

private:
    QList<ZOKID> members;
};

/// A project with one scheme that is filled as a reader fills it: elements know their composition only
/// by ZOKID or path and carry the nodes read with them.
struct Binding
{
    // The scene outlives the components it shows: they leave it when the project goes.
    QGraphicsScene scene;
    // Members are destroyed in reverse order of declaration, so scheme and project go before
    // scene. Declaring scene below them would turn that round.
    std::shared_ptr<OpenProject> project = OpenProject::make();
    std::shared_ptr<TestElectricScheme> scheme = std::make_shared<TestElectricScheme>();

    Binding()
    {
        project->addElectricScheme(scheme);
        // The scene is set before any element is stored, so that what addElectricElement and
        // addElectricGroup register later shows up in it. Some tests first assert getScene() ==
        // &b.scene, and only then does a null scene afterwards prove a removal.
        scheme->setScene(&scene);
    }

    // The same symbol object may be passed for several compositions, as the sibling test does. The
    // returned composition is what tests take the ZOKID, CUID or path from when they store an
    // element for it.
    CompositionPtr withSymbol(const QString& name, std::shared_ptr<ElectricSymbol> symbol)
    {
        auto c = composition(name);
        c->setElectricSymbol(symbol, 0);
        project->addComposition(c, false);
        return c;
    }

    /// An unbound element at (x, y) naming the composition by ZOKID, with terminals at the points.
    std::shared_ptr<ElectricElement> stored(const ZOKID& zokid, float x, float y, const QList<QPointF>& terminals,
                                            bool registered = true)
    {
        auto e = std::make_shared<ElectricElement>();
        e->setZOKId(zokid);
        e->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
        // Terminals are given in scheme coordinates and are not offset by (x, y): an element at
        // (10, 0) with a two-unit symbol is stored with {10, 0} and {12, 0}. Every terminal is a
        // new node, so two stored elements never share one, even at equal points.
        for (const QPointF& p : terminals) {
            auto n = std::make_shared<ElectricNode>(Vec2f(float(p.x()), float(p.y())));
            e->connectNode(n);
            scheme->addElectricNode(n);
        }
        // A registered element gets its component id and its place in the scene from
        // addElectricElement. The sibling test is the one caller that passes false, and it looks
        // at neither of them.
        if (registered)
            scheme->addElectricElement(e);
        else
            scheme->add(e);
        return e;
    }
};

TEST(ElectricBinding, anEmptyProjectIsRefused)
{
    Binding b;
    // The element and its terminal are there so that the sizes checked at the end can show that
    // the refused call removed nothing.
    auto e = b.stored(ZOKID(), 0, 0, {{0, 0}});
    // EXPECT_THROW would check the type only. The message is compared too, so the exception is
    // caught by hand, and FAIL() reports a call that returns normally.
    try {
        b.scheme->setSymbolsForElements(nullptr);
        FAIL() << "no exception";
    } catch (const BaseException& error) {
        EXPECT_EQ(error.getMessage(), QStringLiteral("PROJECT is null"));
    }
    EXPECT_EQ(b.scheme->getElectricElements().size(), 1);
    EXPECT_EQ(b.scheme->getElectricNodes().size(), 1);
}

TEST(ElectricBinding, twoElementsOfOneZokidTakeTheCompositionAndItsSiblingCopy)
{
    Binding b;
    auto symbol = electrictest::twoTerminalSymbol();
    auto c = b.withSymbol(QStringLiteral("breaker"), symbol);
    auto copy = b.withSymbol(QStringLiteral("breaker copy"), symbol);
    // The two compositions now share a CUID but keep different ZOKIDs. Both elements name the
    // ZOKID of c, so the second one can only reach the copy through the common CUID, and it must
    // then take over the copy's ZOKID.
    copy->setCUID(c->getCUID());
    auto first = b.stored(c->getZOKID(), 0, 0, {{0, 0}, {2, 0}}, false);
    auto second = b.stored(c->getZOKID(), 5, 0, {{5, 0}, {7, 0}}, false);

    // Binding starts from the project here and reaches the scheme through it, while the other
    // tests call setSymbolsForElements on the scheme directly.
    b.project->setElectricSymbolsForAllElectricSchemes();

    EXPECT_EQ(first->getParentComposition(), c);
    EXPECT_EQ(second->getParentComposition(), copy);
    EXPECT_TRUE(second->getZOKID() == copy->getZOKID());
    EXPECT_EQ(second->getElectricSymbol(), symbol);
    EXPECT_EQ(b.scheme->getElectricNodes().size(), 4) << "every terminal lies on a symbol node";
}

TEST(ElectricBinding, terminalsFollowTheSymbolNodePositions)
{
    struct Case
    {
        const char* name;
        QList<Vec2f> positions;   // symbol coordinates
        QList<QPointF> terminals; // scheme coordinates, element at (10, 0)
        bool wireOnLast;
        int nodesAfter;
        int terminalsAfter;
    };
    // A symbol position plus the element's place (10, 0) gives the expected terminal. In the first
    // case (1, 1) becomes (11, 1), where no terminal lies, so a third node is made. In the second,
    // the terminal at (15, 0) would need a symbol position (5, 0), which does not exist, so it
    // goes. In the last, both positions fall on (10, 0) and the one stored terminal serves them.
    const Case cases[] = {
        {"third position gets a new node", {{0, 0}, {2, 0}, {1, 1}}, {{10, 0}, {12, 0}}, false, 3, 3},
        {"a terminal off the symbol goes", {{0, 0}}, {{10, 0}, {15, 0}}, false, 1, 1},
        {"a terminal off the symbol that a wire holds stays in the scheme", {{0, 0}}, {{10, 0}, {15, 0}}, true, 3, 1},
        {"two positions at one place share one terminal", {{0, 0}, {0, 0}}, {{10, 0}}, false, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Binding b;
        auto composition = b.withSymbol(QStringLiteral("device"), symbolAt(c.positions));
        auto e = b.stored(composition->getZOKID(), 10, 0, c.terminals);
        // Taken before binding, because binding may drop this node from the element's list. The
        // copied pointer also keeps the node alive for the check at the end of the loop.
        const auto last = e->getConnectedNodes().last();
        // The wire runs from a new node at (20, 0) to the stray terminal at (15, 0). The scheme
        // then has three nodes: the matched terminal, the stray one kept for the wire, and the
        // wire's start.
        if (c.wireOnLast) {
            auto start = std::make_shared<ElectricNode>(Vec2f(20, 0));
            b.scheme->addElectricNode(start);
            auto w = ElectricWire::makeFromNodes(start, last, Segment::HORIZONTAL);
            b.scheme->addElectricWire(w);
        }

        b.scheme->setSymbolsForElements(b.project.get());

        EXPECT_EQ(b.scheme->getElectricNodes().size(), c.nodesAfter);
        EXPECT_EQ(e->getConnectedNodes().size(), c.terminalsAfter);
        // The counts alone would not notice an element that still holds a node the scheme has
        // already dropped, so membership is checked for each terminal.
        for (const auto& node : e->getConnectedNodes())
            EXPECT_TRUE(b.scheme->getElectricNodes().contains(node));
        // Only the first case ends with three terminals. The new one comes after the two stored
        // ones, at index 2, and lies at (10 + 1, 0 + 1).
        if (c.terminalsAfter == 3) {
            EXPECT_NEAR(e->getConnectedNodes().at(2)->x(), 11, 1e-5);
            EXPECT_NEAR(e->getConnectedNodes().at(2)->y(), 1, 1e-5);
        }
        if (c.wireOnLast) {
            EXPECT_FALSE(last->isConnectedWith(e));
        }
    }
}

TEST(ElectricBinding, aStoredGroupIsBuiltFromTheElementsItsZokidsName)
{
    Binding b;
    auto first = b.withSymbol(QStringLiteral("first"), electrictest::twoTerminalSymbol());
    auto second = b.withSymbol(QStringLiteral("second"), electrictest::twoTerminalSymbol());
    auto third = b.withSymbol(QStringLiteral("third"), electrictest::twoTerminalSymbol());
    auto a = b.stored(first->getZOKID(), 0, 0, {{0, 0}, {2, 0}});
    auto c = b.stored(third->getZOKID(), 10, 0, {{10, 0}, {12, 0}});
    auto d = b.stored(second->getZOKID(), 5, 0, {{5, 0}, {7, 0}});
    // Kept so that the test can later ask for this very node, and not just for the number of nodes
    // left.
    const auto terminal = a->getConnectedNodes().first();

    // The record names second, first and a composition that was never added to the project. The
    // elements were stored in the order a, c, d, where d stands for second. The expected members
    // {a, d} therefore follow the scheme's order and not the record's, and the third id finds
    // nothing and is passed over.
    OldGroupRecord record({second->getZOKID(), first->getZOKID(), composition(QStringLiteral("gone"))->getZOKID()});
    auto group = std::make_shared<ElectricGroup>();
    objectstest::readBytes(*group, objectstest::storedBytes(record), 110);
    // After reading, the group knows its members by ZOKID only. If the old layout were misread,
    // the later checks would fail for a misleading reason, so the test stops here.
    ASSERT_EQ(group->getZOKIDList().size(), 3);
    b.scheme->addElectricGroup(group, true);

    b.scheme->setSymbolsForElements(b.project.get());

    EXPECT_EQ(group->getElectricElements(), (QList<std::shared_ptr<ElectricElement>>{a, d})) << "in element order";
    EXPECT_TRUE(a->isGrouped() && d->isGrouped());
    EXPECT_EQ(b.scheme->getElectricElements(), QList<std::shared_ptr<ElectricElement>>{c});
    EXPECT_EQ(a->getScene(), nullptr);
    // Six terminals were stored, two for each element. The four of a and d leave the scheme with
    // their elements, and the two of c stay.
    EXPECT_EQ(b.scheme->getElectricNodes().size(), 2) << "only the ungrouped element's terminals are left";
    EXPECT_FALSE(b.scheme->getElectricNodes().contains(terminal));
    EXPECT_TRUE(group->getElectricSymbol());
    EXPECT_EQ(group->getParentComposition(), nullptr) << "members of two top compositions";
    EXPECT_EQ(b.scheme->getElectricGroups(), QList<std::shared_ptr<ElectricGroup>>{group});
}

TEST(ElectricBinding, anElementWithoutCompositionOrSymbolIsRemoved)
{
    Binding b;
    // Created before the binding call so that the messages logged by that call fall within its
    // lifetime.
    LogRecords log;
    auto bare = composition(QStringLiteral("no symbol"));
    b.project->addComposition(bare, false);
    // The two elements fail at different steps. The empty ZOKID of lost leads to no composition,
    // while plain finds its composition but gets no symbol from it. Each step logs its own
    // message, so both are expected exactly once.
    auto lost = b.stored(ZOKID(), 0, 0, {{0, 0}});
    auto plain = b.stored(bare->getZOKID(), 5, 0, {{5, 0}});
    // The ids are copied while the elements are still registered, since removal gives them back to
    // the scheme.
    const QStringList freed{lost->getElectricComponentID(), plain->getElectricComponentID()};

    b.scheme->setSymbolsForElements(b.project.get());

    EXPECT_TRUE(b.scheme->getElectricElements().isEmpty());
    EXPECT_TRUE(b.scheme->getElectricNodes().isEmpty()) << "their private terminals went with them";
    EXPECT_EQ(lost->getScene(), nullptr);
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Cannot find composition using CUID. Electric element will be removed"),
                            EMessage::ERR),
                  1);
        EXPECT_EQ(log.count(QStringLiteral("Cannot find electric model for electric element. Electric element will "
                                           "be removed"),
                            EMessage::ERR),
                  1);
    }
    // Both ids went back to the free numbers, which are handed out in no fixed order.
    auto next = b.stored(ZOKID(), 9, 9, {});
    EXPECT_TRUE(freed.contains(next->getElectricComponentID())) << next->getElectricComponentID().toStdString();
}

TEST(ElectricBinding, groupsWithoutSymbolAndDuplicateElementsAreDetachedAndRemoved)
{
    Binding b;
    auto c = b.withSymbol(QStringLiteral("device"), electrictest::twoTerminalSymbol());

    // A group whose only member cannot be bound keeps no symbol.
    auto orphan = std::make_shared<ElectricElement>();
    auto hollow = std::make_shared<ElectricGroup>();
    hollow->setElectricElements({orphan});
    b.scheme->addElectricGroup(hollow, true);
    auto groupNode = std::make_shared<ElectricNode>(Vec2f(30, 0));
    hollow->connectNode(groupNode);
    b.scheme->addElectricNode(groupNode);
    const QString hollowId = hollow->getElectricComponentID();
    ASSERT_EQ(hollow->getScene(), &b.scene);

    // A grouped member of c, and a top-level element that stands for c too.
    auto member = b.stored(c->getZOKID(), 0, 0, {{0, 0}, {2, 0}});
    // The first pass has two jobs: it removes the hollow group, which frees that group's id, and
    // it binds member to c before member is grouped.
    b.scheme->setSymbolsForElements(b.project.get());
    EXPECT_EQ(hollow->getScene(), nullptr);
    EXPECT_FALSE(groupNode->isConnectedWith(hollow));
    EXPECT_FALSE(b.scheme->getElectricNodes().contains(groupNode));
    auto group = b.scheme->groupElements({member});
    EXPECT_EQ(group->getElectricComponentID(), hollowId) << "the dropped group gave its id back";
    auto duplicate = b.stored(ZOKID(), 10, 0, {{10, 0}, {12, 0}});
    // With an empty ZOKID, the path is what leads this element to c. The grouped member already
    // stands for c, so the second pass has to give up the top-level element and keep the group.
    duplicate->setCompositionPath(c->buildInternalPath());
    const QString duplicateId = duplicate->getElectricComponentID();
    const auto duplicateTerminal = duplicate->getConnectedNodes().first();
    ASSERT_EQ(duplicate->getScene(), &b.scene);

    b.scheme->setSymbolsForElements(b.project.get());

    EXPECT_EQ(b.scheme->getElectricGroups(), QList<std::shared_ptr<ElectricGroup>>{group});
    // A member grouped through groupElements is still listed by the scheme, unlike the members
    // that binding gives to a stored group.
    EXPECT_EQ(b.scheme->getElectricElements(), QList<std::shared_ptr<ElectricElement>>{member});
    EXPECT_EQ(duplicate->getScene(), nullptr);
    EXPECT_FALSE(duplicateTerminal->isConnectedWith(duplicate));
    EXPECT_FALSE(b.scheme->getElectricNodes().contains(duplicateTerminal));
    // Just one id is free at this point, so the next element must receive exactly that one,
    // however the scheme picks among its free ids.
    EXPECT_EQ(b.stored(ZOKID(), 40, 0, {})->getElectricComponentID(), duplicateId);
}

TEST(ElectricBinding, hidingLeavesTheWireItsNodeAndShowingDoesNotReconnect)
{
    Binding b;
    auto c = b.withSymbol(QStringLiteral("device"), electrictest::twoTerminalSymbol());
    auto e = b.stored(c->getZOKID(), 0, 0, {{0, 0}, {2, 0}});
    const auto shared = e->getConnectedNodes().first();
    auto start = std::make_shared<ElectricNode>(Vec2f(-4, 0));
    b.scheme->addElectricNode(start);
    // The wire ends on the element's own first terminal, so element and wire share one node.
    // Hiding must part them without taking the node away from the wire.
    auto w = ElectricWire::makeFromNodes(start, shared, Segment::HORIZONTAL);
    b.scheme->addElectricWire(w);
    b.scheme->setSymbolsForElements(b.project.get());
    // Counted after binding, so that only the effect of hiding is measured. Three nodes become
    // four: the wire keeps the shared one and one more appears.
    const int nodes = b.scheme->getElectricNodes().size();

    b.scheme->hideElectricElement(e);
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(b.scheme->getElectricNodes().size(), nodes + 1);
    EXPECT_TRUE(w->containsNode(shared));
    EXPECT_FALSE(shared->isConnectedWith(e));
    // Hiding an element that is already hidden must not split off yet another node.
    b.scheme->hideElectricElement(e);
    EXPECT_EQ(b.scheme->getElectricNodes().size(), nodes + 1);

    b.scheme->showElectricElement(e);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(b.scheme->getElectricNodes().size(), nodes + 1);
    EXPECT_FALSE(shared->isConnectedWith(e)) << "not reconnected";

    // A grouped element, or one of no scheme, is left alone.
    auto stranger = std::make_shared<ElectricElement>();
    // There is nothing to compare for an element outside the scheme. The call just has to return
    // normally.
    b.scheme->hideElectricElement(stranger);
    auto other = b.stored(ZOKID(), 20, 0, {{20, 0}});
    b.scheme->groupElements({other});
    b.scheme->hideElectricElement(other);
    EXPECT_TRUE(other->isGrouped());
}

} // namespace
