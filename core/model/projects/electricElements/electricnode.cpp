/*
 * Keeps a scheme position together with the set of components that meet there, and answers
 * questions about connection, naming and distance from that pair. Position changes go through
 * setPosition, which keeps the graphics item and the holding node list in step with px and py. The
 * connection set decides whether the node belongs to an element, whether its mark is drawn, which
 * wires follow a move and which name it reports. Names also flow outward: a rename is passed to
 * the parent element's symbol, matched by position. Connections are not part of the stream, so
 * after loading they have to be added again through addComponent.
 */
#include "core/model/projects/electricElements/electricnode.h"

#include "core/model/projects/electricElements/nodeplaces.h"

#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/parameters/streamlimits.h"

#include <QDataStream>
#include <QPainter>

#include <cmath>

float ElectricNode::nodeSize = 0.08f;

namespace {
/// Renames the entry of the parent element's symbol that stands where the node does. The symbol stores
/// its connection nodes in its own coordinates, the node stands in the scheme's. Complex nodes keep
/// their names in the symbol's complex list, which has no renaming: those are left as they are.
void renameInSymbol(const ElectricNode& node, const QString& value)
{
    // Tested on the node's present flag, so a caller that changes complexNode as well must rename
    // first.
    if (node.getComplexNode())
        return;
    const auto element = node.getParentElectricElement();
    const auto symbol = element ? element->getElectricSymbol() : nullptr;
    if (!symbol)
        return;
    // The symbol entry is found by position alone, so the node must already stand at its terminal
    // when it is renamed.
    const QPointF local = element->mapFromGlobal(QPointF(node.x(), node.y()));
    symbol->setNodeName(value, Vec2f(float(local.x()), float(local.y())));
}
} // namespace

ElectricNode::ElectricNode() : ElectricNode(Vec2f(0.0f, 0.0f)) {}

ElectricNode::ElectricNode(const Vec2f& position) : ElectricComponent(ELECTRIC_NODE_TYPE)
{
    setPosition(position);
}

// The copy starts with no connections and in no node list, so a clone is not an element child
// until a component is added to it.
ElectricNode::ElectricNode(const ElectricNode& other)
    : ElectricComponent(ELECTRIC_NODE_TYPE), temporary(other.temporary), name(other.name),
      complexNode(other.complexNode), nodeType(other.nodeType)
{
    setPosition(other.getPosition());
}

ElectricNode::~ElectricNode()
{
    connectedComponents.clear();
}

bool ElectricNode::operator==(const ElectricNode& other) const
{
    return px == other.px && py == other.py;
}

QRectF ElectricNode::boundingRect() const
{
    // At a scale of 60 or below the half side stays at nodeSize; above that it shrinks in
    // proportion. With 0.08 and a scale of 120 it is 0.08 / 2 = 0.04, while a scale of 30 would
    // give 0.16 and is capped at 0.08.
    const float s = getSceneScale();
    const float r = std::min(nodeSize, nodeSize / (s / 60.0f));
    return QRectF(-r, -r, 2 * r, 2 * r);
}

bool ElectricNode::isDrawable() const
{
    if (forceDraw)
        return true;
    // One or two connections mean a plain wire end or a bend, which gets no mark of its own; none
    // is a loose node and three or more a junction. The forced case above wins even when the item
    // is hidden.
    const int count = connectedComponents.size();
    if (QGraphicsItem::isVisible() && (count == 0 || count > 2))
        return true;
    const auto element = getParentElectricElement();
    return element && element->drawAllNodesMode();
}

void ElectricNode::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // Selection in the tree or highlighting shows a node that would otherwise stay unmarked, such
    // as a bend between two wires.
    if (!isDrawable() && !treeSelected && !hilighted)
        return;
    const QColor color = isSelected() ? ElectricSchemeStyler::getSelectedColor(type)
                         : hilighted  ? ElectricSchemeStyler::getHilightedColor(type)
                                      : ElectricSchemeStyler::getNormalColor(type);
    QPen pen(color);
    // Width 0 makes a cosmetic pen in Qt: the outline stays one pixel wide at every zoom.
    pen.setWidth(0);
    painter->setPen(pen);
    painter->setBrush(QBrush(color, Qt::SolidPattern));
    const float a = nodeSize / (getSceneScale() / 60.0f);
    const float radius = (a <= nodeSize && ElectricScheme::drawMode) ? a : nodeSize;
    painter->drawEllipse(QPointF(0, 0), radius, radius);
    drawElectricId(painter);
    if (ElectricScheme::drawBoundings) {
        painter->setPen(ElectricSchemeStyler::getStandardPen(Qt::yellow));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(boundingRect());
    }
}

