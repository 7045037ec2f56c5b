#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class Composition;
class CompositionBond;

namespace cmd {

/// Adds mounting bonds to a composition ("Add composition bonds"); its reversal removes them. When it
/// is the reversal of a removal it connects every bond again with the bonds it was connected with.
class EDITKIT_EXPORT AddCompositionBond : public Base
{
    Q_OBJECT

public:
    AddCompositionBond(const QList<std::shared_ptr<CompositionBond>>& bonds, std::shared_ptr<Composition> composition,
                       Designer* designer);
    AddCompositionBond(std::shared_ptr<CompositionBond> bond, std::shared_ptr<Composition> composition,
                       Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    QList<std::shared_ptr<CompositionBond>> getBonds() const { return bonds; }
    std::shared_ptr<Composition> getComposition() const { return composition; }
    /// What a removal took away, for its undo: the bonds each bond (same index) was connected with, and
    /// the place each had in the composition's bond list (-1: appended).
    void setRemovedState(const QList<QList<std::shared_ptr<CompositionBond>>>& connections,
                         const QList<int>& positions);

private:
    QList<std::shared_ptr<CompositionBond>> bonds;
    std::shared_ptr<Composition> composition;
    QList<QList<std::shared_ptr<CompositionBond>>> connections;
    QList<int> positions;
};

/// Removes mounting bonds from a composition ("Remove composition bonds"). The removal disconnects
/// them; the connections and list places each had are kept so that the reversal (an addition) puts
/// them back as they were.
class EDITKIT_EXPORT RemoveCompositionBond : public Base
{
    Q_OBJECT

public:
    RemoveCompositionBond(const QList<std::shared_ptr<CompositionBond>>& bonds,
                          std::shared_ptr<Composition> composition, Designer* designer);
    RemoveCompositionBond(std::shared_ptr<CompositionBond> bond, std::shared_ptr<Composition> composition,
                          Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    QList<std::shared_ptr<CompositionBond>> getBonds() const { return bonds; }
    std::shared_ptr<Composition> getComposition() const { return composition; }
    /// The connections of every bond (same index) as the last run found them.
    QList<QList<std::shared_ptr<CompositionBond>>> getConnections() const { return connections; }
    /// The place of every bond (same index) in the composition's bond list before the last run.
    QList<int> getPositions() const { return positions; }

private:
    QList<std::shared_ptr<CompositionBond>> bonds;
    std::shared_ptr<Composition> composition;
    QList<QList<std::shared_ptr<CompositionBond>>> connections;
    QList<int> positions;
};

} // namespace cmd
