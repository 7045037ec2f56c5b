/*
 * Builds a tab widget of library pages, hands library entries to the pages by library key, and
 * decides which tabs show for the current designer or during a search. The constructor makes the
 * pages and saves their icons; init has to follow with the frame, because it gives the pages their
 * types and fills the key table used when entries are added. A search clones matching items from
 * the pages into the results page, and further typing first tries to narrow what is there. Hiding
 * goes through setTabHidden, and checkCurrentTab moves off a tab that has become disabled.
 */
#include "gui/frames/libraries/explorer/librariesexplorer.h"

#include "gui/frames/libraries/explorer/librarypage.h"
#include "gui/frames/libraries/libraryframe2.h"

#include "core/x/designer/lineedit.h"
#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "library/libraries/library.h"
#include "system/logger/emessage.h"
#include "system/logger/logger.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"

#include <QFileInfo>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const SOURCE_FILE = "gui/frames/libraries/explorer/librariesexplorer";
const QString ELIDE_MODE_KEY = QStringLiteral("Library/Text tree elide mode");

// These strings are object names that Form::setup gives to the pages, and the constructor and
// initMainLibraryGroups recognise a page by them. The last four are also keys in pagesByKey, so a
// changed string must stay equal to the key text callers pass in.
const QString PAGE_ACCESSORIES = QStringLiteral("accessories");
const QString PAGE_CABINETS = QStringLiteral("cabinets");
const QString PAGE_EQUIPMENT = QStringLiteral("electricalEquipment");
const QString PAGE_SYMBOLS = QStringLiteral("electricalSymbols");
const QString PAGE_BASE_SYMBOLS = QStringLiteral("electricalBaseSymbols");
const QString PAGE_PRIVATE = QStringLiteral("privateLibrary");
const QString PAGE_OTHER = QStringLiteral("other");
const QString PAGE_FOUND = QStringLiteral("found");

/// The search passes of growing tolerance: (tolerance, whole phrase).
const struct
{
    // With 0 the words must occur literally in a title; 1 and 2 allow that much distance between a
    // search word and the beginning of a title word.
    int tolerance;
    // With true the phrase is matched in one piece, so "relay 24" does not match the title "24 V
    // relay"; with false each word may stand anywhere. The first pass with a result ends the
    // search, which keeps looser matches out when closer ones exist.
    bool wholePhrase;
} SEARCH_PASSES[] = {{0, true}, {0, false}, {1, false}, {2, false}};

// A missing logger drops the message silently, so callers need no check of their own.
void logLine(unsigned short level, int line, const char* function, const QString& text)
{
    if (const auto logger = System::getInstance()->getLogger(0))
        logger->log(EMessage(level, line, QString::fromLatin1(SOURCE_FILE), QString::fromLatin1(function), text));
}

// isCompositionSelected rests on this test, and through it the Enter key in LibraryPage, so a new
// kind of item that can be dropped as a composition has to be added here.
bool isCompositionItemType(int type)
{
    return type == BaseLibraryFrame::ITEM_COMPOSITION || type == BaseLibraryFrame::ITEM_PRIVATE_COMPOSITION ||
           type == BaseLibraryFrame::ITEM_PRIVATE_PROJECT;
}

} // namespace

/// The explorer's form: a vertical layout holding the tab widget with the eight pages.
struct LibrariesExplorer::Form
{
    QVBoxLayout* verticalLayout = nullptr;
    QTabWidget* tabWidget = nullptr;

