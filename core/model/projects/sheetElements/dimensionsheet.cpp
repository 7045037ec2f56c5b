/*
 * Draws a dimension on a sheet (arrows, lines and a number on a white box) and stores and reloads
 * it. Measured points are kept twice, as sheet points and as 3D points turned by the view rotation
 * of the shared projection. Adding to a scene builds the drawing from those points, the kind and
 * the type, then hands the items to the scene. Setters that change geometry clear the value and
 * rebuild, which has an effect only while a scene is set. Reading a stream fills the fields but
 * draws nothing.
 */
#include "core/model/projects/sheetElements/dimensionsheet.h"

#include "core/model/geometry/geometry.h"
#include "core/model/projects/compositionarc.h"
#include "core/model/projects/compositionedge.h"
#include "core/model/projects/compositiongeomprimitive.h"
#include "core/model/projects/compositionpoint.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/dimensiondrawing_p.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arcgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arrowgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicselem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/edgegraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/pointgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetstreams.h"
#include "system/exceptions/baseexception.h"

#include <QDataStream>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPen>

#include <gp_Quaternion.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// SAME_POINT is a length in sheet units below which two points count as one, so nothing is divided
// by it. AXIS_TOLERANCE is an angle in radians, used to decide that a measured line runs along a
// model axis.
constexpr double SAME_POINT = 1e-12;
constexpr double AXIS_TOLERANCE = 1e-5;

double lengthOf(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

/// The unit vector of v, or (0, 0) for a vector without length.
QPointF unitOf(QPointF v)
{
    const double length = lengthOf(v);
    return length > SAME_POINT ? v / length : QPointF(0.0, 0.0);
}

using dimensiondrawing::finiteOrZero;
using dimensiondrawing::finitePoint;

gp_Pnt turned(const gp_Trsf& rotation, const gp_Pnt& p)
{
    return p.Transformed(rotation);
}

/// The sheet point of an element's own 2D point: its position plus its scale times the point.
QPointF elementPoint(const DimensionGraphicsElem* element, QPointF local)
{
    return element->pos() + element->scale() * local;
}

/// Where a kind-0 dimension measures an element: a point, an arc's centre or an edge's middle.
bool measuredPoint(const DimensionGraphicsElem* element, QPointF& sheet, gp_Pnt& model)
{
    // The outputs are written only when one of the three casts succeeds. For another kind of
    // element the caller's points keep the values they had.
    if (auto* point = dynamic_cast<const PointGraphicsItem*>(element)) {
        sheet = elementPoint(element, point->getPoint2d());
        model = point->getPoint3d();
        return true;
    }
    if (auto* arc = dynamic_cast<const ArcGraphicsItem*>(element)) {
        sheet = elementPoint(element, arc->getCenter2D());
        model = arc->getCenter();
        return true;
    }
    if (auto* edge = dynamic_cast<const EdgeGraphicsItem*>(element)) {
        sheet = elementPoint(element, edge->getMiddle2D());
        model = edge->getMiddle3D();
        return true;
    }
    return false;
}

/// The 3D point the measurement text uses: a point's point, an arc's centre, else the origin.
gp_Pnt textPoint(const DimensionGraphicsElem* element)
{
    if (auto* point = dynamic_cast<const PointGraphicsItem*>(element))
        return point->getPoint3d();
    if (auto* arc = dynamic_cast<const ArcGraphicsItem*>(element))
        return arc->getCenter();
    return gp_Pnt(0.0, 0.0, 0.0);
}

// A default gp_Trsf is the identity, so without a projection model axes and view axes coincide and
// callers need no separate branch.
gp_Trsf rotationOf(const ModelviewProjection* projection)
{
    gp_Trsf rotation;
    if (projection)
        rotation.SetRotation(projection->getProjectionQuaternion());
    return rotation;
}

// Copies by concrete type, because copying through the base pointer would slice the object. A null
// pointer, or a primitive that is none of the three types, gives null.
std::shared_ptr<CompositionGeomPrimitive> copyOf(const std::shared_ptr<CompositionGeomPrimitive>& primitive)
{
    if (auto point = std::dynamic_pointer_cast<CompositionPoint>(primitive))
        return std::make_shared<CompositionPoint>(*point);
    if (auto arc = std::dynamic_pointer_cast<CompositionArc>(primitive))
        return std::make_shared<CompositionArc>(*arc);
    if (auto edge = std::dynamic_pointer_cast<CompositionEdge>(primitive))
        return std::make_shared<CompositionEdge>(*edge);
    return nullptr;
}

/// A primitive written by serialize_child, or by our writer the kind -1 for none.
std::shared_ptr<CompositionGeomPrimitive> readPrimitive(QDataStream& stream, int version)
{
    // The kind comes first in the stream and decides which empty object then reads its own body.
    // The value for "none" has no body after it, so returning at once leaves the stream at the
    // next field.
    const qint32 kind = streamlimits::readInt32(stream);
    std::shared_ptr<CompositionGeomPrimitive> primitive;
    switch (kind) {
    case DimensionSheet::NO_PRIMITIVE_KIND:
        return primitive;
    case CompositionGeomPrimitive::POINT:
        primitive = std::make_shared<CompositionPoint>();
        break;
    case CompositionGeomPrimitive::ARC:
        primitive = std::make_shared<CompositionArc>();
        break;
    case CompositionGeomPrimitive::EDGE:
        primitive = std::make_shared<CompositionEdge>();
        break;
    default:
        streamlimits::throwCorrupt(stream);
    }
    primitive->deserialize(stream, version);
    streamlimits::requireOk(stream);
    return primitive;
}

// Coordinates are read as floats to match what serialize writes, so a stored model point has float
// precision only. NaN and infinity are treated as corrupt data here, before they can reach the
// projection mathematics.
gp_Pnt readModelPoint(QDataStream& stream)
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    stream >> x >> y >> z;
    streamlimits::requireOk(stream);
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
        streamlimits::throwCorrupt(stream);
    return gp_Pnt(x, y, z);
}

QPointF readSheetPoint(QDataStream& stream)
{
    QPointF p;
    stream >> p;
    streamlimits::requireOk(stream);
    return p;
}

} // namespace

DimensionSheet::DimensionSheet() : SheetComponent(SCT_DIMENSION_SHEET_TYPE) {}

