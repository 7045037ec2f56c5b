#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>
#include <QPointF>

#include <memory>

class Sheet;
class GroupSheet;
class SheetComponent;
struct DescriptionItem;

namespace cmd {

/// Puts components on the sheet of a sheet designer, optionally each at a point (its centre of
/// gravity lands there), optionally linked into one clone group (done by the constructor).
class EDITKIT_EXPORT AddSheetComponent : public Base
{
    Q_OBJECT

public:
    using ComponentList = QList<std::shared_ptr<SheetComponent>>;

    /// Points are used only when there is exactly one per component.
    AddSheetComponent(ComponentList components, Designer* designer, QList<QPointF> positions, bool cloneGroup);
    AddSheetComponent(ComponentList components, Designer* designer, bool cloneGroup);
    /// The undo form of a description item removal: the item's arrows (or a removed arrow) and the
    /// item they came from, which goes back into its description (at its former index).
    AddSheetComponent(ComponentList components, std::shared_ptr<DescriptionItem> item, Designer* designer);
    AddSheetComponent(std::shared_ptr<SheetComponent> component, Designer* designer);
    AddSheetComponent(std::shared_ptr<SheetComponent> component, Designer* designer, QPointF position);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    ComponentList getComponents() const { return components; }
    std::shared_ptr<Sheet> getSheet() const { return sheet; }
    std::shared_ptr<DescriptionItem> getDescriptionItem() const { return descriptionItem; }

    /// Where a removed item or arrow returns: the description and the item's index in it (the
    /// removal command fills this in; -1 appends).
    struct ArrowPlace
    {
        std::shared_ptr<SheetComponent> arrow;
        std::shared_ptr<DescriptionItem> item;
        int index = -1; ///< the arrow's index in the item's arrow list
    };
    struct ItemPlace
    {
        std::shared_ptr<SheetComponent> description;
        int itemIndex = -1;       ///< the removed item's index in the description; -1: no item was removed
        QList<ArrowPlace> arrows; ///< arrows taken out of their items, in the order they were taken
    };
    void setItemPlace(const ItemPlace& place) { itemPlace = place; }
    /// The undo of a removal: each component's former index in the sheet's list (same index as the
    /// components; -1 appends), so that the sheet's order and the stacking come back as they were.
    void setSheetIndexes(const QList<int>& indexes) { sheetIndexes = indexes; }
    /// A removed group with its members, and the group that held it with that group's members, as they
    /// were before the removal (the removal command fills these in): a group leaves its members on the
    /// sheet when it goes, and comes back with them.
    struct GroupPlace
    {
        std::shared_ptr<GroupSheet> group;
        ComponentList members;
        std::shared_ptr<GroupSheet> outer;
        ComponentList outerMembers;
    };
    void setGroupPlaces(const QList<GroupPlace>& places) { groupPlaces = places; }

private:
    static void formCloneGroup(const ComponentList& list, bool cloneGroup);
    void restoreItem();
    void restoreGroups();

    ComponentList components;
    QList<QPointF> positions;
    bool usePositions = false;
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<DescriptionItem> descriptionItem;
    ItemPlace itemPlace;
    QList<int> sheetIndexes;
    QList<GroupPlace> groupPlaces;
};

} // namespace cmd
