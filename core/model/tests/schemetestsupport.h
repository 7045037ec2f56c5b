#pragma once

// A scheme with every kind of component for the scheme storage, project and robustness tests: elements
// with terminals, wires between them and to a free node, free labels, a block and a group. The builder
// also draws schemes from coordinates (named two-node symbols, wires with corners, a PE bus, complex
// schemes; a drawn complex scheme is in complexschemetestsupport.h), and consistentScheme checks a
// scheme's node bookkeeping.

#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/tests/electrictestsupport.h"

#include <QBuffer>
#include <QDataStream>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <cmath>
#include <string>

namespace schemetest {

/// An element of the symbol at (x, y) turned by angle, bound to the composition when one is given, with a
/// new scheme node on each of its node positions; the element and its nodes are added to the scheme.
inline std::shared_ptr<ElectricElement> symbolElement(ElectricScheme& scheme,
                                                      const std::shared_ptr<ElectricSymbol>& symbol, float x, float y,
                                                      float angle = 0.0f,
                                                      const std::shared_ptr<Composition>& composition = nullptr)
{
    auto element = std::make_shared<ElectricElement>(CUID(), symbol);
    if (composition)
        element->setParentComposition(composition);
    element->setPlacement(ElectricPlacement(Vec2f(x, y), angle));
    for (const Vec2f& q : symbol->getNodePositions()) {
        const QPointF p = element->mapToGlobal(QPointF(q.x(), q.y()));
        auto node = std::make_shared<ElectricNode>(Vec2f(float(p.x()), float(p.y())));
        element->connectNode(node);
        scheme.addElectricNode(node);
    }
    element->rebuildBoundingRect();
    scheme.addElectricElement(element);
    return element;
}

/// A scheme built through its own add operations: free nodes, wires over given points, elements with a
/// new node at each terminal, and blocks.
struct SchemeBuilder
{
    std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>();

    SchemeBuilder() = default;
    /// Builds into the given scheme (a ComplexScheme for complexElement).
    explicit SchemeBuilder(std::shared_ptr<ElectricScheme> target) : scheme(std::move(target)) {}

    // ---- Drawing from coordinates. Nodes are shared by position: a wire or an element that ends
    // where a node of the scheme already stands (within 1e-5) is connected to that node.

    /// The scheme's node at (x, y), or a new one added there.
    std::shared_ptr<ElectricNode> nodeAt(float x, float y)
    {
        for (const auto& n : scheme->getElectricNodes())
            if (std::fabs(n->x() - x) < 1e-5f && std::fabs(n->y() - y) < 1e-5f)
                return n;
        return node(x, y);
    }

