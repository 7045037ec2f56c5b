/*
 * Turns mouse drags on this bar into moves of its parent widget. The press records the pointer's
 * screen position, and each move shifts the parent by the distance since the last event.
 */
#include "gui/widgets/movebar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

MoveBar::MoveBar(QWidget* parent) : QWidget(parent), lastPosition(0, 0) {}

void MoveBar::enterEvent(QEvent* event)
{
    setCursor(Qt::SizeAllCursor);
    QWidget::enterEvent(event);
}

void MoveBar::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void MoveBar::mousePressEvent(QMouseEvent* event)
{
    lastPosition = event->globalPos();
    event->accept();
}

void MoveBar::mouseMoveEvent(QMouseEvent* event)
{
    // Screen coordinates are needed because the bar travels with its parent. From (100, 100) to
    // (110, 105) the parent moves by (10, 5).
    if ((event->buttons() & Qt::LeftButton) && parentWidget())
        parentWidget()->move(parentWidget()->pos() + (event->globalPos() - lastPosition));
    lastPosition = event->globalPos();
}

// A plain widget paints its style-sheet background only when it draws the primitive itself.
void MoveBar::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
