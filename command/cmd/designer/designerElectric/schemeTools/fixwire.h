#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>
#include <QSet>

#include <memory>

class ElectricComponent;
class ElectricNode;
class ElectricScheme;
class ElectricWire;

namespace cmd {

/// The clean-up pass after an edit of a scheme: tidies the segments of every changed wire, puts a
/// junction node where a corner of one changed wire lies on another wire of its net and splits both
/// there, gives every wire both end nodes, removes duplicate wires and joins the two wires at every
/// free two-way node. Run by the post-add and post-move commands with executeNow; undo and redo
/// replay what the first run did, as one unit. Always returns 1.
class EDITKIT_EXPORT FixWire : public Base
{
    Q_OBJECT

public:
    /// The whole scheme (used by getReversed).
    explicit FixWire(Designer* designer);
    /// The wires of these components and of their nets; an empty list means the whole scheme.
    FixWire(const QList<std::shared_ptr<ElectricComponent>>& components, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    QList<std::shared_ptr<ElectricNode>> getJunctionNodes() const { return junctionNodes; }
    QList<std::shared_ptr<ElectricNode>> getAddedEndNodes() const { return addedEndNodes; }
    QList<std::shared_ptr<Base>> getSubCommands() const { return subCommands; }

    /// The junction search compares every corner with every wire of its net when this is true (the
    /// plain loops, kept for comparison); by default it looks corners up in a bucket grid.
    static bool plainJunctionSearch;
    /// After an edit of some components in a scheme whose wiring was clean before the edit, the
    /// duplicate wires and the joins at two-way nodes are looked for only in the nets this run
    /// changed, which finds what the search over the whole scheme finds. Off by default.
    void setNearTheEditOnly(bool value) { nearTheEditOnly = value; }

protected:
    /// The wires to clean, in a reproducible order: those of the components (or the whole scheme), then
    /// the wires of their nets, each once.
    QList<std::shared_ptr<ElectricWire>> changedWires();

private:
    bool nearTheEditOnly = false;
    ExecutionStatus firstRun();
    void findJunctions(const QList<std::shared_ptr<ElectricWire>>& changed,
                       const std::shared_ptr<ElectricScheme>& scheme, QList<std::shared_ptr<ElectricWire>>& splitWires,
                       QList<QList<std::shared_ptr<ElectricNode>>>& splitPoints,
                       QList<std::shared_ptr<ElectricNode>>& made);
    bool runSubCommand(const std::shared_ptr<Base>& command);

    bool executed = false;
    QList<std::shared_ptr<ElectricNode>> junctionNodes;
    QList<std::shared_ptr<Base>> subCommands;
    QList<std::shared_ptr<ElectricComponent>> components;
    /// End nodes the first run gave to wires without one (their own step undoes and redoes them).
    QList<std::shared_ptr<ElectricNode>> addedEndNodes;
};

} // namespace cmd
