// The project tree: the path of the item after a removal, restoring it, keys, mouse releases and editing.
#include "widgettestsupport.h"

#include "gui/widgets/qtoverload/treewidget.h"
#include "testsupport/testenv.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace widgettest;

// Lets a QVariant hold an item pointer, which the value<QTreeWidgetItem*>() calls on recorded
// signal arguments rely on.
Q_DECLARE_METATYPE(QTreeWidgetItem*)

namespace {

// The variable exists only to run the registration during static initialisation, before a test
// starts, so that QSignalSpy can record arguments of this type.
const int itemPointerType = qRegisterMetaType<QTreeWidgetItem*>();

/// A tree with top-level items "0".."n-1", each with the given number of children "i.j".
struct Tree
{
    TreeWidget tree;

    explicit Tree(const QList<int>& childCounts)
    {
        // For example {2, 3} gives "0" with "0.0" and "0.1", and "1" with "1.0" to "1.2". An item
        // keeps its text when siblings go, so the text shows which item is meant after the indexes
        // have shifted.
        for (int i = 0; i < childCounts.size(); ++i) {
            auto* top = new QTreeWidgetItem(&tree, QStringList{QString::number(i)});
            for (int j = 0; j < childCounts[i]; ++j)
                new QTreeWidgetItem(top, QStringList{QStringLiteral("%1.%2").arg(i).arg(j)});
        }
        // Expanded branches and a fixed size give the items a place on screen, which the mouse
        // tests need to aim at them.
        tree.expandAll();
        tree.resize(300, 400);
    }

    // The top-level index must exist, because its item is dereferenced. A missing child index
    // gives null.
    QTreeWidgetItem* child(int top, int index) { return tree.topLevelItem(top)->child(index); }

    /// Removes the items, asks for the path first and restores it afterwards; the current item's text.
    QString removeAndRestore(const QList<QTreeWidgetItem*>& items, QList<int>* pathOut = nullptr)
    {
        // The path has to be worked out while the items still exist, since they are deleted just
        // below.
        const QList<int> path = tree.getNextItemPath(items);
        if (pathOut)
            *pathOut = path;
        // The list must not hold an item together with one of its ancestors: deleting the ancestor
        // frees the item too, and its pointer would then be deleted a second time.
        for (QTreeWidgetItem* item : items)
            delete item;
        // Qt may move the current item to a neighbour during a removal. Resetting it makes sure
        // that the result comes from the path alone.
        tree.setCurrentItem(nullptr);
        tree.setCurrentItemFromPath(path);
        // An empty text means that there is no current item, which is what the cases with an empty
        // path expect.
        return tree.currentItem() ? tree.currentItem()->text(0) : QString();
    }
};

/// Press, release, double-click press and release, as a real double click arrives.
void doubleClick(QWidget* viewport, const QPoint& pos)
{
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
    // The second press arrives as an event of its own type, not as another ordinary press, so it
    // is built by hand with both the local and the global position.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, pos, viewport->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(viewport, &dbl);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, pos);
}

// The item must be visible and laid out, as the height comes from its rectangle on screen. With
// column 0 starting at 0 and 100 pixels wide, x is 90.
QPoint centreOf(TreeWidget& tree, QTreeWidgetItem* item)
{
    // Inside column 0, right of the indentation.
    return QPoint(tree.columnViewportPosition(0) + tree.columnWidth(0) - 10, tree.visualItemRect(item).center().y());
}

} // namespace

