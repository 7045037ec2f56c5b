/*
 * Keeps the state shared by everything placed on a drawing sheet and mirrors it into a
 * QGraphicsScene. Setters write the field first and then, when a graphics item exists, pass the
 * value to the item and to the overlays drawn around it: selection rectangle, corner handles and
 * edit frame. addToScene has to run before the overlays can appear, because select and setEditMode
 * draw nothing without a remembered scene. Clones are tied together by one shared family object,
 * which linking merges and unlinking takes apart. Ids come from a process-wide pool under a mutex,
 * and the common fields are stored in a fixed order that depends on the body version.
 */
#include "core/model/projects/sheetElements/sheetcomponent.h"

#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/graphicseditingrect.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QApplication>
#include <QBrush>
#include <QDataStream>
#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPen>

#include <atomic>
#include <cmath>

namespace {

// Runs once during static initialisation. Queued signal and slot connections look an argument type
// up by its registered name, so the alias is registered under exactly this spelling.
const int metaTypeId = [] { return qRegisterMetaType<SheetComponentPtr>("SheetComponentPtr"); }();

// Components are also made and destroyed off the user-interface thread (a model-view projection builds
// its drawing on a worker): the id pool is shared by all of them.
QMutex& idPoolMutex()
{
    // A function-local static is built on first use, and the language makes that first use
    // thread-safe, so two workers making their first component together still share one mutex.
    static QMutex mutex;
    return mutex;
}

// Replaces NaN alone; infinities and out-of-range numbers pass through unchanged.
float orDefault(float value, float fallback)
{
    return std::isnan(value) ? fallback : value;
}

} // namespace

// Hashes the address, which agrees with the == of shared pointers: two components with equal
// attributes remain two different keys in a set.
uint qHash(const std::shared_ptr<SheetComponent>& component, uint seed)
{
    return ::qHash(static_cast<const void*>(component.get()), seed);
}

QList<unsigned int> SheetComponent::availableIds;
unsigned int SheetComponent::nexId = 0;

SheetComponent::SheetComponent() : sheetComponentId(getNextId())
{
    Q_UNUSED(metaTypeId);
}

SheetComponent::SheetComponent(SheetComponentType type) : type(type), sheetComponentId(getNextId()) {}

// Selectable and Hideable are default-constructed, so selection and visibility state do not follow
// the copy, and enable_shared_from_this starts empty because the copy gets an owner of its own.
// storedBlock does follow, so a copy of a component that carries a block writes the same block.
// The sheet number stays 0 until it is set.
SheetComponent::SheetComponent(const SheetComponent& other)
    : Selectable(), Hideable(), Serializable(other), std::enable_shared_from_this<SheetComponent>(), type(other.type),
      position(other.position), angle(other.angle), scale(other.scale), lineWidth(other.lineWidth), depth(other.depth),
      grouped(other.grouped), color(other.color), sheetComponentId(getNextId()), storedBlock(other.storedBlock)
{
}

// The scene test works because scene is a QPointer, which turns null by itself when the scene is
// destroyed. An item taken out by removeFromScene has itemHeldByScene cleared and is therefore
// freed here even if the scene is gone.
SheetComponent::~SheetComponent()
{
    // The family holds its members weakly: a member that goes leaves it, so no entry outlives its component.
    if (cloneFamily)
        cloneFamily->members.remove(this);
    // An item the scene took dies with that scene: when the scene went first there is nothing to free.
    if (graphicsItem && (!itemHeldByScene || scene))
        delete graphicsItem;
    QMutexLocker lock(&idPoolMutex());
    availableIds.append(sheetComponentId);
}

// Freed ids are used before new ones. With 0, 1 and 2 handed out, destroying 1 and then 0 leaves
// the pool as [1, 0]; the next three components get 1, 0 and 3. An id is thus unique among living
// components but does not identify one over time.
unsigned int SheetComponent::getNextId()
{
    QMutexLocker lock(&idPoolMutex());
    if (!availableIds.isEmpty())
        return availableIds.takeFirst();
    return nexId++;
}

// --- identity ---

