#pragma once

// Helpers of the tests of clicks in the project trees and in the designers' scenes: a window that
// opens its placement and tree members to the test (in the project window of mainframeprojectsupport.h),
// real mouse clicks on tree items, a mark that tells whether a tree was rebuilt, and the reset of the
// keyboard modifiers a click with Control or Shift leaves behind.

#include "mainframeprojectsupport.h"
#include "mainframeselectionsupport.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWidget>

#include <memory>

namespace clickstest {

/// The main window with the placement and tree members open to the test.
class ClicksProbe : public MainFrame
{
public:
    ClicksProbe() : MainFrame(nullptr, nullptr, true, true) {}

    using MainFrame::beginPendingOperation;
    using MainFrame::getSelectedTreeItems;
    /// Off: the menu update sets every state as it goes, as it did before it set only the changes.
    void setMenuStatesDeferred(bool on) { menuStates.setDeferred(on); }

    QAction* action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }
    QMenu* menu(const char* name) const { return findChild<QMenu*>(QString::fromLatin1(name)); }
};

/// The project window of the tree tests with a ClicksProbe in place of its plain window, shown (the
/// clicks need laid-out trees).
class ClicksWindow : public projecttest::ProjectWindow
{
public:
    ClicksWindow()
    {
        window.reset();
        window = std::make_unique<ClicksProbe>();
        window->setProjectManager(&manager, false);
        window->resize(1200, 900);
        window->show();
    }

    ClicksProbe* operator->() const { return probe(); }
    ClicksProbe* probe() const { return static_cast<ClicksProbe*>(window.get()); }
};

/// Clicks the item with the left button (press and release on the tree's viewport), with the modifiers.
inline void clickItem(QTreeWidget* tree, QTreeWidgetItem* item, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      Qt::MouseButton button = Qt::LeftButton)
{
    tree->scrollToItem(item, QAbstractItemView::EnsureVisible);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), button, modifiers, at);
}

/// Marks the tree's first top-level item; a rebuild of the tree makes new items, which lack the mark.
class RebuildMark
{
public:
    explicit RebuildMark(QTreeWidget* tree) : tree(tree)
    {
        if (QTreeWidgetItem* root = tree->topLevelItem(0))
            root->setData(0, role, true);
    }
    bool rebuilt() const
    {
        QTreeWidgetItem* root = tree->topLevelItem(0);
        return !root || !root->data(0, role).toBool();
    }

private:
    static constexpr int role = Qt::UserRole + 4242;
    QTreeWidget* tree;
};

/// A click with Control or Shift leaves the application's keyboard modifiers set until the next input
/// event; a plain click on a widget of its own puts them back, so later tests start without them.
class ModifierReset
{
public:
    ModifierReset() = default;
    ~ModifierReset() { QTest::mouseClick(&blank, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1)); }
    ModifierReset(const ModifierReset&) = delete;
    ModifierReset& operator=(const ModifierReset&) = delete;

private:
    QWidget blank;
};

} // namespace clickstest
