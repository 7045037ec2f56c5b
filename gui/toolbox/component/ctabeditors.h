#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class CButtonsGroup;
class QTabWidget;
class QToolButton;

/// Pages under tabs, each with a key by which callers find it, make it current, disable it, or take
/// it out for a while and put it back. Tab changes are reported with the title and with the key.
class WORKPANES_EXPORT CTabWidget : public CTool
{
    Q_OBJECT

public:
    CTabWidget(QString title, QWidget* parent = nullptr);
    ~CTabWidget() override;

    /// A null key records the title as the key.
    void addTabWidget(QIcon icon, QString title, QWidget* widget, QString toolTip, QVariant key);
    /// The key is recorded as it is, null included.
    void addTabWidget(QString title, QWidget* widget, QVariant key);
    void disablePage(bool disable, QVariant key);
    QVariant getCurrentTabData() const;
    int getCurretTabIndex() const;
    QString getTabTitle(QVariant key) const;
    /// The lowest index of that exact title, -1 without one.
    int getTabTitleIndex(QString title) const;
    QWidget* getWidgetFromData(QVariant key) const;
    QWidget* getWidgetFromTitle(QString title) const;
    void setCurrentPage(QWidget* widget);
    void setCurrentPage(QVariant key);
    /// Null when a page is already out or no page has the key.
    QWidget* takeWidgetFromData(QVariant key);
    /// Puts the page taken out last back at its place, current.
    void restoreLastTabWidget();
    QTabWidget* getTabWidget() const { return tabWidget; }

signals:
    void signalCurrentTabChanged(QString title);
    void signalCurrentTabChanged(QVariant tabData);

protected slots:
    void slotCurrentTabChanged(int index);

protected:
    void recordPage(QWidget* widget, const QVariant& key);

    bool taken = false;
    QIcon savedIcon;
    QString savedTitle;
    QString savedToolTip;
    int savedIndex = -1;
    QVariant savedKey;
    QTabWidget* tabWidget = nullptr;
    QMap<QWidget*, QVariant> keysByPage;
    QMap<int, QVariant> keysByIndex;
};

/// Tabs whose pages are button groups; the buttons of every page report through this one editor,
/// and a click on a button brings its page to the front.
class WORKPANES_EXPORT CButtonsTabGroup : public CTabWidget
{
    Q_OBJECT

public:
    CButtonsTabGroup(QString title, QWidget* parent = nullptr);

    /// One page per key: a second call with the key only changes `canBeNotCurrent`.
    void createTabGroup(QVariant key, QString title, QIcon icon = QIcon(), QString toolTip = QString(),
                        bool canBeNotCurrent = false);
    CButtonsGroup* getButtonGroup(QVariant key) const;
    /// Both forms throw "Tab page not exist!" for a page key no page has.
    int addButton(QVariant pageKey, QToolButton* button, QVariant buttonKey);
    int addButton(QVariant pageKey, QIcon icon, QString text, QVariant buttonKey, bool checkable = true);
    bool addWidget(QVariant pageKey, QWidget* widget);
    QVariant getCurrentData() const;
    /// Brings the page of that button to the front and clicks the button.
    void setCurrent(QVariant buttonKey);

signals:
    void signalCurrChangeIndex(int index);
    void signalCurrChangeData(QVariant data);
    void signalClickIndex(int index);
    void signalClickData(QVariant data);
    void signalReleasedData(QVariant data);
    void signalTurnOffCurrent(QVariant data);

protected slots:
    void currentTabChaged(QVariant key);
    void slotActiveButton();

protected:
    CButtonsGroup* getButtonGroup(QString title, QVariant key, QIcon icon, QString toolTip);

private:
    CButtonsGroup* pageGroup(const QVariant& pageKey) const;

    QList<CButtonsGroup*> groups;
    CButtonsGroup* currentGroup = nullptr;
};
