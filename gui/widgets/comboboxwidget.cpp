/*
 * Builds a labelled combo box and reports its current entry's data under the setting's key. Both
 * constructors turn their hash into one list for fill, which sorts it through a proxy model and
 * then selects the initial value. Index changes, from the user or from setValue, end in
 * slotValueChange, which emits both signals.
 */
#include "gui/widgets/comboboxwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

ComboBoxWidget::ComboBoxWidget(QString key, QHash<QString, int> items, int current) : key(std::move(key))
{
    build();
    QList<QPair<QString, QVariant>> entries;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it)
        entries.append({it.key(), QVariant(it.value())});
    fill(entries, QVariant(current));
}

ComboBoxWidget::ComboBoxWidget(QString key, QHash<QString, QVariant> items, QVariant current) : key(std::move(key))
{
    build();
    QList<QPair<QString, QVariant>> entries;
    for (auto it = items.constBegin(); it != items.constEnd(); ++it)
        entries.append({it.key(), it.value()});
    fill(entries, current);
}

ComboBoxWidget::~ComboBoxWidget()
{
    delete container.data();
}

QWidget* ComboBoxWidget::getWidget()
{
    return container;
}

void ComboBoxWidget::build()
{
    container = new QWidget();
    layout = new QVBoxLayout(container);
    label = new QLabel(container);
    layout->addWidget(label);
    comboBox = new QComboBox(container);
    layout->addWidget(comboBox);
    connect(comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slotValueChange(int)));
    label->setText(labelForKey(key));
}

void ComboBoxWidget::fill(const QList<QPair<QString, QVariant>>& items, const QVariant& current)
{
    comboBox->clear();
    for (const auto& item : items)
        comboBox->insertItem(comboBox->count(), item.first, item.second);

    // The combo box deletes a replaced model that is its own child, so the source moves under the
    // proxy before setModel. Sorting is by code unit: "C" comes before "b".
    QAbstractItemModel* source = comboBox->model();
    auto* proxy = new QSortFilterProxyModel(comboBox);
    source->setParent(proxy);
    proxy->setSourceModel(source);
    proxy->setSortCaseSensitivity(Qt::CaseSensitive);
    proxy->setSortLocaleAware(false);
    comboBox->setModel(proxy);
    proxy->sort(0, Qt::AscendingOrder);

    setValue(current);
}

void ComboBoxWidget::setValue(QVariant value)
{
    // Without a match findData returns -1, which clears the selection.
    comboBox->setCurrentIndex(comboBox->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void ComboBoxWidget::slotCurrentValueClear()
{
    comboBox->setCurrentIndex(-1);
}

void ComboBoxWidget::slotValueChange(int index)
{
    const QVariant data = index < 0 ? QVariant() : comboBox->itemData(index, Qt::UserRole);
    emit signalValueChange(key, data);
    // Data that does not convert to a number is sent as 0, just like no selection.
    emit signalValueChange(data.toInt());
}
