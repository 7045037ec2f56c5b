/*
 * Builds, draws and stores a dimension on a projection: a length between two targets or along one
 * edge, or the diameter or radius of an arc. The targets supply 3D points and scene points, a
 * builder chosen by kind turns them and the third point into arrows, lines and a rounded value,
 * and the text is composed from that value afterwards. Setters that change the geometry go through
 * rebuild(), which takes the drawing out of the scene and adds it again, while font, colour and
 * unit changes touch the existing items. The lists of arrows and lines and the text frame are
 * valid only between a build and the next destroyDrawing(). Loading fills local variables first
 * and changes the members once the whole body has been read.
 */
#include "core/model/projects/sheetElements/dimensionsheet2.h"

#include "core/model/geometry/geometry.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/dimensiondrawing_p.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetstreams.h"

#include <QDataStream>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTextDocument>

#include <Standard_Failure.hxx>
#include <gp_Quaternion.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Used as a tolerance for scene coordinates, model differences and angles in radians alike, so
// changing it affects the choice of type as well as the detection of degenerate lines.
constexpr double TINY = 1e-5;
/// Largest item count stored: the two targets.
constexpr qint32 MAX_ITEMS = 2;

double lengthOf(QPointF v)
{
    return std::sqrt(v.x() * v.x() + v.y() * v.y());
}

// A zero vector stays zero instead of being divided by its length, so callers can multiply the
// result by a length without producing NaN.
QPointF normalised(QPointF v)
{
    const double l = lengthOf(v);
    return l > 0.0 ? v / l : QPointF(0, 0);
}

/// The rotation of the projection's quaternion, or its inverse (the conjugate quaternion).
gp_Trsf projectionRotation(const std::shared_ptr<ModelviewProjection>& projection, bool inverse)
{
    // A default gp_Trsf is the identity, so without a projection points pass through unchanged.
    gp_Trsf rotation;
    if (!projection)
        return rotation;
    const gp_Quaternion q = projection->getProjectionQuaternion();
    // The conjugate is the inverse for a unit quaternion. The inverse takes points from the view
    // frame back to the model axes, and the plain quaternion takes directions the other way.
    rotation.SetRotation(inverse ? gp_Quaternion(-q.X(), -q.Y(), -q.Z(), q.W()) : q);
    return rotation;
}

/// The plane under the third point is found in single precision: a point that far from the centre
/// (millimetres), or that near to it on the sheet (scene units), gives no direction.
constexpr double CENTRE_MODEL_TOLERANCE = 1e-4;
constexpr double CENTRE_SCENE_TOLERANCE = 1e-3;

// Plain decimal text for the cursor label, for example 12 becomes "12[mm]". The drawn text of a
// dimension does not use it and comes from composeText().
QString millimetres(int value)
{
    return QString::number(value, 10) + QStringLiteral("[mm]");
}

} // namespace

DimensionSheet2::DimensionSheet2() : SheetComponent(SCT_DIMENSION_SHEET2_TYPE) {}

// The projection is taken from the first target, so a null first target leaves the dimension with
// neither target nor projection, and a build then yields only the text.
DimensionSheet2::DimensionSheet2(const DimensionGraphicsItemPtr& first, const DimensionGraphicsItemPtr& second,
                                 QPointF thirdPoint, const QFont& font, const QColor& color, bool drawUnit,
                                 DimensionType type, DimensionKind kind)
    : SheetComponent(SCT_DIMENSION_SHEET2_TYPE), thirdPoint(finitePoint(thirdPoint)), drawUnit(drawUnit),
      dimensionType(type), dimensionKind(kind), font(font), useOffset(false)
{
    // The second target is never kept without the first.
    dimensionItems[0] = first;
    dimensionItems[1] = first ? second : nullptr;
    this->color = color;
    if (first)
        modelviewProjection = first->getProjection();
}

// The targets are cloned, so moving or rescaling those of the copy leaves the source's targets
// alone, while the projection is shared. The drawing, the computed value and the two line ends are
// not carried over; the copy gets them from its own build.
DimensionSheet2::DimensionSheet2(const DimensionSheet2& other)
    : SheetComponent(other), thirdPoint(other.thirdPoint), unit(other.unit), drawUnit(other.drawUnit),
      dimensionType(other.dimensionType), dimensionKind(other.dimensionKind), font(other.font),
      modelviewProjection(other.modelviewProjection), lineOffset(other.lineOffset), useOffset(other.useOffset)
{
    for (int i = 0; i < 2; ++i)
        if (other.dimensionItems[i])
            dimensionItems[i] = other.dimensionItems[i]->clone();
}

DimensionSheet2::~DimensionSheet2()
{
    destroyDrawing();
}

// --- drawing items ---

