/*
 * Paints the symbol's figures and derives two cached shapes from the same list, the bounding
 * rectangle and the painter path. paint passes each visible figure to drawFigure, which picks the
 * drawing call by figure type. Arcs and polygons are cut into edges for a callback, which either
 * draws the line or adds it to the path. Both caches hold what their last rebuild found, so
 * rebuild them after figures change. Hidden figures are not painted but still count in both
 * caches.
 */
#include "core/model/models/electricsymbol.h"

#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/ellipse2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/models/figures/segment2d.h"
#include "system/logger/emessage.h"

#include <QPainter>

#include <gp_Ax1.hxx>
#include <gp_Vec.hxx>

#include <cmath>

// How a symbol turns its figures into lines and outlines. Points (x, y) are drawn at (x, -y).

namespace {
constexpr double TOLERANCE = 1e-5;
// A full turn at this step would take 64 chords; arcChords widens the step a little so that a
// whole number of chords fits.
constexpr double CHORD_ANGLE = M_PI / 32.0;

QPointF painted(const QPointF& p)
{
    return QPointF(p.x(), -p.y());
}

gp_Pnt point3(const QPointF& p)
{
    return gp_Pnt(p.x(), p.y(), 0.0);
}

// The flipped centre is (x, -y), so the top edge lies at -y - r: centre (10, 5) with radius 2
// gives left 8, top -7, width and height 4.
QRectF circleRect(const Circle2d& c)
{
    const double r = c.getRadius();
    return QRectF(c.getCenter().x() - r, -c.getCenter().y() - r, 2 * r, 2 * r);
}

// Uses the x offset of the first point and the y offset of the second as half-axes. They keep
// their sign, so width or height can be negative; topLeft and bottomRight are still opposite
// corners, which is enough for rebuildBoundingRect.
QRectF ellipseRect(const Ellipse2d& e)
{
    const QPointF c = e.getThirdPoint();
    const double dx = float(c.x() - e.getFirstPoint().x());
    const double dy = float(c.y() - e.getSecondPoint().y());
    return QRectF(QPointF(c.x() - dx, -c.y() - dy), QPointF(c.x() + dx, -c.y() + dy));
}

QRectF rectangleRect(const Rectangle2d& r)
{
    return QRectF(QPointF(r.getFirstPoint().x(), -r.getSecondPoint().y()),
                  QPointF(r.getSecondPoint().x(), -r.getFirstPoint().y()));
}

/// Polygon edges in order, the closing edge included when the polygon is closed.
template <class Visit> void polygonEdges(const Polygon2d& polygon, Visit visit)
{
    const QList<QPointF> points = polygon.getPoints();
    for (int i = 1; i < points.size(); ++i)
        visit(painted(points.at(i - 1)), painted(points.at(i)));
    // The empty test protects last() and first(). A closed polygon of one point yields a single
    // edge of zero length.
    if (polygon.isClosed() && !points.isEmpty())
        visit(painted(points.last()), painted(points.first()));
}
} // namespace

// Hands visit consecutive chords from start to end, already flipped for drawing, and returns false
// when it visited none. Curved arcs are turned about the stored centre, so that centre must match
// the three points.
template <class Visit> bool ElectricSymbol::arcChords(const std::shared_ptr<Figure2d>& figure, Visit visit)
{
    const auto arc = std::static_pointer_cast<Arc2d>(figure);
    const gp_Pnt p1 = point3(arc->getFirstPoint());
    const gp_Pnt p2 = point3(arc->getSecondPoint());
    const gp_Pnt p3 = point3(arc->getThirdPoint());
    const gp_Pnt c = point3(arc->getCenter());
    // gp_Vec::Angle raises on a null vector, so coinciding points become a straight line before
    // any angle is taken. The negated comparison also catches NaN.
    if (!(p1.Distance(p2) > TOLERANCE) || p2.Distance(p3) == 0.0) {
        visit(painted(arc->getFirstPoint()), painted(arc->getThirdPoint()));
        return true;
    }
    const gp_Vec d1(p1, p2);
    const gp_Vec d2(p2, p3);
    const double turn = d1.Angle(d2);
    // No turn, or a full reversal, at the middle point means the three points lie on one line.
    // Past here d1 x d2 has a usable direction for the rotation axis.
    if (turn <= TOLERANCE || turn >= M_PI - TOLERANCE) {
        visit(painted(arc->getFirstPoint()), painted(arc->getThirdPoint()));
        return true;
    }
    const gp_Vec r1(c, p1);
    const gp_Vec r3(c, p3);
    if (r1.Magnitude() <= gp::Resolution() || r3.Magnitude() <= gp::Resolution())
        return false;
    double sweep = float(r1.Angle(r3));
    if (!std::isfinite(sweep) || sweep < CHORD_ANGLE)
        return false;
    const gp_Vec k1 = d1.Crossed(d2);
    const gp_Vec k3 = r1.Crossed(r3);
    // r1 x r3 points along the short way round, d1 x d2 along the way through the middle point. If
    // they oppose, the arc is the long one: (1, 0), (0, 1), (0, -1) about the origin gives -z
    // against +z, so π/2 becomes 3π/2. Near a half turn r1 x r3 is too small to compare.
    if (k3.Magnitude() > TOLERANCE && std::fabs(k1.Angle(k3) - M_PI) <= TOLERANCE)
        sweep = 2 * M_PI - sweep;
    const int count = int(sweep / CHORD_ANGLE);
    if (count < 1)
        return false;
    const gp_Ax1 axis(gp::Origin(), gp_Dir(k1));
    QPointF previous = painted(arc->getFirstPoint());
    for (int i = 1; i <= count; ++i) {
        // Each point is turned from r1 afresh, so rounding does not pile up and the last chord
        // ends at the full sweep. A sweep of 1 radian gives 10 chords of 0.1 each.
        const gp_Vec turned = r1.Rotated(axis, i * (sweep / count));
        const QPointF q(c.X() + turned.X(), c.Y() + turned.Y());
        visit(previous, painted(q));
        previous = painted(q);
    }
    return true;
}

