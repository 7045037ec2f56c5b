#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class ElectricComponent;
class ElectricNode;
class ElectricScheme;

namespace cmd {

/// Separates an element, group, complex element or wire from the nodes it shares: each shared node is
/// replaced, for this component only, by a fresh copy at the same place; then every free node of the
/// scheme with exactly two connections is offered to MergeWires. The same class undoes it with the
/// reverse flag set (reconnects the component, removes the copies, splits the joined wires first).
/// Undo and redo reuse the very copies and joined wires the first run made.
class EDITKIT_EXPORT Disconnect : public Base
{
    Q_OBJECT

public:
    Disconnect(std::shared_ptr<ElectricComponent> component, Designer* designer,
               std::shared_ptr<ElectricScheme> scheme);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// 1, or 8 with "Cannot disconnect this kind of objects" for a node, label or block.
    ExecutionStatus execute() override;

    /// Entry i of the new nodes replaced entry i of the shared nodes.
    QList<std::shared_ptr<ElectricNode>> getNewNodes() const { return newNodes; }
    QList<std::shared_ptr<ElectricNode>> getSharedNodes() const { return sharedNodes; }
    std::shared_ptr<ElectricComponent> getComponent() const { return component; }

private:
    ExecutionStatus disconnectComponent();
    ExecutionStatus connectComponent();

    std::shared_ptr<ElectricScheme> scheme;
    std::shared_ptr<ElectricComponent> component;
    QList<std::shared_ptr<ElectricNode>> newNodes;
    QList<std::shared_ptr<ElectricNode>> sharedNodes;
    /// Set on a redo: it reuses the node pairs and the joins of the first run.
    bool replay = false;
};

} // namespace cmd
