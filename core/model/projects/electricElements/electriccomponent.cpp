/*
 * Holds the shared behaviour of scheme items on a Qt graphics scene: stacking order, selection,
 * highlighting, node links, id text and extents. Kinds override the virtual methods; the defaults
 * here log, do nothing or work from the cached bounding rectangle and the item's position. The
 * scheme's y axis points up and the scene's points down, so methods that answer in scheme
 * coordinates change the sign of y. Highlighting goes through one class-wide set, and both
 * highlighting and node detachment call shared_from_this, so a component must already be owned by
 * a shared pointer when they run.
 */
#include "core/model/projects/electricElements/electriccomponent.h"

#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "system/logger/emessage.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>

const QString ElectricComponent::UNDEFINED_ID = QStringLiteral("undefined_0");
// The set owns what it holds: a highlighted component stays alive until unhilightAll clears the
// set, even if its scheme has dropped it.
QSet<std::shared_ptr<ElectricComponent>> ElectricComponent::hilightedComponents;

namespace {
// Unselected stacking level of each kind: the level the scheme gives its items. Complex elements
// keep whatever level they have.
bool stackingLevel(ElectricComponent::ElectricComponentType type, qreal& level)
{
    // Leaves level untouched when it returns false, so callers must test the result before using
    // the value.
    switch (type) {
    case ElectricComponent::ELECTRIC_NODE_TYPE:
        level = 100.0;
        return true;
    case ElectricComponent::ELECTRIC_WIRE_TYPE:
        level = 99.0;
        return true;
    case ElectricComponent::ELECTRIC_ELEMENT_TYPE:
    case ElectricComponent::ELECTRIC_LABEL_TYPE:
    case ElectricComponent::ELECTRIC_GROUP_TYPE:
        level = 98.0;
        return true;
    case ElectricComponent::ELECTRIC_BLOCK_TYPE:
        level = -100.0;
        return true;
    default:
        return false;
    }
}

void notImplemented()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented for this component"));
}

// Views share one scene but each has its own zoom; the first one stands for all of them. Null
// means no scene or no view, and callers then fall back to a zoom of 1.
QGraphicsView* firstView(QGraphicsScene* scene)
{
    if (!scene)
        return nullptr;
    const auto views = scene->views();
    return views.isEmpty() ? nullptr : views.first();
}
} // namespace

ElectricComponent::ElectricComponent(ElectricComponentType kind) : type(kind), electricId(UNDEFINED_ID) {}

ElectricComponent::~ElectricComponent() = default;

// Qt's scene index relies on this rectangle, so a kind that changes the cached value while the
// item is in a scene has to call prepareGeometryChange first.
QRectF ElectricComponent::boundingRect() const
{
    return boundingRectangle;
}

void ElectricComponent::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

// The null result is part of the contract: getAttributes passes it on, so a kind without its own
// clone has no attribute holder either.
std::shared_ptr<ElectricComponent> ElectricComponent::clone() const
{
    notImplemented();
    return nullptr;
}

void ElectricComponent::translate(const Vec2f&, bool)
{
    notImplemented();
}

void ElectricComponent::translateTotal(const Vec2f& d)
{
    translate(d, false);
}

// Moves by the difference between target and present centre, so it works only for kinds that
// override translate. With the centre at (3, 4) and p at (10, 1) the move is (7, -3).
void ElectricComponent::translateCenterToPosition(const QPointF& p)
{
    const gp_Pnt c = getCenterOfGravity();
    translate(Vec2f(float(p.x() - c.X()), float(p.y() - c.Y())), false);
}

void ElectricComponent::rotate(float)
{
    notImplemented();
}

bool ElectricComponent::isElementChild() const
{
    return elementChild;
}

QPointF ElectricComponent::getIDPosition() const
{
    return boundingRect().topRight();
}

// The node connection defaults do nothing and stay silent, unlike clone, translate and rotate,
// which log.
void ElectricComponent::connectNode(std::shared_ptr<ElectricNode>, int) {}

void ElectricComponent::connectNode(std::shared_ptr<ElectricNode>) {}

void ElectricComponent::disconnectNode(int) {}

void ElectricComponent::disconnectNode(std::shared_ptr<ElectricNode>) {}