    // The order of the addPage calls fixes the tab indexes, and restoreTabsAsMade counts on the
    // second one being the tab to start with.
    void setup(LibrariesExplorer* explorer)
    {
        if (explorer->objectName().isEmpty())
            explorer->setObjectName(QStringLiteral("LibrariesExplorer"));
        explorer->resize(400, 300);
        explorer->setWindowTitle(LibrariesExplorer::tr("Form"));

        verticalLayout = new QVBoxLayout(explorer);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        tabWidget = new QTabWidget(explorer);
        tabWidget->setObjectName(QStringLiteral("tabWidget"));
        tabWidget->setTabPosition(QTabWidget::South);
        tabWidget->setTabShape(QTabWidget::Rounded);
        tabWidget->setIconSize(QSize(32, 32));
        tabWidget->setElideMode(Qt::ElideNone);
        tabWidget->setDocumentMode(true);
        verticalLayout->addWidget(tabWidget);

        addPage(PAGE_ACCESSORIES, QStringLiteral(":/icons/img/ico/accessories.png"),
                LibrariesExplorer::tr("Accessories"));
        addPage(PAGE_CABINETS, QStringLiteral(":/icons/img/ico/cabinets.png"), LibrariesExplorer::tr("Cabinets"));
        addPage(PAGE_EQUIPMENT, QStringLiteral(":/icons/img/ico/electrical_equipments.png"),
                LibrariesExplorer::tr("Electrical equipment"));
        // The symbols tab carries the equipment tool tip as well; the base symbols are the "symbols" tab.
        addPage(PAGE_SYMBOLS, QStringLiteral(":/icons/img/ico/electric_symbols.png"),
                LibrariesExplorer::tr("Electrical equipment"));
        LibraryPage* baseSymbols =
            addPage(PAGE_BASE_SYMBOLS, QStringLiteral(":/icons/img/ico/electrical_base_symbols.png"),
                    LibrariesExplorer::tr("Electrical symbols"));
        // This is the page's own tool tip, apart from the one on its tab. The search uses it as a
        // group title for top-level items when the page has no library.
        baseSymbols->setToolTip(LibrariesExplorer::tr("Electrical symbols"));
        addPage(PAGE_PRIVATE, QStringLiteral(":/icons/img/ico/private_library_page.png"),
                LibrariesExplorer::tr("Private library"));
        addPage(PAGE_OTHER, QStringLiteral(":/icons/img/ico/about.png"), LibrariesExplorer::tr("Other"));
        addPage(PAGE_FOUND, QStringLiteral(":/icons/img/ico/find_cabinet.png"),
                LibrariesExplorer::tr("Search results"));

        // Accessories took index 0, so 1 is the cabinets page. The slot for tab changes is not
        // connected yet and does not run for this.
        tabWidget->setCurrentIndex(1);
    }

    // The tab text stays empty, so a tab shows its icon and is named by the tool tip alone.
    LibraryPage* addPage(const QString& name, const QString& icon, const QString& toolTip)
    {
        // Made in the tab widget's page stack, where adding it leaves it: a page made without a parent is
        // restyled whole, every child widget, when the tab widget takes it under the explorer's style sheet.
        auto* page = new LibraryPage(pageStack());
        page->setObjectName(name);
        const int index = tabWidget->addTab(page, QIcon(icon), QString());
        tabWidget->setTabToolTip(index, toolTip);
        return page;
    }

    /// The tab widget's own stack of pages (the parent it gives the pages it is handed).
    QWidget* pageStack() const
    {
        // The name is the one Qt gives its internal stack. If nothing is found the page is made
        // without a parent; addTab still takes it over, only with the restyling described in
        // addPage.
        return tabWidget->findChild<QStackedWidget*>(QStringLiteral("qt_tabwidget_stackedwidget"),
                                                     Qt::FindDirectChildrenOnly);
    }

    // Null for an index outside the tabs, as QTabWidget::widget gives null there; currentPage
    // relies on this when no tab is current.
    LibraryPage* page(int index) const { return qobject_cast<LibraryPage*>(tabWidget->widget(index)); }
};

LibrariesExplorer::LibrariesExplorer(QWidget* parent) : QWidget(parent), form(new Form)
{
    // Before the pages: each takes the sheet as it is made, rather than all being restyled once made.
    setStyleSheet(QStringLiteral("QTabBar::tab:disabled{ width: 0; height: 0; margin: 0; padding: 0; border: none; }"));
    form->setup(this);
    // Binds on_tabWidget_currentChanged by object name, so it has to follow setup, which creates
    // and names the tab widget.
    QMetaObject::connectSlotsByName(this);

    designerType = Designer::DESIGNER_NONE;
    lastTolerance = 0;
    lastWholePhrase = true;
    // Gives two designers a starting tab before the user has picked one: 3D gets index 1 and
    // electric index 2. If the tab is hidden when it is restored, checkCurrentTab picks the first
    // enabled one instead.
    for (int i = 0; i < form->tabWidget->count(); ++i) {
        const QString name = form->tabWidget->widget(i)->objectName();
        if (name == PAGE_CABINETS)
            rememberedTab.insert(Designer::DESIGNER_3D, i);
        else if (name == PAGE_EQUIPMENT)
            rememberedTab.insert(Designer::DESIGNER_ELECTRIC, i);
    }

    readElideMode();

    // The icons have to be copied while every tab still has its own, because setTabHidden blanks
    // the icon of a hidden tab and later reads it back from this table.
    for (int i = 0; i < form->tabWidget->count(); ++i) {
        tabIcons.insert(i, form->tabWidget->tabIcon(i));
        if (LibraryPage* page = form->page(i))
            connect(page, &LibraryPage::signalDropCurrentItemRequest, this,
                    &LibrariesExplorer::signalDropCurrentItemRequest);
    }
}

