/*
 * Implements a rectangular frame whose edges can be picked and dragged one at a time. The
 * rectangle is the source of the geometry: setRect derives the four edge lines and the cached
 * bounding rectangle from it, and moving, copying attributes and loading all go through it. Picked
 * and hilighted edges are kept as flags beside the whole block's own state, and a picked edge
 * changes which snap points are offered. Scheme vectors have y up and the item has y down, hence
 * the sign changes on y.
 */
#include "core/model/projects/electricElements/electricblock.h"

#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

ElectricBlock::ElectricBlock() : ElectricComponent(ELECTRIC_BLOCK_TYPE) {}

ElectricBlock::ElectricBlock(const QRectF& value) : ElectricComponent(ELECTRIC_BLOCK_TYPE)
{
    setRect(value);
}

// The base is built anew instead of copied, so a clone, which is made through here, starts with
// the base state of a new block.
ElectricBlock::ElectricBlock(const ElectricBlock& other)
    : ElectricComponent(ELECTRIC_BLOCK_TYPE), rect(other.rect), lineStyle(other.lineStyle)
{
    std::copy(other.lines, other.lines + 4, lines);
}

ElectricBlock::~ElectricBlock() = default;

QRectF ElectricBlock::boundingRect() const
{
    QRectF r = rect;
    if (r.width() < 0) {
        const qreal left = r.left();
        r.setLeft(r.right());
        r.setRight(left);
    }
    if (r.height() < 0) {
        const qreal top = r.top();
        r.setTop(r.bottom());
        r.setBottom(top);
    }
    // An empty QRectF intersects nothing, so a flat frame is given some thickness: a width of 0 at
    // x = 10 becomes 9.999 to 10.001.
    if (r.width() < 1e-5) {
        r.setLeft(r.left() - 0.001);
        r.setRight(r.right() + 0.001);
    }
    if (r.height() < 1e-5) {
        r.setTop(r.top() - 0.001);
        r.setBottom(r.bottom() + 0.001);
    }
    return r;
}

void ElectricBlock::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Hilighting wins over selection when both are set.
    const QColor color = hilighted  ? ElectricSchemeStyler::getHilightedColor(type)
                         : selected ? ElectricSchemeStyler::getSelectedColor(type)
                                    : ElectricSchemeStyler::getNormalColor(type);
    // Width 0 makes the pen cosmetic: one pixel wide at every zoom.
    QPen pen(color, 0);
    pen.setStyle(lineStyle);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    for (const QLineF& line : lines)
        painter->drawLine(line);
    if (selected) {
        painter->setBrush(QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern));
        // These squares are the same ones that updateMoveableSegment tests, so a change of size
        // has to be made in both places.
        const qreal e = ElectricWire::editRectSize;
        for (const QLineF& line : lines) {
            const QPointF m = line.center();
            painter->drawRect(QRectF(m.x() - e, m.y() - e, 2 * e, 2 * e));
        }
    }
    drawElectricId(painter);
}

std::shared_ptr<ElectricComponent> ElectricBlock::clone() const
{
    return std::make_shared<ElectricBlock>(*this);
}

void ElectricBlock::translate(const Vec2f& d, bool)
{
    // A move by (10, 5) shifts the frame 10 to the right and lowers its item y by 5, which is up
    // on the scheme.
    setRect(rect.translated(d.x(), -d.y()).normalized());
}

void ElectricBlock::copyAttributes(std::shared_ptr<ElectricComponent> other)
{
    // The type is checked before the base attributes are copied, so a component of another type
    // changes nothing here.
    auto block = std::dynamic_pointer_cast<ElectricBlock>(other);
    if (!block)
        return;
    ElectricComponent::copyAttributes(other);
    setRect(block->rect);
}

void ElectricBlock::select()
{
    ElectricComponent::select();
}

void ElectricBlock::unselect()
{
    ElectricComponent::unselect();
}

void ElectricBlock::setHilight(bool value)
{
    ElectricComponent::setHilight(value);
    if (!value)
        std::fill(hilightedEdges, hilightedEdges + 4, false);
}

bool ElectricBlock::preSelection(const QPointF&)
{
    // The point is not tested; the answer is just the current hilight state.
    return hilighted;
}

QSet<QPointF> ElectricBlock::getGridSnapPoints() const
{
    QSet<QPointF> points;
    const int edge = currentSelectedEdgeIndex();
    if (edge >= 0) {
        const QPointF m = lines[edge].center();
        points.insert(QPointF(m.x(), -m.y()));
        return points;
    }
    // The edge lines start at four different corners, so their first points give each corner once.
    // This relies on the directions set in setRect.
    for (int i : {3, 2, 1, 0})
        points.insert(QPointF(lines[i].p1().x(), -lines[i].p1().y()));
    return points;
}

void ElectricBlock::setRect(const QRectF& value)
{
    // Must come before rect changes, because the scene still needs the old bounding rectangle to
    // update its index.
    prepareGeometryChange();
    rect = value;
    lines[0] = QLineF(rect.bottomLeft(), rect.topLeft());
    lines[1] = QLineF(rect.bottomRight(), rect.bottomLeft());
    lines[2] = QLineF(rect.topRight(), rect.bottomRight());
    lines[3] = QLineF(rect.topLeft(), rect.topRight());
    boundingRectangle = boundingRect();
}