void DimensionSheet2::destroyDrawing()
{
    // A QGraphicsScene deletes the items it holds when it is destroyed, so the pointers here are
    // already dangling. They may only be forgotten; deleting them would free them twice.
    if (drawingAdded && drawingScene.isNull()) {
        // The scene that held them is gone and took them along.
        arrows.clear();
        lines.clear();
        textFrame = nullptr;
        drawingAdded = false;
        return;
    }
    // This path covers items in a live scene as well as items that were built but never added to
    // one. The text item is left alone, because it is held as the component's graphicsItem and not
    // in these lists.
    const auto drop = dimensiondrawing::discardItem;
    for (ArrowGraphicsItem* arrow : qAsConst(arrows))
        drop(arrow);
    for (QGraphicsLineItem* line : qAsConst(lines))
        drop(line);
    drop(textFrame);
    arrows.clear();
    lines.clear();
    textFrame = nullptr;
    drawingAdded = false;
    drawingScene = nullptr;
}

// With secondHead the shaft carries a head at both ends; otherwise the callers pass the point
// being indicated as the second argument. The arrow is not in a scene yet and stays in the list
// until destroyDrawing().
void DimensionSheet2::addArrow(QPointF from, QPointF to, bool secondHead)
{
    arrows.append(new ArrowGraphicsItem(from, to, ArrowGraphicsItem::AS_TRIANGLE, secondHead));
}

// Only the pen style is set here. Colour and width are applied to all lines together at the end of
// buildDimension().
void DimensionSheet2::addLine(QPointF from, QPointF to, Qt::PenStyle style)
{
    auto* line = new QGraphicsLineItem(QLineF(from, to));
    QPen pen = line->pen();
    pen.setStyle(style);
    line->setPen(pen);
    lines.append(line);
}

// Null until the first build has created the text, which is why the setters test the result before
// using it.
QGraphicsTextItem* DimensionSheet2::getTextItem() const
{
    return dynamic_cast<QGraphicsTextItem*>(graphicsItem);
}

QPointF DimensionSheet2::finitePoint(QPointF point)
{
    return dimensiondrawing::finiteOrZero(point);
}

// --- building ---

QString DimensionSheet2::prefix() const
{
    switch (dimensionKind) {
    case Diameter:
        return QStringLiteral("d");
    case Radius:
        return QStringLiteral("R");
    default:
        return QString();
    }
}

QString DimensionSheet2::composeText() const
{
    // The multiplier is the divisor below, so zero, negative, NaN and infinite values are replaced
    // by 1, which shows the value in its stored unit.
    double multiplier = unit.getMultiplier();
    if (!(multiplier > 0.0) || !std::isfinite(multiplier))
        multiplier = 1.0;
    // The value was already rounded to a whole number by the builder, so decimals come only from
    // the unit. With a multiplier of 10, a measured 254.4 is stored as 254 and shown as "25.4". At
    // most six significant digits are kept.
    QString text = prefix() + QString::number(double(value) / multiplier, 'g', 6);
    if (drawUnit)
        text += QStringLiteral(" ") + unit.getShortcut();
    return text;
}

// Creates the items without placing them: addToScene() positions the text and hands the rest to
// the scene. The old drawing is dropped first, as the builders only append to the lists.
void DimensionSheet2::buildDimension()
{
    destroyDrawing();
    auto* text = new QGraphicsTextItem(prefix());
    text->setDefaultTextColor(color);
    text->setFont(font);
    setOwnedGraphicsItem(text);

    // A kind outside the four known ones, which can come from a stored body, draws no arrows or
    // lines and leaves the text alone.
    switch (dimensionKind) {
    case Distance:
    case EdgeLength:
        buildLengthDimension();
        break;
    case Diameter:
        buildDiameterDimension();
        break;
    case Radius:
        buildRadiusDimension();
        break;
    default:
        break;
    }

    // The text has to be composed after the builder has run, because composeText() prints the
    // value the builder sets.
    text->setPlainText(composeText());
    const double width = dimensiondrawing::lineWidthOnScene();
    for (ArrowGraphicsItem* arrow : qAsConst(arrows))
        arrow->setColor(color);
    for (QGraphicsLineItem* line : qAsConst(lines)) {
        QPen pen = line->pen();
        pen.setColor(color);
        pen.setWidthF(width);
        line->setPen(pen);
    }
}

void DimensionSheet2::buildLengthDimension()
{
    buildLength(dimensionType);
}

DimensionSheet2::DimensionType DimensionSheet2::resolveType(DimensionType type) const
{
    // Only the automatic types that need no points are resolved here; see buildLength for the others.
    return type;
}

