// The library dock's tabbed explorer: its form, the pages a library key reaches, the tabs each designer
// sees and the tab it remembers, and the search that runs in passes and narrows while the phrase grows.
// The explorer is driven by a real LibraryFrame2 over a real LibraryManager; the libraries here are
// built in memory and fed through the explorer's own adders, as the frame's tree build does.

#include "gui/frames/libraries/explorer/librariesexplorer.h"
#include "gui/frames/libraries/explorer/librarypage.h"
#include "gui/frames/libraries/libraryframe2.h"

#include "core/x/designer/lineedit.h"
#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/treewidgetonlabel.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/metadata.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/logrecords.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int ACCESSORIES_KEY = 1095401450;
constexpr int CABINETS_KEY = 696284742;
constexpr int EQUIPMENT_KEY = 5275;
constexpr int UNKNOWN_KEY = 424242;

enum Tab { ACCESSORIES, CABINETS, EQUIPMENT, SYMBOLS, BASE_SYMBOLS, PRIVATE, OTHER, FOUND };

/// A library of the key holding entries of the names given (in memory, as the manager would hand it out).
struct ShelfLibrary
{
    std::shared_ptr<Library> library = std::make_shared<Library>();
    QList<std::shared_ptr<CompositionData>> entries;

    ShelfLibrary(int key, const QString& name, const QStringList& titles)
    {
        quint32 version = 1;
        for (const QString& title : titles) {
            auto entry = std::make_shared<CompositionData>();
            entry->setname(title);
            CUID cuid;
            cuid.setLibraryKey(key);
            cuid.setCompositionVersion(version++);
            entry->setCUID(cuid);
            entries.append(entry);
        }
        library->setLibraryKey(key);
        library->setName(name);
        library->setMetaData(new Metadata(entries));
    }
};

/// The dock as the main window builds it: a search field and the explorer in one widget, the frame
/// over them and an empty library manager.
class ExplorerDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&dock);
        field = new LineEditClear(&dock, false, LineEditClear::SearchName | LineEditClear::SearchKeyWords |
                                                    LineEditClear::SearchCatalogNumber);
        explorer = new LibrariesExplorer(&dock);
        explorer->setObjectName(QStringLiteral("widgetLibrariesExplorer"));
        layout->addWidget(field);
        layout->addWidget(explorer);
        manager = std::make_unique<LibraryManager>(false);
        frame = new LibraryFrame2(explorer, nullptr, manager.get(), &dock);
        tabs = explorer->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        ASSERT_NE(tabs, nullptr);
    }

    void TearDown() override { Settings::getInstance()->restoreValue(QStringLiteral("Library/Text tree elide mode")); }

    LibraryPage* page(int index) const { return qobject_cast<LibraryPage*>(tabs->widget(index)); }

    /// The usual shelves: accessories, cabinets and electrical equipment with a few entries each, and
    /// one base electrical symbol; then the tabs are set as after a tree build.
    void fill()
    {
        for (ShelfLibrary* shelf : {&accessories, &cabinets, &equipment}) {
            explorer->initLibrary(shelf->library);
            for (const auto& entry : qAsConst(shelf->entries))
                explorer->addItem(shelf->library, entry);
        }
        symbol = ShelfLibrary(0, QString(), {QStringLiteral("Terminal symbol")}).entries.first();
        explorer->addElectricSymbol(symbol);
        explorer->sortItems(true, false, false, true);
        explorer->setDefaultVisible();
        explorer->initCreatedLibraries();
    }

    QList<int> enabledTabs() const
    {
        QList<int> result;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabEnabled(i))
                result.append(i);
        return result;
    }

    /// Titles of the entries on the results page, in tree order.
    QStringList resultTitles() const
    {
        QStringList titles;
        QTreeWidget* tree = page(FOUND)->getTreeWidget();
        std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
            for (int i = 0; i < item->childCount(); ++i) {
                QTreeWidgetItem* child = item->child(i);
                if (child->type() == LibraryPage::EntryType)
                    titles.append(child->text(0));
                walk(child);
            }
        };
        walk(tree->invisibleRootItem());
        return titles;
    }

    /// Types into the search field as a user does: the frame searches once the edit has been handled.
    void type(const QString& text)
    {
        field->setText(text);
        // The frame's search is a queued call: deliver it now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    QWidget dock;
    LineEditClear* field = nullptr;
    LibrariesExplorer* explorer = nullptr;
    std::unique_ptr<LibraryManager> manager;
    LibraryFrame2* frame = nullptr;
    QTabWidget* tabs = nullptr;

    ShelfLibrary accessories{ACCESSORIES_KEY, QStringLiteral("Rail accessories"),
                             {QStringLiteral("Terminal block 2.5 grey"), QStringLiteral("Term plate"),
                              QStringLiteral("End stop")}};
    ShelfLibrary cabinets{CABINETS_KEY, QStringLiteral("Wall cabinets"),
                          {QStringLiteral("Terminal cover"), QStringLiteral("Cabinet 600")}};
    ShelfLibrary equipment{EQUIPMENT_KEY, QStringLiteral("Breakers"), {QStringLiteral("Breaker B16")}};
    std::shared_ptr<CompositionData> symbol;
};

