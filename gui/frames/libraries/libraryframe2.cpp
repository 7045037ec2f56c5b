/*
 * Fills the explorer's pages from the libraries of the library manager and from a folder on disk,
 * and passes search, focus, selection and settings events on to the explorer. A full rebuild
 * empties the pages and the item index, adds single entries and then groups library by library,
 * sorts, walks the private folder and only then settles tabs and root crumbs. The private page can
 * also be rebuilt alone. The explorer may be null, so callers get an empty result or no action;
 * addGroupBranch relies on the test made in createLibraryTree.
 */
#include "gui/frames/libraries/libraryframe2.h"

#include "gui/frames/compositiondetail.h"
#include "gui/frames/libraries/explorer/librariesexplorer.h"
#include "gui/frames/libraries/explorer/librarypage.h"
#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"

#include "core/x/designer/lineedit.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/system.h"

#include <QFileInfo>
#include <QSet>
#include <QTabWidget>

namespace {

// Used both to add files and to look up the page whose tab is updated, so both uses must keep the
// same key.
const QString PRIVATE_LIBRARY_KEY = QStringLiteral("privateLibrary");
const QString PRIVATE_LIBRARY_DIR = QStringLiteral("Library.Private library dir");

} // namespace

LibraryFrame2::LibraryFrame2(LibrariesExplorer* explorer, CompositionDetail* preview, LibraryManager* libraryManager,
                             QObject* parent)
    : BaseLibraryFrame(libraryManager, preview, parent), explorer(explorer)
{
    if (explorer) {
        explorer->init(this);
        // Signal to signal: listeners connect to the frame and need not know the explorer.
        connect(explorer, &LibrariesExplorer::signalDropCurrentItemRequest, this,
                &BaseLibraryFrame::signalDropCurrentItemRequest);
    }
    if (searchWidget)
        connect(searchWidget, &LineEdit::signalKeyUpPress, this, &LibraryFrame2::slotSetFocusToLibraryPage);
}

LibraryFrame2::~LibraryFrame2() = default;

// Retitles the existing items instead of rebuilding the trees. An unchanged mode returns before
// the wait widget appears or anything is written.
void LibraryFrame2::setCompositionNameMode(BaseLibraryFrame::CompositionNameMode mode)
{
    if (mode == nameMode)
        return;
    showWaitWidget(WaitWidget::COVER_PARENT, QString());
    // updateCompositionName is given no mode, so the new one is stored before that call.
    nameMode = mode;
    writeNameMode(mode);
    if (explorer)
        explorer->updateCompositionName();
    hideWaitWidget();
}

void LibraryFrame2::setVisible(Designer::DesignerType designerType)
{
    if (explorer)
        explorer->setDesignerVisible(designerType);
    BaseLibraryFrame::setVisible(designerType);
}

// Filter for group members; a null entry is accepted as input and rejected. createLibraryTree
// tests the same conditions one by one, because it has to record the identity between them.
bool LibraryFrame2::isShownEntry(const std::shared_ptr<CompositionData>& entry) const
{
    return entry && !entry->isRemoved() && entry->isCurrentProvider() && (showHiddenComposition || !entry->isHide());
}

