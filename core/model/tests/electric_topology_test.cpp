// The scheme's topology check: what it reports and how it repairs.
#include "electrictestsupport.h"

#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "core/model/projects/electricElements/topologyreport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// Lets a test put components into the lists without registering them, as a damaged file would.
struct RawScheme : ElectricScheme
{
    using ElectricScheme::elements;
    using ElectricScheme::nodes;
    using ElectricScheme::wires;
};

/// A node whose id a test can set, as a file would.
struct NamedNode : ElectricNode
{
    using ElectricNode::ElectricNode;
    using ElectricNode::setElectricComponentID;
};

// Makes a node and registers it in the scheme, giving back the pointer so a test can hang wires
// and elements on it. Positions need not differ: the loose-node test puts three nodes at (2, 2)
// and expects them to stay three.
std::shared_ptr<ElectricNode> addNode(ElectricScheme& scheme, float x, float y)
{
    auto node = std::make_shared<ElectricNode>(Vec2f(x, y));
    scheme.addElectricNode(node);
    return node;
}

// The orientation follows from an exact comparison of the two y values, which works because
// callers pass the same number for both ends of a level segment. (0, 0)-(2, 0) becomes horizontal
// and (2, 0)-(2, 3) vertical; a zero-length segment such as (1, 1)-(1, 1) counts as horizontal. A
// slanted pair would be marked vertical, so pass axis-parallel points only.
std::shared_ptr<Segment> segment(double x0, double y0, double x1, double y1)
{
    auto s = std::make_shared<Segment>(gp_Pnt(x0, y0, 0), gp_Pnt(x1, y1, 0), false);
    s->setOrientation(y0 == y1 ? Segment::HORIZONTAL : Segment::VERTICAL);
    return s;
}

/// A wire from a to b (nodes of the scheme) along the given segments.
std::shared_ptr<ElectricWire> addWire(ElectricScheme& scheme, const std::shared_ptr<ElectricNode>& a,
                                      const std::shared_ptr<ElectricNode>& b,
                                      const QList<std::shared_ptr<Segment>>& segments)
{
    auto wire = std::make_shared<ElectricWire>();
    for (const auto& s : segments)
        wire->addSegment(s);
    // A null node leaves that end of the wire open, which the tests of a missing second node and
    // of the closed loop rely on.
    if (a)
        wire->connectNode(a, 0);
    if (b)
        wire->connectNode(b, 1);
    scheme.addElectricWire(wire);
    return wire;
}

// Runs the parser's check once and gives back its report. The return code is expected to be
// PARSER_OK on each run, problems found or not; a mismatch fails the test but does not stop it, so
// the report still comes back.
QString check(const std::shared_ptr<ElectricScheme>& scheme, bool repair)
{
    // The report starts with text, so a test expecting an empty report also proves that the check
    // overwrites what the caller passed in.
    QString report = QStringLiteral("stale");
    EXPECT_EQ(ElectricSchemeParser::parser()->checkTopology(scheme, report, repair), ElectricSchemeParser::PARSER_OK);
    return report;
}

// Builds the exact HTML expected for one report section: a bold heading of the id, a colon and 68
// dashes, then the lines with a break after each. The id and the lines are inserted as they are,
// so an id holding HTML characters cannot be compared through this helper.
QString section(const QString& id, const QStringList& lines)
{
    return QStringLiteral("<B>") + id + QLatin1Char(':') + QString(68, QLatin1Char('-')) + QStringLiteral("</B><BR>") +
           lines.join(QStringLiteral("<BR>")) + QStringLiteral("<BR>");
}

} // namespace

