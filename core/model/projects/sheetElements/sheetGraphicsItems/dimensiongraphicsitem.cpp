/*
 * Keeps a point, straight edge or arc of a composition in model coordinates and projects it to
 * flat item coordinates for drawing. Each projection goes through viewTransformation, while the
 * projection's origin, angle and scale are left to the item's own placement. The filled
 * constructors store coords3d, derive coords2d from it and then place the item. coords3d is the
 * source and coords2d a derived copy, so a new owner transformation is followed by a new
 * projection. A stored target is read back without its projection, which setProjection supplies
 * afterwards.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"

#include "core/model/geometry/geometry.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicselem.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QDataStream>
#include <QPainter>

#include <GC_MakeArcOfCircle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Quaternion.hxx>

#include <cmath>

namespace {

/// Smallest stored 3D point: three doubles.
constexpr qint64 POINT3D_BYTES = 3 * 8;
/// Smallest stored 2D point: two doubles.
constexpr qint64 POINT2D_BYTES = 2 * 8;
/// 3D points closer than this are the same target point.
constexpr double SAME_POINT = 1e-5;

/// The 33 points that cut a curve into the segments the item draws.
QList<gp_Pnt> samplePoints(const Handle(Geom_Curve) & curve)
{
    // The factor 0.03125 is 1/32 and the loop includes k = 32, so both ends of the curve are
    // sampled. On a whole circle neighbouring samples lie 11.25 degrees apart.
    QList<gp_Pnt> points;
    const double t0 = curve->FirstParameter();
    const double t1 = curve->LastParameter();
    const double step = (t1 - t0) * 0.03125;
    for (int k = 0; k <= DimensionGraphicsItem::ARC_SEGMENTS; ++k)
        points.append(curve->Value(t0 + k * step));
    return points;
}

gp_Vec toVec(const Vec3f& v)
{
    return gp_Vec(double(v.x()), double(v.y()), double(v.z()));
}

void writePoint(QDataStream& stream, const gp_Pnt& p)
{
    stream << p.X() << p.Y() << p.Z();
}

gp_Pnt readPoint(QDataStream& stream)
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    stream >> x >> y >> z;
    streamlimits::requireOk(stream);
    return gp_Pnt(x, y, z);
}

/// A polyline drawn as 32 segments closes on itself only for a whole circle.
bool isClosedPolyline(const QList<QPointF>& points)
{
    // Each segment stores both its ends, so 32 segments give 64 points, while the two-piece
    // fallback of resampleArc has 4. An empty list also leaves here, before first() and last() are
    // called.
    if (points.size() != 2 * DimensionGraphicsItem::ARC_SEGMENTS)
        return false;
    const QPointF gap = points.first() - points.last();
    return std::abs(gap.x()) < 1e-3 && std::abs(gap.y()) < 1e-3;
}

} // namespace

// The parameter projection is moved into the member of the same name and is empty in the body, so
// the body works through toItem and placeOnProjection, which read the member. The same holds for
// the constructors below. rect stays empty, because boundingRect derives a point's square from
// coords2d.
DimensionGraphicsItem::DimensionGraphicsItem(const gp_Pnt& point, const CompositionPath& path,
                                             const gp_Trsf& ownerTransformation,
                                             std::shared_ptr<ModelviewProjection> projection, const QColor& color)
    : path(path), dimensionType(Point), color(color), projection(std::move(projection)),
      ownerTransformation(ownerTransformation)
{
    coords3d.append(point);
    coords2d.append(toItem(point));
    placeOnProjection();
}

DimensionGraphicsItem::DimensionGraphicsItem(const gp_Pnt& first, const gp_Pnt& second, const CompositionPath& path,
                                             const gp_Trsf& ownerTransformation,
                                             std::shared_ptr<ModelviewProjection> projection, const QColor& color)
    : path(path), dimensionType(Line), color(color), projection(std::move(projection)),
      ownerTransformation(ownerTransformation)
{
    coords3d << first << second;
    const QPointF a = toItem(first);
    const QPointF b = toItem(second);
    coords2d << a << b;
    // Either end may be the left or the upper one, so the corners come from the smaller and larger
    // values: ends (8, -2) and (3, -6) give a rectangle from (3, -6) to (8, -2).
    rect = QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    placeOnProjection();
}

DimensionGraphicsItem::DimensionGraphicsItem(const gp_Circ& circle, const CompositionPath& path,
                                             const gp_Trsf& ownerTransformation,
                                             std::shared_ptr<ModelviewProjection> projection, const QColor& color)
    : center3d(circle.Location()), path(path), dimensionType(Arc), color(color), projection(std::move(projection)),
      ownerTransformation(ownerTransformation)
{
    const Handle(Geom_Curve) curve = new Geom_Circle(circle);
    const QList<gp_Pnt> samples = samplePoints(curve);
    // Samples 0, 4 and 8 lie at 0, 45 and 90 degrees, so coords3d of a whole circle spans only a
    // quarter of it. resampleArc therefore has to recognise the circle by its closed polyline
    // before it falls back on these three points.
    coords3d << samples[0] << samples[4] << samples[8];
    radius = float(center3d.Distance(coords3d[0]));
    normal = toVec(Geometry::getPerpendicularVector(coords3d[0], coords3d[1], coords3d[2]));
    center2d = toItem(center3d);
    setArcSamples(samples);
    placeOnProjection();
}

DimensionGraphicsItem::DimensionGraphicsItem(const gp_Pnt& start, const gp_Pnt& middle, const gp_Pnt& end,
                                             const gp_Pnt& centre, const CompositionPath& path,
                                             const gp_Trsf& ownerTransformation,
                                             std::shared_ptr<ModelviewProjection> projection, const QColor& color)
    : center3d(centre), path(path), dimensionType(Arc), color(color), projection(std::move(projection)),
      ownerTransformation(ownerTransformation)
{
    coords3d << start << middle << end;
    radius = float(centre.Distance(start));
    normal = toVec(Geometry::getPerpendicularVector(start, middle, centre));
    center2d = toItem(center3d);
    // coords2d is still empty here, so resampleArc takes the branch through the three points and
    // cannot take the arc for a circle.
    resampleArc();
    placeOnProjection();
}

DimensionGraphicsItem::DimensionGraphicsItem() = default;

// QGraphicsItem cannot be copied, so the base starts fresh and position, rotation and scale are
// carried over by hand; scene and parent are not. The projection is shared with the source, not
// duplicated.
DimensionGraphicsItem::DimensionGraphicsItem(const DimensionGraphicsItem& other)
    : QGraphicsItem(), Serializable(other), coords2d(other.coords2d), center2d(other.center2d),
      coords3d(other.coords3d), center3d(other.center3d), path(other.path), radius(other.radius), normal(other.normal),
      dimensionType(other.dimensionType), color(other.color), projection(other.projection), rect(other.rect),
      ownerTransformation(other.ownerTransformation)
{
    setPos(other.pos());
    setRotation(other.rotation());
    setScale(other.scale());
}

DimensionGraphicsItem::~DimensionGraphicsItem() = default;

std::shared_ptr<DimensionGraphicsItem> DimensionGraphicsItem::clone() const
{
    return std::make_shared<DimensionGraphicsItem>(*this);
}

// Multiplied applies its argument first: a point goes through the owner's placement and is then
// turned into the view. Without a projection only the owner's placement acts. The projection's
// scale and angle are left out because placeOnProjection gives them to the item, and including
// them here would apply them twice.
gp_Trsf DimensionGraphicsItem::viewTransformation() const
{
    gp_Trsf rotation;
    if (projection)
        rotation.SetRotation(projection->getProjectionQuaternion());
    return rotation.Multiplied(ownerTransformation);
}

QPointF DimensionGraphicsItem::toItem(const gp_Pnt& point) const
{
    const gp_Pnt seen = point.Transformed(viewTransformation());
    const double c = Sheet::calibrationMultiplier;
    // Y is negated because the scene's y axis points down. With c = 4 the view point (2, 3, 7)
    // becomes (8, -12), and the depth 7 is dropped.
    return QPointF(c * seen.X(), -c * seen.Y());
}

// Uses the same formula as toItem but computes the view transformation once for the whole run. The
// two have to stay in step, or center2d would no longer fit the arc.
void DimensionGraphicsItem::setArcSamples(const QList<gp_Pnt>& samples)
{
    prepareGeometryChange();
    coords2d.clear();
    float left = 1e20f;
    float top = 1e20f;
    float right = -1e20f;
    float bottom = -1e20f;
    const gp_Trsf view = viewTransformation();
    const double c = Sheet::calibrationMultiplier;
    QPointF previous;
    for (int k = 0; k < samples.size(); ++k) {
        const gp_Pnt seen = samples[k].Transformed(view);
        const QPointF current(c * seen.X(), -c * seen.Y());
        // Inner samples are stored twice, as the end of one segment and the start of the next.
        // paint reads the list in pairs and isClosedPolyline relies on its length.
        if (k > 0)
            coords2d << previous << current;
        previous = current;
    }
    for (const QPointF& p : qAsConst(coords2d)) {
        left = std::min(left, float(p.x()));
        right = std::max(right, float(p.x()));
        top = std::min(top, float(p.y()));
        bottom = std::max(bottom, float(p.y()));
    }
    rect = coords2d.isEmpty() ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom));
}

// Reads the old coords2d to tell a circle from an arc, so nothing may clear that list beforehand;
// setArcSamples replaces it at the end. A circle sampled here closes on itself again, which lets
// the next call recognise it too.
void DimensionGraphicsItem::resampleArc()
{
    if (coords3d.size() < 3)
        return;
    QList<gp_Pnt> samples;
    try {
        if (isClosedPolyline(coords2d) && normal.Magnitude() > gp::Resolution() &&
            center3d.Distance(coords3d[0]) > gp::Resolution()) {
            // A whole circle: from its first point around its normal, as the circle was sampled.
            const gp_Ax2 frame(center3d, gp_Dir(normal), gp_Dir(gp_Vec(center3d, coords3d[0])));
            // The frame's X axis points to coords3d[0], so sampling starts and ends at that point
            // instead of at an arbitrary place on the circle.
            samples = samplePoints(new Geom_Circle(frame, center3d.Distance(coords3d[0])));
        } else {
            const GC_MakeArcOfCircle arc(coords3d[0], coords3d[1], coords3d[2]);
            // The construction is not done when points coincide or lie on one line; samples then
            // stays empty and the straight fallback applies.
            if (arc.IsDone())
                samples = samplePoints(arc.Value());
        }
    } catch (const Standard_Failure&) {
        samples.clear();
    }
    if (samples.isEmpty())
        samples << coords3d[0] << coords3d[1] << coords3d[2]; // no circle through them: two straight pieces
    setArcSamples(samples);
}

// Without a projection the item keeps the place it has, so setting a null projection does not move
// it back.
void DimensionGraphicsItem::placeOnProjection()
{
    if (!projection)
        return;
    setPos(projection->getOrigin());
    setRotation(projection->getAngle());
    setScale(projection->getScale());
}

QList<QPointF> DimensionGraphicsItem::getGlobalCoords2d() const
{
    QList<QPointF> points;
    points.reserve(coords2d.size());
    for (const QPointF& p : coords2d)
        points.append(mapToScene(p));
    return points;
}

QPointF DimensionGraphicsItem::getMiddle2d() const
{
    if (dimensionType != Line || coords2d.size() < 2)
        return QPointF(0, 0);
    return (coords2d[0] + coords2d[1]) / 2.0;
}

QList<gp_Pnt> DimensionGraphicsItem::getTransformedCoords3d() const
{
    const gp_Trsf view = viewTransformation();
    QList<gp_Pnt> points;
    points.reserve(coords3d.size());
    for (const gp_Pnt& p : coords3d)
        points.append(p.Transformed(view));
    return points;
}

gp_Pnt DimensionGraphicsItem::getTransformedCenter3d() const
{
    return center3d.Transformed(viewTransformation());
}

// A gp_Vec takes no translation from the transformation, so moving the composition without turning
// it leaves the normal unchanged.
gp_Vec DimensionGraphicsItem::getNormalTransformed() const
{
    return normal.Transformed(viewTransformation());
}

void DimensionGraphicsItem::setProjection(const std::shared_ptr<ModelviewProjection>& value)
{
    // coords2d is not recomputed here; a different projection rotation reaches it only at the next
    // updateOwnerTransformations call.
    projection = value;
    placeOnProjection();
}

void DimensionGraphicsItem::updateOwnerTransformations(const gp_Trsf& value)
{
    prepareGeometryChange();
    ownerTransformation = value;
    if (dimensionType == Arc) {
        // The polyline is sampled anew from the arc's three points, so it stays the drawn arc.
        resampleArc();
    } else {
        coords2d.clear();
        for (const gp_Pnt& p : qAsConst(coords3d))
            coords2d.append(toItem(p));
        if (dimensionType == Line && coords2d.size() == 2) {
            const QPointF a = coords2d[0];
            const QPointF b = coords2d[1];
            rect = QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                          QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
        }
    }
    center2d = toItem(center3d);
}

bool DimensionGraphicsItem::isEqual(const std::shared_ptr<DimensionGraphicsItem>& other) const
{
    if (!other || other->dimensionType != dimensionType)
        return false;
    // A list that is too short counts as a difference, so an item with missing points is never
    // indexed past its end.
    auto samePoints3d = [&](int count) {
        if (coords3d.size() < count || other->coords3d.size() < count)
            return false;
        for (int i = 0; i < count; ++i)
            if (coords3d[i].Distance(other->coords3d[i]) > SAME_POINT)
                return false;
        return true;
    };
    auto samePoints2d = [&](int count) {
        if (coords2d.size() < count || other->coords2d.size() < count)
            return false;
        for (int i = 0; i < count; ++i)
            if (coords2d[i] != other->coords2d[i])
                return false;
        return true;
    };
    switch (dimensionType) {
    case Point:
        return samePoints2d(1) && samePoints3d(1) && path == other->path;
    case Line:
        return samePoints2d(2) && samePoints3d(2) && path == other->path;
    case Arc:
        // coords2d of an arc holds segment ends, not its three defining points, and takes no part
        // in the comparison.
        return samePoints3d(3) && path == other->path;
    default:
        return false;
    }
}

double DimensionGraphicsItem::zoom() const
{
    return DimensionGraphicsElem::viewZoom(scene());
}

QRectF DimensionGraphicsItem::boundingRect() const
{
    if (dimensionType != Point || coords2d.isEmpty())
        return rect;
    float s = float(scale());
    if (s <= 0.0f)
        s = 1.0f;
    // Painting multiplies item scale and view zoom back in, so they are divided out here: at scale
    // 0.5 and zoom 4, h is 2.5 and shows as 5 pixels.
    const float h = 5.0f / (s * float(zoom()));
    const QPointF p = coords2d[0];
    return QRectF(QPointF(p.x() - h, p.y() - h), QPointF(p.x() + h, p.y() + h));
}

void DimensionGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen pen(color);
    pen.setWidth(0);
    painter->setBrush(Qt::NoBrush);
    switch (dimensionType) {
    case Point:
        painter->setPen(pen);
        painter->drawRect(boundingRect());
        break;
    case Line:
    case Arc: {
        double s = scale();
        if (s <= 0.0)
            s = 1.0;
        // Scale and zoom cancel out on screen, so zooming does not thicken the line: with a
        // calibration of 4, scale 2 and zoom 1 the pen is 2 wide.
        pen.setWidthF(Sheet::calibrationMultiplier * 1.0 / (s * zoom()));
        painter->setPen(pen);
        if (dimensionType == Line) {
            if (coords2d.size() >= 2)
                painter->drawLine(coords2d[0], coords2d[1]);
        } else {
            for (int i = 0; i + 1 < coords2d.size(); i += 2)
                painter->drawLine(coords2d[i], coords2d[i + 1]);
        }
        break;
    }
    default:
        break;
    }
}

void DimensionGraphicsItem::serialize(QDataStream& stream)
{
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    // Points are divided by the calibration here and multiplied by it on reading, so their stored
    // values do not depend on it: with c = 4 an x of 10 is stored as 2.5. The order of fields must
    // match deserialize.
    const double c = Sheet::calibrationMultiplier;
    stream << qint32(dimensionType);
    QList<QPointF> scaled;
    scaled.reserve(coords2d.size());
    for (const QPointF& p : qAsConst(coords2d))
        scaled.append(p / c);
    stream << scaled << center2d / c;
    stream << qint32(coords3d.size());
    for (const gp_Pnt& p : qAsConst(coords3d))
        writePoint(stream, p);
    writePoint(stream, center3d);
    path.serialize(stream);
    stream << radius << normal.X() << normal.Y() << normal.Z();
    stream << color << rect;
    // Three rows of four values are written row by row, the order in which SetValues takes them
    // back.
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j)
            stream << ownerTransformation.Value(i, j);
    write_end(stream);
}

// The body is read into locals, and the fields are assigned only after read_end, so an exception
// part way through leaves the item as it was.
void DimensionGraphicsItem::deserialize(QDataStream& stream, int version)
{
    const int r = read_begin(stream, version, BODY_VERSION);
    const double c = Sheet::calibrationMultiplier;
    const qint32 readType = streamlimits::readInt32(stream);
    // This is the length that the stream operator put in front of the list in serialize; the
    // points follow one by one.
    const qint32 count2d = streamlimits::readCount(stream, POINT2D_BYTES);
    QList<QPointF> read2d;
    read2d.reserve(count2d);
    for (qint32 i = 0; i < count2d; ++i) {
        QPointF p;
        stream >> p;
        streamlimits::requireOk(stream);
        read2d.append(p * c);
    }
    QPointF readCenter2d;
    stream >> readCenter2d;
    streamlimits::requireOk(stream);
    const qint32 count3d = streamlimits::readCount(stream, POINT3D_BYTES);
    QList<gp_Pnt> read3d;
    read3d.reserve(count3d);
    for (qint32 i = 0; i < count3d; ++i)
        read3d.append(readPoint(stream));
    const gp_Pnt readCenter3d = readPoint(stream);
    CompositionPath readPath;
    readPath.deserialize(stream, r);
    float readRadius = 0.0f;
    stream >> readRadius;
    streamlimits::requireOk(stream);
    const gp_Pnt n = readPoint(stream);
    const QColor readColor = SheetComponent::readColor(stream);
    QRectF readRect;
    stream >> readRect;
    streamlimits::requireOk(stream);
    double values[12];
    for (double& v : values) {
        stream >> v;
        streamlimits::requireOk(stream);
        // An infinity or NaN is read without a stream error, so it needs its own test before it
        // reaches the matrix.
        if (!std::isfinite(v))
            streamlimits::throwCorrupt(stream);
    }
    gp_Trsf readTransformation;
    try {
        readTransformation.SetValues(values[0], values[1], values[2], values[3], values[4], values[5], values[6],
                                     values[7], values[8], values[9], values[10], values[11]);
    } catch (const Standard_Failure&) {
        // A singular matrix is no placement of a composition.
        streamlimits::throwCorrupt(stream);
    }
    read_end(stream);

    prepareGeometryChange();
    dimensionType = DimensionGraphicsType(readType);
    coords2d = read2d;
    center2d = readCenter2d * c;
    coords3d = read3d;
    center3d = readCenter3d;
    path = readPath;
    radius = readRadius;
    normal = gp_Vec(n.XYZ());
    color = readColor;
    rect = readRect;
    ownerTransformation = readTransformation;
}
