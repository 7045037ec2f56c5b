#pragma once

// The X server's view of top-level windows for tests that start programs as child processes: which
// windows are mapped now, and which were mapped while a watch ran. Kept apart from the tests so that
// the X library's macros never meet the toolkit's headers.

#include <QList>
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

/// The viewable children of the root window of the test command's display, with their titles.
QList<TopLevel> viewableTopLevels();

/// Records every window mapped as a child of the root window from construction on.
class MapWatch
{
public:
    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool isOpen() const;
    /// The windows mapped since construction (after a round trip to the server), with their titles
    /// when they still exist.
    QList<TopLevel> mappedSoFar();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace x11test
