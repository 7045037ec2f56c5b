/*
 * Keeps two descriptions of an element in step: its placement in scheme coordinates, where y grows
 * upwards, and the position and rotation of the Qt item, where y grows downwards.
 * getTransformation supplies the matrix for mapping points both ways, and rebuildBoundingRect
 * gives the item the same turning centre so that Qt's drawing agrees with it. Nodes hold scheme
 * positions of their own, so a move that should carry them has to translate them as well. The
 * rectangle and shape are cached and need a rebuild after a change of symbol, labels or mirror.
 */
#include "core/model/geometry/geometry.h"
#include "core/model/geometry/vec3f.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/models/figures/temporaryfigure.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemestyler.h"

#include <QPainter>
#include <QTransform>

#include <gp_Ax1.hxx>

#include <algorithm>

// Geometry of an element: symbol coordinates to scheme coordinates through mirror, turn about the
// symbol's centre and placement; moves that carry the nodes along; snap points; rectangle and painting.

namespace {
// Radians per degree with the sign reversed: placement angles grow clockwise, as Qt rotation does,
// while a turn about +Z runs counter-clockwise in y-up coordinates. 90 becomes about -1.5708.
constexpr float DEGREE = -0.017453292f;

gp_Trsf turnAbout(const gp_Pnt& centre, float degrees)
{
    gp_Trsf r;
    r.SetRotation(gp_Ax1(centre, gp_Dir(0, 0, 1)), double(degrees * DEGREE));
    return r;
}

/// Label item rotation plus element rotation, wrapped once, decides whether text would read upside down.
bool flippedAt(float sum)
{
    // One wrap is enough for sums between -720 and 720. Both ranges describe the same arc, 360
    // degrees apart: 270 + 180 = 450 wraps to 90 and flips, -270 flips too, 270 and -90 do not.
    // The limit just below 90 catches sums that rounding leaves slightly short.
    float b = sum;
    if (b > 360.0f)
        b -= 360.0f;
    else if (b <= -360.0f)
        b += 360.0f;
    return (b >= 89.99999f && b <= 225.00001f) || (b >= -270.00001f && b <= -134.99999f);
}
} // namespace

bool ElectricElement::labelFlipped(float itemRotation, float labelRotation)
{
    return flippedAt(itemRotation + labelRotation);
}

// The factors apply from right to left: mirror, turn, placement. With the centre at (0, 0), a
// mirror, 90 degrees and placement (10, 5), the point (1, 0) goes to (-1, 0), then (0, 1), then
// (10, 6).
gp_Trsf ElectricElement::getTransformation() const
{
    gp_Pnt c = electricSymbol ? electricSymbol->getCenterOfGravity() : gp_Pnt(0, 0, 0);
    // The mirror acts before the turn, so the turn must be about the mirrored centre.
    if (verticalMirror)
        c.SetX(-c.X());
    gp_Trsf t;
    t.SetTranslation(gp_Vec(placement.x(), placement.y(), 0.0));
    gp_Trsf result = t * turnAbout(c, placement.getRotationAngle());
    if (verticalMirror) {
        gp_Trsf m;
        m.SetValues(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0);
        result = result * m;
    }
    return result;
}

QPointF ElectricElement::mapToGlobal(const QPointF& p) const
{
    gp_Pnt q(p.x(), p.y(), 0.0);
    q.Transform(getTransformation());
    return QPointF(q.X(), q.Y());
}

QPointF ElectricElement::mapFromGlobal(const QPointF& p) const
{
    QPointF q = p;
    reversePlacementTransformation(q);
    return q;
}

void ElectricElement::reversePlacementTransformation(QPointF& p) const
{
    gp_Pnt q(p.x(), p.y(), 0.0);
    reversePlacementTransformation(q);
    p = QPointF(q.X(), q.Y());
}

void ElectricElement::reversePlacementTransformation(gp_Pnt& p) const
{
    p.Transform(getTransformation().Inverted());
}

void ElectricElement::setPlacement(const ElectricPlacement& value)
{
    placement = value;
    // Scheme y and scene y run in opposite directions, hence the sign; the angle passes unchanged
    // because DEGREE already carries the reversal.
    setPos(placement.x(), -placement.y());
    QGraphicsItem::setRotation(placement.getRotationAngle());
}

