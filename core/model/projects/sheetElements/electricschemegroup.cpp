/*
 * Lays out a list of schemes as one grid drawing on a sheet and saves the grid's settings. The
 * component holds the settings and the graphics item only shows them: a setter stores its value
 * first and passes it on when an item exists, so every setter also works before the group is on a
 * scene. addToScene makes a new item from the stored list and settings, and fits it to the stored
 * rectangle. Reading and writing follow one fixed field order, with defaults for bodies that lack
 * the grid fields.
 */
#include "core/model/projects/sheetElements/electricschemegroup.h"

#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricgroupgraphicsitem.h"
#include "system/logger/emessage.h"

#include <QDataStream>
#include <QGraphicsScene>

#include <cmath>

namespace {

void warnColumns()
{
    ZOK_LOG(EMessage::WARN, QStringLiteral("Wrong number of columns: < 1"));
}

/// A grid needs at least one column.
qint32 atLeastOneColumn(qint32 columns)
{
    if (columns >= 1)
        return columns;
    // Counts such as 0 or -4 end here and become 1, so neither the constructor nor a stream read
    // can leave the grid without a column.
    warnColumns();
    return 1;
}

} // namespace

ElectricSchemeGroup::ElectricSchemeGroup()
{
    type = SCT_ELECTRIC_SCHEME_GROUP_TYPE;
}

// Delegates to the default constructor so that the component type is set in one place. The list is
// copied, so later changes to the caller's list do not reach the group, while the schemes
// themselves stay shared. A null list leaves the group empty.
ElectricSchemeGroup::ElectricSchemeGroup(QList<std::shared_ptr<ElectricScheme>>* schemes, int columns)
    : ElectricSchemeGroup()
{
    if (schemes)
        electricSchemes = *schemes;
    columnsNumber = atLeastOneColumn(columns);
}

ElectricSchemeGroup::ElectricSchemeGroup(const ElectricSchemeGroup& other)
    : ProjectionSheet(other), electricSchemes(other.electricSchemes), columnsNumber(other.columnsNumber),
      spacing(other.spacing)
{
    type = SCT_ELECTRIC_SCHEME_GROUP_TYPE;
}

ElectricSchemeGroup::~ElectricSchemeGroup() = default;

ElectricGroupGraphicsItem* ElectricSchemeGroup::getGroupItem() const
{
    // The cast is unchecked and relies on graphicsItem holding only what addToScene installs. Null
    // stays null, which is why callers test the result.
    return static_cast<ElectricGroupGraphicsItem*>(graphicsItem);
}

// --- copies and attributes ---

SheetComponentPtr ElectricSchemeGroup::clone()
{
    return std::make_shared<ElectricSchemeGroup>(*this);
}

SheetComponentPtr ElectricSchemeGroup::cloneToSerialization()
{
    auto copy = std::make_shared<ElectricSchemeGroup>();
    copy->electricSchemes = electricSchemes;
    copy->columnsNumber = columnsNumber;
    copy->spacing = spacing;
    return copy;
}

SheetComponentPtr ElectricSchemeGroup::getAttributes()
{
    auto record = std::make_shared<ElectricSchemeGroup>();
    // Reuses setAttributes on a record without an item, so the copied attributes are defined in
    // one place. shared_from_this needs this group to be owned by a shared_ptr already.
    record->setAttributes(shared_from_this());
    return record;
}

void ElectricSchemeGroup::setAttributes(SheetComponentPtr other)
{
    ProjectionSheet::setAttributes(other);
    auto group = std::dynamic_pointer_cast<ElectricSchemeGroup>(other);
    if (!group)
        return;
    // Goes through the setter so that the lower limit of 1 and the update of the item apply here
    // too.
    setColumnsNumber(group->columnsNumber);
    spacing = group->spacing;
    if (ElectricGroupGraphicsItem* item = getGroupItem())
        item->setCellSpacing(spacing);
}

// --- schemes, columns, spacing ---

void ElectricSchemeGroup::setElectricSchemes(QList<std::shared_ptr<ElectricScheme>>* schemes)
{
    electricSchemes = schemes ? *schemes : QList<std::shared_ptr<ElectricScheme>>();
}

void ElectricSchemeGroup::setColumnsNumber(int value)
{
    // A bad count is refused here, not replaced by 1 as in the constructor: a group with 3 columns
    // that is given 0 keeps its 3.
    if (value < 1) {
        warnColumns();
        return;
    }
    columnsNumber = value;
    if (ElectricGroupGraphicsItem* item = getGroupItem())
        item->setColumnsNumber(value);
}