// Only records what is measured; no graphics item exists until addToScene builds one. The
// projection is taken from the first element alone, so a dimension without a first element has
// none and draws no lines until connectComponent supplies one.
DimensionSheet::DimensionSheet(DimensionGraphicsElem* first, DimensionGraphicsElem* second, QPointF third,
                               const QFont& textFont, const QColor& value, bool unitShown, DimensionType type,
                               DimensionKind kind)
    : SheetComponent(SCT_DIMENSION_SHEET_TYPE)
{
    if (first) {
        firstPrimitive = first->getCompositionGeomPrimitive();
        modelviewProjection = first->getModelviewProjection();
    }
    if (second)
        secondPrimitive = second->getCompositionGeomPrimitive();
    switch (kind) {
    case Distance:
        if (first)
            measuredPoint(first, firstPoint, firstPoint3d);
        if (second)
            measuredPoint(second, secondPoint, secondPoint3d);
        break;
    case EdgeLength:
        // The cast of a null pointer is null as well, so a missing first element and one that is
        // not an edge both leave the points at their initial values.
        if (auto* edge = dynamic_cast<EdgeGraphicsItem*>(first)) {
            firstPoint = elementPoint(edge, edge->getPoint2D(0));
            firstPoint3d = edge->getPoint3D(0);
            secondPoint = elementPoint(edge, edge->getPoint2D(1));
            secondPoint3d = edge->getPoint3D(1);
        }
        break;
    case Diameter:
    case Radius: {
        // A circle dimension cannot do without its arc, so here a missing or wrong element throws,
        // unlike the kinds above. The second point stays unset, since arcLayout works from the
        // centre and the third point.
        auto* arc = dynamic_cast<ArcGraphicsItem*>(first);
        if (!arc)
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, 0,
                      QStringLiteral("Nieprawidlowy typ elementu dla wymiarowania"));
        firstPoint = elementPoint(arc, arc->getCenter2D());
        firstPoint3d = arc->getCenter();
        break;
    }
    default:
        break;
    }
    thirdPoint = finiteOrZero(third);
    drawUnit = unitShown;
    dimensionType = type;
    dimensionKind = kind;
    color = value;
    font = textFont;
    useOffset = false;
}

// The copy shares the primitives and the projection with its source, since those are shared
// pointers. The arrow and line lists and the text box are left out on purpose of ownership: two
// sheets holding the same items would both delete them. The copy gets its own items when it is
// added to a scene.
DimensionSheet::DimensionSheet(const DimensionSheet& other)
    : SheetComponent(other), firstPrimitive(other.firstPrimitive), secondPrimitive(other.secondPrimitive),
      firstPoint(other.firstPoint), firstPoint3d(other.firstPoint3d), secondPoint(other.secondPoint),
      secondPoint3d(other.secondPoint3d), thirdPoint(other.thirdPoint), drawUnit(other.drawUnit),
      dimensionType(other.dimensionType), dimensionKind(other.dimensionKind), font(other.font),
      modelviewProjection(other.modelviewProjection), lineOffset(other.lineOffset), useOffset(other.useOffset)
{
}

DimensionSheet::~DimensionSheet()
{
    deleteDrawing();
}

// --- drawing items ---

void DimensionSheet::deleteDrawing()
{
    // Items added to a scene that has since been destroyed went with it.
    const bool sceneGone = drawingInScene && !scene;
    if (!sceneGone) {
        for (ArrowGraphicsItem* arrow : arrowItems)
            dimensiondrawing::discardItem(arrow);
        for (QGraphicsLineItem* line : lineItems)
            dimensiondrawing::discardItem(line);
        dimensiondrawing::discardItem(textBox);
    }
    // The lists are emptied whether or not the items were deleted here, so no pointer to a dead
    // item remains. The text item is not touched, because it is held through graphicsItem and
    // replaced by setOwnedGraphicsItem.
    arrowItems.clear();
    lineItems.clear();
    textBox = nullptr;
    drawingInScene = false;
}

// The arrow is only registered in arrowItems. Colour is applied at the end of buildDimension and
// the scene takes it in addToScene, so layout code can call this without a scene.
ArrowGraphicsItem* DimensionSheet::addArrow(QPointF from, QPointF to, bool secondHead)
{
    auto* arrow = new ArrowGraphicsItem(from, to, ArrowGraphicsItem::AS_TRIANGLE, secondHead);
    arrowItems.append(arrow);
    return arrow;
}

QGraphicsLineItem* DimensionSheet::addLine(QPointF from, QPointF to, bool dashed)
{
    auto* line = new QGraphicsLineItem(QLineF(from, to));
    if (dashed) {
        // The dash style set here survives buildDimension, which starts from the line's existing
        // pen and changes only its colour and width.
        QPen pen = line->pen();
        pen.setStyle(Qt::DashLine);
        line->setPen(pen);
    }
    lineItems.append(line);
    return line;
}

QGraphicsTextItem* DimensionSheet::getTextItem() const
{
    return dynamic_cast<QGraphicsTextItem*>(graphicsItem);
}

gp_Trsf DimensionSheet::viewRotation() const
{
    return rotationOf(modelviewProjection.get());
}

void DimensionSheet::rebuild()
{
    if (!scene)
        return;
    // removeFromScene sets the member to null, so the target has to be remembered first. The depth
    // is applied again afterwards because freshly created items start at the default z value.
    QGraphicsScene* target = scene;
    removeFromScene(target);
    addToScene(target);
    setDepth(depth);
    updateEditions();
}

// --- building ---