bool SheetComponent::isMainComponent() const
{
    switch (type) {
    case SCT_ELECTRIC_SCHEME_PROJECTION_TYPE:
    case SCT_MODELVIEW_PROJECTION_TYPE:
    case SCT_ELECTRIC_SCHEME_GROUP_TYPE:
    case SCT_TEXT_SHEET_TYPE:
    case SCT_FIGURE_SHEET_TYPE:
    case SCT_IMAGE_SHEET_TYPE:
    case SCT_TABLE_SHEET_TYPE:
    case SCT_GROUP_SHEET_TYPE:
        return true;
    default:
        return false;
    }
}

// A sheet number of 0 means that none was given, and the id takes its place. A text with number 3
// reads "Text_3" before translation. The lookup uses the QApplication context, which must stay the
// same as the context of the marks in kindName.
QString SheetComponent::buildName() const
{
    return QApplication::tr(kindName()) + QLatin1Char('_') +
           QString::number(sheetNumber ? sheetNumber : sheetComponentId);
}

// Returns untranslated source text: QT_TRANSLATE_NOOP just marks a literal for the translation
// tools, and buildName does the lookup. Both dimension types share one name, so they cannot be
// told apart by it.
const char* SheetComponent::kindName() const
{
    const char* name = QT_TRANSLATE_NOOP("QApplication", "Component");
    switch (type) {
    case SCT_ELECTRIC_SCHEME_PROJECTION_TYPE:
        name = QT_TRANSLATE_NOOP("QApplication", "Electric scheme");
        break;
    case SCT_MODELVIEW_PROJECTION_TYPE:
        name = QT_TRANSLATE_NOOP("QApplication", "3D model");
        break;
    case SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE:
        name = QT_TRANSLATE_NOOP("QApplication", "Technical description");
        break;
    case SCT_DESCRIPTION_ARROW_SHEET_TYPE:
        name = QT_TRANSLATE_NOOP("QApplication", "Arrow");
        break;
    case SCT_DIMENSION_SHEET_TYPE:
    case SCT_DIMENSION_SHEET2_TYPE:
        name = QT_TRANSLATE_NOOP("QApplication", "Dimension");
        break;
    case SCT_ELECTRIC_SCHEME_GROUP_TYPE:
        name = QT_TRANSLATE_NOOP("QApplication", "Electric schemes group");
        break;
    case SCT_TEXT_SHEET_TYPE:
        name = QT_TRANSLATE_NOOP("QApplication", "Text");
        break;
    case SCT_FIGURE_SHEET_TYPE:
        name = QT_TRANSLATE_NOOP("QApplication", "Figure");
        // A component typed as a figure without being a FigureSheet fails the cast and keeps the
        // general name.
        if (auto* figure = dynamic_cast<const FigureSheet*>(this))
            name = figure->getFigureType() == Figure::ELLIPSE     ? QT_TRANSLATE_NOOP("QApplication", "Ellipse")
                   : figure->getFigureType() == Figure::RECTANGLE ? QT_TRANSLATE_NOOP("QApplication", "Rectangle")
                   : figure->getFigureType() == Figure::SEGMENT   ? QT_TRANSLATE_NOOP("QApplication", "Segment")
                                                                  : QT_TRANSLATE_NOOP("QApplication", "Figure");
        break;
    case SCT_IMAGE_SHEET_TYPE:
        name = QT_TRANSLATE_NOOP("QApplication", "Image");
        break;
    case SCT_TABLE_SHEET_TYPE:
        name = QT_TRANSLATE_NOOP("QApplication", "Table");
        break;
    case SCT_GROUP_SHEET_TYPE:
        name = QT_TRANSLATE_NOOP("QApplication", "Group");
        break;
    default:
        break;
    }
    return name;
}

QString SheetComponent::typeName(SheetComponentType type)
{
    // Indexed by the numeric type, so the order must follow the enumerator values 0 to 11.
    static const char* const names[] = {"SCT_PAPER_SHEET_TYPE",
                                        "SCT_ELECTRIC_SCHEME_PROJECTION_TYPE",
                                        "SCT_MODELVIEW_PROJECTION_TYPE",
                                        "SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE",
                                        "SCT_DESCRIPTION_ARROW_SHEET_TYPE",
                                        "SCT_DIMENSION_SHEET_TYPE",
                                        "SCT_ELECTRIC_SCHEME_GROUP_TYPE",
                                        "SCT_TEXT_SHEET_TYPE",
                                        "SCT_FIGURE_SHEET_TYPE",
                                        "SCT_IMAGE_SHEET_TYPE",
                                        "SCT_TABLE_SHEET_TYPE",
                                        "SCT_GROUP_SHEET_TYPE"};
    // The lower bound matters because the enum is signed and UNDEFINED_TYPE is -1. Types 12 and 13
    // lie past the table and give "UNKNOWN" as well.
    if (type >= 0 && type <= SCT_GROUP_SHEET_TYPE)
        return QString::fromLatin1(names[type]);
    return QStringLiteral("UNKNOWN");
}

