// The library dock's tabbed explorer: its form, the pages a library key reaches, the tabs each designer
// sees and the tab it remembers, and the search that runs in passes and narrows while the phrase grows.
// The explorer is driven by a real LibraryFrame2 that builds the trees from the dock's fixture libraries
// (librarydocksupport.h) loaded by a real LibraryManager.

#include "gui/frames/libraries/explorer/librariesexplorer.h"
#include "gui/frames/libraries/explorer/librarypage.h"
#include "gui/frames/libraries/libraryframe2.h"

#include "librarydocksupport.h"

#include "core/x/designer/lineedit.h"
#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/logrecords.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using namespace docktest;
using namespace docktest::name;

enum Tab {
    ACCESSORIES_TAB,
    CABINETS_TAB,
    EQUIPMENT_TAB,
    SYMBOLS_TAB,
    BASE_SYMBOLS_TAB,
    PRIVATE_TAB,
    OTHER_TAB,
    FOUND_TAB
};

/// The dock as the main window builds it: a search field and the explorer in one widget and the frame
/// over them and the fixture's library manager. The fixture adds a library whose key no page takes.
class ExplorerDock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shelves.ready());
        frame = new LibraryFrame2(explorer, nullptr, shelves.libraryManager(), &dock);
        tabs = explorer->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        ASSERT_NE(tabs, nullptr);
    }

    void TearDown() override { Settings::getInstance()->restoreValue(QStringLiteral("Library/Text tree elide mode")); }

    static DockLayout withUnpaged()
    {
        DockLayout layout;
        layout.withUnpagedLibrary = true;
        return layout;
    }

    LibraryPage* page(int index) const { return qobject_cast<LibraryPage*>(tabs->widget(index)); }

    /// The frame's tree build, then the 3D designer as the main window starts with.
    void build()
    {
        frame->createLibraryTree();
        frame->setVisible(Designer::DESIGNER_3D);
    }

    QList<int> enabledTabs() const
    {
        QList<int> result;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabEnabled(i))
                result.append(i);
        return result;
    }

    /// Titles of the library items (entries and group items) below the item, depth first.
    static QStringList titlesBelow(QTreeWidgetItem* item)
    {
        QStringList titles;
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* child = item->child(i);
            if (child->type() == LibraryPage::EntryType)
                titles.append(child->text(0));
            titles += titlesBelow(child);
        }
        return titles;
    }

    QStringList titlesOn(int tab) const { return titlesBelow(page(tab)->getTreeWidget()->invisibleRootItem()); }

    /// Titles on the results page, sorted.
    QStringList results() const
    {
        QStringList titles = titlesOn(FOUND_TAB);
        titles.sort();
        return titles;
    }

    /// Types into the search field as a user does.
    void type(const QString& text)
    {
        field->setText(text);
        // The frame's search is a queued call: deliver it now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    DockLibrary shelves{withUnpaged()};
    docktest::DockForm form;
    QWidget& dock = form.widget;
    LineEditClear* field = form.field;
    LibrariesExplorer* explorer = form.explorer;
    LibraryFrame2* frame = nullptr;
    QTabWidget* tabs = nullptr;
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
    EXPECT_EQ(page(BASE_SYMBOLS_TAB)->toolTip(), QStringLiteral("Electrical symbols"));
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);
    EXPECT_EQ(tabs->iconSize(), QSize(32, 32));
    EXPECT_TRUE(tabs->documentMode());
    EXPECT_EQ(tabs->elideMode(), Qt::ElideNone);
    EXPECT_EQ(explorer->styleSheet(),
              QStringLiteral("QTabBar::tab:disabled{ width: 0; height: 0; margin: 0; padding: 0; border: none; }"));
    EXPECT_EQ(explorer->objectName(), QStringLiteral("widgetLibrariesExplorer"));
}

