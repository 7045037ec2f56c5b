#pragma once

#include "gadgets_export.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QTabWidget>

class TreeWidgetOnLabel;

/// A tab widget with its tabs on the left whose pages are registered under unique names with a
/// priority: tabs sorted by name, pages taken off and brought back, the page of highest priority
/// brought to the front, and all tree pages folded into one grouped tree tab.
class GADGETS_EXPORT ToolBox : public QTabWidget
{
    Q_OBJECT

public:
    struct Item
    {
        QString name;
        QIcon icon;
        QWidget* page = nullptr;
        int priority = 0;
    };

    explicit ToolBox(QWidget* parent = nullptr);

    int addItem(QWidget* page, const QIcon& icon, const QString& name, int priority = 0);
    int addItem(QWidget* page, const QString& name, int priority = 0);
    /// Not supported: logs "TODO" and adds nothing.
    int insertItem(int index, QWidget* page, const QIcon& icon, const QString& name, int priority = 0);
    int insertItem(int index, QWidget* page, const QString& name, int priority = 0);
    void removeItem(QWidget* page);
    void hideItem(int index);
    void hideItem(QWidget* page);
    void hideAllItems();
    void showAllItems();
    void showTopPriority();
    void groupAllTabs(TreeWidgetOnLabel* tree, QString title);
    void unGroupTabs();
    void clear();
    void setItemText(int index, QString text);
    QString getCurrentName() const;
    Item getItem(const QString& name) const;

    bool isGrouped() const { return grouped; }
    const QList<Item>& getHiddenItems() const { return hiddenItems; }

protected:
    int getTopPriority() const;
    bool findItems(QWidget* page, ToolBox::Item& item) const;
    /// The registered priority of a tab text; 0 for a text that is not a registered name.
    int priorityOfText(const QString& text) const;

private:
    QMap<QString, Item> items;
    QList<Item> hiddenItems;
    bool grouped = false;
};
