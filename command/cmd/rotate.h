#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "command/cmd/designer/designerElectric/schemeTools/schemeshapes.h"
#include "command/cmd/recordedstates.h"
#include "core/model/projects/composition.h"

#include "core/model/placement.h"

#include <QList>
#include <QPair>

#include <gp_Quaternion.hxx>

#include <memory>

class ElectricComponent;
class SheetComponent;

namespace cmd {

/// Turns compositions by a quaternion, or scheme or sheet components by an angle in degrees.
class EDITKIT_EXPORT Rotate : public Base
{
    Q_OBJECT

public:
    Rotate(const QList<CompositionPtr>& compositions, const gp_Quaternion& quaternion, Designer* designer,
           bool executeFirstTime);
    Rotate(const QList<std::shared_ptr<ElectricComponent>>& components, float angle, Designer* designer,
           bool executeFirstTime);
    Rotate(const QList<std::shared_ptr<SheetComponent>>& components, float angle, Designer* designer,
           bool executeFirstTime);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    gp_Quaternion getQuaternion() const { return quaternion; }
    float getAngle() const { return angle; }

private:
    using SavedPlacements = QList<QPair<CompositionPtr, Placement>>;

    void setUp(Designer* designer, bool executeFirstTime, qint32 changeBit);

    /// Placements of the compositions' trees before the last run: the reversal puts them back
    /// exactly, as turning back by the inverse would leave rounding in the placements.
    SavedPlacements before;
    /// Set on a reversal: the placements it restores instead of turning.
    SavedPlacements restore;
    /// Set on a reversal: the quaternion of the command it reverses, for its own reversal.
    bool hasForward = false;
    gp_Quaternion forward;

    /// The scheme components and the wires on them before and after the first turn: undo and redo put
    /// them back, as turning back would stretch the wires once more.
    RecordedStates<SchemePlaces> schemePlaces;

    gp_Quaternion quaternion{0.0, 0.0, 0.0, 1.0};
    float angle = 0.0f;
    QList<CompositionPtr> compositions;
    QList<std::shared_ptr<ElectricComponent>> electricComponents;
    QList<std::shared_ptr<SheetComponent>> sheetComponents;
};

} // namespace cmd