void LibraryFrame2::createLibraryTree()
{
    assertUiThread();
    if (!explorer || !libraryManager)
        return;
    explorer->clearLibraries(true, true, true, true);
    // The index refers to items of the previous build, so it is emptied together with the pages.
    clearItemIndex();

    const QList<std::shared_ptr<Library>>* libraries = libraryManager->getlibraries();
    if (libraries) {
        for (const std::shared_ptr<Library>& library : *libraries) {
            if (!library || (library->isHiddenLibrary() && !showHiddenLibrary))
                continue;
            explorer->initLibrary(library);
            Metadata* metadata = library->getMetaData();
            if (!metadata)
                continue;

            // One set per library: the same identity in two libraries is shown in both.
            QSet<CUID> seen;
            for (const std::shared_ptr<CompositionData>& entry : *metadata->getcompositionDataList()) {
                if (!entry || entry->isRemoved() || !entry->isCurrentProvider())
                    continue;
                // Of several entries with one identity only the first is considered.
                if (seen.contains(entry->getCUID()))
                    continue;
                // Recorded before the hidden test, so a hidden first entry also suppresses a
                // visible second one with the same identity. Removed entries and those of another
                // provider were skipped earlier and do not claim the identity.
                seen.insert(entry->getCUID());
                if (entry->isHide() && !showHiddenComposition)
                    continue;
                // Group members are added by addGroupBranch below; adding them here too would show
                // them twice.
                if (metadata->isGrouped(entry))
                    continue;

                if (entry->findParameter(QStringLiteral("electricSymbol"))) {
                    // Every rebuild walks the same entries: record each symbol once.
                    if (!libraryManager->getElectricSymbolCompositionDataList().contains(entry))
                        libraryManager->addElectricSymbol(entry);
                    // Electric symbols are added without a library branch and, unlike the entries
                    // below, are not registered in the index.
                    explorer->addElectricSymbol(entry);
                } else {
                    registerItem(entry, explorer->addItem(library, entry));
                }
            }

            for (Metadata::GroupItem* group : *metadata->getGroups()) {
                if (group)
                    addGroupBranch(library, group);
            }
        }
    }

    // The third flag stands for the private page, which createPrivateLibraryTree sorts itself
    // after filling it.
    explorer->sortItems(true, false, false, true);
    createPrivateLibraryTree(false);
    explorer->setDefaultVisible();
    explorer->initCreatedLibraries();
}

// Adds one group, its shown members and then its subgroups by recursion. Each group takes its
// position from its own translated hierarchy, not from the caller. A group that is left out takes
// its subgroups with it, since the return comes before the recursion.
void LibraryFrame2::addGroupBranch(std::shared_ptr<Library> library, Metadata::GroupItem* group)
{
    // A group without a member to show is left out with a warning, whether it has no acceptable member
    // at all or no acceptable default entry.
    const bool skipHidden = !showHiddenComposition;
    const std::shared_ptr<CompositionData> defaultEntry =
        library->groupIsEmpty(group, skipHidden) ? nullptr : library->getDefaultCompositinData(group, skipHidden);
    if (!defaultEntry) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("%1: Pominięto grupę %2 z powodu braku kompozycji w zawartości")
                                    .arg(library->getName(), group->name));
        return;
    }

    const QString displayName = System::getInstance()->libraryTranslateFunction(QStringLiteral("Group"), group->name);
    const QStringList path = group->getTranslateHierarchy();
    explorer->addGroupItem(library, defaultEntry, path, displayName);

    // Must end in the very title given to the group item, so that members land beneath it: path
    // {"Screws"} and title "M4" give {"Screws", "M4"}.
    const QStringList memberPath = path + QStringList{displayName};
    for (const CUID& cuid : group->cuids) {
        const std::shared_ptr<CompositionData> member = library->getCompositionDataByCUID(cuid, true);
        // Also drops identities the library cannot resolve, as the lookup result may be null.
        if (!isShownEntry(member))
            continue;
        registerItem(member, explorer->addItem(library, member, memberPath));
    }

    for (Metadata::GroupItem* subGroup : group->subGroups) {
        if (subGroup)
            addGroupBranch(library, subGroup);
    }
}

// Empties and refills the private page only. Pass updateTab as false when the caller settles tab
// visibility afterwards, as the full rebuild does.
void LibraryFrame2::createPrivateLibraryTree(bool updateTab)
{
    assertUiThread();
    if (!explorer)
        return;
    explorer->clearLibraries(false, false, true, false);

    if (System::isBruxProvider()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Private library is blocked for BRUX provider"));
    } else {
        LibraryManager::clearPrivateCuids();
        const QString folder = Settings::getInstance()->getValue(PRIVATE_LIBRARY_DIR).toString();
        // The set is a member so that the whole recursion shares it. Folders left from an earlier
        // walk would count as visited and be missing from the page.
        walkedPrivateFolders.clear();
        addPrivateLibraryBranch(QStringList(), QDir(folder));
        walkedPrivateFolders.clear();
        explorer->sortItems(false, false, true, false);
    }

    // Also in the BRUX edition: the emptied page must not keep an enabled tab.
    if (updateTab) {
        LibraryPage* page = explorer->getLibraryPage(PRIVATE_LIBRARY_KEY);
        if (page)
            explorer->hideTab(page->isEmpty() || !explorer->isVisibleForCurrentDesigner(page), page);
    }
}

