/*
 * Finds nodes near a place by filing each finite position under the key of its square cell and
 * testing only the nodes in cells a rectangle can touch. The base class calls taken, dropped and
 * cleared as it follows the list, while moved refiles a node that changed position. Nothing
 * records a node's cell, so removal works the key out again from the coordinates the node was
 * filed with.
 */
#include "core/model/projects/electricElements/nodeplaces.h"

#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/gridcells.h"

#include <cmath>

bool NodePlaces::placed(float x, float y, quint64& key)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    key = gridcells::keyOf(gridcells::cellOf(double(x), cellSide), gridcells::cellOf(double(y), cellSide));
    return true;
}

void NodePlaces::place(const ElectricNode* node, float x, float y)
{
    quint64 key = 0;
    if (placed(x, y, key))
        cells[key].append(node);
    else
        odd.insert(node);
}

// The coordinates must be those the node was filed under; others would lead to another cell and
// leave the old entry behind.
void NodePlaces::unplace(const ElectricNode* node, float x, float y)
{
    quint64 key = 0;
    if (!placed(x, y, key)) {
        odd.remove(node);
        return;
    }
    auto it = cells.find(key);
    if (it == cells.end())
        return;
    it->removeOne(node);
    if (it->isEmpty())
        cells.erase(it);
}

void NodePlaces::taken(ElectricNode* node)
{
    const auto self = shared_from_this();
    const auto holder = node->places.lock();
    if (holder && holder != self)
        holder->invalidate(); // it no longer hears this node move
    node->places = self;
    place(node, node->x(), node->y());
}

void NodePlaces::dropped(ElectricNode* node)
{
    unplace(node, node->x(), node->y());
    // Another holder may have taken the node since, and its link must stay.
    if (node->places.lock().get() == this)
        node->places.reset();
}

void NodePlaces::cleared()
{
    cells.clear();
    odd.clear();
}

void NodePlaces::moved(const ElectricNode* node, float oldX, float oldY)
{
    // While the index is invalid nothing is refiled, since the next sync files every node afresh.
    if (!follows(node))
        return;
    unplace(node, oldX, oldY);
    place(node, node->x(), node->y());
}

QVector<const ElectricNode*> NodePlaces::nodesIn(const QRectF& rect) const
{
    const QRectF r = rect.normalized();
    QVector<const ElectricNode*> found;
    auto test = [&](const ElectricNode* node) {
        const double x = node->x(), y = node->y();
        if (x <= r.right() && r.left() <= x && y <= r.bottom() && r.top() <= y)
            found.append(node);
    };
    if (r.left() <= r.right() && r.top() <= r.bottom()) {
        const qint64 c0 = gridcells::cellOf(r.left(), cellSide), c1 = gridcells::cellOf(r.right(), cellSide);
        const qint64 r0 = gridcells::cellOf(r.top(), cellSide), r1 = gridcells::cellOf(r.bottom(), cellSide);
        // With a side of 4, a rectangle from 0 to 8 both ways spans cells 0 to 2, so 9 lookups; if
        // only 5 cells are taken, those are walked. The product is taken in double because clamped
        // ranges could overflow 64 bits.
        if (double(c1 - c0 + 1) * double(r1 - r0 + 1) > double(cells.size())) {
            // A rectangle over more cells than are taken: the taken ones are looked at instead.
            for (auto it = cells.constBegin(); it != cells.constEnd(); ++it)
                for (const ElectricNode* node : it.value())
                    test(node);
        } else {
            for (qint64 c = c0; c <= c1; ++c)
                for (qint64 w = r0; w <= r1; ++w) {
                    const auto it = cells.constFind(gridcells::keyOf(c, w));
                    if (it != cells.constEnd())
                        for (const ElectricNode* node : it.value())
                            test(node);
                }
        }
    }
    for (const ElectricNode* node : odd)
        test(node);
    return found;
}
