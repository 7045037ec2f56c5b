#include "command/cmd/sheetpages.h"

#include "core/model/grid.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designersheet.h"

#include <QSet>
#include <QVector2D>

namespace cmd {

namespace {

std::shared_ptr<Sheet> sheetOf(Designer* designer)
{
    return designer ? designer->getSheet() : std::shared_ptr<Sheet>();
}

void updateGrid(Designer* designer, const std::shared_ptr<Sheet>& sheet)
{
    if (!designer || !sheet)
        return;
    if (Grid* grid = designer->asDesignerSheet()->getGrid())
        grid->setPositions(sheet->getPagesPositions());
}

} // namespace

// ------------------------------------------------------------------------------------------ add

AddNewPage::AddNewPage(Designer* designer, int pageIndex)
    : Base(designer), sheet(sheetOf(designer)), pageIndex(pageIndex)
{
    setName(tr("Add new page"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus AddNewPage::execute()
{
    if (!sheet) {
        setErrorString(tr("The designer has no sheet"));
        return FAILED;
    }
    if (pageIndex < 0 || pageIndex > sheet->getPagesCount())
        pageIndex = sheet->getPagesCount();
    const QList<std::shared_ptr<SheetComponent>> before = *sheet->getComponents();
    sheet->addNewPage(pageIndex, false);
    if (restoring) {
        // The page comes back as it was: the members the clone families got on it are not wanted.
        const QSet<SheetComponent*> old = [&] {
            QSet<SheetComponent*> set;
            for (const auto& component : before)
                set.insert(component.get());
            return set;
        }();
        for (const auto& component : QList<std::shared_ptr<SheetComponent>>(*sheet->getComponents())) {
            if (old.contains(component.get()))
                continue;
            const auto family = component->getConnectedClones();
            if (!family.isEmpty())
                (*family.begin())->disconnectClone(component);
            component->setCloned(false);
            sheet->removeComponent(component);
        }
        for (int i = 0; i < restored.components.size(); ++i) {
            const auto& component = restored.components.at(i);
            if (!component || sheet->containsSheetComponent(component))
                continue;
            const int index =
                qBound(0, restored.indexes.value(i, sheet->getComponents()->size()), sheet->getComponents()->size());
            sheet->insertComponent(index, component);
            const bool cloned = restored.cloned.value(i, false);
            if (cloned) {
                component->setCloned(true);
                for (const auto& member : restored.clones.value(i))
                    if (member)
                        component->connectClone(member);
            }
        }
    }
    if (restoring)
        for (int i = 0; i < restored.kept.size() && i < restored.keptPositions.size(); ++i) {
            const auto& component = restored.kept.at(i);
            if (!component || !sheet->containsSheetComponent(component))
                continue;
            const QVector2D shift = restored.keptPositions.at(i) - component->getPosition();
            if (!shift.isNull())
                component->translate(shift, false);
        }
    updateGrid(designer, sheet);
    markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> AddNewPage::getReversed()
{
    auto reversed = std::make_shared<RemovePage>(designer, pageIndex);
    reversed->setReverse(!isReverse());
    return reversed;
}

void AddNewPage::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void AddNewPage::dispose()
{
    setDisposed(true);
}

// --------------------------------------------------------------------------------------- remove

RemovePage::RemovePage(Designer* designer, int pageIndex)
    : Base(designer), sheet(sheetOf(designer)), pageIndex(pageIndex)
{
    setName(tr("Remove page"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus RemovePage::execute()
{
    if (!sheet) {
        setErrorString(tr("The designer has no sheet"));
        return FAILED;
    }
    if (pageIndex < 0 || pageIndex >= sheet->getPagesCount())
        pageIndex = sheet->getCurrentPage() - 1;
    // The only page stays, and so does a page that does not exist: nothing to record.
    if (sheet->getPagesCount() <= 1 || pageIndex < 0 || pageIndex >= sheet->getPagesCount())
        return NOT_EXECUTED;

    const QList<std::shared_ptr<SheetComponent>> before = *sheet->getComponents();
    QList<QList<std::shared_ptr<SheetComponent>>> families;
    QList<bool> marks;
    QList<QVector2D> places;
    for (const auto& component : before) {
        places.append(component->getPosition());
        QList<std::shared_ptr<SheetComponent>> family;
        for (const auto& member : component->getConnectedClones())
            family.append(member);
        families.append(family);
        marks.append(component->isCloned());
    }
    sheet->removePage(pageIndex);
    removed = AddNewPage::RemovedContent();
    for (int i = 0; i < before.size(); ++i) {
        if (sheet->containsSheetComponent(before.at(i))) {
            removed.kept.append(before.at(i));
            removed.keptPositions.append(places.at(i));
            continue;
        }
        removed.components.append(before.at(i));
        removed.indexes.append(i);
        removed.clones.append(families.at(i));
        removed.cloned.append(marks.at(i));
    }
    // A removed member leaves its clone family: the members left on the sheet must not list a
    // component the sheet no longer holds. The undo links it again.
    for (const auto& component : removed.components) {
        const auto family = component->getConnectedClones();
        if (!family.isEmpty())
            (*family.begin())->disconnectClone(component);
    }
    updateGrid(designer, sheet);
    markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> RemovePage::getReversed()
{
    auto reversed = std::make_shared<AddNewPage>(designer, pageIndex);
    reversed->setRestoredContent(removed);
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
