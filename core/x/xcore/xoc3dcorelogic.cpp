/*
 * Turns plain numbers and kernel geometry into answers for the 3D view: zoom requests, trackball
 * vectors, plane hits, bond colours and line segments. The functions keep no state between calls,
 * so a result depends on the arguments and the constant arcStep alone. Arc drawing chains two of
 * them: arcStepAngles picks the angles and arcSegments turns each into one piece of a polyline.
 */
#include "xoc3dcorelogic.h"

#include "core/model/geometry/geometry.h"
#include "system/exceptions/baseexception.h"

#include <BRepAdaptor_Curve.hxx>
#include <IntAna_IntConicQuad.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <cmath>

const float XOC3DCoreLogic::arcStep = float(M_PI / 16.0);

XOC3DCoreLogic::WheelZoomRequest XOC3DCoreLogic::wheelZoomRequest(int delta, bool reverseRoll, int divisor, int style,
                                                                  double x, double y)
{
    if (divisor <= 0)
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_ARGUMENT, 0,
                  QStringLiteral("Camera zoom. Wrong settings."));
    WheelZoomRequest request;
    // The cast drops the fraction towards zero: 120 / 21 gives 5 and -120 / 21 gives -5, while a
    // fine step of 15 gives 0.
    request.factor = int(double(delta) * (reverseRoll ? -1.0 : 1.0) / double(divisor));
    // Tested on the factor, after the reversal, so style 1 follows the zoom direction and not the
    // wheel's; a factor of 0 counts as zooming in.
    const bool atCursor = style == 0 || (style == 1 && request.factor >= 0);
    const bool atCentre = style == 2 || (style == 1 && request.factor < 0);
    if (atCursor) {
        request.kind = WheelZoomRequest::ZoomAtCursor;
        request.startX = int(x);
        request.startY = int(y);
    } else if (atCentre) {
        request.kind = WheelZoomRequest::ZoomAtCentre;
    }
    return request;
}

Vec3f XOC3DCoreLogic::mapToSphere(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0)
        return Vec3f(0.0f, 0.0f, 1.0f);
    // Both axes run from -1 to 1 with v pointing up: on a 200 x 100 widget the point (150, 25)
    // gives u = 0.5 and v = 0.5.
    const double u = double(x) / (double(width) / 2.0) - 1.0;
    const double v = 1.0 - double(y) / (double(height) / 2.0);
    const double r = std::sqrt(u * u + v * v);
    double z = 0.0;
    if (r <= 1.0)
        z = std::sqrt(1.0 - r);
    const double length = std::sqrt(u * u + v * v + z * z);
    if (length <= 0.0)
        return Vec3f(0.0f, 0.0f, 1.0f);
    return Vec3f(float(u / length), float(v / length), float(z / length));
}

gp_Pnt XOC3DCoreLogic::planeProjection(const gp_Pnt& eye, const gp_Dir& direction, double a, double b, double c,
                                       double d)
{
    try {
        const gp_Pln plane(a, b, c, d);
        const gp_Lin line(eye, direction);
        IntAna_IntConicQuad intersection(line, plane, 1e-12);
        // IsDone comes first because the other queries raise an exception on an unfinished
        // intersection. The line has no ends, so the point may also lie behind the eye.
        if (intersection.IsDone() && !intersection.IsParallel() && !intersection.IsInQuadric() &&
            intersection.NbPoints() > 0)
            return intersection.Point(1);
    } catch (const Standard_Failure&) {
        // a line lying in the plane (or a plane without a normal) has no single meeting point
    }
    return gp_Pnt(0.0, 0.0, 0.0);
}

bool XOC3DCoreLogic::drawsBond(const BondLook& bond, bool versionFilter, bool displayOneBondVersion,
                               bool useOldVersionBonds)
{
    // A mark lifts only the connection limit: a marked bond of the other version still fails the
    // version test below.
    if (bond.maxConnected && !bond.marked)
        return false;
    if (versionFilter && displayOneBondVersion)
        return useOldVersionBonds ? bond.oldVersion : !bond.oldVersion;
    return true;
}

XOC3DCoreLogic::BondColour XOC3DCoreLogic::pointInnerColour(const BondLook& bond, bool versionFilter)
{
    if (bond.selected)
        return Red;
    if (bond.marked)
        return Green;
    return versionFilter && bond.oldVersion ? Grey : White;
}

