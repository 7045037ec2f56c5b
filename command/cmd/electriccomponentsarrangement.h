#pragma once

#include "editkit_export.h"

#include "command/cmd/arrangement.h"

#include <QList>

#include <memory>

class ElectricComponent;

namespace cmd {

/// Arranges scheme items in an electric-scheme or complex-scheme designer, on two axes in scheme
/// coordinates (y upwards), and snaps every item to the scheme grid afterwards. Items that belong to an
/// element (its terminals and labels) and wires are left out: they follow the items they hang on.
class EDITKIT_EXPORT ElectricComponentsArrangement : public Arrangement
{
    Q_OBJECT

public:
    ElectricComponentsArrangement(const QList<std::shared_ptr<ElectricComponent>>& components, ArrangementType type,
                                  Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    /// 8 with fewer than two items or a kind along z.
    ExecutionStatus execute() override;

    QList<std::shared_ptr<ElectricComponent>> getElectricComponents() const { return electricComponents; }

private:
    void arrangeItems();
    void snapItems();

    QList<std::shared_ptr<ElectricComponent>> electricComponents;
    /// The grid snap of each item, part of its translation. Undo takes it back by a move of its own:
    /// one single-precision move by the sum would round where the two differ much in scale.
    QList<gp_Vec> snapOffsets;
};

} // namespace cmd
