/*
 * Answers the viewer's window queries from a widget that it points to but does not own. Size,
 * position, ratio and mapping are read live, while the stored rectangle serves only to tell
 * DoResize what changed since its previous call. Once releaseWidget has cleared the pointer, the
 * queries fall back to neutral answers or leave their output arguments alone.
 */
#include "occtwindow.h"

#include <QWidget>

#include <cstdlib>

IMPLEMENT_STANDARD_RTTIEXT(OcctWindow, Aspect_Window)

OcctWindow::OcctWindow(QWidget* widget, Quantity_NameOfColor background) : Aspect_Window(), widget(widget)
{
    SetBackground(Quantity_Color(background));
    if (widget) {
        const QRect r = widget->rect();
        left = r.left();
        top = r.top();
        right = r.right();
        bottom = r.bottom();
    }
}

OcctWindow::~OcctWindow()
{
    widget = nullptr;
}

void OcctWindow::Map() const
{
    if (widget) {
        widget->show();
        widget->update();
    }
}

void OcctWindow::Unmap() const
{
    if (widget) {
        widget->hide();
        widget->update();
    }
}

int OcctWindow::movedSides(int oldLeft, int oldTop, int oldRight, int oldBottom, int newLeft, int newTop, int newRight,
                           int newBottom)
{
    // Each side has its own bit, so a sum names one combination: going from 800 x 600 to 900 x 700
    // moves right from 799 to 899 and bottom from 599 to 699, giving 2 + 8 = 10.
    int sum = 0;
    if (std::abs(newLeft - oldLeft) > 2)
        sum += 1;
    if (std::abs(newRight - oldRight) > 2)
        sum += 2;
    if (std::abs(newTop - oldTop) > 2)
        sum += 4;
    if (std::abs(newBottom - oldBottom) > 2)
        sum += 8;
    return sum;
}

Aspect_TypeOfResize OcctWindow::resizeCode(int moved)
{
    switch (moved) {
    case 0:
        return Aspect_TOR_NO_BORDER;
    case 1:
        return Aspect_TOR_LEFT_BORDER;
    case 2:
        return Aspect_TOR_RIGHT_BORDER;
    case 4:
        return Aspect_TOR_TOP_BORDER;
    case 5:
        return Aspect_TOR_LEFT_AND_TOP_BORDER;
    case 6:
        return Aspect_TOR_TOP_AND_RIGHT_BORDER;
    case 8:
        return Aspect_TOR_BOTTOM_BORDER;
    case 9:
        return Aspect_TOR_BOTTOM_AND_LEFT_BORDER;
    case 10:
        return Aspect_TOR_RIGHT_AND_BOTTOM_BORDER;
    // Sums with two opposite sides, such as 3 for left and right, or with three or more sides have
    // no border constant.
    default:
        return Aspect_TOR_UNKNOWN;
    }
}

Aspect_TypeOfResize OcctWindow::DoResize()
{
    // A minimized widget leaves the stored rectangle as it was, so the next call after restoring
    // compares with the size before minimizing.
    if (!widget || widget->isMinimized())
        return Aspect_TOR_UNKNOWN;
    const QRect r = widget->rect();
    const Aspect_TypeOfResize answer =
        resizeCode(movedSides(left, top, right, bottom, r.left(), r.top(), r.right(), r.bottom()));
    left = r.left();
    right = r.right();
    top = r.top();
    bottom = r.bottom();
    return answer;
}

Standard_Boolean OcctWindow::IsMapped() const
{
    return widget && !(widget->isMinimized() || widget->isHidden());
}

Standard_Real OcctWindow::Ratio() const
{
    if (!widget)
        return 1.0;
    const QRect r = widget->rect();
    const int height = r.bottom() - r.top();
    if (height <= 0) // no height to divide by
        return 1.0;
    // QRect's right and bottom are inclusive, so 800 x 600 gives 799 / 599, and a widget one pixel
    // high already took the branch above.
    return double(r.right() - r.left()) / double(height);
}

void OcctWindow::Position(Standard_Integer& x1, Standard_Integer& y1, Standard_Integer& x2, Standard_Integer& y2) const
{
    if (!widget)
        return;
    const QRect r = widget->rect();
    x1 = r.left();
    y1 = r.top();
    x2 = r.right();
    y2 = r.bottom();
}

void OcctWindow::Size(Standard_Integer& width, Standard_Integer& height) const
{
    if (!widget)
        return;
    width = widget->width();
    height = widget->height();
}

Aspect_Drawable OcctWindow::NativeHandle() const
{
    // winId makes Qt create the native window if the widget has none yet, so this query can have
    // that side effect.
    return widget ? Aspect_Drawable(widget->winId()) : Aspect_Drawable(0);
}

Aspect_Drawable OcctWindow::NativeParentHandle() const
{
    QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return parent ? Aspect_Drawable(parent->winId()) : Aspect_Drawable(0);
}
