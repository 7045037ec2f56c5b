#pragma once

#include "editkit_export.h"

#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/base.h"

#include <QHash>
#include <QList>

#include <memory>

class Sheet;
class SheetComponent;
class TechnicalDescriptionSheet;
struct DescriptionItem;

namespace cmd {

/// Takes components off the sheet with what hangs on them: a projection's dimensions and arrows,
/// a description's arrows, a description item with its arrows. Grouped components stay.
class EDITKIT_EXPORT RemoveSheetComponent : public Base
{
    Q_OBJECT

public:
    using ComponentList = QList<std::shared_ptr<SheetComponent>>;

    RemoveSheetComponent(ComponentList components, Designer* designer);
    RemoveSheetComponent(std::shared_ptr<SheetComponent> component, Designer* designer);
    /// Removes the item (and its arrows from the sheet) from the description, which stays.
    RemoveSheetComponent(std::shared_ptr<TechnicalDescriptionSheet> description, std::shared_ptr<DescriptionItem> item,
                         Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    /// What the last run removed, in the order the reversal puts it back.
    ComponentList getComponents() const { return components; }
    std::shared_ptr<DescriptionItem> getDescriptionItem() const { return descriptionItem; }

private:
    void buildRelationCommands();

    ComponentList components;
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<DescriptionItem> descriptionItem;
    /// Where the removed item, or the item of a removed arrow, was.
    AddSheetComponent::ItemPlace itemPlace;
    /// Index of each removed component in the sheet's list before the run.
    QHash<const SheetComponent*, int> formerIndexes;
    /// The removed groups with their members, and the groups that held them, as before the run.
    QList<AddSheetComponent::GroupPlace> groupPlaces;
};

} // namespace cmd