LibrariesExplorer::~LibrariesExplorer()
{
    // Frees only the structure of pointers; the layout, tab widget and pages are Qt children of
    // the explorer and go with it.
    delete form;
}

void LibrariesExplorer::init(LibraryFrame2* libraryFrame)
{
    // Stored first, because the next call connects the pages to the frame and the pages ask for
    // their icon size through it.
    frame = libraryFrame;
    initMainLibraryGroups();
}

void LibrariesExplorer::initMainLibraryGroups()
{
    // The tables are rebuilt from nothing and the connections below are unique, so a second init
    // neither registers a page twice nor doubles its signals.
    pages.clear();
    pagesByKey.clear();
    foundPage = nullptr;
    // In the emptied table replace leaves one page per key, while insert in addKeys lets pages
    // share one. Equipment and symbols share the electric keys, so an entry of such a library
    // lands in both trees.
    const auto setKeys = [this](LibraryPage* page, const QStringList& keys) {
        for (const QString& key : keys)
            pagesByKey.replace(key, page);
    };
    const auto addKeys = [this](LibraryPage* page, const QStringList& keys) {
        for (const QString& key : keys)
            pagesByKey.insert(key, page);
    };
    const QStringList electricKeys{QStringLiteral("5275"), QStringLiteral("1658848360")};

    for (int i = 0; i < form->tabWidget->count(); ++i) {
        LibraryPage* page = form->page(i);
        if (!page)
            continue;
        pages.append(page);
        // Runs before setType, so the page prepares its tree without knowing its kind; setType
        // corrects what differs on the results page.
        page->init(this);
        if (frame)
            connect(page, &LibraryPage::currentItemChange, frame, &BaseLibraryFrame::slotShowMiniature,
                    Qt::UniqueConnection);

        const QString name = page->objectName();
        if (name == PAGE_ACCESSORIES) {
            page->setType(LibraryPage::General | LibraryPage::Model3D);
            setKeys(page, {QStringLiteral("1095401450"), QStringLiteral("1439739977"), QStringLiteral("629800382"),
                           QStringLiteral("1209966107"), QStringLiteral("357016809"), QStringLiteral("1760599520")});
        } else if (name == PAGE_CABINETS) {
            page->setType(LibraryPage::General | LibraryPage::Model3D);
            setKeys(page, {QStringLiteral("696284742"), QStringLiteral("656057106"), QStringLiteral("958607184")});
        } else if (name == PAGE_EQUIPMENT) {
            page->setType(LibraryPage::General | LibraryPage::Model3D);
            addKeys(page, electricKeys);
        } else if (name == PAGE_SYMBOLS) {
            page->setType(LibraryPage::General | LibraryPage::Electric);
            addKeys(page, electricKeys);
        } else if (name == PAGE_BASE_SYMBOLS) {
            page->setType(LibraryPage::General | LibraryPage::Electric);
            addKeys(page, {PAGE_BASE_SYMBOLS});
        } else if (name == PAGE_PRIVATE) {
            page->setType(LibraryPage::Private);
            setKeys(page, {PAGE_PRIVATE});
        } else if (name == PAGE_OTHER) {
            page->setType(LibraryPage::Other);
            setKeys(page, {PAGE_OTHER});
        } else if (name == PAGE_FOUND) {
            page->setType(LibraryPage::Found);
            setKeys(page, {PAGE_FOUND});
            foundPage = page;
            hideTab(true, page);
        } else {
            logLine(EMessage::ERR, __LINE__, Q_FUNC_INFO, QStringLiteral("Unknown library page: %1").arg(name));
        }
    }
}

