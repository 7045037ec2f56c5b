#include "gui/widgets/qtoverload/toolbox.h"

#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "system/logger/emessage.h"

#include <QTabBar>
#include <QTreeWidget>

ToolBox::ToolBox(QWidget* parent) : QTabWidget(parent)
{
    setTabPosition(QTabWidget::West);
}

int ToolBox::addItem(QWidget* page, const QIcon& icon, const QString& name, int priority)
{
    QString key = name;
    for (int n = 2; items.contains(key); ++n)
        key = name + QStringLiteral(" (") + QString::number(n) + QStringLiteral(")");
    Item item;
    item.name = key;
    item.icon = icon;
    item.page = page;
    item.priority = priority;
    items.insert(key, item);
    const int index = int(std::distance(items.begin(), items.find(key)));
    return insertTab(index, page, icon, key);
}

int ToolBox::addItem(QWidget* page, const QString& name, int priority)
{
    return addItem(page, QIcon(), name, priority);
}

int ToolBox::insertItem(int, QWidget*, const QIcon&, const QString&, int)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("TODO"));
    return -1;
}

int ToolBox::insertItem(int, QWidget*, const QString&, int)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("TODO"));
    return -1;
}

bool ToolBox::findItems(QWidget* page, ToolBox::Item& found) const
{
    if (!page)
        return false;
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        if (it->page == page) {
            found = *it;
            return true;
        }
    return false;
}

void ToolBox::removeItem(QWidget* page)
{
    Item item;
    const int index = page ? indexOf(page) : -1;
    if (index >= 0 && findItems(page, item)) {
        removeTab(index);
        items.remove(item.name);
        return;
    }
    for (const Item& hidden : hiddenItems) {
        if (hidden.page != page)
            continue;
        const Item first = hidden;
        for (int i = hiddenItems.size() - 1; i >= 0; --i) {
            const Item& h = hiddenItems[i];
            if (h.name == first.name && h.page == first.page && h.priority == first.priority)
                hiddenItems.removeAt(i);
        }
        return;
    }
}

void ToolBox::hideItem(int index)
{
    QWidget* page = widget(index);
    Item item;
    if (!findItems(page, item))
        return;
    removeTab(index);
    items.remove(item.name);
    hiddenItems.append(item);
}

void ToolBox::hideItem(QWidget* page)
{
    if (!page)
        return;
    const int index = indexOf(page);
    if (index >= 0)
        hideItem(index);
}

void ToolBox::hideAllItems()
{
    // A tab that is no registered page (the grouped tab, a tab added around addItem) stays where it
    // is; every registered one is taken off.
    int index = 0;
    while (index < count()) {
        Item item;
        if (!findItems(widget(index), item)) {
            ++index;
            continue;
        }
        removeTab(index);
        items.remove(item.name);
        hiddenItems.append(item);
    }
}

void ToolBox::showAllItems()
{
    if (grouped && count() > 0) {
        QWidget* page = widget(0);
        removeTab(0);
        if (page)
            page->deleteLater();
        grouped = false;
    }
    const QList<Item> hidden = hiddenItems;
    hiddenItems.clear();
    for (const Item& item : hidden)
        addItem(item.page, item.icon, item.name, item.priority);
}

int ToolBox::getTopPriority() const
{
    int top = 0;
    for (const Item& item : items)
        top = qMax(top, item.priority);
    return top;
}

int ToolBox::priorityOfText(const QString& text) const
{
    auto it = items.constFind(text);
    return it == items.cend() ? 0 : it->priority;
}

void ToolBox::showTopPriority()
{
    int top = 0;
    int target = -1;
    int position = 0;
    for (const Item& item : items) {
        if (item.priority > top) {
            top = item.priority;
            target = position;
        }
        ++position;
    }
    const int current = currentIndex();
    const int currentPriority = current >= 0 ? priorityOfText(tabText(current)) : 0;
    if (target >= 0 && currentPriority != top)
        setCurrentIndex(target);
}

void ToolBox::groupAllTabs(TreeWidgetOnLabel* tree, QString title)
{
    if (!tree)
        return;
    if (grouped) {
        tree->deleteLater();
        return;
    }
    const int current = currentIndex();
    for (int priority = getTopPriority(); priority >= 0; --priority) {
        for (int tab = 0; tab < count(); ++tab) {
            const QString text = tabText(tab);
            if (priorityOfText(text) != priority)
                continue;
            auto* heading = new QTreeWidgetItem(0);
            heading->setText(0, text);
            if (auto* page = qobject_cast<QTreeWidget*>(widget(tab))) {
                for (int i = 0; i < page->topLevelItemCount(); ++i)
                    if (QTreeWidgetItem* copy = page->topLevelItem(i)->clone())
                        heading->addChild(copy);
            }
            tree->addTopLevelItem(heading);
            heading->setExpanded(tab == current);
        }
    }
    tree->setAllItemsExpandedWithoutItemTypes(QList<int>{librarytree::ENTRY});
    hideAllItems();
    // At the front, where showAllItems and unGroupTabs look for it.
    insertTab(0, tree, title);
    setCurrentIndex(0);
    grouped = true;
}

void ToolBox::unGroupTabs()
{
    if (!grouped || count() == 0)
        return;
    QWidget* page = widget(0);
    removeTab(0);
    if (page)
        page->deleteLater();
    grouped = false;
}

void ToolBox::clear()
{
    const bool blocked = blockSignals(true);
    while (count() > 0) {
        QWidget* page = widget(0);
        removeTab(0);
        if (page)
            page->deleteLater();
    }
    items.clear();
    hiddenItems.clear();
    blockSignals(blocked);
}

void ToolBox::setItemText(int index, QString text)
{
    setTabText(index, text);
}

QString ToolBox::getCurrentName() const
{
    return tabText(currentIndex());
}

ToolBox::Item ToolBox::getItem(const QString& name) const
{
    auto it = items.constFind(name);
    if (it != items.cend())
        return *it;
    Item none;
    none.name = QStringLiteral("null item");
    none.priority = -1;
    return none;
}