TEST(TopologyReport, sectionsInFirstMetOrderAndUnknownForStrayLines)
{
    TopologyReport report;
    // Before the first openSection no section is current, which is what sends the next line to
    // UNKNOWN.
    EXPECT_EQ(report.current, -1);
    appendTopologyReportLine(report, QStringLiteral("stray"));
    report.openSection(QStringLiteral("w_1"));
    report.openSection(QStringLiteral("n_1"));
    appendTopologyReportLine(report, QStringLiteral("-a"));
    // Opening a known section again makes it current without adding a second name: "-b" lands
    // under w_1, although n_1 was opened in between, and w_1 keeps its place before n_1.
    report.openSection(QStringLiteral("w_1"));
    appendTopologyReportLine(report, QStringLiteral("-b"));
    // A section opened without a line after it stays in groupNames but leaves no heading in the
    // HTML, as the two expectations below show.
    report.openSection(QStringLiteral("e_1"));
    EXPECT_EQ(report.groupNames, (QStringList{"UNKNOWN", "w_1", "n_1", "e_1"}));
    EXPECT_EQ(report.toHtml(), section("UNKNOWN", {"stray"}) + section("w_1", {"-b"}) + section("n_1", {"-a"}));
}

TEST(ElectricTopology, consistentSchemeGivesAnEmptyReport)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto a = addNode(*scheme, 0, 0);
    auto b = addNode(*scheme, 2, 0);
    auto c = addNode(*scheme, 2, 3);
    addWire(*scheme, a, b, {segment(0, 0, 2, 0)});
    addWire(*scheme, b, c, {segment(2, 0, 2, 3)});
    auto element = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
    scheme->addElectricElement(element);
    // Two wires alone on a node would be reported, and so would several elements sharing one. One
    // element beside the two wires is the allowed mix, so this node must not appear in the report.
    element->addElectricNode(b); // b: two wires and an element
    EXPECT_EQ(check(scheme, false), QString());
    EXPECT_EQ(check(scheme, true), QString());
    EXPECT_EQ(check(std::make_shared<ElectricScheme>(), true), QString());
}

TEST(ElectricTopology, wireWithoutSegmentsGetsAVerticalThenAHorizontalOne)
{
    auto scheme = std::make_shared<ElectricScheme>();
    // The nodes differ in both x and y, so one straight segment cannot join them. The corner takes
    // x from the first node and y from the second: (1, 1) goes down to (1, -2), then across to (4,
    // -2).
    auto wire = addWire(*scheme, addNode(*scheme, 1, 1), addNode(*scheme, 4, -2), {});
    const QString report = check(scheme, true);
    EXPECT_TRUE(report.contains("-Przewód nie posiada segmentów<BR>+Dodano brakujące segmenty<BR>"))
        << report.toStdString();
    ASSERT_EQ(wire->getSegments()->size(), 2);
    const auto first = wire->getSegments()->at(0);
    const auto second = wire->getSegments()->at(1);
    EXPECT_TRUE(first->getFirstPoint().IsEqual(gp_Pnt(1, 1, 0), 1e-9));
    EXPECT_TRUE(first->getLastPoint().IsEqual(gp_Pnt(1, -2, 0), 1e-9));
    EXPECT_EQ(first->getOrientation(), Segment::VERTICAL);
    EXPECT_TRUE(second->getFirstPoint().IsEqual(gp_Pnt(1, -2, 0), 1e-9));
    EXPECT_TRUE(second->getLastPoint().IsEqual(gp_Pnt(4, -2, 0), 1e-9));
    EXPECT_EQ(second->getOrientation(), Segment::HORIZONTAL);
}

// With one end open there is no second position to draw the missing segments to, so the repair
// drops the wire instead of filling it in. Node a had no other component, so it must go as well
// and end with a count of zero.
TEST(ElectricTopology, wireWithoutSegmentsOrSecondNodeIsRemovedWithItsLonelyNode)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto a = addNode(*scheme, 0, 0);
    auto wire = addWire(*scheme, a, nullptr, {});
    check(scheme, true);
    EXPECT_TRUE(scheme->getElectricWires().isEmpty());
    EXPECT_TRUE(scheme->getElectricNodes().isEmpty());
    EXPECT_EQ(a->getConnectedComponentsCount(), 0);
}

