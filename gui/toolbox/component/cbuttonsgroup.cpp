/*
 * Lays out tool buttons in a grid and turns their clicks into signals carrying an index or a key.
 * The lists of buttons and keys run in parallel, so each addition or removal must change both at
 * the same position. Checkable buttons form a choice with at most one current button; the others
 * act as commands. User clicks, triggered actions and non-silent calls pass through buttonClicked,
 * which updates the current button and emits; silent calls block the button's signals and set the
 * current button themselves.
 */
#include "gui/toolbox/component/cbuttonsgroup.h"

#include "system/logger/emessage.h"

#include <QAction>
#include <QGridLayout>
#include <QSignalBlocker>
#include <QToolButton>

CButtonsGroup::CButtonsGroup(QString title, QWidget* parent, Qt::ToolButtonStyle style)
    : CTool(parent), buttonStyle(style)
{
    setTitle(title);
    turnOffGroup();
    gridLayout = new QGridLayout(this);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setAlignment(Qt::AlignCenter);
}

int CButtonsGroup::addButtons(QIcon icon, QString text, QVariant key, bool checkable, bool removeAmpersands)
{
    auto* button = new QToolButton(this);
    button->setIcon(icon);
    // Button text treats an ampersand as a shortcut mark, and the same text also serves as the
    // tool tip: "E&xit" becomes "Exit" in both.
    if (removeAmpersands)
        text.remove(QLatin1Char('&'));
    button->setText(text);
    button->setToolTip(text);
    button->setToolButtonStyle(buttonStyle);
    button->setCheckable(checkable);
    button->setIconSize(getIconSize());
    return addButtons(button, key);
}

int CButtonsGroup::addButtons(QString text, QIcon icon, QVariant key, bool checkable, bool removeAmpersands)
{
    return addButtons(icon, text, key, checkable, removeAmpersands);
}

int CButtonsGroup::addButtons(QToolButton* button, QVariant key)
{
    button->setMinimumHeight(30);
    gridLayout->addWidget(button, nextRow, nextColumn);
    ++nextColumn;
    // The button must be listed before the click below, because buttonClicked ignores a sender it
    // cannot find in the list.
    buttons.append(button);
    keys.append(key);
    connect(button, SIGNAL(clicked(bool)), this, SLOT(buttonClicked(bool)));
    connect(button, SIGNAL(released()), this, SLOT(buttonReleased()));
    // Only a choice is made current at once: clicking a command button here would run its command
    // while the panel is still being built.
    if (!canBeNotCurrent && !currentButton && button->isCheckable())
        button->click();
    return buttons.size() - 1;
}

void CButtonsGroup::addBreak()
{
    ++nextRow;
    nextColumn = 0;
}

void CButtonsGroup::addWidget(QWidget* widget)
{
    // The widget gets a row of its own, four columns wide. With nextRow at 0 it goes into row 1,
    // and the next button starts row 2.
    gridLayout->addWidget(widget, nextRow + 1, 0, 1, 4);
    nextRow += 2;
    nextColumn = 0;
}

QList<QAction*> CButtonsGroup::getActions()
{
    QList<QAction*> actions;
    for (QToolButton* button : qAsConst(buttons)) {
        // The action belongs to its button and is deleted with it. Its checked state is a snapshot
        // of this moment, while triggering it clicks the real button and so takes the usual path
        // through buttonClicked.
        auto* action = new QAction(button->icon(), button->text(), button);
        action->setCheckable(button->isCheckable());
        action->setChecked(button->isChecked());
        connect(action, SIGNAL(triggered()), button, SLOT(click()));
        actions.append(action);
    }
    return actions;
}

QToolButton* CButtonsGroup::getButton(int index)
{
    return buttons.value(index, nullptr);
}

QToolButton* CButtonsGroup::getButtonFromData(QVariant key)
{
    // With duplicate keys the first button added wins.
    const int index = keys.indexOf(key);
    return index < 0 ? nullptr : buttons.at(index);
}

int CButtonsGroup::getCountButtons() const
{
    return buttons.size();
}

QToolButton* CButtonsGroup::getCurrentButton()
{
    return currentButton.data();
}

QVariant CButtonsGroup::getCurrentData()
{
    // Without a current button the result is an invalid QVariant, which callers can tell from a
    // stored key.
    const int index = buttons.indexOf(currentButton.data());
    if (!currentButton || index < 0)
        return QVariant();
    return keys.at(index);
}

QSize CButtonsGroup::getIconSize() const
{
    return QSize(24, 24);
}