TEST(TreeWidgetPath, thePathNamesTheItemThatFollowsARemoval)
{
    struct Case
    {
        const char* what;
        QList<int> counts;
        QList<QPair<int, int>> removed; // (top, child); child -1 for the top-level item itself
        // Row indexes from the top level down, as they stand after the removal. A final -1 means
        // that no sibling is left before the gap, so the parent is meant; an empty path means no
        // item at all.
        QList<int> path;
        QString current;
    };
    // In the rows that remove children, the last index is the highest removed row minus the number
    // of removed children. Removing 1 and 4 of five gives 4 - 2 = 2; the remaining rows are "0.0",
    // "0.2" and "0.3", so index 2 is "0.3". Removing only row 0 gives 0 - 1 = -1, the parent.
    // Top-level items in the list do not count when children are listed too.
    const Case cases[] = {
        {"children 2 and 3 of six", {6}, {{0, 2}, {0, 3}}, {0, 1}, QStringLiteral("0.1")},
        {"children 2, 3 and 4 of top 1", {2, 6}, {{1, 2}, {1, 3}, {1, 4}}, {1, 1}, QStringLiteral("1.1")},
        {"the first child", {1, 3}, {{1, 0}}, {1, -1}, QStringLiteral("1")},
        {"children 1 and 4 of five", {5}, {{0, 1}, {0, 4}}, {0, 2}, QStringLiteral("0.3")},
        {"all children", {3}, {{0, 0}, {0, 1}, {0, 2}}, {0, -1}, QStringLiteral("0")},
        {"top-level items only", {2, 2}, {{0, -1}, {1, -1}}, {}, QString()},
        {"a top-level item before children", {4, 3}, {{1, -1}, {0, 2}, {0, 3}}, {0, 1}, QStringLiteral("0.1")},
        {"nothing", {3}, {}, {}, QString()},
    };
    for (const Case& c : cases) {
        Tree t(c.counts);
        QList<QTreeWidgetItem*> items;
        for (const auto& r : c.removed)
            items << (r.second < 0 ? t.tree.topLevelItem(r.first) : t.child(r.first, r.second));
        // Only the pointers are copied and compared. The items they point to are gone by the time
        // of the comparison, so they must not be dereferenced there.
        const QList<QTreeWidgetItem*> copy = items;
        QList<int> path;
        EXPECT_EQ(t.removeAndRestore(items, &path), c.current) << c.what;
        EXPECT_EQ(path, c.path) << c.what;
        EXPECT_EQ(items, copy) << c.what; // the caller's list is left alone
    }
}

TEST(TreeWidgetPath, restoringStopsAtTheDeepestExistingItemAndAlwaysFocuses)
{
    Tree t({2, 3});
    // Adds a third level below "1.1", so that a path can fail at different depths.
    new QTreeWidgetItem(t.child(1, 1), QStringList{QStringLiteral("1.1.0")});
    ASSERT_TRUE(showActive(&t.tree));

    t.tree.setCurrentItemFromPath({1, 1, 0});
    EXPECT_EQ(t.tree.currentItem()->text(0), QStringLiteral("1.1.0"));
    // "1" has only the children 0 to 2, so the walk ends at "1" when it finds no row 7, and the 0
    // after it is not tried.
    t.tree.setCurrentItemFromPath({1, 7, 0});
    EXPECT_EQ(t.tree.currentItem()->text(0), QStringLiteral("1"));
    t.tree.setCurrentItemFromPath({1, 1, 4});
    EXPECT_EQ(t.tree.currentItem()->text(0), QStringLiteral("1.1"));

    t.tree.setCurrentItem(nullptr);
    // Here even the first index finds nothing, so no current item is set. The reset above keeps
    // the result of the earlier call from hiding that.
    t.tree.setCurrentItemFromPath({9, 0});
    EXPECT_EQ(t.tree.currentItem(), nullptr);

    // A second window takes the focus first, so that the final check does not simply see focus
    // left over from the start of the test.
    QWidget other;
    auto* edit = new QLineEdit(&other);
    ASSERT_TRUE(showActive(&other));
    edit->setFocus();
    ASSERT_TRUE(showActive(&t.tree));
    // An empty path selects nothing but still has to give the tree the focus.
    t.tree.setCurrentItemFromPath({});
    EXPECT_EQ(t.tree.currentItem(), nullptr);
    EXPECT_TRUE(t.tree.hasFocus());
}

TEST(TreeWidgetPath, seededRandomTreesAlwaysRestoreAnExistingItemOrNone)
{
    // Fixed seeds make each run repeatable, and the seed printed on failure is enough to build the
    // same tree again.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        QRandomGenerator random(seed);
        TreeWidget tree;
        QList<QTreeWidgetItem*> all;
        // 200 items, depth at most 4.
        while (all.size() < 200) {
            // The first item has to be top-level as there is no parent to choose. After that about
            // one in five is top-level, and the others hang below a random earlier item.
            QTreeWidgetItem* parent =
                all.isEmpty() || random.bounded(5) == 0 ? nullptr : all[random.bounded(all.size())];
            int depth = 0;
            for (QTreeWidgetItem* p = parent; p; p = p->parent())
                ++depth;
            // The count includes the parent itself, so a parent on the fourth level is refused and
            // a new one is drawn. That is why a path can have at most four indexes.
            if (depth >= 4)
                continue;
            auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
            item->setText(0, QString::number(all.size()));
            all << item;
        }
        // A random set of siblings under one parent, sometimes with top-level items mixed in.
        QTreeWidgetItem* parent = nullptr;
        while (!parent) {
            QTreeWidgetItem* candidate = all[random.bounded(all.size())];
            if (candidate->childCount() > 0)
                parent = candidate;
        }
        QList<QTreeWidgetItem*> chosen;
        // Each sibling is picked with an even chance, so the list may also end up empty or hold
        // all of them.
        for (int i = 0; i < parent->childCount(); ++i)
            if (random.bounded(2) == 0)
                chosen << parent->child(i);
        // The siblings have a parent, so a top-level item can never be in the list twice. It may
        // be an ancestor of the siblings, though.
        if (random.bounded(3) == 0)
            chosen << tree.topLevelItem(random.bounded(tree.topLevelItemCount()));
        const QList<int> path = tree.getNextItemPath(chosen);
        ASSERT_LE(path.size(), 4) << seed;
        for (QTreeWidgetItem* item : chosen)
            if (item->parent()) // only the siblings go; the walk above never removes a listed parent
                delete item;
        tree.setCurrentItemFromPath(path);
        // Having no current item is accepted too, for instance when the path is empty.
        if (QTreeWidgetItem* current = tree.currentItem()) {
            // The current item is in the tree: walking up reaches a top-level item of it.
            QTreeWidgetItem* top = current;
            while (top->parent())
                top = top->parent();
            // indexOfTopLevelItem gives -1 for an item that does not belong to the tree.
            EXPECT_GE(tree.indexOfTopLevelItem(top), 0) << seed;
        }
    }
}

