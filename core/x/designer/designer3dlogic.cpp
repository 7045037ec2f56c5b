/*
 * Turns selection modes, view vectors, drags and picked shapes into the values that picking,
 * moving and bonding in a 3D view need. The functions keep no state between calls; what must last,
 * such as the remainder of a drag, is held by the caller and passed in. Two pairs work in
 * sequence: a mode becomes a pick level and then a kernel selection mode, and a picked shape
 * becomes plain figure data and then a figure object. "No result" comes back as a null vector,
 * false, -1, an empty list, kind NONE or a null pointer, depending on the function, so callers
 * must test for it.
 */
#include "designer3dlogic.h"

#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "system/logger/emessage.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GC_MakeCircle.hxx>
#include <GeomAbs_CurveType.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Curve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>

#include <Qt>

#include <cmath>

// Modes that are not listed, such as 16 to 20 or a negative number, fall through to PICK_NONE. A
// new mode therefore picks nothing until it is added to one of the groups.
Designer3DLogic::PickLevel Designer3DLogic::pickLevelForMode(int mode)
{
    switch (mode) {
    case 0:
    case 1:
    case 2:
    case 21:
        return PICK_SHAPES;
    case 3:
    case 4:
    case 8:
    case 11:
    case 14:
        return PICK_FACES;
    case 5:
    case 9:
    case 13:
    case 15:
        return PICK_VERTICES;
    case 6:
    case 7:
    case 10:
    case 12:
        return PICK_EDGES;
    default:
        return PICK_NONE;
    }
}

// PickLevel values are not kernel modes and must not be cast to them: PICK_FACES is 2 but maps to
// 4, and PICK_VERTICES is 4 but maps to 1. Mode 5, for instance, gives PICK_VERTICES and then 1.
int Designer3DLogic::kernelModeForLevel(PickLevel level)
{
    // AIS_Shape::SelectionMode: 0 the whole shape, then by TopAbs kind (vertex 1, edge 2, face 4).
    switch (level) {
    case PICK_SHAPES:
        return 0;
    case PICK_VERTICES:
        return 1;
    case PICK_EDGES:
        return 2;
    case PICK_FACES:
        return 4;
    default:
        return -1;
    }
}

gp_Vec Designer3DLogic::applyTranslationBlockade(const gp_Vec& v, int blockade, const gp_Vec& proj)
{
    const double minAngle = BLOCKADE_ANGLE;
    // An angle to a null vector is undefined, so this test must precede the Angle calls. A blocked
    // move then becomes null, while a free one passes unchanged.
    if (proj.Magnitude() < 1e-12)
        return blockade >= 0 && blockade <= 5 ? gp_Vec(0, 0, 0) : v;
    switch (blockade) {
    case 0:
    case 1:
    case 2: {
        const gp_Vec axis(blockade == 0 ? 1 : 0, blockade == 1 ? 1 : 0, blockade == 2 ? 1 : 0);
        const double angle = proj.Angle(axis);
        // Seen end-on, an axis shrinks to a point on screen and a small drag would give a huge
        // move, so the move is dropped. With proj (0, 0, 1), blockade 2 has angle 0 and stops
        // here, while blockade 0 has 90 degrees and goes on. Both ends of the range are tested
        // because proj may point either way along the axis.
        if (angle <= minAngle || angle >= M_PI - minAngle)
            return gp_Vec(0, 0, 0);
        gp_Vec r = Geometry::vectorToVectorProjectionAlongVector(v, axis, proj);
        // Only the free component is kept, so rounding in the projection cannot shift the other
        // two coordinates.
        return gp_Vec(blockade == 0 ? r.X() : 0.0, blockade == 1 ? r.Y() : 0.0, blockade == 2 ? r.Z() : 0.0);
    }
    case 3:
    case 4:
    case 5: {
        // 3 the XY plane (normal Z), 4 XZ (normal Y), 5 YZ (normal X).
        const gp_Vec normal(blockade == 5 ? 1 : 0, blockade == 4 ? 1 : 0, blockade == 3 ? 1 : 0);
        // The plane is seen edge-on when proj is nearly perpendicular to its normal, hence the
        // comparison with a right angle. With proj (0, 0, 1), blockade 3 passes (angle 0 to Z) and
        // blockade 4 is refused (90 degrees to Y).
        if (std::fabs(M_PI / 2 - proj.Angle(normal)) <= minAngle)
            return gp_Vec(0, 0, 0);
        gp_Vec r = Geometry::vectorToPlaneProjectionAlongVector(v, float(normal.X()), float(normal.Y()),
                                                                float(normal.Z()), 0.0f, proj);
        // The component along the normal is set to exactly zero, so repeated moves cannot drift
        // out of the plane.
        if (blockade == 5)
            r.SetX(0.0);
        else if (blockade == 4)
            r.SetY(0.0);
        else
            r.SetZ(0.0);
        return r;
    }
    default:
        return v;
    }
}