void SheetComponent::printType() const
{
    qDebug().noquote() << QStringLiteral("SheetComponent type: ") + typeName(type);
}

// --- attributes ---

void SheetComponent::setPosition(float x, float y)
{
    position = QVector2D(x, y);
    if (graphicsItem)
        graphicsItem->setPos(x, y);
    if (selectionRect) {
        selectionRect->setPos(x, y);
        for (QGraphicsRectItem* handle : editingRects)
            if (handle)
                handle->setPos(x, y);
    }
    if (editFrame)
        editFrame->setPos(x, y);
}

// Field and item are moved separately: the item moves from where it stands, not to the field's
// value. With the field at (10, 0), the item at (12, 0) and v = (5, 0), they end at 15 and 17, so
// an offset between them survives. The edit frame follows through updateEditions, which is why
// that call comes after the item has moved.
void SheetComponent::translate(const QVector2D& v, bool)
{
    position += v;
    if (!graphicsItem)
        return;
    graphicsItem->setPos(graphicsItem->pos() + v.toPointF());
    if (selectionRect)
        selectionRect->setPos(graphicsItem->pos());
    updateEditions();
    for (QGraphicsRectItem* handle : editingRects)
        if (handle)
            handle->setPos(graphicsItem->pos());
}

void SheetComponent::setAngle(float value)
{
    angle = value;
    if (!graphicsItem)
        return;
    graphicsItem->setRotation(value);
    if (selectionRect)
        selectionRect->setRotation(value);
    if (editFrame)
        editFrame->setRotation(value);
    for (QGraphicsRectItem* handle : editingRects)
        if (handle)
            handle->setRotation(value);
}

void SheetComponent::setScale(float value, bool)
{
    scale = value;
    if (!graphicsItem)
        return;
    graphicsItem->setScale(value);
    // The item's bounding rectangle is in its own coordinates and does not include the scale, so
    // the overlays take the plain rectangle and then the same scale factor. Multiplying the
    // rectangle as well would apply the scale twice.
    const QRectF rect = getBoundingRect();
    if (editFrame) {
        editFrame->setRect(rect);
        editFrame->setPos(graphicsItem->pos());
        editFrame->setScale(value);
    }
    if (selectionRect) {
        selectionRect->setRect(rect);
        selectionRect->setPos(graphicsItem->pos());
        selectionRect->setScale(value);
        // The list holds four entries while handles exist and none otherwise; an entry may be null
        // where a corner has no handle.
        if (editingRects.size() == 4)
            for (int i = 0; i < 4; ++i)
                if (QGraphicsRectItem* handle = editingRects[i]) {
                    if (auto* editing = dynamic_cast<GraphicsEditingRect*>(handle))
                        editing->setCenter(rectCorner(rect, i));
                    handle->setPos(graphicsItem->pos());
                    handle->setScale(value);
                }
    }
}

// Clearing the flag on one component dissolves the family for all its members, though their own
// cloned flags are not touched. Setting it links nothing; connectClone does that.
void SheetComponent::setCloned(bool value)
{
    cloned = value;
    if (!value)
        disconnectAllClones();
}

void SheetComponent::getProportion(float&, float&)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("TODO: to implement"));
}

// Angle, scale, line width and colour are read through virtual getters, so a source kind that
// overrides one supplies its own value. Unlike the copy constructor this takes blocked and cloned
// but not grouped, and taking cloned does not join the other's family.
void SheetComponent::copyCommonData(const SheetComponentPtr& other)
{
    if (!other)
        return;
    position = other->position;
    angle = other->getAngle();
    scale = other->getScale();
    setDepth(other->depth);
    lineWidth = other->getLineWidth();
    blocked = other->blocked;
    color = other->getColor();
    cloned = other->cloned;
}

// --- geometry ---

QRectF SheetComponent::getBoundingRect()
{
    return graphicsItem ? graphicsItem->boundingRect() : QRectF();
}

