#include "gui/widgets/qtoverload/doublespinbox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

DoubleSpinBox::DoubleSpinBox(QWidget* parent) : DoubleSpinBox(parent, true) {}

DoubleSpinBox::DoubleSpinBox(QWidget* parent, bool reportEveryFocus)
    : QDoubleSpinBox(parent), reportEveryFocus(reportEveryFocus)
{
}

void DoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::MouseFocusReason || reportEveryFocus)
        emit signalIn();
    QDoubleSpinBox::focusInEvent(event);
}

void DoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    if (reportEveryFocus)
        emit signalOut();
    QDoubleSpinBox::focusOutEvent(event);
}

void DoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        clearFocus();
        emit signalOut();
    }
    QDoubleSpinBox::keyPressEvent(event);
}

void DoubleSpinBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit signalIn();
    QDoubleSpinBox::mousePressEvent(event);
}