// ---- form

TEST_F(ExplorerDock, formHoldsTheEightPagesWithTheirIconsToolTipsAndTabSettings)
{
    struct TabRow
    {
        const char* name;
        const char* icon;
        const char* toolTip;
        int type;
    };
    const TabRow rows[] = {
        {"accessories", ":/icons/img/ico/accessories.png", "Accessories", 3},
        {"cabinets", ":/icons/img/ico/cabinets.png", "Cabinets", 3},
        {"electricalEquipment", ":/icons/img/ico/electrical_equipments.png", "Electrical equipment", 3},
        {"electricalSymbols", ":/icons/img/ico/electric_symbols.png", "Electrical equipment", 5},
        {"electricalBaseSymbols", ":/icons/img/ico/electrical_base_symbols.png", "Electrical symbols", 5},
        {"privateLibrary", ":/icons/img/ico/private_library_page.png", "Private library", 8},
        {"other", ":/icons/img/ico/about.png", "Other", 32},
        {"found", ":/icons/img/ico/find_cabinet.png", "Search results", 16},
    };
    ASSERT_EQ(tabs->count(), int(std::size(rows)));
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(tabs->widget(i)->objectName(), QLatin1String(rows[i].name));
        EXPECT_TRUE(QFile::exists(QLatin1String(rows[i].icon))) << "the resource must be built in";
        EXPECT_EQ(page(i)->getType(), rows[i].type);
        EXPECT_EQ(tabs->tabToolTip(i), QLatin1String(rows[i].toolTip));
        EXPECT_TRUE(tabs->tabText(i).isEmpty());
    }
    EXPECT_EQ(page(BASE_SYMBOLS)->toolTip(), QStringLiteral("Electrical symbols"));
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);
    EXPECT_EQ(tabs->iconSize(), QSize(32, 32));
    EXPECT_TRUE(tabs->documentMode());
    EXPECT_EQ(tabs->elideMode(), Qt::ElideNone);
    EXPECT_EQ(explorer->styleSheet(),
              QStringLiteral("QTabBar::tab:disabled{ width: 0; height: 0; margin: 0; padding: 0; border: none; }"));
    EXPECT_EQ(explorer->objectName(), QStringLiteral("widgetLibrariesExplorer"));
}

TEST(LibrariesExplorerAlone, withoutAFrameItAnswersNeutrallyAndIgnoresTabChanges)
{
    LibrariesExplorer explorer;
    EXPECT_EQ(explorer.objectName(), QStringLiteral("LibrariesExplorer"));
    auto* tabs = explorer.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), CABINETS);
    tabs->setCurrentIndex(ACCESSORIES); // reaches on_tabWidget_currentChanged before init
    EXPECT_EQ(explorer.getLibraryManager(), nullptr);
    EXPECT_EQ(explorer.getCurrentItem(), nullptr);
    EXPECT_FALSE(explorer.isCompositionSelected());
}

// ---- routing by library key

TEST_F(ExplorerDock, afterInitWithNothingFilledEveryTabIsDisabledAndTheExplorerHides)
{
    explorer->setDefaultVisible();
    EXPECT_TRUE(enabledTabs().isEmpty());
    EXPECT_TRUE(explorer->isHidden());
}

