#pragma once

// Small geometric helpers shared by the snapping, projection and constraint code of CompositionBond.

#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/figure.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Tool.hxx>
#include <GeomAbs_CurveType.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <cmath>

namespace bondsnapping {

constexpr double TOLERANCE = 1e-5;

/// The parameter of sample i of `steps` along [first, last]; the last one is exactly the end, so
/// rounding never drops it.
inline double sampleAt(double first, double last, int i, int steps)
{
    return i == steps ? last : first + i * (last - first) / steps;
}

/// Walks the outline of a shape as chords: a straight edge gives one chord from end to end, any
/// other edge `steps` chords between evenly spaced parameters; degenerated edges give none.
/// `chord(from, to)` returns false to leave the rest of that edge.
template <typename Chord> void forEachOutlineChord(const TopoDS_Shape& shape, int steps, Chord&& chord)
{
    for (TopExp_Explorer explorer(shape, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
        if (BRep_Tool::Degenerated(edge))
            continue;
        const BRepAdaptor_Curve curve(edge);
        const double first = curve.FirstParameter();
        const double last = curve.LastParameter();
        if (curve.GetType() == GeomAbs_Line) {
            chord(curve.Value(first), curve.Value(last));
            continue;
        }
        for (int i = 1; i <= steps; ++i)
            if (!chord(curve.Value(sampleAt(first, last, i - 1, steps)), curve.Value(sampleAt(first, last, i, steps))))
                break;
    }
}

/// The figure's kernel shape: the one its presentation holds, else one made from its geometry.
inline TopoDS_Shape figureShape(const std::shared_ptr<Figure>& figure)
{
    if (!figure)
        return TopoDS_Shape();
    const TopoDS_Shape shape = figure->topoShape();
    return shape.IsNull() ? figure->createTopoShape() : shape;
}

/// The placement of the bond's composition; identity without one.
inline gp_Trsf placementOf(const CompositionBond& bond)
{
    const std::shared_ptr<Composition> parent = bond.getParentComposition();
    return parent ? parent->getPlacement().getTransformation() : gp_Trsf();
}

/// The figure's shape placed by the bond's composition.
inline TopoDS_Shape placedFigureShape(const CompositionBond& bond)
{
    const TopoDS_Shape shape = figureShape(bond.getFigure());
    return shape.IsNull() ? shape : shape.Moved(TopLoc_Location(placementOf(bond)));
}

inline TopoDS_Shape vertexAt(const gp_Pnt& p)
{
    return BRepBuilderAPI_MakeVertex(p).Vertex();
}

/// A plane with normal n seen edge-on along view: the normal at right angles to the view.
/// A zero normal (no plane) is never edge-on.
inline bool isEdgeOn(const gp_Vec& n, const gp_Vec& view)
{
    if (n.Magnitude() < TOLERANCE)
        return false;
    return std::fabs(M_PI / 2 - n.Angle(view)) <= TOLERANCE;
}

inline bool hasNormal(float a, float b, float c)
{
    return gp_Vec(a, b, c).Magnitude() >= TOLERANCE;
}

/// v brought into the plane along view: the lines through the origin and through v along view meet the
/// plane, and the difference of the two meeting points is taken. Zero when there is no plane or the
/// lines miss it (the plane contains the view).
inline gp_Vec intoPlaneAlongView(const gp_Vec& v, float a, float b, float c, float d, const gp_Vec& view)
{
    if (!hasNormal(a, b, c))
        return gp_Vec(0, 0, 0);
    const gp_Pnt origin(0, 0, 0);
    const gp_Pnt tip(v.XYZ());
    gp_Pnt o1, o2;
    if (!Geometry::linePlaneIntersectionPoint(origin, origin.Translated(view), a, b, c, d, o1) ||
        !Geometry::linePlaneIntersectionPoint(tip, tip.Translated(view), a, b, c, d, o2))
        return gp_Vec(0, 0, 0);
    return gp_Vec(o1, o2);
}

/// The orthogonal projection of v onto u's direction (u of zero length raises the kernel's failure).
inline gp_Vec componentAlong(const gp_Vec& v, const gp_Vec& u)
{
    return Geometry::vectorToVectorProjectionPerpToSecond(v, u);
}

/// The point of the segment a-b nearest p, and its distance.
inline gp_Pnt nearestOnSegment(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& p, float& distance)
{
    int where = 0;
    distance = Geometry::pointSegmentDistance3D(a, b, p, &where);
    if (where == 1)
        return a;
    if (where == 2)
        return b;
    return Geometry::pointToLineProjection(a, b, p);
}

} // namespace bondsnapping