XOC3DCoreLogic::BondColour XOC3DCoreLogic::lineInnerColour(const BondLook& bond, bool versionFilter)
{
    BondColour colour = versionFilter && bond.oldVersion ? Grey : White;
    if (bond.selected)
        colour = Red;
    else if (bond.marked)
        colour = Green;
    return colour;
}

XOC3DCoreLogic::BondColour XOC3DCoreLogic::arcOuterColour(const BondLook& bond)
{
    if (bond.selected)
        return Red;
    return bond.marked ? Green : White;
}

XOC3DCoreLogic::BondColour XOC3DCoreLogic::arcInnerColour(const BondLook& bond)
{
    // Selection shows in the outer colour alone: an arc both selected and marked is red outside
    // and green inside.
    return bond.marked ? Green : White;
}

XOC3DCoreLogic::BondColour XOC3DCoreLogic::planeOuterColour(const BondLook& bond)
{
    if (bond.selected)
        return Red;
    return bond.marked ? Green : Black;
}

XOC3DCoreLogic::BondColour XOC3DCoreLogic::planeInnerColour(const BondLook& bond, bool versionFilter)
{
    return versionFilter && bond.oldVersion ? Grey : White;
}

void XOC3DCoreLogic::rgb(BondColour colour, float& r, float& g, float& b)
{
    switch (colour) {
    case Black:
        r = g = b = 0.0f;
        break;
    case White:
        r = g = b = 1.0f;
        break;
    case Grey:
        r = g = b = 0.5f;
        break;
    case Red:
        r = 1.0f;
        g = b = 0.0f;
        break;
    case Green:
        g = 1.0f;
        r = b = 0.0f;
        break;
    }
}

QVector<float> XOC3DCoreLogic::arcStepAngles(float angle)
{
    QVector<float> angles;
    float accumulated = arcStep;
    // The list stops at the last whole step: for 0.5 rad it holds about 0.196 and 0.393, as 0.589
    // is too large. An angle below one step gives an empty list.
    while (accumulated <= angle) {
        angles.append(accumulated);
        accumulated += arcStep;
    }
    return angles;
}

QVector<XOC3DCoreLogic::Segment> XOC3DCoreLogic::arcSegments(const gp_Pnt& centre, float angle, const Vec3f& normal,
                                                             const gp_Pnt& p0)
{
    QVector<Segment> segments;
    gp_Pnt previous = p0;
    for (float stepAngle : arcStepAngles(angle)) {
        // Rotated afresh from p0 by the whole angle, so rounding errors do not build up from one
        // segment to the next.
        gp_Pnt next = p0;
        Geometry::rotatePointAroundPoint(next, centre, stepAngle, normal);
        segments.append(Segment(previous, next));
        previous = next;
    }
    return segments;
}

QVector<XOC3DCoreLogic::Segment> XOC3DCoreLogic::straightEdges(const TopoDS_Shape& shape, const gp_Trsf& transformation)
{
    QVector<Segment> segments;
    if (shape.IsNull())
        return segments;
    // The map keeps an edge shared by two faces once, so a box gives 12 edges and not 24; its
    // indices start at 1.
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    for (int i = 1; i <= edges.Extent(); ++i) {
        BRepAdaptor_Curve curve(TopoDS::Edge(edges(i)));
        if (curve.GetType() != GeomAbs_Line)
            continue;
        gp_Pnt first = curve.Value(curve.FirstParameter());
        gp_Pnt last = curve.Value(curve.LastParameter());
        first.Transform(transformation);
        last.Transform(transformation);
        segments.append(Segment(first, last));
    }
    return segments;
}

QVector<XOC3DCoreLogic::Segment> XOC3DCoreLogic::mutableAreaSegments(const QList<float>& areas, int axis,
                                                                     const gp_Pnt& centre, const gp_Trsf& placement)
{
    QVector<Segment> segments;
    if (axis < 0 || axis > 2)
        return segments;
    // Entries {0, 10, 20, 30, 40} give the segments 0 to 10 and 20 to 30.
    for (int i = 1; i < areas.size(); i += 2) {
        gp_Pnt from = centre;
        gp_Pnt to = centre;
        // gp_Pnt counts its coordinates from 1, so axis 0 is X. The placement comes after, since
        // the entries are measured in the untransformed box.
        from.SetCoord(axis + 1, areas.at(i - 1));
        to.SetCoord(axis + 1, areas.at(i));
        from.Transform(placement);
        to.Transform(placement);
        segments.append(Segment(from, to));
    }
    return segments;
}
