#include "core/model/projects/electricElements/wireends.h"

#include "core/model/projects/electricElements/electricwire.h"

namespace {

bool missesAnEnd(const ElectricWire& wire)
{
    return !wire.hasNodeNo(0) || !wire.hasNodeNo(1);
}

} // namespace

void WireEnds::take(ElectricWire* wire)
{
    int& count = counts[wire];
    if (++count == 2)
        ++twice;
    if (count > 1)
        return;
    const auto self = shared_from_this();
    const auto holder = wire->ends.lock();
    if (holder && holder != self)
        holder->invalidate(); // it no longer hears this wire's ends change
    wire->ends = self;
    if (missesAnEnd(*wire))
        lacking.insert(wire);
}

void WireEnds::sync(const QList<std::shared_ptr<ElectricWire>>& list)
{
    if (valid && total == list.size())
        return;
    counts.clear();
    lacking.clear();
    twice = 0;
    counts.reserve(list.size());
    valid = true;
    total = 0;
    for (const auto& wire : list) {
        ++total;
        if (wire)
            take(wire.get());
    }
}

void WireEnds::inserted(ElectricWire* wire, int sizeBefore)
{
    if (!valid || total != sizeBefore)
        return;
    ++total;
    if (wire)
        take(wire);
}

void WireEnds::removed(ElectricWire* wire, int sizeBefore)
{
    if (!valid || total != sizeBefore)
        return;
    --total;
    if (!wire)
        return;
    auto it = counts.find(wire);
    if (it == counts.end()) {
        valid = false;
        return;
    }
    if (--it.value() == 1)
        --twice;
    if (it.value() > 0)
        return;
    counts.erase(it);
    lacking.remove(wire);
    if (wire->ends.lock().get() == this)
        wire->ends.reset();
}

void WireEnds::changed(const ElectricWire* wire)
{
    if (!valid || !counts.contains(wire))
        return;
    if (missesAnEnd(*wire))
        lacking.insert(wire);
    else
        lacking.remove(wire);
}