// Works in two frames. P and Q are the 3D points in the view frame, Pm and Qm the same points
// turned back to the model axes, and p and q their images on the sheet. The 2D types measure P and
// Q, the axis types measure Pm and Qm. The resolved type stays local, so an automatic
// dimensionType remains automatic.
void DimensionSheet2::buildLength(DimensionType type)
{
    // Leaving here or at the checks for missing targets and points does not touch value, which is
    // 0 when the build was started by rebuild().
    if (!modelviewProjection)
        return;
    const DimensionGraphicsItemPtr& first = dimensionItems[0];
    if (!first)
        return;
    gp_Pnt P, Q;
    QPointF p, q;
    // An edge length takes both ends from the first target; the second target is not looked at.
    if (dimensionKind == EdgeLength) {
        const QList<gp_Pnt> points3d = first->getTransformedCoords3d();
        const QList<QPointF> points2d = first->getGlobalCoords2d();
        if (points3d.size() < 2 || points2d.size() < 2)
            return;
        P = points3d[0];
        Q = points3d[1];
        p = points2d[0];
        q = points2d[1];
    } else {
        const DimensionGraphicsItemPtr& second = dimensionItems[1];
        if (!second)
            return;
        const QList<gp_Pnt> a3d = first->getTransformedCoords3d();
        const QList<gp_Pnt> b3d = second->getTransformedCoords3d();
        const QList<QPointF> a2d = first->getGlobalCoords2d();
        const QList<QPointF> b2d = second->getGlobalCoords2d();
        if (a3d.isEmpty() || b3d.isEmpty() || a2d.isEmpty() || b2d.isEmpty())
            return;
        // Between two targets only the first coordinate of each one counts.
        P = a3d[0];
        Q = b3d[0];
        p = a2d[0];
        q = b2d[0];
    }
    if (!dimensiondrawing::finitePoint(p) || !dimensiondrawing::finitePoint(q))
        return;
    const QPointF T = thirdPoint;
    const gp_Trsf toModel = projectionRotation(modelviewProjection, true);
    const gp_Trsf toView = projectionRotation(modelviewProjection, false);
    const gp_Pnt Pm = P.Transformed(toModel);
    const gp_Pnt Qm = Q.Transformed(toModel);

    // Automatic types: the concrete type is chosen anew at every build.
    if (type == Auto2D) {
        if (std::abs(p.y() - q.y()) < TINY) {
            type = X2D;
        } else if (std::min(p.x(), q.x()) <= T.x() && T.x() <= std::max(p.x(), q.x())) {
            // A third point directly above or below the span asks for the horizontal distance.
            // This is tested before the vertical range, so a point inside the rectangle spanned by
            // p and q also gives X2D.
            type = X2D;
        } else if (std::abs(p.x() - q.x()) >= TINY) {
            if (std::min(p.y(), q.y()) <= T.y() && T.y() <= std::max(p.y(), q.y())) {
                type = Y2D;
            } else {
                // The third point is diagonally outside the rectangle, so it is compared with both
                // diagonals. Equal signs mean it lies above or below both, giving X2D; different
                // signs mean it lies to the side, giving Y2D. For p (0,0) and q (10,5) the slope
                // is 0.5: T (12,20) gives -14 and -21, hence X2D, while T (20,6) gives 4 and -11,
                // hence Y2D. The division is protected by the TINY test on x above.
                const float s = float((p.y() - q.y()) / (p.x() - q.x()));
                const float f1 = float(p.y()) + s * (float(T.x()) - float(p.x())) - float(T.y());
                const float f2 = float(q.y()) - s * (float(T.x()) - float(p.x())) - float(T.y());
                type = ((f1 <= 0.0f && f2 <= 0.0f) || (f1 >= 0.0f && f2 >= 0.0f)) ? X2D : Y2D;
            }
        } else {
            type = Y2D;
        }
    } else if (type == Auto3D) {
        const float dx = float(std::abs(Pm.X() - Qm.X()));
        const float dy = float(std::abs(Pm.Y() - Qm.Y()));
        const float dz = float(std::abs(Pm.Z() - Qm.Z()));
        // The largest difference along a model axis wins, and ties go to x before y before z.
        // Differences of 3, 8 and 8 give Y3D.
        const float m = std::max(dx, std::max(dy, dz));
        if (std::abs(m - dx) < TINY)
            type = X3D;
        else if (std::abs(m - dy) < TINY)
            type = Y3D;
        else
            type = Z3D;
    }
    bool aligned = false;
    if (type == EuclidAuto) {
        const gp_Vec v = gp_Vec(P, Q).Transformed(toModel);
        // gp_Vec::Angle raises an exception for a vector of no length, so this test must come
        // before alongAxis is used.
        if (v.Magnitude() <= gp::Resolution())
            return; // coincident points give no direction: the text alone
        auto alongAxis = [&v](const gp_Vec& axis) {
            // Angles near 0 and near pi both count, so the order of the two points does not
            // matter.
            const double a = v.Angle(axis);
            return a <= TINY || a >= M_PI - TINY;
        };
        if (alongAxis(gp_Vec(1, 0, 0)))
            type = X3D;
        else if (alongAxis(gp_Vec(0, 1, 0)))
            type = Y3D;
        else if (alongAxis(gp_Vec(0, 0, 1)))
            type = Z3D;
        else
            aligned = true;
    }

    QPointF A, B;
    // Stays at q unless an axis type moves it to the corner h2.
    QPointF baseB = q; // base of the second extension line
    QPointF h1;
    double measured = 0.0;
    if (aligned) {
        measured = P.Distance(Q);
        const double f = q.x() - p.x();
        const double g = q.y() - p.y();
        const double span = std::sqrt(f * f + g * g);
        if (span < TINY) {
            // Seen end on: no line to draw along, the text shows the distance.
            value = float(round(measured));
            return;
        }
        // Perpendicular to p-q on the sheet, turned to the side of the third point; t is the
        // distance of that point from the line. With p (0,0), q (10,0) and T (4,6), t is 6 and the
        // dimension line runs from (0,6) to (10,6).
        QPointF n(-g, f);
        if (QPointF::dotProduct(n, T - p) < 0.0)
            n = -n;
        n = normalised(n);
        const double t = std::abs((T.x() - p.x()) * g + (p.y() - T.y()) * f) / span;
        A = p + n * t;
        B = q + n * t;
    } else if (type == X2D) {
        measured = std::abs(P.X() - Q.X());
        A = QPointF(p.x(), T.y());
        B = QPointF(q.x(), T.y());
    } else if (type == Y2D) {
        measured = std::abs(P.Y() - Q.Y());
        A = QPointF(T.x(), p.y());
        B = QPointF(T.x(), q.y());
    } else if (type == X3D || type == Y3D || type == Z3D) {
        // H2 differs from P only along the measured axis, so P-H2 has exactly the measured length
        // and direction. H1 is the corner between Q and H2, and each leg of Q-H1-H2 changes one
        // coordinate. D is an axis other than the measured one, along which the dimension line is
        // moved away from the points.
        gp_Vec D;
        gp_Pnt H1, H2;
        if (type == X3D) {
            measured = std::abs(Pm.X() - Qm.X());
            D = gp_Vec(0, 1, 0);
            H1 = gp_Pnt(Qm.X(), Pm.Y(), Qm.Z());
            H2 = gp_Pnt(Qm.X(), Pm.Y(), Pm.Z());
        } else if (type == Y3D) {
            measured = std::abs(Pm.Y() - Qm.Y());
            const int view = int(modelviewProjection->getProjectionType());
            D = (view == 7 || view == 9) ? gp_Vec(1, 0, 0) : gp_Vec(0, 0, 1);
            H1 = gp_Pnt(Qm.X(), Qm.Y(), Pm.Z());
            H2 = gp_Pnt(Pm.X(), Qm.Y(), Pm.Z());
        } else {
            measured = std::abs(Pm.Z() - Qm.Z());
            D = gp_Vec(1, 0, 0);
            H1 = gp_Pnt(Pm.X(), Qm.Y(), Qm.Z());
            H2 = gp_Pnt(Pm.X(), Pm.Y(), Qm.Z());
        }
        // Pm and Qm are in model axes but the sheet shows the view, so D is turned into the view
        // frame before its x and y are used as sheet directions.
        D.Transform(toView);
        h1 = modelviewProjection->mapFrom3D(H1);
        const QPointF h2 = modelviewProjection->mapFrom3D(H2);
        baseB = h2;
        const QPointF guideEnd = type == Z3D ? T + QPointF(D.X(), -D.Y()) : T + QPointF(D.X(), D.Y());
        // X is where a line through T along D meets the line p-h2. Shifting both ends by T - X
        // makes the dimension line parallel to p-h2 and pass through T: p (0,0), h2 (10,0), T
        // (4,6) and a vertical D give X (4,0) and a line from (0,6) to (10,6). Parallel lines have
        // no crossing; X then stays at p and A falls on T.
        QPointF X = p;
        QPointF crossing;
        // Crossings outside the two drawn segments are accepted too, since the guide is only a
        // direction and the third point is usually away from p-h2.
        if (QLineF(p, h2).intersects(QLineF(T, guideEnd), &crossing) != QLineF::NoIntersection &&
            dimensiondrawing::finitePoint(crossing))
            X = crossing;
        A = p + (T - X);
        B = h2 + (T - X);
    } else {
        return; // a stored type this build does not know: the text alone
    }
    // Kept for getABPrimPoints(). A build that returns earlier leaves the ends of the previous
    // layout here.
    aPrim = A;
    bPrim = B;

    // Where T lies along the dimension line decides the arrows.
    double d, e, L;
    QPointF direction;
    if (aligned) {
        d = lengthOf(A - T);
        e = lengthOf(B - T);
        L = lengthOf(q - p);
        direction = q - p;
    } else if (type == X2D || type == X3D) {
        d = std::abs(A.x() - T.x());
        e = std::abs(B.x() - T.x());
        L = std::abs(A.x() - B.x());
        direction = B - A;
    } else if (type == Y2D || type == Y3D) {
        d = std::abs(A.y() - T.y());
        e = std::abs(B.y() - T.y());
        L = std::abs(A.y() - B.y());
        direction = B - A;
    } else {
        d = lengthOf(A - T);
        e = lengthOf(B - T);
        L = lengthOf(A - B);
        direction = B - A;
    }
    // If T lies between the ends, d + e equals L, and the extra 1.0 tolerates T slightly outside.
    // With ends at 0 and 10, T at 4 gives 11 > 10 and one arrow with two heads; T at 14 gives 11
    // against 18, so the arrows point inwards from outside.
    if (L + 1.0 > d + e) {
        addArrow(A, B, true);
    } else {
        const QPointF u = normalised(direction) * double(OUTER_ARROW_LENGTH);
        // T is beyond A here, so the shaft at A starts at T and reaches the text, while the arrow
        // at B gets the fixed outer length. The other branch mirrors this, and the line added
        // afterwards closes the space between the heads.
        if (e > d) {
            addArrow(B + u, B, false);
            addArrow(T, A, false);
        } else {
            addArrow(A - u, A, false);
            addArrow(T, B, false);
        }
        addLine(A, B);
    }
    value = float(round(measured));

    // Extension lines, kept a gap away from the measured points when the offset is used.
    double gap = lineOffset;
    QPointF start1 = p;
    if (useOffset) {
        if (gap < 0.0)
            gap = 0.0;
        // The gap cannot exceed the distance from p to A. With an offset of 7 and A 20 away, the
        // line starts 7 from p; with A only 4 away, the gap becomes 4 and the line starts at p.
        // The reduced gap is then used for the second line as well.
        const double reach = lengthOf(A - p);
        if (reach < gap)
            gap = reach;
        if (reach > gap)
            start1 = p + normalised(A - p) * gap;
    }
    QPointF start2 = baseB;
    if (useOffset && lengthOf(B - baseB) > gap)
        start2 = baseB + normalised(B - baseB) * gap;
    addLine(start1, A);
    addLine(start2, B);

    // How the second point was carried into the measuring plane.
    if ((std::abs(baseB.x() - q.x()) > 1e-12 || std::abs(baseB.y() - q.y()) > 1e-12) && !useOffset) {
        addLine(q, h1, Qt::DashLine);
        addLine(h1, baseB, Qt::DashLine);
    }
}

