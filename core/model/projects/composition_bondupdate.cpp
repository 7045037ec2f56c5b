// Re-making the mounting bonds of a composition tree after a resize: every bond lying in a region
// that survives the resize is replaced by temporary copies moved with that region, and the source
// bonds rest until the next resize wakes them again.

#include "core/model/projects/composition.h"

#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/figure.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionbond.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>

#include <algorithm>

using BondPtr = std::shared_ptr<CompositionBond>;

namespace {

const QString INTERSECTION_FAILED = QStringLiteral("Error while creating intersection shape");

/// The bond's level in the whole tree: 1 for a bond of a top-level composition, one more per ancestor.
int levelOf(const BondPtr& bond)
{
    // A bond without an owner, or whose owner has no parent, stays at 1. If the owner lies two
    // levels below the top composition, the loop runs twice and gives 3.
    int level = 1;
    if (const CompositionPtr owner = bond->getParentComposition())
        for (CompositionPtr c = owner->getParentComposition(); c; c = c->getParentComposition())
            ++level;
    return level;
}

/// A temporary copy of the bond with another figure.
BondPtr temporaryCopy(const BondPtr& bond, const std::shared_ptr<Figure>& figure)
{
    // The source bond keeps its own figure. The temporary mark is what lets the next resize
    // recognise and drop the copy, and what keeps it out of the stored block.
    auto copy = std::make_shared<CompositionBond>(*bond);
    copy->setFigure(figure);
    copy->setTemporality(true);
    return copy;
}

bool hasFace(const TopoDS_Shape& shape)
{
    // The common part of two shapes that do not meet is usually an empty compound rather than a
    // null shape, so the null test alone would not tell a miss from a hit.
    return !shape.IsNull() && TopExp_Explorer(shape, TopAbs_FACE).More();
}

/// The common part of the region and the shape; false when the kernel reports an error.
bool commonPart(const TopoDS_Shape& region, const TopoDS_Shape& shape, TopoDS_Shape& result)
{
    BRepAlgoAPI_Common common(region, shape);
    if (!common.IsDone() || common.HasErrors())
        return false;
    result = common.Shape();
    return true;
}

/// The rectangle through the pieces' common box, in the plane where the box is flat (x, then y,
/// else z).
TopoDS_Shape joinedPlane(const QList<TopoDS_Shape>& pieces)
{
    Bnd_Box box;
    for (const TopoDS_Shape& piece : pieces)
        BRepBndLib::Add(piece, box, true);
    // Adding shapes widens the box by their tolerance. Without the reset a flat face would seem to
    // have a thickness, and the flatness tests below could fail.
    box.SetGap(0.0);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    gp_Pnt corners[4];
    // The axis with no extent gives the plane, and the corners run around the rectangle in order.
    // Two pieces at z = 5 covering x 0 to 10 and x 30 to 40, both with y 0 to 20, become one
    // rectangle of 40 by 20, which also spans the space between them.
    if (float(x1 - x0) < 1e-5f) {
        corners[0] = gp_Pnt(x0, y0, z0);
        corners[1] = gp_Pnt(x0, y0, z1);
        corners[2] = gp_Pnt(x0, y1, z1);
        corners[3] = gp_Pnt(x0, y1, z0);
    } else if (float(y1 - y0) < 1e-5f) {
        corners[0] = gp_Pnt(x0, y0, z0);
        corners[1] = gp_Pnt(x0, y0, z1);
        corners[2] = gp_Pnt(x1, y0, z1);
        corners[3] = gp_Pnt(x1, y0, z0);
    } else {
        corners[0] = gp_Pnt(x0, y0, z0);
        corners[1] = gp_Pnt(x0, y1, z0);
        corners[2] = gp_Pnt(x1, y1, z0);
        corners[3] = gp_Pnt(x1, y0, z0);
    }
    BRepBuilderAPI_MakeWire wire;
    for (int i = 0; i < 4; ++i)
        wire.Add(BRepBuilderAPI_MakeEdge(corners[i], corners[(i + 1) % 4]).Edge());
    return BRepBuilderAPI_MakeFace(wire.Wire()).Face();
}

/// The regions' failure of a plane bond's boolean operation.
struct IntersectionFailed
{
};

} // namespace

