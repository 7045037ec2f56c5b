#pragma once

#include "workbench_export.h"

#include "tools/sheet/sheettemplates.h"

#include <QFileInfo>
#include <QList>
#include <QWidget>

class QKeyEvent;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

/// The page on which the user manages the drawing-sheet templates: the system templates and the user
/// templates side by side, each under its file's base name with its absolute path as the item's data.
/// User templates can be imported from a file, exported to one, removed (also with Delete) and given a
/// new name by editing their item; system templates are only shown.
class WORKBENCH_EXPORT SheetTemplatesManager : public QWidget
{
    Q_OBJECT

public:
    explicit SheetTemplatesManager(QWidget* parent = nullptr);
    ~SheetTemplatesManager() override;

    /// Rebuilds both trees from the template folders; export and remove stay disabled until a user
    /// template is selected.
    void refresh();

    QTreeWidget* getSystemTree() const;
    QTreeWidget* getUserTree() const;

private slots:
    void on_toolButtonImport_released();
    void on_toolButtonExport_released();
    void on_toolButtonRemove_released();
    void on_treeWidgetUser_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_treeWidgetSystem_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_treeWidgetSystem_itemSelectionChanged();
    void on_treeWidgetUser_itemSelectionChanged();
    /// The user has edited the item's text: its file is renamed, or the old text comes back.
    void on_treeWidgetUser_itemChanged(QTreeWidgetItem* item, int column);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    struct Form;

    void addSystemTemplateItems(const QList<QFileInfo>& files);
    void addUserTemplateItems(const QList<QFileInfo>& files);
    QTreeWidgetItem* findUserItem(const QString& name) const;

    Form* ui = nullptr;
    SheetTemplates templates;
};
