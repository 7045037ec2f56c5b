#pragma once

// The X server's view of top-level windows for tests that start programs as child processes: which
// windows are mapped now, and which were mapped while a watch ran. Kept apart from the tests so that
// the X library's macros never meet the toolkit's headers.

#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>

#include <memory>

namespace x11test {

struct TopLevel
{
    unsigned long window = 0;
    QString title;
    QRect geometry; // in root coordinates
};

/// An X server of the test's own (Xvfb), so that the windows of tests running at the same time on
/// the shared display never mix with the ones a test looks for.
class PrivateDisplay
{
public:
    /// Starts the server and waits (bounded) until it names its display.
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    bool isReady() const { return !display.isEmpty(); }
    /// ":<number>", for DISPLAY and for the functions below.
    QString name() const { return display; }
    /// What the server wrote on its error stream so far.
    QString serverOutput();

private:
    QProcess server;
    QString display;
};

/// The viewable children of the root window of the display (empty name: DISPLAY), with their titles.
QList<TopLevel> viewableTopLevels(const QString& display = QString());

/// "title" WxH of each window, for failure messages.
QString describe(const QList<TopLevel>& windows);

/// The number of different colours in the picture, counted up to enough.
int colourCount(const QImage& image, int enough);

/// The content of the display's root window (what the screen shows); null when it cannot be read.
QImage grabRoot(const QString& display = QString());

/// Records every window mapped as a child of the root window from construction on.
class MapWatch
{
public:
    explicit MapWatch(const QString& display = QString());
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool isOpen() const;
    /// Maps a small window of the watch's own on the display and returns it: once it shows up in
    /// mappedSoFar, the watch is known to see what maps.
    unsigned long mapMarker();
    /// The windows mapped since construction (after a round trip to the server), with their titles
    /// when they still exist.
    QList<TopLevel> mappedSoFar();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace x11test