// The caller keeps the remainder for the whole drag and should start it as a null vector. A part
// left from another direction would mix into the answered step.
gp_Vec Designer3DLogic::arrowStep(gp_Vec& remainder, const gp_Vec& direction, const gp_Vec& v, float step)
{
    if (direction.Magnitude() < 1e-12)
        return gp_Vec(0, 0, 0);
    const gp_Vec d = direction.Normalized();
    // The dot product is signed, so dragging backwards shortens the remainder and then turns it
    // round.
    remainder += d * d.Dot(v);
    const double length = remainder.Magnitude();
    // This also protects the divisions below: past it, step and length are both above zero. What
    // was gathered stays in the remainder for the next call.
    if (step <= 0.0f || length < double(step))
        return gp_Vec(0, 0, 0);
    // With step 5, a remainder of length 12 gives n = 2: a move of 10 is answered and 2 stays
    // behind. Truncating instead of rounding means the move never runs ahead of the drag.
    const double n = std::trunc(length / double(step));
    const gp_Vec t = remainder / length * (n * double(step));
    remainder -= t;
    return t;
}

// The scalar part W is kept as it is, so dropping components generally leaves a quaternion that is
// not of unit length. Part 3 leaves q untouched, and so does an unknown part, which answers false.
bool Designer3DLogic::restrictRotationToOrbit(gp_Quaternion& q, int orbitPart)
{
    switch (orbitPart) {
    case 0:
        q.Set(q.X(), 0.0, 0.0, q.W());
        return true;
    case 1:
        q.Set(0.0, q.Y(), 0.0, q.W());
        return true;
    case 2:
        q.Set(0.0, 0.0, q.Z(), q.W());
        return true;
    case 3:
        return true;
    default:
        return false;
    }
}

// On false, move is not written, so the caller must not read it then.
bool Designer3DLogic::keyboardMove(int key, const gp_Vec& proj, const gp_Vec& up, double step, gp_Vec& move)
{
    if (proj.Magnitude() < 1e-12 || up.Magnitude() < 1e-12)
        return false;
    const gp_Vec p = proj.Normalized();
    const gp_Vec u = up.Normalized();
    // Up crossed with proj gives the screen's right when proj points towards the viewer: up (0, 1,
    // 0) and proj (0, 0, 1) give (1, 0, 0). If up is parallel to proj the product vanishes and no
    // sideways direction exists.
    gp_Vec r = u.Crossed(p);
    if (r.Magnitude() < 1e-12)
        return false;
    r.Normalize();
    switch (key) {
    case Qt::Key_Up:
        move = u * step;
        return true;
    case Qt::Key_Down:
        move = -u * step;
        return true;
    case Qt::Key_Left:
        move = -r * step;
        return true;
    case Qt::Key_Right:
        move = r * step;
        return true;
    default:
        return false;
    }
}

// The nearest candidate does not win: among those in reach, the later one in the list replaces the
// earlier. Distances 1 and 3 with radius 5 choose the second, so the order of the list matters.
int Designer3DLogic::chooseBond(const QList<BondCandidate>& candidates, float radius, const gp_Vec& proj)
{
    int chosen = -1;
    for (int i = 0; i < candidates.size(); ++i) {
        // The negated comparison also skips a distance that is NaN; a distance equal to the radius
        // is out of reach.
        if (!(candidates.at(i).distance < radius))
            continue;
        if (chosen >= 0 && proj.Magnitude() > 1e-12) {
            // With proj (0, 0, 1), a chosen centre at z = 10 and a candidate at z = 0, the vector
            // points along -Z, the angle is pi and the front bond stays. In the reverse order the
            // angle is 0 and the front one takes over, so the front bond wins either way. Equal
            // centres skip the test, and the later candidate wins.
            const gp_Vec between(candidates.at(chosen).centre, candidates.at(i).centre);
            if (between.Magnitude() > 1e-12 && std::fabs(between.Angle(proj) - M_PI) <= 1e-5)
                continue; // exactly behind the chosen one along the view
        }
        chosen = i;
    }
    return chosen;
}