void DimensionSheet::buildDimension()
{
    // The layout functions append to the item lists, so the previous drawing must go first or old
    // arrows and lines would stay beside the new ones.
    deleteDrawing();
    QString prefix;
    switch (dimensionKind) {
    case Distance:
    case EdgeLength:
        buildLengthDimension();
        break;
    case Diameter:
        prefix = QStringLiteral("d");
        buildDiameterDimension();
        break;
    case Radius:
        prefix = QStringLiteral("R");
        buildRadiusDimension();
        break;
    default:
        break;
    }
    // The measured value is already a whole number, so decimals come from the unit: 1234 with a
    // multiplier of 10 shows as 123.4. With six significant digits, a result of a million or more
    // switches to exponent form, for example 1234567 becomes 1.23457e+06.
    QString text = prefix + QString::number(double(dimValue) / unit.getMultiplier(), 'g', 6);
    if (drawUnit)
        text += QLatin1Char(' ') + unit.getShortcut();
    auto* textItem = new QGraphicsTextItem(text);
    textItem->setDefaultTextColor(color);
    textItem->setFont(font);
    // From here on getTextItem finds the text through graphicsItem. The item is created for an
    // unknown kind too, which is why addToScene can use it without a null check.
    setOwnedGraphicsItem(textItem);
    for (ArrowGraphicsItem* arrow : arrowItems)
        arrow->setColor(color);
    const double width = dimensiondrawing::lineWidthOnScene();
    for (QGraphicsLineItem* line : lineItems) {
        QPen pen = line->pen();
        pen.setColor(color);
        pen.setWidthF(width);
        line->setPen(pen);
    }
}

// buildLengthDimension reads the type from the member, so the concrete type is put there for one
// nested call. Callers pass X2D, Y2D, X3D, Y3D or Z3D, none of which resolves further, so the
// nesting ends after one step. Restoring the automatic type lets the next build choose again when
// the third point has moved.
void DimensionSheet::buildAsType(DimensionType concrete)
{
    const DimensionType automatic = dimensionType;
    dimensionType = concrete;
    buildLengthDimension();
    dimensionType = automatic;
}