TEST(ElectricTopology, closedLoopIsRemovedWithItsNodeWhenUnused)
{
    for (const bool used : {false, true}) {
        auto scheme = std::make_shared<ElectricScheme>();
        auto a = addNode(*scheme, 0, 0);
        auto wire = addWire(*scheme, a, nullptr, {segment(0, 0, 1, 0), segment(1, 0, 1, 1)});
        // The loop is made by writing the wire's second end directly, after addWire has already
        // connected the same node to end 0.
        wire->setNodeNo(a, 1);
        if (used)
            addWire(*scheme, a, addNode(*scheme, -1, 0), {segment(0, 0, -1, 0)});
        const QString id = a->getElectricComponentID();
        const QString wireId = wire->getElectricComponentID();
        const QString report = check(scheme, true);
        // Only the start of the report is compared, since sections on other components may follow
        // the wire's own.
        EXPECT_TRUE(report.startsWith(section(wireId, {"-Zamknięta pętla. Ten sam węzeł na obu końcach przewodu:" + id,
                                                       "+Usunięto nieprawidłowy przewód"})))
            << report.toStdString();
        EXPECT_FALSE(scheme->getElectricWires().contains(wire));
        // The node outlives the loop exactly when the second wire, towards (-1, 0), still ends on
        // it.
        EXPECT_EQ(scheme->getElectricNodes().contains(a), used);
    }
}

TEST(ElectricTopology, wireStartingBesideItsNodeIsMovedOntoIt)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto a = addNode(*scheme, 0, 0);
    auto b = addNode(*scheme, 3, 0);
    // The segment starts at x = 0.5 while its node is at 0; the other end meets its node at x = 3,
    // so only the start is wrong.
    auto wire = addWire(*scheme, a, b, {segment(0.5, 0, 3, 0)});
    const QString withoutRepair = check(scheme, false);
    EXPECT_TRUE(withoutRepair.contains("-Początek przewodu nie pokrywa się z pozycją węzła 0<BR>"));
    EXPECT_FALSE(withoutRepair.contains("+"));
    EXPECT_NEAR(wire->getSegments()->first()->getFirstPoint().X(), 0.5, 1e-6) << "nothing changes without repair";
    const QString report = check(scheme, true);
    EXPECT_TRUE(
        report.contains("-Początek przewodu nie pokrywa się z pozycją węzła 0<BR>+Przesunięto do pozycji węzła 0"));
    EXPECT_LT(wire->getSegments()->first()->getFirstPoint().Distance(gp_Pnt(0, 0, 0)), 1e-5);
    // Moving the start must not drag the far end off node b.
    EXPECT_LT(wire->getSegments()->last()->getLastPoint().Distance(gp_Pnt(3, 0, 0)), 1e-5);
    EXPECT_EQ(check(scheme, true), QString());
}

// Being zero-length is not enough for removal: the next test has the repair itself create such
// wires, and a further check accepts them. Here neither node has anything but this wire, so wire
// and nodes go together, and only when repair is asked for.
TEST(ElectricTopology, zeroLengthWireBetweenLonelyNodesIsRemovedWithThem)
{
    auto scheme = std::make_shared<ElectricScheme>();
    addWire(*scheme, addNode(*scheme, 1, 1), addNode(*scheme, 1, 1), {segment(1, 1, 1, 1)});
    EXPECT_TRUE(check(scheme, false).contains("-Samotny przewód o zerowej długości"));
    EXPECT_EQ(scheme->getElectricWires().size(), 1);
    check(scheme, true);
    EXPECT_TRUE(scheme->getElectricWires().isEmpty());
    EXPECT_TRUE(scheme->getElectricNodes().isEmpty());
}