std::shared_ptr<ElectricComponent> ElectricNode::clone() const
{
    return std::make_shared<ElectricNode>(*this);
}

void ElectricNode::translate(const Vec2f& d, bool partOfLargerMove)
{
    // Wires are left alone only when the node is part of a larger move and its elementChild flag
    // is not set. shared_from_this needs the node to be held by a shared_ptr already.
    if (!(partOfLargerMove && !elementChild)) {
        const auto self = std::static_pointer_cast<ElectricNode>(shared_from_this());
        // The wires are told before the node moves, so during nodeTranslation the node still
        // reports its old position. getElectricWires returns a separate list, so a change to the
        // connections meanwhile does not disturb this loop.
        for (const auto& wire : getElectricWires())
            wire->nodeTranslation(self, d);
    }
    translateTotal(d);
}

void ElectricNode::translateTotal(const Vec2f& d)
{
    setPosition(Vec2f(px + d.x(), py + d.y()));
}

// Worked out from the current connections on each call, not read from the elementChild field that
// is stored in the stream.
bool ElectricNode::isElementChild() const
{
    for (const auto& component : connectedComponents)
        if (component->isFromElementFamilyType())
            return true;
    return false;
}

void ElectricNode::copyAttributes(std::shared_ptr<ElectricComponent> other)
{
    // The type check is what makes the static cast below valid; null or another kind of component
    // changes nothing.
    if (!other || other->getType() != ELECTRIC_NODE_TYPE)
        return;
    ElectricComponent::copyAttributes(other);
    const auto given = std::static_pointer_cast<ElectricNode>(other);
    // The symbol keeps the node's name too; it follows while the node still has its present kind.
    if (given->name != name)
        renameInSymbol(*this, given->name);
    name = given->name;
    complexNode = given->complexNode;
}

void ElectricNode::unselect()
{
    // treeSelected has to go too, because paint would keep drawing the mark for it alone.
    ElectricComponent::unselect();
    treeSelected = false;
}

gp_Pnt ElectricNode::getCenterOfGravity()
{
    return gp_Pnt(px, py, 0.0);
}

QSet<QPointF> ElectricNode::getGridSnapPoints() const
{
    return {QPointF(px, py)};
}

void ElectricNode::serialize(QDataStream& stream)
{
    // The order of the fields is the file format: deserialize reads them in the same sequence, so
    // a new field goes at the end with a higher version.
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << px << py << elementChild << electricId << QGraphicsItem::isVisible() << name << complexNode
           << qint32(nodeType);
    write_end(stream);
}

void ElectricNode::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);
    float x = 0.0f;
    float y = 0.0f;
    bool child = false;
    readChecked(stream, x, y, child);
    elementChild = child;
    // Going through setPosition moves the graphics item as well, which plain writes to px and py
    // would not do.
    setPosition(Vec2f(x, y));
    // Each field is read only from versions that contain it; otherwise the member keeps its value.
    // A version 104 stream yields id, visibility and name, but leaves complexNode and nodeType as
    // they were.
    if (v > 7) {
        readChecked(stream, electricId);
    }
    if (v > 16) {
        bool visible = true;
        readChecked(stream, visible);
        setVisible(visible);
    }
    if (v > 102) {
        readChecked(stream, name);
    }
    if (v > 104) {
        readChecked(stream, complexNode);
    }
    if (v > 108) {
        qint32 t = 0;
        readChecked(stream, t);
        nodeType = ElectricSymbol::NodeType(t);
    }
    read_end(stream);
}