// Works in two stages: an automatic type is turned into a concrete one, then each concrete type
// fills in the ends d1 and d2 of the dimension line, the value and three distances, from which the
// shared code below draws. Without a projection it returns before setting dimValue.
void DimensionSheet::buildLengthDimension()
{
    if (!modelviewProjection)
        return;
    const QPointF p1 = firstPoint;
    const QPointF p2 = secondPoint;
    const QPointF t = thirdPoint;
    const gp_Pnt a1 = firstPoint3d;
    const gp_Pnt a2 = secondPoint3d;
    const gp_Trsf rotation = viewRotation();
    // The stored 3D points are turned into the view. The inverse brings them back to model axes,
    // which the 3D types measure along and mapFrom3D expects.
    const gp_Trsf inverse = rotation.Inverted();

    // Automatic types resolve into a concrete one and build as that.
    switch (dimensionType) {
    case Auto2D: {
        // A third point above, below or between the ends in x asks for a horizontal measurement.
        // Ends at equal height also get X2D, since a vertical measurement between them would be
        // zero.
        const bool tBetweenX = t.x() >= std::min(p1.x(), p2.x()) && t.x() <= std::max(p1.x(), p2.x());
        if (std::abs(p1.y() - p2.y()) < 1e-5 || tBetweenX) {
            buildAsType(X2D);
            return;
        }
        const bool tOutsideY = t.y() < std::min(p1.y(), p2.y()) || t.y() > std::max(p1.y(), p2.y());
        if (std::abs(p1.x() - p2.x()) >= 1e-5 && tOutsideY) {
            // s1 and s2 tell on which side of the two diagonals of the box around p1 and p2 the
            // third point lies. Equal signs mean above or below both, hence X2D. With p1 (0,0) and
            // p2 (100,50), the point (120,100) gives -40 and -110, so X2D; (150,60) gives 15 and
            // -85, so Y2D. The test on x above keeps k from dividing by zero.
            const double k = (p1.y() - p2.y()) / (p1.x() - p2.x());
            const double s1 = p1.y() - k * p1.x() + k * t.x() - t.y();
            const double s2 = p2.y() + k * p1.x() - k * t.x() - t.y();
            buildAsType(((s1 <= 0.0 && s2 <= 0.0) || (s1 >= 0.0 && s2 >= 0.0)) ? X2D : Y2D);
            return;
        }
        buildAsType(Y2D);
        return;
    }
    case Auto3D: {
        const gp_Pnt m1 = turned(inverse, a1);
        const gp_Pnt m2 = turned(inverse, a2);
        const double dx = std::abs(m1.X() - m2.X());
        const double dy = std::abs(m1.Y() - m2.Y());
        const double dz = std::abs(m1.Z() - m2.Z());
        // The axis with the largest difference wins, and a tie goes to the earlier one:
        // differences of 30, 80 and 80 give Y3D.
        const double m = std::max({dx, dy, dz});
        buildAsType(std::abs(m - dx) < 1e-5 ? X3D : std::abs(m - dy) < 1e-5 ? Y3D : Z3D);
        return;
    }
    case EuclidAuto: {
        const gp_Vec v = gp_Vec(a1, a2).Transformed(inverse);
        // gp_Vec::Angle raises an error for a vector without length, so coincident points must
        // skip the axis test. They stay EuclidAuto and measure zero.
        if (v.Magnitude() > gp::Resolution()) {
            const gp_Vec axes[3] = {gp_Vec(1, 0, 0), gp_Vec(0, 1, 0), gp_Vec(0, 0, 1)};
            const DimensionType along[3] = {X3D, Y3D, Z3D};
            for (int i = 0; i < 3; ++i) {
                const double angle = v.Angle(axes[i]);
                // Both directions along an axis count, hence the test near 0 and near pi. A line
                // that matches no axis leaves the switch and is built as a straight distance.
                if (angle <= AXIS_TOLERANCE || angle >= M_PI - AXIS_TOLERANCE) {
                    buildAsType(along[i]);
                    return;
                }
            }
        }
        break;
    }
    default:
        break;
    }

    // b and d are the distances from the third point to d1 and d2, and c is the distance between
    // d1 and d2. s1 and s2 are the stations by which the second point is carried over; starting
    // them at p2 means no detour for the types that leave them alone.
    QPointF d1;
    QPointF d2;
    double b = 0.0;
    double d = 0.0;
    double c = 0.0;
    QPointF s1 = p2;
    QPointF s2 = p2;
    double value = 0.0;
    switch (dimensionType) {
    case X2D:
        // The 2D types use the points as turned into the view, so they measure what is seen on the
        // sheet and not a length along a model axis.
        value = std::abs(a1.X() - a2.X());
        d1 = QPointF(p1.x(), t.y());
        d2 = QPointF(p2.x(), t.y());
        b = std::abs(p1.x() - t.x());
        d = std::abs(p2.x() - t.x());
        c = std::abs(p1.x() - p2.x());
        break;
    case Y2D:
        value = std::abs(a1.Y() - a2.Y());
        d1 = QPointF(t.x(), p1.y());
        d2 = QPointF(t.x(), p2.y());
        b = std::abs(p1.y() - t.y());
        d = std::abs(p2.y() - t.y());
        c = std::abs(p1.y() - p2.y());
        break;
    case X3D:
    case Y3D:
    case Z3D: {
        // The second point is moved one coordinate at a time until it differs from the first only
        // along the measured axis. For X3D with m1 (0,0,0) and m2 (100,40,20), h1 is (100,0,20)
        // and h2 is (100,0,0), so the line from p1 to the mapped h2 shows the measured 100.
        const gp_Pnt m1 = turned(inverse, a1);
        const gp_Pnt m2 = turned(inverse, a2);
        gp_Pnt h1;
        gp_Pnt h2;
        gp_Vec axis;
        if (dimensionType == X3D) {
            value = std::abs(m1.X() - m2.X());
            h1 = gp_Pnt(m2.X(), m1.Y(), m2.Z());
            h2 = gp_Pnt(m2.X(), m1.Y(), m1.Z());
            axis = gp_Vec(0, 1, 0);
        } else if (dimensionType == Y3D) {
            value = std::abs(m1.Y() - m2.Y());
            h1 = gp_Pnt(m2.X(), m2.Y(), m1.Z());
            h2 = gp_Pnt(m1.X(), m2.Y(), m1.Z());
            // The extension lines of a Y measurement run along model X in the dimetric views and
            // along model Z in the others.
            const auto view = modelviewProjection->getProjectionType();
            axis = (view == ModelviewProjection::PT_DIMETRIC || view == ModelviewProjection::PT_DIMETRIC_MIRROR)
                       ? gp_Vec(1, 0, 0)
                       : gp_Vec(0, 0, 1);
        } else {
            value = std::abs(m1.Z() - m2.Z());
            h1 = gp_Pnt(m1.X(), m2.Y(), m2.Z());
            h2 = gp_Pnt(m1.X(), m1.Y(), m2.Z());
            axis = gp_Vec(1, 0, 0);
        }
        s1 = modelviewProjection->mapFrom3D(h1);
        s2 = modelviewProjection->mapFrom3D(h2);
        const gp_Vec r = axis.Transformed(rotation);
        const QPointF guide = dimensionType == Z3D ? QPointF(r.X(), -r.Y()) : QPointF(r.X(), r.Y());
        // The whole measured line is shifted along the guide until it passes through the third
        // point. With p1 (0,0), s2 (100,0), a vertical guide and t (40,30), the crossing is
        // (40,0), the shift (0,30), and the ends become (0,30) and (100,30). If the lines are
        // parallel, x stays p1 and d1 lands on the third point itself.
        QPointF x = p1;
        QPointF crossing;
        if (QLineF(p1, s2).intersect(QLineF(t, t + guide), &crossing) != QLineF::NoIntersection &&
            finitePoint(crossing))
            x = crossing;
        d1 = p1 + (t - x);
        d2 = s2 + (t - x);
        if (dimensionType == X3D) {
            b = std::abs(d1.x() - t.x());
            d = std::abs(d2.x() - t.x());
            c = std::abs(d1.x() - d2.x());
        } else if (dimensionType == Y3D) {
            b = std::abs(d1.y() - t.y());
            d = std::abs(d2.y() - t.y());
            c = std::abs(d1.y() - d2.y());
        } else {
            b = lengthOf(d1 - t);
            d = lengthOf(d2 - t);
            c = lengthOf(d1 - d2);
        }
        break;
    }
    case EuclidAuto: {
        value = a1.Distance(a2);
        const double e = p2.x() - p1.x();
        const double f = p2.y() - p1.y();
        // n is perpendicular to the measured line and is flipped to the side of the third point; h
        // is that point's distance from the line. With p1 (0,0), p2 (100,0) and t (30,-20), n
        // becomes (0,-100), h is 20, and the ends are (0,-20) and (100,-20).
        QPointF n(-f, e);
        if (QPointF::dotProduct(n, t - p1) < 0.0)
            n = QPointF(f, -e);
        const double base = std::hypot(e, f);
        // Coincident ends give no line to measure from: the dimension line stays on them.
        const double h = base > SAME_POINT ? std::abs((t.x() - p1.x()) * f - (t.y() - p1.y()) * e) / base : 0.0;
        const QPointF shift = unitOf(n) * h;
        d1 = p1 + shift;
        d2 = p2 + shift;
        b = lengthOf(d1 - t);
        d = lengthOf(d2 - t);
        c = base;
        break;
    }
    default:
        // An unknown stored type measures nothing.
        return;
    }
    dimValue = float(value);

    // Arrows: one double arrow when the third point lies between the ends, else two from outside.
    if (c + 1.0 > d + b) {
        // For a third point between the ends, b + d equals c. The extra 1.0 absorbs rounding and
        // still accepts a point less than half a unit beyond an end.
        addArrow(d1, d2, true);
    } else {
        // The end nearer the third point gets its arrow from that point, the other a short one
        // from outside. With ends at 0 and 100 and the third point at 150, b is 150 and d is 50,
        // so arrows run from 150 to 100 and from below 0 up to 0. Neither covers the space between
        // the ends, so a plain line joins them.
        const QPointF u = unitOf(d2 - d1) * OUTER_ARROW_LENGTH;
        if (d > b) {
            addArrow(d2 + u, d2, false);
            addArrow(t, d1, false);
        } else {
            addArrow(d1 - u, d1, false);
            addArrow(t, d2, false);
        }
        addLine(d1, d2, false);
    }
    // The value is made whole before buildDimension divides it by the unit, so 12.5 is shown as 13
    // for a multiplier of 1.
    dimValue = float(round(double(dimValue)));

    // Extension lines, each starting the offset away from its measured point when asked.
    double m = lineOffset;
    QPointF l1 = p1;
    const double first = lengthOf(d1 - p1);
    if (useOffset) {
        // A negative offset counts as none, and one longer than the line is cut to its length, so
        // the start cannot pass the dimension line. An offset of 5 on a line of 30 leaves 25
        // drawn.
        m = std::min(std::max(m, 0.0), first);
        if (first > m)
            l1 = p1 + unitOf(d1 - p1) * m;
    }
    QPointF l2 = s2;
    const double second = lengthOf(d2 - s2);
    if (useOffset && second > m)
        l2 = s2 + unitOf(d2 - s2) * m;
    extensionBases[0] = l1;
    extensionBases[1] = l2;
    addLine(l1, d1, false);
    addLine(l2, d2, false);

    // Where the second point was carried into the measuring plane, show the way it took.
    if ((std::abs(s2.x() - p2.x()) > SAME_POINT || std::abs(s2.y() - p2.y()) > SAME_POINT) && !useOffset) {
        addLine(p2, s1, true);
        addLine(s1, s2, true);
    }
}