// Walks depth first, subfolders before files, adding one path part per level: a file in Doors/Oak
// below the root gets {"Doors", "Oak"}, a file in the root an empty path.
void LibraryFrame2::addPrivateLibraryBranch(QStringList path, QDir folder)
{
    if (!folder.exists())
        return;
    // A symbolic link may lead back to a folder on the way down (or to one walked already): each real
    // folder is walked once, so a loop of links ends instead of recursing without end.
    const QString real = folder.canonicalPath();
    if (real.isEmpty() || walkedPrivateFolders.contains(real))
        return;
    walkedPrivateFolders.insert(real);
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
    const QFileInfoList subFolders = folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, order);
    for (const QFileInfo& subFolder : subFolders)
        addPrivateLibraryBranch(path + QStringList{subFolder.fileName()}, QDir(subFolder.absoluteFilePath()));

    const QFileInfoList files = folder.entryInfoList(QDir::Files, order);
    for (const QFileInfo& file : files)
        explorer->addItem(PRIVATE_LIBRARY_KEY, path, file);
}

QList<QTreeWidgetItem*> LibraryFrame2::getLibraryItemsCopy(QString libraryName)
{
    assertUiThread();
    return explorer ? explorer->getLibraryItemsCopy(libraryName) : QList<QTreeWidgetItem*>();
}

bool LibraryFrame2::isCompositionSelected()
{
    return explorer && explorer->isCompositionSelected();
}

QTreeWidgetItem* LibraryFrame2::getCurrentItem()
{
    assertUiThread();
    return explorer ? explorer->getCurrentItem() : nullptr;
}

void LibraryFrame2::collapseCurrentTree()
{
    if (!explorer)
        return;
    // Found by object name: if the tab widget is renamed, this method silently does nothing.
    const auto* tabs = explorer->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    if (tabs)
        collapsePage(qobject_cast<LibraryPage*>(tabs->currentWidget()));
}

void LibraryFrame2::collapseAllTrees()
{
    if (!explorer)
        return;
    for (LibraryPage* page : explorer->findChildren<LibraryPage*>())
        collapsePage(page);
}

// A valid root index means the tree is showing the inside of some item. The limit of 256 steps
// ends the loop even if a step fails to move up.
void LibraryFrame2::collapsePage(LibraryPage* page)
{
    if (!page)
        return;
    TreeWidgetOnLabel* tree = page->getTreeWidget();
    if (!tree)
        return;
    // Back to the top level through the page's own level-up step, so that its crumbs follow.
    for (int level = 0; tree->rootIndex().isValid() && level < 256; ++level)
        page->on_toolButtonUp_released();
    tree->collapseAll();
}

void LibraryFrame2::slotSettingsChange()
{
    BaseLibraryFrame::slotSettingsChange();

    if (switchesChanged()) {
        // The rebuild empties the pages, hence the wrapper around it. The switches are read first
        // because createLibraryTree filters by them.
        withPhraseKept([this] {
            readSwitches();
            createLibraryTree();
        });
    }

    // Compared after a possible rebuild, so items just built under the old mode are retitled too.
    const CompositionNameMode storedMode = storedNameMode();
    if (storedMode != nameMode) {
        nameMode = storedMode;
        if (explorer)
            explorer->updateCompositionName();
    }

    if (explorer)
        explorer->slotSettingsChange();
}

void LibraryFrame2::slotSearch(QString phrase)
{
    if (explorer)
        explorer->search(phrase, false);
}

void LibraryFrame2::slotPrivateLibraryChange()
{
    // No full rebuild follows here, so the tab has to be updated at once.
    createPrivateLibraryTree(true);
}

void LibraryFrame2::slotSetFocusToLibraryPage()
{
    if (explorer)
        explorer->setFocusToTree();
}
