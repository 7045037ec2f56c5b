#pragma once

// A scheme with every kind of component for the scheme storage, project and robustness tests: elements
// with terminals, wires between them and to a free node, free labels, a block and a group.

#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/tests/electrictestsupport.h"

#include <QBuffer>
#include <QDataStream>

namespace schemetest {

/// A scheme built through its own add operations: free nodes, wires over given points, elements with a
/// new node at each terminal, and blocks.
struct SchemeBuilder
{
    std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>();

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
        auto e = std::make_shared<ElectricElement>(CUID(), symbol);
        e->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
        for (const Vec2f& q : symbol->getNodePositions()) {
            const QPointF p = e->mapToGlobal(QPointF(q.x(), q.y()));
            auto n = std::make_shared<ElectricNode>(Vec2f(float(p.x()), float(p.y())));
            e->connectNode(n);
            scheme->addElectricNode(n);
        }
        e->rebuildBoundingRect();
        scheme->addElectricElement(e);
        return e;
    }

    std::shared_ptr<ElectricBlock> block(const QRectF& rect)
    {
        auto b = std::make_shared<ElectricBlock>(rect);
        scheme->addElectricBlock(b);
        return b;
    }
};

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

} // namespace schemetest