TEST_F(ExplorerDock, aKeyOfBothElectricalPagesFillsBothAndAnswersTheEquipmentItem)
{
    explorer->initLibrary(equipment.library);
    LibraryTreeWidgetItem* item = explorer->addItem(equipment.library, equipment.entries.first());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->treeWidget(), page(EQUIPMENT)->getTreeWidget());
    EXPECT_EQ(page(EQUIPMENT)->getLibrary(), equipment.library);
    EXPECT_EQ(page(SYMBOLS)->getLibrary(), equipment.library);

    const QString key = QString::number(EQUIPMENT_KEY);
    EXPECT_EQ(explorer->getLibraryPage(key), page(EQUIPMENT)); // no designer yet: not electric
    explorer->setDesignerVisible(Designer::DESIGNER_ELECTRIC);
    EXPECT_EQ(explorer->getLibraryPage(key), page(SYMBOLS));
    explorer->setDesignerVisible(Designer::DESIGNER_3D);
    EXPECT_EQ(explorer->getLibraryPage(key), page(EQUIPMENT));
}

TEST_F(ExplorerDock, unknownKeysFallBackToOtherAndDesignersWithoutLibrariesGetTheNonElectricPage)
{
    explorer->setDesignerVisible(Designer::DESIGNER_SHEET);
    zoktest::LogRecords log;
    EXPECT_EQ(explorer->getLibraryPage(QString::number(EQUIPMENT_KEY)), page(EQUIPMENT));
    EXPECT_EQ(explorer->getLibraryPage(QStringLiteral("no such key")), page(OTHER));
    EXPECT_EQ(explorer->getLibraryPage(QStringLiteral("privateLibrary")), page(PRIVATE));
    EXPECT_EQ(explorer->getLibraryPage(QStringLiteral("electricalBaseSymbols")), page(BASE_SYMBOLS));
    EXPECT_EQ(log.count(EMessage::ERR), 0);
}

TEST_F(ExplorerDock, aLibraryWhoseKeyMatchesNoPageShowsOnNoPageAndLogsNothing)
{
    ShelfLibrary stray(UNKNOWN_KEY, QStringLiteral("Stray"), {QStringLiteral("Stray part")});
    zoktest::LogRecords log;
    explorer->initLibrary(stray.library);
    EXPECT_EQ(explorer->addItem(stray.library, stray.entries.first()), nullptr);
    EXPECT_EQ(explorer->addItem(stray.library, stray.entries.first(), {QStringLiteral("A")}), nullptr);
    explorer->addGroupItem(stray.library, stray.entries.first(), {}, QStringLiteral("Group"));
    for (int i = 0; i < tabs->count(); ++i) {
        EXPECT_TRUE(page(i)->isEmpty()) << qPrintable(page(i)->objectName());
        EXPECT_EQ(page(i)->getLibrary(), nullptr) << qPrintable(page(i)->objectName());
    }
    EXPECT_EQ(log.total(), 0);
}

TEST_F(ExplorerDock, anElectricSymbolGoesToTheBaseSymbolsPageOnly)
{
    fill();
    EXPECT_FALSE(page(BASE_SYMBOLS)->isEmpty());
    for (int i : {ACCESSORIES, CABINETS, EQUIPMENT})
        EXPECT_TRUE(page(i)->getLibraryItemsCopy(QStringLiteral("Terminal symbol")).isEmpty());
    const QList<QTreeWidgetItem*> copies = explorer->getLibraryItemsCopy(QStringLiteral("Rail accessories"));
    EXPECT_EQ(copies.size(), accessories.entries.size());
    qDeleteAll(copies);
}

// ---- tabs per designer

TEST_F(ExplorerDock, eachDesignerSeesItsPagesAndGetsBackTheTabLastUsedInIt)
{
    fill();
    explorer->setDesignerVisible(Designer::DESIGNER_3D);
    EXPECT_EQ(enabledTabs(), (QList<int>{ACCESSORIES, CABINETS, EQUIPMENT}));
    EXPECT_EQ(tabs->currentIndex(), CABINETS);
    tabs->setCurrentIndex(ACCESSORIES);

    // The remembered equipment tab is disabled in the electric designer: the first enabled one wins.
    explorer->setDesignerVisible(Designer::DESIGNER_ELECTRIC);
    EXPECT_EQ(enabledTabs(), (QList<int>{BASE_SYMBOLS}));
    EXPECT_EQ(tabs->currentIndex(), BASE_SYMBOLS);
    EXPECT_FALSE(explorer->isHidden());

    explorer->setDesignerVisible(Designer::DESIGNER_3D);
    EXPECT_EQ(tabs->currentIndex(), ACCESSORIES);

    for (Designer::DesignerType other :
         {Designer::DESIGNER_SHEET, Designer::DESIGNER_TABLE, Designer::DESIGNER_PRICE, Designer::DESIGNER_COMPLEX}) {
        explorer->setDesignerVisible(other);
        EXPECT_TRUE(enabledTabs().isEmpty()) << other;
        EXPECT_TRUE(explorer->isHidden()) << other;
        explorer->setDesignerVisible(Designer::DESIGNER_3D);
        EXPECT_FALSE(explorer->isHidden()) << other;
        EXPECT_EQ(tabs->currentIndex(), ACCESSORIES) << other;
    }
}

