#include "core/model/projects/electricElements/nodeplaces.h"

#include "core/model/projects/electricElements/electricnode.h"

#include <cmath>
#include <limits>

namespace {

/// The cell of a coordinate, clamped so that far places share the outermost cells (monotone, so a
/// range of coordinates maps to a range of cells).
qint64 cellOf(double t)
{
    const double c = std::floor(t / NodePlaces::cellSide);
    constexpr double limit = double(std::numeric_limits<qint32>::max() - 1);
    if (c <= -limit)
        return -qint64(limit);
    if (c >= limit)
        return qint64(limit);
    return qint64(c);
}

/// One key per cell, its bits mixed (an invertible mix, so keys stay distinct): the hash of a 64-bit
/// key folds its halves, which would put the cells of one neighbourhood in few buckets.
quint64 keyOf(qint64 column, qint64 row)
{
    quint64 key = (quint64(quint32(qint32(column))) << 32) | quint64(quint32(qint32(row)));
    key *= 0x9E3779B97F4A7C15ull;
    return key ^ (key >> 29);
}

} // namespace

bool NodePlaces::placed(float x, float y, quint64& key)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    key = keyOf(cellOf(double(x)), cellOf(double(y)));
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
        const qint64 c0 = cellOf(r.left()), c1 = cellOf(r.right());
        const qint64 r0 = cellOf(r.top()), r1 = cellOf(r.bottom());
        if (double(c1 - c0 + 1) * double(r1 - r0 + 1) > double(cells.size())) {
            // A rectangle over more cells than are taken: the taken ones are looked at instead.
            for (auto it = cells.constBegin(); it != cells.constEnd(); ++it)
                for (const ElectricNode* node : it.value())
                    test(node);
        } else {
            for (qint64 c = c0; c <= c1; ++c)
                for (qint64 w = r0; w <= r1; ++w) {
                    const auto it = cells.constFind(keyOf(c, w));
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
