#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class ElectricComponent;
class ElectricScheme;

namespace cmd {

/// Takes components out of the scheme of a designer. The first run decides which nodes go with them
/// (a node whose every connection is removed, or a listed node without any connection), cuts the
/// connections of the nodes that stay (ClearRelation) and joins the two wires left at a node
/// (MergeWires); these are its pre-relation commands, prepared once and replayed by undo and redo.
/// Marks the scheme changed (0x2) when something was removed. Its reversal is an AddElectricComponent
/// that puts every component back at its former list position.
class EDITKIT_EXPORT RemoveElectricComponent : public Base
{
    Q_OBJECT

public:
    RemoveElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components, Designer* designer);
    RemoveElectricComponent(std::shared_ptr<ElectricComponent> component, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// True while the list is empty.
    bool isEmpty() override;
    /// 1, or 8 when nothing is left to remove after the preparation. A designer that is not a scheme
    /// designer throws BaseException "Wrong designer type".
    ExecutionStatus execute() override;

    /// The list as prepared: distinct entries in the given order, then the nodes that go with them.
    QList<std::shared_ptr<ElectricComponent>> getComponents() const { return components; }
    std::shared_ptr<ElectricScheme> getElectricScheme() const { return scheme; }

private:
    /// The node rules; acts only while the pre-relation list is empty.
    void prepareToRemove();
    /// Each component's index in its kind's list of the scheme, -1 when not there.
    QList<int> findListPositions(const std::shared_ptr<ElectricScheme>& target) const;

    QList<std::shared_ptr<ElectricComponent>> components;
    std::shared_ptr<ElectricScheme> scheme;
    /// The positions found by the last run, handed to the reversal.
    QList<int> listPositions;
};

} // namespace cmd