// Lays out a radius or diameter from the arc in firstPrimitive and refreshes firstPoint from the
// 3D centre on the way. The result tells whether anything was drawn. dimValue is set before the
// geometry is checked, so the number can appear even where the layout gives up.
bool DimensionSheet::arcLayout(bool diameter)
{
    if (!modelviewProjection)
        return false;
    auto arc = std::dynamic_pointer_cast<CompositionArc>(firstPrimitive);
    if (!arc)
        return false;
    const gp_Trsf inverse = viewRotation().Inverted();
    const double r = arc->getRadius();
    const gp_Pnt centre = turned(inverse, firstPoint3d);
    gp_Vec axis = arc->getNormal().Transformed(inverse);
    dimValue = float(round(diameter ? 2.0 * r : r));
    // A zero normal gives no plane: the value is shown, nothing is drawn.
    if (axis.Magnitude() <= gp::Resolution() || !std::isfinite(axis.Magnitude()))
        return false;
    // Normalize raises an error on a vector without length, so this line depends on the check
    // before it; the same holds for toward below.
    axis.Normalize();
    firstPoint = modelviewProjection->mapFrom3D(centre);
    float pa = 0.0f;
    float pb = 0.0f;
    float pc = 0.0f;
    float pd = 0.0f;
    // The third point is lifted from the sheet onto the plane of the circle. The direction from
    // the centre then lies in that plane, so the arrow tip meets the circle even where the view
    // shows it as an ellipse.
    Geometry::planeEquation(axis, centre, pa, pb, pc, pd);
    const gp_Pnt lifted = modelviewProjection->mapTo3D(thirdPoint, pa, pb, pc, pd);
    gp_Vec toward(centre, lifted);
    // A third point over the centre gives no direction to the circle.
    if (toward.Magnitude() <= gp::Resolution() || !std::isfinite(toward.Magnitude()))
        return false;
    toward.Normalize();
    const QPointF c0 = firstPoint;
    const QPointF t = thirdPoint;
    if (!diameter) {
        // e is where the circle meets the direction of the third point. A point inside gives an
        // arrow from the centre to e. Outside, with the centre at 0, e at 50 and t at 80, the
        // arrow runs inward from 80 to 50 and a plain line joins the centre to e.
        const QPointF e = modelviewProjection->mapFrom3D(centre.Translated(toward * r));
        if (lengthOf(c0 - e) > lengthOf(c0 - t)) {
            addArrow(c0, e, false);
        } else {
            addArrow(t, e, false);
            addLine(c0, e, false);
        }
        return true;
    }
    const QPointF e1 = modelviewProjection->mapFrom3D(centre.Translated(toward * r));
    const QPointF e2 = modelviewProjection->mapFrom3D(centre.Translated(toward * -r));
    if (lengthOf(c0 - e1) > lengthOf(c0 - t)) {
        addArrow(e1, e2, true);
        return true;
    }
    // With the third point outside, both arrows press inward. For a centre at 0, radius 50 and t
    // at 80, the near end is 50 and the far end -50; c0 - t points away from t, so the second
    // arrow starts beyond -50 and runs back to it.
    const bool firstNearer = lengthOf(t - e1) < lengthOf(t - e2);
    const QPointF nearEnd = firstNearer ? e1 : e2;
    const QPointF farEnd = firstNearer ? e2 : e1;
    addArrow(t, nearEnd, false);
    addArrow(farEnd + unitOf(c0 - t) * OUTER_ARROW_LENGTH, farEnd, false);
    addLine(nearEnd, farEnd, false);
    return true;
}

void DimensionSheet::buildDiameterDimension()
{
    arcLayout(true);
}

void DimensionSheet::buildRadiusDimension()
{
    arcLayout(false);
}

// --- scene ---

void DimensionSheet::addToScene(QGraphicsScene* target)
{
    if (!scene && drawingInScene) {
        // The scene that held the drawing is gone and took every item with it.
        arrowItems.clear();
        lineItems.clear();
        textBox = nullptr;
        graphicsItem = nullptr;
        drawingInScene = false;
    }
    // The drawing is built before scene is tested. If scene stays null, the items exist outside a
    // scene, where getText, getLines and getArrows can still read them and deleteDrawing still
    // deletes them.
    SheetComponent::addToScene(target);
    buildDimension();
    if (!scene)
        return;
    QGraphicsTextItem* textItem = getTextItem();
    // Arrows, lines, the white box and then the text: at one depth the later item lies on top.
    if (textItem->scene())
        textItem->scene()->removeItem(textItem);
    for (ArrowGraphicsItem* arrow : arrowItems)
        scene->addItem(arrow);
    for (QGraphicsLineItem* line : lineItems)
        scene->addItem(line);
    const QRectF rect = textItem->boundingRect();
    textBox = new QGraphicsRectItem(rect);
    QPen none(Qt::NoPen);
    none.setWidth(0);
    textBox->setPen(none);
    // The white fill without an outline hides the dimension line behind the number and keeps it
    // legible.
    textBox->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    scene->addItem(textBox);
    textItem->setScale(scale);
    // Puts the middle of the text on the third point. An item scales about its own origin, so the
    // centre offset is scaled too: for a 40 by 20 text from (0,0) at scale 0.5 and a third point
    // (100,100), the position is (90,95).
    textItem->setPos(thirdPoint - rect.center() * double(scale));
    textBox->setPos(textItem->pos());
    textBox->setScale(scale);
    scene->addItem(textItem);
    // From now on the scene owns the items, and deleteDrawing relies on this flag to tell items
    // lost with a destroyed scene from items it has to delete itself.
    drawingInScene = true;
}

