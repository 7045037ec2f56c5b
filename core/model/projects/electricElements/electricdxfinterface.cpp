/*
 * Receives DXF entities one callback at a time and turns lines, arcs, circles and ellipses into
 * scaled 2D figures. Accepted figures collect in a list that takeFigures hands over, while a tally
 * records what was taken and what was left out. The block depth, raised by addBlock and lowered by
 * endBlock, decides whether an entity belongs to a block definition; such entities are kept out of
 * the left-out counts, and lines, arcs and circles among them are dropped. The remaining entity
 * callbacks only feed the tally, and the write hooks at the end are empty.
 */
#include "core/model/projects/electricElements/electricdxfinterface.h"

#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/ellipse2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "io/dxf/entities/dxfarc.h"
#include "io/dxf/entities/dxfcircle.h"
#include "io/dxf/entities/dxfellipse.h"
#include "io/dxf/entities/dxfline.h"
#include "system/logger/emessage.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {
// Radians per degree. Arc angles arrive in degrees and are converted with it, while ellipse
// parameters are used as radians directly.
constexpr double DEGREE = 0.017453292519943295;

bool finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

/// Figures with coordinates that are not numbers would poison the symbol's centre and drawing.
bool skipNonFinite(std::initializer_list<double> values, const char* entity)
{
    // True tells the caller to drop the entity. This only logs, so the caller still has to enter
    // the entity into the tally.
    if (finite(values))
        return false;
    ZOK_LOG(EMessage::WARN,
            QStringLiteral("Dxf import: %1 with coordinates that are not finite skipped").arg(QLatin1String(entity)));
    return true;
}

/// Parameter steps of an elliptical arc drawn as a chain: fine enough that the chain stays within a
/// thousandth of the larger half-axis of the curve.
constexpr double ELLIPSE_STEP = M_PI / 64.0;

/// The sweep from start to end parameter, counter-clockwise, in (0, 2π]; 0 when the two name the same
/// place, which the format uses for a whole ellipse.
double ellipseSweep(double start, double end)
{
    // fmod keeps the sign of the difference, so an arc that passes angle zero comes out negative
    // and needs a full turn added: from 3π/2 to π/2 gives -π, then π.
    double sweep = std::fmod(end - start, 2 * M_PI);
    if (sweep < 0)
        sweep += 2 * M_PI;
    // Near a whole turn the raw difference decides: 0 to 2π yields 2π, equal parameters yield 0.
    // addEllipse treats both as a whole ellipse. The tolerance absorbs rounding in the stored
    // parameters.
    if (sweep < 1e-9 || 2 * M_PI - sweep < 1e-9)
        return std::fabs(end - start) < 1e-9 ? 0.0 : 2 * M_PI;
    return sweep;
}

// Turns p about centre, counter-clockwise with y up: (2, 0) about the origin by π/2 lands on (0,
// 2).
QPointF turned(const QPointF& p, const QPointF& centre, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const QPointF d = p - centre;
    return QPointF(centre.x() + d.x() * c - d.y() * s, centre.y() + d.x() * s + d.y() * c);
}
} // namespace

ElectricDxfInterface::ElectricDxfInterface(float scale, std::shared_ptr<ElectricScheme> scheme)
    : scheme(std::move(scheme)), scale(scale)
{
}

ElectricDxfInterface::~ElectricDxfInterface() = default;

// The swap leaves an empty list behind, so a second call without further reading returns nothing.
// The tally is not reset and keeps counting across calls.
QList<std::shared_ptr<Figure2d>> ElectricDxfInterface::takeFigures()
{
    QList<std::shared_ptr<Figure2d>> taken;
    taken.swap(figures);
    return taken;
}

void ElectricDxfInterface::addHeader(const DxfHeader*) {}
void ElectricDxfInterface::addLType(const DxfLType&) {}

// Layers are logged but not stored, so figures carry no layer from the file.
void ElectricDxfInterface::addLayer(const DxfLayer&)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("LAYER"));
}

