#pragma once

#include "workpanes_export.h"

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

class QStackedWidget;
class QToolButton;
class QVBoxLayout;

/// The record of one button of a `CToolbuttonTabWidget`: the button, the index of its page in the
/// stacked widget and the page's key.
struct WORKPANES_EXPORT ToolbuttonData
{
    QToolButton* button = nullptr;
    int index = 0;
    QVariant data;
};

/// A page switcher whose first page is a column of large tool buttons, one per further page; a
/// button shows its page and `setCurrentMainPage` goes back to the buttons. One page at a time can
/// be handed out (`takeWidgetFromData`) and put back (`restoreLastTabWidget`).
class WORKPANES_EXPORT CToolbuttonTabWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CToolbuttonTabWidget(QWidget* parent = nullptr);

    void addTabWidget(QIcon icon, QString text, QWidget* page, QString toolTip, QVariant key);
    /// Enables or disables the button of the key (logged when no button has it).
    void disableWidget(bool disable, QVariant key);
    /// The key of the page shown, invalid on the main page.
    QVariant getCurrentData();
    /// Hands out the page of the key (it stays in the stack until the caller moves it); null and
    /// logged for an unknown key or while another page is out.
    QWidget* takeWidgetFromData(QVariant key);
    /// Puts the page handed out back at its index and shows the main page.
    void restoreLastTabWidget();
    QStackedWidget* getStackedWidget() const { return stackedWidget; }

public slots:
    void setCurrentPage(int index);
    void setCurrentPage(QVariant key);
    void setCurrentMainPage();

signals:
    void signalCurrentWidgetChanged(QVariant data);

private slots:
    void toolButtonClick();

private:
    ToolbuttonData getToolButtonData(QVariant key, bool& found);

    QStackedWidget* stackedWidget = nullptr;
    QVBoxLayout* mainPageLayout = nullptr;
    QWidget* mainPage = nullptr;
    QPointer<QWidget> takenWidget;
    int takenIndex = 0;
    QHash<QToolButton*, ToolbuttonData> buttons;
};