// The result is the upright rectangle around the transformed one. A 100 by 50 item at scale 2
// turned by 90 degrees gives a rectangle 100 wide and 200 high.
QRectF SheetComponent::getGlobalBoundingRect()
{
    if (!graphicsItem)
        return QRectF();
    return graphicsItem->sceneTransform().mapRect(getBoundingRect());
}

QPointF SheetComponent::getCenterOfGravity()
{
    return getGlobalBoundingRect().center();
}

// Scale counts here but rotation does not: a 100 wide item at scale 2 gives 200 at any angle,
// unlike the width of the global rectangle.
float SheetComponent::getRectWidth()
{
    return float(getBoundingRect().width() * getScale());
}

float SheetComponent::getRectHeight()
{
    return float(getBoundingRect().height() * getScale());
}

QRectF SheetComponent::countBoundingRect(QList<SheetComponentPtr>* components)
{
    QRectF united;
    if (!components)
        return united;
    for (const SheetComponentPtr& component : *components) {
        if (!component)
            continue;
        const QRectF rect = component->getGlobalBoundingRect();
        // Null means that width and height are both 0, as for a component without an item. A flat
        // segment 10 wide and 0 high still counts.
        if (rect.isNull())
            continue;
        united = united.isNull() ? rect : united.united(rect);
    }
    return united;
}

// The plain mean of the centres, not weighted by size: centres (0, 0) and (10, 20) give (5, 10).
// The early return keeps the division away from zero. Entries are dereferenced unchecked, so the
// list must hold no null pointer.
QPointF SheetComponent::countCenterOfGravity(QList<SheetComponentPtr>& components)
{
    if (components.isEmpty())
        return QPointF(0, 0);
    float x = 0.0f;
    float y = 0.0f;
    for (const SheetComponentPtr& component : components) {
        const QPointF c = component->getCenterOfGravity();
        x += float(c.x());
        y += float(c.y());
    }
    return QPointF(x / components.size(), y / components.size());
}

// --- scene ---

QPointF SheetComponent::itemPosition() const
{
    return graphicsItem ? graphicsItem->pos() : QPointF(0, 0);
}

// Takes ownership of the item. Passing the current item again does not delete it, while passing
// null destroys the old one and leaves the component without any. With no remembered scene the
// item stays outside every scene and belongs to the component alone.
void SheetComponent::setOwnedGraphicsItem(QGraphicsItem* item)
{
    if (graphicsItem && graphicsItem != item && (!itemHeldByScene || scene))
        delete graphicsItem;
    graphicsItem = item;
    itemHeldByScene = false;
    if (item && scene) {
        scene->addItem(item);
        itemHeldByScene = true;
    }
}

void SheetComponent::addToScene(QGraphicsScene* value)
{
    scene = value;
}

void SheetComponent::removeFromScene(QGraphicsScene* from)
{
    if (!from || !graphicsItem)
        return;
    if (graphicsItem->scene() == from) {
        // QGraphicsScene::removeItem hands ownership back to the caller, so the flag must be
        // cleared for the component to free the item later. The remembered scene is kept.
        from->removeItem(graphicsItem);
        itemHeldByScene = false;
    }
}

void SheetComponent::updateSheetComponent()
{
    if (!scene)
        return;
    // Taken before the calls so that both get the same scene, whatever an override of
    // removeFromScene does to the field. setDepth comes last because it is virtual and a kind can
    // then apply the depth to an item that addToScene has just built.
    QGraphicsScene* target = scene;
    removeFromScene(target);
    addToScene(target);
    setDepth(depth);
}

bool SheetComponent::containsGraphicsItem(QGraphicsItem* item)
{
    return item && item == graphicsItem;
}

void SheetComponent::resizeBoundingRect(QPointF, QPointF, RectPosition, bool)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented"));
}

// --- selection, handles and edit frame ---

void SheetComponent::select()
{
    Selectable::select();
    if (!scene || selectionRect)
        return;
    const QRectF rect = getBoundingRect();
    addSelectionFrame(rect);
    QPen handlePen(Qt::black);
    // Width 0 makes a cosmetic pen, drawn one pixel wide at any zoom or scale.
    handlePen.setWidth(0);
    createEditingRectangles(rect, handlePen, QBrush(Qt::white, Qt::SolidPattern), true, true, true, true);
}

