/*
 * Implements a combo box and a sorted list whose items carry a data value in Qt::UserRole. The
 * combo box passes each change of index on as the data of the new current item, whether the user
 * or code made it. In the list, removals by the user collect texts and data, delete the items and
 * then emit both forms of signalRemoveItems; the public removal methods do not emit them.
 */
#include "gui/toolbox/component/clisteditors.h"

#include "gui/widgets/qtoverload/listwidget.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QListWidgetItem>
#include <QMenu>
#include <QVBoxLayout>

// ---- CComboList

CComboList::CComboList(QString title, QWidget* parent, bool editable) : CTool(parent)
{
    setTitle(title);
    turnOffGroup();
    layout = new QVBoxLayout(this);
    comboBox = new QComboBox(this);
    comboBox->setEditable(editable);
    layout->addWidget(comboBox);
    connect(comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CComboList::changeCurrent);
    connect(comboBox, &QComboBox::editTextChanged, this, &CComboList::signalEditTextChanged);
}

void CComboList::addItem(QString text, QVariant data, QIcon icon)
{
    comboBox->addItem(icon, text, data);
}

int CComboList::findData(QVariant data) const
{
    // QComboBox::findData compares case-insensitively for strings; the editor needs exact matches.
    for (int i = 0; i < comboBox->count(); ++i)
        if (comboBox->itemData(i, Qt::UserRole) == data)
            return i;
    return -1;
}

QVariant CComboList::getCurrentData() const
{
    return comboBox->currentIndex() < 0 ? QVariant() : comboBox->currentData(Qt::UserRole);
}

QString CComboList::getCurrentText() const
{
    // In an editable box this is the typed text, which may match no item while getCurrentData
    // still gives the data of the current one.
    return comboBox->currentText();
}

void CComboList::setCurrentData(QVariant data)
{
    // Each match that moves the index is reported. With data 1, 2, 1 and the second item current,
    // asking for 1 reports twice, for the first item and then for the third.
    for (int i = 0; i < comboBox->count(); ++i)
        if (comboBox->itemData(i, Qt::UserRole) == data)
            comboBox->setCurrentIndex(i);
}

void CComboList::setCurrentText(QString text)
{
    int found = -1;
    for (int i = 0; i < comboBox->count() && found < 0; ++i)
        if (comboBox->itemText(i) == text)
            found = i;
    // Without a match found is still -1, and if an item was current until now, changeCurrent
    // reports an invalid value.
    comboBox->setCurrentIndex(found);
}

void CComboList::setItemText(int index, QString text)
{
    comboBox->setItemText(index, text);
}

void CComboList::changeCurrent(int index)
{
    emit signalCurrentDataChanged(index < 0 ? QVariant() : comboBox->itemData(index, Qt::UserRole));
}

// ---- CList

CList::CList(QString title, QWidget* parent) : CTool(parent)
{
    setTitle(title);
    turnOffGroup();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    listWidget = new ListWidget(this);
    listWidget->setSortingEnabled(true);
    listWidget->sortItems(Qt::AscendingOrder);
    box->addWidget(listWidget);
    connect(listWidget, &QListWidget::itemSelectionChanged, this, &CList::signalSelectionChange);
    connect(listWidget, &ListWidget::signalDelete, this, &CList::slotPressDeleteOnList);
    connect(listWidget, &ListWidget::signalMouseRightClicked, this, &CList::slotClickedRBOnList);
}

void CList::addItem(QString text, QVariant data)
{
    // Created without a parent; the list owns the item from addItem on and puts it at its sorted
    // place, so rows do not follow the order of adding.
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, data);
    listWidget->addItem(item);
}

QList<QVariant> CList::getAllDatas() const
{
    QList<QVariant> datas;
    for (int i = 0; i < listWidget->count(); ++i)
        datas << listWidget->item(i)->data(Qt::UserRole);
    return datas;
}

QList<QVariant> CList::getSelectedDatas() const
{
    QList<QVariant> datas;
    for (QListWidgetItem* item : listWidget->selectedItems())
        datas << item->data(Qt::UserRole);
    return datas;
}

QVariant CList::getCurrentData() const
{
    // The current item need not be among the selected ones.
    QListWidgetItem* item = listWidget->currentItem();
    return item ? item->data(Qt::UserRole) : QVariant();
}

void CList::removeAll(QString text)
{
    // Runs from the end because a removed row shifts those after it: with matches in rows 1 and 2,
    // removing 2 leaves row 1 in place. takeItem gives up ownership, so the item is deleted here.
    for (int i = listWidget->count() - 1; i >= 0; --i)
        if (listWidget->item(i)->text() == text)
            delete listWidget->takeItem(i);
}

void CList::removeAll(QVariant data)
{
    for (int i = listWidget->count() - 1; i >= 0; --i)
        if (listWidget->item(i)->data(Qt::UserRole) == data)
            delete listWidget->takeItem(i);
}

void CList::removeAll()
{
    listWidget->clear();
}

void CList::clearList()
{
    listWidget->clear();
}

void CList::slotPressDeleteOnList()
{
    QStringList texts;
    QList<QVariant> datas;
    // The pointers are copied before the first removal. Each row is looked up only when its item
    // is taken, since earlier removals move the rest up.
    const QList<QListWidgetItem*> selected = listWidget->selectedItems();
    for (QListWidgetItem* item : selected) {
        texts << item->text();
        datas << item->data(Qt::UserRole);
        delete listWidget->takeItem(listWidget->row(item));
    }
    // Emitted after the removal, so listeners find the items gone; the same position in both lists
    // belongs to the same item. With nothing selected, both signals still go out with empty lists.
    emit signalRemoveItems(texts);
    emit signalRemoveItems(datas);
}

void CList::removeAllReported()
{
    QStringList texts;
    QList<QVariant> datas;
    while (listWidget->count() > 0) {
        QListWidgetItem* item = listWidget->takeItem(0);
        texts << item->text();
        datas << item->data(Qt::UserRole);
        delete item;
    }
    emit signalRemoveItems(texts);
    emit signalRemoveItems(datas);
}

void CList::slotClickedRBOnList()
{
    // The position comes from the cursor and is mapped to the viewport, whose coordinates itemAt
    // expects.
    QListWidgetItem* item = listWidget->itemAt(listWidget->viewport()->mapFromGlobal(QCursor::pos()));
    if (!item)
        return;
    // Remove acts on the selection, so a right click outside it selects just the clicked item,
    // while one inside it keeps all the selected items.
    if (!item->isSelected()) {
        listWidget->clearSelection();
        item->setSelected(true);
    }
    if (listWidget->selectedItems().isEmpty())
        return;
    const QIcon icon(QStringLiteral(":/icons/img/ico/composition_remove_composition.png"));
    QMenu menu(this);
    QAction* remove = menu.addAction(icon, tr("Remove"));
    menu.addSeparator();
    QAction* removeEvery = menu.addAction(icon, tr("Remove all"));
    // The actions' own signals, so that an entry triggered while the menu closes still counts.
    connect(remove, &QAction::triggered, this, &CList::slotPressDeleteOnList);
    connect(removeEvery, &QAction::triggered, this, &CList::removeAllReported);
    menu.exec(QCursor::pos());
}