void ElectricDxfInterface::addDimStyle(const DxfDimstyle&) {}

// Each call needs a matching endBlock. While the depth stays above zero, lines, arcs and circles
// that follow are dropped without a tally entry.
void ElectricDxfInterface::addBlock(const DxfBlock&)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("BLOCK begin"));
    ++blockDepth;
}

void ElectricDxfInterface::endBlock()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("BLOCK end"));
    --blockDepth;
}

void ElectricDxfInterface::leaveOut(DxfImportTally::Kind kind)
{
    // What a block definition holds comes in with its insert.
    if (blockDepth <= 0)
        tally.leaveOut(kind);
}

void ElectricDxfInterface::addPoint(const DxfPoint&)
{
    leaveOut(DxfImportTally::Point);
}

void ElectricDxfInterface::addLine(const DxfLine& data)
{
    if (blockDepth > 0)
        return;
    const double s = scale;
    const QPointF a(s * data.point.x, s * data.point.y);
    const QPointF b(s * data.secondPoint.x, s * data.secondPoint.y);
    if (skipNonFinite({a.x(), a.y(), b.x(), b.y()}, "LINE")) {
        leaveOut(DxfImportTally::Line);
        return;
    }
    // A line of almost no length is only warned about; it still becomes a figure and counts as
    // taken, whereas addCircle rejects a tiny radius.
    if (QLineF(a, b).length() < 1e-5)
        ZOK_LOG(EMessage::WARN, QStringLiteral("Zero length line"));
    figures.append(std::make_shared<Segment2d>(a, b));
    tally.take(DxfImportTally::Line);
    ZOK_LOG(EMessage::INFO, QStringLiteral("LINE ADDED"));
}

void ElectricDxfInterface::addRay(const DxfRay&)
{
    leaveOut(DxfImportTally::Ray);
}

void ElectricDxfInterface::addXline(const DxfXline&)
{
    leaveOut(DxfImportTally::Xline);
}

void ElectricDxfInterface::addArc(const DxfArc& data)
{
    if (blockDepth > 0)
        return;
    const double s = scale;
    const QPointF m(s * data.point.x, s * data.point.y);
    // The point of the circle at angle zero; turning it about the centre gives the start, middle
    // and end of the arc.
    const QPointF q(m.x() + float(s * data.radius), m.y());
    const double a0 = float(data.startAngle * DEGREE);
    const double a1 = float(data.endAngle * DEGREE);
    // The check comes after scaling and narrowing to float, so it also catches a radius that is
    // finite in the file but becomes infinite here.
    if (skipNonFinite({m.x(), m.y(), q.x(), a0, a1}, "ARC")) {
        leaveOut(DxfImportTally::Arc);
        return;
    }
    // The middle angle fixes which way round the arc runs. For 350° to 10° the added full turn
    // gives (350 + 10 + 360) / 2 = 360°, on the short arc; the plain mean of 180° would lie on the
    // opposite side.
    const double am = a1 < a0 ? (a0 + a1 + 2 * M_PI) / 2 : (a0 + a1) / 2;
    auto arc = std::make_shared<Arc2d>(turned(q, m, a0), turned(q, m, am), turned(q, m, a1), m);
    arc->recalculateCenter();
    figures.append(arc);
    tally.take(DxfImportTally::Arc);
    ZOK_LOG(EMessage::INFO, QStringLiteral("ARC ADDED"));
}

void ElectricDxfInterface::addCircle(const DxfCircle& data)
{
    if (blockDepth > 0)
        return;
    const double s = scale;
    const float r = float(s * data.radius);
    if (skipNonFinite({s * data.point.x, s * data.point.y, double(r)}, "CIRCLE")) {
        leaveOut(DxfImportTally::Circle);
        return;
    }
    // Negative radii fall under this test too. The circle is then tallied as left out, so the
    // counts still account for it.
    if (r < 1e-5f) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Dxf import: zero lenght radius"));
        leaveOut(DxfImportTally::Circle);
        return;
    }
    figures.append(std::make_shared<Circle2d>(QPointF(s * data.point.x, s * data.point.y), r));
    tally.take(DxfImportTally::Circle);
    ZOK_LOG(EMessage::INFO, QStringLiteral("CIRCLE ADDED"));
}