void SheetComponent::unselect()
{
    Selectable::unselect();
    if (!scene || !selectionRect)
        return;
    scene->removeItem(selectionRect);
    delete selectionRect;
    selectionRect = nullptr;
    destroyEditingRectangles();
}

// Appends to editingRects without clearing it, so the list must be empty on entry; otherwise the
// size is no longer 4 and placeEditingRectangles does nothing. Unwanted corners get a null entry
// so that an index keeps meaning a RectPosition: flags true, false, true, false give handle, null,
// handle, null.
void SheetComponent::createEditingRectangles(const QRectF& rect, const QPen& pen, const QBrush& brush, bool topLeft,
                                             bool topRight, bool bottomRight, bool bottomLeft)
{
    const bool wanted[4] = {topLeft, topRight, bottomRight, bottomLeft};
    QList<QGraphicsRectItem*> created;
    for (int i = 0; i < 4; ++i) {
        GraphicsEditingRect* handle = wanted[i] ? new GraphicsEditingRect(rectCorner(rect, i)) : nullptr;
        editingRects.append(handle);
        if (handle)
            created.append(handle);
    }
    for (QGraphicsRectItem* handle : created) {
        handle->setPen(pen);
        handle->setBrush(brush);
        if (scene)
            scene->addItem(handle);
        handle->setPos(itemPosition());
        handle->setRotation(angle);
        handle->setScale(scale);
        handle->setZValue(OVERLAY_DEPTH);
    }
}

void SheetComponent::destroyEditingRectangles()
{
    for (QGraphicsRectItem* handle : editingRects) {
        if (!handle)
            continue;
        // Asks the handle for its own scene, since a handle made while no scene was remembered was
        // never added to one.
        if (handle->scene())
            handle->scene()->removeItem(handle);
        delete handle;
    }
    editingRects.clear();
}

void SheetComponent::placeEditingRectangles(const QRectF& rect)
{
    if (editingRects.size() != 4)
        return;
    for (int i = 0; i < 4; ++i)
        if (auto* handle = dynamic_cast<GraphicsEditingRect*>(editingRects[i]))
            handle->setCenter(rectCorner(rect, i));
}

void SheetComponent::updateSelections()
{
    if (!scene || !selectionRect)
        return;
    const QRectF rect = getBoundingRect();
    selectionRect->setRect(rect);
    if (graphicsItem)
        selectionRect->setPos(graphicsItem->pos());
    selectionRect->setRotation(angle);
    placeEditingRectangles(rect);
}

void SheetComponent::updateEditions()
{
    if (!scene || !editFrame)
        return;
    editFrame->setRect(getBoundingRect());
    if (graphicsItem)
        editFrame->setPos(graphicsItem->pos());
    editFrame->setRotation(angle);
}

// Works on a change of mode: a repeated call with true adds no second frame. Without a scene the
// flag still changes, but no frame is drawn.
void SheetComponent::setEditMode(bool on)
{
    if (on && !editMode) {
        if (scene && !editFrame) {
            QPen pen(QColor(0, 0, 255, 255));
            pen.setWidth(0);
            showEditFrame(getBoundingRect(), itemPosition(), pen);
        }
    } else if (!on && editMode) {
        hideEditFrame();
    }
    editMode = on;
}

// The scene is used unchecked, so callers must have tested it, as select does.
void SheetComponent::addSelectionFrame(const QRectF& rect)
{
    QPen pen(QColor(0, 0, 255, 128));
    pen.setWidth(0);
    selectionRect = scene->addRect(rect, pen, Qt::NoBrush);
    selectionRect->setPos(itemPosition());
    selectionRect->setRotation(angle);
    selectionRect->setScale(scale);
    selectionRect->setZValue(OVERLAY_DEPTH);
}

void SheetComponent::showEditFrame(const QRectF& rect, const QPointF& pos, const QPen& pen)
{
    editFrame = scene->addRect(rect, pen, QBrush(QColor(0, 0, 255, 30), Qt::SolidPattern));
    editFrame->setPos(pos);
    editFrame->setRotation(angle);
    editFrame->setScale(scale);
    editFrame->setZValue(OVERLAY_DEPTH);
}

void SheetComponent::hideEditFrame()
{
    if (scene && editFrame) {
        scene->removeItem(editFrame);
        delete editFrame;
        editFrame = nullptr;
    }
}