void CButtonsGroup::setActive(bool enabled, QVariant key)
{
    if (QToolButton* button = getButtonFromData(key))
        button->setEnabled(enabled);
}

void CButtonsGroup::setActiveAll(bool enabled)
{
    for (QToolButton* button : qAsConst(buttons))
        button->setEnabled(enabled);
}

void CButtonsGroup::setCanBeNotCurrent(bool value)
{
    canBeNotCurrent = value;
}

void CButtonsGroup::setCurrent(QVariant key, bool silently)
{
    QToolButton* button = getButtonFromData(key);
    if (!button)
        return;
    if (!silently) {
        button->click();
        return;
    }
    const QSignalBlocker blocker(button);
    currentButton = button;
    button->click();
}

void CButtonsGroup::disableCurrent(bool silently)
{
    // A group that must keep a choice ignores the call.
    if (!canBeNotCurrent || !currentButton || !currentButton->isChecked())
        return;
    if (!silently) {
        currentButton->click();
        return;
    }
    {
        // With its signals blocked the click only unchecks the button; buttonClicked does not run,
        // so the current button is cleared by hand below.
        const QSignalBlocker blocker(currentButton.data());
        currentButton->click();
    }
    currentButton = nullptr;
}

void CButtonsGroup::removeButton(int index)
{
    if (index < 0 || index >= buttons.size()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Index out of range: %1").arg(index));
        return;
    }
    QToolButton* button = buttons.at(index);
    gridLayout->removeWidget(button);
    // Runs after the button has left the grid, so that its cell already counts as free.
    updateCurrentLayoutPos();
    if (button == currentButton)
        currentButton = nullptr;
    button->disconnect(this);
    // Deletion waits for the event loop, since the removal may have been started by one of this
    // button's own signals.
    button->deleteLater();
    // Later buttons move down by one, so indexes returned earlier by addButtons no longer fit
    // them; keys stay valid.
    buttons.removeAt(index);
    keys.removeAt(index);
}

void CButtonsGroup::removeAllButtons()
{
    for (QToolButton* button : qAsConst(buttons)) {
        gridLayout->removeWidget(button);
        button->disconnect(this);
        button->deleteLater();
    }
    nextRow = 0;
    nextColumn = 0;
    buttons.clear();
    keys.clear();
    currentButton = nullptr;
}

void CButtonsGroup::updateCurrentLayoutPos()
{
    for (int row = gridLayout->rowCount() - 1; row >= 0; --row) {
        for (int column = gridLayout->columnCount() - 1; column >= 0; --column) {
            // Searches from the bottom right for the last occupied cell and continues after it.
            // With columns 0 to 2 filled in one row, removing column 2 gives nextColumn 2, while
            // removing column 1 leaves the gap and gives 3.
            if (gridLayout->itemAtPosition(row, column)) {
                nextRow = row;
                nextColumn = column + 1;
                return;
            }
        }
    }
}

void CButtonsGroup::buttonClicked(bool checked)
{
    auto* button = qobject_cast<QToolButton*>(sender());
    const int index = buttons.indexOf(button);
    if (!button || index < 0)
        return;
    // Key and index are copied before any signal goes out, so a slot that removes buttons does not
    // change what the later signals carry.
    const QVariant key = keys.at(index);
    if (button->isCheckable()) {
        if (button == currentButton) {
            // Qt has already unchecked the button when clicked arrives. A group that needs a
            // choice checks it again and emits nothing.
            if (!canBeNotCurrent) {
                button->setChecked(true);
                return;
            }
            currentButton = nullptr;
            emit signalTurnOffCurrent(key);
            return;
        }
        if (!checked)
            return;
        // setChecked emits no clicked signal, so unchecking the old choice does not lead back into
        // this slot.
        if (currentButton)
            currentButton->setChecked(false);
        currentButton = button;
        emit signalCurrChangeIndex(index);
        emit signalCurrChangeData(key);
        emit signalClickIndex(index);
        emit signalClickData(key);
        return;
    }
    // A command button also drops the current choice, without emitting signalTurnOffCurrent.
    if (currentButton) {
        currentButton->setChecked(false);
        currentButton = nullptr;
    }
    emit signalClickIndex(index);
    emit signalClickData(key);
}

void CButtonsGroup::buttonReleased()
{
    // Qt emits released before clicked, so while slots of signalReleasedData run, the current
    // button is still the one from before this click.
    const int index = buttons.indexOf(qobject_cast<QToolButton*>(sender()));
    if (index >= 0)
        emit signalReleasedData(keys.at(index));
}
