// The image of a bond's figure on the projection plane, along the viewing direction.

#include "core/model/projects/compositionbond.h"

#include "core/model/models/figures/curve.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionbond_snapping_p.h"
#include "system/logger/emessage.h"

#include <AIS_Shape.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Tool.hxx>
#include <GeomAbs_CurveType.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <ShapeFix_Face.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Wire.hxx>

using namespace bondsnapping;

namespace {

/// Samples of a curved edge: the step is a tenth of its parameter range.
constexpr int CURVE_STEPS = 10;
/// Room reserved for the projected outline points of a plane.
constexpr int OUTLINE_RESERVE = 200;

/// An outline point on its place and as projected.
struct OutlinePoint
{
    gp_Pnt placed;
    gp_Pnt projected;
};

/// The two placed outline points whose projections lie farthest apart.
void farthestApart(const QList<OutlinePoint>& points, gp_Pnt& start, gp_Pnt& end)
{
    // Starting below zero lets the first pair win even when its projections coincide, at a squared
    // distance of 0. With fewer than two points nothing is written to start and end, so the caller
    // checks the size first.
    double best = -1;
    for (int i = 0; i < points.size(); ++i)
        for (int j = i + 1; j < points.size(); ++j) {
            // Distances are compared as projected but the placed points are returned, so the
            // result lies on the plane in space. The squared distance gives the same order without
            // a root, and on a tie the earlier pair stays.
            const double distance = points[i].projected.SquareDistance(points[j].projected);
            if (distance > best) {
                best = distance;
                start = points[i].placed;
                end = points[j].placed;
            }
        }
}

/// The projected point or segment already stands at first-last, unmoved: building it again would
/// give the same figure. Drags rebuild the projected figures of segments on every pair they test.
bool isCurrent(const std::shared_ptr<Figure>& projected, const gp_Pnt& first, const gp_Pnt& last)
{
    if (!projected)
        return false;
    const TopoDS_Shape shape = projected->topoShape();
    // A location on the shape means it has been moved since it was built, so the ends stored in
    // the figure may no longer tell where it stands; it is then rebuilt.
    if (shape.IsNull() || !shape.Location().IsIdentity())
        return false;
    // A point is asked for by passing the same position twice. The tolerance of 0 demands exact
    // equality, so the smallest shift of the bond leads to a rebuild.
    if (projected->getType() == Figure::POINT)
        return first.IsEqual(last, 0) && static_cast<Point3*>(projected.get())->getPoint().IsEqual(first, 0);
    if (projected->getType() == Figure::SEGMENT) {
        const auto* segment = static_cast<Segment*>(projected.get());
        // Equal ends ask for a point, so a stored segment cannot answer for them. The order of the
        // ends counts too, because spacePoint in the snapping code measures from the first one.
        return !first.IsEqual(last, 0) && segment->getFirstPoint().IsEqual(first, 0) &&
               segment->getLastPoint().IsEqual(last, 0);
    }
    return false;
}

} // namespace

void CompositionBond::setProjectedFigure(std::shared_ptr<Figure> projected)
{
    // The figure and its box change together here. A box left over from an earlier figure would
    // make the quick distance refusals drop pairs that really are close.
    projectedFigure = std::move(projected);
    projectedBox.SetVoid();
    if (projectedFigure) {
        const TopoDS_Shape shape = projectedFigure->topoShape();
        // With no shape to enclose the box stays void, and the box tests then refuse nothing.
        if (!shape.IsNull())
            BRepBndLib::Add(shape, projectedBox);
    }
}

void CompositionBond::clearProjectedShape()
{
    setProjectedFigure(nullptr);
}

bool CompositionBond::projectedBoxesApart(const CompositionBond& other, double limit) const
{
    // Each box encloses its figure, so the gap between boxes is at most the gap between the
    // figures: boxes 3 apart with a limit of 2 rule the pair out. False only means undecided, also
    // when a box is void, and the exact measurement has to follow.
    return !projectedBox.IsVoid() && !other.projectedBox.IsVoid() && projectedBox.Distance(other.projectedBox) >= limit;
}

bool CompositionBond::projectedBoxApart(const gp_Pnt& projected, double limit) const
{
    if (projectedBox.IsVoid())
        return false;
    // The point becomes a box of no size, so the same lower bound applies as between two bonds.
    Bnd_Box point;
    point.Add(projected);
    return projectedBox.Distance(point) >= limit;
}

