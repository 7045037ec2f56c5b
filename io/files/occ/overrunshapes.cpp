#include "io/files/occ/overrunshapes.h"

#include <QHash>

#include <TopoDS_TShape.hxx>

#include <map>
#include <memory>
#include <mutex>

struct OverrunShapes::Data
{
    mutable std::mutex mutex;
    QHash<const void*, Handle(TopoDS_TShape)> held;
};

OverrunShapes& OverrunShapes::of(int kind)
{
    static std::mutex kindsMutex;
    static std::map<int, std::unique_ptr<OverrunShapes>> kinds;
    std::lock_guard<std::mutex> lock(kindsMutex);
    std::unique_ptr<OverrunShapes>& shapes = kinds[kind];
    if (!shapes) {
        shapes.reset(new OverrunShapes());
        shapes->d = new Data(); // lives as long as the process: a stray thread may still ask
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
    std::lock_guard<std::mutex> lock(d->mutex);
    for (const TopoDS_Shape& shape : shapes)
        if (!shape.IsNull())
            d->held.insert(shape.TShape().get(), shape.TShape());
}
