#pragma once

#include "viewcraft_export.h"

#include <Aspect_TypeOfResize.hxx>
#include <Aspect_Window.hxx>
#include <Quantity_NameOfColor.hxx>

class QWidget;

/// The kernel's window over a toolkit widget: answers the viewer's questions about the native window
/// (handle, size, position, mapping, resizing) from the widget. The widget is not owned.
class VIEWCRAFT_EXPORT OcctWindow : public Aspect_Window
{
public:
    OcctWindow(QWidget* widget, Quantity_NameOfColor background);
    ~OcctWindow() override;

    void Map() const override;
    void Unmap() const override;
    /// Which borders moved by more than 2 pixels since the last call; stores the current rectangle.
    Aspect_TypeOfResize DoResize() override;
    Standard_Boolean DoMapping() const override { return Standard_True; }
    Standard_Boolean IsMapped() const override;
    /// Width over height of the widget's rectangle; 1 for a widget without height.
    Standard_Real Ratio() const override;
    void Position(Standard_Integer& left, Standard_Integer& top, Standard_Integer& right,
                  Standard_Integer& bottom) const override;
    void Size(Standard_Integer& width, Standard_Integer& height) const override;
    Aspect_Drawable NativeHandle() const override;
    Aspect_Drawable NativeParentHandle() const override;
    Aspect_FBConfig NativeFBConfig() const override { return nullptr; }

    /// Forgets the widget (it is going away before the window).
    void releaseWidget() { widget = nullptr; }
    QWidget* getWidget() const { return widget; }

    /// The resize answer for the moved sides: left 1, right 2, top 4, bottom 8 added up.
    static Aspect_TypeOfResize resizeCode(int movedSides);
    /// The moved-sides sum between two rectangles (left, top, right, bottom); a side moved when it
    /// differs by more than 2 pixels.
    static int movedSides(int oldLeft, int oldTop, int oldRight, int oldBottom, int left, int top, int right,
                          int bottom);

    DEFINE_STANDARD_RTTIEXT(OcctWindow, Aspect_Window)

private:
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    QWidget* widget = nullptr;
};

DEFINE_STANDARD_HANDLE(OcctWindow, Aspect_Window)
