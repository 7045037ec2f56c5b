/*
 * Switches between pages in a stacked widget whose index 0 holds a column of buttons. Each added
 * page gets a button and a record with its stack index and key; a click finds the record through
 * the sending button, shows the page and reports the key. Calls by key search the same records. A
 * page handed out is remembered with its index until it is put back there.
 */
#include "gui/toolbox/component/ctoolbuttontabwidget.h"

#include "system/logger/emessage.h"

#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString noPageForKey = QStringLiteral("Nie znaleziono widżetu reprezentującego wskazaną wartość data");
}

CToolbuttonTabWidget::CToolbuttonTabWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    stackedWidget = new QStackedWidget(this);
    layout->addWidget(stackedWidget);
    mainPage = new QWidget(stackedWidget);
    mainPageLayout = new QVBoxLayout(mainPage);
    mainPageLayout->setContentsMargins(4, 4, 4, 4);
    // Added first, so it gets index 0, on which setCurrentMainPage and getCurrentData rely.
    stackedWidget->addWidget(mainPage);
}

void CToolbuttonTabWidget::addTabWidget(QIcon icon, QString text, QWidget* page, QString toolTip, QVariant key)
{
    auto* button = new QToolButton(mainPage);
    button->setIcon(icon);
    button->setText(text);
    button->setToolTip(toolTip);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    mainPageLayout->addWidget(button);
    connect(button, SIGNAL(clicked()), this, SLOT(toolButtonClick()));
    // A page with the Ignored policy adds nothing to the size hint of the stack, so a large hidden
    // page does not stretch the widget. setCurrentPage gives the shown page Expanding instead.
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ToolbuttonData record;
    record.button = button;
    record.index = stackedWidget->addWidget(page);
    record.data = key;
    buttons.insert(button, record);
}

void CToolbuttonTabWidget::toolButtonClick()
{
    auto* button = qobject_cast<QToolButton*>(sender());
    const auto it = buttons.constFind(button);
    if (it == buttons.constEnd())
        return;
    const ToolbuttonData record = it.value();
    setCurrentPage(record.index);
    // Emitted for clicks only; a page change through setCurrentPage is not reported.
    emit signalCurrentWidgetChanged(record.data);
}

void CToolbuttonTabWidget::setCurrentPage(int index)
{
    if (QWidget* shown = stackedWidget->currentWidget())
        shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // An index outside the stack changes nothing: the old page stays current and gets its
    // Expanding policy back below.
    stackedWidget->setCurrentIndex(index);
    if (QWidget* shown = stackedWidget->currentWidget())
        shown->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    adjustSize();
}

void CToolbuttonTabWidget::setCurrentPage(QVariant key)
{
    bool found = false;
    const ToolbuttonData record = getToolButtonData(key, found);
    if (!found) {
        ZOK_LOG(EMessage::WARN, noPageForKey);
        return;
    }
    setCurrentPage(record.index);
}

void CToolbuttonTabWidget::setCurrentMainPage()
{
    setCurrentPage(0);
}

void CToolbuttonTabWidget::disableWidget(bool disable, QVariant key)
{
    bool found = false;
    const ToolbuttonData record = getToolButtonData(key, found);
    if (!found || !record.button) {
        ZOK_LOG(EMessage::WARN, noPageForKey);
        return;
    }
    // Only the button is blocked; setCurrentPage can still show the page.
    record.button->setDisabled(disable);
}

QVariant CToolbuttonTabWidget::getCurrentData()
{
    const int shown = stackedWidget->currentIndex();
    if (shown <= 0)
        return QVariant();
    for (const ToolbuttonData& record : qAsConst(buttons))
        if (record.index == shown)
            return record.data;
    return QVariant();
}

ToolbuttonData CToolbuttonTabWidget::getToolButtonData(QVariant key, bool& found)
{
    // The hash has no fixed order, so with a key used twice either record may be found.
    for (const ToolbuttonData& record : qAsConst(buttons)) {
        if (record.data == key) {
            found = true;
            return record;
        }
    }
    found = false;
    return ToolbuttonData();
}

QWidget* CToolbuttonTabWidget::takeWidgetFromData(QVariant key)
{
    bool found = false;
    const ToolbuttonData record = getToolButtonData(key, found);
    if (!found || takenWidget) {
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Nie znaleziono widżetu reprezentującego wskazaną wartość data lub widżet zostął już "
                               "pobrany"));
        return nullptr;
    }
    takenIndex = record.index;
    takenWidget = stackedWidget->widget(record.index);
    return takenWidget.data();
}

void CToolbuttonTabWidget::restoreLastTabWidget()
{
    // The guarded pointer turns null when the page is deleted while out, so there is then nothing
    // to restore and another page can be taken.
    if (!takenWidget) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Brak widgetu do przywrócenia"));
        return;
    }
    QWidget* page = takenWidget.data();
    takenWidget = nullptr;
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // A page the caller never moved out is still in the stack: inserting it again would list it twice.
    if (stackedWidget->indexOf(page) >= 0)
        stackedWidget->removeWidget(page);
    // Pages behind a removed one move down by one. With page 2 of 3 moved out, page 3 sits at
    // index 2; inserting at 2 lifts it back to 3, matching its record.
    stackedWidget->insertWidget(takenIndex, page);
    setCurrentMainPage();
}
