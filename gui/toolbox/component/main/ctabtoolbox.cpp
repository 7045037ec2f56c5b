/*
 * Shows a single page directly in the layout and moves to a tab widget once a second page arrives.
 * From then on tab positions match the page list, and a tab change reaches the slot, which adapts
 * the size policies, stores the index and reports it.
 */
#include "gui/toolbox/component/main/ctabtoolbox.h"

#include "gui/toolbox/component/ctoollist.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

CTabToolBox::CTabToolBox(QWidget* parent) : CBaseToolBoxStack(parent)
{
    titleLabel = new QLabel(this);
    layout->addWidget(titleLabel);
    titleLabel->hide();
    titleLabel->setObjectName(QStringLiteral("labelTitle"));
    titleLabel->setStyleSheet(QStringLiteral("font: 75 10pt \"MS Shell Dlg 2\";"));
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setScaledContents(false);
    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setIndent(-1);
    hide();
}

void CTabToolBox::setTitle(QString title)
{
    titleLabel->setText(title);
    titleLabel->setVisible(!title.isEmpty());
}

QString CTabToolBox::getTitle()
{
    return titleLabel->text();
}

void CTabToolBox::createTabWidget()
{
    if (tabWidget)
        return;
    tabWidget = new QTabWidget(this);
    tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout->addWidget(tabWidget);
    tabWidget->show();
    // Connected before any tab exists, so adding the first tab already runs the slot with index 0.
    connect(tabWidget, SIGNAL(currentChanged(int)), this, SLOT(slotCurrentIndexChange(int)));
}

void CTabToolBox::addCToolList(CToolList* page)
{
    if (!pages) {
        show();
        pages = new QList<CToolList*>();
    }
    // Appended before the tab is added, so the slot finds the list complete when the tab widget
    // reports a change.
    pages->append(page);
    if (pages->size() == 1) {
        currentIndex = 0;
        layout->addWidget(page);
        // On a stack already on screen a new child stays hidden until shown.
        if (isVisible() && !page->isVisible())
            page->show();
        return;
    }
    if (pages->size() == 2) {
        createTabWidget();
        CToolList* first = pages->at(0);
        // Adding the first page as a tab reparents it, which takes it out of the stack's own
        // layout.
        tabWidget->addTab(first, first->getIcon(), first->getTitle());
        tabWidget->addTab(page, page->getIcon(), page->getTitle());
    } else {
        tabWidget->addTab(page, page->getIcon(), page->getTitle());
    }
    // An ignored size policy keeps a page in the background from enlarging the tab widget.
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void CTabToolBox::setCurrent(int index)
{
    // The tab widget's own signal still gets through to the slot, so sizes and index follow. With
    // a single page there is no tab to switch.
    const QSignalBlocker blocker(this);
    if (tabWidget)
        tabWidget->setCurrentIndex(index);
}

void CTabToolBox::disableToolList(CToolList* page, bool disable)
{
    if (!tabWidget)
        return;
    const int index = tabWidget->indexOf(page);
    if (index >= 0)
        tabWidget->setTabEnabled(index, !disable);
}

void CTabToolBox::prependWidget(QWidget* widget)
{
    // Position 0 holds the title label, so the widget lands right below it, and above widgets
    // inserted earlier.
    layout->insertWidget(1, widget);
}

void CTabToolBox::slotCurrentIndexChange(int index)
{
    if (!pages)
        return;
    // The old page is set to ignored first, so that if both indexes are equal the page still ends
    // up expanding.
    if (currentIndex >= 0 && currentIndex < pages->size())
        pages->at(currentIndex)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (index >= 0 && index < pages->size())
        pages->at(index)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Stored before the signal, so listeners that ask for the current page get the new one.
    currentIndex = index;
    tabWidget->adjustSize();
    emit signalCurrentIndexChange(index);
}
