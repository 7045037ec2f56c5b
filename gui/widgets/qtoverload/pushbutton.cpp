#include "gui/widgets/qtoverload/pushbutton.h"

#include <QMouseEvent>

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {}

void PushButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit signalClicked(this);
}