// The explorer takes its style sheet before its pages are made, and the pages are made where the tab widget
// keeps them; a sheet given after them, as a widget restyles every child it already has, lays the tabs out
// and draws the tabs and every page alike, disabled tabs taking no room.
TEST(LibrariesExplorerAlone, itsPagesLookAsOnesThatGotTheStyleSheetAfterThem)
{
    for (const QList<int>& disabled : {QList<int>{}, QList<int>{SYMBOLS_TAB, BASE_SYMBOLS_TAB, PRIVATE_TAB, FOUND_TAB},
                                       QList<int>{ACCESSORIES_TAB, CABINETS_TAB, OTHER_TAB}}) {
        SCOPED_TRACE(::testing::PrintToString(disabled.toVector().toStdVector()));
        LibrariesExplorer explorers[2];
        const QString sheet = explorers[1].styleSheet();
        explorers[1].setStyleSheet(QString());
        explorers[1].setStyleSheet(sheet);
        QList<QRect> rects[2];
        QImage pictures[2];
        QList<QImage> pages[2];
        for (int e = 0; e < 2; ++e) {
            auto* tabs = explorers[e].findChild<QTabWidget*>(QStringLiteral("tabWidget"));
            ASSERT_NE(tabs, nullptr);
            for (int i = 0; i < tabs->count(); ++i)
                tabs->setTabEnabled(i, !disabled.contains(i));
            explorers[e].resize(400, 300);
            explorers[e].show(); // polished and laid out, as in the window
            pictures[e] = explorers[e].grab().toImage();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                pages[e] << tabs->widget(i)->grab().toImage();
            }
            QTabBar* bar = tabs->tabBar();
            for (int i = 0; i < bar->count(); ++i) {
                rects[e] << bar->tabRect(i);
                if (disabled.contains(i))
                    EXPECT_EQ(bar->tabRect(i).width(), 0) << "tab " << i;
                else
                    EXPECT_GT(bar->tabRect(i).width(), 0) << "tab " << i;
            }
        }
        EXPECT_EQ(rects[0], rects[1]);
        EXPECT_EQ(pictures[0], pictures[1]);
        EXPECT_EQ(pages[0], pages[1]);
    }
}

TEST(LibrariesExplorerAlone, withoutAFrameItAnswersNeutrallyAndIgnoresTabChanges)
{
    LibrariesExplorer explorer;
    EXPECT_EQ(explorer.objectName(), QStringLiteral("LibrariesExplorer"));
    auto* tabs = explorer.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), CABINETS_TAB);
    tabs->setCurrentIndex(ACCESSORIES_TAB); // reaches on_tabWidget_currentChanged before init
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

TEST_F(ExplorerDock, aKeyOfBothElectricalPagesFillsBothAndTheIndexHoldsTheEquipmentItem)
{
    build();
    EXPECT_EQ(page(EQUIPMENT_TAB)->getLibrary(), shelves.equipment());
    EXPECT_EQ(page(SYMBOLS_TAB)->getLibrary(), shelves.equipment());
    EXPECT_TRUE(titlesOn(EQUIPMENT_TAB).contains(QLatin1String(BREAKER)));
    EXPECT_TRUE(titlesOn(SYMBOLS_TAB).contains(QLatin1String(BREAKER)));

    LibraryTreeWidgetItem* indexed = frame->itemForComposition(shelves.entry(BREAKER));
    ASSERT_NE(indexed, nullptr);
    EXPECT_EQ(indexed->treeWidget(), page(EQUIPMENT_TAB)->getTreeWidget());

    const QString key = QString::number(EQUIPMENT_KEY);
    EXPECT_EQ(explorer->getLibraryPage(key), page(EQUIPMENT_TAB));
    frame->setVisible(Designer::DESIGNER_ELECTRIC);
    EXPECT_EQ(explorer->getLibraryPage(key), page(SYMBOLS_TAB));
    frame->setVisible(Designer::DESIGNER_SHEET);
    EXPECT_EQ(explorer->getLibraryPage(key), page(EQUIPMENT_TAB));
}

TEST_F(ExplorerDock, unknownKeysFallBackToOther)
{
    zoktest::LogRecords log;
    EXPECT_EQ(explorer->getLibraryPage(QStringLiteral("no such key")), page(OTHER_TAB));
    EXPECT_EQ(explorer->getLibraryPage(QStringLiteral("privateLibrary")), page(PRIVATE_TAB));
    EXPECT_EQ(explorer->getLibraryPage(QStringLiteral("electricalBaseSymbols")), page(BASE_SYMBOLS_TAB));
    EXPECT_EQ(explorer->getLibraryPage(QString::number(ACCESSORIES_KEY)), page(ACCESSORIES_TAB));
    EXPECT_EQ(log.count(EMessage::ERR), 0);
}

