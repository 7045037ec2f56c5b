// The composition's side of its mounting bonds: adopting and collecting them, their stored block,
// the registry of displayed objects, and the snap primitives of the composition's shapes.

#include "core/model/projects/composition.h"

#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/figure.h"
#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/compositionedge.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/compositionpoint.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <GeomAbs_CurveType.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QDataStream>
#include <QDebug>

#include <functional>

using BondPtr = std::shared_ptr<CompositionBond>;

// Ownership is shared through the list, and the bond gets this composition as its parent.
// shared_from_this() requires that a shared_ptr already owns the composition, so this cannot be
// called from a constructor. Duplicates are not checked: a bond added twice is listed twice.
void Composition::addCompositionBond(std::shared_ptr<CompositionBond> bond)
{
    bonds.append(bond);
    bond->setParentComposition(shared_from_this());
}

// Connections are cleared before the list is searched, so a bond that is not in this composition's
// list is disconnected too. One occurrence is taken out of the list.
void Composition::removeCompositionBond(std::shared_ptr<CompositionBond> bond)
{
    bond->clearConnected();
    const int at = bonds.indexOf(bond);
    if (at >= 0)
        bonds.removeAt(at);
}

namespace {

/// The bonds of the tree below c that accept() takes, with depth one more per level, depth first.
QList<BondPtr> collectBonds(Composition& c, int depth, const std::function<bool(const BondPtr&, int)>& accept)
{
    QList<BondPtr> found;
    for (const BondPtr& bond : *c.getCompositionBonds())
        if (accept(bond, depth))
            found.append(bond);
    // A composition's own bonds come before those of its children. Starting with depth 1, its own
    // bonds are tested at 1, its children's at 2 and its grandchildren's at 3.
    for (const CompositionPtr& child : c.getCompositions())
        found += collectBonds(*child, depth + 1, accept);
    return found;
}

} // namespace

QList<std::shared_ptr<CompositionBond>> Composition::getAllCompositionBonds(bool activeOnly)
{
    // The starting depth of 0 has no effect here, because this filter ignores the level.
    return collectBonds(*this, 0, [activeOnly](const BondPtr& bond, int) { return !activeOnly || bond->isActive(); });
}

// The depth argument is the level given to this composition's own bonds, not a limit on how far to
// descend. The whole tree is walked, and each bond's own BondDepth decides whether the level it
// was found at is acceptable.
QList<std::shared_ptr<CompositionBond>> Composition::getCompositionBondsByAttributes(int depth, bool activeOnly)
{
    return collectBonds(*this, depth, [activeOnly](const BondPtr& bond, int level) {
        return bond->getDepth().checkDepth(level) && (!activeOnly || bond->isActive());
    });
}

QList<std::shared_ptr<CompositionBond>>
Composition::getCompositionBondsByAttributes(int depth, std::shared_ptr<CompositionBond> other)
{
    return collectBonds(*this, depth, [&other](const BondPtr& bond, int level) {
        // The question is put to the other bond with the candidate as argument. Unlike the
        // overload with activeOnly, this one leaves resting bonds out in every case.
        return other->checkConnectivity(bond) && bond->getDepth().checkDepth(level) && bond->isActive();
    });
}

QList<std::shared_ptr<CompositionBond>> Composition::getCompositionBondsByAttributes(int depth, const QString& typeName)
{
    return collectBonds(*this, depth, [&typeName](const BondPtr& bond, int level) {
        return bond->checkConnectivity(typeName) && bond->getDepth().checkDepth(level) && bond->isActive();
    });
}

void Composition::initTopLevelBonds()
{
    // The result is a stored snapshot. Bonds added, removed, activated or put to rest afterwards
    // do not change it until this method runs again.
    topLevelBonds = getCompositionBondsByAttributes(1, true);
}

void Composition::clearAllConnectedBonds()
{
    // The loops run over copies of the lists, so they stay valid even if a call made on the way
    // changes the originals.
    const QList<BondPtr> own = bonds;
    for (const BondPtr& bond : own) {
        bond->clearConnected();
        CompositionBond::unmarkAsSnapped(bond);
    }
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        child->clearAllConnectedBonds();
}

// Writes the number of bonds and then that many records. Temporary bonds are filtered out before
// the count is written, so that the two agree: with five bonds, two of them temporary, the block
// holds the number 3 and three records.
void Composition::serializeCompositionBonds(QDataStream& stream)
{
    // The encoding of Qt types depends on this version, so it is pinned to keep the block's layout
    // stable. The setting stays on the stream after the method returns.
    stream.setVersion(QDataStream::Qt_4_6);
    QList<BondPtr> stored;
    for (const BondPtr& bond : bonds)
        if (!bond->isTemporary())
            stored.append(bond);
    stream << qint32(stored.size());
    for (const BondPtr& bond : stored) {
        auto copy = std::make_shared<CompositionBond>(*bond);
        const std::shared_ptr<Figure> figure = copy->getFigure();
        if (figure && bond->getFigure()) {
            // The live figure's shape is in the composition's own frame; its points are in project
            // space. The stored copy takes its points from the unplaced shape.
            figure->updateShape(bond->getFigure()->topoShape(), false);
            // The order matters: the shape is taken over first, then its local placement is
            // dropped, and then the points are read from it. Reading the points before the reset
            // would store them with the placement applied.
            if (!figure->shape().IsNull())
                figure->shape()->ResetTransformation();
            figure->updatePositionUsingShape();
        }
        copy->serialize(stream);
    }
}

