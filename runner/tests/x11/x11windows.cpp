#include "x11windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace x11test {

namespace {

QString windowTitle(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QString title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        title = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(count));
        XFree(data);
    }
    if (title.isEmpty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = QString::fromLocal8Bit(name);
            XFree(name);
        }
    }
    return title;
}

// Swallows the errors of windows that vanish between the listing and the questions about them.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

TopLevel describe(Display* display, Window window)
{
    TopLevel top;
    top.window = window;
    top.title = windowTitle(display, window);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes)) {
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        top.geometry = QRect(x, y, attributes.width, attributes.height);
    }
    return top;
}

} // namespace

QList<TopLevel> viewableTopLevels()
{
    QList<TopLevel> result;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return result;
    XErrorHandler previous = XSetErrorHandler(ignoreErrors);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                attributes.c_class == InputOutput)
                result.append(describe(display, children[i]));
        }
        if (children)
            XFree(children);
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return result;
}

struct MapWatch::Private
{
    Display* display = nullptr;
    QList<TopLevel> mapped;
};

MapWatch::MapWatch() : d(std::make_unique<Private>())
{
    d->display = XOpenDisplay(nullptr);
    if (!d->display)
        return;
    XSelectInput(d->display, DefaultRootWindow(d->display), SubstructureNotifyMask);
    XSync(d->display, False); // the selection is in force before anything else happens
}

MapWatch::~MapWatch()
{
    if (d->display)
        XCloseDisplay(d->display);
}

bool MapWatch::isOpen() const
{
    return d->display != nullptr;
}

QList<TopLevel> MapWatch::mappedSoFar()
{
    if (!d->display)
        return d->mapped;
    XErrorHandler previous = XSetErrorHandler(ignoreErrors);
    XSync(d->display, False);
    while (XPending(d->display) > 0) {
        XEvent event;
        XNextEvent(d->display, &event);
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(d->display))
            d->mapped.append(describe(d->display, event.xmap.window));
    }
    XSync(d->display, False);
    XSetErrorHandler(previous);
    return d->mapped;
}

} // namespace x11test
