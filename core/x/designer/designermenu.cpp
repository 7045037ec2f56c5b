/*
 * Keeps a fading strip of copied tool buttons lined up with a designer by listening to its move,
 * resize, show and hide signals. showAnimated and hideAnimated share showCount: a fade-out starts
 * only if the count is zero after the call, and the widget is hidden once that animation finishes.
 * menuVisible records whether the menu is wanted, apart from isVisible, so the strip can return
 * together with the designer.
 */
#include "core/x/designer/designermenu.h"

#include "core/x/designer/designer.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>
#include <QToolButton>

DesignerMenu::DesignerMenu(Designer* designer)
    : QWidget(designer, Qt::Tool | Qt::FramelessWindowHint), designer(designer)
{
    setWindowOpacity(0.7);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 3, 10, 3);
    layout->addStretch();
    buttonRow = new QWidget(this);
    new QHBoxLayout(buttonRow);
    layout->addWidget(buttonRow);

    showAnimation = new QPropertyAnimation(this);
    hideAnimation = new QPropertyAnimation(this);
    if (designer) {
        connect(designer, &Designer::designerMoveEvent, this, &DesignerMenu::designerMoveEvent);
        connect(designer, &Designer::designerShowEvent, this, &DesignerMenu::designerShowEvent);
        connect(designer, &Designer::designerHideEvent, this, &DesignerMenu::designerHideEvent);
        connect(designer, &Designer::designerResizeEvent, this, &DesignerMenu::designerResizeEvent);
    }
    connect(showAnimation, &QPropertyAnimation::finished, this, &DesignerMenu::slotAnimationShowFinished);
    connect(hideAnimation, &QPropertyAnimation::finished, this, &DesignerMenu::slotAnimationHideFinished);
    hide();
}

DesignerMenu::~DesignerMenu()
{
    // Animations run on this widget; stop them before the children go.
    showAnimation->stop();
    hideAnimation->stop();
}

void DesignerMenu::updateGeometry()
{
    if (!designer)
        return;
    // The menu is a window of its own, so its position must be in screen coordinates.
    setGeometry(QRect(designer->mapToGlobal(QPoint(0, 0)), QSize(designer->width(), 0)));
}

void DesignerMenu::connectButtons(const QList<QToolButton*>& supplied)
{
    for (QToolButton* copy : qAsConst(buttons)) {
        buttonRow->layout()->removeWidget(copy);
        // deleteLater keeps a copy alive until the event loop runs again, in case its own click
        // led to this call.
        copy->deleteLater();
    }
    buttons.clear();
    for (QToolButton* button : supplied) {
        auto* copy = new QToolButton(buttonRow);
        copy->setText(button->text());
        copy->setIcon(button->icon());
        // Signal to signal: slots connected to the panel's button run, but its checked state does
        // not change as with a real press.
        connect(copy, &QToolButton::clicked, button, &QToolButton::clicked);
        buttonRow->layout()->addWidget(copy);
        buttons.append(copy);
    }
    if (!supplied.isEmpty())
        connect(supplied.first(), &QObject::destroyed, this, &DesignerMenu::hideAnimated);
}

void DesignerMenu::showAnimated()
{
    updateGeometry();
    setWindowOpacity(0.0);
    show();
    // A stopped animation does not emit finished, so an interrupted fade-out cannot hide the menu
    // that was just shown.
    showAnimation->stop();
    hideAnimation->stop();
    showAnimation->setTargetObject(this);
    showAnimation->setPropertyName("windowOpacity");
    showAnimation->setStartValue(windowOpacity());
    showAnimation->setEndValue(double(menuOpacity));
    menuVisible = true;
    ++showCount;
    showAnimation->start();
}

void DesignerMenu::hideAnimated()
{
    // An unmatched fade-out must not leave the count below zero: the next fade-in would stick.
    showCount = std::max(0, showCount - 1);
    // After two fade-ins the count is 2: the first fade-out leaves 1 and returns here, the second
    // reaches 0 and goes on.
    if (showCount != 0)
        return;
    updateGeometry();
    showAnimation->stop();
    hideAnimation->stop();
    hideAnimation->setTargetObject(this);
    hideAnimation->setPropertyName("windowOpacity");
    hideAnimation->setStartValue(windowOpacity());
    hideAnimation->setEndValue(0.0);
    menuVisible = false;
    hideAnimation->start();
}

void DesignerMenu::slotSetButtonsVisibility(int, bool val)
{
    if (!menuVisible)
        return;
    if (val && !isVisible())
        showAnimated();
    else if (!val && isVisible())
        hideAnimated();
    // hideAnimated has cleared the flag; with it set again, a later call with true passes the
    // check at the top.
    menuVisible = true;
}

void DesignerMenu::slotSetButtonsEnable(int, bool val)
{
    for (QToolButton* copy : qAsConst(buttons))
        copy->setEnabled(val);
}

void DesignerMenu::designerMoveEvent()
{
    updateGeometry();
}

void DesignerMenu::designerResizeEvent()
{
    updateGeometry();
}

void DesignerMenu::designerShowEvent()
{
    if (!menuVisible)
        return;
    updateGeometry();
    show();
}

void DesignerMenu::designerHideEvent()
{
    // menuVisible stays true, which is how designerShowEvent knows to bring the menu back.
    if (menuVisible)
        hide();
}

void DesignerMenu::slotAnimationShowFinished() {}

void DesignerMenu::slotAnimationHideFinished()
{
    hide();
}