bool Designer3DLogic::insideWindow(const QRect& r, int startX, int startY, int endX, int endY)
{
    // The band may be dragged in any direction, so its corners are sorted first.
    const int minX = std::min(startX, endX), maxX = std::max(startX, endX);
    const int minY = std::min(startY, endY), maxY = std::max(startY, endY);
    // The whole rectangle must fit; overlapping is not enough, though touching the border counts.
    // QRect::right() is left + width - 1, so a rectangle at x = 10 with width 20 still fits a band
    // ending at 29.
    return r.left() >= minX && r.right() <= maxX && r.top() >= minY && r.bottom() <= maxY;
}

QList<CompositionPtr> Designer3DLogic::compositionsFromChain(const QList<CompositionPtr>& chain,
                                                             bool collectUserCompositions, bool acceptVirtual)
{
    QList<CompositionPtr> result;
    if (chain.isEmpty())
        return result;
    // Every composition in the chain that is not from the library is collected, still in
    // picked-first order. Null entries are skipped.
    if (collectUserCompositions)
        for (const CompositionPtr& c : chain)
            if (c && !c->isFromLibrary())
                result.append(c);
    if (!result.isEmpty())
        return result;
    // The walk runs from the root down to the picked composition, so the outermost one that
    // qualifies is answered alone. One outside the library qualifies only if it has models of its
    // own, which passes over empty containers.
    for (int i = chain.size() - 1; i >= 0; --i) {
        const CompositionPtr& c = chain.at(i);
        if (!c)
            continue;
        if ((acceptVirtual || !c->isVirtual()) && (c->isFromLibrary() || c->getModelsCount() != 0)) {
            result.append(c);
            return result;
        }
    }
    // Nothing qualified, so the picked composition itself is the answer; if that entry is null,
    // the list stays empty.
    if (chain.first())
        result.append(chain.first());
    return result;
}

namespace {

gp_Pnt moved(const gp_Pnt& p, const gp_Trsf& t)
{
    return p.Transformed(t);
}

} // namespace