// Brings the bonds back to their state before the last resize: temporary copies are dropped from
// both this composition's bonds and the working list, and resting sources become active again. The
// caller continues with the shortened list, which then holds source bonds alone.
void Composition::restoreBondsAfterResizing(QList<std::shared_ptr<CompositionBond>>& working)
{
    for (int i = 0; i < working.size();) {
        const BondPtr bond = working.at(i);
        if (bond->isTemporary()) {
            bonds.removeOne(bond);
            working.removeAt(i);
            // The next element has moved into position i, so the index must not advance here.
            continue;
        }
        if (!bond->isActive())
            bond->setActive(true);
        ++i;
    }
}

// The frame change happens here and not where the copies are made, so the copies handed in must
// have figures in the composition's own frame. Figures without a display shape are added
// unchanged.
void Composition::adoptBondCopies(const QList<std::shared_ptr<CompositionBond>>& copies)
{
    const gp_Trsf own = placement.getTransformation();
    for (const BondPtr& copy : copies) {
        addCompositionBond(copy);
        // The copies' shapes are in the composition's frame; their points go to project space.
        if (const std::shared_ptr<Figure> figure = copy->getFigure())
            if (!figure->shape().IsNull()) {
                // The points are derived from the placed shape, so the transformation has to be
                // set first.
                figure->shape()->SetLocalTransformation(own);
                figure->updatePositionUsingShape();
            }
    }
}

