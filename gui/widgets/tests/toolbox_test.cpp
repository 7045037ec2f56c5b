// The tab tool box: name order, hiding and bringing back, priorities and grouping of tree pages.
#include "widgettestsupport.h"

#include "core/model/tests/figuretestutil.h"
#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/qtoverload/toolbox.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"

#include "testsupport/testenv.h"

#include <QPointer>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// Reads the visible tabs from left to right, so comparing the result checks both which pages are
// shown and their order. A hidden page has no tab and is missing from the list.
QStringList tabTexts(const ToolBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.tabText(i);
    return texts;
}

/// A tree page with one entry under a branch.
QTreeWidget* treePage(const QString& text)
{
    auto* tree = new QTreeWidget();
    auto* branch = new LibraryTreeWidgetItem(tree, 0);
    branch->setText(0, text);
    auto* entry = new LibraryTreeWidgetItem(branch, librarytree::ENTRY);
    entry->setText(0, text + QStringLiteral(" entry"));
    // Gives the entry a child of its own. Without one there would be nothing to expand, and
    // checking that the entry stays collapsed would prove nothing.
    new LibraryTreeWidgetItem(entry, 0);
    return tree;
}

} // namespace

TEST(ToolBoxPages, tabsFollowTheNamesAndHiddenPagesComeBackInPlace)
{
    ToolBox box;
    auto* b = new QWidget();
    auto* a = new QWidget();
    box.addItem(b, QStringLiteral("B"));
    // The return value is the tab index the page ended up at. "A" sorts before the "B" already
    // there, so it lands at 0 although it was added second.
    EXPECT_EQ(box.addItem(a, QStringLiteral("A")), 0);
    EXPECT_EQ(tabTexts(box), (QStringList{"A", "B"}));

    // A name that is already taken gets a number, counted from 2: the second "B" becomes "B (2)",
    // the third "B (3)".
    box.addItem(new QWidget(), QStringLiteral("B"));
    box.addItem(new QWidget(), QStringLiteral("B"));
    EXPECT_EQ(tabTexts(box), (QStringList{"A", "B", "B (2)", "B (3)"}));

    box.hideItem(a);
    EXPECT_EQ(tabTexts(box), (QStringList{"B", "B (2)", "B (3)"}));
    // A hidden page cannot be looked up by name. getItem reports the miss with a marker record,
    // named "null item" and with priority -1, so callers have to check for it.
    EXPECT_EQ(box.getItem(QStringLiteral("A")).name, QStringLiteral("null item"));
    EXPECT_EQ(box.getItem(QStringLiteral("A")).priority, -1);
    box.showAllItems();
    EXPECT_EQ(tabTexts(box), (QStringList{"A", "B", "B (2)", "B (3)"}));
    // Compares the widget as well as the tab text, to show that the same page came back at its old
    // place.
    EXPECT_EQ(box.widget(0), a);

    // A removed hidden page does not come back; the page itself lives on.
    box.hideItem(b);
    box.removeItem(b);
    box.showAllItems();
    EXPECT_EQ(box.indexOf(b), -1);
    // After removeItem the page is the caller's to free.
    delete b;
}

TEST(ToolBoxPages, insertItemOnlyLogs)
{
    // The capture has to exist before the insertItem calls, or their messages would be missed.
    figuretest::LogCapture log;
    ToolBox box;
    box.addItem(new QWidget(), QStringLiteral("A"));
    auto* page = new QWidget();
    box.insertItem(0, page, QStringLiteral("Z"));
    box.insertItem(0, page, QIcon(), QStringLiteral("Z"), 3);
    EXPECT_EQ(tabTexts(box), QStringList{"A"});
    ASSERT_TRUE(log.available());
    // One message for each of the two overloads called above.
    EXPECT_EQ(log.messages().filter(QStringLiteral("TODO")).size(), 2);
    // The box never took the page in, so the test still owns it.
    delete page;
}

