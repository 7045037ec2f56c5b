#pragma once

#include "editkit_export.h"

#include "command/cmd/arrangement.h"
#include "command/cmd/composition/compositionplacementedit.h"
#include "command/cmd/recordedstates.h"
#include "core/model/placement.h"

#include <Bnd_Box.hxx>

#include <QList>

#include <memory>
#include <utility>

class Object3D;

namespace cmd {

/// Arranges 3D objects (compositions and composition groups) in the 3D designer, on three axes, by
/// their boxes placed in the project.
class EDITKIT_EXPORT CompositionArrangement : public Arrangement
{
    Q_OBJECT

public:
    /// One number of a bounding box.
    enum BBoxValue : qint32 {
        Left = 0,   ///< minimum x
        Right = 1,  ///< maximum x
        Top = 2,    ///< maximum y
        Bottom = 3, ///< minimum y
        Front = 4,  ///< maximum z
        Back = 5,   ///< minimum z
        Width = 6,
        Height = 7,
        Depth = 8,
    };

    CompositionArrangement(const QList<std::shared_ptr<Object3D>>& objects, ArrangementType type, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    /// Refreshes the designer's view, when the command has a designer.
    void refreshDesigner();

    QList<std::shared_ptr<Object3D>> getObjects() const { return objects3D; }

protected:
    /// The number of the box in single precision; 0 for a void box.
    float getBBoxValue(const Bnd_Box& box, BBoxValue value) const;

private:
    /// The placements of every composition the arranged objects hold, and of the groups among them.
    struct Placements
    {
        QList<CompositionPlacementState> compositions;
        QList<std::pair<std::shared_ptr<Object3D>, Placement>> groups;
    };
    Placements takePlacements() const;
    static void restorePlacements(const Placements& placements);
    /// True when every placement is the same in the stored single precision.
    static bool sameWhenStored(const Placements& a, const Placements& b);

    QList<std::shared_ptr<Object3D>> objects3D;
    /// Undo and redo put back the placements of before and after the first run, not a move back.
    RecordedStates<Placements> placements;
};

} // namespace cmd