TEST_F(ExplorerDock, moveLeftAndRightSkipDisabledTabsAndStopAtTheEnds)
{
    fill();
    explorer->setDesignerVisible(Designer::DESIGNER_3D);
    tabs->setCurrentIndex(ACCESSORIES);
    explorer->moveLeft();
    EXPECT_EQ(tabs->currentIndex(), ACCESSORIES);
    explorer->moveRight();
    explorer->moveRight();
    EXPECT_EQ(tabs->currentIndex(), EQUIPMENT);
    explorer->moveRight(); // symbols, base symbols, private, other and results are disabled
    EXPECT_EQ(tabs->currentIndex(), EQUIPMENT);
    explorer->moveLeft();
    EXPECT_EQ(tabs->currentIndex(), CABINETS);
}

// ---- search

TEST_F(ExplorerDock, typingLeavesOnlyTheResultsTabAndClearingRestoresTheTabsAndTheTabUsedBefore)
{
    fill();
    explorer->setDesignerVisible(Designer::DESIGNER_3D);
    tabs->setCurrentIndex(ACCESSORIES);
    const QList<int> before = enabledTabs();

    type(QStringLiteral("cabinet"));
    EXPECT_EQ(enabledTabs(), (QList<int>{FOUND}));
    EXPECT_EQ(tabs->currentIndex(), FOUND);
    EXPECT_EQ(resultTitles(), (QStringList{QStringLiteral("Cabinet 600")}));
    EXPECT_TRUE(field->isFound());

    type(QString());
    EXPECT_EQ(enabledTabs(), before);
    EXPECT_EQ(tabs->currentIndex(), ACCESSORIES);
    EXPECT_TRUE(field->isFound());
}

TEST_F(ExplorerDock, aDesignerChangeWhileAPhraseIsSetSearchesAgainForTheNewDesigner)
{
    fill();
    explorer->setDesignerVisible(Designer::DESIGNER_3D);
    type(QStringLiteral("terminal"));
    EXPECT_TRUE(resultTitles().contains(QStringLiteral("Terminal block 2.5 grey")));
    EXPECT_FALSE(resultTitles().contains(QStringLiteral("Terminal symbol")));

    frame->setVisible(Designer::DESIGNER_ELECTRIC);
    EXPECT_EQ(resultTitles(), (QStringList{QStringLiteral("Terminal symbol")}));
    EXPECT_EQ(enabledTabs(), (QList<int>{FOUND}));
    EXPECT_EQ(tabs->currentIndex(), FOUND);

    // Ending the search now restores the electric designer's tabs, not the 3D ones.
    type(QString());
    EXPECT_EQ(enabledTabs(), (QList<int>{BASE_SYMBOLS}));
}

TEST_F(ExplorerDock, aGrowingPhraseNarrowsWithoutAskingThePagesAndAMissRunsTheFullPasses)
{
    fill();
    explorer->setDesignerVisible(Designer::DESIGNER_3D);
    type(QStringLiteral("term"));
    QStringList all = resultTitles();
    all.sort();
    const QStringList terms{QStringLiteral("Term plate"), QStringLiteral("Terminal block 2.5 grey"),
                            QStringLiteral("Terminal cover")};
    EXPECT_EQ(all, terms);

    LibraryPage::resetCloneMatchedCallCount();
    type(QStringLiteral("termi"));
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 0);
    QStringList narrowed = resultTitles();
    narrowed.sort();
    EXPECT_EQ(narrowed, (QStringList{QStringLiteral("Terminal block 2.5 grey"), QStringLiteral("Terminal cover")}));
    EXPECT_TRUE(field->isFound());

    // "termx" is no extension of "termi": the passes run over the five pages the 3D designer sees and
    // stop at tolerance 1, where one wrong or one extra letter is allowed.
    type(QStringLiteral("termx"));
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 3 * 5);
    all = resultTitles();
    all.sort();
    EXPECT_EQ(all, terms);
}

