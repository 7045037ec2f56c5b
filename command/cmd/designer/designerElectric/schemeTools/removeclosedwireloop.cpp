#include "command/cmd/designer/designerElectric/schemeTools/removeclosedwireloop.h"

#include "command/cmd/designer/designerElectric/schemeTools/schemetoolsupport.h"

#include <QSet>

namespace cmd {

RemoveClosedWireLoop::RemoveClosedWireLoop(Designer* designer) : Base(designer)
{
    setName(tr("Remove closed loops"));
    setGroup(GROUP_EDIT);
}

RemoveClosedWireLoop::RemoveClosedWireLoop(const QList<std::shared_ptr<ElectricWire>>& examined, Designer* designer)
    : RemoveClosedWireLoop(designer)
{
    this->examined = examined;
    limited = true;
}

std::shared_ptr<Base> RemoveClosedWireLoop::getReversed()
{
    auto reversed = std::make_shared<RemoveClosedWireLoop>(designer);
    reversed->examined = examined;
    reversed->limited = limited;
    reversed->removedWires = removedWires;
    reversed->removedIndexes = removedIndexes;
    reversed->setReverse(!isReverse());
    return reversed;
}

void RemoveClosedWireLoop::dispose()
{
    setDisposed(true);
}

void RemoveClosedWireLoop::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus RemoveClosedWireLoop::execute()
{
    const auto scheme = schemecmd::schemeOf(designer);
    if (!scheme)
        return EXECUTED;
    if (isReverse()) {
        // Last removed first: each goes back to the index it had when it was taken out.
        for (int i = removedWires.size() - 1; i >= 0; --i) {
            const auto& wire = removedWires.at(i);
            for (int end = 0; end < 2; ++end)
                if (const auto node = wire->getNodeNo(end))
                    node->getConnectedComponents()->insert(wire);
            if (!scheme->getElectricWires().contains(wire))
                scheme->insertElectricWire(qBound(0, removedIndexes.value(i), scheme->getElectricWires().size()), wire);
        }
        if (!removedWires.isEmpty())
            markElectricalSchemeChanged();
        return EXECUTED;
    }

    // Every run that is not an undo searches the scheme as it stands now.
    removedWires.clear();
    removedIndexes.clear();
    // Wires only leave the scheme below, so the order needs no copy of its wire list.
    const auto order = schemecmd::SchemeOrder::whileWiresOnlyLeave(scheme);
    QSet<std::shared_ptr<ElectricWire>> handled;
    // A copy of its own, so that the removals below do not copy the scheme's list each time.
    QList<std::shared_ptr<ElectricWire>> wires;
    if (limited) {
        for (const auto& w : examined)
            if (w && scheme->indexOfElectricWire(w) >= 0)
                wires.append(w);
        wires = order.sorted(wires);
    } else {
        wires = scheme->getElectricWires();
        wires.detach();
    }
    for (const auto& w : wires) {
        if (!w || handled.contains(w))
            continue;
        handled.insert(w);
        QList<std::shared_ptr<ElectricWire>> candidates;
        for (int end = 0; end < 2; ++end)
            if (const auto node = w->getNodeNo(end))
                for (const auto& c : node->getElectricWires())
                    if (!candidates.contains(c))
                        candidates.append(c);
        // Only the duplicates of w need the scheme's order (the tests change nothing).
        QList<std::shared_ptr<ElectricWire>> duplicates;
        for (const auto& c : candidates)
            if (c != w && !handled.contains(c) && w->closedLoop(c) && w->compareSegments(c))
                duplicates.append(c);
        for (const auto& c : order.sorted(duplicates)) {
            if (handled.contains(c))
                continue;
            handled.insert(c);
            const int index = scheme->indexOfElectricWire(c);
            if (index < 0)
                continue; // listed by a node but no longer in the scheme
            // A segment table held back over the steps before is made before the first wire leaves.
            scheme->flushSegmentsTable();
            removedWires.append(c);
            removedIndexes.append(index);
            for (int end = 0; end < 2; ++end)
                if (const auto node = c->getNodeNo(end))
                    node->getConnectedComponents()->remove(c);
            schemecmd::unselect(designer, c);
            scheme->removeElectricWire(c);
        }
    }
    if (!removedWires.isEmpty())
        markElectricalSchemeChanged();
    return EXECUTED;
}

} // namespace cmd