// Either test is enough. A vector this short would be mostly rounding error, and normalising it
// would give an arbitrary direction for the arrows.
bool DimensionSheet2::thirdPointOnCentre(const gp_Vec& fromCentre, QPointF centreOnScene) const
{
    return fromCentre.Magnitude() < CENTRE_MODEL_TOLERANCE ||
           lengthOf(thirdPoint - centreOnScene) < CENTRE_SCENE_TOLERANCE;
}

void DimensionSheet2::buildDiameterDimension()
{
    if (!modelviewProjection || !dimensionItems[0])
        return;
    const DimensionGraphicsItemPtr& arc = dimensionItems[0];
    const gp_Trsf toModel = projectionRotation(modelviewProjection, true);
    const gp_Pnt Cm = arc->getTransformedCenter3d().Transformed(toModel);
    const double r = arc->getRadius();
    // Set before the checks that may leave early, so the text shows the diameter even when no
    // arrow can be drawn.
    value = float(round(2.0 * r));
    gp_Vec n = arc->getNormalTransformed().Transformed(toModel);
    if (n.Magnitude() <= gp::Resolution() || !std::isfinite(r))
        return; // no plane to draw in: the text alone
    n.Normalize();
    float a = 0, b = 0, c = 0, d = 0;
    // The third point is a sheet position without depth. Lifting it onto the plane of the arc
    // gives a direction u within that plane, so the ends lie on the circle even when the view
    // shows it as an ellipse.
    Geometry::planeEquation(n, Cm, a, b, c, d);
    const gp_Pnt Tm = modelviewProjection->mapTo3D(thirdPoint, a, b, c, d);
    const QPointF c0 = modelviewProjection->mapFrom3D(Cm);
    gp_Vec u(Cm, Tm);
    if (thirdPointOnCentre(u, c0))
        return; // the third point on the centre gives no direction: the text alone
    u.Normalize();
    const QPointF p1 = modelviewProjection->mapFrom3D(Cm.Translated(u * r));
    const QPointF p2 = modelviewProjection->mapFrom3D(Cm.Translated(-u * r));
    const QPointF T = thirdPoint;
    // Compared on the sheet: the third point is inside the drawn arc along its own direction, so
    // one arrow with two heads spans the diameter. With the centre at (0,0) and p1 at (20,0), T
    // (12,0) is inside and T (30,0) is outside.
    if (lengthOf(c0 - p1) > lengthOf(c0 - T)) {
        addArrow(p1, p2, true);
        return;
    }
    const bool firstNear = lengthOf(T - p1) < lengthOf(T - p2);
    const QPointF nearEnd = firstNear ? p1 : p2;
    const QPointF farEnd = firstNear ? p2 : p1;
    // Points from the third point towards the centre, so adding it to farEnd goes further out on
    // the opposite side, and that arrow points back at the arc.
    const QPointF v = normalised(c0 - T);
    addArrow(T, nearEnd, false);
    addArrow(farEnd + v * double(OUTER_ARROW_LENGTH), farEnd, false);
    addLine(nearEnd, farEnd);
}

