#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class ElectricNode;
class ElectricScheme;
class ElectricWire;

namespace cmd {

/// Cuts one wire at the given nodes that lie on it: the wire leaves the scheme and new wires made of
/// copies of its segments take its place, joined at the nodes (which must already be in the scheme).
/// Marks nothing. The reversal (reverse flag set) swaps the two sets back, the wire at its former list
/// position; redo brings the same pieces back.
class EDITKIT_EXPORT SplitElectricWire : public Base
{
    Q_OBJECT

public:
    SplitElectricWire(std::shared_ptr<ElectricWire> wire, const QList<std::shared_ptr<ElectricNode>>& nodes,
                      Designer* designer);
    SplitElectricWire(std::shared_ptr<ElectricWire> wire, std::shared_ptr<ElectricNode> node, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// 1 when it split (or undid or redid a split); 0x80 when no node lies strictly inside the wire.
    ExecutionStatus execute() override;

    bool isExecuted() const { return executed; }
    std::shared_ptr<ElectricWire> getWire() const { return wire; }
    QList<std::shared_ptr<ElectricNode>> getNodes() const { return nodes; }
    /// The pieces, in the order they were made.
    QList<std::shared_ptr<ElectricWire>> getResultWires() const { return resultWires; }

private:
    ExecutionStatus firstRun(const std::shared_ptr<ElectricScheme>& scheme);
    ExecutionStatus undoSplit(const std::shared_ptr<ElectricScheme>& scheme);
    ExecutionStatus redoSplit(const std::shared_ptr<ElectricScheme>& scheme);

    bool executed = false;
    std::shared_ptr<ElectricWire> wire;
    QList<std::shared_ptr<ElectricNode>> nodes;
    QList<std::shared_ptr<ElectricWire>> resultWires;
    int wirePosition = -1;
};

} // namespace cmd
