#include "gui/toolbox/component/ctabeditors.h"

#include "gui/toolbox/component/cbuttonsgroup.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>

// ---- CTabWidget

CTabWidget::CTabWidget(QString title, QWidget* parent) : CTool(parent)
{
    setTitle(title);
    turnOffGroup();
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    tabWidget = new QTabWidget(this);
    tabWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    box->addWidget(tabWidget);
    connect(tabWidget, &QTabWidget::currentChanged, this, &CTabWidget::slotCurrentTabChanged);
}

CTabWidget::~CTabWidget()
{
    // The pages die after the maps; their destruction notices must not reach this editor.
    for (auto it = keysByPage.cbegin(); it != keysByPage.cend(); ++it)
        QObject::disconnect(it.key(), nullptr, this, nullptr);
}

void CTabWidget::addTabWidget(QIcon icon, QString title, QWidget* widget, QString toolTip, QVariant key)
{
    const int index = tabWidget->addTab(widget, icon, title);
    tabWidget->setTabToolTip(index, toolTip);
    if (key.isNull())
        key = QVariant(title);
    keysByIndex.insert(index, key);
    recordPage(widget, key);
}

void CTabWidget::addTabWidget(QString title, QWidget* widget, QVariant key)
{
    const int index = tabWidget->addTab(widget, title);
    keysByIndex.insert(index, key);
    recordPage(widget, key);
}

void CTabWidget::disablePage(bool disable, QVariant key)
{
    for (auto it = keysByIndex.cbegin(); it != keysByIndex.cend(); ++it) {
        if (it.value() == key) {
            if (it.key() < tabWidget->count())
                tabWidget->setTabEnabled(it.key(), !disable);
            return;
        }
    }
}

QVariant CTabWidget::getCurrentTabData() const
{
    QWidget* page = tabWidget->currentWidget();
    return page ? keysByPage.value(page) : QVariant();
}

int CTabWidget::getCurretTabIndex() const
{
    return tabWidget->currentIndex();
}

QString CTabWidget::getTabTitle(QVariant key) const
{
    for (auto it = keysByPage.cbegin(); it != keysByPage.cend(); ++it) {
        if (it.value() == key) {
            const int index = tabWidget->indexOf(it.key());
            if (index >= 0)
                return tabWidget->tabText(index);
        }
    }
    return QString();
}

int CTabWidget::getTabTitleIndex(QString title) const
{
    for (int i = 0; i < tabWidget->count(); ++i)
        if (tabWidget->tabText(i) == title)
            return i;
    return -1;
}

QWidget* CTabWidget::getWidgetFromData(QVariant key) const
{
    for (int i = 0; i < tabWidget->count(); ++i) {
        QWidget* page = tabWidget->widget(i);
        if (keysByPage.value(page) == key)
            return page;
    }
    return nullptr;
}

QWidget* CTabWidget::getWidgetFromTitle(QString title) const
{
    const int index = getTabTitleIndex(title);
    return index < 0 ? nullptr : tabWidget->widget(index);
}

void CTabWidget::setCurrentPage(QWidget* widget)
{
    if (widget && tabWidget->indexOf(widget) >= 0)
        tabWidget->setCurrentWidget(widget);
}

void CTabWidget::setCurrentPage(QVariant key)
{
    if (QWidget* page = getWidgetFromData(key))
        tabWidget->setCurrentWidget(page);
}

QWidget* CTabWidget::takeWidgetFromData(QVariant key)
{
    if (taken)
        return nullptr;
    QWidget* page = getWidgetFromData(key);
    if (!page)
        return nullptr;
    const int index = tabWidget->indexOf(page);
    savedIcon = tabWidget->tabIcon(index);
    savedIndex = index;
    savedTitle = tabWidget->tabText(index);
    savedToolTip = tabWidget->tabToolTip(index);
    savedKey = key;
    taken = true;
    tabWidget->removeTab(index);
    return page;
}

void CTabWidget::restoreLastTabWidget()
{
    if (!taken)
        return;
    QWidget* page = nullptr;
    for (auto it = keysByPage.cbegin(); it != keysByPage.cend() && !page; ++it)
        if (it.value() == savedKey)
            page = it.key();
    taken = false;
    if (!page) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie znaleziono widżetu lib indeksu zakłdaki do przywrócenia"));
        return;
    }
    const int index = tabWidget->insertTab(savedIndex, page, savedIcon, savedTitle);
    tabWidget->setTabToolTip(index, savedToolTip);
    tabWidget->setCurrentIndex(index);
}

void CTabWidget::slotCurrentTabChanged(int index)
{
    emit signalCurrentTabChanged(tabWidget->tabText(index));
    QWidget* page = tabWidget->widget(index);
    emit signalCurrentTabChanged(page ? keysByPage.value(page) : QVariant());
}

