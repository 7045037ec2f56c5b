#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QVariant>

class QAction;
class QGridLayout;
class QToolButton;

/// Tool buttons in a grid, each with a key. Checkable buttons are mutually exclusive choices with
/// one current button (kept exclusive by the group itself); the others act as plain commands.
class WORKPANES_EXPORT CButtonsGroup : public CTool
{
    Q_OBJECT

public:
    CButtonsGroup(QString title, QWidget* parent = nullptr, Qt::ToolButtonStyle style = Qt::ToolButtonIconOnly);

    /// A new 24 x 24 tool button with the text as text and tool tip; returns its index. The first
    /// checkable button becomes current at once (clicked) unless the group may have no current one.
    int addButtons(QIcon icon, QString text, QVariant key, bool checkable = true, bool removeAmpersands = false);
    int addButtons(QString text, QIcon icon, QVariant key, bool checkable = true, bool removeAmpersands = false);
    int addButtons(QToolButton* button, QVariant key);
    /// The next button starts a new row.
    void addBreak();
    /// Any widget on a row of its own, across four columns.
    void addWidget(QWidget* widget);
    /// One new action per button (parent: the button), checkable and checked as it; triggering it
    /// clicks the button.
    QList<QAction*> getActions();

    QToolButton* getButton(int index);
    /// The first button of that key, or null.
    QToolButton* getButtonFromData(QVariant key);
    int getCountButtons() const;
    QToolButton* getCurrentButton();
    /// The current button's key, invalid without a current button.
    QVariant getCurrentData();
    QSize getIconSize() const;

    void setActive(bool enabled, QVariant key);
    void setActiveAll(bool enabled);
    /// Whether clicking the current button may switch it off and leave no current button.
    void setCanBeNotCurrent(bool value);
    /// Clicks the button of that key; silently: makes it current and toggles it without any signal.
    void setCurrent(QVariant key, bool silently = false);
    /// Switches the current button off when the group may have none.
    void disableCurrent(bool silently = false);
    /// Logs "Index out of range: %1" for an index outside the buttons.
    void removeButton(int index);
    /// Widgets placed with addWidget stay.
    void removeAllButtons();

public slots:
    void buttonClicked(bool checked);
    void buttonReleased();

signals:
    void signalCurrChangeIndex(int index);
    void signalCurrChangeData(QVariant data);
    void signalClickIndex(int index);
    void signalClickData(QVariant data);
    void signalReleasedData(QVariant data);
    void signalTurnOffCurrent(QVariant data);

protected:
    /// The next cell becomes the one after the last occupied cell of the grid.
    void updateCurrentLayoutPos();

    int nextRow = 0;
    int nextColumn = 0;
    Qt::ToolButtonStyle buttonStyle;
    bool canBeNotCurrent = false;
    QGridLayout* gridLayout = nullptr;
    QList<QToolButton*> buttons;
    QList<QVariant> keys;
    QPointer<QToolButton> currentButton;
};
