/*
 * Shows one page at a time in a group box and lets a combo box choose it. Combo items and the page
 * list run in parallel, so one index serves both. A choice by the user or by code changes the
 * combo box, whose signal reaches the slot that swaps the visible page and reports the change. The
 * combo box exists from the first added page on.
 */
#include "gui/toolbox/component/main/ccombotoolbox.h"

#include "gui/toolbox/component/ctoollist.h"
#include "system/logger/emessage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

CComboToolBox::CComboToolBox(QWidget* parent) : CBaseToolBoxStack(parent)
{
    groupBox = new QGroupBox(this);
    layout->addWidget(groupBox);
    groupLayout = new QVBoxLayout(groupBox);
    groupLayout->setContentsMargins(4, 4, 4, 4);
    hide();
}

void CComboToolBox::setTitle(QString title)
{
    groupBox->setTitle(title);
}

QString CComboToolBox::getTitle()
{
    return groupBox->title();
}

void CComboToolBox::addCToolList(CToolList* page)
{
    if (!pages) {
        show();
        comboBox = new QComboBox(groupBox);
        groupLayout->addWidget(comboBox);
        // The stack may already be on screen, where a new child stays hidden until shown.
        comboBox->show();
        comboBox->clear();
        connect(comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slotCurrentIndexChange(int)));
        pages = new QList<CToolList*>();
    }
    // Adding the first item to an empty combo box makes it current and emits the change signal;
    // while disconnected, adding a page is not reported as a page change.
    disconnect(comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slotCurrentIndexChange(int)));
    comboBox->addItem(QIcon(), page->getTitle(), QVariant());
    pages->append(page);
    groupLayout->addWidget(page);
    if (pages->size() == 1) {
        comboBox->setCurrentIndex(0);
        currentIndex = 0;
        page->setVisible(true);
    } else {
        page->setVisible(false);
    }
    connect(comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(slotCurrentIndexChange(int)));

    // A lone page lends its title to an untitled group box. With "Bonds" added first, the box
    // reads "Bonds" and the combo box is hidden; a second page brings the combo box back and
    // empties the title, since it equals item 0.
    if (comboBox->count() == 1) {
        if (groupBox->title().isEmpty()) {
            comboBox->hide();
            groupBox->setTitle(page->getTitle());
        }
    } else if (comboBox->count() == 2) {
        comboBox->show();
        if (groupBox->title() == comboBox->itemText(0))
            groupBox->setTitle(QString());
    }
}

void CComboToolBox::setCurrent(int index)
{
    if (!pages || index < 0 || index >= pages->size())
        return;
    // Blocks the signals of the stack, not those of the combo box, so the slot still runs and
    // swaps the pages while listeners hear nothing.
    const QSignalBlocker blocker(this);
    comboBox->setCurrentIndex(index);
}

void CComboToolBox::slotCurrentIndexChange(int index)
{
    if (!pages || index < 0 || index >= pages->size())
        return;
    // The old page must be hidden before the index moves, because getCurrent() reads that index.
    if (CToolList* current = getCurrent())
        current->setVisible(false);
    currentIndex = index;
    pages->at(index)->setVisible(true);
    emit signalCurrentIndexChange(index);
}

void CComboToolBox::hideChoiceWidget(bool hide)
{
    if (comboBox)
        comboBox->setVisible(!hide);
}

void CComboToolBox::disableToolList(CToolList* page, bool disable)
{
    Q_UNUSED(page)
    Q_UNUSED(disable)
    ZOK_LOG(EMessage::INFO, QStringLiteral("todo"));
}

void CComboToolBox::prependWidget(QWidget* widget)
{
    groupLayout->insertWidget(0, widget);
}

void CComboToolBox::groupBoxOFF(bool flat)
{
    groupBox->setFlat(flat);
}

void CComboToolBox::sort()
{
    if (!pages || !comboBox)
        return;
    // Clearing and refilling would otherwise emit index changes into the slot and switch pages
    // halfway through the rebuild.
    const QSignalBlocker blocker(comboBox);
    // Remembered by pointer, as its index may change: with "walls" (current) and "Bonds", the
    // sorted order is "Bonds", "walls" and the current index goes from 0 to 1. The same page stays
    // visible.
    CToolList* current = getCurrent();
    struct Entry
    {
        QString lowered;
        QString text;
        CToolList* page;
    };
    QList<Entry> entries;
    for (int i = 0; i < comboBox->count() && i < pages->size(); ++i)
        entries.append({comboBox->itemText(i).toLower(), comboBox->itemText(i), pages->at(i)});
    // Stable, so pages whose titles differ only in case all stay, in the order they were added.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.lowered < b.lowered; });
    pages->clear();
    comboBox->clear();
    for (const Entry& entry : qAsConst(entries)) {
        pages->append(entry.page);
        comboBox->addItem(QIcon(), entry.text, QVariant());
    }
    currentIndex = pages->indexOf(current);
    // Needed because the refilled combo box has selected its first item by itself.
    comboBox->setCurrentIndex(currentIndex);
}