void ElectricSchemeGroup::setSpacing(float value)
{
    spacing = value;
    if (ElectricGroupGraphicsItem* item = getGroupItem())
        item->setCellSpacing(value);
}

void ElectricSchemeGroup::updateGroup()
{
    updateSheetComponent();
}

// --- geometry and appearance ---

void ElectricSchemeGroup::translate(const QVector2D& v, bool withClones)
{
    SheetComponent::translate(v, withClones);
}

QRectF ElectricSchemeGroup::getBoundingRect()
{
    return getGroupItem() ? getGroupItem()->getProjectionRect() : QRectF();
}

float ElectricSchemeGroup::getScale()
{
    // The scale seen on the sheet is the item's fit to its rectangle times the component's own
    // factor: a fit of 0.5 and a scale of 2 give 1. Without an item the fit counts as 1.
    return getGroupItem() ? getGroupItem()->getRectScale() * scale : scale;
}

void ElectricSchemeGroup::setScale(float value, bool)
{
    setScaleOverFit(value, getGroupItem() ? getGroupItem()->getRectScale() : 1.0f);
}

void ElectricSchemeGroup::setLineWidth(float value)
{
    SheetComponent::setLineWidth(value);
    if (ElectricGroupGraphicsItem* item = getGroupItem())
        item->setLineWidth(value);
}

void ElectricSchemeGroup::setDepth(float value)
{
    SheetComponent::setDepth(value);
    if (graphicsItem)
        graphicsItem->setZValue(value);
}

void ElectricSchemeGroup::setColor(const QColor& value)
{
    SheetComponent::setColor(value);
    // Passes the stored member, not the argument, so the item shows whatever the base setter has
    // kept.
    if (ElectricGroupGraphicsItem* item = getGroupItem())
        item->setColor(color);
}

// --- scene ---

void ElectricSchemeGroup::addToScene(QGraphicsScene* target)
{
    SheetComponent::addToScene(target);
    // Tests the member after the base call, not the argument, so no item is built while the
    // component has no scene.
    if (!scene)
        return;
    auto* item = new ElectricGroupGraphicsItem(electricSchemes, columnsNumber);
    item->setLineWidth(lineWidth);
    item->setCellSpacing(spacing);
    item->setColor(color);
    // The item must be installed before getBoundingRect is called below, because that reads
    // through graphicsItem and would otherwise return an empty rectangle.
    setOwnedGraphicsItem(item);
    // Only a group without a rectangle takes the item's own one. A stored or resized rectangle is
    // kept, so the new drawing is fitted into the same place.
    if (projectionRect.isEmpty())
        projectionRect = getBoundingRect();
    item->setRect(projectionRect);
    item->setScale(scale);
    item->setPos(position.x(), position.y());
}

void ElectricSchemeGroup::resizeBoundingRect(QPointF from, QPointF to, RectPosition handle, bool withClones)
{
    ElectricGroupGraphicsItem* item = getGroupItem();
    // The lambda holds the bare item pointer, so it must not outlive the item. Without an item an
    // empty std::function is passed.
    resizeDrawing(from, to, handle, withClones,
                  item ? [item](QPointF a, QPointF b) { return item->resizeRect(a, b); }
                       : std::function<bool(QPointF, QPointF)>());
}

// --- storage ---

void ElectricSchemeGroup::serialize(QDataStream& stream)
{
    // The order of the fields is a contract with deserialize; a new field needs a higher body
    // version and a version test there.
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    serializeCommonData(stream);
    writeProjectionRect(stream);
    stream << columnsNumber << spacing;
    write_end(stream);
}

void ElectricSchemeGroup::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, v);
    streamlimits::requireOk(stream);
    readProjectionRect(stream, v);
    // Bodies up to version 3 have no grid fields and keep these values: one column and a spacing
    // of 3.
    columnsNumber = 1;
    spacing = 3.0f;
    if (v > 3) {
        qint32 columns = 1;
        float gap = 3.0f;
        stream >> columns >> gap;
        // The stream is checked while the values are still in locals, before they reach the
        // members. After that a count of 0 becomes 1, and a NaN or infinite spacing becomes 3.
        streamlimits::requireOk(stream);
        columnsNumber = atLeastOneColumn(columns);
        spacing = std::isfinite(gap) ? gap : 3.0f;
    }
    read_end(stream);
}