void CTabWidget::recordPage(QWidget* widget, const QVariant& key)
{
    // A page deleted by its owner (a taken page among them) must not be put back or looked up.
    if (!keysByPage.contains(widget))
        connect(widget, &QObject::destroyed, this, [this, widget] { keysByPage.remove(widget); });
    keysByPage.insert(widget, key);
}

// ---- CButtonsTabGroup

CButtonsTabGroup::CButtonsTabGroup(QString title, QWidget* parent) : CTabWidget(title, parent)
{
    connect(this, qOverload<QVariant>(&CTabWidget::signalCurrentTabChanged), this, &CButtonsTabGroup::currentTabChaged);
}

void CButtonsTabGroup::createTabGroup(QVariant key, QString title, QIcon icon, QString toolTip, bool canBeNotCurrent)
{
    getButtonGroup(title, key, icon, toolTip)->setCanBeNotCurrent(canBeNotCurrent);
}

CButtonsGroup* CButtonsTabGroup::getButtonGroup(QString title, QVariant key, QIcon icon, QString toolTip)
{
    if (!key.isNull()) {
        for (auto it = keysByPage.cbegin(); it != keysByPage.cend(); ++it)
            if (it.value() == key)
                if (auto* group = qobject_cast<CButtonsGroup*>(it.key()))
                    return group;
    }
    auto* group = new CButtonsGroup(QString(), this, Qt::ToolButtonIconOnly);
    addTabWidget(icon, title, group, toolTip, key);
    groups.append(group);
    connect(group, &CButtonsGroup::signalTurnOffCurrent, this, &CButtonsTabGroup::slotActiveButton);
    connect(group, &CButtonsGroup::signalCurrChangeIndex, this, &CButtonsTabGroup::slotActiveButton);
    connect(group, &CButtonsGroup::signalCurrChangeData, this, &CButtonsTabGroup::slotActiveButton);
    connect(group, &CButtonsGroup::signalClickIndex, this, &CButtonsTabGroup::slotActiveButton);
    connect(group, &CButtonsGroup::signalClickData, this, &CButtonsTabGroup::slotActiveButton);
    connect(group, &CButtonsGroup::signalTurnOffCurrent, this, &CButtonsTabGroup::signalTurnOffCurrent);
    connect(group, &CButtonsGroup::signalCurrChangeIndex, this, &CButtonsTabGroup::signalCurrChangeIndex);
    connect(group, &CButtonsGroup::signalCurrChangeData, this, &CButtonsTabGroup::signalCurrChangeData);
    connect(group, &CButtonsGroup::signalClickIndex, this, &CButtonsTabGroup::signalClickIndex);
    connect(group, &CButtonsGroup::signalClickData, this, &CButtonsTabGroup::signalClickData);
    connect(group, &CButtonsGroup::signalReleasedData, this, &CButtonsTabGroup::signalReleasedData);
    if (!currentGroup)
        currentGroup = group;
    return group;
}

CButtonsGroup* CButtonsTabGroup::getButtonGroup(QVariant key) const
{
    return qobject_cast<CButtonsGroup*>(getWidgetFromData(key));
}

CButtonsGroup* CButtonsTabGroup::pageGroup(const QVariant& pageKey) const
{
    CButtonsGroup* group = getButtonGroup(pageKey);
    if (!group)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 1, QStringLiteral("Tab page not exist!"));
    return group;
}

int CButtonsTabGroup::addButton(QVariant pageKey, QToolButton* button, QVariant buttonKey)
{
    return pageGroup(pageKey)->addButtons(button, buttonKey);
}

int CButtonsTabGroup::addButton(QVariant pageKey, QIcon icon, QString text, QVariant buttonKey, bool checkable)
{
    return pageGroup(pageKey)->addButtons(icon, text, buttonKey, checkable, true);
}

bool CButtonsTabGroup::addWidget(QVariant pageKey, QWidget* widget)
{
    CButtonsGroup* group = getButtonGroup(pageKey);
    if (!group)
        return false;
    group->addWidget(widget);
    return true;
}

QVariant CButtonsTabGroup::getCurrentData() const
{
    return currentGroup ? currentGroup->getCurrentData() : QVariant();
}

void CButtonsTabGroup::setCurrent(QVariant buttonKey)
{
    const QList<CButtonsGroup*> all = groups;
    for (CButtonsGroup* group : all) {
        if (group->getButtonFromData(buttonKey)) {
            setCurrentPage(static_cast<QWidget*>(group));
            group->setCurrent(buttonKey, false);
        }
    }
}

void CButtonsTabGroup::currentTabChaged(QVariant key)
{
    currentGroup = getButtonGroup(key);
    if (currentGroup)
        emit signalCurrChangeData(currentGroup->getCurrentData());
}

void CButtonsTabGroup::slotActiveButton()
{
    if (auto* group = qobject_cast<CButtonsGroup*>(sender()))
        setCurrentPage(static_cast<QWidget*>(group));
}