// Has no block test of its own, so an ellipse inside a block definition is counted as taken, while
// one rejected there is not counted, because leaveOut ignores entities in blocks.
void ElectricDxfInterface::addEllipse(const DxfEllipse& data)
{
    const double s = scale;
    const QPointF c(s * data.point.x, s * data.point.y);
    const double mx = s * data.secondPoint.x;
    const double my = s * data.secondPoint.y;
    if (skipNonFinite({c.x(), c.y(), mx, my, data.ratio, data.startParameter, data.endParameter}, "ELLIPSE")) {
        leaveOut(DxfImportTally::Ellipse);
        return;
    }
    const double sweep = ellipseSweep(data.startParameter, data.endParameter);
    if (sweep > 0 && sweep < 2 * M_PI) {
        // A part of an ellipse: the symbol has no figure for it, so it becomes the open chain of points on
        // it from its start to its end. The minor axis is the major one turned a quarter counter-clockwise
        // about the extrusion direction, and seen from below that turn goes the other way.
        const double k = data.extrusion.z < 0 ? -1.0 : 1.0;
        const QPointF major(mx, my);
        // With major axis (4, 0) and ratio 0.5 the minor axis is (0, 2), or (0, -2) when the
        // extrusion points down, which reverses the direction in which the arc is traced.
        const QPointF minor(-k * my * data.ratio, k * mx * data.ratio);
        // A quarter sweep of π/2 gives 32 steps and 33 points. At least two steps are taken, so
        // even a tiny arc keeps a point between its ends.
        const int steps = std::max(2, int(std::ceil(sweep / ELLIPSE_STEP)));
        QList<QPointF> points;
        points.reserve(steps + 1);
        // The loop includes i = steps, so the chain reaches the end parameter itself.
        for (int i = 0; i <= steps; ++i) {
            const double t = data.startParameter + sweep * i / steps;
            points.append(c + major * std::cos(t) + minor * std::sin(t));
        }
        figures.append(std::make_shared<Polygon2d>(points, false));
        tally.take(DxfImportTally::Ellipse);
        ZOK_LOG(EMessage::INFO, QStringLiteral("ELLIPSE ADDED"));
        return;
    }
    // The symbol draws ellipses axis-parallel. The half-axes of the extent of an ellipse turned by t with
    // half-axes a and b are sqrt(a²cos²t + b²sin²t) and sqrt(a²sin²t + b²cos²t); for a plain ellipse they
    // are its own half-axes.
    const double a = std::hypot(mx, my);
    const double b = a * std::fabs(data.ratio);
    // A major axis of zero length has no direction; the fallback to angle zero avoids dividing by
    // zero.
    const double cosT = a > 0 ? mx / a : 1.0;
    const double sinT = a > 0 ? my / a : 0.0;
    // For major axis (0, 4) and ratio 0.5, a is 4, b is 2, cosT is 0 and sinT is 1, which gives a
    // half-width of 2 and a half-height of 4. The extrusion is not needed here, since flipping the
    // minor axis leaves a whole ellipse unchanged.
    const double halfWidth = std::sqrt(a * a * cosT * cosT + b * b * sinT * sinT);
    const double halfHeight = std::sqrt(a * a * sinT * sinT + b * b * cosT * cosT);
    figures.append(
        std::make_shared<Ellipse2d>(QPointF(c.x() - halfWidth, c.y()), QPointF(c.x(), c.y() - halfHeight), c));
    tally.take(DxfImportTally::Ellipse);
    ZOK_LOG(EMessage::INFO, QStringLiteral("ELLIPSE ADDED"));
}

