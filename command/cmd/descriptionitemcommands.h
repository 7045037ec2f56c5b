#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class DesignerSheet;
class TechnicalDescriptionSheet;
struct DescriptionItem;

namespace cmd {

/// Puts an item into a technical description: at the end, or (as the undo of a removal) back at
/// the index it had.
class EDITKIT_EXPORT AddDescriptionItem : public Base
{
    Q_OBJECT

public:
    AddDescriptionItem(DesignerSheet* designer, std::shared_ptr<TechnicalDescriptionSheet> description,
                       std::shared_ptr<DescriptionItem> item);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    /// Index to insert at; -1 (the default) appends.
    void setIndex(int value) { index = value; }
    int getIndex() const { return index; }

private:
    std::shared_ptr<TechnicalDescriptionSheet> technicalDescription;
    std::shared_ptr<DescriptionItem> item;
    int index = -1;
};

/// Takes an item out of a technical description; its arrows stay on the sheet and in the item.
class EDITKIT_EXPORT RemoveDescriptionItem : public Base
{
    Q_OBJECT

public:
    RemoveDescriptionItem(DesignerSheet* designer, std::shared_ptr<TechnicalDescriptionSheet> description,
                          std::shared_ptr<DescriptionItem> item);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    /// The index the item had when the last run took it out (-1 when it was not there).
    int getRemovedIndex() const { return removedIndex; }

private:
    std::shared_ptr<TechnicalDescriptionSheet> technicalDescription;
    std::shared_ptr<DescriptionItem> item;
    int removedIndex = -1;
};

/// Replaces an item's name, mark and amount by those of an edited copy; the arrows show the mark.
class EDITKIT_EXPORT EditDescriptionItem : public Base
{
    Q_OBJECT

public:
    EditDescriptionItem(std::shared_ptr<TechnicalDescriptionSheet> description, std::shared_ptr<DescriptionItem> item,
                        std::shared_ptr<DescriptionItem> newAttributes, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

private:
    std::shared_ptr<TechnicalDescriptionSheet> technicalDescription;
    std::shared_ptr<DescriptionItem> item;
    std::shared_ptr<DescriptionItem> oldAttributes;
    std::shared_ptr<DescriptionItem> newAttributes;
    /// The item's place in the description's list before this command ran.
    int formerPosition = -1;
    /// For a reversal: the place the item goes back to. Items of equal marks keep their list order
    /// when the description sorts them, so a mark put back alone would leave the item where the
    /// edit's sorting had moved it.
    int restorePosition = -1;
};

} // namespace cmd
