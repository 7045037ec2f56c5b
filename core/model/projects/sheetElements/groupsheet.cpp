/*
 * Keeps a list of member components and forwards geometry work to them: moving, scaling and hit
 * tests loop over the members, and the extent is counted from them. Membership is held in two
 * places that must change together, the list here and the grouped flag on the component, plus a
 * weak parent link when the member is itself a group. Connecting and unconnecting keep these in
 * step. The selection frame is drawn straight from the extent, so it is moved by the same vector
 * as the members.
 */
#include "core/model/projects/sheetElements/groupsheet.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

GroupSheet::GroupSheet() : SheetComponent(SCT_GROUP_SHEET_TYPE) {}

GroupSheet::GroupSheet(const GroupSheet& other) : SheetComponent(other)
{
    type = SCT_GROUP_SHEET_TYPE;
    // A deep copy: cloning a member that is a group runs this constructor again for its own
    // members, so the two trees share no component.
    for (const SheetComponentPtr& member : other.groupedComponents)
        groupedComponents.append(member->clone());
}

GroupSheet::~GroupSheet() = default;

SheetComponentPtr GroupSheet::clone()
{
    return std::make_shared<GroupSheet>(*this);
}

SheetComponentPtr GroupSheet::getAttributes()
{
    // The record is a new group with an empty member list; it takes what the base class counts as
    // attributes.
    auto record = std::make_shared<GroupSheet>();
    record->setAttributes(shared_from_this());
    return record;
}

void GroupSheet::setAttributes(SheetComponentPtr other)
{
    SheetComponent::setAttributes(other);
}

void GroupSheet::connectComponent(SheetComponentPtr component)
{
    // Null, an already grouped component and the group itself are ignored silently. The grouped
    // flag is what keeps a component from landing in two lists.
    if (!component || component->isGrouped() || component.get() == this)
        return;
    component->setGrouped(true);
    // Only a member group gets a parent link. shared_from_this needs this group to be held by a
    // shared pointer already.
    if (auto group = std::dynamic_pointer_cast<GroupSheet>(component))
        group->parentGroup = shared_from_this();
    groupedComponents.append(component);
}

void GroupSheet::unconnectComponent(SheetComponentPtr component)
{
    if (!component)
        return;
    // Shared pointers compare by address, so this removes that very component and not an equal
    // looking one.
    groupedComponents.removeAll(component);
    component->setGrouped(false);
    if (auto group = std::dynamic_pointer_cast<GroupSheet>(component))
        group->parentGroup.reset();
}

void GroupSheet::unconnectAllComponents()
{
    // Walks a copy of the list, because unconnectComponent removes entries from the original
    // during the loop.
    for (const SheetComponentPtr& member : QList<SheetComponentPtr>(groupedComponents))
        unconnectComponent(member);
}

bool GroupSheet::containsGraphicsItem(QGraphicsItem* item)
{
    for (const SheetComponentPtr& member : qAsConst(groupedComponents))
        if (member->containsGraphicsItem(item))
            return true;
    return false;
}

QRectF GroupSheet::getBoundingRect()
{
    return countBoundingRect(&groupedComponents);
}

QRectF GroupSheet::getGlobalBoundingRect()
{
    // The members already report scene coordinates, so the local and the global extent are the
    // same.
    return getBoundingRect();
}

void GroupSheet::translate(const QVector2D& v, bool)
{
    // The group's own position follows by the same vector although nothing is drawn at it. Frame
    // and handles are shifted instead of rebuilt.
    position += v;
    for (const SheetComponentPtr& member : qAsConst(groupedComponents))
        member->translate(v, false);
    if (selectionRect)
        selectionRect->setPos(selectionRect->pos() + v.toPointF());
    for (QGraphicsRectItem* handle : qAsConst(editingRects))
        if (handle)
            handle->setPos(handle->pos() + v.toPointF());
}

void GroupSheet::setScale(float value, bool)
{
    // The request is relative to the group's scale, which stays unchanged here. With a group scale
    // of 1 and a value of 1.5, a member at scale 2 goes to 3.
    const float ratio = value / scale;
    // Taken once before the loop: the extent changes as soon as the first member is scaled, and a
    // moving anchor would pull the members apart.
    const QPointF anchor = getGlobalBoundingRect().topLeft();
    for (const SheetComponentPtr& member : QList<SheetComponentPtr>(groupedComponents)) {
        const float own = member->getScale();
        const QPointF centre = member->getCenterOfGravity();
        // Where the centre has to end up, measured from the anchor. Anchor (10, 10), centre (30,
        // 20) and ratio 1.5 give (30, 15), so the target is (40, 25). The member is scaled first
        // and then shifted by whatever its new centre misses.
        const QPointF distance = (centre - anchor) * ratio;
        member->setScale(own * ratio, false);
        const QPointF moved = member->getCenterOfGravity();
        const QPointF shift = anchor + distance - moved;
        member->translate(QVector2D(float(shift.x()), float(shift.y())), false);
    }
    updateSelections();
}

void GroupSheet::select()
{
    Selectable::select();
    // An existing frame is kept, so selecting twice does not add a second rectangle.
    if (!scene || selectionRect)
        return;
    QPen pen(QColor(0, 0, 255, 128));
    pen.setWidth(0);
    selectionRect = scene->addRect(getBoundingRect(), pen, Qt::NoBrush);
    selectionRect->setZValue(OVERLAY_DEPTH);
}

void GroupSheet::updateSelections()
{
    SheetComponent::updateSelections();
}

void GroupSheet::serialize(QDataStream& stream)
{
    // The members are not part of this body; reading it back leaves the member list as it was.
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    serializeCommonData(stream);
    write_end(stream);
}

void GroupSheet::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, v);
    read_end(stream);
}
