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
}

void WireEnds::dropped(ElectricWire* wire)
{
    lacking.remove(wire);
    record.changed.remove(wire);
    record.left.insert(wire);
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
}

void WireEnds::reshaped(const ElectricWire* wire)
{
    if (follows(wire))
        record.changed.insert(wire);
}

WireEnds::Reshapes WireEnds::takeReshapes()
{
    Reshapes taken;
    std::swap(taken, record);
    return taken;
}