// When pages share a key the designer decides: for "5275" the electric designer gets the symbols
// page and any other the equipment page. A key with a single page returns that page whatever the
// designer. Before init the table is empty and the result is null.
LibraryPage* LibrariesExplorer::getLibraryPage(const QString& key)
{
    const QList<LibraryPage*> list = pagesByKey.values(key);
    if (list.isEmpty())
        return pagesByKey.value(PAGE_OTHER, nullptr);
    if (list.size() == 1)
        return list.first();
    for (LibraryPage* page : list) {
        const bool electric = page->isElectric();
        if (designerType == Designer::DESIGNER_ELECTRIC ? electric : !electric)
            return page;
    }
    logLine(EMessage::ERR, __LINE__, Q_FUNC_INFO,
            QStringLiteral("Nie odpowiedniej strony LibraryPage dla aktualnego projektanta!"));
    return pagesByKey.value(PAGE_OTHER, nullptr);
}

QList<LibraryPage*> LibrariesExplorer::pagesOfKey(const QString& key) const
{
    return pagesByKey.values(key);
}

void LibrariesExplorer::initLibrary(std::shared_ptr<Library> library)
{
    if (!library)
        return;
    // All pages of the key get the library, whichever designer is active. An unregistered key
    // reaches no page, since pagesOfKey has no fallback to "other".
    for (LibraryPage* page : pagesOfKey(library->getLibraryKeyAsString()))
        page->setLibrary(library);
}

void LibrariesExplorer::initCreatedLibraries()
{
    for (LibraryPage* page : qAsConst(pages)) {
        if (page->isFound())
            continue;
        // Starts the path bar from the branches present at this moment, so the trees have to be
        // filled first. The results page is skipped because it hides its path bar.
        page->initCreatedLibrary();
        // What the dock lists, for whoever reads the log of a run.
        int entries = 0;
        for (const LibraryTreeWidgetItem* item : page->getLowLevelItems(page->getTreeWidget()->invisibleRootItem()))
            if (item && item->type() == LibraryPage::EntryType)
                ++entries;
        ZOK_LOG(EMessage::INFO, QStringLiteral("Library page %1: %2 entries").arg(page->objectName()).arg(entries));
    }
}

LibraryTreeWidgetItem* LibrariesExplorer::addItem(std::shared_ptr<Library> library,
                                                  std::shared_ptr<CompositionData> data)
{
    if (!library || !data)
        return nullptr;
    LibraryTreeWidgetItem* result = nullptr;
    // For a key shared by equipment and symbols the caller is handed the equipment item. A null
    // from a non-electric page, which may drop an item for want of a picture, is passed on as it
    // is.
    for (LibraryPage* page : pagesOfKey(library->getLibraryKeyAsString())) {
        LibraryTreeWidgetItem* item = page->addItem(library, data);
        if (!page->isElectric())
            result = item;
    }
    return result;
}

LibraryTreeWidgetItem* LibrariesExplorer::addItem(std::shared_ptr<Library> library,
                                                  std::shared_ptr<CompositionData> data, const QStringList& path)
{
    if (!library || !data)
        return nullptr;
    LibraryTreeWidgetItem* result = nullptr;
    for (LibraryPage* page : pagesOfKey(library->getLibraryKeyAsString())) {
        LibraryTreeWidgetItem* item = page->addItem(library, data, path);
        if (!page->isElectric())
            result = item;
    }
    return result;
}

void LibrariesExplorer::addItem(std::shared_ptr<Library> library, const QStringList& path)
{
    if (!library)
        return;
    // Only the page that suits the current designer gets the branch, whereas the overloads taking
    // an entry fill all pages of the key.
    if (LibraryPage* page = getLibraryPage(library->getLibraryKeyAsString()))
        page->addItem(path);
}

void LibrariesExplorer::addItem(const QString& key, const QStringList& path, const QFileInfo& file)
{
    if (LibraryPage* page = getLibraryPage(key))
        page->addItem(path, file);
}

void LibrariesExplorer::addGroupItem(std::shared_ptr<Library> library, std::shared_ptr<CompositionData> data,
                                     const QStringList& path, const QString& name)
{
    if (!library || !data)
        return;
    for (LibraryPage* page : pagesOfKey(library->getLibraryKeyAsString()))
        page->addGroupItem(library, data, path, name);
}

void LibrariesExplorer::addElectricSymbol(std::shared_ptr<CompositionData> data)
{
    if (!data)
        return;
    if (LibraryPage* page = getLibraryPage(PAGE_BASE_SYMBOLS))
        page->addItem(data);
}