void DimensionSheet::removeFromScene(QGraphicsScene* from)
{
    SheetComponent::removeFromScene(from);
    deleteDrawing();
    // Cleared only after deleteDrawing. A null scene with drawingInScene still set is read as a
    // destroyed scene, and the items would be forgotten without being deleted.
    scene = nullptr;
}

// The items share one z value, so what lies on top is decided by the order in which addToScene
// inserted them.
void DimensionSheet::setDepth(float value)
{
    SheetComponent::setDepth(value);
    for (ArrowGraphicsItem* arrow : arrowItems)
        arrow->setZValue(value);
    for (QGraphicsLineItem* line : lineItems)
        line->setZValue(value);
    if (textBox)
        textBox->setZValue(value);
    if (graphicsItem)
        graphicsItem->setZValue(value);
}

void DimensionSheet::setColor(const QColor& value)
{
    SheetComponent::setColor(value);
    if (QGraphicsTextItem* textItem = getTextItem())
        textItem->setDefaultTextColor(value);
}

void DimensionSheet::select()
{
    Selectable::select();
    // An existing frame is kept, so selecting twice does not add a second one. Without a drawing
    // there is no text box to take the size from.
    if (!scene || selectionRect || !textBox)
        return;
    QPen pen(QColor(0, 0, 255, 128));
    // Width 0 makes a cosmetic pen, one pixel wide at any zoom.
    pen.setWidth(0);
    selectionRect = scene->addRect(textBox->boundingRect(), pen, Qt::NoBrush);
    if (QGraphicsTextItem* textItem = getTextItem())
        selectionRect->setPos(textItem->pos());
    selectionRect->setScale(scale);
    selectionRect->setZValue(OVERLAY_DEPTH);
}

// Has two meanings. Without moveAll only the third point moves: the measured points stay and the
// dimension line slides, which needs a new layout. With moveAll the existing items and the sheet
// points shift together, so the value holds and nothing is rebuilt.
void DimensionSheet::translate(const QVector2D& v, bool moveAll)
{
    SheetComponent::translate(v, false);
    const QPointF shift = v.toPointF();
    if (!moveAll) {
        thirdPoint = finiteOrZero(thirdPoint + shift);
        dimValue = 0.0f;
        rebuild();
        return;
    }
    // Moves the item and leaves its line as it was, which is why getLines and getArrows add the
    // position when they report coordinates.
    for (QGraphicsLineItem* line : lineItems)
        line->setPos(line->pos() + shift);
    if (textBox)
        textBox->setPos(textBox->pos() + shift);
    for (ArrowGraphicsItem* arrow : arrowItems)
        arrow->setPos(arrow->pos() + shift);
    firstPoint += shift;
    secondPoint += shift;
    thirdPoint += shift;
}

void DimensionSheet::setAngle(float value)
{
    SheetComponent::setAngle(value);
}

void DimensionSheet::setScale(float value, bool withClones)
{
    SheetComponent::setScale(value, withClones);
}

SheetComponentPtr DimensionSheet::clone()
{
    return std::make_shared<DimensionSheet>(*this);
}

// Takes over a projection and ignores other components. The drawing is not rebuilt here, so a new
// projection shows only after the next rebuild or addToScene.
void DimensionSheet::connectComponent(SheetComponentPtr component)
{
    if (component && component->isType(SCT_MODELVIEW_PROJECTION_TYPE))
        if (auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component))
            modelviewProjection = projection;
}

SheetComponentPtr DimensionSheet::getAttributes()
{
    // The record is a dimension outside a scene, so the rebuild calls within setAttributes return
    // at once and only the settings are copied. shared_from_this needs this object to be owned by
    // a shared pointer already.
    auto record = std::make_shared<DimensionSheet>();
    record->setAttributes(shared_from_this());
    return record;
}

// Copies the look and the type, while the measured points, the primitives, the projection and the
// kind stay those of this dimension. A component of another class is ignored.
void DimensionSheet::setAttributes(SheetComponentPtr other)
{
    auto source = std::dynamic_pointer_cast<DimensionSheet>(other);
    if (!source)
        return;
    SheetComponent::setAttributes(other);
    setUnit(source->unit);
    setDrawUnit(source->drawUnit);
    dimensionType = source->dimensionType;
    dimValue = 0.0f;
    rebuild();
    setFont(source->font);
    setLineOffset(source->lineOffset);
    setUseOffset(source->useOffset);
}

// --- settings ---

void DimensionSheet::setDimensionKind(DimensionKind value)
{
    dimensionKind = value;
    // Some layouts return without measuring, for example when no projection is set. Clearing the
    // value first makes the text show 0 in that case and not the number of the previous setup.
    dimValue = 0.0f;
    rebuild();
}

void DimensionSheet::setDimensionType(DimensionType value)
{
    dimensionType = value;
    dimValue = 0.0f;
    rebuild();
}

// Formats the stored value again without a new layout, and does nothing before a text item exists.
void DimensionSheet::rewriteText()
{
    QGraphicsTextItem* textItem = getTextItem();
    if (!textItem)
        return;
    QString text = QString::number(double(dimValue) / unit.getMultiplier(), 'g', 6);
    if (drawUnit)
        text += QLatin1Char(' ') + unit.getShortcut();
    textItem->setPlainText(text);
}

void DimensionSheet::setDrawUnit(bool value)
{
    drawUnit = value;
    rewriteText();
}

void DimensionSheet::setUnit(const Unit& value)
{
    unit = value;
    if (drawUnit)
        rewriteText();
}

void DimensionSheet::setFont(const QFont& value)
{
    font = value;
    if (QGraphicsTextItem* textItem = getTextItem()) {
        textItem->setFont(value);
        // The text's bounds change with the font, so the white box has to take the new size to
        // keep covering the line behind it.
        if (textBox)
            textBox->setRect(textItem->boundingRect());
    }
    updateSelections();
}

void DimensionSheet::setLineOffset(float value)
{
    // A change too small to see does not cost a rebuild. A NaN passes the first comparison as
    // false, so the second test is what stops it.
    if (std::abs(value - lineOffset) < 1e-5f || !std::isfinite(value))
        return;
    lineOffset = value;
    dimValue = 0.0f;
    rebuild();
}