void ElectricBlock::set(const QPointF& p, const QPointF& q)
{
    setRect(QRectF(QPointF(std::min(p.x(), q.x()), std::min(p.y(), q.y())),
                   QPointF(std::max(p.x(), q.x()), std::max(p.y(), q.y()))));
}

// Qt's corner setters leave the opposite corner in place, so shifting a corner along one axis
// moves a single edge. With x from 0 to 100, moving edge 0 by 120 gives left 120 and right 100;
// normalising turns that into 100 to 120, and edge 0 is then the line at x = 100.
void ElectricBlock::moveEge(const Vec2f& d, int edge)
{
    const qreal dx = d.x();
    const qreal dy = -d.y();
    QRectF r = rect;
    switch (edge) {
    case 0:
        r.setTopLeft(r.topLeft() + QPointF(dx, 0));
        break;
    case 1:
        r.setBottomRight(r.bottomRight() + QPointF(0, dy));
        break;
    case 2:
        r.setTopRight(r.topRight() + QPointF(dx, 0));
        break;
    case 3:
        r.setTopRight(r.topRight() + QPointF(0, dy));
        break;
    default:
        break;
    }
    setRect(r.normalized());
}

void ElectricBlock::selectLine(int edge)
{
    std::fill(selectedEdges, selectedEdges + 4, false);
    if (edge >= 0 && edge < 4)
        selectedEdges[edge] = true;
    update();
}

void ElectricBlock::hilightLine(int edge)
{
    std::fill(hilightedEdges, hilightedEdges + 4, false);
    if (edge >= 0 && edge < 4)
        hilightedEdges[edge] = true;
    update();
}

int ElectricBlock::currentSelectedEdgeIndex() const
{
    for (int i = 0; i < 4; ++i)
        if (selectedEdges[i])
            return i;
    return -1;
}

bool ElectricBlock::hasEdgeSelected() const
{
    return currentSelectedEdgeIndex() >= 0;
}

// Handles of a small frame can overlap, and then several edges are selected at once. If p hits
// edges 0 and 3, the result is 4, while currentSelectedEdgeIndex gives 0.
int ElectricBlock::updateMoveableSegment(const QPointF& p)
{
    int result = -1;
    const qreal e = ElectricWire::editRectSize;
    for (int i = 0; i < 4; ++i) {
        selectedEdges[i] = false;
        const QPointF m = lines[i].center();
        if (QRectF(m.x() - e, m.y() - e, 2 * e, 2 * e).contains(p)) {
            selectedEdges[i] = true;
            result = i + 1;
        }
    }
    return result;
}

float ElectricBlock::distance_squared(int edge, const QPointF& p) const
{
    if (edge < 0 || edge > 3)
        edge = 1; // every index but the vertical edges reads as a horizontal one; 1 stands for them
    const QLineF& line = lines[edge];
    // For a left edge at x = 10 with y from 0 to 50, the point (13, 20) gives 9 and (13, 60) gives
    // 1e20, so the edge loses any search for the smallest distance.
    if (edge == 0 || edge == 2) {
        if (p.y() >= std::min(line.y1(), line.y2()) && p.y() <= std::max(line.y1(), line.y2())) {
            const qreal dx = p.x() - line.x1();
            return float(dx * dx);
        }
        return 1e20f;
    }
    if (p.x() >= std::min(line.x1(), line.x2()) && p.x() <= std::max(line.x1(), line.x2())) {
        const qreal dy = p.y() - line.y1();
        return float(dy * dy);
    }
    return 1e20f;
}

// The result is not clamped to the ends of the edge. On a vertical edge p's y passes through as it
// is, being in scheme coordinates already; on a horizontal one the line's y is negated.
QPointF ElectricBlock::nearestPoint(int edge, const QPointF& p) const
{
    if (edge == 0 || edge == 2)
        return QPointF(lines[edge].x1(), p.y());
    const int e = (edge == 3) ? 3 : 1;
    return QPointF(p.x(), -lines[e].y1());
}

void ElectricBlock::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    // The order of the fields is the stream format; deserialize reads them back in the same order.
    stream << rect << electricId << qint32(lineStyle);
    write_end(stream);
}

void ElectricBlock::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);
    QRectF r;
    readChecked(stream, r);
    setRect(r.normalized());
    // Fields that came with later versions are read only from streams that hold them; otherwise
    // the member keeps its present value.
    if (v > 7)
        readChecked(stream, electricId);
    if (v > 21) {
        qint32 style = 0;
        readChecked(stream, style);
        // The number is checked before the cast, so an unknown style falls back to the dashed
        // line.
        if (style < int(Qt::NoPen) || style > int(Qt::CustomDashLine))
            style = int(Qt::DashLine);
        lineStyle = Qt::PenStyle(style);
    }
    read_end(stream);
}