// One element keeps the shared node, and each further one gets a node of its own at the same
// position, tied back by a zero-length wire. Three elements therefore end with 1 + 2 = 3 nodes and
// 2 wires.
TEST(ElectricTopology, nodeJoiningThreeElementsIsSplitByZeroLengthWires)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto shared = addNode(*scheme, 5, 5);
    QList<std::shared_ptr<ElectricElement>> elements;
    for (int i = 0; i < 3; ++i) {
        auto element = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
        element->setZOKId(ZOKID(CUID(), quint64(i + 1)));
        scheme->addElectricElement(element);
        element->addElectricNode(shared);
        elements.append(element);
    }
    // Read before the repair, because the repair changes this set. The element that stays is the
    // first in the set's own order, which need not be the first one added.
    const auto firstInSet = *shared->getConnectedComponents()->begin();
    const QString report = check(scheme, true);
    EXPECT_TRUE(report.contains("-Węzeł łączy ze sobą więcej niż jeden element<BR>+Dodano nowe przewody w celu "
                                "rozłączenia węzła z nadmiarową liczbą elementów"))
        << report.toStdString();
    EXPECT_EQ(scheme->getElectricNodes().size(), 3);
    ASSERT_EQ(scheme->getElectricWires().size(), 2);
    for (const auto& wire : scheme->getElectricWires()) {
        EXPECT_EQ(wire->getNodeNo(0), shared);
        EXPECT_LT(wire->calculateSummarySegmentsLen(), 1e-5);
        // The two components of a new node are the element moved to it and the wire leading back
        // to the shared node.
        EXPECT_EQ(wire->getNodeNo(1)->getConnectedComponentsCount(), 2);
        EXPECT_LT(wire->getNodeNo(1)->distance(*shared), 1e-5);
    }
    EXPECT_TRUE(shared->isConnectedWith(firstInSet)) << "the first element of the set stays";
    EXPECT_EQ(shared->getConnectedComponentsCount(), 3) << "one element and the two new wires";
    // The shared node now joins one element and two wires, the same mix the consistent scheme has,
    // so a second run finds nothing.
    EXPECT_EQ(check(scheme, true), QString());
}

// Both modes must give the same text, including the line starting with a plus, and leave both
// wires in place. That plus line therefore does not prove that a repair took place.
TEST(ElectricTopology, nodeJoiningTwoWiresIsOnlyReported)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto middle = addNode(*scheme, 1, 0);
    auto w1 = addWire(*scheme, addNode(*scheme, 0, 0), middle, {segment(0, 0, 1, 0)});
    auto w2 = addWire(*scheme, middle, addNode(*scheme, 2, 0), {segment(1, 0, 2, 0)});
    for (const bool repair : {false, true}) {
        const QString report = check(scheme, repair);
        // The message names the wires in the order the node lists them, so the expected text is
        // taken from the node and not from the order in which they were made.
        const QStringList order = {middle->getElectricWires().first()->getElectricComponentID(),
                                   middle->getElectricWires().last()->getElectricComponentID()};
        EXPECT_EQ(report, section(middle->getElectricComponentID(),
                                  {"-Węzeł łączy ze sobą dwa przewody: " + order.at(0) + " i " + order.at(1),
                                   "+Problem zostanie samoczynnie rozwiązany po modyfikacji scheamtu"}));
        EXPECT_EQ(scheme->getElectricWires().size(), 2);
    }
}