TEST(TreeWidgetKeys, eachKeyHasItsSignalAndF2NeedsACurrentItem)
{
    Tree t({3});
    ASSERT_TRUE(showActive(&t.tree));
    QSignalSpy del(&t.tree, &TreeWidget::signalPressDelete);
    QSignalSpy enter(&t.tree, &TreeWidget::signalPressEnter);
    QSignalSpy esc(&t.tree, &TreeWidget::signalPressEsc);
    QSignalSpy space(&t.tree, &TreeWidget::signalPressSpace);
    QSignalSpy edit(&t.tree, &TreeWidget::signalItemEditKeyPress);

    // Showing the window may have made an item current, so this is cleared to test F2 without one.
    t.tree.setCurrentItem(nullptr);
    QTest::keyClick(&t.tree, Qt::Key_F2);
    EXPECT_EQ(edit.count(), 0);

    QTest::keyClick(&t.tree, Qt::Key_Delete);
    QTest::keyClick(&t.tree, Qt::Key_Return);
    QTest::keyClick(&t.tree, Qt::Key_Enter);
    QTest::keyClick(&t.tree, Qt::Key_Escape);
    QTest::keyClick(&t.tree, Qt::Key_Space);
    EXPECT_EQ(del.count(), 1);
    // Return and the Enter key of the keypad share one signal, hence two.
    EXPECT_EQ(enter.count(), 2);
    EXPECT_EQ(esc.count(), 1);
    EXPECT_EQ(space.count(), 1);

    t.tree.setCurrentItem(t.child(0, 1));
    QTest::keyClick(&t.tree, Qt::Key_F2);
    ASSERT_EQ(edit.count(), 1);
    EXPECT_EQ(edit.first().first().value<QTreeWidgetItem*>(), t.child(0, 1));
}

TEST(TreeWidgetMouse, aRightReleaseSelectsAnUnselectedItemAndKeepsASelection)
{
    Tree t({4});
    ASSERT_TRUE(showActive(&t.tree));
    QSignalSpy right(&t.tree, &TreeWidget::signalMouseRightButtonRelease);
    QSignalSpy left(&t.tree, &TreeWidget::signalMouseLeftButtonRelease);

    t.child(0, 0)->setSelected(true);
    t.child(0, 1)->setSelected(true);
    // NoUpdate moves the current item without touching the selection; a plain setCurrentItem would
    // reduce it to one item.
    t.tree.setCurrentItem(t.child(0, 0), 0, QItemSelectionModel::NoUpdate);

    // The press of the right button changes nothing; its release over a selected item keeps the selection.
    QTest::mousePress(t.tree.viewport(), Qt::RightButton, Qt::NoModifier, centreOf(t.tree, t.child(0, 1)));
    QTest::mouseRelease(t.tree.viewport(), Qt::RightButton, Qt::NoModifier, centreOf(t.tree, t.child(0, 1)));
    EXPECT_EQ(t.tree.selectedItems().size(), 2);
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right.last().first().value<QTreeWidgetItem*>(), t.child(0, 1));

    QTest::mousePress(t.tree.viewport(), Qt::RightButton, Qt::NoModifier, centreOf(t.tree, t.child(0, 3)));
    QTest::mouseRelease(t.tree.viewport(), Qt::RightButton, Qt::NoModifier, centreOf(t.tree, t.child(0, 3)));
    // "0.3" was not selected, so the release makes it current and replaces the old selection of
    // two items.
    EXPECT_EQ(t.tree.currentItem(), t.child(0, 3));
    EXPECT_EQ(t.tree.selectedItems(), QList<QTreeWidgetItem*>{t.child(0, 3)});

    QTest::mouseClick(t.tree.viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(t.tree, t.child(0, 2)));
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left.last().first().value<QTreeWidgetItem*>(), t.child(0, 2));
    // The tree shows five rows, and a point this far down lies below them, so the signal carries a
    // null item. Receivers have to allow for that.
    QTest::mouseRelease(t.tree.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 390));
    EXPECT_EQ(right.last().first().value<QTreeWidgetItem*>(), nullptr);
}