bool LibrariesExplorer::hasIcon(std::shared_ptr<Library> library, std::shared_ptr<CompositionData> data)
{
    if (!library || !data)
        return false;
    LibraryPage* page = getLibraryPage(library->getLibraryKeyAsString());
    return page && page->hasIcon(data);
}

QList<QTreeWidgetItem*> LibrariesExplorer::getLibraryItemsCopy(const QString& libraryName)
{
    QList<QTreeWidgetItem*> result;
    // Electric pages are general too, so a library present on both equipment and symbols
    // contributes copies from each.
    for (LibraryPage* page : qAsConst(pages))
        if (page->isGeneral())
            result += page->getLibraryItemsCopy(libraryName);
    return result;
}

LibraryPage* LibrariesExplorer::currentPage() const
{
    return form->page(form->tabWidget->currentIndex());
}

int LibrariesExplorer::indexOfPage(LibraryPage* page) const
{
    return page ? form->tabWidget->indexOf(page) : -1;
}

QTreeWidgetItem* LibrariesExplorer::getCurrentItem() const
{
    LibraryPage* page = currentPage();
    return page ? page->getCurrentItem() : nullptr;
}

bool LibrariesExplorer::isCompositionSelected() const
{
    const QTreeWidgetItem* item = getCurrentItem();
    return item && isCompositionItemType(item->type());
}

bool LibrariesExplorer::isVisibleForCurrentDesigner(LibraryPage* page) const
{
    if (!page)
        return false;
    // With no designer chosen the 3D rule applies. The results page passes it as well, which is
    // why setDefaultVisible and search exclude that page themselves.
    if (designerType == Designer::DESIGNER_3D || designerType == Designer::DESIGNER_NONE)
        return !page->isElectric();
    if (designerType == Designer::DESIGNER_ELECTRIC)
        return page->isElectric() || page->isPrivate();
    return false;
}

bool LibrariesExplorer::isChosen(LibraryPage* page, bool general, bool found, bool privateLib, bool other) const
{
    // The flags add up, and general also selects the two symbol pages. For example,
    // clearLibraries(false, true, false, false) empties the results page alone.
    return (general && page->isGeneral()) || (privateLib && page->isPrivate()) || (found && page->isFound()) ||
           (other && page->isOther());
}

void LibrariesExplorer::clearLibraries(bool general, bool found, bool privateLib, bool other)
{
    for (LibraryPage* page : qAsConst(pages))
        if (isChosen(page, general, found, privateLib, other))
            page->clear();
}

void LibrariesExplorer::sortItems(bool general, bool found, bool privateLib, bool other)
{
    for (LibraryPage* page : qAsConst(pages))
        if (isChosen(page, general, found, privateLib, other))
            page->sortItems();
}

void LibrariesExplorer::setTabHidden(int index, bool hidden)
{
    QTabWidget* tabs = form->tabWidget;
    // indexOfPage gives -1 for a null page, and it is ignored here, so callers need not check.
    if (index < 0 || index >= tabs->count())
        return;
    tabs->setTabEnabled(index, !hidden);
    // The icon and the text set again make the tab bar measure the tab anew: a disabled tab takes no room.
    tabs->setTabIcon(index, hidden ? QIcon() : tabIcons.value(index));
    tabs->setTabText(index, tabs->tabText(index));
}

void LibrariesExplorer::hideTab(bool hide, LibraryPage* page)
{
    setTabHidden(indexOfPage(page), hide);
}

void LibrariesExplorer::hideTabs(bool hide, bool general, bool found, bool privateLib, bool other)
{
    for (LibraryPage* page : qAsConst(pages))
        if (isChosen(page, general, found, privateLib, other))
            hideTab(hide, page);
    checkCurrentTab();
}

void LibrariesExplorer::checkCurrentTab()
{
    QTabWidget* tabs = form->tabWidget;
    // The replacement is the first enabled tab, not the nearest. With none enabled the index stays
    // and the whole explorer is hidden, until a later call finds an enabled tab.
    if (!tabs->isTabEnabled(tabs->currentIndex())) {
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->isTabEnabled(i)) {
                tabs->setCurrentIndex(i);
                break;
            }
        }
    }
    setVisible(tabs->currentIndex() >= 0 && tabs->isTabEnabled(tabs->currentIndex()));
}

