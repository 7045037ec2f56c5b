#pragma once

// The main window with a project manager and project tabs placed in mainTabs, the form's actions and
// menus by object name, and project-tree items of a chosen kind put into the current designer's tree
// and selected, as the tree building leaves them (the item type is the kind; the object sits under the
// role equal to the kind).

#include "gui/frames/mainframe/mainframe.h"

#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/projects/projectmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTreeWidgetItem>

#include <memory>
#include <utility>
#include <vector>

namespace menustatetest {

// Item kinds of the project trees.
constexpr int itemProject = 1000;
constexpr int itemComposition = 1001;
constexpr int itemCompositionGroup = 1012;
constexpr int itemElectricElement = 1100;
constexpr int itemSheetComponent = 1200;

/// An item of the kind under the parent, keeping the object under the kind's role.
template <typename T>
QTreeWidgetItem* addItem(QTreeWidgetItem* parent, int kind, const std::shared_ptr<T>& object, const QString& text)
{
    auto* item = new QTreeWidgetItem(parent, kind);
    item->setText(0, text);
    item->setData(0, kind, QVariant::fromValue(object));
    return item;
}

/// The window built without libraries, with its own project manager.
class MenuWindow
{
public:
    MenuWindow() : window(std::make_unique<MainFrame>(nullptr, nullptr, true, true))
    {
        window->setProjectManager(&projects, false);
    }

    ~MenuWindow()
    {
        // Designers leave the command manager before their tabs go with the window.
        for (int i = 0; i < tabs()->count(); ++i)
            if (auto* tab = qobject_cast<ProjectGUI*>(tabs()->widget(i)))
                tab->deactivateAllDesigners();
        window.reset();
    }

    MainFrame* get() const { return window.get(); }
    QTabWidget* tabs() const { return window->findChild<QTabWidget*>(QStringLiteral("mainTabs")); }
    QAction* action(const char* name) const
    {
        auto* found = window->findChild<QAction*>(QString::fromLatin1(name));
        if (!found)
            ADD_FAILURE() << "no action " << name;
        return found ? found : &missing;
    }
    /// The enabled state the menu state gave an action the form hides: a hidden action reports itself
    /// disabled and keeps the state it was given until it is shown.
    bool enabledOnceShown(const char* name) const
    {
        QAction* hidden = action(name);
        const bool visible = hidden->isVisible();
        hidden->setVisible(true);
        const bool enabled = hidden->isEnabled();
        hidden->setVisible(visible);
        return enabled;
    }
    QMenu* menu(const char* name) const { return window->findChild<QMenu*>(QString::fromLatin1(name)); }

    /// A tab of the project, placed in mainTabs and made current; the project is current in the manager.
    ProjectGUI* open(const ProjectPtr& project)
    {
        window->getHistoryManager()->createProjectHistory(project);
        projects.addProject(project);
        projects.setCurrent(project, false);
        auto* tab = new ProjectGUI(nullptr, project, window->getCommandManager());
        tabs()->addTab(tab, QStringLiteral("Project"));
        tabs()->setCurrentWidget(tab);
        return tab;
    }

    /// The current designer's tree, emptied, with a root item for the project.
    QTreeWidgetItem* freshTree(const ProjectPtr& project) const
    {
        TreeWidget* tree = window->getCurrentProjectTree();
        if (!tree) {
            ADD_FAILURE() << "no project tree for the current designer";
            return nullptr;
        }
        tree->clear();
        auto* root = new QTreeWidgetItem(tree, itemProject);
        root->setData(0, itemProject, QVariant::fromValue(project));
        root->setExpanded(true);
        return root;
    }

    /// Exactly these items of the current tree are selected.
    void select(const QList<QTreeWidgetItem*>& items) const
    {
        TreeWidget* tree = window->getCurrentProjectTree();
        tree->clearSelection();
        for (QTreeWidgetItem* item : items)
            item->setSelected(true);
    }

    zoktest::ModalAnswerer boxes{zoktest::ModalAnswerer::clickButton(QMessageBox::Ok)};
    ProjectManager projects;

private:
    std::unique_ptr<MainFrame> window;
    mutable QAction missing;
};

} // namespace menustatetest