// Follows the same steps as the diameter, but with a single end on the third point's side of the
// arc. Inside, the arrow runs from the centre to the arc; outside, it comes from the third point
// and a plain line joins the centre to the arc.
void DimensionSheet2::buildRadiusDimension()
{
    if (!modelviewProjection || !dimensionItems[0])
        return;
    const DimensionGraphicsItemPtr& arc = dimensionItems[0];
    const gp_Trsf toModel = projectionRotation(modelviewProjection, true);
    const gp_Pnt Cm = arc->getTransformedCenter3d().Transformed(toModel);
    const double r = arc->getRadius();
    value = float(round(r));
    gp_Vec n = arc->getNormalTransformed().Transformed(toModel);
    if (n.Magnitude() <= gp::Resolution() || !std::isfinite(r))
        return;
    n.Normalize();
    float a = 0, b = 0, c = 0, d = 0;
    Geometry::planeEquation(n, Cm, a, b, c, d);
    const gp_Pnt Tm = modelviewProjection->mapTo3D(thirdPoint, a, b, c, d);
    const QPointF c0 = modelviewProjection->mapFrom3D(Cm);
    gp_Vec u(Cm, Tm);
    if (thirdPointOnCentre(u, c0))
        return;
    u.Normalize();
    const QPointF p = modelviewProjection->mapFrom3D(Cm.Translated(u * r));
    const QPointF T = thirdPoint;
    if (lengthOf(c0 - p) > lengthOf(c0 - T)) {
        addArrow(c0, p, false);
        return;
    }
    addArrow(T, p, false);
    addLine(c0, p);
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Converting a double outside the int
// range is undefined in C++, so such values are clamped (3e9 gives 2147483647), and NaN or
// infinity gives 0.
int DimensionSheet2::round(double x)
{
    if (!std::isfinite(x))
        return 0;
    const double r = std::round(x); // halves away from zero
    if (r >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(r);
}

// Needs no dimension object and no third point, so Auto2D cannot choose between the axes and
// returns both on two lines. Missing targets or targets without points give "0".
QString DimensionSheet2::calculateDimValue(const DimensionGraphicsItemPtr& first,
                                           const DimensionGraphicsItemPtr& second, DimensionType type)
{
    if (!first || !second)
        return QStringLiteral("0");
    const QList<gp_Pnt> a = first->getTransformedCoords3d();
    const QList<gp_Pnt> b = second->getTransformedCoords3d();
    if (a.isEmpty() || b.isEmpty())
        return QStringLiteral("0");
    const gp_Pnt P = a[0];
    const gp_Pnt Q = b[0];
    const gp_Trsf toModel = projectionRotation(first->getProjection(), true);
    const gp_Pnt Pm = P.Transformed(toModel);
    const gp_Pnt Qm = Q.Transformed(toModel);
    auto N = [](double x) { return round(std::abs(x)); };
    switch (type) {
    case Auto2D:
        return QStringLiteral("x: ") + millimetres(N(P.X() - Q.X())) + QStringLiteral("\ny: ") +
               millimetres(N(P.Y() - Q.Y()));
    case X2D:
        return QStringLiteral("x: ") + millimetres(N(P.X() - Q.X()));
    case Y2D:
        return QStringLiteral("y: ") + millimetres(N(P.Y() - Q.Y()));
    case Auto3D: {
        // The rounded differences are compared, with ties going to x and then y: 9.6 and 10.4 both
        // become 10, so x is reported.
        const int x = N(Pm.X() - Qm.X());
        const int y = N(Pm.Y() - Qm.Y());
        const int z = N(Pm.Z() - Qm.Z());
        const int m = std::max(x, std::max(y, z));
        if (x == m)
            return QStringLiteral("x: ") + millimetres(m);
        if (y == m)
            return QStringLiteral("y: ") + millimetres(m);
        return QStringLiteral("z: ") + millimetres(m);
    }
    case X3D:
        return QStringLiteral("x: ") + millimetres(N(Pm.X() - Qm.X()));
    case Y3D:
        return QStringLiteral("y: ") + millimetres(N(Pm.Y() - Qm.Y()));
    case Z3D:
        return QStringLiteral("z: ") + millimetres(N(Pm.Z() - Qm.Z()));
    case EuclidAuto:
        return millimetres(N(P.Distance(Q)));
    default:
        return QStringLiteral("0");
    }
}

// --- scene ---

void DimensionSheet2::addToScene(QGraphicsScene* target)
{
    SheetComponent::addToScene(target);
    buildDimension();
    // Without a scene the built items stay in the lists, and destroyDrawing() deletes them there.
    if (!scene)
        return;
    for (QGraphicsLineItem* line : qAsConst(lines))
        scene->addItem(line);
    QGraphicsTextItem* text = getTextItem();
    const QRectF r = text->boundingRect();
    const double k = getScale();
    textFrame = scene->addRect(r, Qt::NoPen, Qt::NoBrush);
    // Centres the scaled text on the third point. For a text box of 40 by 20 starting at (0,0) and
    // a scale of 2, the position is T - (40,20) and the drawn box of 80 by 40 has T in its middle.
    const QPointF at = thirdPoint - QPointF(r.x() + k * r.width() / 2.0, r.y() + k * r.height() / 2.0);
    text->setPos(at);
    text->setScale(k);
    textFrame->setPos(at);
    textFrame->setScale(k);
    if (text->scene() != scene)
        scene->addItem(text);
    // Read only after the text has been positioned and scaled, since the arrows receive the final
    // scene rectangle of the text.
    const QRectF forbidden = text->sceneBoundingRect();
    for (ArrowGraphicsItem* arrow : qAsConst(arrows)) {
        arrow->setForbiddenRect(forbidden);
        scene->addItem(arrow);
    }
    // Recorded last, so that destroyDrawing() can later tell items that went with a deleted scene
    // from items it still has to delete.
    drawingScene = scene;
    drawingAdded = true;
}

void DimensionSheet2::removeFromScene(QGraphicsScene* from)
{
    SheetComponent::removeFromScene(from);
    destroyDrawing();
    scene = nullptr;
}

void DimensionSheet2::rebuild()
{
    thirdPoint = finitePoint(thirdPoint);
    value = 0.0f;
    if (!scene)
        return;
    // removeFromScene() clears the scene member, so the pointer is kept here for adding the
    // drawing again.
    QGraphicsScene* target = scene;
    removeFromScene(target);
    addToScene(target);
    // The items are new and start at z value 0, so the depth has to be applied again; the
    // selection and edit marks are refreshed for the new text position.
    setDepth(depth);
    updateSelections();
    updateEditions();
}

// --- settings ---

void DimensionSheet2::setDimensionKind(DimensionKind kind)
{
    dimensionKind = kind;
    rebuild();
}

void DimensionSheet2::setDimensionType(DimensionType type)
{
    dimensionType = type;
    rebuild();
}

void DimensionSheet2::setLineOffset(float offset)
{
    if (std::abs(offset - lineOffset) < 1e-5f)
        return;
    lineOffset = offset;
    rebuild();
}

void DimensionSheet2::setUseOffset(bool on)
{
    if (on == useOffset)
        return;
    useOffset = on;
    rebuild();
}

void DimensionSheet2::updateDimension(QPointF point)
{
    thirdPoint = finitePoint(point);
    rebuild();
}

void DimensionSheet2::setDrawUnit(bool on)
{
    drawUnit = on;
    if (QGraphicsTextItem* text = getTextItem())
        text->setPlainText(composeText());
}

void DimensionSheet2::setUnit(const Unit& newUnit)
{
    unit = newUnit;
    if (QGraphicsTextItem* text = getTextItem())
        if (drawUnit)
            text->setPlainText(composeText());
}

void DimensionSheet2::setFont(const QFont& newFont)
{
    font = newFont;
    if (QGraphicsTextItem* text = getTextItem()) {
        text->setFont(font);
        // The frame follows the new text size because select() takes its rectangle from it.
        if (textFrame)
            textFrame->setRect(text->boundingRect());
    }
    updateSelections();
}

void DimensionSheet2::setColor(const QColor& newColor)
{
    SheetComponent::setColor(newColor);
    if (QGraphicsTextItem* text = getTextItem())
        text->setDefaultTextColor(newColor);
}

void DimensionSheet2::setDepth(float newDepth)
{
    SheetComponent::setDepth(newDepth);
    for (ArrowGraphicsItem* arrow : qAsConst(arrows))
        arrow->setZValue(newDepth);
    for (QGraphicsLineItem* line : qAsConst(lines))
        line->setZValue(newDepth);
    if (textFrame)
        textFrame->setZValue(newDepth);
    if (graphicsItem)
        graphicsItem->setZValue(newDepth);
}

void DimensionSheet2::select()
{
    Selectable::select();
    // Needs a drawing in the scene, and an existing selection frame is kept instead of adding a
    // second one on top.
    if (!scene || selectionRect || !textFrame || !graphicsItem)
        return;
    selectionRect = scene->addRect(textFrame->rect(), QPen(QColor(0, 0, 255, 128)), Qt::NoBrush);
    selectionRect->setPos(graphicsItem->pos());
    selectionRect->setScale(getScale());
    selectionRect->setZValue(OVERLAY_DEPTH);
}

void DimensionSheet2::translate(const QVector2D& v, bool withProjection)
{
    SheetComponent::translate(v, false);
    const QPointF shift = v.toPointF();
    // When the dimension moves alone, only the third point changes and the measured points stay
    // where they are, so the lines must be laid out again. When it moves with its projection the
    // whole drawing shifts unchanged, and moving the items is enough.
    if (!withProjection) {
        thirdPoint = thirdPoint + shift;
        rebuild();
        return;
    }
    for (QGraphicsLineItem* line : qAsConst(lines))
        line->setPos(line->pos() + shift);
    // Reads the origin the projection has at this moment, so the targets land correctly only if
    // the projection has already been moved.
    updatePositionsUsingProjection();
    thirdPoint = finitePoint(thirdPoint + shift);
    if (textFrame)
        textFrame->setPos(textFrame->pos() + shift);
    for (ArrowGraphicsItem* arrow : qAsConst(arrows))
        arrow->setPos(arrow->pos() + shift);
}

void DimensionSheet2::setAngle(float angleValue)
{
    SheetComponent::setAngle(angleValue);
}

void DimensionSheet2::setScale(float scaleValue, bool withClones)
{
    SheetComponent::setScale(scaleValue, withClones);
}

// The targets map their points through the projection too, so they are switched together with the
// dimension. Nothing is rebuilt; the drawing changes at the next build.
void DimensionSheet2::setModelviewProjection(const std::shared_ptr<ModelviewProjection>& projection)
{
    modelviewProjection = projection;
    for (const DimensionGraphicsItemPtr& item : dimensionItems)
        if (item)
            item->setProjection(projection);
}

void DimensionSheet2::updatePositionsUsingProjection()
{
    if (!modelviewProjection)
        return;
    const QPointF origin = modelviewProjection->getOrigin();
    const float angleValue = modelviewProjection->getAngle();
    const float scaleValue = modelviewProjection->getScale();
    for (const DimensionGraphicsItemPtr& item : dimensionItems)
        if (item) {
            item->setPos(origin);
            item->setRotation(angleValue);
            item->setScale(scaleValue);
        }
}

void DimensionSheet2::connectComponent(SheetComponentPtr component)
{
    if (component && component->isType(SCT_MODELVIEW_PROJECTION_TYPE))
        if (auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component))
            setModelviewProjection(projection);
}

SheetComponentPtr DimensionSheet2::clone()
{
    return std::make_shared<DimensionSheet2>(*this);
}

SheetComponentPtr DimensionSheet2::getAttributes()
{
    // The record has no targets and is in no scene, so the setters called on it only store values.
    // shared_from_this() requires this dimension to be owned by a shared_ptr.
    auto record = std::make_shared<DimensionSheet2>();
    record->setAttributes(shared_from_this());
    return record;
}

void DimensionSheet2::setAttributes(SheetComponentPtr other)
{
    auto dimension = std::dynamic_pointer_cast<DimensionSheet2>(other);
    if (!dimension)
        return;
    SheetComponent::setAttributes(other);
    // The unit goes before the flag because setDrawUnit() rewrites the text in every case and so
    // picks up the new unit. In a scene the type setter always rebuilds, and the two offset
    // setters rebuild again if their values differ. Kind, targets and third point stay as they
    // are.
    setUnit(dimension->unit);
    setDrawUnit(dimension->drawUnit);
    setDimensionType(dimension->dimensionType);
    setFont(dimension->font);
    setLineOffset(dimension->lineOffset);
    setUseOffset(dimension->useOffset);
}

// --- queries ---

void DimensionSheet2::getABPrimPoints(QPointF& a, QPointF& b) const
{
    a = aPrim;
    b = bPrim;
}

QString DimensionSheet2::getText() const
{
    const QGraphicsTextItem* text = getTextItem();
    return text ? text->toPlainText() : QString();
}

QList<QLineF> DimensionSheet2::getLines() const
{
    QList<QLineF> result;
    // translate() moves the items by position and leaves their line geometry alone, so the
    // position is added to obtain scene coordinates.
    for (const QGraphicsLineItem* line : lines)
        result.append(line->line().translated(line->pos()));
    return result;
}

QList<QLineF> DimensionSheet2::getArrows() const
{
    QList<QLineF> result;
    for (const ArrowGraphicsItem* arrow : arrows) {
        const QPointF* points = arrow->getPoints();
        result.append(QLineF(points[0], points[1]).translated(arrow->pos()));
        result.append(arrow->getHeads());
    }
    return result;
}

// --- storage ---

void DimensionSheet2::serialize(QDataStream& stream)
{
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    serializeCommonData(stream);
    const double c = Sheet::calibrationMultiplier;
    // The third point is stored without the calibration factor, so it fits whatever factor applies
    // on loading. With a factor of 4, (200,100) is stored as (50,25) and becomes (250,125) when
    // read under a factor of 5. The order of the fields here must match deserialize().
    stream << thirdPoint / c << drawUnit << qint32(dimensionType) << qint32(dimensionKind) << font << color;
    const qint32 count = dimensionItems[1] && dimensionItems[0] ? 2 : (dimensionItems[0] ? 1 : 0);
    stream << count;
    for (qint32 i = 0; i < count; ++i)
        dimensionItems[i]->serialize(stream);
    stream << lineOffset << useOffset;
    write_end(stream);
}

void DimensionSheet2::deserialize(QDataStream& stream, int version)
{
    const int r = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, r);
    streamlimits::requireOk(stream);
    QPointF readThird;
    bool readDrawUnit = false;
    stream >> readThird >> readDrawUnit;
    streamlimits::requireOk(stream);
    const qint32 readType = streamlimits::readInt32(stream);
    const qint32 readKind = streamlimits::readInt32(stream);
    const QFont readFont = sheetstreams::readFont(stream);
    const QColor storedColor = readColor(stream);
    streamlimits::requireOk(stream);
    // The cap keeps the index inside the two-element array, and a negative count reads no targets.
    const qint32 count = std::min(streamlimits::readInt32(stream), MAX_ITEMS);
    DimensionGraphicsItemPtr read[2];
    for (qint32 i = 0; i < count; ++i) {
        read[i] = std::make_shared<DimensionGraphicsItem>();
        read[i]->deserialize(stream, r);
    }
    float readOffset = DEFAULT_LINE_OFFSET;
    bool readUseOffset = true;
    stream >> readOffset >> readUseOffset;
    streamlimits::requireOk(stream);
    read_end(stream);

    // From here on nothing is read from the stream, so an exception during reading leaves these
    // members as they were.
    thirdPoint = finitePoint(readThird * Sheet::calibrationMultiplier);
    drawUnit = readDrawUnit;
    // The number is taken over unchecked. A value outside the enumeration reaches the last branch
    // of buildLength() and shows only the text.
    dimensionType = DimensionType(readType);
    dimensionKind = DimensionKind(readKind);
    font = readFont;
    color = storedColor;
    dimensionItems[0] = read[0];
    dimensionItems[1] = read[1];
    lineOffset = std::isfinite(readOffset) ? readOffset : DEFAULT_LINE_OFFSET;
    useOffset = readUseOffset;
    // The stored body holds no measured value; it is computed again when the dimension is next
    // built.
    value = 0.0f;
}
