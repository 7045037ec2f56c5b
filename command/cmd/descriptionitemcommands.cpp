/*
 * Puts items into a technical description, takes them out and changes their attributes, each as a
 * command that can build its own reversal. Adding and removing reverse into one another and share
 * the same item object, while an edit reverses into a second edit that carries the old attributes.
 * The list position a reversal needs is recorded by execute, so getReversed has to follow the run;
 * asked earlier, it passes on -1.
 */
#include "command/cmd/descriptionitemcommands.h"

#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designersheet.h"

namespace cmd {

// ------------------------------------------------------------------------------------------- add

AddDescriptionItem::AddDescriptionItem(DesignerSheet* designer, std::shared_ptr<TechnicalDescriptionSheet> description,
                                       std::shared_ptr<DescriptionItem> item)
    : Base(designer), technicalDescription(std::move(description)), item(std::move(item))
{
    setName(tr("Add description item"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus AddDescriptionItem::execute()
{
    if (!technicalDescription || !item) {
        setErrorString(tr("No description item"));
        return FAILED;
    }
    auto* items = technicalDescription->getItems();
    // The index is clamped to the list's size: index 5 with 3 items in the list inserts at 3. An
    // item already in the list goes to addItem like one without an index.
    if (index >= 0 && !items->contains(item))
        items->insert(qMin(index, items->size()), item);
    else
        technicalDescription->addItem(item);
    technicalDescription->updateSheetComponent();
    markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> AddDescriptionItem::getReversed()
{
    auto reversed = std::make_shared<RemoveDescriptionItem>(designer ? designer->asDesignerSheet() : nullptr,
                                                            technicalDescription, item);
    reversed->setReverse(!isReverse());
    return reversed;
}

void AddDescriptionItem::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void AddDescriptionItem::dispose()
{
    setDisposed(true);
}

// ---------------------------------------------------------------------------------------- remove

RemoveDescriptionItem::RemoveDescriptionItem(DesignerSheet* designer,
                                             std::shared_ptr<TechnicalDescriptionSheet> description,
                                             std::shared_ptr<DescriptionItem> item)
    : Base(designer), technicalDescription(std::move(description)), item(std::move(item))
{
    setName(tr("Remove description item"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus RemoveDescriptionItem::execute()
{
    if (!technicalDescription || !item) {
        setErrorString(tr("No description item"));
        return FAILED;
    }
    // Has to be read before removeItem, as indexOf gives -1 once the item has left the list.
    removedIndex = technicalDescription->getItems()->indexOf(item);
    technicalDescription->removeItem(item);
    markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> RemoveDescriptionItem::getReversed()
{
    auto reversed = std::make_shared<AddDescriptionItem>(designer ? designer->asDesignerSheet() : nullptr,
                                                         technicalDescription, item);
    reversed->setIndex(removedIndex);
    reversed->setReverse(!isReverse());
    return reversed;
}

void RemoveDescriptionItem::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void RemoveDescriptionItem::dispose()
{
    setDisposed(true);
}

// ------------------------------------------------------------------------------------------ edit

EditDescriptionItem::EditDescriptionItem(std::shared_ptr<TechnicalDescriptionSheet> description,
                                         std::shared_ptr<DescriptionItem> item,
                                         std::shared_ptr<DescriptionItem> newAttributes, Designer* designer)
    : Base(designer), technicalDescription(std::move(description)), item(std::move(item)),
      newAttributes(std::move(newAttributes))
{
    setName(tr("Edit description item"));
    setGroup(GROUP_EDIT);
    // The parameter item has been moved from and is empty here, hence the member. The attributes
    // are fetched now because execute overwrites them in the item.
    if (this->item)
        oldAttributes = this->item->getAttributes();
}

ExecutionStatus EditDescriptionItem::execute()
{
    if (!item || !newAttributes) {
        setErrorString(tr("No description item"));
        return FAILED;
    }
    QList<std::shared_ptr<DescriptionItem>>* list = technicalDescription ? technicalDescription->getItems() : nullptr;
    // Taken before the new attributes are set, because the item may stand elsewhere in the list
    // afterwards.
    formerPosition = list ? list->indexOf(item) : -1;
    item->setAttributes(newAttributes);
    // Only a reversal gets a restorePosition; a fresh edit keeps -1 and skips this. QList::move
    // needs both positions inside the list, hence the bounds check and the second lookup. With A,
    // B, C and A going back to 2, the list becomes B, C, A.
    if (list && restorePosition >= 0 && restorePosition < list->size()) {
        const int at = list->indexOf(item);
        if (at >= 0)
            list->move(at, restorePosition);
    }
    item->updateArrowIndexes();
    if (technicalDescription)
        technicalDescription->updateSheetComponent();
    markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> EditDescriptionItem::getReversed()
{
    // The old attributes go in as the new ones, and the constructor reads the item's present
    // attributes as the old ones. Built after a run, the reversal can thus be reversed itself to
    // redo the edit.
    auto reversed = std::make_shared<EditDescriptionItem>(technicalDescription, item, oldAttributes, designer);
    reversed->restorePosition = formerPosition;
    reversed->setReverse(!isReverse());
    return reversed;
}

void EditDescriptionItem::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void EditDescriptionItem::dispose()
{
    setDisposed(true);
}

} // namespace cmd
