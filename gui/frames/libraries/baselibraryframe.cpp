/*
 * Keeps the library dock's search field, stored settings, preview, item menu and busy overlay in
 * step, while subclasses build the trees and do the searching. Settings come in through
 * readSettings and updateSearchMode at construction; edits and mode changes in the field go out
 * through the virtual slotSearch. The members hold copies of the settings, so a changed setting
 * has no effect on them until it is read again. Tree builders fill the entry index, from which
 * item copies for other threads are made.
 */
#include "gui/frames/libraries/baselibraryframe.h"

#include "gui/frames/compositiondetail.h"
#include "gui/widgets/librarytreewidgetitem.h"

#include "core/x/designer/lineedit.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"
#include "system/task.h"

#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSignalBlocker>
#include <QThread>
#include <QTreeWidgetItem>
#include <QWidget>

namespace {

const QString SHOW_HIDDEN_LIBRARY = QStringLiteral("Library/Show hidden library");
const QString SHOW_HIDDEN_COMPOSITION = QStringLiteral("Library/Show hidden composition");
const QString NAME_MODE = QStringLiteral("Library/Display name of the composition according to");
const QString ICON_SIZE = QStringLiteral("Library tree.Icon size");
const QString SORT_RESULTS = QStringLiteral("Library/Sort results in alphabetical order");
const QString SEARCH_IN_NAME = QStringLiteral("Library/Search in name");
const QString SEARCH_IN_KEYWORDS = QStringLiteral("Library/Search in keywords");
const QString SEARCH_IN_SERIAL = QStringLiteral("Library/Search in serial number");

bool boolSetting(const QString& key)
{
    return Settings::getInstance()->getValue(key).toBool();
}

// The setting may hold a SelectionList or a plain number: a list whose current index is 1 and a
// plain 1 both give 1. A value that converts to no number gives 0.
int selectionSetting(const QString& key)
{
    const QVariant value = Settings::getInstance()->getValue(key);
    return value.userType() == qMetaTypeId<SelectionList>() ? value.value<SelectionList>().getCurrent() : value.toInt();
}

// Same rule for TypeInt. A value that converts to no number gives 0, which then replaces the 40
// the icon members start with.
int intSetting(const QString& key)
{
    const QVariant value = Settings::getInstance()->getValue(key);
    return value.userType() == qMetaTypeId<TypeInt>() ? value.value<TypeInt>().getValue() : value.toInt();
}

} // namespace

BaseLibraryFrame::BaseLibraryFrame(LibraryManager* libraryManager, CompositionDetail* preview, QObject* parent)
    : QObject(parent), libraryManager(libraryManager), preview(preview)
{
    // The search field must already exist below the parent here; one added later is not picked up,
    // and searchWidget stays null.
    if (parent)
        searchWidget = parent->findChild<LineEditClear*>();
    if (preview)
        preview->hide();

    // The modes are applied before the signals are connected: a directly delivered mode change
    // would call slotSearch, which is still pure virtual during this constructor.
    readSettings();
    updateSearchMode();

    if (searchWidget) {
        connect(searchWidget, &QLineEdit::textChanged, this, &BaseLibraryFrame::slotSearch, Qt::QueuedConnection);
        connect(searchWidget, &LineEditClear::sigSearchModeChange, this, &BaseLibraryFrame::updateCurrentSearchMode);
    }
}

BaseLibraryFrame::~BaseLibraryFrame() = default;

void BaseLibraryFrame::readSwitches()
{
    showHiddenLibrary = boolSetting(SHOW_HIDDEN_LIBRARY);
    showHiddenComposition = boolSetting(SHOW_HIDDEN_COMPOSITION);
    sortResults = boolSetting(SORT_RESULTS);
}

// Leaves the stored switches alone, so the answer stays true until readSwitches takes the new
// values over.
bool BaseLibraryFrame::switchesChanged() const
{
    return boolSetting(SHOW_HIDDEN_LIBRARY) != showHiddenLibrary ||
           boolSetting(SHOW_HIDDEN_COMPOSITION) != showHiddenComposition || boolSetting(SORT_RESULTS) != sortResults;
}

// Any index other than 1 falls back to the name mode; a stored 5, for example, gives
// NAME_MODE_NAME.
BaseLibraryFrame::CompositionNameMode BaseLibraryFrame::storedNameMode()
{
    return selectionSetting(NAME_MODE) == NAME_MODE_CATALOG_NUMBER ? NAME_MODE_CATALOG_NUMBER : NAME_MODE_NAME;
}