// Each box is a surviving region in project space, and the shift at the same index tells how far
// it moves. Copies are collected first and adopted after all regions have been handled, so an
// error on the way leaves the composition with its source bonds active and no new copies.
void Composition::updateCompositionBondAfterDimensionChange(QList<TopoDS_Solid>& boxes, QList<gp_Vec>& shifts)
{
    if (context.IsNull())
        return;
    const gp_Trsf own = placement.getTransformation();
    const gp_Trsf back = own.Inverted();
    // Inactive bonds are included on purpose: the sources put to rest by the previous resize must
    // be found to be woken again.
    QList<BondPtr> working = getCompositionBondsByAttributes(1, false);
    // With no regions there is nothing to re-make, so the call just undoes the previous resize.
    if (boxes.isEmpty()) {
        restoreBondsAfterResizing(working);
        return;
    }

    // Counts, for each bond, the regions that missed it. A hit removes the entry, so a bond that
    // was hit can no longer reach the full number of regions: with three regions, a hit in the
    // first and misses in the other two give 2, not 3.
    QHash<BondPtr, int> outside;
    QSet<BondPtr> resting;
    // Iterating a QHash follows no useful order. This list keeps the order in which plane bonds
    // were first hit, so their copies are created in that order.
    QList<BondPtr> planeOrder;
    QHash<BondPtr, QList<TopoDS_Shape>> planePieces;
    QList<BondPtr> copies;
    int regions = 0;
    bool restored = false;
    try {
        for (int k = 0; k < boxes.size(); ++k) {
            Bnd_Box region;
            BRepBndLib::Add(boxes.at(k), region, true);
            // A void box has no bounds to read. It is skipped and not counted in regions,
            // otherwise no bond could be missed by all counted regions.
            if (region.IsVoid())
                continue;
            // Replaces the gap left by the shape tolerances with a fixed 0.1, which Get() adds on
            // both sides. A region from 0 to 100 is tested as -0.1 to 100.1, so bonds lying on its
            // faces count as inside.
            region.SetGap(0.1);
            double xmin, ymin, zmin, xmax, ymax, zmax;
            region.Get(xmin, ymin, zmin, xmax, ymax, zmax);
            ++regions;
            // The earlier resize is undone once, and not before a usable region turns up. If all
            // boxes are void, the bonds stay exactly as they were.
            if (!restored) {
                restoreBondsAfterResizing(working);
                restored = true;
            }
            // Regions beyond the end of the shifts list do not move.
            const gp_Vec shift = k < shifts.size() ? shifts.at(k) : gp_Vec(0.0, 0.0, 0.0);
            gp_Trsf shiftBack;
            shiftBack.SetTranslation(shift);
            // The right-hand factor acts first: shift in project space, then go to the
            // composition's frame. For an unrotated composition at x = 1000 and a shift of 100, a
            // point at x = 1500 goes to 1600 and then to 600; adoptBondCopies() later places it at
            // 1600 again.
            shiftBack = back * shiftBack;

            for (int i = 0; i < working.size();) {
                const BondPtr bond = working.at(i);
                const std::shared_ptr<Figure> figure = bond->getFigure();
                const int kind = figure ? int(figure->getType()) : int(Figure::NONE);
                BondDepth depth = bond->getDepth();
                // A copy is adopted by this composition even if its source belongs to a
                // descendant, so the depth is reduced by the source's level, but not below 1.
                // Depth 5 at level 3 becomes 2, and depth 2 at level 3 becomes 1.
                if (bond->getParentComposition().get() != this)
                    depth.value = std::max(1, depth.value - levelOf(bond));

                if (kind == Figure::POINT) {
                    const gp_Pnt p = *figure->as_points().at(0);
                    if (Geometry::isInsideBox(xmin - 1e-5, ymin - 1e-5, zmin - 1e-5, xmax + 1e-5, ymax + 1e-5,
                                              zmax + 1e-5, float(p.X()), float(p.Y()), float(p.Z()))) {
                        BondPtr copy = temporaryCopy(bond, std::make_shared<Point3>(p.Transformed(shiftBack)));
                        copy->setDepth(depth);
                        copies.append(copy);
                        resting.insert(bond);
                        outside.remove(bond);
                        // A point goes with the first region that contains it. Taking it off the
                        // working list keeps later regions from copying it again, and the index
                        // stays because the next bond has moved into its place.
                        working.removeAt(i);
                        continue;
                    }
                    outside[bond] += 1;
                } else if (kind == Figure::SEGMENT) {
                    const QList<gp_Pnt*> ends = figure->as_points();
                    gp_Pnt c0, c1;
                    if (Geometry::segmentBoxCommmonPart(xmin, ymin, zmin, xmax, ymax, zmax, *ends.at(0), *ends.at(1),
                                                        c0, c1)) {
                        // The segment stays on the working list, so one that crosses several
                        // regions gets a clipped copy for each, moved with that region.
                        BondPtr copy = temporaryCopy(
                            bond, std::make_shared<Segment>(c0.Transformed(shiftBack), c1.Transformed(shiftBack)));
                        copy->setDepth(depth);
                        copies.append(copy);
                        outside.remove(bond);
                        resting.insert(bond);
                    } else {
                        outside[bond] += 1;
                    }
                } else if (kind == Figure::ARC) {
                    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented for ARC"));
                } else if (kind == Figure::SHAPE) {
                    const TopoDS_Shape shape = figure->topoShape();
                    TopoDS_Shape piece;
                    // The figure's shape is in the composition's frame and the box in project
                    // space, so the shape is placed before the two are intersected.
                    if (!commonPart(boxes.at(k), shape.Moved(TopLoc_Location(own)), piece))
                        throw IntersectionFailed();
                    if (hasFace(piece)) {
                        if (!planePieces.contains(bond))
                            planeOrder.append(bond);
                        // Pieces are gathered over all regions and turned into copies after the
                        // loop. Each is already shifted and back in the composition's frame, so
                        // pieces from different regions can be joined directly.
                        planePieces[bond].append(piece.Moved(TopLoc_Location(shiftBack)));
                        outside.remove(bond);
                        resting.insert(bond);
                    } else {
                        outside[bond] += 1;
                    }
                } else {
                    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented for this type"));
                }
                ++i;
            }
        }
        for (const BondPtr& bond : planeOrder) {
            const QList<TopoDS_Shape>& pieces = planePieces[bond];
            // A single piece keeps its exact outline. Several pieces are replaced by one rectangle
            // around them, so that the plane remains one bond.
            const TopoDS_Shape face = pieces.size() == 1 ? pieces.first() : joinedPlane(pieces);
            copies.append(temporaryCopy(bond, std::make_shared<FigureShape>(face)));
        }
    } catch (const IntersectionFailed&) {
        ZOK_LOG(EMessage::INFO, INTERSECTION_FAILED);
        restoreBondsAfterResizing(working);
        return;
    } catch (const Standard_Failure& failure) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("!!!HANDLE: ") + INTERSECTION_FAILED + QString::fromLatin1(failure.GetMessageString()));
        // No copy has been adopted at this point, so waking the sources is enough to leave a
        // usable state.
        restoreBondsAfterResizing(working);
        return;
    }
    if (regions == 0)
        return;

    adoptBondCopies(copies);
    // Bonds missed by all regions rest without a replacement. Those that were hit rest because
    // their copies stand in for them.
    for (auto it = outside.constBegin(); it != outside.constEnd(); ++it)
        if (it.value() == regions)
            it.key()->setActive(false);
    for (const BondPtr& bond : resting)
        bond->setActive(false);
}