void DimensionSheet::setUseOffset(bool value)
{
    if (value == useOffset)
        return;
    useOffset = value;
    dimValue = 0.0f;
    rebuild();
}

void DimensionSheet::updateDimension(QPointF third)
{
    thirdPoint = finiteOrZero(third);
    dimValue = 0.0f;
    rebuild();
}

void DimensionSheet::updateDimension(const gp_Pnt& p1, const gp_Pnt& p2, QPointF third)
{
    if (!modelviewProjection)
        return;
    // p1 and p2 arrive in model axes. The 3D fields store them turned into the view, while
    // mapFrom3D takes them unturned; both forms must be set together or the value and the drawing
    // would disagree.
    const gp_Trsf rotation = viewRotation();
    firstPoint3d = turned(rotation, p1);
    firstPoint = modelviewProjection->mapFrom3D(p1);
    secondPoint3d = turned(rotation, p2);
    secondPoint = modelviewProjection->mapFrom3D(p2);
    thirdPoint = finiteOrZero(third);
    dimValue = 0.0f;
    rebuild();
}

void DimensionSheet::calculateAndSetThirdPoint(const gp_Vec& direction, double distance)
{
    if (!modelviewProjection)
        return;
    const gp_Vec turnedDirection = direction.Transformed(viewRotation());
    const QPointF flat(turnedDirection.X(), turnedDirection.Y());
    const double length = lengthOf(flat);
    // A direction seen end-on (or none) places nothing.
    if (!(length > gp::Resolution()) || !std::isfinite(length) || !std::isfinite(distance))
        return;
    // The point goes the given distance from the midpoint of the two sheet points. y is negated
    // because it grows downward on the sheet: with ends (0,0) and (100,0), a direction seen as
    // (0,1) and a distance of 20, the third point is (50,-20).
    const QPointF unitDirection = flat / length;
    thirdPoint = finiteOrZero((firstPoint + secondPoint) / 2.0 +
                              QPointF(unitDirection.x() * distance, -unitDirection.y() * distance));
    dimValue = 0.0f;
    rebuild();
}

void DimensionSheet::setFirstPrimitive(const std::shared_ptr<CompositionGeomPrimitive>& value)
{
    if (!modelviewProjection)
        return;
    // A copy is stored because it is then turned into the view, which must not alter the caller's
    // object. arcLayout relies on that orientation when it applies the inverse rotation. A null
    // value clears the primitive, and without a projection the call changes nothing.
    firstPrimitive = copyOf(value);
    if (firstPrimitive)
        firstPrimitive->transform(viewRotation());
}

void DimensionSheet::setSecondPrimitive(const std::shared_ptr<CompositionGeomPrimitive>& value)
{
    if (!modelviewProjection)
        return;
    secondPrimitive = copyOf(value);
    if (secondPrimitive)
        secondPrimitive->transform(viewRotation());
}

// The clone is still turned into the view, as the stored primitive is, and changing it does not
// affect the dimension. It is null when there is no primitive.
std::shared_ptr<CompositionGeomPrimitive> DimensionSheet::getFirstPrimitiveClone() const
{
    return copyOf(firstPrimitive);
}

std::shared_ptr<CompositionGeomPrimitive> DimensionSheet::getSecondPrimitiveClone() const
{
    return copyOf(secondPrimitive);
}

// --- reading the drawing ---

QString DimensionSheet::getText() const
{
    QGraphicsTextItem* textItem = getTextItem();
    return textItem ? textItem->toPlainText() : QString();
}

// Returns the dimension line, extension lines and dashed lines together, in scene coordinates and
// in the order they were built.
QList<QLineF> DimensionSheet::getLines() const
{
    QList<QLineF> lines;
    for (QGraphicsLineItem* line : lineItems)
        lines.append(line->line().translated(line->pos()));
    return lines;
}

QList<QLineF> DimensionSheet::getArrows() const
{
    QList<QLineF> lines;
    for (ArrowGraphicsItem* arrow : arrowItems) {
        const QPointF* ends = arrow->getPoints();
        lines.append(QLineF(ends[0], ends[1]).translated(arrow->pos()));
        lines.append(arrow->getHeads());
    }
    return lines;
}

// --- measurement text ---

QString DimensionSheet::calculateDimValue(DimensionGraphicsElem* first, DimensionGraphicsElem* second,
                                          DimensionType type)
{
    // Describes a measurement without building a dimension. A missing element counts as the
    // origin, and without a first element there is no rotation. The 2D types and the direct
    // distance use the points as given, the 3D types the points brought back to model axes.
    const gp_Pnt a = first ? textPoint(first) : gp_Pnt(0, 0, 0);
    const gp_Pnt b = second ? textPoint(second) : gp_Pnt(0, 0, 0);
    const std::shared_ptr<ModelviewProjection> projection = first ? first->getModelviewProjection() : nullptr;
    const gp_Trsf inverse = rotationOf(projection.get()).Inverted();
    const gp_Pnt am = a.Transformed(inverse);
    const gp_Pnt bm = b.Transformed(inverse);
    // The sign is dropped and the number made whole, so the order of the two elements does not
    // matter: x values 0 and 30.4 give "x: 30[mm]".
    auto n = [](double value) { return QString::number(round(std::abs(value))); };
    const QString mm = QStringLiteral("[mm]");
    switch (type) {
    case Auto2D:
        return QStringLiteral("x: ") + n(a.X() - b.X()) + mm + QLatin1Char('\n') + QStringLiteral("y: ") +
               n(a.Y() - b.Y()) + mm;
    case X2D:
        return QStringLiteral("x: ") + n(a.X() - b.X()) + mm;
    case Y2D:
        return QStringLiteral("y: ") + n(a.Y() - b.Y()) + mm;
    case Auto3D: {
        // Differences are rounded before they are compared, and a tie goes to x, then y: 50.2 and
        // 50.4 both become 50 and give "x: 50[mm]".
        const int dx = round(std::abs(am.X() - bm.X()));
        const int dy = round(std::abs(am.Y() - bm.Y()));
        const int dz = round(std::abs(am.Z() - bm.Z()));
        const int m = std::max({dx, dy, dz});
        const QString axis = dx == m ? QStringLiteral("x: ") : dy == m ? QStringLiteral("y: ") : QStringLiteral("z: ");
        return axis + QString::number(m) + mm;
    }
    case X3D:
        return QStringLiteral("x: ") + n(am.X() - bm.X()) + mm;
    case Y3D:
        return QStringLiteral("y: ") + n(am.Y() - bm.Y()) + mm;
    case Z3D:
        return QStringLiteral("z: ") + n(am.Z() - bm.Z()) + mm;
    case EuclidAuto:
        return n(a.Distance(b)) + mm;
    default:
        return QStringLiteral("0");
    }
}