    /// A two-node symbol: a lead from (0, 0) to (width, 0), a bar across its middle, nodes at both ends
    /// named first and second.
    static std::shared_ptr<ElectricSymbol> namedSymbol(const QString& first, const QString& second, float width = 2.0f)
    {
        auto symbol = std::make_shared<ElectricSymbol>();
        symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(width, 0)));
        symbol->addFigure(std::make_shared<Segment2d>(QPointF(width / 2, -0.5), QPointF(width / 2, 0.5)));
        symbol->addNodePosition(Vec2f(0, 0), nullptr, first);
        symbol->addNodePosition(Vec2f(width, 0), nullptr, second);
        return symbol;
    }

    /// An element of a named two-node symbol with its left node at (x, y), its own ZOKID, and a node of
    /// the scheme at each terminal (an existing node there is taken), named like the symbol's node.
    std::shared_ptr<ElectricElement> namedElement(float x, float y, const QString& first = QStringLiteral("1"),
                                                  const QString& second = QStringLiteral("2"), float width = 2.0f)
    {
        auto symbol = namedSymbol(first, second, width);
        auto e = std::make_shared<ElectricElement>(CUID(), symbol);
        e->setZOKId(ZOKID(CUID(), ++elementNumber));
        e->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
        const QStringList names{first, second};
        for (int i = 0; i < 2; ++i) {
            auto n = nodeAt(x + (i == 0 ? 0.0f : width), y);
            e->connectNode(n);
            n->setNodeName(names.at(i));
        }
        e->rebuildBoundingRect();
        scheme->addElectricElement(e);
        return e;
    }

    /// A wire through the corners, one segment per step (orientation from its direction), from the node
    /// at the first corner to the node at the last, both taken or made with nodeAt.
    std::shared_ptr<ElectricWire> path(const QList<QPointF>& corners,
                                       ElectricWire::ElectricWireType type = ElectricWire::DEFAULT)
    {
        QList<Segment::Orientation> orientations;
        for (int i = 0; i + 1 < corners.size(); ++i)
            orientations << orientationOf(corners.at(i), corners.at(i + 1));
        auto a = nodeAt(float(corners.first().x()), float(corners.first().y()));
        auto b = nodeAt(float(corners.last().x()), float(corners.last().y()));
        auto w = wire(a, b, corners, orientations, false);
        if (type != ElectricWire::DEFAULT)
            w->setWireType(type);
        scheme->addElectricWire(w);
        scheme->updateSegmentsList();
        return w;
    }

    /// A horizontal PE/PEN bus at height y from x0 to x1, with a node at each end.
    std::shared_ptr<ElectricWire> peBus(float y, float x0, float x1)
    {
        return path({QPointF(x0, y), QPointF(x1, y)}, ElectricWire::PE_PEN_BUS);
    }

    /// Puts the complex element on the builder's complex scheme with its model's centre at (x, y); the
    /// scheme gives it its nodes.
    std::shared_ptr<ComplexElement> complexElement(std::shared_ptr<ComplexElement> element, float x, float y)
    {
        element->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
        element->rebuildBoundingRect();
        if (auto complex = std::dynamic_pointer_cast<ComplexScheme>(scheme))
            complex->addComplexElement(element);
        return element;
    }

    static Segment::Orientation orientationOf(const QPointF& a, const QPointF& b)
    {
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        if (std::fabs(dy) < 1e-5)
            return Segment::HORIZONTAL;
        if (std::fabs(dx) < 1e-5)
            return Segment::VERTICAL;
        return (dx > 0) == (dy > 0) ? Segment::DIAGONAL_RISING : Segment::DIAGONAL_FALLING;
    }

    quint64 elementNumber = 1000;

    // ---- Building blocks

    std::shared_ptr<ElectricNode> node(float x, float y)
    {
        auto n = std::make_shared<ElectricNode>(Vec2f(x, y));
        scheme->addElectricNode(n);
        return n;
    }

    /// A wire from a to b (either may be null) over the points given, one segment per step, each with its
    /// orientation; added to the scheme unless add is false.
    std::shared_ptr<ElectricWire> wire(const std::shared_ptr<ElectricNode>& a, const std::shared_ptr<ElectricNode>& b,
                                       const QList<QPointF>& points, const QList<Segment::Orientation>& orientations,
                                       bool add = true)
    {
        auto w = std::make_shared<ElectricWire>();
        for (int i = 0; i + 1 < points.size(); ++i) {
            auto s = std::make_shared<Segment>(gp_Pnt(points[i].x(), points[i].y(), 0),
                                               gp_Pnt(points[i + 1].x(), points[i + 1].y(), 0), true);
            s->setOrientation(orientations.value(i, Segment::UNDEFINED));
            w->addSegment(s);
        }
        if (a)
            w->connectNode(a, 0);
        if (b)
            w->connectNode(b, 1);
        if (add)
            scheme->addElectricWire(w);
        return w;
    }

    /// An element of the symbol at (x, y) with a new node at each of its node positions.
    std::shared_ptr<ElectricElement> element(float x, float y,
                                             std::shared_ptr<ElectricSymbol> symbol = electrictest::twoTerminalSymbol())
    {
        return symbolElement(*scheme, symbol, x, y);
    }

    std::shared_ptr<ElectricBlock> block(const QRectF& rect)
    {
        auto b = std::make_shared<ElectricBlock>(rect);
        scheme->addElectricBlock(b);
        return b;
    }
};