// Handles one box, with its low corner at (x0, y0, z0) and its size taken from the current
// dimensions, so the new dimensions must be set before the call. Point and segment bonds already
// inside the box stay active as they are, without a copy.
void Composition::updateCompositionBondAfterDimensionChange(float x0, float y0, float z0, float a, float b, float c)
{
    if (context.IsNull())
        return;
    const gp_Trsf back = placement.getTransformation().Inverted();
    const float x1 = x0 + xDimension;
    const float y1 = y0 + yDimension;
    const float z1 = z0 + zDimension;
    auto inside = [&](const gp_Pnt& p) {
        return Geometry::isInsideBox(x0, y0, z0, x1, y1, z1, float(p.X()), float(p.Y()), float(p.Z()));
    };
    TopoDS_Solid region;
    QList<BondPtr> copies;
    try {
        region = BRepPrimAPI_MakeBox(gp_Pnt(x0, y0, z0), xDimension, yDimension, zDimension).Solid();
        const QList<BondPtr> working = getCompositionBondsByAttributes(1, false);
        // The working list is separate from bonds, so temporary copies can be removed from bonds
        // during the loop.
        for (const BondPtr& bond : working) {
            if (bond->isTemporary()) {
                bonds.removeOne(bond);
                continue;
            }
            if (!bond->isActive())
                bond->setActive(true);
            const std::shared_ptr<Figure> figure = bond->getFigure();
            const int kind = figure ? int(figure->getType()) : int(Figure::NONE);
            if (kind == Figure::POINT) {
                const gp_Pnt p = *figure->as_points().at(0);
                if (inside(p.Transformed(back)))
                    continue;
                // The four entries are corners on the plane x = a, and the flags at the same index
                // choose the matching corner on x1. A point within 1 of entry 3, (a, b, z0), has
                // the flags true and false and is copied to (x1, y1, z0). The first match wins;
                // without a match the bond rests with no copy.
                const gp_Pnt references[4] = {gp_Pnt(a, b, c), gp_Pnt(a, y0, c), gp_Pnt(a, y0, z0), gp_Pnt(a, b, z0)};
                const bool upperY[4] = {true, false, false, true};
                const bool upperZ[4] = {true, true, false, false};
                for (int r = 0; r < 4; ++r)
                    if (float(references[r].Distance(p)) < 1.0f) {
                        const gp_Pnt moved(x1, upperY[r] ? y1 : y0, upperZ[r] ? z1 : z0);
                        copies.append(temporaryCopy(bond, std::make_shared<Point3>(moved)));
                        break;
                    }
                bond->setActive(false);
            } else if (kind == Figure::SEGMENT) {
                const QList<gp_Pnt*> ends = figure->as_points();
                const gp_Pnt e0 = ends.at(0)->Transformed(back);
                const gp_Pnt e1 = ends.at(1)->Transformed(back);
                const bool in0 = inside(e0);
                const bool in1 = inside(e1);
                if (in0 && in1)
                    continue;
                // With one end inside, the copy runs from the cut to that end. With both ends
                // outside, no copy is made and the bond rests.
                if (in0 || in1) {
                    gp_Pnt cut(0.0, 0.0, 0.0);
                    bool found = false;
                    const gp_Vec normals[3] = {gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), gp_Vec(0, 0, 1)};
                    const gp_Pnt planes[3] = {gp_Pnt(x1, 0, 0), gp_Pnt(0, y1, 0), gp_Pnt(0, 0, z1)};
                    // The planes through the upper faces are tried in the order x, y, z, and the
                    // search stops at the first intersection found.
                    for (int n = 0; n < 3 && !found; ++n) {
                        float pa, pb, pc, pd;
                        Geometry::planeEquation(normals[n], planes[n], pa, pb, pc, pd);
                        found = Geometry::linePlaneIntersectionPoint(e0, e1, pa, pb, pc, pd, cut);
                    }
                    if (!found)
                        ZOK_LOG(EMessage::INFO, QStringLiteral("Cannot find intersection point"));
                    copies.append(temporaryCopy(bond, std::make_shared<Segment>(cut, in0 ? e0 : e1)));
                }
                bond->setActive(false);
            } else if (kind == Figure::ARC) {
                const QList<gp_Pnt*> points = figure->as_points();
                CircleArc arc(points.at(0)->Transformed(back), points.at(1)->Transformed(back),
                              points.at(2)->Transformed(back));
                TopoDS_Shape piece;
                if (!commonPart(region, arc.createTopoShape(), piece))
                    throw IntersectionFailed();
                bool any = false;
                // The box can cut an arc into several edges, and each becomes a bond of its own.
                // The arc is rebuilt from three points, its ends and the one at the middle
                // parameter: for a range of 0 to 90 degrees these lie at 0, 45 and 90.
                for (TopExp_Explorer e(piece, TopAbs_EDGE); e.More(); e.Next()) {
                    const BRepAdaptor_Curve curve(TopoDS::Edge(e.Current()));
                    const double f = curve.FirstParameter();
                    const double l = curve.LastParameter();
                    copies.append(temporaryCopy(
                        bond, std::make_shared<CircleArc>(curve.Value(f), curve.Value((f + l) / 2), curve.Value(l))));
                    any = true;
                }
                if (any)
                    bond->setActive(false);
            } else if (kind == Figure::SHAPE) {
                const TopoDS_Shape shape = figure->topoShape();
                gp_Trsf shown;
                if (!figure->shape().IsNull())
                    shown = figure->shape()->LocalTransformation();
                TopoDS_Shape piece;
                if (!commonPart(region, shape.Moved(TopLoc_Location(shown * back)), piece))
                    throw IntersectionFailed();
                if (hasFace(piece))
                    copies.append(temporaryCopy(bond, std::make_shared<FigureShape>(piece)));
                bond->setActive(false);
            } else {
                ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented for this type"));
            }
        }
    } catch (const IntersectionFailed&) {
        ZOK_LOG(EMessage::INFO, INTERSECTION_FAILED);
        return;
    } catch (const Standard_Failure& failure) {
        const QString message = QString::fromLatin1(failure.GetMessageString());
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + message + message);
        return;
    }
    // Reached after the whole loop has succeeded, so a kernel error adds none of the copies.
    for (const BondPtr& copy : copies)
        addCompositionBond(copy);
}
