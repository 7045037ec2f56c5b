#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>
#include <QVector2D>

#include <memory>

class Sheet;
class SheetComponent;

namespace cmd {

/// Inserts an empty page into the sheet designer's sheet (-1: at the end); what lies below moves
/// down one page. As the undo of a page removal it brings back what the removal took.
class EDITKIT_EXPORT AddNewPage : public Base
{
    Q_OBJECT

public:
    AddNewPage(Designer* designer, int pageIndex);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    int getPageIndex() const { return pageIndex; }

    /// What a page removal took away, put back after the page is inserted.
    struct RemovedContent
    {
        QList<std::shared_ptr<SheetComponent>> components; ///< in sheet order, with their positions
        QList<int> indexes;                                ///< their former indexes in the sheet's list
        /// For each component, same index: its clone set and mark before the removal.
        QList<QList<std::shared_ptr<SheetComponent>>> clones;
        QList<bool> cloned;
        /// The components that stayed, with their positions before the removal: they return exactly
        /// there (moving up and down a page in single precision need not cancel out).
        QList<std::shared_ptr<SheetComponent>> kept;
        QList<QVector2D> keptPositions;
    };
    /// Makes this command the undo of a page removal: the members that clone families get on the new
    /// page are dropped and the removed components come back at their indexes.
    void setRestoredContent(const RemovedContent& content)
    {
        restored = content;
        restoring = true;
    }

private:
    std::shared_ptr<Sheet> sheet;
    int pageIndex = -1;
    RemovedContent restored;
    bool restoring = false;
};

/// Removes a page and the components on it (-1: the current page). The only page is never removed
/// (status 8, nothing recorded).
class EDITKIT_EXPORT RemovePage : public Base
{
    Q_OBJECT

public:
    RemovePage(Designer* designer, int pageIndex);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    int getPageIndex() const { return pageIndex; }

private:
    std::shared_ptr<Sheet> sheet;
    int pageIndex = -1;
    AddNewPage::RemovedContent removed;
};

} // namespace cmd