void LibrariesExplorer::restoreTabsAsMade()
{
    QTabWidget* tabs = form->tabWidget;
    for (int i = 0; i < tabs->count(); ++i)
        setTabHidden(i, false);
    tabs->setCurrentIndex(std::min(1, tabs->count() - 1));
    setVisible(true);
}

void LibrariesExplorer::setDefaultVisible()
{
    for (LibraryPage* page : qAsConst(pages)) {
        // The results tab is hidden here even if it holds items. For the others emptiness is read
        // now, so this has to be called again after trees are filled or cleared.
        if (page == foundPage)
            setTabHidden(indexOfPage(page), true);
        else
            hideTab(page->isEmpty() || !isVisibleForCurrentDesigner(page), page);
    }
    checkCurrentTab();
}

void LibrariesExplorer::setDesignerVisible(Designer::DesignerType type)
{
    if (type == designerType)
        return;
    // Order matters: the current tab is saved under the old designer before setDefaultVisible can
    // move it. The restored index may belong to a tab that is now hidden, hence the second
    // checkCurrentTab.
    if (lastSearchPhrase.isEmpty()) {
        rememberedTab.insert(designerType, form->tabWidget->currentIndex());
        designerType = type;
        setDefaultVisible();
        form->tabWidget->setCurrentIndex(rememberedTab.value(designerType, 0));
        checkCurrentTab();
        return;
    }
    // During a search the results tab is current, so it is not remembered. The search has to be
    // forced, because the phrase is the same while the pages to search have changed.
    designerType = type;
    const LineEditClear* field = frame ? frame->getSearchWidget() : nullptr;
    search(field ? field->text() : lastSearchPhrase, true);
}