void ElectricNode::addComponent(std::shared_ptr<ElectricComponent> component)
{
    // Null is ignored and adding the same component twice has no effect. The set holds strong
    // references, so a component stays alive at least until it is removed here. Only this side of
    // the link is recorded.
    if (component)
        connectedComponents.insert(component);
}

void ElectricNode::removeComponent(std::shared_ptr<ElectricComponent> component)
{
    connectedComponents.remove(component);
}

void ElectricNode::clearConnectedComponents()
{
    connectedComponents.clear();
}

bool ElectricNode::isConnectedWith(std::shared_ptr<ElectricComponent> component) const
{
    return connectedComponents.contains(component);
}

bool ElectricNode::isConnectedWithWire() const
{
    for (const auto& component : connectedComponents)
        if (component->getType() == ELECTRIC_WIRE_TYPE)
            return true;
    return false;
}

QList<std::shared_ptr<ElectricWire>> ElectricNode::getElectricWires() const
{
    QList<std::shared_ptr<ElectricWire>> wires;
    for (const auto& component : connectedComponents)
        if (component->getType() == ELECTRIC_WIRE_TYPE)
            wires.append(std::static_pointer_cast<ElectricWire>(component));
    return wires;
}

std::shared_ptr<ElectricElement> ElectricNode::getParentElectricElement() const
{
    // The search ends at the first element-family component; the result is null if there is none
    // or if that one is not an ElectricElement.
    for (const auto& component : connectedComponents)
        if (component->isFromElementFamilyType())
            return std::dynamic_pointer_cast<ElectricElement>(component);
    return nullptr;
}

void ElectricNode::splitConnectedComponents(QList<std::shared_ptr<ElectricElement>>& elements,
                                            QList<std::shared_ptr<ElectricWire>>& wires) const
{
    for (const auto& component : connectedComponents) {
        if (component->getType() == ELECTRIC_WIRE_TYPE)
            wires.append(std::static_pointer_cast<ElectricWire>(component));
        else if (component->isFromElementFamilyType())
            if (auto element = std::dynamic_pointer_cast<ElectricElement>(component))
                elements.append(element);
    }
}

bool ElectricNode::sameWireAs(std::shared_ptr<ElectricNode> other) const
{
    if (!other)
        return false;
    for (const auto& component : connectedComponents)
        if (component->getType() == ELECTRIC_WIRE_TYPE && other->connectedComponents.contains(component))
            return true;
    return false;
}

bool ElectricNode::sameElementAs(std::shared_ptr<ElectricNode> other) const
{
    if (!other)
        return false;
    for (const auto& component : connectedComponents)
        if (component->isFromElementFamilyType() && other->connectedComponents.contains(component))
            return true;
    return false;
}

bool ElectricNode::canConnectWith(std::shared_ptr<ElectricNode> other) const
{
    if (!other || other.get() == this)
        return false;
    // Two element terminals are never joined directly; at least one of the nodes must be free of
    // elements.
    if (isElementChild() && other->isElementChild())
        return false;
    return !sameWireAs(other) && !sameElementAs(other);
}

void ElectricNode::setNodeName(const QString& value)
{
    name = value;
    renameInSymbol(*this, value);
}

QString ElectricNode::getFirstName() const
{
    // An element without a strong name is passed over, but the first wire met ends the search,
    // even if its name is empty. QSet has no defined order, so with several named components the
    // winner is not fixed.
    for (const auto& component : connectedComponents) {
        if (component->isFromElementFamilyType()) {
            const auto element = std::dynamic_pointer_cast<ElectricElement>(component);
            if (element && element->hasStrongElectricName())
                return element->getStrongElectricName();
        } else if (component->getType() == ELECTRIC_WIRE_TYPE) {
            return std::static_pointer_cast<ElectricWire>(component)->getName();
        }
    }
    return QString();
}

bool ElectricNode::hasConnectionWithStrongName(QString& strongName) const
{
    for (const auto& component : connectedComponents) {
        if (!component->isFromElementFamilyType())
            continue;
        const auto element = std::dynamic_pointer_cast<ElectricElement>(component);
        if (element && element->hasStrongElectricName()) {
            strongName = element->getStrongElectricName();
            return true;
        }
    }
    // A failed search empties the caller's string, so no earlier name survives in it. Wires are
    // not considered here, unlike in getFirstName.
    strongName.clear();
    return false;
}