void CompositionBond::buildProjectedShape()
{
    switch (getType()) {
    case Figure::POINT: {
        const gp_Pnt point = projectPoint(asPoint()->getPoint());
        if (!isCurrent(projectedFigure, point, point))
            setProjectedFigure(std::make_shared<Point3>(point));
        break;
    }
    case Figure::SEGMENT: {
        const gp_Pnt first = projectPoint(asSegment()->getFirstPoint());
        const gp_Pnt last = projectPoint(asSegment()->getLastPoint());
        // A segment seen end-on shrinks to a point. The same flag picks what isCurrent compares
        // and what is built, so a collapsed segment is kept as a point and not rebuilt on each
        // call.
        const bool point = first.Distance(last) < TOLERANCE;
        if (isCurrent(projectedFigure, first, point ? first : last))
            break;
        if (point)
            setProjectedFigure(std::make_shared<Point3>(first));
        else
            setProjectedFigure(std::make_shared<Segment>(first, last));
        break;
    }
    case Figure::ARC: {
        // The placed shape is sampled, since projectPoint works on positions in space and the
        // figure's own shape lacks the parent's placement.
        const TopoDS_Edge edge = TopoDS::Edge(placedFigureShape(*this));
        const BRepAdaptor_Curve curve(edge);
        const double first = curve.FirstParameter();
        const double last = curve.LastParameter();
        QList<gp_Pnt> samples;
        // Both ends are included, so ten steps give eleven samples: a range from 0 to 2 is read at
        // 0, 0.2, 0.4 and so on up to 2.
        for (int i = 0; i <= CURVE_STEPS; ++i)
            samples.append(projectPoint(curve.Value(sampleAt(first, last, i, CURVE_STEPS))));
        Curve projected(samples, Curve::BSPLINE);
        const TopoDS_Shape shown = projected.topoShape();
        // The curve's ready shape is preferred; one is created only when there is none yet.
        setProjectedFigure(std::make_shared<FigureShape>(shown.IsNull() ? projected.createTopoShape() : shown));
        break;
    }
    case Figure::SHAPE: {
        // The outline projected, as pairs of chord ends.
        QList<OutlinePoint> outline;
        outline.reserve(OUTLINE_RESERVE);
        auto addChord = [&outline](const gp_Pnt& from, const gp_Pnt& to) {
            const OutlinePoint a{from, projectPoint(from)};
            const OutlinePoint b{to, projectPoint(to)};
            // A chord running along the view has both ends on the same projected spot and could
            // not form an edge. It is left out, and false reports that.
            if (a.projected.Distance(b.projected) <= TOLERANCE)
                return false;
            outline << a << b;
            return true;
        };
        forEachOutlineChord(placedFigureShape(*this), CURVE_STEPS, addChord);

        float a = 0, b = 0, c = 0, d = 0;
        getPlaneEquation3D(a, b, c, d);
        // The size check guarantees a pair for farthestApart, which would otherwise leave both
        // segment ends as they were.
        if (isEdgeOn(gp_Vec(a, b, c), projectionVec) && outline.size() > 1) {
            // Seen edge-on the plane is a line: the constrained drag runs along it.
            setProjectedFigure(nullptr);
            farthestApart(outline, planeSegmentStart, planeSegmentEnd);
            return;
        }

        Handle(TopTools_HSequenceOfShape) edges = new TopTools_HSequenceOfShape();
        // Points come in pairs, so the index moves by two: four chords give eight points and the
        // edges 0-1, 2-3, 4-5 and 6-7.
        for (int i = 0; i + 1 < outline.size(); i += 2) {
            BRepBuilderAPI_MakeEdge edge(outline[i].projected, outline[i + 1].projected);
            if (edge.IsDone())
                edges->Append(edge.Edge());
        }
        Handle(TopTools_HSequenceOfShape) wires;
        // The edges were built one by one and share no vertices, hence the false: ends are joined
        // when they lie within TOLERANCE of each other.
        ShapeAnalysis_FreeBounds::ConnectEdgesToWires(edges, TOLERANCE, false, wires);
        if (wires.IsNull() || wires->Length() == 0)
            return;
        // The first wire makes the face and the others are added to it below. Indices in the
        // kernel's sequence start at 1, so that loop starts at 2.
        BRepBuilderAPI_MakeFace face(TopoDS::Wire(wires->Value(1)), false);
        if (!face.IsDone()) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Error while creating face"));
            return;
        }
        for (int i = 2; i <= wires->Length(); ++i)
            face.Add(TopoDS::Wire(wires->Value(i)));
        ShapeFix_Face fix(face.Face());
        // The wires were chained in arbitrary directions, while a wire's direction decides on
        // which side of it the face has material. Wires that disagree are turned round here.
        fix.FixOrientation();
        setProjectedFigure(std::make_shared<FigureShape>(fix.Face()));
        break;
    }
    default:
        break;
    }
}

TopoDS_Shape& CompositionBond::getProjectedShape()
{
    if (projectedFigure) {
        // The returned reference is to a member that is refilled on each call. A caller that needs
        // the shape beyond the next call on this bond has to copy it, as segmentToPlaneSnap does.
        projectedShape = projectedFigure->topoShape();
    } else {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak zrzutowanego ksztaltu dla tego wiazania"));
        projectedShape = TopoDS_Shape();
    }
    return projectedShape;
}

void CompositionBond::translateProjectedShape(const gp_Vec& v)
{
    if (!projectedFigure)
        return;
    // The figure is moved through its presentation, by changing the shape's location, so no
    // geometry is built anew during a drag.
    Handle(AIS_Shape) shown = Handle(AIS_Shape)::DownCast(projectedFigure->shape());
    if (shown.IsNull())
        return;
    gp_Trsf move;
    // The move is added to the location already there: two calls with (1, 0, 0) shift the shape by
    // 2 in all.
    move.SetTranslation(v);
    // Setting the shape also marks the presentation's bounding box for recomputation.
    shown->Set(shown->Shape().Moved(TopLoc_Location(move)));
    // The box has to follow the shape, or the quick distance tests would judge the old place.
    if (!projectedBox.IsVoid())
        projectedBox = projectedBox.Transformed(move);
}

void CompositionBond::planeAsSegment(gp_Pnt& first, gp_Pnt& last) const
{
    // The figure's shape has to be an edge. Its ends are read at the limits of the curve's
    // parameter range, so their order follows the curve and not the orientation of the edge.
    const BRepAdaptor_Curve curve(TopoDS::Edge(figureShape(figure)));
    first = curve.Value(curve.FirstParameter());
    last = curve.Value(curve.LastParameter());
}
