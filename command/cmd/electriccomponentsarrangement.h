#pragma once

#include "editkit_export.h"

#include "command/cmd/arrangement.h"
#include "command/cmd/designer/designerElectric/schemeTools/schemeshapes.h"
#include "command/cmd/recordedstates.h"

#include <QList>

#include <memory>

class ElectricComponent;

namespace cmd {

/// Arranges scheme items in an electric-scheme or complex-scheme designer, on two axes in scheme
/// coordinates (y upwards), and snaps every item to the scheme grid afterwards. Items that belong to an
/// element (its terminals and labels) and wires are left out: they follow the items they hang on. Undo
/// and redo give back the places and wire shapes of before and after the first run.
class EDITKIT_EXPORT ElectricComponentsArrangement : public Arrangement
{
    Q_OBJECT

public:
    ElectricComponentsArrangement(const QList<std::shared_ptr<ElectricComponent>>& components, ArrangementType type,
                                  Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    /// 8 with fewer than two items, a kind along z, or when no item moves.
    ExecutionStatus execute() override;

    QList<std::shared_ptr<ElectricComponent>> getElectricComponents() const { return electricComponents; }

private:
    void arrangeItems();
    void snapItems();

    QList<std::shared_ptr<ElectricComponent>> electricComponents;
    /// The items, their nodes and the wires on them before and after the first run: undo and redo put
    /// them back, as moving back would stretch the wires once more.
    RecordedStates<SchemePlaces> places;
};

} // namespace cmd
