#pragma once

// Helpers of the widget tests: windows shown and activated, mouse events with held buttons (QTest's
// mouse move only moves the cursor, which an offscreen window never sees).

#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QWidget>

namespace widgettest {

/// Shows the window and waits until it is active, so that focus events arrive.
inline bool showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

/// A pointer move over the widget at pos (widget coordinates) with the buttons held.
inline void moveMouse(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace widgettest
