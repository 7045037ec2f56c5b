#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "command/cmd/recordedstates.h"
#include "core/model/geometry/vec2f.h"
#include "core/model/projects/electricElements/electricplacement.h"

#include <QList>

#include <QPointF>

#include <memory>

class Composition;

namespace cmd {

/// Moves the element of a two-node connection symbol ("node") on the designer's scheme so that it
/// stands at the crossing of a PE/PEN bus with a wire: the midpoint of its two nodes goes to the point
/// offset by g to the right and g down, where g is a quarter of the nodes' distance times the square
/// root of two. An element with another number of nodes stays where it is (not executed). Undo and redo
/// put the element and its nodes back exactly where they stood before and after the move.
class EDITKIT_EXPORT CentreCrossingSymbol : public Base
{
    Q_OBJECT

public:
    CentreCrossingSymbol(std::shared_ptr<Composition> composition, const QPointF& crossing, Designer* designer);

    /// g for nodes that far apart.
    static double crossingOffset(double distance);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

private:
    struct Place
    {
        ElectricPlacement placement;
        QList<Vec2f> nodes;
    };

    std::shared_ptr<Composition> composition;
    QPointF crossing;
    RecordedStates<Place> places;
};

} // namespace cmd