/// A scheme drawn from coordinates for the editing tests:
///  - two elements "Q1" (nodes "1", "2") at (0, 0) and "K1" (nodes "A1", "A2") at (20, 0), joined by a
///    wire with two corners (2, 0)-(2, 5)-(20, 5)-(20, 0);
///  - a wire from Q1's node "1" down to a free node at (0, -6) and on to (8, -6): two wires meeting at
///    the free node (0, -6);
///  - a PE bus at y = -10 from x = -2 to x = 24, with a wire from K1's node "A2" (22, 0) down to it at
///    (22, -10);
///  - a free label and a block.
struct DrawnScheme
{
    SchemeBuilder b;
    std::shared_ptr<ElectricElement> q1, k1;
    std::shared_ptr<ElectricWire> bridge, down, along, bus, toBus;
    std::shared_ptr<ElectricNode> corner; ///< the free node at (0, -6) where down and along meet

    DrawnScheme()
    {
        q1 = b.namedElement(0, 0, QStringLiteral("1"), QStringLiteral("2"));
        k1 = b.namedElement(20, 0, QStringLiteral("A1"), QStringLiteral("A2"));
        bridge = b.path({QPointF(2, 0), QPointF(2, 5), QPointF(20, 5), QPointF(20, 0)});
        down = b.path({QPointF(0, 0), QPointF(0, -6)});
        along = b.path({QPointF(0, -6), QPointF(8, -6)});
        corner = b.nodeAt(0, -6);
        bus = b.peBus(-10, -2, 24);
        toBus = b.path({QPointF(22, 0), QPointF(22, -10)});
        b.scheme->addElectricLabel(std::make_shared<ElectricLabel>(QStringLiteral("drawn"), QFont()));
        b.block(QRectF(-4, -12, 30, 20));
        b.scheme->updateSegmentsList();
    }
};