TEST(TreeWidgetEditing, aDoubleClickEditsOnlyTheListedColumns)
{
    Tree t({2});
    t.tree.setColumnCount(2);
    t.child(0, 0)->setText(1, QStringLiteral("second"));
    // Qt keeps the editable flag for the whole item, not for each column. The tree therefore has
    // to switch it according to the column that was clicked, which is why the flag set here is
    // gone after the double click on column 1.
    t.child(0, 0)->setFlags(t.child(0, 0)->flags() | Qt::ItemIsEditable);
    ASSERT_TRUE(showActive(&t.tree));
    QSignalSpy finished(&t.tree, &TreeWidget::signalFinishedEditItem);

    t.tree.setColumnEditable({0});
    // visualItemRect would cover the whole row, so the rectangle of the single cell is fetched
    // through its model index.
    const QRect second = t.tree.visualRect(t.tree.model()->index(0, 1, t.tree.model()->index(0, 0)));
    QSignalSpy dbl(&t.tree, &QTreeWidget::itemDoubleClicked);
    doubleClick(t.tree.viewport(), second.center());
    // Shows that the double click did arrive, so the missing editor is the tree's decision and not
    // a lost event.
    EXPECT_EQ(dbl.count(), 1);
    EXPECT_EQ(t.tree.viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_FALSE(t.child(0, 0)->flags() & Qt::ItemIsEditable);

    // Column 0 is listed, so the same item becomes editable again and an editor opens inside the
    // viewport.
    doubleClick(t.tree.viewport(), centreOf(t.tree, t.child(0, 0)));
    auto* editor = t.tree.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    // wait() sees only signals sent after it starts, so the count is looked at first in case the
    // signal has already come.
    ASSERT_TRUE(finished.count() > 0 || finished.wait(5000));
    EXPECT_EQ(finished.first().first().value<QTreeWidgetItem*>(), t.child(0, 0));

    // editItem remembers its item and column for the closing signal.
    ASSERT_TRUE(zoktest::waitUntil([&]() { return t.tree.viewport()->findChild<QLineEdit*>() == nullptr; }, 5000));
    t.child(0, 1)->setFlags(t.child(0, 1)->flags() | Qt::ItemIsEditable);
    t.tree.editItem(t.child(0, 1), 0);
    editor = t.tree.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The current item is moved away from the edited one. The signal can then name "0.1" only if
    // the tree remembered it from editItem.
    t.tree.setCurrentItem(t.child(0, 0));
    // Cancelling with Escape reports the end of editing just as Return does.
    QTest::keyClick(editor, Qt::Key_Escape);
    ASSERT_TRUE(finished.count() > 1 || finished.wait(5000));
    EXPECT_EQ(finished.last().first().value<QTreeWidgetItem*>(), t.child(0, 1));
}

TEST(TreeWidgetReveal, clearBeforeThePaintForgetsTheItemToReveal)
{
    Tree t({30, 30});
    t.tree.collapseAll();
    ASSERT_TRUE(showActive(&t.tree));
    // The item sits under a collapsed branch. The slot expands that branch at once but leaves
    // bringing the item into view to the next paint.
    t.child(1, 25)->setSelected(true);
    t.tree.slotUpdateAfterSelectionChanged();
    EXPECT_TRUE(t.tree.topLevelItem(1)->isExpanded());
    // This frees the remembered item before the paint happens. If the tree kept the pointer, the
    // repaint below would use a deleted item.
    t.tree.clear();
    t.tree.repaint();
    EXPECT_EQ(t.tree.topLevelItemCount(), 0);

    Tree s({60});
    ASSERT_TRUE(showActive(&s.tree));
    // 61 rows do not fit into the window, so the scroll bar has room to reach 20; a value beyond
    // its maximum would be cut down.
    s.tree.verticalScrollBar()->setValue(20);
    s.tree.saveScrollPos();
    // Moved back to 0, so that a final 20 can only come from the saved position.
    s.tree.verticalScrollBar()->setValue(0);
    s.tree.returnScrollPos();
    // The position is checked only after a repaint, because restoring may wait for the paint.
    s.tree.repaint();
    EXPECT_EQ(s.tree.verticalScrollBar()->value(), 20);
}
