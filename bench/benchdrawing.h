#pragma once

// Random drawn schemes for the clean-up benchmarks: elements dropped on grid points with terminals of
// their own, wires with one or two corners between grid points (ending on the nodes that stand there),
// now and then a PE bus. Nodes are shared through a table of grid points, so large schemes build fast.

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <QHash>
#include <QPair>
#include <QRandomGenerator>

#include <cmath>
#include <memory>

namespace benchdrawing {

struct Drawing
{
    std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>();
    QHash<QPair<int, int>, std::shared_ptr<ElectricNode>> at;
    std::shared_ptr<ElectricSymbol> symbol;
    quint64 number = 0;

    Drawing()
    {
        symbol = std::make_shared<ElectricSymbol>();
        symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
        symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("1"));
        symbol->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("2"));
    }

    std::shared_ptr<ElectricNode> nodeAt(int x, int y)
    {
        auto& n = at[qMakePair(x, y)];
        if (!n) {
            n = std::make_shared<ElectricNode>(Vec2f(float(x), float(y)));
            scheme->addElectricNode(n);
        }
        return n;
    }

    std::shared_ptr<ElectricElement> element(int x, int y)
    {
        auto e = std::make_shared<ElectricElement>(CUID(), symbol);
        e->setZOKId(ZOKID(CUID(), ++number));
        e->setPlacement(ElectricPlacement(Vec2f(float(x), float(y)), 0));
        for (int i = 0; i < 2; ++i) {
            auto n = std::make_shared<ElectricNode>(Vec2f(float(x + 2 * i), float(y)));
            scheme->addElectricNode(n);
            e->connectNode(n);
        }
        e->rebuildBoundingRect();
        scheme->addElectricElement(e);
        return e;
    }

    std::shared_ptr<ElectricWire> wire(const QList<QPoint>& corners, bool add = true)
    {
        auto w = std::make_shared<ElectricWire>();
        for (int i = 0; i + 1 < corners.size(); ++i) {
            const QPoint a = corners.at(i), b = corners.at(i + 1);
            auto s = std::make_shared<Segment>(gp_Pnt(a.x(), a.y(), 0), gp_Pnt(b.x(), b.y(), 0), false);
            s->setOrientation(a.y() == b.y() ? Segment::HORIZONTAL : Segment::VERTICAL);
            w->addSegment(s);
        }
        w->connectNode(nodeAt(corners.first().x(), corners.first().y()), 0);
        w->connectNode(nodeAt(corners.last().x(), corners.last().y()), 1);
        if (add)
            scheme->addElectricWire(w);
        return w;
    }

    /// A path between two grid points with one or two corners.
    static QList<QPoint> route(QRandomGenerator& random, QPoint a, QPoint b, int span)
    {
        if (a == b)
            b.rx() += 1;
        QList<QPoint> corners{a};
        if (a.x() != b.x() && a.y() != b.y()) {
            if (random.bounded(3) == 0) {
                const int mid = std::min(a.x(), b.x()) + random.bounded(std::abs(a.x() - b.x()) + 1);
                corners << QPoint(mid, a.y()) << QPoint(mid, b.y());
            } else if (random.bounded(2)) {
                corners << QPoint(a.x(), b.y());
            } else {
                corners << QPoint(b.x(), a.y());
            }
        }
        corners << b;
        QList<QPoint> path;
        for (const QPoint& c : corners)
            if (path.isEmpty() || path.last() != c)
                path << c;
        return path;
    }
};

/// A drawing of that many components: three in ten elements, the rest wires of a few grid steps (one in
/// forty a PE bus).
inline Drawing randomDrawing(quint32 seed, int count)
{
    QRandomGenerator random(seed);
    Drawing d;
    const int span = int(std::sqrt(double(count))) * 3 + 8;
    for (int i = 0; i < count; ++i) {
        const int kind = random.bounded(40);
        if (kind < 12) {
            d.element(random.bounded(span), random.bounded(span));
        } else if (kind == 12) {
            const int y = random.bounded(span), x0 = random.bounded(span);
            auto bus = d.wire({QPoint(x0, y), QPoint(x0 + 1 + random.bounded(40), y)});
            bus->setWireType(ElectricWire::PE_PEN_BUS);
        } else {
            const QPoint a(random.bounded(span), random.bounded(span));
            // Wires run a few grid steps, as drawn wires do.
            const QPoint b(a.x() + random.bounded(17) - 8, a.y() + random.bounded(17) - 8);
            d.wire(Drawing::route(random, a, b, span));
        }
    }
    d.scheme->updateSegmentsList();
    return d;
}

/// A clean drawing of about that many components: rows of elements ten units apart, each element's
/// second terminal wired over a bridge (up four, across, down) to the next element's first terminal.
/// No node lies on a wire and no two nodes overlap, as in a scheme the passes have already cleaned.
inline Drawing cleanDrawing(int count)
{
    Drawing d;
    const int cells = std::max(1, count / 2);
    const int side = std::max(1, int(std::sqrt(double(cells))));
    std::shared_ptr<ElectricElement> previous;
    for (int i = 0; i < cells; ++i) {
        const int x = (i % side) * 10, y = (i / side) * 10;
        auto e = d.element(x, y);
        if (previous && i % side != 0) {
            const auto from = previous->getConnectedNodes().at(1);
            const auto to = e->getConnectedNodes().at(0);
            auto w = std::make_shared<ElectricWire>();
            const QList<QPointF> corners{QPointF(from->x(), from->y()), QPointF(from->x(), from->y() + 4),
                                         QPointF(to->x(), to->y() + 4), QPointF(to->x(), to->y())};
            for (int k = 0; k + 1 < corners.size(); ++k) {
                auto seg = std::make_shared<Segment>(gp_Pnt(corners[k].x(), corners[k].y(), 0),
                                                     gp_Pnt(corners[k + 1].x(), corners[k + 1].y(), 0), false);
                seg->setOrientation(k == 1 ? Segment::HORIZONTAL : Segment::VERTICAL);
                w->addSegment(seg);
            }
            w->connectNode(from, 0);
            w->connectNode(to, 1);
            d.scheme->addElectricWire(w);
        }
        previous = e;
    }
    d.scheme->updateSegmentsList();
    return d;
}

} // namespace benchdrawing
