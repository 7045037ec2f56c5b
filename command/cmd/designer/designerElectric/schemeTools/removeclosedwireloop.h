#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class ElectricWire;

namespace cmd {

/// Removes duplicate wires: of the wires that join the same two nodes along the same path, the one
/// first in the scheme's wire list stays. Always returns 1 ("Remove closed loops").
class EDITKIT_EXPORT RemoveClosedWireLoop : public Base
{
    Q_OBJECT

public:
    explicit RemoveClosedWireLoop(Designer* designer);
    /// Looks only at these wires (in the scheme's order; those the scheme no longer holds are passed
    /// over): a set that holds, with each wire, every wire sharing an end node with it finds what the
    /// whole scheme's search finds among them.
    RemoveClosedWireLoop(const QList<std::shared_ptr<ElectricWire>>& examined, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// Reversed: puts the removed wires back at the indexes they had; otherwise searches the scheme.
    ExecutionStatus execute() override;

    QList<std::shared_ptr<ElectricWire>> getRemovedWires() const { return removedWires; }

private:
    /// The removed wires in order of removal, each with its index in the wire list at that moment.
    QList<std::shared_ptr<ElectricWire>> removedWires;
    QList<int> removedIndexes;
    /// Empty: the whole scheme.
    QList<std::shared_ptr<ElectricWire>> examined;
    bool limited = false;
};

} // namespace cmd