void BaseLibraryFrame::withPhraseKept(const std::function<void()>& change)
{
    // Taken before the field is emptied. With "led" in the field the order is: search the empty
    // phrase, run the change, search "led". Both searches are direct calls, so the first ends
    // under the old state and the second sees the new one.
    const QString phrase = getSearchPhrase();
    if (searchWidget) {
        // Without the blocker, setText would also queue a search through textChanged, on top of
        // the direct one.
        const QSignalBlocker blocker(searchWidget);
        searchWidget->setText(QString());
    }
    slotSearch(QString());
    change();
    if (searchWidget) {
        const QSignalBlocker blocker(searchWidget);
        searchWidget->setText(phrase);
    }
    slotSearch(phrase);
}

void BaseLibraryFrame::readSettings()
{
    readSwitches();
    nameMode = storedNameMode();
    iconWidth = intSetting(ICON_SIZE);
    iconHeight = intSetting(ICON_SIZE);
}

void BaseLibraryFrame::writeNameMode(CompositionNameMode mode)
{
    Settings* settings = Settings::getInstance();
    const QVariant value = settings->getValue(NAME_MODE);
    if (value.userType() == qMetaTypeId<SelectionList>()) {
        // This is a copy of the stored list; only its current index changes, and it takes effect
        // through setValue.
        SelectionList list = value.value<SelectionList>();
        list.setCurrent(mode);
        settings->setValue(NAME_MODE, QVariant::fromValue(list));
    } else {
        settings->setValue(NAME_MODE, static_cast<int>(mode));
    }
}

void BaseLibraryFrame::setCompositionNameMode(BaseLibraryFrame::CompositionNameMode mode)
{
    if (mode == nameMode)
        return;
    // Set before the rebuild, so that code building the trees reads the new mode from getNameMode.
    nameMode = mode;
    // The search that clearing triggers is queued, so it runs after the trees below have been
    // rebuilt.
    if (searchWidget)
        searchWidget->clear();
    createLibraryTree();
    writeNameMode(mode);
}

void BaseLibraryFrame::setMenu(QMenu* libraryMenu, QMenu* itemMenu)
{
    this->libraryMenu = libraryMenu;
    this->itemMenu = itemMenu;
}

void BaseLibraryFrame::setVisible(Designer::DesignerType designerType)
{
    if (preview)
        preview->hide();
    if (!itemMenu)
        return;
    if (designerType == Designer::DESIGNER_3D || designerType == Designer::DESIGNER_ELECTRIC)
        itemMenu->setEnabled(isLibraryItem(getCurrentItem()));
    else
        itemMenu->setEnabled(false);
}

QTreeWidgetItem* BaseLibraryFrame::getLibraryModel3DItemCopy(std::shared_ptr<CompositionData> entry)
{
    if (QThread::currentThread() != thread()) {
        // The assistant asks from its build thread while the user-interface thread may be rebuilding
        // the trees: the copy is made there, between two of its events, never beside a rebuild.
        // The request and the copy pass through locks of ours, which thread checkers see (a blocking
        // queued call hands both over inside the toolkit), and a wait of that thread for a task serves
        // the request instead of dead-locking. A frame closed meanwhile gives no copy.
        QTreeWidgetItem* copy = nullptr;
        // The frame is checked again on the user-interface thread, right before use, since it may
        // be gone by the time the request is served.
        const QPointer<BaseLibraryFrame> frame(this);
        // The lambda refers to locals of this call, so they must outlive its run. In the nested
        // call the thread test fails and the lookup below is done.
        Task::runOnUserInterfaceThread([&frame, &entry, &copy] {
            if (frame)
                copy = frame->getLibraryModel3DItemCopy(entry);
        });
        return copy;
    }
    LibraryTreeWidgetItem* item = itemForComposition(entry);
    return item ? LibraryTreeWidgetItem::cloneItem(item) : nullptr;
}

QTreeWidgetItem* BaseLibraryFrame::getCurrentItem()
{
    ZOK_LOG(EMessage::WARN, QStringLiteral("Not implemented"));
    return nullptr;
}

void BaseLibraryFrame::collapseCurrentTree() {}

void BaseLibraryFrame::collapseAllTrees() {}

void BaseLibraryFrame::slotSettingsChange()
{
    if (!searchWidget)
        return;
    // Modes the user switched in the field's menu count as a difference too: with keywords
    // switched off there but on in the settings, this slot switches them on again.
    const bool differs =
        boolSetting(SEARCH_IN_NAME) != searchWidget->isSearchMode(LineEditClear::SearchName) ||
        boolSetting(SEARCH_IN_KEYWORDS) != searchWidget->isSearchMode(LineEditClear::SearchKeyWords) ||
        boolSetting(SEARCH_IN_SERIAL) != searchWidget->isSearchMode(LineEditClear::SearchCatalogNumber);
    if (!differs)
        return;
    withPhraseKept([this] {
        // Keeps a mode-change signal from starting a search between the three changes;
        // updateSearchMode reads the resulting modes itself.
        const QSignalBlocker blocker(searchWidget);
        updateSearchMode();
    });
}