// A node's count includes this component itself, hence the test for more than one. Null entries in
// the list are passed over.
bool ElectricComponent::isConnected() const
{
    for (const auto& node : connectedNodes)
        if (node && node->getConnectedComponentsCount() > 1)
            return true;
    return false;
}

// Copies the id as plain text, without registering it anywhere; a null source leaves this
// component unchanged.
void ElectricComponent::copyAttributes(std::shared_ptr<ElectricComponent> other)
{
    if (!other)
        return;
    electricId = other->electricId;
    elementChild = other->elementChild;
}

std::shared_ptr<ElectricComponent> ElectricComponent::getAttributes() const
{
    auto holder = clone();
    // The holder stands for this component: copying its attributes back (copyAttributes takes the id
    // text) must not give the component the id of an unregistered clone.
    if (holder) {
        holder->electricId = electricId;
        holder->elementChild = elementChild;
    }
    return holder;
}

QRectF ElectricComponent::globalBoundingRect() const
{
    return mapRectToScene(boundingRect());
}

// The 0.1 lifts the item above its own kind without reaching the next level: a selected wire
// stands at 99.1, still under the nodes at 100. A complex element only gets the flag.
void ElectricComponent::select()
{
    selected = true;
    qreal level = 0.0;
    if (stackingLevel(type, level))
        setZValue(level + 0.1);
}

void ElectricComponent::unselect()
{
    selected = false;
    qreal level = 0.0;
    if (stackingLevel(type, level))
        setZValue(level);
}

bool ElectricComponent::isSelected() const
{
    return selected;
}

// Enters the component into the set for false as well as true, which is why unhilightAll must not
// iterate over the live set.
void ElectricComponent::setHilight(bool value)
{
    hilighted = value;
    hilightedComponents.insert(shared_from_this());
}

void ElectricComponent::show()
{
    setVisible(true);
}

void ElectricComponent::hide()
{
    setVisible(false);
}

bool ElectricComponent::preSelection(const QPointF&)
{
    return true;
}

void ElectricComponent::rebuildBoundingRect() {}

// Qt's scene deletes the items it still holds when it is destroyed, while this item belongs to
// shared pointers, so it has to leave through removeFromScene before that happens.
void ElectricComponent::addToScene(QGraphicsScene* target)
{
    if (scene)
        removeFromScene();
    scene = target;
    if (scene)
        scene->addItem(this);
}

void ElectricComponent::removeFromScene()
{
    // The member hides QGraphicsItem::scene(), hence the qualified call. The comparison skips the
    // removal when Qt no longer has the item in the remembered scene, for example after a direct
    // removeItem.
    if (scene && QGraphicsItem::scene() == scene)
        scene->removeItem(this);
    scene = nullptr;
}

gp_Pnt ElectricComponent::getCenterOfGravity()
{
    const QPointF c = mapToScene(boundingRect().center());
    return gp_Pnt(c.x(), -c.y(), 0.0);
}

QList<std::shared_ptr<ElectricNode>> ElectricComponent::getConnectedNodes() const
{
    return connectedNodes;
}

QSet<QPointF> ElectricComponent::getGridSnapPoints() const
{
    QSet<QPointF> points;
    for (const auto& node : connectedNodes)
        if (node)
            points.insert(QPointF(node->x(), node->y()));
    return points;
}

bool ElectricComponent::isFromElementFamilyType() const
{
    return type == ELECTRIC_ELEMENT_TYPE || type == ELECTRIC_GROUP_TYPE || type == ELECTRIC_COMPLEX_ELEMENT_TYPE;
}

// The four edge getters add pos() to the unrotated rectangle, whereas globalBoundingRect maps
// through the item's full scene transform.
float ElectricComponent::getLeft() const
{
    return float(pos().x() + boundingRect().left());
}

float ElectricComponent::getRight() const
{
    return float(pos().x() + boundingRect().right());
}

// Both signs flip because y points up in the scheme. An item at scene y -30 with a rectangle from
// -5 to 5 has its top at 35 and its bottom at 25.
float ElectricComponent::getTop() const
{
    return float(-pos().y() - boundingRect().top());
}

float ElectricComponent::getBottom() const
{
    return float(-pos().y() - boundingRect().bottom());
}

void ElectricComponent::printType() const
{
    ZOK_LOG(EMessage::INFO, translateName(type));
}