TEST(ToolBoxPriority, theTopPriorityComesToTheFrontAndRenamedTabsCountAsZero)
{
    ToolBox box;
    box.addItem(new QWidget(), QStringLiteral("A"), 0);
    box.addItem(new QWidget(), QStringLiteral("B"), 3);
    box.addItem(new QWidget(), QStringLiteral("C"), 3);
    box.setCurrentIndex(0);
    box.showTopPriority();
    // "B" and "C" tie at priority 3, and the one further left wins.
    EXPECT_EQ(box.currentIndex(), 1);
    box.setCurrentIndex(2);
    box.showTopPriority();
    EXPECT_EQ(box.currentIndex(), 2); // already at the top priority

    // This changes only the text on the tab. The priority is found through that text, and no page
    // is registered as "Renamed", so the tab drops to 0 and "B" with 3 is the only one left at the
    // top.
    box.setItemText(2, QStringLiteral("Renamed"));
    EXPECT_EQ(box.getCurrentName(), QStringLiteral("Renamed"));
    box.showTopPriority(); // "Renamed" counts as priority 0 now
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(box.getItem(QStringLiteral("C")).priority, 3); // still registered under its name
}

TEST(ToolBoxGrouping, everyTreeIsClonedIntoOneTabWithEntriesCollapsed)
{
    ToolBox box;
    box.addItem(treePage(QStringLiteral("first")), QStringLiteral("Lib 1"), 1);
    box.addItem(treePage(QStringLiteral("second")), QStringLiteral("Lib 2"), 2);
    box.addItem(treePage(QStringLiteral("negative")), QStringLiteral("Lib 3"), -1);
    box.setCurrentIndex(0);

    auto* grouped = new TreeWidgetOnLabel();
    box.groupAllTabs(grouped, QStringLiteral("All"));
    EXPECT_TRUE(box.isGrouped());
    EXPECT_EQ(tabTexts(box), QStringList{"All"});
    ASSERT_EQ(grouped->topLevelItemCount(), 2); // priority 2 first, the negative page left out
    EXPECT_EQ(grouped->topLevelItem(0)->text(0), QStringLiteral("Lib 2"));
    EXPECT_EQ(grouped->topLevelItem(1)->text(0), QStringLiteral("Lib 1"));
    // Each page becomes a top-level item named after its tab, so the page's own branches move one
    // level down: "first" is now a child of "Lib 1".
    QTreeWidgetItem* branch = grouped->topLevelItem(1)->child(0);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->text(0), QStringLiteral("first"));
    EXPECT_TRUE(grouped->topLevelItem(0)->isExpanded());
    EXPECT_TRUE(branch->isExpanded());
    ASSERT_EQ(branch->childCount(), 1);
    EXPECT_EQ(branch->child(0)->type(), librarytree::ENTRY);
    EXPECT_FALSE(branch->child(0)->isExpanded());

    // A second grouping is refused and its tree freed.
    QPointer<TreeWidgetOnLabel> second = new TreeWidgetOnLabel();
    box.groupAllTabs(second, QStringLiteral("Again"));
    // The refused tree is freed by a deferred delete. No event loop runs in this test, so the
    // pending deletion is carried out by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(tabTexts(box), QStringList{"All"});

    // Showing all items also ends the grouping. "Lib 3", which the group left out, returns with
    // the others, and the tabs are in name order again rather than in order of priority.
    box.showAllItems();
    EXPECT_FALSE(box.isGrouped());
    EXPECT_EQ(tabTexts(box), (QStringList{"Lib 1", "Lib 2", "Lib 3"}));
}

TEST(ToolBoxGrouping, hidingAllStepsOverTabsThatAreNoRegisteredPage)
{
    ToolBox box;
    box.addTab(new QWidget(), QStringLiteral("foreign")); // not through addItem
    box.addItem(new QWidget(), QStringLiteral("A"));
    box.addItem(new QWidget(), QStringLiteral("B"));
    // The foreign tab sits at index 0 and cannot be hidden, so the walk has to move past it to
    // reach "A" and "B".
    box.hideAllItems();
    EXPECT_EQ(tabTexts(box), QStringList{"foreign"});
    EXPECT_EQ(box.getHiddenItems().size(), 2);

    // Clearing drops the hidden pages along with the visible tabs, so showing all items later has
    // nothing to bring back.
    box.clear();
    EXPECT_EQ(box.count(), 0);
    EXPECT_TRUE(box.getHiddenItems().isEmpty());
}