void ElectricElement::setPosition(const QPointF& p)
{
    placement.setPosition(Vec2f(float(p.x()), float(p.y())));
    setPos(p.x(), -p.y());
}

void ElectricElement::translate(const Vec2f& d, bool)
{
    for (const auto& node : connectedNodes)
        if (node)
            node->translate(d, true);
    translateTotal(d);
}

void ElectricElement::translateTotal(const Vec2f& d)
{
    placement.setPosition(placement.getPosition() + d);
    setPos(placement.x(), -placement.y());
}

void ElectricElement::rotate(float delta)
{
    // One wrap suffices while delta stays within -360 to 360: 350 + 20 gives 10. Exactly 360 is
    // kept as it is.
    float a = placement.getRotationAngle() + delta;
    if (a > 360.0f)
        a -= 360.0f;
    else if (a < -360.0f)
        a += 360.0f;
    placement.setRotationAngle(a);
    if (electricSymbol) {
        gp_Pnt pivot = electricSymbol->getCenterOfGravity();
        if (verticalMirror)
            pivot.SetX(-pivot.X());
        // Adding the placement gives the point that getTransformation keeps fixed when the angle
        // changes. Nodes turn about it by delta, not by the new total, since their positions
        // already contain the earlier turns.
        pivot.SetX(pivot.X() + placement.x());
        pivot.SetY(pivot.Y() + placement.y());
        pivot.SetZ(0.0);
        for (const auto& node : connectedNodes) {
            if (!node)
                continue;
            const gp_Pnt old(node->x(), node->y(), 0.0);
            gp_Pnt turned = old;
            Geometry::rotatePointAroundPoint(turned, pivot, delta * DEGREE, Vec3f(0, 0, 1));
            node->translate(Vec2f(float(turned.X() - old.X()), float(turned.Y() - old.Y())), true);
        }
    }
    QGraphicsItem::setRotation(a);
}

void ElectricElement::setVerticalMirror(bool value)
{
    if (value == verticalMirror)
        return;
    // Must be taken before the flag changes, because the rectangle depends on it.
    const QPointF c0 = globalBoundingRect().center();
    verticalMirror = value;
    rebuildBoundingRect();
    if (electricSymbol && !connectedNodes.isEmpty()) {
        const auto positions = electricSymbol->getNodePositions();
        const gp_Trsf t = getTransformation();
        // Node i belongs to symbol position i, so the order of both lists matters; a surplus in
        // either list is skipped here.
        const int pairs = std::min(positions.size(), connectedNodes.size());
        for (int i = 0; i < pairs; ++i) {
            const auto& node = connectedNodes.at(i);
            if (!node)
                continue;
            gp_Pnt mapped(positions.at(i).x(), positions.at(i).y(), 0.0);
            mapped.Transform(t);
            node->translate(Vec2f(float(mapped.X() - node->x()), float(mapped.Y() - node->y())), false);
        }
    }
    // Undoes the sideways jump of the flip. An unturned symbol from 0 to 20 without labels, placed
    // at x = 10, has its scene centre go from 20 to 0, so the element moves by 20 and covers 10 to
    // 30 again. The nodes move along.
    const QPointF c1 = globalBoundingRect().center();
    translate(Vec2f(float(c0.x() - c1.x()), float(-(c0.y() - c1.y()))), false);
}

void ElectricElement::applyRotationPermanent()
{
    if (!electricSymbol)
        return;
    const float a = placement.getRotationAngle();
    // Built from the angle before it is reset. The loop then writes into the symbol's own figures,
    // so another element sharing this symbol sees them turned as well.
    const gp_Trsf r = turnAbout(electricSymbol->getCenterOfGravity(), a);
    placement.setRotationAngle(0.0f);
    for (const auto& figure : electricSymbol->getFigures())
        for (QPointF* p : figure->as_points()) {
            gp_Pnt q(p->x(), p->y(), 0.0);
            q.Transform(r);
            *p = QPointF(q.X(), q.Y());
        }
}