/// Checks the node bookkeeping of a scheme: no component twice in its list; every wire end and every
/// node of an element, group or complex element is a node of the scheme whose connected set holds that
/// component; every member of a node's connected set is a wire, element, group or complex element of
/// the scheme that holds the node as an end or in its node list. With geometry, every wire's first and
/// last points also lie on its end nodes (1e-4).
inline ::testing::AssertionResult consistentScheme(ElectricScheme& scheme, bool geometry = false)
{
    QStringList problems;
    const auto name = [](const ElectricComponent* c) {
        return c ? QStringLiteral("%1 %2").arg(ElectricComponent::translateName(c->getType()),
                                               c->getElectricComponentID())
                 : QStringLiteral("null");
    };
    const auto nodes = scheme.getElectricNodes();
    const auto wires = scheme.getElectricWires();
    QSet<const ElectricComponent*> nodeSet, holders, wireSet;
    for (const auto& n : nodes) {
        if (!n)
            problems << QStringLiteral("a null node");
        else if (nodeSet.contains(n.get()))
            problems << name(n.get()) + QStringLiteral(" listed twice");
        nodeSet.insert(n.get());
    }
    for (const auto& w : wires) {
        if (!w) {
            problems << QStringLiteral("a null wire");
            continue;
        }
        if (wireSet.contains(w.get()))
            problems << name(w.get()) + QStringLiteral(" listed twice");
        wireSet.insert(w.get());
        holders.insert(w.get());
    }
    QList<std::shared_ptr<ElectricElement>> family;
    for (const auto& e : scheme.getElectricElements())
        if (e && !e->isGrouped())
            family << e;
    for (const auto& g : scheme.getElectricGroups())
        if (g)
            family << g;
    if (auto complex = dynamic_cast<ComplexScheme*>(&scheme))
        for (const auto& c : complex->getComplexElements())
            family << c;
    QSet<const ElectricComponent*> familySet;
    for (const auto& e : family) {
        if (familySet.contains(e.get()))
            problems << name(e.get()) + QStringLiteral(" listed twice");
        familySet.insert(e.get());
        holders.insert(e.get());
    }
    for (const auto& w : wires) {
        if (!w)
            continue;
        for (int i = 0; i < 2; ++i) {
            const auto end = w->getNodeNo(i);
            if (!end)
                continue;
            if (!nodeSet.contains(end.get()))
                problems << QStringLiteral("%1 end %2 is not a node of the scheme").arg(name(w.get())).arg(i);
            if (!end->getConnectedComponents()->contains(w))
                problems << QStringLiteral("%1 end %2 does not know the wire").arg(name(w.get())).arg(i);
        }
        if (geometry && !w->getSegments()->isEmpty()) {
            const gp_Pnt first = w->getSegments()->first()->getFirstPoint();
            const gp_Pnt last = w->getSegments()->last()->getLastPoint();
            const auto n0 = w->getNodeNo(0);
            const auto n1 = w->getNodeNo(1);
            if (n0 && n0->distance(first) > 1e-4f)
                problems << QStringLiteral("%1 does not start on its end node 0").arg(name(w.get()));
            if (n1 && n1->distance(last) > 1e-4f)
                problems << QStringLiteral("%1 does not end on its end node 1").arg(name(w.get()));
        }
    }
    for (const auto& e : family) {
        for (const auto& n : e->getConnectedNodes()) {
            if (!n)
                continue;
            if (!nodeSet.contains(n.get()))
                problems << QStringLiteral("%1 has a node outside the scheme").arg(name(e.get()));
            if (!n->getConnectedComponents()->contains(e))
                problems << QStringLiteral("%1 has %2, which does not know it").arg(name(e.get()), name(n.get()));
        }
    }
    for (const auto& n : nodes) {
        if (!n)
            continue;
        for (const auto& c : *n->getConnectedComponents()) {
            if (!c) {
                problems << name(n.get()) + QStringLiteral(" holds a null component");
                continue;
            }
            if (!holders.contains(c.get())) {
                problems << QStringLiteral("%1 holds %2, which is not in the scheme").arg(name(n.get()), name(c.get()));
                continue;
            }
            const bool back = c->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE
                                  ? std::static_pointer_cast<ElectricWire>(c)->getNodeIndex(n) >= 0
                                  : c->getConnectedNodes().contains(n);
            if (!back)
                problems
                    << QStringLiteral("%1 holds %2, which does not hold the node").arg(name(n.get()), name(c.get()));
        }
    }
    if (problems.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problems.mid(0, 12).join(QStringLiteral("; ")).toStdString()
                                         << (problems.size() > 12 ? " ..." : "");
}

/// An element of the two-terminal symbol at (x, y) whose terminals are nodes of the scheme.
inline std::shared_ptr<ElectricElement> placeElement(ElectricScheme& scheme, quint64 number, float x, float y)
{
    auto element = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
    element->setZOKId(ZOKID(CUID(), number));
    element->setPlacement(ElectricPlacement(Vec2f(x, y), 0.0f));
    element->rebuildBoundingRect();
    for (const float dx : {0.0f, 2.0f}) {
        auto terminal = std::make_shared<ElectricNode>(Vec2f(x + dx, y));
        scheme.addElectricNode(terminal);
        element->addElectricNode(terminal);
    }
    scheme.addElectricElement(element);
    return element;
}

/// A wire from a to b, horizontal first, added to the scheme.
inline std::shared_ptr<ElectricWire> connect(ElectricScheme& scheme, const std::shared_ptr<ElectricNode>& a,
                                             const std::shared_ptr<ElectricNode>& b)
{
    auto wire = ElectricWire::makeFromNodes(a, b, Segment::HORIZONTAL);
    scheme.addElectricWire(wire);
    return wire;
}

/// Two elements joined by a wire, a wire to a free node, two free labels, a block and a group of two
/// further elements; y shifts the whole scheme.
inline std::shared_ptr<ElectricScheme> richScheme(const QString& name, float y = 0.0f)
{
    auto scheme = std::make_shared<ElectricScheme>();
    scheme->setElectricSchemeName(name);
    const auto a = placeElement(*scheme, 1, 0.0f, y);
    const auto b = placeElement(*scheme, 2, 10.0f, y);
    connect(*scheme, a->getConnectedNodes().at(1), b->getConnectedNodes().at(0));
    auto free = std::make_shared<ElectricNode>(Vec2f(0.0f, y - 4.0f));
    scheme->addElectricNode(free);
    connect(*scheme, a->getConnectedNodes().at(0), free)->setName(QStringLiteral("L1"));
    scheme->addElectricLabel(std::make_shared<ElectricLabel>(QStringLiteral("title ") + name, QFont()));
    scheme->addElectricLabel(std::make_shared<ElectricLabel>(QStringLiteral("second"), QFont()));
    scheme->addElectricBlock(std::make_shared<ElectricBlock>(QRectF(-1.0, y - 6.0, 16.0, 8.0)));
    const auto c = placeElement(*scheme, 3, 20.0f, y);
    const auto d = placeElement(*scheme, 4, 20.0f, y);
    auto group = std::make_shared<ElectricGroup>();
    group->groupElements({c, d});
    auto groupNode = std::make_shared<ElectricNode>(Vec2f(24.0f, y));
    scheme->addElectricNode(groupNode);
    group->addElectricNode(groupNode);
    scheme->addElectricGroup(group);
    scheme->updateSegmentsList();
    return scheme;
}

inline QByteArray schemeBytes(ElectricScheme& scheme)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    scheme.serialize(out);
    return bytes;
}

