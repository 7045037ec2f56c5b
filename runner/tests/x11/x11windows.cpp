/*
 * Asks X servers which windows they show and what their screen holds, and runs a private Xvfb for
 * tests that want a screen to themselves. The free functions that take a display name open a
 * connection, read and close it again, so they share no state; a display that cannot be opened
 * gives an empty list or a null image. MapWatch instead keeps one connection open, because the
 * server sends map events only to a client that has asked for them, and its list grows with each
 * question. Listing windows runs under a handler that ignores errors, since Xlib's default one
 * ends the process.
 */
#include "x11windows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <QStringList>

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
    // The length 1024 counts 32-bit units, so up to 4096 bytes of title are read. A property of
    // another type still returns Success, but with count 0, so the title stays empty and the older
    // WM_NAME is tried below.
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
        // The attributes place a window relative to its parent and outside its border, so its own
        // origin is translated to the root instead: a child of the root at (100, 50) with a border
        // of 2 gives (102, 52).
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        top.geometry = QRect(x, y, attributes.width, attributes.height);
    }
    return top;
}

// An empty name lets Xlib take DISPLAY from the environment. The caller owns the connection and
// must close it; null means that no server answered.
Display* openDisplay(const QString& name)
{
    if (name.isEmpty())
        return XOpenDisplay(nullptr);
    const QByteArray text = name.toLocal8Bit();
    return XOpenDisplay(text.constData());
}

} // namespace

PrivateDisplay::PrivateDisplay()
{
    // An explicit display number: the server takes the lock file of that number before it listens and
    // ends at once when another server holds it. "-displayfd" then only reports that it is ready, so a
    // number that comes back is this server's own. Numbers in use are not even tried: a server that
    // fails on a busy number removes the other server's socket file on its way out. Test processes
    // start far apart.
    const int first = 1000 + static_cast<int>(QCoreApplication::applicationPid() % 20000);
    // Process 45123 starts at 1000 + 5123 = 6123 and tries numbers up to 6222. If none works,
    // display stays empty and isReady() is false.
    for (int number = first; number < first + 100 && display.isEmpty(); ++number) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
            QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            continue;
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"), QStringLiteral("1"),
                      QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                      // Without it the server resets whenever its last client leaves (each question of
                      // the test is one), and a program that connects during a reset is turned away.
                      QStringLiteral("-noreset")});
        // A missing Xvfb would fail for the next number too, so the search ends here.
        if (!server.waitForStarted(30000))
            return;
        QByteArray output;
        QElapsedTimer timer;
        timer.start();
        // Ends at the newline after the reported number, after about 30 seconds, or once the
        // server is gone; the short waits let these conditions be looked at again.
        while (!output.contains('\n') && timer.elapsed() < 30000 && server.state() == QProcess::Running) {
            server.waitForReadyRead(1000);
            output += server.readAllStandardOutput();
        }
        if (output.trimmed() == QByteArray::number(number) && server.state() == QProcess::Running) {
            display = QStringLiteral(":%1").arg(number);
            return;
        }
        // The same QProcess serves the next number, and it refuses to start while a process still
        // runs in it.
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished(30000);
        }
    }
}

QString PrivateDisplay::serverOutput()
{
    return QString::fromLocal8Bit(server.readAllStandardError());
}

PrivateDisplay::~PrivateDisplay()
{
    // A terminated Xvfb removes its lock and socket files; after a kill they stay, and the
    // constructor skips numbers that have them.
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        if (!server.waitForFinished(30000)) {
            server.kill();
            server.waitForFinished(30000);
        }
    }
}

QImage grabRoot(const QString& name)
{
    Display* display = openDisplay(name);
    if (!display)
        return QImage();
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    QImage result;
    if (XGetWindowAttributes(display, root, &attributes)) {
        XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
        if (image) {
            result = QImage(image->width, image->height, QImage::Format_RGB32);
            for (int y = 0; y < image->height; ++y) {
                auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
                for (int x = 0; x < image->width; ++x) {
                    const unsigned long pixel = XGetPixel(image, x, y);
                    // The fixed shifts expect red in bits 16 to 23, green in 8 to 15 and blue in 0
                    // to 7: pixel 0x336699 becomes 51, 102, 153.
                    line[x] = qRgb(int((pixel & image->red_mask) >> 16), int((pixel & image->green_mask) >> 8),
                                   int(pixel & image->blue_mask));
                }
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(display);
    return result;
}

QList<TopLevel> viewableTopLevels(const QString& name)
{
    QList<TopLevel> result;
    Display* display = openDisplay(name);
    if (!display)
        return result;
    // The handler holds for the whole process, not for this connection, so the previous one is put
    // back before returning.
    XErrorHandler previous = XSetErrorHandler(ignoreErrors);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            // A window that vanished since the listing gives no attributes and is left out;
            // input-only windows are skipped because they show nothing.
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                attributes.c_class == InputOutput)
                result.append(describe(display, children[i]));
        }
        if (children)
            XFree(children);
    }
    // Errors arrive later than the requests that caused them. This round trip collects the
    // outstanding ones while ignoreErrors is still in place.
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

MapWatch::MapWatch(const QString& display) : d(std::make_unique<Private>())
{
    d->display = openDisplay(display);
    if (!d->display)
        return;
    // This mask on the root reports changes of its direct children, whichever client made them.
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

// The marker belongs to this connection, so it disappears when the destructor closes the display.
// Without a connection the result is 0.
unsigned long MapWatch::mapMarker()
{
    if (!d->display)
        return 0;
    const Window root = DefaultRootWindow(d->display);
    const Window marker = XCreateSimpleWindow(d->display, root, 0, 0, 20, 20, 0, 0, 0);
    XMapWindow(d->display, marker);
    XFlush(d->display);
    return marker;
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
        // Other events of the same mask are dropped here. Titles are read now, not at the time of
        // mapping: a window already gone is still listed, with an empty title and geometry, and
        // one mapped twice appears twice.
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(d->display))
            d->mapped.append(describe(d->display, event.xmap.window));
    }
    XSync(d->display, False);
    XSetErrorHandler(previous);
    return d->mapped;
}

QString describe(const QList<TopLevel>& windows)
{
    QStringList texts;
    for (const auto& w : windows)
        texts << QStringLiteral("\"%1\" %2x%3").arg(w.title).arg(w.geometry.width()).arg(w.geometry.height());
    return texts.join(QStringLiteral(", "));
}

// With enough at 16, a screen of one colour gives 1 after a full scan, while a painted one stops
// at 16; a null image gives 0.
int colourCount(const QImage& image, int enough)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < enough; ++y)
        for (int x = 0; x < image.width() && colours.size() < enough; ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

} // namespace x11test