void ElectricNode::setPosition(const Vec2f& position)
{
    const float oldX = px, oldY = py;
    px = position.x();
    py = position.y();
    // Scheme y points up while the graphics scene's y points down, so a node at (2, 3) has its
    // item at (2, -3).
    setPos(px, -py);
    // The list is told after px and py have changed and receives the old coordinates, so it can
    // find the previous place. During construction no list is set and nothing is reported.
    if (!places.expired())
        if (const auto held = places.lock())
            held->moved(this, oldX, oldY);
}

float ElectricNode::distance(const gp_Pnt& p) const
{
    return std::sqrt(distance_squared(p));
}

float ElectricNode::distance_squared(const gp_Pnt& p) const
{
    return distance_squared(float(p.X()), float(p.Y()));
}

float ElectricNode::distance(float a, float b) const
{
    return std::sqrt(distance_squared(a, b));
}

float ElectricNode::distance_squared(float a, float b) const
{
    const float dx = px - a;
    const float dy = py - b;
    return dx * dx + dy * dy;
}

float ElectricNode::distance(const ElectricNode& other) const
{
    return distance(other.px, other.py);
}

float ElectricNode::distance_squared(const ElectricNode& other) const
{
    return distance_squared(other.px, other.py);
}

// Use foot only when the result is below 1e20: a miss leaves it untouched for horizontal and
// vertical segments, but overwrites it for diagonal ones.
float ElectricNode::distance_squared(const Segment& segment, gp_Pnt& foot) const
{
    const gp_Pnt& p1 = segment.getFirstPoint();
    const gp_Pnt& p2 = segment.getLastPoint();
    const double x = px;
    const double y = py;
    bool counts = false;
    switch (segment.getOrientation()) {
    case Segment::HORIZONTAL:
        // Both ends count as on the segment, and the points may come in either order. For (4, 1)
        // to (0, 1) and a node at (3, 2) the foot is (3, 1) and the result 1.
        if (x >= std::min(p1.X(), p2.X()) && x <= std::max(p1.X(), p2.X())) {
            foot = gp_Pnt(x, p1.Y(), 0.0);
            counts = true;
        }
        break;
    case Segment::VERTICAL:
        if (y >= std::min(p1.Y(), p2.Y()) && y <= std::max(p1.Y(), p2.Y())) {
            foot = gp_Pnt(p1.X(), y, 0.0);
            counts = true;
        }
        break;
    case Segment::DIAGONAL_RISING: {
        // The line is y = x + k, and t is the x of the perpendicular foot. For (0, 1) to (4, 5)
        // and a node at (3, 2), k = 1 and t = (3 + 2 - 1) / 2 = 2, so the foot is (2, 3) and the
        // squared distance 2.
        const double k = p1.Y() - p1.X();
        const double t = (x + y - k) / 2.0;
        foot = gp_Pnt(t, t + k, 0.0);
        counts = Geometry::pointBetweenPoints(p1, p2, foot);
        break;
    }
    case Segment::DIAGONAL_FALLING: {
        // Here the line is y = k - x. For (0, 4) to (4, 0) and a node at (3, 3), k = 4 and t = (3
        // - 3 + 4) / 2 = 2, giving the foot (2, 2).
        const double k = p1.X() + p1.Y();
        const double t = (x - y + k) / 2.0;
        foot = gp_Pnt(t, k - t, 0.0);
        counts = Geometry::pointBetweenPoints(p1, p2, foot);
        break;
    }
    default:
        break;
    }
    if (!counts)
        return 1e20f;
    return float(gp_Pnt(x, y, 0.0).SquareDistance(foot));
}

float ElectricNode::distance(const Segment& segment, gp_Pnt& foot) const
{
    // A miss comes out as about 1e10 here, the root of 1e20, so a test for it must not compare
    // with 1e20.
    return std::sqrt(distance_squared(segment, foot));
}