TEST_F(ExplorerDock, aLibraryWhoseKeyMatchesNoPageShowsOnNoPageAndLogsNothing)
{
    zoktest::LogRecords log;
    build();
    for (int i = 0; i < tabs->count(); ++i) {
        SCOPED_TRACE(page(i)->objectName().toStdString());
        EXPECT_FALSE(titlesOn(i).contains(QLatin1String(UNPAGED)));
        EXPECT_NE(page(i)->getLibrary(), shelves.library(UNPAGED_KEY));
    }
    for (const EMessage& record : log.records()) {
        EXPECT_FALSE(record.getMessage().contains(QLatin1String(UNPAGED_LIBRARY))) << qPrintable(record.getMessage());
        EXPECT_FALSE(record.getMessage().contains(QLatin1String(UNPAGED))) << qPrintable(record.getMessage());
    }
    EXPECT_EQ(explorer->addItem(shelves.library(UNPAGED_KEY), shelves.entry(UNPAGED)), nullptr);
}

TEST_F(ExplorerDock, anElectricSymbolGoesToTheBaseSymbolsPageOnly)
{
    build();
    EXPECT_EQ(titlesOn(BASE_SYMBOLS_TAB), (QStringList{QLatin1String(SYMBOL)}));
    for (int i : {ACCESSORIES_TAB, EQUIPMENT_TAB, SYMBOLS_TAB})
        EXPECT_FALSE(titlesOn(i).contains(QLatin1String(SYMBOL))) << i;

    const QList<QTreeWidgetItem*> copies = explorer->getLibraryItemsCopy(QLatin1String(ACCESSORIES));
    QStringList names;
    for (QTreeWidgetItem* copy : copies)
        names.append(copy->text(1));
    qDeleteAll(copies);
    EXPECT_TRUE(names.contains(QLatin1String(TERMINAL))) << qPrintable(names.join(", "));
    EXPECT_FALSE(names.contains(QLatin1String(BREAKER))) << qPrintable(names.join(", "));
}

// ---- tabs per designer

TEST_F(ExplorerDock, eachDesignerSeesItsPagesAndGetsBackTheTabLastUsedInIt)
{
    build();
    // Cabinets, remembered for the 3D designer at the start, is empty: the first enabled tab wins.
    EXPECT_EQ(enabledTabs(), (QList<int>{ACCESSORIES_TAB, EQUIPMENT_TAB}));
    EXPECT_EQ(tabs->currentIndex(), ACCESSORIES_TAB);
    tabs->setCurrentIndex(EQUIPMENT_TAB);

    // The remembered equipment tab is disabled in the electric designer: the symbols tab becomes current.
    frame->setVisible(Designer::DESIGNER_ELECTRIC);
    EXPECT_EQ(enabledTabs(), (QList<int>{SYMBOLS_TAB, BASE_SYMBOLS_TAB}));
    EXPECT_EQ(tabs->currentIndex(), SYMBOLS_TAB);
    tabs->setCurrentIndex(BASE_SYMBOLS_TAB);

    frame->setVisible(Designer::DESIGNER_3D);
    EXPECT_EQ(tabs->currentIndex(), EQUIPMENT_TAB);
    frame->setVisible(Designer::DESIGNER_ELECTRIC);
    EXPECT_EQ(tabs->currentIndex(), BASE_SYMBOLS_TAB);
    frame->setVisible(Designer::DESIGNER_3D);

    for (Designer::DesignerType other :
         {Designer::DESIGNER_SHEET, Designer::DESIGNER_TABLE, Designer::DESIGNER_PRICE, Designer::DESIGNER_COMPLEX}) {
        frame->setVisible(other);
        EXPECT_TRUE(enabledTabs().isEmpty()) << other;
        EXPECT_TRUE(explorer->isHidden()) << other;
        frame->setVisible(Designer::DESIGNER_3D);
        EXPECT_FALSE(explorer->isHidden()) << other;
        EXPECT_EQ(tabs->currentIndex(), EQUIPMENT_TAB) << other;
    }
}

TEST_F(ExplorerDock, aHiddenTabLosesItsIconAndAShownOneGetsItBack)
{
    build();
    explorer->hideTabs(true, true, false, false, false);
    for (int i : {ACCESSORIES_TAB, CABINETS_TAB, EQUIPMENT_TAB, SYMBOLS_TAB, BASE_SYMBOLS_TAB}) {
        EXPECT_FALSE(tabs->isTabEnabled(i)) << i;
        EXPECT_TRUE(tabs->tabIcon(i).isNull()) << i;
    }
    EXPECT_TRUE(explorer->isHidden()); // no enabled tab is left in the 3D designer

    explorer->hideTabs(false, true, false, false, false);
    for (int i : {ACCESSORIES_TAB, CABINETS_TAB, EQUIPMENT_TAB, SYMBOLS_TAB, BASE_SYMBOLS_TAB}) {
        EXPECT_TRUE(tabs->isTabEnabled(i)) << i;
        EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;
    }
    EXPECT_FALSE(explorer->isHidden());
    EXPECT_FALSE(tabs->isTabEnabled(FOUND_TAB));
}