void ElectricElement::updateAltGridSnapPoints()
{
    if (!electricSymbol)
        return;
    // The points stay in symbol coordinates, so moving the element needs no new call, whereas
    // changing its figures does. Figure points serve only when the symbol has no node positions.
    altGridSnapPoints.clear();
    for (const Vec2f& p : electricSymbol->getNodePositions())
        altGridSnapPoints.insert(QPointF(p.x(), p.y()));
    if (!altGridSnapPoints.isEmpty())
        return;
    for (const auto& figure : electricSymbol->getFigures()) {
        switch (figure->getType()) {
        case Figure2d::SEGMENT2D_TYPE: {
            const auto s = std::static_pointer_cast<Segment2d>(figure);
            altGridSnapPoints.insert(s->getFirstPoint());
            altGridSnapPoints.insert(s->getSecondPoint());
            break;
        }
        case Figure2d::CIRCLE2D_TYPE:
            altGridSnapPoints.insert(std::static_pointer_cast<Circle2d>(figure)->getCenter());
            break;
        case Figure2d::ARC2D_TYPE: {
            const auto a = std::static_pointer_cast<Arc2d>(figure);
            altGridSnapPoints.insert(a->getFirstPoint());
            altGridSnapPoints.insert(a->getThirdPoint());
            break;
        }
        case Figure2d::RECTANGLE2D_TYPE: {
            const auto r = std::static_pointer_cast<Rectangle2d>(figure);
            const QPointF a = r->getFirstPoint();
            const QPointF b = r->getSecondPoint();
            for (const QPointF& p : {a, b, QPointF(a.x(), b.y()), QPointF(b.x(), a.y())})
                altGridSnapPoints.insert(p);
            break;
        }
        case Figure2d::POLYGON2D_TYPE:
            for (const QPointF& p : std::static_pointer_cast<Polygon2d>(figure)->getPoints())
                altGridSnapPoints.insert(p);
            break;
        default:
            break;
        }
    }
}

QSet<QPointF> ElectricElement::getGridSnapPoints() const
{
    if (!connectedNodes.isEmpty())
        return ElectricComponent::getGridSnapPoints();
    QSet<QPointF> points;
    if (!electricSymbol)
        return points;
    const gp_Trsf t = getTransformation();
    for (const QPointF& p : altGridSnapPoints) {
        gp_Pnt q(p.x(), p.y(), 0.0);
        q.Transform(t);
        points.insert(QPointF(q.X(), q.Y()));
    }
    return points;
}

void ElectricElement::rebuildBoundingRect()
{
    // Qt requires this call before the value behind boundingRect changes; otherwise the scene's
    // index may keep the old area. Without a symbol the rectangle and shape end up empty.
    prepareGeometryChange();
    shapePath = QPainterPath();
    boundingRectangle = QRectF(0, 0, 0, 0);
    labelRects.clear();
    if (!electricSymbol)
        return;
    electricSymbol->rebuildBoundingRect();
    QRectF r = electricSymbol->boundingRect();
    // Negating x swaps the sides: a span from -2 to 10 becomes -10 to 2, with the old right edge
    // as the new left so that the width stays positive.
    if (verticalMirror)
        r = QRectF(QPointF(-r.right(), r.top()), QPointF(-r.left(), r.bottom()));
    boundingRectangle = r;
    symbolRect = r;
    shapePath.addRect(r);
    const float itemRotation = float(QGraphicsItem::rotation());
    for (const auto& label : getAllElectricLabels()) {
        const QRectF lr = label->boundingRect();
        QTransform t;
        t.translate(label->getPosition().x(), -label->getPosition().y());
        t.rotate(label->getRotation());
        // The half turn is about the label's own centre, so the text becomes readable without
        // leaving its area. paint makes the same kind of half turn.
        if (labelFlipped(itemRotation, label->getRotation())) {
            t.translate(lr.center().x(), lr.center().y());
            t.rotate(180);
            t.translate(-lr.center().x(), -lr.center().y());
        }
        QRectF mapped = t.mapRect(lr);
        if (verticalMirror)
            mapped = QRectF(QPointF(-mapped.right(), mapped.top()), QPointF(-mapped.left(), mapped.bottom()));
        labelRects.append(mapped);
        boundingRectangle = boundingRectangle.united(mapped);
        shapePath.addRect(mapped);
    }
    gp_Pnt c = electricSymbol->getCenterOfGravity();
    if (verticalMirror)
        c.SetX(-c.X());
    // Qt now turns the item about the same point as getTransformation; with another origin the
    // drawing and the mapped points would part as soon as the angle is not 0.
    setTransformOriginPoint(c.X(), -c.Y());
}

