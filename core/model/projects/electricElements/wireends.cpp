#include "core/model/projects/electricElements/wireends.h"

#include "core/model/projects/electricElements/electricwire.h"

namespace {

bool missesAnEnd(const ElectricWire& wire)
{
    return !wire.hasNodeNo(0) || !wire.hasNodeNo(1);
}

} // namespace

void WireEnds::taken(ElectricWire* wire)
{
    const auto self = shared_from_this();
    const auto holder = wire->ends.lock();
    if (holder && holder != self)
        holder->invalidate(); // it no longer hears this wire's ends change
    wire->ends = self;
    if (missesAnEnd(*wire))
        lacking.insert(wire);
    record.changed.insert(wire);
    if (placing)
        unplaced.insert(wire);
}

void WireEnds::dropped(ElectricWire* wire)
{
    lacking.remove(wire);
    record.changed.remove(wire);
    record.left.insert(wire);
    if (placing) {
        unplaced.remove(wire);
        places.drop(wire);
    }
    if (wire->ends.lock().get() == this)
        wire->ends.reset();
}

void WireEnds::changed(const ElectricWire* wire)
{
    if (!follows(wire))
        return;
    if (missesAnEnd(*wire))
        lacking.insert(wire);
    else
        lacking.remove(wire);
}

void WireEnds::cleared()
{
    lacking.clear();
    record = Reshapes();
    ++readingsMade;
    // The wires are taken again one by one, each to be placed.
    places.clear();
    unplaced.clear();
}

void WireEnds::reshaped(const ElectricWire* wire)
{
    if (!follows(wire))
        return;
    record.changed.insert(wire);
    if (placing)
        unplaced.insert(wire); // its points may still be moving: placed at the next question
}

WireEnds::Reshapes WireEnds::takeReshapes()
{
    Reshapes taken;
    std::swap(taken, record);
    return taken;
}

bool WireEnds::wiresThrough(const QList<std::shared_ptr<ElectricWire>>& list, const QVector<QPointF>& points,
                            std::vector<const ElectricWire*>& wires)
{
    wires.clear();
    sync(list);
    if (!usable())
        return false;
    if (!placing) {
        // From now on every wire that comes or changes is placed again; those held now are placed first.
        placing = true;
        for (const auto& wire : list)
            if (wire)
                unplaced.insert(wire.get());
    }
    QSet<const ElectricWire*> open;
    for (const ElectricWire* wire : std::as_const(unplaced)) {
        places.enter(wire, *wire->getSegments());
        // Changes through an open edit come without a stamp until it ends.
        if (wire->isSegmentsEditOpen())
            open.insert(wire);
    }
    unplaced.swap(open);
    wires = places.wiresAt(points);
    return true;
}