TEST_F(ExplorerDock, theItemMenuFollowsTheCurrentItemOfThePageAndOfTheTab)
{
    QMenu libraryMenu;
    QMenu itemMenu;
    frame->setMenu(&libraryMenu, &itemMenu);
    build();
    TreeWidgetOnLabel* tree = page(EQUIPMENT_TAB)->getTreeWidget();
    const QList<LibraryTreeWidgetItem*> entries = page(EQUIPMENT_TAB)->getLowLevelItems(tree->invisibleRootItem());
    ASSERT_FALSE(entries.isEmpty());

    tabs->setCurrentIndex(EQUIPMENT_TAB);
    tree->setCurrentItem(entries.first());
    EXPECT_TRUE(itemMenu.isEnabled());
    tabs->setCurrentIndex(ACCESSORIES_TAB); // no current item there
    EXPECT_FALSE(itemMenu.isEnabled());
    tabs->setCurrentIndex(EQUIPMENT_TAB);
    EXPECT_TRUE(itemMenu.isEnabled());
}

TEST_F(ExplorerDock, moveLeftAndRightSkipDisabledTabsAndStopAtTheEnds)
{
    build();
    ASSERT_EQ(tabs->currentIndex(), ACCESSORIES_TAB);
    explorer->moveLeft();
    EXPECT_EQ(tabs->currentIndex(), ACCESSORIES_TAB);
    explorer->moveRight(); // over the empty cabinets tab
    EXPECT_EQ(tabs->currentIndex(), EQUIPMENT_TAB);
    explorer->moveRight(); // every later tab is disabled in the 3D designer
    EXPECT_EQ(tabs->currentIndex(), EQUIPMENT_TAB);
    explorer->moveLeft();
    EXPECT_EQ(tabs->currentIndex(), ACCESSORIES_TAB);
}

// ---- search

TEST_F(ExplorerDock, typingLeavesOnlyTheResultsTabAndClearingRestoresTheTabsAndTheTabUsedBefore)
{
    build();
    tabs->setCurrentIndex(EQUIPMENT_TAB);
    const QList<int> before = enabledTabs();

    type(QStringLiteral("breaker"));
    EXPECT_EQ(enabledTabs(), (QList<int>{FOUND_TAB}));
    EXPECT_EQ(tabs->currentIndex(), FOUND_TAB);
    EXPECT_EQ(results(), (QStringList{QLatin1String(BREAKER)}));
    EXPECT_TRUE(field->isFound());

    // Clearing copies nothing into the results page, which is disabled again.
    LibraryPage::resetCloneMatchedCallCount();
    type(QString());
    EXPECT_EQ(enabledTabs(), before);
    EXPECT_EQ(tabs->currentIndex(), EQUIPMENT_TAB);
    EXPECT_TRUE(field->isFound());
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 0);
    EXPECT_TRUE(page(FOUND_TAB)->isEmpty());
}

TEST_F(ExplorerDock, aDesignerChangeWhileAPhraseIsSetSearchesAgainForTheNewDesigner)
{
    build();
    type(QStringLiteral("terminal"));
    EXPECT_EQ(results(), (QStringList{QLatin1String(TERMINAL)}));

    frame->setVisible(Designer::DESIGNER_ELECTRIC);
    EXPECT_EQ(results(), (QStringList{QLatin1String(SYMBOL)}));
    EXPECT_EQ(enabledTabs(), (QList<int>{FOUND_TAB}));
    EXPECT_EQ(tabs->currentIndex(), FOUND_TAB);

    // Ending the search now restores the electric designer's tabs, not the 3D ones.
    type(QString());
    EXPECT_EQ(enabledTabs(), (QList<int>{SYMBOLS_TAB, BASE_SYMBOLS_TAB}));
}

