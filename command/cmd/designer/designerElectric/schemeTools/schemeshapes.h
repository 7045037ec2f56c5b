#pragma once

#include "editkit_export.h"

#include "core/model/geometry/vec2f.h"
#include "core/model/projects/electricElements/electricplacement.h"

#include <QList>
#include <QPair>
#include <QPointF>
#include <QRectF>

#include <gp_Pnt.hxx>

#include <memory>

class ElectricBlock;
class ElectricComponent;
class ElectricElement;
class ElectricLabel;
class ElectricNode;
class ElectricWire;
class Segment;

namespace cmd {

/// The shapes of wires: each wire's segment list (the very segment objects) with their end points and
/// orientations. Putting them back gives every wire exactly the shape it had, also when a move of its
/// nodes stretched it with segments of its own in between.
struct EDITKIT_EXPORT WireShapes
{
    struct Shape
    {
        std::shared_ptr<ElectricWire> wire;
        QList<std::shared_ptr<Segment>> segments;
        QList<QPair<gp_Pnt, gp_Pnt>> points;
        QList<qint32> directions;
    };
    QList<Shape> shapes;

    /// The shapes of the wires ending at the nodes, each wire once.
    static WireShapes around(const QList<std::shared_ptr<ElectricNode>>& nodes);
    void put() const;
    /// The same wires with as many segments, of the same points and orientations.
    bool sameAs(const WireShapes& other) const;
};

/// Where scheme components stand: the placements of elements (groups and complex elements too), the
/// positions of free labels and nodes (those of the elements included), the rectangles of blocks and the
/// shapes of the wires on all those nodes. An edit that moves or turns components takes them before and
/// after its first run; undo and redo put one of the two back instead of moving back, which would
/// stretch the wires once more.
struct EDITKIT_EXPORT SchemePlaces
{
    QList<QPair<std::shared_ptr<ElectricElement>, ElectricPlacement>> elements;
    QList<QPair<std::shared_ptr<ElectricNode>, Vec2f>> nodes;
    QList<QPair<std::shared_ptr<ElectricLabel>, QPointF>> labels;
    QList<QPair<std::shared_ptr<ElectricBlock>, QRectF>> blocks;
    WireShapes wires;

    static SchemePlaces of(const QList<std::shared_ptr<ElectricComponent>>& components);
    void put() const;
    /// Every component at the same place and every wire of the same shape: what is stored is the same.
    bool sameAs(const SchemePlaces& other) const;
    bool isEmpty() const { return elements.isEmpty() && nodes.isEmpty() && labels.isEmpty() && blocks.isEmpty(); }
};

} // namespace cmd
