/*
 * Puts copies of sheet components on the other pages of a sheet, takes them back, and cuts the
 * links between copies without removing them. Showing and removing are each other's reverse and
 * hand over the same two lists, sources and clones, where entry n of clones belongs to source n.
 * Adding copies to the sheet is left to relation commands run around the body, while the bodies
 * set the cloned marks and links. Disconnecting has no opposite class: its reverse is a second
 * command of the same type with the reverse flag flipped. The clone lists are filled during
 * execute, so a reverse should be requested only after a run.
 */
#include "command/cmd/clonecommands.h"

#include "command/cmd/addsheetcomponent.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "core/x/designer/designer.h"

namespace cmd {

// ------------------------------------------------------------------------------ show on all pages

CloneToAllPages::CloneToAllPages(SheetComponentList list, Designer* designer) : Base(designer), sources(std::move(list))
{
    setName(Base::tr("Show on all pages"));
    setGroup(GROUP_EDIT);
}

// Takes copies made earlier, one list per source in the same order. They survive execute only if
// pre-relation commands are attached as well; with none, execute clears them and clones afresh.
CloneToAllPages::CloneToAllPages(SheetComponentList list, QList<SheetComponentList> copies, Designer* designer)
    : Base(designer), sources(std::move(list)), clones(std::move(copies))
{
    setName(Base::tr("Show on all pages"));
    setGroup(GROUP_EDIT);
}

CloneToAllPages::CloneToAllPages(std::shared_ptr<SheetComponent> source, Designer* designer)
    : CloneToAllPages(SheetComponentList{std::move(source)}, designer)
{
}

ExecutionStatus CloneToAllPages::execute()
{
    auto sheet = designer ? designer->getSheet() : std::shared_ptr<Sheet>();
    if (!sheet) {
        setErrorString(Base::tr("The designer has no sheet"));
        return FAILED;
    }
    // Copies are made only while no pre-relation command exists. A repeated run with such commands
    // therefore reuses the same copy objects, which other commands may already refer to.
    if (getPreRelationCommands().isEmpty()) {
        clones.clear();
        const QList<SheetPage> pages = sheet->getPages();
        for (const auto& source : sources) {
            SheetComponentList copies;
            // A null source, or one that lies on no page, gives -1 and gets no copies.
            const int own = source ? sheet->findPageByComponent(source) : -1;
            if (own != -1) {
                const double ownY = pages.at(own).getPosition().y();
                for (int i = 0; i < pages.size(); ++i) {
                    if (i == own)
                        continue;
                    // Copies keep their place relative to the page, moved along y only. With pages
                    // at y 0, 300 and 600 and the source on the second, the shifts are -300 and
                    // 300.
                    const double shift = pages.at(i).getPosition().y() - ownY;
                    auto copy = source->clone();
                    if (!copy)
                        continue;
                    copy->translate(QVector2D(0.0f, float(shift)), false);
                    copies.append(copy);
                    addPreRelationCommand(std::make_shared<AddSheetComponent>(copy, designer));
                }
            }
            // Appended even when empty, so that the index in clones stays equal to the index in
            // sources.
            clones.append(copies);
        }
    }
    // Runs the collected additions before the copies are marked and linked below.
    executePreRelationCommands();
    for (int n = 0; n < sources.size(); ++n) {
        const auto& source = sources.at(n);
        if (!source)
            continue;
        source->setCloned(true);
        for (const auto& copy : clones.value(n)) {
            copy->setCloned(true);
            source->connectClone(copy);
        }
        // The file keeps the mark of a cloned component, also of one on a single page (no copies).
        markSheetChanged();
    }
    executePostRelationCommands();
    return EXECUTED;
}

std::shared_ptr<Base> CloneToAllPages::getReversed()
{
    auto reversed = std::make_shared<RemoveClonesFromAllPages>(sources, clones, designer);
    makeReversedRelationalCommands(reversed);
    return reversed;
}

// ------------------------------------------------------------------------ remove the clones again

RemoveClonesFromAllPages::RemoveClonesFromAllPages(SheetComponentList list, Designer* designer)
    : Base(designer), sources(std::move(list))
{
    setName(Base::tr("Remove clones from all pages"));
    setGroup(GROUP_EDIT);
}

RemoveClonesFromAllPages::RemoveClonesFromAllPages(SheetComponentList list, QList<SheetComponentList> copies,
                                                   Designer* designer)
    : Base(designer), sources(std::move(list)), clones(std::move(copies))
{
    setName(Base::tr("Remove clones from all pages"));
    setGroup(GROUP_EDIT);
}

RemoveClonesFromAllPages::RemoveClonesFromAllPages(std::shared_ptr<SheetComponent> source, Designer* designer)
    : RemoveClonesFromAllPages(SheetComponentList{std::move(source)}, designer)
{
}

// Clears marks and links on the sources alone. The clones list is not read here; it is kept for
// getReversed, and the copies are left to the relation commands.
ExecutionStatus RemoveClonesFromAllPages::execute()
{
    executePreRelationCommands();
    for (const auto& source : sources) {
        if (!source)
            continue;
        source->setCloned(false);
        source->disconnectAllClones();
        markSheetChanged();
    }
    executePostRelationCommands();
    return EXECUTED;
}

std::shared_ptr<Base> RemoveClonesFromAllPages::getReversed()
{
    auto reversed = std::make_shared<CloneToAllPages>(sources, clones, designer);
    makeReversedRelationalCommands(reversed);
    return reversed;
}

// ---------------------------------------------------------------------------- disconnect clones

DisableCloneToAllPages::DisableCloneToAllPages(SheetComponentList list, Designer* designer)
    : Base(designer), components(std::move(list))
{
    setName(Base::tr("Disconnect clones"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus DisableCloneToAllPages::execute()
{
    // The links are recorded before the loop below cuts them, since they could not be read from
    // the component afterwards. Each component gets an entry, even a null one, so a later run
    // finds the list filled and keeps the first record.
    if (clones.isEmpty())
        for (const auto& component : components) {
            SheetComponentList members;
            if (component)
                for (const auto& member : component->getConnectedClones())
                    members.append(member);
            clones.append(members);
        }
    for (int i = 0; i < components.size(); ++i) {
        const auto& component = components.at(i);
        if (!component)
            continue;
        if (!isReverse()) {
            component->disconnectAllClones();
            component->setCloned(false);
            // The recorded list is needed here because the component no longer knows its former
            // members.
            for (const auto& member : clones.value(i))
                member->setCloned(false);
        } else {
            component->setCloned(true);
            for (const auto& member : clones.value(i)) {
                component->connectClone(member);
                member->setCloned(true);
            }
        }
    }
    // The copies stay as they are, but their links changed: the sheet must be saved again.
    markSheetChanged();
    return EXECUTED;
}

std::shared_ptr<Base> DisableCloneToAllPages::getReversed()
{
    auto reversed = std::make_shared<DisableCloneToAllPages>(components, designer);
    // Handing over the record keeps the reverse from reading the links itself, which are already
    // cut by then.
    reversed->clones = clones;
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