QPainterPath ElectricElement::shape() const
{
    return shapePath;
}

QPointF ElectricElement::getIDPosition() const
{
    const QRectF r = boundingRect();
    return QPointF(r.right(), r.center().y());
}

void ElectricElement::select()
{
    ElectricComponent::select();
    // Covers the element's own label list; ElectricGroup passes the state on to its count label in
    // its override.
    for (const auto& label : labels)
        label->setParentSelected(true);
}

void ElectricElement::unselect()
{
    ElectricComponent::unselect();
    for (const auto& label : labels)
        label->setParentSelected(false);
}

void ElectricElement::show()
{
    ElectricComponent::show();
    for (const auto& node : connectedNodes)
        if (node)
            node->show();
}

void ElectricElement::hide()
{
    ElectricComponent::hide();
    for (const auto& node : connectedNodes)
        if (node)
            node->hide();
}

bool ElectricElement::importDXF(const QString& path, QList<std::shared_ptr<Figure2d>>& figures)
{
    if (!electricSymbol)
        return false;
    const bool read = electricSymbol->importDXF(path, figures);
    rebuildBoundingRect();
    return read;
}

void ElectricElement::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // The qualified call asks for the Qt flag alone. A grouped element draws nothing, as its group
    // paints a symbol in its place.
    if (!QGraphicsItem::isVisible() || grouped)
        return;
    const QColor color = hilighted  ? ElectricSchemeStyler::getHilightedColor(type)
                         : selected ? ElectricSchemeStyler::getSelectedColor(type)
                                    : ElectricSchemeStyler::getNormalColor(type);
    QPen pen(color);
    pen.setWidth(0);
    painter->setPen(pen);
    if (electricSymbol) {
        if (verticalMirror) {
            painter->save();
            // The argument true combines the mirror with the current painter transform, so it acts
            // in item coordinates. The restore before the labels keeps their text from coming out
            // reversed.
            painter->setWorldTransform(QTransform(-1, 0, 0, 1, 0, 0), true);
            electricSymbol->paint(painter, option, widget);
            painter->restore();
        } else {
            electricSymbol->paint(painter, option, widget);
        }
    }
    if (labelsVisible) {
        const float itemRotation = float(QGraphicsItem::rotation());
        for (const auto& label : getAllElectricLabels()) {
            const QRectF r = label->boundingRect();
            const QPointF p = label->getPosition();
            painter->save();
            // Text is moved to the mirrored side, not mirrored. For an unturned label with its
            // rectangle starting at 0, x 10 and width 30 give -40, so it covers -40 to -10 instead
            // of 10 to 40.
            painter->translate(verticalMirror ? QPointF(-p.x() - r.width(), -p.y()) : QPointF(p.x(), -p.y()));
            painter->rotate(label->QGraphicsItem::rotation());
            if (labelFlipped(itemRotation, float(label->QGraphicsItem::rotation()))) {
                painter->translate(r.center());
                painter->rotate(180);
                painter->translate(-r.center());
            }
            if (customFont) {
                const QFont own = label->getFont();
                label->setFont(*customFont);
                label->paint(painter, option, widget);
                label->setFont(own);
            } else {
                label->paint(painter, option, widget);
            }
            painter->restore();
        }
    }
    for (TemporaryFigure* figure : temporaryFigures)
        if (figure && figure->isVisible() && electricSymbol)
            electricSymbol->drawFigure(figure->figure, painter);
    if (ElectricScheme::drawBoundings || drawAllNodes) {
        painter->setPen(ElectricSchemeStyler::getStandardPen(Qt::yellow));
        painter->setBrush(Qt::NoBrush);
    }
    if (ElectricScheme::drawBoundings)
        painter->drawRect(boundingRect());
    if (drawAllNodes && electricSymbol) {
        const float n = ElectricNode::nodeSize;
        // In draw mode the circles shrink as the scale grows: at 120 e is half of n and is used,
        // at 30 it is twice n and n is used.
        const float e = n / (getSceneScale() / 60.0f);
        const float radius = (ElectricScheme::drawMode && e <= n) ? e : n;
        for (const Vec2f& p : electricSymbol->getComplexNodePositions())
            painter->drawEllipse(QPointF(p.x(), -p.y()), radius, radius);
    }
}