/// A scheme made by the default constructor that has read the bytes; atEnd tells whether all were read.
inline std::shared_ptr<ElectricScheme> readScheme(const QByteArray& bytes, int version, bool* atEnd = nullptr)
{
    auto scheme = std::make_shared<ElectricScheme>();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    scheme->deserialize(in, version);
    if (atEnd)
        *atEnd = buffer.atEnd();
    return scheme;
}

/// The segments of the wires in the order of a segment table made afresh: a hash emptied, sized for
/// every listed segment and filled wire by wire in list order.
inline QList<std::shared_ptr<Segment>> freshSegmentOrder(const ElectricScheme& scheme)
{
    const auto wires = scheme.getElectricWires();
    int total = 0;
    for (const auto& wire : wires)
        total += wire->getSegments()->size();
    QHash<std::shared_ptr<Segment>, std::shared_ptr<ElectricWire>> fresh;
    fresh.reserve(total);
    for (const auto& wire : wires)
        for (const auto& segment : *wire->getSegments())
            fresh.insert(segment, wire);
    return fresh.keys();
}

/// Differences between the scheme's table and the one made afresh from its wires in list order (a
/// segment held by two wires goes to the later one), as text; empty when they agree.
inline std::string segmentTableDifference(const ElectricScheme& scheme)
{
    QHash<const Segment*, const ElectricWire*> whole;
    for (const auto& wire : scheme.getElectricWires())
        for (const auto& segment : *wire->getSegments())
            whole.insert(segment.get(), wire.get());
    QStringList problems;
    const QList<std::shared_ptr<Segment>> tabled = scheme.getSegments();
    QSet<const Segment*> seen;
    for (const auto& segment : tabled) {
        seen.insert(segment.get());
        if (!whole.contains(segment.get()))
            problems << QStringLiteral("a segment no listed wire holds");
    }
    if (seen.size() != tabled.size())
        problems << QStringLiteral("a segment tabled twice");
    for (auto it = whole.cbegin(); it != whole.cend(); ++it) {
        const std::shared_ptr<Segment> key(std::shared_ptr<Segment>(), const_cast<Segment*>(it.key()));
        const auto owner = scheme.getWireWithSegment(key);
        if (!seen.contains(it.key()))
            problems << QStringLiteral("segment of wire %1 missing").arg(it.value()->getSerial());
        else if (owner.get() != it.value())
            problems << QStringLiteral("segment of wire %1 given to %2")
                            .arg(it.value()->getSerial())
                            .arg(owner ? qint64(owner->getSerial()) : -1);
    }
    if (problems.isEmpty() && freshSegmentOrder(scheme) != tabled)
        problems << QStringLiteral("the segments in another order than a table made afresh has them");
    return problems.join(QStringLiteral("; ")).toStdString();
}

} // namespace schemetest
