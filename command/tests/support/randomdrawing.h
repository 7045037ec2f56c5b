#pragma once

// Seeded random drawings on a coarse grid for the clean-up pass tests and benchmarks: elements dropped
// onto grid points (taking terminals and wire ends that stand there), wires with one or two corners
// between grid points and existing nodes, and now and then a PE bus.

#include "core/model/tests/schemetestsupport.h"

#include <QRandomGenerator>

#include <cmath>

namespace schemetest {

/// An element dropped at (x, y) with new terminals of its own, as a drop from the library makes it;
/// terminals landing on standing nodes overlap them until a move fuses them.
inline std::shared_ptr<ElectricElement> droppedElement(SchemeBuilder& s, float x, float y)
{
    auto e =
        std::make_shared<ElectricElement>(CUID(), SchemeBuilder::namedSymbol(QStringLiteral("1"), QStringLiteral("2")));
    e->setZOKId(ZOKID(CUID(), ++s.elementNumber));
    e->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
    for (int i = 0; i < 2; ++i) {
        auto n = s.node(x + 2.0f * i, y);
        e->connectNode(n);
        n->setNodeName(QString::number(i + 1));
    }
    e->rebuildBoundingRect();
    s.scheme->addElectricElement(e);
    return e;
}

/// Draws one random component (a wire or an element) into the builder's scheme; returns what was added:
/// the component and the nodes that came new with it (nodes it ended on that stood there already are
/// not listed).
inline QList<std::shared_ptr<ElectricComponent>> drawRandomly(SchemeBuilder& s, QRandomGenerator& random, int span)
{
    const auto before = s.scheme->getElectricNodes();
    auto withNewNodes = [&](const std::shared_ptr<ElectricComponent>& c) {
        QList<std::shared_ptr<ElectricComponent>> added{c};
        for (const auto& n : c->getConnectedNodes())
            if (n && !before.contains(n) && !added.contains(n))
                added << n;
        return added;
    };
    auto coordinate = [&] { return float(random.bounded(span)); };
    const auto nodes = s.scheme->getElectricNodes();
    auto start = [&]() -> QPointF {
        if (!nodes.isEmpty() && random.bounded(3) == 0) {
            const auto n = nodes.at(random.bounded(nodes.size()));
            return QPointF(n->x(), n->y());
        }
        return QPointF(coordinate(), coordinate());
    };
    const int kind = random.bounded(10);
    if (kind < 3) {
        return withNewNodes(droppedElement(s, coordinate(), coordinate()));
    }
    if (kind == 3 && random.bounded(4) == 0) {
        const float y = coordinate();
        const float x0 = coordinate();
        return withNewNodes(s.peBus(y, x0, x0 + 1 + coordinate()));
    }
    const QPointF a = start();
    QPointF b(coordinate(), coordinate());
    if (b == a)
        b.rx() += 1;
    QList<QPointF> corners{a};
    if (a.x() != b.x() && a.y() != b.y()) {
        if (random.bounded(3) == 0) {
            const float mid = coordinate();
            corners << QPointF(mid, a.y()) << QPointF(mid, b.y());
        } else if (random.bounded(2)) {
            corners << QPointF(a.x(), b.y());
        } else {
            corners << QPointF(b.x(), a.y());
        }
    }
    corners << b;
    // Drop repeated corners (a corner that fell on an end).
    QList<QPointF> path;
    for (const auto& c : corners)
        if (path.isEmpty() || path.last() != c)
            path << c;
    if (path.size() < 2)
        path << QPointF(path.first().x() + 1, path.first().y());
    return withNewNodes(s.path(path));
}

/// A scheme of that many random components drawn with the seed, on a grid that grows with the count.
inline std::shared_ptr<ElectricScheme> randomDrawing(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    SchemeBuilder s;
    const int span = int(std::sqrt(double(count))) * 3 + 8;
    for (int i = 0; i < count; ++i)
        drawRandomly(s, random, span);
    s.scheme->updateSegmentsList();
    return s.scheme;
}

} // namespace schemetest