QRectF ElectricSymbol::boundingRect() const
{
    return boundingRectangle;
}

void ElectricSymbol::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    for (const auto& figure : figures) {
        if (!figure->isVisible())
            continue;
        // save and restore keep the selection pen from leaking into the next figure.
        painter->save();
        if (figure->isSelected()) {
            QPen pen(QColor(0, 0, 255, 255));
            pen.setWidth(0);
            painter->setPen(pen);
        }
        drawFigure(figure, painter);
        painter->restore();
    }
}

void ElectricSymbol::drawFigure(const std::shared_ptr<Figure2d>& figure, QPainter* painter) const
{
    if (!figure || !painter)
        return;
    switch (figure->getType()) {
    case Figure2d::SEGMENT2D_TYPE: {
        const auto s = std::static_pointer_cast<Segment2d>(figure);
        painter->drawLine(painted(s->getFirstPoint()), painted(s->getSecondPoint()));
        break;
    }
    case Figure2d::CIRCLE2D_TYPE: {
        const auto c = std::static_pointer_cast<Circle2d>(figure);
        if (c->getRadius() > TOLERANCE)
            painter->drawEllipse(circleRect(*c));
        break;
    }
    case Figure2d::ELLIPSE2D_TYPE:
        painter->drawEllipse(ellipseRect(*std::static_pointer_cast<Ellipse2d>(figure)));
        break;
    case Figure2d::ARC2D_TYPE:
        arcChords(figure, [painter](const QPointF& a, const QPointF& b) { painter->drawLine(a, b); });
        break;
    case Figure2d::RECTANGLE2D_TYPE:
        painter->drawRect(rectangleRect(*std::static_pointer_cast<Rectangle2d>(figure)));
        break;
    case Figure2d::POLYGON2D_TYPE:
        polygonEdges(*std::static_pointer_cast<Polygon2d>(figure),
                     [painter](const QPointF& a, const QPointF& b) { painter->drawLine(a, b); });
        break;
    default:
        ZOK_LOG(EMessage::INFO, QStringLiteral("Drawing method not defined for this type"));
        break;
    }
}

void ElectricSymbol::rebuildBoundingRect()
{
    QList<QPointF> points;
    for (const auto& figure : figures) {
        for (QPointF* p : figure->as_points())
            points.append(painted(*p));
        // as_points gives just the centre of a circle, so its four extremes are added here.
        if (figure->getType() == Figure2d::CIRCLE2D_TYPE) {
            const auto c = std::static_pointer_cast<Circle2d>(figure);
            const double x = c->getCenter().x();
            const double y = c->getCenter().y();
            const double r = c->getRadius();
            points << QPointF(x + r, -y) << QPointF(x - r, -y) << QPointF(x, -(y + r)) << QPointF(x, -(y - r));
        } else if (figure->getType() == Figure2d::ELLIPSE2D_TYPE) {
            // Its points are the centre and one end of each half-axis: the other ends count too, or the
            // drawing reaches beyond the item's rectangle and a rendering of the scene cuts it off.
            const QRectF r = ellipseRect(*std::static_pointer_cast<Ellipse2d>(figure));
            points << r.topLeft() << r.bottomRight();
        }
    }
    // Qt requires this call before the bounding rectangle changes, so that the scene can keep its
    // index of items right.
    prepareGeometryChange();
    if (points.isEmpty()) {
        boundingRectangle = QRectF(0, 0, 0, 0);
        return;
    }
    double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
    for (const QPointF& p : points) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    boundingRectangle = QRectF(minX, minY, maxX - minX, maxY - minY);
}

void ElectricSymbol::rebuildPainterPath()
{
    painterPath = QPainterPath();
    // moveTo starts a new subpath for each edge, so polygons and arcs enter as separate lines, not
    // as one outline.
    const auto edge = [this](const QPointF& a, const QPointF& b) {
        painterPath.moveTo(a);
        painterPath.lineTo(b);
    };
    for (const auto& figure : figures) {
        switch (figure->getType()) {
        case Figure2d::SEGMENT2D_TYPE: {
            const auto s = std::static_pointer_cast<Segment2d>(figure);
            edge(painted(s->getFirstPoint()), painted(s->getSecondPoint()));
            break;
        }
        case Figure2d::CIRCLE2D_TYPE: {
            const auto c = std::static_pointer_cast<Circle2d>(figure);
            if (c->getRadius() > TOLERANCE)
                painterPath.addEllipse(circleRect(*c));
            break;
        }
        case Figure2d::ELLIPSE2D_TYPE:
            painterPath.addEllipse(ellipseRect(*std::static_pointer_cast<Ellipse2d>(figure)));
            break;
        case Figure2d::ARC2D_TYPE:
            arcChords(figure, edge);
            break;
        case Figure2d::RECTANGLE2D_TYPE:
            painterPath.addRect(rectangleRect(*std::static_pointer_cast<Rectangle2d>(figure)));
            break;
        case Figure2d::POLYGON2D_TYPE:
            polygonEdges(*std::static_pointer_cast<Polygon2d>(figure), edge);
            break;
        default:
            ZOK_LOG(EMessage::INFO, QStringLiteral("Figura nieobsługiwana. Nie zostanie dodana do QPainterPath"));
            break;
        }
    }
}