// Removes the composition from both directions of the registry. If it has no entry, nothing
// changes and connectionEditCount keeps its value.
void Composition::disconnectAll(const CompositionPtr& composition)
{
    const auto entry = compositionObjectsConnection.find(composition);
    if (entry == compositionObjectsConnection.end())
        return;
    ++connectionEditCount;
    const QSet<opencascade::handle<AIS_InteractiveObject>> objects = entry.value();
    for (const opencascade::handle<AIS_InteractiveObject>& object : objects) {
        // An object may by now be registered to a different composition. Its entry is erased only
        // if it still names this one, so the newer owner keeps its object.
        const auto owner = objectCompositionConnection.find(object);
        if (owner != objectCompositionConnection.end() && owner.value() == composition)
            objectCompositionConnection.erase(owner);
    }
    compositionObjectsConnection.remove(composition);
}

void Composition::dbg_print_connected_status()
{
    qDebug() << "AIS -> Composition" << objectCompositionConnection.size();
    qDebug() << "Composition -> QList<AIS>" << compositionObjectsConnection.size()
             << compositionObjectsConnection.size();
}

void Composition::calculateCompositionPointsAndArcs(QHash<int, CompositionPoint>* points, QHash<int, int>* aliases,
                                                    QHash<int, CompositionArc>* arcs,
                                                    QHash<int, CompositionEdge>* edges)
{
    CompositionPath path = buildInternalPath();
    calculateCompositionPointsAndArcs(path, points, aliases, arcs, edges);
}

void Composition::calculateCompositionPointsAndArcs(CompositionPath& path, QHash<int, CompositionPoint>* points,
                                                    QHash<int, int>* aliases, QHash<int, CompositionArc>* arcs,
                                                    QHash<int, CompositionEdge>* edges)
{
    // Every model of the tree, opaque ones included: the sheets measure the visible parts.
    calculatePointsAndArcsOf(makeCompoundShape(true, true, true), path, points, aliases, arcs, edges);
}

// Results are inserted under their visit number and the four hashes are not cleared, so entries
// from an earlier call remain unless the caller passes empty ones. None of the pointers may be
// null.
void Composition::calculatePointsAndArcsOf(const TopoDS_Shape& shape, const CompositionPath& path,
                                           QHash<int, CompositionPoint>* points, QHash<int, int>* aliases,
                                           QHash<int, CompositionArc>* arcs, QHash<int, CompositionEdge>* edges)
{
    QHash<gp_Pnt, int> firstVisits;
    int visit = 0;
    // The explorer meets a shared vertex once per edge and face that uses it, and the counter
    // advances on repeats too. A plain box has 8 corners but 48 visits (6 faces, 4 edges each, 2
    // ends each), giving 8 points and 40 aliases. Each visit number is therefore a key either in
    // points or in aliases, and an alias leads straight to the first visit.
    for (TopExp_Explorer e(shape, TopAbs_VERTEX); e.More(); e.Next(), ++visit) {
        const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(e.Current()));
        const auto first = firstVisits.constFind(p);
        if (first != firstVisits.constEnd()) {
            aliases->insert(visit, first.value());
            continue;
        }
        CompositionPoint point(p);
        point.setIndex(visit);
        point.setPath(path);
        points->insert(visit, point);
        firstVisits.insert(p, visit);
    }

    // Edges are numbered from 0 again, and lines and arcs share this one numbering. Skipped edges
    // use up a number as well. Repeats are not merged: an edge between two faces is stored under
    // both of its visits.
    visit = 0;
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next(), ++visit) {
        const TopoDS_Edge edge = TopoDS::Edge(e.Current());
        // A degenerated edge, such as the pole of a sphere, has no 3D curve to measure.
        if (BRep_Tool::Degenerated(edge))
            continue;
        const BRepAdaptor_Curve curve(edge);
        if (curve.GetType() == GeomAbs_Line) {
            const gp_Pnt start = curve.Value(curve.FirstParameter());
            const gp_Pnt end = curve.Value(curve.LastParameter());
            // The limit is a squared length, so a straight edge must be longer than 5. An edge
            // spanning 3 by 4 gives exactly 25 and is left out.
            if (start.SquareDistance(end) > 25.0) {
                CompositionEdge found(start, end);
                found.setIndex(visit);
                found.setPath(path);
                edges->insert(visit, found);
            }
        } else if (curve.GetType() == GeomAbs_Circle && curve.Circle().Radius() > 5.0) {
            // Reached for circular edges with a radius above 5, full circles included. Other curve
            // types, such as ellipses and splines, yield nothing.
            CompositionArc found(curve);
            found.setIndex(visit);
            found.setPath(path);
            arcs->insert(visit, found);
        }
    }
}
