#pragma once

// Helpers of the tests of the project-tree selection and the context menus: a window that opens the
// selection members to the test (in the project window of mainframeprojectsupport.h), loose tree items
// of any kind, and a run of a context menu that records its entries.

#include "mainframeprojectsupport.h"

#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/tbwidget.h"
#include "testsupport/modalanswerer.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <QTreeWidgetItem>

#include <functional>
#include <initializer_list>
#include <memory>

namespace selectiontest {

/// The main window with the selection members open to the test.
class SelectionProbe : public MainFrame
{
public:
    SelectionProbe() : MainFrame(nullptr, nullptr, true, true) {}

    using MainFrame::getProjectElectricElementFromFocus;
    using MainFrame::getProjectElementFromFocus;
    using MainFrame::getSelectedComposition;
    using MainFrame::getSelectedCompositionGroup;
    using MainFrame::getSelectedCompositionGroups;
    using MainFrame::getSelectedCompositions;
    using MainFrame::getSelectedElectricElement;
    using MainFrame::getSelectedElectricElements;
    using MainFrame::getSelectedProjectItem;
    using MainFrame::getSelectedProjectItemList;
    using MainFrame::initEditComposition;
    using MainFrame::initEditElectricElement;
    using MainFrame::initEditElectricFigure;
    using MainFrame::initEditElectricScheme;
    using MainFrame::initEditSheet;
    using MainFrame::setEnableOneProjectElement;
    using MainFrame::setProjectElementHide;
    using MainFrame::showContextMenuProjectItem;
    using MainFrame::unselectProjectAll;

    QAction* action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }
    QMenu* menu(const char* name) const { return findChild<QMenu*>(QString::fromLatin1(name)); }
};

/// The project window of the tree tests with a SelectionProbe in place of its plain window. Settings the
/// window reads when it is built must be set before.
class SelectionWindow : public projecttest::ProjectWindow
{
public:
    SelectionWindow()
    {
        window.reset();
        window = std::make_unique<SelectionProbe>();
        window->setProjectManager(&manager, false);
    }

    SelectionProbe* operator->() const { return probe(); }
    SelectionProbe* probe() const { return static_cast<SelectionProbe*>(window.get()); }
};

/// An item of the kind holding the object, appended at the top level of the tree (so that a menu can be
/// asked for a kind no builder makes, or for an object of the test's choosing).
template <typename T> QTreeWidgetItem* looseItem(QTreeWidget* tree, int kind, const std::shared_ptr<T>& object)
{
    auto* item = new QTreeWidgetItem(kind);
    item->setText(0, QStringLiteral("loose %1").arg(kind));
    item->setData(0, kind, QVariant::fromValue(object));
    tree->addTopLevelItem(item);
    return item;
}

/// One entry of a menu: "-" for a separator, "menu <object name or title>" for a submenu, otherwise the
/// action's object name, or its text when it has none (the tool panel's buttons).
inline QString entryName(const QAction* action)
{
    if (action->isSeparator())
        return QStringLiteral("-");
    if (const QMenu* sub = action->menu())
        return QStringLiteral("menu ") + (sub->objectName().isEmpty() ? sub->title() : sub->objectName());
    return action->objectName().isEmpty() ? action->text() : action->objectName();
}

inline QStringList entryNames(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions)
        names << entryName(action);
    return names;
}

/// The entries on one line, for readable comparisons.
inline std::string joined(const QStringList& entries)
{
    return entries.join(QStringLiteral(", ")).toStdString();
}

/// What a context menu showed.
struct MenuRun
{
    bool shown = false;
    QStringList entries;
    /// The entries of each submenu made for this menu (by its title).
    QMap<QString, QStringList> submenus;
};

/// Calls open (which runs a context menu) and records the menu's entries; inside, when given, runs
/// while the menu is open, then the menu closes. A call that shows no menu gives shown false.
inline MenuRun runMenu(const std::function<void()>& open, const std::function<void(QMenu*)>& inside = {})
{
    MenuRun run;
    zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
        auto* menu = qobject_cast<QMenu*>(widget);
        if (!menu)
            return;
        run.shown = true;
        run.entries = entryNames(menu->actions());
        for (QAction* action : menu->actions())
            if (action->menu() && action->menu()->objectName().isEmpty())
                run.submenus.insert(action->menu()->title(), entryNames(action->menu()->actions()));
        if (inside)
            inside(menu);
        menu->close();
    });
    open();
    return run;
}

/// The entries of a form menu as a context menu copies them.
inline QStringList formEntries(const MainFrame* window, const char* menuName)
{
    const QMenu* menu = window->findChild<QMenu*>(QString::fromLatin1(menuName));
    return menu ? entryNames(menu->actions()) : QStringList{QStringLiteral("<no menu>")};
}

/// The entries of a menu built by adding these parts in order. An action added again moves to the end,
/// as the toolkit does (the project menu holds Refresh, the model menu Model properties, and the
/// context menus add both again at their ends).
inline QStringList menuOf(std::initializer_list<QStringList> parts)
{
    QStringList entries;
    for (const QStringList& part : parts)
        for (const QString& entry : part) {
            if (entry != QLatin1String("-"))
                entries.removeAll(entry);
            entries << entry;
        }
    return entries;
}

/// Separator, Copy, Cut, Paste, Remove, separator.
inline QStringList editGroup()
{
    return {QStringLiteral("-"),           QStringLiteral("actionCopy"),   QStringLiteral("actionCut"),
            QStringLiteral("actionPaste"), QStringLiteral("actionRemove"), QStringLiteral("-")};
}

inline QStringList arrangeSubmenus()
{
    return {QStringLiteral("menu menuArrange"), QStringLiteral("menu menuAlign"),
            QStringLiteral("menu menuAlign_to_element")};
}

} // namespace selectiontest