TEST(ElectricTopology, aProblemOnlyReportedIsListedOnceWhileRepairsTakeSeveralRounds)
{
    // The repaired id makes the check run a second round; the node joining two wires, which is only
    // reported, must not be listed again in that round. The lines keep the order they were found in.
    auto scheme = std::make_shared<RawScheme>();
    auto middle = addNode(*scheme, 1, 0);
    addWire(*scheme, addNode(*scheme, 0, 0), middle, {segment(0, 0, 1, 0)});
    addWire(*scheme, middle, addNode(*scheme, 2, 0), {segment(1, 0, 2, 0)});
    auto broken = std::make_shared<NamedNode>(Vec2f(5, 5));
    // A node's id is expected to start with "n_", so this one counts as invalid and gives the
    // check something to repair.
    broken->setElectricComponentID(QStringLiteral("e_7"));
    scheme->nodes.append(broken);

    const QString report = check(scheme, true);
    EXPECT_EQ(report.count(QStringLiteral("-Węzeł łączy ze sobą dwa przewody")), 1) << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral("+Problem zostanie samoczynnie rozwiązany")), 1) << report.toStdString();
    EXPECT_EQ(report.count(QStringLiteral("-Nieprawidłowy identyfikator: e_7")), 1) << report.toStdString();
    // indexOf gives -1 for missing text, which would satisfy a less-than on its left side. The
    // counts above rule that out for both problem lines, so these comparisons really test the
    // order.
    EXPECT_LT(report.indexOf(QStringLiteral("-Węzeł łączy")), report.indexOf(QStringLiteral("+Problem zostanie")));
    EXPECT_LT(report.indexOf(QStringLiteral("-Nieprawidłowy identyfikator")),
              report.indexOf(QStringLiteral("+Naprawiono identyfikator")));
}

// Three nodes lie at (2, 2): n1 and n2 start a wire each, while the third has no component. Only
// that one is the surplus node; n1 and n2 share a place too, but their wires keep them from being
// loose.
TEST(ElectricTopology, looseNodeOnOtherNodes)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto n1 = addNode(*scheme, 2, 2);
    auto n2 = addNode(*scheme, 2, 2);
    addWire(*scheme, n1, addNode(*scheme, 2, 4), {segment(2, 2, 2, 4)});
    addWire(*scheme, n2, addNode(*scheme, 4, 2), {segment(2, 2, 4, 2)});
    auto loose = addNode(*scheme, 2, 2);
    const QString id = loose->getElectricComponentID();

    // Without repair the node stays, so each match is listed: first the two nodes, then the two
    // wires that start at its position.
    const QString withoutRepair = check(scheme, false);
    EXPECT_TRUE(withoutRepair.contains(
        section(id, {"-Samotny węzeł w pozycji innego węzła: " + n1->getElectricComponentID(),
                     "-Samotny węzeł w pozycji innego węzła: " + n2->getElectricComponentID(),
                     "-Samotny węzeł na przewodzie:" + scheme->getElectricWires().at(0)->getElectricComponentID(),
                     "-Samotny węzeł na przewodzie:" + scheme->getElectricWires().at(1)->getElectricComponentID()})))
        << withoutRepair.toStdString();
    EXPECT_TRUE(scheme->getElectricNodes().contains(loose));

    // With repair the first match is enough to remove the node. The removal line must follow the
    // n1 line directly, so n2 and the wires are no longer reported for it.
    const QString repaired = check(scheme, true);
    EXPECT_TRUE(repaired.contains(section(
        id, {"-Samotny węzeł w pozycji innego węzła: " + n1->getElectricComponentID(), "+Usunięto nadmiarowy węzeł"})))
        << repaired.toStdString();
    EXPECT_FALSE(scheme->getElectricNodes().contains(loose));
}

TEST(ElectricTopology, invalidIdIsRepairedInTheOldIdsSection)
{
    auto scheme = std::make_shared<RawScheme>();
    auto node = std::make_shared<NamedNode>(Vec2f(0, 0));
    node->setElectricComponentID(QStringLiteral("e_7"));
    scheme->nodes.append(node);
    const QString report = check(scheme, true);
    // Both lines stand under the id the node had when the problem was found, so a reader can match
    // them with the file, although the node carries a new id by then.
    EXPECT_EQ(report, section("e_7", {"-Nieprawidłowy identyfikator: e_7", "+Naprawiono identyfikator"}));
    EXPECT_TRUE(node->getElectricComponentID().startsWith("n_")) << node->getElectricComponentID().toStdString();
    // The node has no wire and no element, yet the second report is empty: a loose node is a
    // problem only when it lies on another node or on a wire.
    EXPECT_EQ(check(scheme, true), QString());
}

