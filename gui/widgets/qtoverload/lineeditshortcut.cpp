#include "gui/widgets/qtoverload/lineeditshortcut.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>

LineEditShortcut::LineEditShortcut(QWidget* parent) : QLineEdit(parent) {}

LineEditShortcut::LineEditShortcut(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void LineEditShortcut::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    switch (key) {
    case Qt::Key_unknown:
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        clear();
        return;
    case Qt::Key_Return:
        emit editingFinished();
        return;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
        return;
    default:
        break;
    }
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    setText(QKeySequence(key | int(held)).toString(QKeySequence::NativeText));
}

void LineEditShortcut::focusInEvent(QFocusEvent* event)
{
    emit signalIn();
    QLineEdit::focusInEvent(event);
}

void LineEditShortcut::focusOutEvent(QFocusEvent* event)
{
    emit signalOut();
    QLineEdit::focusOutEvent(event);
}