Designer3DLogic::BondFigureData Designer3DLogic::bondFigureFromShape(const TopoDS_Shape& pickedShape, const gp_Trsf& T,
                                                                     bool pointMode)
{
    BondFigureData data;
    if (pickedShape.IsNull())
        return data;
    // Located returns a shape with the location replaced by identity and leaves the picked one as
    // it was. All coordinates read below are then in the shape's own frame, and T alone places
    // them.
    const TopoDS_Shape shape = pickedShape.Located(TopLoc_Location());
    switch (shape.ShapeType()) {
    case TopAbs_VERTEX:
        data.kind = BondFigureData::POINT;
        data.fromVertex = true;
        data.points[0] = moved(BRep_Tool::Pnt(TopoDS::Vertex(shape)), T);
        return data;
    case TopAbs_EDGE: {
        const TopoDS_Edge edge = TopoDS::Edge(shape);
        Standard_Real first = 0.0, last = 0.0;
        Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        // A degenerate edge (a pole) or one without a 3D curve has no points to take: a kernel failure that
        // the caller logs like any other.
        if (BRep_Tool::Degenerated(edge) || curve.IsNull())
            throw Standard_ConstructionError("The picked edge has no 3D curve");
        BRepAdaptor_Curve adaptor(edge);
        // The trimmed curve limits the underlying curve, which may be an endless line, to the
        // edge's range. Start and end follow the curve's parameter, not the orientation of the
        // edge.
        Handle(Geom_TrimmedCurve) trimmed = new Geom_TrimmedCurve(curve, first, last);
        const gp_Pnt start = moved(trimmed->StartPoint(), T);
        const gp_Pnt end = moved(trimmed->EndPoint(), T);
        switch (adaptor.GetType()) {
        case GeomAbs_Line:
            if (pointMode) {
                data.kind = BondFigureData::POINT;
                data.points[0] = Segment(start, end, true).getMiddlePoint();
            } else {
                data.kind = BondFigureData::SEGMENT;
                data.points[0] = start;
                data.points[1] = end;
            }
            return data;
        case GeomAbs_Circle: {
            if (BRep_Tool::IsClosed(edge) || adaptor.IsClosed())
                return data; // a full circle gives no bond
            if (pointMode) {
                data.kind = BondFigureData::POINT;
                data.points[0] = moved(adaptor.Circle().Location(), T);
            } else {
                data.kind = BondFigureData::ARC;
                data.points[0] = moved(adaptor.Value(adaptor.FirstParameter()), T);
                // Two ends alone do not fix an arc, so the point at the middle parameter is taken
                // too: for a range from 0 to 1.57 it lies at 0.785.
                data.points[1] = moved(adaptor.Value((adaptor.FirstParameter() + adaptor.LastParameter()) * 0.5), T);
                data.points[2] = moved(adaptor.Value(adaptor.LastParameter()), T);
            }
            return data;
        }
        // An ellipse gives its centre whatever pointMode says; no segment or arc is made from it.
        case GeomAbs_Ellipse:
            data.kind = BondFigureData::POINT;
            data.points[0] = moved(adaptor.Ellipse().Location(), T);
            return data;
        default: {
            data.triedArcCentre = true;
            const gp_Pnt a = moved(adaptor.Value(adaptor.FirstParameter()), T);
            const gp_Pnt b = moved(adaptor.Value((adaptor.FirstParameter() + adaptor.LastParameter()) * 0.5), T);
            const gp_Pnt c = moved(adaptor.Value(adaptor.LastParameter()), T);
            data.kind = BondFigureData::POINT;
            // Three points on one line have no circle through them, so the middle point stands in.
            // Otherwise (0, 0), (1, 1) and (2, 0) in one plane give the centre (1, 0). The middle
            // point is also used if the kernel cannot build the circle.
            if (Geometry::collinear3points(a, b, c)) {
                data.points[0] = b;
                return data;
            }
            GC_MakeCircle circle(a, b, c);
            data.points[0] = circle.IsDone() ? circle.Value()->Location() : b;
            return data;
        }
        }
    }
    case TopAbs_FACE: {
        const TopoDS_Face face = TopoDS::Face(shape);
        if (pointMode) {
            Bnd_Box box;
            // The box is aligned to the face's own axes, and only its centre is transformed. That
            // centre need not lie on the face, as with a curved face or one with a hole in the
            // middle.
            BRepBndLib::Add(face, box, true);
            if (box.IsVoid())
                return data;
            double x0, y0, z0, x1, y1, z1;
            box.Get(x0, y0, z0, x1, y1, z1);
            data.kind = BondFigureData::POINT;
            data.points[0] = moved(gp_Pnt((x0 + x1) * 0.5, (y0 + y1) * 0.5, (z0 + z1) * 0.5), T);
            return data;
        }
        // The last argument asks for a copy of the geometry, so the new face does not share it
        // with the picked shape.
        BRepBuilderAPI_Transform transform(face, T, true);
        if (!transform.IsDone())
            return data;
        data.face = TopoDS::Face(transform.Shape());
        // The kind is FACE even when no outer face can be made below, so a caller must check
        // outerFace as well as the kind.
        data.kind = BondFigureData::FACE;
        const TopoDS_Wire wire = BRepTools::OuterWire(data.face);
        if (!wire.IsNull()) {
            // Building from the outer wire alone leaves out any holes. Passing false lets the
            // kernel look for a surface other than a plane to carry the wire.
            BRepBuilderAPI_MakeFace maker(wire, false);
            if (maker.IsDone())
                data.outerFace = maker.Face();
        }
        return data;
    }
    default:
        return data;
    }
}

// Null is answered for FACE without an outer face as well as for NONE, so a kind other than NONE
// does not guarantee a figure.
std::shared_ptr<Figure> Designer3DLogic::figureFromData(const BondFigureData& data)
{
    switch (data.kind) {
    case BondFigureData::POINT:
        // A picked vertex is narrowed to float coordinates, while other points are handed over as
        // gp_Pnt in double precision.
        if (data.fromVertex)
            return std::make_shared<Point3>(float(data.points[0].X()), float(data.points[0].Y()),
                                            float(data.points[0].Z()), true);
        return std::make_shared<Point3>(data.points[0], true);
    case BondFigureData::SEGMENT:
        return std::make_shared<Segment>(data.points[0], data.points[1], true);
    case BondFigureData::ARC:
        return std::make_shared<CircleArc>(data.points[0], data.points[1], data.points[2], true);
    case BondFigureData::FACE:
        if (data.outerFace.IsNull())
            return nullptr;
        return std::make_shared<FigureShape>(data.outerFace);
    default:
        return nullptr;
    }
}
