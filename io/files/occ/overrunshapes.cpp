/*
 * Keeps one table of shapes per kind of work, keyed by the address of the underlying TShape, so
 * that copies of a shape differing only in location or orientation count as the same one. Tables
 * are made on first request under the map's lock, and each guards its entries with a lock of its
 * own. The query across kinds takes the map's lock first and a table's second; until something has
 * been added, an atomic flag answers it without locking.
 */
#include "io/files/occ/overrunshapes.h"

#include <QHash>

#include <TopoDS_TShape.hxx>

#include <atomic>
#include <map>
#include <mutex>

struct OverrunShapes::Data
{
    mutable std::mutex mutex;
    QHash<const void*, Handle(TopoDS_TShape)> held;
};

namespace {

std::atomic<bool> anyAdded{false};

struct Kinds
{
    std::mutex mutex;
    std::map<int, OverrunShapes*> of;
};

Kinds& kinds()
{
    // Never freed and never destroyed at exit, since a stray thread may still ask then; held from
    // this static, so that the leak check sees it reachable for the whole run.
    static auto* kinds = new Kinds;
    return *kinds;
}

} // namespace

OverrunShapes& OverrunShapes::of(int kind)
{
    Kinds& all = kinds();
    std::lock_guard<std::mutex> lock(all.mutex);
    OverrunShapes*& shapes = all.of[kind];
    if (!shapes) {
        shapes = new OverrunShapes();
        shapes->d = new Data();
    }
    return *shapes;
}

bool OverrunShapes::holdsAnyOf(const QList<TopoDS_Shape>& shapes) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const TopoDS_Shape& shape : shapes)
        if (!shape.IsNull() && d->held.contains(shape.TShape().get()))
            return true;
    return false;
}

void OverrunShapes::add(const QList<TopoDS_Shape>& shapes)
{
    // Raised before the insert, so that a shape already in a table is never hidden by the flag's
    // early exit.
    anyAdded.store(true);
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const TopoDS_Shape& shape : shapes)
        if (!shape.IsNull())
            d->held.insert(shape.TShape().get(), shape.TShape());
}

bool OverrunShapes::anyKindHoldsAnyOf(const QList<TopoDS_Shape>& shapes)
{
    if (!anyOverran())
        return false;
    Kinds& all = kinds();
    std::lock_guard<std::mutex> lock(all.mutex);
    for (const auto& kind : all.of)
        if (kind.second->holdsAnyOf(shapes))
            return true;
    return false;
}

bool OverrunShapes::anyOverran()
{
    return anyAdded.load();
}
