/*
 * Freezes an electrical scheme into plain lines, rectangles and label copies, and paints that
 * frozen drawing fitted into a projection rectangle. createGraphicsData collects the geometry in
 * scaled scene coordinates, lets addComplexElements append the drawings of nested models, and ends
 * with calculateRect, which shifts what the lists hold so that the scheme's bounding rectangle
 * starts at (0, 0). That order matters, because entries added after the shift would miss it. Scale
 * and placement then follow from two rectangles: originalRect, the drawing's own extent, and
 * projectionRect, the place it has to fit. Painting either sends the lists through drawData as
 * vectors or lets the same drawData fill a bitmap first.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/ellipse2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/complexScheme/complexmodel.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"

#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

namespace {

constexpr double TWO_PI = 6.283185307179586;
// Serves both as a length limit in symbol units and as an angle limit in radians.
constexpr double TOLERANCE = 1e-5;

double length(const QPointF& v)
{
    return std::hypot(v.x(), v.y());
}

// The sign tells the turning side: positive when b lies counter-clockwise of a with y pointing up.
double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

/// Angle between two vectors, 0 to pi.
double angleBetween(const QPointF& a, const QPointF& b)
{
    // atan2 needs no unit vectors and no division by their lengths, and stays accurate near 0 and
    // pi. For (1, 0) and (0, 2) it takes atan2(2, 0), which is pi / 2.
    return std::atan2(std::fabs(cross(a, b)), a.x() * b.x() + a.y() * b.y());
}

/// v turned by angle radians, counter-clockwise for a positive turning sense.
QPointF turned(const QPointF& v, double angle, double sense)
{
    // Only the sign of sense counts, not its size; a sense of 0 turns like a positive one.
    const double a = sense < 0 ? -angle : angle;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return QPointF(v.x() * c - v.y() * s, v.x() * s + v.y() * c);
}

/// Circle of the symbol as chords in symbol coordinates: 64 steps of 2 pi / 64.
/// A circle of that radius as chords; with squeeze other than 1, the axis-parallel ellipse of half-width
/// radius and half-height radius * squeeze.
template <class Emit>
void circleChords(const QPointF& centre, double radius, float scale, Emit chord, double squeeze = 1.0)
{
    // The comparisons are negated so that a radius that is not a number is rejected as well. The
    // second one drops circles whose diameter vanishes once the drawing scale is applied.
    if (!(radius > TOLERANCE) || !(2.0 * radius * scale > TOLERANCE) || !std::isfinite(squeeze))
        return;
    const QPointF start = centre + QPointF(radius, 0.0);
    QPointF previous = start;
    const float step = float(ElectricSchemeGraphicsItem::CHORD_STEP);
    float angle = step;
    while (double(angle) <= TWO_PI) {
        // Each point is turned from the start point, not from the previous one, so the squeeze is
        // applied once per point instead of piling up from chord to chord.
        const QPointF round = turned(start - centre, double(angle), 1.0);
        const QPointF next = centre + QPointF(round.x(), round.y() * squeeze);
        chord(previous, next);
        previous = next;
        angle += step;
    }
    // The angle is summed in float, so rounding decides whether the last step still falls within 2
    // pi. If it does not, the outline is one step short and this chord closes it; a gap within the
    // tolerance gets no extra chord.
    if (length(previous - start) > TOLERANCE)
        chord(previous, start);
}

/// Arc through three points as chords in symbol coordinates; a straight line where the points do not
/// make an arc of at least one step.
template <class Emit> void arcChords(const Arc2d& arc, Emit chord)
{
    const QPointF p0 = arc.getFirstPoint();
    const QPointF p1 = arc.getSecondPoint();
    const QPointF p2 = arc.getThirdPoint();
    const QPointF c = arc.getCenter();
    // With two points coinciding there is no direction to measure at the middle point, so the arc
    // falls back to one line.
    if (length(p1 - p0) <= TOLERANCE || p1 == p2) {
        chord(p0, p2);
        return;
    }
    const QPointF d1 = p1 - p0;
    const QPointF d2 = p2 - p1;
    // The change of direction at the middle point is 0 when the path runs straight on and pi when
    // it doubles back. Either way the points are collinear and no circle passes through them: (0,
    // 0), (1, 0), (2, 0) gives one chord from the first to the last.
    const double turn = angleBetween(d1, d2);
    if (turn <= TOLERANCE || std::fabs(turn - M_PI) <= TOLERANCE) {
        chord(p0, p2);
        return;
    }
    const QPointF r0 = p0 - c;
    const QPointF r2 = p2 - c;
    const double alpha = angleBetween(r0, r2);
    if (!(alpha >= ElectricSchemeGraphicsItem::CHORD_STEP)) {
        // Too short for one step: the chord itself.
        chord(p0, p2);
        return;
    }
    // The sign of normal is the direction in which the three points are passed, the sign of spoke
    // the short way round from the first to the last radius. If they disagree, the arc takes the
    // long way. Centre (0, 0) with (1, 0), (-1, 0), (0, -1): normal is 2, spoke is -1, alpha is pi
    // / 2, so the sweep becomes 3 pi / 2. For a half circle spoke is about 0 and both ways are
    // equally long.
    const double normal = cross(d1, d2);
    const double spoke = cross(r0, r2);
    double sweep = alpha;
    if (std::fabs(spoke) > TOLERANCE && (spoke < 0) != (normal < 0))
        sweep = TWO_PI - alpha;
    // Rounding down and then dividing the sweep by the step count spreads the remainder evenly, so
    // the last chord ends on the third point. A sweep worth 10.7 steps gives 10 chords of 1.07
    // steps each. The check on alpha above keeps the count from being 0.
    const int steps = int(std::trunc(sweep / ElectricSchemeGraphicsItem::CHORD_STEP));
    QPointF previous = p0;
    for (int k = 1; k <= steps; ++k) {
        const QPointF next = c + turned(r0, sweep / steps * k, normal);
        chord(previous, next);
        previous = next;
    }
}

/// E brought into range once; the text is turned when it would read upside down.
bool upsideDown(float rotation)
{
    float e = rotation;
    if (e > 360.0f)
        e -= 360.0f;
    else if (e < -360.0f)
        e += 360.0f;
    // Both ranges describe the same directions, 90 to 225 degrees, once for positive and once for
    // negative angles, with the bounds included. 450 is first reduced to 90 and counts as upside
    // down; 270 does not.
    return (e >= 89.99999f && e <= 225.00001f) || (e >= -270.00001f && e <= -134.99999f);
}

// A point size is resolved against the resolution of the device being painted, so the same label
// would come out larger or smaller on a screen, a printer or an image. Fixing the size in pixels
// avoids that; a size that is not positive leaves the font as it is.
QFont pixelFont(const QFont& font)
{
    QFont f(font);
    const int pixels = QFontInfo(font).pixelSize();
    if (pixels > 0)
        f.setPixelSize(pixels);
    return f;
}

std::shared_ptr<ElectricLabel> labelCopy(const std::shared_ptr<ElectricLabel>& label)
{
    return label ? std::make_shared<ElectricLabel>(*label) : nullptr;
}

/// A label of the frozen drawing: its shown text becomes its expression too, so that a stored drawing
/// (which keeps expressions) shows the same text again.
std::shared_ptr<ElectricLabel> frozenLabel(std::shared_ptr<ElectricLabel> label)
{
    // The label is changed in place, so callers hand over one that belongs to the drawing, newly
    // made or cloned, never the scheme's own.
    if (label && label->getExpression() != label->getLabel())
        label->setExpression(label->getLabel());
    return label;
}

QPointF gp2d(const gp_Pnt& p)
{
    return QPointF(p.X(), p.Y());
}

} // namespace

// drawingScale has to be set before the body runs, since createGraphicsData multiplies the
// coordinates by it. The scheme pointer is shared, but the drawing is a snapshot: later changes to
// the scheme show only after createGraphicsData runs again.
ElectricSchemeGraphicsItem::ElectricSchemeGraphicsItem(std::shared_ptr<ElectricScheme> scheme, float widthFactor,
                                                       float drawingScale)
    : electricScheme(std::move(scheme)), widthFactor(widthFactor), drawingScale(drawingScale)
{
    empty = true;
    createGraphicsData();
    lineScale = 1.0f;
    lineWidth = 1.0f;
    color = QColor(0, 0, 0, 255);
}

// The base is constructed afresh because a QGraphicsItem cannot be copied. Only position and scale
// are carried over by hand; rotation, parent, flags and stacking value start at their defaults,
// and lineScale starts at 1. The scheme itself stays shared between both drawings.
ElectricSchemeGraphicsItem::ElectricSchemeGraphicsItem(const ElectricSchemeGraphicsItem& other)
    : QGraphicsItem(), electricScheme(other.electricScheme), projectionRect(other.projectionRect),
      originalRect(other.originalRect), transPoint(other.transPoint), wires(other.wires), wireStyles(other.wireStyles),
      nodes(other.nodes), blocks(other.blocks), blockStyles(other.blockStyles),
      electricElements(other.electricElements), empty(other.empty), lineWidth(other.lineWidth), lineScale(1.0f),
      color(other.color), widthFactor(other.widthFactor), drawingScale(other.drawingScale)
{
    // Label copies of their own: a label is a graphics item and must not be shared between drawings.
    for (ElectricElementGraphicsData& record : electricElements)
        for (std::shared_ptr<ElectricLabel>& label : record.labels)
            label = labelCopy(label);
    for (const std::shared_ptr<ElectricLabel>& label : other.electricLabels)
        electricLabels.append(labelCopy(label));
    setPos(other.pos());
    setScale(other.scale());
}

ElectricSchemeGraphicsItem::~ElectricSchemeGraphicsItem() = default;

// --- geometry ---

float ElectricSchemeGraphicsItem::getRectScale() const
{
    const float w = float(originalRect.width());
    const float h = float(originalRect.height());
    // Also a drawing extent that is not a number (damaged stored data) counts as degenerate.
    if (!(w >= 1e-5f) || !(h >= 1e-5f))
        return 1.0f;
    // The smaller factor wins, so the drawing keeps its proportions and does not stick out on
    // either axis. A 200 x 100 drawing in a 100 x 100 rectangle has factors 0.5 and 1 and is drawn
    // at 0.5.
    const float kw = float(projectionRect.width() / originalRect.width());
    const float kh = float(projectionRect.height() / originalRect.height());
    return std::min(kw, kh);
}

QPointF ElectricSchemeGraphicsItem::getInternalTranslation() const
{
    // Painting scales first and then adds this offset, so the drawing's centre lands on the
    // rectangle's centre. For a 200 x 100 drawing in a rectangle at (10, 10) of 100 x 100, the
    // scale is 0.5 and the offset (60, 60) - (50, 25) = (10, 35).
    return projectionRect.center() - originalRect.center() * double(getRectScale());
}

// Returns the area the fitted drawing covers, which can be smaller than the projection rectangle.
// A drawing without extent falls back to the projection rectangle, and if that is empty too the
// item has no area.
QRectF ElectricSchemeGraphicsItem::boundingRect() const
{
    const double k = getRectScale();
    QRectF fitted(0.0, 0.0, originalRect.width() * k, originalRect.height() * k);
    fitted.moveCenter(projectionRect.center());
    if (fitted.isValid() && !fitted.isEmpty())
        return fitted;
    if (projectionRect.isValid() && !projectionRect.isEmpty())
        return projectionRect;
    return QRectF();
}

bool ElectricSchemeGraphicsItem::resizeRect(QPointF from, QPointF to)
{
    // Both points are mapped before subtracting, so the drag is measured in item units even when
    // the item is moved, scaled or rotated.
    const QPointF delta = mapFromScene(to) - mapFromScene(from);
    const QPointF corner = projectionRect.bottomRight() + delta;
    if (!(corner.x() > projectionRect.left()) || !(corner.y() > projectionRect.top()))
        return false;
    // Has to come before projectionRect changes, because boundingRect depends on it and the scene
    // must still see the old area. A refused drag returns earlier and leaves the item untouched.
    prepareGeometryChange();
    projectionRect.setBottomRight(corner);
    update();
    return true;
}

bool ElectricSchemeGraphicsItem::resizeRect(QRectF rect)
{
    // Only the size of the mapped rectangle is used; the top-left corner of projectionRect stays
    // where it is.
    const QRectF mapped = mapRectFromScene(rect);
    prepareGeometryChange();
    projectionRect.setWidth(mapped.width());
    projectionRect.setHeight(mapped.height());
    update();
    return true;
}

// Takes the rectangle as it stands, in item coordinates; unlike the resizeRect methods it maps
// nothing and refuses nothing.
void ElectricSchemeGraphicsItem::setRect(QRectF rect)
{
    prepareGeometryChange();
    projectionRect = rect;
}

// Changes the extent from which scale and centring are worked out, without moving any stored line
// or label.
void ElectricSchemeGraphicsItem::setOriginalRect(const QRectF& rect)
{
    prepareGeometryChange();
    originalRect = rect;
}

// --- building the drawing ---

QPointF ElectricSchemeGraphicsItem::transformPoint(const QPointF& point,
                                                   const std::shared_ptr<ElectricElement>& element) const
{
    // Symbol coordinates have y pointing up, item coordinates y pointing down, and a mirrored
    // element also flips x. The point (2, 3) becomes (2, -3), or (-2, -3) when mirrored. The
    // drawing scale comes after the scene mapping so that it scales the element's placement too.
    const QPointF local(element->getVerticalMirror() ? -point.x() : point.x(), -point.y());
    return element->mapToScene(local) * double(drawingScale);
}

QPointF ElectricSchemeGraphicsItem::transformPoint(const gp_Pnt& point,
                                                   const std::shared_ptr<ElectricElement>& element) const
{
    return transformPoint(QPointF(point.X(), point.Y()), element);
}

// Wires and blocks are matched to their styles by index, so each style list has to be emptied
// together with its geometry.
void ElectricSchemeGraphicsItem::clearGraphicsData()
{
    wires.clear();
    wireStyles.clear();
    nodes.clear();
    blocks.clear();
    blockStyles.clear();
    electricElements.clear();
    electricLabels.clear();
}

// Lines and label positions come out in scaled scene coordinates, not yet shifted; calculateRect
// does the shift. An element without a symbol yields no lines but still yields its labels.
ElectricElementGraphicsData
ElectricSchemeGraphicsItem::elementRecord(const std::shared_ptr<ElectricElement>& element) const
{
    const double s = drawingScale;
    const std::shared_ptr<ElectricSymbol> symbol = element->getElectricSymbol();
    ElectricElementGraphicsData record;
    const ElectricPlacement placement = element->getPlacement();
    record.posX = placement.getPosition().x();
    record.posY = placement.getPosition().y();
    // The lines already carry the element's turn through mapToScene. The angle is kept for the
    // labels, which drawElementLabel turns when painting.
    record.rotation = placement.getRotationAngle();
    if (symbol) {
        gp_Pnt c = symbol->getCenterOfGravity();
        if (element->getVerticalMirror())
            c.SetX(-c.X());
        record.center = QPointF(s * c.X(), -s * c.Y());
    }
    record.boundingRect = element->boundingRect();
    // Every supported figure ends up here as straight pieces in symbol coordinates. Since each end
    // point is transformed by itself, curves of turned or mirrored elements need no handling of
    // their own.
    const auto line = [&](const QPointF& a, const QPointF& b) {
        record.lines.append(QLineF(transformPoint(a, element), transformPoint(b, element)));
    };
    const QList<std::shared_ptr<Figure2d>> figures = symbol ? symbol->getFigures() : QList<std::shared_ptr<Figure2d>>();
    for (const std::shared_ptr<Figure2d>& figure : figures) {
        if (!figure)
            continue;
        switch (figure->getType()) {
        case Figure2d::SEGMENT2D_TYPE: {
            const auto& segment = static_cast<const Segment2d&>(*figure);
            line(segment.getFirstPoint(), segment.getSecondPoint());
            break;
        }
        case Figure2d::CIRCLE2D_TYPE: {
            const auto& circle = static_cast<const Circle2d&>(*figure);
            circleChords(circle.getCenter(), double(circle.getRadius()), drawingScale, line);
            break;
        }
        case Figure2d::ELLIPSE2D_TYPE: {
            // Axis-parallel about its third point, as the symbol draws it.
            const auto& ellipse = static_cast<const Ellipse2d&>(*figure);
            const QPointF c = ellipse.getThirdPoint();
            // The half-width comes from the first point's x and the half-height from the second
            // point's y. Centre (5, 5) with (8, 5) and (5, 7) gives 3 and 2, so the squeeze is 2 /
            // 3. An ellipse without width is left out, which also avoids dividing by zero.
            const double rx = std::abs(c.x() - ellipse.getFirstPoint().x());
            const double ry = std::abs(c.y() - ellipse.getSecondPoint().y());
            if (rx > TOLERANCE)
                circleChords(c, rx, drawingScale, line, ry / rx);
            break;
        }
        case Figure2d::ARC2D_TYPE:
            arcChords(static_cast<const Arc2d&>(*figure), line);
            break;
        case Figure2d::RECTANGLE2D_TYPE: {
            const auto& rectangle = static_cast<const Rectangle2d&>(*figure);
            const QPointF a = rectangle.getFirstPoint();
            const QPointF b = rectangle.getSecondPoint();
            const QPointF corners[5] = {a, QPointF(a.x(), b.y()), b, QPointF(b.x(), a.y()), a};
            for (int i = 0; i < 4; ++i)
                line(corners[i], corners[i + 1]);
            break;
        }
        case Figure2d::POLYGON2D_TYPE: {
            const auto& polygon = static_cast<const Polygon2d&>(*figure);
            QList<QPointF> points = polygon.getPoints();
            // Repeating the first point makes the loop below draw the closing side. With fewer
            // than two points the loop does not run.
            if (polygon.isClosed() && !points.isEmpty())
                points.append(points.first());
            for (int i = 1; i < points.size(); ++i)
                line(points[i - 1], points[i]);
            break;
        }
        default:
            ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented for this kind of figure"));
            break;
        }
    }
    const QFont* customFont = element->getCustomFont();
    for (const std::shared_ptr<ElectricLabel>& original : element->getAllElectricLabels()) {
        if (!original)
            continue;
        // Works on a copy, so neither the frozen text nor the new position reaches the scheme's
        // own label.
        auto label = std::make_shared<ElectricLabel>(*original);
        label->setExpression(original->getLabel());
        label->setLabel(original->getLabel());
        // The horizontal offset is moved into the position before the offset is cleared; the other
        // order would lose it.
        label->setPosition(label->getPosition() + QPointF(label->getOffset().x(), 0.0));
        label->setOffset(QPointF(0.0, 0.0));
        // The font has to be in place before the width is measured for mirroring.
        if (customFont)
            label->setFont(*customFont);
        QPointF p = label->getPosition();
        // transformPoint negates x, so a mirrored label must be anchored at its far edge. A label
        // at x = 10 with width 4 is moved to 14 and lands at -14, covering -14 to -10, the mirror
        // image of 10 to 14.
        if (element->getVerticalMirror())
            p.rx() += label->boundingRect().width();
        label->setPosition(transformPoint(p, element));
        record.labels.append(label);
    }
    return record;
}

// Rebuilds the lists from scratch, so it can be run again. Without a scheme it returns early: the
// drawing is marked empty, but lists and rectangles keep what they held.
void ElectricSchemeGraphicsItem::createGraphicsData()
{
    empty = true;
    if (!electricScheme)
        return;
    const double s = drawingScale;
    const auto schemeNodes = electricScheme->getElectricNodes();
    // Held by value because visible groups are appended below; the scheme's own list must not
    // grow.
    QList<std::shared_ptr<ElectricElement>> schemeElements = electricScheme->getElectricElements();
    const auto schemeGroups = electricScheme->getElectricGroups();
    const auto schemeWires = electricScheme->getElectricWires();
    const auto schemeBlocks = electricScheme->getElectricBlocks();
    clearGraphicsData();

    for (const std::shared_ptr<ElectricWire>& wire : schemeWires) {
        if (!wire)
            continue;
        for (const std::shared_ptr<Segment>& segment : *wire->getSegments()) {
            if (!segment)
                continue;
            const gp_Pnt& a = segment->getFirstPoint();
            const gp_Pnt& b = segment->getLastPoint();
            // Wires are stored in scheme units with y up, hence the sign change: at scale 2 the
            // point (3, 4) becomes (6, -8).
            wires.append(QLineF(s * a.X(), -s * a.Y(), s * b.X(), -s * b.Y()));
            // One style per segment, not per wire, keeps this list parallel to wires; a skipped
            // segment adds to neither.
            wireStyles.append(wire->getLineStyle());
        }
        // An empty description shows nothing (the wire itself draws none either): no label for it.
        if (wire->canDrawDescription() && !wire->getDescription().isEmpty()) {
            auto description = std::make_shared<ElectricLabel>(wire->getDescription(), wire->getDescriptionFont());
            description->setPosition(wire->getLastPosition());
            electricLabels.append(frozenLabel(description));
        }
        if (wire->getDrawName() && wire->getNameLabel())
            electricLabels.append(frozenLabel(std::static_pointer_cast<ElectricLabel>(wire->getNameLabel()->clone())));
    }

    const double n = ElectricNode::nodeSize;
    for (const std::shared_ptr<ElectricNode>& node : schemeNodes) {
        if (!node || !node->isDrawable())
            continue;
        const Vec2f p = node->getPosition();
        // The second corner lies above the first because y is negated, and their midpoint is the
        // node's position. At scale 1 with size 2, a node at (5, 5) runs from (4, -4) to (6, -6),
        // centred on (5, -5).
        const QPointF topLeft(s * (p.x() - n / 2), -s * (p.y() - n / 2));
        nodes.append(QRectF(topLeft, QPointF(topLeft.x() + s * n, topLeft.y() - s * n)));
    }

    for (const std::shared_ptr<ElectricGroup>& group : schemeGroups)
        if (group && group->isVisible() && group->getElectricSymbol())
            schemeElements.append(group);
    // Groups with a symbol pass through the same filter and the same record building as single
    // elements. An element that belongs to a group gets no record of its own.
    for (const std::shared_ptr<ElectricElement>& element : qAsConst(schemeElements)) {
        if (!element || element->isGrouped() || !element->isVisible())
            continue;
        electricElements.append(elementRecord(element));
    }

    blocks.reserve(schemeBlocks.size());
    blockStyles.reserve(schemeBlocks.size());
    for (const std::shared_ptr<ElectricBlock>& block : schemeBlocks) {
        if (!block)
            continue;
        // Block rectangles are only scaled; unlike wires and nodes, their y is not negated.
        const QRectF r = block->getRect();
        blocks.append(QRectF(r.topLeft() * s, r.bottomRight() * s));
        blockStyles.append(block->getLineStyle());
    }

    for (const std::shared_ptr<ElectricLabel>& label : electricScheme->getElectricLabels())
        if (label)
            electricLabels.append(frozenLabel(std::static_pointer_cast<ElectricLabel>(label->clone())));

    addComplexElements();
    calculateRect();
    // One entry in any list is enough. While empty stays true, buildImage returns a null image.
    if (!wires.isEmpty() || !electricElements.isEmpty() || !electricLabels.isEmpty() || !blocks.isEmpty() ||
        !nodes.isEmpty())
        empty = false;
}

// Does nothing unless the scheme is a ComplexScheme. Each nested drawing is flattened into this
// drawing's own lists, so painting needs no access to the nested items.
void ElectricSchemeGraphicsItem::addComplexElements()
{
    const auto complex = std::dynamic_pointer_cast<ComplexScheme>(electricScheme);
    if (!complex)
        return;
    const double s = drawingScale;
    for (const std::shared_ptr<ComplexElement>& element : complex->getComplexElements()) {
        const std::shared_ptr<ComplexModel> model = element ? element->getComplexModel() : nullptr;
        const std::shared_ptr<ElectricSchemeGraphicsItem> inner = model ? model->getSchemeGraphicsItem() : nullptr;
        if (!inner)
            continue;
        // The inner drawing is in the element's item coordinates: its scene mapping places it.
        const auto mapped = [&](const QPointF& p) { return element->mapToScene(p) * s; };
        const float turn = float(element->QGraphicsItem::rotation());
        for (const QLineF& line : qAsConst(*inner->getWires()))
            wires.append(QLineF(mapped(line.p1()), mapped(line.p2())));
        // Styles are appended as a whole, so index matching holds only while the wire and style
        // lists, here and in the nested drawing, are equally long.
        wireStyles += *inner->getWireStyles();
        for (const QRectF& rect : qAsConst(*inner->getNodes()))
            nodes.append(QRectF(mapped(rect.topLeft()), mapped(rect.bottomRight())));
        for (const QRectF& rect : qAsConst(*inner->getBlocks()))
            blocks.append(QRectF(mapped(rect.topLeft()), mapped(rect.bottomRight())));
        blockStyles += *inner->getBlockStyles();
        for (const std::shared_ptr<ElectricLabel>& label : qAsConst(*inner->getElectricLabels())) {
            if (!label)
                continue;
            // A copy, because the label still belongs to the nested drawing and would otherwise be
            // moved there as well.
            auto copy = std::make_shared<ElectricLabel>(*label);
            // Free labels are kept in scheme units (y up) until calculateRect.
            const QPointF p = element->mapToScene(label->getPosition());
            // Negating y cancels the sign change in calculateRect. A mapped point (3, 4) at scale
            // 2 is stored as (3, -4) and becomes (6, 8) less the shift, just where a wire end
            // mapped to that point lands.
            copy->setPosition(QPointF(p.x(), -p.y()));
            copy->setRotation(label->getRotation() + turn);
            electricLabels.append(copy);
        }
        for (const ElectricElementGraphicsData& innerRecord : qAsConst(*inner->getElectricElements())) {
            ElectricElementGraphicsData record;
            record.lines.reserve(innerRecord.lines.size());
            for (const QLineF& line : innerRecord.lines)
                record.lines.append(QLineF(mapped(line.p1()), mapped(line.p2())));
            for (const std::shared_ptr<ElectricLabel>& label : innerRecord.labels) {
                if (!label)
                    continue;
                auto copy = std::make_shared<ElectricLabel>(*label);
                // Element labels, unlike free ones, are kept in scaled scene coordinates, so the
                // scaled mapping is used directly.
                copy->setPosition(mapped(label->getPosition()));
                copy->setRotation(label->getRotation() + turn);
                record.labels.append(copy);
            }
            electricElements.append(record);
        }
    }
}

// Changes the lists in place and therefore may run only once per filling: a second run would scale
// and flip the free labels again.
void ElectricSchemeGraphicsItem::calculateRect()
{
    const double s = drawingScale;
    const QRectF bounds = electricScheme ? electricScheme->getBoundingRect() : QRectF();
    const QPointF a = bounds.topLeft() * s;
    const QPointF b = bounds.bottomRight() * s;
    // Sorting the corners gives a width and height that are not negative even when the scheme's
    // rectangle is turned over.
    const QRectF scaled(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                        QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    transPoint = scaled.topLeft();
    originalRect = QRectF(0.0, 0.0, scaled.width(), scaled.height());
    const QPointF t = transPoint;
    for (QLineF& line : wires)
        line.translate(-t);
    for (QRectF& rect : blocks)
        rect.translate(-t);
    for (QRectF& rect : nodes)
        rect.translate(-t);
    for (ElectricElementGraphicsData& record : electricElements) {
        for (QLineF& line : record.lines)
            line.translate(-t);
        for (const std::shared_ptr<ElectricLabel>& label : record.labels)
            label->setPosition(label->getPosition() - t);
        for (QRectF& rect : record.ellipses)
            rect.translate(-t);
        for (QRectF& rect : record.rectangles)
            rect.translate(-t);
        record.center -= t;
    }
    for (const std::shared_ptr<ElectricLabel>& label : electricLabels) {
        const QPointF p = label->getPosition();
        // Free labels are scaled, flipped and shifted in one step. At scale 2 with a shift of (1,
        // -20), a label at (3, 4) goes to (6 - 1, 20 - 8) = (5, 12), and so does a wire end at (3,
        // 4).
        label->setPosition(QPointF(s * p.x() - t.x(), -t.y() - s * p.y()));
    }
    // Only an empty projection rectangle takes the drawing's size, giving a fit of 1; one already
    // set survives a rebuild.
    if (projectionRect.isEmpty())
        projectionRect = originalRect;
}

// --- painting ---

void ElectricSchemeGraphicsItem::drawElementLabel(QPainter* painter, const ElectricLabel& label, float recordRotation,
                                                  bool aboutCentre) const
{
    const double s = drawingScale;
    painter->save();
    painter->setFont(pixelFont(label.getFont()));
    const float total = label.getRotation() + recordRotation;
    if (aboutCentre) {
        // The image turns the label about its centre of gravity, then puts it at its position.
        const QPointF c = label.getPosition();
        painter->translate(c);
        painter->rotate(total);
        painter->translate(-c);
        painter->translate(label.getPosition());
    } else {
        painter->translate(label.getPosition());
        painter->rotate(total);
    }
    if (upsideDown(total)) {
        // The half turn is made about the middle of the text, so it stays on the same area: for a
        // 40 x 10 label the corner (0, 0) moves to (40, 10). The size includes the drawing scale
        // because the painter is not scaled until afterwards.
        const QSizeF half = label.boundingRect().size() * s / 2.0;
        painter->translate(half.width(), half.height());
        painter->rotate(180.0);
        painter->translate(-half.width(), -half.height());
    }
    // The text is laid out in its unscaled rectangle and shrunk by the painter, so line breaks do
    // not depend on the drawing scale.
    const double k = double(ElectricLabel::labelScale) * s;
    painter->scale(k, k);
    painter->drawText(label.unscaledBoundingRect(), int(label.getTextAlignment()) | Qt::TextWordWrap, label.getLabel());
    painter->restore();
}

void ElectricSchemeGraphicsItem::drawFreeLabel(QPainter* painter, ElectricLabel& label) const
{
    const double s = drawingScale;
    painter->save();
    painter->setFont(pixelFont(label.getFont()));
    // The label turns about its centre of gravity. With rotation 0 the two translations simply add
    // up to its position.
    const QPointF c = gp2d(label.getCenterOfGravity());
    painter->translate(c);
    painter->rotate(label.getRotation());
    painter->translate(label.getPosition() - c);
    const double k = double(ElectricLabel::labelScale) * s;
    painter->scale(k, k);
    painter->drawText(label.unscaledBoundingRect(), int(label.getTextAlignment()) | Qt::TextWordWrap, label.getLabel());
    painter->restore();
}

// Expects a painter already set to drawing coordinates; paint and buildImage each prepare their
// own. Later items cover earlier ones: nodes lie over wires, and blocks come last.
void ElectricSchemeGraphicsItem::drawData(QPainter* painter, const QPen& pen, bool labelsAboutCentre) const
{
    painter->save();
    for (int i = 0; i < wires.size(); ++i) {
        QPen styled(pen);
        // A wire without a matching style keeps the style of the pen passed in.
        if (i < wireStyles.size())
            styled.setStyle(wireStyles[i]);
        painter->setPen(styled);
        painter->drawLine(wires[i]);
    }
    painter->setPen(pen);
    painter->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    for (const QRectF& node : nodes)
        painter->drawEllipse(node);
    // Without this reset the block rectangles would be filled with the black meant for the nodes.
    painter->setBrush(Qt::NoBrush);
    for (const ElectricElementGraphicsData& record : electricElements) {
        painter->setPen(pen);
        painter->drawLines(record.lines);
        for (const std::shared_ptr<ElectricLabel>& label : record.labels)
            if (label)
                drawElementLabel(painter, *label, record.rotation, labelsAboutCentre);
    }
    painter->setPen(pen);
    for (const std::shared_ptr<ElectricLabel>& label : electricLabels)
        if (label)
            drawFreeLabel(painter, *label);
    for (int i = 0; i < blocks.size(); ++i) {
        QPen styled(pen);
        if (i < blockStyles.size())
            styled.setStyle(blockStyles[i]);
        painter->setPen(styled);
        painter->drawRect(blocks[i]);
    }
    painter->restore();
}

void ElectricSchemeGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const float fit = getRectScale();
    // In a scene, the horizontal scale of the first view counts, or 1 if there is no view;
    // lineScale is used only outside a scene. A factor that is zero, negative or not a number is
    // replaced by 1.
    float zoom = lineScale;
    if (QGraphicsScene* shown = scene())
        zoom = shown->views().isEmpty() ? 1.0f : float(shown->views().first()->transform().m11());
    if (!(zoom > 0.0f))
        zoom = 1.0f;
    const float itemScale = float(scale());
    // Dividing by every scale the painter will apply keeps the line equally wide at any zoom. With
    // item scale 2, fit 0.5 and zoom 4, a width of 1 becomes 0.25, which those scales bring back
    // to 1.
    const float width = float(widthFactor * lineWidth / (itemScale * fit)) / zoom;
    QPen pen(color);
    // A fit of 0 makes the width infinite; 0 is used instead, which Qt draws as a one-pixel line.
    pen.setWidthF(std::isfinite(width) ? double(width) : 0.0);

    bool bitmap = false;
    // The setting is read only while drawingMode is off; with it on, the drawing is always made of
    // vectors.
    if (!Sheet::drawingMode)
        bitmap = Settings::getInstance()
                     ->getValue(QStringLiteral("Sheets/Print(or export to PDF) projection as a bitmap"))
                     .toBool();
    if (!bitmap) {
        painter->save();
        // Translation comes before scaling because the offset is given in item units, not in
        // drawing units.
        painter->translate(getInternalTranslation());
        painter->scale(fit, fit);
        drawData(painter, pen, false);
        painter->restore();
        return;
    }
    const QImage image = buildImage();
    if (image.isNull()) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Nie udalo sie utworzyc QImage. Schemat zostanie narysowany bezposrednio"));
        // The flag sends the nested call down the vector branch; without it paint would fail on
        // the image again and call itself without end. Resetting to false restores the previous
        // state, since this point is reached only with the flag off.
        Sheet::drawingMode = true;
        paint(painter, option, widget);
        Sheet::drawingMode = false;
        return;
    }
    painter->save();
    painter->translate(getInternalTranslation());
    // Undoes the item scale and the factor 5 contained in the image, leaving just the fit. With
    // item scale 2 and fit 0.5 a width of 100 becomes 500 pixels, then 100 and finally 50, which
    // is 100 * 0.5.
    painter->scale(1.0 / itemScale, 1.0 / itemScale);
    painter->scale(0.2, 0.2);
    painter->drawImage(QPointF(0.0, 0.0), image);
    painter->restore();
}

QImage ElectricSchemeGraphicsItem::buildImage()
{
    if (empty)
        return QImage();
    // The image has five pixels per scene unit, so it stays sharp when enlarged or printed.
    const float k = float(scale()) * getRectScale() * 5.0f;
    QRectF rect = originalRect;
    const QPointF centre = rect.center();
    rect.setWidth(rect.width() * k);
    rect.setHeight(rect.height() * k);
    rect.moveCenter(centre);
    const double w = std::trunc(rect.width() + 20.0);
    const double h = std::trunc(rect.height() + 20.0);
    // A drawing too large for one bitmap is drawn as vectors instead.
    if (!(w >= 1.0 && h >= 1.0) || w * h > 512.0 * 1024.0 * 1024.0 / 4.0 || w > 32767.0 || h > 32767.0)
        return QImage();
    // Here the image has at most 134,217,728 pixels, 512 MiB at four bytes each: 20000 x 6000
    // passes, 20000 x 7000 was turned down above. If memory cannot be obtained the image is null,
    // and paint falls back to vectors.
    QImage image(int(w), int(h), QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // A new QImage holds undefined pixels, so it has to be made transparent before drawing.
    image.fill(QColor(0, 0, 0, 0));
    QPainter painter(&image);
    QPen pen(QColor(0, 0, 0, 255));
    // The painter's scale k cancels out, leaving 5 * lineWidth * widthFactor pixels. With both at
    // 1 and k = 2.5 the pen is 2 wide and covers 5 pixels, which paint's factor 0.2 reduces to 1.
    pen.setWidthF(double(lineWidth * 5.0f / k * widthFactor));
    painter.scale(k, k);
    drawData(&painter, pen, true);
    painter.end();
    return image;
}