// Rounds halves away from zero, so 2.5 gives 3 and -2.5 gives -3. Values beyond the range of int
// are held at its limits, because converting such a double to int is undefined; NaN and infinity
// give 0.
int DimensionSheet::round(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double moved = value + (value >= 0.0 ? 0.5 : -0.5);
    const double whole = moved >= 0.0 ? std::floor(moved) : std::ceil(moved);
    if (whole >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (whole <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(whole);
}

// --- storage ---

void DimensionSheet::serialize(QDataStream& stream)
{
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    serializeCommonData(stream);
    // Sheet points are stored divided by the calibration and multiplied again on reading, so a
    // file can be opened under another calibration. Model points do not depend on it. The order of
    // the fields must match deserialize.
    const double k = Sheet::calibrationMultiplier;
    stream << firstPoint / k << float(firstPoint3d.X()) << float(firstPoint3d.Y()) << float(firstPoint3d.Z());
    stream << secondPoint / k << float(secondPoint3d.X()) << float(secondPoint3d.Y()) << float(secondPoint3d.Z());
    stream << thirdPoint / k << drawUnit << qint32(dimensionType) << qint32(dimensionKind) << font << color;
    // The count covers the slots that follow, and the first slot is written even when empty. With
    // only a second primitive the stream holds 2, then -1, then that primitive.
    stream << qint32(secondPrimitive ? 2 : 1);
    // A dimension without a first primitive writes the kind -1 in its place, read back as none.
    if (firstPrimitive)
        CompositionGeomPrimitive::serialize_child(stream, firstPrimitive);
    else
        stream << qint32(NO_PRIMITIVE_KIND);
    if (secondPrimitive)
        CompositionGeomPrimitive::serialize_child(stream, secondPrimitive);
    stream << lineOffset << useOffset;
    write_end(stream);
}

void DimensionSheet::deserialize(QDataStream& stream, int version)
{
    // Values are read into locals and assigned only after read_end, so a stream that fails midway
    // leaves the fields assigned below unchanged. The common data is read before that and is
    // outside this protection.
    const int v = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, v);
    streamlimits::requireOk(stream);
    QPointF p1 = readSheetPoint(stream);
    const gp_Pnt a1 = readModelPoint(stream);
    QPointF p2 = readSheetPoint(stream);
    const gp_Pnt a2 = readModelPoint(stream);
    QPointF t = readSheetPoint(stream);
    const double k = Sheet::calibrationMultiplier;
    // The first two points and the third became calibrated in different format versions, so each
    // has its own test. Points from earlier versions are taken as stored.
    if (v >= FIRST_VERSION_WITH_CALIBRATED_POINTS) {
        p1 *= k;
        p2 *= k;
    }
    if (v >= FIRST_VERSION_WITH_CALIBRATED_THIRD_POINT)
        t *= k;
    bool readDrawUnit = false;
    stream >> readDrawUnit;
    const qint32 readType = streamlimits::readInt32(stream);
    // Where the format version lacks a field, the dimension's present value is kept; the
    // primitives and the offset settings below follow the same rule.
    qint32 readKind = dimensionKind;
    if (v >= FIRST_VERSION_WITH_KIND)
        readKind = streamlimits::readInt32(stream);
    const QFont readFont = sheetstreams::readFont(stream);
    const QColor readColor = SheetComponent::readColor(stream);
    streamlimits::requireOk(stream);

    std::shared_ptr<CompositionGeomPrimitive> first = firstPrimitive;
    std::shared_ptr<CompositionGeomPrimitive> second = secondPrimitive;
    if (v >= FIRST_VERSION_WITH_PRIMITIVES) {
        const qint32 count = streamlimits::readInt32(stream);
        if (count < 1 || count > 2)
            streamlimits::throwCorrupt(stream);
        first = readPrimitive(stream, v);
        // A count of 1 clears the second primitive, so one left from before the read does not
        // survive.
        second = count == 2 ? readPrimitive(stream, v) : nullptr;
    } else if (v >= FIRST_VERSION_WITH_OFFSET) {
        // In these format versions two points follow directly, with neither a count nor a kind
        // before them, so readPrimitive cannot be used.
        auto bareFirst = std::make_shared<CompositionPoint>();
        bareFirst->deserialize(stream, v);
        streamlimits::requireOk(stream);
        auto bareSecond = std::make_shared<CompositionPoint>();
        bareSecond->deserialize(stream, v);
        streamlimits::requireOk(stream);
        first = bareFirst;
        second = bareSecond;
    }
    float readOffset = lineOffset;
    bool readUseOffset = useOffset;
    if (v >= FIRST_VERSION_WITH_OFFSET) {
        stream >> readOffset >> readUseOffset;
        streamlimits::requireOk(stream);
        if (!std::isfinite(readOffset))
            streamlimits::throwCorrupt(stream);
    }
    read_end(stream);

    firstPoint = finiteOrZero(p1);
    firstPoint3d = a1;
    secondPoint = finiteOrZero(p2);
    secondPoint3d = a2;
    thirdPoint = finiteOrZero(t);
    drawUnit = readDrawUnit;
    // The stored number is not checked against the known types. An unknown type or kind falls into
    // the default branches when building, which draw no lines or arrows.
    dimensionType = DimensionType(readType);
    dimensionKind = DimensionKind(readKind);
    font = readFont;
    color = readColor;
    firstPrimitive = first;
    secondPrimitive = second;
    lineOffset = readOffset;
    useOffset = readUseOffset;
    // The value is not stored in the stream; it is measured again when addToScene builds the
    // drawing.
    dimValue = 0.0f;
}