void ElectricComponent::clearConnectedNodes()
{
    // The loop walks a copy, so changes to connectedNodes made during removeComponent cannot
    // disturb it. The self pointer also keeps the component alive until the hook at the end has
    // run.
    const auto nodes = connectedNodes;
    const auto self = shared_from_this();
    for (const auto& node : nodes)
        if (node)
            node->removeComponent(self);
    connectedNodes.clear();
    connectedNodesCleared();
}

void ElectricComponent::drawElectricId(QPainter* painter)
{
    if (!ElectricScheme::drawElectricId || !painter)
        return;
    const QPointF p = getIDPosition();
    QFont font = painter->font();
    font.setPointSize(8);
    QGraphicsView* view = firstView(scene);
    const double m = view ? view->transform().m11() : 1.0;
    // Dividing by the view's zoom cancels it, so the text keeps its size on screen: at m11 = 50
    // the factor is twice labelScale, at m11 = 200 it is half.
    const float s = ElectricLabel::labelScale / float(m / 100.0);
    painter->save();
    painter->setFont(font);
    painter->setPen(ElectricSchemeStyler::getStandardPen(Qt::yellow));
    painter->translate(p);
    painter->scale(s, s);
    painter->drawText(QPointF(0, 0), electricId);
    painter->restore();
}

QString ElectricComponent::translateName(ElectricComponentType type)
{
    // Without a default case, compilers can warn when a new kind lacks a name here. Values outside
    // the enum fall through to "Unknown".
    switch (type) {
    case ELECTRIC_ELEMENT_TYPE:
        return QStringLiteral("ELECTRIC_ELEMENT_TYPE");
    case ELECTRIC_NODE_TYPE:
        return QStringLiteral("ELECTRIC_NODE_TYPE");
    case ELECTRIC_WIRE_TYPE:
        return QStringLiteral("ELECTRIC_WIRE_TYPE");
    case ELECTRIC_LABEL_TYPE:
        return QStringLiteral("ELECTRIC_LABEL_TYPE");
    case ELECTRIC_BLOCK_TYPE:
        return QStringLiteral("ELECTRIC_BLOCK_TYPE");
    case ELECTRIC_GROUP_TYPE:
        return QStringLiteral("ELECTRIC_GROUP_TYPE");
    case ELECTRIC_COMPLEX_ELEMENT_TYPE:
        return QStringLiteral("ELECTRIC_COMPLEX_ELEMENT_TYPE");
    }
    return QStringLiteral("Unknown");
}

QRectF ElectricComponent::countBoundingRect(const QList<std::shared_ptr<ElectricComponent>>* components)
{
    QRectF result;
    if (!components)
        return result;
    for (const auto& component : *components) {
        if (!component)
            continue;
        QRectF r = component->boundingRect();
        // Shifts the rectangle by the item's position: one from -5 to 5 on both axes, at (20, 30),
        // comes to cover 15 to 25 and 25 to 35.
        r.moveCenter(component->pos() + r.center());
        // A rectangle with neither width nor height counts as null, so it adds nothing to the
        // union once another rectangle has a size.
        result = result.isNull() ? r : result.united(r);
    }
    return result;
}

// Each component weighs the same, whatever its size: centres (0, 0) and (4, 2) give (2, 1). The
// entries must not be null here, while countBoundingRect skips null ones.
gp_Pnt ElectricComponent::countCenterOfGravity(const QList<std::shared_ptr<ElectricComponent>>* components)
{
    if (!components || components->isEmpty())
        return gp_Pnt(0, 0, 0);
    float x = 0.0f;
    float y = 0.0f;
    for (const auto& component : *components) {
        const gp_Pnt c = component->getCenterOfGravity();
        x += float(c.X());
        y += float(c.Y());
    }
    x /= float(components->size());
    y /= float(components->size());
    return gp_Pnt(x, y, 0.0);
}

void ElectricComponent::hilight(std::shared_ptr<ElectricComponent> component)
{
    unhilightAll();
    if (component)
        component->setHilight(true);
}

void ElectricComponent::unhilightAll()
{
    // setHilight(false) inserts into the set again, so the loop runs over a copy and the clear
    // comes last; clearing first would leave the set filled.
    const auto copy = hilightedComponents;
    for (const auto& component : copy)
        component->setHilight(false);
    hilightedComponents.clear();
}

float ElectricComponent::getSceneScale() const
{
    QGraphicsView* view = firstView(scene);
    return view ? float(view->transform().m11()) : 1.0f;
}