TEST_F(ExplorerDock, aGrowingPhraseNarrowsWithoutAskingThePagesAndAMissRunsTheFullPasses)
{
    build();
    type(QStringLiteral("c"));
    EXPECT_EQ(results(), (QStringList{QLatin1String(CABLE_DUCT), QLatin1String(BREAKER), QLatin1String(CONTACTOR),
                                      QLatin1String(TERMINAL)}));
    LibraryPage::resetCloneMatchedCallCount();
    type(QStringLiteral("ca"));
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 0);
    EXPECT_EQ(results(), (QStringList{QLatin1String(CABLE_DUCT)}));

    type(QString());
    type(QStringLiteral("term"));
    EXPECT_EQ(results(), (QStringList{QLatin1String(TERMINAL)}));
    LibraryPage::resetCloneMatchedCallCount();
    type(QStringLiteral("termi"));
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 0);
    EXPECT_EQ(results(), (QStringList{QLatin1String(TERMINAL)}));
    EXPECT_TRUE(field->isFound());

    // "termx" is no extension of "termi": the passes run over the five pages the 3D designer sees and
    // stop at tolerance 1, where one wrong letter is allowed. A phrase of one word skips the word-by-word
    // pass at tolerance 0, which would repeat the whole-phrase pass.
    type(QStringLiteral("termx"));
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 2 * 5);
    EXPECT_EQ(results(), (QStringList{QLatin1String(TERMINAL)}));
}

TEST_F(ExplorerDock, aPhraseOfSeveralWordsGetsTheWordByWordPass)
{
    build();
    LibraryPage::resetCloneMatchedCallCount();
    type(QStringLiteral("grey term"));
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 2 * 5);
    EXPECT_EQ(results(), (QStringList{QLatin1String(TERMINAL)}));

    // The whole phrase in the title's order is found by the first pass.
    type(QString());
    LibraryPage::resetCloneMatchedCallCount();
    type(QStringLiteral("block 2.5"));
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 1 * 5);
    EXPECT_EQ(results(), (QStringList{QLatin1String(TERMINAL)}));
}

TEST_F(ExplorerDock, aNarrowingThatLeavesNothingFallsBackToTheFullPasses)
{
    build();
    type(QStringLiteral("cab"));
    ASSERT_EQ(results(), (QStringList{QLatin1String(CABLE_DUCT)}));

    // "cabx" extends "cab" but keeps no result at tolerance 0; the passes find the duct again at
    // tolerance 1.
    LibraryPage::resetCloneMatchedCallCount();
    type(QStringLiteral("cabx"));
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 2 * 5);
    EXPECT_EQ(results(), (QStringList{QLatin1String(CABLE_DUCT)}));
}

TEST_F(ExplorerDock, aPhraseThatMatchesNothingRunsAllFourPassesAndLeavesAnEmptyCurrentResultsTab)
{
    build();
    LibraryPage::resetCloneMatchedCallCount();
    type(QStringLiteral("qqqq"));
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 3 * 5); // one word: no separate word-by-word pass
    EXPECT_TRUE(page(FOUND_TAB)->isEmpty());
    EXPECT_FALSE(field->isFound());
    EXPECT_EQ(tabs->currentIndex(), FOUND_TAB);
    EXPECT_EQ(enabledTabs(), (QList<int>{FOUND_TAB}));
    EXPECT_FALSE(explorer->isHidden());
}

TEST_F(ExplorerDock, aForcedEmptySearchWithoutAPhraseChangesNoTab)
{
    build();
    const QList<int> before = enabledTabs();
    const int current = tabs->currentIndex();
    LibraryPage::resetCloneMatchedCallCount();
    explorer->search(QString(), true);
    EXPECT_EQ(enabledTabs(), before);
    EXPECT_EQ(tabs->currentIndex(), current);
    // The empty phrase would match every entry: the hidden results page gets no copies.
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 0);
    EXPECT_TRUE(page(FOUND_TAB)->isEmpty());
    EXPECT_TRUE(field->isFound());

    explorer->search(QString(), false); // nothing to do
    EXPECT_EQ(LibraryPage::cloneMatchedCallCount(), 0);
}

// ---- the drop request and the settings

TEST_F(ExplorerDock, enterOnAnEntryReachesTheFrameAsADropRequestShiftAsksForOptions)
{
    build();
    tabs->setCurrentIndex(EQUIPMENT_TAB);
    TreeWidgetOnLabel* tree = page(EQUIPMENT_TAB)->getTreeWidget();
    const QList<LibraryTreeWidgetItem*> entries = page(EQUIPMENT_TAB)->getLowLevelItems(tree->invisibleRootItem());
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