TEST(ElectricTopology, idsFromFilesAreEscapedInTheReport)
{
    auto scheme = std::make_shared<RawScheme>();
    auto node = std::make_shared<NamedNode>(Vec2f(0, 0));
    node->setElectricComponentID(QStringLiteral("<img src=x>&"));
    scheme->nodes.append(node);
    // Run without repair, so the id stays as it was set. It reaches the report twice, in the
    // section heading and in the problem line, and both places must be escaped.
    const QString report = check(scheme, false);
    EXPECT_FALSE(report.contains("<img")) << report.toStdString();
    EXPECT_TRUE(report.contains("&lt;img src=x&gt;&amp;:")) << report.toStdString();
    EXPECT_TRUE(report.contains("-Nieprawidłowy identyfikator: &lt;img src=x&gt;&amp;<BR>")) << report.toStdString();
}

TEST(ElectricTopology, oneSidedAndForeignRelationsAreCut)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto a = addNode(*scheme, 0, 0);
    auto b = addNode(*scheme, 1, 0);
    auto wire = addWire(*scheme, a, b, {segment(0, 0, 1, 0)});
    auto stranger = std::make_shared<ElectricWire>(); // in no scheme
    // The relation is entered on the node's side only, with a wire the scheme does not list, so it
    // belongs to the foreign case. The element below is in the scheme and gives the one-sided
    // case.
    a->addComponent(stranger);
    auto element = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
    scheme->addElectricElement(element);
    b->addComponent(element); // the element does not know b

    const QString report = check(scheme, false);
    EXPECT_TRUE(report.contains("-Komponent posiada relacje z komponentem nie należącym do schematu"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("-Jednostronna relacja ->" + element->getElectricComponentID()))
        << report.toStdString();
    check(scheme, true);
    EXPECT_FALSE(a->isConnectedWith(stranger));
    EXPECT_FALSE(b->isConnectedWith(element));
    // The cut must be selective: the proper relation between b and its wire survives while the bad
    // one beside it goes.
    EXPECT_TRUE(b->isConnectedWith(wire));
    EXPECT_EQ(check(scheme, true), QString());
}