// For a rectangle at (0, 0) of size 10 by 5 the positions 0 to 3 give (0, 0), (10, 0), (10, 5) and
// (0, 5), clockwise on screen.
QPointF SheetComponent::rectCorner(const QRectF& rect, int position)
{
    switch (position) {
    case RP_TOP_LEFT:
        return rect.topLeft();
    case RP_TOP_RIGHT:
        return rect.topRight();
    case RP_BOTTOM_RIGHT:
        return rect.bottomRight();
    default:
        return rect.bottomLeft();
    }
}

// --- copies and attributes ---

SheetComponentPtr SheetComponent::clone()
{
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Method not implemented for this type"));
}

SheetComponentPtr SheetComponent::cloneToSerialization()
{
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 1,
              QStringLiteral("Method not implemented for this type"));
}

// Depends on the virtual clone, so for a kind that overrides neither method the exception of the
// base clone comes out here.
SheetComponentPtr SheetComponent::getAttributes()
{
    ZOK_LOG(EMessage::WARN, QStringLiteral("Not implemented!"));
    return clone();
}

// Position, angle and the cloned flag are left alone. Line width, depth and colour go through
// virtual setters, whereas scale is written straight to the field, so the item is not rescaled
// here.
void SheetComponent::setAttributes(SheetComponentPtr other)
{
    if (!other)
        return;
    blocked = other->blocked;
    setLineWidth(other->lineWidth);
    setDepth(other->depth);
    grouped = other->grouped;
    setColor(other->color);
    scale = other->scale;
}

// --- clones and connected components ---

void SheetComponent::connectClone(SheetComponentPtr other)
{
    if (!other || other.get() == this)
        return;
    if (cloneFamily && cloneFamily == other->cloneFamily)
        return; // every pair is linked already
    // The two families become one: the members of the smaller one move into the larger one.
    SheetComponent* a = this;
    SheetComponent* b = other.get();
    if (!a->cloneFamily && !b->cloneFamily) {
        a->cloneFamily = std::make_shared<CloneFamily>();
        a->cloneFamily->members.insert(this, shared_from_this());
    }
    // After this step a has a family and b is the side that moves: either b has none, or its
    // family is no larger than that of a.
    if (!a->cloneFamily || (b->cloneFamily && b->cloneFamily->members.size() > a->cloneFamily->members.size()))
        std::swap(a, b);
    const std::shared_ptr<CloneFamily> into = a->cloneFamily;
    if (!b->cloneFamily) {
        into->members.insert(b, b->shared_from_this());
        b->cloneFamily = into;
        return;
    }
    // The local pointer keeps the old family alive during the loop, since re-pointing its members
    // can release the last other reference to it.
    const std::shared_ptr<CloneFamily> from = b->cloneFamily;
    for (auto it = from->members.cbegin(); it != from->members.cend(); ++it) {
        const SheetComponentPtr member = it.value().lock();
        if (!member)
            continue;
        // A member that dropped its own links only stands in the family for the others.
        if (member->cloneFamily == from)
            member->cloneFamily = into;
        into->members.insert(member.get(), member);
    }
}

// The entry is compared as a locked pointer and not just by key, so an expired entry under a
// reused address does not pass for this component. This component keeps its family even when it is
// the last member left.
void SheetComponent::disconnectClone(SheetComponentPtr other)
{
    if (!other || other.get() == this || !cloneFamily || cloneFamily->members.value(other.get()).lock() != other)
        return;
    cloneFamily->members.remove(other.get());
    if (other->cloneFamily == cloneFamily)
        other->cloneFamily.reset();
}

void SheetComponent::disconnectAllClones()
{
    if (!cloneFamily)
        return;
    // Every member leaves: the family is no more.
    const std::shared_ptr<CloneFamily> family = std::move(cloneFamily);
    for (auto it = family->members.cbegin(); it != family->members.cend(); ++it)
        if (const SheetComponentPtr member = it.value().lock())
            if (member->cloneFamily == family)
                member->cloneFamily.reset();
    family->members.clear();
}

QSet<std::shared_ptr<SheetComponent>> SheetComponent::getConnectedClones()
{
    if (!cloneFamily)
        return {};
    QSet<SheetComponentPtr> others;
    others.reserve(cloneFamily->members.size());
    for (auto it = cloneFamily->members.cbegin(); it != cloneFamily->members.cend(); ++it)
        if (it.key() != this)
            if (SheetComponentPtr member = it.value().lock())
                others.insert(member);
    return others;
}

