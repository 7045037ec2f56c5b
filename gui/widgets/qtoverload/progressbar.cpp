#include "gui/widgets/qtoverload/progressbar.h"

#include <QMouseEvent>

ProgressBar::ProgressBar() : QProgressBar(nullptr) {}

void ProgressBar::mousePressEvent(QMouseEvent* event)
{
    emit signalMousePress();
    event->accept();
}

void ProgressBar::leaveEvent(QEvent* event)
{
    emit signalleave();
    event->accept();
}