void LibrariesExplorer::moveTo(int step)
{
    QTabWidget* tabs = form->tabWidget;
    // Passes over disabled tabs and stops at the ends. With tabs 1, 4 and 5 enabled and 1 current,
    // a step of 1 goes to 4 and a step of -1 changes nothing.
    for (int i = tabs->currentIndex() + step; i >= 0 && i < tabs->count(); i += step) {
        if (tabs->isTabEnabled(i)) {
            tabs->setCurrentIndex(i);
            if (QWidget* page = tabs->widget(i))
                page->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void LibrariesExplorer::moveLeft()
{
    moveTo(-1);
}

void LibrariesExplorer::moveRight()
{
    moveTo(1);
}

void LibrariesExplorer::setFocusToTree()
{
    if (LibraryPage* page = currentPage())
        page->setFocus(Qt::OtherFocusReason);
}

void LibrariesExplorer::search(const QString& text, bool force)
{
    // There is no search to start or end. A forced call goes on regardless and clears the results
    // page.
    if (text.isEmpty() && lastSearchPhrase.isEmpty() && !force)
        return;
    if (LibraryPage* page = currentPage())
        page->hideLabelForce();

    LineEditClear* field = frame ? frame->getSearchWidget() : nullptr;
    QList<LibraryTreeWidgetItem*> results;
    bool found = false;

    // A phrase that extends the previous one narrows the shown results as long as some still match.
    if (!lastSearchPhrase.isEmpty() && text.contains(lastSearchPhrase) && !force && foundPage) {
        // Stays with the pass that produced the shown list. A false answer means that no shown
        // item matches; removeSigned then takes out all of them and the full search below starts
        // again from the first pass.
        found = foundPage->signMismatched(text, lastTolerance, lastWholePhrase);
        foundPage->removeSigned();
    }

    if (!found) {
        clearLibraries(false, true, false, false);
        if (text.isEmpty()) {
            // An empty phrase would match every title and copy every tree into the results page,
            // which stays disabled without a phrase: nothing is searched and the field looks plain.
            found = true;
        } else {
            // A phrase of one word gives the same words whole or split at spaces: the second pass
            // would repeat the first.
            const bool oneWord = !text.trimmed().contains(QLatin1Char(' '));
            for (const auto& pass : SEARCH_PASSES) {
                if (oneWord && pass.tolerance == 0 && !pass.wholePhrase)
                    continue;
                // All visible pages are searched with a pass before its outcome is judged. The
                // results page must stay out, or its clones would be cloned again.
                for (LibraryPage* page : qAsConst(pages))
                    if (page != foundPage && !page->isFound() && isVisibleForCurrentDesigner(page))
                        results += page->cloneMatched(text, pass.tolerance, pass.wholePhrase);
                if (!results.isEmpty()) {
                    lastTolerance = pass.tolerance;
                    lastWholePhrase = pass.wholePhrase;
                    found = true;
                    break;
                }
            }
        }
    }

    if (field)
        field->setFound(found);
    if (found && foundPage) {
        // Hands over the groups that cloneMatched made without a tree. After narrowing the list is
        // empty and the groups already shown stay.
        foundPage->addIFoundedItems(results);
        foundPage->hideLabelForce();
    }

    if (foundPage) {
        if (frame && frame->sortingSearchResults())
            foundPage->sortItems();
        foundPage->scrollToTopLevelItem();
    }

    // Only the step from no phrase to a phrase, or back, changes the tabs. Typing on within a
    // search must not enter here, or the results tab would be remembered as the designer's tab.
    if (text.isEmpty() != lastSearchPhrase.isEmpty()) {
        QTabWidget* tabs = form->tabWidget;
        tabs->hide();
        if (!text.isEmpty()) {
            rememberedTab.insert(designerType, tabs->currentIndex());
            // Enabled before the others are disabled, so that checkCurrentTab finds the results
            // tab to settle on.
            hideTab(false, foundPage);
            for (LibraryPage* page : qAsConst(pages))
                if (page->isGeneral() || page->isPrivate() || page->isOther())
                    hideTab(true, page);
            checkCurrentTab();
        } else {
            setDefaultVisible();
            tabs->setCurrentIndex(rememberedTab.value(designerType, 0));
            checkCurrentTab();
            if (field)
                field->setFound(true);
        }
        tabs->show();
    }

    // Stored last, because the tests above compare the new phrase with the previous one.
    lastSearchPhrase = text;
}

void LibrariesExplorer::updateCompositionName()
{
    // Private items are titled by file name and do not depend on the name mode. The search is
    // forced because the titles may have changed under an unchanged phrase.
    for (LibraryPage* page : qAsConst(pages))
        if (!page->isPrivate())
            page->updateCompositionNameMode();
    search(frame ? frame->getSearchPhrase() : lastSearchPhrase, true);
}

void LibrariesExplorer::readElideMode()
{
    const QVariant value = Settings::getInstance()->getValue(ELIDE_MODE_KEY);
    // The setting is taken either as a SelectionList or as a plain value; one that cannot be read
    // as a number becomes 0 and reaches the default.
    const int mode =
        value.userType() == qMetaTypeId<SelectionList>() ? value.value<SelectionList>().getCurrent() : value.toInt();
    switch (mode) {
    case 1:
        elideMode = Qt::ElideRight;
        break;
    case 2:
        elideMode = Qt::ElideMiddle;
        break;
    default:
        // 0, and anything the settings file should not hold, elide at the beginning.
        elideMode = Qt::ElideLeft;
        break;
    }
}

void LibrariesExplorer::slotSettingsChange()
{
    // Read first, because the pages ask getTreeElideMode while handling their own settings change.
    readElideMode();
    for (LibraryPage* page : qAsConst(pages))
        page->slotSettingsChange();
}

void LibrariesExplorer::on_tabWidget_currentChanged(int index)
{
    if (!frame)
        return;
    LibraryPage* page = form->page(index);
    // A change of tab brings another page's current item into view without that tree signalling
    // anything, so the frame is told here.
    frame->slotShowMiniature(page ? page->getCurrentItem() : nullptr, nullptr);
}

Qt::TextElideMode LibrariesExplorer::getTreeElideMode() const
{
    return elideMode;
}

QSize LibrariesExplorer::getIconSize() const
{
    // Without a frame the size is invalid; the page's fallback of 40 by 40 applies only when it
    // has no explorer.
    return frame ? frame->getIconSize() : QSize();
}

int LibrariesExplorer::getIconWidth() const
{
    return frame ? frame->getIconWidth() : 0;
}

int LibrariesExplorer::getIconHeight() const
{
    return frame ? frame->getIconHeight() : 0;
}

int LibrariesExplorer::getCurrentSearchMode() const
{
    return frame ? frame->getCurrentSearchMode() : 0;
}

int LibrariesExplorer::getNameMode() const
{
    return frame ? frame->getNameMode() : 0;
}

LibraryManager* LibrariesExplorer::getLibraryManager() const
{
    return frame ? frame->getLibraryManager() : nullptr;
}