// Usable for grouping while families stay unchanged; a merge or a split can give a component
// another key.
const void* SheetComponent::cloneFamilyKey() const
{
    return cloneFamily ? static_cast<const void*>(cloneFamily.get()) : static_cast<const void*>(this);
}

// The first number given is 1, so the initial 0 in the walk fields never counts as already met.
// The atomic keeps numbers distinct across threads.
quint64 SheetComponent::newFamilyWalk()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

// The link is one-way and the list holds strong pointers, so two components connected to each
// other stay alive until one of the links is dropped.
void SheetComponent::connectComponent(SheetComponentPtr component)
{
    if (!component || connectedComponents.contains(component))
        return;
    connectedComponents.append(component);
}

void SheetComponent::unconnectComponent(SheetComponentPtr component)
{
    connectedComponents.removeAll(component);
}

void SheetComponent::clearConnectedComponents()
{
    // Resets this component's pointer and leaves its entry in the family's members, which is why
    // the linking code compares a member's cloneFamily before changing it.
    cloneFamily.reset();
    connectedComponents.clear();
}

// --- storage ---

void SheetComponent::serialize(QDataStream& stream)
{
    storedBlock.write(stream);
}

void SheetComponent::deserialize(QDataStream& stream, int version)
{
    storedBlock.read(stream, version);
}

void SheetComponent::serialize_child(QDataStream& stream, SheetComponentPtr component)
{
    // The stream version decides how floats and colours are encoded, so the code sets it
    // explicitly and does not rely on the stream's default. The component must not be null.
    stream.setVersion(QDataStream::Qt_4_6);
    stream << qint32(component->getType());
    component->serialize(stream);
}

// Positions are divided by the calibration multiplier and multiplied by it again on reading: with
// a multiplier of 4, an x of 100 is stored as 25. The order of the fields is the format and must
// match unserializeCommonData.
void SheetComponent::serializeCommonData(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
    const float k = Sheet::calibrationMultiplier;
    stream << float(position.x() / k) << float(position.y() / k) << angle << scale << depth << lineWidth << blocked
           << color << cloned;
}

// Fields are read in the order written, and those a version lacks must not be read, or everything
// after them shifts. Version 13 has a colour but no cloned flag, which then keeps its present
// value. Values go straight into the fields, so an existing item is not updated.
void SheetComponent::unserializeCommonData(QDataStream& stream, int version)
{
    stream.setVersion(QDataStream::Qt_4_6);
    float x = 0.0f;
    float y = 0.0f;
    stream >> x >> y >> angle >> scale >> depth;
    x = orDefault(x, 0.0f);
    y = orDefault(y, 0.0f);
    angle = orDefault(angle, 0.0f);
    scale = orDefault(scale, 0.1f);
    depth = orDefault(depth, 0.0f);
    const float k = Sheet::calibrationMultiplier;
    position = QVector2D(float(double(x) * k), float(double(y) * k));
    // Bodies below 105 hold the scale without the multiplier: a stored 0.5 with a multiplier of 4
    // becomes 2. The NaN default was put in beforehand, so it is multiplied as well.
    if (version < 105)
        scale = float(double(scale) * k);
    stream >> lineWidth;
    lineWidth = orDefault(lineWidth, 1.0f);
    stream >> blocked;
    if (version > 12)
        color = readColor(stream);
    if (version > 14)
        stream >> cloned;
}

QColor SheetComponent::readColor(QDataStream& stream)
{
    // Colour model (int8), then alpha, three components and padding (uint16 each).
    constexpr int COLOR_BYTES = 1 + 5 * 2;
    QByteArray raw(COLOR_BYTES, Qt::Uninitialized);
    // A short read is reported through the stream status as well as by an invalid colour, so a
    // caller can tell truncated data from an unknown model.
    if (stream.readRawData(raw.data(), COLOR_BYTES) != COLOR_BYTES) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return QColor();
    }
    const qint8 model = qint8(raw.at(0));
    // All 11 bytes are already consumed at this point, so refusing the model leaves the stream at
    // the next field.
    if (model < QColor::Invalid || model > QColor::ExtendedRgb)
        return QColor();
    // The checked bytes are decoded by Qt's own operator from a second stream, which needs the
    // same version because the colour layout depends on it.
    QDataStream known(raw);
    known.setVersion(stream.version());
    QColor value;
    known >> value;
    return value;
}