TEST_F(ExplorerDock, aPhraseThatMatchesNothingRunsAllFourPassesAndLeavesAnEmptyCurrentResultsTab)
{
    fill();
    explorer->setDesignerVisible(Designer::DESIGNER_3D);
    LibraryPage::resetCloneMatchedCallCount();
    type(QStringLiteral("qqqq"));
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 4 * 5);
    EXPECT_TRUE(resultTitles().isEmpty());
    EXPECT_TRUE(page(FOUND)->isEmpty());
    EXPECT_FALSE(field->isFound());
    EXPECT_EQ(tabs->currentIndex(), FOUND);
    EXPECT_EQ(enabledTabs(), (QList<int>{FOUND}));
}

TEST_F(ExplorerDock, aNarrowingThatLeavesNothingFallsBackToTheFullPasses)
{
    fill();
    explorer->setDesignerVisible(Designer::DESIGNER_3D);
    explorer->search(QStringLiteral("cab"), false);
    ASSERT_EQ(resultTitles(), (QStringList{QStringLiteral("Cabinet 600")}));

    // "cabx" extends "cab" but keeps no result at tolerance 0; the passes find "Cabinet 600" again at
    // tolerance 1.
    LibraryPage::resetCloneMatchedCallCount();
    explorer->search(QStringLiteral("cabx"), false);
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 3 * 5);
    EXPECT_EQ(resultTitles(), (QStringList{QStringLiteral("Cabinet 600")}));
}

TEST_F(ExplorerDock, aForcedEmptySearchWithoutAPhraseChangesNoTab)
{
    fill();
    explorer->setDesignerVisible(Designer::DESIGNER_3D);
    const QList<int> before = enabledTabs();
    const int current = tabs->currentIndex();
    explorer->search(QString(), true);
    EXPECT_EQ(enabledTabs(), before);
    EXPECT_EQ(tabs->currentIndex(), current);

    LibraryPage::resetCloneMatchedCallCount();
    explorer->search(QString(), false); // nothing to do
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 0);
}

// ---- the drop request and the settings

TEST_F(ExplorerDock, enterOnAnEntryReachesTheFrameAsADropRequestShiftAsksForOptions)
{
    fill();
    explorer->setDesignerVisible(Designer::DESIGNER_3D);
    tabs->setCurrentIndex(CABINETS);
    TreeWidgetOnLabel* tree = page(CABINETS)->getTreeWidget();
    const QList<LibraryTreeWidgetItem*> entries = page(CABINETS)->getLowLevelItems(tree->invisibleRootItem());
    ASSERT_FALSE(entries.isEmpty());
    tree->setCurrentItem(entries.first());
    ASSERT_TRUE(explorer->isCompositionSelected());
    EXPECT_EQ(explorer->getCurrentItem(), entries.first());

    QSignalSpy requests(frame, &BaseLibraryFrame::signalDropCurrentItemRequest);
    QTest::keyClick(tree, Qt::Key_Return);
    QTest::keyClick(tree, Qt::Key_Enter, Qt::ShiftModifier);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_FALSE(requests.at(0).at(0).toBool());
    EXPECT_TRUE(requests.at(1).at(0).toBool());
}

TEST_F(ExplorerDock, aSettingsChangeReadsTheElideModeAgain)
{
    struct Row
    {
        int id;
        Qt::TextElideMode mode;
    };
    const Row rows[] = {{0, Qt::ElideLeft}, {1, Qt::ElideRight}, {2, Qt::ElideMiddle}, {7, Qt::ElideLeft}};
    const QString key = QStringLiteral("Library/Text tree elide mode");
    for (const Row& row : rows) {
        SelectionList list = Settings::getInstance()->getValue(key).value<SelectionList>();
        list.setCurrent(row.id);
        Settings::getInstance()->setValue(key, QVariant::fromValue(list));
        explorer->slotSettingsChange();
        EXPECT_EQ(explorer->getTreeElideMode(), row.mode) << row.id;
    }
}

} // namespace