// Shares one tally kind with addPolyline, so both polyline forms show up as a single count.
void ElectricDxfInterface::addLWPolyline(const DxfLWPolyline&)
{
    leaveOut(DxfImportTally::Polyline);
}

void ElectricDxfInterface::addPolyline(const DxfPolyline&)
{
    leaveOut(DxfImportTally::Polyline);
}

void ElectricDxfInterface::addSpline(const DxfSpline*)
{
    leaveOut(DxfImportTally::Spline);
}

void ElectricDxfInterface::addKnot(const DxfEntity&) {}
// One entry stands for the whole insert, however many entities its block holds, since those were
// not counted as left out when the definition was read.
void ElectricDxfInterface::addInsert(const DxfInsert&)
{
    leaveOut(DxfImportTally::Insert);
}

void ElectricDxfInterface::addTrace(const DxfTrace&)
{
    leaveOut(DxfImportTally::Trace);
}

void ElectricDxfInterface::add3dFace(const Dxf3Dface&)
{
    leaveOut(DxfImportTally::Face3d);
}

void ElectricDxfInterface::addSolid(const DxfSolid&)
{
    leaveOut(DxfImportTally::Solid);
}

// Multi-line and single-line texts are counted together under Text.
void ElectricDxfInterface::addMText(const DxfMText&)
{
    leaveOut(DxfImportTally::Text);
}

void ElectricDxfInterface::addText(const DxfText&)
{
    leaveOut(DxfImportTally::Text);
}

// This and the six dimension callbacks after it feed the same Dimension count, so the tally does
// not tell the dimension types apart.
void ElectricDxfInterface::addDimAlign(const DxfDimAligned*)
{
    leaveOut(DxfImportTally::Dimension);
}

void ElectricDxfInterface::addDimLinear(const DxfDimLinear*)
{
    leaveOut(DxfImportTally::Dimension);
}

void ElectricDxfInterface::addDimRadial(const DxfDimRadial*)
{
    leaveOut(DxfImportTally::Dimension);
}

void ElectricDxfInterface::addDimDiametric(const DxfDimDiametric*)
{
    leaveOut(DxfImportTally::Dimension);
}

void ElectricDxfInterface::addDimAngular(const DxfDimAngular*)
{
    leaveOut(DxfImportTally::Dimension);
}

void ElectricDxfInterface::addDimAngular3P(const DxfDimAngular3p*)
{
    leaveOut(DxfImportTally::Dimension);
}

void ElectricDxfInterface::addDimOrdinate(const DxfDimOrdinate*)
{
    leaveOut(DxfImportTally::Dimension);
}

void ElectricDxfInterface::addLeader(const DxfLeader*)
{
    leaveOut(DxfImportTally::Leader);
}

void ElectricDxfInterface::addHatch(const DxfHatch*)
{
    leaveOut(DxfImportTally::Hatch);
}

void ElectricDxfInterface::addImage(const DxfImage*)
{
    leaveOut(DxfImportTally::Image);
}

void ElectricDxfInterface::linkImage(const DxfImageDef*) {}
void ElectricDxfInterface::addComment(const char*) {}

// Applies the same block rule as leaveOut but counts by the name of the entity, for entities that
// have no Kind of their own.
void ElectricDxfInterface::addOtherEntity(const QString& kind)
{
    if (blockDepth <= 0)
        tally.leaveOutOther(kind);
}

// These hooks add nothing to their sections of an exported file.
void ElectricDxfInterface::writeBlocks() {}
void ElectricDxfInterface::writeBlockRecords() {}
void ElectricDxfInterface::writeLTypes() {}
void ElectricDxfInterface::writeLayers() {}
void ElectricDxfInterface::writeTextstyles() {}
void ElectricDxfInterface::writeVports() {}
void ElectricDxfInterface::writeDimstyles() {}