void BaseLibraryFrame::slotShowMiniature(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    Q_UNUSED(previous)
    updateMenu(current);
    if (!preview)
        return;
    // Hidden first, so that each early return below leaves no details of the previous item on
    // screen.
    preview->hide();
    if (!current)
        return;
    switch (current->type()) {
    case ITEM_COMPOSITION: {
        if (current->icon(0).isNull())
            return;
        // The item type number doubles as the data role: the entry lies under role 1100, and a
        // private file's path under 1200 or 1400.
        const auto entry = current->data(0, ITEM_COMPOSITION).value<std::shared_ptr<CompositionData>>();
        if (!entry)
            return;
        preview->showCompositionData(entry);
        preview->show();
        break;
    }
    case ITEM_PRIVATE_COMPOSITION:
    case ITEM_PRIVATE_PROJECT:
        preview->showFile(current->data(0, current->type()).toString());
        preview->show();
        break;
    default:
        break;
    }
}

void BaseLibraryFrame::updateCurrentSearchMode()
{
    if (!searchWidget)
        return;
    // Refreshed before searching, so that slotSearch finds the new modes.
    currentSearchMode = searchWidget->getSearchModes();
    slotSearch(searchWidget->text());
}

QString BaseLibraryFrame::getSearchPhrase() const
{
    return searchWidget ? searchWidget->text() : QString();
}

void BaseLibraryFrame::showWaitWidget(WaitWidget::WaitWidgetState state, QString text)
{
    if (!waitWidget)
        waitWidget = new WaitWidget(qobject_cast<QWidget*>(parent()), text);
    // Shows nest: after two shows and one hide the count is 1 and the overlay stays, with the text
    // and state of the latest show.
    ++waitCount;
    waitWidget->setInfoString(text);
    waitWidget->setState(state);
}

void BaseLibraryFrame::hideWaitWidget()
{
    if (!waitWidget)
        return;
    // An unmatched hide must not leave a debt that would end the next show early.
    waitCount = qMax(0, waitCount - 1);
    if (waitCount == 0)
        waitWidget->setState(WaitWidget::HIDDEN);
}

void BaseLibraryFrame::updateMenu(QTreeWidgetItem* item)
{
    if (itemMenu)
        itemMenu->setEnabled(isLibraryItem(item));
}

// A 200 by 100 image asked for at 40 by 40 becomes 40 by 20. A null image gives a null icon.
QIcon BaseLibraryFrame::buildIconFromImage(const QImage& image, int width, int height)
{
    if (image.isNull())
        return QIcon();
    return QIcon(QPixmap::fromImage(image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

bool BaseLibraryFrame::isLibraryItem(const QTreeWidgetItem* item)
{
    if (!item)
        return false;
    const int type = item->type();
    return type == ITEM_COMPOSITION || type == ITEM_PRIVATE_COMPOSITION || type == ITEM_PRIVATE_PROJECT;
}

// Entries match by object, not by content: another CompositionData with equal data is not found.
LibraryTreeWidgetItem* BaseLibraryFrame::itemForComposition(const std::shared_ptr<CompositionData>& entry) const
{
    assertUiThread();
    return itemIndex.value(entry, nullptr);
}

int BaseLibraryFrame::indexedItemCount() const
{
    assertUiThread();
    return itemIndex.size();
}

void BaseLibraryFrame::updateSearchMode()
{
    if (!searchWidget)
        return;
    searchWidget->setSearchMode(LineEditClear::SearchName, boolSetting(SEARCH_IN_NAME));
    searchWidget->setSearchMode(LineEditClear::SearchKeyWords, boolSetting(SEARCH_IN_KEYWORDS));
    searchWidget->setSearchMode(LineEditClear::SearchCatalogNumber, boolSetting(SEARCH_IN_SERIAL));
    // Read back as a bit set: name and catalogue number on, keywords off, gives 1 + 4 = 5.
    currentSearchMode = searchWidget->getSearchModes();
}

// Drops the pointers without deleting the items. Clear the index whenever the items are deleted,
// or later lookups return dangling pointers.
void BaseLibraryFrame::clearItemIndex()
{
    assertUiThread();
    itemIndex.clear();
}

// Registering an entry again replaces its item, so the last one wins; a null entry or item is
// ignored.
void BaseLibraryFrame::registerItem(const std::shared_ptr<CompositionData>& entry, LibraryTreeWidgetItem* item)
{
    assertUiThread();
    if (entry && item)
        itemIndex.insert(entry, item);
}

void BaseLibraryFrame::assertUiThread() const
{
    Q_ASSERT_X(QThread::currentThread() == thread(), "BaseLibraryFrame",
               "the library item index is used on the user-interface thread only");
}