namespace {

/// What a repair could change: the lists, every relation and every segment.
QString snapshot(const ElectricScheme& scheme)
{
    // Components are written in list order, so a changed order counts as a difference too.
    // Coordinates use the default number format with six significant digits; smaller shifts do not
    // show.
    QString out;
    for (const auto& c : const_cast<ElectricScheme&>(scheme).getAllComponentsList()) {
        out += c->getElectricComponentID() + QLatin1Char('[');
        // An end without a node is written as a dash, so an open end differs from a connected one
        // and keeps its place in the text.
        for (const auto& n : c->getConnectedNodes())
            out += (n ? n->getElectricComponentID() : QStringLiteral("-")) + QLatin1Char(' ');
        if (c->getType() == ElectricComponent::ELECTRIC_NODE_TYPE) {
            const auto node = std::static_pointer_cast<ElectricNode>(c);
            QStringList ids;
            for (const auto& k : *node->getConnectedComponents())
                ids << k->getElectricComponentID();
            // The relations come from a set whose order carries no meaning; sorting the ids makes
            // equal relations give equal text.
            ids.sort();
            out += QStringLiteral("| %1 %2 ").arg(node->x()).arg(node->y()) + ids.join(' ');
        }
        if (c->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE)
            for (const auto& s : *std::static_pointer_cast<ElectricWire>(c)->getSegments())
                out += QStringLiteral("(%1 %2 %3 %4)")
                           .arg(s->getFirstPoint().X())
                           .arg(s->getFirstPoint().Y())
                           .arg(s->getLastPoint().X())
                           .arg(s->getLastPoint().Y());
        out += QStringLiteral("]\n");
    }
    return out;
}

/// A ladder of elements joined by wires, then damaged at random.
std::shared_ptr<RawScheme> damagedScheme(unsigned seed)
{
    // The picks use the generator's raw output with a modulo instead of a library distribution, so
    // a seed gives the same sequence of picks with each standard library.
    std::mt19937 random(seed);
    auto scheme = std::make_shared<RawScheme>();
    QList<std::shared_ptr<ElectricNode>> terminals;
    for (int i = 0; i < 12; ++i) {
        auto element = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
        element->setZOKId(ZOKID(CUID(), quint64(i + 1)));
        scheme->addElectricElement(element);
        for (int t = 0; t < 2; ++t) {
            // Element i has its nodes at x = 4i and 4i + 2, so element 0 sits at 0 and 2, element
            // 1 at 4 and 6, and the last at 44 and 46.
            auto node = addNode(*scheme, float(i * 4 + t * 2), 0);
            element->addElectricNode(node);
            terminals.append(node);
        }
    }
    // Joins the second node of each element with the first of the next, pairs (1, 2), (3, 4) up to
    // (21, 22), which makes 11 wires. The outermost two nodes stay without a wire. The first wire
    // runs (2, 0), (2, 3), (4, 3), (4, 0).
    for (int i = 1; i + 1 < terminals.size(); i += 2) {
        const auto a = terminals.at(i);
        const auto b = terminals.at(i + 1);
        addWire(*scheme, a, b,
                {segment(a->x(), 0, a->x(), 3), segment(a->x(), 3, b->x(), 3), segment(b->x(), 3, b->x(), 0)});
    }
    addNode(*scheme, 2, 3); // loose, on a wire
    // n must not be zero. The lists satisfy this: no cut removes a wire, and ten cuts can take at
    // most 10 of the 25 nodes.
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    for (int cut = 0; cut < 10; ++cut) {
        const auto wire = scheme->wires.at(pick(scheme->wires.size()));
        // This is a copy of the pointer, so the node stays alive through the cut that removes it
        // from the scheme's list.
        const auto node = scheme->nodes.at(pick(scheme->nodes.size()));
        switch (pick(9)) {
        case 0: // the scheme forgets a node that others still hold
            scheme->nodes.removeOne(node);
            break;
        case 1: // a node forgets one of its components
            // An earlier cut may have emptied the set, and the first entry of an empty set must
            // not be read.
            if (node->getConnectedComponentsCount())
                node->removeComponent(*node->getConnectedComponents()->begin());
            break;
        case 2: // a wire forgets an end without telling the node
            wire->setNodeNo(nullptr, pick(2));
            break;
        case 3:
            wire->setSegments({});
            break;
        case 4: // a segment out of order
            // Moving the first segment to the end needs at least two. A wire going up, across and
            // down then reads across, down, up, so neighbours no longer meet.
            if (wire->getSegments()->size() > 1)
                wire->editSegments()->move(0, wire->getSegments()->size() - 1);
            break;
        case 5: // both ends on one node
            if (wire->getNodeNo(0))
                wire->setNodeNo(wire->getNodeNo(0), 1);
            break;
        case 6: // a start away from its node
            if (!wire->getSegments()->isEmpty())
                wire->getSegments()->first()->setFirstPoint(gp_Pnt(-7, 9, 0));
            break;
        case 7: // a node joins a foreign element
            node->addComponent(std::make_shared<ElectricElement>());
            break;
        case 8: // a wire holds a node the scheme never had
            wire->setNodeNo(std::make_shared<ElectricNode>(Vec2f(50, 50)), pick(2));
            break;
        }
    }
    return scheme;
}

} // namespace

// Compares the state of the scheme and not the report, because some problems, such as a node
// joining two wires, are only reported and may remain after a repair. The run without repair comes
// first, so reporting has to cope with the full damage as well.
TEST(ElectricTopology, randomlyCutRelationsNeverCrashAndASecondRepairChangesNothing)
{
    for (unsigned seed = 1; seed <= 60; ++seed) {
        auto scheme = damagedScheme(seed);
        check(scheme, false);
        check(scheme, true);
        const QString repaired = snapshot(*scheme);
        check(scheme, true);
        EXPECT_EQ(snapshot(*scheme), repaired) << "seed " << seed;
    }
}
